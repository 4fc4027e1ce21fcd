/*
 * Turns the mode combo's current item into a form of emission and guards each change of it. A pick
 * passes through the change handler, which may put it back, and then through the close-up, which
 * refuses it, asks, or hands the change to the action row. The two share a flag for a refused
 * pick, the combo's Tag for the last enabled item and the index of the mode applied. The EPEC
 * methods rest on the company parameters instead: these decide whether the standby timer runs and
 * the pending alert is refreshed.
 */
#include "edoc/window/ModosEdoc.h"

#include "edoc/ItensComboEdoc.h"
#include "edoc/TextosEdocJanela.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/window/DespachoEdoc.h"
#include "edoc/window/eDocBaseSQL.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

// The FS-DA permission is bound by reference to the context's state, so a value set there later is
// seen here.
ModosEdoc::ModosEdoc(IContextoAbaEdoc& contexto, DespachoEdoc& despacho)
    : AbaEdoc(contexto), despacho_(despacho),
      vPermiteContigenciaFSDA(contexto.Estado().vPermiteContigenciaFSDA) {}

void ModosEdoc::lembrarModoAplicado() {
    // No selection (-1) is remembered as item 0.
    indiceModoAplicado_ = comboModo->ItemIndex() < 0 ? 0 : comboModo->ItemIndex();
    // Tag is where a disabled pick returns to, so a disabled item must not get into it.
    if (!itemDesabilitado(*comboModo, indiceModoAplicado_))
        comboModo->Tag = indiceModoAplicado_;
}

void ModosEdoc::comboModoChange(rtl::TObject*) {
    if (vPermiteContigenciaFSDA)
        return;
    escolhaDesabilitada_ = itemDesabilitado(*comboModo, comboModo->ItemIndex());
    // ItemIndex is already back on an enabled item when the list closes; only the flag still tells
    // the close-up what was picked.
    if (escolhaDesabilitada_)
        comboModo->ItemIndex = static_cast<int>(comboModo->Tag);
    else
        comboModo->Tag = comboModo->ItemIndex();
}

void ModosEdoc::comboModoDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
    auto& combo = dynamic_cast<TComboBox&>(*Control);
    TCanvas& canvas = *combo.Canvas;
    const bool selecionado = State.Contains(odSelected);
    canvas.Brush->Style = bsSolid;
    canvas.FillRect(Rect);
    // Only a combo that holds FS-DA has it second; another second item is drawn as any other.
    if (Index == 1 && rtl::Pos("FS-DA", combo.Items->Get(Index)) == 1) {
        // The white fill covers the selection colour, so FS-DA doesn't look selectable even under
        // the cursor.
        if (selecionado) {
            canvas.Brush->Color = clWhite;
            canvas.FillRect(Rect);
        }
        canvas.Font->Color = clGray;
    } else {
        canvas.Font->Color = selecionado ? clWhite : clBlack;
    }
    // The fill needs a solid brush; the text needs a clear one, or it would paint its own
    // background.
    canvas.Brush->Style = bsClear;
    canvas.TextOut(Rect.Left, Rect.Top, combo.Items->Get(Index));
}

void ModosEdoc::comboModoCloseUp(rtl::TObject*) {
    const int i = comboModo->ItemIndex();
    const bool fsda =
        std::exchange(escolhaDesabilitada_, false) ||
        (i >= 0 && i < comboModo->Items->Count() && rtl::Pos("FS-DA", comboModo->Items->Get(i)) == 1);
    // A refused FS-DA falls back to Normal; a No shows the transport's mode again, so the next sends stamp
    // the form of emission the transport really has.
    if (!vPermiteContigenciaFSDA && fsda) {
        // Abort ends the handler by exception, so neither the question nor the mode change below
        // is reached.
        comboModo->ItemIndex = 0;
        MessageDlg(TextosEdocJanela::kFSDADesabilitado, mtWarning, {mbOK});
        rtl::Abort();
    }
    if (MessageDlg(TextosEdocJanela::kMudarModo, mtConfirmation, mbYesNo) != mrYes) {
        comboModo->ItemIndex = indiceModoAplicado_;
        return;
    }
    despacho_.alterarModoFacade();
}

void ModosEdoc::validarModo(const std::string& retorno) {
    std::string s = retorno;
    // With the delimiter "|", "OK|Normal" gives p = 3 and loses three characters, leaving
    // "Normal". Without a delimiter the whole reply is logged.
    const int p = ManagerAPI->delimitador.empty() ? 0 : rtl::Pos(ManagerAPI->delimitador, s);
    if (p > 0)
        rtl::Delete(s, 1, p + rtl::Length(ManagerAPI->delimitador) - 1);
    exibirLog(rtl::Trim(s), clBlack);
}

