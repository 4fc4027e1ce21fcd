// The incoming-notes window as a user drives it: search, selection, history, hand-overs and export.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/window/EdocClasses.h"
#include "frame/U_JanelaNotasEntrada.h"
#include "notes/NotasEntradaSQL.h"
#include "notes/NotesClasses.h"
#include "notes/U_HistoricoAlteracaoNFEntrada.h"
#include "notes/U_NotasEntrada.h"
#include "platform/rtl/DateUtils.h"
#include "tests/notes/NotasFixture.h"
#include "tests/support/LayoutCheck.h"

using namespace vcl;
using rtl::Variant;

namespace {

// The manager window the tests hand the e-document button to.
class GerenciadorTeste : public IImplementsEdoc {
public:
    std::string identificador;
    std::vector<int32_t> notas;
    bool falha = false;
    // Runs inside gerenciarNFe, so a test can change the database while the notes window is still
    // waiting for the manager.
    std::function<void()> durante;
    void parametroControleDataFaturamento(int32_t, const std::string&, int32_t) override {}
    void gerenciarRomaneio() override {}
    void gerenciarCTe() override {}
    void gerenciarMDFe() override {}
    void gerenciarViagem() override {}
    void gerenciarNFSe(int32_t) override {}
    void gerenciarOrdemCompra(int32_t) override {}
    TNFe gerenciarNFe(int32_t id) override {
        // The order matters: the id is recorded and durante has run before the failure is thrown.
        // A failing call therefore still leaves its trace and its database change for the test to
        // check.
        notas.push_back(id);
        if (durante)
            durante();
        if (falha)
            throw rtl::Exception("Falha do gerenciador");
        return {};
    }
    void fncSetIdentificador(const std::string& p) override { identificador = p; }
    void fncSetEmitenteCTe(double) override {}
    db::TDataSet* selecionarNFe() override { return nullptr; }
    db::TDataSet* selecionarCTe() override { return nullptr; }
};

// A correction-letter window: records its call and leaves one more letter behind.
class CartaTeste : public IImplementsCCe {
public:
    // Static because the registered factory creates each window itself and the test gets no
    // pointer to it. The list outlives the windows, so SetUp must clear it.
    static inline std::vector<std::string> chamadas;
    // Static for the same reason. SetUp resets it, since a function left by an earlier test may
    // have captured a fixture that no longer exists.
    static inline std::function<void(int32_t)> grava;
    explicit CartaTeste(std::string tipo) : tipo_(std::move(tipo)) {}
    void gerenciarCCE(int32_t id, int16_t& qtde) override {
        chamadas.push_back(tipo_ + ":" + std::to_string(id));
        if (grava)
            grava(id);
        // A fixed number that must not end up in the grid: after the second letter of
        // CartaCorrecaoReleAQuantidade the window has to show 4, which it can only get by reading
        // the database.
        qtde = 3;
    }
    void enviarCCE(rtl::TObject*) override {}
    void enviarCCE(double, std::string&, bool&) override {}
    void EnviarXMLCCeDestinatario(bool) override {}
    void SetParametroMensageiro(const std::string&) override {}

private:
    std::string tipo_;
};

// Opens the notes window against a standard set of notes, with test doubles in place of the
// e-document managers and the correction-letter windows. Errors that reach the application are
// gathered in erros, so a test can expect one or check that there were none.
class NotasEntradaTest : public NotasFixture {
protected:
    void SetUp() override {
        NotasFixture::SetUp();
        RegisterNotesClasses();
        AddNotasPadrao();
        Application->OnException = [this](rtl::TObject*, const rtl::Exception& e) {
            erros.push_back(e.Message);
        };
        // The flag selects the transport: true for the server, false for the in-process manager.
        // Both factories return members of this fixture, so what they record adds up over several
        // clicks of one test.
        RegistraGerenciadorEdoc(true, [this](int32_t) -> IImplementsEdoc* { return &servidor; });
        RegistraGerenciadorEdoc(false, [this](int32_t) -> IImplementsEdoc* { return &nativo; });
        RegistraJanelaCCe(true, [](rtl::TComponent*) { return TJanelaCCe(new CartaTeste("servidor")); });
        RegistraJanelaCCe(false, [](rtl::TComponent*) { return TJanelaCCe(new CartaTeste("componente")); });
        CartaTeste::chamadas.clear();
        CartaTeste::grava = nullptr;
    }
    void TearDown() override {
        // Replaces the factories of SetUp, which capture this fixture and would be left pointing
        // at a destroyed object.
        RegisterEdocClasses(); // the manager windows start-up registered
        RegistraJanelaCCe(true, nullptr);
        RegistraJanelaCCe(false, nullptr);
        RegistraConsultaEventosNFe(nullptr);
        // A test that opens no window leaves this null. The window is freed before the base
        // fixture is torn down.
        if (janela)
            janela->Free();
        janela = nullptr;
        NotasFixture::TearDown();
    }

