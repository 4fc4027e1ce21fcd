/*
 * Builds the Oracle SELECT texts for the MDF-e, one function per group of tags; nothing here runs
 * them, the caller binds the parameters and reads the rows. A column's alias is the field name, so
 * renaming an alias renames the field. Some results feed other queries: the city code that
 * MunicipioDescarga gives as its key goes into CTe, CT, NFe and NF as CODIGO_MUNICIPIO_IBGE, and
 * the key of Seguro goes into Averbacao. Rules that depend on a technical note are switched inside
 * the text by the NT_ parameters, so the column list stays the same either way.
 */
#include "edoc/tx2/TagsMDFeSQL.h"

#include "edoc/tx2/TagsSQL.h"

namespace tagsmdfe {

using namespace tagssql;

namespace {

// A vehicle's owner field by the owner's kind (null for the company's own vehicle).
std::string Dono(const std::string& pessoa, const char* tipo, const std::string& x) {
    // Called once with "F" and once with "J" on the same column, so at most one of an owner's CPF
    // and CNPJ conditions can hold; a null kind equals neither.
    return Quando(pessoa + " = '" + tipo + "'", x);
}
// The owner fields that do not depend on the kind. Null is not in the list, so the company's own
// vehicle meets the condition for none of them.
std::string DeOutro(const std::string& pessoa, const std::string& x) {
    return Quando(pessoa + " IN ('F', 'J')", x);
}

// Follows the key expression directly, in the place of an alias: it needs its leading space, and
// the text after it must begin with " FROM" or an alias holder such as kDocumentos.
constexpr const char* kChave = " /* Chave - Não gera tag - Sempre deixar na ultima coluna */";
// The join to the city is an inner one: a document without a matching unloading city appears
// neither in the city list nor under a city. Callers rely on the aliases D and CI.
constexpr const char* kDocumentos =
    " FROM DURNA_FIS.MDFE_DOCUMENTO D"
    " JOIN DURNA_FIN.CIDADE CI ON CI.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID";
// Ends on an open comparison, so the caller appends the kind at once: 1 in CTe, 2 in CT, 3 in NFe,
// 4 in NF. It opens the WHERE, so further joins must go between kDocumentos and this.
constexpr const char* kNaCidade =
    " WHERE D.ID_MDFE = :ID_MDFE AND CI.CODIGO_IBGE = :CODIGO_MUNICIPIO_IBGE AND D.MODELO_TIPO = ";

// A CIOT counts only with its registration and its responsible CNPJ.
constexpr const char* kComCiot = "C.REGISTRO_CIOT IS NOT NULL AND C.CNPJ_RESPONSAVEL IS NOT NULL";

} // namespace

// The company's parameters are joined strictly, so without them there is no header at all; the
// fiscal classification is joined loosely, and its absence only costs the NCM.
std::string Cabecalho() {
    // Left without its closing parenthesis, which qtd adds after the kind. It refers to V, so it
    // works only inside a select over V_MDFE.
    const std::string conta = "(SELECT COUNT(*) FROM DURNA_FIS.MDFE_DOCUMENTO D WHERE D.ID_MDFE = V.ID_MDFE"
                              " AND D.MODELO_TIPO = ";
    // A kind with no documents gives null instead of '0': three documents of kind 3 and none of
    // kind 2 give '3' and null. The kinds are the same numbers that the document queries append to
    // kNaCidade.
    auto qtd = [&](int tipo) {
        const std::string c = conta + std::to_string(tipo) + ")";
        return "CASE WHEN " + c + " > 0 THEN TO_CHAR(" + c + ") END";
    };
    // Both the CSRT's id and its hash hang on this one condition, so the pair goes or stays
    // together.
    const std::string hash = "P.ENVIA_HASH_RESP_TECNICO = 1";
    // The check digit is character 44 of the access key. The zone after the issue time is the
    // database session's, and Oracle writes it as the session was set, as an offset or as a region
    // name. The gross weight gets 0.0001 added, so a weight of 0 goes as 0.0001 and 1000 as
    // 1000.0001, while a null weight stays null. A carrier type other than ETC, TAC or CTC gives a
    // null tpTransp_20.
    return "SELECT '3.00' versao_2, 'MDFe' || V.CHAVE_ACESSO id_3, " + Zeros("TO_CHAR(V.EMI_COD_UF)", 2) +
           " cUF_5, TO_CHAR(P.AMBIENTE) tpAmb_6, TO_CHAR(V.TIPO_EMITENTE) tpEmit_7,"
           " CASE V.TIPO_TRANSPORTADOR WHEN 'ETC' THEN '1' WHEN 'TAC' THEN '2' WHEN 'CTC' THEN '3' END"
           " tpTransp_20, " +
           Zeros("TO_CHAR(V.MODELO)", 2) +
           " mod_8, TO_CHAR(V.SERIE) serie_9, TO_CHAR(V.NUMERO_MDFE) nMDF_10, " +
           Zeros("TO_CHAR(V.ID_MDFE)", 8) +
           " cMDF_11, SUBSTR(V.CHAVE_ACESSO, 44, 1) cDV_12, TO_CHAR(V.MODAL) modal_13, " +
           Data("V.DATA_EMISSAO") +
           " || 'T' || TO_CHAR(V.DATA_EMISSAO, 'HH24:MI:SS') || SESSIONTIMEZONE dhEmi_14,"
           " TO_CHAR(V.FORMA_EMISSAO) tpEmis_15, '0' procEmi_16, V.VERSAO_PROCESSO verProc_17,"
           " V.UF_INICIO UFIni_18, V.UF_FIM UFFim_19, " +
           Digitos("V.EMI_CGC") + " CNPJ_26, " + Digitos("V.EMI_IE") +
           " IE_27, V.EMI_NOME xNome_28, V.EMI_FANTASIA xFant_29, V.EMI_ENDERECO xLgr_31, V.EMI_NUMERO "
           "nro_32,"
           " V.EMI_COMPLEMENTO xCpl_33, V.EMI_BAIRRO xBairro_34, " +
           Zeros("TO_CHAR(V.EMI_COD_MUN)", 7) + " cMun_35, V.EMI_MUNICIPIO xMun_36, " + Digitos("V.EMI_CEP") +
           " CEP_37, V.EMI_UF UF_38, " + Digitos("V.EMI_FONE") +
           " fone_39, V.EMI_EMAIL email_40, V.VERSAO_PROCESSO versaoModal_42, " + qtd(1) + " qCTe_69, " +
           qtd(2) + " qCT_70, " + qtd(3) + " qNFe_71, " + qtd(4) + " qNF_72, " + Num("V.VALOR_CARGA") +
           " vCarga_73, V.UNIDADE_CARGA cUnid_74, " + Num("V.PESO_BRUTO + 0.0001", 4) +
           " qCarga_75, V.INFORMACAO_FISCO infAdFisco_79, V.INFORMACAO_COMPLEMENTAR infCpl_80, " +
           Zeros("TO_CHAR(V.TIPO_CARGA)", 2) +
           " tpCarga_200, V.DESCRICAO_PRODUTO xProd_201, V.CEAN cEAN_202, " + Digitos("CF.CODIGO") +
           " NCM_203, " + Digitos("V.CEP_CARREGAMENTO") + " CEP_204, " + Digitos("V.CEP_DESCARREGAMENTO") +
           " CEP_207, P.RESP_TECNICO_CNPJ CNPJ_179, P.RESP_TECNICO_CONTATO XCONTATO_180,"
           " P.RESP_TECNICO_EMAIL EMAIL_181, P.RESP_TECNICO_FONE FONE_182, " +
           Quando(hash, "P.ID_CSRT_RESP_TECNICO") + " idCSRT_183, " + Quando(hash, ":hashCSRT") +
           " hashCSRT_184, V.ID_MDFE" + kChave +
           " FROM DURNA_FIS.V_MDFE V"
           " JOIN DURNA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = V.CODIGO_EMPRESA"
           " LEFT JOIN DURNA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = "
           "V.ID_CLASSIFICACAO_FISCAL"
           " WHERE V.ID_MDFE = :ID_MDFE";
}

// DISTINCT folds the loading places that share city and name. The key is the MDF-e's id, equal in
// all the rows; a row's own id there would make each row distinct and undo the folding.
std::string MunicipioCarregamento() {
    return "SELECT DISTINCT " + Zeros("TO_CHAR(L.CODIGO_MUNICIPIO_IBGE)", 7) +
           " cMunCarrega_21, SUBSTR(L.NOME_MUNICIPIO, 1, 60) xMunCarrega_22, L.ID_MDFE" + kChave +
           " FROM DURNA_FIS.MDFE_LOCAL_CARREGAMENTO L WHERE L.ID_MDFE = :ID_MDFE ORDER BY 1";
}

std::string Percurso() {
    // The explicit std::string is needed: a literal and kChave are both plain character pointers,
    // which C++ cannot add.
    return std::string("SELECT U.UF UFPer_24, U.ID_MDFE_UF_PERCURSO") + kChave +
           " FROM DURNA_FIS.MDFE_UF_PERCURSO U WHERE U.ID_MDFE = :ID_MDFE ORDER BY U.ID_MDFE_UF_PERCURSO";
}

// One row per IBGE code, however many documents unload there: three documents in two cities give
// two rows. MAX on the name keeps it out of the GROUP BY, so city records sharing a code still
// make one row.
std::string MunicipioDescarga() {
    return "SELECT " + Zeros("TO_CHAR(CI.CODIGO_IBGE)", 7) +
           " cMunDescarga_46, MAX(CI.NOME) xMunDescarga_47, CI.CODIGO_IBGE" + kChave + kDocumentos +
           " WHERE D.ID_MDFE = :ID_MDFE GROUP BY CI.CODIGO_IBGE ORDER BY CI.CODIGO_IBGE";
}

// The key of the linked CT-e wins over the one held on the document row; the LEFT JOIN keeps
// documents that have no linked CT-e, which then go by their own key.
std::string CTe() {
    return std::string("SELECT NVL(C.CHAVE_ACESSO, D.CHAVE_ACESSO) chCTe_49, D.ID_MDFE_DOCUMENTO") + kChave +
           kDocumentos + " LEFT JOIN DURNA_FIS.CTE C ON C.ID_CTE = D.ID_CTE" + kNaCidade +
           "1 ORDER BY D.ID_MDFE_DOCUMENTO";
}

// Kind 2 has no linked record to consult: number, series, date and value all come from the
// document row.
std::string CT() {
    return "SELECT TO_CHAR(D.NUMERO) nCT_52, D.SERIE serie_53, " + Data("D.DATA_EMISSAO") +
           " dEmi_55, D.VALOR vCarga_56, D.ID_MDFE_DOCUMENTO" + kChave + kDocumentos + kNaCidade +
           "2 ORDER BY D.ID_MDFE_DOCUMENTO";
}

// The contingency code is computed only for a linked note with form of issue 5. Without a linked
// note the form is null, the CASE yields null and the document's own key is used.
std::string NFe() {
    return std::string("SELECT NVL(N.CHAVE_ACESSO, D.CHAVE_ACESSO) chNFe_58,"
                       " CASE WHEN N.FORMA_EMISSAO = 5 THEN"
                       " DURNA_NFE.CHAVE_ACESSO_CONTINGENCIA(N.ID_NOTA_FISCAL) END SegCodBarra_59,"
                       " D.ID_MDFE_DOCUMENTO") +
           kChave + kDocumentos +
           " LEFT JOIN DURNA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL" + kNaCidade +
           "3 ORDER BY D.ID_MDFE_DOCUMENTO";
}

// The last of the four kinds. A further kind would need its own count through qtd in Cabecalho as
// well as a query like this one.
std::string NF() {
    return "SELECT " + Digitos("D.CNPJ_EMITENTE") +
           " CNPJ_61, CI.UF UF_62, TO_CHAR(D.NUMERO) nNF_63, D.SERIE serie_64, " + Data("D.DATA_EMISSAO") +
           " dEmi_65, D.VALOR vNF_66, D.PIN PIN_67, D.ID_MDFE_DOCUMENTO" + kChave + kDocumentos + kNaCidade +
           "4 ORDER BY D.ID_MDFE_DOCUMENTO";
}

std::string Lacre() {
    return std::string("SELECT L.NUMERO_LACRE nLacre_77, L.ID_MDFE_LACRE") + kChave +
           " FROM DURNA_FIS.MDFE_LACRE L WHERE L.ID_MDFE = :ID_MDFE ORDER BY L.ID_MDFE_LACRE";
}

// One row for the towing vehicle, read from the view. The vehicle combination is a scalar
// subselect, so MAX is needed to bring several toll rows down to one value; it is null when there
// are none or NT_2021_001 is not 1.
std::string ModalRodoviario() {
    // The kind column that chooses the owner's fields: with 'J' the document goes as CNPJ, the CPF
    // stays out and the common fields are filled.
    const std::string p = "V.VEICULO1_PROP_PESSOA";
    return "SELECT " + Zeros(Digitos("V.RNTRC"), 8) +
           " RNTRC_rodo_2, TO_CHAR(V.CODIGO_VEICULO1) cInt_rodo_5, V.VEICULO1_PLACA placa_rodo_6,"
           " V.VEICULO1_TARA tara_rodo_7, V.VEICULO1_CAPACIDADE_KG capKG_rodo_8,"
           " V.VEICULO1_CAPACIDADE_M3 capM3_rodo_9, " +
           Dono(p, "F", Digitos("V.VEICULO1_PROP_DOCUMENTO")) + " CPF_rodo_28, " +
           Dono(p, "J", Digitos("V.VEICULO1_PROP_DOCUMENTO")) + " CNPJ_rodo_29, " +
           DeOutro(p, Zeros(Digitos("V.VEICULO1_PROP_RNTRC"), 8)) + " RNTRC_rodo_11, " +
           DeOutro(p, "V.VEICULO1_PROP_NOME") + " xNome_rodo_30, " +
           DeOutro(p, Digitos("V.VEICULO1_PROP_IE")) + " IE_rodo_31, " + DeOutro(p, "V.VEICULO1_PROP_UF") +
           " UF_rodo_32, " + DeOutro(p, "'2'") +
           " tpProp_33, V.VEICULO1_TIPO_RODADO tpRod_rodo_34, V.VEICULO1_TIPO_CARROCERIA tpCar_rodo_35,"
           " V.VEICULO1_UF UF_rodo_36,"
           " CASE WHEN :NT_2021_001 = 1 THEN (SELECT " +
           Zeros("TO_CHAR(MAX(VP.COMBINACAO_VEICULAR))", 2) +
           " FROM DURNA_FIS.MDFE_VALE_PEDAGIO VP WHERE VP.ID_MDFE = V.ID_MDFE) END CATEGCOMBVEIC_RODO_213,"
           " V.ID_MDFE" +
           kChave + " FROM DURNA_FIS.V_MDFE V WHERE V.ID_MDFE = :ID_MDFE";
}

// Uses the same completeness condition that Contratante tests, so whenever this query returns a
// row, Contratante returns none.
std::string CiotRodoviario() {
    return "SELECT " + Zeros(Digitos("C.REGISTRO_CIOT"), 12) + " CIOT_rodo_3, " +
           Digitos("C.CNPJ_RESPONSAVEL") + " CNPJ_rodo_161, C.ID_MDFE_CIOT" + kChave +
           " FROM DURNA_FIS.MDFE_CIOT C WHERE C.ID_MDFE = :ID_MDFE AND " + kComCiot +
           " ORDER BY C.ID_MDFE_CIOT";
}

std::string Condutor() {
    return "SELECT M.NOME xNome_rodo_13, " + Digitos("M.CPF") + " CPF_rodo_14, M.ID_MDFE_MOTORISTA" + kChave +
           " FROM DURNA_FIS.MDFE_MOTORISTA M WHERE M.ID_MDFE = :ID_MDFE ORDER BY M.ID_MDFE_MOTORISTA";
}

// Turns the vehicle columns 2 to 4 of the MDF-e into rows and then applies the same owner rules as
// ModalRodoviario.
std::string Reboque() {
    const std::string p = "X.TIPO_PROPRIETARIO_PESSOA";
    std::string veiculos;
    // Each branch joins one vehicle column. An empty column joins nothing, so an MDF-e with
    // vehicles in 2 and 4 gives two rows, with ORDEM 2 and 4.
    for (int n : {2, 3, 4}) {
        const std::string c = "M.CODIGO_VEICULO" + std::to_string(n);
        veiculos +=
            std::string(veiculos.empty() ? "" : " UNION ALL ") + "SELECT " + std::to_string(n) +
            " ORDEM, W.* FROM DURNA_FIS.MDFE M JOIN DURNA_FIS.MDFE_VEICULO W ON W.CODIGO_VEICULO = " + c +
            " WHERE M.ID_MDFE = :ID_MDFE";
    }
    // ORDEM is both the sort and the key. UNION ALL promises no order, so the ORDER BY is what
    // keeps the trailers in sequence.
    return "SELECT TO_CHAR(X.CODIGO_VEICULO) cInt_rodo_16, X.PLACA placa_rodo_17, X.TARA tara_rodo_18,"
           " X.CAPACIDADE_KG capKG_rodo_19, X.CAPACIDADE_M3 capM3_rodo_20, " +
           Dono(p, "F", Digitos("X.PROPRIETARIO_CPF_CNPJ")) + " CPF_rodo_37, " +
           Dono(p, "J", Digitos("X.PROPRIETARIO_CPF_CNPJ")) + " CNPJ_rodo_38, " +
           DeOutro(p, Zeros(Digitos("X.PROPRIETARIO_RNTRC"), 8)) + " RNTRC_rodo_22, " +
           DeOutro(p, "X.PROPRIETARIO_NOME") + " xNome_rodo_39, " + DeOutro(p, Digitos("X.PROPRIETARIO_IE")) +
           " IE_rodo_40, " + DeOutro(p, "X.PROPRIETARIO_UF") + " UF_rodo_41, " + DeOutro(p, "'2'") +
           " tpProp_42, X.TIPO_CARROCERIA tpCar_rodo_43, X.UF UF_rodo_44, X.ORDEM" + kChave + " FROM (" +
           veiculos + ") X ORDER BY X.ORDEM";
}

// The voucher type depends on NT_2021_001, as does the vehicle combination in ModalRodoviario;
// both queries need the same value for a consistent document.
std::string ValePedagio() {
    return "SELECT " + Digitos("P.CNPJ_FORNECEDOR") + " CNPJForn_rodo_25, " + Digitos("P.CNPJ_PAGADOR") +
           " CNPJPg_rodo_26, P.NUMERO_COMPRA nCompra_rodo_27, " + Num("P.VALOR") + " vValePed_rodo_71, " +
           Quando(":NT_2021_001 = 1", "P.TIPO") + " tpValePed_rodo_212, P.ID_MDFE_VALE_PEDAGIO" + kChave +
           " FROM DURNA_FIS.MDFE_VALE_PEDAGIO P WHERE P.ID_MDFE = :ID_MDFE ORDER BY P.ID_MDFE_VALE_PEDAGIO";
}

// Returns nothing as soon as the MDF-e has one complete CIOT or any toll voucher. Inside the first
// NOT EXISTS the alias C means MDFE_CIOT and hides the contractor's C; kComCiot is written for
// that alias.
std::string Contratante() {
    const std::string nt = ":NT_2022_001 = 1";
    // The person type picks one identification: 'F' the CPF, 'J' the CNPJ, 'E' the foreign id,
    // which comes from its own column.
    return "SELECT " + Quando("C.TIPO_PESSOA = 'F'", Digitos("C.CPF_CNPJ")) + " CPF_rodo_172, " +
           Quando("C.TIPO_PESSOA = 'J'", Digitos("C.CPF_CNPJ")) + " CNPJ_rodo_173, C.NOME xNome_210, " +
           Quando("C.TIPO_PESSOA = 'E'", "C.ID_ESTRANGEIRO") + " idEstrangeiro_211, " +
           Quando(nt, "C.NUMERO_CONTRATO") + " NroContrato_219, " +
           Quando(nt + " AND C.VALOR_CONTRATO IS NOT NULL", Num("C.VALOR_CONTRATO")) +
           " vContratoGlobal_220, C.ID_MDFE_CONTRATANTE" + kChave +
           " FROM DURNA_FIS.MDFE_CONTRATANTE C WHERE C.ID_MDFE = :ID_MDFE"
           " AND NOT EXISTS (SELECT 1 FROM DURNA_FIS.MDFE_CIOT C WHERE C.ID_MDFE = :ID_MDFE AND " +
           kComCiot +
           ") AND NOT EXISTS (SELECT 1 FROM DURNA_FIS.MDFE_VALE_PEDAGIO P WHERE P.ID_MDFE = :ID_MDFE)"
           " ORDER BY C.ID_MDFE_CONTRATANTE";
}

// DECODE turns responsible 4 into 1 and 5 into 2 and passes other values through, so 1 stays 1.
std::string Seguro() {
    return "SELECT TO_CHAR(DECODE(S.RESPONSAVEL, 4, 1, 5, 2, S.RESPONSAVEL)) respSeg_153, " +
           Digitos("S.CNPJ_RESPONSAVEL") + " CNPJ_154, S.NOME_SEGURADORA xSeg_156, " +
           Digitos("S.CNPJ_SEGURADORA") + " CNPJ_157, S.NUMERO_APOLICE nApol_158, S.ID_MDFE_SEGURO" + kChave +
           " FROM DURNA_FIS.MDFE_SEGURO S WHERE S.ID_MDFE = :ID_MDFE ORDER BY S.ID_MDFE_SEGURO";
}

// Runs once per row of Seguro. Oracle trims a blank number to null, whose length is null and not
// above 0, so blank endorsements are dropped.
std::string Averbacao() {
    return std::string("SELECT A.NUMERO_AVERBACAO nAver_159, A.ID_MDFE_SEGURO_AVERBACAO") + kChave +
           " FROM DURNA_FIS.MDFE_SEGURO_AVERBACAO A WHERE A.ID_MDFE_SEGURO = :ID_MDFE_SEGURO"
           " AND LENGTH(TRIM(A.NUMERO_AVERBACAO)) > 0 ORDER BY A.ID_MDFE_SEGURO_AVERBACAO";
}

std::string InfPag() {
    const std::string nt1 = ":NT_2021_001 = 1";
    // Pix and bank details exclude each other. With the note on and a Pix key present, only the
    // Pix key goes; with NT_2021_001 at 0 the same row sends its bank, branch and IPEF CNPJ and no
    // Pix key.
    const std::string banco = "NOT (" + nt1 + " AND P.CHAVE_PIX IS NOT NULL)";
    // The entity is joined loosely: a payment without one still gives a row, with name and
    // documents null. The advance needs payment type 1 and a value, besides its own note; a
    // missing anticipation type goes as '0'.
    return "SELECT E.NOME xnome_185, " + Quando("E.TIPO_PESSOA = 'F'", Digitos("E.CPF_CNPJ")) + " CPF_186, " +
           Quando("E.TIPO_PESSOA = 'J'", Digitos("E.CPF_CNPJ")) + " CNPJ_187, " +
           Quando("E.TIPO_PESSOA = 'E'", "P.ID_ESTRANGEIRO") + " idEstrangeiro_188, " +
           Num("NVL(P.VALOR_CONTRATO, 0)") + " vContrato_189, " +
           Quando(nt1 + " AND P.ALTO_DESEMPENHO = 1", "'1'") +
           " indAltoDesemp_214, TO_CHAR(P.TIPO_PAGAMENTO)"
           " indPag_190, " +
           Quando(nt1, "P.CHAVE_PIX") + " PIX_215, " + Quando(banco, Zeros("TO_CHAR(P.CODIGO_BANCO)", 3)) +
           " codBanco_191, " + Quando(banco, "P.AGENCIA") + " codAgencia_192, " +
           Quando(banco, Digitos("P.CNPJ_IPEF")) + " CNPJIPEF_193, " +
           Quando(":NT_2021_002 = 1 AND P.TIPO_PAGAMENTO = 1 AND P.VALOR_ADIANTAMENTO IS NOT NULL",
                  Num("P.VALOR_ADIANTAMENTO")) +
           " vAdiant_216, " + Quando(":NT_2022_001 = 1 AND P.ANTECIPA_ADIANTAMENTO > 0", "'1'") +
           " indAntecipaAdiant_217, " + Quando(":NT_2022_001 = 1", "TO_CHAR(NVL(P.TIPO_ANTECIPACAO, 0))") +
           " tpAntecip_218, P.ID_MDFE_PAGAMENTO_FRETE" + kChave +
           " FROM DURNA_FIS.MDFE_PAGAMENTO_FRETE P LEFT JOIN DURNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = "
           "P.ID_ENTIDADE"
           " WHERE P.ID_MDFE = :ID_MDFE ORDER BY P.ID_MDFE_PAGAMENTO_FRETE";
}

// Components hang on a freight payment, not on the MDF-e, hence the join through the payment to
// reach ID_MDFE. The join to the types is strict, so a component of an unlisted type gives no row.
std::string Comp() {
    return "SELECT " + Zeros("TO_CHAR(C.TIPO_COMPONENTE)", 2) + " tpComp_194, " + Num("C.VALOR") +
           " vComp_195, SUBSTR(T.DESCRICAO, 1, 60) xComp_196, C.ID_MDFE_COMPONENTES_PAG_FRETE" + kChave +
           " FROM DURNA_FIS.MDFE_COMPONENTES_PAG_FRETE C"
           " JOIN DURNA_FIS.MDFE_PAGAMENTO_FRETE P ON P.ID_MDFE_PAGAMENTO_FRETE = C.ID_MDFE_PAGAMENTO_FRETE"
           " JOIN DURNA_FIS.V_TIPO_COMPONENTE_FRETE T ON T.TIPO_COMPONENTE = C.TIPO_COMPONENTE"
           " WHERE P.ID_MDFE = :ID_MDFE ORDER BY C.ID_MDFE_COMPONENTES_PAG_FRETE";
}

// Instalments of payments of type 1 only. Oracle numbers the rows after the WHERE, so the excluded
// payments leave no gaps. The window and the final ORDER BY must keep the same columns, or the
// numbers would not come out ascending; the id settles equal due dates. Due dates in May and June
// give 001 and 002.
std::string InfPrazo() {
    return "SELECT " +
           Zeros("TO_CHAR(ROW_NUMBER() OVER (ORDER BY Z.DATA_VENCIMENTO, Z.ID_MDFE_PAGAMENTO_PRAZO))", 3) +
           " nParcela_197, " + Data("Z.DATA_VENCIMENTO") + " dVenc_198, " + Num("Z.VALOR") +
           " vParcela_199, Z.ID_MDFE_PAGAMENTO_PRAZO" + kChave +
           " FROM DURNA_FIS.MDFE_PAGAMENTO_PRAZO Z"
           " JOIN DURNA_FIS.MDFE_PAGAMENTO_FRETE P ON P.ID_MDFE_PAGAMENTO_FRETE = Z.ID_MDFE_PAGAMENTO_FRETE"
           " WHERE P.ID_MDFE = :ID_MDFE AND P.TIPO_PAGAMENTO = 1"
           " ORDER BY Z.DATA_VENCIMENTO, Z.ID_MDFE_PAGAMENTO_PRAZO";
}

} // namespace tagsmdfe
