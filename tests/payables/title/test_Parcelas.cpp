// Installments of a title: the number of each new title, the due dates of the three modes, the value of the
// last one against the note, the copied cost rows, and a refusal that writes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payables/title/Parcelas.h"
#include "payables/title/U_GerarParcelasContasPagar.h"
#include "payables/title/U_Titulo_Pagar_Detalhe.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Backend.h"
#include "tests/payables/PayablesFixture.h"

using rtl::Variant;
using vcl::TCustomForm;

namespace {

TEST(Parcelas, TheNumberOfEachNewInstallment) {
    struct Caso {
        const char* numero;
        std::vector<std::string> esperados;
    };
    for (const Caso& c : std::vector<Caso>{{"12345-1/3", {"12345-2/3", "12345-3/3"}},
                                           {"12345-1", {"12345-2"}},
                                           {"123", {"-124"}},
                                           {"ABC", {"-1", "-2"}},
                                           {"NF 9/2-1", {"NF 9-3/1"}}}) {
        const NumeroTituloPartes partes = DivideNumeroTitulo(c.numero);
        const int primeira = PrimeiraParcela(partes);
        for (size_t i = 0; i < c.esperados.size(); ++i)
            EXPECT_EQ(NumeroParcela(partes, primeira + static_cast<int>(i)), c.esperados[i]) << c.numero;
    }
}

TEST(Parcelas, TheLastCopiedCostRowTakesTheDifference) {
    EXPECT_EQ(CustosParcela({60, 40}, 150), (std::vector<double>{60, 90}));
    EXPECT_EQ(CustosParcela({60, 40}, 80), (std::vector<double>{60, 20}));
    EXPECT_EQ(CustosParcela({33.33, 33.33, 33.33}, 100), (std::vector<double>{33.33, 33.33, 33.34}));
    EXPECT_TRUE(CustosParcela({}, 100).empty());
}

class ParcelasTest : public PayablesFixture {
protected:
    void SetUp() override {
        PayablesFixture::SetUp();
        detalhe = F_Titulo_Pagar_Detalhe;
        ASSERT_NE(detalhe, nullptr);
        ASSERT_NE(F_GerarParcelasContasPagar, nullptr);
        dialogo = F_GerarParcelasContasPagar;
    }
    std::string Data(const std::string& sql) { return Value(sql).AsString(); }
    std::vector<std::string> Titulos() {
        return Rows(Db(), "SELECT NUMERO_TITULO || ' ' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') || ' ' || "
                          "TO_CHAR(VALOR, 'FM9990.00') || ' ' || ORIGEM FROM DURNA_FIN.TITULO_PAGAR"
                          " WHERE SEQUENCIAL_TITULO_PAGAR > 1 ORDER BY SEQUENCIAL_TITULO_PAGAR");
    }
    // Opens title 1 in the title form, presses "Gerar Parcelas" and works the dialog; `messages` are the
    // answers the dialog's OK draws, in order.
    void Gera(const std::function<void(TF_GerarParcelasContasPagar&)>& preenche,
              const std::vector<std::pair<std::string, vcl::TModalResult>>& mensagens) {
        registro->AbreTitulo(1);
        ui->ExpectModal("F_Titulo_Pagar_Detalhe", [&](TCustomForm&) {
            vcl::Input::Click(*detalhe->b_parcela);
            numeroAtual = registro->Q_TituloPagar->FieldByName("NUMERO_TITULO")->AsString();
            detalhe->ModalResult = vcl::mrCancel;
        });
        ui->ExpectModal("F_GerarParcelasContasPagar", [&](TCustomForm&) {
            EXPECT_EQ(dialogo->Edit1->Text(), "1");
            EXPECT_EQ(dialogo->AdrockRadioGroup1->ItemIndex(), 2);
            EXPECT_TRUE(dialogo->Edit2->Visible());
            EXPECT_FALSE(dialogo->Panel2->Visible());
            preenche(*dialogo);
            vcl::Input::Click(*dialogo->B_OK);
            dialogo->ModalResult = vcl::mrCancel;
        });
        for (const auto& [texto, resposta] : mensagens)
            ui->ExpectMessage(texto, resposta);
        registro->B_AlteraClick(registro->B_Altera);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    }
    TF_Titulo_Pagar_Detalhe* detalhe = nullptr;
    TF_GerarParcelasContasPagar* dialogo = nullptr;
    // The list's title once the dialog has closed.
    std::string numeroAtual;
};

TEST_F(ParcelasTest, TwoInstallmentsThirtyDaysApartWithTheirCostRows) {
    AddTitulo({.chave = 1, .numero = "12345-1/3", .valor = 150});
    Db().Execute("INSERT INTO DURNA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
                 " CODIGO_OBJETO_CUSTO, VALOR, ORIGEM) VALUES (901, 1, 10, 60, 'M')");
    Db().Execute("INSERT INTO DURNA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
                 " CODIGO_OBJETO_CUSTO, VALOR, ORIGEM) VALUES (902, 1, 11, 40, 'M')");
    Gera([](TF_GerarParcelasContasPagar& d) { vcl::Input::Type(*d.Edit1, "2"); },
         {{TextosParcelas::kConfirma, vcl::mrYes}, {TextosParcelas::kSucesso, vcl::mrOk}});
    EXPECT_EQ(Titulos(),
              (std::vector<std::string>{"12345-2/3 19/04/2026 150.00 D", "12345-3/3 19/05/2026 150.00 D"}));
    // Dates are stored as dates, the cost rows of each installment end at its value.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR WHERE DATA_VENCIMENTO = "
                    "DATA_VENCIMENTO_ORIGINAL AND DATA_VENCIMENTO > TO_DATE('01/04/2026', 'DD/MM/YYYY')")
                  .AsInteger(),
              2);
    EXPECT_EQ(Rows(Db(), "SELECT CODIGO_OBJETO_CUSTO, VALOR, ORIGEM FROM DURNA_FIN.CUSTO_TITULO_PAGAR"
                         " WHERE SEQUENCIAL_TITULO_PAGAR > 1 ORDER BY SEQUENCIAL_TITULO_PAGAR, 1"),
              (std::vector<std::string>{"10\t60\tM", "11\t90\tM", "10\t60\tM", "11\t90\tM"}));
    // The list and the form went to the last installment.
    EXPECT_EQ(numeroAtual, "12345-3/3");
    EXPECT_EQ(detalhe->gerou_parcela, 1);
}

