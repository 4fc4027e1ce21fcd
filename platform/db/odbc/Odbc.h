#pragma once
// One connection to an ODBC data source, committing each statement as it runs (the pass-through mode of
// the stores reached this way). Values travel as bound parameters, never inside the statement's text.
// The connection string may hold a password: no error text repeats it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

namespace db {

class EOdbcError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
    const char* ClassName() const override { return "EOdbcError"; }
};

class TOdbcConnection {
public:
    // "DSN=Name" or a whole connection string ("Driver=…;Database=…"); raises when it cannot connect.
    explicit TOdbcConnection(const std::string& conexao);
    ~TOdbcConnection();
    TOdbcConnection(const TOdbcConnection&) = delete;
    TOdbcConnection& operator=(const TOdbcConnection&) = delete;

    // Runs one statement with its "?" parameters bound in order (Null as SQL NULL, everything else as
    // text); answers the rows it changed.
    int64_t Execute(const std::string& sql, const std::vector<rtl::Variant>& parametros = {});
    // The first column of the first row as text; Null when there is no row or the value is NULL.
    rtl::Variant Value(const std::string& sql, const std::vector<rtl::Variant>& parametros = {});

private:
    struct Handles;
    std::unique_ptr<Handles> h_;
};

namespace TextosOdbc {
inline constexpr const char* kConexao = "Não foi possível conectar à fonte de dados ODBC: ";
inline constexpr const char* kComando = "Erro ODBC: ";
} // namespace TextosOdbc

} // namespace db
