/*
 * Runs the attachments page of the title form: it lists, adds, changes and deletes attachment
 * rows, stores the chosen file and opens a stored one. The constructor finds the form's controls
 * by name, gives the list query its statements and binds the events to this object. Rows are
 * edited through the attachment window, whose chosen path is checked after the post and written by
 * GravaArquivoAnexo once the row exists in the database. Opening a file goes through DB_Anexos, a
 * second connection set up from the title's own. The page also opens the attachments and due dates
 * of the title's entry note.
 */
#include "payables/title/TitleAttachmentPage.h"

#include <cmath>

#include "frame/U_DURNA.h"
#include "frame/U_DataModule_Library.h"
#include "payables/TitlePageHelpers.h"
#include "payables/TitleSubRecordTexts.h"
#include "payables/title/AnexoArquivo.h"
#include "payables/title/TituloOcorrenciaSQL.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using namespace TitlePages;
using rtl::Variant;
namespace S = TituloOcorrenciaSQL;
namespace T = TextosSubregistrosTitulo;

namespace {

// Used twice for one file: on the path after the post and on the bytes read when the file is
// stored.
constexpr int kLimiteMB = 25;
// The database name by which the reading query finds the DB_Anexos connection, and under which the
// role is activated.
constexpr const char* kBaseAnexos = "Data_Anexos";

} // namespace

// The page keeps plain pointers to controls it does not own, and the handlers bound below hold
// `this`, so the page must live as long as those controls can raise events.
TitleAttachmentPage::TitleAttachmentPage(ITitlePage& titulo, const TitleDialogSet& dialogos)
    : titulo_(titulo), dialogos_(dialogos),
      Q_TituloPagarAnexos(&titulo.Control<db::TQuery>("Q_TituloPagarAnexos")),
      UPD_TituloPagarAnexos(&titulo.Control<db::TUpdateSQL>("UPD_TituloPagarAnexos")),
      DB_Anexos(&titulo.Control<db::TDatabase>("DB_Anexos")),
      AdicionaAnexos1(&titulo.Control<vcl::TMenuItem>("AdicionaAnexos1")),
      ModificaAnexos1(&titulo.Control<vcl::TMenuItem>("ModificaAnexos1")),
      ExcluiAnexos1(&titulo.Control<vcl::TMenuItem>("ExcluiAnexos1")),
      Vencimentos1(&titulo.Control<vcl::TMenuItem>("Vencimentos1")),
      Q_NotaEntrada(&titulo.Control<db::TQuery>("Q_NotaEntrada")),
      tabAnexos(&titulo.Control<vcl::TTabSheet>("tabAnexos")),
      B_AdicionaAnexos(&titulo.Control<vcl::TSpeedButton>("B_AdicionaAnexos")),
      B_ModificaAnexos(&titulo.Control<vcl::TSpeedButton>("B_ModificaAnexos")),
      B_ExcluiAnexos(&titulo.Control<vcl::TSpeedButton>("B_ExcluiAnexos")),
      cxGridAnexosDBTV(&titulo.Control<vcl::TcxGridDBTableView>("cxGridAnexosDBTV")),
      cxGridAnexosDBTVNOME_ARQUIVO(&titulo.Control<vcl::TcxGridDBColumn>("cxGridAnexosDBTVNOME_ARQUIVO")),
      B_AnexosNotaEntrada(&titulo.Control<vcl::TSpeedButton>("B_AnexosNotaEntrada")),
      SpeedButton6(&titulo.Control<vcl::TSpeedButton>("SpeedButton6")) {
    Q_TituloPagarAnexos->SQL().SetText(S::Anexos);
    UPD_TituloPagarAnexos->InsertSQL().SetText(S::InsereAnexo);
    UPD_TituloPagarAnexos->ModifySQL().SetText(S::AtualizaAnexo);
    UPD_TituloPagarAnexos->DeleteSQL().SetText(S::ExcluiAnexo);
    Q_TituloPagarAnexos->SetUpdateObject(UPD_TituloPagarAnexos);
    // With cached updates a post stays in memory until the updates are applied through the three
    // statements above.
    Q_TituloPagarAnexos->SetCachedUpdates(true);
    Q_TituloPagarAnexos->AfterOpen =
        std::bind_front(&TitleAttachmentPage::Q_TituloPagarAnexosAfterOpen, this);
    Q_TituloPagarAnexos->AfterInsert =
        std::bind_front(&TitleAttachmentPage::Q_TituloPagarAnexosAfterInsert, this);
    Q_TituloPagarAnexos->BeforePost =
        std::bind_front(&TitleAttachmentPage::Q_TituloPagarAnexosBeforePost, this);
    Q_TituloPagarAnexos->AfterPost =
        std::bind_front(&TitleAttachmentPage::Q_TituloPagarAnexosAfterPost, this);
    tabAnexos->OnShow = std::bind_front(&TitleAttachmentPage::tabAnexosShow, this);
    B_AdicionaAnexos->OnClick = std::bind_front(&TitleAttachmentPage::B_AdicionaAnexosClick, this);
    B_ModificaAnexos->OnClick = std::bind_front(&TitleAttachmentPage::B_ModificaAnexosClick, this);
    B_ExcluiAnexos->OnClick = std::bind_front(&TitleAttachmentPage::B_ExcluiAnexosClick, this);
    // The menu items share the buttons' handlers, so both ways in follow the same checks.
    AdicionaAnexos1->OnClick = std::bind_front(&TitleAttachmentPage::B_AdicionaAnexosClick, this);
    ModificaAnexos1->OnClick = std::bind_front(&TitleAttachmentPage::B_ModificaAnexosClick, this);
    ExcluiAnexos1->OnClick = std::bind_front(&TitleAttachmentPage::B_ExcluiAnexosClick, this);
    cxGridAnexosDBTVNOME_ARQUIVO->Properties->OnStartClick =
        std::bind_front(&TitleAttachmentPage::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick, this);
    cxGridAnexosDBTV->OnDblClick = std::bind_front(&TitleAttachmentPage::cxGridAnexosDBTVDblClick, this);
    DB_Anexos->AfterConnect = std::bind_front(&TitleAttachmentPage::DB_AnexosAfterConnect, this);
    B_AnexosNotaEntrada->OnClick = std::bind_front(&TitleAttachmentPage::B_AnexosNotaEntradaClick, this);
    SpeedButton6->OnClick = std::bind_front(&TitleAttachmentPage::SpeedButton6Click, this);
    Vencimentos1->OnClick = std::bind_front(&TitleAttachmentPage::Vencimentos1Click, this);
}

