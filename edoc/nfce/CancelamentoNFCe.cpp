// Receipt cancellation, number voiding, printing and preview, e-mail and XML recovery.
#include <filesystem>

#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfce/NFCeSQL.h"
#include "edoc/nfce/U_CupomRotinas.h"
#include "edoc/nfce/U_OperacoesNFCe.h"
#include "edoc/nfce/U_RetornoNFCe.h"
#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_Textos.h"
#include "platform/print/Printing.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

// The answer of a cancellation or a voiding: first field, second field, the rest.
TRetornoManager tresCamposNFCe(const std::string& retorno, const std::string& delimitador) {
    // With "|" as delimiter, "123|135|Evento|ok" gives protocol "123", code "135" and description
    // "Evento|ok". If the delimiter is empty or absent, the whole text becomes the protocol and
    // the other two stay empty. The situation is not filled in.
    TRetornoManager r;
    std::string resto = retorno;
    auto proximo = [&]() {
        // Positions count from 1: for "123|135" p is 4, so the field is the first 3 characters and
        // the remainder starts at 5.
        const int p = delimitador.empty() ? 0 : rtl::Pos(delimitador, resto);
        std::string campo = p == 0 ? resto : rtl::Copy(resto, 1, p - 1);
        resto = p == 0 ? "" : rtl::Copy(resto, p + rtl::Length(delimitador));
        return campo;
    };
    // The order of the calls is the order of the fields, since each one shortens resto.
    r.protocolo = proximo();
    r.codigoRetorno = proximo();
    r.descricaoRetorno = resto;
    return r;
}

} // namespace

bool TOperacoesNFCe::verificarFechamentoCaixa(double id_cupom) {
    // A null count is taken as 0, meaning no closing holds the receipt.
    return valorNoPDV(NFCeSQL::FechamentosCupom, {{"ID_CUPOM", id_cupom}}).AsInteger(0) > 0;
}

void TOperacoesNFCe::setarSituacaoNFCeCancelada(const std::string& data, const std::string& motivo,
                                                const std::string& usuario, double id_cupom) {
    // Both statements join the point of sale's transaction, so that a refusal undoes them together.
    executarNoPDV(NFCeSQL::Cancelada,
                  {{"DATA", data}, {"MOTIVO", motivo}, {"USUARIO", usuario}, {"ID_CUPOM", id_cupom}});
    executarNoPDV(NFCeSQL::RecebimentosCancelados, {{"ID_CUPOM", id_cupom}});
}

// The first parameter is ignored; the receipt is found by id_cupom alone.
void TOperacoesNFCe::setarProtocoloCancelamentoNFCe(const std::string&, const std::string& protocolo,
                                                    double id_cupom) {
    executarNoPDV(NFCeSQL::ProtocoloCancelamento, {{"PROTOCOLO", protocolo}, {"ID_CUPOM", id_cupom}},
                  TextosNFCe::kErroProtocoloCancelamento);
}

