#pragma once
// The demo database with its showcase notes, the main window searching their book date, and a note opened
// from it as the user opens it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal.h"
#include "frame/FrameClasses.h"
#include "frame/U_DURNA.h"
#include "hostdb/Demo.h"
#include "hostdb/DemoNotaDetalhe.h"
#include "notes/NotesClasses.h"
#include "notes/U_NotasEntrada.h"
#include "notes/U_NotasEntradaDetalhe.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Headless.h"
#include "tests/support/HostDbFixture.h"

class NotaDetalheTest : public HostDbFixture {
protected:
    Seed StartingDatabase() const override { return kDemo; }
    void SetUp() override {
        HostDbFixture::SetUp();
        for (const auto& v : hostdb::DemoNotasVitrine(Db()))
            notas[v.descricao] = v.sequencial;
        vcl::RegisterVclClasses();
        RegisterFrameClasses();
        RegisterNotesClasses();
        ui = std::make_unique<vcl::THeadless>();
        ui->OnFailure = [](const std::string& m) { ADD_FAILURE() << m; };
        owner = std::make_unique<rtl::TComponent>(nullptr);
        auto* database = rtl::NewOwned<db::TDatabase>(owner.get());
        database->SetName("Database1");
        database->SetDatabaseName("Data_Base");
        database->LoginPrompt = false;
        database->SetHandle(Db().Handle());
        vcl::Application->OnException = [this](rtl::TObject*, const rtl::Exception& e) {
            erros.push_back(e.Message);
        };
    }
    void TearDown() override {
        if (janela)
            janela->Free();
        janela = nullptr;
        F_NotasEntrada = nullptr;
        vcl::FreeAndNil(F_PesquisaGlobal);
        vcl::Application->DestroyForms();
        vcl::Application->OnException = nullptr;
        owner.reset();
        ui.reset();
        HostDbFixture::TearDown();
    }

    // The main window searching the showcase notes' book date, every company.
    void Abre() {
        janela = vcl::CreateForm<TF_NotasEntrada>(vcl::Application, F_NotasEntrada);
        janela->Show();
        const auto chaves = janela->Combo_Empresa->ListKeys();
        for (size_t i = 0; i < chaves.size(); ++i)
            if (chaves[i].AsInteger(-1) == 0)
                vcl::Input::Choose(*janela->Combo_Empresa, static_cast<int>(i));
        const rtl::TDateTime livro = rtl::StrToDate(hostdb::kDemoDetalheLivro);
        janela->AdrockDateTimeEdit1->Choose(livro);
        janela->AdrockDateTimeEdit2->Choose(livro);
        vcl::Input::Click(*janela->b_executa);
    }
    int Linha(long long sequencial) {
        auto* dados = janela->cxDBTNotas->DataController;
        for (int i = 0; i < dados->RecordCount(); ++i)
            if (dados->Values(i, janela->SequncialNotaEntradaConsulta->Index()).AsInteger(0) == sequencial)
                return i;
        return -1;
    }
    // Opens the note as the person does and runs `work` on the open form.
    void AbreNota(const std::string& descricao, const std::function<void(TF_NotasEntradaDetalhe&)>& work,
                  int como = 0) {
        const long long seq = notas.at(descricao);
        const int linha = Linha(seq);
        ASSERT_GE(linha, 0) << descricao;
        vcl::Input::ClickCell(*janela->cxDBTNotas, linha, *janela->DocumentoConsulta);
        ui->ExpectModal("F_NotasEntradaDetalhe", [&](vcl::TCustomForm& f) {
            work(static_cast<TF_NotasEntradaDetalhe&>(f));
            if (f.ModalResult() == vcl::mrNone)
                f.ModalResult = vcl::mrCancel;
        });
        if (como == 0)
            vcl::Input::Click(*janela->B_Altera);
        else if (como == 1)
            vcl::Input::DblClickCell(*janela->cxDBTNotas, linha, *janela->DocumentoConsulta);
        else
            vcl::Input::Key(*janela, vcl::VK_RETURN, {vcl::ssCtrl});
        EXPECT_TRUE(ui->Done()) << descricao << ": " << ui->Pending();
    }
    std::string Paginas(TF_NotasEntradaDetalhe& f) {
        std::string s;
        for (vcl::TTabSheet* t : {f.TabSheet1, f.TabSheet2, f.TabSheet7, f.TabSheet8, f.TabSheet4,
                                  f.TabSheet10, f.TabSheet3, f.TabSheet5, f.TabSheet6, f.TabSheet9})
            if (t->TabVisible())
                s += (s.empty() ? "" : ",") + t->Name();
        return s;
    }

    std::map<std::string, long long> notas;
    std::unique_ptr<vcl::THeadless> ui;
    std::unique_ptr<rtl::TComponent> owner;
    TF_NotasEntrada* janela = nullptr;
    std::vector<std::string> erros;
};
