// The cancellation of RPS on the NFS-e tab of both managers, through the document-manager server (the
// in-process manager has no municipal component): the ticked RPS pass the notes' checks and dialog, each
// is cancelled in the database inside a transaction, the server is asked by RPS number, series and
// integration id, and the server's own record of the RPS then decides whether the cancellation stands.
#include "edoc/U_GravacaoNFe.h"
#include "edoc/U_NFeRotinas.h"
#include "edoc/cancel/U_CancelamentoNFe.h"
#include "edoc/manager_api/RespostaManager.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfse/AbaNFSe.h"
#include "edoc/nfse/TextosNFSe.h"
#include "edoc/nfse/U_ConsultasNFSe.h"
#include "edoc/nfse/U_RetornoNFSe.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

void AbaNFSe::consultarNFSePorChave(const std::string& /*chave*/, TRetornoManager& retorno, double id) {
    // An RPS has no access key of its own until the municipality gives one: the server knows it by the
    // integration id it was sent with, the note's id.
    const std::string idIntegracao = rtl::IntToStr(static_cast<int64_t>(id));
    const std::string linha = rtl::Trim(consultarNFSePorIntegracao(idIntegracao));
    ManagerAPI->validaException(linha);
    if (linha.empty() || !nfseLocalizada(linha)) {
        retorno = TRetornoManager();
        retorno.id_documento = id;
        retorno.descricaoRetorno = linha;
        return;
    }
    retorno = interpretarRetornoNFSe(linha, ManagerAPI->delimitador);
    if (retorno.id_documento != id)
        throw rtl::Exception(TextosNFSeAba::kRetornoOutraNota + retorno.chaveAcesso);
}

void AbaNFSe::cancelarNFSeSelecionadas() {
    cancelarNotasSelecionadas(
        [this] { return selecionarNFSe(); },
        [this](db::TDataSet& nota) { cancelarNFSe(nota.FieldByName("ID_NOTA_FISCAL")->AsFloat()); }, 0,
        nullptr, nullptr);
}

TRetornoManager AbaNFSe::validaRetornoCancelamentoNFSe(const std::string& retorno, double id_nota,
                                                       std::string& mensagem) {
    mensagem = mensagemRetornoCancelamento(retorno, ManagerAPI->delimitador);
    TRetornoManager r;
    consultarNFSePorChave("", r, id_nota);
    if (r.situacao == "C" && rtl::Trim(r.dataCancelamento).empty())
        r.dataCancelamento = rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", DataHoraServidor());
    return r;
}

void AbaNFSe::cancelarNFSe(double id_nota_fiscal) {
    auto nota = notaCancelavel(id_nota_fiscal, false);
    if (!nota)
        return;
    setarSituacaoNFeProcessamento(id_nota_fiscal);
    if (!respostaCancelamento.cancelamento_nota)
        return;
    exibirLog(TextosCancelamentoNFe::kConfigurando, clBlack);
    cancelarEmTransacao(
        *Q_NFeSelecionada->Database(), *Q_ParametrosVendas, id_nota_fiscal,
        [this](const std::string& t, TColor c) { exibirLog(t, c); },
        [&] {
            cancelarNFeBanco(static_cast<int32_t>(id_nota_fiscal),
                             nota->FieldByName("DATA_CANCELAMENTO_NFE")->Value(), respostaCancelamento);
            // Each value encoded on its own, so that no typed text can add a field.
            rtl::TStringList campos;
            campos.Add(linhaFormulario("NomeCidade", parametroNFSe("CIDADE")));
            campos.Add(linhaFormulario("SerieRPS", nota->FieldByName("SERIE")->AsString()));
            campos.Add(linhaFormulario("NumRPS", nota->FieldByName("NUMERO_DOCUMENTO")->AsString()));
            campos.Add(linhaFormulario("IDIntegracao", rtl::IntToStr(static_cast<int64_t>(id_nota_fiscal))));
            campos.Add(linhaFormulario("CNPJ", parametroNFSe("CNPJ")));
            campos.Add(linhaFormulario("Grupo", parametroNFSe("EDOC_GRUPO")));
            exibirLog(TextosCancelamentoNFe::kCarregando, clBlack);
            exibirLog(TextosCancelamentoNFe::kRecebendo, clBlack);
            const std::string resposta = ManagerAPI->Post("/ManagerAPIWeb/nfse/cancela", campos);
            ManagerAPI->validaException(resposta);
            std::string mensagem;
            const TRetornoManager resultado =
                validaRetornoCancelamentoNFSe(resposta, id_nota_fiscal, mensagem);
            const bool cancelada = resultado.situacao == "C";
            return TDesfechoCancelamento{
                cancelada, cancelada ? std::string(TextosNFSeAba::kNFSeCancelada) : mensagem, [&, resultado] {
                    setarSituacaoNFeCancelada(id_nota_fiscal, resultado.protocoloCancelamento,
                                              resultado.dataCancelamento, "", respostaCancelamento);
                }};
        });
}
