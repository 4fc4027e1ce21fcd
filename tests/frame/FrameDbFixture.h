#pragma once
// A fresh host database adopted by the module's data module, as DBSync leaves it, with the scripted
// headless back end installed.
#include <memory>
#include <string>

#include "frame/U_DataModule_Library.h"
#include "platform/vcl/Headless.h"
#include "tests/support/HostDbFixture.h"

class FrameDbFixture : public HostDbFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A settings file of the test installation holding `password`.
    std::string WriteSettings(const std::string& password);

    std::unique_ptr<vcl::THeadless> ui;
};
