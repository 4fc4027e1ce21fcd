// The mode combo of both managers, for every tab: the mode applied remembered, the disabled picks, the
// change question, the mode reply, the FS-DA permission and the audit row of a change.
#include "edoc/ItensComboEdoc.h"
#include "edoc/window/C_eDoc.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

void TF_eDocBase::lembrarModoAplicado() {
    indiceModoAplicado_ = comboModo->ItemIndex() < 0 ? 0 : comboModo->ItemIndex();
    if (!itemDesabilitado(*comboModo, indiceModoAplicado_))
        comboModo->Tag = indiceModoAplicado_;
}

void TF_eDocBase::comboModoChange(rtl::TObject*) {
    if (vPermiteContigenciaFSDA)
        return;
    escolhaDesabilitada_ = itemDesabilitado(*comboModo, comboModo->ItemIndex());
    if (escolhaDesabilitada_)
        comboModo->ItemIndex = static_cast<int>(comboModo->Tag);
    else
        comboModo->Tag = comboModo->ItemIndex();
}

void TF_eDocBase::comboModoDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
    auto& combo = dynamic_cast<TComboBox&>(*Control);
    TCanvas& canvas = *combo.Canvas;
    const bool selecionado = State.Contains(odSelected);
    canvas.Brush->Style = bsSolid;
    canvas.FillRect(Rect);
    // Only a combo that holds FS-DA has it second; another second item is drawn as any other.
    if (Index == 1 && rtl::Pos("FS-DA", combo.Items->Get(Index)) == 1) {
        if (selecionado) {
            canvas.Brush->Color = clWhite;
            canvas.FillRect(Rect);
        }
        canvas.Font->Color = clGray;
    } else {
        canvas.Font->Color = selecionado ? clWhite : clBlack;
    }
    canvas.Brush->Style = bsClear;
    canvas.TextOut(Rect.Left, Rect.Top, combo.Items->Get(Index));
}

void TF_eDocBase::comboModoCloseUp(rtl::TObject*) {
    const int i = comboModo->ItemIndex();
    const bool fsda =
        std::exchange(escolhaDesabilitada_, false) ||
        (i >= 0 && i < comboModo->Items->Count() && rtl::Pos("FS-DA", comboModo->Items->Get(i)) == 1);
    // A refused FS-DA falls back to Normal; a No shows the transport's mode again, so the next sends stamp
    // the form of emission the transport really has.
    if (!vPermiteContigenciaFSDA && fsda) {
        comboModo->ItemIndex = 0;
        MessageDlg(TextosEdocJanela::kFSDADesabilitado, mtWarning, {mbOK});
        rtl::Abort();
    }
    if (MessageDlg(TextosEdocJanela::kMudarModo, mtConfirmation, mbYesNo) != mrYes) {
        comboModo->ItemIndex = indiceModoAplicado_;
        return;
    }
    alterarModoFacade();
}

void TF_eDocBase::validarModo(const std::string& retorno) {
    std::string s = retorno;
    const int p = ManagerAPI->delimitador.empty() ? 0 : rtl::Pos(ManagerAPI->delimitador, s);
    if (p > 0)
        rtl::Delete(s, 1, p + rtl::Length(ManagerAPI->delimitador) - 1);
    exibirLog(rtl::Trim(s), clBlack);
}

bool TF_eDocBase::permiteContingenciaFSDA(double codigo_empresa) {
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
    return q.IsEmpty() || q.Fields()[0]->Value().AsInteger(1) == 1;
}

void TF_eDocBase::Registra_Log_Retorno(const std::string& form, const std::string& action,
                                       const std::string& obs) {
    try {
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText("BEGIN INSERT INTO DURNA.LOG_DURNA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"
                        " VALUES (USER, SYSDATE, :FORM, :ACTION, :OBS); COMMIT; END;");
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
