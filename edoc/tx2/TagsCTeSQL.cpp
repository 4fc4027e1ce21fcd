/*
 * Builds, as plain text, the Oracle SELECT statements that supply the tags of a CT-e; nothing is
 * executed here. The header statements are table-driven: CamposCabecalho lists every field with
 * its expression per layout, Expressao folds the layouts into one column, Lista joins the columns
 * and SelectCabecalho adds the joins. The remaining functions return one statement per repeating
 * group, with rows that carry an id to match them to their parent. Column aliases are the tag
 * names, so renaming one changes what a reader must look for. The `ctes` argument is spliced
 * straight after a column name, so it must be a complete comparison such as "= :id_cte" or "IN
 * (...)".
 */
#include "edoc/tx2/TagsCTeSQL.h"

#include <optional>
#include <vector>

#include "edoc/tx2/TagsSQL.h"
#include "platform/rtl/SysUtils.h"

namespace tagscte {

using namespace tagssql;

// Picks the header fields that CabecalhoEnvio reads. That statement joins only V_CTE and
// PARAMETROS, so a name added here must belong to a field whose expression uses no alias but V and
// P; one that reads REM or TMA, for example, would make the statement invalid. The names must
// match those in CamposCabecalho, since one that is not found there simply yields no column.
bool CampoDoEnvio(const std::string& nome) {
    for (const char* campo : {"tpEmis_15", "dhCont_602", "xJust_603", "hashCSRT_476"})
        if (rtl::SameText(nome, campo))
            return true;
    return false;
}

namespace {

// L200 is also the fallback: Versao assigns it to each CT-e whose modal version is neither '3.00'
// nor '4.00', including a null one.
enum Layout { L200, L300, L400 };

// One header field: its expression in each layout (empty: null in that layout).
struct CampoCTe {
    // Spliced unquoted as the column alias, so it must be a valid SQL identifier. Only the pointer
    // is kept, which works because the table passes string literals.
    const char* nome;
    std::string l200, l300, l400;
};
// Three equal expressions let Expressao emit the text bare, without a CASE on the version.
CampoCTe Todos(const char* nome, const std::string& x) {
    return {nome, x, x, x};
}
// The two empty layouts become NULL in Expressao, so the column is still selected for a 3.00 or
// 4.00 CT-e and merely has no value there.
CampoCTe So200(const char* nome, const std::string& x) {
    return {nome, x, "", ""};
}
CampoCTe So300(const char* nome, const std::string& x) {
    return {nome, "", x, ""};
}
CampoCTe So400(const char* nome, const std::string& x) {
    return {nome, "", "", x};
}
// Null in the fallback layout, the same expression in 3.00 and 4.00.
CampoCTe Desde300(const char* nome, const std::string& x) {
    return {nome, "", x, x};
}
// The reverse cut: refCTe_463, for instance, has a value in the fallback layout and in 3.00 and is
// null in 4.00.
CampoCTe Ate300(const char* nome, const std::string& x) {
    return {nome, x, x, ""};
}

// The issuer state's zone, from layout 3.00 on.
constexpr const char* kFuso = "V.FUSO_HORARIO";
// Appended directly after the last column of a list. The text says that this column is the key,
// generates no tag and must stay last, so new columns have to go before the key.
constexpr const char* kChave = " /* Chave - Não gera tag - Sempre deixar na ultima coluna */";
// The inner single quotes belong to the SQL literal, because the text is spliced in as an
// expression. Nome uses this wording for layout 3.00 too; only 4.00 takes the other constant,
// which writes CTE without the hyphen.
constexpr const char* kHomologacao200 = "'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'";
constexpr const char* kHomologacao400 = "'CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'";
// Types 0 and 3 are the normal and the substitute CT-e; complement (1) and annulment (2) are left
// out.
constexpr const char* kTipo03 = "V.TIPO_CTE IN (0, 3)";
// A null flag counts as not Simples, so the ICMS groups are still filled. With the flag at 1 all
// of them are null and indSN_635 carries '1' instead.
constexpr const char* kNaoSimples = "NVL(V.SIMPLES_NACIONAL, 0) = 0";
// Needs the TMA join. A missing taker row or a blank indicator is read as 1, a contributor.
// Because of the NVL the test never yields null, which lets indIEToma_1406 negate it with NOT.
constexpr const char* kContribuinte = "NVL(TMA.INDICADOR_IE, 1) <> 9";

// A party's name in production; the homologation text otherwise.
CampoCTe Nome(const char* nome, const std::string& x, const std::string& seExiste = "") {
    // The homologation text is a constant and would appear even when the left join found no party.
    // `seExiste` prevents that: dispatcher and receiver pass a test on CPF_CNPJ, so without such a
    // party the name stays null in both environments.
    auto em = [&](const char* texto) {
        // Only environment 1 shows the real name; another value, or null, falls to ELSE and gives
        // the fixed text.
        const std::string v = "CASE WHEN P.AMBIENTE = 1 THEN " + x + " ELSE " + texto + " END";
        return seExiste.empty() ? v : Quando(seExiste, v);
    };
    // The wording differs between layouts, so these fields always end up as a CASE on the version
    // in Expressao.
    return {nome, em(kHomologacao200), em(kHomologacao200), em(kHomologacao400)};
}

// The digits of a column that is often null (a party the CT-e has not, a number not filled in): the
// routine is called only for a value.
std::string DigitosDe(const std::string& x) {
    return Quando(x + " IS NOT NULL", Digitos(x));
}

// A party's field by its kind, from the entity joined as `a`.
std::string Parte(const std::string& a, const std::string& tipo) {
    // A null person type counts as 'J', so the document number goes out as CNPJ unless the type is
    // exactly 'F'. This test and the cpf one exclude each other, so at most one of the two tags
    // has a value. For a party that the left join did not find, the type test passes but DigitosDe
    // still gives null, as CPF_CNPJ is null.
    if (tipo == "cnpj")
        return Quando("NVL(" + a + ".TIPO_PESSOA, 'J') <> 'F'", DigitosDe(a + ".CPF_CNPJ"));
    if (tipo == "cpf")
        return Quando(a + ".TIPO_PESSOA = 'F'", DigitosDe(a + ".CPF_CNPJ"));
    // Exemption is recognised whatever the case or outer blanks and is written uniformly: ' Isento
    // ' becomes 'ISENTO'. It has to be tested before Digitos, since the word contains no digits to
    // keep.
    if (tipo == "ie")
        return "CASE WHEN " + a + ".INSCRICAO_ESTADUAL IS NULL THEN NULL WHEN UPPER(TRIM(" + a +
               ".INSCRICAO_ESTADUAL)) = 'ISENTO' THEN 'ISENTO' ELSE " + Digitos(a + ".INSCRICAO_ESTADUAL") +
               " END";
    if (tipo == "nome")
        return a + ".NOME";
    if (tipo == "fant")
        return a + ".NOME_FANTASIA";
    if (tipo == "fone")
        return DigitosDe(a + ".FONE");
    if (tipo == "lgr")
        return a + ".ENDERECO";
    if (tipo == "nro")
        return a + ".NUMERO";
    if (tipo == "cpl")
        return a + ".COMPLEMENTO";
    if (tipo == "bairro")
        return a + ".BAIRRO";
    if (tipo == "cmun")
        return "TO_CHAR(" + a + ".CODIGO_MUNICIPIO)";
    if (tipo == "xmun")
        return a + ".MUNICIPIO";
    if (tipo == "cep")
        return DigitosDe(a + ".CEP");
    if (tipo == "uf")
        return a + ".UF";
    if (tipo == "cpais")
        return "TO_CHAR(" + a + ".CODIGO_PAIS)";
    if (tipo == "xpais")
        return a + ".PAIS";
    if (tipo == "email")
        return a + ".EMAIL";
    // Each kind not tested above ends here, so a new kind needs its own test before this return,
    // or it would silently read SUFRAMA.
    return a + ".SUFRAMA"; // isuf
}

// Layout choice on the CT-e's modal version, in the header's alias V.
std::string Versao(Layout layout, const std::string& v = "V.VERSAO_MODAL") {
    // Header fields use the default alias V; the row statements have no V and pass
    // "C.VERSAO_MODAL" for the CT-e table they join.
    if (layout == L300)
        return v + " = '3.00'";
    if (layout == L400)
        return v + " = '4.00'";
    // The NVL is essential. With a null version, NOT IN would yield null, the row would match no
    // layout, and NOT (...) around this test, as Veiculos and Motoristas use it, would be null as
    // well. With '0' in its place the test is plainly true.
    return "NVL(" + v + ", '0') NOT IN ('3.00', '4.00')";
}

// A header field's expression: the same in every layout, else chosen on the CT-e's modal version in one
// statement (three branches of a union would each read the CT-e and its parties).
std::string Expressao(const CampoCTe& c) {
    // An empty expression must become the word NULL; left blank, it would produce "THEN  WHEN" and
    // break the statement.
    auto ou = [](const std::string& x) { return x.empty() ? std::string("NULL") : x; };
    if (c.l200 == c.l300 && c.l300 == c.l400)
        return ou(c.l200);
    // The fallback layout must be the ELSE branch, since it has no version value of its own to
    // compare with. CRT_1573 becomes CASE WHEN V.VERSAO_MODAL = '3.00' THEN NULL WHEN
    // V.VERSAO_MODAL = '4.00' THEN TO_CHAR(V.EMI_CRT) ELSE NULL END. Oracle wants compatible types
    // in all branches, so a field must not be a number in one layout and text in another.
    return "CASE WHEN " + Versao(L300) + " THEN " + ou(c.l300) + " WHEN " + Versao(L400) + " THEN " +
           ou(c.l400) + " ELSE " + ou(c.l200) + " END";
}

// The one table behind both header statements; its order is the column order. Expressions may use
// V, P and the party aliases that SelectCabecalho joins, plus two binds. The helpers below pair a
// tag with the condition under which it has a value. Conditions are glued together with AND and no
// brackets, so one that contains OR at its top level must bring its own brackets.
std::vector<CampoCTe> CamposCabecalho() {
    // A bind, not a column: one value holds for every row of the statement. CT-es run together
    // must therefore share the same answer, which ReformaTributaria gives per CT-e.
    const std::string reforma = ":REFORMA_TRIBUTARIA_ATIVA = 1";
    auto R = [&](const char* nome, const std::string& x) { return Todos(nome, Quando(reforma, x)); };
    // deferral and reduction go only with a percentage above zero
    auto RSe = [&](const char* nome, const std::string& perc, const std::string& x) {
        // The percentage is the guard for its related values too: with PERC_DIF_IBS_UF at 0 both
        // pDif_1584 and vDif_1585 are null. A null percentage fails the comparison and has the
        // same effect.
        return Todos(nome, Quando(reforma + " AND " + perc + " > 0", x));
    };
    // Every ICMS field passes through here, so an issuer under Simples gets none of them whatever
    // its CST. The std::string conversion is needed because two character pointers cannot be
    // added.
    auto icms = [&](const std::string& cond, const std::string& x) {
        return Quando(std::string(kNaoSimples) + " AND " + cond, x);
    };
    // The conditions from here to c90f exclude each other, so a CT-e fills the fields of at most
    // one ICMS group even though all the groups are selected.
    const std::string c00 = "V.CST_ICMS = '00'";
    const std::string c20 = "V.CST_ICMS = '20'";
    const std::string c40 = "V.CST_ICMS IN ('40', '41', '45', '51')";
    const std::string c60 = "V.CST_ICMS = '60'";
    // CST 90 is split by state: a service that starts in the issuer's own state uses this group,
    // SP and SP for example.
    const std::string c90 = "V.CST_ICMS = '90' AND V.UF_INICIO = V.EMI_UF";
    // Start MG with issuer SP goes to the other-state group. The NVL covers a null on one side:
    // with no start state, '-' <> 'SP' is true, whereas a plain comparison would give null and
    // drop the group.
    const std::string c90f = "V.CST_ICMS = '90' AND NVL(V.UF_INICIO, '-') <> NVL(V.EMI_UF, '-')";
    auto deson = [&](const char* nome, const std::string& cst) {
        // The same column feeds a differently numbered tag in each ICMS group; the condition
        // decides which of them carries it. Desde300 leaves it null in the fallback layout.
        return Desde300(nome, icms(cst, Pos("V.VALOR_ICMS_DESONERADO")));
    };
    auto benef = [&](const char* nome, const std::string& cst) {
        return Desde300(nome, icms(cst, "V.CODIGO_BENEFICIO"));
    };
    auto outro = [&](const char* nome, const char* tipo) {
        // Values 0 to 3 name a party already in the CT-e and fill only toma_36; 4 means another
        // party, which fills toma_38 and these fields. The alias TOM comes from
        // ID_ENTIDADE_TOMADOR, while TMA, used for the IE indicator, comes from
        // ID_ENTIDADE_TOMADORA: the two joins are not interchangeable.
        return Todos(nome, Quando("V.TOMADOR = 4", Parte("TOM", tipo)));
    };
    auto p = [&](const char* nome, const char* alias, const char* tipo) {
        // No guard is needed: for a party the CT-e has not, the left-joined columns are null and
        // so is the field.
        return Todos(nome, Parte(alias, tipo));
    };
    auto ret = [&](const char* nome, const char* tipo) {
        // Pick-up data goes out only in the fallback layout and only when the CT-e flags a
        // different place, even if a pick-up entity is recorded.
        return So200(nome, Quando("V.LOCAL_RETIRADA_DIFERENTE = 1", Parte("RET", tipo)));
    };
    const std::string subst = "V.TIPO_CTE = 3";
    // The taker's own reference documents accompany a substitute CT-e only when the taker is a
    // contributor. Several fields also require REF_NUMERO_TOMADOR, so that an invoice's CNPJ,
    // model or series never goes out without its number.
    const std::string refTomador = subst + " AND " + kContribuinte;
    // Guards both the id and the hash. The hash itself arrives in the bind :hashCSRT, so the
    // caller must supply it before running either header statement.
    const std::string hash = "P.ENVIA_HASH_RESP_TECNICO = 1";
    // Some entries hide a rule. versao_2 is the literal '2.00' in the fallback layout, where the
    // stored version may be null. cCT_6 falls back to the padded id, so id 1234 gives '00001234'.
    // serie_11 passes through TO_NUMBER to lose leading zeros, '001' becoming '1', and therefore
    // needs a numeric series. cDV_16 is the 44th and last character of the access key.
    // indIEToma_1406 tests the non-contributor (9) first, then exemption (2), and leaves 1 for the
    // rest.
    return {
        // identification
        {"versao_2", "'2.00'", "V.VERSAO_MODAL", "V.VERSAO_MODAL"},
        Todos("id_3", "'CTe' || V.CHAVE_ACESSO"),
        Todos("cUF_5", "TO_CHAR(V.EMI_COD_UF)"),
        Todos("cCT_6", "NVL(V.SENHA_CHAVE, LPAD(TO_CHAR(V.ID_CTE), 8, '0'))"),
        Todos("CFOP_7", "V.CFOP"),
        Todos("natOp_8", "V.NATUREZA_OPERACAO"),
        So200("forpag_9", "TO_CHAR(V.FORMA_PAGAMENTO)"),
        Todos("mod_10", "V.MODELO"),
        Todos("serie_11", "TO_CHAR(TO_NUMBER(V.SERIE))"),
        Todos("nCT_12", "TO_CHAR(V.NUMERO)"),
        {"dhEmi_13", DataHora("V.DATA_EMISSAO"), DataHora("V.DATA_EMISSAO", kFuso),
         DataHora("V.DATA_EMISSAO", kFuso)},
        Todos("tpImp_14", "TO_CHAR(V.TIPO_IMPRESSAO)"),
        Todos("tpEmis_15", "TO_CHAR(V.FORMA_EMISSAO)"),
        Todos("cDV_16", "SUBSTR(V.CHAVE_ACESSO, 44, 1)"),
        Todos("tpAmb_17", "TO_CHAR(P.AMBIENTE)"),
        Todos("tpCTE_18", "TO_CHAR(V.TIPO_CTE)"),
        So300("chCTE_1414", Quando("V.TIPO_CTE = 1", "V.CHAVE_CTE_COMPLEMENTADO")),
        Todos("procEmi_19", "'0'"),
        Todos("verProc_20", "V.VERSAO_PROCESSO"),
        So200("RefCTE_21", "V.CHAVE_REFERENCIADA"),
        Todos("cMunEnv_672", "TO_CHAR(V.COD_MUNICIPIO_ENVIO)"),
        Todos("xMunEnv_673", "V.MUNICIPIO_ENVIO"),
        Todos("UFEnv_674", "V.UF_ENVIO"),
        Todos("modal_25", "V.MODAL"),
        Todos("tpServ_26", "TO_CHAR(V.TIPO_SERVICO)"),
        Todos("cMunIni_27", "TO_CHAR(V.COD_MUNICIPIO_INICIO)"),
        Todos("xMunIni_28", "V.MUNICIPIO_INICIO"),
        Todos("UFini_29", "V.UF_INICIO"),
        Todos("cMunFim_30", "TO_CHAR(V.COD_MUNICIPIO_FIM)"),
        Todos("xMunFim_31", "V.MUNICIPIO_FIM"),
        Todos("UFFim_32", "V.UF_FIM"),
        Todos("retira_33", "TO_CHAR(V.RETIRA)"),
        Desde300("indIEToma_1406", std::string("CASE WHEN NOT (") + kContribuinte +
                                       ") THEN '9' WHEN UPPER(TRIM(TMA.INSCRICAO_ESTADUAL)) = 'ISENTO'"
                                       " THEN '2' ELSE '1' END"),
        Todos("toma_36", Quando("V.TOMADOR BETWEEN 0 AND 3", "TO_CHAR(V.TOMADOR)")),
        // other taker
        Todos("toma_38", Quando("V.TOMADOR = 4", "'4'")),
        outro("cnpj_39", "cnpj"),
        outro("cpf_40", "cpf"),
        outro("IE_41", "ie"),
        outro("xNome_42", "nome"),
        outro("xFant_43", "fant"),
        outro("fone_44", "fone"),
        outro("xlgr_46", "lgr"),
        outro("nro_47", "nro"),
        outro("xcpl_48", "cpl"),
        outro("xBairro_49", "bairro"),
        outro("cMun_50", "cmun"),
        outro("xMun_51", "xmun"),
        outro("cep_52", "cep"),
        outro("uf_53", "uf"),
        outro("cPais_54", "cpais"),
        outro("xPais_55", "xpais"),
        outro("Email_601", "email"),
        // contingency and observations
        {"dhCont_602", DataHora("V.DATA_CONTINGENCIA"), DataHora("V.DATA_CONTINGENCIA", kFuso),
         DataHora("V.DATA_CONTINGENCIA", kFuso)},
        Todos("xJust_603", "V.MOTIVO_CONTINGENCIA"),
        Todos("xObs_87", "V.OBSERVACAO"),
        // issuer
        Todos("cnpj_95", Digitos("V.EMI_CGC")),
        Todos("ie_96", Digitos("V.EMI_IE")),
        Nome("xNome_97", "V.EMI_NOME"),
        Todos("xFant_98", "V.EMI_FANTASIA"),
        Todos("xLgr_100", "V.EMI_ENDERECO"),
        Todos("nro_101", "V.EMI_NUMERO"),
        Todos("xCpl_102", "V.EMI_COMPLEMENTO"),
        Todos("xBairro_103", "V.EMI_BAIRRO"),
        Todos("cMun_104", "TO_CHAR(V.EMI_COD_MUN)"),
        Todos("xMun_105", "V.EMI_MUNICIPIO"),
        Todos("cep_106", Digitos("V.EMI_CEP")),
        Todos("uf_107", "V.EMI_UF"),
        Todos("fone_110", Digitos("V.EMI_FONE")),
        So400("CRT_1573", "TO_CHAR(V.EMI_CRT)"),
        // sender
        p("cnpj_112", "REM", "cnpj"),
        p("cpf_113", "REM", "cpf"),
        p("ie_114", "REM", "ie"),
        Nome("xNome_115", "REM.NOME"),
        p("xFant_116", "REM", "fant"),
        p("fone_117", "REM", "fone"),
        p("xLgr_119", "REM", "lgr"),
        p("nro_120", "REM", "nro"),
        p("xCpl_121", "REM", "cpl"),
        p("xBairro_122", "REM", "bairro"),
        p("cMun_123", "REM", "cmun"),
        p("xMun_124", "REM", "xmun"),
        p("cep_125", "REM", "cep"),
        p("uf_126", "REM", "uf"),
        p("cPais_127", "REM", "cpais"),
        p("xPais_128", "REM", "xpais"),
        p("email_604", "REM", "email"),
        // dispatcher
        p("cnpj_165", "EXPD", "cnpj"),
        p("cpf_166", "EXPD", "cpf"),
        p("ie_167", "EXPD", "ie"),
        Nome("xNome_168", "EXPD.NOME", "EXPD.CPF_CNPJ IS NOT NULL"),
        p("fone_169", "EXPD", "fone"),
        p("xLgr_171", "EXPD", "lgr"),
        p("nro_172", "EXPD", "nro"),
        p("xCpl_173", "EXPD", "cpl"),
        p("xBairro_174", "EXPD", "bairro"),
        p("cMun_175", "EXPD", "cmun"),
        p("xMun_176", "EXPD", "xmun"),
        p("CEP_177", "EXPD", "cep"),
        p("UF_178", "EXPD", "uf"),
        p("cpais_179", "EXPD", "cpais"),
        p("xPais_180", "EXPD", "xpais"),
        // receiver
        p("cnpj_182", "RECB", "cnpj"),
        p("cpf_183", "RECB", "cpf"),
        p("ie_184", "RECB", "ie"),
        Nome("xNome_185", "RECB.NOME", "RECB.CPF_CNPJ IS NOT NULL"),
        p("fone_186", "RECB", "fone"),
        p("xLgr_188", "RECB", "lgr"),
        p("nro_189", "RECB", "nro"),
        p("xCpl_190", "RECB", "cpl"),
        p("xBairro_191", "RECB", "bairro"),
        p("cMun_192", "RECB", "cmun"),
        p("xMun_193", "RECB", "xmun"),
        p("CEP_194", "RECB", "cep"),
        p("UF_195", "RECB", "uf"),
        p("cpais_196", "RECB", "cpais"),
        p("xPais_197", "RECB", "xpais"),
        // recipient
        p("cnpj_199", "DEST", "cnpj"),
        p("cpf_200", "DEST", "cpf"),
        p("ie_201", "DEST", "ie"),
        Nome("xNome_202", "DEST.NOME"),
        p("fone_203", "DEST", "fone"),
        p("isuf_204", "DEST", "isuf"),
        p("xLgr_206", "DEST", "lgr"),
        p("nro_207", "DEST", "nro"),
        p("xCpl_208", "DEST", "cpl"),
        p("xBairro_209", "DEST", "bairro"),
        p("cMun_210", "DEST", "cmun"),
        p("xMun_211", "DEST", "xmun"),
        p("cep_212", "DEST", "cep"),
        p("uf_213", "DEST", "uf"),
        p("cPais_214", "DEST", "cpais"),
        p("xPais_215", "DEST", "xpais"),
        p("email_608", "DEST", "email"),
        // pick-up place
        ret("cnpj_217", "cnpj"),
        ret("xNome_219", "nome"),
        ret("xLgr_220", "lgr"),
        ret("nro_221", "nro"),
        ret("xBairro_223", "bairro"),
        ret("cMun_224", "cmun"),
        ret("xMun_225", "xmun"),
        ret("uf_226", "uf"),
        // service value
        Todos("vTPrest_228", Num("V.VALOR_PREST_SERVICO_TOTAL")),
        Todos("vRec_229", Num("V.VALOR_RECEBER")),
        // ICMS by situation
        Todos("cst_609", icms(c00, "'00'")),
        Todos("vBC_610", icms(c00, Num("V.VALOR_BC_ICMS"))),
        Todos("pICMS_611", icms(c00, Num("V.ALIQUOTA_ICMS"))),
        Todos("vICMS_612", icms(c00, Num("V.VALOR_ICMS"))),
        Todos("cst_613", icms(c20, "'20'")),
        Todos("pRedBC_614", icms(c20, Num("V.PERC_REDUCAO_BC"))),
        Todos("vBC_615", icms(c20, Num("V.VALOR_BC_ICMS"))),
        Todos("pICMS_616", icms(c20, Num("V.ALIQUOTA_ICMS"))),
        Todos("vICMS_617", icms(c20, Num("V.VALOR_ICMS"))),
        deson("vICMSDeson_522", c20),
        benef("cBenef_523", c20),
        Todos("cst_618", icms(c40, "V.CST_ICMS")),
        deson("vICMSDeson_524", c40),
        benef("cBenef_525", c40),
        Todos("cst_619", icms(c60, "'60'")),
        Todos("vBCSTRet_620", icms(c60, Num("V.VALOR_BC_ST_RET"))),
        Todos("vICMSSTRet_621", icms(c60, Num("V.VALOR_ICMS_ST_RET"))),
        Todos("pICMSSTRet_622", icms(c60, Num("V.ALIQUOTA_ICMS_ST_RET"))),
        deson("vICMSDeson_526", c60),
        benef("cBenef_527", c60),
        Todos("cst_624", icms(c90, "'90'")),
        Todos("pRedBC_625", icms(c90, Pos("V.PERC_REDUCAO_BC"))),
        Todos("vBC_626", icms(c90, Num("V.VALOR_BC_ICMS"))),
        Todos("pICMS_627", icms(c90, Num("V.ALIQUOTA_ICMS"))),
        Todos("vICMS_628", icms(c90, Num("V.VALOR_ICMS"))),
        deson("vICMSDeson_528", c90),
        benef("cBenef_529", c90),
        Todos("cst_630", icms(c90f, "'90'")),
        Todos("pRedBCOutraUF_631", icms(c90f, Pos("V.PERC_REDUCAO_BC"))),
        Todos("vBCOutraUF_632", icms(c90f, Num("V.VALOR_BC_ICMS"))),
        Todos("pICMSOutraUF_633", icms(c90f, Num("V.ALIQUOTA_ICMS"))),
        Todos("vICMSOutraUF_634", icms(c90f, Num("V.VALOR_ICMS"))),
        deson("vICMSDeson_530", c90f),
        benef("cBenef_531", c90f),
        Todos("indSN_635", Quando("V.SIMPLES_NACIONAL = 1", "'1'")),
        Todos("infAdFisco_267", "V.INF_FISCO"),
        // IBS and CBS
        R("CST_1580", "V.CST_IBS_CBS"),
        R("cClassTrib_1581", "V.CLASS_TRIB_IBS_CBS"),
        R("vIBS_1628", Num("V.VALOR_IBS")),
        R("vBC_1582", Num("V.VALOR_BC_IBS_CBS")),
        R("pIBSUF_1583", Num("V.ALIQ_IBS_UF", 4)),
        RSe("pDif_1584", "V.PERC_DIF_IBS_UF", Num("V.PERC_DIF_IBS_UF", 4)),
        RSe("vDif_1585", "V.PERC_DIF_IBS_UF", Num("V.VALOR_DIF_IBS_UF")),
        R("vDevTrib_1586", Num("V.VALOR_DEV_IBS_UF")),
        RSe("pRedAliq_1587", "V.PERC_RED_IBS_UF", Num("V.PERC_RED_IBS_UF", 4)),
        RSe("pAliqEfet_1588", "V.PERC_RED_IBS_UF", Num("V.ALIQ_EFET_IBS_UF", 4)),
        R("vIBSUF_1589", Num("V.VALOR_IBS_UF")),
        R("pIBSMun_1590", Num("V.ALIQ_IBS_MUN", 4)),
        RSe("pDif_1591", "V.PERC_DIF_IBS_MUN", Num("V.PERC_DIF_IBS_MUN", 4)),
        RSe("vDif_1592", "V.PERC_DIF_IBS_MUN", Num("V.VALOR_DIF_IBS_MUN")),
        R("vDevTrib_1593", Num("V.VALOR_DEV_IBS_MUN")),
        RSe("pRedAliq_1594", "V.PERC_RED_IBS_MUN", Num("V.PERC_RED_IBS_MUN", 4)),
        RSe("pAliqEfet_1595", "V.PERC_RED_IBS_MUN", Num("V.ALIQ_EFET_IBS_MUN", 4)),
        R("vIBSMun_1596", Num("V.VALOR_IBS_MUN")),
        R("pCBS_1597", Num("V.ALIQ_CBS", 4)),
        RSe("pDif_1598", "V.PERC_DIF_CBS", Num("V.PERC_DIF_CBS", 4)),
        RSe("vDif_1599", "V.PERC_DIF_CBS", Num("V.VALOR_DIF_CBS")),
        R("vDevTrib_1600", Num("V.VALOR_DEV_CBS")),
        RSe("pRedAliq_1601", "V.PERC_RED_CBS", Num("V.PERC_RED_CBS", 4)),
        RSe("pAliqEfet_1602", "V.PERC_RED_CBS", Num("V.ALIQ_EFET_CBS", 4)),
        R("vCBS_1603", Num("V.VALOR_CBS")),
        R("CSTReg_1604", "V.CST_REGULAR"),
        R("cClassTribReg_1605", "V.CLASS_TRIB_REGULAR"),
        R("pAliqEfetRegIBSUF_1606", Num("V.ALIQ_EFET_REG_IBS_UF", 4)),
        R("vTribRegIBSUF_1607", Num("V.VALOR_TRIB_REG_IBS_UF")),
        R("pAliqEfetRegIBSMun_1608", Num("V.ALIQ_EFET_REG_IBS_MUN", 4)),
        R("vTribRegIBSMun_1609", Num("V.VALOR_TRIB_REG_IBS_MUN")),
        R("pAliqEfetRegCBS_1610", Num("V.ALIQ_EFET_REG_CBS", 4)),
        R("vTribRegCBS_1611", Num("V.VALOR_TRIB_REG_CBS")),
        R("cCredPres_1612", "V.COD_CRED_PRES_IBS"),
        R("pCredPres_1613", Num("V.PERC_CRED_PRES_IBS", 4)),
        R("vCredPres_1614", Num("V.VALOR_CRED_PRES_IBS")),
        R("vCredPresCondSus_1615", Num("V.VALOR_CRED_PRES_SUS_IBS")),
        R("cCredPres_1616", "V.COD_CRED_PRES_CBS"),
        R("pCredPres_1617", Num("V.PERC_CRED_PRES_CBS", 4)),
        R("vCredPres_1618", Num("V.VALOR_CRED_PRES_CBS")),
        R("vCredPresCondSus_1619", Num("V.VALOR_CRED_PRES_SUS_CBS")),
        R("pAliqIBSUF_1622", Num("V.ALIQ_GOV_IBS_UF", 4)),
        R("vTribIBSUF_1623", Num("V.VALOR_GOV_IBS_UF")),
        R("pAliqIBSMun_1624", Num("V.ALIQ_GOV_IBS_MUN", 4)),
        R("vTribIBSMun_1625", Num("V.VALOR_GOV_IBS_MUN")),
        R("pAliqCBS_1626", Num("V.ALIQ_GOV_CBS", 4)),
        R("vTribCBS_1627", Num("V.VALOR_GOV_CBS")),
        R("vTotDFe_1621", Num("V.VALOR_TOTAL_DFE")),
        // cargo and invoice
        Todos("vCarga_671", Num("V.VALOR_TOTAL_CARGA")),
        Todos("proPred_271", "V.PRODUTO_PREDOMINANTE"),
        Todos("versaoModal_636", "V.VERSAO_MODAL"),
        Todos("nfat_637", "V.NUMERO_FATURA"),
        Todos("vOrig_638", Num("V.VALOR_FATURA_ORIGINAL")),
        Todos("vDesc_639", Num("V.VALOR_FATURA_DESCONTO")),
        Todos("vLiq_640", Num("V.VALOR_FATURA_LIQUIDO")),
        // substitute and annulment CT-e
        Todos("chcte_452", Quando(subst, "V.CHAVE_CTE_SUBSTITUIDO")),
        So400("indAlteraToma_1412",
              Quando(subst + " AND EXISTS (SELECT 1 FROM DURNA_FIS.V_CTE S"
                             " WHERE S.CHAVE_ACESSO = V.CHAVE_CTE_SUBSTITUIDO AND (S.TOMADOR <> V.TOMADOR"
                             " OR NVL(S.ID_ENTIDADE_TOMADORA, 0) <> NVL(V.ID_ENTIDADE_TOMADORA, 0)))",
                     "'1'")),
        Todos("refNFe_454", Quando(refTomador, "V.REF_NFE_TOMADOR")),
        Ate300("refCTe_463", Quando(refTomador, "V.CHAVE_CTE_TOMADOR")),
        Todos("cnpj_456", Quando(refTomador + " AND V.REF_NUMERO_TOMADOR IS NOT NULL", "V.REF_CNPJ_TOMADOR")),
        Todos("mod_457",
              Quando(refTomador + " AND V.REF_NUMERO_TOMADOR IS NOT NULL", "V.REF_MODELO_TOMADOR")),
        Todos("serie_458",
              Quando(refTomador + " AND V.REF_NUMERO_TOMADOR IS NOT NULL", "V.REF_SERIE_TOMADOR")),
        Todos("nro_460", Quando(refTomador, "V.REF_NUMERO_TOMADOR")),
        Todos("valor_461",
              Quando(refTomador + " AND V.REF_NUMERO_TOMADOR IS NOT NULL", Num("V.REF_VALOR_TOMADOR"))),
        Todos("dEmi_462",
              Quando(refTomador + " AND V.REF_NUMERO_TOMADOR IS NOT NULL", Data("V.REF_DATA_TOMADOR"))),
        So200("refCTeAnu_465", Quando(subst, "V.CHAVE_CTE_ANULACAO")),
        Ate300("chCTe_509", Quando("V.TIPO_CTE = 2", "V.CHAVE_CTE_ANULADO")),
        Ate300("dEmi_510", Quando("V.TIPO_CTE = 2", Data("V.DATA_DECLARACAO_TOMADOR"))),
        // road modal
        Todos("rntrc_305", "V.RNTRC"),
        So200("dPrev_306", Quando(kTipo03, Data("V.DATA_PREVISTA_ENTREGA"))),
        So200("lota_307", Quando(kTipo03, "TO_CHAR(V.LOTACAO)")),
        So200("CIOT_1001", "V.CIOT"),
        Todos("xNome_354", "V.NOME_MOTORISTA_LOTACAO"),
        Todos("cpf_355", DigitosDe("V.CPF_MOTORISTA_LOTACAO")),
        // complement key and interstate ICMS
        So200("chave_467", Quando("V.TIPO_CTE = 1", "V.CHAVE_CTE_COMPLEMENTADO")),
        Todos("vBCUFFim_676", Num("V.VALOR_BC_UF_FIM")),
        Todos("pICMSUFFim_677", Num("V.ALIQ_ICMS_UF_FIM")),
        Todos("pICMSInter_678", Num("V.ALIQ_ICMS_INTER")),
        Todos("pICMSInterPart_679", Num("V.PERC_ICMS_INTER_PART")),
        Todos("vICMSUFFim_680", Num("V.VALOR_ICMS_UF_FIM")),
        Todos("vICMSUFIni_681", Num("V.VALOR_ICMS_UF_INI")),
        Todos("pFCPUFFim_682", Num("V.ALIQ_FCP_UF_FIM")),
        Todos("vFCPUFFim_683", Num("V.VALOR_FCP_UF_FIM")),
        // technical responsible
        Todos("CNPJ_471", "P.RESP_TECNICO_CNPJ"),
        Todos("xContato_472", "P.RESP_TECNICO_CONTATO"),
        Todos("email_473", "P.RESP_TECNICO_EMAIL"),
        Todos("fone_474", "P.RESP_TECNICO_FONE"),
        Todos("idCSRT_475", Quando(hash, "P.ID_CSRT_RESP_TECNICO")),
        Todos("hashCSRT_476", Quando(hash, ":hashCSRT")),
    };
}

// The trip order's previous documents, else the CT-e's own: the CT-e, emitter, key and order.
std::string DocsAnteriores(const std::string& ctes) {
    // The two halves cannot overlap: the first joins on ID_CTE_VIAGEM_PEDIDO, which must then have
    // a value, and the second requires it to be null. UNION ALL therefore adds no duplicates, and
    // ORDEM, an id from two different tables, is never mixed within one CT-e. The choice depends
    // on the link to an order, not on whether that order has documents. The result is a bracketed
    // row source named DOC for use in a FROM clause; `ctes` appears twice, so a bind inside it
    // does too.
    return "(SELECT CV.ID_CTE, VD.ID_ENTIDADE_EMISSOR, VD.CHAVE_ACESSO, VD.ID_VIAGEM_PEDIDO_DOCANTERIOR ORDEM"
           " FROM DURNA_FIS.VIAGEM_PEDIDO_DOCANTERIOR VD"
           " JOIN DURNA_FIS.CTE CV ON CV.ID_CTE_VIAGEM_PEDIDO = VD.ID_CTE_VIAGEM_PEDIDO"
           " WHERE CV.ID_CTE " +
           ctes +
           " UNION ALL"
           " SELECT DA.ID_CTE, DA.ID_ENTIDADE_EMISSOR, DA.CHAVE_ACESSO, DA.ID_CTE_DOCANTERIOR ORDEM"
           " FROM DURNA_FIS.CTE_DOCANTERIOR DA JOIN DURNA_FIS.CTE CD ON CD.ID_CTE = DA.ID_CTE"
           " WHERE DA.ID_CTE " +
           ctes + " AND CD.ID_CTE_VIAGEM_PEDIDO IS NULL) DOC";
}

// `campo` gives each header field's expression, or none to leave it out.
template <class Campo> std::string Lista(Campo&& campo) {
    // The separator is written only once there is text, so skipped fields leave no stray comma. If
    // every field were skipped the result would be empty and the callers' "SELECT ," invalid; both
    // current callers select at least one.
    std::string s;
    for (const CampoCTe& c : CamposCabecalho()) {
        // None drops the column altogether, unlike an expression of NULL, which keeps it in the
        // result without a value.
        const std::optional<std::string> x = campo(c);
        if (x)
            s += (s.empty() ? "" : ",\n       ") + *x + " " + c.nome;
    }
    return s;
}

// PARAMETROS is an inner join: a CT-e whose company has no parameters row is not returned. The
// parties are left joins, so a CT-e lacking a receiver or dispatcher still comes back with those
// fields null. There is no ORDER BY, so with several CT-es the caller has to use V.ID_CTE to tell
// the rows apart.
std::string SelectCabecalho(const std::string& lista, const std::string& ctes) {
    return "SELECT " + lista + ",\n       V.ID_CTE" + kChave +
           "\n  FROM DURNA_FIS.V_CTE V"
           "\n  JOIN DURNA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = V.CODIGO_EMPRESA"
           "\n  LEFT JOIN DURNA_VEN.ENTIDADE REM ON REM.ID_ENTIDADE = V.ID_ENTIDADE_REMETENTE"
           "\n  LEFT JOIN DURNA_VEN.ENTIDADE EXPD ON EXPD.ID_ENTIDADE = V.ID_ENTIDADE_EXPEDIDOR"
           "\n  LEFT JOIN DURNA_VEN.ENTIDADE RECB ON RECB.ID_ENTIDADE = V.ID_ENTIDADE_RECEBEDOR"
           "\n  LEFT JOIN DURNA_VEN.ENTIDADE DEST ON DEST.ID_ENTIDADE = V.ID_ENTIDADE_DESTINATARIO"
           "\n  LEFT JOIN DURNA_VEN.ENTIDADE TOM ON TOM.ID_ENTIDADE = V.ID_ENTIDADE_TOMADOR"
           "\n  LEFT JOIN DURNA_VEN.ENTIDADE TMA ON TMA.ID_ENTIDADE = V.ID_ENTIDADE_TOMADORA"
           "\n  LEFT JOIN DURNA_VEN.ENTIDADE RET ON RET.ID_ENTIDADE = V.ID_ENTIDADE_RETIRADA"
           "\n WHERE V.ID_CTE " +
           ctes;
}

} // namespace

// Selects every field of the table. Besides any bind inside `ctes`, the statement needs
// :REFORMA_TRIBUTARIA_ATIVA and :hashCSRT.
std::string Cabecalho(const std::string& ctes) {
    return SelectCabecalho(Lista([](const CampoCTe& c) { return std::optional(Expressao(c)); }), ctes);
}

// Re-reads, for a single CT-e, just the fields that CampoDoEnvio accepts. It has its own FROM
// without the party joins, so it is cheaper than Cabecalho but cannot serve a field that reads a
// party. Its binds are :id_cte and :hashCSRT.
std::string CabecalhoEnvio() {
    return "SELECT " + Lista([](const CampoCTe& c) {
               // Going through the same table and Expressao keeps each value identical to the one
               // Cabecalho would give for that tag, layout choice included.
               return CampoDoEnvio(c.nome) ? std::optional(Expressao(c)) : std::nullopt;
           }) +
           ",\n       V.ID_CTE" + kChave +
           "\n  FROM DURNA_FIS.V_CTE V"
           "\n  JOIN DURNA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = V.CODIGO_EMPRESA"
           "\n WHERE V.ID_CTE = :id_cte";
}

// Answers per CT-e whether the IBS and CBS fields apply. The header statement does not call this
// routine but expects a bind, so this has to run first. TRUNC removes the time, making the answer
// depend on the emission day alone.
std::string ReformaTributaria(const std::string& ctes) {
    return "SELECT C.ID_CTE, DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO.REFORMA_TRIBUTARIA_ATIVA_CTE("
           "TRUNC(C.DATA_EMISSAO)) TRIBUTARIA_ATIVA FROM DURNA_FIS.CTE C WHERE C.ID_CTE " +
           ctes;
}

// Returns what the caller needs to compute hashCSRT, which the CT-e standard derives from the CSRT
// and the access key. It therefore has to run before a header statement that binds :hashCSRT. As
// in the header, a company without a parameters row yields nothing.
std::string CSRT(const std::string& ctes) {
    return "SELECT C.ID_CTE, P.CSRT_RESP_TECNICO, C.CHAVE_ACESSO FROM DURNA_FIS.CTE C"
           " JOIN DURNA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA WHERE C.ID_CTE " +
           ctes;
}

// Returns paper invoices and NF-e in one result, with two sets of columns of which each row fills
// one. A '55' row has chave_156 and pin_157 and nulls from mod_605 to uf_154; an '01' row is the
// other way round. Complement and annulment CT-es are excluded, as are service types 3 and 4; a
// null type or service also fails NOT IN and drops the row.
std::string DocumentosNFe(const std::string& ctes) {
    // Means models 01 and 04 in practice, because the WHERE clause admits only those two and '55'.
    const std::string papel = "D.MODELO <> '55'";
    // Pick-up data belongs to the paper invoice, so it stays null on an NF-e row even if an entity
    // is recorded there.
    const std::string retirada = papel + " AND D.ID_ENTIDADE_RETIRADA IS NOT NULL";
    auto pp = [&](const std::string& x) { return Quando(papel, x); };
    auto rt = [&](const char* tipo) { return Quando(retirada, Parte("RET", tipo)); };
    return "SELECT D.ID_CTE, " + pp("D.MODELO") + " mod_605, " + pp("D.SERIE") + " serie_132, " +
           pp("D.NUMERO") + " nDoc_133, " + pp(Data("D.DATA_EMISSAO")) + " dEmi_134, " +
           pp(Num("D.VALOR_BC_ICMS")) + " vBC_135, " + pp(Num("D.VALOR_ICMS")) + " vICMS_136, " +
           pp(Num("D.VALOR_BC_ST")) + " vBCST_137, " + pp(Num("D.VALOR_ST")) + " vST_138, " +
           pp(Num("D.VALOR_PRODUTOS")) + " vProd_139, " + pp(Num("D.VALOR_NOTA")) + " vNF_140, " +
           pp("D.CFOP") + " nCFOP_141, " + rt("cnpj") + " cnpj_145, " + rt("nome") + " xNome_147, " +
           rt("lgr") + " xLgr_148, " + rt("nro") + " nro_149, " + rt("bairro") + " xBairro_151, " +
           rt("cmun") + " cMun_152, " + rt("xmun") + " xMun_153, " + rt("uf") + " uf_154, " +
           Quando("D.MODELO = '55'", "D.CHAVE_ACESSO") + " chave_156, " + Quando("D.MODELO = '55'", "D.PIN") +
           " pin_157, D.ID_CTE_DOCUMENTO" + kChave +
           " FROM DURNA_FIS.CTE_DOCUMENTO D JOIN DURNA_FIS.CTE C ON C.ID_CTE = D.ID_CTE"
           " LEFT JOIN DURNA_VEN.ENTIDADE RET ON RET.ID_ENTIDADE = D.ID_ENTIDADE_RETIRADA"
           " WHERE D.ID_CTE " +
           ctes +
           " AND D.MODELO IN ('01', '04', '55') AND C.TIPO_CTE NOT IN (1, 2)"
           " AND C.TIPO_SERVICO NOT IN (3, 4) ORDER BY D.ID_CTE, D.ID_CTE_DOCUMENTO";
}

// The model list shares no value with that of DocumentosNFe, so a document appears in at most one
// of the two results. Model 99 always gets the fixed description 'Outros'; the typed description
// is used for 00 and 10. Only type 1 is excluded here, so an annulment CT-e keeps these documents
// while DocumentosNFe leaves its own out.
std::string DocumentosOutros(const std::string& ctes) {
    return "SELECT D.ID_CTE, LPAD(D.MODELO, 2, '0') tpDoc_159,"
           " CASE WHEN D.MODELO = '99' THEN 'Outros' ELSE D.DESCRICAO_OUTROS END descOutros_160,"
           " D.NUMERO nDoc_161, " +
           Data("D.DATA_EMISSAO") + " dEmi_162, " + Num("D.VALOR_NOTA") + " vDocFisc_163, " +
           Data("D.DATA_PREVISTA") + " dPrev_801, D.ID_CTE_DOCUMENTO" + kChave +
           " FROM DURNA_FIS.CTE_DOCUMENTO D JOIN DURNA_FIS.CTE C ON C.ID_CTE = D.ID_CTE"
           " WHERE D.ID_CTE " +
           ctes +
           " AND D.MODELO IN ('00', '10', '99') AND C.TIPO_CTE <> 1"
           " AND C.TIPO_SERVICO NOT IN (3, 4) ORDER BY D.ID_CTE, D.ID_CTE_DOCUMENTO";
}

// The name is cut to the 15 characters the tag accepts: 'DESPACHO E COLETA' goes out as 'DESPACHO
// E COLE'. The inner join on MATERIAL means a component whose material is not found is not
// returned. A complement CT-e gets its components from ComplementoComponentes instead.
std::string Componentes(const std::string& ctes) {
    return "SELECT S.ID_CTE, SUBSTR(M.NOME, 1, 15) xNome_231, " + Num("S.VALOR") +
           " vComp_232, S.ID_CTE_SERVICO_COMPONENTE" + kChave +
           " FROM DURNA_FIS.CTE_SERVICO_COMPONENTE S JOIN DURNA_FIS.CTE C ON C.ID_CTE = S.ID_CTE"
           " JOIN DURNA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = S.CODIGO_MATERIAL"
           " WHERE S.ID_CTE " +
           ctes + " AND C.TIPO_CTE <> 1 ORDER BY S.ID_CTE, S.ID_CTE_SERVICO_COMPONENTE";
}

// The measure type defined for the unit wins over the one stored with the cargo, which serves only
// when the view has none. The left join keeps cargo with an unmapped unit; the view must hold one
// row per unit, or cargo rows would repeat.
std::string Carga(const std::string& ctes) {
    return "SELECT G.ID_CTE, G.CODIGO_UNIDADE cUnid_274, NVL(TM.TIPO_MEDIDA, G.TIPO_MEDIDA) tpMed_275, " +
           Num("G.QUANTIDADE", 4) + " qCarga_276, G.ID_CTE_CARGA" + kChave +
           " FROM DURNA_FIS.CTE_CARGA G JOIN DURNA_FIS.CTE C ON C.ID_CTE = G.ID_CTE"
           " LEFT JOIN DURNA_FIS.V_CTE_TIPO_MEDIDA TM ON TM.CODIGO_UNIDADE = G.CODIGO_UNIDADE"
           " WHERE G.ID_CTE " +
           ctes + " AND C.TIPO_CTE IN (0, 3) ORDER BY G.ID_CTE, G.ID_CTE_CARGA";
}

// Insurance exists only in the fallback layout, so a 3.00 or 4.00 CT-e returns no rows. The
// endorsement number goes out for a normal CT-e only; for a substitute the row remains and
// nAver_302 is null.
std::string Seguro(const std::string& ctes) {
    return "SELECT S.ID_CTE, TO_CHAR(S.RESPONSAVEL) respSeg_299, S.SEGURADORA xSeg_300, S.APOLICE nApol_301,"
           " CASE WHEN C.TIPO_CTE = 0 THEN S.AVERBACAO END nAver_302, " +
           Pos("S.VALOR_CARGA") + " vCarga_675, S.ID_CTE_SEGURO" + kChave +
           " FROM DURNA_FIS.CTE_SEGURO S JOIN DURNA_FIS.CTE C ON C.ID_CTE = S.ID_CTE"
           " WHERE S.ID_CTE " +
           ctes + " AND C.TIPO_CTE IN (0, 3) AND " + Versao(L200, "C.VERSAO_MODAL") +
           " ORDER BY S.ID_CTE, S.ID_CTE_SEGURO";
}

// EMITENTE tells the reader whether to open an issuer block: it is 1 only when the issuer was
// found and the service type is neither 3 nor 4. With service 0 and a known issuer a row has
// EMITENTE 1 and the key in chCTe_1410 alone; with service 4 it has EMITENTE 0 and the key in both
// columns. Documents without a key are dropped, as there would be nothing to reference.
std::string DocumentosAnteriores(const std::string& ctes) {
    return "SELECT DOC.ID_CTE, CASE WHEN C.TIPO_SERVICO NOT IN (3, 4) AND E.ID_ENTIDADE IS NOT NULL THEN 1"
           " ELSE 0 END EMITENTE, " +
           Digitos("E.CPF_CNPJ") + " CNPJ_284, " + Parte("E", "ie") +
           " IE_286, E.UF UF_287, E.NOME xNome_288, DOC.CHAVE_ACESSO chCTe_1410,"
           " CASE WHEN C.TIPO_SERVICO = 4 THEN DOC.CHAVE_ACESSO END ChCTeMultimodal_1415, DOC.ORDEM" +
           kChave + " FROM " + DocsAnteriores(ctes) +
           " JOIN DURNA_FIS.CTE C ON C.ID_CTE = DOC.ID_CTE"
           " LEFT JOIN DURNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = DOC.ID_ENTIDADE_EMISSOR"
           " WHERE DOC.CHAVE_ACESSO IS NOT NULL ORDER BY DOC.ID_CTE, DOC.ORDEM";
}

// The version is compared as text: '3.00' sorts before '4' and '4.00' after it, and a null version
// counts as '0'. The two halves therefore never serve the same CT-e. The second one has no
// CTE_COMPLEMENTO row and returns 0 as its key. NULL placeholders keep the columns of both halves
// aligned by position, and the outer SELECT exists so that ORDEM can sort without becoming a
// column.
std::string Complemento(const std::string& ctes) {
    // Before version 4 one block per complemented CT-e with its components; from version 4 on one block
    // that carries only the complemented key.
    return std::string("SELECT ID_CTE, CHAVE_467, CHCTE_1414, ID_CTE_COMPLEMENTO") + kChave +
           " FROM (SELECT K.ID_CTE, K.CHAVE_ACESSO chave_467, NULL chCTE_1414, K.ID_CTE_COMPLEMENTO, 0 ORDEM"
           " FROM DURNA_FIS.CTE_COMPLEMENTO K JOIN DURNA_FIS.CTE C ON C.ID_CTE = K.ID_CTE"
           " WHERE K.ID_CTE " +
           ctes +
           " AND C.TIPO_CTE = 1 AND NVL(C.VERSAO_MODAL, '0') < '4'"
           " UNION ALL"
           " SELECT C.ID_CTE, NULL, C.CHAVE_CTE_COMPLEMENTADO, 0, 1 FROM DURNA_FIS.CTE C"
           " WHERE C.ID_CTE " +
           ctes +
           " AND C.TIPO_CTE = 1 AND C.CHAVE_CTE_COMPLEMENTADO IS NOT NULL"
           " AND NVL(C.VERSAO_MODAL, '0') >= '4')"
           " ORDER BY ID_CTE, ORDEM, ID_CTE_COMPLEMENTO";
}

// Rows are tied to a complement, not directly to a CT-e: the first column matches the key that
// Complemento returns last. The subquery turns the CT-e filter into complement ids. Tag numbers
// 471 and 472 also occur in the header with other names, so only the whole alias identifies a
// field.
std::string ComplementoComponentes(const std::string& ctes) {
    return "SELECT K.ID_CTE_COMPLEMENTO, SUBSTR(M.NOME, 1, 15) xNome_471, " + Num("K.VALOR") +
           " vComp_472, K.ID_CTE_COMPLEMENTO_COMPONENTE" + kChave +
           " FROM DURNA_FIS.CTE_COMPLEMENTO_COMPONENTE K"
           " JOIN DURNA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = K.CODIGO_MATERIAL"
           " WHERE K.ID_CTE_COMPLEMENTO IN (SELECT CC.ID_CTE_COMPLEMENTO FROM DURNA_FIS.CTE_COMPLEMENTO CC"
           " WHERE CC.ID_CTE " +
           ctes + ") ORDER BY K.ID_CTE_COMPLEMENTO, K.ID_CTE_COMPLEMENTO_COMPONENTE";
}

std::string ValePedagio(const std::string& ctes) {
    // Padding restores leading zeros lost in storage: 1234567000195, with 13 digits, becomes
    // 01234567000195. It must follow Digitos, otherwise punctuation would count towards the 14
    // places.
    auto cnpj = [](const std::string& x) { return "LPAD(" + Digitos(x) + ", 14, '0')"; };
    return "SELECT VP.ID_CTE, " + cnpj("VP.CNPJ_FORNECEDOR") +
           " CNPJForn_1002, VP.NUMERO_COMPRA nCompra_1003, " + cnpj("VP.CNPJ_PAGADOR") +
           " CNPJPg_1004, VP.ID_CTE_VALE_PEDAGIO" + kChave +
           " FROM DURNA_FIS.CTE_VALE_PEDAGIO VP JOIN DURNA_FIS.CTE C ON C.ID_CTE = VP.ID_CTE"
           " WHERE VP.ID_CTE " +
           ctes + " AND C.TIPO_CTE IN (0, 3) AND " + Versao(L200, "C.VERSAO_MODAL") +
           " ORDER BY VP.ID_CTE, VP.ID_CTE_VALE_PEDAGIO";
}

// The subquery counts the CT-e's vehicles with a lower id and keeps those with fewer than four
// before them. With ids 10 to 14 the counts are 0 to 4, so 14 is dropped even if it is a trailer;
// sorting happens after that choice. In the fallback layout the vehicle columns are filled. In
// 3.00 and 4.00 they are null and the plate travels as an observation, with 'PLACA' in xCampo_89
// and the plate in xTexto_90.
std::string Veiculos(const std::string& ctes) {
    const std::string l200 = Versao(L200, "C.VERSAO_MODAL");
    // Owner data accompanies only vehicles of property type 'T'; on other rows these columns are
    // null.
    const std::string terceiro = l200 + " AND X.TIPO_PROPRIEDADE = 'T'";
    auto v = [&](const std::string& x) { return Quando(l200, x); };
    auto t = [&](const std::string& x) { return Quando(terceiro, x); };
    // Wheel type '00' marks a trailer (1), the rest are 0. The same text gives tpVeic_339 and, in
    // descending order, the sort, so the value sent and the row order cannot diverge.
    const std::string tpVeic = "CASE WHEN X.TIPO_RODADO = '00' THEN 1 ELSE 0 END";
    // the first four vehicles of each CT-e, trailers first
    return "SELECT X.ID_CTE, " + v("X.CODIGO_INTERNO") + " cInt_332, " +
           v("LPAD(" + Digitos("X.RENAVAM") + ", 9, '0')") + " renavam_333, " + v("X.PLACA") +
           " placa_334, " + v("TO_CHAR(X.TARA)") + " tara_335, " + v("TO_CHAR(X.CAPACIDADE_KG)") +
           " capKG_336, " + v("TO_CHAR(X.CAPACIDADE_M3)") + " capM3_337, " + v("X.TIPO_PROPRIEDADE") +
           " tpProp_338, " + v("TO_CHAR(" + tpVeic + ")") + " tpVeic_339, " + v("X.TIPO_RODADO") +
           " tpRod_340, " + v("X.TIPO_CARROCERIA") + " tpCar_341, " + v("X.UF") + " uf_342, " +
           t("X.PROP_CPF") + " CPF_344, " + t("X.PROP_CNPJ") + " CNPJ_345, " + t("X.PROP_RNTRC") +
           " RNTRC_346, " + t("X.PROP_NOME") + " xNome_347, " + t("X.PROP_IE") + " IE_348, " +
           t("X.PROP_UF") + " UF_349, " + t("'2'") + " tpProp_350, CASE WHEN NOT (" + l200 +
           ") THEN 'PLACA' END xCampo_89, CASE WHEN NOT (" + l200 +
           ") THEN X.PLACA END xTexto_90,"
           " X.ID_CTE_VEICULO" +
           kChave +
           " FROM DURNA_FIS.CTE_VEICULO X JOIN DURNA_FIS.CTE C ON C.ID_CTE = X.ID_CTE"
           " WHERE X.ID_CTE " +
           ctes +
           " AND C.TIPO_CTE IN (0, 3) AND (SELECT COUNT(*) FROM DURNA_FIS.CTE_VEICULO A"
           " WHERE A.ID_CTE = X.ID_CTE AND A.ID_CTE_VEICULO < X.ID_CTE_VEICULO) < 4"
           " ORDER BY X.ID_CTE, " +
           tpVeic + " DESC, X.ID_CTE_VEICULO";
}

// Follows the pattern of Veiculos: name and CPF in the fallback layout, and in 3.00 and 4.00 an
// observation with 'MOTORISTA' in xCampo_89 and the name in xTexto_90. Exactly one of the two
// pairs applies to a row. The CPF is padded to 11 digits, so 1234567890 becomes 01234567890. All
// drivers are returned, with no limit like that on vehicles.
std::string Motoristas(const std::string& ctes) {
    const std::string l200 = Versao(L200, "C.VERSAO_MODAL");
    return "SELECT M.ID_CTE, " + Quando(l200, "M.NOME") + " xNome_354, " +
           Quando(l200, "LPAD(" + Digitos("M.CPF") + ", 11, '0')") + " CPF_355, CASE WHEN NOT (" + l200 +
           ") THEN 'MOTORISTA' END xCampo_89, CASE WHEN NOT (" + l200 +
           ") THEN M.NOME END xTexto_90, M.ID_CTE_MOTORISTA" + kChave +
           " FROM DURNA_FIS.CTE_MOTORISTA M JOIN DURNA_FIS.CTE C ON C.ID_CTE = M.ID_CTE"
           " WHERE M.ID_CTE " +
           ctes + " AND C.TIPO_CTE IN (0, 3) ORDER BY M.ID_CTE, M.ID_CTE_MOTORISTA";
}

// One row per role and address: a company that is both sender and recipient appears under each,
// and one with two addresses gives two rows.
std::string EmailDestinatarios(const std::string& ctes) {
    auto parte = [&](const char* papel, const char* coluna, const char* condicao) {
        // The test on TIPO has to stay in the ON clause. There, a party without an 'FA' address
        // still comes back, with a null EMAIL; moved to WHERE, it would remove that party from the
        // result.
        return std::string("SELECT '") + papel +
               "' ENTIDADE, E.ID_ENTIDADE, E.NOME, M.EMAIL, C.ID_CTE"
               " FROM DURNA_FIS.CTE C JOIN DURNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C." +
               coluna +
               " LEFT JOIN DURNA_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = E.ID_ENTIDADE AND M.TIPO = 'FA'"
               " WHERE C.ID_CTE " +
               ctes + condicao;
    };
    // The taker is added only when it is another party (4), since otherwise it is one already
    // named in the CT-e. The sort goes by position, as it applies to the whole union: 5 is ID_CTE,
    // 1 the role and 2 the entity id, so reordering the columns in `parte` means changing these
    // numbers too.
    return parte("Remetente", "ID_ENTIDADE_REMETENTE", "") + " UNION ALL " +
           parte("Destinatário", "ID_ENTIDADE_DESTINATARIO", "") + " UNION ALL " +
           parte("Tomador", "ID_ENTIDADE_TOMADOR", " AND C.TOMADOR = 4") + " ORDER BY 5, 1, 2";
}

} // namespace tagscte
