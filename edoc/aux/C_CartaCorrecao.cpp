/*
 * Runs the correction-letter window of one NF-e, from the list of letters to sending, storing and
 * e-mailing a new one. gerenciarCCE has to come first, since it opens the note and sets the id the
 * other steps work on. A send goes through enviarCCE, which checks the note, transmits, stores the
 * letter, reopens the list on it and e-mails it. Derived windows do the transport and mailing in
 * virtual hooks; results come back through EstadoCCe(), xmlCarta_ and respostaEnvio_, which are
 * cleared before a send and read after it.
 */
#include "edoc/aux/C_CartaCorrecao.h"

#include "edoc/aux/CartaCorrecaoSQL.h"
#include "edoc/aux/U_CartaCorrecaoEletronicaDetalhe.h"
#include "frame/U_DURNA.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_CartaCorrecaoEletronicaDetalhe* F_CartaCorrecaoEletronicaDetalhe = nullptr;

namespace {

// The selected row's colours: white on dark blue.
constexpr TColor kSelecionada = static_cast<TColor>(0x6A240A);

} // namespace

TF_CartaCorrecaoBase::TF_CartaCorrecaoBase(rtl::TComponent* AOwner) : TF_EntryGrid5(AOwner) {
    ReadFormResource(*this, TF_CartaCorrecaoBase_Components::kResourceName,
                     TF_CartaCorrecaoBase_Components::Fields());
    using F = TF_CartaCorrecaoBase;
    BindHandlers(*this, {
                            {&F::OnShow, &F::FormShow},
                            {"B_Novo", &TSpeedButton::OnClick, &F::B_NovoClick},
                            {"btnReenviarEmail", &TSpeedButton::OnClick, &F::btnReenviarEmailClick},
                            {"ReenviarEmail1", &TMenuItem::OnClick, &F::btnReenviarEmailClick},
                            {"btnPreview", &TSpeedButton::OnClick, &F::btnPreviewClick},
                            {"Preview1", &TMenuItem::OnClick, &F::btnPreviewClick},
                            {"B_Print", &TSpeedButton::OnClick, &F::B_PrintClick},
                            {"MainTable", &db::TQuery::AfterOpen, &F::MainTableAfterOpen},
                            {"DBGrid1", &TDBGrid::OnDrawColumnCell, &F::DBGrid1DrawColumnCell},
                        });
    Q_NFe->SQL().SetText(CartaCorrecaoSQL::NFe);
    MainTable->SQL().SetText(CartaCorrecaoSQL::Cartas);
    Q_buscaEvento->SQL().SetText(CartaCorrecaoSQL::BuscaEvento);
    Q_Parametros->SQL().SetText(CartaCorrecaoSQL::Parametros);
    Q_UsuarioPreferencias->SQL().SetText(CartaCorrecaoSQL::UsuarioPreferencias);
    // One dialog serves the open letter windows. dialogo_ is set just in the window that made it,
    // so the destructor of a second window finds the link empty and leaves the dialog alone.
    if (!F_CartaCorrecaoEletronicaDetalhe) {
        F_CartaCorrecaoEletronicaDetalhe = NewForm<TF_CartaCorrecaoEletronicaDetalhe>(Application);
        dialogo_ = F_CartaCorrecaoEletronicaDetalhe;
    }
}

TF_CartaCorrecaoBase::~TF_CartaCorrecaoBase() {
    if (TF_CartaCorrecaoEletronicaDetalhe* dialogo = dialogo_.get())
        dialogo->Free();
}

void TF_CartaCorrecaoBase::gerenciarCCE(int32_t id_nota_fiscal, int16_t& qtdeCCe) {
    idNotaFiscal_ = id_nota_fiscal;
    Q_NFe->Close();
    Q_NFe->ParamByName("id_nota_fiscal").SetAsInteger(id_nota_fiscal);
    Q_NFe->Open();
    if (auto* valor = dynamic_cast<db::TNumericField*>(Q_NFe->FindField("VALOR_TOTAL")))
        valor->SetDisplayFormat(",0.00");
    // A note that is not found or whose SITUACAO is not "A" ends here. Abort raises the silent
    // exception, so the window is not shown and qtdeCCe keeps the caller's value.
    if (Q_NFe->IsEmpty() || Q_NFe->FieldByName("SITUACAO")->AsString() != "A") {
        Application->MessageBox(TextosCCe::kSomenteAutorizada, "Atenção", MB_ICONWARNING);
        rtl::Abort();
    }
    setaLabelsNotaEntradaSaida(static_cast<int>(Q_NFe->FieldByName("TIPO_DOCUMENTO")->Value().AsInteger(0)));
    reabrirCartas(rtl::Null);
    qtdeCCe = quantidadeCartas();
    lerProximoEvento();
    ShowModal();
    qtdeCCe = quantidadeCartas();
}

