/*
 * Lets the user add and delete a title's occurrence rows and brings the title row back in step
 * with what each one changed in the database. The constructor gives the form's queries their SQL
 * and hooks the handlers, so the row rules run from dataset events: AfterInsert fills a new row,
 * while BeforePost and BeforeDelete refuse one through rtl::Abort. The button handlers save the
 * title where its state asks for it, pass the occurrence query to the dialog and then call
 * RecarregaTitulo, which copies the stored title into the row and locks its controls.
 */
#include "payables/title/TitleOccurrencePage.h"

#include <cmath>

#include "frame/U_DURNA.h"
#include "payables/TitlePageHelpers.h"
#include "payables/TitleSubRecordTexts.h"
#include "payables/title/TituloOcorrenciaSQL.h"
#include "platform/db/DBFields.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using namespace TitlePages;
using rtl::Variant;
namespace S = TituloOcorrenciaSQL;
namespace T = TextosSubregistrosTitulo;

TitleOccurrencePage::TitleOccurrencePage(ITitlePage& titulo, const TitleDialogSet& dialogos)
    : titulo_(titulo), dialogos_(dialogos),
      Q_HistoricoOcorrencia(&titulo.Control<db::TQuery>("Q_HistoricoOcorrencia")),
      Upd_HistoricoOcorrencia(&titulo.Control<db::TUpdateSQL>("Upd_HistoricoOcorrencia")),
      Adiciona2(&titulo.Control<vcl::TMenuItem>("Adiciona2")),
      Exclui2(&titulo.Control<vcl::TMenuItem>("Exclui2")),
      Q_HistoricoCancelamento(&titulo.Control<db::TQuery>("Q_HistoricoCancelamento")),
      DBEdit20(&titulo.Control<vcl::TDBEdit>("DBEdit20")),
      b_Empresa(&titulo.Control<vcl::TSpeedButton>("b_Empresa")),
      DBEdit15(&titulo.Control<vcl::TDBEdit>("DBEdit15")),
      B_Especie(&titulo.Control<vcl::TSpeedButton>("B_Especie")),
      DBEdit1(&titulo.Control<vcl::TDBEdit>("DBEdit1")), DBEdit2(&titulo.Control<vcl::TDBEdit>("DBEdit2")),
      b_Fornecedor(&titulo.Control<vcl::TSpeedButton>("b_Fornecedor")),
      RG_Origem(&titulo.Control<vcl::TDBRadioGroup>("RG_Origem")),
      Label32(&titulo.Control<vcl::TLabel>("Label32")),
      DBDateEdit2(&titulo.Control<vcl::TDBDateEdit>("DBDateEdit2")),
      DBDateEdit3(&titulo.Control<vcl::TDBDateEdit>("DBDateEdit3")),
      DBEdit4(&titulo.Control<vcl::TDBEdit>("DBEdit4")),
      b_indice(&titulo.Control<vcl::TSpeedButton>("b_indice")),
      DBEdit7(&titulo.Control<vcl::TDBEdit>("DBEdit7")), DBGrid8(&titulo.Control<vcl::TDBGrid>("DBGrid8")),
      b_add_ocorrencia(&titulo.Control<vcl::TSpeedButton>("b_add_ocorrencia")),
      b_del_ocorrencia(&titulo.Control<vcl::TSpeedButton>("b_del_ocorrencia")),
      TabSheet6(&titulo.Control<vcl::TTabSheet>("TabSheet6")) {
    Q_HistoricoOcorrencia->SQL().SetText(S::Historico);
    Upd_HistoricoOcorrencia->InsertSQL().SetText(S::InsereHistorico);
    Upd_HistoricoOcorrencia->ModifySQL().SetText(S::AtualizaHistorico);
    Upd_HistoricoOcorrencia->DeleteSQL().SetText(S::ExcluiHistorico);
    Q_HistoricoOcorrencia->SetUpdateObject(Upd_HistoricoOcorrencia);
    // With cached updates a Post or Delete stays in the dataset until the updates are applied; the
    // three statements above are what then writes it.
    Q_HistoricoOcorrencia->SetCachedUpdates(true);
    Q_HistoricoCancelamento->SQL().SetText(S::HistoricoCancelamento);
    Q_HistoricoOcorrencia->AfterInsert =
        std::bind_front(&TitleOccurrencePage::Q_HistoricoOcorrenciaAfterInsert, this);
    Q_HistoricoOcorrencia->BeforePost =
        std::bind_front(&TitleOccurrencePage::Q_HistoricoOcorrenciaBeforePost, this);
    Q_HistoricoOcorrencia->AfterPost =
        std::bind_front(&TitleOccurrencePage::Q_HistoricoOcorrenciaAfterPost, this);
    Q_HistoricoOcorrencia->BeforeDelete =
        std::bind_front(&TitleOccurrencePage::Q_HistoricoOcorrenciaBeforeDelete, this);
    Q_HistoricoCancelamento->AfterOpen =
        std::bind_front(&TitleOccurrencePage::Q_HistoricoCancelamentoAfterOpen, this);
    b_add_ocorrencia->OnClick = std::bind_front(&TitleOccurrencePage::b_add_ocorrenciaClick, this);
    b_del_ocorrencia->OnClick = std::bind_front(&TitleOccurrencePage::b_del_ocorrenciaClick, this);
    Adiciona2->OnClick = std::bind_front(&TitleOccurrencePage::Adiciona2Click, this);
    Exclui2->OnClick = std::bind_front(&TitleOccurrencePage::Exclui2Click, this);
    DBGrid8->OnCellClick = std::bind_front(&TitleOccurrencePage::DBGrid8CellClick, this);
}

