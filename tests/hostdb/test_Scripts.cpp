// Replays of the module's statements and blocks, as script files: the frame's
// on a fresh host database, the note form's blocks on routines and tables the
// test defines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/HostDbFixture.h"
#include "tests/support/SqlScript.h"

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using rtl::Variant;

namespace {

std::vector<std::string> Scripts(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(NOTAS_SOURCE_DIR) +
                                                                 "/tests/hostdb/scripts/" + folder))
        if (entry.path().extension() == ".test")
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Name(const ::testing::TestParamInfo<std::string>& info) {
    return std::filesystem::path(info.param).stem().string();
}

class FrameScripts : public HostDbFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(FrameScripts, Replay) {
    testsupport::ScriptResult result = testsupport::RunSqlScript(Db(), GetParam());
    EXPECT_TRUE(result.Ok()) << result.Report();
    EXPECT_GT(result.records, 0);
}

INSTANTIATE_TEST_SUITE_P(Host, FrameScripts, ::testing::ValuesIn(Scripts("frame")), Name);
// every statement the windows write, as written
INSTANTIATE_TEST_SUITE_P(Quoted, FrameScripts, ::testing::ValuesIn(Scripts("quoted")), Name);

// A stand-in for a host routine: records its call, checks the note exists.
void RegisterRecorder(Connection& conn, const std::string& name, std::vector<std::string> params,
                      bool checksNote = false) {
    Routine r;
    r.name = name;
    r.kind = RoutineKind::Procedure;
    for (std::string& p : params)
        r.params.push_back({p, ParamMode::In, false, {}});
    r.body = [name, checksNote](Connection& c, std::vector<Variant>& args) {
        if (checksNote) {
            auto stmt =
                c.Prepare("SELECT COUNT(*) FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
            stmt->Bind("N", args.at(0));
            if (!stmt->Step() || stmt->Value(0).AsInteger(0) == 0)
                db::driver::RaiseApplicationError(20001, "Nota " + args.at(0).AsString() + " não encontrada");
        }
        c.Execute("INSERT INTO DURNA.CHAMADA_TESTE (ORDEM, ROTINA, ARG1, ARG2)"
                  " VALUES (DURNA.SQ_CHAMADA_TESTE.NEXTVAL, :R, :A, :B)",
                  {{"R", name},
                   {"A", args.size() > 0 ? args[0] : Variant()},
                   {"B", args.size() > 1 ? args[1] : Variant()}});
        return Variant();
    };
    conn.RegisterRoutine(std::move(r));
}

class BlockScripts : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/notas-blocks-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        db::driver::OpenOptions o;
        o.user = "NOTAS";
        conn_ = db::driver::Open(dir_ + "/blocks.db", o);
        conn_->Execute("CREATE TABLE DURNA.CHAMADA_TESTE (ORDEM NUMBER(10) PRIMARY KEY, ROTINA VARCHAR2(100),"
                       " ARG1 VARCHAR2(100), ARG2 VARCHAR2(100))");
        conn_->Execute("CREATE SEQUENCE DURNA.SQ_CHAMADA_TESTE");
        RegisterRecorder(*conn_, "DURNA_MAT.ATUALIZA_NOTA_ENTRADA", {"P_SEQUENCIAL_NOTA"}, true);
        RegisterRecorder(*conn_, "DURNA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA_IMPOSTO", {"P_SEQUENCIAL_NOTA"});
        RegisterRecorder(*conn_, "DURNA_MAT.PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO", {"P_NOTA_SUPRIMENTO"});
        RegisterRecorder(*conn_, "DURNA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_RATEIO_ITENS",
                         {"P_SEQUENCIAL_NOTA_ENTRADA"});
        RegisterRecorder(*conn_, "DURNA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_RESUMIDA",
                         {"P_SEQUENCIAL_NOTA_ENTRADA"});
        RegisterRecorder(*conn_, "DURNA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA", {"P_SEQUENCIAL_NOTA"});
        RegisterRecorder(*conn_, "DURNA_VEN.PKG_DEVOLUCAO_CLIENTE.ATUALIZAR_NOTA",
                         {"P_ID_DEVOLUCAO_CLIENTE", "P_SEQUENCIAL_NOTA_ENTRADA"});
        RegisterRecorder(*conn_, "DURNA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO",
                         {"P_ID_TABELA_RATEIO", "P_SEQUENCIAL_NOTA_ENTRADA"});
        RegisterRecorder(*conn_, "DURNA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE",
                         {"P_SEQUENCIAL_ITEM", "P_CODIGO_MATERIAL"});
    }
    void TearDown() override {
        conn_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string dir_;
    std::unique_ptr<Connection> conn_;
};

TEST_P(BlockScripts, Replay) {
    testsupport::ScriptResult result = testsupport::RunSqlScript(*conn_, GetParam());
    EXPECT_TRUE(result.Ok()) << result.Report();
    EXPECT_GT(result.records, 0);
}

INSTANTIATE_TEST_SUITE_P(Notes, BlockScripts, ::testing::ValuesIn(Scripts("blocks")), Name);

} // namespace
