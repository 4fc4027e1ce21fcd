// NF-e cancellation of the manager over the in-process fiscal components: one note (or receipt) through its
// component.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "edoc/U_GravacaoNFe.h"
#include "edoc/U_NFeRotinas.h"
#include "edoc/cancel/U_CancelamentoNFe.h"
#include "edoc/cancel/U_eDocCancelamento.h"
#include "edoc/nfce/NFCeSQL.h"
#include "edoc/nfe/AbaNFeNativo.h"
#include "edoc/returns/U_RetornoSefaz.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/db/DBTables.h"
#include "platform/fiscal/spdComponentes.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
namespace TC = TextosCancelamentoNFe;

namespace {

// The recipient's cancellation XML the component wrote beside the note's, empty without one.
std::string XmlCancelamentoDestinatario(const std::string& pasta, const std::string& chave) {
    // The key becomes part of a file name below, so one that fails the check is turned away before
    // a path is built. The caller gets the same empty text as for a file that is not there.
    if (!ChaveAcessoValida(chave))
        return "";
    // Binary mode keeps the bytes as written, with no line-end translation.
    std::ifstream in(std::filesystem::path(pasta) / (chave + "-caneve.xml"), std::ios::binary);
    if (!in)
        return "";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The registered event of a return that carries status 135, when the consult could not be made.
TRetornoManager EventoRegistrado(const std::string& retorno) {
    // The event block is cut out first because the envelope around it has a cStat and an xMotivo
    // of its own, which a search of the whole return could pick up instead.
    const std::string evento = textoEntre(retorno, "<infEvento", "</infEvento>");
    TRetornoManager r;
    r.protocoloCancelamento = textoEntre(evento, "<nProt", "</nProt>");
    // A missing or non-numeric status becomes 0 instead of raising; "135" goes in as 135.
    r.situacao =
        situacaoPorCStat(static_cast<int>(rtl::StrToIntDef(textoEntre(evento, "<cStat", "</cStat>"), 0)));
    r.descricaoSituacao = textoEntre(evento, "<xMotivo", "</xMotivo>");
    r.dataCancelamento = formatarDataHoraXml(textoEntre(evento, "<dhRegEvento", "</dhRegEvento>"));
    return r;
}

// The receipt of an NFC-e set cancelled on the module's connection, inside the cancellation's
// transaction: a refusal by the authority undoes it with the rest.
void CupomCanceladoNativo(const std::string& data, const std::string& motivo, const std::string& usuario,
                          double id_cupom) {
    db::TQuery cupom(nullptr);
    cupom.SetDatabaseName("Data_Base");
    cupom.SQL().SetText(NFCeSQL::Cancelada);
    cupom.ParamByName("DATA").SetAsString(data);
    cupom.ParamByName("MOTIVO").SetAsString(motivo);
    cupom.ParamByName("USUARIO").SetAsString(usuario);
    cupom.ParamByName("ID_CUPOM").SetAsFloat(id_cupom);
    cupom.ExecSQL();
    db::TQuery recebimentos(nullptr);
    recebimentos.SetDatabaseName("Data_Base");
    recebimentos.SQL().SetText(NFCeSQL::RecebimentosCancelados);
    recebimentos.ParamByName("ID_CUPOM").SetAsFloat(id_cupom);
    recebimentos.ExecSQL();
}

} // namespace

void AbaNFeNativo::cancelarNFe(double id_nota_fiscal, const std::string&) {
    auto nota = notaCancelavel(id_nota_fiscal, true);
    if (!nota)
        return;
    // A receipt keeps its situation until the authority answers: it has no processing state of its own.
    if (!FIs_NFCe)
        setarSituacaoNFeProcessamento(id_nota_fiscal);
    // respostaCancelamento must be filled by this point: its flag decides whether to go on, and
    // its justification later goes into the event.
    if (!respostaCancelamento.cancelamento_nota)
        return;
    exibirLog(TC::kConfigurando, clBlack);
    // The work captures locals such as nota by reference, so it has to run before this call
    // returns.
    cancelarEmTransacao(
        *Q_NFeSelecionada->Database(), *Q_ParametrosVendas, id_nota_fiscal,
        [this](const std::string& t, TColor c) { exibirLog(t, c); },
        [&] {
            exibirLog(TC::kCarregando, clBlack);
            exibirLog(TC::kRecebendo, clBlack);
            // The key comes from the loaded row; the caller's argument is left unnamed and unused.
            const std::string chave = nota->FieldByName("CHAVE_ACESSO")->AsString();
            const std::string fuso = nota->FieldByName("FUSO_HORARIO")->AsString();
            const std::string protocolo = nota->FieldByName("NUMERO_PROTOCOLO")->AsString();
            const std::string dataHora = dataHoraXml(fuso, DataHoraServidor());
            std::string retornoEvento;
            if (FIs_NFCe) {
                // The local rows are written before the authority is contacted, so a statement
                // that fails throws while nothing has been sent yet.
                CupomCanceladoNativo(rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", DataHoraServidor()),
                                     respostaCancelamento.justificativa, UsuarioBanco(),
                                     nota->FieldByName("ID_CUPOM")->AsFloat());
                retornoEvento = spdNFCe->CancelarNF(chave, protocolo, respostaCancelamento.justificativa,
                                                    dataHora, 1, fuso, "1");
            } else {
                // The id is narrowed to 32 bits here, so it must not exceed 2147483647, although
                // the rest of the method carries it as a double.
                cancelarNFeBanco(static_cast<int32_t>(id_nota_fiscal),
                                 nota->FieldByName("DATA_CANCELAMENTO_NFE")->Value(), respostaCancelamento);
                retornoEvento = spdNFe->CancelarNFeEvento(
                    chave, protocolo, respostaCancelamento.justificativa, dataHora, 1, fuso, "1");
            }
            const TRetornoManager evento = lerRetornoEventoCancelamento(retornoEvento);
            TRetornoManager resultado;
            // The outcome is taken from a fresh consult of the key, not from the event's reply.
            try {
                consultarNFePorChave(chave, resultado, id_nota_fiscal);
            } catch (const std::exception&) {
                // Reached only when the consult threw. With 135 in the reply, the situation,
                // protocol and date are rebuilt from the event itself; without it, resultado stays
                // as the failed consult left it.
                if (Contains(retornoEvento, "135"))
                    resultado = EventoRegistrado(retornoEvento);
            }
            const std::string xml = XmlCancelamentoDestinatario(spdNFe->DiretorioXmlDestinatario, chave);
            const bool cancelada = resultado.situacao == "C";
            // Without situation "C" the message is the event reply's, where a refusal is
            // explained. The closure copies resultado and xml because both are locals of this
            // lambda and would be gone if it ran after the return.
            return TDesfechoCancelamento{
                cancelada, cancelada ? resultado.descricaoRetorno : evento.descricaoRetorno,
                [&, resultado, xml] {
                    ::setarSituacaoNFeCancelada(id_nota_fiscal, resultado.protocoloCancelamento,
                                                resultado.dataCancelamento, xml, respostaCancelamento);
                    // Placed after the cancelled state is recorded, so it is not reached if that
                    // recording throws.
                    cancelarFaturamentoSupplierPay(id_nota_fiscal);
                }};
        });
}
