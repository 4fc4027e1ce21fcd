// The entry-tax checks against the fiscal tables, with the item edits they switch.
#include <gtest/gtest.h>

#include <memory>

#include "frame/FrameClasses.h"
#include "notes/itemrules/U_TributacaoEntrada.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Headless.h"
#include "tests/support/HostDbFixture.h"

using namespace vcl;
using rtl::Variant;
using Mensagens = std::vector<std::string>;

namespace {

// Gives the checks what they work on: seeded fiscal tables, one item row open for editing, and
// data-aware edits bound to that row. A test sets fields with Valor, calls a check inside Com when
// messages are expected, then reads the edits, the boxes and the fields again.
class TributacaoEntrada : public HostDbFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because Db(), used below both for its handle and for the
        // inserts, belongs to it.
        HostDbFixture::SetUp();
        RegisterVclClasses();
        RegisterFrameClasses();
        ui = std::make_unique<THeadless>();
        // Turns a failure reported by the headless back end into a failure of the running test.
        ui->OnFailure = [](const std::string& m) { ADD_FAILURE() << m; };
        // Root owner of the database, query, data source, edits and boxes; they are released
        // together when it is reset.
        owner = std::make_unique<rtl::TComponent>(nullptr);
        auto* database = rtl::NewOwned<db::TDatabase>(owner.get());
        database->SetName("Database1");
        database->SetDatabaseName("Data_Base");
        database->LoginPrompt = false;
        // Lends the fixture's own connection to the component, so queries naming "Data_Base" work
        // on the same connection that receives the inserts below.
        database->SetHandle(Db().Handle());
        // The codes cover the branches of the checks: taxed, deferred, type 2, type 3, zero-rated,
        // and exit-only rows. Codes 999 (ICMS), 77 (IPI) and 55 (PIS/COFINS), CFOP 1999 and
        // supplier 99 must stay absent, because tests use them as unknown. Supplier 10 leads to a
        // natural person and supplier 20 to a company.
        Db().ExecuteScript(
            "INSERT INTO DURNA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
            "RESSARCIMENTO_ST)"
            " VALUES (1, 'Compras', 0);\n"
            "INSERT INTO DURNA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
            "RESSARCIMENTO_ST)"
            " VALUES (2, 'Ressarcimento', 1);\n"
            "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,"
            " CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'Tributada', 0, 1);\n"
            "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,"
            " CODIGO_TIPO_TRIBUTACAO) VALUES ('051', 'Diferimento', 1, 1);\n"
            "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,"
            " CODIGO_TIPO_TRIBUTACAO) VALUES ('040', 'Isenta', 0, 2);\n"
            "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,"
            " CODIGO_TIPO_TRIBUTACAO) VALUES ('090', 'Outras', 0, 3);\n"
            "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_SITUACAO_IPI,"
            " DESCRICAO, CODIGO_TIPO_TRIBUTACAO, OPERACAO, TRIBUTADO_ALIQUOTA_ZERO) VALUES ('00', '00',"
            " 'Entrada com crédito', 1, 'E', 0);\n"
            "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_SITUACAO_IPI,"
            " DESCRICAO, CODIGO_TIPO_TRIBUTACAO, OPERACAO, TRIBUTADO_ALIQUOTA_ZERO) VALUES ('03', '03',"
            " 'Entrada não tributada', 2, 'E', 0);\n"
            "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_SITUACAO_IPI,"
            " DESCRICAO, CODIGO_TIPO_TRIBUTACAO, OPERACAO, TRIBUTADO_ALIQUOTA_ZERO) VALUES ('50', '50',"
            " 'Saída tributada', 1, 'S', 0);\n"
            "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO,"
            " CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO, PERMITE_PESSOA_FISICA) VALUES ('50', 'E', 1, "
            "0, 0);\n"
            "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO,"
            " CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO, PERMITE_PESSOA_FISICA) VALUES ('70', 'E', 2, "
            "0, 1);\n"
            "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO,"
            " CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO, PERMITE_PESSOA_FISICA) VALUES ('73', 'E', 1, "
            "1, 1);\n"
            "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO,"
            " CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO, PERMITE_PESSOA_FISICA) VALUES ('98', 'E', 3, "
            "0, 1);\n"
            "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO,"
            " CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO, PERMITE_PESSOA_FISICA) VALUES ('01', 'S', 1, "
            "0, 1);\n"
            "INSERT INTO DURNA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO)"
            " VALUES (1102, 'Compra para comercialização', 'E');\n"
            "INSERT INTO DURNA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO)"
            " VALUES (5102, 'Venda de mercadoria', 'S');\n"
            "INSERT INTO DURNA_FIS.TIPO_CREDITO_PIS_COFINS VALUES (1, 'Aquisição no mercado interno');\n"
            "INSERT INTO DURNA_FIS.TIPO_CREDITO_PIS_COFINS VALUES (2, 'Importação');\n"
            "INSERT INTO DURNA_FIS.TIPO_CREDITO_CFOP VALUES (1102, 1);\n"
            "INSERT INTO DURNA_FIS.BASE_CREDITO_PIS_COFINS VALUES (1, 'Bens para revenda');\n"
            "INSERT INTO DURNA_FIS.BASE_CREDITO_CFOP VALUES (1102, 1);\n"
            "INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE) VALUES (1, "
            "1, 'Produtor Rural', 'F');\n"
            "INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE) VALUES (2, "
            "2, 'Atacadista', 'J');\n"
            "INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (10,"
            " 'Produtor Rural', 1);\n"
            "INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (20,"
            " 'Atacadista', 2);\n"
            "INSERT INTO DURNA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA) VALUES "
            "(1, 1);\n");
        item = rtl::NewOwned<db::TQuery>(owner.get());
        item->SetDatabaseName("Data_Base");
        // IVA_INCISO is selected under the alias DESCRICAO_CREDITO to provide a field into which
        // the credit checks can write their description.
        item->SQL().SetText(
            "SELECT SEQUENCIAL_ITEM_ENTRADA, ICMS, VALOR_ICMS_NFE, IPI, VALOR_IPI_NFE,"
            " ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE, ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE,"
            " BASE_CALCULO_ISS, ALIQUOTA_ISS, VALOR_ISS, IVA_INCISO DESCRICAO_CREDITO"
            " FROM DURNA_MAT.ITEM_ENTRADA");
        // With cached updates the edits stay in the data set instead of going to the table. Edit()
        // then puts the row in edit state, without which assigning a field value would raise an
        // error.
        item->SetCachedUpdates(true);
        item->Open();
        item->Edit();
        fonte = rtl::NewOwned<db::TDataSource>(owner.get());
        fonte->SetDataSet(item);
    }
    void TearDown() override {
        // Reverse order of creation: the components go first, while the back end and the
        // connection they were given still exist, and the base fixture goes last.
        owner.reset();
        ui.reset();
        HostDbFixture::TearDown();
    }

    // Returns a new edit on each call, so its enabled state, colour and read-only flag start at
    // their defaults. The field behind it is shared: two edits on the same column show the same
    // value.
    TDBEdit* Edit(const char* campo) {
        auto* e = rtl::NewOwned<TDBEdit>(owner.get());
        e->DataSource = fonte;
        e->DataField = campo;
        return e;
    }
    TCheckBox* Caixa(bool marcada) {
        auto* c = rtl::NewOwned<TCheckBox>(owner.get());
        c->Checked = marcada;
        return c;
    }
    void Valor(const char* campo, const Variant& v) { item->FieldByName(campo)->SetValue(v); }
    double Valor(const char* campo) { return item->FieldByName(campo)->Value().AsFloat(); }
    // Runs `f` expecting exactly these messages, in order.
    template <class F> auto Com(const std::vector<std::string>& esperadas, F&& f) {
        // The expectations are queued before the call, since the check shows its messages while it
        // runs.
        for (const auto& m : esperadas)
            ui->ExpectMessage(m);
        auto r = f();
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        // ExpectMessage can be satisfied by part of a text, as the natural-person test does, so
        // the full texts are compared here as well. That also catches a message too many or in
        // another order.
        EXPECT_EQ(Mostradas(), esperadas);
        return r;
    }
    std::vector<std::string> Mostradas() {
        std::vector<std::string> m;
        for (const auto& s : ui->Messages())
            m.push_back(s.Text);
        // Emptying the list lets the next comparison start from nothing; otherwise texts already
        // checked would be counted again.
        ui->ClearMessages();
        return m;
    }

    std::unique_ptr<THeadless> ui;
    std::unique_ptr<rtl::TComponent> owner;
    // Neither pointer owns its object; both dangle once owner is reset.
    db::TQuery* item = nullptr;
    db::TDataSource* fonte = nullptr;
};

