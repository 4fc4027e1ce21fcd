/*
 * Runs the manager window on fiscal components living in the same process. The constructor creates
 * the NF-e, CT-e and MDF-e components and then the tabs, which get the window as their context;
 * the factory configures those components once the window exists. prepararNFe decides between NF-e
 * and NFC-e from Q_NFe, then fills the mode list, asks the service status and sets the environment
 * label. The printer choice moves between the combo, FNomeImpressora and "eDOC.ini".
 */
#include "edoc/window/U_eDoc_Nativo.h"

#include "edoc/mdfe/AbaMDFeNativo.h"

#include "edoc/U_ComponentesFiscais.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/returns/U_RetornoSefaz.h"
#include "edoc/tx2/U_TX2CTe.h"
#include "edoc/tx2/U_TX2MDFe.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "edoc/window/DocumentoImportadoNativo.h"
#include "edoc/window/ImagensEdoc.h"
#include "edoc/window/StatusServico.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Printers.h"

using namespace vcl;

TF_eDoc_Nativo* F_eDoc_Nativo = nullptr;

TF_eDoc_Nativo::TF_eDoc_Nativo(rtl::TComponent* AOwner) : TF_eDocBase(AOwner, true) {
    ReadFormResource(*this, TF_eDoc_Nativo_Components::kResourceName, TF_eDoc_Nativo_Components::Fields());
    BindHandlers(*this, {
                            {&TF_eDoc_Nativo::OnCreate, &TF_eDoc_Nativo::FormCreate},
                            {"btnGerarBoleto", &TButton::OnClick, &TF_eDoc_Nativo::btnGerarBoletoClick},
                        });
    // Created here but configured by the factory only after CreateForm returns, so code in this
    // constructor must not count on their settings.
    spdNFe = fiscal::FornecedorFiscal().CriaNFe();
    spdCTe = fiscal::FornecedorFiscal().CriaCTe();
    spdMDFe = fiscal::FornecedorFiscal().CriaMDFe();
    TX2CTe = rtl::NewOwned<TTX2CTe>(this);
    TX2CTe->SetName("TX2CTe");
    TX2CTe->Q_Parametros = Q_Parametros;
    auto cte = std::make_unique<AbaCTeNativo>(*this, *this, *TX2CTe);
    abaCTeNativo_ = cte.get();
    abaCTe_ = std::move(cte);
    abaCTe_->registrarRotinasCTe();
    abaMDFe_ = std::make_unique<AbaMDFeNativo>(*this, *this, *TX2MDFe);
    auto nfe = std::make_unique<AbaNFeNativo>(*this, *this, *TX2);
    abaNFeNativo_ = nfe.get();
    abaNFe_ = std::move(nfe);
    documentoImportado_ = std::make_unique<DocumentoImportadoNativo>(*this, *this);
    abaMDFe_->registrarRotinasMDFe();
    botaoBoletos_ = btnGerarBoleto;
    grdRomaneioView->OnCustomDrawCell = [this](TcxGridTableView* v, TcxCanvas* c,
                                               TcxGridTableDataCellViewInfo* i,
                                               bool& feito) { DBTVRomaneioCustomDrawCell(v, c, i, feito); };
    // The parameters' query belongs to the manager client, not to the form.
    Q_Parametros->AfterOpen = [this](db::TDataSet* d) { Q_ParametrosAfterOpen(d); };
    // Reads Ambiente at each call instead of storing the text now, so a setting applied after
    // construction is still seen.
    TX2->ambienteServico = [this] {
        return spdNFe->Ambiente == fiscal::akProducao ? std::string("Produção") : std::string("Homologação");
    };
}

