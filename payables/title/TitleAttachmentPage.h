#pragma once
// The title form's attachment page: the attachment rows, storing a chosen file, opening a stored file through
// the attachment connection, and the entry note's attachments and due dates.
#include "payables/title/TitlePage.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/cxGrid.h"

class TitleAttachmentPage {
public:
    explicit TitleAttachmentPage(ITitlePage& titulo);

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
    int64_t TamanhoArquivo(const std::string& caminho);
    bool ArquivoDentroDoLimite(const std::string& caminho, int limiteMB);
    void HabilitaAnexos();

    ITitlePage& titulo_;
    db::TQuery* Q_TituloPagarAnexos;
    db::TUpdateSQL* UPD_TituloPagarAnexos;
    db::TDatabase* DB_Anexos;
    vcl::TMenuItem* AdicionaAnexos1;
    vcl::TMenuItem* ModificaAnexos1;
    vcl::TMenuItem* ExcluiAnexos1;
    vcl::TMenuItem* Vencimentos1;
    db::TQuery* Q_NotaEntrada;
    vcl::TTabSheet* tabAnexos;
    vcl::TSpeedButton* B_AdicionaAnexos;
    vcl::TSpeedButton* B_ModificaAnexos;
    vcl::TSpeedButton* B_ExcluiAnexos;
    vcl::TcxGridDBTableView* cxGridAnexosDBTV;
    vcl::TcxGridDBColumn* cxGridAnexosDBTVNOME_ARQUIVO;
    vcl::TSpeedButton* B_AnexosNotaEntrada;
    vcl::TSpeedButton* SpeedButton6;
};
