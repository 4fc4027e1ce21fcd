/*
 * Adds payment data to payable titles that already exist, so it needs suppliers and open titles in
 * place. Settlement types are written first, because the payments below carry their codes. Two SQL
 * subqueries then pick one title each, and the inserts embed them as text, so the choice is made
 * again in every statement. It stays the same because none of these inserts writes the columns it
 * depends on.
 */
#include "hostdb/DemoRecibos.h"

#include <string>

namespace hostdb {

void FillDemoRecibos(db::driver::Connection& conn) {
    // PG has to exist before the update gives it to payments without a type. The supplier updates
    // touch every row: supplier 7 gets number 107 and phone (11) 3200-0007.
    conn.ExecuteScript(
        "INSERT INTO DURNA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, PAGAR) VALUES"
        " ('PG', 'Pagamento', 'B', 1);\n"
        "INSERT INTO DURNA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, PAGAR) VALUES"
        " ('29', 'Débito em conta', 'D', 1);\n"
        "INSERT INTO DURNA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, PAGAR) VALUES"
        " ('FT', 'Encontro de contas', 'C', 1);\n"
        "INSERT INTO DURNA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, PAGAR) VALUES"
        " ('CD', 'Compensação', 'CD', 0);\n"
        "UPDATE DURNA_FIN.PAGAMENTO_TITULO SET CODIGO_TIPO_BAIXA = 'PG' WHERE CODIGO_TIPO_BAIXA IS NULL;\n"
        "UPDATE DURNA_MAT.FORNECEDOR SET ENDERECO = 'Rua das Palmeiras, ' || TO_CHAR(100 + "
        "CODIGO_FORNECEDOR),"
        " FONE = '(11) 3200-' || LPAD(TO_CHAR(CODIGO_FORNECEDOR), 4, '0');\n");
    // Two open titles of company 1 of different suppliers get payments on 10/03/2026: the first a payment
    // and an invoice payment, the second a payment with an observation.
    const std::string candidatos =
        "SELECT T.SEQUENCIAL_TITULO_PAGAR FROM DURNA_FIN.TITULO_PAGAR T"
        " WHERE T.DATA_BAIXA IS NULL AND T.CODIGO_INDICE = 1 AND T.CODIGO_EMPRESA = 1"
        " AND T.CODIGO_CLIENTE IS NULL AND T.CODIGO_FORNECEDOR IS NOT NULL";
    // The open title with the lowest number. Without candidates MIN yields null, the comparison
    // matches no title, and the insert writes nothing.
    const std::string primeiro = "(SELECT MIN(C.SEQUENCIAL_TITULO_PAGAR) FROM (" + candidatos + ") C)";
    // The lowest open title whose supplier differs from the first one's; it is null when a single
    // supplier holds all the candidates.
    const std::string segundo = "(SELECT MIN(T2.SEQUENCIAL_TITULO_PAGAR) FROM DURNA_FIN.TITULO_PAGAR T2 "
                                "WHERE T2.SEQUENCIAL_TITULO_PAGAR"
                                " IN (" +
                                candidatos +
                                ") AND T2.CODIGO_FORNECEDOR <> (SELECT T1.CODIGO_FORNECEDOR FROM"
                                " DURNA_FIN.TITULO_PAGAR T1 WHERE T1.SEQUENCIAL_TITULO_PAGAR = " +
                                primeiro + "))";
    // titulo and parte are pasted into the SQL, so they must be constant text from this function;
    // only the observation is bound. The new id is the highest plus one, or 1 in an empty table.
    auto paga = [&conn](const std::string& titulo, const char* parte, const char* observacao) {
        conn.Execute(
            "INSERT INTO DURNA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA,"
            " CODIGO_INDICE, VALOR_BRUTO, ACRESCIMOS, DESCONTOS, VALOR_LIQUIDO, CODIGO_TIPO_BAIXA,"
            " USUARIO, OBSERVACAO) SELECT (SELECT NVL(MAX(ID_PAGAMENTO_TITULO), 0) FROM"
            " DURNA_FIN.PAGAMENTO_TITULO) + 1, T.SEQUENCIAL_TITULO_PAGAR, TO_DATE('10/03/2026',"
            " 'DD/MM/YYYY'), 1, ROUND(T.VALOR " +
                std::string(parte) + ", 2), 0, 0, ROUND(T.VALOR " + parte +
                ", 2), 'PG', 'NOTAS', :O FROM DURNA_FIN.TITULO_PAGAR T WHERE"
                " T.SEQUENCIAL_TITULO_PAGAR = " +
                titulo,
            {{"O", observacao ? rtl::Variant(observacao) : rtl::Variant()}});
    };
    paga(primeiro, "/ 3", nullptr);
    paga(segundo, "/ 2", "Primeira parcela do frete");
    // A sixth on top of the third above settles half of the title: for 100.00, 33.33 + 16.67 =
    // 50.00.
    conn.Execute("INSERT INTO DURNA_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA,"
                 " CODIGO_ESPECIE, NUMERO_TITULO, CODIGO_TIPO_BAIXA, VALOR_BRUTO, ACRESCIMO, DESCONTO,"
                 " VALOR_LIQUIDO, USUARIO_CRIACAO) SELECT (SELECT NVL(MAX(ID_PAGAMENTO_FATURA), 0) FROM"
                 " DURNA_FIN.PAGAMENTO_FATURA) + 1, T.SEQUENCIAL_TITULO_PAGAR, TO_DATE('10/03/2026',"
                 " 'DD/MM/YYYY'), 'DUP', 'FR-88', 'FT', ROUND(T.VALOR / 6, 2), 0, 0, ROUND(T.VALOR / 6, 2),"
                 " 'NOTAS' FROM DURNA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = " +
                 primeiro);
}

} // namespace hostdb
