/*
 * Sends a batch of titles to the slip service, one request per title, and records what became of
 * each. EnviarLoteBoletosPlugBoleto checks the certificate, builds the JSON of all rows, then
 * walks the rows again beside that array. A title that already has an id is first looked up at the
 * service; otherwise incluirTitulo posts it, stores the returned id and fills a log record, which
 * GravarLogPlugBoleto writes. Texts for the user gather in two lists until the end of the batch.
 * The dataset's cursor is shared by all these steps, so it must stay on the title being handled.
 */
#include "slips/service/U_PlugBoleto.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>

#include "frame/CommonHelpers.h"
#include "platform/db/DB.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "slips/service/PlugBoletoConexao.h"
#include "slips/service/PlugBoletoSQL.h"
#include "slips/service/U_FMXUtils.h"
#include "slips/service/U_MapeamentoPlugBoleto.h"

using Json = nlohmann::json;
using namespace TextosPlugBoleto;

namespace plugboleto {

TServicosPlugBoleto Servicos(db::TDataSet& Titulos) {
    TServicosPlugBoleto s(ConfiguracaoPlugBoleto());
    const db::TField* homologada = Titulos.FindField("conta_homologada");
    s.SetProducao(homologada ? homologada->AsString() : "0");
    return s;
}

std::unique_ptr<net::TIdHTTP> Conexao(const TServicosPlugBoleto& Servicos, db::TDataSet& Titulos) {
    const TConfiguracaoPlugBoleto& c = Servicos.Configuracao();
    auto http = std::make_unique<net::TIdHTTP>(nullptr);
    http->Request.ContentType = "application/json";
    const db::TField* cnpj = Titulos.FindField("CNPJ");
    http->Request.CustomHeaders.Add("cnpj-sh: " + c.CnpjSoftwareHouse);
    http->Request.CustomHeaders.Add("token-sh: " + c.TokenSoftwareHouse);
    // The fallback applies only when the dataset has no CNPJ column; an empty value in an existing
    // column is sent as it is. The headers are fixed here, so a client reused over several rows
    // keeps the beneficiary of the row it was made on.
    http->Request.CustomHeaders.Add("cnpj-cedente: " + (cnpj ? cnpj->AsString() : c.CnpjCedentePadrao));
    http->CAFile = c.CAFile;
    return http;
}

std::string IdIntegracao(db::TDataSet& Titulos) {
    return rtl::Trim(Titulos.FieldByName("ID_INTEGRACAO_PLUGBOLETO")->AsString());
}

void AdicionaLog(vcl::TRichEdit& Log, const std::string& Texto, vcl::TColor Cor) {
    // Colour and style are set before the line is added, because they apply to the text inserted
    // next.
    Log.SelAttributes->Color = Cor;
    Log.SelAttributes->Style = Cor == vcl::clBlack ? vcl::TFontStyles{} : vcl::TFontStyles{vcl::fsBold};
    Log.Lines->Add(Texto);
    if (Log.CanFocus())
        Log.SetFocus();
}

std::string CodificaUrl(const std::string& Valor) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string r;
    // Read as unsigned so that bytes above 127 are valid for isalnum and index the digit table
    // correctly. A space, 0x20, becomes "%20".
    for (unsigned char c : Valor) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            r += static_cast<char>(c);
        } else {
            r += '%';
            r += kHex[c >> 4];
            r += kHex[c & 15];
        }
    }
    return r;
}

} // namespace plugboleto

