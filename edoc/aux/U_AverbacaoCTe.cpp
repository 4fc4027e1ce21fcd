/*
 * Sends a CT-e or its cancellation to the insurer's service and turns the reply into a result
 * record. EnviarAverbacaoCTe drives the rest: it loads the data, stops early when there is no
 * service to call, and otherwise hands the raw reply to LerRetornoAverbacao. The kind of result is
 * chosen by searching the reply's text, while its fields come from the parsed tree. Business
 * errors come back inside the record; an invalid Tipo or an unreadable reply raises an exception.
 */
#include "edoc/aux/U_AverbacaoCTe.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <memory>

#include "edoc/aux/ATMWebSvr.h"
#include "frame/CommonHelpers.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/StrUtils.h"
#include "platform/soap/LibXml.h"

namespace {

using soap::libxml::X;

// 4 * 1,048,576 = 4,194,304 bytes, well within the int that the parser takes as length.
constexpr size_t kMaxRetornoAverbacao = 4u << 20;

// The NVL keeps rows whose endorsement situation is null, since null <> 'C' would not be true.
// Only the first row is read, so the ORDER BY decides which insurer is used when a CT-e has
// several.
constexpr const char* kEnvioAverbacaoSQL =
    "SELECT C.ARQUIVO_CTE, C.XML_CANCELAMENTO, S.UTILIZA_WEB_SERVICE, S.CODIGO_ATM, S.USUARIO_WEB_SERVICE,"
    " S.SENHA_WEB_SERVICE"
    " FROM DURNA_FIS.CTE C, DURNA_FIS.CTE_SEGURO CS, DURNA_FIS.SEGURADORA S"
    " WHERE C.ID_CTE = CS.ID_CTE AND CS.ID_SEGURADORA = S.ID_SEGURADORA AND C.ID_CTE = :id_cte"
    " AND C.TIPO_CTE = 0 AND CS.RESPONSAVEL_SEGURO = 4 AND NVL(CS.SITUACAO_AVERBACAO, 'P') <> 'C'"
    " ORDER BY CS.ID_CTE_SEGURO";

struct CtxtAverbacao {
    void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};

soap::libxml::Doc ParseRetornoAverbacao(const std::string& texto) {
    if (texto.size() > kMaxRetornoAverbacao)
        throw rtl::Exception(std::string(TextosAverbacao::kRetornoInvalido) + "grande demais");
    // No document type: entities are declared there.
    if (texto.find("<!DOCTYPE") != std::string::npos || texto.find("<!ENTITY") != std::string::npos)
        throw rtl::Exception(std::string(TextosAverbacao::kRetornoInvalido) + "declaração de tipo recusada");
    std::unique_ptr<xmlParserCtxt, CtxtAverbacao> ctxt(xmlNewParserCtxt());
    // If the context could not be created, doc is null and falls into the same error as malformed
    // text.
    soap::libxml::Doc doc(ctxt ? xmlCtxtReadMemory(ctxt.get(), texto.data(), static_cast<int>(texto.size()),
                                                   nullptr, nullptr,
                                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)
                               : nullptr);
    // The tree is checked again for a document type because the search above compares bytes and
    // would miss one written in UTF-16.
    if (!doc || !xmlDocGetRootElement(doc.get()) || doc->intSubset || doc->extSubset)
        throw rtl::Exception(std::string(TextosAverbacao::kRetornoInvalido) + "mal formado");
    return doc;
}

// Looks at direct children only and returns the first match, comparing names with case. Accepting
// a null parent lets callers chain lookups: a missing element ends as empty strings, not as a
// crash.
xmlNode* FilhoAverbacao(xmlNode* pai, const char* nome) {
    if (!pai)
        return nullptr;
    for (xmlNode* c = pai->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, X(nome)))
            return c;
    return nullptr;
}

std::string TextoAverbacao(xmlNode* pai, const char* nome) {
    xmlNode* n = FilhoAverbacao(pai, nome);
    if (!n)
        return "";
    xmlChar* t = xmlNodeGetContent(n);
    std::string s = t ? reinterpret_cast<const char*>(t) : "";
    // xmlNodeGetContent returns a copy that belongs to the caller, so it is freed once copied into
    // s.
    xmlFree(t);
    return s;
}

void LerProtocoloAverbacao(xmlNode* protocolo, TXMLAverbacao& r) {
    r.DataAverbacao = TextoAverbacao(protocolo, "DATA");
    r.HoraAverbacao = TextoAverbacao(protocolo, "HORA");
    r.ProtocoloAverbacao = TextoAverbacao(protocolo, "PROTOCOLONUMERO");
}

} // namespace