void TitleAttachmentPage::ReabreAnexos() {
    Reabre(Q_TituloPagarAnexos, {{"SEQUENCIAL_TITULO_PAGAR", titulo_.Campo("SEQUENCIAL_TITULO_PAGAR")}});
}

int64_t TitleAttachmentPage::TamanhoArquivo(const std::string& caminho) {
    return AnexoArquivo::TamanhoArquivo(caminho);
}

bool TitleAttachmentPage::ArquivoDentroDoLimite(const std::string& caminho, int limiteMB) {
    return AnexoArquivo::ArquivoDentroDoLimite(caminho, limiteMB);
}

// The buttons by the window that opened the title and the rows it has.
void TitleAttachmentPage::HabilitaAnexos() {
    const bool aprovacaoChamou = titulo_.CalledByApproval();
    // Active is tested first, because the rows of a closed query cannot be asked for.
    const bool comAnexos = Q_TituloPagarAnexos->Active() && !Q_TituloPagarAnexos->IsEmpty();
    B_AdicionaAnexos->Enabled = !aprovacaoChamou;
    AdicionaAnexos1->Enabled = !aprovacaoChamou;
    for (TControl* c : std::initializer_list<TControl*>{B_ModificaAnexos, B_ExcluiAnexos})
        c->Enabled = !aprovacaoChamou && comAnexos;
    // Menu items are not TControl, so they cannot join the loop above.
    ModificaAnexos1->Enabled = !aprovacaoChamou && comAnexos;
    ExcluiAnexos1->Enabled = !aprovacaoChamou && comAnexos;
}

void TitleAttachmentPage::tabAnexosShow(rtl::TObject*) {
    // Worked out again at each showing, since the state may have changed while another page was in
    // front.
    HabilitaAnexos();
}

void TitleAttachmentPage::Q_TituloPagarAnexosAfterOpen(db::TDataSet*) {
    HabilitaAnexos();
}

void TitleAttachmentPage::Q_TituloPagarAnexosAfterInsert(db::TDataSet* DataSet) {
    // The key is drawn at the insert rather than left to the database, so GravaArquivoAnexo can
    // address the row by it later.
    DataSet->FieldByName("ID_TITULO_PAGAR_ANEXOS")
        ->SetValue(ProximoSequencial("DURNA_FIN.SQ_TITULO_PAGAR_ANEXOS"));
    DataSet->FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(titulo_.Campo("SEQUENCIAL_TITULO_PAGAR"));
}

void TitleAttachmentPage::Q_TituloPagarAnexosBeforePost(db::TDataSet* DataSet) {
    // Abort raises a silent exception that stops the post, so the person sees only the first
    // message that applies.
    if (IsBlank(DataSet->FieldByName("NOME_ARQUIVO")->Value())) {
        MessageDlg(T::kAnexarArquivo, mtError, {mbOK});
        rtl::Abort();
    }
    if (IsBlank(DataSet->FieldByName("DESCRICAO")->Value())) {
        MessageDlg(T::kDescricaoArquivo, mtError, {mbOK});
        rtl::Abort();
    }
}

