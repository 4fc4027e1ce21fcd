// The bank register's windows: a new bank's defaults, the first remittance number, the identity lock by
// slip homologation and the code exit.
#include <gtest/gtest.h>

#include "frame/C_PesquisaGlobal5.h"

#include "payables/U_Banco.h"
#include "payables/U_Config_Boleto.h"
#include "payables/U_Copia_Config_Boleto.h"
#include "payables/U_TipoCodBar.h"
#include "platform/vcl/Backend.h"
#include "platform/vcl/FormDump.h"
#include "tests/payables/PayablesFixture.h"
#include "tests/support/LayoutCheck.h"

using rtl::Variant;

namespace {

class BancoTest : public PayablesFixture {
protected:
    void SetUp() override {
        PayablesFixture::SetUp();
        for (const char* sql : {
                 "INSERT INTO DURNA_FIN.BANCO (CODIGO_BANCO, NOME, HOME_PAGE) VALUES (1, 'Banco do Brasil', "
                 "'bb')",
                 "INSERT INTO DURNA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (237, 'Bradesco')",
                 "INSERT INTO DURNA_FIN.AGENCIA (ID_AGENCIA, SEQUENCIAL_AGENCIA, CODIGO_BANCO, "
                 "CODIGO_AGENCIA)"
                 " VALUES (1, 1, 237, 100)",
                 "INSERT INTO DURNA_FIN.CONTA_CORRENTE (ID_CONTA_CORRENTE, SEQUENCIAL_CONTA_CORRENTE, "
                 "ID_AGENCIA,"
                 " SEQUENCIAL_AGENCIA, NUMERO_CONTA) VALUES (10, 10, 1, 1, '10')",
                 "INSERT INTO DURNA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, SEQUENCIAL_CONTA_CORRENTE,"
                 " ID_ESPECIE_COBRANCA) VALUES (1, 10, 1)",
             })
            Db().Execute(sql);
        lista = vcl::CreateForm<TF_Banco>(vcl::Application, F_Banco);
        lista->Show();
    }
    bool Bloqueado() {
        auto* d = lista->F_Banco_Detalhe;
        return d->DBEdit1->ReadOnly() && d->DBEdit2->ReadOnly() && !d->DBCheckBox1->Enabled() &&
               d->DBEdit1->Color() == vcl::clMenu;
    }
    TF_Banco* lista = nullptr;
};

TEST_F(BancoTest, FormsOpenAsTheirExpectedDumps) {
    for (vcl::TCustomForm* form :
         {static_cast<vcl::TCustomForm*>(lista), static_cast<vcl::TCustomForm*>(lista->F_Banco_Detalhe)}) {
        const vcl::TDumpMatch m =
            vcl::MatchDump(vcl::DumpForm(*form), std::string(NOTAS_SOURCE_DIR) + "/tests/payables/expected/" +
                                                     form->Name() + ".txt");
        EXPECT_TRUE(m.Ok) << form->Name() << ": " << m.Message;
        EXPECT_TRUE(layout::LaidOut(*form));
    }
}

TEST_F(BancoTest, ANewBankTakesItsDefaultsAndStoresTheFirstRemittanceNumberAsOne) {
    auto* d = lista->F_Banco_Detalhe;
    bool bloqueado = true;
    ui->ExpectModal("F_Banco_Detalhe", [&](vcl::TCustomForm&) {
        bloqueado = Bloqueado();
        vcl::Input::Type(*d->DBEdit1, "422");
        vcl::Input::Type(*d->DBEdit2, "Safra");
        d->MainTable->FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR")->SetValue(0);
        vcl::Input::Click(*d->B_Grava);
    });
    vcl::Input::Click(*lista->B_Novo);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_FALSE(bloqueado);
    EXPECT_EQ(Rows(Db(),
                   "SELECT NOME, LEIAUTE_PAGFOR, NUMERO_INICIAL_REMESSA_PAGFOR, ANO_QUANTIDADE_CASAS,"
                   " '[' || DESCRICAO_VENCIMENTO || ']', TIPO_NUMERACAO_BOLETO, NUMERO_DOCUMENTO_BOLETO,"
                   " BANCO_CORRESPONDENTE, LINHA_VALOR, COLUNA_ANO_CHEQUE3, LINHA_VENCIMENTO"
                   " FROM DURNA_FIN.BANCO WHERE CODIGO_BANCO = 422"),
              std::vector<std::string>{"Safra\tCNAB 240\t1\t4\t[BOM PARA ]\tB\tT\t0\t0\t0\t"});
}

TEST_F(BancoTest, AHomologatedBankKeepsItsIdentity) {
    for (const auto& [codigo, travado] : {std::pair{237, true}, std::pair{1, false}}) {
        ASSERT_TRUE(lista->Q_Banco->Locate("CODIGO_BANCO", codigo, {}));
        bool visto = !travado;
        ui->ExpectModal("F_Banco_Detalhe", [&](vcl::TCustomForm& f) {
            visto = Bloqueado();
            f.ModalResult = vcl::mrCancel;
        });
        vcl::Input::Click(*lista->B_Altera);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(visto, travado) << codigo;
    }
}

TEST_F(BancoTest, TheCodeExitCopiesAnExistingBanksNameAndPage) {
    auto* d = lista->F_Banco_Detalhe;
    lista->Q_Banco->Append();
    d->MainTable = lista->Q_Banco;
    lista->Q_Banco->FieldByName("CODIGO_BANCO")->SetValue(1);
    d->DBEdit1Exit(d->DBEdit1);
    EXPECT_EQ(lista->Q_Banco->FieldByName("NOME")->AsString(), "Banco do Brasil");
    EXPECT_EQ(lista->Q_Banco->FieldByName("HOME_PAGE")->AsString(), "bb");
    lista->Q_Banco->FieldByName("CODIGO_BANCO")->SetValue(999);
    d->DBEdit1Exit(d->DBEdit1);
    EXPECT_TRUE(lista->Q_Banco->FieldByName("NOME")->Value().IsNull());
    EXPECT_TRUE(lista->Q_Banco->FieldByName("HOME_PAGE")->Value().IsNull());
    lista->Q_Banco->Cancel();

    char32_t k = U'a';
    d->edtCodigoISPBKeyPress(d->edtCodigoISPB, k);
    EXPECT_EQ(k, 0u);
    k = U'7';
    d->edtCodigoISPBKeyPress(d->edtCodigoISPB, k);
    EXPECT_EQ(k, U'7');
}

class TiposCodBarTest : public BancoTest {
protected:
    void SetUp() override {
        BancoTest::SetUp();
        Db().Execute("INSERT INTO DURNA_FIN.TIPO_CODBAR VALUES (5, 1, 'Padrão', 1)");
        Db().Execute("INSERT INTO DURNA_FIN.TIPO_CODBAR VALUES (6, 1, 'Carnê', 0)");
        Db().Execute(
            "INSERT INTO DURNA_FIN.CONFIG_BOLETO VALUES (101, 6, 1, 0, 1, 'VALOR', 'Valor', 10, 10)");
        Db().Execute(
            "INSERT INTO DURNA_FIN.CONFIG_BOLETO VALUES (102, 6, 1, 1, 1, 'VALOR', 'Valor', 38, 10)");
        ASSERT_TRUE(lista->Q_Banco->Locate("CODIGO_BANCO", 1, {}));
        d = lista->F_Banco_Detalhe;
        d->MainTable = lista->Q_Banco;
        d->FormShow(d);
    }
    int64_t Conta(const char* sql) { return Value(sql).AsInteger(0); }
    TF_Banco_Detalhe* d = nullptr;
};

TEST_F(TiposCodBarTest, DeletingATypeAsksOnceAndTakesItsRowsInOneTransaction) {
    ASSERT_TRUE(d->Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 6, {}));
    // No to the one question: the type keeps its rows.
    ui->ExpectMessage("Existem registros de campos para esse tipo de CodBar.", vcl::mrNo);
    EXPECT_THROW(d->bt_ExcluirTpCodBarClick(d->bt_ExcluirTpCodBar), rtl::EAbort);
    EXPECT_EQ(Conta("SELECT COUNT(1) FROM DURNA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = 6"), 2);
    // Yes: type and rows are gone, with no second question.
    ui->ExpectMessage("Existem registros de campos para esse tipo de CodBar.", vcl::mrYes);
    d->bt_ExcluirTpCodBarClick(d->bt_ExcluirTpCodBar);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Conta("SELECT COUNT(1) FROM DURNA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = 6"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(1) FROM DURNA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = 6"), 0);
    // A type without rows asks the plain question.
    ASSERT_TRUE(d->Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 5, {}));
    ui->ExpectMessage("Deseja excluir registro?", vcl::mrYes);
    d->bt_ExcluirTpCodBarClick(d->bt_ExcluirTpCodBar);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Conta("SELECT COUNT(1) FROM DURNA_FIN.TIPO_CODBAR"), 0);
    ui->ExpectMessage("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!");
    EXPECT_THROW(d->bt_ExcluirTpCodBarClick(d->bt_ExcluirTpCodBar), rtl::EAbort);
}

