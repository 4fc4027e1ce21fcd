// The title form's attachment page: the attachment rows, storing a chosen file, opening a stored file through
// the attachment connection, and the entry note's attachments and due dates.
#include <cmath>

#include "frame/U_DURNA.h"
#include "frame/U_DataModule_Library.h"
#include "payables/TitlePageHelpers.h"
#include "payables/TitleSubRecordTexts.h"
#include "payables/title/AnexoArquivo.h"
#include "payables/title/TituloOcorrenciaSQL.h"
#include "payables/title/U_Titulo_Pagar_Detalhe.h"
#include "payables/title/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/title/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payables/title/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using namespace TitlePages;
using rtl::Variant;
namespace S = TituloOcorrenciaSQL;
namespace T = TextosSubregistrosTitulo;

namespace {

constexpr int kLimiteMB = 25;
constexpr const char* kBaseAnexos = "Data_Anexos";

} // namespace

void TF_Titulo_Pagar_Detalhe::LigaAnexos() {
    Q_TituloPagarAnexos->SQL().SetText(S::Anexos);
    UPD_TituloPagarAnexos->InsertSQL().SetText(S::InsereAnexo);
    UPD_TituloPagarAnexos->ModifySQL().SetText(S::AtualizaAnexo);
    UPD_TituloPagarAnexos->DeleteSQL().SetText(S::ExcluiAnexo);
    Q_TituloPagarAnexos->SetUpdateObject(UPD_TituloPagarAnexos);
    Q_TituloPagarAnexos->SetCachedUpdates(true);
    Q_TituloPagarAnexos->AfterOpen =
        std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterOpen, this);
    Q_TituloPagarAnexos->AfterInsert =
        std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert, this);
    Q_TituloPagarAnexos->BeforePost =
        std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost, this);
    Q_TituloPagarAnexos->AfterPost =
        std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterPost, this);
    tabAnexos->OnShow = std::bind_front(&TF_Titulo_Pagar_Detalhe::tabAnexosShow, this);
    B_AdicionaAnexos->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick, this);
    B_ModificaAnexos->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick, this);
    B_ExcluiAnexos->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick, this);
    AdicionaAnexos1->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick, this);
    ModificaAnexos1->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick, this);
    ExcluiAnexos1->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick, this);
    cxGridAnexosDBTVNOME_ARQUIVO->Properties->OnStartClick =
        std::bind_front(&TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick, this);
    cxGridAnexosDBTV->OnDblClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVDblClick, this);
    DB_Anexos->AfterConnect = std::bind_front(&TF_Titulo_Pagar_Detalhe::DB_AnexosAfterConnect, this);
    B_AnexosNotaEntrada->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick, this);
    SpeedButton6->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::SpeedButton6Click, this);
    Vencimentos1->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::Vencimentos1Click, this);
}

void TF_Titulo_Pagar_Detalhe::ReabreAnexos() {
    Reabre(Q_TituloPagarAnexos, {{"SEQUENCIAL_TITULO_PAGAR", Campo("SEQUENCIAL_TITULO_PAGAR")}});
}

int64_t TF_Titulo_Pagar_Detalhe::TamanhoArquivo(const std::string& caminho) {
    return AnexoArquivo::TamanhoArquivo(caminho);
}

bool TF_Titulo_Pagar_Detalhe::ArquivoDentroDoLimite(const std::string& caminho, int limiteMB) {
    return AnexoArquivo::ArquivoDentroDoLimite(caminho, limiteMB);
}

// The buttons by the window that opened the title and the rows it has.
void TF_Titulo_Pagar_Detalhe::HabilitaAnexos() {
    const bool aprovacaoChamou = tela_aprovacao_titulo_chamou == "SIM";
    const bool comAnexos = Q_TituloPagarAnexos->Active() && !Q_TituloPagarAnexos->IsEmpty();
    B_AdicionaAnexos->Enabled = !aprovacaoChamou;
    AdicionaAnexos1->Enabled = !aprovacaoChamou;
    for (TControl* c : std::initializer_list<TControl*>{B_ModificaAnexos, B_ExcluiAnexos})
        c->Enabled = !aprovacaoChamou && comAnexos;
    ModificaAnexos1->Enabled = !aprovacaoChamou && comAnexos;
    ExcluiAnexos1->Enabled = !aprovacaoChamou && comAnexos;
}