namespace {

using namespace plugboleto;

// Both columns must exist in the dataset, though either may be null. Called before any title is
// sent, so an expired certificate stops the whole batch.
void verificarCertificado(db::TDataSet& Titulos) {
    const db::TField* aviso = Titulos.FindField("certificado_boleto_dias_aviso");
    if (!aviso)
        throw rtl::Exception(kCampoDiasAviso);
    const db::TField* vencimentoCampo = Titulos.FindField("certificado_boleto_vencimento");
    if (!vencimentoCampo)
        throw rtl::Exception(kCampoVencimento);
    // The time of day is cut off so that whole days are compared, and a null expiry becomes 0,
    // which the tests below take as no expiry.
    const double vencimento = std::floor(vencimentoCampo->IsNull() ? 0 : vencimentoCampo->AsDateTime());
    const double hoje = std::floor(rtl::Now());
    const std::string data = vencimento > 0 ? rtl::DateToStr(vencimento) : "";
    // The expiry day itself already counts as expired.
    if (vencimento > 0 && hoje >= vencimento)
        throw rtl::Exception(kCertificadoVencido + data + kCertificadoVencidoFim);
    // Without an expiry date there is nothing to count down to.
    const int64_t dias = aviso->IsNull() ? 0 : aviso->AsInteger();
    // With expiry five days ahead, a notice period of 7 shows the warning with 5, and a period of
    // 3 shows nothing. The check above leaves at least one day here.
    if (vencimento > 0 && dias > 0 && vencimento - hoje <= static_cast<double>(dias))
        vcl::MessageDlg(kFaltam + std::to_string(static_cast<int64_t>(vencimento - hoje)) + kFaltamFim +
                            data + " !",
                        vcl::mtWarning, {vcl::mbOK});
}

void executar(const char* sql, std::initializer_list<std::pair<const char*, rtl::Variant>> params) {
    auto q = NewQuery({sql});
    for (const auto& [nome, valor] : params)
        q->ParamByName(nome).SetValue(valor);
    q->ExecSQL();
}

// Writes to the table by the current row's key and leaves the open dataset alone, so its id column
// still shows the old value until it is read again.
void gravarIntegracao(db::TDataSet& Titulos, const std::string& id) {
    executar(PlugBoletoSQL::GravaIntegracaoTitulo,
             {{"id", rtl::Variant(id)},
              {"conta", Titulos.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value()},
              {"titulo", Titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value()}});
}

// The service's error text of a failure: its "erros" object as JSON, without braces.
std::string textoErro(const Json& falha) {
    std::string texto;
    if (falha.contains("_erro") && falha["_erro"].is_object() && falha["_erro"].contains("erros"))
        texto = TFMXUtils::ReplaceHexToString(falha["_erro"]["erros"].dump());
    std::string r;
    // Braces go at every depth, not just the outer pair: {"TituloValor":"x"} is shown as
    // "TituloValor":"x".
    for (char c : texto)
        if (c != '{' && c != '}')
            r += c;
    return r;
}

// The id may arrive as text or as a whole number and is kept as text either way; any other kind
// raises, since it could not be stored or looked up later.
std::string textoId(const Json& v) {
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_number_integer())
        return std::to_string(v.get<int64_t>());
    throw rtl::Exception("idintegracao inválido na resposta do PlugBoleto");
}

// The id a failure may carry; empty when it cannot be read.
std::string idFalha(const Json& falha) {
    const auto dados = falha.find("_dados");
    if (dados == falha.end() || !dados->is_object() || !dados->contains("idintegracao"))
        return "";
    try {
        return textoId((*dados)["idintegracao"]);
    } catch (const rtl::Exception&) {
        return "";
    }
}

