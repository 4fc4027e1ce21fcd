// The note header's save rules: the checks as a table of cases, and saves through the main window's
// header with their transaction.
#include <gtest/gtest.h>

#include <functional>

#include "frame/C_BaseForms_Comum.h"
#include "frame/U_DURNA.h"
#include "frame/U_Funcoes.h"
#include "notes/NoteHeaderRules.h"
#include "notes/NotesClasses.h"
#include "notes/U_NotasEntrada.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Forms.h"
#include "tests/notes/NotasFixture.h"

using namespace vcl;
using rtl::Variant;

namespace {

// The note form as the rules see it.
class FormRegras : public INotaFormRegras {
public:
    int plano = 0;
    bool chave = false;
    std::vector<TRecusaNota> mostradas;

    int PlanoContasUnificado() override { return plano; }
    bool ChaveAcessoHabilitada() override { return chave; }
    db::TDataSet* verifica_conta_contabil(const Variant& empenho) override {
        conta_ = NewQuery({"SELECT cc.possui_centro_custo, cc.codigo_conta_contabil,",
                           "       (SELECT COUNT(*) FROM DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO co",
                           "         WHERE co.codigo_conta_contabil = cc.codigo_conta_contabil)"
                           " possui_objeto_custo",
                           "  FROM DURNA_FIS.CONTA_CONTABIL cc WHERE cc.conta = :e"});
        conta_->ParamByName("e").SetValue(empenho);
        conta_->Open();
        return conta_.get();
    }
    void MostraRecusa(const TRecusaNota& r) override { mostradas.push_back(r); }

private:
    std::unique_ptr<db::TQuery> conta_;
};

class RegrasCabecalhoTest : public NotasFixture {
protected:
    void SetUp() override {
        NotasFixture::SetUp();
        RegisterNotesClasses();
        Db().ExecuteScript(
            "INSERT INTO DURNA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, "
            "ELETRONICO)"
            " VALUES (1, '55', 'Nota Fiscal Eletrônica', 1);\n"
            "UPDATE DURNA_MAT.CATEGORIA_NOTA_ENTRADA SET ID_MODELO_DOCUMENTO_EFD = 1;\n"
            "INSERT INTO DURNA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
            " IMPRIME_NOTA_DEVOLUCAO, CONTROLE_PATRIMONIAL, VALIDAR_EMISSAO_ORDEM_COMPRA, "
            "ID_MODELO_DOCUMENTO_EFD)"
            " VALUES (5, 'Imprime', 1, 0, 1, 1);\n"
            "INSERT INTO DURNA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
            " IMPRIME_NOTA_DEVOLUCAO, CONTROLE_PATRIMONIAL, ID_MODELO_DOCUMENTO_EFD)"
            " VALUES (6, 'Patrimônio', 0, 1, 1);\n");
    }
    void TearDown() override {
        if (janela)
            janela->Free();
        janela = nullptr;
        NotasFixture::TearDown();
    }

    void Abre() {
        janela = CreateForm<TF_NotasEntrada>(Application, F_NotasEntrada);
        janela->Show();
        janela->AdrockDateTimeEdit1->Choose(rtl::EncodeDate(2026, 1, 1));
        janela->AdrockDateTimeEdit2->Choose(rtl::EncodeDate(2026, 1, 31));
        Input::Click(*janela->b_executa);
    }
    db::TQuery& Nota(int numero) {
        db::TQuery& q = *janela->Q_Nota_Entrada;
        if (q.State() != db::dsBrowse)
            q.Cancel();
        EXPECT_TRUE(q.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(numero))) << numero;
        q.Edit();
        return q;
    }
    // The save of the note form: post and apply in a transaction, rolled back on any failure.
    void Grava() {
        db::TQuery* q = janela->Q_Nota_Entrada;
        BaseForms::AplicaEmTransacao(
            q, [q] { q->Post(); }, 0, BaseForms::DoNothingOnCommit, [] {});
    }
    static std::string ChaveValida(int numero) {
        std::string n = std::to_string(numero);
        std::string corpo = "352601"
                            "22333444000155"
                            "55"
                            "001" +
                            std::string(9 - n.size(), '0') + n + "1" + "12345678";
        return corpo + DigitoModulo11(corpo, 9, false);
    }

