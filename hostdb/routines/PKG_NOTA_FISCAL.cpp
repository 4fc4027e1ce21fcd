// DURNA_NFE.PKG_NOTA_FISCAL (the NF-e routines the managers call before a build, a note's typed slip line),
// DURNA_PDV's technical-note validity and DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO's reform switch.
#include <string>

#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"
#include "platform/rtl/DateUtils.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using rtl::Variant;

namespace {

// Freight modalities 0, 1 and 2 (issuer, recipient, third party) need a carrier on the note.
void ValidaRegraTransportadora(Connection& conn, const Variant& nota) {
    auto row = detail::FirstRow(conn,
                                "SELECT MODALIDADE_FRETE, ID_ENTIDADE_TRANSP FROM DURNA_NFE.NOTA_FISCAL"
                                " WHERE ID_NOTA_FISCAL = :ID",
                                {{"ID", nota}});
    if (!row)
        db::driver::RaiseApplicationError(20001, "Nota fiscal não encontrada.");
    const int64_t modalidade = (*row)[0].AsInteger(9);
    if (modalidade >= 0 && modalidade <= 2 && (*row)[1].IsNull())
        db::driver::RaiseApplicationError(
            20002, "A modalidade de frete da nota exige a transportadora. Informe a transportadora da nota.");
}

} // namespace

