// What a receivable's slip asks of the database: its slip number, its amount brought up to a day, its
// instalment, the beneficiary code as the bank prints it, and the amount in words of a trade bill.
#include <cmath>
#include <string>

#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

// The account whose numbering a title uses: its own, else its bank's default account.
constexpr const char* kContaDoTitulo =
    "SELECT T.NUMERO_TITULO_BANCO, B.TIPO_NUMERACAO_BOLETO, B.CODIGO_BANCO,"
    " NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)"
    " FROM DURNA_FIN.TITULO_RECEBER T JOIN DURNA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = :T";

// A title keeps the number it was given: a reprint must carry the same slip number. A new number that
// would leave the account's range is refused, so no two slips can share a number the bank reuses.
Variant GeraNossoNumero(Connection& c, std::vector<Variant>& a) {
    auto titulo = detail::FirstRow(c, kContaDoTitulo, {{"T", a.at(0)}});
    if (!titulo)
        db::driver::RaiseApplicationError(20001, "Título a receber sem banco para gerar o nosso número.");
    // "." stands for a number still to come.
    const std::string atual = (*titulo)[0].IsNull() ? std::string() : rtl::Trim((*titulo)[0].AsString());
    if (!atual.empty() && atual != ".")
        return Variant();
    const bool noBanco = (*titulo)[1].AsString() == "B";
    const std::string tabela = noBanco ? "DURNA_FIN.BANCO" : "DURNA_FIN.CONTA_CORRENTE";
    const std::string chave = noBanco ? "CODIGO_BANCO = :K" : "SEQUENCIAL_CONTA_CORRENTE = :K";
    const Variant k = noBanco ? (*titulo)[2] : (*titulo)[3];
    auto conta = detail::FirstRow(c, "SELECT NVL(NUMERO_BOLETO, 0) + 1 FROM " + tabela + " WHERE " + chave,
                                  {{"K", k}});
    if (!conta)
        db::driver::RaiseApplicationError(20001, "Conta corrente do título não encontrada.");
    const long long numero = (*conta)[0].AsInteger(1);
    auto fim = detail::FirstValue(c,
                                  "SELECT NOSSO_NUMERO_FIM FROM DURNA_FIN.CONTA_CORRENTE"
                                  " WHERE SEQUENCIAL_CONTA_CORRENTE = :K",
                                  {{"K", (*titulo)[3]}});
    if (!fim.IsNull() && numero > fim.AsInteger(0))
        db::driver::RaiseApplicationError(20001, "A faixa de nosso número da conta corrente acabou.");
    c.Execute("UPDATE " + tabela + " SET NUMERO_BOLETO = :N WHERE " + chave,
              {{"N", Variant(numero)}, {"K", k}});
    c.Execute(
        "UPDATE DURNA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = :N WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"N", Variant(std::to_string(numero))}, {"T", a.at(0)}});
    return Variant();
}

// The open value with the fine once and the daily interest for each day past due.
Variant ValorAtualizado(Connection& c, std::vector<Variant>& a) {
    auto r = detail::FirstRow(
        c,
        "SELECT DURNA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, :D),"
        " TRUNC(NVL(:D, SYSDATE)) - TRUNC(T.DATA_VENCIMENTO), NVL(T.MULTA, 0), NVL(T.MORA_DIARIA, 0)"
        " FROM DURNA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :T",
        {{"T", a.at(0)}, {"D", a.at(1)}});
    if (!r || (*r)[0].IsNull())
        return Variant();
    const double aberto = (*r)[0].AsFloat(0);
    const double atraso = (*r)[1].AsFloat(0);
    if (atraso <= 0)
        return Variant(aberto);
    return Variant(
        detail::Centavos(aberto + aberto * (*r)[2].AsFloat(0) / 100 + (*r)[3].AsFloat(0) * atraso));
}

// The title's place among the receivables of its note, by due date, in three digits.
Variant Parcela(Connection& c, std::vector<Variant>& a) {
    const long long n = detail::FirstInteger(
        c,
        "SELECT COUNT(*) FROM DURNA_FIN.TITULO_RECEBER T, DURNA_FIN.TITULO_RECEBER P"
        " WHERE P.SEQUENCIAL_TITULO_RECEBER = :T AND T.SEQUENCIAL_NOTA_SAIDA = P.SEQUENCIAL_NOTA_SAIDA"
        " AND (T.DATA_VENCIMENTO < P.DATA_VENCIMENTO OR (T.DATA_VENCIMENTO = P.DATA_VENCIMENTO"
        " AND T.SEQUENCIAL_TITULO_RECEBER <= P.SEQUENCIAL_TITULO_RECEBER))",
        {{"T", a.at(0)}});
    std::string s = std::to_string(n < 1 ? 1 : n);
    return Variant(std::string(s.size() < 3 ? 3 - s.size() : 0, '0') + s);
}

// The code with its digit, blanks and punctuation left out.
Variant FormataCodigoCedente(Connection&, std::vector<Variant>& a) {
    std::string s;
    for (char ch : a.at(1).IsNull() ? std::string() : a.at(1).AsString())
        if (std::isalnum(static_cast<unsigned char>(ch)))
            s += ch;
    return Variant(s);
}

Variant RetiraEspacos(Connection&, std::vector<Variant>& a) {
    if (a.at(0).IsNull())
        return Variant();
    std::string s;
    for (char ch : a.at(0).AsString())
        if (ch != ' ')
            s += ch;
    return s.empty() ? Variant() : Variant(s);
}

const char* const kUnidades[] = {
    "",    "um",   "dois", "três",  "quatro",   "cinco",  "seis",      "sete",      "oito",    "nove",
    "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const kDezenas[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* const kCentenas[] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                 "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

std::string Centena(int n) {
    if (n == 100)
        return "cem";
    std::string s = kCentenas[n / 100];
    const int resto = n % 100;
    std::string d = resto < 20 ? kUnidades[resto]
                               : std::string(kDezenas[resto / 10]) +
                                     (resto % 10 ? std::string(" e ") + kUnidades[resto % 10] : "");
    if (!s.empty() && !d.empty())
        return s + " e " + d;
    return s + d;
}

std::string Inteiro(long long n) {
    if (n == 0)
        return "zero";
    const struct {
        long long base;
        const char *um, *varios;
    } grupos[] = {{1000000000, "bilhão", "bilhões"}, {1000000, "milhão", "milhões"}, {1000, "mil", "mil"}};
    std::string s;
    for (const auto& g : grupos) {
        const long long q = n / g.base;
        if (q == 0)
            continue;
        n %= g.base;
        const std::string nome =
            (g.base == 1000 && q == 1) ? "mil" : Centena(int(q)) + " " + (q == 1 ? g.um : g.varios);
        s += (s.empty() ? "" : " ") + nome;
    }
    if (n > 0)
        s += (s.empty() ? "" : (n < 100 || n % 100 == 0 ? " e " : " ")) + Centena(int(n));
    return s;
}

// "cento e vinte e três reais e quarenta e cinco centavos".
Variant Extenso(Connection&, std::vector<Variant>& a) {
    if (a.at(0).IsNull())
        return Variant();
    const long long centavos = std::llround(std::fabs(a.at(0).AsFloat(0)) * 100);
    const long long reais = centavos / 100;
    const int cents = int(centavos % 100);
    std::string s;
    if (reais > 0)
        s = Inteiro(reais) + (reais == 1 ? " real" : " reais");
    if (cents > 0)
        s += (s.empty() ? "" : " e ") + Centena(cents) + (cents == 1 ? " centavo" : " centavos");
    return Variant(s.empty() ? std::string("zero reais") : s);
}

} // namespace

void RegisterPkgBoleto(Connection& conn) {
    conn.RegisterRoutine(detail::Procedure("DURNA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO",
                                           {"P_SEQUENCIAL_TITULO_RECEBER"}, GeraNossoNumero));
    auto atualizado = detail::Function("DURNA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO",
                                       {"P_TITULO", "P_DATA"}, "NUMBER", ValorAtualizado);
    atualizado.params[1].hasDefault = true;
    conn.RegisterRoutine(std::move(atualizado));
    conn.RegisterRoutine(detail::Function("DURNA_FIN.PARCELA", {"P_TITULO"}, "VARCHAR2", Parcela));
    conn.RegisterRoutine(detail::Function("DURNA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE",
                                          {"P_BANCO", "P_CODIGO"}, "VARCHAR2", FormataCodigoCedente));
    conn.RegisterRoutine(detail::Function("DURNA.RETIRA_ESPACOS", {"P_TEXTO"}, "VARCHAR2", RetiraEspacos));
    conn.RegisterRoutine(detail::Function("DURNA.EXTENSO", {"P_VALOR"}, "VARCHAR2", Extenso));
}

} // namespace hostdb