    TF_NotasEntrada* janela = nullptr;
};

struct Caso {
    const char* nome;
    int nota;
    std::function<void(db::TQuery&)> edita;
    std::optional<TRecusaNota> esperado;
    int plano = 0;
    bool chave = false;
};

TEST_F(RegrasCabecalhoTest, EachRuleRefusesWithItsMessageTabAndFocus) {
    for (int n = 40; n <= 62; ++n)
        AddNota({.numero = n});
    auto sql = [&](const std::string& s) { Db().Execute(s); };
    // 40: no document model.
    sql("UPDATE DURNA_MAT.CATEGORIA_NOTA_ENTRADA SET ID_MODELO_DOCUMENTO_EFD = NULL"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 2");
    sql("UPDATE DURNA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 2 WHERE SEQUENCIAL_NOTA_ENTRADA = "
        "40");
    // 41 to 44: authorised NF-e of series "001" (44: "1A"); 43 and 44 in the printing category 5.
    for (int n = 41; n <= 44; ++n) {
        sql("INSERT INTO DURNA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO, SERIE, ESPECIE, "
            "SITUACAO)"
            " VALUES (" +
            std::to_string(100 + n) + ", 1, " + std::to_string(n) + ", '" + (n == 44 ? "1A" : "001") +
            "', 'NFE', 'A')");
        sql("UPDATE DURNA_MAT.NOTA_ENTRADA SET ID_NOTA_FISCAL = " + std::to_string(100 + n) +
            (n >= 43 ? ", SEQUENCIAL_CATEGORIA_ENTRADA = 5" : "") +
            " WHERE SEQUENCIAL_NOTA_ENTRADA = " + std::to_string(n));
    }
    sql("INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF)"
        " VALUES (8, 'Outro Fornecedor', '44.555.666/0001-77', 'SP')");
    // 45: a purchase order issued after the note (category 5 checks it).
    sql("UPDATE DURNA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 5 WHERE SEQUENCIAL_NOTA_ENTRADA = "
        "45");
    sql("INSERT INTO DURNA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, DATA_EMISSAO)"
        " VALUES (2026, 1, DATE '2026-01-20')");
    sql("INSERT INTO DURNA_MAT.ORDEM_COMPRA_ENTREGUE VALUES (45, 2026, 1)");
    // 47: returned orders invoiced on the 10th (report 1) and on the 20th (report 2, through an item).
    sql("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, DATA_FATURAMENTO) "
        "VALUES (1, 501, 1, DATE '2026-01-10')");
    sql("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, DATA_FATURAMENTO) "
        "VALUES (2, 502, 1, DATE '2026-01-20')");
    sql("INSERT INTO DURNA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_NOTA_ENTRADA,"
        " SEQUENCIAL_PEDIDO) VALUES (1, 47, 1)");
    sql("INSERT INTO DURNA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_NOTA_ENTRADA,"
        " SEQUENCIAL_PEDIDO) VALUES (2, 47, NULL)");
    sql("INSERT INTO DURNA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM VALUES (1, 2, 2)");
    // 48 to 50: ledger accounts of company 1 with the unified chart.
    sql("INSERT INTO DURNA_GER.OBJETO_CUSTO VALUES (3, 'Frota', 1)");
    sql("INSERT INTO DURNA_GER.OBJETO_CUSTO VALUES (4, 'Obra', 1)");
    sql("INSERT INTO DURNA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES ('3.1.01', 'Combustíveis')");
    sql("INSERT INTO DURNA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES ('3.1.02', 'Inativo', 0)");
    sql("INSERT INTO DURNA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
        "POSSUI_CENTRO_CUSTO, CODIGO_CONTA_SUPERIOR) VALUES (10, 1, '3.1.01', 'Combustíveis', 1, NULL)");
    sql("INSERT INTO DURNA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
        "POSSUI_CENTRO_CUSTO, CODIGO_CONTA_SUPERIOR) VALUES (11, 1, '3.1.02', 'Inativo', 0, NULL)");
    sql("INSERT INTO DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO VALUES (10, 3)");
    // 52: electronic document; 56: a supplier state without a row; 57: a state without its code.
    sql("INSERT INTO DURNA_MAT.ESTADO (UF, NOME) VALUES ('PR', 'Paraná')");
    sql("INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF)"
        " VALUES (20, 'Sem Estado', '55.666.777/0001-88', 'XX')");
    sql("INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF)"
        " VALUES (21, 'Paranaense', '66.777.888/0001-99', 'PR')");
    sql("UPDATE DURNA_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = 20 WHERE SEQUENCIAL_NOTA_ENTRADA = 56");
    sql("UPDATE DURNA_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = 21 WHERE SEQUENCIAL_NOTA_ENTRADA = 57");
    Abre();

    auto campo = [](db::TQuery& q, const char* c, const Variant& v) { q.FieldByName(c)->SetValue(v); };
    auto recusa = [](const char* m, TMsgDlgType t = mtError, bool aba = false, const char* foco = "") {
        return std::optional<TRecusaNota>(TRecusaNota{m, t, aba, foco});
    };
    const auto jan = [](int d) { return Variant::DateTime(rtl::EncodeDate(2026, 1, d)); };
    const std::string divergencia =
        std::string(TextosFiscal::kDivergencia) + "\n   Número inválido\n" + TextosFiscal::kCorrija;
    const Caso casos[] = {
        {"1 no model", 40, [](db::TQuery&) {},
         recusa(TextosRegrasNota::kModelo, mtError, true, "CODIGO_MODELO_DOCUMENTO")},
        {"2a number of an authorised NF-e", 41,
         [&](db::TQuery& q) {
             campo(q, "SERIE", "001");
             campo(q, "NOTA_ENTRADA", 999);
         },
         recusa(TextosRegrasNota::kTransmitida, mtError, false, "NOTA_ENTRADA")},
        {"2a series 1 is not the document's series 001", 41,
         [&](db::TQuery& q) { campo(q, "NOTA_ENTRADA", 999); }, std::nullopt},
        {"2a number with another supplier passes", 42,
         [&](db::TQuery& q) {
             campo(q, "NOTA_ENTRADA", 999);
             campo(q, "CODIGO_FORNECEDOR", 8);
             campo(q, "CGC_FORNECEDOR", "44.555.666/0001-77");
         },
         std::nullopt},
        {"2b series 1 against the document's 001 in a printing category", 43, [](db::TQuery&) {},
         recusa(TextosRegrasNota::kImprimeDevolucao, mtError, false, "NOTA_ENTRADA")},
        {"2b the document's own series text passes", 43, [&](db::TQuery& q) { campo(q, "SERIE", "001"); },
         std::nullopt},
        {"2b series text differs in a printing category", 44, [](db::TQuery&) {},
         recusa(TextosRegrasNota::kImprimeDevolucao, mtError, false, "NOTA_ENTRADA")},
        {"4 order issued after the note", 45, [&](db::TQuery& q) { campo(q, "DATA_EMISSAO", jan(14)); },
         recusa(TextosRegrasNota::kOrdemCompra)},
        {"5 entry before issue", 46, [&](db::TQuery& q) { campo(q, "DATA_EMISSAO", jan(16)); },
         recusa(TextosRegrasNota::kEmissaoEntrada)},
        {"5 entry on the issue day", 46, [&](db::TQuery& q) { campo(q, "DATA_EMISSAO", jan(15)); },
         std::nullopt},
        {"6 the latest invoiced order decides", 47, [&](db::TQuery& q) { campo(q, "DATA_EMISSAO", jan(12)); },
         recusa("ATENÇÃO: A data emissão da nota de devolução não pode ser menor que a data faturamento do "
                "pedido devolvido! Pedido: 502 Data Faturamento: 20/01/2026")},
        {"7b cost object not of the account", 48,
         [&](db::TQuery& q) {
             campo(q, "CODIGO_EMPENHO", "3.1.01");
             campo(q, "CODIGO_OBJETO_CUSTO", 4);
         },
         recusa(TextosRegrasNota::kObjetoCusto), 1},
        {"7d inactive commitment", 49, [&](db::TQuery& q) { campo(q, "CODIGO_EMPENHO", "3.1.02"); },
         recusa(TextosRegrasNota::kContaContabil), 1},
        {"7 not with the separate chart", 49, [&](db::TQuery& q) { campo(q, "CODIGO_EMPENHO", "3.1.02"); },
         std::nullopt, 0},
        {"8 to a printing category", 50, [&](db::TQuery& q) { campo(q, "SEQUENCIAL_CATEGORIA_ENTRADA", 5); },
         recusa("Não é possível alterar a categoria 1 que não imprime nota, para a 5 que imprime!")},
        {"8 to an asset category", 50, [&](db::TQuery& q) { campo(q, "SEQUENCIAL_CATEGORIA_ENTRADA", 6); },
         recusa("Não é possível alterar a categoria 1 que Não Gera Patrimonio/Bem, para a 6 que Gera "
                "Patrimonio/Bem!")},
        {"8 between open categories", 50, [&](db::TQuery& q) { campo(q, "SEQUENCIAL_CATEGORIA_ENTRADA", 2); },
         std::nullopt},
        {"9a no key", 52, [](db::TQuery&) {},
         recusa(TextosRegrasNota::kChaveObrigatoria, mtWarning, true, "CHAVE_ACESSO_NFE"), 0, true},
        {"9 key edit disabled", 52, [](db::TQuery&) {}, std::nullopt, 0, false},
        {"9b series 1A", 53,
         [&](db::TQuery& q) {
             campo(q, "CHAVE_ACESSO_NFE", ChaveValida(53));
             campo(q, "SERIE", "1A");
         },
         recusa(TextosRegrasNota::kSerieNumerica, mtWarning, true, "SERIE"), 0, true},
        {"9c state without a row", 56, [&](db::TQuery& q) { campo(q, "CHAVE_ACESSO_NFE", ChaveValida(56)); },
         recusa("Estado (XX) Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por "
                "Favor "
                "Verifique o Cadastro!",
                mtWarning),
         0, true},
        {"9c state without its code", 57,
         [&](db::TQuery& q) { campo(q, "CHAVE_ACESSO_NFE", ChaveValida(57)); },
         recusa(
             "É Necessário informar o Código do Orgão Sefaz para o Estado PR, Essa Código deve ser informado "
             "no Cadastro de estado!",
             mtWarning),
         0, true},
        {"9d key of another number", 54,
         [&](db::TQuery& q) { campo(q, "CHAVE_ACESSO_NFE", ChaveValida(55)); },
         recusa(divergencia.c_str(), mtWarning, true, "CHAVE_ACESSO_NFE"), 0, true},
        {"9d key of the note", 55, [&](db::TQuery& q) { campo(q, "CHAVE_ACESSO_NFE", ChaveValida(55)); },
         std::nullopt, 0, true},
    };
    for (const Caso& c : casos) {
        db::TQuery& q = Nota(c.nota);
        c.edita(q);
        FormRegras form;
        form.plano = c.plano;
        form.chave = c.chave;
        EXPECT_EQ(VerificaCabecalhoNota(q, &form), c.esperado) << c.nome;
    }
    janela->Q_Nota_Entrada->Cancel();
}

TEST_F(RegrasCabecalhoTest, CodesFromTheTaxNumbersAndTheCostObjectWithoutCostCentre) {
    AddNota({.numero = 40});
    Db().Execute("INSERT INTO DURNA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES ('3.1.03', 'Sem centro')");
    Db().Execute(
        "INSERT INTO DURNA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
        "POSSUI_CENTRO_CUSTO, CODIGO_CONTA_SUPERIOR) VALUES (12, 1, '3.1.03', 'Sem centro', 0, NULL)");
    Abre();
    db::TQuery& q = Nota(40);
    q.FieldByName("CGC_FORNECEDOR")->SetValue("99.999.999/0001-99"); // no such supplier
    q.FieldByName("CODIGO_EMPENHO")->SetValue("3.1.03");
    q.FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(3);
    FormRegras form;
    form.plano = 1;
    EXPECT_FALSE(VerificaCabecalhoNota(q, &form));
    EXPECT_EQ(q.FieldByName("CODIGO_FORNECEDOR")->Value(), Variant(0));
    EXPECT_TRUE(q.FieldByName("CODIGO_OBJETO_CUSTO")->IsNull());
    q.FieldByName("CGC_FORNECEDOR")->SetValue("22.333.444/0001-55");
    EXPECT_FALSE(VerificaCabecalhoNota(q, &form));
    EXPECT_EQ(q.FieldByName("CODIGO_FORNECEDOR")->Value().AsInteger(0), 7);
    q.Cancel();
}

TEST_F(RegrasCabecalhoTest, ARefusedSaveStoresNothingAndKeepsTheEdits) {
    AddNota({.numero = 40});
    Abre();
    db::TQuery& q = Nota(40);
    janela->Q_Observacoes->Open(); // as opening the note does
    janela->Q_Observacoes->Edit();
    janela->Q_Observacoes->FieldByName("OBSERVACOES")->SetAsString("nova observação");
    q.FieldByName("VALOR_TOTAL")->SetAsFloat(123.45);
    q.FieldByName("DATA_EMISSAO")->SetValue(Variant::DateTime(rtl::EncodeDate(2026, 1, 16)));
    ui->ExpectMessage(TextosRegrasNota::kEmissaoEntrada);
    EXPECT_THROW(Grava(), rtl::EAbort);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(q.State(), db::dsEdit);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL")->AsFloat(), 123.45);
    EXPECT_FALSE(Db().InTransaction());
    EXPECT_EQ(Rows(Db(), "SELECT VALOR_TOTAL, NVL(OBSERVACOES, '-') FROM DURNA_MAT.NOTA_ENTRADA"
                         " WHERE SEQUENCIAL_NOTA_ENTRADA = 40"),
              std::vector<std::string>{"4000\t-"});

    // Put right, the same edits are stored with the observation, and the database's header update sees
    // the new entry date.
    q.FieldByName("DATA_ENTRADA")->SetValue(Variant::DateTime(rtl::EncodeDate(2026, 1, 18)));
    Grava();
    EXPECT_EQ(Rows(Db(), "SELECT VALOR_TOTAL, OBSERVACOES, TO_CHAR(DATA_LIVRO, 'DD/MM/YYYY')"
                         " FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 40"),
              std::vector<std::string>{"123.45\tnova observação\t18/01/2026"});
}

TEST_F(RegrasCabecalhoTest, ObservationsAreCutTo500Characters) {
    AddNota({.numero = 40});
    Abre();
    db::TQuery& q = Nota(40);
    janela->Q_Observacoes->Open();
    janela->Q_Observacoes->Edit();
    janela->Q_Observacoes->FieldByName("OBSERVACOES_ADICIONAIS")->SetAsString(std::string(600, 'a'));
    Grava();
    EXPECT_EQ(Value("SELECT LENGTH(OBSERVACOES_ADICIONAIS) FROM DURNA_MAT.NOTA_ENTRADA"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = 40")
                  .AsInteger(0),
              500);
    EXPECT_EQ(q.State(), db::dsBrowse);
}

} // namespace