// Cancels in the database, posts the request to the manager and then consults the document; that
// last answer, not the reply to the request, decides between confirming and undoing. Unlike
// CancelarCFe, an error always ends in an abort after the user has been told.
void TOperacoesNFCe::CancelarNFCe(double id_Cupom, const std::string& chave_Acesso,
                                  const std::string& Justificativa, TMemo* mmFita,
                                  const std::string& UserName, TTipoEnvioNFCe TipoEnvio) {
    const std::string palavra = TipoEnvio == teNFCE ? "NFCe" : "NFe";
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, id_Cupom);
    RegistrarLogNFCe("Cancelando " + palavra + "...", mmFita, id_Cupom);
    // Closed first so that Open runs again with this receipt's id on the point-of-sale connection.
    Q_Cancelamento_NFCe->Close();
    Q_Cancelamento_NFCe->SetConnection(&ConexaoPDV());
    Q_Cancelamento_NFCe->ParamByName("P_ID_CUPOM").SetAsFloat(id_Cupom);
    Q_Cancelamento_NFCe->Open();
    auto fim = [&] { escrever(mmFita, id_Cupom, TextosNFCe::kSeparador, clBlack); };
    // Checked before the transaction starts, so this return has nothing to undo.
    if (Q_Cancelamento_NFCe->FieldByName("SITUACAO")->AsString() != "A") {
        MessageDlg(TextosNFCe::kSomenteAutorizada, mtWarning, {mbOK});
        fim();
        return;
    }
    // The request is sent with the key stored on the receipt, while the later consult uses the
    // chave_Acesso argument; both must name the same document.
    const std::string chaveArmazenada = Q_Cancelamento_NFCe->FieldByName("CHAVE_ACESSO")->AsString();
    DM_PontoVenda->IniciaTransacaoFD();
    try {
        // Throwing inside the try sends a closed cash register through the same path as other
        // errors: undo, dialog, log and abort.
        if (verificarFechamentoCaixa(id_Cupom))
            throw rtl::Exception(TextosNFCe::kFechamentoCaixa);
        // Written before the post, so a database failure leaves the server unasked and a refusal
        // by the server can still be undone here.
        setarSituacaoNFCeCancelada(rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", fDataServidor()), Justificativa,
                                   UserName, id_Cupom);
        rtl::TStringList campos;
        // Two fields in one line: each value is encoded on its own because the "&" and "=" between
        // them must stay as separators.
        campos.Add("ChaveNota=" + CodificaURL(chaveParaURL(chaveArmazenada)) +
                   "&Justificativa=" + CodificaURL(Justificativa));
        campos.Add(linhaFormulario("CNPJ", Q_Parametros_NFCe_DBE->FieldByName("CNPJ")->AsString()));
        campos.Add(linhaFormulario("Grupo", Q_Parametros_NFCe_DBE->FieldByName("EDOC_GRUPO")->AsString()));
        const std::string retorno = Manager->Post(caminho(TipoEnvio, "cancela"), campos);
        // Comes before the split, so that an error reply is not cut up as if it were protocol,
        // code and description.
        Manager->validaException(retorno);
        TRetornoManager r = tresCamposNFCe(retorno, Manager->delimitador);
        // Kept aside because the consult replaces r, and the reason for a refusal is in the reply
        // to the cancellation.
        const std::string descricaoCancelamento = r.descricaoRetorno;
        // tresCamposNFCe sets no situation, so the "C" tested below has to come from this consult.
        if (TipoEnvio == teNFCE || TipoEnvio == TeNFE)
            r = consultarNFeNFCeManager(chave_Acesso, TipoEnvio, id_Cupom);
        if (r.situacao != "C") {
            escrever(mmFita, 0, "   " + descricaoCancelamento, clRed, true);
            DM_PontoVenda->DesfazTransacaoFD();
        } else {
            // Recorded before the confirmation, with the protocol taken from the consulted record.
            setarProtocoloCancelamentoNFCe(chave_Acesso, r.protocoloCancelamento, id_Cupom);
            DM_PontoVenda->ConfirmaTransacaoFD();
            escrever(mmFita, 0, "   Evento Registrado e Vinculado a " + palavra + "!", clGreen, true);
        }
    } catch (const std::exception& E) {
        const std::string texto = E.what();
        // The undo comes before the dialog, so no transaction waits on the user. The text is
        // logged and the block closed before Abort, which does not return.
        DM_PontoVenda->DesfazTransacaoFD();
        MessageDlg(TextosNFCe::kErroCancelamento + texto, mtError, {mbOK});
        escrever(mmFita, 0, "   " + texto, clRed, true);
        fim();
        rtl::Abort();
    }
    fim();
}

// Asks the manager to void a range of numbers of one series, in the year of the server's date as
// two digits. Nothing is written to the database here. With MostrarExcecao false, a refusal comes
// back in the record and the caller must examine it.
TRetornoManager TOperacoesNFCe::InutilizarNFCe(const std::string& Serie, const std::string& NotaIni,
                                               const std::string& NotaFin, const std::string& motivo,
                                               bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio) {
    rtl::TStringList campos;
    campos.Add(linhaFormulario("Ano", rtl::FormatDateTime("yy", ServerDate())));
    campos.Add(linhaFormulario("Serie", Serie));
    campos.Add(linhaFormulario("NFIni", numeroParaURL(NotaIni)));
    campos.Add(linhaFormulario("NFFin", numeroParaURL(NotaFin)));
    campos.Add(linhaFormulario("CNPJ", Q_Parametros_NFCe_DBE->FieldByName("CNPJ")->AsString()));
    campos.Add(linhaFormulario("Justificativa", motivo));
    const std::string retorno = Manager->Post(caminho(TipoEnvio, "inutiliza"), campos);
    TRetornoManager r = tresCamposNFCe(retorno, Manager->delimitador);
    // The untouched reply is kept next to the split fields, for callers that need more than those
    // three.
    r.retorno_completo = retorno;
    // Plain UpperCase is enough for the unaccented words; "REJEIÇÃO" is searched in the
    // AnsiUpperCase form because its accented letters need it.
    const std::string maiusculas = rtl::UpperCase(retorno);
    // Code 102 is the voiding homologated: a success, never raised.
    if (MostrarExcecao && (rtl::Pos("EXCEPTION", maiusculas) > 0 || rtl::Pos("REJEICAO", maiusculas) > 0 ||
                           rtl::Pos("REJEIÇÃO", rtl::AnsiUpperCase(retorno)) > 0))
        throw rtl::Exception(r.descricaoRetorno);
    return r;
}

