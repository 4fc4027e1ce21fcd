/*
 * Stores what is known of a manifest by running MDFeSQL statements keyed by id_mdfe. The setters
 * go through ExecutaMDFe, which binds the id, lets a callback bind the rest and executes. Most
 * failures are raised again with a text of the setter's own. gravarSituacaoMDFe sits on top and
 * picks the setter from the situation letter of a manager's result.
 */
#include "edoc/mdfe/U_GravacaoMDFe.h"

#include "edoc/mdfe/MDFeSQL.h"
#include "frame/CommonHelpers.h"
#include "platform/db/DBTables.h"

// The statement must name an id_mdfe parameter and return rows, since it is opened and not
// executed. The caller owns the query and reads from it while holding the pointer.
std::unique_ptr<db::TQuery> abrirDoMDFe(const char* sql, double id_mdfe) {
    auto q = NewQuery({sql});
    q->ParamByName("id_mdfe").SetAsFloat(id_mdfe);
    q->Open();
    return q;
}

namespace {

// Runs one setter block with `id_mdfe` and the other parameters `preenche` binds.
template <class F> void ExecutaMDFe(const char* sql, double id_mdfe, F&& preenche) {
    auto q = NewQuery({sql});
    q->ParamByName("id_mdfe").SetAsFloat(id_mdfe);
    // Runs before ExecSQL and within this call, so callbacks may capture the caller's arguments by
    // reference.
    preenche(*q);
    q->ExecSQL();
}

// Raises a new rtl::Exception, so the original type is lost and only its message survives after
// the carriage return.
[[noreturn]] void FalhaMDFe(const char* texto, const std::exception& e) {
    throw rtl::Exception(std::string(texto) + "\r" + e.what());
}

// Replication mode off again after a failed block; the block's error is the one to report.
void DesligaReplicacaoMDFe() {
    // Called from inside catch blocks. Swallowing a second error here leaves the first one
    // current, so the bare throw in setarSituacaoMDFeDenegado still raises the original.
    try {
        NewQuery({MDFeSQL::DesligaReplicacao})->ExecSQL();
    } catch (...) {
    }
}

// The callback for statements whose only bound parameter is id_mdfe.
void SemParametros(db::TQuery&) {}

} // namespace

void setarSituacaoMDFeProcessamento(double id_mdfe) {
    try {
        ExecutaMDFe(MDFeSQL::Processamento, id_mdfe, SemParametros);
    } catch (const std::exception& e) {
        FalhaMDFe(TextosGravacaoMDFe::kProcessamento, e);
    }
}

void setarSituacaoMDFeAutorizada(const TRetornoManager& retorno) {
    // A result in another situation is ignored without an error, which matters to callers that do
    // not come through gravarSituacaoMDFe.
    if (retorno.situacao != "A")
        return;
    try {
        ExecutaMDFe(MDFeSQL::Autorizada, retorno.id_documento, [&](db::TQuery& q) {
            q.ParamByName("data_autorizacao").SetAsString(retorno.dataAutorizacao);
            q.ParamByName("numero_protocolo").SetAsString(retorno.protocolo);
        });
    } catch (const std::exception& e) {
        FalhaMDFe(TextosGravacaoMDFe::kAutorizada, e);
    }
}

void setarSituacaoMDFeEncerrado(const TRetornoManager& retorno) {
    if (retorno.situacao != "E")
        return;
    try {
        ExecutaMDFe(MDFeSQL::Encerrada, retorno.id_documento, [&](db::TQuery& q) {
            // The names bound here differ from those of the authorisation ("protocolo", not
            // "numero_protocolo"); each must match its own statement.
            q.ParamByName("data_encerramento").SetAsString(retorno.dataEncerramento);
            q.ParamByName("protocolo").SetAsString(retorno.protocoloEncerramento);
        });
    } catch (const std::exception& e) {
        FalhaMDFe(TextosGravacaoMDFe::kEncerrada, e);
    }
}

void setarSituacaoMDFeDigitacao(double id_mdfe) {
    try {
        ExecutaMDFe(MDFeSQL::Digitacao, id_mdfe, SemParametros);
    } catch (const std::exception& e) {
        FalhaMDFe(TextosGravacaoMDFe::kDigitacao, e);
    }
}

void setarSituacaoMDFeDenegado(double id_mdfe) {
    try {
        ExecutaMDFe(MDFeSQL::Denegada, id_mdfe, SemParametros);
    } catch (...) {
        // Has to come before the rethrow, as nothing after it would run. The database error then
        // goes on unchanged, with no text added.
        DesligaReplicacaoMDFe();
        throw;
    }
}

void setarSituacaoMDFeCancelado(double id_mdfe, const std::string& xml, const std::string& dataCancelamento) {
    try {
        ExecutaMDFe(MDFeSQL::Cancelada, id_mdfe, [&](db::TQuery& q) {
            q.ParamByName("xml_cancelamento").SetAsMemo(xml);
            q.ParamByName("data_cancelamento").SetAsString(dataCancelamento);
        });
    } catch (const std::exception& e) {
        DesligaReplicacaoMDFe();
        FalhaMDFe(TextosGravacaoMDFe::kCancelado, e);
    }
}

void restaurarSituacaoMDFeAutorizada(double id_mdfe) {
    // No catch here: a database error reaches the caller as it was raised.
    ExecutaMDFe(MDFeSQL::Autorizacao, id_mdfe, SemParametros);
}

void setarFormaEmissaoMDFe(const TMDFe& mdfe, int forma_emissao, const std::string& justificativa) {
    try {
        ExecutaMDFe(MDFeSQL::FormaEmissao, mdfe.id_mdfe, [&](db::TQuery& q) {
            q.ParamByName("forma_emissao").SetAsInteger(forma_emissao);
            q.ParamByName("justificativa").SetAsString(justificativa);
        });
    } catch (const std::exception& e) {
        // Joined without a carriage return because kFormaEmissao already ends in "! ", so both
        // parts stay on one line.
        throw rtl::Exception(std::string(TextosGravacaoMDFe::kFormaEmissao) + e.what());
    }
}

void gravarXMLMDFe(double id_mdfe, const std::string& xml) {
    if (xml.empty())
        return;
    try {
        ExecutaMDFe(MDFeSQL::GravarXml, id_mdfe, [&](db::TQuery& q) { q.ParamByName("xml").SetAsMemo(xml); });
    } catch (const std::exception& e) {
        FalhaMDFe(TextosGravacaoMDFe::kXml, e);
    }
}

void gravarSituacaoMDFe(const TRetornoManager& retorno, bool resolvendo) {
    const std::string& s = retorno.situacao;
    const double id = retorno.id_documento;
    // A "D" without resolvendo matches no branch and leaves the manifest as it is. For "C", a
    // result with no XML object passes an empty string to the setter.
    if (s == "E")
        setarSituacaoMDFeEncerrado(retorno);
    else if (s == "A")
        setarSituacaoMDFeAutorizada(retorno);
    else if (s == "G")
        setarSituacaoMDFeDenegado(id);
    else if (s == "C")
        setarSituacaoMDFeCancelado(id, retorno.XML ? retorno.XML->Text() : std::string(),
                                   retorno.dataCancelamento);
    else if (s == "P")
        setarSituacaoMDFeProcessamento(id);
    else if (s == "D" && resolvendo)
        setarSituacaoMDFeDigitacao(id);
}
