/*
 * Ties the attachment rows, their buttons, menu items and grid to the title being edited, which it
 * reaches through ITitlePage, and to the dialogs gathered in TitleDialogSet. Most public methods
 * have the shape of dataset or control events, taking a TDataSet or a Sender. The page's state is
 * a set of plain pointers to queries, a database connection and controls, and it declares no
 * destructor that would release them.
 */
#pragma once
// The title form's attachment page: the attachment rows, storing a chosen file, opening a stored file through
// the attachment connection, and the entry note's attachments and due dates.
#include "payables/title/TitleDialogs.h"
#include "payables/title/TitlePage.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/cxGrid.h"

class TitleAttachmentPage {
public:
    TitleAttachmentPage(ITitlePage& titulo, const TitleDialogSet& dialogos);

    void ReabreAnexos();
    void tabAnexosShow(rtl::TObject* Sender);
    void Q_TituloPagarAnexosAfterOpen(db::TDataSet* DataSet);
    void Q_TituloPagarAnexosAfterInsert(db::TDataSet* DataSet);
    void Q_TituloPagarAnexosBeforePost(db::TDataSet* DataSet);
    void Q_TituloPagarAnexosAfterPost(db::TDataSet* DataSet);
    void GravaArquivoAnexo();
    void B_AdicionaAnexosClick(rtl::TObject* Sender);
    void B_ModificaAnexosClick(rtl::TObject* Sender);
    void B_ExcluiAnexosClick(rtl::TObject* Sender);
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(rtl::TObject* Sender);
    void cxGridAnexosDBTVDblClick(rtl::TObject* Sender);
    void DB_AnexosAfterConnect(rtl::TObject* Sender);
    void B_AnexosNotaEntradaClick(rtl::TObject* Sender);
    void SpeedButton6Click(rtl::TObject* Sender);
    void Vencimentos1Click(rtl::TObject* Sender);

private:
    // A 64-bit result holds sizes past 2,147,483,647, where a 32-bit int would overflow.
    int64_t TamanhoArquivo(const std::string& caminho);
    bool ArquivoDentroDoLimite(const std::string& caminho, int limiteMB);
    void HabilitaAnexos();

    // Both this and the dialog set are references, so they must outlive the page, and the class
    // cannot be assigned.
    ITitlePage& titulo_;
    const TitleDialogSet& dialogos_;
    // The pointers from here on start as null.
    db::TQuery* Q_TituloPagarAnexos = nullptr;
    db::TUpdateSQL* UPD_TituloPagarAnexos = nullptr;
    db::TDatabase* DB_Anexos = nullptr;
    vcl::TMenuItem* AdicionaAnexos1 = nullptr;
    vcl::TMenuItem* ModificaAnexos1 = nullptr;
    vcl::TMenuItem* ExcluiAnexos1 = nullptr;
    vcl::TMenuItem* Vencimentos1 = nullptr;
    db::TQuery* Q_NotaEntrada = nullptr;
    vcl::TTabSheet* tabAnexos = nullptr;
    vcl::TSpeedButton* B_AdicionaAnexos = nullptr;
    vcl::TSpeedButton* B_ModificaAnexos = nullptr;
    vcl::TSpeedButton* B_ExcluiAnexos = nullptr;
    vcl::TcxGridDBTableView* cxGridAnexosDBTV = nullptr;
    vcl::TcxGridDBColumn* cxGridAnexosDBTVNOME_ARQUIVO = nullptr;
    vcl::TSpeedButton* B_AnexosNotaEntrada = nullptr;
    vcl::TSpeedButton* SpeedButton6 = nullptr;
};
