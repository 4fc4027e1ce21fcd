/*
 * Writes two service notes for one company and one customer. Each note becomes a NOTA_FISCAL row,
 * a linked NOTA_SAIDA row, its service lines and its receivable titles, where lines and titles
 * hang from the NOTA_SAIDA number. The company and the customer are checked before the first
 * write, so an early return of 0 leaves the database as it was.
 */
#include "hostdb/DemoNFSe.h"

#include <vector>

#include "hostdb/DemoCartaCorrecao.h"
#include "hostdb/routines/Query.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

struct ServicoDemo {
    const char* descricao;
    double quantidade, unitario, aliquotaIss;
};

// Adds one service line to the note whose SEQUENCIAL_NOTA_SAIDA is given, so it runs after that
// number is chosen. The line total is quantity times unit price, the same product the caller sums
// for the note, which keeps lines and note equal. Only the ISS rate varies by line; the other
// rates are fixed in the SQL.
void Servico(Connection& conn, const Variant& saida, const ServicoDemo& s) {
    conn.Execute(
        "INSERT INTO DURNA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA,"
        " DESCRICAO, CODIGO_ATIVIDADE, NATUREZA_OPERACAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL,"
        " ALIQUOTA_ISS, ALIQUOTA_PIS, ALIQUOTA_COFINS, ALIQUOTA_CSLL, ALIQUOTA_IR, ALIQUOTA_INSS)"
        " VALUES (DURNA_MAT.SQ_ITEM_NOTA_SERVICO.NEXTVAL, :S, :D, '0107', '1', :Q, :U, :T, :ISS, 0.65, 3,"
        " 1, 1.5, 0)",
        {{"S", saida},
         {"D", s.descricao},
         {"Q", s.quantidade},
         {"U", s.unitario},
         {"T", s.quantidade * s.unitario},
         {"ISS", s.aliquotaIss}});
}

} // namespace

