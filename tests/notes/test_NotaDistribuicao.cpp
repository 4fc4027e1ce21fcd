// The note's financial distribution, its table distribution and the close's check, as a user works on the
// "Financeiro" page of the note form.
#include <gtest/gtest.h>

#include "notes/NotaDistribuicaoCusto.h"
#include "notes/U_NotasEntradaDetalheCusto.h"
#include "tests/notes/NotaDetalheFixture.h"

using namespace vcl;
using rtl::Variant;

namespace {

class NotaDistribuicaoTest : public NotaDetalheTest {
protected:
    long long Nota() const { return notas.at("origem M"); }
    void Sql(const std::string& sql) { Db().Execute(sql, {{"N", Variant(Nota())}}); }
    Variant Um(const std::string& sql) { return Value(sql, {{"N", Variant(Nota())}}); }
    // Only the row of 750 stays: 500 left to distribute.
    void DeixaSaldo() {
        Sql("DELETE FROM DURNA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND VALOR = 500");
    }
    // Before the form closes: the header's changes dropped and the rest distributed on a row of its own,
    // which Completa takes away again.
    void Fecha(TF_NotasEntradaDetalhe& f) {
        if (f.MainTable->State() == db::dsEdit)
            f.MainTable->Cancel();
        Sql("INSERT INTO DURNA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, "
            "VALOR, ORIGEM)"
            " SELECT 999, N.SEQUENCIAL_NOTA_ENTRADA, N.VALOR_TOTAL - (SELECT NVL(SUM(C.VALOR), 0)"
            " FROM DURNA_MAT.NOTA_ENTRADA_CUSTO C WHERE C.SEQUENCIAL_NOTA_ENTRADA = "
            "N.SEQUENCIAL_NOTA_ENTRADA), 'M'"
            " FROM DURNA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N");
    }
    void Completa() {
        Db().Execute("DELETE FROM DURNA_MAT.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = 999");
    }
    static TDistribuicaoCustoNota& D(TF_NotasEntradaDetalhe& f) { return *f.Distribuicao; }
    static TF_NotasEntradaDetalheCusto& Linha(TF_NotasEntradaDetalhe& f) {
        return *f.Distribuicao->F_NotasEntradaDetalheCusto;
    }
};

TEST_F(NotaDistribuicaoTest, RightsOfTheEmployeeOverTheTitlesOfTheNote) {
    Abre();
    struct Caso {
        const char* nome;
        Variant permite;      // PERMITE_EXCLUIR_DISTRIB_FIN; "none": no employee row
        Variant alterar;      // ALTERAR_DISTRIBUICAO
        int aprovacao;        // APROVACAO_PAGAMENTO
        const char* situacao; // the note's title: situation and origin ("" none)
        const char* origem;
        const char* adiciona; // the refusal, nullptr: the row form opens
        const char* modifica;
        const char* exclui;
    } casos[] = {
        {"no employee row", Variant("none"), Variant(), 1, "", "M", nullptr, TextosDistribuicao::kAlterar,
         TextosDistribuicao::kExcluir},
        {"employee may not", Variant(0), Variant(1), 1, "", "M", nullptr, TextosDistribuicao::kAlterar,
         TextosDistribuicao::kExcluir},
        {"approved title", Variant(1), Variant(0), 1, "A", "M", TextosDistribuicao::kAlterarAprovados,
         TextosDistribuicao::kAlterarAprovados, TextosDistribuicao::kExcluirAprovados},
        {"visaed title", Variant(1), Variant(0), 1, "V", "M", TextosDistribuicao::kAlterarAprovados,
         TextosDistribuicao::kAlterarAprovados, TextosDistribuicao::kExcluirAprovados},
        {"approved title of origin P", Variant(1), Variant(0), 1, "A", "P", nullptr, nullptr, nullptr},
        {"title waiting", Variant(1), Variant(0), 1, "N", "M", nullptr, nullptr, nullptr},
        {"approval off", Variant(1), Variant(0), 0, "A", "M", nullptr, nullptr, nullptr},
        {"may change approved", Variant(1), Variant(1), 1, "A", "M", nullptr, nullptr, nullptr},
    };
    DeixaSaldo();
    const Variant funcionario =
        Value("SELECT ID_FUNCIONARIO FROM DURNA_RH.FUNCIONARIO WHERE USERNAME = USER");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The saves of the header commit: each case writes its rows afresh.
        Sql("DELETE FROM DURNA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
        Db().Execute("DELETE FROM DURNA_RH.FUNCIONARIO WHERE USERNAME = USER");
        if (c.permite.AsString() != "none")
            Db().Execute(
                "INSERT INTO DURNA_RH.FUNCIONARIO (ID_FUNCIONARIO, USERNAME, PERMITE_EXCLUIR_DISTRIB_FIN,"
                " ALTERAR_DISTRIBUICAO) VALUES (:I, USER, :P, :A)",
                {{"I", funcionario}, {"P", c.permite}, {"A", c.alterar}});
        SetConfig("APROVACAO_PAGAMENTO", c.aprovacao);
        // The title is the second of two: the check does not depend on where the title list stands.
        if (*c.situacao)
            for (const char* s : {"N", c.situacao})
                Db().Execute("INSERT INTO DURNA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
                             " SEQUENCIAL_NOTA_ENTRADA, VALOR, ORIGEM, SITUACAO_APROVACAO)"
                             " VALUES (DURNA_FIN.SQ_TITULO_PAGAR.NEXTVAL, 1, :N, 100, :O, :S)",
                             {{"N", Variant(Nota())}, {"O", Variant(c.origem)}, {"S", Variant(s)}});
        AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
            f.Q_Titulo_Pagar->Last();
            auto tenta = [&](TSpeedButton* b, const char* recusa, bool exclui) {
                if (recusa)
                    ui->ExpectMessage(recusa);
                else if (exclui)
                    ui->ExpectMessage("Deseja excluir registro?", mrNo);
                else
                    ui->ExpectModal("F_NotasEntradaDetalheCusto", [&](TCustomForm& r) {
                        // A new row is a change of the row form.
                        if (b == D(f).b_AdicionaCusto)
                            ui->ExpectMessage("Dados alterados", mrNo);
                        r.ModalResult = mrCancel;
                    });
                b->Click();
                EXPECT_TRUE(ui->Done()) << b->Name() << ": " << ui->Pending();
                if (f.Q_DistribuicaoCusto->State() != db::dsBrowse)
                    f.Q_DistribuicaoCusto->Cancel();
            };
            tenta(D(f).b_AdicionaCusto, c.adiciona, false);
            tenta(D(f).b_ModificaCusto, c.modifica, false);
            tenta(D(f).b_ExcluiCusto, c.exclui, true);
            Fecha(f);
        });
        Completa();
    }
}

