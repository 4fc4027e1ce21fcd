// The point of sale's emission modes at the server, the terminals' emission type with its log, the
// offline-contingency flag, the receipt re-send and NF-e sent through the point-of-sale road.
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfce/NFCeSQL.h"
#include "edoc/nfce/U_CupomRotinas.h"
#include "edoc/nfce/U_OperacoesNFCe.h"
#include "edoc/nfce/U_RetornoNFCe.h"
#include "edoc/nfce/U_TX2NFCe.h"
#include "frame/U_DURNA_Textos.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

// Returns the server's configuration text unparsed. It is the same request that
// numeracaoAutomaticaManager makes to read the NumeroAutomatico line.
std::string TOperacoesNFCe::ConsultaFormaEmissaoNFCE() {
    return Manager->Get("/ManagerAPIWeb/nfce/modo", "?GetConfig=1");
}

std::string TOperacoesNFCe::ConsultaFormaEmissaoNFE() {
    return Manager->Get("/ManagerAPIWeb/nfe/modo", "?GetConfig=1");
}

// The mode is translated by modoManagerNFCe and then encoded for the URL. A failure is shown in a
// dialog and not thrown, so the caller cannot tell from the call whether the mode changed.
void TOperacoesNFCe::SetarModoManagerNFCe(const std::string& modo) {
    try {
        Manager->Get("/ManagerAPIWeb/nfce/modo", "?modo=" + CodificaURL(modoManagerNFCe(modo)));
    } catch (const std::exception& E) {
        MessageDlg(std::string(TextosNFCe::kProblemasModo) + "\r" + E.what(), mtError, {mbOK});
    }
}

// Changes the NF-e mode and tells the user the result either way. An empty mode sends no request
// and shows nothing.
void TOperacoesNFCe::AlterarModoNFeParametros(const std::string& modo) {
    if (modo.empty())
        return;
    try {
        Manager->Get("/ManagerAPIWeb/nfe/modo", "?Modo=" + CodificaURL(modoManagerNFe(modo)));
        // The comparison ignores case: "Normal" is shown as it came, while any other mode, say
        // "X", is shown as "Contingência X".
        if (rtl::UpperCase(modo) != "NORMAL")
            MessageDlg(std::string(TextosNFCe::kModoAlterado) + "Contingência " + modo + "\r", mtInformation,
                       {mbOK});
        else
            MessageDlg(std::string(TextosNFCe::kModoAlterado) + modo, mtInformation, {mbOK});
    } catch (const std::exception& E) {
        MessageDlg(std::string(TextosNFCe::kProblemasModo) + "\r" + E.what(), mtError, {mbOK});
    }
}

// Returns the raw status reply, or an empty string when the certificate has expired, so callers
// must treat empty as that case. Other failures are thrown as rtl::Exception.
std::string TOperacoesNFCe::ConsultarStatusNFeParametros() {
    std::string retorno;
    try {
        retorno = Manager->Get("/ManagerAPIWeb/nfe/status");
        // Tested before validaException, so an expired certificate gives the empty answer even if
        // that check would throw on the same reply.
        if (certificadoVencido(retorno))
            return "";
        Manager->validaException(retorno);
        return retorno;
    } catch (const std::exception& E) {
        throw rtl::Exception(E.what());
    }
}

// Writes one emission type with its reason for the terminals of a company, over the connection
// that TipoConexao selects. Errors from the update are not caught here.
void TOperacoesNFCe::AtualizarTipoEmissaoPDVs(const std::string& TipoEmissao, TTipoConexao TipoConexao,
                                              double Codigo_Empresa, const std::string& Motivo_Contingencia,
                                              rtl::TDateTime Data_Contingencia) {
    // A date of 0 or below means no contingency date and is passed as an empty Variant. Otherwise
    // it goes as text in the format of DateTimeToStr.
    const rtl::Variant data =
        Data_Contingencia > 0 ? rtl::Variant(rtl::DateTimeToStr(Data_Contingencia)) : rtl::Variant();
    conexaoPorTipo(TipoConexao)
        .Execute(NFCeSQL::TipoEmissaoPDVs, {{"TIPO", TipoEmissao},
                                            {"DATA", data},
                                            {"MOTIVO", Motivo_Contingencia},
                                            {"EMPRESA", Codigo_Empresa}});
}

