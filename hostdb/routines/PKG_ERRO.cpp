// DURNA.PKG_ERRO: database error texts in the user's words. Only the first
// ORA code of a text counts; texts without a known code come back unchanged.
#include <cctype>
#include <string_view>

#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using rtl::Variant;

namespace {

struct Code {
    int number = -1;
    std::string rest; // the text after "ORA-nnnnn: " up to the end of its line
};

Code FirstCode(const std::string& text) {
    for (size_t at = text.find("ORA-"); at != std::string::npos; at = text.find("ORA-", at + 4)) {
        size_t p = at + 4;
        size_t digits = 0;
        while (p + digits < text.size() && std::isdigit(static_cast<unsigned char>(text[p + digits])))
            ++digits;
        if (digits != 5)
            continue;
        Code code;
        code.number = std::stoi(text.substr(p, 5));
        size_t begin = p + 5;
        if (begin < text.size() && text[begin] == ':')
            ++begin;
        while (begin < text.size() && text[begin] == ' ')
            ++begin;
        size_t end = text.find_first_of("\r\n", begin);
        code.rest = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        while (!code.rest.empty() && std::isspace(static_cast<unsigned char>(code.rest.back())))
            code.rest.pop_back();
        return code;
    }
    return {};
}

// The text between the first open and the next close, e.g. the constraint of
// "unique constraint (DURNA.PK_X) violated"; empty when absent.
std::string Between(const std::string& s, char open, char close) {
    size_t a = s.find(open);
    if (a == std::string::npos)
        return {};
    size_t b = s.find(close, a + 1);
    if (b == std::string::npos)
        return {};
    return s.substr(a + 1, b - a - 1);
}

std::string Unquote(std::string s) {
    std::string out;
    for (char c : s)
        if (c != '"')
            out += c;
    return out;
}

std::string WithConstraint(const std::string& message, const std::string& rest) {
    std::string name = Between(rest, '(', ')');
    return name.empty() ? message + "." : message + " (" + name + ").";
}

// The column of "value too large for column "S"."T"."C" (actual: 12, maximum: 10)".
std::string TooLarge(const std::string& rest) {
    std::string message = "Valor muito grande para o campo";
    size_t col = rest.find("column ");
    if (col != std::string::npos) {
        size_t end = rest.find(" (", col);
        message +=
            " " + Unquote(rest.substr(col + 7, end == std::string::npos ? std::string::npos : end - col - 7));
    }
    std::string sizes = Between(rest.substr(col == std::string::npos ? 0 : col), '(', ')');
    size_t actual = sizes.find("actual: ");
    size_t maximum = sizes.find("maximum: ");
    if (actual != std::string::npos && maximum != std::string::npos) {
        std::string a = sizes.substr(actual + 8, sizes.find(',', actual) - actual - 8);
        std::string m = sizes.substr(maximum + 9);
        message += " (informado: " + a + ", máximo: " + m + ")";
    }
    return message + ".";
}

} // namespace

std::string TraduzMensagemErro(const std::string& texto) {
    Code code = FirstCode(texto);
    switch (code.number) {
    case 1:
        return WithConstraint("Registro já cadastrado: a chave informada já existe", code.rest);
    case 1400: {
        std::string column = Unquote(Between(code.rest, '(', ')'));
        return column.empty() ? "Campo obrigatório não informado."
                              : "Campo obrigatório não informado: " + column + ".";
    }
    case 2291:
        return WithConstraint("Registro relacionado não encontrado: verifique o código informado", code.rest);
    case 2292:
        return WithConstraint("O registro possui registros dependentes e não pode ser excluído", code.rest);
    case 1403:
        return "Nenhum registro encontrado.";
    case 1722:
        return "Número inválido.";
    case 12899:
        return TooLarge(code.rest);
    default:
        break;
    }
    // Raised by a stored routine: its own text is already meant for the user.
    if (code.number >= 20000 && code.number <= 20999 && !code.rest.empty())
        return code.rest;
    return texto;
}

void RegisterPkgErro(Connection& conn) {
    for (const char* name : {"DURNA.PKG_ERRO.MENSAGEM_ERRO", "DURNA.PKG_ERRO.MENSAGEM_PKG"}) {
        Routine r;
        r.name = name;
        r.kind = RoutineKind::Function;
        r.resultType = "VARCHAR2";
        r.params = {{"P_MENSAGEM", ParamMode::In, false, {}}};
        r.body = [](Connection&, std::vector<Variant>& args) {
            if (args.at(0).IsNull())
                return Variant();
            return Variant(TraduzMensagemErro(args.at(0).AsString()));
        };
        conn.RegisterRoutine(std::move(r));
    }
}

} // namespace hostdb
