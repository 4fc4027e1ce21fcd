/*
 * Sends, looks up and cancels a manifest's SMP at the risk-management service, one function per
 * button. Each button reads the recorded identity first: a send needs none, while a lookup or a
 * cancellation needs one. The send builds its request from several queries and calls the port on
 * the window's own transport; the other two send only number and year on a transport of their own.
 * What the service answers decides whether gravaSMP records or clears the identity, and that
 * stored identity is the state the three buttons share. Progress goes to the window through
 * exibirLog and outcomes to the log through logApisul.
 */
#include "integrations/soap/U_ApisulSMP.h"

#include <cmath>

#include "frame/U_DURNA.h"
#include "integrations/soap/ApisulLogProd.h"
#include "integrations/soap/ApisulSMPSQL.h"
#include "platform/rtl/DateUtils.h"
#include "platform/soap/SOAPHTTPClient.h"
#include "platform/soap/XmlText.h"

namespace apisulModelo = apisul_prod::ApisulLog_Integracao_Modelo;
namespace apisulChamada = apisul_prod::ApisulLog_Integracao_Modelo_Chamada;
namespace apisulRetorno = apisul_prod::ApisulLog_Modelo_Retorno;

namespace {

const char* const kJaPossuiSMP = "Romaneio já possui SMP";
const char* const kNaoPossuiSMP = "Romaneio não possui SMP, necessita ser enviado";
const char* const kSMPInserido = "SMP Inserido";
const char* const kReutilizacao = "Executando update para reutilização do SMP";
const char* const kUpdateConcluido = "Update concluído";
const char* const kCancelamentoConcluido = "Cancelamento SMP Concluído";
const char* const kSemEmpresaTransportadora =
    "Romaneio %s sem empresa ou transportadora cadastrada: SMP não enviado.";

// Binds :empresa and :romaneio before opening, so it serves only statements that have both
// parameters. The operation type query takes :id_tipo instead and is opened by hand in enviaSMP.
std::unique_ptr<db::TQuery> abrirApisul(const char* sql, const TJanelaApisul& J) {
    auto q = NewQuery({sql});
    q->ParamByName("empresa").SetValue(J.vCodigoEmpresa);
    q->ParamByName("romaneio").SetValue(J.vSequencialRomaneio);
    q->Open();
    return q;
}

// The shortest decimal form of the manifest number, the key of its log rows.
std::string chaveApisul(const TJanelaApisul& J) {
    return rtl::FloatToStr(J.vSequencialRomaneio);
}

// A blank token becomes 0 and still goes to the service; text that is not a number raises from
// StrToInt, before any call is made.
int32_t tokenApisul(const TJanelaApisul& J) {
    const std::string t = rtl::Trim(J.Token);
    return t.empty() ? 0 : static_cast<int32_t>(rtl::StrToInt(t));
}

std::string textoCampo(db::TQuery& q, const char* campo) {
    return q.FieldByName(campo)->AsString();
}

// Called with 7 and an identity after an accepted send, and with 0 and a null identity after a
// cancellation or a releasing status. Clearing the identity is what lets btnApisulEnviaClick send
// the manifest again.
void gravaSMP(const TJanelaApisul& J, int status, const rtl::Variant& identidade) {
    auto q = NewQuery({ApisulSMPSQL::GravaSMP});
    q->ParamByName("status").SetValue(std::to_string(status));
    q->ParamByName("identidade").SetValue(identidade);
    q->ParamByName("romaneio").SetValue(J.vSequencialRomaneio);
    q->ExecSQL();
}

// The request the send's transport carried last.
std::string pedidoApisul(const TJanelaApisul& J) {
    // The window may have set no mmRequest; the log row then gets an empty request instead of the
    // call failing.
    return J.mmRequest ? J.mmRequest() : "";
}

// Shows one line per message. Code 12 with text "X" reads "Código: 12 - Mensagem: X" with the
// error separator and "Código: 12 - X" with the plain one.
void linhasMensagens(TJanelaApisul& J, const apisulRetorno::ArrayOfRetornoMensagem& lista,
                     const char* separador, vcl::TColor cor) {
    for (const auto& m : lista)
        J.exibirLog("Código: " + std::to_string(m->Codigo()) + separador + m->Mensagem(), cor);
}

// An empty retornoTexto means the reply is taken from J.memoRetorno(); the failure branches that
// caught an exception pass their "Erro: " line instead, since there is no answer object to
// describe.
void logApisul(TJanelaApisul& J, const std::string& operacao, const std::string& enviado, int status,
               const std::string& retornoTexto = "") {
    // The request carries the service token: the row keeps it redacted.
    J.GravaLogIntegracao(operacao, retornoTexto.empty() ? J.memoRetorno() : retornoTexto,
                         soap::RedactSecrets(enviado, soap::DefaultSecretWords()), chaveApisul(J), status);
}

// One vehicle per plate row. TIPO decides two things: "PLACA_VEICULO" gets classification 1 and
// carries the tracker, any other plate gets classification 2 and no tracker list.
apisulModelo::ArrayOfVeiculoModeloIntegracao veiculos(const TJanelaApisul& J) {
    auto q = abrirApisul(ApisulSMPSQL::Q_VeiculoApisul, J);
    apisulModelo::ArrayOfVeiculoModeloIntegracao lista;
    for (; !q->Eof(); q->Next()) {
        const std::string tipo = textoCampo(*q, "TIPO");
        auto v = std::make_unique<apisulModelo::VeiculoModeloIntegracao2>();
        v->SetEmitenteCNPJ(textoCampo(*q, "TRANSPORTADORA_CNPJ"));
        v->SetIdTipoClassificacao(tipo == "PLACA_VEICULO" ? 1 : 2);
        v->SetTipoVeiculo(textoCampo(*q, "TIPOFROTA"));
        v->SetIdPerfil(1);
        v->SetIdTipoFaturamento(2);
        v->SetPlaca(textoCampo(*q, "PLACA"));
        v->SetAutonomo(true);
        if (tipo == "PLACA_VEICULO") {
            const int64_t comunicacao = q->FieldByName("ID_TIPO_COMUNICACAO")->AsInteger();
            // The service's field is a uint8_t, so the cast below would wrap silently: 256 would
            // be sent as 0. Raising here drops the whole list and stops the send before the
            // service is called.
            if (comunicacao < 0 || comunicacao > 255)
                throw rtl::Exception("Tipo de comunicação do rastreador fora de 0 a 255: " +
                                     std::to_string(comunicacao));
            auto r = std::make_unique<apisulModelo::RastreadorModeloIntegracao2>();
            r->SetIdFabricante(static_cast<int32_t>(q->FieldByName("ID_FABRICANTE")->AsInteger()));
            r->SetEmitenteCNPJ(textoCampo(*q, "TRANSPORTADORA_CNPJ"));
            r->SetNumero(textoCampo(*q, "RASTREADOR"));
            r->SetIdTipoComunicacao(static_cast<uint8_t>(comunicacao));
            apisulModelo::ArrayOfRastreadorModeloIntegracao rastreadores;
            rastreadores.push_back(std::move(r));
            v->SetRastreadores(std::move(rastreadores));
        }
        lista.push_back(std::move(v));
    }
    return lista;
}

apisulModelo::ArrayOfMotoristaModeloIntegracao motoristas(const TJanelaApisul& J) {
    auto q = abrirApisul(ApisulSMPSQL::Q_MotoristaApisul, J);
    apisulModelo::ArrayOfMotoristaModeloIntegracao lista;
    for (; !q->Eof(); q->Next()) {
        auto m = std::make_unique<apisulModelo::MotoristaModeloIntegracao2>();
        m->SetNome(textoCampo(*q, "MOTORISTA_NOME"));
        m->SetIdTipoMotorista(1);
        m->SetNumeroDocumento(textoCampo(*q, "CPF_CNPJ_MOTO"));
        // The kind of document comes from the query's TIPOMOTORISTA column, so it has to agree
        // with the number in CPF_CNPJ_MOTO on the same row.
        m->SetIdTipoDocumento(static_cast<int16_t>(q->FieldByName("TIPOMOTORISTA")->AsInteger()));
        lista.push_back(std::move(m));
    }
    return lista;
}

// The row order carries meaning: the first row is taken as the origin, whatever it holds, and
// later rows as deliveries. Three rows give point types 1, 2 and 2, so a change to the query's
// ordering changes which place is the start.
apisulModelo::ArrayOfSMPPontoModeloIntegracao pontos(const TJanelaApisul& J) {
    auto q = abrirApisul(ApisulSMPSQL::Q_LocalEntregaApisul, J);
    apisulModelo::ArrayOfSMPPontoModeloIntegracao lista;
    for (bool origem = true; !q->Eof(); q->Next(), origem = false) {
        auto p = std::make_unique<apisulModelo::SMPPontoModeloIntegracao2>();
        p->SetIdentificador(textoCampo(*q, "CODIGO_CLIENTE") + " - " + textoCampo(*q, "NOME_FANTASIA"));
        p->SetApelido(textoCampo(*q, "NOME_FANTASIA"));
        p->SetEndereco(textoCampo(*q, "ENDERECO"));
        p->SetCidade(textoCampo(*q, "MUNICIPIO"));
        p->SetEstado(textoCampo(*q, "ESTADO"));
        p->SetPais("BR");
        p->SetCEP(textoCampo(*q, "CEP"));
        p->SetTempoPermanencia(1);
        p->SetIdTipoPontoSMP(origem ? 1 : 2);
        // The origin carries no cargo; each later point gets a list with exactly one cargo, built
        // from its own row.
        if (!origem) {
            auto c = std::make_unique<apisulModelo::SMPPontoCargaModeloIntegracao2>();
            c->SetProjeto(textoCampo(*q, "PROJETO"));
            c->SetTipoCarga(textoCampo(*q, "TIPO_CARGA"));
            // A place without invoiced value still sends its value, empty.
            const std::string valor = ValorCargaApisul(q->FieldByName("VALOR")->Value());
            c->SetValorCarga(std::make_unique<soap::TXSDecimal>(valor.empty() ? soap::TXSDecimal::Blank()
                                                                              : soap::TXSDecimal(valor)));
            apisulModelo::ArrayOfSMPPontoCargaModeloIntegracao cargas;
            cargas.push_back(std::move(c));
            p->SetCargas(std::move(cargas));
        }
        lista.push_back(std::move(p));
    }
    return lista;
}

// Builds the whole SMP before calling the service, so a bad token, tracker or operation code
// raises with nothing sent. Those errors are left to btnApisulEnviaClick; only failures of the
// call itself are handled here.
void enviaSMP(TJanelaApisul& J) {
    J.exibirLog("Enviando Romaneio:" + chaveApisul(J), vcl::clBlack);
    const int32_t token = tokenApisul(J);
    auto r = abrirApisul(ApisulSMPSQL::Q_RomaneioApisul, J);
    // Without its company or carrier the manifest gives no trip to send: the person is told why.
    if (r->Eof()) {
        J.exibirLog(rtl::Format(kSemEmpresaTransportadora, chaveApisul(J).c_str()), vcl::clRed);
        return;
    }
    auto smp = std::make_unique<apisulModelo::SMPModeloIntegracao2>();
    auto inicio = std::make_unique<soap::TXSDateTime>(InicioViagemApisul(
        r->FieldByName("DATA_SAIDA")->AsFloat(), r->FieldByName("HORARIO_SAIDA")->AsFloat()));
    smp->SetDataInicioViagem(std::move(inicio));
    // Stays 0 when the manifest has no operation type, the type has no row, or its service code is
    // null.
    int16_t tipoOperacao = 0;
    if (!r->FieldByName("ID_TIPO_OPERACAO_TRANSP")->IsNull()) {
        auto t = NewQuery({ApisulSMPSQL::Q_TipoOPeracaoApisul});
        t->ParamByName("id_tipo").SetValue(r->FieldByName("ID_TIPO_OPERACAO_TRANSP")->Value());
        t->Open();
        if (!t->Eof() && !t->FieldByName("CODIGO_INTEGRACAO_APISULLOG")->IsNull())
            tipoOperacao = static_cast<int16_t>(
                rtl::StrToInt(t->FieldByName("CODIGO_INTEGRACAO_APISULLOG")->AsString()));
    }
    smp->SetIdTipoOperacao(tipoOperacao);
    smp->SetCNPJEmbarcador(J.CnpjEmbarcador);
    smp->SetCNPJTransportadora(textoCampo(*r, "TRANSPORTADORA_CNPJ"));
    smp->SetObservacao(textoCampo(*r, "OBSERVACOES"));
    // The list members are set only when there are rows; an empty result leaves the member as the
    // constructor made it.
    if (auto v = veiculos(J); !v.empty())
        smp->SetVeiculos(std::move(v));
    if (auto m = motoristas(J); !m.empty())
        smp->SetMotoristas(std::move(m));
    if (auto p = pontos(J); !p.empty())
        smp->SetPontos(std::move(p));

    // Declared outside the try because the answer is examined after it.
    std::unique_ptr<apisul_prod::ApisulLog_Integracao_Modelo_Retorno::RetornoInsereSMP2> resposta;
    try {
        // Passing J.HTTPRIO makes the call run on the window's transport, which is what allows
        // pedidoApisul to log the request afterwards. The port gets only a raw pointer; smp stays
        // owned here until the function ends.
        resposta = apisul_prod::GetISMP(false, "", J.HTTPRIO)->InsereSMP(token, smp.get());
    } catch (const rtl::Exception& e) {
        const std::string linha = "Erro: " + e.Message;
        J.exibirLog(linha, vcl::clRed);
        logApisul(J, "InsereSMP", pedidoApisul(J), 500, linha);
        // The failure has already been shown and logged with 500; the abort keeps the code below
        // from treating a missing answer as a refusal.
        throw rtl::EAbort("Operation aborted");
    }
    // A missing answer and a refused transaction are both logged as 400 and leave the manifest's
    // identity and status untouched, so it can be sent again.
    if (!resposta || !resposta->TransacaoOk()) {
        if (resposta)
            linhasMensagens(J, resposta->MensagensErro(), " - Mensagem: ", vcl::clRed);
        logApisul(J, "InsereSMP", pedidoApisul(J), 400);
        return;
    }
    // Number and year are joined with a slash, for example 123 and 2024 become "123/2024".
    // ValidaStatusRomaneio later splits this text, so both sides must keep the same form.
    const std::string identidade =
        std::to_string(resposta->NumeroSMP()) + "/" + std::to_string(resposta->AnoSMP());
    linhasMensagens(J, resposta->MensagensSucesso(), " - ", vcl::clGreen);
    // The service accepted the SMP: its identity is kept even without a success message, so that the
    // manifest is not sent twice.
    gravaSMP(J, 7, identidade);
    linhasMensagens(J, resposta->MensagensAviso(), " - ", vcl::clBlue);
    J.exibirLog(kSMPInserido, vcl::clGreen);
    logApisul(J, "InsereSMP", pedidoApisul(J), 200);
}

// The two halves of the recorded identity, kept as variants so that a manifest without an SMP can
// be told from one with values.
struct TIdentidadeSMP {
    rtl::Variant Numero, Ano;
};

// Read again from the database at each click, so a change saved by an earlier send or cancellation
// counts. No row leaves both members at their default.
TIdentidadeSMP identidadeSMP(const TJanelaApisul& J) {
    auto q = abrirApisul(ApisulSMPSQL::ValidaStatusRomaneio, J);
    if (q->Eof())
        return {};
    return {q->FieldByName("NUMEROSMP")->Value(), q->FieldByName("ANOSMP")->Value()};
}

// The comparison is exact, accents and capitals included. Any other status, the empty one among
// them, keeps the SMP on the manifest.
bool releasesSMP(const std::string& status) {
    return status == "Cancelada" || status == "Não aprovada" || status == "Recusada";
}

} // namespace

