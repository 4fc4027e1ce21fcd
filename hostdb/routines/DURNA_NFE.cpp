// Routines of schema DURNA_NFE: the texts of document situations and emission
// forms as the screens show them.
#include <string>

#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using rtl::Variant;

std::string DescricaoSituacaoDocumento(const std::string& situacao, const std::string& tipo) {
    if (tipo == "NF") {
        if (situacao == "D")
            return "Digitação";
        if (situacao == "P")
            return "Em Processamento";
        if (situacao == "A")
            return "Autorizada";
        if (situacao == "C")
            return "Cancelada";
        if (situacao == "G")
            return "Denegada";
        if (situacao == "E")
            return "Encerrada";
        if (situacao == "X")
            return "Uso Indevido";
        return "";
    }
    // The incoming note's own letters.
    if (situacao == "A")
        return "Aberta";
    if (situacao == "F")
        return "Fechada";
    if (situacao == "C")
        return "Cancelada";
    if (situacao == "R")
        return "Denegada";
    if (situacao == "D")
        return "Divergências";
    if (situacao == "V")
        return "Advertências";
    return "";
}

std::string DescricaoFormaEmissao(long long forma) {
    switch (forma) {
    case 1:
        return "Normal";
    case 2:
        return "Contingência FS";
    case 3:
        return "Contingência SCAN";
    case 4:
        return "Contingência DPEC";
    case 5:
        return "Contingência FS-DA";
    case 6:
        return "Contingência SVC-AN";
    case 7:
        return "Contingência SVC-RS";
    case 9:
        return "Contingência off-line";
    default:
        return "";
    }
}

namespace {

// The caption and label colour of a situation on the search screens.
void SituacaoTelas(const std::string& situacao, std::string& caption, std::string& cor) {
    if (situacao == "F") {
        caption = "Fechadas";
        cor = "clNavy";
    } else if (situacao == "C") {
        caption = "Canceladas";
        cor = "clRed";
    } else if (situacao == "R") {
        caption = "Denegadas";
        cor = "clPurple";
    } else if (situacao == "A") {
        caption = "Abertas";
        cor = "clWindowText";
    } else {
        caption = situacao;
        cor = "clWindowText";
    }
}

Variant TextOrNull(const std::string& s) {
    return s.empty() ? Variant() : Variant(s);
}

} // namespace

void RegisterDurnaNfe(Connection& conn) {
    Routine situacao;
    situacao.name = "DURNA_NFE.DESCRICAO_SITUACAO";
    situacao.kind = RoutineKind::Function;
    situacao.resultType = "VARCHAR2";
    situacao.params = {{"P_SITUACAO", ParamMode::In, false, {}},
                       {"P_TIPO", ParamMode::In, true, Variant("NF")}};
    situacao.body = [](Connection&, std::vector<Variant>& args) {
        if (args.at(0).IsNull())
            return Variant();
        std::string tipo = args.at(1).IsNull() ? "NF" : args.at(1).AsString();
        return TextOrNull(DescricaoSituacaoDocumento(args.at(0).AsString(), tipo));
    };
    conn.RegisterRoutine(std::move(situacao));

    Routine forma;
    forma.name = "DURNA_NFE.DESCRICAO_FORMA_EMISSAO";
    forma.kind = RoutineKind::Function;
    forma.resultType = "VARCHAR2";
    forma.params = {{"P_FORMA_EMISSAO", ParamMode::In, false, {}}};
    forma.body = [](Connection&, std::vector<Variant>& args) {
        if (args.at(0).IsNull())
            return Variant();
        return TextOrNull(DescricaoFormaEmissao(args.at(0).AsInteger(0)));
    };
    conn.RegisterRoutine(std::move(forma));

    Routine telas;
    telas.name = "DURNA_NFE.DESCRICAO_SITUACAO_TELAS";
    telas.kind = RoutineKind::Procedure;
    telas.params = {{"SITUACAO", ParamMode::InOut, false, {}}, {"COR_LABEL", ParamMode::Out, false, {}}};
    telas.body = [](Connection&, std::vector<Variant>& args) {
        std::string caption, cor;
        SituacaoTelas(args.at(0).IsNull() ? "" : args.at(0).AsString(), caption, cor);
        args.at(0) = TextOrNull(caption);
        args.at(1) = Variant(cor);
        return Variant();
    };
    conn.RegisterRoutine(std::move(telas));

    // The barcode segment of a note on security paper, as printed on it.
    Routine contingencia;
    contingencia.name = "DURNA_NFE.CHAVE_ACESSO_CONTINGENCIA";
    contingencia.kind = RoutineKind::Function;
    contingencia.resultType = "VARCHAR2";
    contingencia.params = {{"P_ID_NOTA_FISCAL", ParamMode::In, false, {}}};
    contingencia.body = [](Connection& c, std::vector<Variant>& args) {
        auto row = detail::FirstRow(c,
                                    "SELECT CHAVE_ACESSO_CONTINGENCIA FROM DURNA_NFE.NOTA_FISCAL"
                                    " WHERE ID_NOTA_FISCAL = :I",
                                    {{"I", args.at(0)}});
        return row ? (*row)[0] : Variant();
    };
    conn.RegisterRoutine(std::move(contingencia));
}

} // namespace hostdb
