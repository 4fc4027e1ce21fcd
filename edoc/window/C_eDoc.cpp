/*
 * Builds the document window shared by the in-process and the server manager and connects its
 * controls to helper objects that do much of the work. An entry point such as gerenciarNFe leaves
 * one tab showing, opens that tab's list, loads the parameters of the list's company and shows the
 * window modally. Buttons mostly go through a dispatch object. Selected notes travel as in-clause
 * values: selecionarNFe writes them and reopens Q_NFeSelecionada, which later steps read. The
 * company comes from whichever list is open, so a list must be opened before parameters are
 * loaded.
 */
#include "edoc/window/C_eDoc.h"

#include <filesystem>

#include "edoc/SelecaoGradeEdoc.h"
#include "edoc/U_NFeRotinas.h"
#include "edoc/cte/CTeSQL.h"
#include "edoc/manager_api/RespostaManager.h"
#include "edoc/mdfe/MDFeSQL.h"
#include "edoc/nfce/U_OperacoesNFCe.h"
#include "edoc/nfse/AbaNFSe.h"
#include "edoc/nfse/NFSeSQL.h"
#include "edoc/print/ArquivoExpedicao.h"
#include "edoc/print/ImpressaoEdocSQL.h"
#include "edoc/tx2/U_TX2MDFe.h"
#include "edoc/tx2/U_TX2NFSe.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "edoc/window/ContextoDocumentosJanela.h"
#include "edoc/window/DataFaturamento.h"
#include "edoc/window/eDocBaseSQL.h"
#include "edoc/window/eDocSQL.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "platform/fiscal/spdComponentes.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
using rtl::Variant;

namespace {

// "|" and ";" as blanks, trimmed: a piece of the server's status reply.
std::string Limpa(const std::string& s) {
    // Separators inside the piece become single blanks and only the ends are trimmed: "|Normal;"
    // gives "Normal", and "a;b" gives "a b".
    std::string r = rtl::StringReplace(s, "|", " ", {rtl::rfReplaceAll});
    r = rtl::StringReplace(r, ";", " ", {rtl::rfReplaceAll});
    return rtl::Trim(r);
}

int PaisEmpresa() {
    return static_cast<int>(ValorConfig("CODIGO_PAIS_EMPRESA").AsInteger(0));
}

// A setting of "nfeConfig.ini" that must be a whole number; anything else reads as its default.
int32_t InteiroOuPadrao(const std::string& texto, int32_t padrao) {
    // Parsed into 64 bits so that the range is checked before narrowing. With a default of 5000,
    // "abc", "-1" and "3000000000" give 5000, while "0" is accepted as 0.
    int64_t v = 0;
    if (!rtl::TryStrToInt(rtl::Trim(texto), v) || v < 0 || v > INT32_MAX)
        return padrao;
    return static_cast<int32_t>(v);
}

} // namespace

// Tells an entry made for an incoming note. Q_NotasDestinadas counts as the active list, and a
// note as imported, only while this holds.
bool EhImportadaNotaEntrada(const std::string& identificador) {
    return identificador == TextosEdocJanela::kIdentificadorNotaEntrada;
}

