// The note form's payables operations through accounts payable: raising a title from the note, changing
// and deleting one, the payables total and the company of a posted title.
#include "notes/NotaTitulosPagar.h"
#include "notes/U_Consulta_Divergencia_Baixar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/title/PayablesClasses.h"
#include "tests/notes/NotaDetalheFixture.h"

namespace {

class NotaTitulosPagarTest : public NotaDetalheTest {
protected:
    void SetUp() override {
        NotaDetalheTest::SetUp();
        RegisterPayablesClasses();
    }
    rtl::Variant Cabecalho(long long nota, const std::string& coluna) {
        return Value("SELECT " + coluna + " FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     {{"N", nota}});
    }
    // A title of the note: key 900 + n.
    void AddTitulo(long long nota, int n, const char* origem, double valor, const char* especie = "DUP") {
        Db().Execute(
            "INSERT INTO DURNA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
            "CODIGO_EMPRESA_LOCAL,"
            " NUMERO_TITULO, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, "
            "VALOR,"
            " VALOR_PAGO, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, CODIGO_INDICE, SEQUENCIAL_NOTA_ENTRADA,"
            " SITUACAO_APROVACAO, USUARIO_CRIACAO)"
            " SELECT :K, N.CODIGO_EMPRESA, N.CODIGO_EMPRESA, 'T-' || :K, N.CODIGO_FORNECEDOR, SYSDATE,"
            " SYSDATE, SYSDATE, :V, 0, (SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM DURNA_FIN.ESPECIE_TITULO"
            " WHERE CODIGO_ESPECIE = :E), :O, 1, N.SEQUENCIAL_NOTA_ENTRADA, 'N', USER"
            " FROM DURNA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N",
            {{"K", 900 + n},
             {"V", valor},
             {"E", std::string(especie)},
             {"O", std::string(origem)},
             {"N", nota}});
    }
    long long Titulos(long long nota) {
        return Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     {{"N", nota}})
            .AsInteger();
    }
};

TEST_F(NotaTitulosPagarTest, ATitleIsRaisedFromTheNoteAndOnlyShown) {
    Abre();
    const long long nota = notas.at("origem M");
    const long long antes = Titulos(nota);
    AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
        ui->ExpectModal("F_Titulo_Pagar_Detalhe", [&](vcl::TCustomForm& t) {
            db::TQuery* q = F_Titulo_Pagar->Q_TituloPagar;
            EXPECT_EQ(q->State(), db::dsInsert);
            EXPECT_EQ(q->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), nota);
            EXPECT_EQ(q->FieldByName("ORIGEM")->AsString(), "M");
            EXPECT_EQ(q->FieldByName("NUMERO_TITULO_BANCO")->AsString(), ".");
            EXPECT_EQ(q->FieldByName("VALOR")->AsFloat(), Cabecalho(nota, "VALOR_TOTAL").AsFloat());
            EXPECT_EQ(q->FieldByName("NUMERO_TITULO")
                          ->AsString()
                          .rfind(Cabecalho(nota, "NOTA_ENTRADA").AsString(), 0),
                      0u);
            EXPECT_FALSE(q->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->IsNull());
            EXPECT_TRUE(F_Titulo_Pagar->titulo);
            ui->ExpectMessage("Dados alterados", vcl::mrNo);
            t.Close();
        });
        f.b_add_vencimentoClick(nullptr);
        EXPECT_EQ(f.flag, "Adiciona");
        // The list and its title form are released after the operation.
        EXPECT_EQ(F_Titulo_Pagar, nullptr);
    });
    EXPECT_EQ(Titulos(nota), antes);
}

