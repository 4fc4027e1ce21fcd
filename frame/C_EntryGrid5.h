#pragma once
// The list base form of the second family: its own main query, buttons that follow the rows and the user's
// rights, the criteria-row filter builder with the criteria kept while the window is open, the sorts by a
// clicked title of a grid or a grid view, and the listing.
#include <string>

#include "forms/frame/C_EntryGrid5.dfm.h"
#include "frame/C_EntryGrid2.h"
#include "frame/C_FiltroGlobal2.h"

class TF_EntryGrid5 : public vcl::TForm, public TListaComum<TF_EntryGrid5, TF_EntryGrid5_Components> {
public:
    explicit TF_EntryGrid5(rtl::TComponent* AOwner);
    ~TF_EntryGrid5() override;
    std::string ClassName() const override { return "TF_EntryGrid5"; }

    void CliqueTitulo(vcl::TColumn* Column);
    void CliqueTituloCxGrid(vcl::TcxGridTableView* pGrid, vcl::TcxGridColumn* Column);
    void Ativa_Desativa_Botoes();
    void MainTableAfterOpen(db::TDataSet* DataSet);
    void MainTableAfterPost(db::TDataSet* DataSet);
    void MainTableAfterDelete(db::TDataSet* DataSet);

    void FormShow(rtl::TObject* Sender);
    void FormDestroy(rtl::TObject* Sender);
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);
    void FormKeyPress(rtl::TObject* Sender, char32_t& Key);
    void B_FiltroClick(rtl::TObject* Sender);
    void B_PrintClick(rtl::TObject* Sender);
    virtual void B_LocalizaClick(rtl::TObject* Sender);
    virtual void B_AlteraClick(rtl::TObject* Sender);
    virtual void B_ExcluiClick(rtl::TObject* Sender);

    bool GetNO_Insert() const { return NO_Insert; }
    bool GetNO_Update() const { return NO_Update; }
    bool GetNO_Delete() const { return NO_Delete; }

private:
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
