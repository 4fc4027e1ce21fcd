#include "edoc/returns/U_RetornoSefaz.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/SysUtils.h"

namespace {

struct DocDeleter {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
struct CtxtDeleter {
    void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};
using Doc = std::unique_ptr<xmlDoc, DocDeleter>;

// Well-formed text without a document type (so no entity can be declared); nothing is fetched.
Doc Carrega(const std::string& xml) {
    std::unique_ptr<xmlParserCtxt, CtxtDeleter> ctxt(xmlNewParserCtxt());
    if (!ctxt)
        throw rtl::Exception(TextosRetorno::kXmlInvalido);
    Doc doc(xmlCtxtReadMemory(ctxt.get(), xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!doc) {
        const xmlError* e = xmlCtxtGetLastError(ctxt.get());
        throw rtl::Exception(std::string(TextosRetorno::kXmlInvalido) +
                             (e && e->message ? rtl::Trim(e->message) : std::string()));
    }
    if (doc->intSubset || doc->extSubset)
        throw rtl::Exception(TextosRetorno::kDoctype);
    return doc;
}

std::string Nome(const xmlNode* n) {
    return reinterpret_cast<const char*>(n->name);
}

std::string Texto(const xmlNode* n) {
    xmlChar* c = xmlNodeGetContent(n);
    std::string s = c ? reinterpret_cast<const char*>(c) : "";
    xmlFree(c);
    return s;
}

// The element children of a node, in document order.
std::vector<const xmlNode*> Filhos(const xmlNode* n) {
    std::vector<const xmlNode*> out;
    if (!n)
        return out;
    for (const xmlNode* c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            out.push_back(c);
    return out;
}

const xmlNode* PrimeiroFilho(const xmlNode* n) {
    for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            return c;
    return nullptr;
}

const xmlNode* Filho(const xmlNode* n, const char* nome) {
    for (const xmlNode* c : Filhos(n))
        if (Nome(c) == nome)
            return c;
    return nullptr;
}

std::shared_ptr<rtl::TStringList> ListaXml(const std::string& xml) {
    auto l = std::make_shared<rtl::TStringList>();
    l->SetText(xml);
    return l;
}

// Maps element names of one group to fields; a later element of the same name replaces an earlier one.
using Campos = std::vector<std::pair<const char*, std::function<void(const std::string&)>>>;
void LeGrupo(const xmlNode* grupo, const Campos& campos) {
    for (const xmlNode* c : Filhos(grupo)) {
        const std::string nome = Nome(c);
        for (const auto& [tag, grava] : campos)
            if (nome == tag)
                grava(Texto(c));
    }
}

auto Em(std::string& destino) {
    return [&destino](const std::string& v) { destino = v; };
}
auto EmData(std::string& destino) {
    return [&destino](const std::string& v) { destino = formatarDataHoraXml(v); };
}

[[noreturn]] void Falta(const char* elemento) {
    throw rtl::Exception(std::string(TextosRetorno::kSemElemento) + elemento);
}

std::string TpEvento(const xmlNode* info) {
    const xmlNode* tp = Filho(info, "tpEvento");
    if (!tp)
        Falta("tpEvento");
    return Texto(tp);
}

} // namespace

std::string formatarDataHoraXml(const std::string& dataHora) {
    std::string d = rtl::StringReplace(rtl::Copy(dataHora, 1, 19), "T", " ", {rtl::rfReplaceAll});
    return rtl::Copy(d, 9, 2) + "/" + rtl::Copy(d, 6, 2) + "/" + rtl::Copy(d, 1, 4) + " " +
           rtl::Copy(d, 12, 8);
}

std::string dataHoraXml(const std::string& fuso, rtl::TDateTime data) {
    return rtl::FormatDateTime("yyyy-mm-dd", data) + "T" + rtl::FormatDateTime("hh:nn:ss", data) + fuso;
}

std::string textoEntre(const std::string& texto, const std::string& inicio, const std::string& fim) {
    const int a = rtl::Pos(inicio, texto);
    const int b = rtl::Pos(fim, texto);
    if (a <= 0)
        return "";
    return rtl::Copy(texto, a + rtl::Length(inicio) + 1, b - a - rtl::Length(inicio) - 1);
}

std::string situacaoPorCStat(int cStat) {
    switch (cStat) {
    case 1:
    case 100:
    case 138:
    case 150:
        return "A";
    case 3:
    case 101:
    case 135:
    case 151:
    case 155:
        return "C";
    case 103:
    case 104:
    case 105:
    case 204:
    case 501:
        return "P";
    case 110:
        return "G";
    case 132:
        return "E";
    case 656:
        return "X";
    default:
        return "D";
    }
}

std::string situacaoEventoPorCStat(int cStat) {
    return cStat == 135 ? "A" : "P";
}

std::string descricaoTipoEvento(const std::string& codigo, const std::string& atual) {
    switch (rtl::StrToInt(codigo)) {
    case 110110:
        return "Carta de Correção";
    case 110111:
        return "Cancelamento";
    case 110112:
        return "Encerramento";
    default:
        return atual;
    }
}

TRetornoManager lerRetornoStatusServico(const std::string& xml) {
    TRetornoManager r;
    Doc doc = Carrega(xml);
    const xmlNode* raiz = xmlDocGetRootElement(doc.get());
    if (!raiz)
        return r;
    LeGrupo(raiz, {{"cStat", Em(r.situacao)}, {"xMotivo", Em(r.descricaoRetorno)}});
    r.XML = ListaXml(xml);
    return r;
}

TRetornoManager lerRetornoEnvio(const std::string& xml) {
    TRetornoManager r;
    Doc doc = Carrega(xml);
    const xmlNode* raiz = xmlDocGetRootElement(doc.get());
    if (!raiz)
        return r;
    const xmlNode* cStat = Filho(raiz, "cStat");
    const xmlNode* xMotivo = Filho(raiz, "xMotivo");
    if (!cStat)
        Falta("cStat");
    if (!xMotivo)
        Falta("xMotivo");
    for (const xmlNode* c : Filhos(raiz)) {
        r.descricaoSituacao = Texto(xMotivo);
        r.situacao = Texto(cStat);
        const std::string nome = Nome(c);
        if (nome == "infRec") {
            if (const xmlNode* nRec = Filho(c, "nRec"))
                r.recibo = Texto(nRec);
        } else if (nome == "protMDFe" || nome == "protCTe") {
            LeGrupo(PrimeiroFilho(c), {{nome == "protMDFe" ? "chMDFe" : "chCTe", Em(r.chaveAcesso)},
                                       {"nProt", Em(r.protocolo)},
                                       {"dhRecbto", EmData(r.dataAutorizacao)}});
        } else if (nome == "protNFe") {
            LeGrupo(PrimeiroFilho(c), {{"chNFe", Em(r.chaveAcesso)},
                                       {"nProt", Em(r.protocolo)},
                                       {"dhRecbto", EmData(r.dataAutorizacao)},
                                       {"nRec", Em(r.recibo)},
                                       {"xMotivo", Em(r.descricaoSituacao)},
                                       {"cStat", Em(r.situacao)}});
            if (!r.protocolo.empty() && !r.dataAutorizacao.empty() && r.recibo.empty())
                r.recibo = r.protocolo;
        }
    }
    r.XML = ListaXml(xml);
    return r;
}

TRetornoManager lerRetornoEventoCCe(const std::string& xml) {
    TRetornoManager r;
    Doc doc = Carrega(xml);
    const xmlNode* raiz = xmlDocGetRootElement(doc.get());
    if (!raiz)
        return r;
    if (Nome(raiz) == "retEventoCTe") {
        for (const xmlNode* c : Filhos(raiz))
            if (Nome(c) == "infEvento")
                LeGrupo(c, {{"chCTe", Em(r.chaveAcesso)},
                            {"nProt", Em(r.protocolo)},
                            {"dhRegEvento", EmData(r.dataAutorizacao)},
                            {"cStat", Em(r.situacao)},
                            {"xMotivo", Em(r.descricaoSituacao)}});
    } else {
        for (const xmlNode* c : Filhos(raiz))
            if (Nome(c) == "retEnvEvento")
                for (const xmlNode* ev : Filhos(c))
                    if (Nome(ev) == "retEvento")
                        LeGrupo(PrimeiroFilho(ev), {{"xMotivo", Em(r.descricaoRetorno)},
                                                    {"cStat", Em(r.situacao)},
                                                    {"dhRegEvento", EmData(r.dataAutorizacao)},
                                                    {"nProt", Em(r.protocolo)}});
    }
    r.XML = ListaXml(xml);
    return r;
}

TRetornoManager lerRetornoConsulta(const std::string& xml) {
    TRetornoManager r;
    Doc doc = Carrega(xml);
    const xmlNode* raiz = xmlDocGetRootElement(doc.get());
    if (!raiz)
        return r;
    std::string status;
    auto cancelamento = [&](const xmlNode* info, const char* chave) {
        LeGrupo(info, {{chave, Em(r.chaveAcesso)},
                       {"nProt", Em(r.protocoloCancelamento)},
                       {"dhRegEvento", EmData(r.dataCancelamento)}});
    };
    for (const xmlNode* c : Filhos(raiz)) {
        const std::string nome = Nome(c);
        if (nome == "cStat") {
            r.situacao = status = Texto(c);
        } else if (nome == "xMotivo") {
            r.descricaoSituacao = Texto(c);
        } else if (nome == "chNFe") {
            r.chaveAcesso = Texto(c);
        } else if (nome == "nProt") {
            r.protocolo = Texto(c);
        } else if (nome == "dhRecbto") {
            r.dataAutorizacao = formatarDataHoraXml(Texto(c));
        } else if (nome == "protNFe") {
            if (status != "101" && status != "151" && status != "155")
                LeGrupo(PrimeiroFilho(c), {{"chNFe", Em(r.chaveAcesso)},
                                           {"nProt", Em(r.protocolo)},
                                           {"dhRecbto", EmData(r.dataAutorizacao)},
                                           {"cStat", Em(r.situacao)},
                                           {"xMotivo", Em(r.descricaoSituacao)}});
        } else if (nome == "retCancNFe") {
            LeGrupo(PrimeiroFilho(c), {{"chNFe", Em(r.chaveAcesso)},
                                       {"nProt", Em(r.protocoloCancelamento)},
                                       {"dhRecbto", EmData(r.dataCancelamento)}});
        } else if (nome == "protMDFe" || nome == "protCTe") {
            LeGrupo(PrimeiroFilho(c), {{nome == "protMDFe" ? "chMDFe" : "chCTe", Em(r.chaveAcesso)},
                                       {"nProt", Em(r.protocolo)},
                                       {"dhRecbto", EmData(r.dataAutorizacao)}});
        } else if (nome == "procEventoNFe" || nome == "procEventoCTe") {
            const bool nfe = nome == "procEventoNFe";
            for (const xmlNode* ev : Filhos(c))
                if (Nome(ev) == (nfe ? "retEvento" : "retEventoCTe")) {
                    const xmlNode* info = PrimeiroFilho(ev);
                    if (TpEvento(info) == "110111")
                        cancelamento(info, nfe ? "chNFe" : "chCTe");
                }
        } else if (nome == "procEventoMDFe") {
            for (const xmlNode* ev : Filhos(c))
                if (Nome(ev) == "retEventoMDFe") {
                    const xmlNode* info = PrimeiroFilho(ev);
                    const std::string tp = TpEvento(info);
                    if (tp == "110111")
                        cancelamento(info, "chMDFe");
                    else if (tp == "110112")
                        LeGrupo(info, {{"chMDFe", Em(r.chaveAcesso)},
                                       {"nProt", Em(r.protocoloEncerramento)},
                                       {"dhRegEvento", EmData(r.dataEncerramento)}});
                }
        } else if (nome == "retEnvEvento") {
            for (const xmlNode* ev : Filhos(c))
                if (Nome(ev) == "retEvento")
                    LeGrupo(PrimeiroFilho(ev), {{"cStat", Em(r.situacao)},
                                                {"xMotivo", Em(r.descricaoSituacao)},
                                                {"chNFe", Em(r.chaveAcesso)},
                                                {"nProt", Em(r.protocoloCancelamento)},
                                                {"dhRegEvento", EmData(r.dataCancelamento)}});
        }
    }
    r.XML = ListaXml(xml);
    return r;
}

TRetornoRecibo lerRetornoRecibo(const std::string& xml, int n) {
    TRetornoRecibo r;
    r.protNFe.resize(static_cast<size_t>(std::max(n, 0)));
    Doc doc = Carrega(xml);
    const xmlNode* raiz = xmlDocGetRootElement(doc.get());
    if (!raiz)
        return r;
    size_t k = 0;
    for (const xmlNode* c : Filhos(raiz)) {
        const std::string nome = Nome(c);
        if (nome == "nRec") {
            r.nRec = Texto(c);
        } else if (nome == "cStat") {
            r.cStat = Texto(c);
        } else if (nome == "dhRecbto") {
            r.dhRecbto = formatarDataHoraXml(Texto(c));
        } else if (nome == "xMotivo") {
            r.xMotivo = Texto(c);
        } else if (nome == "protNFe") {
            if (k >= r.protNFe.size())
                r.protNFe.resize(k + 1);
            TRetornoManager& e = r.protNFe[k];
            LeGrupo(PrimeiroFilho(c), {{"chNFe", Em(e.chaveAcesso)},
                                       {"cStat", Em(e.situacao)},
                                       {"nProt", Em(e.protocolo)},
                                       {"dhRecbto", EmData(e.dataAutorizacao)},
                                       {"xMotivo", Em(e.descricaoSituacao)}});
            e.XML = ListaXml(xml);
            ++k;
        }
    }
    return r;
}

TRetornoManager lerRetornoEventoCancelamento(const std::string& xml) {
    TRetornoManager r;
    Doc doc = Carrega(xml);
    const xmlNode* raiz = xmlDocGetRootElement(doc.get());
    if (!raiz)
        return r;
    for (const xmlNode* c : Filhos(raiz)) {
        const std::string nome = Nome(c);
        if (nome == "retEnvEvento") {
            for (const xmlNode* ev : Filhos(c))
                if (Nome(ev) == "retEvento")
                    LeGrupo(PrimeiroFilho(ev),
                            {{"chNFe", Em(r.chaveAcesso)},
                             {"cStat", Em(r.codigoRetorno)},
                             {"nProt", Em(r.protocoloCancelamento)},
                             {"dhRegEvento", EmData(r.dataCancelamento)},
                             {"xMotivo", Em(r.descricaoRetorno)},
                             {"xEvento", [&r](const std::string& v) { r.descricaoRetorno += ". " + v; }}});
        } else if (nome == "infEvento") {
            LeGrupo(c, {{"chCTe", Em(r.chaveAcesso)},
                        {"chMDFe", Em(r.chaveAcesso)},
                        {"nProt", Em(r.protocoloCancelamento)},
                        {"cStat", Em(r.situacao)},
                        {"dhRegEvento", EmData(r.dataCancelamento)},
                        {"xMotivo", Em(r.descricaoSituacao)}});
        } else if (nome == "retEvento") {
            LeGrupo(PrimeiroFilho(c), {{"chNFe", Em(r.chaveAcesso)},
                                       {"cStat", Em(r.situacao)},
                                       {"nProt", Em(r.protocoloCancelamento)},
                                       {"dhRegEvento", EmData(r.dataCancelamento)},
                                       {"xMotivo", Em(r.descricaoSituacao)},
                                       {"xEvento", [&r](const std::string& v) {
                                            r.descricaoRetorno = r.descricaoSituacao + ". " + v;
                                        }}});
            if (!rtl::Trim(r.descricaoSituacao).empty() && rtl::Trim(r.descricaoRetorno).empty())
                r.descricaoRetorno = r.descricaoSituacao;
        }
    }
    r.XML = ListaXml(xml);
    return r;
}

TRetornoManager lerRetornoInutilizacao(const std::string& xml) {
    TRetornoManager r;
    Doc doc = Carrega(xml);
    const xmlNode* raiz = xmlDocGetRootElement(doc.get());
    if (!raiz)
        return r;
    for (const xmlNode* c : Filhos(raiz))
        if (Nome(c) == "infInut")
            LeGrupo(c, {{"cStat", Em(r.codigoRetorno)},
                        {"dhRecbto", EmData(r.dataAutorizacao)},
                        {"xMotivo", Em(r.descricaoRetorno)},
                        {"nProt", Em(r.protocolo)}});
    r.XML = ListaXml(xml);
    return r;
}

TRetEventos lerRetornoProcEvento(const std::string& xml) {
    TRetEventos r;
    Doc doc = Carrega(xml);
    const xmlNode* raiz = xmlDocGetRootElement(doc.get());
    if (!raiz)
        return r;
    size_t n = 0;
    for (const xmlNode* c : Filhos(raiz))
        if (Nome(c) == "procEventoNFe" || Nome(c) == "procEventoCTe")
            ++n;
    r.Eventos.resize(n);
    size_t k = 0;
    auto evento = [&](const xmlNode* info) {
        if (k >= r.Eventos.size())
            r.Eventos.resize(k + 1);
        TRecEvento& e = r.Eventos[k];
        LeGrupo(info, {{"nProt", Em(e.protocolo)},
                       {"dhRegEvento", EmData(e.data)},
                       {"tpEvento",
                        [&e](const std::string& v) {
                            e.codigoEvento = v;
                            e.evento = descricaoTipoEvento(v, e.evento);
                        }},
                       {"cStat", Em(e.situacao)},
                       {"xMotivo", Em(e.retorno)}});
        ++k;
    };
    for (const xmlNode* c : Filhos(raiz)) {
        const std::string nome = Nome(c);
        if (nome == "cStat" && Texto(c) == "656")
            throw rtl::Exception(TextosRetorno::kConsumoIndevido);
        if (nome == "procEventoNFe" || nome == "procEventoCTe") {
            const char* filho = nome == "procEventoNFe" ? "retEvento" : "retEventoCTe";
            for (const xmlNode* ev : Filhos(c))
                if (Nome(ev) == filho)
                    evento(PrimeiroFilho(ev));
        } else if (nome == "retEvento") {
            evento(PrimeiroFilho(c));
        }
    }
    r.Xml = ListaXml(xml);
    return r;
}
