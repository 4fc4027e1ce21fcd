// The payment-instruction form's handlers on the host database: the receiving account and its bank exits,
// the supplier update, PIX keys, tax payments, and the serial bar-code reader through a pseudo-terminal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "frame/FrameClasses.h"
#include "payables/TituloModalidadeSQL.h"
#include "payables/U_Banco.h"
#include "payables/instructions/InstructionClasses.h"
#include "payables/instructions/PixKeys.h"
#include "payables/instructions/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/DateUtils.h"
#include "platform/serial/CPort.h"
#include "platform/vcl/Backend.h"
#include "platform/vcl/CPortCtl.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Headless.h"
#include "tests/payables/instructions/InstructionFixture.h"
#include "tests/support/PseudoTerminal.h"

using rtl::Variant;
using namespace vcl;

namespace {

// The instruction fixture with what these handlers read besides: the workstation's reader settings, a
// supplier whose PIX key is an e-mail, a bank that sends no remittance, two bar-code types and an INSS code.
class InstructionHandlersTest : public InstructionFixture {
protected:
    void SetUp() override {
        setenv("ClientName", "ESTACAO01", 1);
        InstructionFixture::SetUp();
        Db().Execute("UPDATE DURNA_MAT.FORNECEDOR SET TIPO_CHAVE = '02', CHAVE_PIX = 'antigo@exemplo.com' "
                     "WHERE CODIGO_FORNECEDOR = 7");
        Db().Execute("INSERT INTO DURNA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, "
                     "REMESSA_PAGAMENTO_ELETRONICO) VALUES (104, 'Caixa', 'CNAB 240', NULL)");
        Db().Execute("INSERT INTO DURNA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, "
                     "CODIGO_BARRA_PADRAO) VALUES (905, 341, 'Itaú padrão', 1)");
        Db().Execute("INSERT INTO DURNA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, "
                     "CODIGO_BARRA_PADRAO) VALUES (906, 33, 'Santander avulso', 0)");
        Db().Execute("INSERT INTO DURNA_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, "
                     "DESCRICAO) VALUES (11, '2100', 'Empresas em Geral - CNPJ')");
        CreateForm(Application, F_PesquisaGlobal);
    }
    void TearDown() override {
        Application->DestroyForms();
        Application->RunQueuedCalls();
        InstructionFixture::TearDown();
        unsetenv("ClientName");
    }
    void Concede() {
        Db().Execute("INSERT INTO DURNA.USUARIO_PERMISSAO (USUARIO, FORM, ACAO) VALUES ('NOTAS', "
                     "'F_TITULO_PAGAR_DETALHE_MODALIDADE', 'ATUALIZAR_FORNECEDOR')");
    }
    void Leitor(const std::string& porta, const Variant& velocidade = 9600, const Variant& parada = 1,
                const Variant& paridade = Variant("Nenhum"), const Variant& fluxo = Variant()) {
        Db().Execute("INSERT INTO DURNA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR, "
                     "BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, "
                     "CONTROLE_FLUXO_LEITOR) VALUES (1, 'ESTACAO01', :P, :V, 8, :S, :A, :F)",
                     {{"P", porta}, {"V", velocidade}, {"S", parada}, {"A", paridade}, {"F", fluxo}});
    }
    // A new instruction of the bank and modality shown in the form.
    TF_Titulo_Pagar_Detalhe_Modalidade* Nova(int banco, const char* modalidade, const char* leiaute = "") {
        form = InstructionFixture::Nova(banco, modalidade, leiaute);
        lista = form->Q_Titulo_Modalidade;
        return form;
    }
    template <class T> T& C(const char* nome) { return *dynamic_cast<T*>(form->FindComponent(nome)); }
    Variant F(const char* campo) { return lista->FieldByName(campo)->Value(); }
    void Set(const char* campo, const Variant& v) { lista->FieldByName(campo)->SetValue(v); }
    void Exit(const char* edit) { C<TWinControl>(edit).OnExit(nullptr); }
    // Chooses the row of the bank search whose code is given.
    void EscolheNaPesquisa(int codigo) {
        ui->ExpectModal("F_PesquisaGlobal", [codigo](TCustomForm&) {
            F_PesquisaGlobal->Query->Locate("Código", codigo, {});
            F_PesquisaGlobal->ModalResult = mrOk;
        });
    }