void TitleOccurrencePage::ReabreOcorrencias() {
    Reabre(Q_HistoricoOcorrencia, {{"SEQUENCIAL_TITULO_PAGAR", titulo_.Campo("SEQUENCIAL_TITULO_PAGAR")}});
}

void TitleOccurrencePage::b_add_ocorrenciaClick(rtl::TObject*) {
    // The title is saved first so that the occurrence refers to a stored row: a new title in every
    // case, an edited one only while DATA_BAIXA is null. If the save leaves the row out of edit,
    // it is put back.
    if ((titulo_.Campo("DATA_BAIXA").IsNull() && titulo_.Editando()) || titulo_.Inserindo()) {
        titulo_.GravaTitulo();
        if (!titulo_.EditandoOuInserindo())
            titulo_.Row()->Edit();
    }
    dialogos_.ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
    // The occurrence may have changed the title in the database, so the row is read again.
    // RecarregaTitulo ends by posting the row, hence the new Edit before the list is reopened.
    RecarregaTitulo();
    if (!titulo_.EditandoOuInserindo())
        titulo_.Row()->Edit();
    ReabreOcorrencias();
}

void TitleOccurrencePage::Adiciona2Click(rtl::TObject*) {
    // The menu item goes through the button, so disabling the button blocks both ways in.
    if (b_add_ocorrencia->Enabled)
        b_add_ocorrencia->Click();
}

