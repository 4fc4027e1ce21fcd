// The NF-e emission modes of both managers: the mode combo, applying a mode to the server or to the
// component, the mode reply, the FS-DA permission, the audit row and the complete send of EPEC notes.
#include <cstdint>
#include <memory>
#include <utility>

#include "edoc/nfe/U_GravacaoNFe.h"
#include "edoc/returns/U_RetornoSefaz.h"
#include "edoc/window/U_eDoc.h"
#include "edoc/window/U_eDoc_Nativo.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

// The name the server knows a mode by.
std::string ModoDoServidor(const std::string& modo) {
    if (modo == "FS-DA")
        return "FSDA";
    if (modo == "SVC-AN")
        return "SVCAN";
    if (modo == "SVC-RS")
        return "SVCRS";
    return modo;
}

void AvisoModoAlterado(const std::string& modo, bool contingencia) {
    if (contingencia)
        MessageDlg(std::string(TextosEdocJanela::kModoAlteradoContingencia) + modo + "\r" +
                       TextosEdocJanela::kInformeMotivoModo,
                   mtInformation, {mbOK});
    else
        MessageDlg(TextosEdocJanela::kModoAlterado + modo, mtInformation, {mbOK});
}

} // namespace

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

void TF_eDoc::alterarModoEmissaoNFe(const std::string& modo) {
    try {
        const std::string nome = ModoDoServidor(modo);
        RichProgresso->Lines->Clear();
        exibirLog("Solicitando alteração de modo ...", clBlack);
        const std::string retorno = ManagerAPI->Get("/ManagerAPIWeb/nfe/modo", "?Modo=" + nome);
        exibirLog("recuperando retorno ...", clBlack);
        ManagerAPI->validaException(retorno);
        validarModo(retorno);
        lembrarModoAplicado();
        Registra_Log_Retorno(Name(), "alterarModoEmissaoNFe", "Modo de Emissão alterado para " + nome);
        const bool contingencia = rtl::UpperCase(nome) != "NORMAL";
        GroupBoxMotivoContingencia->Visible = contingencia;
        AvisoModoAlterado(nome, contingencia);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(std::string(TextosEdocJanela::kErroModo) + "\r" + e.what(), mtError, {mbOK});
        // The server's actual mode again; a failure of that query stays in the log.
        comboModo->ItemIndex = indiceModoAplicado();
        try {
            abaNFe_->consultarStatusServicoNFe();
        } catch (const std::exception& erro) {
            exibirLog(erro.what(), clRed);
        }
    }
}

void TF_eDoc_Nativo::alterarModoEmissaoNFe(const std::string& modo) {
    try {
        const std::string nome = rtl::UpperCase(modo);
        if (nome == "NORMAL") {
            spdNFe->ModoOperacao = fiscal::moNormal;
            ComboBoxMotivoContingencia->ItemIndex = -1;
        } else if (nome == "EPEC") {
            spdNFe->ModoOperacao = fiscal::moEPEC;
        } else if (nome == "SVC-AN") {
            spdNFe->ModoOperacao = fiscal::moSVCAN;
        } else if (nome == "SVC-RS") {
            spdNFe->ModoOperacao = fiscal::moSVCRS;
        }
        const bool contingencia = spdNFe->ModoOperacao != fiscal::moNormal;
        GroupBoxMotivoContingencia->Visible = contingencia;
        lembrarModoAplicado();
        Registra_Log_Retorno(Name(), "alterarModoEmissaoNFe", "Modo de Emissão alterado para " + modo);
        AvisoModoAlterado(contingencia ? modo : std::string("Normal"), contingencia);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(std::string(TextosEdocJanela::kErroModo) + "\r" + e.what(), mtError, {mbOK});
        comboModo->ItemIndex = indiceModoAplicado();
    }
}

void TF_eDoc_Nativo::enviar_nfeEpec_completo(db::TDataSet& q_notas) {
    try {
        std::string lote;
        int quantidade = 0;
        for (; !q_notas.Eof(); q_notas.Next()) {
            lote += q_notas.FieldByName("ARQUIVO_NFE")->AsString();
            ++quantidade;
        }
        const std::string resposta = spdNFe->EnviarNF("1", lote);
        const TRetornoManager envio = lerRetornoEnvio(resposta);
        ManagerAPI->validaException(resposta);
        exibirLog("Processando retorno...", clBlack);
        if (envio.situacao != "103")
            return;
        const TRetornoRecibo recibo = lerRetornoRecibo(spdNFe->ConsultarRecibo(envio.recibo), quantidade);
        for (TRetornoManager prot : recibo.protNFe) {
            if (prot.chaveAcesso.empty() || !q_notas.Locate("CHAVE_ACESSO", prot.chaveAcesso))
                continue;
            const double id = q_notas.FieldByName("ID_NOTA_FISCAL")->AsFloat();
            if (!envio.recibo.empty())
                gravarNumeroRecibo(id, envio.recibo);
            prot.XML = std::make_shared<rtl::TStringList>();
            prot.XML->SetText(q_notas.FieldByName("ARQUIVO_NFE")->AsString());
            TRetornoManager retorno;
            interpretarRetornoNFe(id, prot, retorno, true, formaEmissaoSelecionada().descricao);
            abaNFe_->gravarSituacaoNFe(retorno, true);
            exibirLogRetorno(retorno, "NFe");
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(e.what());
    }
}
