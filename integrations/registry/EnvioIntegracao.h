#pragma once
// One HTTP exchange of a connector: any method, JSON body, header lines; TLS verified, no redirect followed
// (so the credentials never leave for another host), a finite time-out.
#include <string>
#include <vector>

struct TRequisicaoIntegracao {
    std::string metodo; // "POST", "PUT", "GET", "DELETE", "PATCH"
    std::string url;
    std::string corpo;
    std::string tipoConteudo = "application/json";
    std::vector<std::string> cabecalhos; // "Name: value"
    int tempoLimiteMs = 90000;
};

struct TRespostaIntegracao {
    bool recebida = false; // false: no reply came (refused, time-out, TLS refused)
    int status = 0;
    std::string corpo;
    // Without a reply: the transport's text and the socket layer's code (10061 for a refused connection).
    std::string falha;
    int erroSocket = 0;
};

TRespostaIntegracao EnviaRequisicaoIntegracao(const TRequisicaoIntegracao& Requisicao);

// "Authorization: Basic …" of the user and password, and "Authorization: Bearer …" of a token.
std::string AutorizacaoBasica(const std::string& Usuario, const std::string& Senha);
std::string AutorizacaoBearer(const std::string& Token);
// The socket layer's text for a refused connection, as the connectors report it.
std::string TextoConexaoRecusada();