TEST_F(TiposCodBarTest, ABankHasOneDefaultType) {
    d->Q_TipoCodBar->Append();
    EXPECT_EQ(d->Q_TipoCodBar->FieldByName("CODIGO_BANCO")->Value().AsInteger(0), 1);
    EXPECT_EQ(d->Q_TipoCodBar->FieldByName("CODIGO_BARRA_PADRAO")->Value().AsInteger(-1), 0);
    EXPECT_GT(d->Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->Value().AsInteger(0), 0);
    d->Q_TipoCodBar->FieldByName("DESCRICAO")->SetAsString("Segundo");
    d->Q_TipoCodBar->FieldByName("CODIGO_BARRA_PADRAO")->SetValue(1);
    ui->ExpectMessage(
        "Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.");
    EXPECT_THROW(d->Q_TipoCodBar->Post(), rtl::EAbort);
    d->Q_TipoCodBar->Cancel();
    // The default type itself saves again.
    ASSERT_TRUE(d->Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 5, {}));
    d->Q_TipoCodBar->Edit();
    d->Q_TipoCodBar->FieldByName("DESCRICAO")->SetAsString("Padrão FEBRABAN");
    d->Q_TipoCodBar->Post();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(TiposCodBarTest, LayoutRowsTakeTheNextOrderAndOnlyInstructionColumns) {
    ASSERT_TRUE(d->Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 5, {}));
    auto* t = dynamic_cast<TF_TipoCodBar*>(d->F_TipoCodBar);
    t->MainTable = d->Q_TipoCodBar;
    t->FormShow(t);
    EXPECT_TRUE(vcl::MatchDump(vcl::DumpForm(*t),
                               std::string(NOTAS_SOURCE_DIR) + "/tests/payables/expected/F_TipoCodBar.txt")
                    .Ok);
    EXPECT_TRUE(layout::LaidOut(*t));
    t->Q_Config_Boleto->Append();
    EXPECT_EQ(t->Q_Config_Boleto->FieldByName("ORDEM")->Value().AsInteger(0), 1);
    EXPECT_EQ(t->Q_Config_Boleto->FieldByName("TIPO")->Value().AsInteger(-1), 0);
    t->Q_Config_Boleto->Cancel();
    for (const char* sql :
         {"INSERT INTO DURNA_FIN.CONFIG_BOLETO VALUES (201, 5, 1, 0, 1, 'VALOR', 'V', 1, 1)",
          "INSERT INTO DURNA_FIN.CONFIG_BOLETO VALUES (202, 5, 1, 0, 2, 'VALOR', 'V', 2, 1)",
          "INSERT INTO DURNA_FIN.CONFIG_BOLETO VALUES (205, 5, 1, 0, 5, 'VALOR', 'V', 3, 1)"})
        Db().Execute(sql);
    t->Q_Config_Boleto->Append();
    EXPECT_EQ(t->Q_Config_Boleto->FieldByName("ORDEM")->Value().AsInteger(0), 6);
    // Switched to the typed line, the row keeps the order computed among the bar-code rows.
    t->Q_Config_Boleto->FieldByName("TIPO")->SetValue(1);
    t->Q_Config_Boleto->FieldByName("POSICAO")->SetValue(1);
    t->Q_Config_Boleto->FieldByName("TAMANHO")->SetValue(3);
    for (const char* nome : {"NAO_EXISTE", "ID_TITULO_PAGAR_MODALIDADE", "CODIGO_BANCO_MODALIDADE"}) {
        t->Q_Config_Boleto->FieldByName("NOME_CAMPO")->SetAsString(nome);
        ui->ExpectMessage("Nome de Campo Inválido!");
        EXPECT_THROW(t->Q_Config_Boleto->Post(), rtl::EAbort) << nome;
        EXPECT_EQ(t->Q_Config_Boleto->State(), db::dsInsert);
    }
    t->Q_Config_Boleto->FieldByName("NOME_CAMPO")->SetAsString("MODALIDADE_PAGAMENTO");
    t->Q_Config_Boleto->Post();
    t->Q_Config_Boleto->ApplyUpdates();
    t->Q_Config_Boleto->CommitUpdates();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Rows(Db(), "SELECT TIPO, ORDEM, NOME_CAMPO, DESCRICAO_TIPO FROM DURNA_FIN.V_CONFIG_BOLETO"
                         " WHERE ID_TIPO_CODBAR = 5 AND TIPO = 1"),
              std::vector<std::string>{"1\t6\tMODALIDADE_PAGAMENTO\tLinha Digitável"});
}

