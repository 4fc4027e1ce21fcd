#include "edoc/nfce/TagsNFCeSQL.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace tagsnfce {

namespace {

std::string ValorNFCe(const std::string& x, int casas = 2) {
    return "DURNA_PDV.FORMAT_VALOR_NFCE(" + x + ", " + std::to_string(casas) + ")";
}

// The ICMS codes most items have.
constexpr const char* kCstComunsNFCe[] = {"000", "020", "040", "060", "102", "500"};

// A CASE over the ICMS code `coluna` giving `resposta(code)` for each of `codigos` and null for a null or
// another code. Not as IN: the engine builds an index of an IN list of more than two values at every run of
// the statement, which costs more than comparing an item's code with the list's one by one; the codes most
// items have come first, each with its answer, so that most items are answered in a comparison or two.
template <class Resposta>
std::string CasoDaListaNFCe(const std::string& coluna, const std::vector<std::string>& codigos,
                            Resposta resposta) {
    auto naLista = [&](const std::string& c) {
        return std::find(codigos.begin(), codigos.end(), c) != codigos.end();
    };
    auto comum = [](const std::string& c) {
        return std::find(std::begin(kCstComunsNFCe), std::end(kCstComunsNFCe), c) != std::end(kCstComunsNFCe);
    };
    std::string s = "CASE " + coluna;
    for (const char* c : kCstComunsNFCe)
        s += std::string(" WHEN '") + c + "' THEN " + (naLista(c) ? resposta(c) : "NULL");
    for (const std::string& c : codigos)
        if (!comum(c))
            s += " WHEN '" + c + "' THEN " + resposta(c);
    return s + " END";
}

// Whether the ICMS code `coluna` is one of `codigos` (unknown for a null or another code).
std::string NaListaNFCe(const std::string& coluna, const std::vector<std::string>& codigos) {
    return CasoDaListaNFCe(coluna, codigos, [](const std::string&) { return std::string("1"); }) + " = 1";
}

// The last two characters of the ICMS code `coluna` when it is one of `codigos`, written in the statement
// for each code so that no text function runs for an item.
std::string FimDaListaNFCe(const std::string& coluna, const std::vector<std::string>& codigos) {
    return CasoDaListaNFCe(coluna, codigos, [](const std::string& c) { return "'" + c.substr(1, 2) + "'"; });
}

// Whether `coluna` has a value that is none of `codigos`; `primeiros`, codes outside them that most items
// have, are compared first.
std::string ForaDaListaNFCe(const std::string& coluna, const std::vector<std::string>& primeiros,
                            const std::vector<std::string>& codigos) {
    std::string s = "(" + coluna + " IS NOT NULL AND CASE " + coluna;
    for (const std::string& c : primeiros)
        s += " WHEN '" + c + "' THEN 1";
    for (const std::string& c : codigos)
        s += " WHEN '" + c + "' THEN 0";
    return s + " ELSE 1 END = 1)";
}

std::string EmListaNFCe(const std::string& coluna, char lista) {
    return NaListaNFCe(coluna, ListaCST(lista));
}

// The terms of the note's total: the goods less the discounts, plus the ST, the surcharges and the IPI.
const std::vector<std::pair<char, const char*>> kTermosTotalNFCe = {
    {'+', "VALOR_BRUTO"},   {'-', "VALOR_DESCONTO"},  {'-', "VALOR_DESCONTO_VENDA"},
    {'+', "ICMS_ST_VALOR"}, {'+', "VALOR_ACRESCIMO"}, {'+', "VALOR_ACRESCIMO_VENDA"},
    {'+', "IPI_VALOR"}};

// The items' sum of item columns added ('+') or taken away ('-'), 0 without items: an item lacking one of
// the columns counts for none of them, as in the sum of each item's result, and the arithmetic is done on
// the sums rather than on every item. Most often every item has them all, and the sums are the columns'
// own, which the other totals share; only otherwise are the items read again, summed without those. The
// check takes in the note's total's columns as well, so that one count serves every sum of them.
std::string SomaItensNFCe(const std::vector<std::pair<char, const char*>>& termos) {
    auto todas = [&](const char* item, const std::vector<std::pair<char, const char*>>& colunas) {
        std::string s;
        for (const auto& [sinal, coluna] : colunas)
            s += std::string(s.empty() ? "" : " AND ") + item + "." + coluna + " IS NOT NULL";
        return s;
    };
    auto soma = [&](const char* item, const std::string& condicao) {
        std::string s;
        for (const auto& [sinal, coluna] : termos) {
            if (!s.empty())
                s += std::string(" ") + sinal + " ";
            s += condicao.empty() ? std::string("SUM(") + item + "." + coluna + ")"
                                  : "SUM(CASE WHEN " + condicao + " THEN " + item + "." + coluna + " END)";
        }
        return "NVL(" + s + ", 0)";
    };
    if (termos.size() == 1)
        return soma("I", "");
    auto verificadas = kTermosTotalNFCe;
    for (const auto& termo : termos)
        if (std::none_of(verificadas.begin(), verificadas.end(),
                         [&](const auto& v) { return std::string_view(v.second) == termo.second; }))
            verificadas.push_back(termo);
    return "CASE WHEN COUNT(CASE WHEN " + todas("I", verificadas) + " THEN 1 END) = COUNT(*) THEN " +
           soma("I", "") + " ELSE (SELECT " + soma("S", todas("S", termos)) +
           " FROM DURNA_PDV.CUPOM_ITEM S WHERE S.ID_CUPOM = :P_ID_CUPOM) END";
}

// Kind NFCE, or an NF-e in layout 3.10 or 4.00.
constexpr const char* kNFCeOuLayout = "(:PTIPO_ENVIO = 'NFCE' OR :PVERSAO_XML_NFE IN ('3.10', '4.00'))";

// Card brands by the first pattern the operator's (else the administrator's) name matches.
std::string BandeiraNFCe() {
    static const std::pair<const char*, const char*> bandeiras[] = {
        {"%VISA%", "01"},        {"%MASTERCARD%", "02"},  {"%AMERICAN%EXPRESS%", "03"},
        {"%SOROCRED%", "04"},    {"%DINERS%CLUB%", "05"}, {"%ELO%", "06"},
        {"%HIPERCARD%", "07"},   {"%AURA%", "08"},        {"%CABAL%", "09"},
        {"%ALELO%", "10"},       {"%BANES CARD%", "11"},  {"%CALCARD%", "12"},
        {"%CREDZ%", "13"},       {"%DISCOVER%", "14"},    {"%GOODCARD%", "15"},
        {"%GREENCARD%", "16"},   {"%HIPER%", "17"},       {"%JCB%", "18"},
        {"%MAIS%", "19"},        {"%MAXVAN%", "20"},      {"%POLICARD%", "21"},
        {"%REDECOMPRAS%", "22"}, {"%SODEXO%", "23"},      {"%VALECARD%", "24"},
        {"%VEROCHEQUE%", "25"},  {"%VR%", "26"},          {"%TICKET%", "27"}};
    std::string s = "CASE";
    for (const auto& [padrao, codigo] : bandeiras)
        s += std::string(" WHEN UPPER(NVL(NVL(OP.DESCRICAO, R.OPERADORA), R.ADMINISTRADORA)) LIKE '") +
             padrao + "' THEN '" + codigo + "'";
    return s + " ELSE '99' END";
}

constexpr const char* kReformaNFCe = ":REFORMA_TRIBUTARIA_ATIVA = 1";

// A government body's purchase under the tax reform.
constexpr const char* kCompraGovernamentalNFCe = "(:REFORMA_TRIBUTARIA_ATIVA = 1 AND CLI.TPENTEGOV > 0)";

// The item's tax-reform group: rates with 4 decimals, values with 2.
std::string ReformaItemNFCe() {
    auto campo = [](const std::string& valor, const char* nome) {
        return std::string(" CASE WHEN ") + kReformaNFCe + " THEN " + valor + " END " + nome + ",";
    };
    auto aliquota = [&](const char* coluna, const char* nome) {
        return campo(ValorNFCe(std::string("I.") + coluna, 4), nome);
    };
    auto valor = [&](const char* coluna, const char* nome) {
        return campo(ValorNFCe(std::string("I.") + coluna), nome);
    };
    const std::string classificacao =
        "(SELECT T.CODIGO FROM DURNA_PDV.CCLASSTRIB T WHERE T.ID_CCLASSTRIB = I.ID_CCLASSTRIB)";
    std::string s = campo("I.CST_IBS_CBS", "CST_UB13") + campo(classificacao, "cClassTrib_UB14") +
                    valor("BASE_CALCULO_IBS_CBS", "vBC_UB16");
    s += aliquota("ALIQUOTA_IBS_UF", "pIBSUF_UB18") + aliquota("PERC_DIFERIMENTO_IBS_UF", "pDif_UB22") +
         valor("VALOR_DIFERIMENTO_IBS_UF", "vDif_UB23") + valor("VALOR_IBS_UF_DEVOLVIDO", "vDevTrib_UB25") +
         aliquota("ALIQUOTA_REDUCAO_IBS_UF", "pRedAliq_UB27") +
         aliquota("ALIQUOTA_EFETIVA_IBS_UF", "pAliqEfet_UB28") + valor("VALOR_IBS_UF", "vIBSUF_UB35");
    // The municipal value is the municipal IBS alone, as its total is.
    s += aliquota("ALIQUOTA_IBS_MUN", "pIBSMun_UB37") + aliquota("PERC_DIFERIMENTO_IBS_MUN", "pDif_UB41") +
         valor("VALOR_DIFERIMENTO_IBS_MUN", "vDif_UB42") + valor("VALOR_IBS_MUN_DEVOLVIDO", "vDevTrib_UB44") +
         aliquota("ALIQUOTA_REDUCAO_IBS_MUN", "pRedAliq_UB46") +
         aliquota("ALIQUOTA_EFETIVA_IBS_MUN", "pAliqEfet_UB47") + valor("VALOR_IBS_MUN", "vIBSMun_UB54");
    s += aliquota("ALIQUOTA_CBS", "pCBS_UB56") + aliquota("PERC_DIFERIMENTO_CBS", "pDif_UB60") +
         valor("VALOR_DIFERIMENTO_CBS", "vDif_UB61") + valor("VALOR_CBS_DEVOLVIDO", "vDevTrib_UB63") +
         aliquota("ALIQUOTA_REDUCAO_CBS", "pRedAliq_UB65") +
         aliquota("ALIQUOTA_EFETIVA_CBS", "pAliqEfet_UB66") + valor("VALOR_CBS", "vCBS_UB67");
    s += campo("I.CST_IBS_CBS", "CSTReg_UB69") + campo(classificacao, "cClassTribReg_UB70") +
         aliquota("ALIQUOTA_EFETIVA_IBS_UF", "pAliqEfetRegIBSUF_UB71") +
         valor("VALOR_IBS_UF", "vTribRegIBSUF_UB72") +
         aliquota("ALIQUOTA_EFETIVA_IBS_MUN", "pAliqEfetRegIBSMun_UB72a") +
         valor("VALOR_IBS_MUN", "vTribRegIBSMun_UB72b") +
         aliquota("ALIQUOTA_EFETIVA_CBS", "pAliqEfetRegCBS_UB72c") + valor("VALOR_CBS", "vTribRegCBS_UB72d");
    auto governo = [&](const char* coluna, const char* nome, int casas) {
        return std::string(" CASE WHEN ") + kCompraGovernamentalNFCe + " THEN " +
               ValorNFCe(std::string("I.") + coluna, casas) + " END " + nome + ",";
    };
    s += governo("ALIQUOTA_IBS_UF_GOV", "pAliqIBSUF_UB82b", 4) +
         governo("VALOR_IBS_UF_GOV", "vTribIBSUF_UB82c", 2) +
         governo("ALIQUOTA_IBS_MUN_GOV", "pAliqIBSMun_UB82d", 4) +
         governo("VALOR_IBS_MUN_GOV", "vTribIBSMun_UB82e", 2) +
         governo("ALIQUOTA_CBS_GOV", "pAliqCBS_UB82f", 4) + governo("VALOR_CBS_GOV", "vTribCBS_UB82g", 2);
    return s + campo(ValorNFCe("I.VALOR_TOTAL + I.VALOR_IBS + I.VALOR_CBS"), "vItem_VB01");
}

// The totals of the tax reform's groups and the note's total with them.
std::string ReformaTotaisNFCe() {
    static const std::pair<const char*, const char*> somas[] = {{"BASE_CALCULO_IBS_CBS", "vBCIBSCBS"},
                                                                {"VALOR_DIFERIMENTO_IBS_UF", "vDif_W38"},
                                                                {"VALOR_IBS_UF_DEVOLVIDO", "vDevTrib_W39"},
                                                                {"VALOR_IBS_UF", "vIBSUF_W41"},
                                                                {"VALOR_DIFERIMENTO_IBS_MUN", "vDif_W43"},
                                                                {"VALOR_IBS_MUN_DEVOLVIDO", "vDevTrib_W44"},
                                                                {"VALOR_IBS_MUN", "vIBSMun_W46"},
                                                                {"VALOR_IBS", "vIBS_W47"},
                                                                {"VALOR_DIFERIMENTO_CBS", "vDif_W53"},
                                                                {"VALOR_CBS_DEVOLVIDO", "vDevTrib_W54"},
                                                                {"VALOR_CBS", "vCBS_W56"}};
    std::string s;
    for (const auto& [coluna, nome] : somas)
        s += std::string(" CASE WHEN ") + kReformaNFCe + " THEN " +
             ValorNFCe(std::string("NVL(SUM(I.") + coluna + "), 0)") + " END " + nome + ",";
    auto termos = kTermosTotalNFCe;
    termos.insert(termos.end(), {{'+', "VALOR_IBS"}, {'+', "VALOR_CBS"}});
    return s + " " + ValorNFCe(SomaItensNFCe(termos)) + " vNFTot_W60,";
}

// The payment has a TEF operation of the kind.
std::string OperacaoTefNFCe(const char* tipo) {
    return std::string(
               "EXISTS (SELECT 1 FROM DURNA_PDV.CUPOM_RECEBIMENTO_TEF T WHERE T.ID_CUPOM_RECEBIMENTO ="
               " R.ID_CUPOM_RECEBIMENTO AND T.TIPO_OPERACAO = '") +
           tipo + "')";
}

// The CPF/CNPJ that received a card payment: the operator's entity's; else that of the highest entity of an
// operator of the sale's card network whose description holds the card administrator's name; else the CNPJ
// the TEF reply named.
std::string CnpjOperadoraNFCe() {
    return "COALESCE(DURNA_PDV.SO_NUMERO(EOP.CPF_CNPJ), (SELECT DURNA_PDV.SO_NUMERO(E2.CPF_CNPJ)"
           " FROM DURNA_VEN.ENTIDADE E2 WHERE E2.ID_ENTIDADE = (SELECT MAX(O2.ID_ENTIDADE)"
           " FROM DURNA_PDV.OPERADORA_CARTAO O2 WHERE O2.REDE = (SELECT MAX(T.REDE)"
           " FROM DURNA_PDV.CUPOM_RECEBIMENTO_TEF T WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO"
           " AND T.TIPO_OPERACAO = 'CRT') AND UPPER(O2.DESCRICAO) LIKE '%' || UPPER(R.ADMINISTRADORA) || "
           "'%')),"
           " R.CNPJ_OPERADORA)";
}

} // namespace