// The form resource is read first, because the lines after it already dereference the components
// it brings. The nativo flag then picks the variant of the note, load-list and purchase-order
// statements; the other lists run the same text in both managers.
TF_eDocBase::TF_eDocBase(rtl::TComponent* AOwner, bool nativo) : TF_Single_Form5(AOwner), Nativo(nativo) {
    ReadFormResource(*this, TF_eDocBase_Components::kResourceName, TF_eDocBase_Components::Fields());
    Q_NFe->SQL().SetText(eDocBaseSQL::NFe(nativo));
    Q_NotasDestinadas->SQL().SetText(eDocBaseSQL::NotasDestinadas);
    Q_NFeSelecionada->SQL().SetText(eDocBaseSQL::NFeSelecionada);
    Q_ParametrosVendas->SQL().SetText(eDocBaseSQL::ParametrosVendas);
    Q_Romaneio->SQL().SetText(eDocBaseSQL::Romaneio(nativo));
    Q_OrdemCompra->SQL().SetText(eDocBaseSQL::OrdemCompra(nativo));
    Q_Observacoes->SQL().SetText(eDocBaseSQL::Observacoes);
    Q_Cte->SQL().SetText(CTeSQL::Cte);
    Q_Viagem->SQL().SetText(CTeSQL::Viagem);
    Q_CTeSelecionado->SQL().SetText(CTeSQL::CTeSelecionado);
    Q_VerificaFat_NFe_CTe->SQL().SetText(CTeSQL::VerificaFatNFeCTe);
    Q_MDFe->SQL().SetText(MDFeSQL::MDFe);
    Q_MDFeSelecionado->SQL().SetText(MDFeSQL::MDFeSelecionado);
    Q_NFSe->SQL().SetText(NFSeSQL::NFSe);

    // Q_Parametros belongs to ManagerAPI and is shared by pointer with the window, TX2 and
    // TX2MDFe: loading another company's row changes what all of them read. ManagerAPI must
    // therefore exist before the pointer is copied, and TX2 before TX2NFSe takes it.
    ManagerAPI = rtl::NewOwned<TManagerAPI>(this, nativo);
    ManagerAPI->SetName("ManagerAPI");
    Q_Parametros = ManagerAPI->Q_Parametros;
    TX2 = rtl::NewOwned<TTX2NFe>(this, nativo);
    TX2->SetName("TX2");
    TX2->Q_Parametros = Q_Parametros;
    TX2->exibirLog = [this](const std::string& t, TColor c) { exibirLog(t, c); };
    TX2MDFe = rtl::NewOwned<TTX2MDFe>(this);
    TX2MDFe->SetName("TX2MDFe");
    TX2MDFe->Q_Parametros = Q_Parametros;
    TX2NFSe = rtl::NewOwned<TTX2NFSe>(this);
    TX2NFSe->SetName("TX2NFSe");
    TX2NFSe->TX2 = TX2;

    using F = TF_eDocBase;
    // The table binds events to methods of this window. Q_NFe and Q_OrdemCompra share one
    // AfterOpen handler, as both only need their total formatted. Events handled by helper objects
    // are assigned further down as lambdas.
    BindHandlers(*this,
                 {
                     {&F::OnCreate, &F::FormCreate},
                     {&F::OnShow, &F::FormShow},
                     {&F::OnClose, &F::FormClose},
                     {"btnEnvia", &TButton::OnClick, &F::btnEnviaClick},
                     {"btnResolve", &TButton::OnClick, &F::btnResolveClick},
                     {"btnCancela", &TButton::OnClick, &F::btnCancelaClick},
                     {"btnAtualizaStatus", &TButton::OnClick, &F::btnAtualizaStatusClick},
                     {"TimerAtualizaStatus", &TTimer::OnTimer, &F::TimerAtualizaStatusTimer},
                     {"TimerStandBy", &TTimer::OnTimer, &F::TimerStandByTimer},
                     {"Q_NFe", &db::TDataSet::AfterOpen, &F::Q_NFeAfterOpen},
                     {"Q_OrdemCompra", &db::TDataSet::AfterOpen, &F::Q_NFeAfterOpen},
                     {"Q_Romaneio", &db::TDataSet::AfterOpen, &F::Q_RomaneioAfterOpen},
                     {"Q_Romaneio", &db::TDataSet::AfterScroll, &F::Q_RomaneioAfterScroll},
                     {"PageControl1", &TPageControl::OnChange, &F::PageControl1Change},
                     {"btnContingencia", &TSpeedButton::OnClick, &F::btnContingenciaClick},
                     {"btnReenvia", &TButton::OnClick, &F::btnReenviaClick},
                     {"btnExportaRomaneioExcel", &TSpeedButton::OnClick, &F::btnExportaRomaneioExcelClick},
                 });
    // The lambda reads abaMDFe_ when it is called and not here, so the tab may be made after this
    // constructor has run.
    observacoesEdoc_ =
        std::make_unique<ObservacoesEdoc>(*this, *this, [this] { return abaMDFe_->selecionarMDFe(); });
    btnObservacoesRomaneio->OnClick = [this](TObject*) { observacoesEdoc_->observacoes(); };
    btnObservacoesCompraGado->OnClick = [this](TObject*) { observacoesEdoc_->observacoes(); };
    btnObservacoesViagem->OnClick = [this](TObject* s) { observacoesEdoc_->btnObservacoesViagemClick(s); };
    btnObservacaoMDFe->OnClick = [this](TObject* s) { observacoesEdoc_->btnObservacaoMDFeClick(s); };
    Q_VerificaControle->BeforeOpen = [this](db::TDataSet* d) { abaNFe_->Q_VerificaControleBeforeOpen(d); };
    preferenciasImpressao_ = std::make_unique<PreferenciasImpressao>(*this);
    pdfEdoc_ = std::make_unique<PdfEdoc>(*this);
    Q_UsuarioPreferencias->AfterInsert = [this](db::TDataSet* d) {
        preferenciasImpressao_->Q_UsuarioPreferenciasAfterInsert(d);
    };
    Q_UsuarioPreferencias->AfterPost = [this](db::TDataSet* d) {
        preferenciasImpressao_->Q_UsuarioPreferenciasAfterPost(d);
    };
    // abaNFSe_ is passed here before it is made further down, so DespachoEdoc must not use the
    // tabs while it is being constructed.
    despachoEdoc_ = std::make_unique<DespachoEdoc>(*this, abaNFe_, abaCTe_, abaMDFe_, abaNFSe_);
    btnExporta->OnClick = [this](TObject*) { despachoEdoc_->exportarXmlFacade(); };
    // The log is emptied before a voiding so that it shows only that run; export, preview and
    // print keep the earlier lines.
    btnInutiliza->OnClick = [this](TObject*) {
        RichProgresso->Lines->Clear();
        despachoEdoc_->inutilizarFacade();
    };
    btnPreview->OnClick = [this](TObject*) { despachoEdoc_->previewFacade(); };
    btnImprime->OnClick = [this](TObject*) { despachoEdoc_->imprimeFacade(); };
    // Takes *despachoEdoc_, so the dispatch object has to be made first.
    modosEdoc_ = std::make_unique<ModosEdoc>(*this, *despachoEdoc_);
    comboModo->OnChange = [this](TObject* s) { modosEdoc_->comboModoChange(s); };
    comboModo->OnCloseUp = [this](TObject* s) { modosEdoc_->comboModoCloseUp(s); };
    comboModo->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState e) {
        modosEdoc_->comboModoDrawItem(c, i, r, e);
    };
    selecaoEdoc_ = std::make_unique<SelecaoEdoc>(*this, abaCTe_);
    auxiliaresEdoc_ = std::make_unique<AuxiliaresEdoc>(*this);
    b_SelecionarTodos->OnClick = [this](TObject* s) { selecaoEdoc_->b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](TObject* s) { selecaoEdoc_->b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](TObject* s) { selecaoEdoc_->b_InverterSelecaoClick(s); };
    registrarRotinasNFe();
    // Made before impressaoFormulario_, which receives it by dereference; a swapped order would
    // dereference an empty pointer.
    cancelamentoNFe_ = std::make_unique<CancelamentoNFe>(*this);
    impressaoFormulario_ = std::make_unique<ImpressaoFormulario>(*this, *cancelamentoNFe_);
    BtnCancelaIntegral->OnClick = [this](TObject* s) { impressaoFormulario_->BtnCancelaIntegralClick(s); };
    BtnCancelaFormulario->OnClick = [this](TObject* s) {
        impressaoFormulario_->BtnCancelaFormularioClick(s);
    };
    impressaoEdoc_ =
        std::make_unique<ImpressaoEdoc>(*this, abaNFe_, [this] { return abaNFSe_->selecionarNFSe(); });
    impressaoEdoc_->registrarRotinasImpressao();
    faturamento_ = std::make_unique<FaturamentoEdoc>(
        *this, [this](db::TDataSet& nota, bool visualizacao) { return abaNFe_->pdfNFe(nota, visualizacao); });
    btnMonitoramento->OnClick = [this](TObject* s) {
        faturamento_->monitoramentoViagem().BtnMonitoramentoClick(s);
    };
    btnImprimeNota->OnClick = [this](TObject* s) { impressaoFormulario_->btnImprimeNotaClick(s); };
    // documentosEdoc_ is given this context and the form-printing helper as objects, so both must
    // already exist.
    contextoDocumentos_ = std::make_unique<ContextoDocumentosJanela>(*this);
    documentosEdoc_ = std::make_unique<DocumentosEdoc>(*this, *contextoDocumentos_, *impressaoFormulario_);
    btnDocumentos->OnClick = [this](TObject* s) { documentosEdoc_->btnDocumentosClick(s); };
    btnDocumentosPy->OnClick = [this](TObject* s) { documentosEdoc_->btnDocumentosClick(s); };
    btnTermoCompromisso->OnClick = [this](TObject* s) { documentosEdoc_->btnTermoCompromissoClick(s); };
    edtChaveAcessoNFe->OnClick = [this](TObject* s) { documentosEdoc_->DBText4Click(s); };
    edtChaveAcessoDFe->OnClick = [this](TObject* s) { documentosEdoc_->DBText4Click(s); };
    CopiarChaveAcesso1->OnClick = [this](TObject* s) { documentosEdoc_->CopiarChaveAcesso1Click(s); };
    comprovantesEntrega_ = std::make_unique<ComprovantesEntrega>(*this);
    btnComprovantes->OnClick = [this](TObject* s) { comprovantesEntrega_->btnComprovanteClick(s); };
    btnComprovantePy->OnClick = [this](TObject* s) { comprovantesEntrega_->btnComprovanteClick(s); };
    BtnCertificados->OnClick = [this](TObject* s) { abaNFe_->BtnCertificadosClick(s); };
    btnDesfazer->OnClick = [this](TObject* s) { abaNFe_->btnDesfazerClick(s); };
    // Needs TX2NFSe from above. The lambda given to impressaoEdoc_ earlier reads abaNFSe_ only
    // when called, which is why the tab can be made this late.
    abaNFSe_ = std::make_unique<AbaNFSe>(*this, *TX2NFSe);
    Q_NFSe->AfterOpen = [this](db::TDataSet* d) { abaNFSe_->Q_NFSeAfterOpen(d); };
    abaNFSe_->registrarRotinasNFSe();
    // The CT-e and MDF-e tabs each manager makes are there by the time these fire.
    Q_Viagem->AfterOpen = [this](db::TDataSet* d) { abaCTe_->Q_ViagemAfterOpen(d); };
    Q_Cte->AfterOpen = [this](db::TDataSet* d) { abaCTe_->Q_CteAfterOpen(d); };
    btnDesfazerFaturamentoCTe->OnClick = [this](TObject* s) { abaCTe_->btnDesfazerFaturamentoCTeClick(s); };
    btnAverbarSeguroCTe->OnClick = [this](TObject* s) { abaCTe_->btnAverbarSeguroClick(s); };
    btnAverbarSeguroViagem->OnClick = [this](TObject* s) { abaCTe_->btnAverbarSeguroClick(s); };
    cxGridDBTViagemSEL->Properties->OnEditValueChanged = [this](TObject* s) {
        abaCTe_->cxGridDBTViagemSelPropertiesEditValueChanged(s);
    };
    cxGridDBTCTeAvulsoSEL->Properties->OnEditValueChanged = [this](TObject* s) {
        abaCTe_->cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(s);
    };
    Q_MDFe->AfterOpen = [this](db::TDataSet* d) { abaMDFe_->Q_MDFeAfterOpen(d); };
    // Q_Viagem serves two tabs: opening it is handled by the CT-e tab, and moving between its rows
    // by the MDF-e tab.
    Q_Viagem->AfterScroll = [this](db::TDataSet* d) { abaMDFe_->Q_ViagemAfterScroll(d); };
    btnEncerra->OnClick = [this](TObject* s) { abaMDFe_->btnEncerraClick(s); };
    btnInserirCondutor->OnClick = [this](TObject* s) { abaMDFe_->btnInserirCondutorClick(s); };
}

TF_eDocBase::~TF_eDocBase() = default;

// What the other tabs and the host reach of the tabs through the window.
db::TDataSet* TF_eDocBase::selecionarCTe() {
    return abaCTe_->selecionarCTe();
}

void TF_eDocBase::exportarXmlCTe(const std::string& nome, const std::string& pasta, const std::string& xml) {
    abaCTe_->exportarXmlCTe(nome, pasta, xml);
}

void TF_eDocBase::gerenciarMDFe() {
    abaMDFe_->gerenciarMDFe();
}

void TF_eDocBase::verificarMDFeViagemRomaneio(int32_t sequencial_romaneio, int32_t id_cte_viagem) {
    abaMDFe_->verificarMDFeViagemRomaneio(sequencial_romaneio, id_cte_viagem);
}

