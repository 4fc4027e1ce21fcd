#include "tests/integrations/IntegracoesFixture.h"

using rtl::Variant;

void IntegracoesFixture::Api(int id, const std::string& nome, const std::string& url,
                             const std::string& usuario, const std::string& senha, const std::string& token) {
    Db().Execute("INSERT INTO DURNA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, TOKEN) "
                 "VALUES (:id, :nome, :url, :usuario, :senha, :token)",
                 {{"id", Variant(id)},
                  {"nome", Variant(nome)},
                  {"url", url.empty() ? Variant() : Variant(url)},
                  {"usuario", Variant(usuario)},
                  {"senha", Variant(senha)},
                  {"token", Variant(token)}});
}

void IntegracoesFixture::Recurso(int id, int api, const std::string& nome, const std::string& caminho) {
    Db().Execute(
        "INSERT INTO DURNA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO, STORED_PROCEDURE) VALUES (:id, :api, :nome, :caminho)",
        {{"id", Variant(id)}, {"api", Variant(api)}, {"nome", Variant(nome)}, {"caminho", Variant(caminho)}});
}

std::vector<std::string> IntegracoesFixture::Logs() {
    return Rows(Db(), "SELECT ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, IDENTIFICADOR, CHAVE, SITUACAO, "
                      "RESOLVE_INTEGRACAO, ID_RESOLVE_INTEGRACAO FROM DURNA_MAT.INTEGRACAO_LOG "
                      "ORDER BY ID_INTEGRACAO_LOG");
}

std::string IntegracoesFixture::Coluna(const std::string& coluna, int id_log) {
    return Value("SELECT " + coluna + " FROM DURNA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_LOG = :id",
                 {{"id", Variant(id_log)}})
        .AsString();
}
