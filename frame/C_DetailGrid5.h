#pragma once
// The record-edit base form of the second family: the protocol of TF_DetailGrid2, with its texts from the
// localisation component, the focused field's exit checks run by the buttons and the close question, and
// the sub-record grid commands that follow the user's rights in a read-only window.
#include <string>

#include "frame/C_DetailGrid2.h"
#include "platform/vcl/DBGrids.h"

class TF_DetailGrid5 : public vcl::TForm {
public:
    explicit TF_DetailGrid5(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_DetailGrid5"; }

    vcl::TPopupMenu* PopupMenu1;
    vcl::TMenuItem* Novo1;
    vcl::TMenuItem* Grava1;
    vcl::TMenuItem* N1;
    vcl::TMenuItem* Sair1;
    vcl::TPopupMenu* PopupMenu2;
    vcl::TMenuItem* Adiciona1;
    vcl::TMenuItem* Modifica1;
    vcl::TMenuItem* Exclui1;
    vcl::TsiLang* siLang_F_DetailGrid5;
    vcl::TPanel* Panel_ToolBar;
    vcl::TBevel* Bevel_Panel;
    vcl::TPanel* Panel_TopToolBar;
    vcl::TToolBar* ToolBar1;
    vcl::TToolButton* Template_Separator1;
    vcl::TSpeedButton* B_Novo;
    vcl::TSpeedButton* B_Grava;
    vcl::TToolButton* Template_Separator2;
    vcl::TSpeedButton* B_Sair;

    db::TSQLDataSet* MainTable = nullptr;
    vcl::TModalResult ButtonResult = vcl::mrNone;
    vcl::TWinControl* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    TOnCommit OnCommit = nullptr;
    TOnCancel OnCancel = nullptr;

    // The query is the caller's; the window edits its current record.
    void NovoRegistro(db::TSQLDataSet* MTable);
    void AlteraRegistro(db::TSQLDataSet* MTable);
    // Asks when `Pergunta`; deletes only when the answer (or the given `Retorno`) is Yes.
    void ExcluiRegistro(db::TSQLDataSet* MTable, bool Pergunta, int Retorno);
    void ConsultaRegistro(db::TSQLDataSet* MTable);

    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    void ExecutaOnExit();
    // Sorts the grid's query by the column, ascending.
    void CliqueTitulo(vcl::TColumn* Column);

    void B_NovoClick(rtl::TObject* Sender);
    void B_GravaClick(rtl::TObject* Sender);
    void B_SairClick(rtl::TObject* Sender);
    void Novo1Click(rtl::TObject* Sender);
    void Grava1Click(rtl::TObject* Sender);
    void Sair1Click(rtl::TObject* Sender);
    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void FormActivate(rtl::TObject* Sender);
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);
    void FormKeyPress(rtl::TObject* Sender, char32_t& Key);

    int GetSavedObjectsCount() const { return SavedObjectsCount; }

private:
    void LeDireitosDoUsuario();
    void RestauraObjetos();
    void CancelaSeEditando();

    TSavedObjects SavedObjects = TSavedObjects(513);
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    bool SaveObjectsIns = false;
    bool SaveObjectsUpd = false;
    bool SaveObjectsDel = false;
};