// Answers the path of the saved file. The name comes from the key, so fetching the same document
// again replaces the earlier copy.
std::string TOperacoesNFCe::baixarPdf(const std::string& chave, const std::string& endereco) {
    // The address is itself a server reply and may be an error text, so it is checked before being
    // used as an address.
    Manager->validaException(endereco);
    // Only the configured server's own address is fetched, and only a PDF is kept.
    const std::string pdf = Manager->IdHTTP1->Get(enderecoDoServidor(*Manager, endereco));
    // Checked before anything is written, so a rejected download leaves an earlier file in place.
    validarPdfBaixado(pdf);
    const std::string arquivo = CaminhoDentroDaPasta(rtl::PrivateTempFolder(), chaveParaURL(chave) + ".pdf");
    std::error_code ec;
    // Clears an earlier copy so that WriteNewFile finds the name free. The error_code form does
    // not throw, and a file that does not exist is no error.
    std::filesystem::remove(arquivo, ec);
    rtl::WriteNewFile(arquivo, pdf);
    return arquivo;
}

// The route chosen from type, configured form and print kind decides what comes back: the two
// server routes answer the server's reply, while the PDF routes, an empty key and no route answer
// an empty string. The first parameter is ignored.
std::string TOperacoesNFCe::ImprimirNFe_NFCeManagerEdoc(const std::string&, const std::string& chave_acesso,
                                                        TTipoEnvioNFCe TipoEnvio,
                                                        const std::string& TipoImpressao) {
    if (rtl::Trim(chave_acesso).empty())
        return "";
    const std::string chave = chaveParaURL(chave_acesso);
    // With the parameters closed the form is empty, and the route is chosen with only the type and
    // print kind filled in.
    const std::string forma = Q_Parametros_NFCe_DBE->Active()
                                  ? Q_Parametros_NFCe_DBE->FieldByName("FORMA_IMPRESSAO")->AsString()
                                  : std::string();
    try {
        switch (rotaImpressaoNFCe(TipoEnvio, forma, TipoImpressao)) {
        case RotaImpressaoNFCe::PdfNFe: {
            // Two requests: this one, with url=1, answers an address, and baixarPdf then fetches
            // the file from it.
            const std::string arquivo =
                baixarPdf(chave, Manager->Get("/ManagerAPIWeb/nfe/imprime",
                                              "?chavenota=" + chave + "&url=1&ModoImpressao=PDF"));
            // Without a handler the PDF is saved but not shown, whereas the local print route
            // falls back to printing it directly.
            if (OnAbrirArquivo)
                OnAbrirArquivo(arquivo, "open");
            return "";
        }
        case RotaImpressaoNFCe::ImpressoraServidor: {
            // With no printer configured the parameter is left out altogether, not sent empty. The
            // fixed text is already URL-encoded, so it is not passed through CodificaURL.
            const std::string impressora = Q_Parametros_NFCe_DBE->FieldByName("NFCE_IMPRESSORA")->AsString();
            return Manager->Get("/ManagerAPIWeb/nfce/imprime",
                                "?ChaveNota=" + chave + "&Url=0&ModoImpressao=impressora" +
                                    (impressora.empty() ? "" : "&Impressora=" + CodificaURL(impressora)) +
                                    "&quantidade=1&TextoLivre=SEGUNDA%20VIA");
        }
        case RotaImpressaoNFCe::GerenciadorImpressao: {
            rtl::TStringList campos;
            campos.Add(linhaFormulario("chave", chave));
            campos.Add(linhaFormulario("Visao", "TspdNFCe"));
            campos.Add(linhaFormulario("sincronizadopm", "0"));
            campos.Add(linhaFormulario("cnpj", Q_Parametros_NFCe_DBE->FieldByName("CNPJ")->AsString()));
            campos.Add(
                linhaFormulario("grupo", Q_Parametros_NFCe_DBE->FieldByName("EDOC_GRUPO")->AsString()));
            return Manager->Post("/ManagerAPIWeb/printmanager", campos);
        }
        case RotaImpressaoNFCe::PdfLocal: {
            // Print kind "R", which ImprimirNFCe passes, adds the second-copy text; other kinds
            // print without it.
            const std::string arquivo =
                baixarPdf(chave, Manager->Get("/ManagerAPIWeb/nfce/imprime",
                                              "?chavenota=" + chave + "&url=1" +
                                                  (TipoImpressao == "R" ? "&TextoLivre=SEGUNDA%20VIA" : "")));
            if (OnAbrirArquivo)
                OnAbrirArquivo(arquivo, "print");
            else
                print::PrintPdfFile(arquivo, {});
            return "";
        }
        case RotaImpressaoNFCe::Nenhuma:
            break;
        }
    } catch (const std::exception& E) {
        throw rtl::Exception(E.what());
    }
    return "";
}

