#pragma once
// What the record-edit, list, lookup and filter base forms of both families run alike. The templates bind
// a form's handlers by name, so each form passes itself.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "frame/C_DetailGrid2.h"
#include "frame/SqlRewrite.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/siLang.h"

namespace BaseForms {

// Replaces the query's statement by `lines` in one update.
void SetLines(db::TSQLDataSet* q, const SqlRewrite::Lines& lines);
// Closes the query, gives it `lines` and opens it again.
void ReabreCom(db::TSQLDataSet* q, const SqlRewrite::Lines& lines);
// The query behind the column's grid, or null.
db::TSQLDataSet* QueryDaColuna(vcl::TColumn* Column);

// The form's localisation component follows the data module's language dispatcher when the data module
// exists.
void SegueIdioma(vcl::TsiLang* lang);

// Tells the user and stops when `negado`.
void ExigeDireito(bool negado, const char* mensagem);

// --- record-edit forms ---

void DoNothingOnCommit(uint8_t);
void DoNothingOnCancel();

// Runs `altera` and applies the table's updates inside a transaction, calls `onCommit(status)` before the
// commit and, on error, rolls back, runs `desfaz` and rethrows.
void AplicaEmTransacao(db::TSQLDataSet* table, const std::function<void()>& altera, uint8_t status,
                       TOnCommit onCommit, const std::function<void()>& desfaz);
// Shows the form modally with its save and new commands disabled; afterwards they are enabled again, or
// with `restauraEstado` given back the state they had.
void MostraSomenteConsulta(vcl::TForm& form, std::initializer_list<vcl::TControl*> botoes,
                           std::initializer_list<vcl::TMenuItem*> itens, bool restauraEstado);
// The close question: Yes saves (an error keeps the window open), No cancels, Cancel keeps it open.
void PerguntaAoFechar(vcl::TForm& form, const std::string& pergunta, vcl::TCloseAction& Action,
                      const std::function<void()>& grava, const std::function<void()>& cancela);

// The edit forms' handlers.
template <class F> void LigaEventosDetalhe(F& f) {
    using rtl::TObject;
    f.B_Novo->OnClick = [&f](TObject* s) { f.B_NovoClick(s); };
    f.B_Grava->OnClick = [&f](TObject* s) { f.B_GravaClick(s); };
    f.B_Sair->OnClick = [&f](TObject* s) { f.B_SairClick(s); };
    f.Novo1->OnClick = [&f](TObject* s) { f.Novo1Click(s); };
    f.Grava1->OnClick = [&f](TObject* s) { f.Grava1Click(s); };
    f.Sair1->OnClick = [&f](TObject* s) { f.Sair1Click(s); };
    f.OnCreate = [&f](TObject* s) { f.FormCreate(s); };
    f.OnShow = [&f](TObject* s) { f.FormShow(s); };
    f.OnActivate = [&f](TObject* s) { f.FormActivate(s); };
    f.OnClose = [&f](TObject* s, vcl::TCloseAction& a) { f.FormClose(s, a); };
    f.OnKeyPress = [&f](TObject* s, char32_t& k) { f.FormKeyPress(s, k); };
}

// --- list forms ---

// The list forms' common handlers.
template <class F> void LigaEventosLista(F& f) {
    using rtl::TObject;
    f.B_Altera->OnClick = [&f](TObject* s) { f.B_AlteraClick(s); };
    f.B_Exclui->OnClick = [&f](TObject* s) { f.B_ExcluiClick(s); };
    f.B_Filtro->OnClick = [&f](TObject* s) { f.B_FiltroClick(s); };
    f.B_Print->OnClick = [&f](TObject* s) { f.B_PrintClick(s); };
    f.B_Sair->OnClick = [&f](TObject* s) { f.B_SairClick(s); };
    f.Novo1->OnClick = [&f](TObject* s) { f.Novo1Click(s); };
    f.Altera1->OnClick = [&f](TObject* s) { f.Altera1Click(s); };
    f.Exclui1->OnClick = [&f](TObject* s) { f.Exclui1Click(s); };
    f.Filtro1->OnClick = [&f](TObject* s) { f.Filtro1Click(s); };
    f.Imprime1->OnClick = [&f](TObject* s) { f.Imprime1Click(s); };
    f.Sair1->OnClick = [&f](TObject* s) { f.Sair1Click(s); };
    f.OnCreate = [&f](TObject* s) { f.FormCreate(s); };
    f.OnShow = [&f](TObject* s) { f.FormShow(s); };
    f.OnDestroy = [&f](TObject* s) { f.FormDestroy(s); };
    f.OnKeyPress = [&f](TObject* s, char32_t& k) { f.FormKeyPress(s, k); };
}

// --- lookup and filter dialogs ---

// What both lookups keep and do alike: the tool bar, the search panel's text, the grid over their query,
// the pop-up menu, and OK and Cancela. F is the dialog.
template <class F> class TPesquisaComum {
public:
    vcl::TPanel* Panel_ToolBar = nullptr;
    vcl::TSpeedButton* B_OK = nullptr;
    vcl::TSpeedButton* B_Cancela = nullptr;
    vcl::TSpeedButton* B_Tabela = nullptr;
    vcl::TPanel* Panel_Pesquisa = nullptr;
    vcl::TEdit* Word_Search = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* Pesquisa1 = nullptr;
    vcl::TMenuItem* Cancela1 = nullptr;
    db::TQuery* Query = nullptr;
    db::TDataSource* DataSource1 = nullptr;

    void B_OKClick(rtl::TObject*) { static_cast<F&>(*this).ModalResult = vcl::mrOk; }
    void B_CancelaClick(rtl::TObject*) { static_cast<F&>(*this).ModalResult = vcl::mrCancel; }

protected:
    // Binds the members above to the components the dialog's resource created.
    void LigaComponentes(const std::string& resource) {
        vcl::BindResourceFields(static_cast<F&>(*this), resource,
                                {{"Panel_ToolBar", Panel_ToolBar},
                                 {"B_OK", B_OK},
                                 {"B_Cancela", B_Cancela},
                                 {"B_Tabela", B_Tabela},
                                 {"Panel_Pesquisa", Panel_Pesquisa},
                                 {"Word_Search", Word_Search},
                                 {"DBGrid1", DBGrid1},
                                 {"PopupMenu1", PopupMenu1},
                                 {"Pesquisa1", Pesquisa1},
                                 {"Cancela1", Cancela1},
                                 {"Query", Query},
                                 {"DataSource1", DataSource1}});
    }

    // Runs `mostra` and closes the query afterwards, also after an error.
    rtl::Variant FechandoQuery(const std::function<rtl::Variant()>& mostra) {
        rtl::ScopeExit fecha([this] { Query->Close(); });
        return mostra();
    }
};

// The handlers the lookups share.
template <class F> void LigaEventosPesquisa(F& f) {
    using rtl::TObject;
    f.B_OK->OnClick = [&f](TObject* s) { f.B_OKClick(s); };
    f.B_Cancela->OnClick = [&f](TObject* s) { f.B_CancelaClick(s); };
    f.Cancela1->OnClick = [&f](TObject* s) { f.B_CancelaClick(s); };
    f.DBGrid1->OnDblClick = [&f](TObject* s) { f.B_OKClick(s); };
}

} // namespace BaseForms