// One title's inclusion: its request, the id stored, the texts for the log and the lists.
void incluirTitulo(db::TDataSet& Titulos, const Json& elemento, net::TIdHTTP& http,
                   const TServicosPlugBoleto& servicos, vcl::TRichEdit* Log, rtl::TStringList& sucessos,
                   rtl::TStringList& falhas, tLogBoleto& log) {
    const std::string numero = Titulos.FieldByName("NUMERO_TITULO_BANCO")->AsString();
    // The writer leaves non-ASCII text as it is, so the body needs no unescaping.
    log.json_envio = "[" + elemento.dump() + "]";
    std::string resposta;
    try {
        // The request is already in the log record at this point, so it is recorded even if the
        // call raises.
        http.Post(servicos.IncluiServicoBoleto(), log.json_envio, resposta);
    } catch (const net::EIdHTTPProtocolException& e) {
        // Only 400 and 403 have texts of their own for the user. Every protocol error, whatever
        // its status, fills the log record below and returns normally, so the batch goes on to the
        // next title.
        if (e.ErrorCode == 400) {
            if (Log) {
                falhas.Add(kBoletoOTitulo + numero + kNaoFoiIncluido);
                falhas.Add(kVerifiqueCampos);
            } else {
                vcl::MessageDlg(
                    std::string(" Boleto ") + numero + kBoletoNaoGerado +
                        "Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente "
                        "Convenio Número. Campos Obrigatórios.",
                    vcl::mtWarning, {vcl::mbOK});
            }
        } else if (e.ErrorCode == 403) {
            if (Log) {
                falhas.Add(kBoletoTitulo + numero + kNaoFoiIncluido);
                falhas.Add(kBancoInvalido);
            } else {
                vcl::MessageDlg(std::string(" Boleto ") + numero + kBoletoNaoGerado + kBancoInvalido,
                                vcl::mtWarning, {vcl::mbOK});
            }
        }
        log.resultado = "Erro";
        log.mensagem = e.ErrorMessage;
        log.json_retorno = TFMXUtils::ReplaceHexToString(e.ErrorMessage);
        return;
    }
    // Set before parsing, so a reply that is not valid JSON still reaches the log when the parser
    // raises.
    log.json_retorno = TFMXUtils::ReplaceHexToString(resposta);
    // Read from the reply as sent: its escapes are the JSON reader's to decode.
    const Json r = Json::parse(resposta);
    // Another status that raised no exception ends here: the reply is logged, but no id is stored
    // and the result stays unset.
    if (http.Response.ResponseCode != 200)
        return;
    if (!r.contains("_dados") || !r["_dados"].is_object() || !r["_dados"].contains("_sucesso"))
        throw rtl::Exception("Resposta do PlugBoleto sem _dados._sucesso");
    const Json& dados = r["_dados"];
    const Json& sucesso = dados["_sucesso"];
    if (sucesso.is_array() && !sucesso.empty()) {
        // One title is sent per request, so only the first entry matters. An entry without the id
        // raises and ends the batch.
        const std::string id = textoId(sucesso[0].at("idintegracao"));
        const std::string frase = kBoletoTitulo + numero + kFoiIncluido;
        sucessos.Add(frase);
        gravarIntegracao(Titulos, id);
        log.resultado = "Sucesso";
        log.mensagem = frase;
        return;
    }
    // An empty object stands in when no failure entry came, so the two readers below give empty
    // texts instead of raising.
    const Json falha = dados.contains("_falha") && dados["_falha"].is_array() && !dados["_falha"].empty()
                           ? dados["_falha"][0]
                           : Json::object();
    const std::string erro = textoErro(falha);
    const std::string id = idFalha(falha);
    // A refused title may still carry an id. It is stored, which lets the next run look the title
    // up instead of posting it again, and the error then goes only to the log; without an id it
    // joins the user's list.
    if (!id.empty())
        gravarIntegracao(Titulos, id);
    else
        falhas.Add(kOcorreuErro + erro);
    log.resultado = "Erro";
    log.mensagem = erro;
}

} // namespace

// Also called while another exception is being handled, so an error escaping from here would
// replace the one about to be rethrown.
void GravarLogPlugBoleto(const std::string& json_envio, const std::string& json_retorno, double Titulo,
                         const std::string& resultado, const std::string& mensagem) {
    try {
        executar(PlugBoletoSQL::InsereLog, {{"titulo", rtl::Variant(Titulo)},
                                            {"envio", rtl::Variant(json_envio)},
                                            {"retorno", rtl::Variant(json_retorno)},
                                            {"resultado", rtl::Variant(resultado)},
                                            {"mensagem", rtl::Variant(mensagem)}});
    } catch (const std::exception&) {
        // The log is a record of the calls; a failure to write it must not stop them.
    }
}

