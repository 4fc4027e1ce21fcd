// The title form's occurrence page: adding and deleting occurrences with their rules, the title's reload
// after each change, the observation viewer and the settlement-cancellation history.
#include <cmath>

#include "frame/U_DURNA.h"
#include "payables/TitlePageHelpers.h"
#include "payables/TitleSubRecordTexts.h"
#include "payables/title/TituloOcorrenciaSQL.h"
#include "payables/title/U_Titulo_Pagar_Detalhe.h"
#include "payables/title/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/title/U_Titulo_Pagar_Ocorrencia.h"
#include "platform/db/DBFields.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using namespace TitlePages;
using rtl::Variant;
namespace S = TituloOcorrenciaSQL;
namespace T = TextosSubregistrosTitulo;

void TF_Titulo_Pagar_Detalhe::LigaOcorrencias() {
    Q_HistoricoOcorrencia->SQL().SetText(S::Historico);
    Upd_HistoricoOcorrencia->InsertSQL().SetText(S::InsereHistorico);
    Upd_HistoricoOcorrencia->ModifySQL().SetText(S::AtualizaHistorico);
    Upd_HistoricoOcorrencia->DeleteSQL().SetText(S::ExcluiHistorico);
    Q_HistoricoOcorrencia->SetUpdateObject(Upd_HistoricoOcorrencia);
    Q_HistoricoOcorrencia->SetCachedUpdates(true);
    Q_HistoricoCancelamento->SQL().SetText(S::HistoricoCancelamento);
    Q_HistoricoOcorrencia->AfterInsert =
        std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert, this);
    Q_HistoricoOcorrencia->BeforePost =
        std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost, this);
    Q_HistoricoOcorrencia->AfterPost =
        std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterPost, this);
    Q_HistoricoOcorrencia->BeforeDelete =
        std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete, this);
    Q_HistoricoCancelamento->AfterOpen =
        std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_HistoricoCancelamentoAfterOpen, this);
    b_add_ocorrencia->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick, this);
    b_del_ocorrencia->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick, this);
    Adiciona2->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::Adiciona2Click, this);
    Exclui2->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::Exclui2Click, this);
    DBGrid8->OnCellClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::DBGrid8CellClick, this);
}

void TF_Titulo_Pagar_Detalhe::ReabreOcorrencias() {
    Reabre(Q_HistoricoOcorrencia, {{"SEQUENCIAL_TITULO_PAGAR", Campo("SEQUENCIAL_TITULO_PAGAR")}});
}

void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick(rtl::TObject*) {
    if ((Campo("DATA_BAIXA").IsNull() && Editando()) || Inserindo()) {
        GravaTitulo();
        if (!EditandoOuInserindo())
            Row()->Edit();
    }
    F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
    RecarregaTitulo();
    if (!EditandoOuInserindo())
        Row()->Edit();
    ReabreOcorrencias();
}

void TF_Titulo_Pagar_Detalhe::Adiciona2Click(rtl::TObject*) {
    if (b_add_ocorrencia->Enabled)
        b_add_ocorrencia->Click();
}

void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick(rtl::TObject*) {
    if (Q_HistoricoOcorrencia->IsEmpty())
        return;
    // 1
    auto direito =
        Le(S::PermissaoExcluir, {{"id", Q_HistoricoOcorrencia->FieldByName("ID_OCORRENCIA_PAGAR")->Value()}});
    if (Numero(direito->FieldByName("PERMITE_EXCLUIR_OCORRENCIA")->Value()) == 0) {
        MessageDlg(T::kExcluirOcorrencia, mtInformation, {mbOK});
        return;
    }
    if (Numero(direito->FieldByName("PERMISSAO_USUARIO")->Value()) == 0) {
        MessageDlg(T::kOcorrenciaNaoPermitida + ("\"" + UsuarioBanco() + "\"") + T::kSemPermissaoExcluir,
                   mtError, {mbOK});
        return;
    }
    // 2
    if (Campo("DATA_BAIXA").IsNull() && Editando()) {
        GravaTitulo();
        if (!EditandoOuInserindo())
            Row()->Edit();
    }
    // 3
    const double logistica = Numero(Q_HistoricoOcorrencia->FieldByName("ID_OCORRENCIA_LOGISTICA")->Value());
    if (logistica > 0) {
        MessageDlg(T::kLogistica + rtl::IntToStr(static_cast<int64_t>(logistica)) + T::kLogisticaFim,
                   mtInformation, {mbOK});
        return;
    }
    // 4
    if (UtilizaDevolucao() != 0)
        Q_HistoricoOcorrencia->Delete();
    else
        F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(Q_HistoricoOcorrencia);
    // 5
    RecarregaTitulo();
    if (!EditandoOuInserindo())
        Row()->Edit();
}

