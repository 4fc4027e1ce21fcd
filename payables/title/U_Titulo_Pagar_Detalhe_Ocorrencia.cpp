#include "payables/title/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "frame/C_PesquisaGlobal.h"
#include "frame/U_DURNA.h"
#include "payables/TitlePageHelpers.h"
#include "payables/TitleSubRecordTexts.h"
#include "payables/title/TitleDialogs.h"
#include "payables/title/TitlePage.h"
#include "payables/title/TituloOcorrenciaSQL.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using namespace TitlePages;
using rtl::Variant;
namespace S = TituloOcorrenciaSQL;
namespace T = TextosSubregistrosTitulo;

TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;

namespace {
constexpr const char* kMascaraData = "!99/99/0000;0;";
} // namespace

std::string SemPermissaoOcorrencia(const std::string& descricao) {
    return T::kOcorrenciaNaoPermitida + ("\"" + UsuarioBanco() + "\"") + T::kSemPermissaoOcorrencia + "\"" +
           descricao + "\"" + T::kVerifique;
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(rtl::TComponent* AOwner)
    : TF_DetailGrid2(AOwner) {
    ReadFormResource(*this, TF_Titulo_Pagar_Detalhe_Ocorrencia_Components::kResourceName,
                     TF_Titulo_Pagar_Detalhe_Ocorrencia_Components::Fields());
    vcl::BindHandlers(
        *this,
        {
            {&TF_Titulo_Pagar_Detalhe_Ocorrencia::OnShow, &TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow},
            {"b_ocorrencia", &vcl::TSpeedButton::OnClick,
             &TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick},
            {"DBEdit1", &vcl::TDBEdit::OnExit, &TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit},
            {"DBEdit1", &vcl::TDBEdit::OnKeyDown, &TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1KeyDown},
            {"AdrockMaskEdit1", &vcl::TMaskEdit::OnChange,
             &TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change},
            {"B_Novo", &vcl::TSpeedButton::OnClick, &TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick},
        });
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::LigaTitulo(ITitlePage& titulo) {
    titulo_ = &titulo;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* c = dynamic_cast<TDataAware*>(Components(i)); c && !c->DataField().empty())
            c->DataSource = &titulo.Control<db::TDataSource>("DS_HistoricoOcorrencia");
}

db::TDataSet& TF_Titulo_Pagar_Detalhe_Ocorrencia::Linha() const {
    return titulo_->Control<db::TQuery>("Q_HistoricoOcorrencia");
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::Complemento(bool habilitado, TColor cor) {
    AdrockMaskEdit1->Enabled = habilitado;
    AdrockMaskEdit1->Color = cor;
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(rtl::TObject* Sender) {
    FirstTabField = DBDateEdit1;
    TF_DetailGrid2::FormShow(Sender);
    DBDateEdit1->Enabled = false;
    AdrockMaskEdit1->EditMask = "";
    AdrockMaskEdit1->Text = "";
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(rtl::TObject*) {
    Foca(DBEdit1);
    F_PesquisaGlobal->Query->Close();
    F_PesquisaGlobal->Query->SQL().Clear();
    F_PesquisaGlobal->Query->SQL().SetText(S::PesquisaOcorrencia);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const Variant v = F_PesquisaGlobal->Open();
    if (v.IsNull())
        return;
    if (!IsEditing(&Linha()))
        Linha().Edit();
    Linha().FieldByName("ID_OCORRENCIA_PAGAR")->SetValue(v);
    DBEdit1Exit(DBEdit1);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key == VK_F3 && b_ocorrencia->Enabled)
        b_ocorrencia->Click();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(rtl::TObject*) {
    if (!IsEditing(&Linha()))
        return;
    auto q = Le(S::Ocorrencia, {{"id", Linha().FieldByName("ID_OCORRENCIA_PAGAR")->Value()}});
    const std::string descricao =
        q->IsEmpty() ? std::string() : TextoDe(q->FieldByName("DESCRICAO")->Value());
    rtl::ScopeExit descreve([&] {
        if (IsEditing(&Linha()))
            Linha().FieldByName("DESCRICAO_OCORRENCIA")->SetValue(descricao);
    });
    if (q->IsEmpty())
        return;
    if (NumberOrZero(q->FieldByName("PERMISSAO_USUARIO")->Value()) == 0) {
        MessageDlg(SemPermissaoOcorrencia(descricao), mtError, {mbOK});
        Foca(DBEdit1);
        rtl::Abort();
    }
    db::TField* complemento = Linha().FieldByName("COMPLEMENTO");
    if (NumberOrZero(q->FieldByName("COMPLEMENTO")->Value()) != 1) {
        complemento->SetValue(".");
        Complemento(false, clMenu);
        return;
    }
    Complemento(true, clWindow);
    const std::string tipo = TextoDe(q->FieldByName("TIPO_COMPLEMENTO")->Value());
    const std::string campo = TextoDe(q->FieldByName("CAMPO_MODIFICACAO")->Value());
    db::TDataSet* titulo = titulo_->Row();
    if (tipo == "D") {
        AdrockMaskEdit1->EditMask = kMascaraData;
    } else if (tipo == "C") {
        AdrockMaskEdit1->EditMask = "";
        if (campo == "U")
            AdrockMaskEdit1->Text = TextoDe(titulo->FieldByName("NUMERO_TITULO")->Value());
        else if (campo == "R")
            AdrockMaskEdit1->Text = TextoDe(titulo->FieldByName("NUMERO_TITULO_BANCO")->Value());
        else if (campo == "G") {
            AdrockMaskEdit1->Text = ".";
            Complemento(false, clBtnFace);
        }
    } else if (tipo == "V") {
        complemento->SetValue(".");
        Complemento(false, clMenu);
    }
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change(rtl::TObject*) {
    if (titulo_ && IsEditing(&Linha()))
        Linha().FieldByName("COMPLEMENTO")->SetValue(AdrockMaskEdit1->Text());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(rtl::TObject* Sender) {
    Foca(DBEdit1);
    TF_DetailGrid2::B_NovoClick(Sender);
}