const char* const ReformaTributariaAtiva =
    "SELECT DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO.REFORMA_TRIBUTARIA_ATIVA(TRUNC(C.DATA_EMISSAO)) ATIVA"
    " FROM DURNA_PDV.CUPOM C WHERE C.ID_CUPOM = :P_ID_CUPOM";

namespace {

// An item's discounts, and its surcharges, that do not cancel out: compared without adding them up.
std::string DescontoNFCe() {
    return "I.VALOR_DESCONTO <> -I.VALOR_DESCONTO_VENDA";
}
std::string AcrescimoNFCe() {
    return "I.VALOR_ACRESCIMO <> -I.VALOR_ACRESCIMO_VENDA";
}

// The Simples Nacional codes an item carries as its CSOSN.
const std::vector<std::string>& CsosnNFCe() {
    static const std::vector<std::string> codigos = {"101", "102", "201", "202", "500", "900"};
    return codigos;
}

// A group of the items' columns and what an item (I) has when it fills some of them.
struct CondicaoGrupoNFCe {
    GrupoItensNFCe grupo;
    std::string condicao;
};

const std::vector<CondicaoGrupoNFCe>& CondicoesGrupos() {
    // 201 and 202, the MVA margin's codes, are in list C.
    static const std::vector<CondicaoGrupoNFCe> grupos = {
        {{"ST_ITENS", &ItensNFCe::st}, EmListaNFCe("I.ICMS_CST", 'C')},
        {{"SIMPLES_ITENS", &ItensNFCe::simples}, NaListaNFCe("I.ICMS_CST", CsosnNFCe())},
        {{"DESONERACAO_ITENS", &ItensNFCe::desoneracao}, "I.VALOR_DESONERACAO_BENEFICIO > 0"},
        {{"POR_UNIDADE_ITENS", &ItensNFCe::porUnidade}, "I.PIS_CST = '03' OR I.COFINS_CST = '03'"},
        {{"CEST_ITENS", &ItensNFCe::cest}, "I.CODIGO_CEST IS NOT NULL"},
        {{"BENEFICIO_ITENS", &ItensNFCe::beneficio}, "I.CODIGO_BENEFICIO_ICMS IS NOT NULL"},
        {{"DESCONTO_ITENS", &ItensNFCe::desconto}, DescontoNFCe()},
        {{"ACRESCIMO_ITENS", &ItensNFCe::acrescimo}, AcrescimoNFCe()}};
    return grupos;
}

} // namespace