tplugBoleto ConsultarBoletoPlugBoleto(db::TDataSet& Titulos) {
    const TServicosPlugBoleto servicos = Servicos(Titulos);
    auto http = Conexao(servicos, Titulos);
    const std::string id = IdIntegracao(Titulos);
    const Json r = Json::parse(http->Get(servicos.ConsultaBoleto() + "?IdIntegracao=" + CodificaUrl(id)));
    const Json& dados = r.at("_dados");
    tplugBoleto b;
    // The id is filled only when the service returned at least one entry, so callers read an empty
    // id_integracao as "not known there". A reply without "_dados" raises.
    if (dados.is_array() && !dados.empty()) {
        b.situacao = dados[0].value("situacao", "");
        b.id_integracao = id;
    }
    return b;
}

void EnviarLoteBoletosPlugBoleto(db::TDataSet& Titulos, db::TDataSet* Observacao, vcl::TRichEdit* Log) {
    verificarCertificado(Titulos);
    const TServicosPlugBoleto servicos = Servicos(Titulos);
    // One client serves the whole batch, with addresses and headers taken from the row current at
    // this moment, so the rows are expected to share environment and beneficiary.
    auto http = Conexao(servicos, Titulos);
    // Parsing into this Json type sorts each object's keys, so the requests carry their fields in
    // alphabetical order and not in that of the mapping list.
    const Json lista =
        Json::parse(MontarJsonBoletosPlugBoleto(&Titulos, MapeamentoInclusaoBoleto(), Observacao));
    rtl::TStringList sucessos, falhas;
    // Building the JSON left the cursor at the end. From here element n belongs to row n, which
    // holds only while each round advances the dataset exactly once.
    Titulos.First();
    for (const Json& elemento : lista) {
        if (Titulos.Eof())
            break;
        const double titulo = Titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
        bool incluido = false;
        if (!IdIntegracao(Titulos).empty()) {
            // An id the service no longer knows is cleared and the title is sent again; one it
            // knows is left alone, with no request to include it and no log entry.
            incluido = !ConsultarBoletoPlugBoleto(Titulos).id_integracao.empty();
            if (!incluido)
                executar(PlugBoletoSQL::LimpaIntegracaoTitulo, {{"titulo", rtl::Variant(titulo)}});
        }
        if (!incluido) {
            tLogBoleto log;
            log.sequencial_ttulo_receber = titulo;
            try {
                incluirTitulo(Titulos, elemento, *http, servicos, Log, sucessos, falhas, log);
            } catch (...) {
                // Logs whatever was gathered before the error, then lets it end the batch; titles
                // already included keep their stored ids.
                GravarLogPlugBoleto(log.json_envio, log.json_retorno, titulo, log.resultado, log.mensagem);
                throw;
            }
            GravarLogPlugBoleto(log.json_envio, log.json_retorno, titulo, log.resultado, log.mensagem);
        }
        // Lets the window repaint and respond between requests, which also means other event
        // handlers can run in the middle of the batch.
        vcl::Application->ProcessMessages();
        Titulos.Next();
    }
    // Failures are listed before successes. Without a log control the successes go unmentioned,
    // and the gathered failures are raised as one text, only after every title has been tried.
    if (Log) {
        for (int i = 0; i < falhas.Count(); ++i)
            AdicionaLog(*Log, falhas[i], vcl::clRed);
        for (int i = 0; i < sucessos.Count(); ++i)
            AdicionaLog(*Log, sucessos[i], vcl::clGreen);
    } else if (falhas.Count() > 0) {
        std::string texto;
        for (int i = 0; i < falhas.Count(); ++i)
            texto += std::string(i ? "\r\n" : "") + std::string(falhas[i]);
        throw rtl::Exception(texto);
    }
}