TEST_F(NotaDistribuicaoTest, ARowOfAnItemsAllocationIsChangedThroughTheItem) {
    Sql("INSERT INTO DURNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, "
        "SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (1, :N, '3.1.02', 2, 10)");
    Abre();
    AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
        ASSERT_EQ(f.Q_DistribuicaoCusto->FieldByName("CODIGO_EMPENHO")->AsString(), "3.1.02");
        for (TSpeedButton* b : {D(f).b_ModificaCusto, D(f).b_ExcluiCusto}) {
            ui->ExpectMessage(TextosDistribuicao::kOrigemItem);
            b->Click();
            EXPECT_TRUE(ui->Done()) << b->Name() << ": " << ui->Pending();
        }
    });
    EXPECT_EQ(Um("SELECT COUNT(*) FROM DURNA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = :N")
                  .AsInteger(0),
              2);
}

TEST_F(NotaDistribuicaoTest, ANewRowStartsWithTheRest) {
    Abre();
    struct Caso {
        const char* nome;
        std::vector<std::string> preparo;
        Variant valor; // Null: refused for lack of balance
    } casos[] = {
        {"nothing left", {}, Variant()},
        {"over-distributed",
         {"UPDATE DURNA_MAT.NOTA_ENTRADA_CUSTO SET VALOR = 550 WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND VALOR "
          "= 500"},
         Variant(-50.0)},
        {"note of value 0",
         {"DELETE FROM DURNA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
          "UPDATE DURNA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = :N"},
         Variant(0.0)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Db().StartTransaction();
        for (const std::string& s : c.preparo)
            Sql(s);
        janela->Free();
        janela = nullptr;
        F_NotasEntrada = nullptr;
        Abre();
        AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
            if (c.valor.IsNull()) {
                ui->ExpectMessage(TextosDistribuicao::kSemSaldo);
            } else {
                ui->ExpectModal("F_NotasEntradaDetalheCusto", [&](TCustomForm& r) {
                    EXPECT_DOUBLE_EQ(f.Q_DistribuicaoCusto->FieldByName("VALOR")->AsFloat(),
                                     c.valor.AsFloat(0));
                    EXPECT_EQ(f.Q_DistribuicaoCusto->FieldByName("ORIGEM")->AsString(), "M");
                    EXPECT_EQ(f.Q_DistribuicaoCusto->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(),
                              Nota());
                    ui->ExpectMessage("Dados alterados", mrNo);
                    r.ModalResult = mrCancel;
                });
            }
            D(f).b_AdicionaCusto->Click();
            EXPECT_TRUE(ui->Done()) << ui->Pending();
            if (f.Q_DistribuicaoCusto->State() != db::dsBrowse)
                f.Q_DistribuicaoCusto->Cancel();
            Fecha(f);
        });
        Db().Rollback();
    }
}

