// Occurrences as a user records and deletes them on the title form: the complement each kind asks for, the
// permissions, the delete rules, the title's reload after each change, the observation viewer and the
// settlement-cancellation history.
#include <gtest/gtest.h>

#include "frame/U_DURNA.h"
#include "payables/title/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/title/U_Titulo_Pagar_Ocorrencia.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Backend.h"
#include "tests/payables/title/TitleSubRecordFixture.h"

using rtl::Variant;
using vcl::TCustomForm;

namespace {

class TitleOccurrencesTest : public TitleSubRecordFixture {
protected:
    void SetUp() override {
        TitleSubRecordFixture::SetUp();
        Db().ExecuteScript(
            "UPDATE DURNA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 1;\n"
            "INSERT INTO DURNA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
            "TIPO_COMPLEMENTO,"
            " CAMPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (1, 'Prorrogação', 1, 'D', 'V', 1);\n"
            "INSERT INTO DURNA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
            "TIPO_COMPLEMENTO,"
            " CAMPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (2, 'Troca de número', 1, 'C', 'U', 1);\n"
            "INSERT INTO DURNA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
            "ATUALIZA_TITULO)"
            " VALUES (3, 'Contato com o fornecedor', 0, 0);\n"
            "INSERT INTO DURNA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
            "TIPO_COMPLEMENTO,"
            " CAMPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (4, 'Número do banco', 1, 'C', 'G', 0);\n"
            "INSERT INTO DURNA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
            "TIPO_COMPLEMENTO,"
            " ATUALIZA_TITULO) VALUES (5, 'Restrita', 1, 'V', 0);\n"
            "INSERT INTO DURNA_FIN.OCORRENCIA_PAGAR_USUARIO VALUES (5, 'OUTRO');\n");
        AddTitulo({.chave = 1});
    }
    // The entry window opened by "Adiciona": `work` fills it.
    void Adiciona(TF_Titulo_Pagar_Detalhe& f,
                  const std::function<void(TF_Titulo_Pagar_Detalhe_Ocorrencia&)>& work) {
        ui->ExpectModal("F_Titulo_Pagar_Detalhe_Ocorrencia",
                        [&](TCustomForm&) { work(*F_Titulo_Pagar_Detalhe_Ocorrencia); });
        vcl::Input::SelectTab(*f.PageControl1, *f.TabSheet5);
        vcl::Input::Click(*f.b_add_ocorrencia);
    }
    void Codigo(TF_Titulo_Pagar_Detalhe_Ocorrencia& o, const std::string& codigo) {
        vcl::Input::Type(*o.DBEdit1, codigo);
        vcl::Input::Focus(*o.DBMemo1);
    }
    void AddHistorico(int id, int ocorrencia, const std::string& criacao, const Variant& nota = {},
                      const Variant& origem = {}, const std::string& observacao = "") {
        Db().Execute(
            "INSERT INTO DURNA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR,"
            " SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO,"
            " SEQUENCIAL_NOTA_ENTRADA, ORIGEM) VALUES (:I, :O, 1, TO_DATE(:C, 'DD/MM/YYYY HH24:MI'), 'NOTAS',"
            " '.', :OBS, TO_DATE(:C, 'DD/MM/YYYY HH24:MI'), :N, :ORIGEM)",
            {{"I", id},
             {"O", ocorrencia},
             {"C", criacao},
             {"OBS", observacao},
             {"N", nota},
             {"ORIGEM", origem}});
    }
    int64_t Historicos() { return Value("SELECT COUNT(*) FROM DURNA_FIN.HISTORICO_OCORRENCIA").AsInteger(); }
};

TEST_F(TitleOccurrencesTest, EachKindTakesItsComplement) {
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        // No complement: "." and the edit closed.
        Adiciona(f, [&](TF_Titulo_Pagar_Detalhe_Ocorrencia& o) {
            EXPECT_FALSE(o.DBDateEdit1->Enabled);
            Codigo(o, "3");
            EXPECT_EQ(o.DBText1->Caption(), "Contato com o fornecedor");
            EXPECT_FALSE(o.AdrockMaskEdit1->Enabled);
            EXPECT_EQ(f.Q_HistoricoOcorrencia->FieldByName("COMPLEMENTO")->AsString(), ".");
            vcl::Input::Click(*o.B_Grava);
        });
        // The bank's number is taken by the database: nothing to type.
        Adiciona(f, [&](TF_Titulo_Pagar_Detalhe_Ocorrencia& o) {
            Codigo(o, "4");
            EXPECT_FALSE(o.AdrockMaskEdit1->Enabled);
            EXPECT_EQ(o.AdrockMaskEdit1->Text(), ".");
            vcl::Input::Click(*o.B_Grava);
        });
        // A new title number starts from the current one.
        Adiciona(f, [&](TF_Titulo_Pagar_Detalhe_Ocorrencia& o) {
            Codigo(o, "2");
            EXPECT_TRUE(o.AdrockMaskEdit1->Enabled);
            EXPECT_EQ(o.AdrockMaskEdit1->Text(), "T-1");
            o.AdrockMaskEdit1->Text = ""; // the person clears it
            ui->ExpectMessage("Por Favor informe o Complemento!");
            vcl::Input::Click(*o.B_Grava);
            vcl::Input::Type(*o.AdrockMaskEdit1, "T-9");
            vcl::Input::Click(*o.B_Grava);
        });
        // The database changed the number: the title shows it with nothing pending and nothing written.
        EXPECT_EQ(q->FieldByName("NUMERO_TITULO")->AsString(), "T-9");
        EXPECT_FALSE(q->UpdatesPending());
        EXPECT_FALSE(RegistroAlterado(q));
        EXPECT_FALSE(f.DBEdit1->Enabled); // the header stays locked
        // A date is kept as its eight digits.
        Adiciona(f, [&](TF_Titulo_Pagar_Detalhe_Ocorrencia& o) {
            Codigo(o, "1");
            vcl::Input::Type(*o.AdrockMaskEdit1, "25042026");
            EXPECT_EQ(f.Q_HistoricoOcorrencia->FieldByName("COMPLEMENTO")->AsString(), "25042026");
            vcl::Input::Click(*o.B_Grava);
        });
        EXPECT_EQ(rtl::DateToStr(q->FieldByName("DATA_VENCIMENTO")->AsDateTime()), "25/04/2026");
        // The list's audit text of the title, composed as the history row is stored.
        EXPECT_EQ(registro->Log_Durna.rfind("Chave: 1; Emissao: 01/03/2026; Vencimento: ", 0), 0u)
            << registro->Log_Durna;
        EXPECT_EQ(f.Q_HistoricoOcorrencia->RecordCount(), 4);
        vcl::Input::Click(*f.B_Sair);
    });
    EXPECT_EQ(
        Rows(Db(), "SELECT ID_OCORRENCIA_PAGAR, COMPLEMENTO, USUARIO FROM DURNA_FIN.HISTORICO_OCORRENCIA"
                   " ORDER BY ID_HISTORICO_OCORRENCIA"),
        (std::vector<std::string>{"3\t.\tNOTAS", "4\t.\tNOTAS", "2\tT-9\tNOTAS", "1\t25042026\tNOTAS"}));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.CLAUSULA_IN").AsInteger(), 0);
}

