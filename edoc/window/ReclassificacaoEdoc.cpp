// The reclassification webhook of a load list, through the integrations' contract.
#include "edoc/window/C_eDoc.h"
#include "frame/U_DURNA.h"
#include "frame/U_Funcoes.h"
#include "integrations/registry/ServicosIntegracao.h"
#include "platform/rtl/SysUtils.h"

// Leaves quietly when the load list has no batch item or the webhook resource doesn't exist.
// Otherwise any answer but "OK" becomes an exception, which the last catch wraps like a failure of
// the call itself.
void TF_eDocBase::enviarReclassificacaoWebhook(const std::string& AId_Reclassificacao,
                                               const std::string& AOperacao) {
    try {
        if (!DocumentosEdoc::romaneioPossuiItemLote(TextoParaValor(AId_Reclassificacao, 0)) ||
            !ExisteRecursoIntegracao("MorvelinWebhooks", "Reclassificacao"))
            return;
        const std::string resultado =
            CriaReclassificacao()->Post_Reclassificacao(AId_Reclassificacao, AOperacao, "FAT", "N");
        if (resultado != "OK")
            throw rtl::Exception(resultado);
    } catch (const rtl::EAbort&) {
        // An Abort must pass unchanged: wrapped below, it would turn into an ordinary error
        // message.
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(TextosEdocJanela::kErroWebhooks) + "\r" + e.what());
    }
}