// Adds a log entry for a change of emission type. The reason is passed twice: as given, and as
// motivoLogOutroPDV derives it from the same reason and the terminal's number.
void TOperacoesNFCe::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario,
                                           double CodigoEmpresa, const std::string& Motivo,
                                           const std::string& Usuario, const std::string& ContingenciaForma,
                                           TTipoConexao TipoConexao) {
    conexaoPorTipo(TipoConexao)
        .Execute(NFCeSQL::LogTipoEmissao, {{"SEQ_PDV", SequencialPDV},
                                           {"MOTIVO", Motivo},
                                           {"MOTIVO_OUTROS", motivoLogOutroPDV(SequencialPDV, Motivo)},
                                           {"TIPO", TipoEmissao},
                                           {"USUARIO", Usuario},
                                           {"ID_USUARIO", IdUsuario},
                                           {"FORMA", ContingenciaForma},
                                           {"EMPRESA", CodigoEmpresa}});
}

// Expects text without accents, as ResolverNFCe returns it. "Data-Hora de Emissao atrasada"
// matches after upper-casing, but with "Emissão" it would not. A reply with neither phrase changes
// nothing.
void TOperacoesNFCe::TratarRejeicaoManagerNFCe(const std::string& retorno, double idCupom) {
    const std::string r = rtl::UpperCase(retorno);
    if (rtl::Pos("DATA-HORA DE EMISSAO ATRASADA", r) > 0 || rtl::Pos("ESPDMANNFCESTANDBYEXCEPTION", r) > 0)
        executarNoPDV(NFCeSQL::ContingenciaOfflineResolvida, {{"ID_CUPOM", idCupom}});
}

