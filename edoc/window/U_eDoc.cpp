/*
 * Builds the manager window that works through ManagerAPI and registers it with the factory. The
 * constructor creates the CT-e, MDF-e and NF-e tabs, which the base owns, and keeps plain pointers
 * of the server types for calls made on those types. sincronizarModoManager turns the mode it
 * reads into a fixed position of comboModo, so it depends on the item order built by
 * carregarModosNFe. F_eDoc is shared state: the factory fills it, the log function tests it and
 * the destructor clears it. The last functions keep two registered callbacks for other code to
 * fetch.
 */
#include "edoc/window/U_eDoc.h"

#include "edoc/ItensComboEdoc.h"
#include "edoc/MonitoramentoEdoc.h"
#include "edoc/manager_api/RespostaManager.h"
#include "edoc/mdfe/AbaMDFeServidor.h"
#include "edoc/tx2/U_TX2CTe.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "edoc/window/DocumentoImportadoServidor.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;

TF_eDoc* F_eDoc = nullptr;

TF_eDoc::TF_eDoc(rtl::TComponent* AOwner) : TF_eDocBase(AOwner, false) {
    // Comes first because the caption, the handlers and the tabs below use what the form resource
    // fills in.
    ReadFormResource(*this, TF_eDoc_Components::kResourceName, TF_eDoc_Components::Fields());
    ManagerAPI->Caption = Caption();
    BindHandlers(
        *this,
        {
            {&TF_eDoc::OnCloseQuery, &TF_eDoc::FormCloseQuery},
            {"CheckUtilizaImpressaoEdoc", &TCheckBox::OnClick, &TF_eDoc::CheckUtilizaImpressaoEdocClick},
            {"ComboBoxImpressoras", &TComboBox::OnCloseUp, &TF_eDoc::ComboBoxImpressorasCloseUp},
        });
    TX2CTe = rtl::NewOwned<TTX2CTe>(this);
    TX2CTe->SetName("TX2CTe");
    TX2CTe->Q_Parametros = Q_Parametros;
    TX2CTe->destinatariosEmail = [this](const std::string& t, TColor c) { exibirLog(t, c); };
    auto cte = std::make_unique<AbaCTeServidor>(*this, *this, *TX2CTe);
    // Taken before the move, which leaves the local pointer empty. abaCTe_ owns the tab, so this
    // pointer is good only while abaCTe_ keeps the same object; the other two tabs follow the same
    // pattern.
    abaCTeServidor_ = cte.get();
    abaCTe_ = std::move(cte);
    abaCTe_->registrarRotinasCTe();
    auto mdfe = std::make_unique<AbaMDFeServidor>(*this, *this, *TX2MDFe);
    abaMDFeServidor_ = mdfe.get();
    abaMDFe_ = std::move(mdfe);
    auto nfe = std::make_unique<AbaNFeServidor>(*this, *this, *TX2);
    abaNFeServidor_ = nfe.get();
    abaNFe_ = std::move(nfe);
    documentoImportado_ = std::make_unique<DocumentoImportadoServidor>(*this, *pdfEdoc_);
    abaMDFe_->registrarRotinasMDFe();
}

void TF_eDoc::alterarModoMDFe(const std::string& modo) {
    abaMDFeServidor_->alterarModoMDFe(modo);
}

void TF_eDoc::consultarStatusServicoMDFe() {
    abaMDFeServidor_->consultarStatusServicoMDFe();
}

// Code elsewhere reaches the window through its global: it must not point at a freed window.
TF_eDoc::~TF_eDoc() {
    if (F_eDoc == this)
        F_eDoc = nullptr;
}

void TF_eDoc::carregarParametrosEmpresa() {
    ManagerAPI->carregarParametros(rtl::Null);
}

void TF_eDoc::prepararNFe() {
    carregarModosNFe();
}

void TF_eDoc::carregarModosNFe() {
    // Clear loses the selection, so the index is saved and put back at the end; with nothing
    // selected (-1) it becomes 0, "Normal".
    const int selecionado = comboModo->ItemIndex();
    comboModo->Items->Clear();
    comboModo->Items->Add("Normal");
    comboModo->Items->Add("FS-DA");
    // Added even when the parameters are closed or empty, as a blank item, so that "EPEC" stays at
    // index 3, where sincronizarModoManager expects it.
    comboModo->Items->Add(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                              ? Q_Parametros->FieldByName("SVC")->AsString()
                              : std::string());
    comboModo->Items->Add("EPEC");
    comboModo->ItemIndex = selecionado < 0 ? 0 : selecionado;
    // The "FS-DA" item is disabled rather than left out, which keeps the later indexes in place.
    desabilitarItemCombo(*comboModo, 1, !vPermiteContigenciaFSDA);
}

