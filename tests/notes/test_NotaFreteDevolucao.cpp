// A freight note's rows pointed at the notes whose freight it carries, and a customer-return note's values
// recomputed after its items changed, as the note form does them.
#include <gtest/gtest.h>

#include "notes/U_NotasEntradaFrete.h"
#include "tests/notes/NotaDetalheFixture.h"

using namespace vcl;
using rtl::Variant;

namespace {

class NotaFreteDevolucaoTest : public NotaDetalheTest {
protected:
    Variant Numero(const char* nota) {
        return Value("SELECT NOTA_ENTRADA FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     {{"N", Variant(notas.at(nota))}});
    }
    Variant Carregada() {
        return Value("SELECT SEQUENCIAL_NOTA_ENTRADA FROM DURNA_MAT.FRETE_NOTA_ENTRADA"
                     " WHERE SEQUENCIAL_NOTA_FRETE = :N",
                     {{"N", Variant(notas.at("frete"))}});
    }
};

TEST_F(NotaFreteDevolucaoTest, AFreightRowPointsAtTheNoteOfItsNumberSupplierAndCompany) {
    // A second note of the same number, supplier and company, with a lower key than the first.
    Db().Execute(
        "INSERT INTO DURNA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE,"
        " CODIGO_FORNECEDOR, ORIGEM, SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE)"
        " SELECT MIN(SEQUENCIAL_NOTA_ENTRADA) - 1, 1, :NUM, '2', 1, 'M', 'F', 1, 1 FROM "
        "DURNA_MAT.NOTA_ENTRADA",
        {{"NUM", Numero("importação")}});
    const Variant menor = Value("SELECT MIN(SEQUENCIAL_NOTA_ENTRADA) FROM DURNA_MAT.NOTA_ENTRADA");
    Abre();
    struct Caso {
        const char* nome;
        std::string numero;
        Variant esperada; // Null: refused, the row unchanged
    } casos[] = {
        {"one note", Numero("registro 88").AsString(), Variant(notas.at("registro 88"))},
        {"no note", "1", Variant()},
        {"two notes: the lowest key", Numero("importação").AsString(), menor},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Variant antes = Carregada();
        AbreNota("frete", [&](TF_NotasEntradaDetalhe& f) {
            ASSERT_TRUE(f.b_ModificaFrete->Enabled());
            ui->ExpectModal("F_NotasEntradaFrete", [&](TCustomForm& r) {
                auto& fr = static_cast<TF_NotasEntradaFrete&>(r);
                EXPECT_EQ(fr.ActiveControl(), fr.DBEdit1);
                Input::Type(*fr.DBEdit1, "1");
                Input::Focus(*fr.DBEdit2);
                EXPECT_FALSE(f.Q_Frete_Nota->FieldByName("RAZAO_SOCIAL")->AsString().empty());
                Input::Type(*fr.DBEdit2, c.numero);
                if (c.esperada.IsNull())
                    ui->ExpectMessage(TextosFrete::kNotaNaoEncontrada);
                Input::Click(*fr.B_Grava);
                if (c.esperada.IsNull()) {
                    EXPECT_EQ(r.ModalResult(), mrNone);
                    ui->ExpectMessage("Dados alterados", mrNo);
                    r.ModalResult = mrCancel;
                }
            });
            f.b_ModificaFrete->Click();
            EXPECT_TRUE(ui->Done()) << ui->Pending();
            EXPECT_EQ(f.Q_Frete_Nota->RecordCount(), 1);
            f.MainTable->Cancel();
        });
        EXPECT_EQ(Carregada().AsInteger(0),
                  c.esperada.IsNull() ? antes.AsInteger(0) : c.esperada.AsInteger(0));
    }
    // A note that carries no freight has nothing to modify.
    AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
        EXPECT_TRUE(f.Q_Frete_Nota->IsEmpty());
        EXPECT_FALSE(f.b_ModificaFrete->Enabled());
        f.MainTable->Cancel();
    });
}

TEST_F(NotaFreteDevolucaoTest, AReturnNoteTakesItsFreightAndValueFromTheReturn) {
    const Variant seq = Variant(notas.at("devolução de cliente"));
    const Variant dev = Value(
        "SELECT ID_DEVOLUCAO_CLIENTE FROM DURNA_VEN.DEVOLUCAO_CLIENTE WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"N", seq}});
    Db().Execute("UPDATE DURNA_MAT.NOTA_ENTRADA SET FRETE = 30 WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", seq}});
    Db().Execute("UPDATE DURNA_VEN.DEVOLUCAO_CLIENTE SET VALOR_FRETE = 30, VALOR_SEGURO = 5"
                 " WHERE ID_DEVOLUCAO_CLIENTE = :D",
                 {{"D", dev}});
    Abre();
    auto linha = [&] {
        return Rows(
            Db(),
            "SELECT N.FRETE, N.VALOR_TOTAL, D.VALOR_FRETE, D.VALOR_SEGURO FROM DURNA_MAT.NOTA_ENTRADA N,"
            " DURNA_VEN.DEVOLUCAO_CLIENTE D WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N"
            " AND D.ID_DEVOLUCAO_CLIENTE = :D",
            {{"N", seq}, {"D", dev}});
    };
    const std::vector<std::string> antes = linha();
    AbreNota("devolução de cliente", [&](TF_NotasEntradaDetalhe& f) {
        // A failing package changes nothing and the header keeps the new freight.
        f.MainTable->FieldByName("ID_DEVOLUCAO_CLIENTE")->SetValue(Variant(999999));
        EXPECT_THROW(f.CalculaValores(), rtl::Exception);
        EXPECT_EQ(linha(), antes);
        EXPECT_EQ(f.MainTable->State(), db::dsEdit);
        EXPECT_DOUBLE_EQ(f.MainTable->FieldByName("FRETE")->AsFloat(), 0);
        // Freight 0 clears the return's freight and insurance too.
        f.MainTable->FieldByName("ID_DEVOLUCAO_CLIENTE")->SetValue(dev);
        f.CalculaValores();
        EXPECT_EQ(f.MainTable->State(), db::dsEdit);
        EXPECT_EQ(f.MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value().AsInteger(0),
                  seq.AsInteger(0));
        f.MainTable->Cancel();
    });
    const std::vector<std::string> depois = linha();
    ASSERT_EQ(depois.size(), 1u);
    EXPECT_EQ(depois[0], "0\t1250\t0\t0");
    EXPECT_TRUE(erros.empty()) << erros.front();
}

} // namespace
