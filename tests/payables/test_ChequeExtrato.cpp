// The bank window's cheque positions and statement histories as a user edits them: a position typed and the
// dialog left at once, the year's two choices, a history's defaults, its description check and the kind of
// its credit and debit histories.
#include <gtest/gtest.h>

#include "payables/U_Banco.h"
#include "payables/U_Banco_Detalhe_Extrato_Bancario.h"
#include "payables/U_Detalhe_Banco_Cheque.h"
#include "platform/vcl/Backend.h"
#include "platform/vcl/FormDump.h"
#include "tests/payables/PayablesFixture.h"
#include "tests/support/LayoutCheck.h"

using vcl::TCustomForm;

namespace {

namespace T = ExtratoBancarioTextos;

class ChequeExtratoTest : public PayablesFixture {
protected:
    void SetUp() override {
        PayablesFixture::SetUp();
        for (const char* sql : {
                 "INSERT INTO DURNA_FIN.BANCO (CODIGO_BANCO, NOME, ANO_QUANTIDADE_CASAS, "
                 "DESCRICAO_VENCIMENTO)"
                 " VALUES (1, 'Banco do Brasil', 4, 'BOM PARA ')",
                 "INSERT INTO DURNA_FIN.ESPECIE_MOVIMENTO VALUES (1, 'Créditos', 'C')",
                 "INSERT INTO DURNA_FIN.ESPECIE_MOVIMENTO VALUES (2, 'Débitos', 'D')",
                 "INSERT INTO DURNA_FIN.HISTORICO_BANCARIO VALUES (10, 'DEPOSITO', 1)",
                 "INSERT INTO DURNA_FIN.HISTORICO_BANCARIO VALUES (20, 'TARIFA', 2)",
             })
            Db().Execute(sql);
        lista = vcl::CreateForm<TF_Banco>(vcl::Application, F_Banco);
        lista->Show();
        detalhe = lista->F_Banco_Detalhe;
    }
    // Opens bank 1 in its window; `work` acts there, then the bank is saved.
    void Altera(const std::function<void()>& work) {
        ui->ExpectModal("F_Banco_Detalhe", [&](TCustomForm&) {
            work();
            vcl::Input::Click(*detalhe->B_Grava);
        });
        vcl::Input::Click(*lista->B_Altera);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    }
    std::vector<std::string> Historicos() {
        return Rows(Db(), "SELECT CODIGO_BANCO, HISTORICO_CORRESPONDENTE, FORMA_BUSCA_HIST_BANCARIO,"
                          " CODIGO_HISTORICO_BANCARIO, CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO"
                          " FROM DURNA_FIN.HISTORICO_CONCILIACAO_EXTRATO ORDER BY 1");
    }
    TF_Banco* lista = nullptr;
    TF_Banco_Detalhe* detalhe = nullptr;
};

TEST_F(ChequeExtratoTest, TheDialogsOpenAsTheirExpectedDumps) {
    auto confere = [](TCustomForm& f) {
        const vcl::TDumpMatch m =
            vcl::MatchDump(vcl::DumpForm(f),
                           std::string(NOTAS_SOURCE_DIR) + "/tests/payables/expected/" + f.Name() + ".txt");
        EXPECT_TRUE(m.Ok) << f.Name() << ": " << m.Message;
        EXPECT_TRUE(layout::LaidOut(f));
    };
    confere(dynamic_cast<TCustomForm&>(*detalhe->F_Banco_Detalhe_Extrato_Bancario));
    confere(*vcl::NewForm<TF_Detalhe_Banco_Cheque_Vencimento>(detalhe));
    confere(*vcl::NewForm<TF_Detalhe_Banco_Cheque_Ano>(detalhe));
}

TEST_F(ChequeExtratoTest, APositionTypedAndLeftAtOnceIsSavedWithTheBank) {
    Altera([&] {
        vcl::Input::SelectTab(*detalhe->PageControl1, *detalhe->TabCheque);
        ui->ExpectModal("F_Detalhe_Banco_Cheque_Valores", [&](TCustomForm& f) {
            auto& d = dynamic_cast<TF_Detalhe_Banco_Cheque_Valores&>(f);
            EXPECT_EQ(d.Caption(), "Detalhes do Valor...");
            EXPECT_EQ(f.ActiveControl(), d.DBEdtLinha);
            vcl::Input::Type(*d.DBEdtColuna, "45");
            vcl::Input::Type(*d.DBEdtLinha, "3");
            vcl::Input::Click(*d.B_Sair);
        });
        vcl::Input::Click(*detalhe->b_valor);
        ui->ExpectModal("F_Detalhe_Banco_Cheque_Ano", [&](TCustomForm& f) {
            auto& d = dynamic_cast<TF_Detalhe_Banco_Cheque_Ano&>(f);
            EXPECT_EQ(d.DBLookupComboBox1->ListItems(), (std::vector<std::string>{"4 - AAAA", "2 - AA"}));
            vcl::Input::Choose(*d.DBLookupComboBox1, 1);
            vcl::Input::Click(*d.B_Sair);
        });
        vcl::Input::Click(*detalhe->b_ano);
        ui->ExpectModal("F_Detalhe_Banco_Cheque_Vencimento", [&](TCustomForm& f) {
            auto& d = dynamic_cast<TF_Detalhe_Banco_Cheque_Vencimento&>(f);
            EXPECT_EQ(d.DbDescricao->Text(), "BOM PARA ");
            vcl::Input::Type(*d.DbDescricao, "PARA ");
            vcl::Input::Click(*d.B_Sair);
        });
        vcl::Input::Click(*detalhe->btVencimento);
        // Nothing is stored before the bank is saved.
        EXPECT_EQ(Value("SELECT NVL(LINHA_VALOR, 0) FROM DURNA_FIN.BANCO WHERE CODIGO_BANCO = 1").AsInteger(),
                  0);
    });
    EXPECT_EQ(Rows(Db(), "SELECT LINHA_VALOR, COLUNA_VALOR, ANO_QUANTIDADE_CASAS, DESCRICAO_VENCIMENTO"
                         " FROM DURNA_FIN.BANCO WHERE CODIGO_BANCO = 1"),
              (std::vector<std::string>{"3\t45\t2\tPARA "}));
}

// Line and column are spin edits: the arrow keys step them by one from what they hold.
TEST_F(ChequeExtratoTest, ThePositionsStepWithTheArrowKeys) {
    Altera([&] {
        vcl::Input::SelectTab(*detalhe->PageControl1, *detalhe->TabCheque);
        ui->ExpectModal("F_Detalhe_Banco_Cheque_Extenso", [&](TCustomForm& f) {
            auto& d = dynamic_cast<TF_Detalhe_Banco_Cheque_Extenso&>(f);
            EXPECT_EQ(d.DBEdtLinha->ClassName(), "TDBSpinEdit");
            vcl::Input::Type(*d.DBEdtLinha, "7");
            vcl::Input::Key(*d.DBEdtLinha, vcl::VK_UP);
            vcl::Input::Key(*d.DBEdtLinha, vcl::VK_UP);
            EXPECT_EQ(d.DBEdtLinha->Text(), "9");
            vcl::Input::Key(*d.DBEdtColuna, vcl::VK_UP);
            vcl::Input::Key(*d.DBEdtColuna, vcl::VK_UP);
            vcl::Input::Key(*d.DBEdtColuna, vcl::VK_DOWN);
            // Only whole numbers are typed.
            vcl::Input::Append(*d.DBEdtColuna, "2,5");
            EXPECT_EQ(d.DBEdtColuna->Text(), "125");
            vcl::Input::Click(*d.B_Sair);
        });
        vcl::Input::Click(*detalhe->b_extenso1);
    });
    EXPECT_EQ(
        Rows(Db(), "SELECT LINHA_EXTENSO1, COLUNA_EXTENSO1 FROM DURNA_FIN.BANCO WHERE CODIGO_BANCO = 1"),
        (std::vector<std::string>{"9\t125"}));
}

TEST_F(ChequeExtratoTest, AHistoryIsCheckedForItsTextAndTheKindOfItsHistories) {
    auto* h = dynamic_cast<TF_Banco_Detalhe_Extrato_Bancario*>(detalhe->F_Banco_Detalhe_Extrato_Bancario);
    Altera([&] {
        vcl::Input::SelectTab(*detalhe->PageControl1, *detalhe->TabExtratoBancario);
        ui->ExpectModal("F_Banco_Detalhe_Extrato_Bancario", [&](TCustomForm&) {
            db::TDataSet* q = detalhe->Q_HistConcBanco;
            // A new history: exact text, statement updated.
            EXPECT_EQ(q->FieldByName("FORMA_BUSCA_HIST_BANCARIO")->AsInteger(), 0);
            EXPECT_TRUE(h->DBCheckBox1->Checked());
            EXPECT_EQ(h->ActiveControl(), h->DBEdit1);
            // A debit history is no credit history, but is a debit one.
            ui->ExpectMessage(T::NaoCredito);
            vcl::Input::Type(*h->DBEdit2, "20");
            vcl::Input::Focus(*h->DBEdit3);
            EXPECT_EQ(h->ActiveControl(), h->DBEdit2);
            ui->ExpectMessage(T::HistoricoInexistente);
            vcl::Input::Type(*h->DBEdit2, "99");
            vcl::Input::Focus(*h->DBEdit3);
            vcl::Input::Type(*h->DBEdit2, "10");
            vcl::Input::Type(*h->DBEdit3, "20");
            vcl::Input::Focus(*h->DBEdit1);
            EXPECT_EQ(q->FieldByName("DESC_HIST_CRE")->AsString(), "DEPOSITO");
            EXPECT_EQ(q->FieldByName("DESC_HIST_DEB")->AsString(), "TARIFA");
            // Clearing a code clears its description.
            vcl::Input::Type(*h->DBEdit3, "\b");
            vcl::Input::Focus(*h->DBEdit1);
            EXPECT_TRUE(q->FieldByName("DESC_HIST_DEB")->IsNull());
            // The statement text is required.
            ui->ExpectMessage(T::DescricaoObrigatoria);
            vcl::Input::Click(*h->B_Grava);
            EXPECT_TRUE(Historicos().empty());
            vcl::Input::Type(*h->DBEdit1, "dep cheque");
            vcl::Input::Click(*h->B_Grava);
        });
        vcl::Input::Click(*detalhe->b_adiciona);
        EXPECT_EQ(Historicos(), (std::vector<std::string>{"1\tDEP CHEQUE\t0\t10\t\t1"}));
        EXPECT_EQ(detalhe->Q_HistConcBanco->RecordCount(), 1);
    });
}

} // namespace
