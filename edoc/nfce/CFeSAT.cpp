// The CF-e SAT operations both managers offer a point-of-sale host: send, re-send (query first) and
// cancel, through the SAT client of the auxiliary library, each step written to the receipt's log.
#include "edoc/ClientesAuxiliares.h"
#include "edoc/nfce/TagsNFCeSQL.h"
#include "edoc/nfce/U_CupomRotinas.h"
#include "edoc/nfce/U_OperacoesNFCe.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

// Marks the receipt as in processing, sends it and logs the outcome in a colour. A standard
// exception raised during the send does not leave this method: its message is logged and returned
// in descricaoRetorno, so callers must look at situacao to learn whether the receipt was
// authorised.
TRetornoManager TOperacoesNFCe::EnviarCFeSAT(double id_Cupom, TMemo* mmFita,
                                             const TFormaEmissao& FormaEmissaoSelecionada,
                                             TTipoEnvioNFCe TipoEnvio) {
    TRetornoManager retorno;
    // The in-process manager sends no CF-e: the record goes back as it came.
    if (Nativo)
        return retorno;
    std::unique_ptr<ISAT> sat;
    TNFCe cfe;
    cfe.id_NFCe = id_Cupom;
    cfe.TipoEnvio = TipoEnvio;
    // Captures cfe by reference, so it deletes the object the pointer holds on leaving, including
    // one set during the send, and does so on every way out.
    rtl::ScopeExit liberaTx2([&cfe] { delete cfe.NFCe; });
    try {
        // Created inside the try, so a failure to get the client is logged and returned like a
        // failed send.
        sat = ClientesAuxiliaresEdoc().CriarSAT(id_Cupom, FtipoConexao);
        RegistrarLogNFCe("", mmFita, id_Cupom);
        RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, id_Cupom);
        RegistrarLogNFCe(TextosCFe::kInicioEnvio, mmFita, id_Cupom);
        RegistrarLogNFCe(" ", mmFita, id_Cupom);
        // Set before the send. If the send then raises, nothing in this method takes it back;
        // ReenviarCFe is what turns a receipt left in "P" back to typing.
        setarSituacaoNFCeProcessamento(id_Cupom);
        // Tests presence, not value: null gives 0 and anything else gives 1, even a stored zero.
        const int existeCST900 =
            valorNoPDV(tagsnfce::ExisteCST900, {{"P_ID_CUPOM", id_Cupom}}).IsNull() ? 0 : 1;
        RegistrarLogNFCe(TextosCFe::kEnviando, mmFita, id_Cupom);
        // The terminal's parameters as the caller's set-up opened them.
        retorno = sat->enviarCFESat(
            existeCST900, cfe, Q_Parametros_NFCe_DBE->Active() ? Q_Parametros_NFCe_DBE : nullptr, mmFita);
        RegistrarLogNFCe(TextosCFe::kAguardando, mmFita, id_Cupom);
        RegistrarLogNFCe(TextosCFe::kProcessando, mmFita, id_Cupom);
        const std::string& s = retorno.situacao;
        // Authorised is green. With form 1 any other answer is red; with another form "R" and "C"
        // are green and the rest red. So "R" shows red under form 1 and green under form 2.
        if (s == "A")
            escrever(mmFita, id_Cupom, TextosCFe::kAutorizado, clGreen, true);
        else if (FormaEmissaoSelecionada.codigo == 1 || (s != "R" && s != "A" && s != "C"))
            escrever(mmFita, id_Cupom, "   " + retorno.descricaoRetorno, clRed, true);
        else
            escrever(mmFita, id_Cupom, "   " + retorno.descricaoRetorno, clGreen, true);
    } catch (const std::exception& e) {
        escrever(mmFita, id_Cupom, std::string("   ") + e.what(), clRed, true);
        // The situation stays unset unless the answer had already arrived, so ReenviarCFe reports
        // false for a send that failed.
        retorno.descricaoRetorno = e.what();
    }
    // Placed after the catch so that the log block is closed on success and on failure alike.
    RegistrarLogNFCe(" ", mmFita, id_Cupom);
    RegistrarLogNFCe(TextosCFe::kTerminoEnvio, mmFita, id_Cupom);
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, id_Cupom);
    return retorno;
}

