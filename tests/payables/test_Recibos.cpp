// The list's payment receipts: the layout by setting, the payment-date dialog, the selection under key 0
// of the selection table (removed afterwards), and each layout's printed texts for titles of two creditors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/U_Preview.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Backend.h"
#include "platform/vcl/FormDump.h"
#include "tests/payables/PayablesFixture.h"

namespace {

using rtl::Variant;
using namespace TextosRecibo;

TEST(ReciboRegras, LayoutBySetting) {
    const std::pair<Variant, LayoutRecibo> casos[] = {
        {Variant("LAYOUT_B"), LayoutRecibo::B}, {Variant("LAYOUT_C"), LayoutRecibo::C},
        {Variant("LAYOUT_D"), LayoutRecibo::D}, {Variant("LAYOUT_E"), LayoutRecibo::E},
        {Variant("LAYOUT_F"), LayoutRecibo::F}, {Variant("LAYOUT_A"), LayoutRecibo::A},
        {Variant(""), LayoutRecibo::A},         {Variant(), LayoutRecibo::A},
        {Variant("layout_c"), LayoutRecibo::A}, {Variant("LAYOUT_X"), LayoutRecibo::A},
    };
    for (const auto& [configuracao, layout] : casos)
        EXPECT_EQ(EscolheLayoutRecibo(configuracao), layout) << configuracao.AsString();
    for (LayoutRecibo l : {LayoutRecibo::A, LayoutRecibo::B, LayoutRecibo::E, LayoutRecibo::F})
        EXPECT_FALSE(LayoutPedeData(l));
    EXPECT_TRUE(LayoutPedeData(LayoutRecibo::C));
    EXPECT_TRUE(LayoutPedeData(LayoutRecibo::D));
}

TEST(ReciboRegras, DateRangeOfTheReceipts) {
    const double hoje = rtl::EncodeDateTime(2026, 3, 15, 10, 0, 0, 0);
    const double dia = std::floor(hoje);
    const std::pair<double, bool> casos[] = {
        {0, false},
        {rtl::EncodeDate(1969, 12, 31), false},
        {rtl::EncodeDate(1970, 1, 1), true},
        {rtl::EncodeDate(2026, 3, 12) + 0.75, true},
        {dia + 3650, true},
        {dia + 3651, false},
    };
    for (const auto& [data, aceita] : casos) {
        const Variant v = DataRecibo(data, hoje);
        EXPECT_EQ(!v.IsNull(), aceita) << data;
        if (aceita) {
            EXPECT_EQ(v.AsFloat(), std::floor(data));
        }
    }
}

TEST(ReciboRegras, PaymentKind) {
    const double d10 = rtl::EncodeDate(2026, 3, 10), d12 = rtl::EncodeDate(2026, 3, 12);
    struct Caso {
        int qtd;
        double baixa, pagamento;
        const char* tipo;
    } casos[] = {
        {2, d12, d10, kParcial}, {2, d12, d12, kFinal}, {2, 0, d10, kParcial},
        {1, d12, d12, kTotal},   {1, 0, d12, kParcial}, {0, d12, d12, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TipoPagamentoRecibo(c.qtd, c.baixa, c.pagamento), c.tipo) << c.qtd << " " << c.baixa;
}

class ReciboTest : public PayablesFixture {
protected:
    void SetUp() override {
        PayablesFixture::SetUp();
        // The session's number format, as the host's connection sets it.
        Db().Execute("BEGIN DURNA.SET_NLS_PARAMETERS; END;");
        Db().ExecuteScript(
            "UPDATE DURNA_FIS.EMPRESA SET ENDERECO = 'Av. Central', NUMERO = '1000', CIDADE = 'Campinas',"
            " CEP = '13010-000', UF = 'SP', FONE = '(19) 3232-0000', INSCRICAO_ESTADUAL = '244.123.456.110'"
            " WHERE CODIGO_EMPRESA = 1;\n"
            "UPDATE DURNA_MAT.FORNECEDOR SET ENDERECO = 'Rua das Flores, 12', CIDADE = 'Santos', UF = 'SP',"
            " CGC = '22333444000155', TIPO_PESSOA = 'J', CODIGO_BANCO = 341, CODIGO_AGENCIA = 1234,"
            " DIGITO_AGENCIA = '5', CONTA_CORRENTE_FORNECEDOR = '98765', DIGITO_CONTA_CORRENTE = '0',"
            " FONE = '(13) 3333-1111' WHERE CODIGO_FORNECEDOR = 7;\n"
            "INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, ENDERECO,"
            " CIDADE, UF, FONE, SITUACAO) VALUES (10, 'Transportes Serra Ltda', 'F', '12345678909',"
            " 'Estrada Velha, 5', 'Jundiaí', 'SP', '(11) 4444-2222', 'A');\n"
            "INSERT INTO DURNA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, PAGAR) VALUES"
            " ('PG', 'Pagamento', 'B', 1);\n"
            "INSERT INTO DURNA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, PAGAR) VALUES"
            " ('FT', 'Encontro de contas', 'C', 1);\n"
            "INSERT INTO DURNA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, PAGAR) VALUES"
            " ('CD', 'Compensação', 'CD', 0);\n"
            "INSERT INTO DURNA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'Banco do Brasil');\n"
            "INSERT INTO DURNA_FIN.AGENCIA (ID_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME) VALUES (1, 1, "
            "3030, 'Centro');\n"
            "INSERT INTO DURNA_FIN.CONTA_CORRENTE (ID_CONTA_CORRENTE, ID_AGENCIA, NUMERO_CONTA, "
            "CODIGO_EMPRESA) VALUES (1, 1, '55000-1', 1);\n");
        AddTitulo(
            {.chave = 1, .numero = "T-1", .vencimento = "10/03/2026", .baixa = "12/03/2026", .valor = 100});
        AddTitulo({.chave = 2, .numero = "T-2", .vencimento = "12/03/2026", .valor = 50});
        AddTitulo(
            {.chave = 3, .numero = "X-1", .vencimento = "12/03/2026", .baixa = "12/03/2026", .valor = 80});
        AddTitulo({.chave = 4, .numero = "T-4", .vencimento = "30/03/2026", .valor = 70});
        Db().ExecuteScript(
            "UPDATE DURNA_FIN.TITULO_PAGAR SET CODIGO_FORNECEDOR = 10, OBSERVACAO = 'Frete de março'"
            " WHERE SEQUENCIAL_TITULO_PAGAR = 3;\n"
            "INSERT INTO DURNA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO, ID_CONTA_CORRENTE, ESPECIE,"
            " DOCUMENTO, DATA, VALOR) VALUES (1, 1, 'CH', '000123', TO_DATE('10/03/2026', 'DD/MM/YYYY'), "
            "60);\n"
            "INSERT INTO DURNA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO, ID_CONTA_CORRENTE, ESPECIE,"
            " DOCUMENTO, DATA, VALOR) VALUES (2, 1, 'TED', '778899', TO_DATE('12/03/2026', 'DD/MM/YYYY'), "
            "40);\n");
        // Title 1: a cheque on the 10th and a payment on the 12th, when it was settled; title 2: only an
        // invoice payment; title 3: five payments on the 12th, some with observations.
        Paga(1, 1, "10/03/2026", 60, "PG", 1);
        Paga(2, 1, "12/03/2026", 40, "PG", 2);
        Db().Execute(
            "INSERT INTO DURNA_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA,"
            " CODIGO_ESPECIE, NUMERO_TITULO, CODIGO_TIPO_BAIXA, VALOR_LIQUIDO) VALUES (1, 2,"
            " TO_DATE('12/03/2026', 'DD/MM/YYYY'), 'DUP', 'FR-88', 'FT', 50)");
        for (int i = 0; i < 5; ++i)
            Paga(10 + i, 3, "12/03/2026", 16, "PG", 0, i % 2 ? "" : "Parcela " + std::to_string(i + 1));
        registro->Show();
        // Open, settled and late: every title.
        for (vcl::TCheckBox* c : {registro->CheckBox1, registro->CheckBox2, registro->CheckBox3})
            c->Checked = true;
        vcl::Input::Click(*registro->B_Pesquisa);
        ASSERT_EQ(Chaves(), (std::vector<int>{1, 2, 3, 4}));
    }
    void Paga(int id, int titulo, const char* data, double valor, const char* tipo, int movimento = 0,
              const std::string& observacao = "") {
        Db().Execute(
            "INSERT INTO DURNA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
            " SEQUENCIAL_MOVIMENTO, DATA, CODIGO_INDICE, VALOR_LIQUIDO, CODIGO_TIPO_BAIXA, OBSERVACAO)"
            " VALUES (:I, :T, :M, TO_DATE(:D, 'DD/MM/YYYY'), 1, :V, :TB, :O)",
            {{"I", id},
             {"T", titulo},
             {"M", movimento ? Variant(movimento) : Variant()},
             {"D", std::string(data)},
             {"V", valor},
             {"TB", std::string(tipo)},
             {"O", observacao.empty() ? Variant() : Variant(observacao)}});
    }
    // Selects the titles and makes `atual` the current row.
    void Seleciona(std::initializer_list<int> chaves, int atual) {
        db::TQuery* q = registro->Q_TituloPagar;
        for (int chave : chaves) {
            q->Locate("SEQUENCIAL_TITULO_PAGAR", chave, {});
            registro->DBGrid1->SelectedRows.SetCurrentRowSelected(true);
        }
        q->Locate("SEQUENCIAL_TITULO_PAGAR", atual, {});
    }
    int Selecao() {
        return static_cast<int>(
            std::stoi(Rows(Db(), "SELECT COUNT(*) FROM DURNA.CLAUSULA_IN WHERE CHAVE = 0").at(0)));
    }
    // Presses "Recibo" with the setting; the dialog, when the layout has it, is confirmed with `data`.
    std::string Imprime(const char* layout, const std::string& data = "") {
        SetConfig("IMPRIME_RECIBO_PAGAR", layout);
        if (!data.empty())
            ui->ExpectModal("TF_Titulo_Pagar_DataPagamento", [&](vcl::TCustomForm& f) {
                auto& d = dynamic_cast<TF_Titulo_Pagar_DataPagamento&>(f);
                d.data_pagamento->Text = data;
                vcl::Input::Click(*d.B_OK);
            });
        std::string texto;
        ui->ExpectModal("TF_Preview", [&](vcl::TCustomForm& f) {
            const auto& paginas = dynamic_cast<TF_Preview&>(f).ppViewer1->Pages().Pages;
            for (size_t p = 0; p < paginas.size(); ++p) {
                texto += "=== página " + std::to_string(p + 1) + "\n";
                for (const auto& t : paginas[p].Texts())
                    texto += t + "\n";
            }
            f.ModalResult = vcl::mrOk;
        });
        registro->B_ReciboClick(registro->B_Recibo);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        return texto;
    }
    static int Conta(const std::string& texto, const std::string& parte) {
        int n = 0;
        for (size_t at = texto.find(parte); at != std::string::npos; at = texto.find(parte, at + 1))
            ++n;
        return n;
    }
};

// Titles of two creditors: one page per creditor in B, C, E and F, one group each in D, one receipt per
// title in A; the selection is gone after every receipt.
TEST_F(ReciboTest, EachLayoutPrintsItsReferenceText) {
    Seleciona({1, 3}, 1);
    struct Caso {
        const char* layout;
        const char* data;
        int paginas;
        const char* porCredor;
    } casos[] = {
        {"LAYOUT_B", "", 2, "2ª Via"},           {"LAYOUT_E", "", 2, "2ª Via"},
        {"LAYOUT_F", "", 2, "2ª Via"},           {"LAYOUT_C", "12/03/2026", 2, "2ª Via"},
        {"LAYOUT_D", "12/03/2026", 1, "1ª Via"}, {"", "", 1, "R E C I B O"},
    };
    for (const Caso& c : casos) {
        const std::string texto = Imprime(c.layout, c.data);
        const std::string nome = std::string("Recibo_") + (*c.layout ? c.layout : "LAYOUT_A") + ".txt";
        const auto match =
            vcl::MatchDump(texto, std::string(NOTAS_SOURCE_DIR) + "/tests/payables/expected/" + nome);
        EXPECT_TRUE(match.Ok) << nome << "\n" << match.Message;
        EXPECT_EQ(Conta(texto, "=== página"), c.paginas) << c.layout;
        EXPECT_EQ(Conta(texto, c.porCredor), 2) << c.layout;
        EXPECT_EQ(Selecao(), 0) << c.layout;
    }
}

// Layout D: a creditor's settled and open titles come as two rows and still make one copy, which lists the
// day's payments of both.
TEST_F(ReciboTest, OneCreditorsRowsShareOneCopyInLayoutD) {
    Seleciona({1, 2}, 1);
    const std::string texto = Imprime("LAYOUT_D", "12/03/2026");
    EXPECT_EQ(Conta(texto, "1ª Via"), 1) << texto;
    EXPECT_EQ(Conta(texto, "Pagamento Nº 778899 do Banco 1 - Banco do Brasil no valor de R$40,00"), 1)
        << texto;
    EXPECT_EQ(Conta(texto, "Encontro de contas Nº FR-88 do Banco 0 - no valor de R$50,00"), 1) << texto;
    EXPECT_EQ(Conta(texto, "(noventa reais)"), 1) << texto;
}

TEST_F(ReciboTest, TheCurrentRowMustBeSelected) {
    Seleciona({1, 2}, 3);
    SetConfig("IMPRIME_RECIBO_PAGAR", "LAYOUT_B");
    ui->ExpectMessage(kSelecione);
    registro->B_ReciboClick(registro->B_Recibo);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Selecao(), 0);
}

TEST_F(ReciboTest, PaymentDateAndPaidAmountMustExist) {
    // Only a payment of a kind that does not pay: no date for the dialog.
    Paga(30, 4, "13/03/2026", 70, "CD");
    Seleciona({4}, 4);
    SetConfig("IMPRIME_RECIBO_PAGAR", "LAYOUT_C");
    ui->ExpectMessage(kSemPagamentoData);
    registro->B_ReciboClick(registro->B_Recibo);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Selecao(), 0);