// Closing the field window with an invalid name: the save it answers Yes to runs the name's exit and the
// post, and the person is told once.
TEST_F(TiposCodBarTest, AnInvalidNameIsToldOnceWhenTheFieldWindowCloses) {
    ASSERT_TRUE(d->Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 5, {}));
    auto* t = dynamic_cast<TF_TipoCodBar*>(d->F_TipoCodBar);
    t->MainTable = d->Q_TipoCodBar;
    t->FormShow(t);
    ui->ExpectModal("F_Config_Boleto",
                    [](vcl::TCustomForm& f) {
                        vcl::Input::Type(*static_cast<TF_Config_Boleto&>(f).DBEdit2, "NAO_EXISTE");
                        f.Close();
                        EXPECT_FALSE(f.ModalDone());
                        f.ModalResult = vcl::mrCancel;
                    })
        .ExpectMessage("Dados alterados. Deseja gravar o registro?", vcl::mrYes)
        .ExpectMessage("Nome de Campo Inválido!")
        .ExpectMessage("Dados alterados. Deseja gravar o registro?", vcl::mrNo);
    t->ChamaCadastroConfigBoleto(t->bt_Adiciona);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    int invalidos = 0;
    for (const vcl::TShownMessage& m : ui->Messages())
        invalidos += m.Text == "Nome de Campo Inválido!";
    EXPECT_EQ(invalidos, 1);
}