void TF_eDocBase::verificaSelecaoFaturamento(db::TDataSet& query) {
    abaNFe_->verificaSelecaoFaturamento(query);
}

void TF_eDocBase::gerenciaExportacao(db::TDataSet& query, const std::string& caminho) {
    abaNFe_->gerenciaExportacao(query, caminho);
}

void TF_eDocBase::cancelarNotaImpressa(double id) {
    impressaoFormulario_->cancelarNotaImpressa(id);
}

void TF_eDocBase::cancelarNFe(double id, const std::string& chave) {
    abaNFe_->cancelarNFe(id, chave);
}

// The query is handed over to the caller, who owns it and the row it stands on.
std::unique_ptr<db::TQuery> TF_eDocBase::notaCancelavel(double id_nota_fiscal, bool nativo) {
    return cancelamentoNFe_->notaCancelavel(id_nota_fiscal, nativo);
}

void TF_eDocBase::cancelarNotasSelecionadas(const std::function<db::TDataSet*()>& selecionar,
                                            const std::function<void(db::TDataSet& nota)>& cancelarNota,
                                            int32_t imprime, const char* pergunta,
                                            const std::function<void()>& depois) {
    cancelamentoNFe_->cancelarNotasSelecionadas(selecionar, cancelarNota, imprime, pergunta, depois);
}

// The constructor does not make documentoImportado_, so it has to be set before this is called.
void TF_eDocBase::operarDocumentoImportado(const char* tipo) {
    documentoImportado_->operarDocumentoImportado(tipo);
}

// Puts the entry state at rest. With vParametroDataFaturamento at 0,
// validarDataFaturamentoRomaneio does nothing until parametroControleDataFaturamento passes 1, so
// that call belongs after creation.
void TF_eDocBase::FormCreate(rtl::TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    FSemControle = false;
    vParametroDataFaturamento = 0;
    vDataFaturamento.clear();
    vPossuiGuiaRecolhimentoICMS = false;
    TabSheetDFe->TabVisible = false;
}

void TF_eDocBase::lerConfiguracaoNFe() {
    // The defaults are set before the file is looked for, because a missing file returns early; it
    // is not created here.
    vIntervaloConsulta = 5000;
    vNumeroTentativas = 2;
    const std::string arquivo = fiscal::PastaDoExecutavel() + "nfeConfig.ini";
    if (!rtl::FileExists(arquivo))
        return;
    rtl::TIniFile ini(arquivo);
    const std::string intervalo = ini.ReadString("NFe", "IntervaloConsulta", "");
    const std::string tentativas = ini.ReadString("NFe", "NumeroTentativas", "");
    // A value that is not a whole number is read as the default and left in the file as it stands.
    vIntervaloConsulta = InteiroOuPadrao(intervalo, 5000);
    vNumeroTentativas = InteiroOuPadrao(tentativas, 2);
    // Only a missing or blank key is written back, which leaves an editable entry in the file. The
    // value already in use is the same default, so writing it changes nothing for this run.
    if (rtl::Trim(intervalo).empty())
        ini.WriteString("NFe", "IntervaloConsulta", "5000");
    if (rtl::Trim(tentativas).empty())
        ini.WriteString("NFe", "NumeroTentativas", "2");
}

// Runs when the window is shown, after the entry point has chosen the tabs and opened the list;
// the button rules below read both.
void TF_eDocBase::FormShow(rtl::TObject*) {
    pnlAlerta->Visible = false;
    pnlAlerta->Enabled = false;
    sincronizarModo();
    carregarPreferenciasImpressao();
    // An imported document has no emission mode to apply, so the window stops here and keeps the
    // buttons that gerenciarNFe arranged. Going on would make btnDocumentos and others visible
    // again by their own rules.
    if (notaImportada()) {
        GroupBoxEdoc->Visible = false;
        return;
    }
    // The order of the tests matters: the fields are read only once the query is known to be open
    // and to have a row.
    BtnCertificados->Visible = TabSheetNFe->TabVisible() && Q_NFe->Active() && !Q_NFe->IsEmpty() &&
                               Q_NFe->FieldByName("ORIGEM")->AsString() == "A" &&
                               Q_NFe->FieldByName("SITUACAO")->AsString() == "A";
    btnDocumentos->Visible = TabSheetNFe->TabVisible() || TabSheetRomaneio->TabVisible() ||
                             TabSheetViagem->TabVisible() || TabSheetCTe->TabVisible() ||
                             TabSheetNFSe->TabVisible();
    btnTermoCompromisso->Visible = TabSheetRomaneio->TabVisible();
    btnMonitoramento->Visible = utilizaSistemaMonitoramento;
    // Replaces the value carregarParametrosVendas worked out, this time asking the mode helper for
    // the active list's company.
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(empresaAtiva());
    // With the owner-drawn style the list paints its entries through comboModoDrawItem; with the
    // plain drop-down style that handler is not used.
    comboModo->Style = vPermiteContigenciaFSDA ? csDropDownList : csOwnerDrawFixed;
    lembrarModoAplicado();
    modosEdoc_->HabilitarControleContingenciaEPEC(true);
    modosEdoc_->TrataIndicadoresContingencia(formaEmissaoSelecionada());
}

// The in-process window is freed on closing, while the server's is only hidden and used again.
// That reuse is why mostrarSomenteAba and gerenciarRomaneio close lists left open.
void TF_eDocBase::FormClose(rtl::TObject*, TCloseAction& Action) {
    RichProgresso->Lines->Clear();
    Action = Nativo ? caFree : caHide;
}

// The identifier is needed as well as the row: the same imported row under another entry is not
// treated as an imported document.
bool TF_eDocBase::notaImportada() const {
    return Q_NotasDestinadas->Active() && !Q_NotasDestinadas->IsEmpty() &&
           Q_NotasDestinadas->FieldByName("IMPORTADA")->Value().AsInteger(0) == 1 &&
           EhImportadaNotaEntrada(vIdentificador);
}

// The first open list with rows wins, in the order written. The order matters when two are open:
// with a load list and a trip list both filled, Q_Romaneio is returned and decides the company. An
// open but empty list is passed over, and null means that no list has a row.
db::TQuery* TF_eDocBase::queryAtiva() {
    for (db::TQuery* q : {Q_NFe, Q_Romaneio, Q_OrdemCompra, Q_Cte, Q_Viagem, Q_NFSe, Q_MDFe})
        if (q->Active() && !q->IsEmpty())
            return q;
    if (Q_NotasDestinadas->Active() && !Q_NotasDestinadas->IsEmpty() &&
        EhImportadaNotaEntrada(vIdentificador))
        return Q_NotasDestinadas;
    return nullptr;
}

// The company of the active list's current row, so it can change as the user moves in a list of
// several companies; 0 when no list has a row.
double TF_eDocBase::empresaAtiva() {
    db::TQuery* q = queryAtiva();
    return q ? q->FieldByName("CODIGO_EMPRESA")->AsFloat() : 0;
}

