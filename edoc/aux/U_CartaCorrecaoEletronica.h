#pragma once
// The correction letters of an authorised NF-e through the document-manager server ("M" transport): the
// consult of the note, the send, the e-mail of the letter's XML, its preview and the print dialog.
#include <string>

#include "edoc/aux/C_CartaCorrecao.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "forms/edoc/aux/U_CartaCorrecaoEletronica.dfm.h"

class TF_CartaCorrecaoEletronica : public TF_CartaCorrecaoBase, public TF_CartaCorrecaoEletronica_Components {
public:
    explicit TF_CartaCorrecaoEletronica(rtl::TComponent* AOwner);
    ~TF_CartaCorrecaoEletronica() override;
    std::string ClassName() const override { return "TF_CartaCorrecaoEletronica"; }

    // The note company's server address, delimiter and cookie; before every request.
    void setarParametrosCookie();
    // The letter's PDF as the server renders it, fetched from the server's own address into the private
    // folder (a fresh file each time); answers its path.
    std::string baixarPdfCCe();

    TManagerAPI* ManagerAPI = nullptr;

protected:
    void consultarNFeManagerEdoc() override;
    bool notaAutorizada() const override;
    void transmitirCCe(const std::string& texto) override;
    void enviarEmail(const std::string& endereco) override;
    void visualizar() override;
    void imprimir() override;

private:
    void log(const std::string& texto, vcl::TColor cor) { exibirLog(texto, cor); }
};

extern TF_CartaCorrecaoEletronica* F_CartaCorrecaoEletronica;

namespace TextosCCeServidor {
inline constexpr const char* kCamposConsulta =
    "nprotenvio,chave,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao";
inline constexpr const char* kSemPdf = "O Manager eDoc não devolveu o PDF da CCe.";
} // namespace TextosCCeServidor
