#pragma once
// What the print and preview buttons may hand to the fiscal components, and what they say afterwards.
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

namespace db {
class TDataSet;
}
enum class TipoDocumentoEdoc;

// The company's print settings: DANFE through PDF files, and cancelled notes printed as a stamped copy.
struct ParametrosImpressao {
    bool pdf = false;
    bool tarjaCancelada = false;
};
ParametrosImpressao lerParametrosImpressao(const rtl::Variant& empresa);

// A document that fails its kind's rule goes to the conference report instead of the component.
// MDF-e: situation E, A or C, or issued outside form 1. CT-e: A or C, or outside form 1 when printing,
// form 5 (FS-DA) when previewing. NF-e, NFC-e and NFS-e: A, or outside form 1.
bool documentoImprimivel(TipoDocumentoEdoc tipo, const std::string& situacao, int forma_emissao,
                         bool visualizacao);

// A note of the NFS-e list that is an NF-e (by its species): its DANFE is the server's, not an RPS image.
bool notaFiscalEletronica(const std::string& especie);

// Where a kind's selection keeps what its print rule reads and the number that names a document not printed;
// `formaSemValor` stands for a form of issue not filled in.
struct CamposImpressao {
    const char* situacao;
    const char* numero;
    int formaSemValor;
};
// The print of a kind rendered one document at a time: an empty selection is refused (warning, silent
// abort), each printable row goes to `imprimir`, then the closing message.
void imprimirDocumentosUmAUm(db::TDataSet& selecao, TipoDocumentoEdoc tipo, const CamposImpressao& campos,
                             const std::function<void(db::TDataSet&)>& imprimir);

// The closing message of a print over the selection: the numbers not printed, and whether anything was.
void mensagemDocumentosImpressos(const std::vector<std::string>& naoImpressos, bool algumImpresso);
std::string numerosNaoImpressos(const std::vector<std::string>& naoImpressos);

namespace TextosImpressao {
inline constexpr const char* kNaoImpressos = "Os Documentos ";
inline constexpr const char* kNaoImpressosFim =
    " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
inline constexpr const char* kOutrosImpressos = "OS outros Documentos Selecionados foram impressos!";
inline constexpr const char* kImpressos = "Documentos impressos na impressora padrão!";
inline constexpr const char* kNenhumSelecionado = "Nenhum Documento Selecionado para ser Impresso!";
inline constexpr const char* kBuscando = "Buscando documentos eletrônicos...";
inline constexpr const char* kDownloadNFe = "Realizando download da NF-e ";
inline constexpr const char* kDownloadNFSe = "Realizando download da NFS-e ";
inline constexpr const char* kDownloadCTe = "Realizando download da CT-e ";
inline constexpr const char* kBuscandoUm = "Buscando documento eletrônico...";
inline constexpr const char* kImpresso = "Documento impresso na impressora padrão!";
inline constexpr const char* kXmlSalvo = "Documento eletrônico salvo na pasta selecionada...";
inline constexpr const char* kXmlIndisponivel =
    "Documento eletrônico ainda não disponibilizado pela Sefaz...";
inline constexpr const char* kFiltroXml = "Xml Files (.xml)|.xml";
inline constexpr const char* kReticencias = " ...";
inline constexpr const char* kDownloadOk = "Donwload realizado com sucesso, abrindo arquivo ...";
inline constexpr const char* kSomenteNaoCancelada =
    "ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!";
inline constexpr const char* kImpressoEmArquivo = "Impresso em arquivo: ";
} // namespace TextosImpressao
