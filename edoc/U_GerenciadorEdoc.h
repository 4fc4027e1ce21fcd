#pragma once
// The e-document manager factory and its contracts: the manager window's IImplementsEdoc, the
// correction-letter window's IImplementsCCe, the per-company e-document parameters, the transport choice
// (lerMensageiro) and the export of the selected notes' documents (exportarDocumentosZip).
//
// The manager windows and the correction-letter windows belong to their own units; each registers how it
// is created. Until a window is registered, asking for it raises EFuncaoIndisponivel.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/db/DB.h"
#include "platform/rtl/Classes.h"
#include "platform/vcl/Forms.h"

// The records the manager windows share with their callers. The string lists are the TX2 builder's and
// belong to the routine that asked for the build.
struct TNFe {
    int32_t id_nota = 0;
    rtl::TStringList* NFe = nullptr;
    std::string chave_acesso;
    std::string descricaoFormaEmissao;
    std::string situacao;
    std::string descricao_situacao;
};

struct TCTe {
    int32_t id_cte = 0;
    rtl::TStringList* CTe = nullptr;
    std::string chave_acesso;
    std::string descricaoFormaEmissao;
    std::string situacao;
    std::string descricao_situacao;
};

struct TMDFe {
    int32_t id_mdfe = 0;
    rtl::TStringList* MDFe = nullptr;
    std::string chave_acesso;
    std::string descricaoFormaEmissao;
    std::string situacao;
    std::string descricao_situacao;
    std::string retorno_completo;
};

enum TTipoConexao { tcBDE, tcDBE };
enum TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };
enum TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };

struct TNFCe {
    double id_NFCe = 0;
    rtl::TStringList* NFCe = nullptr;
    std::string chave_acesso;
    std::string situacao;
    std::string descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = teNFCE;
};

struct TStatusNFCe {
    std::string Ambiente;
    std::string SitScan;
    std::string SitSefaz;
    int32_t Modo = 0;
};

struct TFormaEmissao {
    int16_t codigo = 0;
    std::string descricao;
    std::string MotivoContingencia;
};

// The contract of an e-document manager window. The window is a component of its owner: releasing the
// reference neither closes nor frees it.
class IImplementsEdoc {
public:
    static constexpr const char* IID = "{1851FACA-EBFC-4AA1-AF01-9E543CEF22BA}";
    virtual ~IImplementsEdoc() = default;
    virtual void parametroControleDataFaturamento(int32_t pParametroDataFaturamento,
                                                  const std::string& pDataFaturamento,
                                                  int32_t pCodigoEmpresa) = 0;
    virtual void gerenciarRomaneio() = 0;
    virtual void gerenciarCTe() = 0;
    virtual void gerenciarMDFe() = 0;
    virtual void gerenciarViagem() = 0;
    virtual void gerenciarNFSe(int32_t id_nota_fiscal) = 0;
    virtual void gerenciarOrdemCompra(int32_t id_ordem_compra) = 0;
    virtual TNFe gerenciarNFe(int32_t id_nota_fiscal) = 0;
    virtual void fncSetIdentificador(const std::string& pIdentificador) = 0;
    virtual void fncSetEmitenteCTe(double pEmitente) = 0;
    virtual db::TDataSet* selecionarNFe() = 0;
    virtual db::TDataSet* selecionarCTe() = 0;
};

// The contract of a correction-letter (CC-e) window.
class IImplementsCCe {
public:
    static constexpr const char* IID = "{2C6623DF-04D4-4E1C-AFF0-FC16BC123C9B}";
    virtual ~IImplementsCCe() = default;
    // Shows the letters of the NF-e; qtdeCCe holds their number when the window closes.
    virtual void gerenciarCCE(int32_t id_nota_fiscal, int16_t& qtdeCCe) = 0;
    virtual void enviarCCE(rtl::TObject* Sender) = 0;
    virtual void enviarCCE(double idCTeCCe, std::string& vMensagem, bool& vErro) = 0;
    virtual void EnviarXMLCCeDestinatario(bool reenviandoEmail) = 0;
    virtual void SetParametroMensageiro(const std::string& vparam) = 0;
};

// A function this build does not carry yet; the caller tells the person so.
class EFuncaoIndisponivel : public rtl::Exception {
public:
    using rtl::Exception::Exception;
    const char* ClassName() const override { return "EFuncaoIndisponivel"; }
};