// Opens one note, or the incoming document it came from, shows the window and returns the note's
// state as read after closing. An empty result means that there was nothing to show, or that no
// own note was left in the list.
TNFe TF_eDocBase::gerenciarNFe(int32_t id_nota_fiscal) {
    TNFe Result;
    // The flag is cleared on every way out, early returns and exceptions included, so a reused
    // window does not carry it to the next note.
    rtl::ScopeExit limpa([this] { vPossuiGuiaRecolhimentoICMS = false; });
    mostrarSomenteAba(TabSheetNFe);
    btnExportaRomaneioExcel->Visible = false;
    Panel4->Visible = false;
    btnComprovantes->Visible = true;

    Q_NFe->Close();
    Q_NFe->ParamByName("id_nota_fiscal").SetAsFloat(id_nota_fiscal);
    Q_NFe->ParamByName("codigo_pais").SetAsFloat(PaisEmpresa());
    Q_NFe->Open();
    Q_NotasDestinadas->Close();
    // The incoming document is looked up only for that kind of entry. Otherwise the query stays
    // closed, and notaImportada and queryAtiva ignore it.
    if (EhImportadaNotaEntrada(vIdentificador)) {
        Q_NotasDestinadas->ParamByName("id_nota_fiscal").SetAsFloat(id_nota_fiscal);
        Q_NotasDestinadas->Open();
    }
    const bool temNFe = !Q_NFe->IsEmpty();
    const bool temDestinada = Q_NotasDestinadas->Active() && !Q_NotasDestinadas->IsEmpty();
    if (Nativo && !temNFe && !notaImportada()) {
        MessageDlg(TextosEdocJanela::kSemDocumento, mtWarning, {mbOK});
        // The in-process window frees itself on closing: nothing of it is read afterwards.
        Close();
        return Result;
    }
    // The server window has no row to work on either way, so it returns the empty result without
    // being shown and without a message.
    if (!temNFe && !temDestinada)
        return Result;

    // Must follow the opening of the lists, since it takes the company from the active one. It
    // also sets the monitoring flag that FormShow reads.
    const bool utilizaNFe = carregarParametrosVendas();

    // The document was issued by someone else, so sending, resolving, cancelling and the mode box
    // are put away and only preview, print and export remain.
    if (notaImportada()) {
        TabSheetNFe->TabVisible = false;
        TabSheetDFe->TabVisible = true;
        PageControl1->ActivePage = TabSheetDFe;
        comboModo->Enabled = false;
        Panel1->Visible = true;
        pnlVerificaCertificado->Visible = false;
        Pnl_Impressao->Visible = false;
        GroupCancelamento->Visible = false;
        GroupBoxEdoc->Visible = false;
        lblOperacoes->Visible = false;
        lblExtras->Visible = false;
        for (TButton* b :
             {btnEnvia, btnResolve, btnComprovantes, btnDocumentos, btnTermoCompromisso, btnEncerra,
              btnInutiliza, BtnCertificados, btnCancela, btnReenvia, btnMonitoramento})
            b->Visible = false;
        for (TButton* b : {btnPreview, btnImprime, btnExporta})
            b->Visible = true;
        // ESPECIE is compared in upper case, so "NFe" and "NFE" both give the DANFE caption.
        // Another kind leaves the captions as they were.
        const std::string especie = rtl::UpperCase(Q_NotasDestinadas->FieldByName("ESPECIE")->AsString());
        if (especie == "NFE") {
            LblDanfeDacte->Caption = "DANFE";
            TabSheetDFe->Caption = " NFe ";
        } else if (especie == "CTE") {
            LblDanfeDacte->Caption = "DACTE";
            TabSheetDFe->Caption = " CTe ";
        }
        // The print row is laid out again for this view: the three buttons start at 11, 90 and
        // 169, which is 79 apart.
        LblDanfeDacte->Left = 14;
        btnImprime->Left = 11;
        btnPreview->Left = 90;
        btnExporta->Left = 169;
        btnExporta->Width = 75;
        if (utilizaNFe) {
            carregarParametrosEmpresa();
            // Only the in-process manager shows the certificate panel here. The parameters are
            // loaded just before, because the check takes its warning limit from them.
            if (Nativo) {
                pnlVerificaCertificado->Visible = true;
                VerificaVencimentoCertificado("nfe");
            }
        }
        Pnl_Impressao->Visible = false;
        Height = 531;
        prepararNFe();
    } else if (temNFe) {
        // The cancellation box is shown only for a note in situation "C". A note that is not
        // imported goes through the same panel set-up as the load list, with its own height.
        GroupCancelamento->Visible = Q_NFe->FieldByName("SITUACAO")->AsString() == "C";
        mostrarPaineisNFe(utilizaNFe, 605);
        if (Q_NFe->FieldByName("ORIGEM")->AsString() == "FE")
            vPossuiGuiaRecolhimentoICMS = CancelamentoNFe::possuiGuiaRecolhimentoICMS(
                CancelamentoNFe::ordemCompraDaNota(Q_NFe->FieldByName("SEQUENCIAL_NOTA")->Value()),
                empresaAtiva());
    }

    // Blocks until the window closes. The result is read afterwards, so it carries the row as the
    // list holds it then and not as it was opened.
    ShowModal();

    if (Q_NFe->Active() && !Q_NFe->IsEmpty()) {
        Result.id_nota = static_cast<int32_t>(Q_NFe->FieldByName("ID_NOTA_FISCAL")->AsInteger());
        Result.situacao = Q_NFe->FieldByName("SITUACAO")->AsString();
        Result.descricao_situacao = Q_NFe->FieldByName("SITUACAO_NOTA")->AsString();
    } else if (!notaImportada()) {
        MessageDlg(TextosEdocJanela::kSemDocumentoProprio, mtWarning, {mbOK});
    }
    return Result;
}

// Loads the sales parameters of the active list's company and returns whether it uses NF-e. It
// also leaves that company in ManagerAPI->codigoEmpresa, so a list with rows should be open before
// the call; otherwise the company is 0.
bool TF_eDocBase::carregarParametrosVendas() {
    ManagerAPI->codigoEmpresa = empresaAtiva();
    Q_ParametrosVendas->Close();
    Q_ParametrosVendas->ParamByName("codigo_empresa").SetAsFloat(ManagerAPI->codigoEmpresa);
    Q_ParametrosVendas->Open();
    const bool vazio = Q_ParametrosVendas->IsEmpty();
    // A setting counts as on only when its row exists and holds 1; no row, or no value, reads as
    // off.
    auto flag = [&](const char* campo) {
        return !vazio && Q_ParametrosVendas->FieldByName(campo)->Value().AsInteger(0) == 1;
    };
    utilizaSistemaMonitoramento = flag("UTILIZA_MONITORAMENTO_VIAGEM");
    utilizaIntegracaoSafeTrace = flag("INTEGRA_SAFE_TRACE");
    // The opposite default of the flags above: without a row or a value the FS-DA contingency
    // counts as permitted, and only a value other than 1 turns it off.
    vPermiteContigenciaFSDA =
        vazio || Q_ParametrosVendas->FieldByName("PERMITE_CONTIGENCIA_FSDA")->Value().AsInteger(1) == 1;
    return flag("UTILIZA_NFE");
}

// Picks between two layouts. Without NF-e only form printing is offered, and the window shrinks by
// the hidden panel: a Panel1 of 100 gives a height of 507. With NF-e the window takes the height
// given by the caller.
void TF_eDocBase::mostrarPaineisNFe(bool utilizaNFe, int altura) {
    if (!utilizaNFe) {
        Panel1->Visible = false;
        pnlVerificaCertificado->Visible = false;
        Pnl_Impressao->Visible = true;
        Height = 607 - Panel1->Height();
        impressaoFormulario_->habilitaControlesImpressao(true, false);
        return;
    }
    // Comes before the certificate check and the contingency reasons, as both read Q_Parametros;
    // the check would otherwise fall back to its limit of 50 days.
    carregarParametrosEmpresa();
    VerificaVencimentoCertificado("nfe");
    pnlVerificaCertificado->Visible = true;
    if (Q_Parametros->Active() && !Q_Parametros->IsEmpty())
        carregarMotivosContingencia(Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString());
    prepararNFe();
    Panel1->Visible = true;
    Pnl_Impressao->Visible = false;
    Height = altura;
}

// The common first step of the list entries in this class. It must run before the list is opened,
// since it closes the note, incoming-document, load-list and purchase-order queries at its end.
void TF_eDocBase::mostrarSomenteAba(TTabSheet* aba) {
    for (TTabSheet* t : {TabSheetNFe, TabSheetDFe, TabSheetMDFe, TabSheetCTe, TabSheetNFSe,
                         TabSheetOrdemCompra, TabSheetViagem, TabSheetRomaneio})
        t->TabVisible = t == aba;
    PageControl1->ActivePage = aba;
    // A window used again keeps no list of an earlier entry: the active list decides the company and what
    // a selection is restored on.
    for (db::TQuery* q : {Q_NFe, Q_NotasDestinadas, Q_Romaneio, Q_OrdemCompra})
        q->Close();
}