void TF_CartaCorrecaoBase::enviarCCE(double, std::string&, bool&) {}

void TF_CartaCorrecaoBase::SetParametroMensageiro(const std::string& vparam) {
    v_mensageiro = vparam;
}

std::string TF_CartaCorrecaoBase::getcStat() const {
    return EstadoCCe().cStat;
}

bool TF_CartaCorrecaoBase::getcStatusEmail() const {
    return EstadoCCe().statusEmail;
}

// Protocol and e-mail status start blank at each showing. The parameters are read for the note's
// company, so Q_NFe must be open by now; without a note empresa() answers 0.
void TF_CartaCorrecaoBase::FormShow(rtl::TObject* Sender) {
    TF_EntryGrid5::FormShow(Sender);
    EstadoCCe().protocolo.clear();
    EstadoCCe().statusEmail = false;
    Q_UsuarioPreferencias->Close();
    Q_UsuarioPreferencias->Open();
    Q_Parametros->Close();
    Q_Parametros->ParamByName("codigo_empresa").SetAsFloat(empresa());
    Q_Parametros->Open();
    Atualiza_Tela();
}

void TF_CartaCorrecaoBase::MainTableAfterOpen(db::TDataSet* DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    Atualiza_Tela();
}

// A row whose ID_NOTA_FISCAL_CCE is null is not a letter, the same rule quantidadeCartas counts
// by; print, resend and preview stay off for it.
void TF_CartaCorrecaoBase::Atualiza_Tela() {
    const bool carta = MainTable->Active() && !MainTable->IsEmpty() &&
                       !MainTable->FieldByName("ID_NOTA_FISCAL_CCE")->IsNull();
    for (TSpeedButton* b : {B_Print, btnReenviarEmail, btnPreview})
        b->Enabled = carta;
    for (TMenuItem* m : {Imprime1, ReenviarEmail1, Preview1})
        m->Enabled = carta;
}

void TF_CartaCorrecaoBase::setaLabelsNotaEntradaSaida(int tipo_documento) {
    lblCodigo->Caption = tipo_documento == 1 ? "Código Cliente" : "Código Fornecedor";
    lblData->Caption = tipo_documento == 1 ? "Data Saída" : "Data Entrada";
}

void TF_CartaCorrecaoBase::exibirLog(const std::string& texto, TColor cor) {
    TRichEdit& log = *F_CartaCorrecaoEletronicaDetalhe->logProgresso;
    log.SelAttributes->Color = cor;
    log.SelAttributes->Style = cor == clRed ? TFontStyles{fsBold} : TFontStyles{};
    log.Lines->Add(texto);
    if (F_CartaCorrecaoEletronicaDetalhe->Visible() && log.CanFocus())
        log.SetFocus();
    // Lets the log repaint during a long send. It also lets clicks through, which is why enviarCCE
    // calls habilitarControles(false) before its first log line.
    Application->ProcessMessages();
}

std::string TF_CartaCorrecaoBase::chaveAcesso() const {
    return Q_NFe->FieldByName("CHAVE_ACESSO")->AsString();
}

double TF_CartaCorrecaoBase::empresa() const {
    return Q_NFe->Active() && !Q_NFe->IsEmpty() ? Q_NFe->FieldByName("CODIGO_EMPRESA")->AsFloat() : 0.0;
}

std::string TF_CartaCorrecaoBase::xmlDaCarta() const {
    return MainTable->Active() && !MainTable->IsEmpty() ? MainTable->FieldByName("XML")->AsString()
                                                        : std::string();
}

int16_t TF_CartaCorrecaoBase::quantidadeCartas() const {
    int16_t n = 0;
    if (!MainTable->Active())
        return n;
    // Counting moves the list's own cursor, so the current letter's key is kept and found again
    // afterwards. With no key to return to, the cursor goes to the first row instead of staying at
    // the end.
    const rtl::Variant atual =
        MainTable->IsEmpty() ? rtl::Variant() : MainTable->FieldByName("ID_NOTA_FISCAL_CCE")->Value();
    for (MainTable->First(); !MainTable->Eof(); MainTable->Next())
        if (!MainTable->FieldByName("ID_NOTA_FISCAL_CCE")->IsNull())
            ++n;
    if (!atual.IsNull())
        MainTable->Locate("ID_NOTA_FISCAL_CCE", atual);
    else
        MainTable->First();
    return n;
}

