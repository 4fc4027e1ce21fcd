// The title form's balances: the advance balance by source, the exchange-closing panel, the conversion and
// advance-title pages, and the discount limit checked again when the due date is left.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/U_DURNA.h"
#include "payables/TitleAmountsSQL.h"
#include "payables/title/U_Titulo_Pagar_Detalhe.h"
#include "platform/vcl/Graphics.h"
#include "tests/payables/PayablesFixture.h"

using rtl::Variant;

namespace {

namespace T = TextosTituloPagarDetalhe;

class TitleBalancesTest : public PayablesFixture {
protected:
    void Altera(int chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& work) {
        registro->AbreTitulo(chave);
        ui->ExpectModal("F_Titulo_Pagar_Detalhe", [&](vcl::TCustomForm&) {
            work(*F_Titulo_Pagar_Detalhe);
            if (F_Titulo_Pagar_Detalhe->ModalResult() == vcl::mrNone)
                F_Titulo_Pagar_Detalhe->ModalResult = vcl::mrCancel;
        });
        registro->B_AlteraClick(registro->B_Altera);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    }
    // Valor Título, Compensado, Ressarcido and Saldo of an advance, or "" when it has no balance.
    std::string Saldo(int chave) {
        auto q = NewQuery({TitleAmountsSQL::Total()});
        q->ParamByName("CHAVE").SetValue(chave);
        q->Open();
        if (q->IsEmpty())
            return "";
        std::string s;
        for (const char* c : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"})
            s += (s.empty() ? "" : " ") + rtl::FormatFloat("0.00", q->FieldByName(c)->AsFloat());
        return s;
    }
    // Advance 5 of 1000 with a commitment's cost row: a note's due date paid 300 with it, a title settled
    // 100 with it, and a receivable of 200 raised to reimburse it, 50 of it received.
    void AddAdiantamento() {
        AddTitulo({.chave = 5, .numero = "AD-5", .origem = "A", .valor = 1000});
        Db().Execute("INSERT INTO DURNA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES ('301', 'Compras')");
        Db().Execute(
            "INSERT INTO DURNA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
            " CODIGO_EMPENHO, VALOR) VALUES (1, 5, 301, 1000)");
        Db().Execute(
            "INSERT INTO DURNA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR,"
            " VALOR_PAGO) VALUES (55, 5, 300)");
        AddTitulo({.chave = 6, .numero = "T-6", .baixa = "10/03/2026", .valor = 100});
        Db().Execute(
            "INSERT INTO DURNA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (ID_PAGAMENTO_TIT_ADIANTAMENTO,"
            " SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_PAGO) VALUES (1, 6, 5, 100)");
        Db().Execute(
            "INSERT INTO DURNA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, VALOR) VALUES (1, 200)");
        Db().Execute(
            "INSERT INTO DURNA_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER,"
            " DATA, VALOR) VALUES (1, 1, TO_DATE('01/03/2026', 'DD/MM/YYYY'), 50)");
        Db().Execute("INSERT INTO DURNA_FIN.ADIANTAMENTO_FORNECEDOR VALUES (1, 5)");
        Db().Execute("INSERT INTO DURNA_FIN.ADIANTAMENTO_RESARCIMENTO VALUES (1, 1)");
    }
};

TEST_F(TitleBalancesTest, TheAdvanceBalanceCountsEachSourceOnce) {
    AddAdiantamento();
    Altera(5, [](TF_Titulo_Pagar_Detalhe& f) {
        EXPECT_EQ(f.TabSheet6->Caption(), "Compensação");
        EXPECT_TRUE(f.p_Total->Visible);
        ASSERT_FALSE(f.Q_Total->IsEmpty());
        EXPECT_EQ(f.Q_Total->FieldByName("SALDO")->DisplayText(), "550,00");
        // The title it settled is listed under its compensations.
        EXPECT_EQ(f.Q_TipoBaixa->RecordCount(), 1);
    });
    // The title's own note counts while no due date names the advance: the smaller of note and advance.
    Db().Execute("DELETE FROM DURNA_MAT.VENCIMENTOS_NOTA");
    Db().Execute("INSERT INTO DURNA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
                 " ORIGEM, SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, VALOR_TOTAL)"
                 " VALUES (55, 1, 1055, 'M', 'F', 1, 1, 400)");
    Db().Execute(
        "UPDATE DURNA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 55 WHERE SEQUENCIAL_TITULO_PAGAR = 5");
    EXPECT_EQ(Saldo(5), "1000,00 500,00 50,00 450,00");
    // An occurrence of the company's advance type compensates what the due dates did not.
    Db().Execute("UPDATE DURNA_FIN.PARAMETROS SET OCORRENCIA_ADIANTAMENTO = 9");
    Db().Execute("INSERT INTO DURNA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR,"
                 " SEQUENCIAL_TITULO_PAGAR) VALUES (1, 9, 5)");
    Db().Execute(
        "UPDATE DURNA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = 5");
    EXPECT_EQ(Saldo(5), "1000,00 1100,00 50,00 -150,00");
    Db().Execute("DELETE FROM DURNA_FIN.HISTORICO_OCORRENCIA");
    // A trip advance, or one without a commitment's cost row, counts only the titles it settled.
    Db().Execute("INSERT INTO DURNA_VEN.ADIANTAMENTO_VIAGEM VALUES (1, 5)");
    EXPECT_EQ(Saldo(5), "1000,00 100,00 0,00 900,00");
    Db().Execute("DELETE FROM DURNA_VEN.ADIANTAMENTO_VIAGEM");
    Db().Execute("DELETE FROM DURNA_FIN.CUSTO_TITULO_PAGAR");
    EXPECT_EQ(Saldo(5), "1000,00 100,00 0,00 900,00");
    // A refused advance, and a title that is no advance, have no balance.
    Db().Execute(
        "UPDATE DURNA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'R' WHERE SEQUENCIAL_TITULO_PAGAR = 5");
    EXPECT_EQ(Saldo(5), "");
    EXPECT_EQ(Saldo(6), "");
}

TEST_F(TitleBalancesTest, TheExchangeClosingStandsOnlyForAForeignTitle) {
    AddTitulo({.chave = 1});
    Db().Execute(
        "INSERT INTO DURNA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, SIGLA, CIFRA) VALUES (2, 'Dólar', 'US$',"
        " 'US$')");
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET CODIGO_INDICE = 2, VALOR_FECHAMENTO_CAMBIO = 5.1,"
                 " DATA_FECHAMENTO_CAMBIO = TO_DATE('02/03/2026', 'DD/MM/YYYY')");
    Altera(1, [](TF_Titulo_Pagar_Detalhe& f) {
        EXPECT_TRUE(f.pnlFechamentoCambio->Visible);
        EXPECT_DOUBLE_EQ(f.Lista().Q_TituloPagar()->FieldByName("VALOR_FECHAMENTO_CAMBIO")->AsFloat(), 5.1);
        vcl::Input::Click(*f.B_Sair);
    });
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET CODIGO_INDICE = 1");
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        db::TQuery* t = f.Lista().Q_TituloPagar();
        EXPECT_FALSE(f.pnlFechamentoCambio->Visible);
        EXPECT_EQ(t->State(), db::dsEdit);
        EXPECT_TRUE(t->FieldByName("DATA_FECHAMENTO_CAMBIO")->IsNull());
        EXPECT_DOUBLE_EQ(t->FieldByName("VALOR_FECHAMENTO_CAMBIO")->AsFloat(), 0);
        vcl::Input::Click(*f.B_Grava);
        vcl::Input::Click(*f.B_Sair);
    });
    EXPECT_TRUE(Value("SELECT DATA_FECHAMENTO_CAMBIO FROM DURNA_FIN.TITULO_PAGAR").IsNull());
    // Once empty, showing the title again leaves it unchanged: closing asks nothing.
    Altera(1, [](TF_Titulo_Pagar_Detalhe& f) { vcl::Input::Click(*f.B_Sair); });
}