void TF_eDocBase::gerenciarOrdemCompra(int32_t id_ordem_compra) {
    // Both flags describe this purchase order only, so they are dropped on any exit, including the
    // early return for an empty list.
    rtl::ScopeExit limpa([this] {
        vPossuiAbateApurado = false;
        vPossuiGuiaRecolhimentoICMS = false;
    });
    mostrarSomenteAba(TabSheetOrdemCompra);
    btnExportaRomaneioExcel->Visible = false;
    btnComprovantes->Visible = false;
    grdOrdemCompraView->GetColumnByFieldName("ID_NOTA_FISCAL")->Visible = false;
    Q_OrdemCompra->Close();
    Q_OrdemCompra->ParamByName("id_ordem_compra_gado").SetAsFloat(id_ordem_compra);
    Q_OrdemCompra->Open();
    vPossuiAbateApurado = false;
    vPossuiGuiaRecolhimentoICMS = false;
    Panel4->Visible = true;
    if (Q_OrdemCompra->IsEmpty()) {
        MessageDlg(TextosEdocJanela::kSemDocumentoProprio, mtWarning, {mbOK});
        return;
    }
    // Called for what it sets; the returned NF-e flag is not used here, and the screen is prepared
    // whatever it says.
    carregarParametrosVendas();
    carregarParametrosEmpresa();
    if (Q_Parametros->Active() && !Q_Parametros->IsEmpty())
        carregarMotivosContingencia(Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString());
    if (Nativo)
        prepararNFe();
    VerificaVencimentoCertificado("nfe");
    // Worked out just before showing, when the list is known to have rows: the second lookup also
    // needs the company that empresaAtiva takes from it.
    vPossuiAbateApurado = CancelamentoNFe::possuiAbateApuradoOrdemCompra(id_ordem_compra);
    vPossuiGuiaRecolhimentoICMS =
        CancelamentoNFe::possuiGuiaRecolhimentoICMS(id_ordem_compra, empresaAtiva());
    ShowModal();
}

// Shows the notes of the load lists. Q_Romaneio is opened without parameters set here, so what it
// lists must be settled before the call.
void TF_eDocBase::gerenciarRomaneio() {
    rtl::ScopeExit limpa([this] {
        LimpaClausulaIn(14);
        // The server window outlives this call, so its open queries are closed one by one; the
        // in-process window takes its queries with it when it is freed. The cast skips the
        // components that are not queries.
        if (!Nativo)
            for (rtl::TComponent* c : Components())
                if (auto* q = dynamic_cast<db::TQuery*>(c); q && q->Active())
                    q->Close();
    });
    mostrarSomenteAba(TabSheetRomaneio);
    // Hidden until the list is known to have rows, and shown again once the panels are set.
    btnDesfazer->Visible = false;
    btnExportaRomaneioExcel->Visible = true;
    btnComprovantes->Visible = true;
    Panel4->Visible = true;
    Q_Romaneio->Close();
    Q_Romaneio->Open();
    const bool utilizaNFe = carregarParametrosVendas();
    // An empty load list ends here without a message and without showing the window; the guard
    // above still clears up.
    if (Q_Romaneio->IsEmpty())
        return;
    mostrarPaineisNFe(utilizaNFe, 600);
    btnDesfazer->Visible = true;
    // The trip CT-e of the first load list open the trip tab; its MDF-e come with the MDF-e tab.
    abaCTe_->verificarCTeViagemRomaneio(vSequencialRomaneio);
    ShowModal();
}

// Kept apart from gerenciarCTe so that the list can be prepared without showing the window. The
// result tells whether there is something to show.
bool TF_eDocBase::prepararCTe() {
    mostrarSomenteAba(TabSheetCTe);
    return abaCTe_->prepararListaCTe(*Q_Cte, TextosEdocJanela::kSemDocumentoProprio);
}
bool TF_eDocBase::prepararViagem() {
    mostrarSomenteAba(TabSheetViagem);
    // The trip's MDF-e comes with the MDF-e tab.
    return abaCTe_->prepararListaCTe(*Q_Viagem, TextosEdocJanela::kSemDocumentoViagem);
}
void TF_eDocBase::gerenciarCTe() {
    if (prepararCTe())
        ShowModal();
}
void TF_eDocBase::gerenciarViagem() {
    if (prepararViagem())
        ShowModal();
}
void TF_eDocBase::gerenciarNFSe(int32_t id_nota_fiscal) {
    if (!abaNFSe_->prepararNFSe(id_nota_fiscal))
        return;
    ShowModal();
    abaNFSe_->carregarModosNFSe();
}
// Only the value 1 turns the date check on. The date and the company are kept as given and are
// read later, by the check that send, resolve and cancel run first.
void TF_eDocBase::parametroControleDataFaturamento(int32_t pParametroDataFaturamento,
                                                   const std::string& pDataFaturamento,
                                                   int32_t pCodigoEmpresa) {
    vParametroDataFaturamento = pParametroDataFaturamento;
    vDataFaturamento = pDataFaturamento;
    vCodigoEmpresa = pCodigoEmpresa;
}
void TF_eDocBase::parametroControleCTe(double vEmitente_CTe) {
    vEmitenteCTe = vEmitente_CTe;
}
void TF_eDocBase::fncSetIdentificador(const std::string& pIdentificador) {
    vIdentificador = pIdentificador;
}
// Writes the same field as parametroControleCTe, so the later of the two calls stands.
void TF_eDocBase::fncSetEmitenteCTe(double pEmitente) {
    vEmitenteCTe = pEmitente;
}

void TF_eDocBase::exibirLog(const std::string& texto, TColor cor) {
    // Colour and style are set before the line is added, since they apply to the text inserted
    // next. Black text is plain and any other colour is bold.
    RichProgresso->SelAttributes->Color = cor;
    RichProgresso->SelAttributes->Style = cor == clBlack ? TFontStyles{} : TFontStyles{fsBold};
    RichProgresso->Lines->Add(texto);
    if (RichProgresso->CanFocus())
        RichProgresso->SetFocus();
    // For this country code a line with text is also shown in a dialog. Empty spacer lines are
    // left out, so the blank line before a finding opens no box.
    if (!texto.empty() && PaisEmpresa() == 5860)
        MessageDlg(std::string(TextosEdocJanela::kAvisoPais) + "\r" + texto, mtWarning, {mbOK});
    // Lets the new line be painted during a long operation, but also lets pending clicks and
    // timers run inside this call. Work that logs as it goes should therefore keep its buttons
    // disabled, as sending and resolving do.
    Application->ProcessMessages();
}

// Writes the audit row through a query of its own, so no open list is touched. A database error is
// turned into a red log line and does not stop the caller's operation.
void TF_eDocBase::Registra_Log_Retorno(const std::string& form, const std::string& action,
                                       const std::string& obs) {
    try {
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(eDocBaseSQL::LogRetorno);
        q.ParamByName("FORM").SetAsString(form);
        q.ParamByName("ACTION").SetAsString(action);
        q.ParamByName("OBS").SetAsString(obs);
        q.ExecSQL();
    } catch (const std::exception& e) {
        // An audit row that could not be written is said, never passed over.
        exibirLog("Não foi possível registrar o log de " + action + ": " + TraduzMensagemErro(e.what()),
                  clRed);
    }
}

// Switches the action buttons together. The communication-failure panel calls it with (false,
// true): everything in the first list goes off, and the five buttons of the second list, which are
// also in the first, come back on.
void TF_eDocBase::habilitaBotoes(bool habilitar, bool manterExtras) {
    for (TButton* b : {btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia, btnExporta,
                       btnInutiliza, btnEncerra, btnAtualizaStatus, btnObservacoesRomaneio, btnDocumentos,
                       btnTermoCompromisso, btnObservacoesCompraGado, btnComprovantes})
        b->Enabled = habilitar;
    if (!manterExtras)
        return;
    for (TButton* b : {btnObservacoesRomaneio, btnObservacoesCompraGado, btnDocumentos, btnTermoCompromisso,
                       btnComprovantes})
        b->Enabled = true;
    // The slip button may not exist in this window, hence the test. It is only ever switched on
    // here; turning the others off leaves it as it is.
    if (botaoBoletos_)
        botaoBoletos_->Enabled = true;
}

// Writes the selection of the showing tab and reopens Q_NFeSelecionada on it. The old values must
// go first, or notes of an earlier selection would stay in. The same dataset is returned each
// time, so a reference kept from an earlier call is reopened by the next one and loses its place;
// callers that walk it should collect the ids first.
db::TDataSet* TF_eDocBase::selecionarNFe() {
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    // The NF-e tab holds a single note, so its current row is the selection. The other three tabs
    // take theirs from what is marked in the grid.
    if (PageControl1->ActivePage() == TabSheetNFe && Q_NFe->Active() && !Q_NFe->IsEmpty())
        InsereClausulaIn(1, Q_NFe->FieldByName("ID_NOTA_FISCAL")->Value());
    else if (PageControl1->ActivePage() == TabSheetNFSe && Q_NFSe->Active())
        gravarSelecaoGrid(*cxGridNFSeDBTb, "ID_NOTA_FISCAL", nullptr);
    else if (PageControl1->ActivePage() == TabSheetOrdemCompra)
        selecaoEdoc_->gravarSelecaoOrdemCompra();
    else if (PageControl1->ActivePage() == TabSheetRomaneio)
        selecaoEdoc_->gravarSelecaoRomaneio();
    Q_NFeSelecionada->Close();
    Q_NFeSelecionada->Open();
    return Q_NFeSelecionada;
}