// Consults the server first and lets acaoReenvioNFCe choose the action from the server's state,
// the stored state and the ignored state. This keeps a receipt that was already authorised or
// cancelled there from being sent twice. A receipt without a key returns false, since there is
// nothing to ask about.
bool TOperacoesNFCe::ReenviarNFCe(double idCupom, TMemo* mmFita, TFormaEmissao FormaEmissaoSelecionada,
                                  const std::string& UserName, TTipoEnvioNFCe TipoEnvio,
                                  int32_t docPendente) {
    abrirCupom(idCupom);
    const std::string chave = Q_NFCe->FieldByName("CHAVE_ACESSO")->AsString();
    if (chave.empty())
        return false;
    const std::string situacao = Q_NFCe->FieldByName("SITUACAO")->AsString();
    const std::string ignorado = Q_NFCe->FieldByName("SITUACAO_CUPOM_IGNORADO")->AsString();
    TRetornoManager r = consultarNFeNFCeManager(chave, TipoEnvio, idCupom);
    switch (acaoReenvioNFCe(r.situacao, situacao, ignorado)) {
    case AcaoReenvioNFCe::Autorizar:
        // A receipt already stored as "A" is not written again, but the result is still true
        // because it is authorised.
        if (situacao != "A") {
            RegistrarLogNFCe(TextosNFCe::kAutorizadoSistema, mmFita, idCupom);
            setarSituacaoNFCeAutorizada(r);
            RegistrarLogNFCe(TextosNFCe::kAtualizacaoRealizada, mmFita, idCupom);
            RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        }
        return true;
    case AcaoReenvioNFCe::Cancelar:
        if (situacao != "C") {
            RegistrarLogNFCe(TextosNFCe::kCanceladoSistema, mmFita, idCupom);
            setarSituacaoNFCeCancelada(r.dataCancelamento, "Cancelamento da NFCe", UserName, idCupom);
            RegistrarLogNFCe(TextosNFCe::kAtualizacaoRealizada, mmFita, idCupom);
            RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        }
        // The cancellation is now in step with the server, yet the answer is false because the
        // receipt does not stand as issued.
        return false;
    case AcaoReenvioNFCe::Resolver: {
        // ResolverNFCe swallows errors of the resolve itself and may leave the receipt in "D" or
        // "P". The state is therefore consulted and stored once more below, and that last answer
        // decides the result.
        const std::string resposta = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
        // The offline-contingency flag is considered just for a pending document, that is, when
        // docPendente is 1.
        if (docPendente == 1)
            TratarRejeicaoManagerNFCe(resposta, idCupom);
        const TRetornoManager nova = consultarNFeNFCeManager(chave, TipoEnvio, idCupom);
        gravarSituacaoNFCe(nova, mmFita, TipoEnvio);
        return nova.situacao == "A";
    }
    // Reports without writing any state. True here means that the description does not read as an
    // exception, not that the receipt is authorised.
    case AcaoReenvioNFCe::Informar: {
        const TRetornoManager nova = consultarNFeNFCeManager(chave, TipoEnvio, idCupom);
        RegistrarLogNFCe(nova.descricaoRetorno, mmFita, idCupom);
        return !Manager->validaExceptionSemRetornarExcecao(nova.descricaoRetorno);
    }
    case AcaoReenvioNFCe::EnviarNovamente:
        // EnviarNFCe refuses a receipt in "P", so it goes to "D" first. EnviarNFCe opens the
        // receipt again and sees the new state.
        if (situacao == "P")
            setarSituacaoNFCeDigitacao(idCupom);
        return EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
    case AcaoReenvioNFCe::Anular:
        if (situacao == "P")
            setarSituacaoNFCeDigitacao(idCupom);
        // Whatever the stored state was, the receipt ends in "B", since this is the last write.
        setarSituacaoNFCeNaoTransmitida(idCupom);
        RegistrarLogNFCe(TextosNFCe::kAnulada, mmFita, idCupom);
        return false;
    }
    return false;
}