TEST_F(NotaDistribuicaoTest, SaveRulesAsATable) {
    DeixaSaldo();
    Db().Execute(
        "INSERT INTO DURNA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES ('3.1.04',"
        " 'Sem centro de custo', 1)");
    Db().Execute(
        "INSERT INTO DURNA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO,"
        " POSSUI_CENTRO_CUSTO, CODIGO_CONTA_SUPERIOR) VALUES (6, 1, '3.1.04', 'Sem centro', 0, 1)");
    Abre();
    struct Caso {
        const char* nome;
        int unificado;
        const char* empenho;
        Variant objeto;
        const char* conta;
        const char* mensagem; // nullptr: stored
        Variant objetoGravado = Variant();
        Variant contaGravada = Variant();
    } casos[] = {
        {"object not linked to the commitment", 0, "3.1.01", Variant(2), nullptr,
         "Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"},
        {"revenue commitment", 0, "4.1.01", Variant(1), nullptr,
         "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
        {"account with children", 0, "3.1.01", Variant(1), "3.1", "Conta Contábil não é do último nível !"},
        {"unknown account", 0, "3.1.01", Variant(1), "9.9", "Conta Contábil inválida !"},
        {"separate chart stores the account", 0, "3.1.01", Variant(1), "3.1.01", nullptr, Variant(1),
         Variant(2)},
        // Under the unified chart the commitment's exit makes the account the commitment's number.
        {"object not tied to the account", 1, "3.1.02", Variant(3), "3.1.02",
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
        {"account without cost centre clears the object", 1, "3.1.04", Variant(3), "3.1.04", nullptr,
         Variant(), Variant(6)},
        {"account with cost centre and no tied object", 1, "3.1.03", Variant(3), "3.1.03", nullptr,
         Variant(3), Variant(4)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetConfig("PLANO_CONTAS_UNIFICADO", c.unificado);
        AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
            ui->ExpectModal("F_NotasEntradaDetalheCusto", [&](TCustomForm& r) {
                db::TDataSet* q = f.Q_DistribuicaoCusto;
                q->FieldByName("CODIGO_EMPENHO")->SetValue(Variant(c.empenho));
                q->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(c.objeto);
                if (c.conta)
                    q->FieldByName("CONTA")->SetValue(Variant(c.conta));
                if (c.mensagem)
                    ui->ExpectMessage(c.mensagem);
                Input::Click(*Linha(f).B_Grava);
                if (c.mensagem) {
                    EXPECT_EQ(r.ModalResult(), mrNone);
                    EXPECT_EQ(q->State(), db::dsInsert); // the row form keeps its values
                    r.ModalResult = mrCancel;
                    ui->ExpectMessage("Dados alterados", mrNo);
                }
            });
            D(f).b_AdicionaCusto->Click();
            EXPECT_TRUE(ui->Done()) << ui->Pending();
            Fecha(f);
        });
        Completa();
        auto linhas =
            Rows(Db(),
                 "SELECT CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL FROM DURNA_MAT.NOTA_ENTRADA_CUSTO"
                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND VALOR = 500",
                 {{"N", Variant(Nota())}});
        if (c.mensagem) {
            EXPECT_TRUE(linhas.empty());
        } else {
            ASSERT_EQ(linhas.size(), 1u);
            EXPECT_EQ(linhas[0], c.objetoGravado.AsString() + "\t" + c.contaGravada.AsString());
            DeixaSaldo();
        }
    }
}

TEST_F(NotaDistribuicaoTest, TheCloseChecksTheDistributionOnlyOnTheFinancialPage) {
    DeixaSaldo();
    Abre();
    // Left from the items page, a distribution that does not add up holds nobody back.
    AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
        ASSERT_TRUE(f.TabSheet9->TabVisible());
        Input::SelectTab(*f.PageControl1, *f.TabSheet2);
        f.ModalResult = mrCancel;
        EXPECT_TRUE(f.ModalDone());
    });
    AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
        Input::SelectTab(*f.PageControl1, *f.TabSheet9);
        ui->ExpectMessage(
            "O total do rateio custo ( 750,00 ) não confere com o \nvalor da nota ( 1.250,00 ) !");
        f.ModalResult = mrCancel;
        EXPECT_FALSE(f.ModalDone());
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet9);
        EXPECT_EQ(f.MainTable->State(), db::dsEdit);
        // A fraction of a cent from the goods' difference is no difference.
        Sql("INSERT INTO DURNA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, "
            "VALOR, ORIGEM)"
            " VALUES (999, :N, 500, 'M')");
        f.dif_mercadoria = 0.1 + 0.2 - 0.3;
        f.MainTable->Cancel();
    });
}