TEST_F(TitleOccurrencesTest, AnOccurrenceTheUserMayNotUseIsRefused) {
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        Adiciona(f, [&](TF_Titulo_Pagar_Detalhe_Ocorrencia& o) {
            ui->ExpectMessage(
                "Operação não permitida! Usuário: \"NOTAS\", não tem permissão na oocorrencia a pagar: "
                "\"Restrita\".  Por favor, verifique!");
            Codigo(o, "5");
            EXPECT_EQ(o.ActiveControl(), o.DBEdit1);
            // Saving repeats the check.
            ui->ExpectMessage("não tem permissão na oocorrencia a pagar: \"Restrita\"");
            vcl::Input::Click(*o.B_Grava);
            ui->ExpectMessage("Dados alterados. Deseja gravar o registro?", vcl::mrNo);
            vcl::Input::Click(*o.B_Sair);
        });
        vcl::Input::Click(*f.B_Sair);
    });
    EXPECT_EQ(Historicos(), 0);
}

TEST_F(TitleOccurrencesTest, DeletingFollowsTheRules) {
    AddHistorico(1, 1, "05/03/2026 10:00");
    AddHistorico(2, 2, "06/03/2026 10:00");
    AddHistorico(3, 3, "07/03/2026 10:00", 55, std::string("A"), "(CVF) vencimento fixo");
    AddHistorico(4, 3, "08/03/2026 10:00");
    Db().Execute("INSERT INTO DURNA_FIN.OCORRENCIA_LOGISTICA VALUES (77, 4)");
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        vcl::Input::SelectTab(*f.PageControl1, *f.TabSheet5);
        auto exclui = [&](int id) {
            ASSERT_TRUE(f.Q_HistoricoOcorrencia->Locate("ID_HISTORICO_OCORRENCIA", id));
            vcl::Input::Click(*f.b_del_ocorrencia);
        };
        // The older of two title-updating occurrences waits for the newer.
        ui->ExpectMessage("Deseja excluir registro?", vcl::mrYes).ExpectMessage("Exclusão Não Permitida!");
        exclui(1);
        ui->ExpectMessage("Deseja excluir registro?", vcl::mrYes)
            .ExpectMessage(
                "A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo");
        exclui(3);
        ui->ExpectMessage("A Ocorrência pertence a Ocorrência de Logística (77).");
        exclui(4);
        ui->ExpectMessage("Deseja excluir registro?", vcl::mrYes);
        exclui(2);
        ui->ExpectMessage("Deseja excluir registro?", vcl::mrYes);
        exclui(1);
        EXPECT_FALSE(q->UpdatesPending());
        // Without the employee's right nothing goes.
        Db().Execute("UPDATE DURNA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 0");
        ui->ExpectMessage("Usuário não possui permissão para excluir a Ocorrência !");
        exclui(4);
        vcl::Input::Click(*f.B_Sair);
    });
    EXPECT_EQ(Rows(Db(), "SELECT ID_HISTORICO_OCORRENCIA FROM DURNA_FIN.HISTORICO_OCORRENCIA ORDER BY 1"),
              (std::vector<std::string>{"3", "4"}));
}

