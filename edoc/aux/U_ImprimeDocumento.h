#pragma once
// "Impressão de Documentos": the document-model engine. A model stored in the database is chosen by its
// code, its parameters asked in a panel built from the model's rows, bound into the model's queries, and the
// model filled (an office text with merge tags, one document per record, or a report template) and shown
// or printed. The managers drive it without showing it, through ImprimeDocumentoSemTela.
#include <string>

#include "edoc/aux/DocumentosOffice.h"
#include "forms/edoc/aux/U_ImprimeDocumento.dfm.h"
#include "frame/C_Print_Form5.h"
#include "platform/db/DBParams.h"
#include "platform/vcl/StdCtrls.h"

class TF_ImprimeDocumento : public TF_Print_Form5, public TF_ImprimeDocumento_Components {
public:
    explicit TF_ImprimeDocumento(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_ImprimeDocumento"; }

    void VisualizaDocumentoSemTela(double ID, const db::TParams& Params, rtl::TObject* Sender);
    void ImprimeDocumentoSemTela(double ID, const db::TParams& Params, rtl::TObject* Sender);

    void btnDocumentoClick(rtl::TObject* Sender);
    void edtDocumentoExit(rtl::TObject* Sender);
    void edtDocumentoKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edtDocumentoChange(rtl::TObject* Sender);
    void edtDocumentoEnter(rtl::TObject* Sender);
    void gbParametrosEnter(rtl::TObject* Sender);
    void B_VisualizaClick(rtl::TObject* Sender) override;
    void B_ImprimeClick(rtl::TObject* Sender) override;
    void FormCreate(rtl::TObject* Sender) override;
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);

    std::string NovoDocumento;
    std::string AntigoDocumento;
    std::string DiretorioTemp;
    report::TQuickRep* CurrentReport = nullptr;

    // The filled documents of the last office run (for a caller that reads them back).
    const TDocumentosOffice& DocumentosOffice() const { return office_; }

private:
    void montaParametros(double id);
    void limpaParametros();
    void criaConsultas(const std::string& tipo, double id);
    void atribuiParametros(const std::string& tipo, double id);
    void liberaConsultas(double id);
    std::string detectaSoftware();
    void visualizaDocumentoOffice(rtl::TObject* sender, double id);
    void imprimeDocumentoOffice(rtl::TObject* sender, double id);
    // geraDocumentoWord and geraDocumentoOpenOffice: the template written and filled; false on failure.
    bool geraDocumento(const std::string& software, double id);
    void preencheDocumento(double id);
    void imprimeDocumento(const std::string& software, double id);
    void fechaOffice();
    void visualizaRelatorio(double id);
    void imprimeRelatorio(double id);
    void preparaRelatorio(double id);
    std::string comandoPesquisa(double id, const std::string& nome);
    void pesquisaDescricaoClick(rtl::TObject* Sender);
    void campoPesquisaExit(rtl::TObject* Sender);
    void campoPesquisaKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void pesquisaListaValoresClick(rtl::TObject* Sender);
    void listaValoresKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);

    // Steps 1 to 4 of the buttons, the branch given.
    void executa(bool imprimir, rtl::TObject* Sender);
    void semTela(double ID, const db::TParams& Params, bool imprimir, rtl::TObject* Sender);
    double idDoCampo() const;
    // The query of a data query's name: "RBqry_" + NOME, or the report's "RBpp_" + NOME for report models.
    db::TQuery* consulta(const std::string& tipo, const std::string& nome) const;
    // The panel's field of the parameter's name, or nullptr.
    vcl::TControl* campoParametro(const std::string& nome) const;
    // A copy of the template row's control `modelo` named `nome`, moved by (x, y).
    template <class T> T* novoControle(const char* modelo, const std::string& nome, int x, int y);

    TDocumentosOffice office_;
};

extern TF_ImprimeDocumento* F_ImprimeDocumento;