void RegisterPkgNotaFiscal(Connection& conn) {
    Routine forma;
    forma.name = "DURNA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO";
    forma.kind = RoutineKind::Procedure;
    forma.params = {{"P_ID_NOTA", ParamMode::In, false, {}},
                    {"P_FORMA_EMISSAO", ParamMode::In, false, {}},
                    {"P_JUSTIFICATIVA", ParamMode::In, true, Variant()}};
    forma.body = [](Connection& c, std::vector<Variant>& args) {
        const bool normal = args.at(1).AsInteger(1) == 1;
        c.Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = :F,"
                  " MOTIVO_CONTINGENCIA = :M, DATA_CONTINGENCIA = CASE WHEN :N = 1 THEN NULL ELSE SYSDATE END"
                  " WHERE ID_NOTA_FISCAL = :ID",
                  {{"F", args.at(1)},
                   {"M", normal ? Variant() : args.at(2)},
                   {"N", normal ? 1 : 0},
                   {"ID", args.at(0)}});
        return Variant();
    };
    conn.RegisterRoutine(std::move(forma));

    Routine transp;
    transp.name = "DURNA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA";
    transp.kind = RoutineKind::Procedure;
    transp.params = {{"P_ID_NOTA", ParamMode::In, false, {}}};
    transp.body = [](Connection& c, std::vector<Variant>& args) {
        ValidaRegraTransportadora(c, args.at(0));
        return Variant();
    };
    conn.RegisterRoutine(std::move(transp));

    // The typed line of the bank slip of the note with that sequence number; null without one.
    Routine linha;
    linha.name = "DURNA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA";
    linha.kind = RoutineKind::Function;
    linha.resultType = "VARCHAR2";
    linha.params = {{"P_SEQUENCIAL_NOTA", ParamMode::In, false, {}}};
    linha.body = [](Connection& c, std::vector<Variant>& args) {
        if (args.at(0).IsNull())
            return Variant();
        auto row = detail::FirstRow(c,
                                    "SELECT MAX(LINHA_DIGITAVEL) FROM DURNA_NFE.NOTA_FISCAL"
                                    " WHERE SEQUENCIAL_NOTA = :S",
                                    {{"S", args.at(0)}});
        return row ? (*row)[0] : Variant();
    };
    conn.RegisterRoutine(std::move(linha));

    // The date from which a technical note applies: the company's own row, else the row for every
    // company; with none, 01/01/2021, which callers read as "not in force".
    Routine vigencia;
    vigencia.name = "DURNA_PDV.DATAVIGENCIANOTATECNICA";
    vigencia.kind = RoutineKind::Function;
    vigencia.resultType = "DATE";
    vigencia.params = {{"CODTECNICO", ParamMode::In, false, {}},
                       {"EMPRESA", ParamMode::In, false, {}},
                       {"MODELO_DOCUMENTO", ParamMode::In, false, {}},
                       {"VERSAO", ParamMode::In, false, {}},
                       {"AMBIENTE", ParamMode::In, false, {}}};
    // The company is tested inside a CASE, so that the engine reads the note's rows in the order of its
    // index (IX_NOTA_TECNICA_VIGENCIA) instead of seeking each company in a list it builds on every call; no
    // row it keeps has a null company.
    vigencia.body = [](Connection& c, std::vector<Variant>& args) {
        Variant data = detail::KeptFirstValue(
            c,
            "SELECT DATA_VIGENCIA FROM DURNA_PDV.NOTA_TECNICA_VIGENCIA"
            " WHERE CODIGO_NOTA = :C AND CASE WHEN CODIGO_EMPRESA IN (:E, 0) THEN 1 END = 1"
            " AND MODELO_DOCUMENTO = :M AND VERSAO = :V AND AMBIENTE = :A"
            " ORDER BY CODIGO_EMPRESA DESC NULLS LAST",
            {{"C", args.at(0)}, {"E", args.at(1)}, {"M", args.at(2)}, {"V", args.at(3)}, {"A", args.at(4)}});
        return data.IsNull() ? Variant::DateTime(rtl::EncodeDate(2021, 1, 1)) : data;
    };
    conn.RegisterRoutine(std::move(vigencia));

    conn.RegisterRoutine(
        detail::ReformaTributariaAtiva("DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO.REFORMA_TRIBUTARIA_ATIVA"));

    // A denial keeps the note as it is, in situation G.
    Routine denegar;
    denegar.name = "DURNA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE";
    denegar.kind = RoutineKind::Procedure;
    denegar.params = {{"P_ID_NOTA", ParamMode::In, false, {}}};
    denegar.body = [](Connection& c, std::vector<Variant>& args) {
        c.Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'G' WHERE ID_NOTA_FISCAL = :ID",
                  {{"ID", args.at(0)}});
        return Variant();
    };
    conn.RegisterRoutine(std::move(denegar));

    // A cancellation in the database: the note keeps its justification, date, reason, reception,
    // destination order and reprint flag; the tax authority's answer and the situation are recorded by the
    // manager afterwards.
    conn.RegisterRoutine(detail::Procedure(
        "DURNA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE",
        {"P_ID_NOTA_FISCAL", "P_REIMPRIME_NOTA", "P_JUSTIFICATIVA", "P_DATA_CANCELAMENTO",
         "P_MOTIVO_CANCELAMENTO", "P_ID_RECEPCAO_FISICA", "P_SEQUENCIA_PEDIDO_DESTINO"},
        [](Connection& c, std::vector<Variant>& args) {
            c.Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET JUSTIFICATIVA_CANCELAMENTO = :J,"
                      " DATA_CANCELAMENTO = :D, USUARIO_CANCELAMENTO = :U, REIMPRIME_CANCELAMENTO = :R,"
                      " MOTIVO_CANCELAMENTO = :M, ID_RECEPCAO_CANCELAMENTO = :RF,"
                      " PEDIDO_DESTINO_CANCELAMENTO = :PD WHERE ID_NOTA_FISCAL = :ID",
                      {{"J", args.at(2)},
                       {"D", args.at(3)},
                       {"U", Variant(detail::SessionUser(c))},
                       {"R", args.at(1)},
                       {"M", args.at(4)},
                       {"RF", args.at(5)},
                       {"PD", args.at(6)},
                       {"ID", args.at(0)}});
            return Variant();
        }));

    // Replication runs outside this database: the switch only has to exist.
    for (const char* nome :
         {"DURNA.PKG_RPL.ENABLE_REPLICATION_MODE", "DURNA.PKG_RPL.DISABLE_REPLICATION_MODE"}) {
        Routine rpl;
        rpl.name = nome;
        rpl.kind = RoutineKind::Procedure;
        rpl.body = [](Connection&, std::vector<Variant>&) { return Variant(); };
        conn.RegisterRoutine(std::move(rpl));
    }
}

} // namespace hostdb