TEST_F(TitleOccurrencesTest, TheObservationViewerAndTheCancellationHistory) {
    AddHistorico(1, 3, "05/03/2026 10:00", {}, {}, "Fornecedor pediu mais prazo");
    Db().Execute(
        "INSERT INTO DURNA_FIN.HISTORICO_CANCELAMENTO_LIQUIDA VALUES (1, 'P', 1, TO_DATE('02/03/2026',"
        " 'DD/MM/YYYY'), 'NOTAS', 10, TO_DATE('03/03/2026', 'DD/MM/YYYY'))");
    Db().Execute(
        "INSERT INTO DURNA_FIN.HISTORICO_CANCELAMENTO_LIQUIDA VALUES (2, 'P', 1, TO_DATE('04/03/2026',"
        " 'DD/MM/YYYY'), 'NOTAS', 1234.5, TO_DATE('05/03/2026', 'DD/MM/YYYY'))");
    Db().Execute(
        "INSERT INTO DURNA_FIN.HISTORICO_CANCELAMENTO_LIQUIDA VALUES (3, 'R', 1, NULL, 'NOTAS', 1, NULL)");
    Altera(1, [&](TF_Titulo_Pagar_Detalhe& f) {
        vcl::Input::SelectTab(*f.PageControl1, *f.TabSheet5);
        ui->ExpectModal("F_Titulo_Pagar_Ocorrencia", [&](TCustomForm& viewer) {
            auto& o = dynamic_cast<TF_Titulo_Pagar_Ocorrencia&>(viewer);
            EXPECT_EQ(o.mObservacao->Lines->Text(), "Fornecedor pediu mais prazo\n");
            vcl::Input::Click(*o.B_Sair);
        });
        vcl::Input::ClickCell(*f.DBGrid8, 0, 4);
        ASSERT_EQ(f.Q_HistoricoCancelamento->RecordCount(), 2);
        f.Q_HistoricoCancelamento->First();
        EXPECT_EQ(f.Q_HistoricoCancelamento->FieldByName("VALOR")->DisplayText(), "1.234,50");
        vcl::Input::Click(*f.B_Sair);
    });
}

} // namespace
