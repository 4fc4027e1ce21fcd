#pragma once
// A fake of the fiscal components: replies queued per call (XML or an error), every call recorded with
// its arguments and the component's properties at that moment, settable certificate expiry, mode, state
// and environment, scripted files in the component's folders, and a small PDF for the DANFE export.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/fiscal/spdComponentes.h"

namespace fiscalfake {

struct Chamada {
    std::string componente; // "TspdNFe", …
    std::string nome;
    std::vector<std::string> argumentos;
    std::string CNPJ, UF, CaminhoCertificado, SenhaCertificado;
    bool AtualizarArquivoServidores = true;
    fiscal::TModoOperacao ModoOperacao = fiscal::moNormal;
};

struct Resposta {
    std::string xml;
    std::string erro; // not empty: the call raises it
};

class Fornecedor : public fiscal::TFornecedorFiscal {
public:
    // Installs itself as the provider; the destructor restores this build's.
    Fornecedor();
    ~Fornecedor() override;
    Fornecedor(const Fornecedor&) = delete;
    Fornecedor& operator=(const Fornecedor&) = delete;

    std::unique_ptr<fiscal::TspdNFe> CriaNFe() override;
    std::unique_ptr<fiscal::TspdNFCe> CriaNFCe() override;
    std::unique_ptr<fiscal::TspdCTe> CriaCTe() override;
    std::unique_ptr<fiscal::TspdMDFe> CriaMDFe() override;

    // The next replies of a call, in order; without one a call answers "".
    void Responde(const std::string& chamada, Resposta resposta);
    const std::vector<Chamada>& Chamadas() const { return chamadas_; }
    std::vector<std::string> Nomes() const;

    // What new components start with.
    rtl::TDateTime VencimentoCertificado = 0;
    fiscal::TModoOperacao ModoOperacao = fiscal::moNormal;
    std::string UF;
    fiscal::TAmbiente Ambiente = fiscal::akHomologacao;

    // The letter XML that EnviarCCe leaves as <key>-cce.xml in the XML folder; empty: none.
    std::string XmlCCe;
    // The mail settings of each EnviarNotaDestinatarioAnexos, as the call found them.
    std::vector<fiscal::TEmailSettings> Emails;

    // Writes `xml` as <key>-nfe.xml (or -cte.xml, -mdfe.xml) in the component's XML folder.
    static void EscreveArquivo(const fiscal::TspdComponente& c, const std::string& chave,
                               const std::string& sufixo, const std::string& xml);

    std::string Atende(const fiscal::TspdComponente& c, const std::string& nome,
                       std::vector<std::string> argumentos);

private:
    template <class T> void prepara(T& c) const;
    std::vector<Chamada> chamadas_;
    std::map<std::string, std::deque<Resposta>> respostas_;
};

// The CT-e component's answers as the tax authority writes them: a synchronous send authorised with its
// protocol, a consult that finds the CT-e authorised, and a cancellation event with its status.
std::string EnvioCTeAutorizado(const std::string& chave, const std::string& protocolo = "135260000012345");
std::string ConsultaCTeAutorizada(const std::string& chave, const std::string& protocolo = "135260000054321");
std::string EventoCancelamentoCTe(const std::string& chave, const std::string& cStat,
                                  const std::string& motivo,
                                  const std::string& protocolo = "135260000099999");

} // namespace fiscalfake