const std::vector<GrupoItensNFCe>& GruposItens() {
    static const std::vector<GrupoItensNFCe> grupos = [] {
        std::vector<GrupoItensNFCe> g;
        for (const auto& c : CondicoesGrupos())
            g.push_back(c.grupo);
        return g;
    }();
    return grupos;
}

std::vector<std::string> ListaCST(char lista) {
    static const std::vector<std::string> E = {"000", "010", "020", "030", "040", "041", "050", "051", "060",
                                               "070", "090", "100", "110", "120", "130", "140", "141", "150",
                                               "151", "160", "170", "190", "200", "210", "220", "230", "240",
                                               "241", "250", "251", "260", "270", "290"};
    switch (lista) {
    case 'A':
        return {"000", "010", "020", "051", "070", "090", "100", "110", "120", "151",
                "170", "190", "200", "210", "220", "251", "270", "290", "900"};
    case 'B':
        return {"010", "030", "070", "090", "110", "130", "170", "190",
                "201", "202", "210", "230", "270", "290", "900"};
    case 'C':
        return {"010", "030", "070", "110", "130", "170", "190",
                "201", "202", "210", "230", "270", "290", "900"};
    case 'D':
        return {"020", "051", "070", "090", "120", "151", "170", "190", "220", "251", "270", "290", "900"};
    case 'E':
        return E;
    case 'F': {
        std::vector<std::string> f = E;
        f.insert(f.end(), {"101", "102", "201", "202", "500", "900"});
        return f;
    }
    case 'G':
        return {"020", "030", "040", "041", "050", "070", "090", "120", "130", "140", "141",
                "150", "170", "190", "220", "230", "240", "241", "250", "270", "290"};
    case 'H': {
        std::vector<std::string> h;
        for (const char* fim : {"30", "40", "41", "51"})
            for (char d = '0'; d <= '8'; ++d)
                h.push_back(d + std::string(fim));
        return h;
    }
    default:
        return {};
    }
}