void TitleOccurrencePage::b_del_ocorrenciaClick(rtl::TObject*) {
    if (Q_HistoricoOcorrencia->IsEmpty())
        return;
    // 1
    auto direito =
        Le(S::PermissaoExcluir, {{"id", Q_HistoricoOcorrencia->FieldByName("ID_OCORRENCIA_PAGAR")->Value()}});
    // Two rights are needed, and null counts as 0, a refusal: the occurrence must allow deletion
    // and the user must be permitted it. Both are checked before the title is saved, so a refusal
    // here writes nothing.
    if (NumberOrZero(direito->FieldByName("PERMITE_EXCLUIR_OCORRENCIA")->Value()) == 0) {
        MessageDlg(T::kExcluirOcorrencia, mtInformation, {mbOK});
        return;
    }
    if (NumberOrZero(direito->FieldByName("PERMISSAO_USUARIO")->Value()) == 0) {
        MessageDlg(T::kOcorrenciaNaoPermitida + ("\"" + UsuarioBanco() + "\"") + T::kSemPermissaoExcluir,
                   mtError, {mbOK});
        return;
    }
    // 2
    if (titulo_.Campo("DATA_BAIXA").IsNull() && titulo_.Editando()) {
        titulo_.GravaTitulo();
        if (!titulo_.EditandoOuInserindo())
            titulo_.Row()->Edit();
    }
    // 3
    const double logistica =
        NumberOrZero(Q_HistoricoOcorrencia->FieldByName("ID_OCORRENCIA_LOGISTICA")->Value());
    // A row tied to a logistics occurrence stays. A link of 57 puts that number in the message and
    // ends the method; null reads as 0 and goes on.
    if (logistica > 0) {
        MessageDlg(T::kLogistica + rtl::IntToStr(static_cast<int64_t>(logistica)) + T::kLogisticaFim,
                   mtInformation, {mbOK});
        return;
    }
    // 4
    if (titulo_.UtilizaDevolucao() != 0)
        Q_HistoricoOcorrencia->Delete();
    else
        dialogos_.ocorrencia->ExcluiRegistro(Q_HistoricoOcorrencia);
    // 5
    RecarregaTitulo();
    if (!titulo_.EditandoOuInserindo())
        titulo_.Row()->Edit();
}

void TitleOccurrencePage::Exclui2Click(rtl::TObject*) {
    if (b_del_ocorrencia->Enabled)
        b_del_ocorrencia->Click();
}

void TitleOccurrencePage::Q_HistoricoOcorrenciaAfterInsert(db::TDataSet* DataSet) {
    // The server's clock is read once so that both dates come from the same instant. 45000.75
    // becomes 45000 in DATA and stays 45000.75 in DATA_CRIACAO, whose time must be kept because
    // the delete check compares it.
    const rtl::TDateTime agora = DataHoraServidor();
    DataSet->FieldByName("ID_HISTORICO_OCORRENCIA")
        ->SetValue(ProximoSequencial("DURNA_FIN.SQ_HISTORICO_OCORRENCIA"));
    DataSet->FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(titulo_.Campo("SEQUENCIAL_TITULO_PAGAR"));
    DataSet->FieldByName("USUARIO")->SetValue(UsuarioBanco());
    DataSet->FieldByName("DATA")->SetValue(Variant::DateTime(std::floor(agora)));
    DataSet->FieldByName("DATA_CRIACAO")->SetValue(Variant::DateTime(agora));
}

void TitleOccurrencePage::Q_HistoricoOcorrenciaBeforePost(db::TDataSet* DataSet) {
    auto q = Le(S::Ocorrencia, {{"id", DataSet->FieldByName("ID_OCORRENCIA_PAGAR")->Value()}});
    if (!q->IsEmpty() && NumberOrZero(q->FieldByName("PERMISSAO_USUARIO")->Value()) == 0) {
        MessageDlg(SemPermissaoOcorrencia(TextoDe(q->FieldByName("DESCRICAO")->Value())), mtError, {mbOK});
        // Focus moves before Abort because nothing after it runs. The exception stops the post and
        // leaves the row in insert or edit for the user to correct.
        Foca(dialogos_.ocorrencia->DBEdit1());
        rtl::Abort();
    }
    if (IsBlank(DataSet->FieldByName("COMPLEMENTO")->Value())) {
        MessageDlg(T::kInformeComplemento, mtWarning, {mbOK});
        Foca(dialogos_.ocorrencia->DBEdit1());
        rtl::Abort();
    }
}

void TitleOccurrencePage::Q_HistoricoOcorrenciaAfterPost(db::TDataSet*) {
    titulo_.ComposeLog();
}

