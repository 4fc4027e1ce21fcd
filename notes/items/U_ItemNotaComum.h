#pragma once
// What the described, livestock-species and customer-return item forms share: code lookups with F3 while
// the button is enabled, the IBS/CBS page with its seven release boxes, the page shown from the tax
// reform's start, the release and re-check of the IBS/CBS values and the closing step of the show.
#include <functional>
#include <string>
#include <vector>

#include "forms/notes/items/U_ItemNotaComum.dfm.h"
#include "frame/C_DetailGrid5.h"
#include "frame/C_PesquisaGlobal2.h"
#include "notes/NotaEntradaItens.h"
#include "notes/itemrules/LiberacaoIBSCBS.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"

class INotaEntrada;

class TF_ItemNotaComum : public TF_DetailGrid5, public IFormItemNota, public TF_ItemNotaComum_Components {
public:
    TF_ItemNotaComum(rtl::TComponent* AOwner, INotaEntrada& nota, db::TDataSource* fonte);
    std::string ClassName() const override { return "TF_ItemNotaComum"; }

    // The IBS/CBS release and re-check; the note form's hook while this form is the one last opened.
    void prc_liberadoIBSCBS(rtl::TObject* Sender, bool pSetFocus, bool pRealizaValidacoes);
    void chkLiberadoBaseIBSCBSClick(rtl::TObject* Sender);

    // The note form's contract.
    vcl::TCustomForm& Form() override { return *this; }
    void AlteraItem(db::TSQLDataSet* itens) override { AlteraRegistro(itens); }
    TOnCommit& OnCommitItem() override { return OnCommit; }
    TProcRecalcIBSCBS RecalculoIBSCBS() override;

protected:
    // A code lookup: the button opens the global lookup on the statement; a pick writes the returned column
    // into the item's fields and runs the edit's exit (with the button as sender unless `semSender`).
    struct TPesquisaCodigo {
        vcl::TCustomEdit* edit = nullptr;
        vcl::TSpeedButton* botao = nullptr;
        std::function<std::string()> sql;
        int retorno;
        std::vector<const char*> campos;
        bool comoTexto = false;
        bool semSender = false;
        // Focus the edit first only when it can take it.
        bool focoSeSeguro = false;
        std::function<TValoresNomeados()> valores = nullptr;
    };
    void LigaPesquisas(std::vector<TPesquisaCodigo> pesquisas);
    // Every data-aware control without a source edits the note form's row; the IBS/CBS handlers bound.
    void LigaItem();

    db::TDataSet* Item() const { return fonte_->DataSet(); }
    db::TField* Campo(const char* nome) const { return Item()->FieldByName(nome); }
    double Numero(const char* nome) const;
    db::TDataSet* Nota() const;
    INotaEntrada& nota_;

    // Show steps shared by the forms: the flags, the IBS/CBS page by the reform's start date, the release
    // boxes' edits; and the closing step, which runs however the show ends.
    void IniciaShow();
    void MostraReforma();
    void AjustaLiberados();
    void FechaShow(int itemDevolucao);
    // Unticks every ticked release box, so the values return to the calculated ones.
    void desmarca_liberados_ibscbs(rtl::TObject* Sender);
    // The IBS/CBS inputs of the form (its column of the shared table).
    virtual EntradaIBSCBS EntradasIBSCBS() = 0;
    // What every form takes from its row: company, party, classification, issue date, the values and taxes
    // (`aliquotas`: the row's current rates, else 0).
    EntradaIBSCBS EntradaDaLinha(const char* valorTotal, bool aliquotas) const;
    // Whether the release and re-check may act (a form that keeps it inert answers false).
    virtual bool LiberaReforma() const;
    // The issue date the reform reads: the referenced note's when the note returns goods (`devolucao`
    // says from which category value on), else the row's.
    rtl::Variant DataEmissaoReforma(bool somenteDevolucaoUm) const;

    bool v_liberado_executar_calculo_reforma = false;
    bool vValidarConfiguracaoReforma = false;

    // The three CFOP rules by the note's company and supplier states; false after the message (the CFOP
    // edit focused).
    bool VerificaEstadosCFOP(const std::string& tipoNatureza, vcl::TWinControl* edit, const char* dentro,
                             const char* exterior, const char* fora);
    // A tax edit opened (white) or closed by the situation (clInactiveBorder).
    static void Habilita(vcl::TWinControl* c, bool aberto);
    // An edit the user may change (white) or only read (clMenu).
    static void Editavel(vcl::TDBEdit* e, bool editavel);
    // DE inside the state, EI abroad, FE outside the state.
    std::string TipoNaturezaNota() const;
    // The CFOP lookup's statement: every fiscal operation, or those of the note's states.
    std::string SqlCFOP(bool todas) const;

private:
    void PesquisaClick(const TPesquisaCodigo& p);
    std::vector<std::pair<vcl::TCustomEdit*, vcl::TDBCheckBox*>> Liberados() const;
    CaixasIBSCBS Caixas() const;
    std::vector<TPesquisaCodigo> pesquisas_;
    db::TDataSource* fonte_ = nullptr;
};

namespace TextosItemNota {
inline constexpr const char* kSituacaoValida = "Informe uma situação tributária válida";
} // namespace TextosItemNota
