#include "tests/frame/FrameDbFixture.h"

#include <fstream>

#include "frame/FrameClasses.h"
#include "platform/vcl/FormReader.h"

void FrameDbFixture::SetUp() {
    HostDbFixture::SetUp();
    vcl::RegisterVclClasses();
    RegisterFrameClasses();
    ui = std::make_unique<vcl::THeadless>();
    ui->OnFailure = [](const std::string& m) { ADD_FAILURE() << m; };
    vcl::CreateForm(vcl::Application, DataModule_Library);
    DataModule_Library->ArquivoConfiguracao = WriteSettings(kRolePassword);
    DataModule_Library->Database1->SetHandle(Db().Handle());
}

void FrameDbFixture::TearDown() {
    vcl::FreeAndNil(DataModule_Library);
    vcl::Application->DestroyForms();
    vcl::Application->OnException = nullptr;
    ui.reset();
    HostDbFixture::TearDown();
}

std::string FrameDbFixture::WriteSettings(const std::string& password) {
    return HostDbFixture::WriteSettings("notas.ini", "[Database]\nRolePassword=" + password + "\n");
}