// Takes the day from the first value and only the time of day from the second, whose whole part is
// dropped. With 45000 and 45000.75 the fraction 0.75 is 18 hours, giving "2023-03-15T18:00:00".
std::string InicioViagemApisul(double dataSaida, double horarioSaida) {
    // A fixed ISO form: the process's long time format could give a text the service cannot read.
    return rtl::FormatDateTime("yyyy-mm-dd", dataSaida) + "T" +
           rtl::FormatDateTime("hh:nn:ss", horarioSaida - std::floor(horarioSaida));
}

std::string ValorCargaApisul(const rtl::Variant& valor) {
    if (valor.IsNull())
        return "";
    // FloatToStr may write a decimal comma, while an XML decimal needs a point: "1234,5" becomes
    // "1234.5". Only the first comma is replaced, which is enough because the text has no
    // thousands separators.
    std::string texto = rtl::FloatToStr(valor.AsFloat());
    if (const size_t virgula = texto.find(','); virgula != std::string::npos)
        texto[virgula] = '.';
    return texto;
}

// The identity check guards against a second SMP for the same manifest. Errors raised while the
// request is being built end here as a red line and a log row with 500, rather than reaching the
// caller.
void btnApisulEnviaClick(TJanelaApisul& J) {
    const TIdentidadeSMP id = identidadeSMP(J);
    if (!id.Ano.IsNull()) {
        J.exibirLog(kJaPossuiSMP, vcl::clGreen);
        return;
    }
    try {
        enviaSMP(J);
    } catch (const rtl::Exception& e) {
        const std::string linha = "Erro: " + e.Message;
        J.exibirLog(linha, vcl::clRed);
        logApisul(J, "InsereSMP", pedidoApisul(J), 500, linha);
    }
}

