// DURNA_MAT.PKG_TRIBUTACAO_ENTRADA: a note's tax summary regenerated from its
// items. The rows the database wrote itself (ORIGEM "A") are replaced; rows
// typed by hand stay. Each summary row sums the items of one tax, taxation
// type, fiscal operation and rate.
#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using rtl::Variant;

using detail::Procedure;

namespace {

// Every select answers: tax kind, taxation type, fiscal operation, base, rate, tax value; :NOTA is the note.
void Regenera(Connection& c, const Variant& nota, const std::vector<const char*>& selects) {
    c.Execute(
        "DELETE FROM DURNA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND ORIGEM = 'A'",
        {{"NOTA", nota}});
    for (const char* sql : selects) {
        auto stmt = c.Prepare(sql);
        stmt->Bind("NOTA", nota);
        std::vector<std::vector<Variant>> linhas;
        while (stmt->Step()) {
            std::vector<Variant> linha;
            for (int i = 0; i < stmt->ColumnCount(); ++i)
                linha.push_back(stmt->Value(i));
            linhas.push_back(std::move(linha));
        }
        for (const auto& l : linhas)
            c.Execute("INSERT INTO DURNA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA,"
                      " SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,"
                      " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM)"
                      " VALUES (DURNA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL, :NOTA, :IMPOSTO, :TIPO, :CFOP,"
                      " :BASE, :ALIQUOTA, :VALOR, 'A')",
                      {{"NOTA", nota},
                       {"IMPOSTO", l[0]},
                       {"TIPO", l[1]},
                       {"CFOP", l[2]},
                       {"BASE", l[3]},
                       {"ALIQUOTA", l[4]},
                       {"VALOR", l[5]}});
    }
}

// Supply items: ICMS by the situation's type, ICMS-ST, IPI, PIS and COFINS.
const std::vector<const char*> kItens = {
    "SELECT 1, CASE WHEN S.CODIGO_TIPO_TRIBUTACAO IN (1, 2, 3) THEN S.CODIGO_TIPO_TRIBUTACAO ELSE 3 END TIPO,"
    "       I.CODIGO_NATUREZA_OPERACAO, SUM(NVL(I.BASE_CALCULO_ICMS, I.VALOR_MERCADORIA)), NVL(I.ICMS, 0),"
    "       SUM(NVL(I.VALOR_ICMS_NFE, 0))"
    "  FROM DURNA_MAT.ITEM_ENTRADA I"
    "  LEFT JOIN DURNA_FIS.SITUACAO_TRIBUTARIA S ON S.CODIGO_SITUACAO_TRIBUTARIA = "
    "I.CODIGO_SITUACAO_TRIBUTARIA"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
    " GROUP BY CASE WHEN S.CODIGO_TIPO_TRIBUTACAO IN (1, 2, 3) THEN S.CODIGO_TIPO_TRIBUTACAO ELSE 3 END,"
    "          I.CODIGO_NATUREZA_OPERACAO, NVL(I.ICMS, 0)"
    " ORDER BY 3, 2, 5",
    "SELECT 1, 5, CODIGO_NATUREZA_OPERACAO, SUM(NVL(BASE_CALCULO_ICMS_ST, 0)), NVL(ALIQUOTA_ICMS_ST, 0),"
    "       SUM(VALOR_ICMS_ST)"
    "  FROM DURNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(VALOR_ICMS_ST, 0) > 0"
    " GROUP BY CODIGO_NATUREZA_OPERACAO, NVL(ALIQUOTA_ICMS_ST, 0) ORDER BY 3, 5",
    "SELECT 2, 1, CODIGO_NATUREZA_OPERACAO, SUM(NVL(BASE_CALCULO_IPI, VALOR_MERCADORIA)), NVL(IPI, 0),"
    "       SUM(NVL(VALOR_IPI, 0))"
    "  FROM DURNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(VALOR_IPI, 0) > 0"
    " GROUP BY CODIGO_NATUREZA_OPERACAO, NVL(IPI, 0) ORDER BY 3, 5",
    "SELECT 3, 1, CODIGO_NATUREZA_OPERACAO, SUM(NVL(BASE_CALCULO_PIS, 0)), NVL(ALIQUOTA_PERCENTUAL_PIS, 0),"
    "       SUM(VALOR_PIS_NFE)"
    "  FROM DURNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(VALOR_PIS_NFE, 0) > 0"
    " GROUP BY CODIGO_NATUREZA_OPERACAO, NVL(ALIQUOTA_PERCENTUAL_PIS, 0) ORDER BY 3, 5",
    "SELECT 4, 1, CODIGO_NATUREZA_OPERACAO, SUM(NVL(BASE_CALCULO_COFINS, 0)), "
    "NVL(ALIQUOTA_PERCENTUAL_COFINS, 0),"
    "       SUM(VALOR_COFINS_NFE)"
    "  FROM DURNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(VALOR_COFINS_NFE, 0) > 0"
    " GROUP BY CODIGO_NATUREZA_OPERACAO, NVL(ALIQUOTA_PERCENTUAL_COFINS, 0) ORDER BY 3, 5"};

// Livestock-species and customer-return items: their ICMS by rate.
const std::vector<const char*> kResumida = {
    "SELECT 1, CASE WHEN NVL(ALIQUOTA_ICMS, 0) > 0 THEN 1 ELSE 2 END, NULL, SUM(NVL(VALOR_TOTAL, 0)),"
    "       NVL(ALIQUOTA_ICMS, 0), SUM(ROUND(NVL(VALOR_TOTAL, 0) * NVL(ALIQUOTA_ICMS, 0) / 100, 2))"
    "  FROM DURNA_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
    " GROUP BY NVL(ALIQUOTA_ICMS, 0) ORDER BY 5",
    "SELECT 1, CASE WHEN NVL(I.ALIQUOTA_ICMS_NFE, 0) > 0 THEN 1 ELSE 2 END, I.CODIGO_NATUREZA_OPERACAO,"
    "       SUM(ROUND(NVL(I.QUANTIDADE, 0) * NVL(I.VALOR_UNITARIO, 0), 2)), NVL(I.ALIQUOTA_ICMS_NFE, 0),"
    "       SUM(NVL(I.VALOR_ICMS_NFE, 0))"
    "  FROM DURNA_VEN.DEVOLUCAO_CLIENTE_ITEM I"
    "  JOIN DURNA_VEN.DEVOLUCAO_CLIENTE_NOTA N ON N.ID_DEVOLUCAO_CLIENTE_NOTA = I.ID_DEVOLUCAO_CLIENTE_NOTA"
    "  JOIN DURNA_VEN.DEVOLUCAO_CLIENTE D ON D.ID_DEVOLUCAO_CLIENTE = N.ID_DEVOLUCAO_CLIENTE"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
    " GROUP BY I.CODIGO_NATUREZA_OPERACAO, NVL(I.ALIQUOTA_ICMS_NFE, 0) ORDER BY 3, 5"};

// Described items: their ICMS by rate.
const std::vector<const char*> kGadoAvulsa = {
    "SELECT 1, CASE WHEN NVL(ALIQUOTA_ICMS, 0) > 0 THEN 1 ELSE 2 END, NULL, SUM(NVL(VALOR_TOTAL_ITEM, 0)),"
    "       NVL(ALIQUOTA_ICMS, 0), SUM(ROUND(NVL(VALOR_TOTAL_ITEM, 0) * NVL(ALIQUOTA_ICMS, 0) / 100, 2))"
    "  FROM DURNA_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
    " GROUP BY NVL(ALIQUOTA_ICMS, 0) ORDER BY 5"};

} // namespace

void RegisterPkgTributacaoEntrada(Connection& conn) {
    conn.RegisterRoutine(Procedure("DURNA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM",
                                   {"SEQUENCIAL_NOTA"}, [](Connection& c, std::vector<Variant>& a) {
                                       Regenera(c, a.at(0), kItens);
                                       return Variant();
                                   }));
    conn.RegisterRoutine(Procedure("DURNA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_RESUMIDA",
                                   {"P_SEQUENCIAL_NOTA_ENTRADA"}, [](Connection& c, std::vector<Variant>& a) {
                                       Regenera(c, a.at(0), kResumida);
                                       return Variant();
                                   }));
    conn.RegisterRoutine(Procedure("DURNA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIB_GADO_AVULSA",
                                   {"P_SEQUENCIAL_NOTA_ENTRADA", "P_CODIGO_EMPRESA"},
                                   [](Connection& c, std::vector<Variant>& a) {
                                       Regenera(c, a.at(0), kGadoAvulsa);
                                       return Variant();
                                   }));
}

} // namespace hostdb