// The consumer's address, from the receipt's rural property when it has one, else from the customer the
// receipt was sold to; none for an anonymous consumer.
std::string EnderecoConsumidorNFCe(const std::string& consumidor) {
    const struct {
        const char* propriedade;
        const char* cliente;
        const char* nome;
    } campos[] = {{"TRIM(PR.ENDERECO)", "TRIM(CLI.ENDERECO)", "XLGR_E06"},
                  {"NVL(TRIM(PR.NUMERO), 'S/N')", "NVL(TRIM(CLI.NUMERO), 'S/N')", "NRO_E07"},
                  {"PR.BAIRRO", "CLI.BAIRRO", "XBAIRRO_E09"},
                  {"CIDR.CODIGO_IBGE", "CID.CODIGO_IBGE", "CMUN_E10"},
                  {"INITCAP(CIDR.NOME)", "INITCAP(CID.NOME)", "XMUN_E11"},
                  {"CIDR.UF", "CID.UF", "UF_E12"},
                  {"REPLACE(PR.CEP, '-', '')", "REPLACE(CLI.CEP, '-', '')", "CEP_E13"},
                  {"'1058'", "'1058'", "CPAIS_E14"},
                  {"'BRASIL'", "'BRASIL'", "XPAIS_E15"},
                  {"SUBSTR(LPAD(DURNA_PDV.SO_NUMERO(PR.FONE), 12, '0'), 2, 11)",
                   "SUBSTR(LPAD(DURNA_PDV.SO_NUMERO(CLI.FONE), 12, '0'), 2, 11)", "FONE_E16"}};
    std::string s;
    for (const auto& c : campos)
        s += std::string(" CASE WHEN ") + consumidor +
             " THEN CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN " + c.propriedade + " ELSE " +
             c.cliente + " END END " + c.nome + ",";
    return s;
}

