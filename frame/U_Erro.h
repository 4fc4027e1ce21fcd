#pragma once
// The error dialog and the application's exception handler. Errors of the accounting integration
// ("CTB_ONLINE") list the inconsistencies the database recorded; every other error is shown in the
// user's words, with the untranslated text kept for the user to copy.
#include <string>

#include "forms/frame/U_Erro.dfm.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

class TF_Erro : public vcl::TForm, public TF_Erro_Components {
public:
    explicit TF_Erro(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Erro"; }

    void Translate(rtl::TObject* Sender, const rtl::Exception& E);
    void SpeedButton1Click(rtl::TObject* Sender);
    void Copiarinformaestcnicas1Click(rtl::TObject* Sender);

    const std::string& MensagemTecnica() const { return sMensagemTecnica; }

private:
    void MostraMensagem(const std::string& mensagem);
    void TrataInconsistencias();
    std::string sMensagemTecnica;
};

extern TF_Erro* F_Erro;

namespace TextosErro {
inline constexpr const char* kMarcaContabil = "CTB_ONLINE";
inline constexpr const char* kSQLTraducao = "select DURNA.pkg_erro.mensagem_erro(:1) mensagem from dual";
inline constexpr const char* kSQLGrava =
    "BEGIN  DURNA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;";
inline constexpr const char* kSQLZera = "BEGIN  DURNA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
                                        "DELETE DURNA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;";
inline constexpr const char* kTituloExibida = "****** Mensagem Exibida ******";
inline constexpr const char* kTituloTecnica = "****** Mensagem Técnica ******";
} // namespace TextosErro