// Refuses through rtl::Abort, whose exception stops the delete before the row is removed. The
// first test needs its three conditions together. rtl::Pos counts from 1, so the observation must
// begin with (CVF); the mark at position 5 does not block the row.
void TitleOccurrencePage::Q_HistoricoOcorrenciaBeforeDelete(db::TDataSet* DataSet) {
    // 1
    if (!DataSet->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull() &&
        TextoDe(DataSet->FieldByName("ORIGEM")->Value()) == "A" &&
        rtl::Pos("(CVF)", TextoDe(DataSet->FieldByName("OBSERVACAO")->Value())) == 1) {
        MessageDlg(T::kVencimentoFixo, mtError, {mbOK});
        rtl::Abort();
    }
    // 2
    auto ocorrencia = Le(S::Ocorrencia, {{"id", DataSet->FieldByName("ID_OCORRENCIA_PAGAR")->Value()}});
    // The order of deletion matters only for occurrences whose ATUALIZA_TITULO is 1; the others
    // may go at any time.
    if (ocorrencia->IsEmpty() || NumberOrZero(ocorrencia->FieldByName("ATUALIZA_TITULO")->Value()) != 1)
        return;
    auto ultima = Le(S::UltimaAtualizacao, {{"chave", titulo_.Campo("SEQUENCIAL_TITULO_PAGAR")}});
    const Variant data = ultima->IsEmpty() ? Variant() : ultima->Fields()[0]->Value();
    const Variant desta = DataSet->FieldByName("DATA_CRIACAO")->Value();
    // Updating occurrences come off last first: if the latest date is 12:00, a row created at
    // 11:00 is refused. A row without DATA_CRIACAO is refused too whenever a latest date exists;
    // with no latest date the delete passes.
    if (!data.IsNull() && (desta.IsNull() || data.AsFloat() != desta.AsFloat())) {
        MessageDlg(T::kOrdemExclusao, mtError, {mbOK});
        rtl::Abort();
    }
}

// What an occurrence changed shows at once: the title takes its stored values without a pending change and
// without being written.
void TitleOccurrencePage::RecarregaTitulo() {
    // Runs on every way out, the early return and exceptions included, so the costs are reopened
    // and the controls locked even when no value was copied.
    rtl::ScopeExit depois([this] {
        titulo_.ReopenCosts();
        for (TControl* c : std::initializer_list<TControl*>{
                 RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3,
                 DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor})
            c->Enabled = false;
        Label32->Visible = false;
        TabSheet6->TabVisible = false;
    });
    auto q = Le(S::Recarga, {{"chave", titulo_.Campo("SEQUENCIAL_TITULO_PAGAR")}});
    if (q->IsEmpty())
        return;
    if (!titulo_.EditandoOuInserindo())
        titulo_.Row()->Edit();
    // The columns of the Recarga query decide what is refreshed. They are matched by name; one
    // that the title row lacks is skipped, and so are calculated, lookup and read-only fields.
    for (int i = 0; i < q->FieldCount(); ++i) {
        db::TField* origem = q->Fields()[i];
        db::TField* destino = titulo_.Row()->FindField(origem->FieldName());
        if (destino && destino->FieldKind() == db::fkData && !destino->ReadOnly())
            destino->SetValue(origem->Value());
    }
    titulo_.Row()->PostAsStored();
}

void TitleOccurrencePage::DBGrid8CellClick(TColumn* Column) {
    // Index counts from 0, so only the fifth column opens the viewer. It is the column's place in
    // the grid, so reordering the columns changes which one answers.
    if (!Column || Column->Index() != 4 || !Q_HistoricoOcorrencia->Active() ||
        Q_HistoricoOcorrencia->IsEmpty())
        return;
    const std::string texto = TextoDe(Q_HistoricoOcorrencia->FieldByName("OBSERVACAO_MOSTRAR")->Value());
    if (texto.empty())
        return;
    MostraObservacaoOcorrencia(&titulo_.FormComponent(), texto);
}

void TitleOccurrencePage::Q_HistoricoCancelamentoAfterOpen(db::TDataSet* DataSet) {
    // The cast gives null both for a missing VALOR and for one that is not numeric, and the format
    // is then left alone. With it 1234.5 shows as 1,234.50.
    if (auto* valor = dynamic_cast<db::TNumericField*>(DataSet->FindField("VALOR")))
        valor->SetDisplayFormat("##,###,##0.00");
}
