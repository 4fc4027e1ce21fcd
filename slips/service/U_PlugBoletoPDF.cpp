/*
 * Has the service print the slips of a dataset's titles and stores each PDF. A title holding an
 * integration id is looked up, its print requested, the protocol in the reply polled until a PDF
 * comes, and the bytes inserted with the title. One connection serves the loop, while a discard
 * opens its own. A result record filled along the way feeds the call log whether the title
 * succeeded or raised.
 */
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/db/DB.h"
#include "platform/db/DBTables.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "slips/service/PlugBoletoConexao.h"
#include "slips/service/PlugBoletoSQL.h"
#include "slips/service/U_FMXUtils.h"
#include "slips/service/U_MapeamentoPlugBoleto.h"
#include "slips/service/U_PlugBoleto.h"

using Json = nlohmann::json;
using namespace TextosPlugBoleto;
using namespace plugboleto;

namespace {

// Ids and protocols go into addresses and file names: letters, digits, "-" and "_" only.
bool identificadorSeguro(const std::string& id) {
    if (id.empty() || id.size() > 100)
        return false;
    // The unsigned type matters: std::isalnum is undefined for negative values, which accented
    // bytes have where char is signed.
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '-' && c != '_')
            return false;
    return true;
}

// Answers the id unchanged so that the check can sit inside the expression that builds an address
// or file name.
std::string exigeSeguro(const std::string& id) {
    if (!identificadorSeguro(id))
        throw rtl::Exception(kIdInvalido + id.substr(0, 100));
    return id;
}

bool ehPdf(const std::string& corpo) {
    return corpo.rfind("%PDF", 0) == 0;
}

void espera(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The PDF behind a print protocol; a slip still processing is fetched again a bounded number of times.
std::string buscarPdf(net::TIdHTTP& http, const TServicosPlugBoleto& servicos, const std::string& protocolo) {
    const int tentativas = servicos.Configuracao().TentativasPDF;
    int intervalo = 100;
    for (int i = 0; i < tentativas; ++i) {
        // The wait comes before each fetch, the first included, and doubles up to 2 seconds: 100,
        // 200, 400, 800, 1600, 2000 ms and so on. Ten attempts sleep 13.1 seconds in all, on the
        // calling thread.
        espera(intervalo);
        const std::string corpo = http.Get(servicos.ProtocoloPDF() + exigeSeguro(protocolo));
        if (ehPdf(corpo))
            return corpo;
        intervalo = std::min(intervalo * 2, 2000);
    }
    throw rtl::Exception(kPdfNaoPronto);
}

// An unknown origin becomes empty, which also makes GravarPDFBoletoPlugBoleto drop the
// justification.
std::string origemGravada(const std::string& origem) {
    if (origem == "FINANCEIRO")
        return "M";
    if (origem == "GESTAO_VENDAS")
        return "A";
    return "";
}

std::string nomeArquivo(const std::string& id) {
    return "pb_" + rtl::FormatDateTime("dd-mm-yyyy", rtl::Now()) + "_" + exigeSeguro(id) + ".pdf";
}

// Filled by reference rather than returned, so that what was sent and received before an exception
// still reaches the log.
struct TRetornoTitulo {
    std::string envio, retorno, resultado, mensagem;
};

void processarTitulo(db::TDataSet& Titulos, const std::string& id, net::TIdHTTP& http,
                     const TServicosPlugBoleto& servicos, const std::string& Origem,
                     const std::string& Processo, const std::string& Justificativa, vcl::TRichEdit* Log,
                     TRetornoTitulo& r) {
    r.envio = servicos.ConsultaBoleto() + "?IdIntegracao=" + CodificaUrl(id);
    r.retorno = http.Get(r.envio);
    const Json consulta = Json::parse(r.retorno);
    const auto dados = consulta.find("_dados");
    // An empty list ends the title as a success with nothing printed or stored; a reply without
    // _dados goes on to the print request.
    if (dados != consulta.end() && dados->is_array() && dados->empty()) {
        r.resultado = "Sucesso";
        return;
    }
    std::string resposta;
    http.Post(servicos.SolicitandoPDF(),
              MontarJsonImpressaoPlugBoleto(Titulos, MapeamentoImpressaoBoleto(), {id}), resposta);
    r.retorno = TFMXUtils::ReplaceHexToString(resposta);
    // The raw text is searched before parsing, so the word counts wherever it stands in the reply,
    // and a failed slip is not polled.
    if (resposta.find("FALHA") != std::string::npos) {
        DescartarBoletoPlugBoleto(Titulos, id);
        if (!Log)
            vcl::MessageDlg(kFalhaAviso, vcl::mtWarning, {vcl::mbOK});
        r.retorno.clear();
        r.resultado = "erro";
        r.mensagem = kFalhaMensagem;
        return;
    }
    if (resposta.find("PROCESSANDO") != std::string::npos)
        r.mensagem = kProcessando;
    const Json impressao = Json::parse(resposta);
    if (!impressao.contains("_dados") || !impressao["_dados"].is_object())
        throw rtl::Exception(kSemDados);
    // A numeric protocol is turned into text, 123 into "123"; a missing one makes at() throw,
    // which the caller logs as this title's error.
    const Json& protocoloJson = impressao["_dados"].at("protocolo");
    const std::string protocolo =
        protocoloJson.is_string() ? protocoloJson.get<std::string>() : protocoloJson.dump();
    const std::string pdf = buscarPdf(http, servicos, protocolo);
    // With another process the PDF is still fetched but not stored, and the title counts as a
    // success.
    if (Processo == "E-DOC" || Processo == "TITULOS_RECEBER") {
        TDadosBoleto dadosBoleto;
        dadosBoleto.sequencialTitulo = Titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
        dadosBoleto.valorBoleto = Titulos.FieldByName("VALOR")->AsFloat();
        dadosBoleto.nomeArquivo = nomeArquivo(id);
        dadosBoleto.arquivoBoleto = pdf;
        // E-DOC keeps only the newest slip: the older ones go once the new one is stored.
        db::TransactionGuard transacao(*db::Session->OpenDatabase("Data_Base"));
        const double novo = GravarPDFBoletoPlugBoleto(dadosBoleto, Origem, Justificativa);
        // Zero is the insert's failure, already shown in a message box; returning here skips both
        // the deletion of older slips and the commit.
        if (novo == 0) {
            r.resultado = "Erro";
            r.mensagem = "O boleto não foi gravado";
            return;
        }
        if (Processo == "E-DOC") {
            auto q = NewQuery({PlugBoletoSQL::ApagaBoletosAnteriores});
            q->ParamByName("titulo").SetAsFloat(dadosBoleto.sequencialTitulo);
            q->ParamByName("id_boleto").SetAsFloat(novo);
            q->ExecSQL();
        }
        transacao.Commit();
    }
    r.resultado = "Sucesso";
}

} // namespace

