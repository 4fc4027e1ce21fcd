/*
 * Compares each sequence's next value with the highest key in the tables it numbers and recreates
 * the sequence when it lags behind. Tables are matched by naming convention against the one-column
 * primary keys, which are read once at the start. It has to run after the rows with fixed ids are
 * written, since it looks at the keys present at that moment.
 */
#include "hostdb/DemoSequencias.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "hostdb/routines/Query.h"

namespace hostdb {

namespace {

// Sequences whose table's name was cut to fit Oracle's thirty characters.
const std::map<std::string, std::string> kTabelasAbreviadas{
    {"HISTORICO_ALTERACAO_NF", "HISTORICO_ALTERACAO_NF_ENTRADA"},
    {"RETORNO_ROTEIRIZADOR_INCON", "RETORNO_ROTEIRIZADOR_INCONSIS"},
};

struct Chave {
    std::string tabela; // SCHEMA.TABLE
    std::string coluna;
    std::string nome; // the constraint's name without its schema
};

std::vector<Chave> ChavesDeUmaColuna(db::driver::Connection& conn) {
    std::vector<Chave> chaves;
    auto st = conn.Prepare("SELECT TABLE_NAME, COLUMNS, NAME FROM \"ORA$CONSTRAINTS\" WHERE KIND = 'P'"
                           " AND INSTR(COLUMNS, ',') = 0");
    while (st->Step()) {
        const std::string nome = st->Value(2).AsString();
        chaves.push_back({st->Value(0).AsString(), st->Value(1).AsString(), nome.substr(nome.find('.') + 1)});
    }
    return chaves;
}

// A name without a dot comes back whole, since find then gives npos and npos + 1 wraps to 0.
std::string SemEsquema(const std::string& nome) {
    return nome.substr(nome.find('.') + 1);
}

// A key of names (a user's login) is not numbered by a sequence.
bool Numerica(db::driver::Connection& conn, const Chave& c) {
    const size_t ponto = c.tabela.find('.');
    return detail::FirstValue(
               conn,
               "SELECT DATA_TYPE FROM ALL_TAB_COLUMNS WHERE OWNER = :O AND TABLE_NAME = :T"
               " AND COLUMN_NAME = :C",
               {{"O", c.tabela.substr(0, ponto)}, {"T", c.tabela.substr(ponto + 1)}, {"C", c.coluna}})
               .AsString() == "NUMBER";
}

} // namespace

void AvancaSequencias(db::driver::Connection& conn) {
    const std::vector<Chave> chaves = ChavesDeUmaColuna(conn);
    // The names are gathered before the loop because it drops and creates sequences, which would
    // change the catalogue under an open query.
    std::vector<std::string> sequencias;
    for (auto st = conn.Prepare("SELECT NAME FROM \"ORA$SEQUENCES\" ORDER BY NAME"); st->Step();)
        sequencias.push_back(st->Value(0).AsString());
    for (const std::string& sequencia : sequencias) {
        // SQ_X numbers the table X, or the table whose key is PK_X, in whichever schema it lives.
        std::string base = SemEsquema(sequencia).substr(3);
        if (auto a = kTabelasAbreviadas.find(base); a != kTabelasAbreviadas.end())
            base = a->second;
        // More than one schema may hold a match, so the highest key among them counts. With no
        // match it stays 0, and a sequence whose next value is 1 or more is left alone.
        long long maior = 0;
        for (const Chave& c : chaves)
            if ((SemEsquema(c.tabela) == base || c.nome == "PK_" + base) && Numerica(conn, c))
                maior = std::max(maior, detail::FirstInteger(conn, "SELECT NVL(MAX(" + c.coluna +
                                                                       "), 0) FROM " + c.tabela));
        const long long proximo =
            detail::FirstInteger(conn,
                                 "SELECT CASE WHEN STARTED = 1 THEN LAST_VALUE + INCREMENT_BY ELSE"
                                 " LAST_VALUE END FROM \"ORA$SEQUENCES\" WHERE NAME = :N",
                                 {{"N", sequencia}});
        // With a highest key of 62001 and a next value of 5 the sequence is recreated at 62002.
        // Equal values also lead to a new one, since the next row would repeat the key.
        if (maior < proximo)
            continue;
        conn.Execute("DROP SEQUENCE " + sequencia);
        conn.Execute("CREATE SEQUENCE " + sequencia + " START WITH " + std::to_string(maior + 1) +
                     " INCREMENT BY 1");
    }
}

} // namespace hostdb
