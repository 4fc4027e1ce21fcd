#pragma once
// A scripted back end for each test; a failure of the script fails the test.
#include <gtest/gtest.h>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Headless.h"

class VclTest : public ::testing::Test {
protected:
    VclTest() {
        ui.OnFailure = [](const std::string& m) { ADD_FAILURE() << m; };
    }
    ~VclTest() override {
        EXPECT_TRUE(ui.Done()) << ui.Pending();
        vcl::Application->OnException = nullptr;
        vcl::Application->DestroyForms();
    }
    vcl::THeadless ui;
};