    db::TQuery* lista = nullptr;
    TF_Titulo_Pagar_Detalhe_Modalidade* form = nullptr;
};

TEST_F(InstructionHandlersTest, CreditExitsByVariant) {
    Nova(1, "01");
    // Silent: the name; Banco do Brasil code 1 needs no clearing route.
    Set("CODIGO_COMPENSACAO", "700");
    Set("CODIGO_BANCO_FORNECEDOR", 341);
    Exit("dbeCodBancoForn");
    EXPECT_EQ(F("BANCO_CREDITO").AsString(), "Itaú");
    EXPECT_EQ(F("CODIGO_COMPENSACAO").AsString(), "700");
    Set("CODIGO_BANCO_FORNECEDOR", 1);
    Exit("dbeCodBancoForn");
    EXPECT_TRUE(F("CODIGO_COMPENSACAO").IsNull());
    // DDA: the bar-code fields show for another bank than Bradesco.
    for (auto [banco, visivel] : {std::pair{Variant(341), true}, {Variant(237), false}, {Variant(), false}}) {
        Set("CODIGO_BANCO_FORNECEDOR", banco);
        Exit("DBEdit115");
        EXPECT_EQ(C<TControl>("Panel14").Visible(), visivel) << banco.AsString();
    }
    // Strict: an unknown bank is refused and its name cleared.
    Set("CODIGO_BANCO_FORNECEDOR", 999);
    ui->ExpectMessage("Banco do Fornecedor não Localizado! Por favor, verifique!");
    EXPECT_THROW(Exit("edtSofisaBancoFornecedor"), rtl::EAbort);
    EXPECT_TRUE(F("BANCO_CREDITO").IsNull());
    // Warning: the message, and leaving is not refused.
    ui->ExpectMessage("Banco não encontrado. Verifique!");
    EXPECT_NO_THROW(Exit("dbeCodBancoFornBradesco"));
    // A search writes the chosen bank and fills its name.
    EscolheNaPesquisa(33);
    C<TSpeedButton>("psqBancoBB1").Click();
    EXPECT_EQ(F("CODIGO_BANCO_FORNECEDOR").AsInteger(), 33);
    EXPECT_EQ(F("BANCO_CREDITO").AsString(), "Santander");
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(InstructionHandlersTest, BarCodeExitsKeepOrReplaceTheType) {
    Nova(341, "31");
    form->NovoCodBanco = 341;
    Set("CODIGO_BANCO_FORNECEDOR", 341);
    Set("ID_TIPO_CODBAR", 906);
    C<TDBEdit>("dbtCodBancoFornItau").Text = "341";
    Exit("dbtCodBancoFornItau"); // same bank: the type stays
    EXPECT_EQ(F("ID_TIPO_CODBAR").AsInteger(), 906);
    EXPECT_EQ(C<TLabel>("lblBancoFornItau").Caption(), "Itaú");
    Set("CODIGO_BANCO_FORNECEDOR", 33); // another bank without a default keeps it
    Exit("dbtCodBancoFornItau");
    EXPECT_EQ(F("ID_TIPO_CODBAR").AsInteger(), 906);
    EXPECT_EQ(form->NovoCodBanco, 33);
    Set("CODIGO_BANCO_FORNECEDOR", 341); // a bank with a default gives it
    Exit("dbtCodBancoFornItau");
    EXPECT_EQ(F("ID_TIPO_CODBAR").AsInteger(), 905);
}

TEST_F(InstructionHandlersTest, PayingBankExit) {
    Nova(341, "01");
    // The receiver's default goes only into an empty column.
    Set("CODIGO_BANCO_FORNECEDOR", 33);
    Exit("DBEdit2");
    EXPECT_EQ(F("CODIGO_BANCO_FORNECEDOR").AsInteger(), 33);
    EXPECT_EQ(F("BANCO_CREDITO").AsString(), "Santander");
    Set("CODIGO_BANCO_FORNECEDOR", Variant());
    Set("CODIGO_BANCO_MODALIDADE", 237);
    Exit("DBEdit2");
    EXPECT_EQ(F("CODIGO_BANCO_FORNECEDOR").AsInteger(), 341); // the supplier's bank
    EXPECT_EQ(F("BANCO_MODALIDADE").AsString(), "Bradesco");
    EXPECT_EQ(form->leiaute_pagfor, "PAGFOR");
    EXPECT_TRUE(C<TTabSheet>("TabBradesco").TabVisible());
    // Editing a row, a bank the user typed stays too.
    lista->Post();
    lista->Edit();
    Set("CODIGO_BANCO_FORNECEDOR", 1);
    Set("CODIGO_BANCO_MODALIDADE", 341);
    Exit("DBEdit2");
    EXPECT_EQ(F("CODIGO_BANCO_FORNECEDOR").AsInteger(), 1);
    EXPECT_EQ(F("BANCO_CREDITO").AsString(), "Banco do Brasil");
    // A bank without electronic remittance is no paying bank.
    Set("CODIGO_BANCO_MODALIDADE", 104);
    ui->ExpectMessage("Banco não Localizado! Por favor, verifique!");
    EXPECT_THROW(Exit("DBEdit2"), rtl::EAbort);
    for (int i = 0; i < form->PageControl1->PageCount(); ++i)
        EXPECT_FALSE(form->PageControl1->Pages(i)->TabVisible());
    EXPECT_TRUE(F("BANCO_MODALIDADE").IsNull());
}

TEST_F(InstructionHandlersTest, SupplierUpdateNeedsTheRightAndLogsOldAndNew) {
    Nova(341, "31");
    ui->ExpectMessage("Usuário sem permissão para atualizar o cadastro do fornecedor!");
    EXPECT_THROW(form->B_AtualizaCadForn->OnClick(nullptr), rtl::EAbort);
    Concede();
    // An account modality writes bank, agency and account.
    Set("CODIGO_BANCO_FORNECEDOR", 1);
    Set("CODIGO_AGENCIA_FORNECEDOR", "4321");
    Set("DIGITO_AGENCIA_FORNECEDOR", "9");
    Set("CONTA_CORRENTE_FORNECEDOR", "99887");
    Set("DIGITO_CONTA_FORNECEDOR", "X");
    ui->ExpectMessage("Confirma a atualização dos dados referente", mrYes)
        .ExpectMessage("Dados atualizados!");
    form->B_AtualizaCadForn->OnClick(nullptr);
    EXPECT_EQ(Rows(Db(),
                   "SELECT CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR, "
                   "DIGITO_CONTA_CORRENTE, CHAVE_PIX FROM DURNA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 7")
                  .front(),
              "1\t4321\t9\t99887\tX\tantigo@exemplo.com");
    EXPECT_EQ(
        Value("SELECT OBSERVACAO FROM DURNA.LOG_DURNA WHERE ACTION = 'ATUALIZA CONTA FORNECEDOR'").AsString(),
        "Fornecedor 7: CODIGO_BANCO: 341 -> 1; CODIGO_AGENCIA: 1234 -> 4321; DIGITO_AGENCIA: 5 -> 9; "
        "CONTA_CORRENTE_FORNECEDOR: 56789 -> 99887; DIGITO_CONTA_CORRENTE: 0 -> X");

    // Itaú with a PIX modality writes only the key, as the scheme writes it.
    Set("MODALIDADE_PAGAMENTO", "45");
    Set("TIPO_CHAVE", "02");
    Set("CHAVE_PIX", " Novo@Exemplo.COM ");
    ui->ExpectMessage("Confirma a atualização", mrYes);
    form->B_AtualizaCadForn->OnClick(nullptr);
    EXPECT_EQ(Rows(Db(), "SELECT CODIGO_BANCO, TIPO_CHAVE, CHAVE_PIX FROM DURNA_MAT.FORNECEDOR").front(),
              "1\t02\tnovo@exemplo.com");
    EXPECT_EQ(F("CHAVE_PIX").AsString(), "novo@exemplo.com");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.LOG_DURNA").AsInteger(), 2);

    // A rejected key: its message, the warning, nothing written.
    Set("CHAVE_PIX", "sem-arroba");
    ui->ExpectMessage("Confirma a atualização", mrYes)
        .ExpectMessage("O padrão do Tipo Chave E-mail está incorreto")
        .ExpectMessage(
            "Não foi possível atualizar os dados no cad. do fornecedor! (O padrão do Tipo Chave E-mail");
    EXPECT_THROW(form->B_AtualizaCadForn->OnClick(nullptr), rtl::EAbort);
    EXPECT_EQ(Value("SELECT CHAVE_PIX FROM DURNA_MAT.FORNECEDOR").AsString(), "novo@exemplo.com");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.LOG_DURNA").AsInteger(), 2);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(InstructionHandlersTest, PixBlocksFilterLimitAndLock) {
    Nova(341, "45");
    // The key fields are on the PIX page, beside the credit page the opening left in front.
    Input::SelectTab(C<TPageControl>("pgFormaLancItau"), C<TTabSheet>("tbPIX"));
    auto& tipo = C<TDBRadioGroup>("cxTipoChave");
    auto& chave = C<TDBMemo>("memoChave");
    Input::Choose(tipo, tcpTelefone);
    EXPECT_EQ(chave.MaxLength(), 14);
    Input::Type(chave, "11a987654321");
    EXPECT_EQ(chave.Text(), "+5511987654321");
    Input::Choose(tipo, tcpEmail); // Itaú empties the key on a change of type
    EXPECT_EQ(chave.Text(), "");
    EXPECT_EQ(chave.MaxLength(), 77);
    Input::Type(chave, "X@Y");
    Exit("memoChave");
    EXPECT_EQ(F("CHAVE_PIX").AsString(), "x@y");
    // The save button checks the row's key whichever block shows.
    Set("CHAVE_PIX", "sem arroba");
    ui->ExpectMessage("O padrão do Tipo Chave E-mail está incorreto");
    Input::Click(*form->B_Grava);
    EXPECT_EQ(lista->State(), db::dsInsert);
    // Banrisul: the account edits follow the key type.
    auto& banrisul = C<TDBRadioGroup>("ckb_Banrisul_tipo_chave_pix");
    auto& agencia = C<TDBEdit>("edtBanrisulAgenciaFornecedor");
    banrisul.ItemIndex = tcpTelefone;
    EXPECT_TRUE(agencia.ReadOnly());
    EXPECT_FALSE(C<TSpeedButton>("btnBanrisulBancoFornecedor").Enabled());
    banrisul.ItemIndex = tcpDadosBancarios;
    EXPECT_FALSE(agencia.ReadOnly());
    EXPECT_TRUE(C<TSpeedButton>("btnBanrisulBancoFornecedor").Enabled());
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(InstructionHandlersTest, PaymentCodesGpsListBranchesAndFgts) {
    Nova(341, "11");
    // 0 is no code: nothing is looked up.
    Set("CODIGO_PARAMETRO_PAG_INSS", 0);
    Set("DESCRICAO_PARAMETRO_PAG_INSS", "fica");
    Exit("dbtCodigoPagamentoItau");
    EXPECT_EQ(F("DESCRICAO_PARAMETRO_PAG_INSS").AsString(), "fica");
    Set("CODIGO_PARAMETRO_PAG_INSS", 2100);
    Exit("dbtCodigoPagamentoItau");
    EXPECT_EQ(F("ID_PARAMETRO_PAGAMENTO_INSS").AsInteger(), 11);
    EXPECT_EQ(F("DESCRICAO_PARAMETRO_PAG_INSS").AsString(), "Empresas em Geral - CNPJ");
    // Strict: the message and both columns cleared; silent: cleared without one.
    Set("CODIGO_PARAMETRO_PAG_INSS", 9999);
    ui->ExpectMessage("Código de Pagamento não localizado!");
    Exit("dbtCodigoPagamentoItau");
    EXPECT_TRUE(F("ID_PARAMETRO_PAGAMENTO_INSS").IsNull());
    Set("ID_PARAMETRO_PAGAMENTO_INSS", 11);
    Exit("DBEdit11");
    EXPECT_TRUE(F("ID_PARAMETRO_PAGAMENTO_INSS").IsNull());
    EXPECT_TRUE(F("DESCRICAO_PARAMETRO_PAG_INSS").IsNull());

    // The GPS list: 76 codes ordered by document type; each button stores its own column.
    ui->ExpectModal("F_PesquisaGlobal", [](TCustomForm&) {
        db::TQuery* q = F_PesquisaGlobal->Query;
        EXPECT_EQ(q->RecordCount(), 76);
        std::string anterior;
        for (q->First(); !q->Eof(); q->Next()) {
            EXPECT_LE(anterior, q->FieldByName("Tipo documento")->AsString());
            anterior = q->FieldByName("Tipo documento")->AsString();
        }
        q->Locate("Código", 1007, {});
        EXPECT_EQ(q->FieldByName("Descrição")->AsString(),
                  "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP");
        F_PesquisaGlobal->ModalResult = mrOk;
    });
    C<TSpeedButton>("psqTipoDocUnb").Click();
    EXPECT_EQ(F("TIPO_DOCUMENTO").AsString(), "7");
    ui->ExpectModal("F_PesquisaGlobal", [](TCustomForm&) {
        F_PesquisaGlobal->Query->Locate("Código", 2100, {});
        F_PesquisaGlobal->ModalResult = mrOk;
    });
    C<TSpeedButton>("psqCodPagGPSUnb").Click();
    EXPECT_EQ(F("CODIGO_RECEITA_TRIBUTO").AsString(), "2100");

    // Citibank branches.
    for (auto [codigo, filial] : {std::pair{"010", "CURITUBA"}, {"099", ""}, {"", ""}}) {
        Set("CODIGO_FILIAL", codigo);
        Exit("dbeFilialCitiBank");
        EXPECT_EQ(C<TLabel>("lblFilialCitiBank").Caption(), filial);
    }

    // FGTS: contributor type 2 on a new instruction only.
    auto& fgts = C<TDBCheckBox>("CkBPgtoFGTSSicoob");
    fgts.Checked = true;
    EXPECT_EQ(F("PAGAMENTO_FGTS").AsString(), "1");
    EXPECT_EQ(F("TIPO_CONTRIBUINTE").AsString(), "2");
    lista->Post();
    lista->Edit();
    Set("TIPO_CONTRIBUINTE", "1");
    fgts.Checked = false;
    EXPECT_EQ(F("PAGAMENTO_FGTS").AsString(), "0");
    fgts.Checked = true;
    EXPECT_EQ(F("TIPO_CONTRIBUINTE").AsString(), "1");
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// ---- the serial reader, through a pseudo-terminal

bool Recebe(const std::function<bool()>& feito) {
    return PumpUntil([] { Application->ProcessMessages(); }, feito);
}

TEST_F(InstructionHandlersTest, AScannedLineLandsTrimmedInThePagesCodeEdit) {
    PseudoTerminal pty;
    Leitor(pty.SlavePath());
    Nova(1, "30");
    auto& porta = C<serial::TComPort>("ComPortLeitor");
    ASSERT_TRUE(porta.Connected());
    EXPECT_EQ(C<TLabel>("lblCodBarBrasil").Caption(), "Leitor CodBar ativado");
    EXPECT_EQ(C<TLabel>("Label235").Caption(), "Leitor CodBar"); // no change handler
    auto& edit = C<TEdit>("edtCodBarBB");
    const std::string codigo = "00193373700000001000500940144816060680935031";
    pty.Write("   " + codigo + "\r\n");
    ASSERT_TRUE(Recebe([&] { return !edit.Text().empty(); }));
    EXPECT_EQ(edit.Text(), codigo);

    // Another modality of Santander goes to its slip page; a bank without one gets the message.
    Set("CODIGO_BANCO_MODALIDADE", 33);
    pty.Write(codigo + "\r\n");
    ASSERT_TRUE(Recebe([&] { return !C<TEdit>("edtCodBarSantander").Text().empty(); }));
    Set("CODIGO_BANCO_MODALIDADE", 999);
    ui->ExpectMessage("Informe o Banco da Modalidade para Ler o Codbar!");
    pty.Write(codigo + "\r\n");
    ASSERT_TRUE(Recebe([&] { return ui->Done(); }));
    // Whatever else arrives replaces the edit's text as it is; the edit's exit judges it.
    Set("CODIGO_BANCO_MODALIDADE", 1);
    pty.Write(" ABC 12\r\n");
    ASSERT_TRUE(Recebe([&] { return edit.Text() == "ABC 12"; }));
    EXPECT_TRUE(ui->Done()) << ui->Pending();

    // Freeing the form stops the thread: what arrives afterwards reaches nobody.
    form->Free();
    pty.Write(codigo + "\r\n");
    Application->ProcessMessages();
}

TEST_F(InstructionHandlersTest, ReaderSettingsFromTheParameterRow) {
    PseudoTerminal pty;
    Leitor(pty.SlavePath(), 115200, 3, Variant(), Variant());
    Nova(1, "30");
    auto& porta = C<serial::TComPort>("ComPortLeitor");
    EXPECT_TRUE(porta.Connected());
    EXPECT_EQ(porta.BaudRate, serial::br9600); // 115200 is not in the table: the speed stays
    EXPECT_EQ(porta.StopBits, serial::sbTwoStopBits);
    EXPECT_EQ(porta.Parity.Bits, serial::prSpace);
    EXPECT_EQ(porta.FlowControl.FlowControl(), serial::fcHardware); // as designed
    for (auto [paridade, bits] : {std::pair{"Par", serial::prEven},
                                  {"Ímpar", serial::prOdd},
                                  {"Marca", serial::prMark},
                                  {"Nenhum", serial::prNone}}) {
        Db().Execute("UPDATE DURNA_PCP.PARAMETRO_BALANCA SET PARIDADE_LEITOR = :P, BITS_PARADA_LEITOR = 2, "
                     "BITS_SEGUNDOS_LEITOR = 19200, CONTROLE_FLUXO_LEITOR = 'Software'",
                     {{"P", std::string(paridade)}});
        form->Rotinas.at("ConfiguraLeitorCodBar")();
        EXPECT_EQ(porta.Parity.Bits, bits);
        EXPECT_EQ(porta.BaudRate, serial::br19200);
        EXPECT_EQ(porta.FlowControl.FlowControl(), serial::fcSoftware);
    }
}

TEST_F(InstructionHandlersTest, WithoutARowOrDeviceTheFormGoesOnWithoutTheReader) {
    Nova(1, "30");
    EXPECT_FALSE(C<serial::TComPort>("ComPortLeitor").Connected());
    EXPECT_EQ(C<TLabel>("lblCodBarBrasil").Caption(), "Leitor CodBar");
    for (const char* porta : {"/dev/notas-sem-leitor", "/etc/passwd", "LPT1"}) {
        Db().Execute("DELETE FROM DURNA_PCP.PARAMETRO_BALANCA");
        Leitor(porta);
        ui->ExpectMessage("Problemas ao abrir conexão com o leitor de CodBar!");
        form->Rotinas.at("ConfiguraLeitorCodBar")();
        EXPECT_FALSE(C<serial::TComPort>("ComPortLeitor").Connected()) << porta;
    }
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

} // namespace

namespace {

TEST_F(InstructionHandlersTest, F3SearchesAndTheBankRegister) {
    Nova(356, "01");
    // F3 clicks the search under the member's condition: Banco Real's while its button is enabled.
    auto& real = C<TDBEdit>("dbeCodBancoFornReal");
    C<TSpeedButton>("psqBancoReal1").Enabled = false;
    WORD f3 = VK_F3;
    real.OnKeyDown(&real, f3, {});
    C<TSpeedButton>("psqBancoReal1").Enabled = true;
    ui->ExpectModal("F_PesquisaGlobal", mrCancel); // a cancelled search changes nothing
    real.OnKeyDown(&real, f3, {});
    EXPECT_TRUE(F("BANCO_CREDITO").IsNull());
    // The paying bank's search offers only banks with electronic remittance.
    ui->ExpectModal("F_PesquisaGlobal", [](TCustomForm&) {
        EXPECT_FALSE(F_PesquisaGlobal->Query->Locate("Código", 104, {}));
        F_PesquisaGlobal->Query->Locate("Código", 237, {});
        F_PesquisaGlobal->ModalResult = mrOk;
    });
    form->DBEdit2->OnKeyDown(form->DBEdit2, f3, {});
    EXPECT_EQ(F("CODIGO_BANCO_MODALIDADE").AsInteger(), 237);
    EXPECT_EQ(form->leiaute_pagfor, "PAGFOR");
    // The bank register opens modally and is freed afterwards.
    ui->ExpectModal("F_Banco", mrCancel);
    C<TSpeedButton>("SpeedButton15").Click();
    EXPECT_EQ(F_Banco, nullptr);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(InstructionHandlersTest, TheReaderButtonOpensThePortWithTheDialogsSettings) {
    PseudoTerminal pty;
    Nova(1, "30");
    auto& porta = C<serial::TComPort>("ComPortLeitor");
    EXPECT_FALSE(porta.Connected());
    ui->ExpectModal("ComSetupForm", [&pty](TCustomForm& f) {
        auto& d = dynamic_cast<TComSetupForm&>(f);
        d.EditPort->Text = pty.SlavePath();
        Input::Click(*d.ButtonOK);
    });
    Input::Click(*form->B_Leitor);
    EXPECT_TRUE(porta.Connected());
    EXPECT_EQ(C<TLabel>("lblCodBarBrasil").Caption(), "Leitor CodBar ativado");
    // A failure of the button is silent: the indicators tell.
    ui->ExpectModal("ComSetupForm", [](TCustomForm& f) {
        dynamic_cast<TComSetupForm&>(f).EditPort->Text = "/dev/notas-sem-leitor";
        f.ModalResult = mrOk;
        dynamic_cast<TComSetupForm&>(f).Apply();
    });
    Input::Click(*form->B_Leitor);
    EXPECT_FALSE(porta.Connected());
    EXPECT_EQ(C<TLabel>("lblCodBarBrasil").Caption(), "Leitor CodBar desativado");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_PCP.PARAMETRO_BALANCA").AsInteger(), 0);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

} // namespace