void TF_eDoc_Nativo::FormCreate(rtl::TObject* Sender) {
    TF_eDocBase::FormCreate(Sender);
    cmbImpressoras->Items->Clear();
    for (const std::string& p : Printer()->Printers())
        cmbImpressoras->Items->Add(p);
    // A blank last entry lets the user choose no printer and gives an empty FNomeImpressora an
    // item to match in carregarImpressora. With no printers installed the list stays empty.
    if (cmbImpressoras->Items->Count() > 0)
        cmbImpressoras->Items->Add("");
    lerConfiguracaoNFe();
    // The saved name replaces FNomeImpressora only if the file exists; a file without the key sets
    // it to empty.
    const std::string ini = diretorioTemporario() + "eDOC.ini";
    if (rtl::FileExists(ini))
        FNomeImpressora = rtl::TMemIniFile(ini).ReadString("NFe", "Printer", "");
    carregarImpressora();
}

void TF_eDoc_Nativo::DBTVRomaneioCustomDrawCell(TcxGridTableView*, TcxCanvas* ACanvas,
                                                TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone) {
    // Returning with ADone untouched leaves the other columns to the grid's own drawing.
    if (AViewInfo->Item != grdRomaneioViewQUANTIDADE_BOLETOS_PENDENTES)
        return;
    const TRect& r = AViewInfo->Bounds;
    // ADone is set to true at the end, so the grid paints nothing itself and the background has to
    // be filled here, before image and text.
    ACanvas->FillRect(r);
    const int64_t pendentes = AViewInfo->Value.AsInteger(0);
    const TBitmap& imagem = imagemBoletoPendente();
    if (pendentes > 0) {
        ACanvas->Font->Color = clRed;
        ACanvas->Draw(r.Right - imagem.Width() - 2, r.Top + 2, imagem);
    }
    AViewInfo->Text = std::to_string(pendentes);
    // The text position counts the image's width even when no image is drawn, so the numbers line
    // up across rows. With Right at 200 and an image 16 wide, the image starts at 182 and the text
    // at 174.
    ACanvas->TextOut(r.Right - imagem.Width() - 10, r.Top + 2, AViewInfo->Text);
    ADone = true;
}

void TF_eDoc_Nativo::carregarImpressora() {
    cmbImpressoras->ItemIndex = -1;
    // IndexOf gives -1 for a printer that is not in the list: the combo then shows no choice,
    // while FNomeImpressora keeps the saved name.
    cmbImpressoras->ItemIndex = cmbImpressoras->Items->IndexOf(FNomeImpressora);
}

void TF_eDoc_Nativo::gravarImpressora() {
    FNomeImpressora = cmbImpressoras->Text();
    // TIniFile writes straight to the file; the TMemIniFile used for reading would need an
    // UpdateFile call.
    rtl::TIniFile ini(diretorioTemporario() + "eDOC.ini");
    ini.WriteString("NFe", "Printer", FNomeImpressora);
}

void TF_eDoc_Nativo::Q_ParametrosAfterOpen(db::TDataSet* DataSet) {
    vCaminhoLogo = DataSet->FieldByName("ARQUIVO_LOGO")->AsString();
    vArquivoRTM = DataSet->FieldByName("ARQUIVO_RTM")->AsString();
    // The default template is joined without a separator, so DiretorioTemplates must end in one:
    // "C:/t/" gives "C:/t/Danfe/retrato.rtm".
    if (vArquivoRTM.empty())
        vArquivoRTM = spdNFe->DiretorioTemplates + "Danfe/retrato.rtm";
}

// Code elsewhere reaches the window through its global: it must not point at a freed window.
TF_eDoc_Nativo::~TF_eDoc_Nativo() {
    if (F_eDoc_Nativo == this)
        F_eDoc_Nativo = nullptr;
}

void TF_eDoc_Nativo::carregarParametrosEmpresa() {
    ManagerAPI->carregarParametros();
}

// A kind with no component here, such as "nfse", answers 0.
rtl::TDateTime TF_eDoc_Nativo::vencimentoCertificado(const std::string& tipo) {
    if (tipo == "mdfe")
        return spdMDFe->VencimentoCertificado;
    return tipo == "nfe" ? spdNFe->VencimentoCertificado : tipo == "cte" ? spdCTe->VencimentoCertificado : 0;
}

