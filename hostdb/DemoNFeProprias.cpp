/*
 * Completes the notes issued by the company itself that have no items yet. Issuers and parties
 * first get their state, town and address data; then each note is classed as a purchase, a
 * customer return or a sale, and from that follow its operation text, CFOP, tax rate and
 * recipient. The note's value is split into one or two items, and the header is updated last
 * because its tax totals are summed from those items. Notes that already have items are passed
 * over, so a repeated run does not add them twice.
 */
#include "hostdb/DemoNFeProprias.h"

#include <string>
#include <vector>

#include "hostdb/routines/Query.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

using db::driver::Connection;
using detail::Centavos;
using rtl::Variant;

namespace {

// Reads the whole result into memory and lets the statement go before returning. Callers can
// therefore update the very tables they selected from while they walk the rows. Values are reached
// by position, counted from 0 in the order of the SELECT list.
std::vector<std::vector<Variant>> Linhas(Connection& conn, const std::string& sql) {
    std::vector<std::vector<Variant>> rows;
    auto st = conn.Prepare(sql);
    while (st->Step()) {
        std::vector<Variant> row;
        for (int i = 0; i < st->ColumnCount(); ++i)
            row.push_back(st->Value(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The issuer's state and town codes, from the state table and the town list.
void Emitentes(Connection& conn) {
    // MIN keeps the town subquery to one row when a name occurs more than once in a state. A state
    // or town that isn't found sets the code to null, even if it had a value.
    for (const auto& e : Linhas(conn, "SELECT CODIGO_EMPRESA, UF, CIDADE FROM DURNA_FIS.EMPRESA"))
        conn.Execute("UPDATE DURNA_FIS.EMPRESA SET"
                     " CODIGO_UF = (SELECT CODIGO_ORGAO_SEFAZ FROM DURNA_MAT.ESTADO WHERE UF = :UF),"
                     " CODIGO_MUNICIPIO = (SELECT MIN(CODIGO_IBGE) FROM DURNA_FIN.CIDADE"
                     " WHERE UF = :UF AND NOME = :CIDADE)"
                     " WHERE CODIGO_EMPRESA = :E",
                     {{"E", e[0]}, {"UF", e[1]}, {"CIDADE", e[2]}});
}

// A party's entity gets the party's address, as the recipient block reads it.
void Destinatarios(Connection& conn) {
    // Only entities without a state are filled. Suppliers come first, so an entity that is both
    // supplier and client keeps the supplier's address, provided that supplier has a state; the
    // client pass then no longer matches it.
    for (const char* tabela : {"DURNA_MAT.FORNECEDOR", "DURNA_FIN.CLIENTE"})
        for (const auto& p :
             Linhas(conn, std::string("SELECT ID_ENTIDADE, CIDADE, UF, INSCRICAO_ESTADUAL FROM ") + tabela +
                              " WHERE ID_ENTIDADE IS NOT NULL"))
            conn.Execute("UPDATE DURNA_VEN.ENTIDADE SET ENDERECO = 'Rua Principal', NUMERO = '100',"
                         " BAIRRO = 'Centro', MUNICIPIO = :CIDADE, UF = :UF, INSCRICAO_ESTADUAL = :IE,"
                         " CODIGO_MUNICIPIO = (SELECT MIN(CODIGO_IBGE) FROM DURNA_FIN.CIDADE"
                         " WHERE UF = :UF AND NOME = :CIDADE),"
                         " CEP = (SELECT MIN(P.CEP) FROM DURNA_FIN.CEP P JOIN DURNA_FIN.CIDADE C"
                         " ON C.ID_CIDADE = P.ID_CIDADE WHERE C.UF = :UF AND C.NOME = :CIDADE)"
                         " WHERE ID_ENTIDADE = :ID AND UF IS NULL",
                         {{"ID", p[0]}, {"CIDADE", p[1]}, {"UF", p[2]}, {"IE", p[3]}});
}

struct Operacao {
    const char* natureza;
    const char* cfopEstado; // within the issuer's state
    // Used when the other party is in a different state from the issuer.
    const char* cfopFora;
};

// Inserts one item and works out its taxes. The quantity must not be zero, as the unit price is
// the value divided by it. Sequence 1 is the goods for resale and any other number the packaging.
// Freight and discount are stored but do not enter the tax bases, which are the item value alone.
void Item(Connection& conn, const Variant& nfe, int sequencia, double valor, double quantidade, double ipi,
          double frete, double desconto, double aliquota, const std::string& cfop) {
    const Variant id = detail::FirstValue(conn, "SELECT DURNA_NFE.SQ_ITEM_NOTA.NEXTVAL FROM DUAL");
    // For a value of 600 at 17 percent this gives 102.
    const double icms = Centavos(valor * aliquota / 100);
    // The PIS and COFINS rates stand twice, as 1.65 and 7.6 in the SQL and as the factors 0.0165
    // and 0.076 in the bindings, and must change together: 600 gives 9.90 and 45.60. The IPI rate
    // is derived backwards from the amount, so 30 on 600 gives 5. Without IPI, its four columns
    // stay null.
    conn.Execute(
        "INSERT INTO DURNA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, SEQUENCIA, CODIGO_PRODUTO, DESCRICAO,"
        " NCM, CFOP, UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, VALOR_FRETE, VALOR_DESCONTO, ORIGEM,"
        " CST_ICMS, BC_ICMS, ALIQ_ICMS, VALOR_ICMS, CST_IPI, BC_IPI, ALIQ_IPI, VALOR_IPI, CST_PIS, BC_PIS,"
        " ALIQ_PIS, VALOR_PIS, CST_COFINS, BC_COFINS, ALIQ_COFINS, VALOR_COFINS)"
        " VALUES (:ID, :NF, :SEQ, :PROD, :DESCR, :NCM, :CFOP, :UN, :QTD, :UNIT, :VALOR, :FRETE, :DESC, 0,"
        " '000', :VALOR, :ALIQ, :ICMS, :CSTIPI, :BCIPI, :ALIQIPI, :IPI, '50', :VALOR, 1.65, :PIS, '50',"
        " :VALOR, 7.6, :COFINS)",
        {{"ID", id},
         {"NF", nfe},
         {"SEQ", sequencia},
         {"PROD", sequencia == 1 ? "MERC-001" : "MERC-002"},
         {"DESCR", sequencia == 1 ? "Mercadoria para revenda" : "Embalagem de transporte"},
         {"NCM", sequencia == 1 ? "21069090" : "48191000"},
         {"CFOP", cfop},
         {"UN", sequencia == 1 ? "UN" : "CX"},
         {"QTD", quantidade},
         {"UNIT", valor / quantidade},
         {"VALOR", valor},
         {"FRETE", frete},
         {"DESC", desconto},
         {"ALIQ", aliquota},
         {"ICMS", icms},
         {"CSTIPI", ipi > 0 ? Variant("00") : Variant()},
         {"BCIPI", ipi > 0 ? Variant(valor) : Variant()},
         {"ALIQIPI", ipi > 0 ? Variant(Centavos(ipi * 100 / valor)) : Variant()},
         {"IPI", ipi > 0 ? Variant(ipi) : Variant()},
         {"PIS", Centavos(valor * 0.0165)},
         {"COFINS", Centavos(valor * 0.076)}});
}

} // namespace

void FillDemoNFeProprias(Connection& conn) {
    Emitentes(conn);
    // Has to run before the query below, which reads the recipient's state from the entity to
    // decide on CFOP and rate.
    Destinatarios(conn);
    // The loop reads these columns by index, from n[0] for the note's id to n[17] for the
    // recipient entity's state, so adding or moving one means renumbering its uses. The outer
    // joins keep sales, which have no incoming note and show null in those columns.
    const auto notas = Linhas(
        conn,
        "SELECT NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.TIPO_DOCUMENTO, NF.VALOR_NOTA, E.UF,"
        " NE.SEQUENCIAL_NOTA_ENTRADA, NE.SEQUENCIAL_CATEGORIA_ENTRADA, NE.TOTAL_PRODUTOS, NE.FRETE,"
        " NE.DESCONTOS, NE.VALOR_IPI, NE.VALOR_TOTAL, NE.CODIGO_FORNECEDOR, F.ID_ENTIDADE, F.UF,"
        " C.ID_ENTIDADE, C.UF, D.UF"
        "  FROM DURNA_NFE.NOTA_FISCAL NF"
        "  JOIN DURNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"
        "  LEFT JOIN DURNA_MAT.NOTA_ENTRADA NE ON NE.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
        "  LEFT JOIN DURNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR"
        "  LEFT JOIN DURNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE"
        "  LEFT JOIN DURNA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DEST"
        " WHERE NF.EMITENTE = 0"
        "   AND NOT EXISTS (SELECT 1 FROM DURNA_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL)"
        " ORDER BY NF.ID_NOTA_FISCAL");
    const Operacao compra{"Compra para comercialização", "1102", "2102"};
    const Operacao devolucao{"Devolução de venda de mercadoria", "1202", "2202"};
    const Operacao venda{"Venda de mercadoria", "5102", "6102"};
    for (const auto& n : notas) {
        // A linked NOTA_ENTRADA row marks the note as incoming.
        const bool entrada = !n[5].IsNull();
        // An incoming note without a supplier is taken as goods returned by a client.
        const bool doCliente = entrada && n[12].IsNull();
        const Operacao& op = !entrada ? venda : (doCliente ? devolucao : compra);
        // Left null for a sale, so that the NVL in the update keeps the recipient the note already
        // has.
        const Variant entidade = !entrada ? Variant() : (doCliente ? n[15] : n[13]);
        const std::string ufParte = (!entrada ? n[17] : (doCliente ? n[16] : n[14])).AsString();
        const bool noEstado = ufParte == n[4].AsString();
        // With an issuer in SP, a purchase from a supplier in SP gets CFOP 1102 and 17 percent,
        // and one from MG gets 2102 and 12 percent.
        const std::string cfop = noEstado ? op.cfopEstado : op.cfopFora;
        const double aliquota = noEstado ? 17 : 12;
        // A sale has no incoming note to read from, so its own value serves as both product total
        // and note total, with freight, discount and IPI at zero.
        const double produtos = entrada ? n[7].AsFloat(0) : n[3].AsFloat(0);
        const double frete = entrada ? n[8].AsFloat(0) : 0;
        const double desconto = entrada ? n[9].AsFloat(0) : 0;
        const double ipi = entrada ? n[10].AsFloat(0) : 0;
        const double total = entrada ? n[11].AsFloat(0) : n[3].AsFloat(0);
        // Two items, the first with the freight and the discount; the tax values follow each item.
        const double v1 = produtos >= 2 ? Centavos(produtos * 0.6) : produtos;
        // Taken as the remainder, so the two items add up to the product total: 100 splits into 60
        // and 40. Below 2 the first item takes everything and this is 0, which leaves out the
        // second item.
        const double v2 = Centavos(produtos - v1);
        // IPI is shared in proportion to value: 10 on products of 100 gives 6 to the first item,
        // and the second gets the remaining 4. The test on v2 also avoids dividing by a product
        // total of zero.
        const double ipi1 = v2 > 0 ? Centavos(ipi * v1 / produtos) : ipi;
        // Items go in before the header update, whose subqueries sum them.
        Item(conn, n[0], 1, v1, 10, ipi1, frete, desconto, aliquota, cfop);
        if (v2 > 0)
            Item(conn, n[0], 2, v2, 5, Centavos(ipi - ipi1), 0, 0, aliquota, cfop);
        // In a full 44-digit access key, positions 36 to 43 are the numeric code, just before the
        // check digit, and are what SENHA_CHAVE receives. With a key of another length it is set
        // to null.
        const std::string chave = n[1].AsString();
        // NVL keeps the stored category and recipient where the loop supplies null, as it does for
        // sales. The document type becomes 0 for incoming notes; others keep theirs, or get 1 if
        // it is missing. Freight mode is 1 when there is freight and 9 when there is none. ICMS,
        // PIS and COFINS are summed from the items, so the header matches them to the cent.
        conn.Execute(
            "UPDATE DURNA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = :TIPO, NATUREZA_OPERACAO = :NAT,"
            " CATEGORIA = NVL(:CAT, CATEGORIA), ID_ENTIDADE_DEST = NVL(:DEST, ID_ENTIDADE_DEST),"
            " DATA_SAIDA = NVL(DATA_SAIDA, DATA_EMISSAO), SENHA_CHAVE = :SENHA, MODALIDADE_FRETE = :MOD,"
            " VALOR_PRODUTOS = :PRODUTOS, VALOR_FRETE = :FRETE, VALOR_DESCONTO = :DESCONTO, VALOR_IPI = :IPI,"
            " VALOR_NOTA = :TOTAL,"
            " VALOR_BC_ICMS = (SELECT SUM(BC_ICMS) FROM DURNA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :ID),"
            " VALOR_ICMS = (SELECT SUM(VALOR_ICMS) FROM DURNA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :ID),"
            " VALOR_PIS = (SELECT SUM(VALOR_PIS) FROM DURNA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :ID),"
            " VALOR_COFINS = (SELECT SUM(VALOR_COFINS) FROM DURNA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :ID)"
            " WHERE ID_NOTA_FISCAL = :ID",
            {{"ID", n[0]},
             {"TIPO", entrada ? 0 : n[2].AsInteger(1)},
             {"NAT", op.natureza},
             {"CAT", entrada ? n[6] : Variant()},
             {"DEST", entidade},
             {"SENHA", rtl::Length(chave) == 44 ? Variant(rtl::Copy(chave, 36, 8)) : Variant()},
             {"MOD", frete > 0 ? 1 : 9},
             {"PRODUTOS", produtos},
             {"FRETE", frete},
             {"DESCONTO", desconto},
             {"IPI", ipi},
             {"TOTAL", total}});
    }
    // The recipient of the main window's first note, which the walks send and e-mail, has an invoicing
    // address.
    conn.Execute(
        "INSERT INTO DURNA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL)"
        " SELECT NF.ID_ENTIDADE_DEST, 'FA', 'nfe@horizonte-demo.com.br' FROM DURNA_NFE.NOTA_FISCAL NF"
        " JOIN DURNA_MAT.NOTA_ENTRADA NE ON NE.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
        " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = (SELECT MIN(SEQUENCIAL_NOTA_ENTRADA) FROM "
        "DURNA_MAT.NOTA_ENTRADA)"
        " AND NF.ID_ENTIDADE_DEST IS NOT NULL AND NOT EXISTS (SELECT 1 FROM DURNA_VEN.ENTIDADE_EMAIL E"
        " WHERE E.ID_ENTIDADE = NF.ID_ENTIDADE_DEST AND E.TIPO = 'FA')");
}

} // namespace hostdb
