#pragma once
// The title form opened for change from the hidden list, with the commitments, cost objects and the
// employee a case of its cost, occurrence or attachment pages needs.
#include <functional>

#include "payables/title/U_Titulo_Pagar_Detalhe.h"
#include "tests/payables/PayablesFixture.h"

class TitleSubRecordFixture : public PayablesFixture {
protected:
    void SetUp() override {
        PayablesFixture::SetUp();
        detalhe = F_Titulo_Pagar_Detalhe;
        ASSERT_NE(detalhe, nullptr);
        q = registro->Q_TituloPagar;
    }
    // Opens the title for change; `work` acts on the open form, which it closes.
    void Altera(int chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& work) {
        registro->AbreTitulo(chave);
        ui->ExpectModal("F_Titulo_Pagar_Detalhe", [&](vcl::TCustomForm&) { work(*detalhe); });
        registro->B_AlteraClick(registro->B_Altera);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    }
    // Commitment 3.1.01 (expenses) for cost objects 1 and 2 of company 1, 4.1.01 (revenue) for object 1;
    // NOTAS may use both objects and change distributions.
    void AddCustos() {
        Db().ExecuteScript(
            "UPDATE DURNA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 1, ALTERAR_DISTRIBUICAO = 1;\n"
            "INSERT INTO DURNA_GER.GRUPO_EMPENHO VALUES (1, 'Despesas', 'D');\n"
            "INSERT INTO DURNA_GER.GRUPO_EMPENHO VALUES (3, 'Receitas', 'R');\n"
            "INSERT INTO DURNA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES "
            "('3.1.01',"
            " 'Material', 1);\n"
            "INSERT INTO DURNA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES "
            "('4.1.01',"
            " 'Venda', 3);\n"
            "INSERT INTO DURNA_GER.OBJETO_CUSTO VALUES (1, 'Administração', 1);\n"
            "INSERT INTO DURNA_GER.OBJETO_CUSTO VALUES (2, 'Fábrica', 1);\n"
            "INSERT INTO DURNA_GER.EMPENHO_CONTA VALUES (1, '3.1.01', 1, 1, NULL);\n"
            "INSERT INTO DURNA_GER.EMPENHO_CONTA VALUES (2, '3.1.01', 1, 2, NULL);\n"
            "INSERT INTO DURNA_GER.EMPENHO_CONTA VALUES (3, '4.1.01', 1, 1, NULL);\n"
            "INSERT INTO DURNA_GER.OBJETO_CUSTO_FUNCIONARIO VALUES (1, 1);\n"
            "INSERT INTO DURNA_GER.OBJETO_CUSTO_FUNCIONARIO VALUES (1, 2);\n");
    }
    void AddCusto(int id, int titulo, const char* empenho, int objeto, double valor) {
        Db().Execute(
            "INSERT INTO DURNA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
            " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (:I, :T, :E, :O, :V)",
            {{"I", id}, {"T", titulo}, {"E", std::string(empenho)}, {"O", objeto}, {"V", valor}});
    }
    TF_Titulo_Pagar_Detalhe* detalhe = nullptr;
    db::TQuery* q = nullptr;
};