// A chosen file that is missing or too large fails the save before anything is written.
void TitleAttachmentPage::Q_TituloPagarAnexosAfterPost(db::TDataSet*) {
    const std::string& arquivo = dialogos_.anexos->ArquivoAnexado();
    // An empty path means no new file was chosen, as when only the description changes, and the
    // row passes. A path that no longer leads to a file has size -1 and fails the limit.
    if (arquivo.empty() || ArquivoDentroDoLimite(arquivo, kLimiteMB))
        return;
    MessageDlg(T::kTamanhoArquivo, mtError, {mbOK});
    rtl::Abort();
}

// Inside the attachment window's save, once its row is written: the chosen file's bytes, read whole.
void TitleAttachmentPage::GravaArquivoAnexo() {
    // Taken by reference, so that the clear at the end resets the window's own path.
    std::string& arquivo = dialogos_.anexos->ArquivoAnexado();
    if (arquivo.empty())
        return;
    const std::string conteudo = AnexoArquivo::LeArquivo(arquivo);
    // Checked again on the bytes actually read, because the file may have grown since the check
    // after the post.
    if (conteudo.size() > static_cast<size_t>(kLimiteMB) * 1048576)
        throw rtl::Exception(T::kTamanhoArquivo);
    auto q = NewQuery({S::GravaArquivo});
    q->ParamByName("ARQUIVO").SetAsBlob(conteudo);
    q->ParamByName("ID_TITULO_PAGAR_ANEXOS")
        .SetValue(Q_TituloPagarAnexos->FieldByName("ID_TITULO_PAGAR_ANEXOS")->Value());
    q->ExecSQL();
    // Cleared only after the statement succeeded. A failure leaves the path in place, and a later
    // save without a new choice does not store the file twice.
    arquivo.clear();
}

void TitleAttachmentPage::B_AdicionaAnexosClick(rtl::TObject*) {
    if (!B_AdicionaAnexos->Enabled)
        return;
    // On a title that is only being viewed no attachment window opens: the click puts the title
    // into editing, unless its note is closed, and reloads the list.
    if (titulo_.EditandoOuInserindo()) {
        if (titulo_.UtilizaDevolucao() == 0) {
            // The attachment row carries the title's key, so a new title is saved before its first
            // attachment and then put back into editing.
            if (titulo_.Inserindo()) {
                titulo_.Save();
                titulo_.Row()->Edit();
            }
            dialogos_.anexos->NovoRegistro(Q_TituloPagarAnexos);
        } else {
            if (titulo_.Inserindo())
                titulo_.SaveTitle();
            // With devolution in use the row is inserted here and the window only shown; in the
            // other branch NovoRegistro of the window is given the query.
            Q_TituloPagarAnexos->Insert();
            dialogos_.anexos->ShowModal();
        }
    }
    // Saving may have ended the editing, so it is resumed here, but not for a title whose entry
    // note is closed.
    if (!titulo_.NotaFechada() && !titulo_.EditandoOuInserindo())
        titulo_.Row()->Edit();
    ReabreAnexos();
}

void TitleAttachmentPage::B_ModificaAnexosClick(rtl::TObject*) {
    // The double-click on the grid calls this directly, so the button's state has to be tested
    // here as well.
    if (!B_ModificaAnexos->Enabled || Q_TituloPagarAnexos->IsEmpty())
        return;
    try {
        if (titulo_.UtilizaDevolucao() != 0) {
            if (titulo_.EditandoOuInserindo())
                titulo_.SaveTitle();
            // Asked again because SaveTitle may or may not have left the title in editing.
            if (!titulo_.EditandoOuInserindo())
                titulo_.Row()->Edit();
            Q_TituloPagarAnexos->Edit();
            dialogos_.anexos->ShowModal();
        } else {
            if (titulo_.EditandoOuInserindo()) {
                titulo_.Save();
                titulo_.Row()->Edit();
            }
            dialogos_.anexos->AlteraRegistro(Q_TituloPagarAnexos);
        }
    } catch (const rtl::EAbort&) {
        // the window already said why
    } catch (const rtl::Exception& E) {
        MessageDlg(T::kFalhaModificar + E.Message, mtError, {mbOK});
    }
}

void TitleAttachmentPage::B_ExcluiAnexosClick(rtl::TObject*) {
    // The row test keeps both ways of deleting away from an empty list.
    if (!B_ExcluiAnexos->Enabled || Q_TituloPagarAnexos->IsEmpty())
        return;
    if (titulo_.UtilizaDevolucao() != 0)
        Q_TituloPagarAnexos->Delete();
    else
        dialogos_.anexos->ExcluiRegistro(Q_TituloPagarAnexos);
    ReabreAnexos();
}

