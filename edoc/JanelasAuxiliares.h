#pragma once
// The auxiliary windows the managers open (the pending-EPEC list, the observations editor) live in a library
// above the managers: it registers their openers at start-up, and the managers reach them through here.
// What those windows use of a manager is the contract below and IImplementsEdoc.
#include <functional>
#include <string>

#include "edoc/U_GerenciadorEdoc.h"
#include "frame/U_DURNA_Records.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"

// The text of a manager's progress box and the colour and style it is writing in.
struct TProgressoGerenciador {
    std::string texto;
    vcl::TColor cor = vcl::clBlack;
    vcl::TFontStyles estilo;
};

// What the pending-EPEC list uses of the in-process manager.
class IGerenciadorContingenciaEPEC {
public:
    virtual ~IGerenciadorContingenciaEPEC() = default;
    // The manager's selection query reopened on the notes under key 1.
    virtual db::TDataSet& reabrirNFeSelecionada() = 0;
    // Transmits or consults each note of the query and records the outcome.
    virtual void resolverNFeFacade(db::TDataSet& Q_Notas) = 0;
    virtual TProgressoGerenciador progresso() const = 0;
};

// What the observations editor is handed: the situation of the chosen document, the observation kind
// ("ne", "ns", "ct", "mdf"), the database and data source of the manager's observation query, and the
// manager itself, whose selection the editor writes to.
struct TObservacaoEdoc {
    std::string situacao;
    std::string tipo;
    db::TDatabase* database = nullptr;
    db::TDataSource* dsObservacoes = nullptr;
    IImplementsEdoc* telaEdoc = nullptr;
};

// What the NF-e voiding window uses of the in-process manager: the voiding through its NF-e component.
class IGerenciadorInutilizacao {
public:
    virtual ~IGerenciadorInutilizacao() = default;
    virtual TRetornoManager InutilizarNFe(const std::string& aAno, const std::string& aCNPJCPF,
                                          const std::string& aModelo, const std::string& aSerie,
                                          const std::string& aNFIni, const std::string& aNFFin,
                                          const std::string& aJustificativa) = 0;
};

// The NF-e a sanitary certificate or transit guide is printed for: its id and company, and the company's
// city and name as the manager's selection shows them.
struct TCertificadoEdoc {
    double idNotaFiscal = 0;
    double codigoEmpresa = 0;
    std::string cidade;
    std::string nomeEmpresa;
};

// The manager's own reports of the CT-e under key 16 that the documents dialog runs: true prints, false
// previews.
struct TRelatoriosCTe {
    std::function<void(bool p_imprimir)> imprimeCartaFrete;
    std::function<void(bool p_imprimir)> previewAbastecimentoViagem;
};

struct TJanelasAuxiliaresEdoc {
    // The list of the company's pending EPEC notes, owned by the manager that opens it.
    std::function<void(vcl::TForm& dono, IGerenciadorContingenciaEPEC& nativo, double codigoEmpresa)>
        ContingenciaEPEC;
    std::function<void(vcl::TForm& dono, const TObservacaoEdoc& observacao)> Observacao;
    // The NF-e (tipo 0) or NFS-e (tipo 1) number voiding; `nativo` is the open in-process manager, null
    // when there is none.
    std::function<void(vcl::TForm& dono, double tipo, IGerenciadorInutilizacao* nativo)> Inutilizacao;
    // The CT-e number voiding through the server, for the carrier given (0: the company's own).
    std::function<void(vcl::TForm& dono, double emitente)> InutilizacaoCTe;
    // The retyping of the number of the note about to be processed: true when the person typed `numero`
    // and confirmed it.
    std::function<bool(vcl::TForm& dono, double numero)> ConfirmaNumeroNota;
    // The manual key dialog of the NFS-e whose RPS number is `numero`, shown modally.
    std::function<void(vcl::TForm& dono, const std::string& numero)> ChaveNFSe;
    // The certificate and transit-guide dialog of one NF-e, shown modally.
    std::function<void(vcl::TForm& dono, const TCertificadoEdoc& nota)> Certificado;
    // The alert of slips still pending, shown modally: Yes, No or Cancel.
    std::function<vcl::TModalResult(vcl::TForm& dono)> AlertaBoleto;
    // The documents dialog of the CT-e under key 16 (contracts, declarations, freight letters, fuelling),
    // shown modally.
    std::function<void(vcl::TForm& dono, const TRelatoriosCTe& relatorios)> DocumentosCTe;
    // Prints the document model with the values of the named parameters, without showing its window.
    std::function<void(double idModelo, const db::TParams& params)> ImprimeDocumento;
    // The drivers' stub list of one manifest of the company, previewed for the period (dates as texts).
    std::function<void(vcl::TForm& dono, int empresa, int romaneio, const std::string& dt_ini,
                       const std::string& dt_fim)>
        RelacaoCanhotos;
    // The loading list of the company's manifests under key 12 in the period (dates as texts), previewed
    // without its window, with the shipping summary after it for two or more manifests.
    std::function<void(vcl::TForm& dono, int empresa, const std::string& dt_ini, const std::string& dt_fim)>
        RomaneioCarregamento;
};

void RegistraJanelasAuxiliaresEdoc(TJanelasAuxiliaresEdoc janelas);
// Empty openers when the auxiliary library is not registered.
const TJanelasAuxiliaresEdoc& JanelasAuxiliaresEdoc();
