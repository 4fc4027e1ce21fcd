// NF-e cancellation of the manager over the document-manager server: one note through the server, and the
// reply read against the tax authority's own record of the note.
#include "edoc/U_GravacaoNFe.h"
#include "edoc/U_NFeRotinas.h"
#include "edoc/cancel/U_CancelamentoNFe.h"
#include "edoc/cancel/U_eDocCancelamento.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfe/AbaNFeServidor.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
namespace TC = TextosCancelamentoNFe;

TRetornoManager AbaNFeServidor::validaRetornoCancelamento(const std::string& retorno, double id_nota,
                                                          const std::string& chave_acesso) {
    mensagemCancelamento = mensagemRetornoCancelamento(retorno, ManagerAPI->delimitador);
    // Only the tax authority's own record of the note says whether it is cancelled.
    TRetornoManager r;
    consultarNFePorChave(chave_acesso, r, id_nota);
    return r;
}

void AbaNFeServidor::cancelarNFe(double id_nota_fiscal, const std::string& chave_acesso) {
    auto nota = notaCancelavel(id_nota_fiscal, false);
    if (!nota)
        return;
    setarSituacaoNFeProcessamento(id_nota_fiscal);
    mensagemCancelamento.clear();
    if (!respostaCancelamento.cancelamento_nota)
        return;
    exibirLog(TC::kConfigurando, clBlack);
    cancelarEmTransacao(
        *Q_NFeSelecionada->Database(), *Q_ParametrosVendas, id_nota_fiscal,
        [this](const std::string& t, TColor c) { exibirLog(t, c); },
        [&] {
            cancelarNFeBanco(static_cast<int32_t>(id_nota_fiscal),
                             nota->FieldByName("DATA_CANCELAMENTO_NFE")->Value(), respostaCancelamento);
            // Each value encoded on its own, so that no typed text can add a field.
            rtl::TStringList campos;
            campos.Add(linhaFormulario("ChaveNota", nota->FieldByName("CHAVE_ACESSO")->AsString()));
            campos.Add(linhaFormulario("Justificativa", respostaCancelamento.justificativa));
            campos.Add(linhaFormulario("CNPJ", Q_Parametros->FieldByName("CNPJ")->AsString()));
            campos.Add(linhaFormulario("Grupo", Q_Parametros->FieldByName("EDOC_GRUPO")->AsString()));
            exibirLog(TC::kCarregando, clBlack);
            exibirLog(TC::kRecebendo, clBlack);
            const std::string resposta = ManagerAPI->Post("/ManagerAPIWeb/nfe/cancela", campos);
            ManagerAPI->validaException(resposta);
            const TRetornoManager resultado =
                validaRetornoCancelamento(resposta, id_nota_fiscal, chave_acesso);
            return TDesfechoCancelamento{
                resultado.situacao == "C", mensagemCancelamento, [&, resultado] {
                    setarSituacaoNFeCancelada(id_nota_fiscal, nota->FieldByName("CHAVE_ACESSO")->AsString(),
                                              resultado.protocoloCancelamento, resultado.dataCancelamento);
                    cancelarFaturamentoSupplierPay(id_nota_fiscal);
                }};
        });
}