TEST_F(NotaDistribuicaoTest, DistributionByTable) {
    SetConfig("PLANO_CONTAS_UNIFICADO", 1);
    Abre();
    const long long seq = notas.at("sem estoque");
    auto valores = [&] {
        return Rows(Db(),
                    "SELECT CODIGO_EMPENHO, VALOR FROM DURNA_MAT.NOTA_ENTRADA_CUSTO WHERE "
                    "SEQUENCIAL_NOTA_ENTRADA = :N"
                    " ORDER BY CODIGO_EMPENHO",
                    {{"N", Variant(seq)}});
    };
    const std::vector<std::string> antes = valores();
    AbreNota("sem estoque", [&](TF_NotasEntradaDetalhe& f) {
        ASSERT_TRUE(f.Panel19->Visible());
        // An empty table code only saves the header.
        f.MainTable->FieldByName("DOCUMENTO")->SetValue(Variant("TAB-1"));
        D(f).SpeedButton12->Click();
        EXPECT_EQ(Value("SELECT DOCUMENTO FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                        {{"N", Variant(seq)}})
                      .AsString(),
                  "TAB-1");
        Input::Type(*D(f).Edit2, "1");
        ui->ExpectMessage("Deseja incluir a Distribuição Financeira com base na Tabela ?", mrNo);
        D(f).SpeedButton12->Click();
        EXPECT_EQ(valores(), antes);
        ui->ExpectMessage("Deseja incluir a Distribuição Financeira com base na Tabela ?", mrYes);
        D(f).SpeedButton12->Click();
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(valores(), (std::vector<std::string>{"3.1.01\t750", "3.1.02\t500"}));
        EXPECT_EQ(f.Q_DistribuicaoCusto->RecordCount(), 2);
        // Before the cost system's start the table is refused.
        f.MainTable->FieldByName("DATA_ENTRADA")->SetValue(rtl::EncodeDate(2024, 12, 31));
        ui->ExpectMessage(TextosDistribuicao::kSistemaCusto);
        D(f).SpeedButton12->Click();
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        f.MainTable->Cancel();
    });
}

} // namespace
