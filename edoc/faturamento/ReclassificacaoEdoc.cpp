// The reclassification webhook of a load list, through the integrations' contract.
#include "edoc/faturamento/ReclassificacaoEdoc.h"

#include "edoc/TextosEdocJanela.h"
#include "edoc/faturamento/FaturamentoEdocSQL.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_Funcoes.h"
#include "integrations/registry/ServicosIntegracao.h"
#include "platform/rtl/SysUtils.h"

bool romaneioPossuiItemLote(double sequencial_romaneio) {
    auto q = NewQuery({FaturamentoEdocSQL::RomaneioItemLote});
    q->ParamByName("sequencial_romaneio").SetValue(rtl::Variant(sequencial_romaneio));
    q->Open();
    // A null quantity reads as 0 and so as no batch item.
    return q->FieldByName("QUANTIDADE")->Value().AsInteger(0) > 0;
}

void enviarReclassificacaoWebhook(const std::string& AId_Reclassificacao, const std::string& AOperacao) {
    try {
        // Text that is no number becomes 0 and is looked up as load list 0. The batch check comes
        // first, so the integration is not asked about its resource for a list without batch
        // items.
        if (!romaneioPossuiItemLote(TextoParaValor(AId_Reclassificacao, 0)) ||
            !ExisteRecursoIntegracao("MorvelinWebhooks", "Reclassificacao"))
            return;
        const std::string resultado =
            CriaReclassificacao()->Post_Reclassificacao(AId_Reclassificacao, AOperacao, "FAT", "N");
        // Raised inside the try on purpose: the handler below puts the webhook heading before this
        // text as it does for other errors.
        if (resultado != "OK")
            throw rtl::Exception(resultado);
    } catch (const rtl::EAbort&) {
        // An abort passes through unchanged; the general handler below would turn it into an error
        // message.
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(TextosEdocJanela::kErroWebhooks) + "\r" + e.what());
    }
}
