// DURNA_FIS.PKG_CTE (situation texts, the database side of a cancellation or denial, undoing an invoicing),
// the reform switch the CT-e builder reads and the received value of a title that guards a CT-e cancellation.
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

void RegisterPkgCte(Connection& conn) {
    // The reform applies to a CT-e issued on or after the first start date of the reform.
    conn.RegisterRoutine(detail::ReformaTributariaAtiva(
        "DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO.REFORMA_TRIBUTARIA_ATIVA_CTE"));

    Routine descricao;
    descricao.name = "DURNA_FIS.PKG_CTE.DESCRICAO_SITUACAO";
    descricao.kind = RoutineKind::Function;
    descricao.resultType = "VARCHAR2";
    descricao.params = {{"P_SITUACAO", ParamMode::In, false, {}}};
    descricao.body = [](Connection&, std::vector<Variant>& args) {
        const std::string texto = DescricaoSituacaoDocumento(args.at(0).AsString(), "NF");
        return texto.empty() ? Variant() : Variant(texto);
    };
    conn.RegisterRoutine(std::move(descricao));

    // The database side of a cancellation or a denial: the situation given (C cancelled, G denied) and,
    // for a cancellation, its date.
    Routine cancelar;
    cancelar.name = "DURNA_FIS.PKG_CTE.CANCELAR_CTE";
    cancelar.kind = RoutineKind::Procedure;
    cancelar.params = {{"P_ID_CTE", ParamMode::In, false, {}},
                       {"P_DATA", ParamMode::In, false, {}},
                       {"P_SITUACAO", ParamMode::In, false, {}}};
    cancelar.body = [](Connection& c, std::vector<Variant>& args) {
        if (!detail::FirstRow(c, "SELECT 1 FROM DURNA_FIS.CTE WHERE ID_CTE = :ID", {{"ID", args.at(0)}}))
            db::driver::RaiseApplicationError(20001, "CTe não encontrado.");
        const std::string situacao = args.at(2).IsNull() ? "C" : args.at(2).AsString();
        Variant data = args.at(1);
        if (data.Type() == rtl::VarType::String) // the manager hands the date as "dd/mm/yyyy[ hh:nn:ss]"
            data = Variant::DateTime(rtl::StrToDateTime(data.AsString()));
        c.Execute("UPDATE DURNA_FIS.CTE SET SITUACAO = :S, DATA_CANCELAMENTO = CASE WHEN :S = 'C' THEN :D"
                  " ELSE DATA_CANCELAMENTO END WHERE ID_CTE = :ID",
                  {{"S", Variant(situacao)}, {"D", data}, {"ID", args.at(0)}});
        return Variant();
    };
    conn.RegisterRoutine(std::move(cancelar));

    // Undoing the invoicing of a CT-e still in typing: its receivable titles go, it is open again and leaves
    // its trip (any trip for the load-list form, which passes trip 0).
    for (const char* nome :
         {"DURNA_FIS.PKG_CTE.DESFATURAR_CTE", "DURNA_FIS.PKG_CTE.DESFATURAR_CTE_ROMANEIO"}) {
        Routine desfaturar;
        desfaturar.name = nome;
        desfaturar.kind = RoutineKind::Procedure;
        desfaturar.params = {{"P_ID_VIAGEM", ParamMode::In, false, {}},
                             {"P_ID_CTE", ParamMode::In, false, {}}};
        desfaturar.body = [](Connection& c, std::vector<Variant>& args) {
            auto row = detail::FirstRow(
                c, "SELECT SITUACAO, NVL(ID_CTE_VIAGEM, 0) FROM DURNA_FIS.CTE WHERE ID_CTE = :ID",
                {{"ID", args.at(1)}});
            if (!row)
                db::driver::RaiseApplicationError(20001, "CTe não encontrado.");
            if ((*row)[0].AsString() != "D")
                db::driver::RaiseApplicationError(
                    20002, "Somente CTe em digitação pode ter o faturamento desfeito.");
            const int64_t viagem = args.at(0).AsInteger(0);
            if (viagem != 0 && (*row)[1].AsInteger(0) != viagem)
                db::driver::RaiseApplicationError(20003, "CTe não pertence à viagem informada.");
            c.Execute("DELETE FROM DURNA_FIS.CTE_TITULO_RECEBER WHERE ID_CTE = :ID", {{"ID", args.at(1)}});
            c.Execute("UPDATE DURNA_FIS.CTE SET FECHADO = 0, ID_CTE_VIAGEM = NULL WHERE ID_CTE = :ID",
                      {{"ID", args.at(1)}});
            return Variant();
        };
        conn.RegisterRoutine(std::move(desfaturar));
    }

    // Everything received on a title, whatever the day.
    Routine recebido;
    recebido.name = "DURNA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS";
    recebido.kind = RoutineKind::Function;
    recebido.resultType = "NUMBER";
    recebido.params = {{"P_TITULO", ParamMode::In, false, {}}};
    recebido.body = [](Connection& c, std::vector<Variant>& args) {
        auto row = detail::FirstRow(c,
                                    "SELECT NVL(SUM(VALOR), 0) FROM DURNA_FIN.RECEBIMENTO_TITULO"
                                    " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                                    {{"T", args.at(0)}});
        return row ? (*row)[0] : Variant(0);
    };
    conn.RegisterRoutine(std::move(recebido));
}

} // namespace hostdb