// Only the purchase-order and load-list tabs answer with a grid; callers must expect null on the
// others.
TcxGridTableView* TF_eDocBase::gridAtiva() {
    if (PageControl1->ActivePage() == TabSheetOrdemCompra)
        return grdOrdemCompraView;
    if (PageControl1->ActivePage() == TabSheetRomaneio)
        return grdRomaneioView;
    return nullptr;
}

void TF_eDocBase::marcarLista(db::TQuery& lista, TcxGridTableView& grade, const std::string& chave,
                              MarcacaoLista marcacao) {
    selecaoEdoc_->marcarLista(lista, grade, chave, marcacao);
}

void TF_eDocBase::btnExportaRomaneioExcelClick(rtl::TObject*) {
    if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
        ExportaGridExcel(grdRomaneio);
}

// Reads the note's number, series and access key from the database and copies them into the rows
// on screen, sparing a reopening of the lists. A note no longer found leaves them as they are.
void TF_eDocBase::atualizarDadosNFeGrid(db::TDataSet& query) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(eDocSQL::NumeracaoNFe);
    const rtl::Variant id = query.FieldByName("ID_NOTA_FISCAL")->Value();
    q.ParamByName("id_nota_fiscal").SetValue(id);
    q.Open();
    if (q.IsEmpty())
        return;
    auto copia = [&q](db::TDataSet& destino) {
        destino.Edit();
        // A field the target lacks is skipped, so the same copy serves lists with different
        // columns.
        for (const char* campo : {"NUMERO_DOCUMENTO", "SERIE", "CHAVE_ACESSO"})
            if (db::TField* f = destino.FindField(campo))
                f->SetValue(q.FieldByName(campo)->Value());
        destino.Post();
    };
    // The visible list is updated only if it is another dataset than query, which gets its own
    // copy below; this avoids writing one row twice. Locate also moves that list to the note.
    if (db::TQuery* lista = queryAtiva(); lista && lista != &query && lista->Locate("ID_NOTA_FISCAL", id))
        copia(*lista);
    copia(query);
    Application->ProcessMessages();
}

void TF_eDocBase::restaurarSelecao(db::TDataSet& dataset) {
    selecaoEdoc_->restaurarSelecao(dataset);
}

TFormaEmissao TF_eDocBase::formaEmissaoSelecionada() const {
    return modosEdoc_->formaEmissaoSelecionada();
}

std::string TF_eDocBase::motivoContingenciaSelecionado() const {
    return modosEdoc_->motivoContingenciaSelecionado();
}

void TF_eDocBase::carregarMotivosContingencia(const std::string& lista) {
    modosEdoc_->carregarMotivosContingencia(lista);
}

void TF_eDocBase::validarModo(const std::string& retorno) {
    modosEdoc_->validarModo(retorno);
}

bool TF_eDocBase::permiteContingenciaFSDA(double codigo_empresa) {
    return modosEdoc_->permiteContingenciaFSDA(codigo_empresa);
}

void TF_eDocBase::lembrarModoAplicado() {
    modosEdoc_->lembrarModoAplicado();
}

int TF_eDocBase::indiceModoAplicado() const {
    return modosEdoc_->indiceModoAplicado();
}

// Chooses wording and colour from the situation and the emission form. "C", "A" and a "P" under
// one of the four contingency forms give the short text in green; another "P", "D" or "G" gives
// the text with the return code in red; the rest give it in black.
void TF_eDocBase::exibirLogRetorno(const TRetornoManager& retorno, const std::string& prefixo) {
    const std::string& s = retorno.situacao;
    const std::string& f = retorno.descricaoFormaEmissao;
    const std::string curto = prefixo + ": " + retorno.numero_documento + " : " + retorno.descricaoRetorno;
    const std::string longo = prefixo + ": " + retorno.numero_documento + " : Código " +
                              rtl::Trim(retorno.codigoRetorno) + "  " + retorno.descricaoRetorno;
    // Must come before the next test, which takes any "P" and would turn a contingency note red.
    if ((s == "P" && (f == "FS-DA" || f == "DPEC" || f == "SCAN" || f == "EPEC")) || s == "C")
        exibirLog(curto, clGreen);
    else if (s == "P" || s == "D" || s == "G")
        exibirLog(longo, clRed);
    else if (s != "A")
        exibirLog(longo, clBlack);
    else
        exibirLog(curto, clGreen);
}

// Cuts the server's status reply into the labels and the mode box, and returns the mode's text.
// The keys are used up from left to right, each cut dropping what stands before it, so the steps
// must follow the reply's order. "AMBIENTE=Teste;MODOATUAL=EPEC;SCAN=" shows "Teste", returns
// "EPEC" and selects entry 3.
std::string TF_eDocBase::validarStatus(const std::string& retorno) {
    std::string s = rtl::Trim(rtl::StringReplace(retorno, "\r\n", " ", {rtl::rfReplaceAll}));
    // Deletes from the start up to the key's position plus extra. For "AMBIENTE=" at position 1, 1
    // + 8 removes exactly its nine characters. "SCAN=" with 8 and "NORMAL=" with 10 remove the key
    // and four more characters.
    auto corta = [&s](const std::string& chave, int extra) { rtl::Delete(s, 1, rtl::Pos(chave, s) + extra); };
    // Gives the text before a key, cleaned of separators, without removing it. A key that is not
    // found gives an empty text.
    auto antes = [&s](const std::string& chave) {
        int p = rtl::Pos(chave, s);
        return Limpa(p > 0 ? rtl::Copy(s, 1, p - 1) : std::string());
    };
    corta("AMBIENTE=", 8);
    lblAmbiente->Caption = antes("MODOATUAL");
    corta("MODOATUAL=", 9);
    const std::string modo = antes("SCAN=");
    // The numbers are positions in comboModo, so they must follow the order of its entries. A mode
    // that is not listed leaves the current entry selected.
    if (modo == "Normal")
        comboModo->ItemIndex = 0;
    else if (modo == "FSDA" || modo == "FS")
        comboModo->ItemIndex = 1;
    else if (modo == "SVCAN" || modo == "SVCRS")
        comboModo->ItemIndex = 2;
    else if (modo == "EPEC")
        comboModo->ItemIndex = 3;
    GroupBoxMotivoContingencia->Visible = comboModo->ItemIndex() != 0;
    corta("SCAN=", 8);
    lblScan->Caption = antes("NORMAL=");
    corta("NORMAL=", 10);
    lblSefaz->Caption = antes("[Estatística]");
    // Remembered only after the entry has been set, so that the applied mode is the server's and
    // not the one shown before.
    lembrarModoAplicado();
    return modo;
}

// The leading :: reaches the free function of the same name, which this member hides. The reason
// sent along is the one selected at the moment of the call.
void TF_eDocBase::setarFormaEmissaoNFe(int32_t id_nota, int forma_emissao) {
    ::setarFormaEmissaoNFe(id_nota, forma_emissao, motivoContingenciaSelecionado());
}

// Loads the parameters only when they are closed. An open query is kept, so it still holds the
// company it was loaded for.
void TF_eDocBase::abrirParametros() {
    if (!Q_Parametros->Active()) {
        ManagerAPI->codigoEmpresa = empresaAtiva();
        ManagerAPI->carregarParametros();
    }
}

// Tells whether the selected notes may go through the operation, where "E" is sending. Apart from
// the size limit, a failed check does not stop the next one, so the user can get several messages
// from one click. The selection must have been opened by selecionarNFe beforehand.
bool TF_eDocBase::verificaSelecaoEnvio(const std::string& operacao) {
    bool Result = true;
    if (Q_NFeSelecionada->IsEmpty()) {
        MessageDlg(TextosEdocJanela::kSelecioneNota, mtWarning, {mbOK});
        Result = false;
    }
    // Fifty notes pass and fifty-one are refused. This check returns at once, sparing the database
    // check on an oversized selection.
    if (operacao == "E" && Q_NFeSelecionada->RecordCount() > 50) {
        MessageDlg(TextosEdocJanela::kMaximo50, mtWarning, {mbOK});
        return false;
    }
    db::TQuery q(nullptr);
    q.SetDatabaseName("data_base");
    q.SQL().SetText(eDocBaseSQL::SituacaoSelecionada);
    q.ParamByName("operacao").SetAsString(operacao);
    q.Open();
    // The query looks for offending notes, so a single row is enough to refuse the whole
    // selection, and an empty result is the good case.
    if (!q.IsEmpty()) {
        MessageDlg(operacao == "E" ? TextosEdocJanela::kSomenteDigitacao
                                   : TextosEdocJanela::kSomenteProcessamento,
                   mtWarning, {mbOK});
        Result = false;
    }
    // Code 1 is the only emission form that can be sent without a reason; blanks alone do not
    // count as one.
    if (operacao == "E" && formaEmissaoSelecionada().codigo != 1 &&
        rtl::Trim(motivoContingenciaSelecionado()).empty()) {
        MessageDlg(TextosEdocJanela::kInformeMotivo, mtWarning, {mbOK});
        Result = false;
    }
    return Result;
}

