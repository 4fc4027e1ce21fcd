#pragma once
// What the record-edit, list, lookup and filter base forms of both families build and run alike. The
// templates fill a form's members by name, so each form passes itself; the families' own differences come
// in as arguments.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "frame/C_DetailGrid2.h"
#include "frame/SqlRewrite.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/ExtCtrls.h"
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

// A control with its caption and bounds.
template <class T>
T* CriaControle(rtl::TComponent* owner, const std::string& name, vcl::TWinControl* parent,
                const std::string& caption, int left, int top, int width, int height) {
    T* c = vcl::NewControl<T>(owner, name, parent);
    c->Caption = caption;
    c->SetBounds(left, top, width, height);
    return c;
}

// A flat tool-bar button of 60 by 33 with its hint shown.
vcl::TSpeedButton* BotaoBarra(rtl::TComponent* owner, vcl::TWinControl* parent, const std::string& name,
                              const std::string& caption, const std::string& hint, int left);
// A separator of 8 between tool-bar buttons.
vcl::TToolButton* Separador(rtl::TComponent* owner, vcl::TWinControl* parent, const std::string& name,
                            int left);

// The form's localisation component, following the data module's language dispatcher when the data
// module exists.
vcl::TsiLang* CriaIdioma(rtl::TComponent* owner, const std::string& name);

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

// The white tool bar across the top of the edit and list forms.
template <class F> void CriaBarraFerramentas(F& f) {
    using namespace vcl;
    f.Panel_ToolBar = NewControl<TPanel>(&f, "Panel_ToolBar", &f);
    f.Panel_ToolBar->Align = alTop;
    f.Panel_ToolBar->Height = 37;
    f.Panel_ToolBar->Color = clWhite;
    f.Panel_ToolBar->BevelOuter = bvNone;
    f.Panel_ToolBar->Caption = "";
    f.Bevel_Panel = NewControl<TBevel>(&f, "Bevel_Panel", f.Panel_ToolBar);
    f.Bevel_Panel->Align = alBottom;
    f.Bevel_Panel->Height = 2;
    f.Bevel_Panel->Shape = bsBottomLine;
    f.Panel_TopToolBar = NewControl<TPanel>(&f, "Panel_TopToolBar", f.Panel_ToolBar);
    f.Panel_TopToolBar->Align = alClient;
    f.Panel_TopToolBar->BevelOuter = bvNone;
    f.Panel_TopToolBar->Caption = "";
    f.Panel_TopToolBar->Color = clWhite;
    f.ToolBar1 = NewControl<TToolBar>(&f, "ToolBar1", f.Panel_TopToolBar);
    f.ToolBar1->Align = alClient;
    f.ToolBar1->ShowCaptions = true;
    f.ToolBar1->Flat = true;
}

// The edit forms' two pop-up menus; `modifica` is the shortcut of Modifica1.
template <class F> void CriaMenusDetalhe(F& f, vcl::TShortCut modifica) {
    using namespace vcl;
    f.PopupMenu1 = NewComponent<TPopupMenu>(&f, "PopupMenu1");
    f.Novo1 = NewItem(&f, f.PopupMenu1->Items, "Novo1", "&Novo", ShortCut(VK_INSERT, {}));
    f.Grava1 = NewItem(&f, f.PopupMenu1->Items, "Grava1", "&Grava", ShortCut('S', {ssCtrl}));
    f.N1 = NewLine(&f, f.PopupMenu1->Items, "N1");
    f.Sair1 = NewItem(&f, f.PopupMenu1->Items, "Sair1", "&Sair", ShortCut(VK_ESCAPE, {}));
    f.PopupMenu2 = NewComponent<TPopupMenu>(&f, "PopupMenu2");
    f.Adiciona1 = NewItem(&f, f.PopupMenu2->Items, "Adiciona1", "&Adiciona", ShortCut(VK_INSERT, {}));
    f.Modifica1 = NewItem(&f, f.PopupMenu2->Items, "Modifica1", "&Modifica", modifica);
    f.Exclui1 = NewItem(&f, f.PopupMenu2->Items, "Exclui1", "&Exclui", ShortCut(VK_DELETE, {ssCtrl}));
}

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

// The list forms' pop-up menu up to Sair1.
template <class F> void CriaMenuLista(F& f) {
    using namespace vcl;
    f.PopupMenu1 = NewComponent<TPopupMenu>(&f, "PopupMenu1");
    f.Novo1 = NewItem(&f, f.PopupMenu1->Items, "Novo1", "&Novo", ShortCut(VK_INSERT, {}));
    f.Altera1 = NewItem(&f, f.PopupMenu1->Items, "Altera1", "&Altera", ShortCut(VK_RETURN, {ssAlt}));
    f.Exclui1 = NewItem(&f, f.PopupMenu1->Items, "Exclui1", "&Exclui", ShortCut(VK_DELETE, {ssCtrl}));
    f.N1 = NewLine(&f, f.PopupMenu1->Items, "N1");
    f.Filtro1 = NewItem(&f, f.PopupMenu1->Items, "Filtro1", "&Filtro", ShortCut('F', {ssCtrl}));
    f.Imprime1 = NewItem(&f, f.PopupMenu1->Items, "Imprime1", "&Imprime", ShortCut('P', {ssCtrl}));
    f.N2 = NewLine(&f, f.PopupMenu1->Items, "N2");
    f.Sair1 = NewItem(&f, f.PopupMenu1->Items, "Sair1", "&Sair", ShortCut(VK_F4, {ssAlt}));
}