TEST_F(ParcelasTest, DateModesFollowTheServersMonthArithmetic) {
    AddTitulo({.chave = 1, .numero = "123", .vencimento = "31/01/2025"});
    auto addMonths = [&](rtl::TDateTime d, int m) {
        return Value("SELECT ADD_MONTHS(:D, :M) FROM DUAL", {{"D", Variant::DateTime(d)}, {"M", m}})
            .AsDateTime();
    };
    auto texto = [](const std::vector<rtl::TDateTime>& ds) {
        std::string s;
        for (double d : ds)
            s += rtl::FormatDateTime("dd/mm/yyyy", d) + " ";
        return s;
    };
    EXPECT_EQ(texto(VencimentosParcelas(ModoVencimento::ProjecaoDias, rtl::EncodeDate(2025, 1, 10), 2, 30,
                                        addMonths)),
              "09/02/2025 11/03/2025 ");
    EXPECT_EQ(
        texto(VencimentosParcelas(ModoVencimento::DiaFixo, rtl::EncodeDate(2025, 1, 31), 2, 0, addMonths)),
        "28/02/2025 31/03/2025 ");
    EXPECT_EQ(
        texto(VencimentosParcelas(ModoVencimento::DataFixa, rtl::EncodeDate(2025, 1, 31), 2, 0, addMonths)),
        "31/01/2025 31/01/2025 ");
    // Through the dialog: "Dia Fixo" from the title's due date, kept numbering "123" -> "-124".
    Gera(
        [](TF_GerarParcelasContasPagar& d) {
            vcl::Input::Type(*d.Edit1, "2");
            d.AdrockRadioGroup1->ItemIndex = 0;
            EXPECT_TRUE(d.cxDateEdit1->Visible());
            d.AdrockRadioGroup1->ItemIndex = 1;
            EXPECT_TRUE(d.edtDiaFixo->Visible());
            EXPECT_FALSE(d.Edit2->Visible());
        },
        {{TextosParcelas::kConfirma, vcl::mrYes}, {TextosParcelas::kSucesso, vcl::mrOk}});
    EXPECT_EQ(Titulos(), (std::vector<std::string>{"-124 28/02/2025 100.00 D", "-125 31/03/2025 100.00 D"}));
}

