/*
 * Names, describes and records the calls made to outside integrations. Free functions turn an
 * operation letter into method and label, a status code into a situation, and build addresses and
 * JSON. TRegistroIntegracao reads the API and resource rows and writes the log: a caller looks up
 * the resource id and passes it to GravaLogIntegracao, which takes a sequence number, supersedes
 * older pending rows when asked, inserts the new row and updates the resource. Its queries come
 * from ConsultaIntegracao, which suits them to the kind of connection.
 */
#include "integrations/registry/U_RegistroIntegracao.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>

#include "frame/U_DataModule_Library.h"
#include "integrations/registry/RegistroIntegracaoSQL.h"
#include "platform/db/DBTables.h"
#include "platform/db/FireDAC.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace SRI = RegistroIntegracaoSQL;
namespace TRI = TextosRegistroIntegracao;
using rtl::Variant;

namespace {

// One row per operation letter. RetornaMetodo answers a row's position, so the order of the rows
// is part of the contract and miPatch has to stay the position of the PATCH row.
struct LetraOperacao {
    char letra;
    const char* metodo;
    const char* rotulo;
    const char* operacao;
};
// The last row is every other letter.
constexpr std::array<LetraOperacao, 5> kLetrasRegistro = {{
    {'I', "POST", "INCLUSÃO", "insert"},
    {'U', "PUT", "ALTERAÇÃO", "update"},
    {'G', "GET", "CONSULTA", "update"},
    {'D', "DELETE", "EXCLUSÃO", "delete"},
    {'\0', "PATCH", "PATCH", "update"},
}};

// An index outside the table is read as miPatch, so the callers need no check of their own.
const LetraOperacao& letraMetodo(int Indice) {
    if (Indice < 0 || Indice >= static_cast<int>(kLetrasRegistro.size()))
        Indice = miPatch;
    return kLetrasRegistro[static_cast<size_t>(Indice)];
}

const LetraOperacao& letraRegistro(const std::string& AOperacao) {
    return kLetrasRegistro[static_cast<size_t>(RetornaMetodo(AOperacao))];
}

constexpr const char* kSegredosRegistro[] = {"senha", "password", "token", "secret", "authorization"};

// Looks for the words anywhere in the lower-cased name, so "accessToken" and "SENHA_API" both
// count as secrets.
bool nomeSegredoRegistro(const std::string& nome) {
    const std::string n = rtl::LowerCase(nome);
    for (const char* s : kSegredosRegistro)
        if (n.find(s) != std::string::npos)
            return true;
    return false;
}

// Masks in place and goes down through objects and arrays: {"senha":"x","itens":[{"token":5}]}
// loses both values and keeps its shape. Only values are assigned, never keys added or removed, so
// the iterator stays valid.
void ocultaRegistro(nlohmann::ordered_json& j) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (nomeSegredoRegistro(it.key()) && (it.value().is_string() || it.value().is_number()))
                it.value() = "********";
            else
                ocultaRegistro(it.value());
        }
    } else if (j.is_array()) {
        for (auto& e : j)
            ocultaRegistro(e);
    }
}

std::string textoCampoRegistro(db::TDataSet& q, const char* campo) {
    return q.FieldByName(campo)->IsNull() ? std::string() : q.FieldByName(campo)->AsString();
}

// With no row the default-built record comes back, and encontrada is set only after a row is seen;
// callers test it before using the rest.
TDadosAPI leApiRegistro(db::TDataSet& q) {
    TDadosAPI d;
    if (q.IsEmpty())
        return d;
    d.encontrada = true;
    d.id_integracao_api = q.FieldByName("ID_INTEGRACAO_API")->Value().AsInteger(0);
    d.nome = textoCampoRegistro(q, "NOME");
    // The address is stored without its final slash, ready for a path to be joined to it.
    d.url = SemBarraFinal(textoCampoRegistro(q, "URL"));
    d.usuario = rtl::Trim(textoCampoRegistro(q, "USUARIO"));
    d.senha = rtl::Trim(textoCampoRegistro(q, "SENHA"));
    d.token = rtl::Trim(textoCampoRegistro(q, "TOKEN"));
    d.dominio = rtl::Trim(textoCampoRegistro(q, "DOMINIO"));
    d.validade_token = q.FieldByName("VALIDADE_TOKEN")->Value();
    return d;
}