// Fills the certificate labels for the given document type. Parameters should be loaded first if
// the company's own warning limit is to apply.
void TF_eDocBase::VerificaVencimentoCertificado(const std::string& tipo) {
    lblInfoCertificado->Caption = "";
    try {
        const rtl::TDateTime vencimento = vencimentoCertificado(tipo);
        // A zero date stands for no certificate found; the method stops before asking the database
        // for the days left.
        if (vencimento == 0) {
            lblInfoCertificado->Caption = TextosEdocJanela::kCertificadoNaoEncontrado;
            return;
        }
        // The server's reply carries the time of day; the in-process component's date is shown alone.
        lblInfoDataCertificado->Caption =
            Nativo ? rtl::DateToStr(vencimento) : rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", vencimento);
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(eDocBaseSQL::DiasCertificado);
        // The date travels as text, so this format and the one the statement reads have to stay
        // the same.
        q.ParamByName("data").SetAsString(rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", vencimento));
        q.Open();
        const int64_t dias = q.IsEmpty() ? 0 : q.FieldByName("DIAS")->Value().AsInteger(0);
        const int64_t limite = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                   ? Q_Parametros->FieldByName("QTD_DIAS_NOTIFICACAO")->Value().AsInteger(50)
                                   : 50;
        // With a limit of 50, 10 days left gives the countdown and 50 gives no text, as the limit
        // itself is outside. Zero and negative days have their own texts, and any value below the
        // limit also turns the date red.
        if (dias > 0 && dias < limite)
            lblInfoCertificado->Caption =
                "Faltam " + std::to_string(dias) + " Dia(s) para vencer o Certificado Digital!";
        else if (dias == 0)
            lblInfoCertificado->Caption = "O Certificado Digital Vence Hoje!";
        else if (dias < 0)
            lblInfoCertificado->Caption = "O Certificado Digital expirou!";
        if (dias < limite)
            lblInfoDataCertificado->Font->Color = clRed;
    } catch (const std::exception& e) {
        // Each manager points to where its certificate is kept.
        MessageDlg(std::string(Nativo ? TextosEdocJanela::kCertificadoErro
                                      : TextosEdocJanela::kCertificadoErroManager) +
                       "\r" + e.what(),
                   mtError, {mbOK});
    }
}

// The trip tab counts as a CT-e tab too. The page must be both visible and active, since a hidden
// page is not what the user is working on.
bool TF_eDocBase::abaCTeAtiva() const {
    return (TabSheetCTe->TabVisible() && PageControl1->ActivePage() == TabSheetCTe) ||
           (TabSheetViagem->TabVisible() && PageControl1->ActivePage() == TabSheetViagem);
}
bool TF_eDocBase::abaMDFeAtiva() const {
    return TabSheetMDFe->TabVisible() && PageControl1->ActivePage() == TabSheetMDFe;
}
bool TF_eDocBase::abaNFSeAtiva() const {
    return TabSheetNFSe->TabVisible() && PageControl1->ActivePage() == TabSheetNFSe;
}

// Asks the server whether it numbers this document type itself: "NFE" is requested at
// /ManagerAPIWeb/nfe/modo. Another type, such as "NFSE", gives an empty text without a request.
std::string TF_eDocBase::numeracaoAutomaticaManager(const std::string& tipo) {
    if (tipo != "NFCE" && tipo != "NFE" && tipo != "MDFE" && tipo != "CTE")
        return "";
    return valorRetorno(ManagerAPI->Get("/ManagerAPIWeb/" + rtl::LowerCase(tipo) + "/modo", "?GetConfig=1"),
                        "NumeroAutomatico");
}

void TF_eDocBase::validarDataFaturamentoRomaneio() {
    if (vParametroDataFaturamento != 1)
        return;
    // Walks the list shown in the grid, so each move also runs Q_RomaneioAfterScroll and the
    // cursor is left at the end. Only rows with emission form 1 are checked, and a missing exit
    // date is passed as an empty text.
    for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next())
        if (Q_Romaneio->FieldByName("FORMA_EMISSAO")->Value().AsInteger(0) == 1) {
            const db::TField* saida = Q_Romaneio->FieldByName("DATA_SAIDA_ENTRADA");
            validarDataFaturamento(this, vDataFaturamento,
                                   saida->IsNull() ? std::string() : rtl::DateToStr(saida->AsDateTime()),
                                   vCodigoEmpresa);
        }
}

// The selection is restored before the failure is logged. The blank red line sets the message
// apart from what the operation has already written.
void TF_eDocBase::registrarFalha(db::TDataSet& query, const std::string& texto) {
    restaurarSelecao(query);
    exibirLog("", clRed);
    exibirLog(texto, clRed);
}

bool TF_eDocBase::abaRomaneioAtiva() const {
    return TabSheetRomaneio->TabVisible() && PageControl1->ActivePage() == TabSheetRomaneio;
}

// Sends the selected notes with the steps around them in a fixed order. On the load-list tab,
// pre-authorisations and card payments are checked before anything is sent, while invoicing, slips
// and card capture follow the sending. Slips, the pallet voucher and monitoring come after that on
// any tab.
void TF_eDocBase::enviarNFeSelecionadas(db::TDataSet& query) {
    if (!verificaSelecaoEnvio("E"))
        return;
    // One try covers the whole sequence: an error in any step skips those after it and ends in the
    // log, and nothing already done is undone here.
    try {
        RichProgresso->Lines->Clear();
        if (abaRomaneioAtiva()) {
            faturamento_->supplierPay().validarPreAutorizacoesSupplierPay();
            faturamento_->cartao().consultarPagamentosCartao();
        }
        TRetornoManager retorno;
        abaNFe_->enviarLoteNFe(query, retorno);
        if (abaRomaneioAtiva()) {
            faturamento_->supplierPay().enviarFaturamentoSupplierPay();
            faturamento_->supplierPay().solicitarBoletosSupplierPay();
            faturamento_->cartao().capturarTransacoesCartao();
        }
        exibirLog("", clBlack);
        processarBoletosFaturamento(query);
        // Without a selected note the voucher step receives a null id and not a field read from an
        // empty dataset.
        documentosEdoc_->visualizarValePallet(Q_NFeSelecionada->Active() && !Q_NFeSelecionada->IsEmpty()
                                                  ? Q_NFeSelecionada->FieldByName("ID_NOTA_FISCAL")->Value()
                                                  : rtl::Variant());
        restaurarSelecao(query);
        if (utilizaSistemaMonitoramento)
            faturamento_->monitoramentoViagem().enviarXmlViagemMonitoramento();
        if (utilizaIntegracaoSafeTrace)
            faturamento_->monitoramentoViagem().enviarXmlSafeTraceRomaneios();
        if (faturamento_->monitoramentoViagem().integraMonitoramentoViagem())
            faturamento_->monitoramentoViagem().integrarMonitoramentoViagem();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        registrarFalha(query, e.what());
    }
}

void TF_eDocBase::btnEnviaClick(rtl::TObject*) {
    // The in-process manager does not send an NFC-e from this button, so the click ends before
    // dates are checked or buttons change.
    if (Nativo && Q_NFe->Active() && !Q_NFe->IsEmpty() &&
        Q_NFe->FieldByName("IS_NFCE")->Value().AsInteger(0) == 1) {
        MessageDlg(TextosEdocJanela::kEnvioNFCe, mtWarning, {mbOK});
        return;
    }
    validarDataFaturamentoRomaneio();
    // Refused after the date check but before the buttons are disabled, since Abort leaves by
    // exception and nothing would switch them back on.
    if (FSemControle) {
        MessageDlg(TextosEdocJanela::kEnvioSemControle, mtWarning, {mbOK});
        rtl::Abort();
    }
    habilitaBotoes(false, false);
    // The destructor enables the buttons again on any exit, so a send that throws does not leave
    // the window locked.
    struct Reabilita {
        TF_eDocBase* f;
        ~Reabilita() { f->habilitaBotoes(true, false); }
    } reabilita{this};
    despachoEdoc_->enviarFacade();
    if (TabSheetRomaneio->TabVisible()) {
        // The carrier's e-mail and the shipping files each get a freshly opened selection, because
        // the first step may have moved through the rows.
        faturamento_->transportadora().EnviarEmailTransportadora(*selecionarNFe());
        enviarArquivosExpedicao(*selecionarNFe());
    }
}