int FillDemoNFSe(Connection& conn, int empresa) {
    if (detail::FirstValue(conn, "SELECT COUNT(*) FROM DURNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                           {{"E", empresa}})
            .AsInteger(0) == 0)
        return 0;
    // MIN answers null when no entity qualifies, which ends the fill below. Entities that get
    // their address from FillDemoNFeProprias count here only once that has run.
    const Variant cliente = detail::FirstValue(
        conn, "SELECT MIN(EN.ID_ENTIDADE) FROM DURNA_VEN.ENTIDADE EN WHERE EN.ID_ENTIDADE > 3"
              " AND EN.ENDERECO IS NOT NULL");
    if (cliente.IsNull())
        return 0;
    conn.Execute("UPDATE DURNA_VEN.ENTIDADE SET INSCRICAO_MUNICIPAL = '4455667' WHERE ID_ENTIDADE = :C",
                 {{"C", cliente}});
    // A municipal registration the company already has is kept, while the finance e-mail is
    // overwritten.
    conn.Execute("UPDATE DURNA_FIS.EMPRESA SET EMAIL_FINANCEIRO = 'financeiro' || CODIGO_EMPRESA ||"
                 " '@empresa.com.br', INSCRICAO_MUNICIPAL = NVL(INSCRICAO_MUNICIPAL, '123456')"
                 " WHERE CODIGO_EMPRESA = :E",
                 {{"E", empresa}});
    // The outer list holds notes and the inner one their service lines. The totals are 2 x 350 +
    // 180.5 = 880.5 and 4 x 125 = 500.
    const std::vector<std::vector<ServicoDemo>> notas = {
        {{"Manutenção preventiva de balanças", 2, 350.0, 2.0}, {"Calibração de instrumentos", 1, 180.5, 2.0}},
        {{"Consultoria em segurança alimentar", 4, 125.0, 3.0}}};
    int primeira = 0;
    for (size_t i = 0; i < notas.size(); ++i) {
        const int numero = kDemoNFSeNumero + static_cast<int>(i);
        const int id = static_cast<int>(
            detail::FirstValue(conn, "SELECT DURNA_NFE.SQ_NOTA_FISCAL.NEXTVAL FROM DUAL").AsInteger(0));
        // Read again for each note, so the second pass sees the row inserted by the first and gets
        // the next number.
        const int saida = static_cast<int>(
            detail::FirstValue(conn,
                               "SELECT NVL(MAX(SEQUENCIAL_NOTA_SAIDA), 0) + 1 FROM DURNA_MAT.NOTA_SAIDA")
                .AsInteger(0));
        // Summed before the inserts because the note's header and the titles both need it.
        double total = 0;
        for (const ServicoDemo& s : notas[i])
            total += s.quantidade * s.unitario;
        // Service notes get no ITEM_NOTA rows, and with EMITENTE 0 they match the selection of
        // FillDemoNFeProprias. Run after this function, it would give them goods items and rewrite
        // their totals, so it belongs before.
        conn.Execute(
            "INSERT INTO DURNA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO, NUMERO_DOCUMENTO, "
            "SERIE,"
            " ESPECIE, MODELO, SITUACAO, EMITENTE, FORMA_EMISSAO, DATA_EMISSAO, DATA_SAIDA, TIPO_DOCUMENTO,"
            " ID_ENTIDADE_DEST, NOME_DEST, VALOR_NOTA, VALOR_TOTAL, USUARIO_CRIACAO)"
            " VALUES (:ID, :E, :N, :N, :SERIE, 'NFSE', '99', 'D', 0, 1, TO_DATE('10/03/2026', 'DD/MM/YYYY'),"
            " TO_DATE('10/03/2026', 'DD/MM/YYYY'), 1, :C,"
            " (SELECT NOME FROM DURNA_VEN.ENTIDADE WHERE ID_ENTIDADE = :C), :V, :V, 'NOTAS')",
            {{"ID", id},
             {"E", empresa},
             {"N", numero},
             {"SERIE", kDemoSerieNFSe},
             {"C", cliente},
             {"V", total}});
        conn.Execute("INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, DATA_EMISSAO,"
                     " SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, DATA_MOVIMENTO, SITUACAO, DATA_SAIDA,"
                     " CODIGO_ATIVIDADE_SERVICO, OBSERVACOES_CORPO)"
                     " VALUES (:N, :E, TO_DATE('10/03/2026', 'DD/MM/YYYY'), :S, :ID,"
                     " TO_DATE('10/03/2026', 'DD/MM/YYYY'), 'D', TO_DATE('10/03/2026', 'DD/MM/YYYY'), '0107',"
                     " 'Serviço prestado no estabelecimento do tomador.')",
                     {{"N", numero}, {"E", empresa}, {"S", saida}, {"ID", id}});
        for (const ServicoDemo& s : notas[i])
            Servico(conn, saida, s);
        // The first note is paid in two instalments, the second at once.
        const int parcelas = i == 0 ? 2 : 1;
        // The number comes from a MAX over the title table itself, which yields one row even when
        // the table is empty, so each pass inserts exactly one title. The first note gives two
        // titles of 440.25, a month apart, and the second one of 500.
        for (int p = 0; p < parcelas; ++p)
            conn.Execute("INSERT INTO DURNA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
                         " DATA_VENCIMENTO, VALOR, SEQUENCIAL_NOTA_SAIDA) SELECT"
                         " NVL(MAX(SEQUENCIAL_TITULO_RECEBER), 0) + 1, :E,"
                         " TO_DATE(:VENC, 'DD/MM/YYYY'), :V, :S FROM DURNA_FIN.TITULO_RECEBER",
                         {{"E", empresa},
                          {"VENC", p == 0 ? "09/04/2026" : "09/05/2026"},
                          {"V", total / parcelas},
                          {"S", saida}});
        if (i == 0)
            primeira = id;
    }
    return primeira;
}

} // namespace hostdb