// An empty result becomes nullopt, so a missing resource can't be mistaken for one whose fields
// are blank.
std::optional<TRecursoIntegracao> leRecursoRegistro(db::TDataSet& q) {
    if (q.IsEmpty())
        return std::nullopt;
    TRecursoIntegracao r;
    r.id_integracao_recurso = q.FieldByName("ID_INTEGRACAO_RECURSO")->Value().AsInteger(0);
    r.nome_recurso = textoCampoRegistro(q, "NOME_RECURSO");
    r.stored_procedure = textoCampoRegistro(q, "STORED_PROCEDURE");
    return r;
}

std::optional<int64_t> primeiroIdRegistro(db::TDataSet& q) {
    if (q.IsEmpty())
        return std::nullopt;
    return q.Fields()[0]->Value().AsInteger(0);
}

// A limit of zero or less means no cut. Copy counts from 1, hence the start position.
std::string cortaRegistro(const std::string& texto, int limite) {
    return limite > 0 && rtl::Length(texto) > limite ? rtl::Copy(texto, 1, limite) : texto;
}

} // namespace

// Only the first character counts, and its case matters: "I" and "Insert" give 0, while "i" and
// empty text give miPatch.
int RetornaMetodo(const std::string& AOperacao) {
    const char c = AOperacao.empty() ? '\0' : AOperacao[0];
    // The loop stops before the last row, whose letter is a filler and not one to be matched.
    for (size_t i = 0; i + 1 < kLetrasRegistro.size(); ++i)
        if (kLetrasRegistro[i].letra == c)
            return static_cast<int>(i);
    return miPatch;
}

std::string MetodoHTTP(int Indice) {
    return letraMetodo(Indice).metodo;
}

std::string RotuloMetodo(int Indice) {
    return letraMetodo(Indice).rotulo;
}

std::string RotuloOperacao(const std::string& AOperacao) {
    return letraRegistro(AOperacao).rotulo;
}

std::string RetornaOperacao(const std::string& AOperacao) {
    return letraRegistro(AOperacao).operacao;
}

// The common ranges are tested first, so the table chosen by the caller matters only for codes
// they leave over. For example, 201 is concluded with resolve 0 and 404 is pending at the client
// with resolve 1. A code that no test takes ends as unknown, also with resolve 1.
TSituacaoIntegracao SituacaoIntegracao(int StatusCode, TTabelaSituacao Tabela) {
    constexpr const char* kPendencias = "Integração com pendências";
    if (StatusCode >= 200 && StatusCode <= 299)
        return {"Integração Concluida", "Integração OK", 0};
    if (StatusCode >= 300 && StatusCode <= 414)
        return {"Integração Pendente (Cliente)", kPendencias, 1};
    if (StatusCode >= 500 && StatusCode <= 511)
        return {"Integração Pendente (Servidor)", kPendencias, 1};
    if (Tabela == TTabelaSituacao::Conectores && StatusCode == kStatusConexaoRecusada)
        return {"Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1};
    if (Tabela == TTabelaSituacao::Monitoramento && StatusCode == 999)
        return {"Integração Pendente (Falha)", kPendencias, 1};
    return {"ERRO DESCONHECIDO", kPendencias, 1};
}

std::string RetornaJsonErro(const std::string& Mensagem, int Codigo) {
    nlohmann::ordered_json j;
    // The code is written as text, so 500 becomes "500".
    j["errorCode"] = std::to_string(Codigo);
    j["status"] = "Erro";
    j["message"] = Mensagem;
    // The message may carry bytes that are not valid UTF-8; a strict dump would throw on them,
    // while this one puts the replacement character in their place.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Accepts an optional minus sign and 1 to 18 digits. Empty text and a lone "-" are refused.
bool IdIntegracaoNumerico(const std::string& Id) {
    size_t i = (!Id.empty() && Id[0] == '-') ? 1 : 0;
    // Eighteen digits reach at most 999999999999999999, which fits in 64 bits; some 19-digit
    // numbers don't.
    if (i >= Id.size() || Id.size() - i > 18)
        return false;
    for (; i < Id.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(Id[i])))
            return false;
    return true;
}

std::string RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                            const std::string& Aid_integracao) {
    // This check has to come before std::stoll below, which would throw its own exceptions on text
    // or overflow and would quietly accept "12abc" as 12.
    if (!IdIntegracaoNumerico(Aid_integracao))
        throw rtl::Exception(TRI::kIdNaoNumerico + Aid_integracao);
    nlohmann::ordered_json j;
    j["documento"] = ADocumento;
    j["operacao"] = AOperacao;
    // The id goes out as a JSON number, so "0042" is written as 42.
    j["id_integracao"] = std::stoll(Aid_integracao);
    return j.dump();
}

