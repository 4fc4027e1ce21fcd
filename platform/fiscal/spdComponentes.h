#pragma once
// The fiscal-document components (TspdNFe, TspdNFCe, TspdCTe, TspdMDFe): their properties and the calls
// the managers make, made by a provider. This build carries no adapter to a kit: properties and
// LoadConfig work, every call that converts, signs, transmits or prints raises EFiscalIndisponivel.
// Certificate passwords are held for the kit only; nothing here logs or shows them.
#include <functional>
#include <memory>
#include <string>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace fiscal {

class EFiscalIndisponivel : public rtl::Exception {
public:
    using rtl::Exception::Exception;
    const char* ClassName() const override { return "EFiscalIndisponivel"; }
};

enum TModoOperacao { moNormal, moSVCAN, moSVCRS, moSVCSP, moEPEC, moFSDA, moNFF, moContingencia };
enum TAmbiente { akProducao, akHomologacao };

struct TImpressaoSettings {
    std::string LogotipoEmitente;
};

enum TUseTLS { utNoTLSSupport, utUseImplicitTLS, utUseRequireTLS, utUseExplicitTLS };

// The mail settings of a component; Senha is the mail server's password, a setting that reaches only the
// kit.
struct TEmailSettings {
    std::string ServidorSmtp;
    int Porta = 587;
    bool Autenticacao = false;
    int TimeOut = 0; // milliseconds
    int QtdeTentativas = 1;
    TUseTLS UseTLS = utUseRequireTLS;
    std::string EmailRemetente, Usuario, Senha, EmailDestinatario, CC, CCo, Assunto, Mensagem;
};

// What every component has: configuration, issuer, certificate, mode and folders.
class TspdComponente {
public:
    virtual ~TspdComponente() = default;
    virtual std::string ClassName() const = 0;

    // Reads the configuration file; raises when it cannot be read.
    virtual void LoadConfig(const std::string& arquivo);
    std::string ArquivoConfig() const { return arquivoConfig_; }

    bool AtualizarArquivoServidores = true;
    std::string CNPJ;
    std::string UF;
    std::string CaminhoCertificado;
    std::string SenhaCertificado;
    TModoOperacao ModoOperacao = moNormal;
    TAmbiente Ambiente = akHomologacao;
    std::string DiretorioXmlDestinatario;
    std::string DiretorioTemplates;
    rtl::TDateTime VencimentoCertificado = 0;

    virtual std::string StatusDoServico() = 0;

private:
    std::string arquivoConfig_;
};

class TspdNFe : public TspdComponente {
public:
    std::string ClassName() const override { return "TspdNFe"; }
    TImpressaoSettings DanfeSettings;
    TEmailSettings EmailSettings;
    virtual std::string ConverterLoteParaXml(const std::string& tx2, const std::string& layout) = 0;
    virtual std::string AssinarNota(const std::string& xml) = 0;
    virtual std::string EnviarNF(const std::string& lote, const std::string& xml) = 0;
    virtual std::string EnviarNFSincrono(const std::string& lote, const std::string& xml) = 0;
    virtual std::string ConsultarRecibo(const std::string& recibo) = 0;
    virtual std::string ConsultarNF(const std::string& chave) = 0;
    virtual std::string CancelarNFeEvento(const std::string& chave, const std::string& protocolo,
                                          const std::string& justificativa, const std::string& dataHora,
                                          int sequencia, const std::string& fuso,
                                          const std::string& lote) = 0;
    virtual std::string InutilizarNFe(const std::string& aAno, const std::string& aCNPJCPF,
                                      const std::string& aModelo, const std::string& aSerie,
                                      const std::string& aNFIni, const std::string& aNFFin,
                                      const std::string& aJustificativa) = 0;
    virtual std::string MontarEPEC(const std::string& xml, const std::string& lote, const std::string& fuso,
                                   const std::string& dataHora) = 0;
    virtual std::string AssinarEPEC(const std::string& xml) = 0;
    virtual std::string EnviarEPEC(const std::string& xml) = 0;
    // aExportarParaArquivo: the file written.
    virtual void ExportarDanfe(const std::string& aNumLote, const std::string& aLoteNotas,
                               const std::string& aArquivoModelo, const std::string& aFormato,
                               const std::string& aExportarParaArquivo,
                               const std::string& aCnpjDeTerceiro) = 0;
    virtual void ImprimirDanfe(const std::string& aNumLote, const std::string& aLoteNotas,
                               const std::string& aArquivoModelo, const std::string& aImpressora) = 0;
    // Mails the DANFE file and the XML file as EmailSettings say.
    virtual void EnviarNotaDestinatarioAnexos(const std::string& arquivoPdf,
                                              const std::string& arquivoXml) = 0;
    // Signs and sends a correction letter; answers the event return. The letter's XML is then left in
    // DiretorioXmlDestinatario as <key>-cce.xml.
    virtual std::string EnviarCCe(const std::string& aNotaID, const std::string& aTextoCorrecao,
                                  const std::string& aDataHoraEvento, const std::string& aOrgao,
                                  const std::string& aIdLote, int aSequenciaEvento,
                                  const std::string& aFusoHorario) = 0;
    // The letter's PDF into aSalvarComo.
    virtual void ExportarCCe(const std::string& aXmlCCe, const std::string& aSalvarComo) = 0;
    virtual void ImprimirCCe(const std::string& aXmlCCe, const std::string& aImpressora) = 0;
};