// The memo is ignored: the log lines go out with no memo and receipt 0, and the server's reply is
// dropped.
void TOperacoesNFCe::ImprimirNFCe(const std::string& chave_acesso, TMemo*) {
    RegistrarLogNFCe(TextosNFCe::kSeparador, nullptr, 0);
    RegistrarLogNFCe("  Imprimindo...", nullptr, 0);
    ImprimirNFe_NFCeManagerEdoc("", chave_acesso, teNFCE, "R");
}

void TOperacoesNFCe::PreviewNFCe(const std::string& chave_acesso, TMemo* mmFita) {
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, 0);
    RegistrarLogNFCe("  Gerando PDF...", mmFita, 0);
    // The NF-e print road fetches the PDF into the temporary folder and opens it.
    ImprimirNFe_NFCeManagerEdoc("", chave_acesso, TeNFE, "I");
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, 0);
}

// An empty address list returns before anything is logged or sent. The receipt id is ignored, and
// the log lines carry 0.
void TOperacoesNFCe::EnviarEmailNFCe(double, const std::string& Emails, const std::string& Chave_Acesso,
                                     TMemo* mmFita, TTipoEnvioNFCe TipoEnvio) {
    if (Emails.empty())
        return;
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, 0);
    RegistrarLogNFCe("Enviando e-mail...", mmFita, 0);
    rtl::TStringList campos;
    // Both fields are added before codificarFormularioInteiro treats the whole form, so the
    // address is not encoded separately here.
    campos.Add("EmailDestinatario=" + Emails);
    campos.Add("ChaveNota=" + chaveParaURL(Chave_Acesso));
    codificarFormularioInteiro(campos);
    const std::string retorno = Manager->Post(caminho(TipoEnvio, "email"), campos);
    // Logged before the check, so that the text of a refusal is in the log even when the next call
    // raises.
    RegistrarLogNFCe("   " + retorno, mmFita, 0);
    // Said only once the server took it.
    Manager->validaException(retorno);
    RegistrarLogNFCe("   E-mail enviado para: " + Emails, mmFita, 0);
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, 0);
}

// Fetches the authorised document's XML, saves it in the private temporary folder and offers to
// open it. id_Cupom appears only in the question to the user; the log lines use 0.
void TOperacoesNFCe::RecuperarXMLNFCe(const std::string& chave_acesso, TMemo* mmFita, double id_Cupom,
                                      TTipoEnvioNFCe TipoEnvio) {
    if (rtl::Trim(chave_acesso).empty()) {
        RegistrarLogNFCe(TextosNFCe::kSemChaveXml, nullptr, 0);
        return;
    }
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, 0);
    RegistrarLogNFCe("Recuperando o xml...", mmFita, 0);
    const std::string visao = TipoEnvio == teNFCE ? "TspdNFCe" : "TspdNFe";
    // The filter asks for authorised documents only, so a cancelled one is not found by this
    // query. Its blanks are written as "+" and "%20", as the text goes straight into the address.
    std::string xml = Manager->Get(caminho(TipoEnvio, "consulta"),
                                   "?&Campos=xmldestinatario&Visao=" + visao +
                                       "&Filtro=chave=" + chaveParaURL(chave_acesso) +
                                       "+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc");
    // The reply is checked as it came, before removerCDATA changes it.
    Manager->validaException(xml);
    xml = removerCDATA(xml);
    // A reply that is blank after the unwrapping creates no file and is logged as not recovered.
    if (!rtl::Trim(xml).empty()) {
        const std::string arquivo = CaminhoDentroDaPasta(rtl::PrivateTempFolder(), chave_acesso + ".xml");
        std::error_code ec;
        // As in baixarPdf, an earlier file of the same key is removed so that the new one can be
        // created.
        std::filesystem::remove(arquivo, ec);
        rtl::WriteNewFile(arquivo, xml);
        RegistrarLogNFCe("   Arquivo xml gerado em: " + arquivo, mmFita, 0);
        if (MessageDlg("Deseja visualizar o arquivo XML referente ao cupom nº " + rtl::FloatToStr(id_Cupom) +
                           "?",
                       mtConfirmation, mbYesNo) == mrYes &&
            OnAbrirArquivo)
            OnAbrirArquivo(arquivo, "open");
    } else {
        RegistrarLogNFCe(TextosNFCe::kXmlNaoRecuperado, mmFita, 0);
    }
    RegistrarLogNFCe(TextosNFCe::kSeparador, mmFita, 0);
}