TEST_F(TributacaoEntrada, IcmsSituationsWhileEditingAndSaving) {
    struct Caso {
        const char* nome;
        const char* cst;
        bool validar;
        double transferencia, regime, aliquota, valor;
        const char* categoria;
        bool resultado;
        Mensagens mensagens;
        // The last two fields are separate because the rate edit and the release box do not move
        // together: "untaxed saving" leaves the rate open while the box is disabled.
        bool aliquotaAberta;
        bool caixaHabilitada;
    };
    // Result and state are independent too. "taxed, rate 0" returns false yet still expects the
    // edits and the box to be set for a taxed item. The refund case passes with rate and value
    // both 0 because category 2 carries RESSARCIMENTO_ST = 1.
    const Caso casos[] = {
        // A taxed situation saved with rate 0 gives only the rate message.
        {"taxed, rate 0",
         "000",
         true,
         0,
         0,
         0,
         0,
         "",
         false,
         {TextosTributacaoEntrada::kAliquotaIcms},
         true,
         true},
        {"taxed, value 0",
         "000",
         true,
         0,
         0,
         12,
         0,
         "",
         false,
         {TextosTributacaoEntrada::kValorIcms},
         true,
         true},
        {"taxed, complete", "000", true, 0, 0, 12, 120, "", true, {}, true, true},
        // A deferred situation may be saved with value 0.
        {"deferred, value 0", "051", true, 0, 0, 12, 0, "", true, {}, true, true},
        // The tax-substitution refund category checks nothing.
        {"refund category", "000", true, 0, 0, 0, 0, "2", true, {}, true, true},
        // Untaxed while editing closes the rate; at save time the same item keeps it open.
        {"untaxed editing", "040", false, 0, 0, 12, 120, "", true, {}, false, false},
        {"untaxed saving", "040", true, 0, 0, 12, 120, "", true, {}, true, false},
        // On a transfer note "090" keeps the rate open and the box enabled; another code closes it.
        {"090 on a transfer", "090", false, 1, 0, 12, 120, "", true, {}, true, true},
        {"040 on a transfer", "040", true, 1, 0, 12, 120, "", true, {}, false, false},
        {"090 under a special regime", "090", true, 0, 1, 12, 120, "", true, {}, true, true},
        {"unknown",
         "999",
         true,
         0,
         0,
         12,
         120,
         "",
         false,
         {TextosTributacaoEntrada::kIcmsNaoCadastrado},
         true,
         true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // New controls for each case, with the box ticked, so that a case that closes them cannot
        // influence the next and the loss of the tick is visible.
        auto* aliquota = Edit("ICMS");
        auto* valor = Edit("VALOR_ICMS_NFE");
        auto* caixa = Caixa(true);
        Valor("ICMS", c.aliquota);
        Valor("VALOR_ICMS_NFE", c.valor);
        EXPECT_EQ(Com(c.mensagens,
                      [&] {
                          return ValidaCSTICMS(c.cst, c.validar, aliquota, c.transferencia, valor, caixa,
                                               c.categoria, c.regime);
                      }),
                  c.resultado);
        if (std::string(c.cst) == "999")
            continue; // nothing else changes
        EXPECT_EQ(aliquota->Enabled(), c.aliquotaAberta);
        EXPECT_EQ(aliquota->Color(), c.aliquotaAberta ? clWindow : clMenu);
        // Closing the rate also clears the data: the 12 and 120 set above must both become 0, or a
        // hidden tax would remain in the row.
        if (!c.aliquotaAberta) {
            EXPECT_EQ(Valor("ICMS"), 0);
            EXPECT_EQ(Valor("VALOR_ICMS_NFE"), 0);
        }
        EXPECT_EQ(caixa->Enabled(), c.caixaHabilitada);
        // A disabled box must lose its tick as well. It was ticked at the start, so disabling
        // alone would not satisfy this.
        EXPECT_EQ(caixa->Checked(), c.caixaHabilitada);
        // The value edit follows the box and not the rate edit, so it can be locked while the rate
        // is open.
        EXPECT_EQ(valor->ReadOnly(), !c.caixaHabilitada);
        EXPECT_EQ(valor->Color(), c.caixaHabilitada ? kCorLiberado : clBtnFace);
        EXPECT_EQ(valor->Font->Color(), c.caixaHabilitada ? clBlack : kFonteBloqueado);
    }
    // Without a release box the edits still follow the situation.
    auto* aliquota = Edit("ICMS");
    // The box is optional: a null pointer is accepted and the rate edit is closed all the same.
    EXPECT_TRUE(ValidaCSTICMS("040", false, aliquota, 0, Edit("VALOR_ICMS_NFE"), nullptr, "", 0));
    EXPECT_FALSE(aliquota->Enabled());
}

// The steps share one set of controls and one row, so their order matters: each step relies on the
// fields left by the previous ones.
TEST_F(TributacaoEntrada, IpiSituations) {
    auto* aliquota = Edit("IPI");
    auto* valor = Edit("VALOR_IPI_NFE");
    auto* caixa = Caixa(true);
    Valor("IPI", 0);
    EXPECT_FALSE(Com(Mensagens{TextosTributacaoEntrada::kAliquotaIpi},
                     [&] { return ValidaCSTIPI("00", true, aliquota, valor, caixa); }));
    EXPECT_TRUE(caixa->Checked()); // stops at its first message
    Valor("IPI", 5);
    Valor("VALOR_IPI_NFE", 0);
    EXPECT_FALSE(Com(Mensagens{TextosTributacaoEntrada::kValorIpi},
                     [&] { return ValidaCSTIPI("00", true, aliquota, valor, caixa); }));
    // 50 is registered but for exits (operation S), whereas 77 below has no row at all; the two
    // get different messages.
    EXPECT_FALSE(Com(Mensagens{TextosTributacaoEntrada::kIpiNaoEntrada},
                     [&] { return ValidaCSTIPI("50", true, aliquota, valor, caixa); }));
    EXPECT_FALSE(Com(Mensagens{TextosTributacaoEntrada::kIpiNaoCadastrado},
                     [&] { return ValidaCSTIPI("77", true, aliquota, valor, caixa); }));

    // Together with the rate 5 set earlier this gives both fields something to lose, so the zeros
    // checked after the untaxed code 03 come from the check itself.
    Valor("VALOR_IPI_NFE", 50);
    EXPECT_TRUE(ValidaCSTIPI("03", false, aliquota, valor, caixa));
    EXPECT_FALSE(aliquota->Enabled());
    EXPECT_EQ(Valor("IPI"), 0);
    EXPECT_EQ(Valor("VALOR_IPI_NFE"), 0);
    EXPECT_FALSE(caixa->Enabled());
    EXPECT_TRUE(ValidaCSTIPI("03", true, aliquota, valor, caixa)); // saving opens the rate
    EXPECT_TRUE(aliquota->Enabled());
}

// One situation code governs both taxes, so the four edits and two boxes are passed together and a
// zero in either tax is enough for a message.
TEST_F(TributacaoEntrada, PisCofinsSituations) {
    auto* aPis = Edit("ALIQUOTA_PERCENTUAL_PIS");
    auto* vPis = Edit("VALOR_PIS_NFE");
    auto* aCof = Edit("ALIQUOTA_PERCENTUAL_COFINS");
    auto* vCof = Edit("VALOR_COFINS_NFE");
    auto* cPis = Caixa(true);
    auto* cCof = Caixa(true);
    auto valida = [&](const char* cst, bool validar) {
        return ValidaCSTPisCofins(cst, validar, aPis, vPis, aCof, vCof, cPis, cCof);
    };
    // Three fields are filled and only the COFINS value is 0, which isolates the value message.
    // Once the COFINS rate is 0 too, the rate message is the only one shown, so the rate is
    // checked before the value.
    for (const char* campo : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS"})
        Valor(campo, 1.65);
    Valor("VALOR_COFINS_NFE", 0);
    EXPECT_FALSE(
        Com(Mensagens{TextosTributacaoEntrada::kValorPisCofins}, [&] { return valida("50", true); }));
    EXPECT_TRUE(cPis->Enabled()); // the boxes are still set
    Valor("ALIQUOTA_PERCENTUAL_COFINS", 0);
    EXPECT_FALSE(
        Com(Mensagens{TextosTributacaoEntrada::kAliquotaPisCofins}, [&] { return valida("50", true); }));
    EXPECT_FALSE(
        Com(Mensagens{TextosTributacaoEntrada::kPisCofinsNaoEntrada}, [&] { return valida("01", true); }));
    EXPECT_FALSE(
        Com(Mensagens{TextosTributacaoEntrada::kPisCofinsNaoCadastrado}, [&] { return valida("55", true); }));

    // Type 2 and zero-rated close all four edits with 0 in each field; type 3 opens them.
    for (const char* cst : {"70", "73"}) {
        SCOPED_TRACE(cst);
        for (const char* campo :
             {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
            Valor(campo, 3);
        // Saving closes these edits as well, unlike the untaxed ICMS and IPI codes, whose rate
        // stays open at save time.
        EXPECT_TRUE(valida(cst, true));
        for (TDBEdit* e : {aPis, vPis, aCof, vCof}) {
            EXPECT_FALSE(e->Enabled());
            EXPECT_EQ(e->Field()->Value().AsFloat(), 0);
        }
        // 73 is of type 1 with the zero-rate flag, so its boxes stay enabled although its edits
        // are closed; 70 is of type 2 and disables them.
        EXPECT_EQ(cPis->Enabled(), std::string(cst) == "73"); // the boxes follow the type
    }
    // The loop left 0 in all four fields, so this also shows that a type 3 situation can be saved
    // without a rate or a value.
    EXPECT_TRUE(valida("98", true));
    for (TDBEdit* e : {aPis, vPis, aCof, vCof})
        EXPECT_TRUE(e->Enabled());
    EXPECT_TRUE(cPis->Enabled());
    EXPECT_TRUE(cCof->Enabled());
    EXPECT_TRUE(Mostradas().empty());
}

TEST_F(TributacaoEntrada, CfopAndCredits) {
    EXPECT_TRUE(ValidaCFOPEntrada(1102));
    // 5102 exists but is an exit operation, and 1999 is not in the table; each has its own
    // message.
    EXPECT_FALSE(Com({TextosTributacaoEntrada::kCfopNaoEntrada}, [] { return ValidaCFOPEntrada(5102); }));
    EXPECT_FALSE(Com({TextosTributacaoEntrada::kCfopInvalido}, [] { return ValidaCFOPEntrada(1999); }));

    auto* descricao = Edit("DESCRICAO_CREDITO");
    // The credit must be linked to the CFOP, not merely registered. Credit type 2 has a row of its
    // own but no link to 1102, so it is refused further down.
    EXPECT_TRUE(ValidaTipoCreditoCFOP(descricao, 1102, 1));
    EXPECT_EQ(item->FieldByName("DESCRICAO_CREDITO")->AsString(), "Aquisição no mercado interno");
    EXPECT_TRUE(ValidaBaseCreditoCFOP(descricao, 1102, 1));
    EXPECT_EQ(item->FieldByName("DESCRICAO_CREDITO")->AsString(), "Bens para revenda");
    // A credit not linked to the CFOP empties the description and names the CFOP as a plain number.
    EXPECT_FALSE(Com({"Tipo de Crédito não permitido para o CFOP 1102! "},
                     [&] { return ValidaTipoCreditoCFOP(descricao, 1102, 2); }));
    EXPECT_TRUE(item->FieldByName("DESCRICAO_CREDITO")->IsNull());
    // Base 2 has neither a row nor a link, and the message is the same one an unlinked credit
    // gets.
    EXPECT_FALSE(Com({"Base de Crédito não permitido para o CFOP 1102! "},
                     [&] { return ValidaBaseCreditoCFOP(descricao, 1102, 2); }));
}

TEST_F(TributacaoEntrada, PisCofinsForNaturalPersons) {
    ui->ExpectMessage("Situação Tributária 50");
    // Refused because two facts meet: supplier 10 leads to an entity of type F, and situation 50
    // has PERMITE_PESSOA_FISICA = 0. The calls further down change one of them at a time, and an
    // unknown supplier is let through.
    EXPECT_FALSE(ValidaPisCofinsPessoaFisica("50", 10));
    ASSERT_EQ(ui->Messages().size(), 1u);
    EXPECT_EQ(ui->Messages()[0].Title, TextosTributacaoEntrada::kTituloAtencao);
    EXPECT_EQ(ui->LastMessage(),
              "Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!\r"
              "Verifique o parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro de "
              "Situação Tributária de Pis/Cofins.");
    // Drops the message already checked, so that the final test for silence covers only the three
    // accepted calls.
    Mostradas();
    EXPECT_TRUE(ValidaPisCofinsPessoaFisica("50", 20)); // a company
    EXPECT_TRUE(ValidaPisCofinsPessoaFisica("98", 10)); // allowed for persons
    EXPECT_TRUE(ValidaPisCofinsPessoaFisica("50", 99)); // unknown supplier
    EXPECT_TRUE(Mostradas().empty());
}

TEST_F(TributacaoEntrada, IssReleaseFollowsBaseAndRate) {
    auto* base = Edit("BASE_CALCULO_ISS");
    auto* aliquota = Edit("ALIQUOTA_ISS");
    auto* valor = Edit("VALOR_ISS");
    auto* caixa = Caixa(true);
    Valor("BASE_CALCULO_ISS", 100);
    // A base of 100 with rate 0 yields no tax, so there is nothing to release: the box is disabled
    // and unticked and the value locked.
    Valor("ALIQUOTA_ISS", 0);
    EXPECT_TRUE(AjustaLiberadoISS(base, aliquota, valor, caixa));
    EXPECT_FALSE(caixa->Enabled());
    EXPECT_FALSE(caixa->Checked());
    EXPECT_TRUE(valor->ReadOnly());
    Valor("ALIQUOTA_ISS", 5);
    EXPECT_TRUE(AjustaLiberadoISS(base, aliquota, valor, caixa));
    EXPECT_TRUE(caixa->Enabled());
    // The first call removed the tick, so it is set again here; AjustaEdicaoLiberado then unlocks
    // the value according to the box.
    caixa->Checked = true;
    EXPECT_TRUE(AjustaEdicaoLiberado(valor, caixa));
    EXPECT_FALSE(valor->ReadOnly());
    EXPECT_EQ(valor->Color(), kCorLiberado);
    EXPECT_TRUE(AjustaLiberadoISS(base, aliquota, valor, nullptr));
}

// Adds what the choice of the DIFAL form reads, arranged so that nothing applies at first: no
// parameter rows, no form on the suppliers, and a classification whose form D is inactive because
// its exception flag is 0. The answer is then the default "U", and each test switches on one
// source at a time.
class DifalTest : public TributacaoEntrada {
protected:
    void SetUp() override {
        TributacaoEntrada::SetUp();
        SetConfig("ATIVA_NOTA_ENTRADA_UNIFICADA", Variant(1));
        // The start lies before the note date used by Forma, 15/01/2026, so parameter rows are
        // taken into account.
        SetConfig("INICIO_IMPOSTO_ENTRADA_AUTO", Variant("01/01/2025"));
        Db().ExecuteScript("INSERT INTO DURNA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, ID_CLASSIFICACAO_FISCAL) "
                           "VALUES (1, 'Parafuso', 5);\n"
                           "INSERT INTO DURNA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO, "
                           "POSSUI_EXCECAO_REGRA_DIFAL,"
                           " FORMA_CALCULO_DIFAL) VALUES (5, '73181500', 0, 'D');\n"
                           "UPDATE DURNA_MAT.FORNECEDOR SET FORMA_CALCULO_DIFAL = NULL;\n");
    }
    // One parameter row setting nature N, classification of the establishment E and fiscal classification C.
    void Parametro(int id, int n, int e, int c, const char* forma, const char* inicio = nullptr,
                   const char* cst = nullptr) {
        // A missing start date or situation is bound as NULL, which matches any date or situation;
        // for N, E and C the value 0 plays that part.
        Db().Execute(
            "INSERT INTO DURNA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, UF_ORIGEM, UF_DESTINO,"
            " SEQUENCIAL_CATEGORIA_ENTRADA, DATA_INICIAL, NATUREZA_ESTABELECIMENTO,"
            " ENQUADRAMENTO_ESTABELECIMENTO, ID_CLASSIFICACAO_FISCAL, CODIGO_SITUACAO_TRIBUTARIA,"
            " DIFAL_FORMA_CALCULO) VALUES (:ID, 'SP', 'MG', 1, TO_DATE(:INICIO, 'DD/MM/YYYY'), :N, :E, :C,"
            " :CST, :F)",
            {{"ID", Variant(id)},
             {"INICIO", inicio ? Variant(inicio) : Variant()},
             {"N", Variant(n)},
             {"E", Variant(e)},
             {"C", Variant(c)},
             {"CST", cst ? Variant(cst) : Variant()},
             {"F", Variant(forma)}});
    }
    // The defaults 3, 4 and 5 equal the values in the most specific row, so a plain Forma() can
    // match all eight combinations. Tests override only the argument under study.
    std::string Forma(double natureza = 3, double enquadramento = 4, double classificacao = 5,
                      const char* cst = "000", double fornecedor = 20) {
        return FormaCalculoDifal(cst, "SP", "MG", fornecedor, 1, 1, natureza, enquadramento, classificacao,
                                 1102, rtl::EncodeDate(2026, 1, 15));
    }
};

TEST_F(DifalTest, TheMostSpecificParameterRowWins) {
    EXPECT_EQ(Forma(), "U"); // nothing matches
    // Each row's letter is its order number; adding rows from the least specific, each new one wins.
    const struct {
        // The number of criteria set counts first. With one set, N beats C and C beats E; with
        // two, N+E beats N+C, which beats E+C. So E and C together ("3") win over N alone ("4").
        int n, e, c;
        const char* forma;
    } linhas[] = {{0, 0, 0, "7"}, {0, 4, 0, "6"}, {0, 0, 5, "5"}, {3, 0, 0, "4"},
                  {0, 4, 5, "3"}, {3, 0, 5, "2"}, {3, 4, 0, "1"}, {3, 4, 5, "0"}};
    int id = 1;
    for (const auto& l : linhas) {
        // Earlier rows stay in the table, so each new one has to win against all the less specific
        // ones.
        Parametro(id++, l.n, l.e, l.c, l.forma);
        EXPECT_EQ(Forma(), l.forma);
    }
    // An item value of 0 matches any row value; another value must equal it.
    EXPECT_EQ(Forma(0, 0, 0), "0");
    // The rows left are "7", "6", "5" and "3", and the one setting both E and C is the most
    // specific.
    EXPECT_EQ(Forma(9, 4, 5), "3"); // another nature: the rows setting N no longer match
    // The automatic entry-tax switch "N" ignores every parameter row.
    SetConfig("INICIO_IMPOSTO_ENTRADA_AUTO", Variant(" "));
    EXPECT_EQ(Forma(), "U");
}

TEST_F(DifalTest, ValidityAndSituationWildcards) {
    // Starts on 1 February 2026, after the note's 15 January, so the row does not count yet.
    Parametro(1, 0, 0, 0, "D", "01/02/2026"); // not yet valid
    EXPECT_EQ(Forma(), "U");
    // Has no start date, so the situation alone decides: 040 does not match the default 000.
    Parametro(2, 0, 0, 0, "X", nullptr, "040");
    EXPECT_EQ(Forma(), "U");            // another situation
    EXPECT_EQ(Forma(3, 4, 5, ""), "X"); // an empty situation counts as "0" and matches any row
}

TEST_F(DifalTest, ClassificationExceptionThenSupplier) {
    Db().Execute("UPDATE DURNA_MAT.FORNECEDOR SET FORMA_CALCULO_DIFAL = 'D' WHERE CODIGO_FORNECEDOR = 20");
    EXPECT_EQ(Forma(), "D"); // order 10
    // The form U differs from the supplier's D, so the changed answer shows which source was read.
    // The flag is what activates it: the classification already had a form before.
    Db().Execute("UPDATE DURNA_FIS.CLASSIFICACAO_FISCAL SET POSSUI_EXCECAO_REGRA_DIFAL = 1, "
                 "FORMA_CALCULO_DIFAL = 'U'");
    EXPECT_EQ(Forma(), "U"); // order 9 before the supplier
    Parametro(1, 0, 0, 0, "D");
    EXPECT_EQ(Forma(), "D"); // any parameter row before both
}

TEST_F(DifalTest, RateDifferenceAndPackageCallsInNamedNotation) {
    EXPECT_DOUBLE_EQ(DiferencaAliquotasICMS(7, 18), 11);
    EXPECT_DOUBLE_EQ(DiferencaAliquotasICMS(18, 0), 18);
    // Both outputs start at -1, a value that neither calculation gives, so a result that was never
    // written would show.
    double valor = -1, base = -1;
    // Double base: 1000 less 12 % is 880, and 880 / 0.82 gives 1073.17. The value is 18 % of that,
    // 193.17, less the origin's 120, which leaves 73.17.
    CalculaDifal("D", valor, base, 1000, 6, 12, 18, 0, 0);
    EXPECT_DOUBLE_EQ(base, 1073.17);
    EXPECT_DOUBLE_EQ(valor, 73.17);
    CalculaDifal("U", valor, base, 1000, 6, 12, 18, 1, 800); // a released base is the typed one
    EXPECT_DOUBLE_EQ(base, 800);
    // The value is worked out on the released base and not on the goods: 6 % of 800 is 48, where
    // 1000 would give 60.
    EXPECT_DOUBLE_EQ(valor, 48);
}

} // namespace
