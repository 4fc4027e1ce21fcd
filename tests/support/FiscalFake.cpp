/*
 * Stands in for the fiscal components and hands the test control over what they answer.
 * Constructing a Fornecedor registers it as the provider, and its Cria methods then return fakes
 * that hold a reference back to it. Nearly every fake method only turns its arguments into text
 * and calls Atende, which records the call, then takes the next queued reply, returning its XML or
 * raising its error. Methods that should leave a file write it after Atende, so a scripted error
 * leaves none. The Fornecedor must therefore outlive the components it creates.
 */
#include "tests/support/FiscalFake.h"

#include <filesystem>
#include <fstream>

namespace fiscalfake {

namespace {

// One blank page of 595 by 842 points, which is A4.
constexpr const char* kPdf =
    "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[3 0 R]"
    "/Count 1>>endobj\n3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]>>endobj\n"
    "trailer<</Root 1 0 R>>\n%%EOF\n";

// Replaces a file of the same name but creates no folder, so the target folder must exist
// beforehand. Binary mode keeps the line ends as they are in kPdf.
void EscrevePdf(const std::string& arquivo) {
    std::ofstream out(arquivo, std::ios::binary);
    out << kPdf;
}

// Each fake forwards its calls to the provider that made it.
class NFe : public fiscal::TspdNFe {
public:
    explicit NFe(Fornecedor& f) : f_(f) {}
    // Atende goes first, so the record shows the properties as they were before the configuration
    // was loaded, and a queued error stops the load. The base call is qualified because an
    // unqualified one would come back to this override.
    void LoadConfig(const std::string& a) override {
        f_.Atende(*this, "LoadConfig", {a});
        fiscal::TspdNFe::LoadConfig(a);
    }
    std::string StatusDoServico() override { return f_.Atende(*this, "StatusDoServico", {}); }
    std::string ConverterLoteParaXml(const std::string& t, const std::string& l) override {
        return f_.Atende(*this, "ConverterLoteParaXml", {t, l});
    }
    // Without a queued reply this returns "", not the XML passed in; a test that needs a signed
    // note must queue it.
    std::string AssinarNota(const std::string& x) override { return f_.Atende(*this, "AssinarNota", {x}); }
    std::string EnviarNF(const std::string& l, const std::string& x) override {
        return f_.Atende(*this, "EnviarNF", {l, x});
    }
    std::string EnviarNFSincrono(const std::string& l, const std::string& x) override {
        return f_.Atende(*this, "EnviarNFSincrono", {l, x});
    }
    std::string ConsultarRecibo(const std::string& r) override {
        return f_.Atende(*this, "ConsultarRecibo", {r});
    }
    std::string ConsultarNF(const std::string& c) override { return f_.Atende(*this, "ConsultarNF", {c}); }
    std::string CancelarNFeEvento(const std::string& c, const std::string& p, const std::string& j,
                                  const std::string& d, int seq, const std::string& fu,
                                  const std::string& l) override {
        // The sequence number is recorded as text, here at index 4 of the arguments: 1 becomes
        // "1".
        return f_.Atende(*this, "CancelarNFeEvento", {c, p, j, d, std::to_string(seq), fu, l});
    }
    std::string InutilizarNFe(const std::string& ano, const std::string& cnpj, const std::string& mod,
                              const std::string& serie, const std::string& ini, const std::string& fim,
                              const std::string& j) override {
        return f_.Atende(*this, "InutilizarNFe", {ano, cnpj, mod, serie, ini, fim, j});
    }
    std::string MontarEPEC(const std::string& x, const std::string& l, const std::string& fu,
                           const std::string& d) override {
        return f_.Atende(*this, "MontarEPEC", {x, l, fu, d});
    }
    std::string AssinarEPEC(const std::string& x) override { return f_.Atende(*this, "AssinarEPEC", {x}); }
    std::string EnviarEPEC(const std::string& x) override { return f_.Atende(*this, "EnviarEPEC", {x}); }
    void ExportarDanfe(const std::string& l, const std::string& x, const std::string& modelo,
                       const std::string& formato, const std::string& arquivo,
                       const std::string& terceiro) override {
        // The returned XML is dropped, as in the other void methods, so only the error of a queued
        // reply has an effect here.
        f_.Atende(*this, "ExportarDanfe", {l, x, modelo, formato, arquivo, terceiro});
        EscrevePdf(arquivo);
    }
    void ImprimirDanfe(const std::string& l, const std::string& x, const std::string& modelo,
                       const std::string& imp) override {
        f_.Atende(*this, "ImprimirDanfe", {l, x, modelo, imp});
    }
    void EnviarNotaDestinatarioAnexos(const std::string& c, const std::string& d) override {
        f_.Atende(*this, "EnviarNotaDestinatarioAnexos", {c, d});
        // Copies the settings as they stand at this call, so later changes to the component don't
        // alter the entry. A call that raised an error adds nothing, so Emails can be shorter than
        // the list of recorded calls.
        f_.Emails.push_back(EmailSettings);
    }
    std::string EnviarCCe(const std::string& chave, const std::string& texto, const std::string& data,
                          const std::string& orgao, const std::string& lote, int seq,
                          const std::string& fuso) override {
        const std::string r =
            f_.Atende(*this, "EnviarCCe", {chave, texto, data, orgao, lote, std::to_string(seq), fuso});
        // The letter is written only once the call has succeeded, as the key followed by
        // "-cce.xml". XmlCCe is not used up like a queued reply: each later EnviarCCe writes it
        // again until the test clears it.
        if (!f_.XmlCCe.empty())
            Fornecedor::EscreveArquivo(*this, chave, "-cce.xml", f_.XmlCCe);
        return r;
    }
    void ExportarCCe(const std::string& x, const std::string& arquivo) override {
        f_.Atende(*this, "ExportarCCe", {x, arquivo});
        EscrevePdf(arquivo);
    }
    void ImprimirCCe(const std::string& x, const std::string& imp) override {
        f_.Atende(*this, "ImprimirCCe", {x, imp});
    }

private:
    Fornecedor& f_;
};

// Works as the NFe fake does, with its own set of calls. Where both have a method of the same
// name, such as ConsultarNF, they draw on the same queue of replies, since Atende looks only at
// the call's name.
class NFCe : public fiscal::TspdNFCe {
public:
    explicit NFCe(Fornecedor& f) : f_(f) {}
    void LoadConfig(const std::string& a) override {
        f_.Atende(*this, "LoadConfig", {a});
        fiscal::TspdNFCe::LoadConfig(a);
    }
    std::string StatusDoServico() override { return f_.Atende(*this, "StatusDoServico", {}); }
    std::string EnviarNFCe(const std::string& l, const std::string& x) override {
        return f_.Atende(*this, "EnviarNFCe", {l, x});
    }
    std::string CancelarNF(const std::string& c, const std::string& p, const std::string& j,
                           const std::string& d, int seq, const std::string& fu,
                           const std::string& l) override {
        return f_.Atende(*this, "CancelarNF", {c, p, j, d, std::to_string(seq), fu, l});
    }
    std::string ConsultarNF(const std::string& c) override { return f_.Atende(*this, "ConsultarNF", {c}); }
    void ExportarDanfce(const std::string& l, const std::string& x, const std::string& modelo,
                        const std::string& formato, const std::string& arquivo) override {
        f_.Atende(*this, "ExportarDanfce", {l, x, modelo, formato, arquivo});
        EscrevePdf(arquivo);
    }
    void ImprimirDanfce(const std::string& l, const std::string& x, const std::string& modelo,
                        const std::string& imp) override {
        f_.Atende(*this, "ImprimirDanfce", {l, x, modelo, imp});
    }

private:
    Fornecedor& f_;
};

class CTe : public fiscal::TspdCTe {
public:
    explicit CTe(Fornecedor& f) : f_(f) {}
    void LoadConfig(const std::string& a) override {
        f_.Atende(*this, "LoadConfig", {a});
        fiscal::TspdCTe::LoadConfig(a);
    }
    std::string StatusDoServico() override { return f_.Atende(*this, "StatusDoServico", {}); }
    std::string GerarXMLporTX2(const std::string& t) override {
        return f_.Atende(*this, "GerarXMLporTX2", {t});
    }
    // The argument is both input and output: a queued reply overwrites the caller's XML, and the
    // same text is returned. With no reply, or an empty one, the XML stays as it was and comes
    // back unchanged, so signing works without a script. The record holds the text as it was
    // before.
    std::string AssinarCT(std::string& x) override {
        const std::string r = f_.Atende(*this, "AssinarCT", {x});
        if (!r.empty())
            x = r;
        return x;
    }
    std::string EnviarCTSincrono(const std::string& x) override {
        return f_.Atende(*this, "EnviarCTSincrono", {x});
    }
    std::string ConsultarCT(const std::string& c) override { return f_.Atende(*this, "ConsultarCT", {c}); }
    std::string CancelarCTEvento(const std::string& c, const std::string& p, const std::string& j,
                                 const std::string& d, int seq) override {
        return f_.Atende(*this, "CancelarCTEvento", {c, p, j, d, std::to_string(seq)});
    }
    std::string InutilizarCT(const std::string& ano, const std::string& cnpj, const std::string& mod,
                             const std::string& serie, const std::string& ini, const std::string& fim,
                             const std::string& j) override {
        return f_.Atende(*this, "InutilizarCT", {ano, cnpj, mod, serie, ini, fim, j});
    }
    void ExportarDACTEParaPDF(const std::string& x, const std::string& rtm, const std::string& arquivo,
                              bool formata) override {
        // The flag is recorded as the word "true" or "false", the form a test has to compare with
        // at index 3.
        f_.Atende(*this, "ExportarDACTEParaPDF", {x, rtm, arquivo, formata ? "true" : "false"});
        EscrevePdf(arquivo);
    }
    void ImprimirDACTE(const std::string& x, const std::string& rtm, const std::string& i) override {
        f_.Atende(*this, "ImprimirDACTE", {x, rtm, i});
    }
    void EnviarConhecimentoTomadorAnexos(const std::string& xml, const std::string& pdf,
                                         const std::string& anexos) override {
        // Unlike the NFe mail call, this adds nothing to Emails; the test sees it only among the
        // recorded calls.
        f_.Atende(*this, "EnviarConhecimentoTomadorAnexos", {xml, pdf, anexos});
    }

private:
    Fornecedor& f_;
};

class MDFe : public fiscal::TspdMDFe {
public:
    explicit MDFe(Fornecedor& f) : f_(f) {}
    void LoadConfig(const std::string& a) override {
        f_.Atende(*this, "LoadConfig", {a});
        fiscal::TspdMDFe::LoadConfig(a);
    }
    std::string StatusDoServico() override { return f_.Atende(*this, "StatusDoServico", {}); }
    std::string ConverterTx2ParaXml(const std::string& t) override {
        return f_.Atende(*this, "ConverterTx2ParaXml", {t});
    }
    std::string AssinarMDFe(const std::string& x) override { return f_.Atende(*this, "AssinarMDFe", {x}); }
    std::string EnviarMDFeSincrono(const std::string& x) override {
        return f_.Atende(*this, "EnviarMDFeSincrono", {x});
    }
    std::string ConsultarMDFe(const std::string& c) override {
        return f_.Atende(*this, "ConsultarMDFe", {c});
    }
    // Recorded and scripted apart from StatusDoServico: a reply queued under one name never
    // answers the other.
    std::string StatusDoServicoMDFe() override { return f_.Atende(*this, "StatusDoServicoMDFe", {}); }
    std::string CancelarMDFe(const std::string& c, const std::string& p, const std::string& j,
                             const std::string& d, int seq, const std::string& fuso) override {
        return f_.Atende(*this, "CancelarMDFe", {c, p, j, d, std::to_string(seq), fuso});
    }
    std::string EncerrarMDFe(const std::string& c, const std::string& p, const std::string& d, int seq,
                             const std::string& data, const std::string& uf, const std::string& mun,
                             const std::string& fuso, const std::string& terceiro) override {
        // The sequence number sits at index 3 here, not 4 as in CancelarMDFe, because this call
        // has no justification text before the date.
        return f_.Atende(*this, "EncerrarMDFe",
                         {c, p, d, std::to_string(seq), data, uf, mun, fuso, terceiro});
    }
    void EnviaEmailXMLMDFe(const std::string& xml, const std::string& pdf, const std::string& para) override {
        f_.Atende(*this, "EnviaEmailXMLMDFe", {xml, pdf, para});
    }
    void ExportarMDFe(const std::string& x, const std::string& pdf) override {
        f_.Atende(*this, "ExportarMDFe", {x, pdf});
        EscrevePdf(pdf);
    }
    void ImprimirMDFe(const std::string& x, const std::string& rtm, const std::string& i) override {
        f_.Atende(*this, "ImprimirMDFe", {x, rtm, i});
    }

private:
    Fornecedor& f_;
};

} // namespace

Fornecedor::Fornecedor() {
    // The lambda keeps a bare pointer to this object, which is why the class can't be copied and
    // the destructor has to replace the registration.
    fiscal::RegistraFornecedorFiscal([this]() -> fiscal::TFornecedorFiscal& { return *this; });
}

Fornecedor::~Fornecedor() {
    fiscal::RegistraFornecedorFiscal(nullptr);
}

// A template, so that one body serves the four component classes. The values are copied once, at
// creation: changing them on the Fornecedor later affects only components made afterwards, so a
// test sets them before the code under test asks for a component.
template <class T> void Fornecedor::prepara(T& c) const {
    c.VencimentoCertificado = VencimentoCertificado;
    c.ModoOperacao = ModoOperacao;
    c.UF = UF;
    c.Ambiente = Ambiente;
}

// The caller owns the component, while the component only refers to this provider. The settings
// are applied before it is handed over, so even its first recorded call shows them.
std::unique_ptr<fiscal::TspdNFe> Fornecedor::CriaNFe() {
    auto c = std::make_unique<NFe>(*this);
    prepara(*c);
    return c;
}
std::unique_ptr<fiscal::TspdNFCe> Fornecedor::CriaNFCe() {
    auto c = std::make_unique<NFCe>(*this);
    prepara(*c);
    return c;
}
std::unique_ptr<fiscal::TspdCTe> Fornecedor::CriaCTe() {
    auto c = std::make_unique<CTe>(*this);
    prepara(*c);
    return c;
}
std::unique_ptr<fiscal::TspdMDFe> Fornecedor::CriaMDFe() {
    auto c = std::make_unique<MDFe>(*this);
    prepara(*c);
    return c;
}

// The key is the bare method name, such as "EnviarCCe", without the component that Nomes puts
// before it. Replies under one name are used in the order they were added, whichever component
// makes the call.
void Fornecedor::Responde(const std::string& chamada, Resposta resposta) {
    respostas_[chamada].push_back(std::move(resposta));
}

// Gives the calls of all components in the order they were made, in the form "TspdNFe.LoadConfig",
// so a test can check a whole sequence at once. Calls that raised an error are included.
std::vector<std::string> Fornecedor::Nomes() const {
    std::vector<std::string> out;
    for (const Chamada& c : chamadas_)
        out.push_back(c.componente + "." + c.nome);
    return out;
}

void Fornecedor::EscreveArquivo(const fiscal::TspdComponente& c, const std::string& chave,
                                const std::string& sufixo, const std::string& xml) {
    // Creates missing parent folders too, and does nothing when the folder is already there. A
    // file with the same key and suffix is overwritten.
    std::filesystem::create_directories(c.DiretorioXmlDestinatario);
    std::ofstream out(std::filesystem::path(c.DiretorioXmlDestinatario) / (chave + sufixo), std::ios::binary);
    out << xml;
}

// Traced with two replies queued for one name, first the XML "<a/>", then the error "falha": the
// first call returns "<a/>", the second raises "falha" and the third, finding the queue empty,
// returns "".
std::string Fornecedor::Atende(const fiscal::TspdComponente& c, const std::string& nome,
                               std::vector<std::string> argumentos) {
    // Recorded before the reply is looked up, so a call that fails is still listed. The properties
    // are copied because the component may change or be destroyed before the test looks at them.
    // The values must follow the field order of Chamada.
    chamadas_.push_back({c.ClassName(), nome, std::move(argumentos), c.CNPJ, c.UF, c.CaminhoCertificado,
                         c.SenhaCertificado, c.AtualizarArquivoServidores, c.ModoOperacao});
    auto it = respostas_.find(nome);
    if (it == respostas_.end() || it->second.empty())
        return "";
    // Copied before pop_front, which destroys the queued element. The reply is also used up when
    // it raises an error, so a retry gets the next one.
    Resposta r = it->second.front();
    it->second.pop_front();
    // An error wins over XML given in the same reply, which is then lost.
    if (!r.erro.empty())
        throw rtl::Exception(r.erro);
    return r.xml;
}

// Only builds the text; a test passes it to Responde, for instance under "EnviarCTSincrono". The
// status 100 appears both for the send and inside the protocol, so code reading either place finds
// the authorisation.
std::string EnvioCTeAutorizado(const std::string& chave, const std::string& protocolo) {
    return "<retCTe versao=\"4.00\"><tpAmb>2</tpAmb><cStat>100</cStat><xMotivo>Autorizado o uso do "
           "CT-e</xMotivo>"
           "<protCTe versao=\"4.00\"><infProt><chCTe>" +
           chave + "</chCTe><dhRecbto>2026-01-20T09:15:00-03:00</dhRecbto><nProt>" + protocolo +
           "</nProt><cStat>100</cStat><xMotivo>Autorizado o uso do "
           "CT-e</xMotivo></infProt></protCTe></retCTe>";
}

// Here the status stands only at the outer level: the protocol block carries key, time and number
// but no cStat of its own.
std::string ConsultaCTeAutorizada(const std::string& chave, const std::string& protocolo) {
    return "<retConsSitCTe versao=\"4.00\"><tpAmb>2</tpAmb><cStat>100</cStat><xMotivo>Autorizado o uso do "
           "CT-e</xMotivo><protCTe versao=\"4.00\"><infProt><chCTe>" +
           chave + "</chCTe><dhRecbto>2026-01-20T09:20:00-03:00</dhRecbto><nProt>" + protocolo +
           "</nProt></infProt></protCTe></retConsSitCTe>";
}

// The status and reason are the caller's, so the same text serves for an accepted and a refused
// cancellation; the protocol and time are present in both. The values go in unescaped, so a reason
// containing "&" or "<" must be escaped by the caller.
std::string EventoCancelamentoCTe(const std::string& chave, const std::string& cStat,
                                  const std::string& motivo, const std::string& protocolo) {
    return "<retEventoCTe versao=\"4.00\"><infEvento><tpAmb>2</tpAmb><chCTe>" + chave + "</chCTe><cStat>" +
           cStat + "</cStat><xMotivo>" + motivo + "</xMotivo><nProt>" + protocolo +
           "</nProt><dhRegEvento>2026-01-20T10:00:00-03:00</dhRegEvento></infEvento></retEventoCTe>";
}

} // namespace fiscalfake
