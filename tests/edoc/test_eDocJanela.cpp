// The manager window as the person meets it, in both managers: opened from the incoming-notes window, on
// own, imported and missing documents, the company without NF-e, the NFC-e refusal, the log box and the
// selection checks; and the windows' expected dumps.
#include <gtest/gtest.h>

#include "frame/U_DURNA.h"
#include "notes/NotesClasses.h"
#include "notes/U_NotasEntrada.h"
#include "platform/vcl/FormDump.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/NFeTeste.h"

using namespace vcl;
using rtl::Variant;

namespace {

class EdocJanelaTest : public EdocJanelaFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        if (GetParam())
            UsaServidor();
        else
            UsaNativo();
    }
    bool Servidor() const { return GetParam(); }
};

TEST_P(EdocJanelaTest, AbreDoBotaoEDocNaNotaAtual) {
    RegisterNotesClasses();
    AddNota({.numero = 16, .idNfe = 116, .emitente = 0, .situacaoNfe = "D"});
    auto* janela = CreateForm<TF_NotasEntrada>(Application, F_NotasEntrada);
    janela->Show();
    janela->AdrockDateTimeEdit1->Choose(rtl::EncodeDate(2026, 1, 1));
    janela->AdrockDateTimeEdit2->Choose(rtl::EncodeDate(2026, 1, 31));
    Input::Click(*janela->b_executa);
    ui->ExpectModal(Servidor() ? "F_eDoc" : "F_eDoc_Nativo", [&](TCustomForm& f) {
        auto& m = dynamic_cast<TF_eDocBase&>(f);
        EXPECT_EQ(m.edtIdNFe->Text(), "116");
        EXPECT_EQ(m.PageControl1->ActivePage(), m.TabSheetNFe);
        EXPECT_TRUE(m.btnEnvia->Visible());
        Input::Click(*m.B_Sair);
    });
    Input::Click(*janela->BtneDoc);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(janela->Q_Nota_Entrada->FieldByName("NOTA_ENTRADA")->AsInteger(), 16);
    // The server window only hides; the in-process one is freed.
    EXPECT_EQ(Servidor(), F_eDoc != nullptr && Application->FindComponent("F_eDoc") != nullptr);
    janela->Free();
}

