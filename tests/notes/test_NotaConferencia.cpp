// The note form's purchase checks: a delivered order against the supplier group's orders, the adjustment
// stamp, the divergence grid's colours and the cost row of a title raised from the note.
#include "notes/NotaConferencia.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/title/PayablesClasses.h"
#include "tests/notes/NotaDetalheFixture.h"

namespace {

class NotaConferenciaTest : public NotaDetalheTest {
protected:
    void SetUp() override {
        NotaDetalheTest::SetUp();
        RegisterPayablesClasses();
        nota = notas.at("origem M");
        fornecedor =
            Value("SELECT CODIGO_FORNECEDOR FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", nota}});
        Db().Execute("DELETE FROM DURNA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     {{"N", nota}});
    }
    void Fornecedor(long long codigo, const std::string& cgc, const std::string& matriz) {
        Db().Execute("INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, CGC_MATRIZ)"
                     " VALUES (:C, 'Fornecedor ' || :C, :CGC, :M)",
                     {{"C", codigo}, {"CGC", cgc}, {"M", matriz}});
    }
    void Ordem(long long numero, const rtl::Variant& fornecedorOrdem, const std::string& emissao,
               const rtl::Variant& empenho = rtl::Null, double total = 0, int indice = 1) {
        Db().Execute(
            "INSERT INTO DURNA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA,"
            " DATA_EMISSAO, CODIGO_EMPENHO, CODIGO_FORNECEDOR, NUMERO_ORDEM, VALOR_TOTAL, CODIGO_INDICE)"
            " VALUES (2026, :N, 1, TO_DATE(:E, 'DD/MM/YYYY'), :EMP, :F, :N || '/2026', :T, :I)",
            {{"N", numero},
             {"E", emissao},
             {"EMP", empenho},
             {"F", fornecedorOrdem},
             {"T", total},
             {"I", indice}});
    }
    // Types an order number into a new delivered-order row and posts it.
    void Entrega(TF_NotasEntradaDetalhe& f, const std::string& numero) {
        db::TQuery* q = f.Q_Ordem_Compra_Entregue;
        q->Append();
        q->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(nota);
        q->FieldByName("NUMERO_ORDEM")->SetAsString(numero);
        q->Post();
    }
    long long nota = 0;
    rtl::Variant fornecedor;
};

TEST_F(NotaConferenciaTest, ADeliveredOrderMustBelongToTheSupplierGroupAndNotBeIssuedAfterTheNote) {
    // The note's supplier and a sister under the same head office; a head office of its own and a stranger.
    Db().Execute("UPDATE DURNA_MAT.FORNECEDOR SET CGC = '11111111000191', CGC_MATRIZ = '11111111000100'"
                 " WHERE CODIGO_FORNECEDOR = :F",
                 {{"F", fornecedor}});
    Fornecedor(8801, "11111111000272", "11111111000100");
    Fornecedor(8802, "11111111000100", "");
    Fornecedor(8803, "99999999000199", "99999999000100");
    Ordem(701, 8801, "01/01/2020", "3.1.01");
    Ordem(702, 8802, "01/01/2020");
    Ordem(703, 8803, "01/01/2020");
    Ordem(704, 8801, "31/12/2099");
    Abre();
    AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
        db::TQuery* q = f.Q_Ordem_Compra_Entregue;
        // Numbers compare trimmed; the row takes the order's keys and commitment.
        Entrega(f, " 701/2026 ");
        EXPECT_EQ(q->FieldByName("NUMERO_ORDEM_COMPRA")->AsInteger(), 701);
        EXPECT_EQ(q->FieldByName("ANO_ORDEM_COMPRA")->AsInteger(), 2026);
        EXPECT_EQ(q->FieldByName("CODIGO_EMPENHO")->AsString(), "3.1.01");
        Entrega(f, "702/2026");
        for (const char* numero : {"703/2026", "799/2026"}) {
            ui->ExpectMessage(TextosNotaConferencia::kOrdemInexistente);
            EXPECT_THROW(Entrega(f, numero), rtl::EAbort) << numero;
            q->Cancel();
        }
        // Issued after the note: refused only when the category asks.
        Entrega(f, "704/2026");
        Db().Execute("UPDATE DURNA_MAT.CATEGORIA_NOTA_ENTRADA SET VALIDAR_EMISSAO_ORDEM_COMPRA = 1");
        q->Delete();
        const std::string emissao =
            rtl::DateToStr(janela->Q_Nota_Entrada->FieldByName("DATA_EMISSAO")->AsFloat());
        ui->ExpectMessage(TextosNotaConferencia::EmissaoOrdemPosterior("31/12/2099", emissao));
        EXPECT_THROW(Entrega(f, "704/2026"), rtl::EAbort);
        q->Cancel();
        q->ApplyUpdates();
        q->CommitUpdates();
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    });
    EXPECT_EQ(Value("SELECT LISTAGG(NUMERO_ORDEM_COMPRA, ',') WITHIN GROUP (ORDER BY NUMERO_ORDEM_COMPRA)"
                    " FROM DURNA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                    {{"N", nota}})
                  .AsString(),
              "701,702");
}