// Follows the same path as enviarNFCeManager on the NF-e routes, but hands its result back through
// retorno. Standard exceptions thrown inside the try end up as text in retorno.descricaoRetorno,
// which EnviarNFCe inspects.
void TOperacoesNFCe::enviarNFeManager(TMemo* mmFita, TFormaEmissao FormaEmissao, TRetornoManager& retorno,
                                      TTipoEnvioNFCe TipoEnvio, double idCupom) {
    // The handler is optional and runs outside the try, so an error it throws goes to the caller.
    if (OnLimparProgresso)
        OnLimparProgresso();
    try {
        // Comes before the state is set to "P", so a server that numbers by itself leaves the
        // receipt in "D".
        if (numeracaoAutomaticaManager("NFE") == "1")
            throw rtl::Exception(TextosNFCe::kNumeracaoAutomaticaNFe);
        rtl::TStringList texto;
        texto.Add("Formato=tx2");
        texto.Add("NumLote=" + rtl::FloatToStr(GerarNFCeNumeroLote(TeNFE)));
        RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, idCupom);
        RegistrarLogNFCe("Início do Envio da NFe a SEFAZ", mmFita, idCupom);
        RegistrarLogNFCe(" ", mmFita, idCupom);
        setarSituacaoNFCeProcessamento(idCupom);
        rtl::TStringList tx2;
        TNFCe nfce;
        nfce.id_NFCe = idCupom;
        // The same structure serves twice: it points at tx2 while the body is generated, then at
        // texto so that gravarTX2NFCe stores the full text with its header lines.
        nfce.NFCe = &tx2;
        nfce.TipoEnvio = TipoEnvio;
        TX2->gerarTX2NFCe(nfce, *Q_Parametros_NFCe_DBE, Ambiente.empty() ? ambienteServidor() : Ambiente,
                          [&](const std::string& linha) { escrever(mmFita, 0, linha, clRed); });
        texto.AddStrings(tx2);
        nfce.NFCe = &texto;
        gravarTX2NFCe(nfce);
        RegistrarLogNFCe("   Enviando arquivo...", mmFita, idCupom);
        RegistrarLogNFCe("   Aguardando retorno da SEFAZ...", mmFita, idCupom);
        rtl::TStringList campos;
        campos.Add(linhaFormulario("arquivo", texto.Text()));
        // As in the NFC-e send, this reply is checked after the consult, and not at all once the
        // receipt is authorised.
        const std::string retornoEnvio = Manager->Post("/ManagerAPIWeb/nfe/envia", campos);
        const std::string chaveArmazenada = Q_NFCe->FieldByName("CHAVE_ACESSO")->AsString();
        // The reply is read field by field as every receipt consult, so it asks for the status code too.
        const std::string consulta = Manager->Get(
            "/ManagerAPIWeb/nfe/consulta", "?&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,"
                                           "dtCancelamento,dtAutorizacao,nnf,serie,"
                                           "nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=chave=" +
                                               chaveParaURL(chaveArmazenada) + "&Ordem=handle%20desc");
        RegistrarLogNFCe("   Processando retorno da SEFAZ...", mmFita, idCupom);
        const auto campoChave = Manager->separarCampos(consulta);
        // Index 1 is the key because chave is second in the Campos list above; moving it there
        // would break this line. A reply that splits into fewer than two fields falls back to the
        // stored key.
        const std::string chave = campoChave.size() > 1 ? campoChave[1] : chaveArmazenada;
        retorno = interpretarRetornoNFCe(consulta, FormaEmissao.descricao, TipoEnvio, idCupom);
        GravarXMLRetornoSefaz(retorno.xmlDestinatario, consulta, idCupom);
        gravarSituacaoNFCe(retorno, mmFita, TipoEnvio);
        // Both checks wait until the answer and state are saved. If either throws, nothing is
        // printed and the message goes to the catch block.
        if (retorno.situacao != "A") {
            Manager->validaException(retorno.descricaoRetorno);
            Manager->validaException(retornoEnvio);
        }
        if (rtl::Trim(retorno.eMailEnviado) == "Sim")
            RegistrarLogNFCe("   E-mail enviado para: " + retorno.destinatariosEmail, mmFita, idCupom);
        if (retorno.situacao == "A") {
            escrever(mmFita, idCupom, "   Autorizado o uso da NFe", clGreen, true);
            ImprimirNFe_NFCeManagerEdoc("", chave, TipoEnvio, "I");
        } else if (FormaEmissao.codigo != 1 && (retorno.situacao == "R" || retorno.situacao == "ENVIADA" ||
                                                retorno.situacao == "REGISTRADA")) {
            // With a code other than 1, a document the server holds as "R", "ENVIADA" or
            // "REGISTRADA" is printed before its authorisation.
            escrever(mmFita, idCupom, "   " + retorno.descricaoRetorno, clGreen, true);
            ImprimirNFe_NFCeManagerEdoc("", chave, TipoEnvio, "I");
        } else {
            escrever(mmFita, idCupom, "   " + retorno.descricaoRetorno, clRed, true);
        }
    } catch (const std::exception& E) {
        escrever(mmFita, idCupom, std::string("   ") + E.what(), clRed, true);
        retorno.descricaoRetorno = E.what();
    }
    // These closing lines stand after the catch, so the log block is ended for failed sends too.
    RegistrarLogNFCe(" ", mmFita, idCupom);
    RegistrarLogNFCe("Término do Envio da NFe a SEFAZ", mmFita, idCupom);
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, idCupom);
}
