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
template <class F> void BindDetailHandlers(F& f) {
    using vcl::TMenuItem;
    using vcl::TSpeedButton;
    vcl::BindHandlers(f, {
                             {"B_Novo", &TSpeedButton::OnClick, &F::B_NovoClick},
                             {"B_Grava", &TSpeedButton::OnClick, &F::B_GravaClick},
                             {"B_Sair", &TSpeedButton::OnClick, &F::B_SairClick},
                             {"Novo1", &TMenuItem::OnClick, &F::Novo1Click},
                             {"Grava1", &TMenuItem::OnClick, &F::Grava1Click},
                             {"Sair1", &TMenuItem::OnClick, &F::Sair1Click},
                             {&F::OnCreate, &F::FormCreate},
                             {&F::OnShow, &F::FormShow},
                             {&F::OnActivate, &F::FormActivate},
                             {&F::OnClose, &F::FormClose},
                             {&F::OnKeyPress, &F::FormKeyPress},
                         });
}

// --- list forms ---

// The list forms' common handlers.
template <class F> void BindListHandlers(F& f) {
    using vcl::TMenuItem;
    using vcl::TSpeedButton;
    vcl::BindHandlers(f, {
                             {"B_Altera", &TSpeedButton::OnClick, &F::B_AlteraClick},
                             {"B_Exclui", &TSpeedButton::OnClick, &F::B_ExcluiClick},
                             {"B_Filtro", &TSpeedButton::OnClick, &F::B_FiltroClick},
                             {"B_Print", &TSpeedButton::OnClick, &F::B_PrintClick},
                             {"B_Sair", &TSpeedButton::OnClick, &F::B_SairClick},
                             {"Novo1", &TMenuItem::OnClick, &F::Novo1Click},
                             {"Altera1", &TMenuItem::OnClick, &F::Altera1Click},
                             {"Exclui1", &TMenuItem::OnClick, &F::Exclui1Click},
                             {"Filtro1", &TMenuItem::OnClick, &F::Filtro1Click},
                             {"Imprime1", &TMenuItem::OnClick, &F::Imprime1Click},
                             {"Sair1", &TMenuItem::OnClick, &F::Sair1Click},
                             {&F::OnCreate, &F::FormCreate},
                             {&F::OnShow, &F::FormShow},
                             {&F::OnDestroy, &F::FormDestroy},
                             {&F::OnKeyPress, &F::FormKeyPress},
                         });
}

// --- lookup and filter dialogs ---

// What the lookups do alike over the components their resources declare (the tool bar, the search panel's
// text, the grid over their query, the pop-up menu, OK and Cancela): F is the dialog, C its generated
// struct.
template <class F, class C> class TPesquisaComum : public C {
public:
    void B_OKClick(rtl::TObject*) { static_cast<F&>(*this).ModalResult = vcl::mrOk; }
    void B_CancelaClick(rtl::TObject*) { static_cast<F&>(*this).ModalResult = vcl::mrCancel; }

protected:
    // Binds the handlers every lookup shares.
    void BindLookupHandlers() {
        vcl::BindHandlers(static_cast<F&>(*this),
                          {
                              {"B_OK", &vcl::TSpeedButton::OnClick, &F::B_OKClick},
                              {"B_Cancela", &vcl::TSpeedButton::OnClick, &F::B_CancelaClick},
                              {"Cancela1", &vcl::TMenuItem::OnClick, &F::B_CancelaClick},
                              {"DBGrid1", &vcl::TDBGrid::OnDblClick, &F::B_OKClick},
                          });
    }

    // Runs `mostra` and closes the query afterwards, also after an error.
    rtl::Variant FechandoQuery(const std::function<rtl::Variant()>& mostra) {
        rtl::ScopeExit fecha([this] { this->Query->Close(); });
        return mostra();
    }
};

} // namespace BaseForms