// The company's e-document parameters, kept from one load to the next. The certificate password is kept
// for the fiscal components only: it is never logged or shown.
struct TParametrosEdoc {
    std::string MENSAGEIRO;
    std::string CNPJ;
    std::string UF;
    std::string CaminhoCertificado;
    std::string SenhaCertificado;
    std::string ARQUIVO_LOGO;
};
const TParametrosEdoc& ParametrosEdoc();
void carregarParametrosEdoc(double empresa);
// Clears the kept parameters (the module's unload).
void LimpaParametrosEdoc();

// How the manager windows are created: `servidor` is true for the document-manager server window
// (TF_eDoc), false for the in-process one (TF_eDoc_Nativo). The window belongs to the application.
using TCriaGerenciadorEdoc = std::function<IImplementsEdoc*(int32_t transportadora)>;
void RegistraGerenciadorEdoc(bool servidor, TCriaGerenciadorEdoc cria);

// Loads the company's parameters and creates the manager the company uses ("M": the server window).
// Raises EFuncaoIndisponivel when that window is not in this build.
IImplementsEdoc* criarGerenciadorEdoc(double empresa, int32_t transportadora);

// The company's MENSAGEIRO; empty when the company has no parameters row (company 0 included).
std::string lerMensageiro(int32_t empresa);

// How the correction-letter windows are created (`servidor` as above); the caller releases the window.
using TJanelaCCe = vcl::TInterfaceRef<IImplementsCCe>;
using TCriaJanelaCCe = std::function<TJanelaCCe(rtl::TComponent* owner)>;
void RegistraJanelaCCe(bool servidor, TCriaJanelaCCe cria);
// The window for the transport choice `mensageiro` ("M": the server window); raises EFuncaoIndisponivel
// when it is not in this build.
TJanelaCCe CriaJanelaCCe(const std::string& mensageiro, rtl::TComponent* owner);

// The system's folder for temporary files with its trailing separator; empty when there is none.
std::string diretorioTemporario();
// The time zone of a state (DURNA_MAT.ESTADO.FUSO_HORARIO); empty when the state is unknown.
std::string fusoHorarioUF(const std::string& uf);

// The DANFE printout of the fiscal component: the company's templates folder, and the export of one XML
// to a PDF with a layout. Installed by the fiscal-component unit.
struct TComponenteDanfe {
    std::function<std::string(int32_t empresa)> PastaTemplates;
    std::function<void(int32_t empresa, const std::string& xml, const std::string& arquivoPdf,
                       const std::string& layout)>
        ExportaDanfe;
};
void RegistraComponenteDanfe(TComponenteDanfe componente);

// Only a 44-digit access key names an exported file, so nothing is written outside the chosen folder.
bool ChaveAcessoValida(const std::string& chave);

// Exports the documents under DURNA.CLAUSULA_IN key 25: tipoArquivo 0 XML, 1 DANFE. paraPasta true writes
// into `pasta` (one file, or with two or more documents an archive "ArquivosCompactados - XML.zip" /
// "- Danfe.zip" of the files written to the temporary folder, the DANFEs to a private folder of the run
// removed afterwards) and ends with the success message; false merges the DANFEs into one PDF in the
// temporary folder and opens it.
void exportarDocumentosZip(bool paraPasta, int32_t tipoArquivo, int32_t empresa,
                           const std::string& caminhoRTM, const std::string& pasta, int32_t quantidade);

namespace TextosEdoc {
inline constexpr const char* kXmlExportado = "XML(s) exportado(s) com sucesso!";
inline constexpr const char* kDanfeExportada = "Danfe(s) exportado(s) com sucesso!";
inline constexpr const char* kDownload = "Donwload realizado com sucesso, abrindo arquivo ...";
inline constexpr const char* kFalhaDanfe = " Falha ao obter a DANFE da NFe!";
inline constexpr const char* kSemComponenteDanfe =
    "O componente fiscal que gera a DANFE não está disponível nesta versão.";
inline constexpr const char* kGerenciadorIndisponivel =
    "O gerenciador e-Doc não está disponível nesta versão.";
inline constexpr const char* kCCeIndisponivel =
    "A carta de correção eletrônica não está disponível nesta versão.";
inline constexpr const char* kChaveInvalida = "Chave de acesso inválida para o nome do arquivo: ";
inline constexpr const char* kSemPasta = "Informe a pasta de destino.";
inline constexpr const char* kArquivoNaoGravado = "Não foi possível gravar o arquivo ";
inline constexpr const char* kZipFalhou = "Não foi possível criar o arquivo compactado ";
inline constexpr const char* kEPEC468 =
    "Por Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional "
    "e Realize a Trasmissão da NFe Novamente.";
} // namespace TextosEdoc
