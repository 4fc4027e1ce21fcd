// The documents of a CT-e that the document-manager server renders and sends: the DACTE printed on the
// server's printer or fetched as a PDF from the server's own address, and the e-mail of the XML and the
// DACTE to each billing address of the party that takes the service.
#include "edoc/cte/AbaCTeServidor.h"
#include "edoc/cte/CTeSQL.h"
#include "edoc/cte/TextosCancelamentoCTe.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "frame/CommonHelpers.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

void AbaCTeServidor::imprimirDACTE(db::TDataSet& cte) {
    const std::string chave = chaveParaURL(cte.FieldByName("CHAVE_ACESSO")->AsString());
    ManagerAPI->validaException(
        ManagerAPI->Get("/ManagerAPIWeb/cte/imprime",
                        "?ChaveNota=" + chave + "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"));
}

std::string AbaCTeServidor::pdfDACTE(db::TDataSet& cte) {
    const std::string chave = chaveParaURL(cte.FieldByName("CHAVE_ACESSO")->AsString());
    return baixarPdf("/ManagerAPIWeb/cte/imprime", "?ChaveNota=" + chave + "&url=1", chave);
}

void AbaCTeServidor::enviarEmailCTeDaLinha(db::TDataSet& cte, const std::string& nome_dest,
                                           double id_entidade_dest, bool) {
    enviarEmailCTe(cte.FieldByName("CHAVE_ACESSO")->AsString(), nome_dest,
                   cte.FieldByName("NUMERO_DOCUMENTO")->AsString(), id_entidade_dest);
}

void AbaCTeServidor::enviarEmailCTe(const std::string& chave, const std::string& nome_dest,
                                    const std::string& numero, double id_entidade_dest) {
    try {
        exibirLog("Configurando envio de email...", clBlack);
        exibirLog("Carregando parâmetros...", clBlack);
        auto Q_email = NewQuery({CTeSQL::EmailFaturamento});
        Q_email->ParamByName("id_entidade").SetAsFloat(id_entidade_dest);
        Q_email->Open();
        if (Q_email->IsEmpty()) {
            exibirLog("Não existe email cadastrado para destinatário: " + nome_dest + ", cte :" + numero,
                      clRed);
            return;
        }
        for (; !Q_email->Eof(); Q_email->Next()) {
            // The lines go encoded as one text; an address may not add a line of its own.
            const std::string email = Q_email->FieldByName("EMAIL")->AsString();
            if (email.find_first_of("\r\n") != std::string::npos)
                throw rtl::Exception("E-mail inválido: " + rtl::Copy(email, 1, 60));
            rtl::TStringList campos;
            campos.Add("EmailDestinatario=" + email);
            campos.Add("ChaveNota=" + chaveParaURL(chave));
            campos.Add("EmailCCo=");
            campos.Add("EmailCC=");
            campos.Add(std::string("Assunto=") + TextosCancelamentoCTe::kAssunto + numero);
            campos.Add(std::string("Texto=") + TextosCancelamentoCTe::kCorpo);
            campos.Add("AnexaPDF=1");
            codificarFormularioInteiro(campos);
            exibirLog("Enviando email...", clBlack);
            const std::string retorno = ManagerAPI->Post("/ManagerAPIWeb/cte/email", campos);
            exibirLog("Recuperando retorno...", clBlack);
            ManagerAPI->validaException(retorno);
            exibirLog(rtl::StringReplace(retorno, "OK,", "", {rtl::rfReplaceAll}) + "! CTe: " + numero +
                          " ! Destinatário :" + nome_dest,
                      clGreen);
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        habilitaBotoes(true, false);
        exibirLog(e.what(), clRed);
    }
}