TEST_F(TitleBalancesTest, ConversionAndAdvanceTitlePagesShowWhenTheyHaveRows) {
    for (int k : {1, 2, 3})
        AddTitulo({.chave = k, .numero = k == 1 ? "ORIG" : "DEST", .valor = k == 1 ? 120.0 : 60.0});
    AddTitulo({.chave = 5, .numero = "AD-5", .origem = "A", .valor = 1000});
    Db().Execute(
        "INSERT INTO DURNA_FIN.CONVERSAO_TITULO_PAGAR VALUES (40, 1, TO_DATE('05/03/2026', 'DD/MM/YYYY'), "
        "120)");
    for (int d : {2, 3})
        Db().Execute("INSERT INTO DURNA_FIN.ITEM_CONVERSAO_PAGAR VALUES (:I, 40, 1, :D, 60)",
                     {{"I", d}, {"D", d}});
    Db().Execute(
        "INSERT INTO DURNA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (ID_PAGAMENTO_TIT_ADIANTAMENTO,"
        " SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_PAGO) VALUES (1, 2, 5, 1234.5)");
    Altera(2, [](TF_Titulo_Pagar_Detalhe& f) {
        EXPECT_TRUE(f.tbs_Conversao->TabVisible);
        EXPECT_EQ(f.Q_ConversaoOrigem->RecordCount(), 2); // one row per conversion item
        ASSERT_EQ(f.dbg_Destino->RowCount(), 2);
        EXPECT_EQ(f.Q_ConversaoDestino->FieldByName("VALOR_CONVERSAO")->DisplayText(), "120,00");
        // The open title's row in navy and bold, the other in black.
        const int propria = f.Q_ConversaoDestino->FieldByName("CHAVE")->AsInteger() == 2 ? 0 : 1;
        EXPECT_EQ(f.dbg_Destino->CellStyle(propria, 0).FontColor, vcl::clNavy);
        EXPECT_TRUE(f.dbg_Destino->CellStyle(propria, 0).FontStyle.Contains(vcl::fsBold));
        EXPECT_EQ(f.dbg_Destino->CellStyle(1 - propria, 0).FontColor, vcl::clBlack);
        EXPECT_TRUE(f.tabTitulosAdiantamento->TabVisible);
        EXPECT_EQ(f.Q_TitulosAdiantamento->FieldByName("TOTAL_PAGO")->DisplayText(), "1.234,50");
        vcl::Input::Click(*f.B_Sair);
    });
    Altera(3, [](TF_Titulo_Pagar_Detalhe& f) {
        EXPECT_TRUE(f.tbs_Conversao->TabVisible);
        EXPECT_FALSE(f.tabTitulosAdiantamento->TabVisible);
        vcl::Input::Click(*f.B_Sair);
    });
    Altera(5, [](TF_Titulo_Pagar_Detalhe& f) {
        EXPECT_FALSE(f.tbs_Conversao->TabVisible);
        vcl::Input::Click(*f.B_Sair);
    });
}

