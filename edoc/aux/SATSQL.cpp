/*
 * Assembles the SQL that reads a receipt, its terminal and its fiscal tags, and that writes the
 * results back. Small helpers return SQL fragments, not values, and larger constants join them
 * once, while the program starts. The fragments share fixed table aliases, so renaming one in the
 * joins means renaming it in every fragment that uses it. The quoted column aliases are the tag
 * names and keep their mixed case only because of the quotes. The constants depend on those
 * defined above them, so their order in the file matters.
 */
#include "edoc/aux/SATSQL.h"

#include <string>

namespace SATSQL {

namespace {

// The receipt's customer address parts come from its rural property when it has one.
#define SAT_DO_ENDERECO(campo)                                                                               \
    "CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR." campo " ELSE CL." campo " END"

// Every join is a left join, so a receipt without customer, property or known CEP still returns
// its row, with nulls. The CEP is looked up from the same source as the street, property first and
// customer otherwise, which keeps city and state consistent with the address.
const std::string kJuncoesSAT =
    " FROM DURNA_PDV.CUPOM C"
    " LEFT JOIN DURNA_PDV.PDV P ON P.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV"
    " LEFT JOIN DURNA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    " LEFT JOIN DURNA_PDV.PARAMETROS PA ON PA.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    " LEFT JOIN DURNA_PDV.CLIENTE CL ON CL.ID_CLIENTE = C.ID_CLIENTE"
    " LEFT JOIN DURNA_PDV.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL"
    " LEFT JOIN DURNA_PDV.CEP CP ON CP.CEP = " SAT_DO_ENDERECO(
        "CEP") " LEFT JOIN DURNA_PDV.CIDADE CI ON CI.ID_CIDADE = CP.ID_CIDADE";

// The model subquery must find at most one PARAMETRO_EMPRESA row per company: none gives null,
// while two would make the whole statement fail.
const std::string kPdvCupom =
    "SELECT P.SEQUENCIAL_PDV, P.NFCE_IMPRESSORA, P.SAT_SERIE, P.SAT_PORTA, P.SAT_IP, P.SAT_VERSAO, "
    "P.SAT_SIGN_AC,"
    " P.FORMA_IMPRESSAO, C.NUMERO_CUPOM, C.CHAVE_ACESSO, C.SITUACAO, C.CRIACAO_USER, C.TIPO_EMISSAO_NFCE,"
    " PA.SAT_DELIMITADOR, PA.CNPJ_SOFTWARE_HOUSE, PA.EDOC_GRUPO, PA.EDOC_USUARIO, PA.EDOC_SENHA, E.CGC,"
    " (SELECT PE.SAT_ID_MODELO_DOCUMENTO FROM DURNA_PDV.PARAMETRO_EMPRESA PE"
    " WHERE PE.CODIGO_EMPRESA = C.CODIGO_EMPRESA) SAT_ID_MODELO_DOCUMENTO,"
    " CASE WHEN C.CPF = '00000000000' THEN 0 ELSE 1 END INFORMADO_CLIENTE,"
    " " SAT_DO_ENDERECO("ENDERECO") " CLI_END, " SAT_DO_ENDERECO(
        "BAIRRO") " CLI_BAIRRO,"
                  " INITCAP(CI.NOME) CLI_MUNI, CI.UF CLI_UF" +
    kJuncoesSAT + " WHERE C.ID_CUPOM = :id_cupom";

// When CPF is null this test is unknown, so a CASE built on it goes to its ELSE branch.
const std::string kAnonimoSAT = "C.CPF = '00000000000'";
const std::string kHomologacaoSAT = "PA.IDENTIFICACAO_AMBIENTE_NFCE = 2";
// The NVL matters because the test is used negated: with no city, NOT (null = 'EX') would be
// unknown and the customer's document would be left out.
const std::string kExteriorSAT = "NVL(CI.UF, ' ') = 'EX'";

// SAT_DO_ENDERECO joins string literals and cannot take a variable, so it is expanded with the
// placeholder X, which is then replaced by the column name in both branches. "NUMERO" gives
// PR.NUMERO and CL.NUMERO. The 4 is the length of "PR.X" and "CL.X"; a change to the macro's text
// must keep both findable.
std::string EnderecoSAT(const char* campo, const char* alias, bool semNumero = false) {
    const std::string valor = std::string("TRIM(") + SAT_DO_ENDERECO("X") + ")";
    std::string v = valor;
    v.replace(v.find("PR.X"), 4, std::string("PR.") + campo);
    v.replace(v.find("CL.X"), 4, std::string("CL.") + campo);
    // Applied outside the TRIM, so a number made only of blanks, which Oracle trims to null, also
    // becomes 'S/N'.
    if (semNumero)
        v = "NVL(" + v + ", 'S/N')";
    return "CASE WHEN " + kAnonimoSAT + " THEN NULL ELSE " + v + " END \"" + alias + "\"";
}

// In the test environment the CNPJ and state registration columns carry fixed values instead of
// the company's. The terminal number is padded to at least 3 digits: 7 becomes 007, and GREATEST
// keeps 1234 whole, since LPAD to 3 would cut it to 123. C.CPF may hold either kind of document
// and its length decides the column: 14 characters go to CNPJ_E02, fewer to CPF_E03. A property
// with its own CNPJ takes the place of both. The approximate tax is used when above zero,
// otherwise the total tax.
const std::string kTagsSAT =
    "SELECT TRIM(P.SAT_VERSAO) \"versaoDadosEnt_A03\","
    " CASE WHEN " +
    kHomologacaoSAT +
    " THEN '22222222222222' ELSE PA.CNPJ_SOFTWARE_HOUSE END \"CNPJ_B11\","
    " TRIM(P.SAT_SIGN_AC) \"signAC_B12\", LPAD(TO_CHAR(P.SEQUENCIAL_PDV),"
    " GREATEST(3, LENGTH(TO_CHAR(P.SEQUENCIAL_PDV))), '0') \"numeroCaixa_B14\","
    " CASE WHEN " +
    kHomologacaoSAT +
    " THEN '11111111111111'"
    " ELSE LPAD(DURNA_PDV.SO_NUMERO(E.CGC), 14, '0') END \"CNPJ_C02\","
    " CASE WHEN " +
    kHomologacaoSAT +
    " THEN '111111111111'"
    " ELSE NVL(DURNA_PDV.SO_NUMERO(E.INSCRICAO_ESTADUAL), ' ') END \"IE_C12\","
    " ' ' \"IM_C13\", ' ' \"cRegTribISSQN_C15\", 'N' \"indRatISSQN_C16\","
    " CASE WHEN PR.CNPJ IS NULL THEN CASE WHEN LENGTH(C.CPF) = 14 AND C.CPF <> '00000000000' AND NOT " +
    kExteriorSAT +
    " THEN C.CPF ELSE ' ' END"
    " WHEN C.CPF IS NOT NULL THEN DURNA_PDV.SO_NUMERO(PR.CNPJ) END \"CNPJ_E02\","
    " CASE WHEN PR.CNPJ IS NULL AND LENGTH(C.CPF) < 14 AND C.CPF <> '00000000000' AND NOT " +
    kExteriorSAT +
    " THEN C.CPF END \"CPF_E03\","
    " CL.RAZAO_SOCIAL \"XNOME_E04\", " +
    EnderecoSAT("ENDERECO", "xLgr_G02") + ", " + EnderecoSAT("NUMERO", "nro_G03", true) +
    ", NULL \"xCpl_G04\", " + EnderecoSAT("BAIRRO", "xBairro_G05") + ", CASE WHEN " + kAnonimoSAT +
    " THEN NULL ELSE INITCAP(CI.NOME) END \"xMun_G06\","
    " CASE WHEN " +
    kAnonimoSAT +
    " THEN NULL ELSE CI.UF END \"UF_G07\","
    " DURNA_PDV.FORMAT_VALOR_NFCE(CASE WHEN C.VALOR_APROXIMADO_TRIBUTOS > 0 THEN C.VALOR_APROXIMADO_TRIBUTOS"
    " ELSE NVL(C.VALOR_TOTAL_TRIBUTOS, 0) END, 2) \"vCFeLei12741_W22\", '#FIM TAGS#' FIM" +
    kJuncoesSAT + " WHERE C.ID_CUPOM = :P_ID_CUPOM";

// {"01", "02"} gives '01', '02', ready to stand between the parentheses of an IN. Codes are not
// escaped and an empty list would leave an invalid IN (), so it is meant for the literal lists
// below.
std::string ListaSAT(std::initializer_list<const char*> codigos) {
    std::string s;
    for (const char* c : codigos)
        s += (s.empty() ? "'" : ", '") + std::string(c) + "'";
    return s;
}

const std::string kCstOrigemSAT =
    ListaSAT({"000", "010", "020", "030", "040", "041", "050", "051", "060", "070", "090", "100", "101",
              "102", "110", "120", "130", "140", "141", "150", "151", "160", "170", "190", "200", "201",
              "202", "210", "220", "230", "240", "241", "250", "251", "260", "270", "290", "500", "900"});
// These codes are also in kCstOrigemSAT, because they need the origin column too. The item query
// excludes them from CST_N07, so an item fills either the CST or the CSOSN column, not both.
const std::string kCsosnSAT = ListaSAT({"101", "102", "201", "202", "500", "900"});
// Only these codes send an ICMS rate; for another one, such as 040, pICMS_N08 stays null.
const std::string kCstAliquotaSAT =
    ListaSAT({"000", "010", "020", "051", "070", "090", "100", "110", "120", "151", "170", "190", "200",
              "210", "220", "251", "270", "290", "900"});
// Used negated in ContribuicaoSAT: a code missing from this list is treated like 01 and 02, so
// adding one here stops its base and rate from being sent.
const std::string kBaseContribuicaoSAT = ListaSAT({"01", "02", "03", "04", "06", "07", "08", "09"});

// x is a piece of SQL evaluated by the database, not a number formatted here.
std::string ValorSAT(const std::string& x, int casas) {
    return "DURNA_PDV.FORMAT_VALOR_NFCE(" + x + ", " + std::to_string(casas) + ")";
}

// PIS or COFINS: base and rate for CST 01 or 02 or one outside the list; quantity and value for 03.
std::string ContribuicaoSAT(const char* tributo, const char* base, const char* aliquota,
                            const char* quantidade, const char* valor, int casasQuantidade) {
    const std::string cst = std::string("I.") + tributo + "_CST";
    // CST 01 passes by the first test and 49 by the second, so both send base and rate; 04 is in
    // the list and sends neither. A null CST makes every test unknown and leaves all four amounts
    // null.
    const std::string porValor =
        "(" + cst + " IN ('01', '02') OR " + cst + " NOT IN (" + kBaseContribuicaoSAT + "))";
    // A negative number of decimals means the quantity goes out through plain TO_CHAR; PIS uses
    // this, while COFINS asks for 2 decimals.
    const std::string quant =
        casasQuantidade < 0 ? "TO_CHAR(I.QUANTIDADE)" : ValorSAT("I.QUANTIDADE", casasQuantidade);
    // The CST alias takes its group letter from the character after the underscore in base:
    // "vBC_Q08" gives CST_Q07 and "vBC_S08" gives CST_S07, so base must keep that shape. The rate
    // is stored as a percentage and sent as a fraction: 1.65 becomes 0.0165, hence 4 decimals.
    return cst + " \"CST_" + std::string(base).substr(std::string(base).find('_') + 1, 1) + "07\"," +
           " CASE WHEN " + porValor + " THEN " + ValorSAT("I." + std::string(tributo) + "_BASE_CALCULO", 2) +
           " END \"" + base + "\", CASE WHEN " + porValor + " THEN " +
           ValorSAT("I." + std::string(tributo) + "_ALIQUOTA / 100", 4) + " END \"" + aliquota +
           "\", CASE WHEN " + cst + " = '03' THEN " + quant + " END \"" + quantidade + "\", CASE WHEN " +
           cst + " = '03' THEN " + ValorSAT("I." + std::string(tributo) + "_VALOR", 2) + " END \"" + valor +
           "\"";
}

// Adds the item's own adjustment to its share of the sale's: 1.50 and 0.50 give 2.00. When both
// are zero or null the column is null rather than a formatted zero.
std::string AjusteSAT(const char* item, const char* venda) {
    const std::string a = std::string("NVL(I.") + item + ", 0)", b = std::string("NVL(I.") + venda + ", 0)";
    return "CASE WHEN " + a + " = 0 AND " + b + " = 0 THEN NULL ELSE " + ValorSAT(a + " + " + b, 2) + " END";
}

// The item number is the count of the receipt's items with an id up to this one, so ids 10, 15 and
// 22 become 1, 2 and 3, in step with the final ORDER BY. NCM loses its dots and is padded to 8
// digits, '0101.21.00' giving '01012100', except for '99', which goes as it is. Origin 9 is sent
// as '0'.
const std::string kTagsSatItem =
    "SELECT (SELECT COUNT(*) FROM DURNA_PDV.CUPOM_ITEM X WHERE X.ID_CUPOM = I.ID_CUPOM"
    " AND X.ID_CUPOM_ITEM <= I.ID_CUPOM_ITEM) \"nItem_H02\", I.CODIGO_PRODUTO \"cProd_I02\", NULL "
    "\"cEAN_I03\","
    " I.DESCRICAO \"xProd_I04\","
    " CASE WHEN I.CODIGO_NCM = '99' THEN I.CODIGO_NCM"
    " ELSE LPAD(TRIM(REPLACE(I.CODIGO_NCM, '.', '')), 8, '0') END \"NCM_I05\","
    " LPAD(REPLACE(I.CODIGO_CEST, '.', ''), 7, '0') \"CEST_I05C\", I.CODIGO_NATUREZA_OPERACAO \"CFOP_I06\","
    " I.CODIGO_UNIDADE_MEDIDA \"uCom_I07\", " +
    ValorSAT("I.QUANTIDADE", 4) + " \"qCom_I08\", " + ValorSAT("I.VALOR_UNITARIO", 2) +
    " \"vUnCom_I09\", 'A' \"indRegra_I11\", " + AjusteSAT("VALOR_DESCONTO", "VALOR_DESCONTO_VENDA") +
    " \"vDesc_I12\", " + AjusteSAT("VALOR_ACRESCIMO", "VALOR_ACRESCIMO_VENDA") + " \"vOutro_I13\", " +
    ValorSAT("CASE WHEN I.VALOR_APROXIMADO_TRIBUTOS > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS"
             " ELSE NVL(I.VALOR_TOTAL_TRIBUTOS, 0) END",
             2) +
    " \"VITEM12741_M02\","
    " CASE WHEN I.ICMS_CST IN (" +
    kCstOrigemSAT +
    ") THEN CASE WHEN I.ORIGEM = 9 THEN '0'"
    " ELSE TO_CHAR(I.ORIGEM) END END \"Orig_N06\","
    " CASE WHEN I.ICMS_CST IN (" +
    kCstOrigemSAT + ") AND I.ICMS_CST NOT IN (" + kCsosnSAT +
    ") THEN SUBSTR(I.ICMS_CST, 2, 2) END \"CST_N07\","
    " CASE WHEN I.ICMS_CST IN (" +
    kCstAliquotaSAT + ") THEN " + ValorSAT("I.ICMS_ALIQUOTA", 2) +
    " END \"pICMS_N08\","
    " CASE WHEN I.ICMS_CST IN (" +
    kCsosnSAT + ") THEN SUBSTR(I.ICMS_CST, 2, 2) END \"CSOSN_N10\", " +
    ContribuicaoSAT("PIS", "vBC_Q08", "pPIS_Q09", "qBCProd_Q11", "vAliqProd_Q12", -1) + ", " +
    ContribuicaoSAT("COFINS", "vBC_S08", "pCOFINS_S09", "qBCProd_S11", "vAliqProd_S12", 2) +
    ", NULL \"vDeducISSQN_U02\", NULL \"vAliq_U04\", NULL \"cMunFG_U06\", NULL \"cListServ_U07\","
    " NULL \"cServTribMun_U08\", NULL \"cNatOp_U09\", NULL \"indIncFisc_U10\", NULL \"infAdProd_V01\","
    " '#FIM TAGS#' FIM"
    " FROM DURNA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = :P_ID_CUPOM ORDER BY I.ID_CUPOM_ITEM";

// GRUPO and the payment id are there only for sorting the union. The condition may use the aliases
// R, F and C, and every branch has the same columns, as UNION ALL requires.
std::string RecebimentoSAT(const std::string& valor, const std::string& condicao, int grupo) {
    return "SELECT " + std::to_string(grupo) +
           " GRUPO, R.ID_CUPOM_RECEBIMENTO, F.CODIGO_FORMA_PGTO_SEFAZ \"cMP_WA03\", " + ValorSAT(valor, 2) +
           " \"vMP_WA04\", NULL \"cAdmC_WA05\", '#FIM TAGS#' FIM"
           " FROM DURNA_PDV.CUPOM_RECEBIMENTO R JOIN DURNA_PDV.FORMA_PAGAMENTO F"
           " ON F.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO JOIN DURNA_PDV.CUPOM C ON C.ID_CUPOM = R.ID_CUPOM"
           " WHERE R.ID_CUPOM = :P_ID_CUPOM AND " +
           condicao;
}

// Left open on purpose: whoever uses it must append the quoted operation and the closing
// parenthesis.
const std::string kTef = "EXISTS (SELECT 1 FROM DURNA_PDV.CUPOM_RECEBIMENTO_TEF T"
                         " WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO AND T.TIPO_OPERACAO = ";
// Payments of origin 'T' count only with a 'CRT' operation and no 'CNC' one. A null origin is read
// as 'M'. For form '01' the change is added back to the amount: 45 stored with 5 of change is sent
// as 50. The outer SELECT sorts by group and payment id, then leaves both out of the result.
const std::string kTagsRecebCupom =
    "SELECT \"cMP_WA03\", \"vMP_WA04\", \"cAdmC_WA05\", FIM FROM (" +
    RecebimentoSAT("R.VALOR",
                   "R.ORIGEM = 'T' AND " + kTef + "'CRT') AND NOT " + kTef +
                       "'CNC') AND F.CODIGO_FORMA_PGTO_SEFAZ <> '01'",
                   1) +
    " UNION ALL " +
    RecebimentoSAT("R.VALOR", "NVL(R.ORIGEM, 'M') = 'M' AND F.CODIGO_FORMA_PGTO_SEFAZ <> '01'", 2) +
    " UNION ALL " +
    RecebimentoSAT("R.VALOR + NVL(C.VALOR_TROCO, 0)",
                   "NVL(R.ORIGEM, 'M') = 'M' AND F.CODIGO_FORMA_PGTO_SEFAZ = '01'", 3) +
    ") ORDER BY GRUPO, ID_CUPOM_RECEBIMENTO";

#undef SAT_DO_ENDERECO

} // namespace

// This pointer and the three others taken with c_str() stay valid because their strings are
// constants that live until the program ends. They are set during start-up, so static initialisers
// in other source files must not read them.
const char* const PdvCupom = kPdvCupom.c_str();
const char* const ParametroPdv =
    "SELECT SAT_PORTA, SAT_IP, SEQUENCIAL_PDV, NFCE_IMPRESSORA, SAT_SERIE, FORMA_IMPRESSAO"
    " FROM DURNA_PDV.PDV WHERE SEQUENCIAL_PDV = :sequencial_pdv";
const char* const TagsSAT = kTagsSAT.c_str();
const char* const TagsSatItem = kTagsSatItem.c_str();
const char* const TagsRecebCupom = kTagsRecebCupom.c_str();
// Each NVL is inside the sum because an amount plus null is null, and SUM would then skip the
// item's other amount. A receipt without items still returns one row, with both totals null.
const char* const TagsSATSomaTotais =
    "SELECT SUM(NVL(VALOR_DESCONTO, 0) + NVL(VALOR_DESCONTO_VENDA, 0)) DESCONTO,"
    " SUM(NVL(VALOR_ACRESCIMO, 0) + NVL(VALOR_ACRESCIMO_VENDA, 0)) ACRESCIMO"
    " FROM DURNA_PDV.CUPOM_ITEM WHERE ID_CUPOM = :P_ID_CUPOM";
// An id without a receipt updates no row and raises no error, so the caller sees that only in the
// affected row count.
const char* const GravaTX2 = "UPDATE DURNA_PDV.CUPOM SET TXT2 = :TX2 WHERE ID_CUPOM = :ID_CUPOM";
// Only a changed situation touches the row; the authorisation date keeps a value it already has.
const char* const AtualizaCupom =
    "BEGIN UPDATE DURNA_PDV.CUPOM SET SITUACAO = :SITUACAO, CHAVE_ACESSO = :CHAVE,"
    " NUMERO_DOCUMENTO = :NUMERO, SERIE_NFE = :SERIE,"
    " DATA_AUTORIZACAO = CASE WHEN :SITUACAO = 'A' THEN NVL(DATA_AUTORIZACAO,"
    " TO_DATE(:DATA_HORA, 'DD/MM/YYYY HH24:MI:SS')) ELSE DATA_AUTORIZACAO END"
    " WHERE ID_CUPOM = :ID_CUPOM AND NVL(SITUACAO, ' ') <> :SITUACAO; END;";

} // namespace SATSQL
