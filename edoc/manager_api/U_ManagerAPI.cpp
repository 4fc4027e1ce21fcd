/*
 * Sets up and drives the HTTP client that talks to the document-manager server. The set-up with a
 * cnpj argument reads the company's row, checks it, and turns it into a base address, a cookie
 * header, a delimiter and two timeouts. Get and Post then refuse to run until both address and
 * cookie are in place. The free functions encode form values and check what enters an address and
 * what the server hands back, raising rtl::Exception on refusal. Replies are not inspected by Get
 * or Post, so callers pass them to validaException themselves.
 */
#include "edoc/manager_api/U_ManagerAPI.h"

#include <algorithm>
#include <array>

#include "frame/U_DURNA_Textos.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"

namespace {

// An empty string is not a number here, so chaveParaURL and numeroParaURL need no separate test
// for it.
bool SoDigitos(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "http://" unless the host was given with its scheme as https://, which then travels over TLS.
std::string EnderecoBase(const std::string& host, const std::string& porta) {
    std::string h = rtl::Trim(host);
    std::string esquema = "http://";
    const std::string lower = rtl::LowerCase(h);
    if (lower.rfind("https://", 0) == 0) {
        esquema = "https://";
        h = h.substr(8);
    } else if (lower.rfind("http://", 0) == 0) {
        h = h.substr(7);
    }
    // Trailing slashes must go before the port is appended, or "srv/" would become "srv/:8080".
    while (!h.empty() && h.back() == '/')
        h.pop_back();
    return esquema + h + ":" + rtl::Trim(porta);
}

} // namespace

std::string SQLParametrosEdoc(bool nativo) {
    std::string estados;
    // Builds the quoted items of the IN list; only the first goes without a comma. An empty list
    // would leave "IN ()", which is not valid SQL.
    for (const std::string& uf : EstadosSVCAN())
        estados += (estados.empty() ? "'" : ", '") + uf + "'";
    std::string s =
        "/*PRG# 6773*/ SELECT P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA,"
        " P.EDOC_DELIMITADOR, DURNA.SO_NUMERO(E.CGC) CNPJ, P.EDOC_SERIE_SCAN,"
        " P.EDOC_MOTIVOS_CONTINGENCIA, P.IMPRESSORAS_EDOC, P.VERSAO_CTE_MODAL,"
        " CASE WHEN E.UF IN (" +
        estados +
        ") THEN 'SVC-AN' ELSE 'SVC-RS' END SVC,"
        " NVL(P.QTD_DIAS_NOTIFICACAO, 50) QTD_DIAS_NOTIFICACAO, E.CIDADE,"
        " NVL(FP.ENVIAR_EMAIL_BOLETO, 0) ENVIAR_EMAIL_BOLETO, P.CODIGO_EMPRESA,"
        " NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) IDENTIFICACAO_AMBIENTE_NFE, P.ID_CSRT_RESP_TECNICO,"
        " P.ENVIA_HASH_RESP_TECNICO, NVL(P.ATIVA_CONTROLE_EPEC, 0) ATIVA_CONTROLE_EPEC,"
        " NVL(P.CONTROLE_EPEC_INTERVALO, 0) CONTROLE_EPEC_INTERVALO,"
        " NVL(P.EDOC_TEMPO_CONEXAO, 15000) EDOC_TEMPO_CONEXAO, NVL(P.EDOC_TEMPO_LEITURA, 120000) "
        "EDOC_TEMPO_LEITURA";
    // Only the in-process copy has these two columns, so code shared by both managers cannot count
    // on them.
    if (nativo)
        s += ", P.ARQUIVO_LOGO, P.ARQUIVO_RTM";
    s += " FROM DURNA_NFE.PARAMETROS P"
         " JOIN DURNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
         " LEFT JOIN DURNA_FIN.PARAMETROS FP ON FP.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
         " WHERE P.CODIGO_EMPRESA = :codigo_empresa";
    return s;
}

std::string linhaCookieManager(const std::string& cnpj, const std::string& grupo, const std::string& usuario,
                               const std::string& senha) {
    // All four values are checked before any are joined. Within carregarParametros the exception
    // ends in its handler, which clears the client.
    for (const std::string* v : {&cnpj, &grupo, &usuario, &senha})
        if (v->find_first_of("\r\n;") != std::string::npos)
            throw rtl::Exception(TextosManager::kCookieInvalido);
    return "Cookie: ManagerAPIWeb=cnpj=" + cnpj + "&grupo=" + grupo + "&usuario=" + usuario +
           "&senha=" + senha + ";";
}

std::string linhaFormulario(const std::string& nome, const std::string& valor) {
    return nome + "=" + CodificaURL(valor);
}

void codificarFormularioInteiro(rtl::TStrings& campos) {
    // The text is gathered before Clear because the list is both source and destination. Names,
    // "=" signs and line breaks pass through CodificaURL too, whereas linhaFormulario encodes the
    // value alone.
    std::string texto;
    for (int i = 0; i < campos.Count(); ++i)
        texto += campos[i].str() + "\r\n";
    campos.Clear();
    campos.Add(CodificaURL(texto));
}

// Hands back its own argument so it can be used inline while building an address; the reference
// lives only as long as the caller's string. The message quotes at most 60 characters of a refused
// value.
const std::string& chaveParaURL(const std::string& chave) {
    if (chave.size() != 44 || !SoDigitos(chave))
        throw rtl::Exception(TextosManager::kChaveInvalida + rtl::Copy(chave, 1, 60));
    return chave;
}

const std::string& numeroParaURL(const std::string& numero) {
    // Eighteen digits is the longest run that fits a signed 64-bit integer whatever the digits
    // are. The text is returned unchanged, so leading zeros stay.
    if (numero.size() > 18 || !SoDigitos(numero))
        throw rtl::Exception(TextosManager::kNumeroInvalido + rtl::Copy(numero, 1, 30));
    return numero;
}

// The query gets its text but is not opened, and no address or cookie exists yet: requests raise
// until the set-up has succeeded.
TManagerAPI::TManagerAPI(rtl::TComponent* owner, bool nativo) : rtl::TComponent(owner) {
    IdHTTP1 = rtl::NewOwned<net::TIdHTTP>(this);
    IdHTTP1->SetName("IdHTTP1");
    IdHTTP1->AllowCookies = true;
    IdHTTP1->Request.ContentType = "text/html";
    IdHTTP1->Request.ContentEncoding = "UFT-8"; // as the server has always received it
    IdHTTP1->Request.ContentLanguage = "pt-br";
    IdHTTP1->Request.Accept = "*/*";
    IdHTTP1->Request.UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
    Q_Parametros = rtl::NewOwned<db::TQuery>(this);
    Q_Parametros->SetName("Q_Parametros");
    Q_Parametros->SetDatabaseName("Data_Base");
    Q_Parametros->SQL().SetText(SQLParametrosEdoc(nativo));
}

// Empties both things Configurado tests, so url raises until the next successful set-up.
void TManagerAPI::limparCliente() {
    ServerURL.clear();
    delimitador.clear();
    IdHTTP1->Request.CustomHeaders.Clear();
}

void TManagerAPI::carregarParametros(const rtl::Variant& cnpj) {
    try {
        Q_Parametros->Close();
        Q_Parametros->ParamByName("codigo_empresa").SetAsFloat(codigoEmpresa);
        Q_Parametros->Open();
        static constexpr std::array<std::pair<const char*, const char*>, 6> obrigatorios = {{
            {"EDOC_HOST", TextosManager::kHost},
            {"EDOC_PORTA", TextosManager::kPorta},
            {"EDOC_GRUPO", TextosManager::kGrupo},
            {"EDOC_USUARIO", TextosManager::kUsuario},
            {"EDOC_SENHA", TextosManager::kSenha},
            {"EDOC_DELIMITADOR", TextosManager::kDelimitador},
        }};
        // Stops at the first null column in the order of the table above, so the user is told of
        // one missing setting at a time.
        for (const auto& [coluna, mensagem] : obrigatorios)
            if (Q_Parametros->FieldByName(coluna)->IsNull())
                throw rtl::Exception(mensagem);
        const std::string documento =
            cnpj.IsNull() ? Q_Parametros->FieldByName("CNPJ")->AsString() : cnpj.AsString();
        // The cookie is built before any client field is written, so a refused value is caught
        // while nothing is half set.
        const std::string cookie =
            linhaCookieManager(documento, Q_Parametros->FieldByName("EDOC_GRUPO")->AsString(),
                               Q_Parametros->FieldByName("EDOC_USUARIO")->AsString(),
                               Q_Parametros->FieldByName("EDOC_SENHA")->AsString());
        ServerURL = EnderecoBase(Q_Parametros->FieldByName("EDOC_HOST")->AsString(),
                                 Q_Parametros->FieldByName("EDOC_PORTA")->AsString());
        // Without the Clear, a second set-up would send the previous company's cookie along with
        // the new one.
        IdHTTP1->Request.CustomHeaders.Clear();
        IdHTTP1->Request.CustomHeaders.Add(cookie);
        delimitador = Q_Parametros->FieldByName("EDOC_DELIMITADOR")->AsString();
        // The fallbacks, in milliseconds, repeat the NVL defaults of SQLParametrosEdoc; change
        // them together.
        IdHTTP1->ConnectTimeout =
            static_cast<int>(Q_Parametros->FieldByName("EDOC_TEMPO_CONEXAO")->Value().AsInteger(15000));
        IdHTTP1->ReadTimeout =
            static_cast<int>(Q_Parametros->FieldByName("EDOC_TEMPO_LEITURA")->Value().AsInteger(120000));
    } catch (const rtl::Exception& E) {
        // Nothing may go to the previous company's server after a failed set-up.
        limparCliente();
        // The error ends in this box and is not raised again, so a caller learns of the failure
        // through Configurado.
        vcl::Application->MessageBox(std::string(TextosManager::kErroParametros) + "\r" + E.Message, Caption,
                                     vcl::MB_ICONERROR);
    }
}

// With no handler here, a failing query raises to the caller; address and cookie are left as they
// were.
void TManagerAPI::carregarParametros() {
    Q_Parametros->Close();
    Q_Parametros->ParamByName("codigo_empresa").SetAsFloat(codigoEmpresa);
    Q_Parametros->Open();
}

bool TManagerAPI::validaExceptionSemRetornarExcecao(const std::string& retorno) const {
    return contemExcecao(retorno);
}

void TManagerAPI::validaException(const std::string& retorno) const {
    if (auto mensagem = mensagemExcecao(retorno, delimitador))
        throw rtl::Exception(*mensagem);
}

bool TManagerAPI::Configurado() const {
    return !ServerURL.empty() && IdHTTP1->Request.CustomHeaders.Count() > 0;
}

std::string TManagerAPI::url(const std::string& caminho) const {
    // Both request forms pass through here, so neither can send to a bare path.
    if (!Configurado())
        throw rtl::Exception(TextosManager::kNaoConfigurado);
    return ServerURL + caminho;
}

std::string TManagerAPI::Get(const std::string& caminho, const std::string& consulta) {
    // The query text is appended untouched: the caller supplies the "?" and any encoding.
    return IdHTTP1->Get(url(caminho) + consulta);
}

std::string TManagerAPI::Post(const std::string& caminho, const rtl::TStrings& campos) {
    return IdHTTP1->Post(url(caminho), campos);
}

std::vector<std::string> TManagerAPI::separarCampos(const std::string& linha) const {
    // The "::" is needed because the member of the same name hides the free function.
    return ::separarCampos(linha, delimitador);
}

std::string enderecoDoServidor(const TManagerAPI& api, const std::string& resposta) {
    const std::string endereco = rtl::Trim(resposta);
    const std::string base = api.ServerURL + "/";
    // The scheme, host and port must be the server's own: nothing is fetched from elsewhere.
    const bool doServidor = !api.ServerURL.empty() && endereco.size() > base.size() &&
                            rtl::LowerCase(endereco.substr(0, base.size())) == rtl::LowerCase(base);
    bool limpo = true;
    // Read as unsigned so that bytes above 0x7F are not taken for negative values and refused.
    // Blanks and control characters inside the address are refused; those at the ends were
    // trimmed.
    for (unsigned char c : endereco)
        limpo = limpo && c > ' ' && c != 0x7F;
    if (!doServidor || !limpo)
        throw rtl::Exception(TextosManager::kEnderecoRecusado + endereco);
    return endereco;
}

void validarPdfBaixado(const std::string& bytes) {
    // A file of exactly 32 MiB still passes. Only the size and the first five bytes are looked at,
    // not the rest of the structure.
    if (bytes.size() < 8 || bytes.size() > TextosManager::kTamanhoMaximoPdf ||
        bytes.compare(0, 5, "%PDF-") != 0)
        throw rtl::Exception(TextosManager::kPdfRecusado);
}