std::string Cabecalho(bool nativo) {
    const std::string nfce = "(:PTIPO_ENVIO = 'NFCE')";
    const std::string anonimo = "(C.CPF IS NULL OR C.CPF = '00000000000')";
    // An identified consumer who is one of the company's customers or buys for a rural property.
    const std::string consumidor =
        "(NOT " + anonimo + " AND (CLI.CODIGO_CLIENTE IS NOT NULL OR PR.ID_PROPRIEDADE_RURAL IS NOT NULL))";
    // The receipt's own state registration, else the customer's; none without digits (exempt).
    const std::string ieDestinatario = "NVL(NULLIF(DURNA_PDV.SO_NUMERO(C.INSCRICAO_ESTADUAL), ''),"
                                       " NULLIF(DURNA_PDV.SO_NUMERO(CLI.INSCRICAO_ESTADUAL), ''))";
    // A producer buying for a rural property is identified by the property's CNPJ.
    const std::string cnpjPropriedade = "NULLIF(DURNA_PDV.SO_NUMERO(PR.CNPJ), '')";
    return "SELECT :PTIPO_ENVIO || C.CHAVE_ACESSO ID_A03,"
           " CASE WHEN :PTIPO_ENVIO = 'NFE' THEN P.VERSAO_XML ELSE P.VERSAO_XML_NFCE END VERSAO_A02,"
           " SUBSTR(E.CODIGO_MUNICIPIO_IBGE, 1, 2) CUF_B02,"
           " NVL(C.SENHA_CHAVE_ACESSO, TO_CHAR(C.ID_CUPOM)) CNF_B03,"
           // The nature with the largest total, the first text among equal ones, from one grouping of the
           // items rather than a second one for the largest total.
           " (SELECT SUBSTR(CODIGO_NATUREZA_OPERACAO || ' ' || DESCRICAO_NATUREZA_OPERACAO, 1, 60)"
           " FROM DURNA_PDV.CUPOM_ITEM WHERE ID_CUPOM = :P_ID_CUPOM"
           " GROUP BY CODIGO_NATUREZA_OPERACAO, DESCRICAO_NATUREZA_OPERACAO HAVING SUM(VALOR_TOTAL) IS NOT "
           "NULL"
           " ORDER BY SUM(VALOR_TOTAL) DESC, 1 FETCH FIRST 1 ROWS ONLY) NATOP_B04,"
           " CASE WHEN :PVERSAO_XML_NFE = '3.10' THEN DURNA_PDV.RETORNA_FORMA_PGTO_NFCE(C.ID_CUPOM) END "
           "INDPAG_B05,"
           " C.CODIGO_MODELO_DOCUMENTO MOD_B06,"
           " CASE WHEN " +
           nfce +
           " THEN C.SERIE ELSE C.SERIE_NFE END SERIE_B07,"
           " CASE WHEN " +
           nfce +
           " THEN C.NUMERO_CUPOM ELSE C.NUMERO_DOCUMENTO END NNF_B08,"
           " CASE WHEN " +
           kNFCeOuLayout +
           " THEN DURNA_PDV.FORMAT_DATE_NFCE(C.DATA_EMISSAO) END DHEMI_B09,"
           " CASE WHEN NOT " +
           kNFCeOuLayout +
           " THEN TO_CHAR(C.DATA_EMISSAO, 'YYYY-MM-DD') || 'T' ||"
           " TO_CHAR(C.DATA_EMISSAO, 'HH24:MI:SS') END DEMI_B09,"
           " 1 TPNF_B11,"
           " CASE WHEN " +
           kNFCeOuLayout +
           " THEN 1 END IDDEST_B11A,"
           " E.CODIGO_MUNICIPIO_IBGE CMUNFG_B12,"
           " CASE WHEN " +
           nfce +
           " THEN 4 ELSE 1 END TPIMP_B21,"
           " C.TIPO_EMISSAO_NFCE TPEMIS_B22,"
           " SUBSTR(C.CHAVE_ACESSO, 44, 1) CDV_B23,"
           " P.IDENTIFICACAO_AMBIENTE_NFCE TPAMB_B24,"
           " 1 FINNFE_B25,"
           " CASE WHEN " +
           kNFCeOuLayout +
           " THEN 1 END INDFINAL_B25A,"
           " CASE WHEN " +
           kNFCeOuLayout +
           " THEN 1 END INDPRES_B25B,"
           // A sale through an intermediary says so from the gates of NT 2020.006 on; a receipt is always
           // a sale in person (1).
           " CASE WHEN :GATE_B25C = 1 AND " +
           kNFCeOuLayout +
           " THEN NVL(CP.UTILIZA_INTERMEDIADOR, 0) END indIntermed_B25c,"
           " 0 PROCEMI_B26,"
           " 0 VERPROC_B27," +
           (nativo ? std::string(" CASE WHEN ") + kCompraGovernamentalNFCe +
                         " THEN CLI.TPENTEGOV END tpEnteGov_B32,"
                         " CASE WHEN " +
                         kCompraGovernamentalNFCe + " THEN " + ValorNFCe("CLI.REDUTOR_TPENTE", 4) +
                         " END pRedutor_B33,"
                         " CASE WHEN " +
                         kCompraGovernamentalNFCe + " THEN CLI.TIPO_OPER_TPENTE END tpOperGov_B34,"
                   : std::string()) +
           " LPAD(DURNA_PDV.SO_NUMERO(E.CGC), 14, '0') CNPJ_C02,"
           " E.RAZAO_SOCIAL XNOME_C03, E.NOME_FANTASIA XFANT_C04,"
           " E.ENDERECO XLGR_C06, NVL(TRIM(E.NUMERO), 'SN') NRO_C07, E.BAIRRO XBAIRRO_C09,"
           " E.CODIGO_MUNICIPIO_IBGE CMUN_C10, E.CIDADE XMUN_C11, E.UF UF_C12, REPLACE(E.CEP, '-', '') "
           "CEP_C13,"
           " '1058' CPAIS_C14, 'BRASIL' XPAIS_C15,"
           " SUBSTR(LPAD(DURNA_PDV.SO_NUMERO(E.FONE), 12, '0'), 2, 11) FONE_C16,"
           " DURNA_PDV.SO_NUMERO(E.INSCRICAO_ESTADUAL) IE_C17,"
           " E.REGIME_TRIBUTARIO CRT_C21,"
           // A foreign customer's document is not a Brazilian CPF or CNPJ.
           " CASE WHEN " +
           cnpjPropriedade + " IS NOT NULL THEN CASE WHEN NVL(TRIM(C.CPF), ' ') <> ' ' THEN " +
           cnpjPropriedade +
           " END"
           " WHEN LENGTH(C.CPF) = 14 AND NVL(CLI.UF, ' ') <> 'EX' THEN C.CPF END CNPJ_E02,"
           " CASE WHEN " +
           cnpjPropriedade +
           " IS NULL AND LENGTH(C.CPF) < 14 AND C.CPF <> '00000000000' AND NVL(CLI.UF, ' ') <> 'EX'"
           " THEN C.CPF END CPF_E03,"
           " CASE WHEN C.CPF IS NULL THEN NULL WHEN C.CPF = '00000000000' THEN ' '"
           " WHEN P.IDENTIFICACAO_AMBIENTE_NFCE = 2 THEN CASE WHEN " +
           nfce +
           " THEN 'NFC-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'"
           " ELSE 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' END"
           " ELSE NVL(CLI.RAZAO_SOCIAL, C.NOME_CONSUMIDOR) END XNOME_E04," +
           EnderecoConsumidorNFCe(consumidor) + " CASE WHEN " + nfce + " THEN NULL ELSE " + ieDestinatario +
           " END IE_E17,"
           " CASE WHEN " +
           nfce +
           " THEN CASE WHEN P.VERSAO_XML_NFCE <> '3.00' THEN 9 END"
           " WHEN :PVERSAO_XML_NFE IN ('3.10', '4.00') AND NOT " +
           anonimo +
           " THEN CASE WHEN CLI.CODIGO_CLIENTE IS NULL OR CLI.TIPO_PESSOA IN ('E', 'F') THEN 9"
           " WHEN " +
           ieDestinatario +
           " IS NULL THEN 2 ELSE 1 END END INDIEDEST_E16A,"
           " CASE WHEN " +
           consumidor +
           " THEN NULLIF(TRIM(CLI.SUFRAMA), '') END ISUF_E18,"
           " C.OBSERVACOES INFCPL_Z03,"
           " CASE WHEN " +
           nfce +
           " AND P.VERSAO_XML_NFCE <> '3.10' THEN :VICMSDESON_W04A END VICMSDESON_W04A,"
           " P.CNPJ_RESP_TECNICO CNPJ_ZD02, P.NOME_RESP_TECNICO XCONTATO_ZD04, P.EMAIL_RESP_TECNICO "
           "EMAIL_ZD05,"
           " P.FONE_RESP_TECNICO FONE_ZD06,"
           " C.ID_CUPOM"
           " FROM DURNA_PDV.CUPOM C"
           " JOIN DURNA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
           " JOIN DURNA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
           " LEFT JOIN DURNA_PDV.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = "
           "C.SEQUENCIAL_CATEGORIA_PEDIDO"
           " LEFT JOIN DURNA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
           // The customer's city through its postal code, else by its name and state.
           " LEFT JOIN DURNA_FIN.CEP CEPC ON CEPC.CEP = CLI.CEP"
           " LEFT JOIN DURNA_FIN.CIDADE CID ON CID.ID_CIDADE = NVL(CEPC.ID_CIDADE, (SELECT MIN(X.ID_CIDADE)"
           " FROM DURNA_FIN.CIDADE X WHERE UPPER(X.NOME) = UPPER(CLI.CIDADE) AND X.UF = CLI.UF))"
           // The rural property's city through its postal code.
           " LEFT JOIN DURNA_PDV.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL"
           " LEFT JOIN DURNA_FIN.CEP CEPR ON CEPR.CEP = PR.CEP"
           " LEFT JOIN DURNA_FIN.CIDADE CIDR ON CIDR.ID_CIDADE = CEPR.ID_CIDADE"
           " WHERE C.ID_CUPOM = :P_ID_CUPOM";
}