TEST_F(NotaConferenciaTest, TheAdjustmentStampIsSavedAndTheDivergenceGridColoursItsOwnRows) {
    for (const auto& [id, tipo] : {std::pair{9101, "O"}, std::pair{9102, "Q"}})
        Db().Execute("INSERT INTO DURNA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA,"
                     " SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, VALOR_A, VALOR_B, TIPO) VALUES (:I, :N, 'Preço', "
                     "10, 12, :T)",
                     {{"I", id}, {"N", nota}, {"T", std::string(tipo)}});
    Abre();
    AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
        f.SpeedButton4Click(nullptr);
        EXPECT_EQ(janela->Q_Nota_Entrada->State(), db::dsEdit);
        EXPECT_EQ(janela->Q_Nota_Entrada->FieldByName("AJUSTE")->AsString().rfind(UsuarioBanco() + " - ", 0),
                  0u);

        f.Q_Compra->Close();
        f.Q_Compra->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
        f.Q_Compra->Open();
        ASSERT_EQ(f.DBGrid7->RowCount(), 2);
        EXPECT_EQ(f.DBGrid7->Columns(0)->Title->Caption(), "Tipo");
        EXPECT_EQ(f.DBGrid7->CellStyle(1, 1).FontColor, vcl::clBlack);
        f.Q_Compra->Last();
        EXPECT_EQ(f.DBGrid7->CellStyle(0, 1).FontColor, vcl::clRed);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    });
    EXPECT_EQ(
        Value("SELECT USUARIO_BAIXA_AJUSTE FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
              {{"N", nota}})
            .AsString(),
        UsuarioBanco());
    EXPECT_FALSE(
        Value("SELECT DATA_BAIXA_AJUSTE FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
              {{"N", nota}})
            .IsNull());
}

TEST_F(NotaConferenciaTest, AStoredTitleGetsTheCostRowOfADeliveredOrderWithACommitment) {
    Db().Execute("UPDATE DURNA.CONFIG_DURNA SET INSERE_TITULO_AUTOMATICO_NF = 1");
    Db().Execute("UPDATE DURNA_FIS.EMPRESA SET CODIGO_OBJETO_CUSTO = 7");
    // The billing location is the session's company.
    Db().Execute(
        "BEGIN DURNA.PKG_DURNA.SET_EMPRESA(:E); END;",
        {{"E", Value("SELECT CODIGO_EMPRESA FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     {{"N", nota}})}});
    Db().Execute("DELETE FROM DURNA_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = 2");
    Db().Execute("INSERT INTO DURNA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR)"
                 " VALUES (2, TO_DATE('01/01/2000', 'DD/MM/YYYY'), 2.25)");
    Ordem(711, fornecedor, "01/01/2020", rtl::Null, 100.11, 2);
    Db().Execute("INSERT INTO DURNA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA,"
                 " NUMERO_ORDEM_COMPRA) VALUES (:N, 2026, 711)",
                 {{"N", nota}});
    const auto custos = [&] {
        return Value("SELECT LISTAGG(C.CODIGO_OBJETO_CUSTO || ':' || C.CODIGO_EMPENHO || ':' || C.VALOR, ',')"
                     " WITHIN GROUP (ORDER BY C.ID_CUSTO_TITULO_PAGAR) FROM DURNA_FIN.CUSTO_TITULO_PAGAR C"
                     " JOIN DURNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR"
                     " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :N",
                     {{"N", nota}});
    };
    const auto levanta = [&] {
        AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
            ui->ExpectModal("F_Titulo_Pagar_Detalhe", [&](vcl::TCustomForm& t) {
                // Stored already: the form edits the saved title.
                EXPECT_EQ(F_Titulo_Pagar->Q_TituloPagar->State(), db::dsEdit);
                t.ModalResult = vcl::mrCancel;
            });
            f.b_add_vencimentoClick(nullptr);
        });
        EXPECT_TRUE(erros.empty()) << erros.front();
    };
    const long long antes =
        Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :N", {{"N", nota}})
            .AsInteger();
    Abre();
    // An order without a commitment gives no cost row of its own: the title's costs come from the note's
    // distribution instead, as for any title of a note without costs.
    levanta();
    const std::string daNota = custos().AsString();
    EXPECT_EQ(daNota, "2:3.1.02:500,1:3.1.01:750");
    Db().Execute(
        "UPDATE DURNA_MAT.ORDEM_COMPRA SET CODIGO_EMPENHO = '31010' WHERE NUMERO_ORDEM_COMPRA = 711");
    levanta();
    // The order's share of the note, at the order currency's rate, of the title's value (the note's total).
    // Once the title has that row, showing the form regenerates nothing.
    EXPECT_EQ(custos().AsString(), daNota + ",7:31010:225.25");
    EXPECT_EQ(
        Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :N", {{"N", nota}})
            .AsInteger(),
        antes + 2);
}

} // namespace