double GravarPDFBoletoPlugBoleto(const TDadosBoleto& Dados, const std::string& Origem,
                                 const std::string& Justificativa) {
    // Failures end here as 0 rather than an exception, so a caller must test the answer before
    // deleting or committing anything.
    try {
        const std::string origem = origemGravada(Origem);
        const double id = ProximoSequencial("DURNA_FIN.SQ_TITULO_RECEBER_BOLETO");
        auto q = NewQuery({PlugBoletoSQL::InsereBoleto});
        q->ParamByName("id_boleto").SetAsFloat(id);
        q->ParamByName("titulo").SetAsFloat(Dados.sequencialTitulo);
        q->ParamByName("nome").SetAsString(Dados.nomeArquivo);
        q->ParamByName("pdf").SetAsBlob(Dados.arquivoBoleto);
        q->ParamByName("origem").SetAsString(origem);
        q->ParamByName("valor").SetAsFloat(Dados.valorBoleto);
        q->ParamByName("justificativa").SetAsString(origem.empty() ? "" : Justificativa);
        q->ExecSQL();
        return id;
    } catch (const std::exception& e) {
        vcl::ShowMessage(e.what());
        return 0;
    }
}

void DescartarBoletoPlugBoleto(db::TDataSet& Titulos, const std::string& IdIntegracao) {
    const TServicosPlugBoleto servicos = Servicos(Titulos);
    auto http = Conexao(servicos, Titulos);
    std::string resposta;
    http->Post(servicos.DescartaServicoBoleto(), Json::array({IdIntegracao}).dump(), resposta);
    // The local id is cleared only after a reply that parses as JSON; otherwise the exception
    // leaves the receivable tied to its slip.
    if (!Json::accept(resposta))
        throw rtl::Exception("Resposta inválida do PlugBoleto ao descartar o boleto " + IdIntegracao);
    auto q = NewQuery({PlugBoletoSQL::LimpaIntegracao});
    q->ParamByName("id").SetAsString(IdIntegracao);
    q->ExecSQL();
}

void GerarPDFBoletoPlugBoleto(db::TDataSet& Titulos, const std::string& Origem, const std::string& Processo,
                              const std::string& Justificativa, vcl::TRichEdit* Log) {
    // Settings and connection come from the current row, before the loop and outside its try, so a
    // failure here ends the whole run.
    const TServicosPlugBoleto servicos = Servicos(Titulos);
    auto http = Conexao(servicos, Titulos);
    if (Titulos.RecordCount() > 1)
        Titulos.First();
    for (; !Titulos.Eof(); Titulos.Next()) {
        if (Titulos.FieldByName("ID_INTEGRACAO_PLUGBOLETO")->IsNull())
            continue;
        const std::string id = IdIntegracao(Titulos);
        TRetornoTitulo r;
        try {
            processarTitulo(Titulos, id, *http, servicos, Origem, Processo, Justificativa, Log, r);
        } catch (const std::exception& e) {
            r.resultado = "Erro";
            r.mensagem = e.what();
            if (Log)
                AdicionaLog(*Log, r.mensagem, vcl::clBlack);
            else
                vcl::MessageDlg(r.mensagem, vcl::mtError, {vcl::mbOK});
        }
        // Placed after the try so that success and failure both leave a row, with whatever r held
        // by then.
        GravarLogPlugBoleto(r.envio, r.retorno, Titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat(),
                            r.resultado, r.mensagem);
        vcl::Application->ProcessMessages();
    }
}