// Takes off a single slash: "host/api/" becomes "host/api", and empty text stays empty.
std::string SemBarraFinal(const std::string& Url) {
    return !Url.empty() && Url.back() == '/' ? Url.substr(0, Url.size() - 1) : Url;
}

// Joins "host/api/", "pedidos" and "42" into "host/api/pedidos/42"; an empty parameter adds no
// slash. Both parts are appended as given, so a value with reserved characters has to go through
// CodificaSegmento beforehand.
std::string EnderecoRecurso(const std::string& Url, const std::string& Servico,
                            const std::string& Parametro) {
    std::string endereco = SemBarraFinal(Url) + "/" + Servico;
    if (!Parametro.empty())
        endereco += "/" + Parametro;
    return endereco;
}

// Percent-encodes byte by byte whatever is not a letter, digit or one of - . _ ~, so "a b/c"
// becomes "a%20b%2Fc". The slash is encoded too, which makes this right for one segment and wrong
// for a whole path.
std::string CodificaSegmento(const std::string& Valor) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps both halves of a byte within 0 to 15, the range of kHex.
    for (unsigned char c : Valor) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string OcultaSegredosJson(const std::string& Json) {
    // Parsing with exceptions off gives a discarded value for text that isn't JSON. Such text,
    // like a bare number or string, is returned as it came.
    auto j = nlohmann::ordered_json::parse(Json, nullptr, false);
    if (j.is_discarded() || !(j.is_object() || j.is_array()))
        return Json;
    // Both dumps are compact, so the comparison sees changed values and not the spacing of the
    // input. A masked document is returned in the compact form.
    const std::string antes = j.dump();
    ocultaRegistro(j);
    const std::string depois = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // An unchanged document keeps its own spelling.
    return depois == antes ? Json : depois;
}

// In this format "nn" is the minutes; "mm" is the month.
std::string MomentoLog() {
    return rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", rtl::Now());
}

// Returns a query with its SQL set but not yet opened; the caller fills the parameters and then
// calls Open or ExecSQL. A FireDAC query is bound to the connection object itself, which must
// outlive it, while a TQuery finds its database by name. A connection of another kind raises an
// exception.
std::unique_ptr<db::TSQLDataSet> ConsultaIntegracao(db::TCustomConnection& Conexao, const std::string& Sql) {
    std::unique_ptr<db::TSQLDataSet> q;
    if (auto* fd = dynamic_cast<db::TFDConnection*>(&Conexao)) {
        auto f = std::make_unique<db::TFDQuery>(nullptr);
        f->SetConnection(fd);
        q = std::move(f);
    } else if (auto* bde = dynamic_cast<db::TDatabase*>(&Conexao)) {
        auto b = std::make_unique<db::TQuery>(nullptr);
        b->SetDatabaseName(bde->DatabaseName());
        q = std::move(b);
    } else {
        throw rtl::Exception("Conexão sem suporte a consultas: " + Conexao.ClassName());
    }
    q->SQL().SetText(Sql);
    return q;
}

TConexaoIntegracao::TConexaoIntegracao(const std::string& nome)
    : conexaoPropria(std::make_unique<db::TFDConnection>(nullptr)) {
    db::TFDConnection& c = *conexaoPropria;
    c.SetName(nome);
    c.ConnectionName = nome;
    c.LoginPrompt = false;
    // When the library data module exists, its server, user, password and company are copied, so
    // this separate connection logs in like the main one.
    if (DataModule_Library) {
        const rtl::TStrings& host = DataModule_Library->Database1->Params();
        for (const char* p : {"SERVER NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY"})
            c.Params().SetValue(p, host.Values(p));
        c.SetSiblingOf(DataModule_Library->Database1);
    }
    // The lambda refers to the heap-allocated connection and not to this wrapper, so the reference
    // holds as long as the connection that owns the event.
    c.AfterConnect = [&c](rtl::TObject*) { DataModule_Library->AtivaPapel(c); };
}