void TF_CartaCorrecaoBase::reabrirCartas(const rtl::Variant& idCarta) {
    MainTable->Close();
    MainTable->ParamByName("id_nota_fiscal").SetAsFloat(idNotaFiscal_);
    MainTable->Open();
    if (!idCarta.IsNull())
        MainTable->Locate("ID_NOTA_FISCAL_CCE", idCarta);
    // Opening the table set the buttons for the first row; Locate may have moved since, so they
    // are set again.
    Atualiza_Tela();
}

void TF_CartaCorrecaoBase::lerProximoEvento() {
    Q_buscaEvento->Close();
    Q_buscaEvento->ParamByName("id_nota_fiscal").SetAsFloat(idNotaFiscal_);
    Q_buscaEvento->Open();
    // A null PROXIMO gives 1, the number of a first letter.
    idEvento = static_cast<int16_t>(Q_buscaEvento->FieldByName("PROXIMO")->Value().AsInteger(1));
}

void TF_CartaCorrecaoBase::B_NovoClick(rtl::TObject*) {
    F_CartaCorrecaoEletronicaDetalhe->limparFormulario();
    F_CartaCorrecaoEletronicaDetalhe->vEmpresa = static_cast<int32_t>(empresa());
    F_CartaCorrecaoEletronicaDetalhe->ShowModal();
    aposNovaCarta();
    Atualiza_Tela();
}

// Works on what the send left behind: idEvento, xmlCarta_ and the protocol in EstadoCCe(). The key
// is drawn from the sequence beforehand, so it can be answered without reading the row back. An
// error in the insert skips Commit and reaches enviarCCE.
double TF_CartaCorrecaoBase::gravarCarta(const std::string& texto) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(CartaCorrecaoSQL::Gravar);
    db::TransactionGuard tx(*q.Database());
    const double id = ProximoSequencial("DURNA_NFE.sq_nota_fiscal_cce");
    q.ParamByName("id_nota_fiscal_cce").SetAsFloat(id);
    q.ParamByName("id_nota_fiscal").SetAsFloat(idNotaFiscal_);
    q.ParamByName("texto_correcao").SetAsString(texto);
    q.ParamByName("sequencial_evento").SetAsInteger(idEvento);
    q.ParamByName("xml").SetAsString(xmlCarta_);
    q.ParamByName("numero_protocolo").SetAsString(EstadoCCe().protocolo);
    q.ExecSQL();
    tx.Commit();
    return id;
}

void TF_CartaCorrecaoBase::enviarCCE(rtl::TObject*) {
    TF_CartaCorrecaoEletronicaDetalhe& dialogo = *F_CartaCorrecaoEletronicaDetalhe;
    TEstadoCCe& estado = EstadoCCe();
    // Read afresh for each send, since a letter stored earlier in this window has used up the
    // former number.
    lerProximoEvento();
    estado.cStat.clear();
    // An old protocol left here would satisfy the check before gravarCarta and let a letter be
    // stored without a protocol of its own.
    estado.protocolo.clear();
    xmlCarta_.clear();
    respostaEnvio_.clear();
    dialogo.habilitarControles(false);
    dialogo.logProgresso->Lines->Clear();
    exibirLog(TextosCCe::kConfigurando, clBlack);
    exibirLog(TextosCCe::kConsultando, clBlack);
    // The text as typed is what gets stored; the transport receives it passed through
    // removeCaracteresEnter and trimmed.
    const std::string digitado = dialogo.cxMemoTextoCorrecao->Text();
    try {
        consultarNFeManagerEdoc();
        if (!notaAutorizada())
            throw rtl::Exception(estado.mensagem);
        // Transmission errors get their own message with the cause and end the send here, so
        // nothing is stored. The other failures go to the outer handler, which logs the cause in
        // red and shows a general message.
        try {
            transmitirCCe(rtl::Trim(removeCaracteresEnter(digitado)));
        } catch (const std::exception& e) {
            MessageDlg(std::string(TextosCCe::kProblemasEnvio) + "\n" + e.what(), mtError, {mbOK});
            dialogo.habilitarControles(true);
            return;
        }
        if (!notaAutorizada())
            throw rtl::Exception("    > " + estado.situacao + "\r\n    > " + estado.mensagem + "\r\r" +
                                 TextosCCe::kFalhaEnvio);
        // A letter is stored only with the protocol that proves it registered.
        if (rtl::Trim(estado.protocolo).empty())
            throw rtl::Exception(std::string(TextosCCe::kSemProtocolo) + "\r\r" + TextosCCe::kFalhaEnvio);
        const double id = gravarCarta(digitado);
        estado.cStat = "135";
        if (!respostaEnvio_.empty())
            exibirLog(respostaEnvio_, clBlack);
        exibirLog(TextosCCe::kEnviada, clBlack);
        // EnviarXMLCCeDestinatario reads the current row, so the list must stand on the new letter
        // first.
        reabrirCartas(rtl::Variant(id));
        EnviarXMLCCeDestinatario(false);
        dialogo.habilitarControles(true);
    } catch (const std::exception& e) {
        dialogo.habilitarControles(true);
        exibirLog(e.what(), clRed);
        MessageDlg(TextosCCe::kErroTransmissao, mtError, {mbOK});
    }
}

