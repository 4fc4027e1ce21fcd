// Stand-alone routines of schema DURNA_PDV: receipt situation texts, the TX2 value and date texts of the
// receipts, the emission-type date of the terminals, the receipt's payment indicator and SO_NUMERO.
#include <cmath>
#include <cstdio>

#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"
#include "platform/rtl/DateUtils.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

std::string DescricaoSituacaoCupom(const std::string& situacao) {
    static const std::pair<const char*, const char*> textos[] = {
        {"D", "Em Digitação"}, {"P", "Processamento"},   {"A", "Autorizada"},  {"C", "Cancelada"},
        {"G", "Denegada"},     {"B", "Não Transmitida"}, {"I", "Inutilizada"}, {"R", "Em Digitação"}};
    for (const auto& [letra, texto] : textos)
        if (situacao == letra)
            return texto;
    return "";
}

namespace {

// 10 to the number of decimals, exact as doubles.
constexpr double kPotencias[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
// Fewer units of the last decimal than this divide back into a double that printf writes as those very
// digits, so they are written straight from the integer.
constexpr double kUnidadesExatas = 1e15;

} // namespace

std::string FormataValorNFCe(double valor, int casas) {
    if (casas < 0 || casas > 10)
        casas = 2;
    // Half away from zero on the decimal value, with a point, as the server reads amounts.
    const double fator = kPotencias[casas];
    const double unidades = std::round(valor * fator + (valor >= 0 ? 1e-9 : -1e-9));
    if (!(std::fabs(unidades) < kUnidadesExatas)) {
        char texto[64];
        std::snprintf(texto, sizeof texto, "%.*f", casas, unidades / fator);
        return texto;
    }
    const auto inteiro = static_cast<long long>(unidades);
    auto resto = static_cast<unsigned long long>(inteiro < 0 ? -inteiro : inteiro);
    char texto[32];
    char* const fim = texto + sizeof texto;
    char* p = fim;
    for (int i = 0; i < casas; ++i, resto /= 10)
        *--p = static_cast<char>('0' + resto % 10);
    if (casas > 0)
        *--p = '.';
    do {
        *--p = static_cast<char>('0' + resto % 10);
        resto /= 10;
    } while (resto != 0);
    if (inteiro < 0)
        *--p = '-';
    return std::string(p, fim);
}

void RegisterDurnaPdv(Connection& conn) {
    conn.RegisterRoutine(detail::Function("DURNA_PDV.DESCRICAO_SITUACAO", {"P_SITUACAO"}, "VARCHAR2",
                                          [](Connection&, std::vector<Variant>& args) {
                                              const std::string t =
                                                  DescricaoSituacaoCupom(args.at(0).AsString());
                                              return t.empty() ? Variant() : Variant(t);
                                          }));
    conn.RegisterRoutine(
        detail::Function("DURNA_PDV.FORMAT_VALOR_NFCE", {"P_VALOR", "P_CASAS"}, "VARCHAR2",
                         [](Connection&, std::vector<Variant>& args) {
                             if (args.at(0).IsNull())
                                 return Variant();
                             return Variant(FormataValorNFCe(args.at(0).AsFloat(0),
                                                             static_cast<int>(args.at(1).AsInteger(2))));
                         }));
    // The issue date with the zone of the company's state (Brasília time).
    conn.RegisterRoutine(detail::Function(
        "DURNA_PDV.FORMAT_DATE_NFCE", {"P_DATA"}, "VARCHAR2", [](Connection&, std::vector<Variant>& args) {
            if (args.at(0).IsNull())
                return Variant();
            return Variant(rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", args.at(0).AsDateTime()) +
                           "-03:00");
        }));
    // A date written in the default date-time format back into a date.
    conn.RegisterRoutine(detail::Function(
        "DURNA_PDV.FORMAT_DATE_PDV", {"P_DATA"}, "DATE", [](Connection&, std::vector<Variant>& args) {
            rtl::TDateTime d = 0;
            if (args.at(0).IsNull() || !rtl::TryStrToDateTime(args.at(0).AsString(), d))
                return Variant();
            return Variant::DateTime(d);
        }));
    // 0 paid at once; 1 when some payment is a store credit (code 05).
    conn.RegisterRoutine(detail::Function(
        "DURNA_PDV.RETORNA_FORMA_PGTO_NFCE", {"P_ID_CUPOM"}, "NUMBER",
        [](Connection& c, std::vector<Variant>& args) {
            const long long prazo = detail::FirstInteger(
                c,
                "SELECT COUNT(*) FROM DURNA_PDV.CUPOM_RECEBIMENTO R JOIN DURNA_PDV.FORMA_PAGAMENTO F"
                " ON F.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO"
                " WHERE R.ID_CUPOM = :C AND F.CODIGO_FORMA_PGTO_SEFAZ = '05'",
                {{"C", args.at(0)}});
            return Variant(prazo > 0 ? 1 : 0);
        }));
    conn.RegisterRoutine(
        detail::Function("DURNA_PDV.SO_NUMERO", {"P_TEXTO"}, "VARCHAR2",
                         [](Connection&, std::vector<Variant>& args) { return SoNumero(args.at(0)); }));
}

} // namespace hostdb