// Asks the service for the SMP's current status and frees the manifest when that status is a
// releasing one. Unlike the send, errors are not absorbed: a bad token or a failed call leaves
// this function as an exception.
void btnApisulBuscaClick(TJanelaApisul& J) {
    const TIdentidadeSMP id = identidadeSMP(J);
    if (id.Numero.IsNull()) {
        J.exibirLog(kNaoPossuiSMP, vcl::clBlue);
        return;
    }
    J.exibirLog("Iniciando Busca Romaneio:" + chaveApisul(J), vcl::clBlack);
    const int32_t token = tokenApisul(J);
    auto busca = std::make_unique<apisulChamada::BuscaSMPModeloIntegracao2>();
    busca->SetNumeroSMP(static_cast<int32_t>(rtl::StrToInt(id.Numero.AsString())));
    busca->SetAnoSMP(static_cast<int16_t>(rtl::StrToInt(id.Ano.AsString())));
    std::unique_ptr<apisul_prod::ApisulLog_Integracao_Modelo_Retorno::RetornoBuscaSMP2> resposta;
    try {
        // The null transport makes the port use a new one, so the window's transport still holds
        // the last send's request. That is why the log calls here pass an empty request instead of
        // pedidoApisul.
        resposta = apisul_prod::GetISMP(false, "", nullptr)->BuscaSMP(token, busca.get());
    } catch (const rtl::Exception& e) {
        const std::string linha = "Erro: " + e.Message;
        J.exibirLog(linha, vcl::clRed);
        logApisul(J, "BuscaSMP", "", 500, linha);
        throw rtl::EAbort("Operation aborted");
    }
    if (!resposta || !resposta->TransacaoOk()) {
        if (resposta)
            linhasMensagens(J, resposta->MensagensErro(), " - Mensagem: ", vcl::clRed);
        logApisul(J, "BuscaSMP", "", 400);
        return;
    }
    // An answer without its SMP record has no status to compare: the manifest stays as it is.
    const std::string status = resposta->SMP() ? resposta->SMP()->Status() : "";
    J.exibirLog(status, vcl::clGreen);
    // Writing the null identity makes a later click on send pass its check; the manifest itself is
    // not resent here.
    if (releasesSMP(status)) {
        J.exibirLog(kReutilizacao, vcl::clBlue);
        gravaSMP(J, 0, rtl::Variant());
        J.exibirLog(kUpdateConcluido, vcl::clGreen);
    }
    logApisul(J, "BuscaSMP", "", 200);
}

