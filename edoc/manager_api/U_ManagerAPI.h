#pragma once
// The document-manager server's client as the manager windows hold it: the connection parameters of
// the company (Q_Parametros), the base address and the authentication cookie, the two request forms,
// URL encoding of form values, the EXCEPTION rule and the splitting of replies into lines and fields.
#include <cstddef>
#include <string>
#include <vector>

#include "edoc/manager_api/EstadosContingencia.h"
#include "edoc/manager_api/RespostaManager.h"
#include "platform/db/DBTables.h"
#include "platform/net/IdHTTP.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Variant.h"

// The text of Q_Parametros; the in-process window's copy also reads the logo and the report file.
std::string SQLParametrosEdoc(bool nativo);

// "Cookie: ManagerAPIWeb=cnpj=…&grupo=…&usuario=…&senha=…;". A value holding CR, LF or ";" is refused:
// it would end the header or the cookie.
std::string linhaCookieManager(const std::string& cnpj, const std::string& grupo, const std::string& usuario,
                               const std::string& senha);

// A form line with its value URL-encoded (the per-value encoding).
std::string linhaFormulario(const std::string& nome, const std::string& valor);
// The whole-text encoding: the list's text (each line followed by CR LF) encoded as one line.
void codificarFormularioInteiro(rtl::TStrings& campos);

// Values that enter an address or a consult filter as they stand are checked first.
// A 44-digit access key; anything else raises.
const std::string& chaveParaURL(const std::string& chave);
// Digits only (a lot, a note number); anything else raises.
const std::string& numeroParaURL(const std::string& numero);

// One manager window's client: `IdHTTP1` with the fixed request settings, `ServerURL`, `delimitador`
// and the cookie line in its custom headers. Owned by its window.
class TManagerAPI : public rtl::TComponent {
public:
    // `nativo`: the in-process window's copy of Q_Parametros.
    explicit TManagerAPI(rtl::TComponent* owner, bool nativo = false);
    std::string ClassName() const override { return "TManagerAPI"; }

    net::TIdHTTP* IdHTTP1;
    db::TQuery* Q_Parametros = nullptr;
    std::string ServerURL;
    std::string delimitador;
    // The window's caption, for the set-up failure box.
    std::string Caption;
    // The company of the active list.
    double codigoEmpresa = 0;

    // Server window: reopens Q_Parametros, checks the six settings and sets up the client; a failure
    // shows its box and leaves the client without address or cookie. cnpj null: the company's own.
    void carregarParametros(const rtl::Variant& cnpj);
    // In-process window: only reopens Q_Parametros.
    void carregarParametros();

    void validaException(const std::string& retorno) const;
    bool validaExceptionSemRetornarExcecao(const std::string& retorno) const;

    // ServerURL + path + query text, as the caller wrote it.
    std::string Get(const std::string& caminho, const std::string& consulta = "");
    // ServerURL + path with the form lines.
    std::string Post(const std::string& caminho, const rtl::TStrings& campos);

    std::vector<std::string> separarCampos(const std::string& linha) const;
    // Whether an address and a cookie are set up.
    bool Configurado() const;

private:
    void limparCliente();
    std::string url(const std::string& caminho) const;
};

namespace TextosManager {
inline constexpr const char* kHost = "Atenção! Host não configurado!";
inline constexpr const char* kPorta = "Atenção! Porta não configurada!";
inline constexpr const char* kGrupo = "Atenção! Grupo não configurado!";
inline constexpr const char* kUsuario = "Atenção! Usuario não configurado!";
inline constexpr const char* kSenha = "Atenção! Senha não configurada!";
inline constexpr const char* kDelimitador = "Atenção! Delimitador não configurado!";
inline constexpr const char* kErroParametros =
    "Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.";
inline constexpr const char* kCookieInvalido =
    "Atenção! Os parâmetros do eDoc contêm caracteres não permitidos (quebra de linha ou ponto e vírgula)!";
inline constexpr const char* kChaveInvalida = "Atenção! Chave de acesso inválida: ";
inline constexpr const char* kNumeroInvalido = "Atenção! Número inválido: ";
inline constexpr const char* kNaoConfigurado = "Atenção! O cliente do Manager eDoc não está configurado!";
inline constexpr const char* kEnderecoRecusado = "Endereço de download não aceito: ";
inline constexpr const char* kPdfRecusado = "O arquivo recebido do servidor não é um PDF válido.";
inline constexpr std::size_t kTamanhoMaximoPdf = 32u * 1024u * 1024u;
} // namespace TextosManager

// The address the server answered, when it is http(s) on the server's own host and port; else raises.
std::string enderecoDoServidor(const TManagerAPI& api, const std::string& resposta);
// A PDF the document-manager server handed over: refused unless it starts as a PDF and is of a sane size.
void validarPdfBaixado(const std::string& bytes);
