// The main window on the demo database, searched on the detail book's day, from which the item tests open a
// note's form as a user does: a click on its row, then "Altera".
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/FrameClasses.h"
#include "hostdb/Demo.h"
#include "hostdb/DemoNotaDetalhe.h"
#include "notes/NotesClasses.h"
#include "notes/U_NotasEntrada.h"
#include "notes/U_NotasEntradaDetalhe.h"
#include "notes/items/U_NotasEntradaDetalheItem.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Headless.h"
#include "tests/support/HostDbFixture.h"

class NoteWindowFixture : public HostDbFixture {
protected:
    Seed StartingDatabase() const override { return kDemo; }
    void SetUp() override {
        using namespace vcl;
        HostDbFixture::SetUp();
        BeforeWindow();
        for (const auto& v : hostdb::DemoNotasVitrine(Db()))
            notas[v.descricao] = v.sequencial;
        RegisterVclClasses();
        RegisterFrameClasses();
        RegisterNotesClasses();
        RegisterItemsClasses();
        ui = std::make_unique<THeadless>();
        ui->OnFailure = [](const std::string& m) { ADD_FAILURE() << m; };
        owner = std::make_unique<rtl::TComponent>(nullptr);
        auto* database = rtl::NewOwned<db::TDatabase>(owner.get());
        database->SetName("Database1");
        database->SetDatabaseName("Data_Base");
        database->LoginPrompt = false;
        database->SetHandle(Db().Handle());
        Application->OnException = [this](rtl::TObject*, const rtl::Exception& e) {
            erros.push_back(e.Message);
        };
        janela = CreateForm<TF_NotasEntrada>(Application, F_NotasEntrada);
        janela->Show();
        const auto chaves = janela->Combo_Empresa->ListKeys();
        for (size_t i = 0; i < chaves.size(); ++i)
            if (chaves[i].AsInteger(-1) == 0)
                Input::Choose(*janela->Combo_Empresa, static_cast<int>(i));
        const rtl::TDateTime livro = rtl::StrToDate(hostdb::kDemoDetalheLivro);
        janela->AdrockDateTimeEdit1->Choose(livro);
        janela->AdrockDateTimeEdit2->Choose(livro);
        Input::Click(*janela->b_executa);
    }
    void TearDown() override {
        using namespace vcl;
        if (janela)
            janela->Free();
        janela = nullptr;
        F_NotasEntrada = nullptr;
        // The lookups a test opened go with the application's forms; the next test makes its own.
        FreeAndNil(F_PesquisaGlobal);
        FreeAndNil(F_PesquisaGlobal2);
        FreeAndNil(F_PesquisaGlobal5);
        Application->DestroyForms();
        Application->OnException = nullptr;
        owner.reset();
        ui.reset();
        HostDbFixture::TearDown();
    }
    // Settings a test class needs before the window searches.
    virtual void BeforeWindow() {}

    // Opens the demo note; `work` acts in its note form, which is then left without saving the header.
    void AbreNota(const std::string& descricao, const std::function<void(TF_NotasEntradaDetalhe&)>& work) {
        using namespace vcl;
        const long long seq = notas.at(descricao);
        auto* dados = janela->cxDBTNotas->DataController;
        int linha = -1;
        for (int i = 0; i < dados->RecordCount(); ++i)
            if (dados->Values(i, janela->SequncialNotaEntradaConsulta->Index()).AsInteger(0) == seq)
                linha = i;
        ASSERT_GE(linha, 0) << descricao;
        Input::ClickCell(*janela->cxDBTNotas, linha, *janela->DocumentoConsulta);
        ui->ExpectModal("F_NotasEntradaDetalhe", [&](TCustomForm& f) {
            work(static_cast<TF_NotasEntradaDetalhe&>(f));
            if (f.ModalResult() == mrNone)
                f.ModalResult = mrCancel;
        });
        Input::Click(*janela->B_Altera);
        EXPECT_TRUE(ui->Done()) << descricao << ": " << ui->Pending() << (erros.empty() ? "" : erros[0]);
    }

    std::map<std::string, long long> notas;
    std::unique_ptr<vcl::THeadless> ui;
    std::unique_ptr<rtl::TComponent> owner;
    TF_NotasEntrada* janela = nullptr;
    std::vector<std::string> erros;
};