TEnvioAverbacao CarregarEnvioAverbacao(double id_cte) {
    auto q = NewQuery({kEnvioAverbacaoSQL});
    q->ParamByName("id_cte").SetAsFloat(id_cte);
    q->Open();
    TEnvioAverbacao e;
    // The untouched record keeps retorno at -1, which EnviarAverbacaoCTe uses to tell a missing
    // insurer from one without the web service.
    if (q->IsEmpty())
        return e;
    e.utilizaWebService = q->FieldByName("UTILIZA_WEB_SERVICE")->Value().AsInteger(0) == 1;
    e.usuario = q->FieldByName("USUARIO_WEB_SERVICE")->AsString();
    e.senha = q->FieldByName("SENHA_WEB_SERVICE")->AsString();
    e.codAtm = q->FieldByName("CODIGO_ATM")->AsString();
    e.xmlCte = q->FieldByName("ARQUIVO_CTE")->AsString();
    e.xmlCteCancel = q->FieldByName("XML_CANCELAMENTO")->AsString();
    e.retorno = e.utilizaWebService ? 1 : 0;
    return e;
}

TXMLAverbacao LerRetornoAverbacao(const std::string& resposta) {
    TXMLAverbacao r;
    const std::string maiusculo = rtl::AnsiUpperCase(resposta);
    // Error is the starting assumption, so a reply with neither known tag is never taken as
    // endorsed.
    const char* elemento = "ERRO";
    r.tipoRetorno = trErroAverbacao;
    if (maiusculo.find("<AVERBADO>") != std::string::npos) {
        elemento = "AVERBADO";
        r.tipoRetorno = trAverbado;
    } else if (maiusculo.find("<TESTE>") != std::string::npos) {
        elemento = "TESTE";
        r.tipoRetorno = trTeste;
    }
    // Keeps the reply exactly as received; the upper-case copy serves only the tag search.
    r.XML = resposta;
    soap::libxml::Doc doc = ParseRetornoAverbacao(resposta);
    xmlNode* no = FilhoAverbacao(xmlDocGetRootElement(doc.get()), elemento);
    r.NumDoc = TextoAverbacao(no, "NUMDOC");
    r.SerieDoc = TextoAverbacao(no, "SERIEDOC");
    r.FilialDoc = TextoAverbacao(no, "FILIALDOC");
    r.CNPJEmissor = TextoAverbacao(no, "CNPJEMISSOR");
    // A successful or test reply has its protocol directly under the result element; an error may
    // have it under ERRODETALHE, read further down.
    if (r.tipoRetorno != trErroAverbacao) {
        LerProtocoloAverbacao(FilhoAverbacao(no, "PROTOCOLO"), r);
        return r;
    }
    xmlNode* detalhe = FilhoAverbacao(no, "ERRODETALHE");
    r.CodigoErro = TextoAverbacao(detalhe, "CODIGO");
    r.ValorEnviado = TextoAverbacao(detalhe, "VALORENVIADO");
    r.ValorEsperado = TextoAverbacao(detalhe, "VALORESPERADO");
    r.Limite = TextoAverbacao(detalhe, "LIMITE");
    r.DescCompletaErro = TextoAverbacao(detalhe, "DESCCOMPLETA");
    // "001" carries a protocol, but it is an error: it stays one, so that no caller records the CT-e as
    // endorsed on it.
    if (r.CodigoErro == "001")
        LerProtocoloAverbacao(FilhoAverbacao(detalhe, "PROTOCOLO"), r);
    return r;
}

TXMLAverbacao EnviarAverbacaoCTe(int Tipo, double id_cte) {
    if (Tipo != 0 && Tipo != 1)
        throw rtl::Exception(TextosAverbacao::kTipoInvalido + std::to_string(Tipo));
    const TEnvioAverbacao envio = CarregarEnvioAverbacao(id_cte);
    // Returns before the service port is created, so these cases cause no network traffic.
    if (!envio.utilizaWebService) {
        TXMLAverbacao r;
        r.tipoRetorno = envio.retorno == -1 ? trNaoPossuiSeguradora : trNaoUtilizaWebService;
        return r;
    }
    auto porta = atm::GetATMWebSvrPortType(false, "", nullptr);
    // Both kinds go through the same operation; only the XML differs, and the service has to tell
    // them apart by its content.
    return LerRetornoAverbacao(porta->averbaCTe20(envio.usuario, envio.senha, envio.codAtm,
                                                  Tipo == 0 ? envio.xmlCte : envio.xmlCteCancel));
}