// The stored file is read through a connection of its own, open only while the file is read.
void TitleAttachmentPage::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(rtl::TObject*) {
    if (!Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty())
        return;
    // The key is copied now, and the file is read by it rather than from the list's current row.
    const Variant id = Q_TituloPagarAnexos->FieldByName("ID_TITULO_PAGAR_ANEXOS")->Value();
    auto tamanho = Le(S::TamanhoAnexos, {{"chave", titulo_.Campo("SEQUENCIAL_TITULO_PAGAR")}});
    // The buffer follows the size query, which is asked by title and not by the clicked row: a
    // result of 100 gives (100 + 5) * 1024 = 107,520. Without a row it is 4096.
    const int64_t buffer =
        tamanho->IsEmpty() ? 4096
                           : (static_cast<int64_t>(NumberOrZero(tamanho->Fields()[0]->Value())) + 5) * 1024;
    tamanho.reset();

    // Declared before the connection opens, so every way out closes it: an exception, a missing
    // row or the normal end. The query below is declared later and is therefore destroyed before
    // the connection closes.
    rtl::ScopeExit desconecta([this] { DB_Anexos->Close(); });
    // Connection parameters take effect when a connection opens, so one still open is closed
    // before they are set.
    DB_Anexos->Close();
    db::TDatabase* base = titulo_.TitleQuery().Database();
    if (!base)
        throw rtl::Exception(T::kSemBaseTitulo);
    // The server and login are those of the title's connection, so the person is not asked for
    // them again.
    for (const char* nome : {"SERVER NAME", "DEFAULT COMPANY", "USER NAME", "PASSWORD"})
        DB_Anexos->Params().SetValue(nome, base->Params().Values(nome));
    DB_Anexos->Params().SetValue("BLOB SIZE", rtl::IntToStr(buffer));
    DB_Anexos->Params().SetValue("BLOBS TO CACHE", rtl::IntToStr(buffer));
    DB_Anexos->SetSiblingOf(base);
    // Connecting fires DB_AnexosAfterConnect, which activates the role before the query below
    // runs.
    DB_Anexos->Open();

    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName(kBaseAnexos);
    q->SQL().SetText(S::ArquivoAnexo);
    q->ParamByName("id").SetValue(id);
    q->Open();
    // The row may have been deleted since the list was loaded; then nothing opens.
    if (q->IsEmpty())
        return;
    // The stored name becomes the name of a file on disk, so it is reduced to a plain one first.
    const std::string nome = AnexoArquivo::NomeSanitizado(TextoDe(q->FieldByName("NOME_ARQUIVO")->Value()));
    const std::string conteudo = TextoDe(q->FieldByName("ARQUIVO")->Value());
    q->Close();
    AnexoArquivo::AbreAnexo(nome, conteudo);
}

void TitleAttachmentPage::cxGridAnexosDBTVDblClick(rtl::TObject* Sender) {
    // Approval has the change button disabled, so there a double-click opens the file instead,
    // provided the row names one.
    if (!titulo_.CalledByApproval()) {
        B_ModificaAnexosClick(Sender);
        return;
    }
    if (Q_TituloPagarAnexos->Active() && !Q_TituloPagarAnexos->IsEmpty() &&
        !IsBlank(Q_TituloPagarAnexos->FieldByName("NOME_ARQUIVO")->Value()))
        cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(Sender);
}

void TitleAttachmentPage::DB_AnexosAfterConnect(rtl::TObject*) {
    // Raising here makes the opening of the connection fail, so no file is read without the role.
    if (!DataModule_Library)
        throw rtl::Exception(TextosDataModule::kSemSenhaPapel);
    DataModule_Library->AtivaPapel(kBaseAnexos);
}

void TitleAttachmentPage::B_AnexosNotaEntradaClick(rtl::TObject*) {
    if (!B_AnexosNotaEntrada->Enabled || !Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty())
        return;
    // The call both shows the attachments and answers whether it did; false brings the warning.
    if (!MostraAnexosNotaEntrada(&titulo_.FormComponent(),
                                 Q_NotaEntrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()))
        MessageDlg(T::kNotaSemAnexos, mtWarning, {mbOK});
}

void TitleAttachmentPage::SpeedButton6Click(rtl::TObject*) {
    if (!Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty())
        return;
    const double nota = NumberOrZero(Q_NotaEntrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    // A blank key counts as zero and stops here, before the cast to int.
    if (nota < 1)
        return;
    MostraVencimentosNotaEntrada(static_cast<int>(nota));
}

void TitleAttachmentPage::Vencimentos1Click(rtl::TObject*) {
    // Goes through the button's own click, so the menu item follows its enabled state and its
    // handler.
    if (SpeedButton6->Enabled)
        SpeedButton6->Click();
}