    // Layout B without the dialog: the creditor was paid nothing.
    Db().Execute("DELETE FROM DURNA_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = 4");
    SetConfig("IMPRIME_RECIBO_PAGAR", "LAYOUT_B");
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET CODIGO_FORNECEDOR = 9 WHERE SEQUENCIAL_TITULO_PAGAR = 4");
    ui->ExpectMessage(std::string(kSemPagamentoTitulo) + "T-4!");
    registro->B_ReciboClick(registro->B_Recibo);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Selecao(), 0);
}

// A title paid only by invoice finds its day, and its receipt is printed from that payment.
TEST_F(ReciboTest, InvoicePaymentsAloneFindTheDate) {
    Seleciona({2}, 2);
    SetConfig("IMPRIME_RECIBO_PAGAR", "LAYOUT_C");
    std::string texto;
    ui->ExpectModal("TF_Titulo_Pagar_DataPagamento", [&](vcl::TCustomForm& f) {
        auto& d = dynamic_cast<TF_Titulo_Pagar_DataPagamento&>(f);
        EXPECT_EQ(d.data_pagamento->Date(), rtl::EncodeDate(2026, 3, 12));
        vcl::Input::Click(*d.B_OK);
    });
    ui->ExpectModal("TF_Preview", [&](vcl::TCustomForm& f) {
        for (const auto& t : dynamic_cast<TF_Preview&>(f).ppViewer1->Pages().Pages.at(0).Texts())
            texto += t + "|";
        f.ModalResult = vcl::mrOk;
    });
    registro->B_ReciboClick(registro->B_Recibo);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_NE(texto.find("|50,00|"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Encontro de contas Nº FR-88 do Banco 0 - no valor de R$50,00"), std::string::npos)
        << texto;
    // Still open: a partial payment.
    EXPECT_NE(texto.find(kParcial), std::string::npos) << texto;
}

TEST_F(ReciboTest, AnEmptyDateKeepsTheDialogOpen) {
    Seleciona({1}, 1);
    SetConfig("IMPRIME_RECIBO_PAGAR", "LAYOUT_D");
    ui->ExpectModal("TF_Titulo_Pagar_DataPagamento", [&](vcl::TCustomForm& f) {
        auto& d = dynamic_cast<TF_Titulo_Pagar_DataPagamento&>(f);
        d.data_pagamento->Clear();
        ui->ExpectMessage(kInformeData);
        vcl::Input::Click(*d.B_OK);
        EXPECT_NE(d.ModalResult(), vcl::mrOk);
        vcl::Input::Click(*d.B_Cancela);
    });
    registro->B_ReciboClick(registro->B_Recibo);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Selecao(), 0);
}

} // namespace