void TF_eDoc_Nativo::prepararNFe() {
    // Looks at the current row of Q_NFe only; a closed or empty list counts as NF-e.
    FIs_NFCe =
        Q_NFe->Active() && !Q_NFe->IsEmpty() && Q_NFe->FieldByName("IS_NFCE")->Value().AsInteger(0) == 1;
    if (FIs_NFCe) {
        // A new component for the active company at each preparation, releasing the previous one.
        // It must exist before statusServicoNFCe, which calls it.
        spdNFCe = criarComponenteNFCe(static_cast<int32_t>(empresaAtiva()));
        carregarModosNFCe();
        comboModo->ItemIndex = 0;
        statusServicoNFCe();
        GroupBoxMotivoContingencia->Visible = false;
    } else {
        carregarModosNFe();
        comboModo->ItemIndex = 0;
        statusServicoNFe();
        // statusServicoNFe puts the component's mode back before returning, so this tests the mode
        // in force and not the one used for the status query.
        GroupBoxMotivoContingencia->Visible = spdNFe->ModoOperacao != fiscal::moNormal;
    }
    lblAmbiente->Caption = spdNFe->Ambiente == fiscal::akProducao ? "Produção" : "Homologação";
}

// Positions depend on the state: with an SVC server "EPEC" is at index 2, without one at index 1.
// Code reading comboModo cannot take an index as a fixed mode.
void TF_eDoc_Nativo::carregarModosNFe() {
    comboModo->Items->Clear();
    comboModo->Items->Add("Normal");
    if (ufSVCAN(spdNFe->UF)) {
        comboModo->Items->Add("SVC-AN");
        Label22->Caption = "Situação SVC-AN";
    } else if (ufSVCRS(spdNFe->UF)) {
        comboModo->Items->Add("SVC-RS");
        Label22->Caption = "Situação SVC-RS";
    }
    comboModo->Items->Add("EPEC");
}

void TF_eDoc_Nativo::carregarModosNFCe() {
    comboModo->Items->Clear();
    comboModo->Items->Add("Normal");
}

void TF_eDoc_Nativo::statusServicoNFCe() {
    mostrarStatusServico(*lblSefaz, [this] { return spdNFCe->StatusDoServico(); });
}

void TF_eDoc_Nativo::statusServicoNFe() {
    const fiscal::TModoOperacao modo = spdNFe->ModoOperacao;
    spdNFe->ModoOperacao = fiscal::moNormal;
    const std::string situacaoNormal =
        mostrarStatusServico(*lblSefaz, [this] { return spdNFe->StatusDoServico(); });
    // Contingency is asked only when the normal service did not answer 107, which includes the
    // empty code of a failed call.
    if (situacaoNormal != "107") {
        if (ufSVCAN(spdNFe->UF))
            spdNFe->ModoOperacao = fiscal::moSVCAN;
        else if (ufSVCRS(spdNFe->UF))
            spdNFe->ModoOperacao = fiscal::moSVCRS;
        mostrarStatusServico(
            *lblScan, [this] { return spdNFe->StatusDoServico(); }, true);
    } else {
        lblScan->Caption = TextosStatus::kSefazEmOperacao;
    }
    // Reached after a failed query too, because mostrarStatusServico turns a standard exception
    // into label text.
    spdNFe->ModoOperacao = modo;
}

void RegistraGerenciadorEdocNativo() {
    RegistraGerenciadorEdoc(false, [](int32_t transportadora) -> IImplementsEdoc* {
        // An earlier window is not freed here: it frees itself when it closes.
        F_eDoc_Nativo = nullptr;
        Application->CreateForm(F_eDoc_Nativo);
        // Has to follow CreateForm, which fills the global and creates the three components. The
        // carrier number matters only to CT-e and MDF-e; the NFC-e component gets its setup in
        // prepararNFe.
        configurarComponenteNFe(*F_eDoc_Nativo->spdNFe);
        configurarComponenteCTe(*F_eDoc_Nativo->spdCTe, transportadora);
        configurarComponenteMDFe(*F_eDoc_Nativo->spdMDFe, transportadora);
        return F_eDoc_Nativo;
    });
}