// Resource lookups run on consultas, while API rows, sequence numbers and everything about the log
// run on log. Both connections belong to the caller and must outlive this object.
TRegistroIntegracao::TRegistroIntegracao(db::TCustomConnection& consultas, db::TCustomConnection& log)
    : consultas_(consultas), log_(log) {}

TDadosAPI TRegistroIntegracao::DadosAPIPorNome(const std::string& ANomeApi) {
    auto q = ConsultaIntegracao(log_, SRI::ApiPorNome);
    // The statement compares names in upper case, so the parameter has to be raised as well.
    q->ParamByName("nome").SetAsString(rtl::AnsiUpperCase(ANomeApi));
    q->Open();
    return leApiRegistro(*q);
}

TDadosAPI TRegistroIntegracao::DadosAPIPorId(int64_t AIdAPI) {
    auto q = ConsultaIntegracao(log_, SRI::ApiPorId);
    q->ParamByName("id_api").SetValue(Variant(AIdAPI));
    q->Open();
    return leApiRegistro(*q);
}

std::optional<TRecursoIntegracao> TRegistroIntegracao::RecursoPorNomeApi(const std::string& ANomeApi,
                                                                         const std::string& ANomeRecurso) {
    auto q = ConsultaIntegracao(consultas_, SRI::RecursoPorNomeApi);
    q->ParamByName("recurso").SetAsString(ANomeRecurso);
    q->ParamByName("api").SetAsString(ANomeApi);
    q->Open();
    return leRecursoRegistro(*q);
}

std::optional<TRecursoIntegracao> TRegistroIntegracao::RecursoPorIdApi(int64_t AIdAPI,
                                                                       const std::string& ANomeRecurso) {
    auto q = ConsultaIntegracao(consultas_, SRI::RecursoPorIdApi);
    q->ParamByName("recurso").SetAsString(ANomeRecurso);
    q->ParamByName("id_api").SetValue(Variant(AIdAPI));
    q->Open();
    return leRecursoRegistro(*q);
}

std::string TRegistroIntegracao::RetornaNomeRecurso(const std::string& ANomeApi,
                                                    const std::string& AServico) {
    auto q = ConsultaIntegracao(consultas_, SRI::RecursoPorServico);
    q->ParamByName("servico").SetAsString(AServico);
    q->ParamByName("api").SetAsString(ANomeApi);
    q->Open();
    auto r = leRecursoRegistro(*q);
    // Without a registered resource the service path itself serves as the name, so the caller
    // always has a text to use.
    return r ? r->nome_recurso : AServico;
}

// Each call consumes a number, even if the caller then writes nothing. The double holds whole
// numbers exactly up to 2^53.
double TRegistroIntegracao::Sequence(const std::string& ANome) {
    const std::string nome = rtl::Trim(ANome);
    try {
        // An identifier can't be a bound parameter, so the name becomes part of the statement and
        // has to be a plain sequence name.
        auto q = ConsultaIntegracao(log_, "SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL");
        q->Open();
        return q->FieldByName("SEQUENCIAL")->AsFloat();
    } catch (const std::exception&) {
        throw rtl::Exception("Sequence " + nome + " não existe!");
    }
}

// Works in two steps on two connections: the name is resolved through consultas, then the row's id
// is read through log.
std::optional<int64_t> TRegistroIntegracao::RecursoLogWebhook(const std::string& ANomeApi,
                                                              const std::string& AServico) {
    auto q = ConsultaIntegracao(log_, SRI::RecursoLogWebhook);
    q->ParamByName("nome").SetAsString(RetornaNomeRecurso(ANomeApi, AServico));
    q->ParamByName("servico").SetAsString(rtl::AnsiUpperCase(AServico));
    q->Open();
    return primeiroIdRegistro(*q);
}

