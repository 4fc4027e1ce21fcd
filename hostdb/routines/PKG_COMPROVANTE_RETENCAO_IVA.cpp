// The VAT-withholding receipt's routines: the payable titles a receipt covers
// (DURNA_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE) and an amount written out in Spanish
// words (DURNA.EXTENSO_ESPANHOL).
#include <cmath>
#include <cstdint>

#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

// Turns an amount into Spanish words and lists a receipt's titles, both as routines registered on
// the connection. The amount is rounded to cents first, then split. The whole part goes through a
// routine that calls itself for the millions and hands each group of three digits to the one for 1
// to 999, while the cents stay in figures. Empty strings stand for groups that are zero, so the
// pieces join without stray spaces. The word tables are indexed directly by the number, with empty
// entries where no word is needed.
constexpr const char* kExtensoUnidades[] = {
    "",           "UNO",        "DOS",        "TRES",         "CUATRO",      "CINCO",      "SEIS",
    "SIETE",      "OCHO",       "NUEVE",      "DIEZ",         "ONCE",        "DOCE",       "TRECE",
    "CATORCE",    "QUINCE",     "DIECISÉIS",  "DIECISIETE",   "DIECIOCHO",   "DIECINUEVE", "VEINTE",
    "VEINTIUNO",  "VEINTIDÓS",  "VEINTITRÉS", "VEINTICUATRO", "VEINTICINCO", "VEINTISÉIS", "VEINTISIETE",
    "VEINTIOCHO", "VEINTINUEVE"};
constexpr const char* kExtensoDezenas[] = {"",          "",        "",        "TREINTA", "CUARENTA",
                                           "CINCUENTA", "SESENTA", "SETENTA", "OCHENTA", "NOVENTA"};
constexpr const char* kExtensoCentenas[] = {
    "",           "CIENTO",      "DOSCIENTOS",  "TRESCIENTOS", "CUATROCIENTOS",
    "QUINIENTOS", "SEISCIENTOS", "SETECIENTOS", "OCHOCIENTOS", "NOVECIENTOS"};

// An empty side adds neither text nor a space, so callers can pass a zero group as it is.
std::string ExtensoJunta(const std::string& a, const std::string& b) {
    return a.empty() ? b : b.empty() ? a : a + " " + b;
}

// 1 to 999; `apocope`: "UN" for "UNO" before a noun ("UN MILLÓN", "VEINTIÚN MIL").
std::string ExtensoCentena(int n, bool apocope) {
    // Only an exact hundred is CIEN; 101 takes the table's CIENTO and gives "CIENTO UNO".
    if (n == 100)
        return "CIEN";
    std::string texto = kExtensoCentenas[n / 100];
    const int resto = n % 100;
    std::string parte;
    // Numbers up to 29 are single words and come whole from the table; from 30 on they are built
    // with Y, so 45 gives "CUARENTA Y CINCO" and 40 just "CUARENTA".
    if (resto < 30)
        parte = kExtensoUnidades[resto];
    else
        parte = ExtensoJunta(kExtensoDezenas[resto / 10],
                             resto % 10 ? std::string("Y ") + kExtensoUnidades[resto % 10] : "");
    // Cutting the last letter turns UNO into UN, so 31 gives "TREINTA Y UN". 11 ends in 1 but is
    // ONCE and must stay whole, and 21 is replaced because its short form gains an accent.
    if (apocope && resto % 10 == 1 && resto != 11)
        parte = resto == 21 ? "VEINTIÚN" : parte.substr(0, parte.size() - 1);
    return ExtensoJunta(texto, parte);
}

// 0 to 999 999 999 999, the thousands and millions of the long scale.
std::string ExtensoInteiro(int64_t n, bool apocope) {
    // Zero yields no text so that an empty remainder vanishes, as in 2000000, "DOS MILLONES"; the
    // caller writes CERO itself.
    if (n == 0)
        return "";
    if (n >= 1000000) {
        const int64_t milhoes = n / 1000000;
        // The count of millions always stands before a noun, hence the short form, whatever the
        // caller asked for; 1500000000 gives "MIL QUINIENTOS MILLONES".
        const std::string nome = milhoes == 1 ? "UN MILLÓN" : ExtensoInteiro(milhoes, true) + " MILLONES";
        return ExtensoJunta(nome, ExtensoInteiro(n % 1000000, apocope));
    }
    const int milhares = static_cast<int>(n / 1000);
    std::string texto;
    // One thousand is plain MIL, without UN.
    if (milhares == 1)
        texto = "MIL";
    else if (milhares > 1)
        texto = ExtensoCentena(milhares, true) + " MIL";
    const int resto = static_cast<int>(n % 1000);
    return ExtensoJunta(texto, resto ? ExtensoCentena(resto, apocope) : "");
}

std::string ExtensoEspanhol(double valor) {
    const double absoluto = std::fabs(valor);
    // The amount in cents, as the database keeps money.
    const int64_t centavos = static_cast<int64_t>(std::llround(absoluto * 100));
    const int64_t inteiro = centavos / 100;
    std::string texto = inteiro == 0 ? "CERO" : ExtensoInteiro(inteiro, false);
    if (centavos % 100 != 0) {
        const int64_t c = centavos % 100;
        // The cents keep two digits: 1234.05 ends in "CON 05/100".
        texto += " CON " + std::string(c < 10 ? "0" : "") + std::to_string(c) + "/100";
    }
    // The sign is judged after rounding, so -0.001 reads "CERO" and not "MENOS CERO".
    return centavos != 0 && valor < 0 ? "MENOS " + texto : texto;
}

} // namespace

void RegisterPkgComprovanteRetencaoIva(Connection& conn) {
    conn.RegisterRoutine(detail::Function(
        "DURNA.EXTENSO_ESPANHOL", {"P_VALOR"}, "VARCHAR2", [](Connection&, std::vector<Variant>& args) {
            if (args.at(0).IsNull())
                return Variant();
            // Beyond the long scale's millions of millions.
            if (std::fabs(args.at(0).AsFloat(0)) >= 1e12)
                throw db::driver::EngineError(6502, "ORA-06502: PL/SQL: numeric or value error");
            return Variant(ExtensoEspanhol(args.at(0).AsFloat(0)));
        }));
    // The numbers of the receipt's titles, in title order, joined by ", ".
    conn.RegisterRoutine(detail::Function(
        "DURNA_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE",
        {"P_ID_RELACIONAMENTO_RETENCAO_IVA"}, "VARCHAR2", [](Connection& c, std::vector<Variant>& args) {
            // A title without a number is listed by its sequence key instead.
            auto stmt =
                c.Prepare("SELECT NVL(T.NUMERO_TITULO, TO_CHAR(T.SEQUENCIAL_TITULO_PAGAR))"
                          " FROM DURNA_FIS.COMPROVANTE_RETENCAO_IVA_TIT R"
                          " JOIN DURNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR ="
                          " R.SEQUENCIAL_TITULO_PAGAR"
                          " WHERE R.ID_RELACIONAMENTO_RETENCAO_IVA = :R ORDER BY T.SEQUENCIAL_TITULO_PAGAR");
            stmt->Bind("R", args.at(0));
            std::string titulos;
            while (stmt->Step())
                titulos += (titulos.empty() ? "" : ", ") + stmt->Value(0).AsString();
            // A receipt without titles gives null.
            return titulos.empty() ? Variant() : Variant(titulos);
        }));
}

} // namespace hostdb
