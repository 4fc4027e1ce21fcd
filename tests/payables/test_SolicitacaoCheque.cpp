// The list's cheque request (its button is hidden; callers run the handler): the selected titles in row
// order, printed on the printer chosen, and marked as asked for only once the request has printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payables/U_Relatorio_Solicitacao_Cheque.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/report/Report.h"
#include "platform/vcl/Backend.h"
#include "tests/payables/PayablesFixture.h"

namespace {

class SolicitacaoChequeTest : public PayablesFixture {
protected:
    void SetUp() override {
        PayablesFixture::SetUp();
        AddTitulo({.chave = 1, .numero = "A-1", .valor = 100});
        AddTitulo({.chave = 2, .numero = "B-1", .valor = 250});
        AddTitulo({.chave = 3, .numero = "C-1", .valor = 80});
        // Two weeks late at 1,50 a day; 10 per cent discount on title 2.
        Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET MORA_DIARIA = 1.5, DATA_VENCIMENTO ="
                     " TO_DATE('01/03/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_TITULO_PAGAR = 3");
        Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET DESCONTO = 10 WHERE SEQUENCIAL_TITULO_PAGAR = 2");
        registro->Show();
        vcl::Input::Click(*registro->CheckBox3);
        vcl::Input::Click(*registro->B_Pesquisa);
        ASSERT_EQ(Chaves(), (std::vector<int>{1, 2, 3}));
    }
    void TearDown() override {
        report::SetPrintHandler({});
        PayablesFixture::TearDown();
    }
    void Seleciona(int chave) {
        registro->Q_TituloPagar->Locate("SEQUENCIAL_TITULO_PAGAR", chave, {});
        registro->DBGrid1->SelectedRows.SetCurrentRowSelected(true);
    }
    std::vector<std::string> Pedidos() {
        return Rows(Db(), "SELECT SEQUENCIAL_TITULO_PAGAR FROM DURNA_FIN.TITULO_PAGAR WHERE PEDIDO_CHEQUE = 1"
                          " ORDER BY 1");
    }
};

TEST_F(SolicitacaoChequeTest, TheSelectedTitlesArePrintedAndThenMarked) {
    Seleciona(3);
    Seleciona(2);
    std::vector<std::string> textos;
    report::TPrintTarget alvo;
    report::SetPrintHandler([&](const report::TPreparedReport& r, const report::TPrintTarget& destino) {
        alvo = destino;
        for (const auto& page : r.Pages)
            for (const auto& t : page.Texts())
                textos.push_back(t);
    });
    // The printer the user picks in the print dialog is the one that prints.
    ui->ExpectPrint(true, "Financeiro");
    registro->b_solicitacaoClick(registro->b_solicitacao);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Pedidos(), (std::vector<std::string>{"2", "3"}));
    EXPECT_FALSE(alvo.Preview);
    EXPECT_EQ(alvo.PrinterName, "Financeiro");
    // Each with its late interest to date and its discount; the form is gone afterwards.
    const std::string impresso = [&] {
        std::string s;
        for (const auto& t : textos)
            s += t + "|";
        return s;
    }();
    EXPECT_NE(impresso.find("2|B-1|7|20/03/2026|250,00|0,00|25,00|"), std::string::npos) << impresso;
    EXPECT_NE(impresso.find("3|C-1|7|01/03/2026|80,00|21,00|0,00|"), std::string::npos) << impresso;
    EXPECT_EQ(F_Relatorio_Solicitacao_Cheque, nullptr);
    // The list is back on its first row, the title due first.
    EXPECT_EQ(registro->Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), 3);
}

TEST_F(SolicitacaoChequeTest, NothingIsMarkedWithoutAGoodPrint) {
    Seleciona(1);
    // The printer dialog cancelled.
    ui->ExpectPrint(false);
    registro->b_solicitacaoClick(registro->b_solicitacao);
    // A print that fails.
    report::SetPrintHandler([](const report::TPreparedReport&, const report::TPrintTarget&) {
        throw rtl::Exception("Impressora desligada");
    });
    ui->ExpectPrint(true);
    EXPECT_THROW(registro->b_solicitacaoClick(registro->b_solicitacao), rtl::Exception);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(Pedidos().empty());
    EXPECT_EQ(F_Relatorio_Solicitacao_Cheque, nullptr);
    // Nothing selected: nothing printed.
    registro->DBGrid1->SelectedRows.Clear();
    ui->ExpectPrint(true);
    registro->b_solicitacaoClick(registro->b_solicitacao);
    EXPECT_TRUE(Pedidos().empty());
}

} // namespace
