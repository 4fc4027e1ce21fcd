// The manager window as the person meets it, in both managers: opened from the incoming-notes window, on
// own, imported and missing documents, the company without NF-e, the NFC-e refusal, the log box and the
// selection checks; and the windows' expected dumps.
#include <gtest/gtest.h>

#include <algorithm>

#include "edoc/aux/U_eDocImpressaoDocumentos.h"
#include "edoc/cte/U_ReimpressaoCartaFrete.h"
#include "frame/U_DURNA.h"
#include "notes/NotesClasses.h"
#include "notes/U_NotasEntrada.h"
#include "platform/vcl/FormDump.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/NFeTeste.h"

using namespace vcl;
using rtl::Variant;

namespace {

// Runs each of its tests twice, once per manager: parameter true stands for the server window
// F_eDoc, false for the in-process F_eDoc_Nativo. SetUp prepares the common fixture first and then
// picks the manager, so a test body branches on Servidor() just where the two windows differ.
// Expected messages and modal windows are queued on ui before the action that raises them, and
// ui->Done() tells afterwards whether they all came.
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

// Follows the path a person takes: the incoming-notes window lists entry note 16, BtneDoc opens
// the manager on its fiscal document 116, and closing the manager returns to the same row.
TEST_P(EdocJanelaTest, AbreDoBotaoEDocNaNotaAtual) {
    RegisterNotesClasses();
    AddNota({.numero = 16, .idNfe = 116, .emitente = 0, .situacaoNfe = "D"});
    auto* janela = CreateForm<TF_NotasEntrada>(Application, F_NotasEntrada);
    janela->Show();
    janela->AdrockDateTimeEdit1->Choose(rtl::EncodeDate(2026, 1, 1));
    janela->AdrockDateTimeEdit2->Choose(rtl::EncodeDate(2026, 1, 31));
    Input::Click(*janela->b_executa);
    // Queued before the click, because the click shows the manager modally and does not return
    // until the callback has pressed B_Sair.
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
    // The global has to go back to null when the window is freed, or later code that tests it
    // would reach a dead form.
    if (!Servidor()) {
        EXPECT_EQ(F_eDoc_Nativo, nullptr);
    }
    janela->Free();
}

// An imported note came from another issuer, so the window keeps only the ways to look at it: the
// DFe tab with preview, print and export.
TEST_P(EdocJanelaTest, NotaImportadaMostraSoODFe) {
    AddNota({.numero = 17, .idNfe = 117});
    // IMPORTADA hides the sending side and ESPECIE = 'CTE' chooses the texts DACTE and CTe. Both
    // are written before Abre, because the window takes its layout from them as it opens.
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
        // Left and Height are exact values of this mode's layout, so moving a button or resizing
        // the form for imported notes shows up here.
        EXPECT_EQ(f.btnExporta->Left(), 169);
        EXPECT_EQ(f.Height(), 531);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// No document has the id 999. Both managers answer with an empty result, id_nota 0 and no status,
// and the in-process one also shows a message.
TEST_P(EdocJanelaTest, SemDocumentoNaoAbreAJanela) {
    // Queued for the in-process run alone: in the server run no box comes, so the entry would stay
    // pending and Done() would be false.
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

// With UTILIZA_NFE at 0 the form-printing panel takes the place of Panel1, and the window ends up
// shorter than 607 by exactly Panel1's height.
TEST_P(EdocJanelaTest, EmpresaSemNFeUsaOPainelDeFormulario) {
    nfeteste::AdicionaNota(Db(), {.id = 701});
    Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
    Abre(1, 701, [&](TF_eDocBase& f) {
        EXPECT_TRUE(f.Pnl_Impressao->Visible());
        EXPECT_FALSE(f.Panel1->Visible());
        EXPECT_FALSE(f.BtnCancelaFormulario->Enabled());
        EXPECT_EQ(f.Height(), 607 - f.Panel1->Height());
    });
}

TEST_P(EdocJanelaTest, LogPorCorESelecaoDeEnvio) {
    // Ids 801 to 851 make 51 notes, one more than a single send accepts.
    for (int id = 1; id <= 51; ++id)
        nfeteste::AdicionaNota(Db(), {.id = 800 + id, .itens = 1, .completa = false});
    // Note 801 is part of both selections below, so it decides the status check once the count is
    // within the limit.
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 801");
    criarGerenciadorEdoc(1, 0);
    // The cast gives both branches of the conditional the type TF_eDocBase&; without it the two
    // window classes would have no common type here.
    TF_eDocBase& f = Servidor() ? static_cast<TF_eDocBase&>(*F_eDoc) : *F_eDoc_Nativo;
    f.exibirLog("progresso", clBlack);
    f.exibirLog("feito", clGreen);
    f.exibirLog("falhou", clRed);
    EXPECT_FALSE(f.RichProgresso->LineAttributes(0).Style.Contains(fsBold));
    EXPECT_TRUE(f.RichProgresso->LineAttributes(1).Style.Contains(fsBold));
    EXPECT_EQ(f.RichProgresso->LineAttributes(2).Color, clRed);
    // Replaces the selection with the notes 801 to ate: key 1 of the clause table is emptied and
    // refilled, and the query is closed first because opening an already open query would not read
    // the new rows.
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
    // The count is checked before the status: 801 to 851 fails as too many, while 801 to 850 is
    // exactly 50, passes that check and is then refused because 801 is authorised.
    seleciona(850); // 50, one of them authorised
    ui->ExpectMessage(TextosEdocJanela::kSomenteDigitacao);
    EXPECT_FALSE(f.verificaSelecaoEnvio("E"));
    // The same 50 notes also fail for operation R, which asks for notes in processing instead of
    // notes still being typed.
    ui->ExpectMessage(TextosEdocJanela::kSomenteProcessamento);
    EXPECT_FALSE(f.verificaSelecaoEnvio("R"));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // A country whose users see every line in a box.
    SetConfig("CODIGO_PAIS_EMPRESA", 5860);
    // Three calls give two boxes: the black line comes under a heading and a carriage return, the
    // empty line gives none, and the green line stands alone.
    ui->ExpectMessage("Segue abaixo o erro retornado.\rprogresso").ExpectMessage("feito");
    f.exibirLog("progresso", clBlack);
    f.exibirLog("", clBlack);
    f.exibirLog("feito", clGreen);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_P(EdocJanelaTest, OutrosDocumentosNaoEstaoNestaVersao) {
    IImplementsEdoc* edoc = criarGerenciadorEdoc(1, 0);
    // A load list without notes shows nothing, says nothing and still clears its key.
    InsereClausulaIn(14, Variant(5));
    // The load list is not an argument: gerenciarRomaneio takes its number from key 14 of the
    // clause table, which is why a key left behind would leak into the next call.
    edoc->gerenciarRomaneio();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.CLAUSULA_IN WHERE CHAVE = 14").AsInteger(), 0);
    EXPECT_TRUE(ui->ShownForms().empty());
    // Both managers warn of an empty CT-e list and show nothing.
    ui->ExpectMessage(TextosEdocJanela::kSemDocumentoProprio);
    edoc->gerenciarCTe();
    EXPECT_TRUE(ui->ShownForms().empty());
    // Both managers' NFS-e tab warns of an empty list.
    ui->ExpectMessage(TextosEdocJanela::kSemDocumentoProprio);
    edoc->gerenciarNFSe(1);
    EXPECT_TRUE(ui->ShownForms().empty());
    // With nothing to select the caller still gets a dataset it can ask, not a null pointer.
    EXPECT_TRUE(edoc->selecionarCTe()->IsEmpty());
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// Bool() supplies false and true, and the generator turns them into the suffixes Nativo and
// Servidor, so a failure names the manager it happened in.
INSTANTIATE_TEST_SUITE_P(Gerenciadores, EdocJanelaTest, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "Servidor" : "Nativo"; });

// Not parameterised: each test here chooses its manager itself.
class EdocNFCeTest : public EdocJanelaFixture {};

TEST_F(EdocNFCeTest, NFCeNaoSeEnviaPeloGerenciador) {
    UsaNativo();
    nfeteste::AdicionaNota(Db(), {.id = 711});
    // Model 65 is the consumer note (NFC-e). The id and the rest of the note stay the same, so the
    // model alone causes both refusals.
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET MODELO = '65' WHERE ID_NOTA_FISCAL = 711");
    Abre(1, 711, [&](TF_eDocBase& f) {
        // Each refusal is queued inside the callback, right before its click, because both buttons
        // are pressed while the window is open.
        ui->ExpectMessage(TextosEdocJanela::kEnvioNFCe);
        Input::Click(*f.btnEnvia);
        ui->ExpectMessage(TextosEdocJanela::kResolverNFCe);
        Input::Click(*f.btnResolve);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The refusal comes before any change to the note, which is still being typed.
    EXPECT_EQ(Situacao(711), "D");
}

// Compares each window, freshly built and never shown, with a stored dump of its properties, and
// checks its layout as well. A deliberate change to a form needs its expected file changed too.
TEST_F(EdocNFCeTest, JanelasComoAbrem) {
    UsaServidor();
    struct Caso {
        const char* nome;
        // Wraps the construction, since the windows take different arguments after the owner. The
        // caller gets the form and has to free it.
        std::function<TCustomForm*()> abre;
    } casos[] = {
        {"F_eDoc", [] { return NewForm<TF_eDoc>(Application); }},
        {"F_eDoc_Nativo", [] { return NewForm<TF_eDoc_Nativo>(Application); }},
        {"F_ReimpressaoCartaFrete", [] { return NewForm<TF_ReimpressaoCartaFrete>(Application, "11001"); }},
        {"F_eDocImpressaoDocumentos",
         [] { return NewForm<TF_eDocImpressaoDocumentos>(Application, TRelatoriosCTe{}); }},
    };
    for (const Caso& c : casos) {
        TCustomForm* f = c.abre();
        // The case name doubles as the file name: F_eDoc is compared with
        // tests/edoc/expected/F_eDoc.txt under the source directory.
        const TDumpMatch m = MatchDump(DumpForm(*f), std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/" +
                                                         c.nome + ".txt");
        EXPECT_TRUE(m.Ok) << c.nome << ": " << m.Message;
        EXPECT_TRUE(layout::LaidOut(*f));
        f->Free();
    }
}

} // namespace

namespace {

// Tests the services behind the server window by calling them directly, without opening the window
// through a manager entry.
class EdocServicosTest : public EdocJanelaFixture {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaServidor();
        // Called for its effect on the global F_eDoc, which the next line reads; the returned
        // interface is not needed.
        criarGerenciadorEdoc(1, 0);
        f = F_eDoc;
        // The company has to be set before the parameters are loaded, because they are kept per
        // company.
        f->ManagerAPI->codigoEmpresa = 1;
        f->ManagerAPI->carregarParametros(Variant());
    }
    // Borrowed from the global F_eDoc; the fixture does not free it through this pointer.
    TF_eDoc* f = nullptr;
};

TEST_F(EdocServicosTest, MotivosModosEStatusDoServidor) {
    // Splitting at the semicolons gives four pieces, of which the blank and the empty one are
    // dropped and the other two trimmed. Nothing is preselected, so the person has to choose a
    // reason.
    f->carregarMotivosContingencia(" Falha na SEFAZ ; ;Sem internet;");
    ASSERT_EQ(f->ComboBoxMotivoContingencia->Items->Count(), 2);
    EXPECT_EQ(f->ComboBoxMotivoContingencia->Items->Get(0), "Falha na SEFAZ");
    EXPECT_EQ(f->ComboBoxMotivoContingencia->Items->Get(1), "Sem internet");
    EXPECT_EQ(f->ComboBoxMotivoContingencia->ItemIndex(), -1);
    // A new text replaces the list instead of adding to it, so an empty text leaves no items.
    f->carregarMotivosContingencia("");
    EXPECT_EQ(f->ComboBoxMotivoContingencia->Items->Count(), 0);

    // The reply holds one KEY=value per line. MODOATUAL is returned and selects the mode, here
    // index 2 with the reason box shown. AMBIENTE keeps both parts, so "Homologacao|2;" becomes
    // "Homologacao 2", while SCAN and NORMAL show only the text after the bar.
    const std::string modo =
        f->validarStatus("AMBIENTE=Homologacao|2;\r\nMODOATUAL=SVCRS\r\nSCAN=107|Servico em "
                         "operacao\r\nNORMAL=108|Servico paralisado\r\n[Estatística]\r\nx=1");
    EXPECT_EQ(modo, "SVCRS");
    EXPECT_EQ(f->comboModo->ItemIndex(), 2);
    EXPECT_TRUE(f->GroupBoxMotivoContingencia->Visible());
    EXPECT_EQ(f->lblAmbiente->Caption(), "Homologacao 2");
    EXPECT_EQ(f->lblScan->Caption(), "Servico em operacao");
    EXPECT_EQ(f->lblSefaz->Caption(), "Servico paralisado");

    // The server form reads FS-DA by position, whatever the item says.
    f->comboModo->ItemIndex = 1;
    EXPECT_EQ(f->formaEmissaoSelecionada().codigo, 5);
    f->comboModo->ItemIndex = 3;
    EXPECT_EQ(f->formaEmissaoSelecionada().descricao, "EPEC");
    // With no mode chosen the emission form falls back to code 1 instead of failing.
    f->comboModo->ItemIndex = -1;
    EXPECT_EQ(f->formaEmissaoSelecionada().codigo, 1);
}

TEST_F(EdocServicosTest, StatusDoServicoECertificadoVencido) {
    server->Replace("GET", "/ManagerAPIWeb/nfe/status",
                    {.body = "AMBIENTE=Homologacao\r\nMODOATUAL=Normal\r\nSCAN=107|Em operacao\r\nNORMAL=107|"
                             "Servico em operacao\r\n[Estatística]"});
    f->despachoEdoc().atualizarStatusFacade();
    EXPECT_TRUE(f->TimerAtualizaStatus->Enabled());
    EXPECT_EQ(f->lblSefaz->Caption(), "Servico em operacao");
    EXPECT_EQ(f->RichProgresso->Lines->Count(), 0);
    // The timer works as a single shot: its tick leaves the button enabled and switches the timer
    // itself off.
    Input::Timer(*f->TimerAtualizaStatus);
    EXPECT_TRUE(f->btnAtualizaStatus->Enabled());
    EXPECT_FALSE(f->TimerAtualizaStatus->Enabled());
    // An expired certificate shows in the failure panel and the reply is not read.
    server->Replace(
        "GET", "/ManagerAPIWeb/nfe/status",
        {.body = "EXCEPTION|Certificado vencido em 01/01/2026 - renove o certificado digital da empresa"});
    // Emptied so that a caption left from the first reply cannot hide the case where the second
    // one is read after all.
    f->lblSefaz->Caption = "";
    f->despachoEdoc().atualizarStatusFacade();
    EXPECT_TRUE(f->pnlFalhaComunicacao->Visible());
    EXPECT_NE(
        f->MemoMensagemFalhaComunicacao->Lines->Text().find("Atenção! Certificado vencido em 01/01/2026"),
        std::string::npos);
    EXPECT_EQ(f->lblSefaz->Caption(), "");
    // One request for each atualizarStatusFacade call makes two, so the timer tick in between
    // asked the server for nothing.
    const auto pedidos = server->Requests();
    EXPECT_EQ(std::count_if(pedidos.begin(), pedidos.end(),
                            [](const standin::Request& r) { return r.path == "/ManagerAPIWeb/nfe/status"; }),
              2);
    // The list of pending EPEC notes opens only in Normal mode.
    f->comboModo->ItemIndex = 3;
    ui->ExpectMessage(TextosEdocJanela::kContingenciaModoNormal);
    EXPECT_THROW(f->btnContingenciaClick(nullptr), rtl::EAbort);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(EdocServicosTest, LinhaDoResultadoPorSituacao) {
    auto linha = [&](const std::string& situacao, const std::string& forma) {
        TRetornoManager r;
        r.situacao = situacao;
        r.descricaoFormaEmissao = forma;
        r.numero_documento = "77";
        r.codigoRetorno = " 204 ";
        r.descricaoRetorno = "Motivo";
        f->RichProgresso->Lines->Clear();
        f->exibirLogRetorno(r, "NFe");
        return std::make_pair(f->RichProgresso->Lines->Get(0), f->RichProgresso->LineAttributes(0).Color);
    };
    // Status P counts as a success only under EPEC; in normal emission the same status is red and
    // shows the return code. C and A are green without the code, D is red and E stays black, both
    // with it.
    const struct {
        const char *situacao, *forma, *texto;
        TColor cor;
    } casos[] = {
        {"P", "EPEC", "NFe: 77 : Motivo", clGreen},
        {"C", "Normal", "NFe: 77 : Motivo", clGreen},
        {"A", "Normal", "NFe: 77 : Motivo", clGreen},
        {"P", "Normal", "NFe: 77 : Código 204  Motivo", clRed},
        {"D", "Normal", "NFe: 77 : Código 204  Motivo", clRed},
        {"E", "Normal", "NFe: 77 : Código 204  Motivo", clBlack},
    };
    for (const auto& c : casos) {
        auto [texto, cor] = linha(c.situacao, c.forma);
        EXPECT_EQ(texto, c.texto) << c.situacao << c.forma;
        EXPECT_EQ(cor, c.cor) << c.situacao << c.forma;
    }
}

TEST_F(EdocServicosTest, ControleEPECPeloIntervaloDosParametros) {
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 1, CONTROLE_EPEC_INTERVALO = 5"
                 " WHERE CODIGO_EMPRESA = 1");
    // Three notes in processing with emission form 4 are what the timer counts as pending.
    for (int id : {751, 752, 753}) {
        nfeteste::AdicionaNota(Db(), {.id = id, .itens = 1, .completa = false});
        Db().Execute(
            "UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'P', FORMA_EMISSAO = 4 WHERE ID_NOTA_FISCAL = :ID",
            {{"ID", id}});
    }
    // SetUp loaded the parameters before the UPDATE above, so they have to be loaded again for the
    // control to see its new values.
    f->ManagerAPI->carregarParametros(Variant());
    f->modosEdoc().HabilitarControleContingenciaEPEC(true);
    EXPECT_TRUE(f->TimerStandBy->Enabled());
    // The interval is kept in minutes and the timer runs in milliseconds: 5 x 60,000 = 300,000.
    EXPECT_EQ(f->TimerStandBy->Interval(), 300000);
    f->comboModo->ItemIndex = 0;
    Input::Timer(*f->TimerStandBy);
    EXPECT_TRUE(f->pnlAlerta->Visible());
    EXPECT_EQ(f->lblTextoDocumentosPendentes->Caption(),
              "Documentos em Contingência não Autorizados: 3 (Transmitir)");
    // In EPEC a tick leaves the panel as it is.
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A'");
    f->comboModo->ItemIndex = 3;
    Input::Timer(*f->TimerStandBy);
    EXPECT_TRUE(f->pnlAlerta->Visible());
    // Back at index 0 the same tick counts again, finds no pending note and hides the panel.
    f->comboModo->ItemIndex = 0;
    Input::Timer(*f->TimerStandBy);
    EXPECT_FALSE(f->pnlAlerta->Visible());
    // An interval of 0 stops the timer and the operation.
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET CONTROLE_EPEC_INTERVALO = 0 WHERE CODIGO_EMPRESA = 1");
    f->ManagerAPI->carregarParametros(Variant());
    ui->ExpectMessage(TextosEdocJanela::kIntervaloEPEC);
    // The refusal ends in EAbort after its message, which also stops whatever the caller would
    // have done next.
    EXPECT_THROW(f->modosEdoc().HabilitarControleContingenciaEPEC(true), rtl::EAbort);
    EXPECT_FALSE(f->TimerStandBy->Enabled());
    // Off: the timer is off whatever is asked.
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET ATIVA_CONTROLE_EPEC = 0 WHERE CODIGO_EMPRESA = 1");
    f->ManagerAPI->carregarParametros(Variant());
    f->modosEdoc().HabilitarControleContingenciaEPEC(true);
    EXPECT_FALSE(f->TimerStandBy->Enabled());
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(EdocServicosTest, ObservacoesSoDeNotasEmDigitacaoOuComCancelada) {
    for (int id : {761, 762, 763})
        nfeteste::AdicionaNota(Db(), {.id = id, .itens = 1, .completa = false});
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 762");
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 763");
    // Turns the outcome into a bool: the check returns normally when it passes and throws EAbort
    // after its message when it refuses.
    auto verifica = [&](std::initializer_list<int> ids) {
        LimpaClausulaIn(1);
        for (int id : ids)
            InsereClausulaIn(1, Variant(id));
        f->Q_NFeSelecionada->Close();
        f->Q_NFeSelecionada->Open();
        try {
            f->observacoesEdoc().verificaSelecaoObservacoes(*f->Q_NFeSelecionada);
            return true;
        } catch (const rtl::EAbort&) {
            return false;
        }
    };
    ui->ExpectMessage(TextosEdocJanela::kObservacaoSemNota);
    EXPECT_FALSE(verifica({}));
    ui->ExpectMessage(TextosEdocJanela::kObservacaoDigitacao);
    EXPECT_FALSE(verifica({761, 762}));
    // Adding the cancelled note 763 to the pair refused just before makes the check pass, although
    // 762 is still authorised.
    EXPECT_TRUE(verifica({761, 762, 763}));
    EXPECT_TRUE(verifica({761}));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(EdocServicosTest, RestaurarSelecaoPulaODocumentoQueSaiuDaLista) {
    nfeteste::AdicionaNota(Db(), {.id = 771, .itens = 1, .completa = false});
    nfeteste::AdicionaNota(Db(), {.id = 772, .itens = 1, .completa = false});
    // The list is opened on 771 alone, while the selection below also names 772, which therefore
    // has no row to tick.
    f->Q_NFe->ParamByName("id_nota_fiscal").SetAsFloat(771);
    f->Q_NFe->ParamByName("codigo_pais").SetAsFloat(0);
    f->Q_NFe->Open();
    LimpaClausulaIn(1);
    InsereClausulaIn(1, Variant(772));
    InsereClausulaIn(1, Variant(771));
    f->Q_NFeSelecionada->Close();
    f->Q_NFeSelecionada->Open();
    f->restaurarSelecao(*f->Q_NFeSelecionada);
    EXPECT_EQ(f->Q_NFe->RecordCount(), 1);
    EXPECT_EQ(f->Q_NFe->FieldByName("SEL")->AsInteger(), 1);
    EXPECT_EQ(f->RichProgresso->Lines->Count(), 0); // nothing went wrong
}

} // namespace
