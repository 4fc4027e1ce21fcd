// The database helpers against a fresh host database.
#include <gtest/gtest.h>

#include "frame/U_DURNA.h"
#include "platform/rtl/DateUtils.h"
#include "tests/frame/FrameDbFixture.h"

using rtl::Variant;

namespace {

class DurnaTest : public FrameDbFixture {
protected:
    int64_t Count(const std::string& sql) { return Value(sql).AsInteger(0); }
};

TEST_F(DurnaTest, BuscaValorFindsTheRowOrAnswersNull) {
    AddCompany(1, "Alfa Comercio");
    AddCompany(2, "Beta Industria");
    struct Case {
        std::string condicao;
        Variant chave;
        Variant esperado;
    } cases[] = {
        {"", 2, "Beta Industria"},
        {"", "1", "Alfa Comercio"},
        {"", 99, Variant()},
        {"RAZAO_SOCIAL LIKE 'Beta%'", 1, Variant()},
        {"RAZAO_SOCIAL LIKE 'Beta%'", 2, "Beta Industria"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuscaValor("DURNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", c.condicao, c.chave),
                  c.esperado)
            << c.condicao << " / " << c.chave.AsString();
}

TEST_F(DurnaTest, TheExtraConditionTakesNamedValues) {
    AddCompany(1, "Alfa Comercio");
    AddCompany(2, "Beta Industria");
    // A typed value reaches the condition as a bound value, never as SQL text.
    const std::string hostil = "x' OR '1'='1";
    EXPECT_TRUE(BuscaValor("DURNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "RAZAO_SOCIAL = :NOME", 2,
                           {{"NOME", hostil}})
                    .IsNull());
    EXPECT_EQ(BuscaValor("DURNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "RAZAO_SOCIAL = :NOME", 2,
                         {{"NOME", "Beta Industria"}}),
              Variant("Beta Industria"));
    auto row = BuscaRegistro("DURNA_FIS.EMPRESA", "CODIGO_EMPRESA, RAZAO_SOCIAL", "CODIGO_EMPRESA",
                             "CODIGO_EMPRESA < :LIMITE", 1, {{"LIMITE", 2}});
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)[1].AsString(), "Alfa Comercio");
    EXPECT_FALSE(BuscaRegistro("DURNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                               "CODIGO_EMPRESA < :LIMITE", 1, {{"LIMITE", 1}}));
}

TEST_F(DurnaTest, NamesSplicedIntoSqlAreChecked) {
    AddCompany(1, "Alfa");
    struct Case {
        std::string tabela, coluna, chave, condicao;
    } refused[] = {
        {"DURNA_FIS.EMPRESA; DELETE DURNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", ""},
        {"DURNA_FIS.EMPRESA", "RAZAO_SOCIAL FROM DURNA.USUARIO --", "CODIGO_EMPRESA", ""},
        {"DURNA_FIS.EMPRESA", "'x'", "CODIGO_EMPRESA", ""},
        {"DURNA_FIS.EMPRESA", "(SELECT USUARIO FROM DURNA.USUARIO)", "CODIGO_EMPRESA", ""},
        {"DURNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA OR 1", ""},
        {"DURNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "1=1; DELETE DURNA_FIS.EMPRESA"},
        {"DURNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "1=1 /* x"},
    };
    for (const auto& c : refused)
        EXPECT_THROW(BuscaValor(c.tabela, c.coluna, c.chave, c.condicao, 1), EIdentificadorInvalido)
            << c.tabela << " | " << c.coluna << " | " << c.chave << " | " << c.condicao;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DURNA_FIS.EMPRESA"), 1);

    // What the callers really pass is accepted.
    EXPECT_EQ(BuscaValor("DURNA_FIS.EMPRESA E", "COUNT(1)", "E.CODIGO_EMPRESA", "", 1).AsInteger(0), 1);
    EXPECT_EQ(
        BuscaValor("DURNA_FIS.EMPRESA", "nvl(CODIGO_EMPRESA,0) + 1", "CODIGO_EMPRESA", "", 1).AsInteger(0),
        2);
    EXPECT_THROW(ValorConfig("ativa_log_auditoria from dual --"), EIdentificadorInvalido);
    EXPECT_THROW(ProximoSequencial("DURNA.SQ_USUARIO.NEXTVAL FROM DUAL; --"), EIdentificadorInvalido);
}

TEST_F(DurnaTest, BuscaRegistroGivesOneTextParameterPerColumn) {
    AddCompany(7, "Gama");
    auto row = BuscaRegistro("DURNA_FIS.EMPRESA", "CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE",
                             "CODIGO_EMPRESA", "", 7);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->Count(), 3);
    EXPECT_EQ((*row)[0].Name(), "CODIGO_EMPRESA");
    EXPECT_EQ((*row)[0].AsString(), "7");
    EXPECT_EQ((*row)[1].AsString(), "Gama");
    EXPECT_EQ((*row)[2].AsString(), "");
    EXPECT_EQ((*row)[1].ParamType(), db::ptInputOutput);
    EXPECT_FALSE(BuscaRegistro("DURNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 8));
}

TEST_F(DurnaTest, CompanyUserAndServerValues) {
    AddCompany(3, "Delta Ltda");
    Db().Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(3); END;");
    EXPECT_EQ(EmpresaAtual(), Variant(3));
    EXPECT_EQ(UsuarioBanco(), "NOTAS");
    EXPECT_EQ(NomeEmpresa(3), "DELTA LTDA");
    EXPECT_EQ(NomeEmpresa(4), "");
    const rtl::TDateTime antes = rtl::Now();
    const rtl::TDateTime servidor = DataHoraServidor();
    EXPECT_LE(std::abs(servidor - antes), 2.0 / 86400);
}

TEST_F(DurnaTest, NomeEmpresaOfNoCompanyNeedsNoDatabase) {
    DataModule_Library->Database1->SetHandle(nullptr);
    DataModule_Library->Database1->Params().Clear();
    for (double codigo : {0.0, -1.0})
        EXPECT_EQ(NomeEmpresa(codigo), "<Todas>");
}

TEST_F(DurnaTest, ProximoSequencialNamesAMissingSequence) {
    const double a = ProximoSequencial("  DURNA.SQ_USUARIO ");
    EXPECT_EQ(ProximoSequencial("DURNA.SQ_USUARIO"), a + 1);
    try {
        ProximoSequencial(" DURNA.SQ_NAO_EXISTE ");
        FAIL() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message, "Sequence DURNA.SQ_NAO_EXISTE não existe!");
    }
}

TEST_F(DurnaTest, ClausulaInTakesTheColumnOfTheValuesType) {
    const rtl::TDateTime dia = rtl::EncodeDateTime(2024, 5, 17, 10, 30, 0, 0);
    InsereClausulaIn(1, 12.5);
    InsereClausulaIn(1, 42);
    InsereClausulaIn(1, Variant::DateTime(dia));
    InsereClausulaIn(1, "abc");
    InsereClausulaIn(2, 7);
    EXPECT_EQ(Rows(Db(), "SELECT CHAVE, NUMERO, DATA, CARACTER FROM DURNA.CLAUSULA_IN ORDER BY ROWID").size(),
              5u);
    EXPECT_EQ(Value("SELECT NUMERO FROM DURNA.CLAUSULA_IN WHERE CHAVE = 1 AND NUMERO < 13").AsFloat(), 12.5);
    EXPECT_EQ(Value("SELECT DATA FROM DURNA.CLAUSULA_IN WHERE DATA IS NOT NULL").AsDateTime(),
              rtl::DateOf(dia));
    EXPECT_EQ(Value("SELECT CARACTER FROM DURNA.CLAUSULA_IN WHERE CARACTER IS NOT NULL").AsString(), "abc");

    for (const Variant& bad : {Variant(true), Variant()}) {
        try {
            InsereClausulaIn(1, bad);
            FAIL() << "accepted " << rtl::VarTypeName(bad.Type());
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message, "Tipo de dado inválido!");
        }
    }
    LimpaClausulaIn(1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DURNA.CLAUSULA_IN"), 1);
}

TEST_F(DurnaTest, AuditLogIsWrittenOnlyWhenAllowed) {
    AddUser("DURNA");
    // As the module starts: no list window yet (an earlier test's window may have set the flag).
    DesabilitaLogAuditoria();
    struct Case {
        Variant ativa;
        std::string usuario;
        bool listaCriada;
        bool grava;
    } cases[] = {
        // Only the unload resets the flag, so the case before any list window comes first.
        {0, "NOTAS", false, false}, {1, "NOTAS", true, false}, {Variant(), "NOTAS", true, false},
        {0, "DURNA", true, false},  {0, "NOTAS", true, true},
    };
    for (const auto& c : cases) {
        Db().Execute("DELETE DURNA.LOG_DURNA");
        SetConfig("ATIVA_LOG_AUDITORIA", c.ativa);
        Db().SetUser(c.usuario);
        if (c.listaCriada)
            HabilitaLogAuditoria();
        else
            ASSERT_FALSE(LogAuditoriaHabilitado()) << "the flag is set by the first list window";
        std::string log = "alterou a nota";
        GravaLogAuditoria(log, "update", "F_NotasEntradaDetalhe");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM DURNA.LOG_DURNA"), c.grava ? 1 : 0)
            << c.ativa.AsString() << " " << c.usuario << " " << c.listaCriada;
    }
    EXPECT_EQ(Rows(Db(), "SELECT USUARIO, FORM, ACTION, OBSERVACAO FROM DURNA.LOG_DURNA"),
              std::vector<std::string>{"NOTAS\tF_NotasEntradaDetalhe\tupdate\talterou a nota"});
}

TEST_F(DurnaTest, SessionParametersAreReadOnceInOrder) {
    Db().Execute(
        "INSERT INTO DURNA.DURNA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*SERVER NAME', 2, 'x')");
    Db().Execute(
        "INSERT INTO DURNA.DURNA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*USER NAME', 1, 'y')");
    Db().Execute("INSERT INTO DURNA.DURNA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('OTHER', 0, 'z')");
    std::string texto;
    EXPECT_EQ(LeParametrosSessaoBDE(texto), "USER NAME=y\nSERVER NAME=x\n");
    EXPECT_EQ(texto, "USER NAME=y\nSERVER NAME=x\n");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DURNA.DURNA_SESSION"), 1);
    EXPECT_EQ(LeParametrosSessaoBDE(texto), "");
    EXPECT_EQ(texto, "");
}

TEST_F(DurnaTest, ErrorTextsAreTranslatedOrKept) {
    EXPECT_EQ(TraduzMensagemErro("texto sem código"), "texto sem código");
    const std::string ora = "ORA-00001: unique constraint (DURNA.PK_X) violated";
    EXPECT_NE(TraduzMensagemErro(ora), ora);
    EXPECT_FALSE(rtl::Trim(TraduzMensagemErro(ora)).empty());
}

TEST_F(DurnaTest, IntegrationResourceNeedsItsAddress) {
    Db().Execute(
        "INSERT INTO DURNA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (1, 'PathFind Rotas', "
        "'https://x')");
    Db().Execute(
        "INSERT INTO DURNA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (2, 'Ravex', NULL)");
    Db().Execute(
        "INSERT INTO DURNA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) "
        "VALUES (1, 1, 'Viagem')");
    Db().Execute(
        "INSERT INTO DURNA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) "
        "VALUES (2, 2, 'Viagem')");
    EXPECT_TRUE(ExisteRecursoIntegracao("pathfind", "VIAGEM"));
    EXPECT_FALSE(ExisteRecursoIntegracao("ravex", "Viagem"));
    EXPECT_FALSE(ExisteRecursoIntegracao("pathfind", "Entrega"));
}

TEST(AtivaBlocos, SwitchesNamedBlocks) {
    struct Case {
        std::string texto;
        std::vector<std::string> blocos;
        bool ativa;
        std::string esperado;
    } cases[] = {
        {"select 1 from x where 1=1 /*X(R) and a = ::a X(R)*/ /*X(R) and b = ::b X(R)*/",
         {"X"},
         true,
         "select 1 from x where 1=1 /*X(I)*/ and a = :a /*X(F)*/ /*X(I)*/ and b = :b /*X(F)*/"},
        {"where 1=1 /*X(I)*/ and a = :a /*X(F)*/", {"X"}, false, "where 1=1 /*X(R) and a = ::a X(R)*/"},
        {"where 1=1 /*X(R) and a = ::a", {"X"}, true, "where 1=1 /*X(R) and a = ::a"},
        {"/*A(R) ::a A(R)*/ /*B(R) ::b B(R)*/", {"B"}, true, "/*A(R) ::a A(R)*/ /*B(I)*/ :b /*B(F)*/"},
        {"/*A(R) ::a A(R)*/ /*B(R) ::b B(R)*/",
         {"A", "B"},
         true,
         "/*A(I)*/ :a /*A(F)*/ /*B(I)*/ :b /*B(F)*/"},
        {"where :c = 1 /*X(I)*/ and a = :a /*X(F)*/",
         {"Y"},
         false,
         "where :c = 1 /*X(I)*/ and a = :a /*X(F)*/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AtivaBlocosTexto(c.texto, c.blocos, c.ativa), c.esperado) << c.texto;
}

TEST_F(DurnaTest, AtivaBlocosSQLLeavesAnOpenableQuery) {
    AddCompany(1, "Alfa");
    AddCompany(2, "Beta");
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().AddStrings({"SELECT CODIGO_EMPRESA FROM DURNA_FIS.EMPRESA WHERE 1 = 1",
                        "/*EMP(R) AND CODIGO_EMPRESA = ::empresa EMP(R)*/"});
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    q.Close();
    AtivaBlocosSQL(&q, {"EMP"}, true);
    q.ParamByName("empresa").SetAsInteger(2);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    q.Close();
    AtivaBlocosSQL(&q, {"EMP"}, false);
    EXPECT_EQ(q.ParamCount(), 0);
}

TEST_F(DurnaTest, RegistroAlteradoByState) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT NAME, N_VALUE, C_VALUE FROM DURNA.DURNA_SESSION");
    q.SetCachedUpdates(true);
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&q)); // closed
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q)); // empty
    q.Insert();
    EXPECT_FALSE(RegistroAlterado(&q)) << "an inserted record with every field null holds no change";
    q.FieldByName("NAME")->SetAsString("A");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();
    q.Close();