// The list forms' tool-bar buttons up to B_Filtro.
template <class F> void CriaBotoesLista(F& f) {
    f.B_Novo = BotaoBarra(&f, f.ToolBar1, "B_Novo", "&Novo", "Cria um novo registro", 0);
    f.B_Altera = BotaoBarra(&f, f.ToolBar1, "B_Altera", "&Altera", "Altera o registro corrente", 60);
    f.B_Exclui = BotaoBarra(&f, f.ToolBar1, "B_Exclui", "&Exclui", "Exclui o registro corrente", 120);
    f.ToolButton1 = Separador(&f, f.ToolBar1, "ToolButton1", 180);
    f.B_Filtro = BotaoBarra(&f, f.ToolBar1, "B_Filtro", "&Filtro", "Filtra os dados", 188);
}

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
    vcl::TPanel* Panel_ToolBar;
    vcl::TSpeedButton* B_OK;
    vcl::TSpeedButton* B_Cancela;
    vcl::TSpeedButton* B_Tabela;
    vcl::TPanel* Panel_Pesquisa;
    vcl::TEdit* Word_Search;
    vcl::TDBGrid* DBGrid1;
    vcl::TPopupMenu* PopupMenu1;
    vcl::TMenuItem* Pesquisa1;
    vcl::TMenuItem* Cancela1;
    db::TQuery* Query;
    db::TDataSource* DataSource1;

    void B_OKClick(rtl::TObject*) { static_cast<F&>(*this).ModalResult = vcl::mrOk; }
    void B_CancelaClick(rtl::TObject*) { static_cast<F&>(*this).ModalResult = vcl::mrCancel; }

protected:
    // Runs `mostra` and closes the query afterwards, also after an error.
    rtl::Variant FechandoQuery(const std::function<rtl::Variant()>& mostra) {
        rtl::Variant result;
        try {
            result = mostra();
        } catch (...) {
            Query->Close();
            throw;
        }
        Query->Close();
        return result;
    }
};

// A centred dialog with the key preview, `width` by `height`.
void PreparaDialogo(vcl::TForm& form, const std::string& name, const std::string& caption, int width,
                    int height, bool bordaSimples);

// The dialogs' top panel with OK and Cancela.
template <class F> void CriaBarraOK(F& f) {
    using namespace vcl;
    f.Panel_ToolBar = NewControl<TPanel>(&f, "Panel_ToolBar", &f);
    f.Panel_ToolBar->Align = alTop;
    f.Panel_ToolBar->Height = 37;
    f.Panel_ToolBar->Color = clWhite;
    f.Panel_ToolBar->Caption = "";
    f.B_OK = CriaControle<TSpeedButton>(&f, "B_OK", f.Panel_ToolBar, "&OK", 0, 2, 60, 33);
    f.B_Cancela = CriaControle<TSpeedButton>(&f, "B_Cancela", f.Panel_ToolBar, "&Cancela", 60, 2, 60, 33);
}

// The lookups' hidden Tabela button at `left`.
template <class F> void CriaBotaoTabela(F& f, int left) {
    f.B_Tabela = CriaControle<vcl::TSpeedButton>(&f, "B_Tabela", f.Panel_ToolBar, "&Tabela", left, 2, 60, 33);
    f.B_Tabela->Visible = false;
}

// The lookups' query, its source, the read-only grid, the pop-up menu (`cancela` is the shortcut of
// Cancela1) and the handlers they share.
template <class F> void CriaGradePesquisa(F& f, vcl::TShortCut cancela) {
    using namespace vcl;
    using rtl::TObject;
    f.Query = NewComponent<db::TQuery>(&f, "Query");
    f.Query->SetDatabaseName("Data_Base");
    f.DataSource1 = NewComponent<db::TDataSource>(&f, "DataSource1");
    f.DataSource1->SetDataSet(f.Query);
    f.DBGrid1 = NewControl<TDBGrid>(&f, "DBGrid1", &f);
    f.DBGrid1->Align = alClient;
    f.DBGrid1->ReadOnly = true;
    f.DBGrid1->Font->Style = TFontStyles{fsBold};
    f.DBGrid1->DataSource = f.DataSource1;

    f.PopupMenu1 = NewComponent<TPopupMenu>(&f, "PopupMenu1");
    f.Pesquisa1 = NewItem(&f, f.PopupMenu1->Items, "Pesquisa1", "&Pesquisar");
    f.Cancela1 = NewItem(&f, f.PopupMenu1->Items, "Cancela1", "&Cancela", cancela);
    f.PopupMenu = f.PopupMenu1;

    f.B_OK->OnClick = [&f](TObject* s) { f.B_OKClick(s); };
    f.B_Cancela->OnClick = [&f](TObject* s) { f.B_CancelaClick(s); };
    f.Cancela1->OnClick = [&f](TObject* s) { f.B_CancelaClick(s); };
    f.DBGrid1->OnDblClick = [&f](TObject* s) { f.B_OKClick(s); };
}

} // namespace BaseForms
