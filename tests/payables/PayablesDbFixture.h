#pragma once
// The set-up every payables test starts from: a host database adopted as "Data_Base", the VCL and frame
// classes registered, the scripted headless back end installed and the workstation's and server's clock
// at 15/03/2026 10:00.
#include <memory>
#include <string>

#include "frame/FrameClasses.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Headless.h"
#include "tests/support/HostDbFixture.h"

class PayablesDbFixture : public HostDbFixture {
protected:
    void SetUp() override {
        HostDbFixture::SetUp();
        rtl::SetClock([] { return rtl::EncodeDateTime(2026, 3, 15, 10, 0, 0, 0); });
        vcl::RegisterVclClasses();
        RegisterFrameClasses();
        ui = std::make_unique<vcl::THeadless>();
        ui->OnFailure = [](const std::string& m) { ADD_FAILURE() << m; };
        owner_ = std::make_unique<rtl::TComponent>(nullptr);
        database_ = rtl::NewOwned<db::TDatabase>(owner_.get());
        database_->SetName("Database1");
        database_->SetDatabaseName("Data_Base");
        database_->LoginPrompt = false;
        database_->SetHandle(Db().Handle());
    }
    void TearDown() override {
        vcl::Application->DestroyForms();
        owner_.reset();
        ui.reset();
        rtl::SetClock({});
        HostDbFixture::TearDown();
    }

    std::unique_ptr<rtl::TComponent> owner_;
    db::TDatabase* database_ = nullptr;
    std::unique_ptr<vcl::THeadless> ui;
};