TEST_F(TiposCodBarTest, TheLayoutIsGroupedByItsKindWithEveryGroupExpanded) {
    ASSERT_TRUE(d->Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 6, {}));
    auto* t = dynamic_cast<TF_TipoCodBar*>(d->F_TipoCodBar);
    t->MainTable = d->Q_TipoCodBar;
    t->FormShow(t);
    vcl::TcxGridDBBandedTableView* v = t->cxGrid1DBBandedTableView1;
    EXPECT_EQ(v->DataController->Groups->GroupingItemCount(), 1);
    EXPECT_EQ(v->DumpExtra(),
              (std::vector<std::string>{"| Ordem | Campo | Descrição Campo | Posição | Tamanho |",
                                        "> Tipo: Código de Barra", "| 1 | VALOR | Valor | 10 | 10 |",
                                        "> Tipo: Linha Digitável", "| 1 | VALOR | Valor | 38 | 10 |"}));
    v->DataController->Groups->FullCollapse();
    EXPECT_EQ(v->DisplayRows().size(), 2u);
}

TEST_F(TiposCodBarTest, AProductLinkIsStoredAsItIsAddedAndRemoved) {
    Db().Execute("INSERT INTO DURNA_FIN.PRODUTO_FINANCEIRO (ID_PRODUTO_FINANCEIRO, DESCRICAO) VALUES (1, "
                 "'Conta Garantida')");
    Db().Execute("INSERT INTO DURNA_FIN.PRODUTO_FINANCEIRO (ID_PRODUTO_FINANCEIRO, DESCRICAO) VALUES (2, "
                 "'Cobrança Registrada')");
    vcl::CreateForm(vcl::Application, F_PesquisaGlobal5);
    ui->ExpectModal("F_PesquisaGlobal5", [](vcl::TCustomForm&) {
        vcl::Input::Type(*F_PesquisaGlobal5->Word_Search, "Cobran");
        vcl::Input::Click(*F_PesquisaGlobal5->B_Localiza);
    });
    d->SpeedButton2Click(d->SpeedButton2);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(
        Rows(Db(), "SELECT ID_PRODUTO_FINANCEIRO, CODIGO_BANCO FROM DURNA_FIN.BANCO_PRODUTO_FINANCEIRO"),
        std::vector<std::string>{"2\t1"});
    EXPECT_EQ(d->Q_ProdutoFinanceiro->FieldByName("DESCRICAO")->AsString(), "Cobrança Registrada");
    EXPECT_EQ(d->MainTable->State(), db::dsEdit);
    ui->ExpectMessage("Deseja excluir o registro ?", vcl::mrNo);
    d->SpeedButton4Click(d->SpeedButton4);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM DURNA_FIN.BANCO_PRODUTO_FINANCEIRO"), 1);
    ui->ExpectMessage("Deseja excluir o registro ?", vcl::mrYes);
    d->SpeedButton4Click(d->SpeedButton4);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM DURNA_FIN.BANCO_PRODUTO_FINANCEIRO"), 0);
}

