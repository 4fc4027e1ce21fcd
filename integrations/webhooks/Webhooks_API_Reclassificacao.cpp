/*
 * Turns a reclassified document into one JSON object and posts it through a TConexao made for that
 * call. The header query decides whether there is anything to send; the item query runs only after
 * it has found a row. LinhaJson converts the rows of both, so column aliases and field types shape
 * the document. Once the resource check has passed, errors come back as the returned text.
 */
#include "integrations/webhooks/Webhooks_API_Reclassificacao.h"

#include <cmath>

#include "frame/CommonHelpers.h"
#include "integrations/webhooks/ReclassificacaoSQL.h"
#include "integrations/webhooks/Webhooks_API_Conn.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace TRC = TextosReclassificacao;
using rtl::Variant;

namespace {

nlohmann::ordered_json numeroReclassificacao(const db::TField& f) {
    if (f.IsNull())
        return 0;
    const double v = f.AsFloat();
    // Below 9e15 a double still holds every whole number exactly, so the conversion loses nothing:
    // 12.0 is written as 12, while 12.5 stays a fraction.
    if (std::floor(v) == v && std::fabs(v) < 9e15)
        return static_cast<int64_t>(v);
    return v; // nlohmann writes the shortest text that reads back the same
}

// Both parameters are bound before Open, and every statement of ReclassificacaoSQL names both. The
// query comes back open, and the caller owns it.
std::unique_ptr<db::TQuery> consultaReclassificacao(const std::string& sql, double id,
                                                    const std::string& tipo) {
    auto q = NewQuery({sql});
    q->ParamByName("id_reclassificacao").SetAsFloat(id);
    q->ParamByName("tipo").SetAsString(tipo);
    q->Open();
    return q;
}

} // namespace

// Members keep the column order. Two columns with the same name would leave one member, holding
// the later value.
nlohmann::ordered_json LinhaJson(db::TDataSet& Dados) {
    nlohmann::ordered_json o = nlohmann::ordered_json::object();
    for (db::TField* f : Dados.Fields()) {
        const std::string nome = rtl::LowerCase(f->FieldName());
        switch (f->DataType()) {
        case db::ftSmallint:
        case db::ftInteger:
        case db::ftWord:
        case db::ftFloat:
        case db::ftCurrency:
        case db::ftBCD:
        case db::ftLargeint:
        case db::ftFMTBcd:
            o[nome] = numeroReclassificacao(*f);
            break;
        case db::ftDateTime:
        case db::ftTimeStamp:
            o[nome] =
                f->IsNull()
                    ? nlohmann::ordered_json()
                    : nlohmann::ordered_json(rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", f->AsDateTime()));
            break;
        case db::ftDate:
            o[nome] = f->IsNull()
                          ? nlohmann::ordered_json()
                          : nlohmann::ordered_json(rtl::FormatDateTime("yyyy-mm-dd", f->AsDateTime()));
            break;
        default:
            o[nome] = f->IsNull() ? std::string() : f->AsString();
        }
    }
    return o;
}

std::string TReclassificacao::Post_Reclassificacao(const std::string& AId_Reclassificacao,
                                                   const std::string& AOperacao,
                                                   const std::string& ATipoReclassificacao,
                                                   const std::string& AJsonRetorno) {
    // Stands outside the try block together with the resource check, so their exceptions reach the
    // caller instead of becoming the returned text.
    TConexao conexao;
    if (!conexao.RecursoHabilitado(TRC::kApi, TRC::kRecurso))
        return "OK";
    try {
        const std::string sqlCabecalho = ReclassificacaoSQL::Cabecalho(ATipoReclassificacao);
        if (sqlCabecalho.empty())
            return "OK";
        // The receiver reads the id as a number; text that is not one never reaches the document.
        if (!IdIntegracaoNumerico(AId_Reclassificacao))
            return TextosRegistroIntegracao::kIdNaoNumerico + AId_Reclassificacao;
        const double id = rtl::StrToFloat(AId_Reclassificacao);
        auto cabecalho = consultaReclassificacao(sqlCabecalho, id, ATipoReclassificacao);
        // No header row means the document is not a reclassification, which counts as success; a
        // header without items is an error.
        if (cabecalho->IsEmpty())
            return "OK";
        auto itens = consultaReclassificacao(ReclassificacaoSQL::Itens(ATipoReclassificacao), id,
                                             ATipoReclassificacao);
        if (itens->IsEmpty())
            throw rtl::Exception(TRC::kSemItens + AId_Reclassificacao);
        const std::string servico = conexao.RetornaNomeServico(TRC::kApi, TRC::kRecurso);

        // Note 57 gives "documento", "operacao", "id_integracao": 57 and "dados", which holds the
        // header columns (its own "documento" is "NE57") followed by the "itens" array.
        nlohmann::ordered_json documento;
        documento["documento"] = TRC::kRecurso;
        documento["operacao"] = RetornaOperacao(AOperacao);
        // A number too large for 64 bits makes stoll throw, and the handler below returns that
        // text.
        documento["id_integracao"] = std::stoll(AId_Reclassificacao);
        // Takes the row the query stands on after Open, the first; further header rows are not
        // sent.
        nlohmann::ordered_json dados = LinhaJson(*cabecalho);
        nlohmann::ordered_json lista = nlohmann::ordered_json::array();
        for (itens->First(); !itens->Eof(); itens->Next())
            lista.push_back(LinhaJson(*itens));
        dados["itens"] = std::move(lista);
        documento["dados"] = std::move(dados);

        int status = 0;
        // The fixed "I" selects the HTTP method whatever the operation; AOperacao shows only in
        // the document and as the log label. The HTTP status is not passed on.
        return conexao.RequestJson(TRC::kApi, "I", servico, AId_Reclassificacao, documento, status, AOperacao,
                                   AJsonRetorno);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Registers a factory, not an object: each call of it makes a new TReclassificacao.
void RegisterWebhooksClasses() {
    RegistrarReclassificacao([] { return std::make_unique<TReclassificacao>(); });
}

void ReleaseWebhooksClasses() {
    RegistrarReclassificacao({});
}