bool ModosEdoc::permiteContingenciaFSDA(double codigo_empresa) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "/*PRG# 6773*/ SELECT NVL(P.PERMITE_CONTIGENCIA_FSDA, 1) PERMITE FROM DURNA_VEN.PARAMETROS P"
        " WHERE P.CODIGO_EMPRESA = :codigo_empresa");
    q.ParamByName("codigo_empresa").SetAsFloat(codigo_empresa);
    q.Open();
    // The server manager reads a company it has no sales parameters for as an error, not as permission.
    if (q.IsEmpty() && !Nativo)
        throw db::EDatabaseError(TextosEdocJanela::kSemParametrosComerciais +
                                 rtl::FloatToStr(codigo_empresa));
    // A null column is already 1 through the NVL, and a company without a row is allowed too once
    // the check above has passed.
    return q.IsEmpty() || q.Fields()[0]->Value().AsInteger(1) == 1;
}

TFormaEmissao ModosEdoc::formaEmissaoSelecionada() const {
    const int i = comboModo->ItemIndex();
    const std::string texto =
        i >= 0 && i < comboModo->Items->Count() ? comboModo->Items->Get(i) : std::string();
    // The in-process manager goes by the item's text, the server manager by the second position
    // alone, so the order of the combo's items matters there.
    const bool fsda = Nativo ? texto == "FS-DA" : comboModo->ItemIndex() == 1;
    if (fsda)
        return {5, "FS-DA", ""};
    if (texto == "SVC-AN")
        return {6, "SVC-AN", ""};
    if (texto == "SVC-RS")
        return {7, "SVC-RS", ""};
    if (texto == "EPEC")
        return {4, "EPEC", ""};
    // An item not matched above, or no selection, counts as Normal.
    return {1, "Normal", ""};
}

std::string ModosEdoc::motivoContingenciaSelecionado() const {
    return ComboBoxMotivoContingencia->Text();
}

void ModosEdoc::carregarMotivosContingencia(const std::string& lista) {
    ComboBoxMotivoContingencia->Items->Clear();
    std::string resto = lista;
    // "A; ;B" adds "A" and "B": blank parts are dropped. The last part has no semicolon, so the
    // whole rest is deleted, which ends the loop.
    while (!rtl::Trim(resto).empty()) {
        int p = rtl::Pos(";", resto);
        std::string parte = p > 0 ? rtl::Copy(resto, 1, p - 1) : resto;
        if (!rtl::Trim(parte).empty())
            ComboBoxMotivoContingencia->Items->Add(rtl::Trim(parte));
        rtl::Delete(resto, 1, p > 0 ? p : rtl::Length(resto));
    }
    ComboBoxMotivoContingencia->ItemIndex = -1;
}

void ModosEdoc::HabilitarControleContingenciaEPEC(bool Habilitar) {
    if (!Q_Parametros->Active()) {
        ManagerAPI->codigoEmpresa = empresaAtiva();
        ManagerAPI->carregarParametros();
    }
    if (Q_Parametros->IsEmpty() ||
        Q_Parametros->FieldByName("ATIVA_CONTROLE_EPEC")->Value().AsInteger(0) != 1) {
        // A control left off in the parameters stops the timer whatever `Habilitar` says.
        TimerStandBy->Enabled = false;
        return;
    }
    const int64_t intervalo = Q_Parametros->FieldByName("CONTROLE_EPEC_INTERVALO")->Value().AsInteger(0);
    if (intervalo == 0) {
        TimerStandBy->Enabled = false;
        MessageDlg(TextosEdocJanela::kIntervaloEPEC, mtWarning, {mbOK});
        rtl::Abort();
    }
    // The parameter is in minutes and the timer in milliseconds: 5 becomes 300000.
    TimerStandBy->Interval = static_cast<int>(intervalo * 60000);
    TimerStandBy->Enabled = Habilitar;
}

void ModosEdoc::TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao) {
    abrirParametros();
    // For a form other than Normal (code 1), or with the control off, the alert panel stays as it
    // was.
    if (Forma_Emissao.codigo != 1 || Q_Parametros->IsEmpty() ||
        Q_Parametros->FieldByName("ATIVA_CONTROLE_EPEC")->Value().AsInteger(0) != 1)
        return;
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(eDocBaseSQL::PendentesEPEC);
    q.ParamByName("codigo_empresa").SetAsFloat(Q_Parametros->FieldByName("CODIGO_EMPRESA")->AsFloat());
    q.Open();
    const int64_t n = q.Fields()[0]->Value().AsInteger(0);
    lblTextoDocumentosPendentes->Caption =
        rtl::StringReplace(TextosEdocJanela::kPendentesEPEC, "%s", std::to_string(n), {});
    pnlAlerta->Visible = n > 0;
    pnlAlerta->Enabled = pnlAlerta->Visible();
}
