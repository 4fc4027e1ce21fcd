/*
 * Chooses the provider that makes the fiscal components and supplies the fallback one, whose
 * components hold properties and configuration but throw on each operation. A caller takes the
 * provider from FornecedorFiscal, has it create a component, fills that component in, and meets
 * EFiscalIndisponivel only when it asks for real work. A registered provider wins over the
 * simulated one, and that one over the fallback. The registration and the executable folder
 * override are process-wide statics reached through small accessor functions, so a change lasts
 * until another call replaces it.
 */
#include "platform/fiscal/spdComponentes.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>

#include "platform/fiscal/spdSimulado.h"

namespace fiscal {

namespace {

// The noreturn mark lets the string-returning overrides below consist of this call alone, with no
// return statement. The method's name ends the message, so a failed EnviarNF reads as the fixed
// text followed by "EnviarNF". The prefix is made a std::string first because two character
// pointers cannot be added.
[[noreturn]] void Indisponivel(const char* chamada) {
    throw EFiscalIndisponivel(std::string(Textos::kIndisponivel) + chamada);
}

// Parameters stay unnamed because none is read: the throw comes first, so empty or malformed
// arguments give the same error as good ones. A new pure virtual in TspdNFe needs an override here
// too, or CriaNFe stops compiling.
class NFeIndisponivel : public TspdNFe {
public:
    std::string StatusDoServico() override { Indisponivel("StatusDoServico"); }
    std::string ConverterLoteParaXml(const std::string&, const std::string&) override {
        Indisponivel("ConverterLoteParaXml");
    }
    std::string AssinarNota(const std::string&) override { Indisponivel("AssinarNota"); }
    std::string EnviarNF(const std::string&, const std::string&) override { Indisponivel("EnviarNF"); }
    std::string EnviarNFSincrono(const std::string&, const std::string&) override {
        Indisponivel("EnviarNFSincrono");
    }
    std::string ConsultarRecibo(const std::string&) override { Indisponivel("ConsultarRecibo"); }
    std::string ConsultarNF(const std::string&) override { Indisponivel("ConsultarNF"); }
    std::string CancelarNFeEvento(const std::string&, const std::string&, const std::string&,
                                  const std::string&, int, const std::string&, const std::string&) override {
        Indisponivel("CancelarNFeEvento");
    }
    std::string InutilizarNFe(const std::string&, const std::string&, const std::string&, const std::string&,
                              const std::string&, const std::string&, const std::string&) override {
        Indisponivel("InutilizarNFe");
    }
    std::string MontarEPEC(const std::string&, const std::string&, const std::string&,
                           const std::string&) override {
        Indisponivel("MontarEPEC");
    }
    std::string AssinarEPEC(const std::string&) override { Indisponivel("AssinarEPEC"); }
    std::string EnviarEPEC(const std::string&) override { Indisponivel("EnviarEPEC"); }
    // The void operations throw as well; with no return value, a quiet no-op would look like a PDF
    // written or a page printed.
    void ExportarDanfe(const std::string&, const std::string&, const std::string&, const std::string&,
                       const std::string&, const std::string&) override {
        Indisponivel("ExportarDanfe");
    }
    void ImprimirDanfe(const std::string&, const std::string&, const std::string&,
                       const std::string&) override {
        Indisponivel("ImprimirDanfe");
    }
    void EnviarNotaDestinatarioAnexos(const std::string&, const std::string&) override {
        Indisponivel("EnviarNotaDestinatarioAnexos");
    }
    std::string EnviarCCe(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&, int, const std::string&) override {
        Indisponivel("EnviarCCe");
    }
    void ExportarCCe(const std::string&, const std::string&) override { Indisponivel("ExportarCCe"); }
    void ImprimirCCe(const std::string&, const std::string&) override { Indisponivel("ImprimirCCe"); }
};

// The message carries the method's name but not the class, so ConsultarNF fails here with the same
// text as in NFeIndisponivel.
class NFCeIndisponivel : public TspdNFCe {
public:
    std::string StatusDoServico() override { Indisponivel("StatusDoServico"); }
    std::string EnviarNFCe(const std::string&, const std::string&) override { Indisponivel("EnviarNFCe"); }
    std::string CancelarNF(const std::string&, const std::string&, const std::string&, const std::string&,
                           int, const std::string&, const std::string&) override {
        Indisponivel("CancelarNF");
    }
    std::string ConsultarNF(const std::string&) override { Indisponivel("ConsultarNF"); }
    void ExportarDanfce(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&) override {
        Indisponivel("ExportarDanfce");
    }
    void ImprimirDanfce(const std::string&, const std::string&, const std::string&,
                        const std::string&) override {
        Indisponivel("ImprimirDanfce");
    }
};

class CTeIndisponivel : public TspdCTe {
public:
    std::string StatusDoServico() override { Indisponivel("StatusDoServico"); }
    std::string GerarXMLporTX2(const std::string&) override { Indisponivel("GerarXMLporTX2"); }
    // This parameter is a non-const reference meant for signing in place; the throw leaves the
    // caller's text unchanged.
    std::string AssinarCT(std::string&) override { Indisponivel("AssinarCT"); }
    std::string EnviarCTSincrono(const std::string&) override { Indisponivel("EnviarCTSincrono"); }
    std::string ConsultarCT(const std::string&) override { Indisponivel("ConsultarCT"); }
    std::string CancelarCTEvento(const std::string&, const std::string&, const std::string&,
                                 const std::string&, int) override {
        Indisponivel("CancelarCTEvento");
    }
    std::string InutilizarCT(const std::string&, const std::string&, const std::string&, const std::string&,
                             const std::string&, const std::string&, const std::string&) override {
        Indisponivel("InutilizarCT");
    }
    void ExportarDACTEParaPDF(const std::string&, const std::string&, const std::string&, bool) override {
        Indisponivel("ExportarDACTEParaPDF");
    }
    void ImprimirDACTE(const std::string&, const std::string&, const std::string&) override {
        Indisponivel("ImprimirDACTE");
    }
    void EnviarConhecimentoTomadorAnexos(const std::string&, const std::string&,
                                         const std::string&) override {
        Indisponivel("EnviarConhecimentoTomadorAnexos");
    }
};

class MDFeIndisponivel : public TspdMDFe {
public:
    std::string StatusDoServico() override { Indisponivel("StatusDoServico"); }
    std::string ConverterTx2ParaXml(const std::string&) override { Indisponivel("ConverterTx2ParaXml"); }
    std::string AssinarMDFe(const std::string&) override { Indisponivel("AssinarMDFe"); }
    std::string EnviarMDFeSincrono(const std::string&) override { Indisponivel("EnviarMDFeSincrono"); }
    std::string ConsultarMDFe(const std::string&) override { Indisponivel("ConsultarMDFe"); }
    // Separate from StatusDoServico above: neither forwards to the other, so the error names the
    // one the caller used.
    std::string StatusDoServicoMDFe() override { Indisponivel("StatusDoServicoMDFe"); }
    std::string CancelarMDFe(const std::string&, const std::string&, const std::string&, const std::string&,
                             int, const std::string&) override {
        Indisponivel("CancelarMDFe");
    }
    std::string EncerrarMDFe(const std::string&, const std::string&, const std::string&, int,
                             const std::string&, const std::string&, const std::string&, const std::string&,
                             const std::string&) override {
        Indisponivel("EncerrarMDFe");
    }
    void EnviaEmailXMLMDFe(const std::string&, const std::string&, const std::string&) override {
        Indisponivel("EnviaEmailXMLMDFe");
    }
    void ExportarMDFe(const std::string&, const std::string&) override { Indisponivel("ExportarMDFe"); }
    void ImprimirMDFe(const std::string&, const std::string&, const std::string&) override {
        Indisponivel("ImprimirMDFe");
    }
};

// Creation succeeds and hands out a new component each time; the failure waits until an operation
// is called. Code that only creates components and sets properties therefore runs normally with
// this provider.
class FornecedorDestaVersao : public TFornecedorFiscal {
public:
    std::unique_ptr<TspdNFe> CriaNFe() override { return std::make_unique<NFeIndisponivel>(); }
    std::unique_ptr<TspdNFCe> CriaNFCe() override { return std::make_unique<NFCeIndisponivel>(); }
    std::unique_ptr<TspdCTe> CriaCTe() override { return std::make_unique<CTeIndisponivel>(); }
    std::unique_ptr<TspdMDFe> CriaMDFe() override { return std::make_unique<MDFeIndisponivel>(); }
};

// Being a function-local static, the slot is built on first use, so registering from another
// file's static initialiser works whatever the initialisation order. An empty function means that
// nothing is registered.
std::function<TFornecedorFiscal&()>& Registrado() {
    static std::function<TFornecedorFiscal&()> f;
    return f;
}

// Same pattern as Registrado; an empty text means no redirection.
std::string& PastaRedirecionada() {
    static std::string p;
    return p;
}

} // namespace

// Opening the file is only a readability test: its contents are not parsed here, and the stream
// closes itself on return.
void TspdComponente::LoadConfig(const std::string& arquivo) {
    std::ifstream in(arquivo);
    if (!in)
        throw rtl::Exception(Textos::kConfigIlegivel + arquivo);
    // Stored only after the check, so a failed load keeps the path of the last successful one.
    arquivoConfig_ = arquivo;
}

// The registered function is called anew on each request, so it decides itself whether to return
// the same provider. While one is registered, the statics below are not touched and the
// environment is not read.
TFornecedorFiscal& FornecedorFiscal() {
    if (Registrado())
        return Registrado()();
    // Built before the simulated provider, which keeps a reference to it, and hence destroyed
    // after it at exit.
    static FornecedorDestaVersao proprio;
    // The walks' stand-in for the tax authority, only when the environment names its record file.
    static const char* simulado = std::getenv("NOTAS_FISCAL_SIMULADO");
    // A variable set to an empty text counts as unset. The value was read once into a static, so
    // changing the environment later does not switch providers.
    if (simulado && *simulado)
        return FornecedorSimulado(simulado, proprio);
    return proprio;
}

// Replaces the earlier registration instead of stacking on it. Components already created are
// unaffected; only later calls of FornecedorFiscal see the change.
void RegistraFornecedorFiscal(std::function<TFornecedorFiscal&()> fornecedor) {
    Registrado() = std::move(fornecedor);
}

std::string PastaDoExecutavel() {
    // The override is checked on each call, so redirecting takes effect at once. A folder given as
    // "/tmp/x" is returned as "/tmp/x/".
    if (!PastaRedirecionada().empty())
        return rtl::IncludeTrailingPathDelimiter(PastaRedirecionada());
    char buf[PATH_MAX];
    // On Linux this link points to the running program. readlink writes no terminating zero and
    // returns the length, which is why the string below is built from n.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0)
        return "";
    // For "/opt/app/bin/host" this gives "/opt/app/bin/".
    return rtl::ExtractFilePath(std::string(buf, static_cast<size_t>(n)));
}

// The text is kept as given; PastaDoExecutavel adds the separator when it reads it.
void SetPastaDoExecutavel(const std::string& pasta) {
    PastaRedirecionada() = pasta;
}

} // namespace fiscal