class TspdNFCe : public TspdComponente {
public:
    std::string ClassName() const override { return "TspdNFCe"; }
    TImpressaoSettings DanfceSettings;
    virtual std::string EnviarNFCe(const std::string& lote, const std::string& xml) = 0;
    virtual std::string CancelarNF(const std::string& chave, const std::string& protocolo,
                                   const std::string& justificativa, const std::string& dataHora,
                                   int sequencia, const std::string& fuso, const std::string& lote) = 0;
    virtual std::string ConsultarNF(const std::string& chave) = 0;
    virtual void ExportarDanfce(const std::string& aNumLote, const std::string& aLoteNotas,
                                const std::string& aArquivoModelo, const std::string& aFormato,
                                const std::string& aExportarParaArquivo) = 0;
    virtual void ImprimirDanfce(const std::string& aNumLote, const std::string& aLoteNotas,
                                const std::string& aArquivoModelo, const std::string& aImpressora) = 0;
};

class TspdCTe : public TspdComponente {
public:
    std::string ClassName() const override { return "TspdCTe"; }
    TImpressaoSettings DacteSettings;
    TEmailSettings EmailSettings;
    std::string DiretorioXmlTomadorServico;
    virtual std::string GerarXMLporTX2(const std::string& aTX2File) = 0;
    // Signs aXML in place and answers it.
    virtual std::string AssinarCT(std::string& aXML) = 0;
    virtual std::string EnviarCTSincrono(const std::string& aXML) = 0;
    virtual std::string ConsultarCT(const std::string& aChave) = 0;
    virtual std::string CancelarCTEvento(const std::string& aChaveCTe, const std::string& aNumProtocolo,
                                         const std::string& aJustificativa,
                                         const std::string& aDataHoraEvento, int aSequenciaEvento) = 0;
    virtual std::string InutilizarCT(const std::string& aAno, const std::string& aCNPJCPF,
                                     const std::string& aModelo, const std::string& aSerie,
                                     const std::string& aNFIni, const std::string& aNFFin,
                                     const std::string& aJustificativa) = 0;
    virtual void ExportarDACTEParaPDF(const std::string& XML, const std::string& ArquivoRtm,
                                      const std::string& FileName, bool aFormataExportacao) = 0;
    virtual void ImprimirDACTE(const std::string& XML, const std::string& ArquivoRtm,
                               const std::string& Impressora) = 0;
    virtual void EnviarConhecimentoTomadorAnexos(const std::string& aCaminhoXML,
                                                 const std::string& aCaminhoPDF,
                                                 const std::string& aAnexos) = 0;
};

class TspdMDFe : public TspdComponente {
public:
    std::string ClassName() const override { return "TspdMDFe"; }
    TImpressaoSettings DAMDFESettings;
    TEmailSettings EmailSettings;
    virtual std::string ConverterTx2ParaXml(const std::string& tx2) = 0;
    virtual std::string AssinarMDFe(const std::string& xml) = 0;
    virtual std::string EnviarMDFeSincrono(const std::string& xml) = 0;
    virtual std::string ConsultarMDFe(const std::string& chave) = 0;
    virtual std::string StatusDoServicoMDFe() = 0;
    virtual std::string CancelarMDFe(const std::string& aChave, const std::string& aProtocolo,
                                     const std::string& aJustificativa, const std::string& aDataHoraEvento,
                                     int aSequenciaEvento, const std::string& aFuso) = 0;
    // aIndicadorTerceiro: empty unless another party closes the manifest.
    virtual std::string EncerrarMDFe(const std::string& aChave, const std::string& aProtocolo,
                                     const std::string& aDataHoraEvento, int aSequenciaEvento,
                                     const std::string& aDataEncerramento, const std::string& aCodigoUF,
                                     const std::string& aCodigoMunicipio, const std::string& aFuso,
                                     const std::string& aIndicadorTerceiro) = 0;
    // Mails the XML file and the DAMDFE file to aDestinatario as EmailSettings say.
    virtual void EnviaEmailXMLMDFe(const std::string& aArquivoXml, const std::string& aArquivoPdf,
                                   const std::string& aDestinatario) = 0;
    virtual void ExportarMDFe(const std::string& xml, const std::string& arquivoPdf) = 0;
    virtual void ImprimirMDFe(const std::string& aXMLDestinatario, const std::string& aArquivoRtm,
                              const std::string& aImpressora) = 0;
};

// Makes the components; the caller owns what it gets.
class TFornecedorFiscal {
public:
    virtual ~TFornecedorFiscal() = default;
    virtual std::unique_ptr<TspdNFe> CriaNFe() = 0;
    virtual std::unique_ptr<TspdNFCe> CriaNFCe() = 0;
    virtual std::unique_ptr<TspdCTe> CriaCTe() = 0;
    virtual std::unique_ptr<TspdMDFe> CriaMDFe() = 0;
};

// The provider in use: this build's own until another is registered (tests register a fake); an empty
// function restores this build's.
TFornecedorFiscal& FornecedorFiscal();
void RegistraFornecedorFiscal(std::function<TFornecedorFiscal&()> fornecedor);

// The folder of the host executable (the process's own program file) with its trailing separator;
// tests point it elsewhere, an empty text restores it.
std::string PastaDoExecutavel();
void SetPastaDoExecutavel(const std::string& pasta);

namespace Textos {
inline constexpr const char* kIndisponivel = "O componente fiscal não está disponível nesta versão: ";
inline constexpr const char* kConfigIlegivel = "Não foi possível ler o arquivo de configuração ";
} // namespace Textos

} // namespace fiscal