// Answers true when the SAT already holds the receipt as authorised or cancelled, or when the new
// send is authorised. The last two parameters are ignored; the send always goes as TeCFE.
bool TOperacoesNFCe::ReenviarCFe(double idCupom, TMemo* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 const std::string&, TTipoEnvioNFCe) {
    // Must come first, as the tests below read SITUACAO from Q_NFCe.
    abrirCupom(idCupom);
    TRetornoManager r;
    try {
        std::unique_ptr<ISAT> sat = ClientesAuxiliaresEdoc().CriarSAT(idCupom, FtipoConexao);
        r = sat->ConsultarCFeSAT();
    } catch (const TRegistroNaoEncontrado&) {
        // Not in the SAT: sent again below.
    } catch (const std::exception& e) {
        // Any other failure stops before the send: without knowing whether the SAT has the
        // receipt, a second send could register it twice.
        throw rtl::Exception(e.what());
    }
    if (r.situacao == "A" || r.situacao == "C") {
        RegistrarLogNFCe(TextosNFCe::kAtualizacaoRealizada, mmFita, idCupom);
        RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        // The row was opened before the query, so it is read again only when its situation differs
        // from the SAT's.
        if (Q_NFCe->FieldByName("SITUACAO")->AsString() != r.situacao)
            abrirCupom(idCupom);
        return true;
    }
    // A receipt left in processing goes back to typing first; EnviarCFeSAT then marks it as
    // processing again.
    if (Q_NFCe->FieldByName("SITUACAO")->AsString() == "P")
        setarSituacaoNFCeDigitacao(idCupom);
    const TRetornoManager enviado = EnviarCFeSAT(idCupom, mmFita, FormaEmissaoSelecionada, TeCFE);
    return !Nativo && enviado.situacao == "A";
}

// Writes the cancellation to the database first and asks the SAT second, within one point-of-sale
// transaction that is confirmed only when the SAT answers "C".
void TOperacoesNFCe::CancelarCFe(double id_Cupom, const std::string& chave_Acesso,
                                 const std::string& Justificativa, TMemo* mmFita, const std::string& UserName,
                                 TTipoEnvioNFCe) {
    // Outside the try: a failure here goes straight to the caller, before any log line or
    // transaction exists.
    std::unique_ptr<ISAT> sat = ClientesAuxiliaresEdoc().CriarSAT(id_Cupom, FtipoConexao);
    const std::string palavra = "CFe";
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, id_Cupom);
    RegistrarLogNFCe("Cancelando " + palavra + "...", mmFita, id_Cupom);
    auto fim = [&] { escrever(mmFita, id_Cupom, TextosNFCe::kSeparador, clBlack); };
    // Closed before the connection and parameter change, so that Open runs the query for this
    // receipt and not the previous one.
    Q_Cancelamento_NFCe->Close();
    Q_Cancelamento_NFCe->SetConnection(&ConexaoPDV());
    Q_Cancelamento_NFCe->ParamByName("P_ID_CUPOM").SetAsFloat(id_Cupom);
    Q_Cancelamento_NFCe->Open();
    if (Q_Cancelamento_NFCe->FieldByName("SITUACAO")->AsString() != "A") {
        MessageDlg(TextosCFe::kSomenteAutorizada, mtWarning, {mbOK});
        fim();
        return;
    }
    // Started only after the situation check, so the early return above leaves no transaction
    // open.
    DM_PontoVenda->IniciaTransacaoFD();
    try {
        if (verificarFechamentoCaixa(id_Cupom))
            throw rtl::Exception(TextosNFCe::kFechamentoCaixa);
        setarSituacaoNFCeCancelada(rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", fDataServidor()), Justificativa,
                                   UserName, id_Cupom);
        // The person's justification, not a fixed text, goes to the SAT.
        const TRetornoManager r = sat->CancelarCFESAT(chave_Acesso, Justificativa);
        if (r.situacao == "C") {
            escrever(mmFita, id_Cupom, "   Evento Registrado e Vinculado a " + palavra + "!", clGreen, true);
            DM_PontoVenda->ConfirmaTransacaoFD();
        } else {
            escrever(mmFita, id_Cupom, "   " + r.descricaoRetorno, clRed, true);
            DM_PontoVenda->DesfazTransacaoFD();
        }
    } catch (const std::exception& e) {
        const std::string texto = e.what();
        // Undone before the dialog, so that no transaction stays open while the message waits for
        // the user.
        DM_PontoVenda->DesfazTransacaoFD();
        MessageDlg(TextosNFCe::kErroCancelamento + texto, mtError, {mbOK});
        escrever(mmFita, id_Cupom, "   " + texto, clRed, true);
        fim();
        // Only the in-process manager stops the caller, through the silent abort. Otherwise the
        // method returns normally, and the failure is known from the dialog and the log alone.
        if (Nativo)
            rtl::Abort();
        return;
    }
    fim();
}
