/*
 * Builds the Oracle SELECT texts for the NF-e: header, items, referenced documents and payments.
 * Header, items and references are kept as lists of field name and expression, which Lista turns
 * into a select list for one of two copies, chosen by `nativo`. Where a function takes `notas`,
 * that text goes straight after the note's id column and must start with its operator, as in "=
 * :id_nota" or "IN (...)". The key is followed by the note's id in those queries, so that rows of
 * several notes can be told apart. ReferenciasDoLote merges into one statement the groups that
 * Referencias reads one at a time.
 */
#include "edoc/tx2/TagsNFeSQL.h"

#include <algorithm>
#include <vector>

#include "edoc/tx2/TagsSQL.h"

namespace tagsnfe {

using namespace tagssql;

namespace {

// One field of the layout. The position in its vector is the position in the statement, and the
// expression may use only the table aliases of the statement it ends up in.
struct Coluna {
    // Points at a string literal and is not owned; a pointer to a temporary string would dangle.
    const char* nome;
    std::string expr;
    // Drops the field from the copy that is not native even when it has a value, as with the
    // tax-reform totals of the header.
    bool soNativo = false;
};

// A layout field that this copy never fills.
constexpr const char* kNulo = "NULL";

// The select list of one copy. A field that is always Null writes no line, so it is left out of the
// statement, which then computes, fetches and hands the writer only the columns that can carry a value.
// The first column stays whatever it holds: the item reader names the item number after it.
std::string Lista(const std::vector<Coluna>& colunas, bool nativo) {
    // An empty vector gives an empty text: the loop body, and with it the call to front(), is
    // never reached.
    std::string s;
    for (const Coluna& c : colunas) {
        // The first column is recognised by its address, which works because `c` is a reference
        // into the vector; a copy would never match. Only the bare text NULL counts as always
        // null, so a CASE that may yield null stays. In Itens, nItem_H02 is kept as the first
        // column while cBarra_I03a is left out. The exemption covers the null rule alone: a first
        // column marked soNativo would still be dropped from the other copy.
        if ((c.soNativo && !nativo) || (c.expr == kNulo && &c != &colunas.front()))
            continue;
        // The comma depends on what has been written so far, not on the position, since skipped
        // columns would otherwise leave stray commas.
        s += (s.empty() ? "" : ",\n       ") + c.expr + " " + c.nome;
    }
    return s;
}

// A technical note in force: its validity date is after 01/01/2021 and reached by the server's clock.
std::string Vigente(const std::string& nota, const std::string& versao) {
    // The version goes in unquoted, as a numeric literal, while the note's number is quoted. The
    // text uses the alias V and :AMBIENTE, so it fits only a statement over the note's view. A
    // null date makes both comparisons not true, and the note counts as not in force.
    return "(DURNA_PDV.DATAVIGENCIANOTATECNICA('" + nota + "', V.CODIGO_EMPRESA, NVL(V.MODELO, '55'), " +
           versao +
           ", :AMBIENTE) > TO_DATE('01/01/2021', 'DD/MM/YYYY') AND DURNA_PDV.DATAVIGENCIANOTATECNICA('" +
           nota + "', V.CODIGO_EMPRESA, NVL(V.MODELO, '55'), " + versao + ", :AMBIENTE) <= SYSDATE)";
}

// The issuer state's zone; Brasília's when the state has none.
constexpr const char* kFusoNFe = "NVL(UFE.FUSO_HORARIO, '-03:00')";
// With a null version neither this test nor its NOT is true: a CASE falls to its ELSE, so
// versao_A02 becomes '4.00', while a condition built on NOT stays off.
constexpr const char* kV3 = "P.VERSAO_XML LIKE '3%'";
// Yields 0 for purposes 2 and 3 and 9 for the others. The outer parentheses belong to the text:
// indPres_B25b puts TO_CHAR directly before it and uses them as the call's own.
constexpr const char* kPresenca = "(CASE WHEN V.FINALIDADE IN (2, 3) THEN 0 ELSE 9 END)";
// Carries no leading space, unlike a text meant to be glued on, so the callers add one before it.
constexpr const char* kChave = "/* Chave - Não gera tag - Sempre deixar na ultima coluna */";

// Carrier and vehicle fields, left out when the company does not send them.
std::string Transp(const std::string& x) {
    // The column stays in the statement and only its value goes null. A null parameter does not
    // equal 1, so the fields are then sent.
    return "CASE WHEN :NAO_ENVIA_TRANSP = 1 THEN NULL ELSE " + x + " END";
}
// The opposite default to Transp: unless the parameter is exactly 1, null included, the value is
// left out.
std::string Reforma(const std::string& x) {
    return "CASE WHEN :REFORMA_TRIBUTARIA_ATIVA = 1 THEN " + x + " END";
}

} // namespace

// Returns no row when VISUALIZAR is not 1 or the company has no parameters. The state is joined
// loosely, which is what lets kFusoNFe fall back to its default zone.
std::string Cabecalho(bool nativo) {
    // The newer version must be tested first, since both may be in force and the first match wins;
    // the two differ only in accepting presence 1. Document type 0 gives '0'. Otherwise presence 9
    // gives the stored value, or 0 when there is none, and presence 0 gives null. With neither
    // version in force the field is null as well.
    const std::string intermediador = std::string("CASE WHEN ") + Vigente("2020.006", "1.1") +
                                      " THEN CASE WHEN V.TIPO_DOCUMENTO = 0 THEN '0' WHEN " + kPresenca +
                                      " IN (1, 2, 3, 4, 9) THEN TO_CHAR(NVL(V.INTERMEDIADOR, 0)) END WHEN " +
                                      Vigente("2020.006", "1") +
                                      " THEN CASE WHEN V.TIPO_DOCUMENTO = 0 THEN '0' WHEN " + kPresenca +
                                      " IN (2, 3, 4, 9) THEN TO_CHAR(NVL(V.INTERMEDIADOR, 0)) END END";
    // Three conditions open the technical responsible's group: an XML version outside 3.x, a hash
    // bound by the caller and the technical note in force. Binding a null hash therefore switches
    // the whole group off.
    const std::string zd =
        std::string("(NOT (") + kV3 + ") AND :hashCSRT IS NOT NULL AND " + Vigente("2020.005", "1.2") + ")";
    // The six fields of the group all pass through this, so they appear together or not at all.
    auto ZD = [&](const std::string& x) { return "CASE WHEN " + zd + " THEN " + x + " END"; };
    // A positive tax amount for the recipient's state opens the three interstate amounts and also,
    // by itself, makes indFinal_B25a '1'.
    const std::string interUF = "V.VALOR_ICMS_UF_DEST > 0";
    // Null and zero both mean no tax withheld on the freight, and then the six fields of that
    // group are null.
    const std::string retTransp = "NVL(V.VALOR_ICMS_RET_TRANSP, 0) <> 0";
    // A null recipient country counts as 1058: a company with no country set goes by its CNPJ,
    // while with any other code CNPJ and CPF are null and the foreign id is used, a single space
    // standing in for a missing one so that the column is not null. idDest_B11a tests the foreign
    // country first, then equal states, so a foreign recipient gives '3' whatever its state. The
    // IBS total fills both the state and the overall field, as the municipal part is fixed at
    // zero. id_nota must stay last, because the key marker is added after the list.
    const std::vector<Coluna> colunas = {
        {"versao_A02", std::string("CASE WHEN ") + kV3 + " THEN '3.10' ELSE '4.00' END"},
        {"ID_A03", "'NFe' || V.CHAVE_ACESSO"},
        {"cUF_B02", "TO_CHAR(V.EMI_COD_UF)"},
        {"cNF_B03", "NVL(V.SENHA_CHAVE, TO_CHAR(V.ID_NOTA))"},
        {"natOp_B04", "V.NATUREZA_OPERACAO"},
        {"indPag_B05", std::string("CASE WHEN ") + kV3 + " THEN '0' END"},
        {"mod_B06", "NVL(V.MODELO, '55')"},
        {"serie_B07", "TO_CHAR(TO_NUMBER(V.SERIE))"},
        {"nNF_B08", "TO_CHAR(V.NUMERO)"},
        {"dEmi_B09", kNulo},
        {"dhEmi_B09", DataHora("V.DATA_EMISSAO", kFusoNFe)},
        {"dSaiEnt_B10", kNulo},
        {"dhSaiEnt_B10", DataHora("V.DATA_SAIDA", kFusoNFe)},
        {"hSaiEnt_B10a", kNulo},
        {"tpNF_B11", "TO_CHAR(V.TIPO_DOCUMENTO)"},
        {"cMunFG_B12", "TO_CHAR(V.EMI_COD_MUN)"},
        {"tpImp_B21", "'1'"},
        {"tpEmis_B22", "TO_CHAR(NVL(V.FORMA_EMISSAO, 1))"},
        {"cDV_B23", "SUBSTR(V.CHAVE_ACESSO, 44, 1)"},
        {"tpAmb_B24", "TO_CHAR(NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2))"},
        {"finNFe_B25", "TO_CHAR(V.FINALIDADE)"},
        {"tpNFDebito_B25_1", kNulo, true},
        {"tpNFCredito_B25_2", kNulo, true},
        {"indFinal_B25a", "CASE WHEN V.DEST_CONSUMIDOR_FINAL = 1 OR " + interUF +
                              " OR V.DEST_IE IS NULL OR V.DEST_IND_IE IN (2, 9) THEN '1' ELSE '0' END"},
        {"indPres_B25b", std::string("TO_CHAR") + kPresenca},
        {"indIntermed_b25c", intermediador},
        {"procEmi_B26", "'0'"},
        {"verProc_B27", "'NotasEntrada 1.0'"},
        {"dhCont_B28",
         "CASE WHEN NVL(V.FORMA_EMISSAO, 1) <> 1 THEN " + DataHora("V.DATA_CONTINGENCIA", kFusoNFe) + " END"},
        {"xJust_B29", "CASE WHEN NVL(V.FORMA_EMISSAO, 1) <> 1 THEN V.MOTIVO_CONTINGENCIA END"},
        {"tpEnteGov_B32", kNulo, true},
        {"pRedutor_B33", kNulo, true},
        {"tpOperGov_B34", kNulo, true},
        {"CNPJ_C02", "CASE WHEN V.EMI_TIPO_PESSOA = 'J' THEN DURNA.SO_NUMERO(V.EMI_CGC) END"},
        {"CPF_C02a", "CASE WHEN V.EMI_TIPO_PESSOA = 'F' THEN DURNA.SO_NUMERO(V.EMI_CGC) END"},
        {"xNome_C03", "V.EMI_NOME"},
        {"xFant_C04", "V.EMI_FANTASIA"},
        {"xLgr_C06", "V.EMI_ENDERECO"},
        {"nro_C07", "V.EMI_NUMERO"},
        {"xCpl_C08", "V.EMI_COMPLEMENTO"},
        {"xBairro_C09", "V.EMI_BAIRRO"},
        {"cMun_C10", "TO_CHAR(V.EMI_COD_MUN)"},
        {"xMun_C11", "V.EMI_MUNICIPIO"},
        {"UF_C12", "V.EMI_UF"},
        {"CEP_C13", "DURNA.SO_NUMERO(V.EMI_CEP)"},
        {"cPais_C14", "'1058'"},
        {"xPais_C15", "'BRASIL'"},
        {"fone_C16", "DURNA.SO_NUMERO(V.EMI_FONE)"},
        {"IE_C17", "DURNA.SO_NUMERO(V.EMI_IE)"},
        {"IEST_C18", kNulo},
        {"CRT_C21", "TO_CHAR(NVL(V.EMI_CRT, 3))"},
        {"CNPJ_E02", "CASE WHEN V.DEST_TIPO_PESSOA = 'J' AND NVL(V.DEST_COD_PAIS, 1058) = 1058"
                     " THEN DURNA.SO_NUMERO(V.DEST_CPF_CNPJ) END"},
        {"CPF_E03", "CASE WHEN V.DEST_TIPO_PESSOA = 'F' AND NVL(V.DEST_COD_PAIS, 1058) = 1058"
                    " THEN DURNA.SO_NUMERO(V.DEST_CPF_CNPJ) END"},
        {"idEstrangeiro_E03a",
         "CASE WHEN NVL(V.DEST_COD_PAIS, 1058) <> 1058 THEN NVL(V.DEST_ESTRANGEIRO, ' ') END"},
        {"xNome_E04", "V.DEST_NOME"},
        {"indIEDest_E16a", "TO_CHAR(V.DEST_IND_IE)"},
        {"xLgr_E06", "V.DEST_ENDERECO"},
        {"nro_E07", "V.DEST_NUMERO"},
        {"xCpl_E08", "V.DEST_COMPLEMENTO"},
        {"xBairro_E09", "V.DEST_BAIRRO"},
        {"cMun_E10", "TO_CHAR(V.DEST_COD_MUN)"},
        {"xMun_E11", "V.DEST_MUNICIPIO"},
        {"UF_E12", "V.DEST_UF"},
        {"CEP_E13", "DURNA.SO_NUMERO(V.DEST_CEP)"},
        {"cPais_E14", "TO_CHAR(V.DEST_COD_PAIS)"},
        {"xPais_E15", "V.DEST_PAIS"},
        {"fone_E16", "DURNA.SO_NUMERO(V.DEST_FONE)"},
        {"IE_E17", "CASE WHEN V.DEST_IND_IE = 1 THEN DURNA.SO_NUMERO(V.DEST_IE) END"},
        {"ISUF_E18", "V.DEST_SUFRAMA"},
        {"email_E19", "V.DEST_EMAIL"},
        {"CNPJ_G02", kNulo, true},
        {"CPF_G02a", kNulo, true},
        {"xNome_G02b", kNulo, true},
        {"xLgr_G03", kNulo, true},
        {"nro_G04", kNulo, true},
        {"xCpl_G05", kNulo, true},
        {"xBairro_G06", kNulo, true},
        {"cMun_G07", kNulo, true},
        {"xMun_G08", kNulo, true},
        {"UF_G09", kNulo, true},
        {"CEP_G10", kNulo, true},
        {"cPais_G11", kNulo, true},
        {"xPais_G12", kNulo, true},
        {"fone_G13", kNulo, true},
        {"email_G14", kNulo, true},
        {"IE_G15", kNulo, true},
        {"vBC_W03", Num("V.VALOR_BC_ICMS")},
        {"vICMS_W04", Num("V.VALOR_ICMS")},
        {"vICMSDeson_W04a", Num("V.VALOR_ICMS_DESON")},
        {"vBCST_W05", Num("V.VALOR_BC_ST")},
        {"vST_W06", Num("V.VALOR_ST")},
        {"vFCPST_W06a", Num("V.VALOR_FCP_ST")},
        {"vFCPSTRet_W06b", "'0.00'"},
        {"qBCMono_W06b1", "CASE WHEN :existeCSTMonofasica = 1 THEN '0.00' END"},
        {"vICMSMono_W06c", "CASE WHEN :existeCSTMonofasica = 1 THEN '0.00' END"},
        {"qBCMonoReten_W06c1", "CASE WHEN :existeCSTMonofasica = 1 THEN '0.00' END"},
        {"vICMSMonoReten_W06d", "CASE WHEN :existeCSTMonofasica = 1 THEN '0.00' END"},
        {"qBCMonoRet_W06d1", "CASE WHEN :existeCSTMonofasica = 1 THEN '0.00' END"},
        {"vICMSMonoRet_W06e", "CASE WHEN :existeCSTMonofasica = 1 THEN '0.00' END"},
        {"vProd_W07", Num("V.VALOR_PRODUTOS")},
        {"vFrete_W08", Num("V.VALOR_FRETE")},
        {"vSeg_W09", Num("V.VALOR_SEGURO")},
        {"vDesc_W10", Num("V.VALOR_DESCONTO")},
        {"vII_W11", Num("V.VALOR_II")},
        {"vIPI_W12", Num("V.VALOR_IPI")},
        {"vIPIDevol_W12a", Num("V.VALOR_IPI_DEVOL")},
        {"vPIS_W13", Num("V.VALOR_PIS")},
        {"vCOFINS_W14", Num("V.VALOR_COFINS")},
        {"vOutro_W15", Num("V.VALOR_OUTROS")},
        {"vNF_W16", Num("V.VALOR_NOTA")},
        {"vTotTrib_W16a", Num("V.VALOR_TRIBUTOS")},
        {"vBCIBSCBS_W35", Reforma(Num("V.VALOR_IBS_CBS_BC")), true},
        {"vDif_W38", Reforma("'0.00'"), true},
        {"vDevTrib_W39", Reforma("'0.00'"), true},
        {"vIBSUF_W41", Reforma(Num("V.VALOR_IBS")), true},
        {"vDif_W43", Reforma("'0.00'"), true},
        {"vDevTrib_W44", Reforma("'0.00'"), true},
        {"vIBSMun_W46", Reforma("'0.00'"), true},
        {"vIBS_W47", Reforma(Num("V.VALOR_IBS")), true},
        {"vCredPres_W48", Reforma("'0.00'"), true},
        {"vCredPresCondSus_W49", Reforma("'0.00'"), true},
        {"vCredPres_W56a", Reforma("'0.00'"), true},
        {"vCredPresCondSus_W56b", Reforma("'0.00'"), true},
        {"vDif_W53", Reforma("'0.00'"), true},
        {"vDevTrib_W54", Reforma("'0.00'"), true},
        {"vCBS_W56", Reforma(Num("V.VALOR_CBS")), true},
        {"vNFTot_W60", Reforma(Num("V.VALOR_NOTA")), true},
        {"modFrete_X02", "TO_CHAR(V.MODALIDADE_FRETE)"},
        {"CNPJ_X04",
         Transp("CASE WHEN V.TRANSP_TIPO_PESSOA = 'J' THEN DURNA.SO_NUMERO(V.TRANSP_CPF_CNPJ) END")},
        {"CPF_X05",
         Transp("CASE WHEN V.TRANSP_TIPO_PESSOA = 'F' THEN DURNA.SO_NUMERO(V.TRANSP_CPF_CNPJ) END")},
        {"xNome_X06", Transp("V.TRANSP_NOME")},
        {"IE_X07", Transp("DURNA.SO_NUMERO(V.TRANSP_IE)")},
        {"xEnder_X08", Transp("V.TRANSP_ENDERECO")},
        {"xMun_X09", Transp("V.TRANSP_MUNICIPIO")},
        {"UF_X10", Transp("V.TRANSP_UF")},
        {"placa_X19", Transp("V.PLACA")},
        {"UF_X20", Transp("V.UF_PLACA")},
        {"RNTC_X21", Transp("V.RNTC")},
        {"placa_X23", kNulo},
        {"UF_X24", kNulo},
        {"qVol_X27", "TO_CHAR(V.QTD_VOLUMES)"},
        {"esp_X28", "V.ESPECIE_VOLUMES"},
        {"marca_X29", "V.MARCA_VOLUMES"},
        {"pesoL_X31", "CASE WHEN V.PESO_LIQUIDO IS NOT NULL THEN " + Num("V.PESO_LIQUIDO", 3) + " END"},
        {"pesoB_X32", "CASE WHEN V.PESO_BRUTO IS NOT NULL THEN " + Num("V.PESO_BRUTO", 3) + " END"},
        {"nLacre_X34", kNulo},
        {"infAdFisco_Z02", "V.INF_FISCO"},
        {"infCpl_Z03", "V.INF_COMPLEMENTAR"},
        {"impressora", ":impressora_edoc"},
        {"idDest_B11a",
         "CASE WHEN NVL(V.DEST_COD_PAIS, 1058) <> 1058 THEN '3' WHEN V.DEST_UF = V.EMI_UF THEN '1'"
         " ELSE '2' END"},
        {"vFCPUFDest_W04c", "CASE WHEN " + interUF + " THEN " + Num("V.VALOR_FCP_UF_DEST") + " END"},
        {"vICMSUFDest_W04e", "CASE WHEN " + interUF + " THEN " + Num("V.VALOR_ICMS_UF_DEST") + " END"},
        {"vICMSUFRemet_W04g", "CASE WHEN " + interUF + " THEN " + Num("V.VALOR_ICMS_UF_REMET") + " END"},
        {"vFCP_W04h", Num("V.VALOR_FCP")},
        {"vServ_X12", "CASE WHEN " + retTransp + " THEN " + Num("V.VALOR_SERV_TRANSP") + " END"},
        {"vBCRet_X13", "CASE WHEN " + retTransp + " THEN " + Num("V.BC_ICMS_RET_TRANSP") + " END"},
        {"pICMSRet_X14", "CASE WHEN " + retTransp + " THEN " + Num("V.ALIQ_ICMS_RET_TRANSP", 4) + " END"},
        {"vICMSRet_X15", "CASE WHEN " + retTransp + " THEN " + Num("V.VALOR_ICMS_RET_TRANSP") + " END"},
        {"CFOP_X16", "CASE WHEN " + retTransp + " THEN V.CFOP_TRANSP END"},
        {"cMunFG_X17", "CASE WHEN " + retTransp + " THEN V.MUN_TRANSP END"},
        {"CNPJ_ZD02", ZD("P.RESP_TECNICO_CNPJ")},
        {"XCONTATO_ZD04", ZD("P.RESP_TECNICO_CONTATO")},
        {"EMAIL_ZD05", ZD("P.RESP_TECNICO_EMAIL")},
        {"FONE_ZD06", ZD("P.RESP_TECNICO_FONE")},
        {"idCSRT_ZD08", ZD("P.ID_CSRT_RESP_TECNICO")},
        {"hashCSRT_ZD09", ZD(":hashCSRT")},
        {"id_nota", "V.ID_NOTA"},
    };
    // The marker follows the list's last column, so that column must be one Lista never drops:
    // neither always null nor native only.
    return "/*PRG# 6773*/ SELECT " + Lista(colunas, nativo) + " " + kChave +
           "\n  FROM DURNA_NFE.VW_NFE2 V"
           "\n  JOIN DURNA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = V.CODIGO_EMPRESA"
           "\n  LEFT JOIN DURNA_MAT.ESTADO UFE ON UFE.UF = V.EMI_UF"
           "\n WHERE V.ID_NOTA = :id_nota AND V.VISUALIZAR = 1";
}

// One row per item of the notes asked for. The rows come in no promised order, which is why
// sequence and note id are selected at the end for the reader to sort and group by.
std::string Itens(bool nativo, const std::string& notas) {
    // Regime 1 alone is not enough: an item without a CSOSN still goes by its CST fields. The same
    // test fills CSOSN_N12a and empties the CST group, so an item never carries both. If the
    // regime is null the test is not true, and the CST group is used.
    const std::string simples = "(E.REGIMETRIBUTARIO = 1 AND I.CSOSN IS NOT NULL)";
    // Decides under which names the fuel fields go: L102 and L120 for a 3.x layout, the LA fields
    // otherwise. It also picks how a missing barcode is written in cEAN_I03, a space or 'SEM
    // GTIN'.
    const std::string v3 = std::string("P.VERSAO_XML LIKE '3%'");
    const std::string ibs = "I.CST_IBS_CBS IS NOT NULL";
    // Two conditions are nested: the tax-reform parameter must be 1 and the item must have its own
    // IBS/CBS code. With the parameter at 1 and no code the fields stay null; with a code, missing
    // amounts go as zero through the inner NVL.
    auto UB = [&](const std::string& x) { return Reforma("CASE WHEN " + ibs + " THEN " + x + " END"); };
    // The ICMS code is characters 2 and 3 of the stored one, so '060' gives '60', and the origin
    // comes from its own column. Return type 'V' sends quantity '0' but keeps the values. The IPI
    // fields hang on the item's IPI code: with a code, null base, rate and amount become zero;
    // without one the group is null. The import tax fields are fixed zeros, present only when the
    // item has an import declaration. vIBS_UB54a repeats the state amount, since the municipal one
    // is fixed at zero.
    const std::vector<Coluna> colunas = {
        // The item's number in its note is counted by the reader, which also puts the rows in order: a
        // window function or an ORDER BY here would sort the lot's wide rows in the engine.
        {"nItem_H02", kNulo},
        {"cProd_I02", "I.CODIGO_PRODUTO"},
        {"cEAN_I03",
         "CASE WHEN " + v3 + " THEN NVL(I.EAN, ' ') ELSE COALESCE(I.DUN14, I.EAN, 'SEM GTIN') END"},
        {"cBarra_I03a", kNulo},
        {"xProd_I04", "CASE WHEN I.CODIGO_CLIENTE IS NOT NULL THEN I.CODIGO_CLIENTE || ' - ' || I.DESCRICAO"
                      " ELSE I.DESCRICAO END"},
        {"NCM_I05", "I.NCM"},
        {"CEST_I05c", "I.CEST"},
        {"indEscala_I05d", "CASE WHEN I.CEST IS NOT NULL THEN 'S' END"},
        {"CNPJFab_I05e", kNulo},
        {"cBenef_I05f", kNulo},
        {"EXTIPI_I06", kNulo},
        {"CFOP_I08", "I.CFOP"},
        {"uCom_I09", "I.UNIDADE"},
        {"qCom_I10", "CASE WHEN I.TIPO_DEVOLUCAO = 'V' THEN '0' ELSE " + Num("I.QUANTIDADE", 4) + " END"},
        {"vUnCom_I10a", Num("I.VALOR_UNITARIO", 4)},
        {"vProd_I11", Num("I.VALOR_TOTAL")},
        {"cEANTrib_I12", "NVL(I.EAN, 'SEM GTIN')"},
        {"cBarraTrib_I71", kNulo},
        {"uTrib_I13", "I.UNIDADE"},
        {"qTrib_I14", "CASE WHEN I.TIPO_DEVOLUCAO = 'V' THEN '0' ELSE " + Num("I.QUANTIDADE", 4) + " END"},
        {"vUnTrib_I14a", Num("I.VALOR_UNITARIO", 4)},
        {"vFrete_I15", Pos("I.VALOR_FRETE")},
        {"vSeg_I16", kNulo},
        {"vDesc_I17", Pos("I.VALOR_DESCONTO")},
        {"vOutro_I17a", kNulo},
        {"indTot_I17b", "'1'"},
        {"pDevol_UA02", Pos("I.PERCENTUAL_DEVOL")},
        {"vIPIDevol_UA04", Pos("I.VALOR_IPI_DEVOL")},
        {"infAdProd_V01", "I.INF_ADICIONAIS"},
        {"orig_N11", "CASE WHEN " + simples + " THEN '0' ELSE TO_CHAR(I.ORIGEM) END"},
        {"CST_N12", "CASE WHEN " + simples + " THEN NULL ELSE SUBSTR(I.CST_ICMS, 2, 2) END"},
        {"modBC_N13", "CASE WHEN " + simples + " THEN NULL ELSE '3' END"},
        {"vBC_N15", "CASE WHEN " + simples + " THEN NULL ELSE " + Num("I.BC_ICMS") + " END"},
        {"pICMS_N16", "CASE WHEN " + simples + " THEN NULL ELSE " + Num("I.ALIQ_ICMS", 4) + " END"},
        {"vICMS_N17", "CASE WHEN " + simples + " THEN NULL ELSE " + Num("I.VALOR_ICMS") + " END"},
        {"vBCFCP_N17a", kNulo},
        {"pFCP_N17b", kNulo},
        {"vFCP_N17c", kNulo},
        {"vBCFCPST_N23a", kNulo},
        {"pFCPST_N23b", kNulo},
        {"vFCPST_N23d", kNulo},
        {"pST_N26a", kNulo},
        {"vICMSSubstituto_N26b", kNulo},
        {"vBCFCPSTRet_N27a", kNulo},
        {"pFCPSTRet_N27b", kNulo},
        {"vFCPSTRet_N27d", kNulo},
        {"vICMSDeson_N28a", kNulo},
        {"qBCMono_N37a", kNulo},
        {"adRemICMS_N38", kNulo},
        {"vICMSMono_N39", kNulo},
        {"modBCST_N18", kNulo},
        {"pMVAST_N19", kNulo},
        {"vBCST_N21", kNulo},
        {"pICMSST_N22", kNulo},
        {"vICMSST_N23", kNulo},
        {"qBCMonoReten_N39a", kNulo},
        {"adRemICMSReten_N40", kNulo},
        {"vICMSMonoReten_N41", kNulo},
        {"pRedAdRem_N47", kNulo},
        {"motRedAdRem_N48", kNulo},
        {"pRedBC_N14", kNulo},
        {"pRedBCST_N20", kNulo},
        {"motDesICMS_N28", kNulo},
        {"indDeduzDeson_N28b", kNulo},
        {"cBenefRBC_N14a", kNulo},
        {"vICMSMonoOP_N41a", kNulo},
        {"pDif_n42", kNulo},
        {"vICMSMonoDif_N43", kNulo},
        {"vBCSTRet_N26", kNulo},
        {"vICMSSTRet_N27", kNulo},
        {"vBCSTDest_N31", kNulo},
        {"vICMSSTDest_N32", kNulo},
        {"vICMSDeson_N27a", kNulo},
        {"qBCMonoRet_N43a", kNulo},
        {"adRemICMSRet_N44", kNulo},
        {"vICMSMonoRet_N45", kNulo},
        {"CSOSN_N12a", "CASE WHEN " + simples + " THEN I.CSOSN END"},
        {"pCredSN_N29", kNulo},
        {"vCredICMSSN_N30", kNulo},
        {"cEnq_O06", "CASE WHEN I.CST_IPI IS NOT NULL THEN '999' END"},
        {"CST_O09", "I.CST_IPI"},
        {"vBC_O10", "CASE WHEN I.CST_IPI IS NOT NULL THEN " + Num("NVL(I.BC_IPI, 0)") + " END"},
        {"pIPI_O13", "CASE WHEN I.CST_IPI IS NOT NULL THEN " + Num("NVL(I.ALIQ_IPI, 0)", 4) + " END"},
        {"vIPI_O14", "CASE WHEN I.CST_IPI IS NOT NULL THEN " + Num("NVL(I.VALOR_IPI, 0)") + " END"},
        {"vBC_P02", "CASE WHEN DI.ID_ITEM_NOTA IS NOT NULL THEN '0.00' END"},
        {"vDespAdu_P03", "CASE WHEN DI.ID_ITEM_NOTA IS NOT NULL THEN '0.00' END"},
        {"vII_P04", "CASE WHEN DI.ID_ITEM_NOTA IS NOT NULL THEN '0.00' END"},
        {"vIOF_P05", "CASE WHEN DI.ID_ITEM_NOTA IS NOT NULL THEN '0.00' END"},
        {"CST_Q06", "I.CST_PIS"},
        {"vBC_Q07", Num("I.BC_PIS")},
        {"pPis_Q08", Num("I.ALIQ_PIS", 4)},
        {"vPIS_Q09", Num("I.VALOR_PIS")},
        {"qBCProd_Q10", kNulo},
        {"vAliqProd_Q11", kNulo},
        {"CST_S06", "I.CST_COFINS"},
        {"vBC_S07", Num("I.BC_COFINS")},
        {"pcofins_S08", Num("I.ALIQ_COFINS", 4)},
        {"vcofins_S11", Num("I.VALOR_COFINS")},
        {"qBCProd_S09", kNulo},
        {"vAliqProd_S10", kNulo},
        {"cProdANP_L102", "CASE WHEN " + v3 + " THEN I.CODIGO_ANP END"},
        {"UFCons_L120", "CASE WHEN " + v3 + " AND I.CODIGO_ANP IS NOT NULL THEN I.UF_CONSUMO END"},
        {"vTotTrib_M02", Num("I.VALOR_TRIBUTOS")},
        {"UFCons_LA06", "CASE WHEN NOT (" + v3 + ") AND I.CODIGO_ANP IS NOT NULL THEN I.UF_CONSUMO END"},
        {"cProdANP_LA02", "CASE WHEN NOT (" + v3 + ") THEN I.CODIGO_ANP END"},
        {"descANP_LA03", "CASE WHEN NOT (" + v3 + ") THEN I.DESCRICAO_ANP END"},
        {"pGLP_LA03a", kNulo, true},
        {"pGNn_LA03b", kNulo, true},
        {"pGNi_LA03c", kNulo, true},
        {"vPart_LA03d", kNulo, true},
        {"CODIF_LA04", kNulo, true},
        {"pBio_LA17", kNulo},
        {"nRECOPI_LB01", kNulo},
        {"vBCUFDest_NA03", kNulo},
        {"vBCFCPUfDest_NA04", kNulo},
        {"pFCPUFDest_NA05", kNulo},
        {"pICMSUFDest_NA07", kNulo},
        {"pICMSInter_NA09", kNulo},
        {"pICMSInterPart_NA11", kNulo},
        {"vFCPUFDest_NA13", kNulo},
        {"vICMSUFDest_NA15", kNulo},
        {"vICMSUFRemet_NA17", kNulo},
        {"CSTIS_UB02", kNulo, true},
        {"cClassTribIS_UB03", kNulo, true},
        {"vBCIS_UB05", kNulo, true},
        {"pIS_UB06", kNulo, true},
        {"pISEspec_UB07", kNulo, true},
        {"uTrib_UB09", kNulo, true},
        {"qTrib_UB10", kNulo, true},
        {"vIS_UB11", kNulo, true},
        {"CST_UB13", UB("I.CST_IBS_CBS"), true},
        {"cClassTrib_UB14", UB("I.CLASSE_TRIB"), true},
        {"vBC_UB16", UB(Num("NVL(I.BC_IBS_CBS, 0)")), true},
        {"pIBSUF_UB18", UB(Num("NVL(I.ALIQ_IBS_UF, 0)", 4)), true},
        {"pDif_UB22", kNulo, true},
        {"vDif_UB23", kNulo, true},
        {"vDevTrib_UB25", kNulo, true},
        {"pRedAliq_UB27", kNulo, true},
        {"pAliqEfet_UB28", kNulo, true},
        {"vIBSUF_UB35", UB(Num("NVL(I.VALOR_IBS_UF, 0)")), true},
        {"pIBSMun_UB37", UB("'0.0000'"), true},
        {"pDif_UB41", kNulo, true},
        {"vDif_UB42", kNulo, true},
        {"vDevTrib_UB44", kNulo, true},
        {"pRedAliq_UB46", kNulo, true},
        {"pAliqEfet_UB47", kNulo, true},
        {"vIBSMun_UB54", UB("'0.00'"), true},
        {"vIBS_UB54a", UB(Num("NVL(I.VALOR_IBS_UF, 0)")), true},
        {"pCBS_UB56", UB(Num("NVL(I.ALIQ_CBS, 0)", 4)), true},
        {"pDif_UB60", kNulo, true},
        {"vDif_UB61", kNulo, true},
        {"vDevTrib_UB63", kNulo, true},
        {"pRedAliq_UB65", kNulo, true},
        {"pAliqEfet_UB66", kNulo, true},
        {"vCBS_UB67", UB(Num("NVL(I.VALOR_CBS, 0)")), true},
        {"CSTReg_UB69", kNulo, true},
        {"cClassTribReg_UB70", kNulo, true},
        {"pAliqEfetRegIBSUF_UB71", kNulo, true},
        {"vTribRegIBSUF_UB72", kNulo, true},
        {"pAliqEfetRegIBSMun_UB72a", kNulo, true},
        {"vTribRegIBSMun_UB72b", kNulo, true},
        {"pAliqEfetRegCBS_UB72c", kNulo, true},
        {"vTribRegCBS_UB72d", kNulo, true},
        {"cCredPres_UB74", kNulo, true},
        {"pCredPres_UB75", kNulo, true},
        {"vCredPres_UB76", kNulo, true},
        {"vCredPresCondSus_UB77", kNulo, true},
        {"cCredPres_UB79", kNulo, true},
        {"pCredPres_UB80", kNulo, true},
        {"vCredPres_UB81", kNulo, true},
        {"vCredPresCondSus_UB82", kNulo, true},
        {"pAliqIBSUF_UB82b", kNulo, true},
        {"vTribIBSUF_UB82c", kNulo, true},
        {"pAliqIBSMun_UB82d", kNulo, true},
        {"vTribIBSMun_UB82e", kNulo, true},
        {"pAliqCBS_UB82f", kNulo, true},
        {"vTribCBS_UB82g", kNulo, true},
        {"vItem_VB01", Reforma(Num("I.VALOR_TOTAL")), true},
        {"qBCMono_UB85", kNulo, true},
        {"adRemIBS_UB86", kNulo, true},
        {"vIBS_UB107", kNulo, true},
        {"vCBS_UB108", kNulo, true},
        {"xPED_I30", kNulo},
        {"nItemPed_I31", kNulo},
        {"xPED_I60", "I.PEDIDO_CLIENTE"},
        {"nItemPed_I61", "CASE WHEN I.PEDIDO_CLIENTE IS NOT NULL THEN TO_CHAR(I.ITEM_PEDIDO) END"},
        {"pdif_n16b", kNulo},
    };
    // The item's import declaration (at most one), which the reader writes as the item's DI part.
    const std::vector<Coluna> declaracao = {
        {"nDI_I19", "DI.NUMERO_DI"},
        {"dDI_I20", Data("DI.DATA_DI")},
        {"xLocDesemb_I21", "DI.LOCAL_DESEMBARACO"},
        {"UFDesemb_I22", "DI.UF_DESEMBARACO"},
        {"dDesemb_I23", Data("DI.DATA_DESEMBARACO")},
        {"tpViaTransp_I23a", "TO_CHAR(DI.VIA_TRANSPORTE)"},
        {"vAFRMM_I23b", "CASE WHEN DI.VIA_TRANSPORTE = 1 THEN " + Num("NVL(DI.VALOR_AFRMM, 0)") + " END"},
        {"tpIntermedio_I23c", "TO_CHAR(DI.INTERMEDIO)"},
        {"cExportador_I24", "DI.CODIGO_EXPORTADOR"},
    };
    // Two lists are joined by a fixed comma, so neither may come out empty. DI.ID_ITEM_NOTA comes
    // from the loose join and is null for an item without a declaration, which sets that apart
    // from a declaration with empty fields. If an item had two declarations its row would be
    // doubled, hence the limit of one.
    return "/*PRG# 6773*/ SELECT " + Lista(colunas, nativo) + ",\n       " + Lista(declaracao, nativo) +
           ", DI.ID_ITEM_NOTA, I.ID_ITEM_NOTA id_item_nota " + kChave + ", I.SEQUENCIA, I.ID_NOTA_FISCAL" +
           "\n  FROM DURNA_NFE.ITEM_NOTA I"
           "\n  JOIN DURNA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL"
           "\n  JOIN DURNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"
           "\n  JOIN DURNA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"
           "\n  LEFT JOIN DURNA_NFE.ITEM_NOTA_DI DI ON DI.ID_ITEM_NOTA = I.ID_ITEM_NOTA"
           "\n WHERE I.ID_NOTA_FISCAL " +
           notas;
}

namespace {

// An unknown authorisation counts as none, so that NOT of it still picks the number fields.
constexpr const char* kPorChave = "NVL(R.AUTORIZADA, 0) = 1 AND R.CHAVE_ACESSO IS NOT NULL";

// A reference group's fields: a referenced note goes by its key when authorised, else by its number fields.
std::vector<Coluna> CamposReferencia(const std::string& tipo) {
    // Coupon references have no access key: this group returns before the key column is built and
    // is always sent by its numbers.
    if (tipo == "EC")
        return {{"mod_BA21", "'2D'"},
                {"nECF_BA22", "TO_CHAR(R.NUMERO_ECF)"},
                {"nCOO_BA23", "TO_CHAR(R.NUMERO_COO)"}};
    // The exact opposite of kPorChave. Since NVL and IS NOT NULL never yield null, one of the two
    // always holds, and a reference fills either its key or its number fields. An authorised note
    // whose key is missing goes by its numbers.
    const std::string porNumero = std::string("NOT (") + kPorChave + ")";
    auto Numero = [&](const std::string& x) { return "CASE WHEN " + porNumero + " THEN " + x + " END"; };
    const Coluna chave = {"refNFe_BA02", std::string("CASE WHEN ") + kPorChave + " THEN R.CHAVE_ACESSO END"};
    // The conversion strips leading zeros, so '001' becomes '1', and a missing series becomes '0'.
    // The stored series must be numeric text, as TO_NUMBER raises an error on anything else.
    const std::string serie = "TO_CHAR(TO_NUMBER(NVL(R.SERIE, '0')))";
    // In this group the CNPJ column may hold either document, told apart by length: 14 characters
    // go as CNPJ, 11 as CPF, and any other length fills neither. The model defaults to '04' here
    // and to '01' in the group below.
    if (tipo == "PR")
        return {chave,
                {"cUF_BA11", Numero("TO_CHAR(R.CODIGO_UF)")},
                {"AAMM_BA12", Numero("R.ANO_MES")},
                {"CNPJ_BA13", "CASE WHEN " + porNumero + " AND LENGTH(R.CNPJ) = 14 THEN R.CNPJ END"},
                {"CPF_BA14", "CASE WHEN " + porNumero + " AND LENGTH(R.CNPJ) = 11 THEN R.CNPJ END"},
                {"IE_BA15", Numero("'ISENTO'")},
                {"mod_BA16", Numero("NVL(R.MODELO, '04')")},
                {"serie_BA17", Numero(serie)},
                {"nNF_BA18", Numero("TO_CHAR(R.NUMERO)")}};
    // The fallback for any kind other than the two above; an unknown kind is not rejected but gets
    // these fields.
    return {chave,
            {"cUF_BA04", Numero("TO_CHAR(R.CODIGO_UF)")},
            {"AAMM_BA05", Numero("R.ANO_MES")},
            {"CNPJ_BA06", Numero("R.CNPJ")},
            {"mod_BA07", Numero("NVL(R.MODELO, '01')")},
            {"serie_BA08", Numero(serie)},
            {"nNF_BA09", Numero("TO_CHAR(R.NUMERO)")}};
}

// The common frame of both reference queries. `tipos` follows R.TIPO directly, so it starts with
// its operator, and whatever it adds with OR must be in parentheses to stay tied to the note
// condition.
std::string TextoReferencias(const std::string& campos, const std::string& notas, const std::string& tipos,
                             const std::string& ordem) {
    return "/*PRG# 6773*/ SELECT " + campos + ", R.ORDEM " + kChave +
           ", R.ID_NOTA_FISCAL FROM DURNA_NFE.NOTA_FISCAL_REFERENCIADA R WHERE R.ID_NOTA_FISCAL " + notas +
           " AND R.TIPO " + tipos + ordem;
}

} // namespace

std::string Referencias(const std::string& tipo, const std::string& notas) {
    // The kind is set between quotes as it comes, so it must be a plain code without a quote in
    // it. For the kinds with a key, the keys to leave out must already be in CLAUSULA_IN when the
    // query runs; with none there, all references pass. The IS NOT NULL inside the subselect is
    // essential: in SQL a NOT IN over a list holding a null is never true, and every reference
    // sent by key would vanish.
    std::string tipos = "= '" + tipo + "'";
    // Only a reference sent by its key can repeat one; a row sent by its number fields always goes.
    if (tipo != "EC")
        tipos +=
            std::string(" AND (NOT (") + kPorChave +
            ") OR R.CHAVE_ACESSO NOT IN"
            " (SELECT C.CARACTER FROM DURNA.CLAUSULA_IN C WHERE C.CHAVE = 33 AND C.CARACTER IS NOT NULL))";
    // The flag makes no difference here, as no reference field is native only or always null.
    return TextoReferencias(Lista(CamposReferencia(tipo), true), notas, tipos,
                            " ORDER BY R.ID_NOTA_FISCAL, R.ORDEM");
}

// Reads all the groups of a lot in one statement. `tipos` must not be empty, or both the select
// list and the IN list would be. Unlike Referencias, it does not apply the exclusion through
// CLAUSULA_IN, so references listed there are returned too.
std::string ReferenciasDoLote(const std::vector<std::string>& tipos, const std::string& notas) {
    // Each field once, where it first comes; a row fills only those of its own group, which keep their order.
    std::vector<std::pair<std::string, std::string>> campos; // name, its CASE by group so far
    std::string lista, ordem;
    for (size_t i = 0; i < tipos.size(); ++i) {
        const std::string tipo = "'" + tipos[i] + "'";
        lista += (lista.empty() ? "" : ", ") + tipo;
        // Ranks the kinds by their place in the argument, not by their letters: with "PR" before
        // "EC", PR gets 1 and EC gets 2, and the rows of a note come in that order.
        ordem += " WHEN " + tipo + " THEN " + std::to_string(i + 1);
        for (const Coluna& c : CamposReferencia(tipos[i])) {
            // Groups share names: the key refNFe_BA02 belongs to all but "EC". Selecting it once
            // per group would give the statement two columns of the same name. The comparison is
            // by content, since the stored name is a std::string.
            auto it =
                std::find_if(campos.begin(), campos.end(), [&](const auto& f) { return f.first == c.nome; });
            // Inserting may move the vector's storage and invalidate `it`, so it is set again from
            // the returned position before the branch is added.
            if (it == campos.end())
                it = campos.insert(campos.end(), {c.nome, "CASE"});
            // Each group adds its own branch. After "EC" and "PR", nECF_BA22 has one branch, for
            // 'EC', and is null on the PR rows; cUF_BA11 has one for 'PR'.
            it->second += " WHEN R.TIPO = " + tipo + " THEN " + c.expr;
        }
    }
    std::string select;
    // Closes each CASE opened above. There is no ELSE, so a row yields null in the fields of the
    // other groups.
    for (const auto& [nome, expr] : campos)
        select += (select.empty() ? "" : ",\n       ") + expr + " END " + nome;
    // The note comes first, then the rank of the kind, then the reference's own order, so the rows
    // of one note and of one kind stay together.
    return TextoReferencias(select, notas, "IN (" + lista + ")",
                            " ORDER BY R.ID_NOTA_FISCAL, CASE R.TIPO" + ordem + " END, R.ORDEM");
}

// One call reads either the card payments or the others, by the CARTAO flag, so two calls are
// needed for all the payments of a note. The parameters EMPRESA, MODELO_DOC and AMBIENTE occur
// only in the native text; with `nativo` false there is nothing to bind them to.
std::string Pagamentos(bool cartao, bool nativo, const std::string& notas) {
    // For these payment types the amount goes as '0.00' whatever is stored. Type 91 is zeroed only
    // in the native copy; the other one sends its stored amount.
    const std::string tiposZero = nativo ? "('90', '91')" : "('90')";
    // In process, the payer's bank data goes only once technical note 2023.004 1.11 is in force.
    const std::string vigencia =
        "DURNA_PDV.DATAVIGENCIANOTATECNICA('2023.004', :EMPRESA, :MODELO_DOC, 1.11, :AMBIENTE)";
    // The native copy wraps the payer's fields in the date test, and the other one passes them
    // unchanged. As in Vigente, a null validity date leaves the fields null; the company and model
    // come as parameters because this query does not join the note.
    auto Pagador = [&](const std::string& x) {
        return nativo ? "CASE WHEN " + vigencia + " > TO_DATE('01/01/2021', 'DD/MM/YYYY') AND " + vigencia +
                            " <= SYSDATE THEN " + x + " END"
                      : x;
    };
    // Change is sent only when above zero, so zero and null both give null. The order within the
    // note is the key, and the note's id after it assigns each row when `notas` covers several.
    return "/*PRG# 6773*/ SELECT G.TIPO_PAGAMENTO TPAG_YA02, G.DESCRICAO xPag_YA02a,"
           " CASE WHEN G.TIPO_PAGAMENTO IN " +
           tiposZero + " THEN '0.00' ELSE " + Num("G.VALOR") +
           " END VPAG_YA03,"
           " TO_CHAR(G.TIPO_INTEGRACAO) TPINTEGRA_YA04a, G.CNPJ_CREDENCIADORA CNPJ_YA05, G.BANDEIRA "
           "TBAND_YA06,"
           " G.AUTORIZACAO CAUT_YA07, CASE WHEN G.TROCO > 0 THEN " +
           Num("G.TROCO") + " END VTROCO_YA09, " + Pagador("G.CNPJ_PAGADOR") + " CNPJPag_YA03c, " +
           Pagador("G.UF_PAGADOR") + " UFPag_YA03d, G.CNPJ_RECEBEDOR CNPJReceb_YA07a, G.ORDEM " + kChave +
           ", G.ID_NOTA_FISCAL FROM DURNA_NFE.NOTA_FISCAL_PAGAMENTO G WHERE G.ID_NOTA_FISCAL " + notas +
           " AND G.CARTAO = " + (cartao ? "1" : "0") + " ORDER BY G.ID_NOTA_FISCAL, G.ORDEM";
}

} // namespace tagsnfe
