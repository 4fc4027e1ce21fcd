#pragma once
// The e-document manager over the in-process fiscal components: the window, its modes and service status
// from the NF-e component, and its NF-e send, resolve, consult and recording.
#include <memory>
#include <string>

#include "edoc/JanelasAuxiliares.h"
#include "edoc/cte/AbaCTeNativo.h"
#include "edoc/nfe/AbaNFeNativo.h"
#include "edoc/nfse/AbaNFSe.h"
#include "edoc/window/C_eDoc.h"
#include "forms/edoc/window/U_eDoc_Nativo.dfm.h"
#include "platform/fiscal/spdComponentes.h"

class TTX2CTe;

class TF_eDoc_Nativo : public TF_eDocBase,
                       public TF_eDoc_Nativo_Components,
                       public IGerenciadorInutilizacao,
                       public IContextoNativoEdoc {
public:
    explicit TF_eDoc_Nativo(rtl::TComponent* AOwner);
    ~TF_eDoc_Nativo() override;
    std::string ClassName() const override { return "TF_eDoc_Nativo"; }

    std::unique_ptr<fiscal::TspdNFe> spdNFe;
    std::unique_ptr<fiscal::TspdNFCe> spdNFCe;
    bool FIs_NFCe = false;
    // The printer of the documents this window prints, kept in "eDOC.ini".
    std::string FNomeImpressora;
    std::string vCaminhoLogo;
    std::string vArquivoRTM;

    void FormCreate(rtl::TObject* Sender);
    void Q_ParametrosAfterOpen(db::TDataSet* DataSet);

    void carregarModosNFe();
    void carregarModosNFCe();
    void statusServicoNFe() override;
    void statusServicoNFCe();
    void carregarImpressora();
    void gravarImpressora();

    // CT-e and MDF-e: their components and service status.
    std::unique_ptr<fiscal::TspdCTe> spdCTe;
    std::unique_ptr<fiscal::TspdMDFe> spdMDFe;
    void statusServicoCTe() override;
    void statusServicoMDFe() override;
    std::unique_ptr<fiscal::TspdCTe>& ComponenteCTe() override { return spdCTe; }
    std::unique_ptr<fiscal::TspdMDFe>& ComponenteMDFe() override { return spdMDFe; }
    std::string& NomeImpressora() override { return FNomeImpressora; }
    std::unique_ptr<fiscal::TspdNFe>& ComponenteNFe() override { return spdNFe; }
    std::string& ArquivoRTM() override { return vArquivoRTM; }
    std::unique_ptr<fiscal::TspdNFCe>& ComponenteNFCe() override { return spdNFCe; }
    const bool& EmiteNFCe() const override { return FIs_NFCe; }
    // <DiretorioXmlDestinatario><key>-nfe.xml (of the CT-e component, <key>-cte.xml), empty when the
    // component wrote none.
    std::string xmlDestinatario(const std::string& chave, bool cte = false) const override;
    void gravarXMLDoArquivo(double id, const std::string& chave) override;
    vcl::TButton* BotaoGerarBoleto() override { return btnGerarBoleto; }
    // Number voiding through the NF-e component (for the NF-e voiding window).
    TRetornoManager InutilizarNFe(const std::string& aAno, const std::string& aCNPJCPF,
                                  const std::string& aModelo, const std::string& aSerie,
                                  const std::string& aNFIni, const std::string& aNFFin,
                                  const std::string& aJustificativa) override;

    // The readings of a component's answer.
    void preencherRetornoManager(const TRetornoManager& consulta, TRetornoManager& retorno,
                                 double id) override;
    void interpretarRetornoNFe(double id, const TRetornoManager& consulta, TRetornoManager& retorno, bool,
                               const std::string& formaEmissao) override;

    void carregarModosAba(TipoDocumentoEdoc tipo) override;
    TTX2CTe* TX2CTe = nullptr;
    // "Gerar Boleto": the slips of the ticked authorised notes that still lack some.
    void btnGerarBoletoClick(rtl::TObject* Sender);
    // The in-process CT-e and trip tabs.
    AbaCTeNativo& abaCTe() { return *abaCTeNativo_; }
    // The in-process NF-e tab.
    AbaNFeNativo& abaNFe() { return *abaNFeNativo_; }

    // The load list's pending-slip cells: a count above 0 in red.
    void DBTVRomaneioCustomDrawCell(vcl::TcxGridTableView* Sender, vcl::TcxCanvas* ACanvas,
                                    vcl::TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone);

    // Cancellation: the dialog's notification.
    void InformacoesDoCancelamento(rtl::TObject* sender);

protected:
    void prepararNFe() override;
    TF_eDocCancelamento* criarDialogoCancelamento() override;
    std::string impressoraRelatorios() const override { return FNomeImpressora; }
    void carregarParametrosEmpresa() override;
    rtl::TDateTime vencimentoCertificado(const std::string& tipo) override;

private:
    AbaCTeNativo* abaCTeNativo_ = nullptr;
    AbaNFeNativo* abaNFeNativo_ = nullptr;
};

extern TF_eDoc_Nativo* F_eDoc_Nativo;

// Registers the in-process window with the factory.
void RegistraGerenciadorEdocNativo();

// The loading list of the manifests under key 12 of the company and period (dates as texts), previewed with
// its window hidden; the window is released also on failure.
void imprimirRomaneioCarregamento(vcl::TForm& dono, int codigo_empresa, const std::string& dt_ini,
                                  const std::string& dt_fim);