TEST_P(EdocJanelaTest, NotaImportadaMostraSoODFe) {
    AddNota({.numero = 17, .idNfe = 117});
    Db().Execute("UPDATE DURNA_MAT.NOTA_ENTRADA SET IMPORTADA = 1, ESPECIE = 'CTE' WHERE NOTA_ENTRADA = 17");
    Abre(1, 117, [&](TF_eDocBase& f) {
        EXPECT_TRUE(f.TabSheetDFe->TabVisible());
        EXPECT_FALSE(f.TabSheetNFe->TabVisible());
        EXPECT_EQ(f.LblDanfeDacte->Caption(), "DACTE");
        EXPECT_EQ(f.TabSheetDFe->Caption(), " CTe ");
        EXPECT_FALSE(f.btnEnvia->Visible());
        EXPECT_FALSE(f.btnCancela->Visible());
        EXPECT_FALSE(f.GroupBoxEdoc->Visible());
        for (TButton* b : {f.btnPreview, f.btnImprime, f.btnExporta})
            EXPECT_TRUE(b->Visible()) << b->Name();
        EXPECT_EQ(f.btnExporta->Left(), 169);
        EXPECT_EQ(f.Height(), 531);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_P(EdocJanelaTest, SemDocumentoNaoAbreAJanela) {
    if (!Servidor())
        ui->ExpectMessage(TextosEdocJanela::kSemDocumento);
    IImplementsEdoc* edoc = criarGerenciadorEdoc(1, 0);
    edoc->fncSetIdentificador("Ex_F_Nota_Entrada_Novo");
    TNFe r = edoc->gerenciarNFe(999);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(r.id_nota, 0);
    EXPECT_TRUE(r.situacao.empty());
    EXPECT_TRUE(ui->ShownForms().empty() || ui->ShownForms().back() != "F_eDoc");
}

TEST_P(EdocJanelaTest, EmpresaSemNFeUsaOPainelDeFormulario) {
    nfeteste::AdicionaNota(Db(), {.id = 701});
    Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
    Abre(1, 701, [&](TF_eDocBase& f) {
        EXPECT_TRUE(f.Pnl_Impressao->Visible());
        EXPECT_FALSE(f.Panel1->Visible());
        EXPECT_FALSE(f.btnFormulario->Enabled());
        EXPECT_EQ(f.Height(), 607 - f.Panel1->Height());
    });
}

TEST_P(EdocJanelaTest, LogPorCorESelecaoDeEnvio) {
    for (int id = 1; id <= 51; ++id)
        nfeteste::AdicionaNota(Db(), {.id = 800 + id, .itens = 1, .completa = false});
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 801");
    criarGerenciadorEdoc(1, 0);
    TF_eDocBase& f = Servidor() ? static_cast<TF_eDocBase&>(*F_eDoc) : *F_eDoc_Nativo;
    f.exibirLog("progresso", clBlack);
    f.exibirLog("feito", clGreen);
    f.exibirLog("falhou", clRed);
    EXPECT_FALSE(f.RichProgresso->LineAttributes(0).Style.Contains(fsBold));
    EXPECT_TRUE(f.RichProgresso->LineAttributes(1).Style.Contains(fsBold));
    EXPECT_EQ(f.RichProgresso->LineAttributes(2).Color, clRed);
    auto seleciona = [&](int ate) {
        LimpaClausulaIn(1);
        for (int id = 801; id <= ate; ++id)
            InsereClausulaIn(1, Variant(id));
        f.Q_NFeSelecionada->Close();
        f.Q_NFeSelecionada->Open();
    };
    seleciona(851); // 51 notes
    ui->ExpectMessage(TextosEdocJanela::kMaximo50);
    EXPECT_FALSE(f.verificaSelecaoEnvio("E"));
    seleciona(850); // 50, one of them authorised
    ui->ExpectMessage(TextosEdocJanela::kSomenteDigitacao);
    EXPECT_FALSE(f.verificaSelecaoEnvio("E"));
    ui->ExpectMessage(TextosEdocJanela::kSomenteProcessamento);
    EXPECT_FALSE(f.verificaSelecaoEnvio("R"));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // A country whose users see every line in a box.
    SetConfig("CODIGO_PAIS_EMPRESA", 5860);
    ui->ExpectMessage("Segue abaixo o erro retornado.\rprogresso").ExpectMessage("feito");
    f.exibirLog("progresso", clBlack);
    f.exibirLog("", clBlack);
    f.exibirLog("feito", clGreen);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

INSTANTIATE_TEST_SUITE_P(Gerenciadores, EdocJanelaTest, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "Servidor" : "Nativo"; });

class EdocNFCeTest : public EdocJanelaFixture {};

TEST_F(EdocNFCeTest, NFCeNaoSeEnviaPeloGerenciador) {
    UsaNativo();
    nfeteste::AdicionaNota(Db(), {.id = 711});
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET MODELO = '65' WHERE ID_NOTA_FISCAL = 711");
    Abre(1, 711, [&](TF_eDocBase& f) {
        ui->ExpectMessage(TextosEdocJanela::kEnvioNFCe);
        Input::Click(*f.btnEnvia);
        ui->ExpectMessage(TextosEdocJanela::kResolverNFCe);
        Input::Click(*f.btnResolve);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Situacao(711), "D");
}

TEST_F(EdocNFCeTest, JanelasComoAbrem) {
    UsaServidor();
    struct Caso {
        const char* nome;
        std::function<TCustomForm*()> abre;
    } casos[] = {
        {"F_eDoc", [] { return NewForm<TF_eDoc>(Application); }},
        {"F_eDoc_Nativo", [] { return NewForm<TF_eDoc_Nativo>(Application); }},
    };
    for (const Caso& c : casos) {
        TCustomForm* f = c.abre();
        const TDumpMatch m = MatchDump(DumpForm(*f), std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/" +
                                                         c.nome + ".txt");
        EXPECT_TRUE(m.Ok) << c.nome << ": " << m.Message;
        f->Free();
    }
}

} // namespace