std::string Totais(bool nativo) {
    const std::string layout4 = "NVL(:PVERSAO_XML_NFE, ' ') <> '3.10'";
    return "SELECT CASE WHEN NVL(SUM(I.ICMS_BASE_CALCULO), 0) = 0 OR (MAX(E.REGIME_TRIBUTARIO) = 1 AND"
           " MAX(CASE WHEN I.ICMS_CST = '900' THEN 1 ELSE 0 END) = 0) THEN '0.00' ELSE " +
           ValorNFCe("NVL(SUM(CASE WHEN " + EmListaNFCe("I.ICMS_CST", 'A') +
                     " THEN I.ICMS_BASE_CALCULO END), 0)") +
           " END VBC_W03, " +
           ValorNFCe("NVL(SUM(CASE WHEN " + EmListaNFCe("I.ICMS_CST", 'A') + " THEN I.ICMS_VALOR END), 0)") +
           " VICMS_W04, " +
           // Most items have no ST base, and a zero adds nothing: the list is compared only for one that has.
           ValorNFCe("NVL(SUM(CASE WHEN I.ICMS_ST_BASE_CALCULO <> 0 AND " + EmListaNFCe("I.ICMS_CST", 'B') +
                     " THEN I.ICMS_ST_BASE_CALCULO END), 0)") +
           " VBCST_W05, " + ValorNFCe("NVL(SUM(I.ICMS_ST_VALOR), 0)") + " VST_W06," + " CASE WHEN " +
           layout4 + " THEN '0.00' END VFCPST_W06A," + " CASE WHEN " + layout4 +
           " THEN '0.00' END VFCPSTRET_W06B," + " CASE WHEN " + layout4 + " THEN '0.00' END VFCP_W04H, " +
           ValorNFCe("NVL(SUM(I.VALOR_BRUTO), 0)") + " VPROD_W07, " +
           // The import tax is its own sum; the IPI is not an import tax.
           ValorNFCe("NVL(SUM(I.II_VALOR), 0)") + " VII_W11, " + ValorNFCe("NVL(SUM(I.IPI_VALOR), 0)") +
           " VIPI_W12, CASE WHEN " + layout4 + " THEN '0.00' END VIPIDEVOL_W12A, " +
           ValorNFCe("NVL(SUM(I.PIS_VALOR), 0)") + " VPIS_W13, " + ValorNFCe("NVL(SUM(I.COFINS_VALOR), 0)") +
           " VCOFINS_W14, " +
           ValorNFCe(SomaItensNFCe({{'+', "VALOR_ACRESCIMO"}, {'+', "VALOR_ACRESCIMO_VENDA"}})) +
           " VOUTRO_W15, " +
           ValorNFCe(SomaItensNFCe({{'+', "VALOR_DESCONTO"}, {'+', "VALOR_DESCONTO_VENDA"}})) +
           " VDESC_W10, " + ValorNFCe(SomaItensNFCe(kTermosTotalNFCe)) + " VNF_W16, " +
           ValorNFCe("NVL(SUM(CASE WHEN I.VALOR_APROXIMADO_TRIBUTOS > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS"
                     " ELSE I.VALOR_TOTAL_TRIBUTOS END), 0)") +
           " vTotTrib_W16a, " + ValorNFCe("NVL(SUM(I.VALOR_DESONERACAO_BENEFICIO), 0)") +
           " vICMSDeson_W04a, '0.00' VFRETE_W08, '0.00' VSEG_W09," +
           (nativo ? ReformaTotaisNFCe() : std::string()) +
           " 9 MODFRETE_X02, MAX(I.ID_CUPOM) ID_CUPOM"
           " FROM DURNA_PDV.CUPOM_ITEM I"
           " JOIN DURNA_PDV.CUPOM C ON C.ID_CUPOM = I.ID_CUPOM"
           " JOIN DURNA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
           " WHERE I.ID_CUPOM = :P_ID_CUPOM";
}