TEST_F(TiposCodBarTest, CopiesATypeToAnExistingBankOnly) {
    ASSERT_TRUE(d->Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 6, {}));
    ui->ExpectModal("F_Copia_Config_Boleto", [&](vcl::TCustomForm& f) {
        auto& c = static_cast<TF_Copia_Config_Boleto&>(f);
        EXPECT_EQ(c.L_BancoOrigem->Caption(), "1 - Banco do Brasil");
        EXPECT_EQ(c.L_TipoCodBarOrigem->Caption(), "6 - Carnê");
        EXPECT_TRUE(vcl::MatchDump(vcl::DumpForm(c), std::string(NOTAS_SOURCE_DIR) +
                                                         "/tests/payables/expected/F_Copia_Config_Boleto.txt")
                        .Ok);
        EXPECT_TRUE(layout::LaidOut(c));
        vcl::Input::Type(*c.edtBanco, "999");
        ui->ExpectMessage("Banco Destino informado (999) não encontrado !\nInforme um Banco válido!");
        vcl::Input::Click(*c.B_OK);
        EXPECT_EQ(f.ModalResult(), vcl::mrNone);
        vcl::Input::Type(*c.edtBanco, "237");
        vcl::Input::Click(*c.B_OK);
    });
    d->b_copiaTpCodBarClick(d->b_copiaTpCodBar);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(
        Rows(Db(),
             "SELECT T.DESCRICAO, NVL(T.CODIGO_BARRA_PADRAO, -1), COUNT(C.SEQUENCIAL_CONFIG_BOLETO)"
             " FROM DURNA_FIN.TIPO_CODBAR T JOIN DURNA_FIN.CONFIG_BOLETO C ON C.ID_TIPO_CODBAR ="
             " T.ID_TIPO_CODBAR WHERE T.CODIGO_BANCO = 237 GROUP BY T.DESCRICAO, T.CODIGO_BARRA_PADRAO"),
        std::vector<std::string>{"Carnê\t-1\t2"});
    EXPECT_EQ(d->Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->Value().AsInteger(0), 6);
    EXPECT_EQ(Conta("SELECT COUNT(1) FROM DURNA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 999"), 0);
}