void TF_Titulo_Pagar_Detalhe::Exclui2Click(rtl::TObject*) {
    if (b_del_ocorrencia->Enabled)
        b_del_ocorrencia->Click();
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert(db::TDataSet* DataSet) {
    const rtl::TDateTime agora = DataHoraServidor();
    DataSet->FieldByName("ID_HISTORICO_OCORRENCIA")
        ->SetValue(ProximoSequencial("DURNA_FIN.SQ_HISTORICO_OCORRENCIA"));
    DataSet->FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
    DataSet->FieldByName("USUARIO")->SetValue(UsuarioBanco());
    DataSet->FieldByName("DATA")->SetValue(Variant::DateTime(std::floor(agora)));
    DataSet->FieldByName("DATA_CRIACAO")->SetValue(Variant::DateTime(agora));
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost(db::TDataSet* DataSet) {
    auto q = Le(S::Ocorrencia, {{"id", DataSet->FieldByName("ID_OCORRENCIA_PAGAR")->Value()}});
    if (!q->IsEmpty() && Numero(q->FieldByName("PERMISSAO_USUARIO")->Value()) == 0) {
        MessageDlg(SemPermissaoOcorrencia(TextoDe(q->FieldByName("DESCRICAO")->Value())), mtError, {mbOK});
        Foca(F_Titulo_Pagar_Detalhe_Ocorrencia->DBEdit1);
        rtl::Abort();
    }
    if (Vazio(DataSet->FieldByName("COMPLEMENTO")->Value())) {
        MessageDlg(T::kInformeComplemento, mtWarning, {mbOK});
        Foca(F_Titulo_Pagar_Detalhe_Ocorrencia->DBEdit1);
        rtl::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterPost(db::TDataSet*) {
    lista_->ComposeLog(false);
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete(db::TDataSet* DataSet) {
    // 1
    if (!DataSet->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull() &&
        TextoDe(DataSet->FieldByName("ORIGEM")->Value()) == "A" &&
        rtl::Pos("(CVF)", TextoDe(DataSet->FieldByName("OBSERVACAO")->Value())) == 1) {
        MessageDlg(T::kVencimentoFixo, mtError, {mbOK});
        rtl::Abort();
    }
    // 2
    auto ocorrencia = Le(S::Ocorrencia, {{"id", DataSet->FieldByName("ID_OCORRENCIA_PAGAR")->Value()}});
    if (ocorrencia->IsEmpty() || Numero(ocorrencia->FieldByName("ATUALIZA_TITULO")->Value()) != 1)
        return;
    auto ultima = Le(S::UltimaAtualizacao, {{"chave", Campo("SEQUENCIAL_TITULO_PAGAR")}});
    const Variant data = ultima->IsEmpty() ? Variant() : ultima->Fields()[0]->Value();
    const Variant desta = DataSet->FieldByName("DATA_CRIACAO")->Value();
    if (!data.IsNull() && (desta.IsNull() || data.AsFloat() != desta.AsFloat())) {
        MessageDlg(T::kOrdemExclusao, mtError, {mbOK});
        rtl::Abort();
    }
}

// What an occurrence changed shows at once: the title takes its stored values without a pending change and
// without being written.
void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
    rtl::ScopeExit depois([this] {
        ReabreCustos();
        for (TControl* c : std::initializer_list<TControl*>{
                 RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3,
                 DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor})
            c->Enabled = false;
        Label32->Visible = false;
        TabSheet6->TabVisible = false;
    });
    auto q = Le(S::Recarga, {{"chave", Campo("SEQUENCIAL_TITULO_PAGAR")}});
    if (q->IsEmpty())
        return;
    if (!EditandoOuInserindo())
        Row()->Edit();
    for (int i = 0; i < q->FieldCount(); ++i) {
        db::TField* origem = q->Fields()[i];
        db::TField* destino = Row()->FindField(origem->FieldName());
        if (destino && destino->FieldKind() == db::fkData && !destino->ReadOnly())
            destino->SetValue(origem->Value());
    }
    Row()->PostAsStored();
}

void TF_Titulo_Pagar_Detalhe::DBGrid8CellClick(TColumn* Column) {
    if (!Column || Column->Index() != 4 || !Q_HistoricoOcorrencia->Active() ||
        Q_HistoricoOcorrencia->IsEmpty())
        return;
    const std::string texto = TextoDe(Q_HistoricoOcorrencia->FieldByName("OBSERVACAO_MOSTRAR")->Value());
    if (texto.empty())
        return;
    vcl::TFormRef<TF_Titulo_Pagar_Ocorrencia> viewer = vcl::MakeForm<TF_Titulo_Pagar_Ocorrencia>(this);
    viewer->mObservacao->Lines->Add(texto);
    viewer->ShowModal();
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoCancelamentoAfterOpen(db::TDataSet* DataSet) {
    if (auto* valor = dynamic_cast<db::TNumericField*>(DataSet->FindField("VALOR")))
        valor->SetDisplayFormat("##,###,##0.00");
}
