#pragma once
// "Impressão de Documentos" of the CT-e tab: per CT-e under key 16, the service-provision contract of a
// subcontracted trip and the declarations its paying party requires (document models, filled one CT-e at a
// time through key 17), and the manager's freight letter and fuelling report.
#include <string>

#include "edoc/JanelasAuxiliares.h"
#include "edoc/aux/DocumentosOffice.h"
#include "forms/edoc/aux/U_eDocImpressaoDocumentos.dfm.h"
#include "frame/C_Print_Form5.h"
#include "platform/vcl/StdCtrls.h"

class TF_eDocImpressaoDocumentos : public TF_Print_Form5, public TF_eDocImpressaoDocumentos_Components {
public:
    TF_eDocImpressaoDocumentos(rtl::TComponent* AOwner, TRelatoriosCTe relatorios);
    std::string ClassName() const override { return "TF_eDocImpressaoDocumentos"; }

    void FormCreate(rtl::TObject* Sender) override;
    void FormShow(rtl::TObject* Sender) override;
    void B_VisualizaClick(rtl::TObject* Sender) override;
    void B_ImprimeClick(rtl::TObject* Sender) override;

    std::string Software;
    int cont = 0;
    std::string DiretorioTemp;
    report::TQuickRep* CurrentReport = nullptr;

    const TDocumentosOffice& DocumentosOffice() const { return office_; }

private:
    void criaConsultas(const std::string& tipo, double id);
    void liberaConsultas(double id);
    void atualizaDetalhes(db::TDataSet* DataSet);
    void preencheDocumento(double id);
    // geraDocumentoWord / geraDocumentoOpenOffice of the current row; false when it failed (and said so).
    bool geraDocumento(const std::string& software, double id);
    void visualizaDocumentoOffice(double id);
    void imprimeDocumentoOffice(double id);
    void visualizaRelatorio(double id);
    void imprimeRelatorio(double id);
    void preparaRelatorio(double id);
    db::TQuery* consulta(const std::string& tipo, const std::string& nome) const;
    // The row's template file name: the model's name with "-" and the CT-e id before its extension.
    std::string nomeArquivoLinha() const;

    TRelatoriosCTe relatorios_;
    TDocumentosOffice office_;
    bool imprimindo_ = false;
};

extern TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos;

namespace TextosImpressaoDocumentos {
inline constexpr const char* kInformeTipo = "É Necessário Informar um Tipo de Documento!";
inline constexpr const char* kNaoAutorizado = " Não esta com situação Autorizada! Por favor Verifique.";
} // namespace TextosImpressaoDocumentos