void TF_eDocBase::enviarArquivosExpedicao(db::TDataSet& notas) {
    TArquivoExpedicao expedicao;
    expedicao.porEmpresa = Nativo;
    expedicao.exibirLog = [this](const std::string& t, TColor c) { exibirLog(t, c); };
    // The note's own row of the load list names its order; a note the list does not hold takes the
    // current row's, as before.
    expedicao.numeroPedido = [this](double id_nota) {
        if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty())
            return std::string();
        // Lookup reads the order number without moving the grid's current row. Null covers both a
        // note the list does not hold and a row with no order number; either one takes the current
        // row's.
        const rtl::Variant pedido =
            Q_Romaneio->Lookup("ID_NOTA_FISCAL", rtl::Variant(id_nota), "NUMERO_PEDIDO");
        return pedido.IsNull() ? Q_Romaneio->FieldByName("NUMERO_PEDIDO")->AsString() : pedido.AsString();
    };
    expedicao.enviarArquivosExpedicao(notas);
}

// Keeps the same order of checks as sending: the NFC-e refusal, the dates, the control flag, and
// only then the buttons go off until the guard's destructor runs.
void TF_eDocBase::btnResolveClick(rtl::TObject*) {
    if (Nativo && Q_NFe->Active() && !Q_NFe->IsEmpty() &&
        Q_NFe->FieldByName("IS_NFCE")->Value().AsInteger(0) == 1) {
        MessageDlg(TextosEdocJanela::kResolverNFCe, mtWarning, {mbOK});
        return;
    }
    validarDataFaturamentoRomaneio();
    if (FSemControle) {
        MessageDlg(TextosEdocJanela::kResolverSemControle, mtWarning, {mbOK});
        rtl::Abort();
    }
    habilitaBotoes(false, false);
    struct Reabilita {
        TF_eDocBase* f;
        ~Reabilita() { f->habilitaBotoes(true, false); }
    } reabilita{this};
    despachoEdoc_->resolverFacade();
}

// Goes through the same date and control checks as sending, but does not switch the buttons off
// itself.
void TF_eDocBase::btnCancelaClick(rtl::TObject*) {
    validarDataFaturamentoRomaneio();
    if (FSemControle) {
        MessageDlg(TextosEdocJanela::kCancelamentoSemControle, mtWarning, {mbOK});
        rtl::Abort();
    }
    despachoEdoc_->cancelarFacade();
}

void TF_eDocBase::btnAtualizaStatusClick(rtl::TObject*) {
    despachoEdoc_->atualizarStatusFacade();
}

void TF_eDocBase::Q_NFeAfterOpen(db::TDataSet* DataSet) {
    // A query without this column, or with one that is not numeric, gives a null pointer and is
    // left unformatted.
    if (auto* f = dynamic_cast<db::TNumericField*>(DataSet->FindField("VALOR_TOTAL")))
        f->SetDisplayFormat("#,0.00");
}

void TF_eDocBase::Q_RomaneioAfterOpen(db::TDataSet* DataSet) {
    if (auto* f = dynamic_cast<db::TNumericField*>(DataSet->FindField("VALOR_TOTAL")))
        f->SetDisplayFormat("#,0.00");
    if (auto* f = dynamic_cast<db::TNumericField*>(DataSet->FindField("PESO_BRUTO")))
        f->SetDisplayFormat("#,0.000");
    // Keeps the first load list's number, as the query stands on its first row after opening;
    // gerenciarRomaneio uses it to look for the trip's CT-e. An empty list gives 0.
    vSequencialRomaneio =
        DataSet->IsEmpty() ? 0
                           : static_cast<int32_t>(DataSet->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger());
}

// Works once per start: it gives the refresh button back and then stops its own timer.
void TF_eDocBase::TimerAtualizaStatusTimer(rtl::TObject*) {
    btnAtualizaStatus->Enabled = true;
    TimerAtualizaStatus->Enabled = false;
}

void TF_eDocBase::btnContingenciaClick(rtl::TObject*) {
    // The pending-EPEC list is opened only from normal mode; in another mode the user is told and
    // Abort ends the click.
    if (rtl::UpperCase(formaEmissaoSelecionada().descricao) != "NORMAL") {
        MessageDlg(TextosEdocJanela::kContingenciaModoNormal, mtWarning, {mbOK});
        rtl::Abort();
    }
    auxiliaresEdoc_->abrirContingenciaEPEC();
}

// Refreshes the contingency indicators from the selected mode on each tick, by the same call that
// FormShow makes.
void TF_eDocBase::TimerStandByTimer(rtl::TObject*) {
    modosEdoc_->TrataIndicadoresContingencia(formaEmissaoSelecionada());
}

// Made on first use and kept for later calls. The window owns it, so the reference must not be
// held beyond the window's life, and the callbacks may capture this.
TOperacoesNFCe& TF_eDocBase::OperacoesNFCe() {
    if (!operacoesNFCe_) {
        operacoesNFCe_ = rtl::NewOwned<TOperacoesNFCe>(this, Nativo);
        operacoesNFCe_->OnLimparProgresso = [this] { RichProgresso->Lines->Clear(); };
        // Returns true when the reply reports an expired certificate, after the failure panel has
        // been shown; any other reply hides that panel again.
        operacoesNFCe_->OnCertificadoVencido = [this](const std::string& r) {
            return verificarCertificadoVencido(r);
        };
    }
    return *operacoesNFCe_;
}

void TF_eDocBase::carregarPreferenciasImpressao() {
    preferenciasImpressao_->carregarPreferenciasImpressao();
}

// Returns a reference into comprovantesEntrega_, so it is valid only while the window exists.
const std::string& TF_eDocBase::logoImpressosCTe() {
    return comprovantesEntrega_->logoImpressosCTe();
}

// Called with the whole selection after sending, and by btnGerarBoletoClick with a query of one
// note that holds only ID_NOTA_FISCAL, SITUACAO and CODIGO_EMPRESA. Work added on this path can
// rely on no other column.
void TF_eDocBase::processarBoletosFaturamento(db::TDataSet& query) {
    faturamento_->boletos().processarBoletosFaturamento(query);
}

void TF_eDocBase::cancelarFaturamentoSupplierPay(double id_nota_fiscal) {
    faturamento_->supplierPay().cancelarFaturamentoSupplierPay(id_nota_fiscal);
}

void TF_eDocBase::cancelarIntegracaoViagemMonitoramento() {
    faturamento_->monitoramentoViagem().cancelarIntegracaoViagemMonitoramento();
}

// As in setarFormaEmissaoNFe, the :: is needed to reach the free function behind a member of the
// same name.
void TF_eDocBase::enviarReclassificacaoWebhook(const std::string& AId_Reclassificacao,
                                               const std::string& AOperacao) {
    ::enviarReclassificacaoWebhook(AId_Reclassificacao, AOperacao);
}

void TF_eDocBase::depoisDeResolverNFe(db::TDataSet& notas) {
    faturamento_->depoisDeResolverNFe(notas);
}

std::string TF_eDocBase::baixarPdf(const std::string& caminho, const std::string& consulta,
                                   const std::string& nome) {
    return pdfEdoc_->baixarPdf(caminho, consulta, nome);
}

std::string TF_eDocBase::baixarPdfNFSe(db::TDataSet& nota) {
    return pdfEdoc_->baixarPdfNFSe(nota);
}

std::string TF_eDocBase::baixarPdfNFe(db::TDataSet& nota) {
    return pdfEdoc_->baixarPdfNFe(nota);
}

void TF_eDocBase::imprimirRelatorio(report::TQuickRep& relatorio, const std::string& titulo) {
    pdfEdoc_->imprimirRelatorio(relatorio, titulo);
}

void TF_eDocBase::imprimirArquivo(const std::string& arquivo) {
    pdfEdoc_->imprimirArquivo(arquivo);
}