TEST_F(TitleBalancesTest, LeavingTheDueDateChecksTheDiscountLimit) {
    AddTitulo({.chave = 1, .vencimento = "20/03/2026"});
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET DESCONTO = 5, DATA_DESCONTO = TO_DATE('18/03/2026', "
                 "'DD/MM/YYYY')");
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        db::TQuery* t = f.Lista().Q_TituloPagar();
        f.DBDateEdit3Exit(f.DBDateEdit3);
        EXPECT_FALSE(t->FieldByName("DATA_DESCONTO")->IsNull());
        t->FieldByName("DATA_VENCIMENTO")->SetValue(Variant::DateTime(rtl::EncodeDate(2026, 3, 17)));
        ui->ExpectMessage(T::kLimiteDesconto);
        f.DBDateEdit3Exit(f.DBDateEdit3);
        EXPECT_TRUE(t->FieldByName("DATA_DESCONTO")->IsNull());
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        ui->ExpectMessage("Dados alterados", vcl::mrNo);
        vcl::Input::Click(*f.B_Sair);
    });
}

TEST_F(TitleBalancesTest, ThePaymentHistoryDrawsReversalsInRedAndTheOpenValueFollowsIt) {
    AddTitulo({.chave = 1});
    Db().Execute(
        "INSERT INTO DURNA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, SIGLA, CIFRA) VALUES (2, 'Dólar', 'US$',"
        " 'US$')");
    // Before any payment the open value is the title's updated value, and a national title shows no
    // quotation or foreign panel.
    Altera(1, [](TF_Titulo_Pagar_Detalhe& f) {
        EXPECT_EQ(f.DBText26->DataField(), "VALOR_ATUALIZADO");
        EXPECT_FALSE(f.pCotacao->Visible);
        EXPECT_EQ(f.pMoedaNacional->Width(), 608);
        vcl::Input::Click(*f.B_Sair);
    });
    Db().Execute(
        "INSERT INTO DURNA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO, ESPECIE, DOCUMENTO, DATA, VALOR)"
        " VALUES (1, 'PAG', 'TED 1', TO_DATE('10/03/2026', 'DD/MM/YYYY'), 40)");
    Db().Execute(
        "INSERT INTO DURNA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO, ESPECIE, DOCUMENTO, DATA, VALOR)"
        " VALUES (2, 'EST', 'TED 1', TO_DATE('11/03/2026', 'DD/MM/YYYY'), -40)");
    Db().Execute("INSERT INTO DURNA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
                 " SEQUENCIAL_MOVIMENTO, DATA, CODIGO_INDICE, MOEDA_PAGAMENTO, VALOR_BRUTO, VALOR_LIQUIDO)"
                 " VALUES (1, 1, 1, TO_DATE('10/03/2026', 'DD/MM/YYYY'), 1, 1, 40, 40)");
    Db().Execute(
        "INSERT INTO DURNA_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, DATA, ID_MOVIMENTO_ESTORNADO,"
        " ID_MOVIMENTO_GERADO) VALUES (1, TO_DATE('11/03/2026', 'DD/MM/YYYY'), 1, 2)");
    Db().Execute("INSERT INTO DURNA_FIN.ESTORNO_PAGAMENTO_TITULO VALUES (1, 1, 40)");
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET CODIGO_INDICE = 2");
    Altera(1, [](TF_Titulo_Pagar_Detalhe& f) {
        EXPECT_EQ(f.DBText26->DataField(), "VALOR_ABERTO");
        db::TQuery* b = f.Q_Baixa;
        ASSERT_GE(f.DBGrid1->RowCount(), 2);
        int estornos = 0;
        for (int linha = 0; linha < f.DBGrid1->RowCount(); ++linha) {
            b->SetRecNo(linha + 1);
            const bool estorno = b->FieldByName("ESTORNO")->AsInteger() == 1;
            estornos += estorno;
            b->SetRecNo(linha == 0 ? 2 : 1); // draw a row that is not the current one
            EXPECT_EQ(f.DBGrid1->CellStyle(linha, 1).FontColor, estorno ? vcl::clRed : vcl::clBlack) << linha;
        }
        EXPECT_EQ(estornos, 1);
        // A foreign title shows the quotation and foreign panels beside a narrower national one.
        EXPECT_TRUE(f.pCotacao->Visible);
        EXPECT_TRUE(f.pnlMoedaEstrangeira->Visible);
        EXPECT_EQ(f.pMoedaNacional->Width(), 409);
        EXPECT_EQ(f.dbtEstrangeiraEmAberto->Top(), f.lblEmAberto->Top());
        vcl::Input::Click(*f.B_Sair);
    });
}

} // namespace