void TF_CartaCorrecaoBase::EnviarXMLCCeDestinatario(bool reenviandoEmail) {
    TEstadoCCe& estado = EstadoCCe();
    // Taken at the start because the stamp and the reopening at the end need this letter's key,
    // wherever the hooks leave the cursor.
    const rtl::Variant carta = MainTable->FieldByName("ID_NOTA_FISCAL_CCE")->Value();
    estado.statusEmail = false;
    prepararEmail();
    exibirLog(TextosCCe::kCarregandoEmail, clBlack);
    Q_DadosEmail->Close();
    Q_DadosEmail->ParamByName("codigo_entidade").SetValue(Q_NFe->FieldByName("CODIGO_ENTIDADE")->Value());
    if (db::TParam* p = Q_DadosEmail->Params().FindParam("codigo_empresa"))
        p->SetAsFloat(empresa());
    Q_DadosEmail->Open();
    if (Q_DadosEmail->IsEmpty()) {
        // On a resend the missing address raises and btnReenviarEmailClick shows it. After a new
        // letter it is just logged, as the letter is already stored and must not be reported as
        // failed.
        if (reenviandoEmail)
            throw rtl::Exception(TextosCCe::kSemEmails);
        exibirLog(TextosCCe::kSemEmails, clRed);
        return;
    }
    exibirLog(TextosCCe::kEnviandoXml, clBlack);
    // The closing message names just the last address: with two rows, enviarEmail runs for both
    // and the second is shown.
    std::string ultimo;
    for (Q_DadosEmail->First(); !Q_DadosEmail->Eof(); Q_DadosEmail->Next()) {
        ultimo = Q_DadosEmail->FieldByName("EMAIL")->AsString();
        exibirLog(TextosCCe::kConfigurandoEmail, clBlack);
        exibirLog(TextosCCe::kCarregandoParametros, clBlack);
        enviarEmail(ultimo);
    }
    if (reenviandoEmail)
        MessageDlg(TextosCCe::kEmailReenviado + ultimo, mtInformation, {mbOK});
    else
        exibirLog(TextosCCe::kXmlEnviadoPara + ultimo, clBlack);
    // Reached after the whole loop. If enviarEmail raises at one address, statusEmail stays false
    // and the stamp is not written, even when earlier addresses went through.
    estado.statusEmail = true;
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(CartaCorrecaoSQL::CarimbarEmail);
    db::TransactionGuard tx(*q.Database());
    q.ParamByName("id_nota_fiscal_cce").SetValue(carta);
    q.ExecSQL();
    tx.Commit();
    reabrirCartas(carta);
}

void TF_CartaCorrecaoBase::btnReenviarEmailClick(rtl::TObject*) {
    if (Application->MessageBox(TextosCCe::kReenviarPergunta, "Atenção", MB_ICONQUESTION + MB_YESNO) != IDYES)
        return;
    try {
        EnviarXMLCCeDestinatario(true);
    } catch (const std::exception& e) {
        MessageDlg(std::string(TextosCCe::kProblemasReenvio) + "\n" + e.what(), mtError, {mbOK});
    }
}

void TF_CartaCorrecaoBase::btnPreviewClick(rtl::TObject*) {
    visualizar();
}

void TF_CartaCorrecaoBase::B_PrintClick(rtl::TObject*) {
    imprimir();
}

void TF_CartaCorrecaoBase::DBGrid1DrawColumnCell(rtl::TObject*, const TRect& Rect, int DataCol,
                                                 TColumn* Column, TGridDrawState State) {
    // Selection wins over the red mark, so a letter not yet e-mailed shows white on blue while
    // selected.
    if (State.Contains(gdSelected)) {
        DBGrid1->Canvas->Font->Color = clWhite;
        DBGrid1->Canvas->Brush->Color = kSelecionada;
    } else {
        // A letter whose XML was never e-mailed stands out in red.
        const bool enviado = !rtl::Trim(MainTable->FieldByName("EMAIL")->AsString()).empty();
        DBGrid1->Canvas->Font->Color = enviado ? clBlack : clRed;
    }
    // Paints with the canvas font and brush as they stand, so it must follow the colour choice.
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}