    // Opens the window as Ex_F_NotasEntrada does (modeless) and searches January 2026 of a company.
    TF_NotasEntrada& Abre(int empresa = 1) {
        // Leaves the window with January 2026 searched for the given company. Tests that need
        // other settings change them afterwards and search again.
        janela = CreateForm<TF_NotasEntrada>(Application, F_NotasEntrada);
        janela->Show();
        Escolhe(empresa);
        janela->AdrockDateTimeEdit1->Choose(rtl::EncodeDate(2026, 1, 1));
        janela->AdrockDateTimeEdit2->Choose(rtl::EncodeDate(2026, 1, 31));
        Input::Click(*janela->b_executa);
        return *janela;
    }
    void Escolhe(int empresa) {
        // Finds the company by its key, not by its position in the list. The default of -1 keeps
        // an empty key from being taken for company 0, which is "<Todas>". A company that is not
        // listed leaves the choice as it was.
        const auto chaves = janela->Combo_Empresa->ListKeys();
        for (size_t i = 0; i < chaves.size(); ++i)
            if (chaves[i].AsInteger(-1) == empresa)
                Input::Choose(*janela->Combo_Empresa, static_cast<int>(i));
    }
    // Returns a set, so neither row order nor a repeated note shows in it. Where repeats matter,
    // the record count has to be checked as well.
    std::set<int> Notas() {
        std::set<int> s;
        auto* dados = janela->cxDBTNotas->DataController;
        for (int i = 0; i < dados->RecordCount(); ++i)
            s.insert(static_cast<int>(dados->Values(i, janela->DocumentoConsulta->Index()).AsInteger(0)));
        return s;
    }
    // Row numbers change with each search, so the row is looked up by note number on every use.
    // The result is -1 when the note is not in the grid.
    int Linha(int nota) {
        auto* dados = janela->cxDBTNotas->DataController;
        for (int i = 0; i < dados->RecordCount(); ++i)
            if (dados->Values(i, janela->DocumentoConsulta->Index()).AsInteger(0) == nota)
                return i;
        return -1;
    }
    // The person clicks the note's row.
    void Foca(int nota) {
        int linha = Linha(nota);
        // A failed ASSERT returns only from this helper. The calling test goes on, with whatever
        // note was selected before.
        ASSERT_GE(linha, 0) << nota;
        Input::ClickCell(*janela->cxDBTNotas, linha, *janela->DocumentoConsulta);
    }
    // Reads the header query and not the grid, so a test that calls it after Foca also checks that
    // the header followed the clicked row.
    int NotaAtual() {
        return static_cast<int>(janela->Q_Nota_Entrada->FieldByName("NOTA_ENTRADA")->AsInteger());
    }

