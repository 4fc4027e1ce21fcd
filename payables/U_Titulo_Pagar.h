#pragma once
// The payables list: its query Q_TituloPagar is the title record of accounts payable (update statements,
// defaults, checks before post and delete), its search panel, grid and keys. The incoming-note form creates
// it without showing it to raise and change a note's titles.
#include <functional>
#include <memory>
#include <string>

#include "forms/payables/U_Titulo_Pagar.dfm.h"
#include "frame/C_EntryGrid2.h"
#include "payables/TitleListContract.h"
#include "payables/TituloPagarTextos.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/StdCtrls.h"

class TTitlePayablesListing;

// The search panel as the before-open handler reads it: field index (0 to 13, the block CRITERIO-nn),
// operator index into the field's operator list, case buttons and the text.
struct TituloPagarPesquisa {
    enum Caixa { Maiusculas, Minusculas, Identico };
    int Campo = 0;
    int Operador = 0;
    Caixa Caso = Maiusculas;
    std::string Texto;
};

class TF_Titulo_Pagar : public TF_EntryGrid2, public TF_Titulo_Pagar_Components {
public:
    explicit TF_Titulo_Pagar(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Titulo_Pagar"; }

    // Public fields of the list.
    bool titulo = false;
    int utiliza_devolucao = 0;
    std::string v_origem = "O";
    std::string sql_titulo_pagar;
    bool v_atualiza_modalidade = false;
    bool v_CadastroContrato = false;
    bool vCapitalGiro = false;
    double v_EmpresaDevolucao = 0, v_ClienteDevolucao = 0, v_ValorDevolucao = 0, v_ValorContrato = 0,
           v_valor_titulo = 0;

    // The title form; a component is watched, and the list forgets it when it is freed.
    void SetTitleForm(ITitleForm* form, rtl::TComponent* component = nullptr) {
        form_ = form;
        formLink_ = component;
    }
    ITitleForm* TitleForm() const { return form_; }
    // The search panel as it stands.
    TituloPagarPesquisa Pesquisa() const;

    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void FormDestroy(rtl::TObject* Sender);
    void FormKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void Combo_EmpresaCloseUp(rtl::TObject* Sender);
    void ComboBox1Change(rtl::TObject* Sender);
    void B_PesquisaClick(rtl::TObject* Sender);
    void CheckBox4Click(rtl::TObject* Sender);
    void CheckBox2Click(rtl::TObject* Sender);
    void DBGrid1DrawColumnCell(rtl::TObject* Sender, const vcl::TRect& Rect, int DataCol,
                               vcl::TColumn* Column, vcl::TGridDrawState State);

    void Q_TituloPagarBeforeOpen(db::TDataSet* DataSet);
    void Q_TituloPagarAfterOpen(db::TDataSet* DataSet);
    void Q_TituloPagarAfterInsert(db::TDataSet* DataSet);
    void Q_TituloPagarBeforePost(db::TDataSet* DataSet);
    void Q_TituloPagarAfterPost(db::TDataSet* DataSet);
    void Q_TituloPagarAfterEdit(db::TDataSet* DataSet);
    void Q_TituloPagarBeforeDelete(db::TDataSet* DataSet);
    void Q_TituloPagarAfterScroll(db::TDataSet* DataSet);

    // Published methods of the list.
    bool habilitarDataEmissao(db::TDataSet* dataSet);
    void InserirTituloPagar(double Id_Titulo_Pagar);
    void Registra_Log_Durna(std::string& log, const std::string& action, const std::string& form);

    void B_NovoClick(rtl::TObject* Sender);
    void b_solicitacaoClick(rtl::TObject* Sender);
    // The listing of the rows shown, with the status boxes and the company (payables/TitlePayablesListing).
    void B_PrintClick(rtl::TObject* Sender);
    void B_ReciboClick(rtl::TObject* Sender);
    void B_AlteraClick(rtl::TObject* Sender) override;
    void B_ExcluiClick(rtl::TObject* Sender) override;

    // How the incoming-note form opens the list before it inserts a note's title: a key no title has, so that
    // the query opens empty whatever the status parameters say.
    void AbreParaNovoTitulo();
    // How it opens the list on one of the note's titles (every status).
    void AbreTitulo(const rtl::Variant& chave);

    const std::string& Log() const { return Log_Durna; }
    // The snapshot text of the title for the audit log; the title form rebuilds it after an occurrence.
    std::string Log_Durna;
    void ComposeLog(bool exclusao);

private:
    // Opens the query with the panel's company, status boxes and PagFor box.
    void Pesquisa_Abre(int retornoPagfor);
    void PostError(const std::string& text, int flags);
    ITitleForm* form_ = nullptr;
    rtl::TComponentLink<rtl::TComponent> formLink_{[this] { form_ = nullptr; }};
};

// Creates the title form of a new list, owned by it; the accounts-payable registration installs it.
using TitleFormFactory = std::function<void(TF_Titulo_Pagar& lista)>;
void SetTitleFormFactory(TitleFormFactory factory);

extern TF_Titulo_Pagar* F_Titulo_Pagar;

// The operator texts of the search, by field and index (one of nine constants); "" for an index out of range.
const char* OperadorPesquisa(int campo, int indice);
// The search value prepared for its operator: case, trimming and the percent signs of LIKE.
std::string ValorPesquisa(const TituloPagarPesquisa& pesquisa);