// Frees the manifest only after the service confirms the cancellation. The token is converted
// before the identity is read, so an invalid one raises even for a manifest without an SMP.
void btnApisulCancelaClick(TJanelaApisul& J) {
    const int32_t token = tokenApisul(J);
    const TIdentidadeSMP id = identidadeSMP(J);
    if (id.Numero.IsNull()) {
        J.exibirLog(kNaoPossuiSMP, vcl::clBlue);
        return;
    }
    J.exibirLog("Cancelando Romaneio:" + chaveApisul(J), vcl::clBlack);
    auto cancela = std::make_unique<apisulChamada::CancelaSMPModeloIntegracao2>();
    cancela->SetNumeroSMP(static_cast<int32_t>(rtl::StrToInt(id.Numero.AsString())));
    cancela->SetAnoSMP(static_cast<int16_t>(rtl::StrToInt(id.Ano.AsString())));
    std::unique_ptr<apisul_prod::ApisulLog_Integracao_Modelo_Retorno::RetornoCancelaSMP2> resposta;
    try {
        resposta = apisul_prod::GetISMP(false, "", nullptr)->CancelaSMP(token, cancela.get());
    } catch (const rtl::Exception& e) {
        const std::string linha = "Erro: " + e.Message;
        J.exibirLog(linha, vcl::clRed);
        logApisul(J, "CancelamentoSMP", "", 400, linha);
        throw rtl::EAbort("Operation aborted");
    }
    if (!resposta || !resposta->TransacaoOk()) {
        if (resposta)
            linhasMensagens(J, resposta->MensagensErro(), " - Mensagem: ", vcl::clRed);
        logApisul(J, "CancelamentoSMP", "", 400);
        return;
    }
    // A transaction that went through is not yet a cancelled SMP: without this flag the identity
    // stays, because clearing it would allow a second SMP while the first still stands.
    if (!resposta->SMPCancelada())
        return;
    gravaSMP(J, 0, rtl::Variant());
    logApisul(J, "CancelamentoSMP", "", 200);
    J.exibirLog(kCancelamentoConcluido, vcl::clGreen);
}