std::optional<int64_t> TRegistroIntegracao::RecursoLogPorIdApi(int64_t AIdAPI,
                                                               const std::string& ANomeRecurso) {
    auto q = ConsultaIntegracao(log_, SRI::RecursoLogPorIdApi);
    q->ParamByName("recurso").SetAsString(ANomeRecurso);
    q->ParamByName("id_api").SetValue(Variant(AIdAPI));
    q->Open();
    return primeiroIdRegistro(*q);
}

// Writes one call to the log. The texts are prepared first, then come the number, the superseding,
// the insert and the resource update, in that order because later steps use the results of earlier
// ones.
void TRegistroIntegracao::GravaLogIntegracao(int64_t id_integracao_recurso, const TEntradaLog& Entrada,
                                             const TModoLog& Modo) {
    // The label is also the key that finds older pending rows, so superseding and insert must use
    // the same text. Prefix "Pedido" with letter "I" gives "Pedido INCLUSÃO".
    const std::string rotulo = Entrada.prefixo.empty()
                                   ? RotuloOperacao(Entrada.letra)
                                   : Entrada.prefixo + " " + RotuloOperacao(Entrada.letra);
    const TSituacaoIntegracao situacao = SituacaoIntegracao(Entrada.statusCode, Modo.tabela);
    // Masking has to come before the cut: JSON cut in the middle no longer parses, and
    // OcultaSegredosJson would return it with its secrets in place.
    const std::string retorno = cortaRegistro(OcultaSegredosJson(Entrada.jsonRetorno), Modo.limiteRetorno);
    const std::string mensagem =
        Entrada.mensagem.empty() ? retorno
                                 : cortaRegistro(OcultaSegredosJson(Entrada.mensagem), Modo.limiteRetorno);
    // The number is taken before superseding, since that statement needs it to tell older rows
    // from the new one.
    const double novo = Sequence(TRI::kSequenceLog);

    bool havia_pendente = false;
    // This runs before the insert and remembers whether a pending row was changed, which may
    // decide the resource update below. Without superseding the flag stays false.
    if (Modo.supersede) {
        auto s = ConsultaIntegracao(log_, SRI::SupersedePendentes);
        s->ParamByName("novo").SetAsFloat(novo);
        s->ParamByName("recurso").SetValue(Variant(id_integracao_recurso));
        s->ParamByName("identificador").SetAsString(rotulo);
        s->ParamByName("chave").SetAsString(Entrada.chave);
        s->ExecSQL();
        havia_pendente = s->RowsAffected() > 0;
    }

    // One reading of the clock serves both the log row and the resource, so their times agree.
    const std::string momento = MomentoLog();
    auto i = ConsultaIntegracao(log_, SRI::InsereLog);
    i->ParamByName("id").SetAsFloat(novo);
    i->ParamByName("recurso").SetValue(Variant(id_integracao_recurso));
    i->ParamByName("momento").SetAsString(momento);
    i->ParamByName("identificador").SetAsString(rotulo);
    i->ParamByName("chave").SetAsString(Entrada.chave);
    i->ParamByName("situacao").SetAsString(situacao.situacao);
    // The request is masked like the reply, but the limit doesn't apply to it.
    i->ParamByName("envio").SetAsString(OcultaSegredosJson(Entrada.jsonEnvio));
    i->ParamByName("retorno").SetAsString(retorno);
    i->ParamByName("mensagem").SetAsString(mensagem);
    i->ParamByName("resolve").SetValue(Variant(situacao.resolve));
    i->ExecSQL();

    // SoPonteiro changes the time alone. Sempre writes time and outcome; the remaining mode does
    // so only when no pending row was superseded, and otherwise leaves the resource row as it is.
    if (Modo.recurso == TAtualizaRecurso::SoPonteiro) {
        auto u = ConsultaIntegracao(log_, SRI::AtualizaPonteiro);
        u->ParamByName("ponteiro").SetAsString(momento);
        u->ParamByName("id").SetValue(Variant(id_integracao_recurso));
        u->ExecSQL();
    } else if (Modo.recurso == TAtualizaRecurso::Sempre || !havia_pendente) {
        auto u = ConsultaIntegracao(log_, SRI::AtualizaRecurso);
        u->ParamByName("ponteiro").SetAsString(momento);
        u->ParamByName("mensagem").SetAsString(situacao.ultimaMensagem);
        u->ParamByName("id").SetValue(Variant(id_integracao_recurso));
        u->ExecSQL();
    }
}