std::string Itens(const ItensNFCe& itens, bool nativo) {
    auto em = [](char lista) { return EmListaNFCe("I.ICMS_CST", lista); };
    // Columns that would be null on every item are left out: a null writes no line.
    auto se = [](bool com, const std::string& colunas) { return com ? colunas : std::string(); };
    const bool layout3 = itens.layout3;
    // CST 01 and 02 and any outside 01 to 04 and 06 to 09: any but 03, 04 and 06 to 09; with the value,
    // 03 too.
    const std::vector<std::string> semBase = {"03", "04", "06", "07", "08", "09"};
    const std::vector<std::string> semValor = {"04", "06", "07", "08", "09"};
    const std::vector<std::string> tributados = {"01", "02"};
    const std::string pisNormal = ForaDaListaNFCe("I.PIS_CST", tributados, semBase);
    const std::string pisValor = ForaDaListaNFCe("I.PIS_CST", tributados, semValor);
    const std::string cofinsNormal = ForaDaListaNFCe("I.COFINS_CST", tributados, semBase);
    const std::string cofinsValor = ForaDaListaNFCe("I.COFINS_CST", tributados, semValor);
    // The Simples Nacional codes with an ICMS credit.
    const std::string credito = NaListaNFCe("I.ICMS_CST", {"101", "201", "900"});
    const std::string pisPorUnidade = " CASE WHEN I.PIS_CST = '03' THEN I.QUANTIDADE END QBCPROD_Q10,"
                                      " CASE WHEN I.PIS_CST = '03' THEN " +
                                      ValorNFCe("I.PIS_VALOR") + " END VALIQPROD_Q11,";
    const std::string cofinsPorUnidade = " CASE WHEN I.COFINS_CST = '03' THEN " + ValorNFCe("I.QUANTIDADE") +
                                         " END QBCPROD_S09, CASE WHEN I.COFINS_CST = '03' THEN " +
                                         ValorNFCe("I.COFINS_VALOR") + " END VALIQPROD_S10,";
    return "SELECT " + std::string(layout3 ? "' '" : "I.CODIGO_BARRA") +
           " CEAN_I03,"
           " I.CODIGO_PRODUTO CPROD_I02,"
           // The receipt's lowest sequence, read once rather than for every row.
           " CASE WHEN :AMBIENTE = 'H' AND I.SEQUENCIAL_INS = (SELECT MIN(Y.SEQUENCIAL_INS)"
           " FROM DURNA_PDV.CUPOM_ITEM Y WHERE Y.ID_CUPOM = :P_ID_CUPOM)"
           " THEN 'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'"
           " ELSE I.DESCRICAO END XPROD_I04,"
           // An NCM of 8 characters without dots is already as sent.
           " CASE WHEN I.CODIGO_NCM = '99' OR (I.CODIGO_NCM LIKE '________' AND I.CODIGO_NCM NOT LIKE '%.%')"
           " THEN I.CODIGO_NCM ELSE LPAD(REPLACE(I.CODIGO_NCM, '.', ''), 8, '0') END NCM_I05," +
           // Most items have no CEST: the text functions run only for one that has.
           se(itens.cest,
              " CASE WHEN I.CODIGO_CEST IS NOT NULL THEN LPAD(REPLACE(I.CODIGO_CEST, '.', ''), 7, '0') END"
              " CEST_I05c,") +
           se(!layout3 && itens.beneficio, " I.CODIGO_BENEFICIO_ICMS cBenef_I05f,") +
           " I.CODIGO_NATUREZA_OPERACAO CFOP_I08,"
           " I.CODIGO_UNIDADE_MEDIDA UCOM_I09, " +
           ValorNFCe("I.QUANTIDADE", 4) + " QCOM_I10, " + ValorNFCe("I.VALOR_UNITARIO") + " VUNCOM_I10A, " +
           ValorNFCe("I.VALOR_BRUTO") + " VPROD_I11," + se(!layout3, " I.CODIGO_BARRA cEANTrib_I12,") +
           " I.CODIGO_UNIDADE_MEDIDA UTRIB_I13, " + ValorNFCe("I.QUANTIDADE", 4) + " QTRIB_I14, " +
           ValorNFCe("I.VALOR_UNITARIO") + " VUNTRIB_I14A, " + "CASE WHEN " +
           // The in-process manager writes a stored origin 9 as it is for a taxed item of a company
           // outside regime 4.
           (nativo ? "E.REGIME_TRIBUTARIO <> 4 AND I.ICMS_BASE_CALCULO > 0 AND " + em('A') +
                         " THEN I.ORIGEM WHEN "
                   : std::string()) +
           em('F') +
           " THEN DECODE(I.ORIGEM, 9, 0, I.ORIGEM) END ORIG_N11,"
           " " +
           FimDaListaNFCe("I.ICMS_CST", ListaCST('E')) +
           " CST_N12,"
           " CASE WHEN " +
           em('A') +
           " THEN I.ORIGEM END MODBC_N13,"
           // Here and below an amount is tested before a list, which then is compared only for an item that
           // has the amount.
           " CASE WHEN I.ICMS_ALIQUOTA_REDUCAO <> 0 AND " +
           em('D') + " THEN " + ValorNFCe("I.ICMS_ALIQUOTA_REDUCAO") +
           " END PREDBC_N14,"
           " CASE WHEN " +
           em('A') + " THEN " + ValorNFCe("I.ICMS_BASE_CALCULO") +
           " END VBC_N15,"
           " CASE WHEN " +
           em('A') + " THEN " + ValorNFCe("I.ICMS_ALIQUOTA") +
           " END PICMS_N16,"
           " CASE WHEN " +
           em('A') + " THEN " + ValorNFCe("I.ICMS_VALOR") + " END VICMS_N17," +
           // 201 and 202 are in list C.
           se(itens.st, " CASE WHEN " + em('C') + " THEN I.ICMS_MODALIDADE END MODBCST_N18," +
                            " CASE WHEN I.ICMS_CST IN ('201', '202') THEN " +
                            ValorNFCe("I.ICMS_ST_MARGEM_LUCRO") + " END PMVAST_N19, CASE WHEN " + em('C') +
                            " THEN " + ValorNFCe("I.ICMS_ST_BASE_CALCULO") + " END VBCST_N21, CASE WHEN " +
                            em('C') + " THEN " + ValorNFCe("I.ICMS_ALIQUOTA") +
                            " END PICMSST_N22, CASE WHEN " + em('C') + " THEN " +
                            ValorNFCe("I.ICMS_ST_VALOR") + " END VICMSST_N23,") +
           se(itens.simples, " CASE WHEN " + NaListaNFCe("I.ICMS_CST", CsosnNFCe()) +
                                 " THEN I.ICMS_CST END CSOSN_N12A, CASE WHEN I.ICMS_ALIQUOTA <> 0 AND " +
                                 credito + " THEN " + ValorNFCe("I.ICMS_ALIQUOTA") +
                                 " END PCREDSN_N29, CASE WHEN I.ICMS_VALOR <> 0 AND " + credito + " THEN " +
                                 ValorNFCe("I.ICMS_VALOR") + " END VCREDICMSSN_N30,") +
           se(!layout3 && itens.desoneracao,
              " CASE WHEN I.VALOR_DESONERACAO_BENEFICIO > 0 AND " + em('G') + " THEN " +
                  ValorNFCe("I.VALOR_DESONERACAO_BENEFICIO") + " END vICMSDeson_N28a," +
                  " CASE WHEN (I.VALOR_DESONERACAO_BENEFICIO > 0 AND " + em('H') +
                  ") OR (I.CODIGO_BENEFICIO_ICMS IS NOT NULL AND I.VALOR_DESONERACAO_BENEFICIO > 0 AND"
                  " I.ICMS_MODALIDADE IS NOT NULL) THEN I.ICMS_MODALIDADE END MOTDESICMS_N28,") +
           se(itens.ipi,
              " '999' CENQ_O06, CASE WHEN I.IPI_VALOR > 0 THEN SUBSTR(LPAD(I.IPI_CST, 2, '0'), 1, 2) END"
              " CST_O09, " +
                  ValorNFCe("I.IPI_BASE_CALCULO") + " vBC_O10, " + ValorNFCe("I.IPI_ALIQUOTA") +
                  " pIPI_O13, " + ValorNFCe("I.IPI_VALOR") + " vIPI_O14,") +
           " I.PIS_CST CST_Q06,"
           " CASE WHEN " +
           pisNormal + " THEN " + ValorNFCe("I.PIS_BASE_CALCULO") +
           " END VBC_Q07,"
           " CASE WHEN " +
           pisNormal + " THEN " + ValorNFCe("I.PIS_ALIQUOTA") +
           " END PPIS_Q08,"
           " CASE WHEN " +
           pisValor + " THEN " + ValorNFCe("I.PIS_VALOR") + " END VPIS_Q09," +
           se(itens.porUnidade, pisPorUnidade) +
           " I.COFINS_CST CST_S06,"
           " CASE WHEN " +
           cofinsNormal + " THEN " + ValorNFCe("I.COFINS_BASE_CALCULO") +
           " END VBC_S07,"
           " CASE WHEN " +
           cofinsNormal + " THEN " + ValorNFCe("I.COFINS_ALIQUOTA") + " END PCOFINS_S08," +
           se(itens.porUnidade, cofinsPorUnidade) + " CASE WHEN " + cofinsValor + " THEN " +
           ValorNFCe("I.COFINS_VALOR") + " END VCOFINS_S11," +
           se(itens.desconto, " CASE WHEN " + DescontoNFCe() + " THEN " +
                                  ValorNFCe("I.VALOR_DESCONTO + I.VALOR_DESCONTO_VENDA") +
                                  " END VDESC_I17,") +
           se(itens.acrescimo, " CASE WHEN " + AcrescimoNFCe() + " THEN " +
                                   ValorNFCe("I.VALOR_ACRESCIMO + I.VALOR_ACRESCIMO_VENDA") +
                                   " END VOUTRO_I17A,") +
           " 1 INDTOT_I17B, " +
           ValorNFCe("CASE WHEN I.VALOR_APROXIMADO_TRIBUTOS > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS"
                     " ELSE I.VALOR_TOTAL_TRIBUTOS END") +
           " vTotTrib_M02," + (nativo ? ReformaItemNFCe() : std::string()) +
           " I.SEQUENCIAL_INS"
           " FROM DURNA_PDV.CUPOM_ITEM I JOIN DURNA_PDV.CUPOM C ON C.ID_CUPOM = I.ID_CUPOM"
           " JOIN DURNA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
           " LEFT JOIN DURNA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
           " WHERE I.ID_CUPOM = :P_ID_CUPOM ORDER BY I.SEQUENCIAL_INS";
}