TEST_F(NotaTitulosPagarTest, DeletingChangingTotalsAndTheTitleCompany) {
    Abre();
    const long long nota = notas.at("origem M");
    Db().Execute("DELETE FROM DURNA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :N", {{"N", nota}});
    const double total = Cabecalho(nota, "VALOR_TOTAL").AsFloat();
    AddTitulo(nota, 1, "A", total - 0.01);
    AddTitulo(nota, 2, "M", 0.01, "XXX"); // a species nobody may use: the user cannot see it
    Db().Execute("UPDATE DURNA_MAT.CATEGORIA_NOTA_ENTRADA SET OBRIGATORIO_TITULO_PAGAR = 1");
    AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
        f.Q_Titulo_Pagar->Close();
        f.Q_Titulo_Pagar->Open();
        // The totals match to the cent.
        EXPECT_NO_THROW(f.Verifica_Vencimento());
        Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET VALOR = 1 WHERE SEQUENCIAL_TITULO_PAGAR = 902");
        ui->ExpectMessage(TextosNotaTitulosPagar::kTotalVencimentos);
        EXPECT_THROW(f.Verifica_Vencimento(), rtl::EAbort);

        // A title's company the user may not access refuses the post.
        Db().Execute(
            "UPDATE DURNA_FIN.TITULO_PAGAR SET CODIGO_EMPRESA = 999 WHERE SEQUENCIAL_TITULO_PAGAR = 902");
        f.Q_Titulo_Pagar->Close();
        f.Q_Titulo_Pagar->Open();
        ASSERT_TRUE(f.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", 902, {}));
        ui->ExpectMessage(TextosNotaTitulosPagar::kEmpresaNaoPermitida);
        EXPECT_THROW(f.Q_Titulo_PagarBeforePost(f.Q_Titulo_Pagar), rtl::EAbort);

        ASSERT_TRUE(f.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", 902, {}));
        ui->ExpectMessage(TextosNotaTitulosPagar::kSemDireitoAlterar);
        f.b_modifica_vencimentoClick(nullptr);
        ASSERT_TRUE(f.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", 902, {}));
        ui->ExpectMessage(TextosNotaTitulosPagar::kSemDireitoExcluir);
        f.b_exclui_vencimentoClick(nullptr);
        // An advance is only unlinked from the note.
        ASSERT_TRUE(f.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", 901, {}));
        f.b_exclui_vencimentoClick(nullptr);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    });
    EXPECT_TRUE(
        Value(
            "SELECT SEQUENCIAL_NOTA_ENTRADA FROM DURNA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 901")
            .IsNull());
    EXPECT_EQ(Titulos(nota), 1);
}

TEST_F(NotaTitulosPagarTest, ClosingTheDivergenceAndSelectingEveryItem) {
    Abre();
    AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
        db::TQuery* nota = janela->Q_Nota_Entrada;
        const std::string justificativa = nota->FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN")->AsString();
        ui->ExpectModal("F_Consulta_Divergencia_Baixar", vcl::mrCancel);
        f.b_baixarClick(nullptr);
        EXPECT_EQ(nota->FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN")->AsString(), justificativa);
        ui->ExpectModal("F_Consulta_Divergencia_Baixar", [](vcl::TCustomForm&) {
            vcl::Input::Type(*F_Consulta_Divergencia_Baixar->Memo1, "Preço conferido com o comprador");
            vcl::Input::Click(*F_Consulta_Divergencia_Baixar->B_OK);
        });
        f.b_baixarClick(nullptr);
        EXPECT_EQ(F_Consulta_Divergencia_Baixar, nullptr);
        EXPECT_EQ(nota->FieldByName("SITUACAO")->AsString(), "F");
        EXPECT_EQ(nota->FieldByName("DESCRICAO_SITUACAO")->AsString(), "FECHADA");
        EXPECT_EQ(nota->FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN")->AsString(),
                  "Preço conferido com o comprador");
        EXPECT_FALSE(nota->FieldByName("USUARIO_BAIXA_DIVERGENCIA")->IsNull());
        EXPECT_FALSE(nota->FieldByName("DATA_BAIXA_DIVERGENCIA")->IsNull());

        // A page that binds the selection shows the items in a multi-select grid.
        vcl::Input::SelectTab(*f.PageControl1, *f.TabSheet2);
        f.DBGrid3->Options.Include(vcl::dgMultiSelect);
        f.Q_Item_Entrada->Last();
        f.B_SelecionarTodosClick(nullptr);
        EXPECT_EQ(f.DBGrid3->SelectedRows.Count(), f.Q_Item_Entrada->RecordCount());
        EXPECT_EQ(f.Q_Item_Entrada->RecNo(), 1);
        ui->ExpectMessage("Dados alterados", vcl::mrNo);
    });
}

} // namespace
