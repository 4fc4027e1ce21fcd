// DURNA_FIS.PKG_INCONSISTENCIA_CONTABIL: the inconsistencies that the
// accounting integration found in this session, kept until cleared.
// grava_inconsistencia writes those not yet written into
// DURNA_FIS.INCONSISTENCIA_CONTABILIZACAO; zera_inconsistencia forgets them.
#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using rtl::Variant;

namespace {

const std::string kPrefix = "DURNA_FIS.PKG_INCONSISTENCIA_CONTABIL.";

std::string Key(size_t i, const char* field) {
    return kPrefix + std::to_string(i) + "." + field;
}

size_t Count(const Connection& conn) {
    Variant n = conn.SessionValue(kPrefix + "COUNT");
    return n.IsNull() ? 0 : static_cast<size_t>(n.AsInteger(0));
}

Inconsistencia Load(const Connection& conn, size_t i) {
    Inconsistencia item;
    item.codigoEmpresa = conn.SessionValue(Key(i, "CODIGO_EMPRESA"));
    item.data = conn.SessionValue(Key(i, "DATA"));
    item.chave = conn.SessionValue(Key(i, "CHAVE")).AsString();
    item.especie = conn.SessionValue(Key(i, "ESPECIE")).AsString();
    item.documento = conn.SessionValue(Key(i, "DOCUMENTO")).AsString();
    item.descricaoErro = conn.SessionValue(Key(i, "DESCRICAO_ERRO")).AsString();
    return item;
}

void Grava(Connection& conn) {
    size_t n = Count(conn);
    std::vector<size_t> written;
    for (size_t i = 0; i < n; ++i) {
        if (!conn.SessionValue(Key(i, "GRAVADA")).IsNull())
            continue;
        Inconsistencia item = Load(conn, i);
        conn.Execute(
            "INSERT INTO DURNA_FIS.INCONSISTENCIA_CONTABILIZACAO"
            " (ID_INCONSISTENCIA_CONTABILIZACAO, CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO,"
            " DESCRICAO_ERRO, USUARIO)"
            " VALUES (DURNA_FIS.SQ_INCONSISTENCIA_CONTABILIZACAO.NEXTVAL, :EMPRESA, NVL(:DATA, SYSDATE),"
            " :CHAVE, :ESPECIE, :DOCUMENTO, :DESCRICAO, :USUARIO)",
            {{"EMPRESA", item.codigoEmpresa},
             {"DATA", item.data},
             {"CHAVE", item.chave},
             {"ESPECIE", item.especie},
             {"DOCUMENTO", item.documento},
             {"DESCRICAO", item.descricaoErro},
             {"USUARIO", detail::SessionUser(conn)}});
        written.push_back(i);
    }
    // Marked only once every row is in, so a failed call can be repeated.
    for (size_t i : written)
        conn.SetSessionValue(Key(i, "GRAVADA"), Variant(1));
}

void Zera(Connection& conn) {
    size_t n = Count(conn);
    for (size_t i = 0; i < n; ++i)
        for (const char* field :
             {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO", "GRAVADA"})
            conn.SetSessionValue(Key(i, field), Variant());
    conn.SetSessionValue(kPrefix + "COUNT", Variant(0));
}

} // namespace

void RegistraInconsistencia(Connection& conn, const Inconsistencia& item) {
    size_t i = Count(conn);
    conn.SetSessionValue(Key(i, "CODIGO_EMPRESA"), item.codigoEmpresa);
    conn.SetSessionValue(Key(i, "DATA"), item.data);
    conn.SetSessionValue(Key(i, "CHAVE"), Variant(item.chave));
    conn.SetSessionValue(Key(i, "ESPECIE"), Variant(item.especie));
    conn.SetSessionValue(Key(i, "DOCUMENTO"), Variant(item.documento));
    conn.SetSessionValue(Key(i, "DESCRICAO_ERRO"), Variant(item.descricaoErro));
    conn.SetSessionValue(Key(i, "GRAVADA"), Variant());
    conn.SetSessionValue(kPrefix + "COUNT", Variant(static_cast<long long>(i + 1)));
}

std::vector<Inconsistencia> InconsistenciasDaSessao(const Connection& conn) {
    std::vector<Inconsistencia> items;
    for (size_t i = 0, n = Count(conn); i < n; ++i)
        items.push_back(Load(conn, i));
    return items;
}

void RegisterPkgInconsistenciaContabil(Connection& conn) {
    Routine grava;
    grava.name = "DURNA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA";
    grava.kind = RoutineKind::Procedure;
    grava.body = [](Connection& c, std::vector<Variant>&) {
        Grava(c);
        return Variant();
    };
    conn.RegisterRoutine(std::move(grava));

    Routine zera;
    zera.name = "DURNA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA";
    zera.kind = RoutineKind::Procedure;
    zera.body = [](Connection& c, std::vector<Variant>&) {
        Zera(c);
        return Variant();
    };
    conn.RegisterRoutine(std::move(zera));

    // The accounting routines record what they find through this call.
    Routine adiciona;
    adiciona.name = "DURNA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA";
    adiciona.kind = RoutineKind::Procedure;
    adiciona.params = {{"P_CODIGO_EMPRESA", ParamMode::In, false, {}},
                       {"P_DATA", ParamMode::In, true, Variant()},
                       {"P_CHAVE", ParamMode::In, true, Variant()},
                       {"P_ESPECIE", ParamMode::In, true, Variant()},
                       {"P_DOCUMENTO", ParamMode::In, true, Variant()},
                       {"P_DESCRICAO_ERRO", ParamMode::In, true, Variant()}};
    adiciona.body = [](Connection& c, std::vector<Variant>& args) {
        Inconsistencia item;
        item.codigoEmpresa = args.at(0);
        item.data = args.at(1);
        item.chave = args.at(2).AsString();
        item.especie = args.at(3).AsString();
        item.documento = args.at(4).AsString();
        item.descricaoErro = args.at(5).AsString();
        RegistraInconsistencia(c, item);
        return Variant();
    };
    conn.RegisterRoutine(std::move(adiciona));
}

} // namespace hostdb