std::string Pagamentos(bool nativo) {
    // A TEF payment is a card sale the TEF confirmed and did not cancel.
    const std::string tef =
        "(R.ORIGEM = 'T' AND " + OperacaoTefNFCe("CRT") + " AND NOT " + OperacaoTefNFCe("CNC") + ")";
    const std::string cartao = "(" + tef + " OR FP.TIPO = 3)";
    const std::string layout3 = "SUBSTR(:PVERSAO_XML, 1, 1) = '3'";
    return "SELECT FP.CODIGO_FORMA_PGTO_SEFAZ tPag_YA02,"
           " CASE WHEN :GATE_120 = 1 AND FP.CODIGO_FORMA_PGTO_SEFAZ = '99' THEN FP.DESC_MEIO_PAGAMENTO_SEFAZ "
           "END"
           " xPag_YA02a, " +
           ValorNFCe(
               "CASE WHEN " + layout3 +
               " THEN R.VALOR WHEN FP.CODIGO_FORMA_PGTO_SEFAZ = '01' THEN R.VALOR + NVL(C.VALOR_TROCO, 0)"
               " ELSE R.VALOR END") +
           " vPag_YA03,"
           " CASE WHEN " +
           tef +
           " THEN 1 WHEN FP.CODIGO_FORMA_PGTO_SEFAZ IN ('03', '04') THEN 2 END tpIntegra_YA04a,"
           " CASE WHEN " +
           tef +
           " THEN CASE WHEN :GATE_110 = 1 AND :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED"
           " ELSE " +
           CnpjOperadoraNFCe() +
           " END WHEN :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED"
           " WHEN FP.TIPO = 3 THEN " +
           CnpjOperadoraNFCe() +
           " END CNPJ_YA05,"
           " CASE WHEN " +
           cartao + " THEN " + BandeiraNFCe() +
           " END tBand_YA06,"
           " CASE WHEN " +
           cartao +
           " THEN R.PROTOCOLO_AUTORIZACAO END cAut_YA07,"
           " CASE WHEN NOT " +
           layout3 + " AND FP.CODIGO_FORMA_PGTO_SEFAZ = '01' THEN " + ValorNFCe("NVL(C.VALOR_TROCO, 0)") +
           " END vTroco_YA09," +
           (nativo ? " CASE WHEN :GATE_2023 = 1 AND OP.ID_ENTIDADE IS NOT NULL THEN "
                     "DURNA_PDV.SO_NUMERO(EOP.CPF_CNPJ)"
                     " END CNPJPag_YA03c,"
                     " CASE WHEN :GATE_2023 = 1 AND OP.ID_ENTIDADE IS NOT NULL THEN EOP.UF END UFPag_YA03d,"
                     " CASE WHEN :GATE_2023 = 1 AND NVL(E.TIPO_PESSOA, 'J') <> 'F'"
                     " THEN LPAD(DURNA_PDV.SO_NUMERO(E.CGC), 14, '0') END CNPJReceb_YA07a,"
                   : "") +
           " R.ID_CUPOM_RECEBIMENTO"
           " FROM DURNA_PDV.CUPOM_RECEBIMENTO R"
           " JOIN DURNA_PDV.FORMA_PAGAMENTO FP ON FP.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO"
           " JOIN DURNA_PDV.CUPOM C ON C.ID_CUPOM = R.ID_CUPOM"
           " JOIN DURNA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
           " LEFT JOIN DURNA_PDV.OPERADORA_CARTAO OP ON OP.ID_OPERADORA_CARTAO = R.ID_OPERADORA_CARTAO"
           " LEFT JOIN DURNA_VEN.ENTIDADE EOP ON EOP.ID_ENTIDADE = OP.ID_ENTIDADE"
           " WHERE R.ID_CUPOM = :P_ID_CUPOM AND (" +
           tef +
           " OR R.ORIGEM = 'M' OR R.ORIGEM IS NULL)"
           " ORDER BY R.ID_CUPOM_RECEBIMENTO";
}

const char* const Extra = "SELECT DURNA_PDV.FORMAT_VALOR_NFCE(NVL(VALOR_TROCO, 0), 2) ValorTroco, ID_CUPOM"
                          " FROM DURNA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM";
const char* const ExisteCST900 = "SELECT MAX(ID_CUPOM) EXISTE FROM DURNA_PDV.CUPOM_ITEM"
                                 " WHERE ID_CUPOM = :P_ID_CUPOM AND ICMS_CST = '900'";

std::string ContextoCupom(bool nativo) {
    auto vigencia = [](const char* nota, const char* modelo, const char* versao, const char* nome) {
        return std::string(" DURNA_PDV.DATAVIGENCIANOTATECNICA('") + nota + "', C.CODIGO_EMPRESA, " + modelo +
               ", " + versao + ", :AMBIENTE) " + nome + ",";
    };
    // The header's gate takes the model code the receipt keeps; the payments' that of its EFD model.
    const char* modeloCupom = "NVL(C.CODIGO_MODELO_DOCUMENTO, '65')";
    const char* modeloEFD = "NVL(M.CODIGO, '65')";
    std::string grupos, porItem;
    for (const auto& [grupo, condicao] : CondicoesGrupos()) {
        grupos += std::string(" G.") + grupo.coluna + ",";
        porItem += std::string(porItem.empty() ? "" : ",") + " MAX(CASE WHEN " + condicao +
                   " THEN 1 ELSE 0 END) " + grupo.coluna;
    }
    return "SELECT CP.CNPJ_INTERMEDIADOR, CP.IDENTIFICACAO_PERFIL, C.EMAIL," +
           vigencia("2020.006", modeloCupom, "1.10", "V110_CUPOM") +
           vigencia("2020.006", modeloEFD, "1.00", "V100") + vigencia("2020.006", modeloEFD, "1.10", "V110") +
           vigencia("2020.006", modeloEFD, "1.20", "V120") +
           (nativo ? vigencia("2023.004", modeloEFD, "1.11", "V2023") : std::string()) +
           " CASE WHEN C.TIPO_NOTA <> 'NFCE' THEN 1 ELSE 0 END IPI_ITENS," + grupos +
           " SYSDATE AGORA FROM DURNA_PDV.CUPOM C"
           " LEFT JOIN DURNA_PDV.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = "
           "C.ID_MODELO_DOCUMENTO_EFD"
           // Which groups of columns some item of the receipt fills, from one reading of its items.
           " LEFT JOIN (SELECT I.ID_CUPOM," +
           porItem +
           " FROM DURNA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = :P_ID_CUPOM GROUP BY I.ID_CUPOM) G"
           " ON G.ID_CUPOM = C.ID_CUPOM"
           // A receipt without a category has the category 0's, as the category lookups give.
           " LEFT JOIN DURNA_PDV.CATEGORIA_PEDIDO CP"
           " ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NVL(C.SEQUENCIAL_CATEGORIA_PEDIDO, 0)"
           " WHERE C.ID_CUPOM = :P_ID_CUPOM";
}

} // namespace tagsnfce
