#pragma once
// The list base form of the second family: its own main query, buttons that follow the rows and the user's
// rights, the criteria-row filter builder with the criteria kept while the window is open, the sorts by a
// clicked title of a grid or a grid view, and the listing.
#include <string>

#include "frame/C_EntryGrid2.h"
#include "frame/C_FiltroGlobal2.h"

class TF_EntryGrid5 : public vcl::TForm {
public:
    explicit TF_EntryGrid5(rtl::TComponent* AOwner);
    ~TF_EntryGrid5() override;
    std::string ClassName() const override { return "TF_EntryGrid5"; }

    vcl::TPopupMenu* PopupMenu1;
    vcl::TMenuItem* Novo1;
    vcl::TMenuItem* Altera1;
    vcl::TMenuItem* Exclui1;
    vcl::TMenuItem* N1;
    vcl::TMenuItem* Filtro1;
    vcl::TMenuItem* Imprime1;
    vcl::TMenuItem* N2;
    vcl::TMenuItem* Sair1;
    vcl::TPanel* Panel_ToolBar;
    vcl::TBevel* Bevel_Panel;
    vcl::TPanel* Panel_TopToolBar;
    vcl::TToolBar* ToolBar1;
    vcl::TSpeedButton* B_Novo;
    vcl::TSpeedButton* B_Altera;
    vcl::TSpeedButton* B_Exclui;
    vcl::TToolButton* ToolButton1;
    vcl::TSpeedButton* B_Filtro;
    vcl::TSpeedButton* B_Localiza;
    vcl::TSpeedButton* B_Pesquisa_Principal;
    vcl::TSpeedButton* B_Print;
    vcl::TToolButton* ToolButton2;
    vcl::TSpeedButton* B_Sair;
    vcl::TPanel* Template_Panel1;
    db::TQuery* MainTable;
    db::TUpdateSQL* UPD_MainTable;
    db::TDataSource* DS_MainTable;
    db::TQuery* Q_Criterio_Filtro2;
    db::TUpdateSQL* Upd_Criterio;
    vcl::TsiLang* siLang_F_EntryGrid5;

    rtl::TComponent* Report = nullptr;
    vcl::TDBGrid* Grid = nullptr;
    vcl::TcxGridDBTableView* cxGridTV = nullptr;
    vcl::TcxGridDBBandedTableView* cxGridBandTV = nullptr;
    rtl::TStringList ReportFields;
    std::string Log_DURNA;

    void CliqueTitulo(vcl::TColumn* Column);
    void CliqueTituloCxGrid(vcl::TcxGridTableView* pGrid, vcl::TcxGridColumn* Column);
    void Ativa_Desativa_Botoes();
    void MainTableAfterOpen(db::TDataSet* DataSet);
    void MainTableAfterPost(db::TDataSet* DataSet);
    void MainTableAfterDelete(db::TDataSet* DataSet);

    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void FormDestroy(rtl::TObject* Sender);
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);
    void FormKeyPress(rtl::TObject* Sender, char32_t& Key);
    void B_FiltroClick(rtl::TObject* Sender);
    void B_PrintClick(rtl::TObject* Sender);
    void B_SairClick(rtl::TObject* Sender);
    virtual void B_LocalizaClick(rtl::TObject* Sender);
    virtual void B_AlteraClick(rtl::TObject* Sender);
    virtual void B_ExcluiClick(rtl::TObject* Sender);
    void Novo1Click(rtl::TObject* Sender);
    void Altera1Click(rtl::TObject* Sender);
    void Exclui1Click(rtl::TObject* Sender);
    void Filtro1Click(rtl::TObject* Sender);
    void Imprime1Click(rtl::TObject* Sender);
    void Sair1Click(rtl::TObject* Sender);

    bool GetNO_Insert() const { return NO_Insert; }
    bool GetNO_Update() const { return NO_Update; }
    bool GetNO_Delete() const { return NO_Delete; }

private:
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
