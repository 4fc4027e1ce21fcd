#include "platform/db/odbc/Odbc.h"

#include <sql.h>
#include <sqlext.h>

namespace db {

namespace {

// The driver's diagnostics of a handle, one line per record.
std::string Diagnostico(SQLSMALLINT tipo, SQLHANDLE handle) {
    std::string texto;
    SQLCHAR estado[6];
    SQLCHAR mensagem[512];
    SQLINTEGER nativo = 0;
    SQLSMALLINT tamanho = 0;
    for (SQLSMALLINT i = 1;
         SQLGetDiagRec(tipo, handle, i, estado, &nativo, mensagem, sizeof mensagem, &tamanho) == SQL_SUCCESS;
         ++i)
        texto += (texto.empty() ? "" : "\n") + std::string(reinterpret_cast<char*>(estado)) + " " +
                 std::string(reinterpret_cast<char*>(mensagem));
    return texto;
}

bool Ok(SQLRETURN r) {
    return r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO;
}

// The data source named by a connection string, never its password.
std::string Fonte(const std::string& conexao) {
    for (const std::string chave : {"DSN=", "DATABASE="}) {
        const std::string upper = rtl::UpperCase(conexao);
        const size_t p = upper.find(chave);
        if (p != std::string::npos)
            return conexao.substr(p + chave.size(), conexao.find(';', p) - p - chave.size());
    }
    return "?";
}

} // namespace

struct TOdbcConnection::Handles {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool conectado = false;
    ~Handles() {
        if (conectado)
            SQLDisconnect(dbc);
        if (dbc != SQL_NULL_HDBC)
            SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        if (env != SQL_NULL_HENV)
            SQLFreeHandle(SQL_HANDLE_ENV, env);
    }
};

// A statement handle freed however the scope ends.
class Comando {
public:
    explicit Comando(SQLHDBC dbc) {
        if (!Ok(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt_)))
            throw EOdbcError(std::string(TextosOdbc::kComando) + Diagnostico(SQL_HANDLE_DBC, dbc));
    }
    ~Comando() { SQLFreeHandle(SQL_HANDLE_STMT, stmt_); }
    Comando(const Comando&) = delete;
    Comando& operator=(const Comando&) = delete;

    void Executa(const std::string& sql, const std::vector<rtl::Variant>& parametros) {
        textos_.clear();
        tamanhos_.assign(parametros.size(), 0);
        for (const rtl::Variant& v : parametros)
            textos_.push_back(v.IsNull() ? std::string() : v.AsString());
        Verifica(SQLPrepare(stmt_, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS));
        for (size_t i = 0; i < parametros.size(); ++i) {
            tamanhos_[i] = parametros[i].IsNull() ? SQL_NULL_DATA : static_cast<SQLLEN>(textos_[i].size());
            Verifica(SQLBindParameter(stmt_, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR,
                                      SQL_VARCHAR, textos_[i].size() + 1, 0, textos_[i].data(),
                                      static_cast<SQLLEN>(textos_[i].size()), &tamanhos_[i]));
        }
        const SQLRETURN r = SQLExecute(stmt_);
        if (r != SQL_NO_DATA)
            Verifica(r);
    }
    int64_t Linhas() {
        SQLLEN n = 0;
        Verifica(SQLRowCount(stmt_, &n));
        return n;
    }
    rtl::Variant Primeiro() {
        if (SQLFetch(stmt_) != SQL_SUCCESS)
            return rtl::Variant();
        std::string valor(4096, '\0');
        SQLLEN tamanho = 0;
        Verifica(SQLGetData(stmt_, 1, SQL_C_CHAR, valor.data(), static_cast<SQLLEN>(valor.size()), &tamanho));
        if (tamanho == SQL_NULL_DATA)
            return rtl::Variant();
        valor.resize(std::min<size_t>(static_cast<size_t>(tamanho), valor.size() - 1));
        return rtl::Variant(valor);
    }

private:
    void Verifica(SQLRETURN r) {
        if (!Ok(r))
            throw EOdbcError(std::string(TextosOdbc::kComando) + Diagnostico(SQL_HANDLE_STMT, stmt_));
    }
    SQLHSTMT stmt_ = SQL_NULL_HSTMT;
    std::vector<std::string> textos_;
    std::vector<SQLLEN> tamanhos_;
};

TOdbcConnection::TOdbcConnection(const std::string& conexao) : h_(std::make_unique<Handles>()) {
    const std::string erro = std::string(TextosOdbc::kConexao) + Fonte(conexao);
    if (!Ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h_->env)) ||
        !Ok(SQLSetEnvAttr(h_->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)) ||
        !Ok(SQLAllocHandle(SQL_HANDLE_DBC, h_->env, &h_->dbc)))
        throw EOdbcError(erro);
    SQLSetConnectAttr(h_->dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(15), 0);
    const SQLRETURN r =
        SQLDriverConnect(h_->dbc, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(conexao.c_str())),
                         SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    if (!Ok(r))
        throw EOdbcError(erro + "\n" + Diagnostico(SQL_HANDLE_DBC, h_->dbc));
    h_->conectado = true;
    SQLSetConnectAttr(h_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

TOdbcConnection::~TOdbcConnection() = default;

int64_t TOdbcConnection::Execute(const std::string& sql, const std::vector<rtl::Variant>& parametros) {
    Comando c(h_->dbc);
    c.Executa(sql, parametros);
    return c.Linhas();
}

rtl::Variant TOdbcConnection::Value(const std::string& sql, const std::vector<rtl::Variant>& parametros) {
    Comando c(h_->dbc);
    c.Executa(sql, parametros);
    return c.Primeiro();
}

} // namespace db
