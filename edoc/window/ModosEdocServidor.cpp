// The server manager's modes by the tab showing and the certificate's expiry as the server reads it for
// each kind.
#include "edoc/window/U_eDoc.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA_Textos.h"
#include "platform/rtl/SysUtils.h"

void TF_eDoc::carregarModosAba(TipoDocumentoEdoc tipo) {
    if (tipo != TipoDocumentoEdoc::CTe) {
        carregarModosNFe();
        return;
    }
    // Back on the trip tab: its issuer's server, whose labels replace what another tab left.
    ManagerAPI->carregarParametros(Q_Viagem->FieldByName("CNPJ")->Value());
    abaCTeServidor_->carregarModosCTe();
    abaCTeServidor_->consultarStatusServicoCTe();
}

rtl::TDateTime TF_eDoc::vencimentoCertificado(const std::string& tipo) {
    if (tipo != "nfe" && tipo != "cte" && tipo != "mdfe" && tipo != "nfse")
        return 0;
    abrirParametros();
    auto parametro = [this](const char* campo) {
        return Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                   ? Q_Parametros->FieldByName(campo)->AsString()
                   : std::string();
    };
    // The company's values each go encoded: none may add a parameter of its own.
    std::string consulta = "?GETVENCIMENTOCERTIFICADO";
    if (tipo == "nfse")
        consulta += "&nomecidade=" + CodificaURL(parametro("CIDADE"));
    consulta +=
        "&Grupo=" + CodificaURL(parametro("EDOC_GRUPO")) + "&CNPJ=" + numeroParaURL(parametro("CNPJ"));
    const std::string resposta = rtl::Trim(ManagerAPI->Get("/ManagerAPIWeb/" + tipo + "/modo", consulta));
    ManagerAPI->validaException(resposta);
    if (resposta.empty())
        return 0;
    rtl::TDateTime vencimento = 0;
    if (!rtl::TryStrToDateTime(resposta, vencimento))
        throw rtl::Exception("Data de validade do certificado inválida: " + rtl::Copy(resposta, 1, 40));
    return vencimento;
}