void TF_Titulo_Pagar_Detalhe::tabAnexosShow(rtl::TObject*) {
    HabilitaAnexos();
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterOpen(db::TDataSet*) {
    HabilitaAnexos();
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert(db::TDataSet* DataSet) {
    DataSet->FieldByName("ID_TITULO_PAGAR_ANEXOS")
        ->SetValue(ProximoSequencial("DURNA_FIN.SQ_TITULO_PAGAR_ANEXOS"));
    DataSet->FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost(db::TDataSet* DataSet) {
    if (Vazio(DataSet->FieldByName("NOME_ARQUIVO")->Value())) {
        MessageDlg(T::kAnexarArquivo, mtError, {mbOK});
        rtl::Abort();
    }
    if (Vazio(DataSet->FieldByName("DESCRICAO")->Value())) {
        MessageDlg(T::kDescricaoArquivo, mtError, {mbOK});
        rtl::Abort();
    }
}

// A chosen file that is missing or too large fails the save before anything is written.
void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterPost(db::TDataSet*) {
    const std::string& arquivo = F_Titulo_Pagar_Detalhe_Anexos->arquivoAnexado;
    if (arquivo.empty() || ArquivoDentroDoLimite(arquivo, kLimiteMB))
        return;
    MessageDlg(T::kTamanhoArquivo, mtError, {mbOK});
    rtl::Abort();
}

// Inside the attachment window's save, once its row is written: the chosen file's bytes, read whole.
void TF_Titulo_Pagar_Detalhe::GravaArquivoAnexo() {
    std::string& arquivo = F_Titulo_Pagar_Detalhe_Anexos->arquivoAnexado;
    if (arquivo.empty())
        return;
    const std::string conteudo = AnexoArquivo::LeArquivo(arquivo);
    if (conteudo.size() > static_cast<size_t>(kLimiteMB) * 1048576)
        throw rtl::Exception(T::kTamanhoArquivo);
    auto q = NovaConsulta({S::GravaArquivo});
    q->ParamByName("ARQUIVO").SetAsBlob(conteudo);
    q->ParamByName("ID_TITULO_PAGAR_ANEXOS")
        .SetValue(Q_TituloPagarAnexos->FieldByName("ID_TITULO_PAGAR_ANEXOS")->Value());
    q->ExecSQL();
    arquivo.clear();
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick(rtl::TObject*) {
    if (!B_AdicionaAnexos->Enabled)
        return;
    if (EditandoOuInserindo()) {
        if (UtilizaDevolucao() == 0) {
            if (Inserindo()) {
                Grava();
                Row()->Edit();
            }
            F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
        } else {
            if (Inserindo())
                Gravar(lista_->Q_TituloPagar);
            Q_TituloPagarAnexos->Insert();
            F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
        }
    }
    if (!v_nota_entrada_fechado && !EditandoOuInserindo())
        Row()->Edit();
    ReabreAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(rtl::TObject*) {
    if (!B_ModificaAnexos->Enabled || Q_TituloPagarAnexos->IsEmpty())
        return;
    try {
        if (UtilizaDevolucao() != 0) {
            if (EditandoOuInserindo())
                Gravar(lista_->Q_TituloPagar);
            if (!EditandoOuInserindo())
                Row()->Edit();
            Q_TituloPagarAnexos->Edit();
            F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
        } else {
            if (EditandoOuInserindo()) {
                Grava();
                Row()->Edit();
            }
            F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
        }
    } catch (const rtl::EAbort&) {
        // the window already said why
    } catch (const rtl::Exception& E) {
        MessageDlg(T::kFalhaModificar + E.Message, mtError, {mbOK});
    }
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(rtl::TObject*) {
    if (!B_ExcluiAnexos->Enabled || Q_TituloPagarAnexos->IsEmpty())
        return;
    if (UtilizaDevolucao() != 0)
        Q_TituloPagarAnexos->Delete();
    else
        F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(Q_TituloPagarAnexos, true, 0);
    ReabreAnexos();
}

// The stored file is read through a connection of its own, open only while the file is read.
void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(rtl::TObject*) {
    if (!Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty())
        return;
    const Variant id = Q_TituloPagarAnexos->FieldByName("ID_TITULO_PAGAR_ANEXOS")->Value();
    auto tamanho = Le(S::TamanhoAnexos, {{"chave", Campo("SEQUENCIAL_TITULO_PAGAR")}});
    const int64_t buffer =
        tamanho->IsEmpty() ? 4096 : (static_cast<int64_t>(Numero(tamanho->Fields()[0]->Value())) + 5) * 1024;
    tamanho.reset();

    rtl::ScopeExit desconecta([this] { DB_Anexos->Close(); });
    DB_Anexos->Close();
    db::TDatabase* base = lista_->Q_TituloPagar->Database();
    if (!base)
        throw rtl::Exception(T::kSemBaseTitulo);
    for (const char* nome : {"SERVER NAME", "DEFAULT COMPANY", "USER NAME", "PASSWORD"})
        DB_Anexos->Params().SetValue(nome, base->Params().Values(nome));
    DB_Anexos->Params().SetValue("BLOB SIZE", rtl::IntToStr(buffer));
    DB_Anexos->Params().SetValue("BLOBS TO CACHE", rtl::IntToStr(buffer));
    DB_Anexos->SetSiblingOf(base);
    DB_Anexos->Open();

    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName(kBaseAnexos);
    q->SQL().SetText(S::ArquivoAnexo);
    q->ParamByName("id").SetValue(id);
    q->Open();
    if (q->IsEmpty())
        return;
    const std::string nome = AnexoArquivo::NomeSanitizado(TextoDe(q->FieldByName("NOME_ARQUIVO")->Value()));
    const std::string conteudo = TextoDe(q->FieldByName("ARQUIVO")->Value());
    q->Close();
    AnexoArquivo::AbreAnexo(nome, conteudo);
}

void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVDblClick(rtl::TObject* Sender) {
    if (tela_aprovacao_titulo_chamou != "SIM") {
        B_ModificaAnexosClick(Sender);
        return;
    }
    if (Q_TituloPagarAnexos->Active() && !Q_TituloPagarAnexos->IsEmpty() &&
        !Vazio(Q_TituloPagarAnexos->FieldByName("NOME_ARQUIVO")->Value()))
        cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::DB_AnexosAfterConnect(rtl::TObject*) {
    if (!DataModule_Library)
        throw rtl::Exception(TextosDataModule::kSemSenhaPapel);
    DataModule_Library->AtivaPapel(kBaseAnexos);
}

void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick(rtl::TObject*) {
    if (!B_AnexosNotaEntrada->Enabled || !Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty())
        return;
    vcl::TFormRef<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> janela =
        vcl::MakeForm<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(this);
    if (janela->Abre(Q_NotaEntrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()))
        janela->ShowModal();
    else
        MessageDlg(T::kNotaSemAnexos, mtWarning, {mbOK});
}

void TF_Titulo_Pagar_Detalhe::SpeedButton6Click(rtl::TObject*) {
    if (!Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty())
        return;
    const double nota = Numero(Q_NotaEntrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    if (nota < 1)
        return;
    vcl::TGlobalFormRef libera(F_Titulo_Pagar_Vencimentos_Notas_Entrada);
    vcl::Application->CreateForm(F_Titulo_Pagar_Vencimentos_Notas_Entrada);
    F_Titulo_Pagar_Vencimentos_Notas_Entrada->pb_Sequencial_Nota_Entrada = static_cast<int>(nota);
    F_Titulo_Pagar_Vencimentos_Notas_Entrada->ShowModal();
}

void TF_Titulo_Pagar_Detalhe::Vencimentos1Click(rtl::TObject*) {
    if (SpeedButton6->Enabled)
        SpeedButton6->Click();
}