void TF_eDoc::exibirFalhaComunicacao(bool mostrar, const std::string& texto) {
    // A text of up to 99 goes to the base unchanged. From 100 on, the base gets an empty text and
    // only shows or hides the panel, and the memo is then filled here in the smaller font.
    if (rtl::Length(texto) <= 99) {
        TF_eDocBase::exibirFalhaComunicacao(mostrar, texto);
        return;
    }
    TF_eDocBase::exibirFalhaComunicacao(mostrar, "");
    MemoMensagemFalhaComunicacao->Font->Size = 8;
    MemoMensagemFalhaComunicacao->Font->Style = {};
    MemoMensagemFalhaComunicacao->Lines->SetText(texto);
}

void TF_eDoc::sincronizarModoManager() {
    try {
        const std::string modo =
            abaCTeAtiva()
                ? abaCTe_->retornaModoCTe()
                : rtl::UpperCase(valorRetorno(
                      ManagerAPI->Get(abaMDFeAtiva() ? "/ManagerAPIWeb/mdfe/modo" : "/ManagerAPIWeb/nfe/modo",
                                      "?getconfig"),
                      "ModoOperacao"));
        // Each name maps to a position in the combo: "SVCAN" and "SVCRS" both select index 2. A
        // mode not listed leaves the current item selected.
        if (modo == "NORMAL")
            comboModo->ItemIndex = 0;
        else if (modo == "FSDA" || modo == "FS")
            comboModo->ItemIndex = 1;
        else if (modo == "SVCAN" || modo == "SVCRS")
            comboModo->ItemIndex = 2;
        else if (modo == "EPEC")
            comboModo->ItemIndex = 3;
        // Read back from the combo, so it must follow the mapping above; index 0 is normal mode
        // and hides the reason box.
        GroupBoxMotivoContingencia->Visible = comboModo->ItemIndex() != 0;
        lembrarModoAplicado();
        exibirFalhaComunicacao(false, "");
    } catch (const std::exception& e) {
        // A failed read does not reach the caller: it sets FSemControle and shows the error in the
        // panel.
        FSemControle = true;
        exibirFalhaComunicacao(true, std::string(TextosEdocServidor::kFalhaComunicacao) + e.what() + "]");
    }
}

// Drops the first 9 characters (Copy counts from 1), then cuts right after the closing tag. If
// "</nfeProc>", 10 characters long, starts at 501, the first 510 characters are kept. Without the
// tag, everything from the tenth character on is returned.
std::string TF_eDoc::recortarXmlProc(const std::string& retorno) {
    std::string xml = rtl::Copy(retorno, 10, rtl::Length(retorno));
    const std::string fim = abaCTeAtiva() ? "</cteProc>" : "</nfeProc>";
    const int p = rtl::Pos(fim, xml);
    if (p > 0)
        xml = rtl::Copy(xml, 1, p + rtl::Length(fim) - 1);
    return xml;
}

void RegistraGerenciadorEdocServidor() {
    RegistraGerenciadorEdoc(true, [](int32_t) -> IImplementsEdoc* {
        // Owned by the application: closing only hides it.
        Application->CreateForm(F_eDoc);
        return F_eDoc;
    });
}

// Answers false when there is no window or it is hidden, so the caller knows the text was not
// shown.
bool ExibeLogGerenciadorServidor(const std::string& texto, TColor cor) {
    if (!F_eDoc || !F_eDoc->Visible())
        return false;
    F_eDoc->exibirLog(texto, cor);
    return true;
}

namespace {
// A static inside the function is built on first use, so registering works even during another
// source file's static initialisation. Until then the getter hands out a default-constructed
// value, and a later registration replaces the earlier one.
TEnvioMonitoramento& EnvioMonitoramentoRegistrado() {
    static TEnvioMonitoramento envio;
    return envio;
}
TExportacaoViagem& ExportacaoViagemRegistrada() {
    static TExportacaoViagem exportacao;
    return exportacao;
}
} // namespace

void RegistraEnvioMonitoramento(TEnvioMonitoramento envio) {
    EnvioMonitoramentoRegistrado() = std::move(envio);
}

void RegistraExportacaoViagem(TExportacaoViagem exportacao) {
    ExportacaoViagemRegistrada() = std::move(exportacao);
}

const TExportacaoViagem& ExportacaoViagem() {
    return ExportacaoViagemRegistrada();
}

const TEnvioMonitoramento& EnvioMonitoramento() {
    return EnvioMonitoramentoRegistrado();
}
