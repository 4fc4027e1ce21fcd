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

    // The incoming note of each freight letter of a CT-e that has none yet: the subcontracted carrier's
    // service at the letter's total, in the company's freight-letter category.
    Routine notaCarta;
    notaCarta.name = "DURNA_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE";
    notaCarta.kind = RoutineKind::Procedure;
    notaCarta.params = {{"P_ID_CTE", ParamMode::In, false, {}}};
    notaCarta.body = [](Connection& c, std::vector<Variant>& args) {
        auto cte = detail::FirstRow(c, "SELECT CODIGO_EMPRESA FROM DURNA_FIS.CTE WHERE ID_CTE = :ID",
                                    {{"ID", args.at(0)}});
        if (!cte)
            db::driver::RaiseApplicationError(20001, "CTe não encontrado.");
        auto parametros = detail::FirstRow(c,
                                           "SELECT SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE"
                                           " FROM DURNA_FIS.PARAMETROS_CARTA_FRETE WHERE CODIGO_EMPRESA = :E",
                                           {{"E", (*cte)[0]}});
        if (!parametros)
            db::driver::RaiseApplicationError(
                20002, "Categoria de entrada da carta frete não parametrizada para a empresa " +
                           (*cte)[0].AsString() + ".");
        c.Execute(
            "INSERT INTO DURNA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, "
            "SERIE,"
            " ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DATA_LIVRO, ORIGEM, SITUACAO, "
            "SEQUENCIAL_CATEGORIA_ENTRADA,"
            " CODIGO_INDICE, SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO, VALOR_SERVICO, VALOR_TOTAL,"
            " SEQUENCIAL_CARTA_FRETE)"
            " SELECT DURNA_MAT.SQ_NOTA_ENTRADA.NEXTVAL, C.CODIGO_EMPRESA, C.NUMERO, C.SERIE, 'CF',"
            " C.DATA_EMISSAO, TRUNC(SYSDATE), TRUNC(SYSDATE), 'D', 'A', :CATEGORIA, :INDICE,"
            " VP.ID_ENTIDADE_SUBCONTRATADA, V.PLACA, CF.TOTAL_SUBCONTRATACAO, CF.TOTAL_SUBCONTRATACAO,"
            " CF.SEQUENCIAL_CARTA_FRETE"
            " FROM DURNA_FIS.CTE_CARTA_FRETE CF JOIN DURNA_FIS.CTE C ON C.ID_CTE = CF.ID_CTE"
            " LEFT JOIN DURNA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO"
            " LEFT JOIN DURNA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = C.ID_CTE_VIAGEM"
            " WHERE CF.ID_CTE = :ID AND NOT EXISTS (SELECT 1 FROM DURNA_MAT.NOTA_ENTRADA N"
            " WHERE N.SEQUENCIAL_CARTA_FRETE = CF.SEQUENCIAL_CARTA_FRETE)",
            {{"ID", args.at(0)}, {"CATEGORIA", (*parametros)[0]}, {"INDICE", (*parametros)[1]}});
        return Variant();
    };
    conn.RegisterRoutine(std::move(notaCarta));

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
