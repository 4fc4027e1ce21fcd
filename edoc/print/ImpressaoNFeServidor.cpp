// What the server manager prints the NF-e side with: the document-manager server renders the DANFE, either
// to one of the printers it offers or as a PDF fetched from its own address; and the user's choice of
// printing through the server, kept in the preferences.
#include "edoc/print/ImpressaoEdocSQL.h"
#include "edoc/window/U_eDoc.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Textos.h"
#include "frame/U_DataModule_Library.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"

using namespace vcl;

std::string TF_eDoc::pdfNFe(db::TDataSet& nota, bool) {
    return baixarPdfNFe(nota);
}

void TF_eDoc::imprimirNFeNaImpressora(db::TDataSet& nota) {
    // The server's own failure text is kept in the log rather than taken for a print.
    ManagerAPI->validaException(ManagerAPI->Get(
        "/ManagerAPIWeb/nfe/imprime",
        "?ChaveNota=" + CodificaURL(nota.FieldByName("CHAVE_ACESSO")->AsString()) + "&Impressora=" +
            CodificaURL(impressoraEdocSelecionada()) + "&ModoImpressao=Impressora&quantidade=1&Url=0"));
}

namespace {

// The database whose notes always print the tributable unit: a setting ([eDoc] BaseUnidadeTributada) in
// place of a name written in the code, with that name as its default.
std::string BaseUnidadeTributada() {
    const std::string arquivo = DataModule_Library && !DataModule_Library->ArquivoConfiguracao.empty()
                                    ? DataModule_Library->ArquivoConfiguracao
                                    : ConfiguracaoInstalacao::CaminhoArquivo();
    if (!rtl::FileExists(arquivo))
        return "REVEVIDAVO";
    return rtl::Trim(rtl::TIniFile(arquivo).ReadString("eDoc", "BaseUnidadeTributada", "REVEVIDAVO"));
}

} // namespace

void TF_eDoc::configurarImpressaoUnidadeTributada() {
    auto q = NewQuery({ImpressaoEdocSQL::UnidadeTributadaDiferente});
    q->Open();
    const std::string base = BaseUnidadeTributada();
    const bool diferente = q->FieldByName("QUANTIDADE")->Value().AsInteger(0) > 0 ||
                           (!base.empty() && rtl::AnsiUpperCase(NomeBaseDados()) == rtl::AnsiUpperCase(base));
    ManagerAPI->validaException(ManagerAPI->Get(
        "/ManagerAPIWeb/nfe/modo", std::string("?ImprimirUnidadeTributada=") + (diferente ? "1" : "0")));
}

std::string TF_eDoc::impressoraEdocSelecionada() {
    if (CheckUtilizaImpressaoEdoc->Checked() && ComboBoxImpressoras->ItemIndex() != 0)
        return ComboBoxImpressoras->Text();
    return "";
}

void TF_eDoc::carregarPreferenciasImpressao() {
    ComboBoxImpressoras->Items->Clear();
    TF_eDocBase::carregarPreferenciasImpressao();
    if (Q_UsuarioPreferencias->FieldByName("UTILIZA_IMPRESSAO_EDOC")->Value().AsInteger(0) != 0) {
        CheckUtilizaImpressaoEdoc->Checked = true;
    } else {
        CheckUtilizaImpressaoEdoc->Checked = false;
        ComboBoxImpressoras->Visible = false;
    }
}

void TF_eDoc::carregarImpressorasEdoc(const std::string& lista, const std::string& salva) {
    ComboBoxImpressoras->Items->Clear();
    for (const std::string& parte : rtl::SplitString(lista, ";"))
        if (!rtl::Trim(parte).empty())
            ComboBoxImpressoras->Items->Add(rtl::Trim(parte));
    const int escolhida = ComboBoxImpressoras->Items->IndexOf(rtl::Trim(salva));
    ComboBoxImpressoras->ItemIndex =
        escolhida >= 0 || ComboBoxImpressoras->Items->Count() == 0 ? escolhida : 0;
}

void TF_eDoc::CheckUtilizaImpressaoEdocClick(rtl::TObject*) {
    db::TQuery& pref = *Q_UsuarioPreferencias;
    if (!pref.Active())
        return;
    pref.Edit();
    if (CheckUtilizaImpressaoEdoc->Checked()) {
        ComboBoxImpressoras->Visible = true;
        pref.FieldByName("UTILIZA_IMPRESSAO_EDOC")->SetAsInteger(1);
        abrirParametros();
        carregarImpressorasEdoc(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                    ? Q_Parametros->FieldByName("IMPRESSORAS_EDOC")->AsString()
                                    : std::string(),
                                pref.FieldByName("IMPRESSORA")->AsString());
    } else {
        ComboBoxImpressoras->Items->Clear();
        ComboBoxImpressoras->Visible = false;
        pref.FieldByName("UTILIZA_IMPRESSAO_EDOC")->SetAsInteger(0);
    }
}

void TF_eDoc::ComboBoxImpressorasCloseUp(rtl::TObject*) {
    if (!Q_UsuarioPreferencias->Active())
        return;
    Q_UsuarioPreferencias->Edit();
    Q_UsuarioPreferencias->FieldByName("IMPRESSORA")->SetAsString(ComboBoxImpressoras->Text());
}

void TF_eDoc::gravarPreferenciasImpressao() {
    db::TQuery& pref = *Q_UsuarioPreferencias;
    // A user without an employee row has nowhere to keep a preference.
    if (!pref.Active() || vIdEntidadeUsuario <= 0)
        return;
    pref.Edit();
    const bool marcado = CheckUtilizaImpressaoEdoc->Checked();
    pref.FieldByName("UTILIZA_IMPRESSAO_EDOC")->SetAsInteger(marcado ? 1 : 0);
    if (!marcado)
        pref.FieldByName("IMPRESSORA")->SetValue(rtl::Null);
    else if (!ComboBoxImpressoras->Text().empty())
        pref.FieldByName("IMPRESSORA")->SetAsString(ComboBoxImpressoras->Text());
    pref.FieldByName("ID_ENTIDADE")->SetAsFloat(vIdEntidadeUsuario);
    pref.Post();
}

void TF_eDoc::FormCloseQuery(rtl::TObject*, bool& CanClose) {
    CanClose = true;
    // A failed save is reported as any error is; the window still closes.
    try {
        gravarPreferenciasImpressao();
    } catch (const std::exception&) {
        Application->HandleException(this);
    }
}