TEST_F(ParcelasTest, TheLastInstallmentTakesWhatTheNoteStillLacks) {
    for (double valor : {100.0, 200.0}) {
        Db().Execute("DELETE FROM DURNA_FIN.TITULO_PAGAR");
        Db().Execute("DELETE FROM DURNA_MAT.NOTA_ENTRADA");
        AddTitulo({.chave = 1, .numero = "55-1", .valor = valor});
        Db().Execute(
            "INSERT INTO DURNA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
            " ORIGEM, SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, VALOR_TOTAL) VALUES (55, 1,"
            " 1055, 'M', 'A', 1, 1, 300)");
        Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 55");
        Gera([](TF_GerarParcelasContasPagar& d) { vcl::Input::Type(*d.Edit1, "2"); },
             {{TextosParcelas::kConfirma, vcl::mrYes}, {TextosParcelas::kSucesso, vcl::mrOk}});
        // 300 - (100 + 100) = 100 at the last; with 200 the remainder is negative and the value stays.
        const std::string v = valor == 100 ? "100.00" : "200.00";
        EXPECT_EQ(Titulos(),
                  (std::vector<std::string>{"55-2 19/04/2026 " + v + " D", "55-3 19/05/2026 " + v + " D"}));
    }
}

TEST_F(ParcelasTest, RefusalsWriteNothing) {
    AddTitulo({.chave = 1, .numero = "12345-1/3"});
    AddTitulo({.chave = 2, .numero = "12345-3/3"});
    // The second number exists: not even the first installment is written.
    Gera([](TF_GerarParcelasContasPagar& d) { vcl::Input::Type(*d.Edit1, "2"); },
         {{TextosParcelas::kConfirma, vcl::mrYes}, {TextosParcelas::kDuplicado, vcl::mrOk}});
    EXPECT_EQ(Titulos(), (std::vector<std::string>{"12345-3/3 20/03/2026 100.00 D"}));
    EXPECT_EQ(dialogo->v_new_sequencial, 0);
    EXPECT_EQ(numeroAtual, "12345-1/3");
    // A forecast without its billing location.
    Gera(
        [](TF_GerarParcelasContasPagar& d) {
            d.cxRadioGroup1->ItemIndex = 1;
            EXPECT_TRUE(d.Panel2->Visible());
            EXPECT_EQ(d.EditEmpresaLocal->Text(), "1");
            EXPECT_EQ(d.Label10->Caption(), "Alfa Comercial Ltda");
            d.EditEmpresaLocal->Text = "";
        },
        {{TextosParcelas::kConfirma, vcl::mrYes}, {TextosParcelas::kEmpresaLocal, vcl::mrOk}});
    // Declining the question.
    Gera([](TF_GerarParcelasContasPagar&) {}, {{TextosParcelas::kConfirma, vcl::mrNo}});
    EXPECT_EQ(Titulos(), (std::vector<std::string>{"12345-3/3 20/03/2026 100.00 D"}));
}

} // namespace