    Db().Execute("INSERT INTO DURNA.DURNA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('A', 1, 'velho')");
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q)); // browse
    q.Edit();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName("C_VALUE")->SetAsString("velho");
    EXPECT_FALSE(RegistroAlterado(&q)) << "the same text is no change";
    q.FieldByName("C_VALUE")->SetAsString("novo");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();
}

TEST_F(DurnaTest, AbreConsultaAndFechaConsultas) {
    std::unique_ptr<db::TQuery> consulta;
    db::TQuery* q = AbreConsulta(consulta, "SELECT 1 UM FROM DUAL");
    ASSERT_EQ(q, consulta.get());
    EXPECT_TRUE(q->Active());
    EXPECT_EQ(q->FieldByName("UM")->AsInteger(), 1);

    rtl::TComponent dono(nullptr);
    auto* a = rtl::NewOwned<db::TQuery>(&dono);
    a->SetDatabaseName("Data_Base");
    a->SQL().Add("SELECT 1 FROM DUAL");
    a->Open();
    FechaConsultas(&dono);
    EXPECT_FALSE(a->Active());
}

} // namespace

namespace {

TEST_F(DurnaTest, CompanyEntityUserAndRightsLookups) {
    AddCompany(1, "Alfa");
    Db().Execute("UPDATE DURNA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'Frigorífico', LOGOTIPO = 'PNGDATA' "
                 "WHERE CODIGO_EMPRESA = 1");
    Db().Execute(
        "INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (5, 5, 'X', 0)");
    Db().Execute(
        "INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (6, 6, 'Y', 1)");
    Db().Execute("INSERT INTO DURNA.PARAMETERS (NAME, VALUE) VALUES ('producao', 'x')");
    AddUser("NOTAS");
    Db().Execute(
        "INSERT INTO DURNA.USUARIO_PERMISSAO (USUARIO, FORM, ACAO) VALUES ('NOTAS', 'F_TITULO', 'PRINT')");

    EXPECT_EQ(RamoAtividadeEmpresa(1), "Frigorífico");
    EXPECT_EQ(RamoAtividadeEmpresa(2), "");
    EXPECT_EQ(EntidadeAtiva(5), 0);
    EXPECT_EQ(EntidadeAtiva(6), 1);
    EXPECT_EQ(EntidadeAtiva(7), 0);
    EXPECT_EQ(NomeBaseDados(), "PRODUCAO");
    EXPECT_EQ(CodigoUsuarioBanco(),
              Value("SELECT CODIGO_USUARIO FROM DURNA.USUARIO WHERE USUARIO = 'NOTAS'").AsInteger());
    EXPECT_TRUE(TemPermissao("print", "F_Titulo"));
    EXPECT_FALSE(TemPermissao("delete", "F_Titulo"));

    EXPECT_FALSE(LogotipoEmpresa()) << "no current company";
    Db().Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(1); END;");
    EXPECT_EQ(LogotipoEmpresa().value_or(""), "PNGDATA");
}

} // namespace