    TF_NotasEntrada* janela = nullptr;
    GerenciadorTeste servidor, nativo;
    std::vector<std::string> erros;
};

// One search: the company, the state of the three boxes, and the notes that must be listed.
struct CasoPesquisa {
    int empresa;
    bool fechadas, canceladas, denegadas;
    std::set<int> notas;
};

TEST_F(NotasEntradaTest, PesquisaPorEmpresaPeriodoESituacao) {
    // 4 open, 5 divergences (closed or not), 17 warnings, 7 booked in February, 9 and 11 of a category the
    // user is not listed for, 12 a return of an origin no branch takes, 15 of a company the user may not see.
    const CasoPesquisa casos[] = {
        {1, true, true, true, {1, 2, 3, 6, 8, 10, 16, 18, 19}},
        {1, false, true, true, {2, 3, 6}},
        {1, true, false, true, {1, 3, 6, 8, 10, 16, 18, 19}},
        {1, true, true, false, {1, 2, 6, 8, 10, 16, 18, 19}},
        {1, false, false, false, {}},
        {1, false, false, true, {3}},
        {2, true, true, true, {14}},
        {0, true, true, true, {1, 2, 3, 6, 8, 10, 14, 16, 18, 19}},
    };
    Abre();
    // Note 6 is both closed and cancelled, so it stays while either box is ticked and goes only
    // when both are off. Note 2 depends on the cancelled box alone and note 3 on the refused one,
    // which is why clearing all three leaves company 1 with nothing.
    for (const CasoPesquisa& c : casos) {
        Escolhe(c.empresa);
        Input::Check(*janela->CkbFechadas, c.fechadas);
        Input::Check(*janela->CkbCanceladas, c.canceladas);
        Input::Check(*janela->CkbDenegadas, c.denegadas);
        // Searches with the keyboard shortcut, while Abre uses the button, so both ways are
        // covered.
        Input::Key(*janela, VK_F9);
        EXPECT_EQ(Notas(), c.notas) << "empresa " << c.empresa << " F" << c.fechadas << " C" << c.canceladas
                                    << " D" << c.denegadas;
        // The set above hides duplicates. A join that returned a note twice would show up only in
        // this count.
        EXPECT_EQ(janela->Q_Nota_Entrada->RecordCount(), static_cast<int>(c.notas.size()));
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(NotasEntradaTest, ColunasDaPesquisa) {
    Abre();
    db::TQuery* q = janela->Q_Nota_Entrada;
    ASSERT_TRUE(q->Locate("NOTA_ENTRADA", Variant(16)));
    EXPECT_EQ(q->FieldByName("DESC_SITUACAO")->AsString(),
              "Autorizada"); // own NF-e: the document's situation
    EXPECT_EQ(q->FieldByName("DESC_FORMA_EMISSAO")->AsString(), "Normal");
    EXPECT_EQ(q->FieldByName("CCE")->AsInteger(), 2);
    // 0 marks a note the company issued itself. Note 6 below comes from a third party and has 1.
    EXPECT_EQ(q->FieldByName("EMITENTE")->AsInteger(), 0);
    EXPECT_EQ(q->FieldByName("HISTORICO")->AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("CRIACAO")->AsString(), "NOTAS 15/01/2026 12:00");
    EXPECT_EQ(q->FieldByName("NOME_CLIENTE_FORNECEDOR")->AsString(), "Fornecedor Paulista Ltda");
    ASSERT_TRUE(q->Locate("NOTA_ENTRADA", Variant(6)));
    EXPECT_EQ(q->FieldByName("DESCRICAO_SITUACAO")->AsString(), "FECHADA");
    EXPECT_EQ(q->FieldByName("DESC_SITUACAO")->AsString(), "Cancelada"); // third party: the note's situation
    EXPECT_EQ(q->FieldByName("EMITENTE")->AsInteger(), 1);
    ASSERT_TRUE(q->Locate("NOTA_ENTRADA", Variant(10)));
    EXPECT_EQ(q->FieldByName("DESC_ORIGEM")->AsString(), "DEVOLUCAO");
    // Note 10 is a customer return, so the party's code and state must come from the customer.
    // Note 1 further down has no origin and must give 0 here.
    EXPECT_EQ(q->FieldByName("ID_DEVOLUCAO_CLIENTE")->AsInteger(), 10);
    EXPECT_EQ(q->FieldByName("CODIGO_CLIENTE_FORNECEDOR")->AsInteger(), 9);
    EXPECT_EQ(q->FieldByName("UF_CLIENTE_FORNECEDOR")->AsString(), "MG");
    EXPECT_EQ(q->FieldByName("CCE")->AsInteger(), 0);
    EXPECT_EQ(q->FieldByName("VALOR_TOTAL")->DisplayText(), "1.000,00");
    ASSERT_TRUE(q->Locate("NOTA_ENTRADA", Variant(1)));
    EXPECT_EQ(q->FieldByName("DESC_ORIGEM")->AsString(), "");
    EXPECT_EQ(q->FieldByName("ID_DEVOLUCAO_CLIENTE")->AsInteger(), 0);
    // The mask has places for 44 digits, the length of an NF-e access key. The 0 after the first
    // semicolon means that the separators are not stored in the field.
    EXPECT_EQ(q->FieldByName("CHAVE_ACESSO_NFE")->EditMask(),
              "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
}

TEST_F(NotasEntradaTest, AbreComCaixasDoBancoEGradeVazia) {
    // Created directly, because Abre would run a search and this test is about the state before
    // one.
    janela = CreateForm<TF_NotasEntrada>(Application, F_NotasEntrada);
    janela->Show();
    EXPECT_EQ(janela->Caption(), "Notas Entrada");
    EXPECT_EQ(janela->CkbCanceladas->Caption(), "Canceladas");
    EXPECT_EQ(janela->CkbCanceladas->Font->Color(), clRed);
    EXPECT_EQ(janela->CkbDenegadas->Caption(), "Denegadas");
    EXPECT_EQ(janela->CkbFechadas->Caption(), "Fechadas");
    EXPECT_TRUE(layout::LaidOut(*janela)); // the boxes' captions come from the database
    EXPECT_EQ(janela->Combo_Empresa->KeyValue().AsInteger(-1), 1);
    // The header query is already open while the grid's query is not, which is what leaves the
    // grid empty until the first search.
    EXPECT_TRUE(janela->Q_Nota_Entrada->Active());
    EXPECT_FALSE(janela->qryGrid->Active());
    EXPECT_FALSE(janela->B_Novo->Visible());
    EXPECT_FALSE(janela->B_Exclui->Visible());
    // "<Todas>" is offered besides the user's two companies, not the third.
    const auto itens = janela->Combo_Empresa->ListItems();
    EXPECT_EQ(itens.size(), 3u);
    EXPECT_NE(std::find(itens.begin(), itens.end(), "<Todas>"), itens.end());
}

TEST_F(NotasEntradaTest, SelecionarDesmarcarEInverter) {
    Abre();
    // Taken from the search result, so the counts below still hold if the standard notes change.
    const int total = static_cast<int>(Notas().size());
    Input::Click(*janela->btnSelecionarTodos);
    EXPECT_EQ(janela->ContaNotasSelecionadas(), total);
    Input::Click(*janela->btnInverterSelecao);
    EXPECT_EQ(janela->ContaNotasSelecionadas(), 0);
    janela->cxDBTNotas->ToggleCheck(Linha(3), *janela->cxSelecao);
    EXPECT_EQ(janela->ContaNotasSelecionadas(), 1);
    // With only note 3 ticked, inverting must tick all the others: 9 notes give 8 ticks, and note
    // 3 itself goes back to 0.
    Input::Click(*janela->btnInverterSelecao);
    EXPECT_EQ(janela->ContaNotasSelecionadas(), total - 1);
    EXPECT_EQ(janela->cxDBTNotas->DataController->Values(Linha(3), janela->cxSelecao->Index()).AsInteger(-1),
              0);
    Input::Click(*janela->btnDesmarcarTodos);
    EXPECT_EQ(janela->ContaNotasSelecionadas(), 0);
    // Only the rows in memory change.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_MAT.NOTA_ENTRADA").AsInteger(), 18);
}

// The ticks live in the grid's query: turning the dynamic filters on and off keeps them, a new search
// drops them.
TEST_F(NotasEntradaTest, MarcasSobrevivemAosFiltrosDinamicosMasNaoANovaPesquisa) {
    Abre();
    const int total = static_cast<int>(Notas().size());
    Input::Click(*janela->btnSelecionarTodos);
    Input::MenuClick(*janela->AtivarFiltrosDinamicos1);
    EXPECT_EQ(janela->ContaNotasSelecionadas(), total);
    Input::MenuClick(*janela->DesativarFiltrosDinamicos1);
    EXPECT_EQ(janela->ContaNotasSelecionadas(), total);
    // The search reopens the grid's query, and the ticks are lost with the old rows.
    Input::Click(*janela->b_executa);
    EXPECT_EQ(janela->ContaNotasSelecionadas(), 0);
}

TEST_F(NotasEntradaTest, HistoricoComESemAlteracoes) {
    Abre();
    Foca(16);
    ui->ExpectModal("F_HistoricoAlteracaoNFEntrada", [](TCustomForm& f) {
        auto& h = dynamic_cast<TF_HistoricoAlteracaoNFEntrada&>(f);
        EXPECT_EQ(h.Caption(), "Histórico de alterações Efetuadas...");
        EXPECT_EQ(h.Q_Historico->RecordCount(), 2);
        h.Q_Historico->First();
        EXPECT_EQ(h.Q_Historico->FieldByName("NOME_CAMPO")->AsString(), "OBSERVACOES");
        // The old value fills 255 characters and must arrive whole, so a shorter field or column
        // on the way would fail here.
        EXPECT_EQ(h.Q_Historico->FieldByName("VALOR_ANTERIOR")->AsString(), std::string(255, 'x'));
        h.ModalResult = mrCancel;
    });
    Input::Click(*janela->btnHistorico);
    // Without this check, a click that opened no window would go unnoticed, as the checks in the
    // handler would not have run.
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(NotaAtual(), 16);

    Foca(1);
    ui->ExpectMessage("Este documento não possui histórico de alteração para ser exibido.");
    Input::Click(*janela->btnHistorico);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(NotasEntradaTest, EdocEntregaANFeAoGerenciadorDaEmpresa) {
    Abre();
    Foca(16);
    Input::Click(*janela->BtneDoc);
    EXPECT_EQ(servidor.identificador, "Ex_F_Nota_Entrada_Novo"); // company 1: "M", the server window
    // The manager gets the id of the NF-e, not the note's number. In these notes the id is the
    // number plus 100, so note 16 gives 116.
    EXPECT_EQ(servidor.notas, std::vector<int32_t>{116});
    EXPECT_EQ(NotaAtual(), 16);

    // Company 2 has "m": the in-process manager.
    Escolhe(2);
    Input::Click(*janela->b_executa);
    Foca(14);
    Input::Click(*janela->BtneDoc);
    EXPECT_EQ(nativo.notas, std::vector<int32_t>{114});

    // "<Todas>" hands company 0, which has no parameters: the in-process manager. An error of the manager
    // reaches the application and the header is still reopened at the note.
    Escolhe(0);
    Input::Click(*janela->b_executa);
    Foca(1);
    nativo.falha = true;
    // Changes the NF-e of note 1 in the middle of the call, just before the failure is thrown. The
    // new status can then be seen only if the window reopens the header even after an error.
    nativo.durante = [this] {
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 101");
    };
    Input::Click(*janela->BtneDoc);
    EXPECT_EQ(nativo.notas, (std::vector<int32_t>{114, 101}));
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0], "Falha do gerenciador");
    EXPECT_EQ(NotaAtual(), 1);
    EXPECT_EQ(janela->Q_Nota_Entrada->FieldByName("SITUACAO_NFE")->AsString(), "C"); // reopened
}

TEST_F(NotasEntradaTest, EdocRecusaNotaSemNFe) {
    Abre();
    Foca(2);
    ui->ExpectMessage("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!");
    Input::Click(*janela->BtneDoc);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The refusal must come before the manager is called, so nothing may have been recorded.
    EXPECT_TRUE(servidor.notas.empty());
    EXPECT_TRUE(erros.empty());
}

TEST_F(NotasEntradaTest, CartaCorrecaoReleAQuantidade) {
    Abre();
    Foca(16);
    // Each call adds one letter to the database. Note 16 starts with 2, so the first click must
    // show 3 and the second 4.
    CartaTeste::grava = [this](int32_t id) {
        Db().Execute(
            "INSERT INTO DURNA_NFE.NOTA_FISCAL_CCE (ID_NOTA_FISCAL_CCE, ID_NOTA_FISCAL, SEQUENCIAL_EVENTO)"
            " VALUES (DURNA_NFE.SQ_NOTA_FISCAL_CCE.NEXTVAL, :ID, 3)",
            {{"ID", id}});
    };
    Input::Click(*janela->btnCartaCorrecao);
    EXPECT_EQ(CartaTeste::chamadas, std::vector<std::string>{"servidor:116"});
    EXPECT_EQ(NotaAtual(), 16);
    EXPECT_EQ(janela->Q_Nota_Entrada->FieldByName("CCE")->AsInteger(), 3);
    // Refreshing the count must not leave the header in edit mode.
    EXPECT_EQ(janela->Q_Nota_Entrada->State(), db::dsBrowse);
    // With "<Todas>" company 0 has no transport choice: the component window.
    Escolhe(0);
    Input::Click(*janela->b_executa);
    Foca(16);
    Input::Click(*janela->btnCartaCorrecao);
    EXPECT_EQ(CartaTeste::chamadas.back(), "componente:116");
    EXPECT_EQ(janela->Q_Nota_Entrada->FieldByName("CCE")->AsInteger(), 4);
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(NotasEntradaTest, EventosSomenteDeEmissaoPropria) {
    std::vector<double> consultadas;
    // The function captures a local vector, so TearDown unregisters it before another test could
    // call it.
    RegistraConsultaEventosNFe([&](rtl::TComponent*, double id) { consultadas.push_back(id); });
    Abre();
    for (int nota : {1, 2}) { // third-party NF-e, and no NF-e at all
        Foca(nota);
        ui->ExpectMessage("Atenção! somente é possível visualizar eventos de NF-e com emissão própria.");
        Input::Click(*janela->btnEventos);
        // Checked inside the loop so that a missing message is reported with the note it belongs
        // to.
        EXPECT_TRUE(ui->Done()) << nota;
    }
    Foca(16);
    Input::Click(*janela->btnEventos);
    EXPECT_EQ(consultadas, std::vector<double>{116});
}

TEST_F(NotasEntradaTest, FuncoesAusentesAvisamOUsuario) {
    // Undoes part of SetUp before the window opens. Company 1 uses the server versions, so
    // removing those two is enough, and no event query is registered at all.
    RegistraGerenciadorEdoc(true, nullptr);
    RegistraJanelaCCe(true, nullptr);
    Abre();
    Foca(16);
    // One message for each of the three clicks below.
    ui->ExpectMessage("não está disponível nesta versão")
        .ExpectMessage("não está disponível nesta versão")
        .ExpectMessage("não está disponível nesta versão");
    Input::Click(*janela->BtneDoc);
    Input::Click(*janela->btnCartaCorrecao);
    Input::Click(*janela->btnEventos);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // A missing function has to be reported to the user with a message, not raised as an error to
    // the application.
    EXPECT_TRUE(erros.empty());
}

TEST_F(NotasEntradaTest, NotaEditadaVoltaAMesmaLinhaComValoresNovos) {
    Abre();
    Foca(8);
    ui->ExpectModal("F_NotasEntradaDetalhe", [this](TCustomForm& f) {
        EXPECT_EQ(NotaAtual(), 8);
        EXPECT_EQ(janela->Q_Nota_Entrada->State(), db::dsEdit);
        // Changes the row behind the window's back. The note was worth 800, so 1234.5 can appear
        // later only if the window reads the row again after the form closes.
        Db().Execute(
            "UPDATE DURNA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 1234.5 WHERE SEQUENCIAL_NOTA_ENTRADA = 8");
        // Drops the edit that the window started, so no pending change to the header is left when
        // the form closes.
        janela->Q_Nota_Entrada->Cancel();
        f.ModalResult = mrCancel;
    });
    Input::Click(*janela->B_Altera);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The grid and the header are separate queries. Both must be back at note 8, not at the first
    // row.
    EXPECT_EQ(janela->qryGrid->FieldByName("NOTA_ENTRADA")->AsInteger(), 8);
    EXPECT_DOUBLE_EQ(janela->qryGrid->FieldByName("VALOR_TOTAL")->AsFloat(), 1234.5);
    EXPECT_EQ(NotaAtual(), 8);
}

TEST_F(NotasEntradaTest, CoresDasLinhasSeguemASituacao) {
    Abre();
    struct Caso {
        int nota;
        TColor cor;
    };
    const Caso casos[] = {{1, clNavy}, {16, clNavy}, {2, clRed}, {3, clPurple}};
    for (const Caso& c : casos) {
        // Moves the focus away so that the style is read from an unfocused row: row 0 is checked
        // with row 1 focused, any other row with row 0 focused.
        janela->cxDBTNotas->DataController->SetFocusedRecordIndex(Linha(c.nota) == 0 ? 1 : 0);
        EXPECT_EQ(janela->cxDBTNotas->CellStyle(Linha(c.nota), *janela->cxRazaoSocial).FontColor, c.cor)
            << c.nota;
    }
}

TEST_F(NotasEntradaTest, FiltrosDinamicosCarregamTudo) {
    Abre();
    // In grid mode the grid may hold only part of the result. The filters need every row, so
    // turning them on must switch this mode off, and turning them off must bring it back.
    EXPECT_TRUE(janela->cxDBTNotas->DataController->GridMode());
    EXPECT_FALSE(janela->cxSelecao->Options->Sorting);
    Input::MenuClick(*janela->AtivarFiltrosDinamicos1);
    EXPECT_FALSE(janela->cxDBTNotas->DataController->GridMode());
    EXPECT_TRUE(janela->cxRazaoSocial->Options->Filtering);
    EXPECT_EQ(janela->cxDBTNotas->DataController->RecordCount(), 9);
    Input::MenuClick(*janela->DesativarFiltrosDinamicos1);
    EXPECT_TRUE(janela->cxDBTNotas->DataController->GridMode());
}

// The footer counts the search's notes under "Documento" and sums their "Valor Total" ("###,###,##0.00")
// over every row of the result, also when the grid has read only the rows it shows.
TEST_F(NotasEntradaTest, RodapeContaESomaTodaAPesquisa) {
    // 250 more notes of company 2, numbered 1000 to 1249: more than the grid reads at once.
    for (int n = 1000; n < 1250; ++n)
        AddNota({.numero = n, .empresa = 2});
    // The notes of company 1 add up to 83, and 83 times 100 is 8.300,00. The 250 new ones average
    // 1124.5, which makes 281125. With note 14 that is 281139, or 28.113.900,00.
    struct Caso {
        int empresa;
        const char* quantidade;
        const char* valor;
    } casos[] = {
        {1, "9", "8.300,00"},        // notes 1, 2, 3, 6, 8, 10, 16, 18, 19 of 100 times their number
        {2, "251", "28.113.900,00"}, // note 14 and the 250 more
        {0, "260", "28.122.200,00"},
    };
    Abre();
    auto* dados = janela->cxDBTNotas->DataController;
    for (const Caso& c : casos) {
        Escolhe(c.empresa);
        Input::Key(*janela, VK_F9);
        EXPECT_EQ(dados->FooterSummaryText(0), c.quantidade) << c.empresa;
        EXPECT_EQ(dados->FooterSummaryText(1), c.valor) << c.empresa;
    }
    // Checked after the footers were read, to show that the totals did not come from loading every
    // row into the grid.
    EXPECT_FALSE(janela->cxDBTNotas->Data().AllRowsKnown());
    EXPECT_EQ(dados->RecordCount(), 260);
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(NotasEntradaTest, GravacaoDoCabecalhoSegueAsRegrasDasColunas) {
    // The carrier and the document model are created first, because the update below makes notes 1
    // and 3 refer to them.
    Db().Execute(
        "INSERT INTO DURNA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) VALUES (5, 'T')");
    Db().Execute("INSERT INTO DURNA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO)"
                 " VALUES (1, '01', 'Nota Fiscal')");
    Db().Execute("UPDATE DURNA_MAT.NOTA_ENTRADA SET SEQUENCIAL_TRANSPORTADORA = 5, CODIGO_CLIENTE = 9,"
                 " ID_MODELO_DOCUMENTO_EFD = 1 WHERE SEQUENCIAL_NOTA_ENTRADA IN (1, 3)");
    Abre();
    struct Caso {
        int nota; // 3 has origin 'D': its carrier stays
        Variant transportadoraEsperada;
    };
    for (const Caso& c : {Caso{1, Variant()}, Caso{3, Variant(5)}}) {
        db::TQuery* q = janela->Q_Nota_Entrada;
        ASSERT_TRUE(q->Locate("NOTA_ENTRADA", Variant(c.nota)));
        q->Edit();
        // A client code of 0 stands for no client and must be stored as null.
        q->FieldByName("CODIGO_CLIENTE")->SetValue(Variant(0));
        q->FieldByName("CGC_CLIENTE")->Clear(); // else the save takes the client's code from it
        // Cleared amounts must be stored as 0, and the cleared CONFERIDA as N, instead of null.
        q->FieldByName("VALOR_TOTAL")->Clear();
        q->FieldByName("FRETE")->Clear();
        q->FieldByName("CONFERIDA")->Clear();
        q->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Clear();
        q->Post();
        // Post only puts the change in the query's cache. ApplyUpdates writes it to the database,
        // and CommitUpdates then clears the cache, so the next note starts without pending
        // changes.
        q->ApplyUpdates();
        q->CommitUpdates();
        const auto linha = Rows(Db(),
                                "SELECT NVL(CODIGO_CLIENTE, -1), VALOR_TOTAL, FRETE, CONFERIDA,"
                                " NVL(SEQUENCIAL_TRANSPORTADORA, -1) FROM DURNA_MAT.NOTA_ENTRADA"
                                " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                                {{"N", c.nota}});
        ASSERT_EQ(linha.size(), 1u);
        // NVL turns a null into -1, which keeps it apart from a stored 0. Note 1 must end in -1
        // because its carrier was cleared, and note 3 in 5 although the same field was cleared
        // there.
        EXPECT_EQ(linha[0], "-1\t0\t0\tN\t" + std::to_string(c.transportadoraEsperada.AsInteger(-1)))
            << c.nota;
    }
}

TEST_F(NotasEntradaTest, MascaraDoNumeroNoParaguaiSegueAEmpresaAtual) {
    // The country and the mask must be in the database before the window opens. The mask belongs
    // to company 1, while the search is for company 0, which has none of its own.
    SetConfig("CODIGO_PAIS_EMPRESA", 5860);
    Db().Execute("INSERT INTO DURNA_MAT.NOTA_ENTRADA_PARAMETROS VALUES (1, '000-000-0000000;0;_')");
    Abre(0); // "<Todas>": the current company's mask
    EXPECT_EQ(janela->Q_Nota_Entrada->FieldByName("NOTA_ENTRADA")->EditMask(), "000-000-0000000;0;_");
}

// Needs no fixture or database: it checks only that registering leaves a window function in place,
// without calling it.
TEST(NotasEntradaRegistro, ExFNotasEntradaCriaAJanela) {
    RegistraNotasEntrada();
    ASSERT_NE(JanelaNotasEntrada(), nullptr);
}

} // namespace
