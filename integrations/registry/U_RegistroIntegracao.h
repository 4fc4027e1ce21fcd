#pragma once
// The integration registry: the outside REST services configured in the database (an API row with its
// address and credentials, one resource row per operation with its service path) and the call log, one row
// per call with its situation and pending flag. The connectors derive from TRegistroIntegracao, which
// carries the lookups and the log writer on the connections they give it.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/db/DB.h"
#include "platform/db/DBEngine.h"
#include "platform/db/FireDAC.h"
#include "platform/rtl/Variant.h"

// Method index of an operation letter: "I" POST, "U" PUT, "G" GET, "D" DELETE; any other letter PATCH.
enum TMetodoIntegracao { miPost = 0, miPut = 1, miGet = 2, miDelete = 3, miPatch = 4 };

// Only the first character counts; a lower-case letter is "any other".
int RetornaMetodo(const std::string& AOperacao);
// "POST", "PUT", "GET", "DELETE" or "PATCH".
std::string MetodoHTTP(int Indice);
// The log label: "INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO" or "PATCH".
std::string RotuloOperacao(const std::string& AOperacao);
// The same label by method index; an index out of range is PATCH's.
std::string RotuloMetodo(int Indice);
// "insert", "update" or "delete", as the documents name the operation.
std::string RetornaOperacao(const std::string& AOperacao);

// What a status code makes of a log row and of its resource's last outcome.
struct TSituacaoIntegracao {
    std::string situacao;
    std::string ultimaMensagem;
    int resolve = 1; // 1: still pending
};
// The connectors' table knows the refused connection (10061); the trip-monitoring window's knows a failure
// of its own (999) instead.
enum class TTabelaSituacao { Conectores, Monitoramento };
TSituacaoIntegracao SituacaoIntegracao(int StatusCode, TTabelaSituacao Tabela = TTabelaSituacao::Conectores);

// The code a connector reports for a failure without an HTTP status, and for a refused connection.
inline constexpr int kStatusSemResposta = 404;
inline constexpr int kStatusConexaoRecusada = 10061;

// {"errorCode": code, "status": "Erro", "message": text}, members in that order.
std::string RetornaJsonErro(const std::string& Mensagem, int Codigo = kStatusSemResposta);
// {"documento", "operacao", "id_integracao"}; the id must be a whole number, which goes in as a JSON number.
std::string RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                            const std::string& Aid_integracao);
// A whole decimal number (digits with an optional leading minus) and nothing else.
bool IdIntegracaoNumerico(const std::string& Id);

// The address with one trailing "/" removed.
std::string SemBarraFinal(const std::string& Url);
// url + "/" + service path, then "/" + the parameter when there is one.
std::string EnderecoRecurso(const std::string& Url, const std::string& Servico,
                            const std::string& Parametro = "");
// A value made safe to stand as one segment of a path (RFC 3986 unreserved characters kept).
std::string CodificaSegmento(const std::string& Valor);
// The JSON text with the values of members named like a secret (senha, password, token, …) masked; text
// that is not JSON passes unchanged.
std::string OcultaSegredosJson(const std::string& Json);
// The log's local date-time text, "dd/mm/yyyy hh:nn:ss".
std::string MomentoLog();

// One API row, credentials trimmed and the address without its trailing "/".
struct TDadosAPI {
    bool encontrada = false;
    int64_t id_integracao_api = 0;
    std::string nome, url, usuario, senha, token, dominio;
    rtl::Variant validade_token;
};

// One resource row found by a lookup.
struct TRecursoIntegracao {
    int64_t id_integracao_recurso = 0;
    std::string nome_recurso, stored_procedure;
};

// One call to be logged.
struct TEntradaLog {
    std::string letra;  // the log letter (label)
    int statusCode = 0; // the HTTP status or the code a connector derived from a failure
    std::string chave;
    std::string jsonEnvio, jsonRetorno;
    std::string mensagem; // explicit message; empty: the reply stands for it
    std::string prefixo;  // put before the label with a blank
};

// How a writer treats the earlier pending rows and the resource row.
enum class TAtualizaRecurso { Sempre, SemPendenteAnterior, SoPonteiro };
struct TModoLog {
    bool supersede = false;
    TAtualizaRecurso recurso = TAtualizaRecurso::Sempre;
    int limiteRetorno = 0; // characters kept of the reply and message; 0 keeps all
    TTabelaSituacao tabela = TTabelaSituacao::Conectores;
};

class TRegistroIntegracao {
public:
    // Lookups run on `consultas`, the log on `log`; both stay owned by the caller.
    TRegistroIntegracao(db::TCustomConnection& consultas, db::TCustomConnection& log);
    virtual ~TRegistroIntegracao() = default;

    // The API row whose upper-cased name equals the upper-cased name given.
    TDadosAPI DadosAPIPorNome(const std::string& ANomeApi);
    TDadosAPI DadosAPIPorId(int64_t AIdAPI);

    // The first resource named so (case ignored) under an API with an address: one whose name contains
    // ANomeApi (case ignored), or the API of that id.
    std::optional<TRecursoIntegracao> RecursoPorNomeApi(const std::string& ANomeApi,
                                                        const std::string& ANomeRecurso);
    std::optional<TRecursoIntegracao> RecursoPorIdApi(int64_t AIdAPI, const std::string& ANomeRecurso);
    // The resource name of a service path under such an API; the path itself when none.
    std::string RetornaNomeRecurso(const std::string& ANomeApi, const std::string& AServico);

    // The sequence's next value; any failure raises "Sequence <name> não existe!".
    double Sequence(const std::string& ANome);

    // Writes one log row for the resource and updates the resource row as the mode says. Raises what the
    // database raises; a writer that must not fail catches it.
    void GravaLogIntegracao(int64_t id_integracao_recurso, const TEntradaLog& Entrada, const TModoLog& Modo);

    // The resource a webhook call is logged under: named as its service path's resource, with a path that
    // contains the service path (case ignored).
    std::optional<int64_t> RecursoLogWebhook(const std::string& ANomeApi, const std::string& AServico);
    // The resource a call by API id is logged under.
    std::optional<int64_t> RecursoLogPorIdApi(int64_t AIdAPI, const std::string& ANomeRecurso);

protected:
    db::TCustomConnection& ConexaoConsultas() { return consultas_; }
    db::TCustomConnection& ConexaoLog() { return log_; }

private:
    db::TCustomConnection& consultas_;
    db::TCustomConnection& log_;
};

// A connector's own database connection: a sibling of the shared data module's connection with its
// parameters, enabling the role once connected; it connects when first used. Held in a base class of the
// connector, so that it exists before the registry that works on it.
struct TConexaoIntegracao {
    explicit TConexaoIntegracao(const std::string& nome);
    std::unique_ptr<db::TFDConnection> conexaoPropria;
};

// A query on a connection component (a BDE database or a FireDAC connection), holding the statement.
std::unique_ptr<db::TSQLDataSet> ConsultaIntegracao(db::TCustomConnection& Conexao, const std::string& Sql);

namespace TextosRegistroIntegracao {
inline constexpr const char* kSequenceLog = "DURNA_MAT.sq_integracao_log";
inline constexpr const char* kUrlNaoInformada = "URL API não informado.";
inline constexpr const char* kIdNaoNumerico = "O id de integração deve ser um número inteiro: ";
} // namespace TextosRegistroIntegracao