TEST_F(BancoTest, AddingATypeToANewBankSavesTheBankFirst) {
    auto* d = lista->F_Banco_Detalhe;
    ui->ExpectModal("F_Banco_Detalhe", [&](vcl::TCustomForm&) {
        vcl::Input::Type(*d->DBEdit1, "422");
        vcl::Input::Type(*d->DBEdit2, "Safra");
        ui->ExpectModal("F_TipoCodBar", [&](vcl::TCustomForm& f) {
            auto& tipo = dynamic_cast<TF_TipoCodBar&>(f);
            EXPECT_EQ(Value("SELECT NOME FROM DURNA_FIN.BANCO WHERE CODIGO_BANCO = 422").AsString(), "Safra");
            vcl::Input::Type(*tipo.dbDescricaoTipo, "Cobrança");
            vcl::Input::Click(*tipo.Chk_Padrao);
            vcl::Input::Click(*tipo.B_Grava);
        });
        d->bt_AdicionaTpCodBarClick(d->bt_AdicionaTpCodBar);
        EXPECT_EQ(d->MainTable->State(), db::dsEdit);
        d->MainTable->Cancel();
        d->ModalResult = vcl::mrCancel;
    });
    vcl::Input::Click(*lista->B_Novo);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Rows(Db(), "SELECT CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO FROM DURNA_FIN.TIPO_CODBAR"),
              std::vector<std::string>{"422\tCobrança\t1"});
}

TEST_F(TiposCodBarTest, AFieldIsAddedThroughTheFieldWindow) {
    ASSERT_TRUE(d->Q_TipoCodBar->Locate("ID_TIPO_CODBAR", 6, {}));
    auto* t = dynamic_cast<TF_TipoCodBar*>(d->F_TipoCodBar);
    t->MainTable = d->Q_TipoCodBar;
    t->FormShow(t);
    auto* c = dynamic_cast<TF_Config_Boleto*>(t->F_Config_Boleto);
    ui->ExpectModal("F_Config_Boleto", [&](vcl::TCustomForm&) {
        EXPECT_TRUE(vcl::MatchDump(vcl::DumpForm(*c), std::string(NOTAS_SOURCE_DIR) +
                                                          "/tests/payables/expected/F_Config_Boleto.txt")
                        .Ok);
        EXPECT_TRUE(layout::LaidOut(*c));
        // A wrong name only warns when left; the description waits for a valid one.
        vcl::Input::Type(*c->DBEdit2, "nada");
        ui->ExpectMessage("Nome de Campo Inválido!");
        vcl::Input::Focus(*c->DBEdit4);
        EXPECT_EQ(c->MainTable->FieldByName("DESCRICAO")->AsString(), "");
        vcl::Input::Type(*c->DBEdit2, "modalidade_pagamento");
        vcl::Input::Type(*c->DBEdit4, "4");
        EXPECT_EQ(c->MainTable->FieldByName("DESCRICAO")->AsString(), "MODALIDADE_PAGAMENTO");
        vcl::Input::Type(*c->DBEdit5, "1");
        vcl::Input::Click(*c->B_Grava);
    });
    t->ChamaCadastroConfigBoleto(t->bt_Adiciona);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Rows(Db(),
                   "SELECT TIPO, ORDEM, NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO FROM DURNA_FIN.CONFIG_BOLETO"
                   " WHERE ID_TIPO_CODBAR = 6 ORDER BY TIPO, ORDEM"),
              (std::vector<std::string>{"0\t1\tVALOR\tValor\t10\t10",
                                        "0\t2\tMODALIDADE_PAGAMENTO\tMODALIDADE_PAGAMENTO\t4\t1",
                                        "1\t1\tVALOR\tValor\t38\t10"}));
    EXPECT_EQ(t->Q_Config_Boleto->RecordCount(), 3);
}

} // namespace
