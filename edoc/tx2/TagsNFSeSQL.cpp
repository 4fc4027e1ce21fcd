/*
 * Builds the Oracle SELECT texts for the service note in two layouts, with the queries for its
 * titles, its lines and its print data. Rps and RpsBirigui share the note's joins, the retention
 * formula and the provider's registration, so a change to a shared piece reaches both. Both take
 * the print data ready-made as a parameter, so the pieces from DadosImpressao must be read before
 * either runs. Rps shuts out the companies of one city by itself, while RpsBirigui has no city
 * condition and relies on the caller's choice.
 */
#include "edoc/tx2/TagsNFSeSQL.h"

namespace tagsnfse {

namespace {

// Over the note's service lines.
std::string DosItens(const std::string& expressao) {
    // A scalar subselect tied to the alias NS, so the expression must be an aggregate to yield a
    // single row. For a note without lines a bare MAX gives null, while the sums are wrapped in
    // NVL to give 0.
    return "(SELECT " + expressao +
           " FROM DURNA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)";
}
// A retained tax: per line the base x rate / 100, each line to the cent.
std::string Retencao(const char* aliquota, const char* base) {
    // Rounding comes before the sum, and the order changes the result: two lines of 10.10 at 0.65%
    // give 0.07 + 0.07 = 0.14, where rounding the total would give 0.13. A line with a null rate
    // adds nothing.
    return DosItens(std::string("NVL(SUM(ROUND(") + base + " * I." + aliquota + " / 100, 2)), 0)");
}
// PIS and COFINS on the line's base (its total when there is none), the other retentions on its total.
constexpr const char* kBase = "NVL(I.BASE_CALCULO, I.VALOR_TOTAL)";
constexpr const char* kTotal = "I.VALOR_TOTAL";
// Dates and numbers leave as values, written as the platform writes a field (the short date format, the
// regional decimal separator).
constexpr const char* kEmissao = "TRUNC(NF.DATA_EMISSAO)";
// The company's city by its postcode.
constexpr const char* kCidadePrestacao =
    "(SELECT CI.CODIGO_MUNICIPIO_IBGE FROM DURNA_FIN.CEP CP JOIN DURNA_FIN.CIDADE CI ON CI.ID_CIDADE ="
    " CP.ID_CIDADE WHERE CP.CEP = E.CEP)";

// The homologation environment takes the test registration.
constexpr const char* kInscricaoPrestador =
    "CASE WHEN P.IDENTIFICACAO_AMBIENTE_NFE = 2 THEN '555555' ELSE E.INSCRICAO_MUNICIPAL END";
// Output note and company are required; parameters and recipient are joined loosely so that the
// row survives without them. With no parameters, the environment test is not true and the
// company's own registration is used. It ends in the WHERE, so a caller can append further
// conditions, as Rps does.
constexpr const char* kNota = " FROM DURNA_NFE.NOTA_FISCAL NF"
                              " JOIN DURNA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
                              " JOIN DURNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"
                              " LEFT JOIN DURNA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"
                              " LEFT JOIN DURNA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DEST"
                              " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL";
// Starts without a comma, so the text before it must end in one.
constexpr const char* kChave =
    " NF.ID_NOTA_FISCAL chave /* Chave - Não gera tag - Sempre deixar na ultima coluna */";
// Shared by Fatura and DadosImpressao, which keeps the listed titles and their printed totals over
// the same set.
constexpr const char* kTitulos =
    " FROM DURNA_FIN.TITULO_RECEBER T"
    " JOIN DURNA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA"
    " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL";

} // namespace

// One row per note, so the service lines are folded by aggregates: quantities are summed, while
// description, unit value and ISS rate are each a maximum.
std::string Rps() {
    // In Oracle, joining a null adds nothing, so a note without observations still sends its print
    // data. The city condition at the end is not true for a null city either, so such a company
    // gets no row.
    return std::string("SELECT TO_CHAR(NF.NUMERO) NumeroRps, NF.SERIE SerieRps, ") + kEmissao +
           " DataEmissao, '6' TipoTributacao, " + kCidadePrestacao +
           " CodigoCidadePrestacao,"
           " D.NOME RazaoSocialTomador, D.ENDERECO EnderecoTomador, D.NUMERO NumeroTomador,"
           " D.MUNICIPIO DescricaoCidadeTomador, TO_CHAR(D.CODIGO_MUNICIPIO) CodigoCidadeTomador,"
           " D.UF UfTomador, D.PAIS PaisTomador, D.FONE TelefoneTomador, DURNA.SO_NUMERO(D.CEP) CepTomador,"
           " D.BAIRRO BairroTomador, DURNA.SO_NUMERO(D.CPF_CNPJ) CpfCnpjTomador,"
           " D.INSCRICAO_ESTADUAL InscricaoEstadualTomador, " +
           std::string(kInscricaoPrestador) +
           " InscricaoMunicipalPrestador, E.RAZAO_SOCIAL razaoSocialPrestador,"
           " NS.CODIGO_ATIVIDADE_SERVICO CodigoTributacaoMunicipio,"
           " D.INSCRICAO_MUNICIPAL InscricaoMunicipalTomador, " +
           Retencao("ALIQUOTA_PIS", kBase) + " ValorPis, " + Retencao("ALIQUOTA_COFINS", kBase) +
           " ValorCofins, " + Retencao("ALIQUOTA_CSLL", kTotal) + " ValorCsll, " +
           Retencao("ALIQUOTA_IR", kTotal) + " ValorIr, " + Retencao("ALIQUOTA_INSS", kTotal) +
           " ValorInss, " + DosItens("NVL(SUM(I.QUANTIDADE), 0)") + " QuantidadeServicos, " +
           DosItens("MAX(I.DESCRICAO)") + " DiscriminacaoServico, " + DosItens("MAX(I.VALOR_UNITARIO)") +
           " ValorUnitarioServico, " + DosItens("MAX(I.ALIQUOTA_ISS)") +
           " AliquotaISS, '2' IssRetido, TO_CHAR(NF.ID_NOTA_FISCAL) idIntegracao,"
           " :DADOS_IMPRESSAO || '|Observacao=' || NS.OBSERVACOES_CORPO dadosimpressao," +
           kChave + kNota + " AND UPPER(E.CIDADE) <> 'BIRIGUI'";
}

// Here the service lines go apart, through ItensBirigui, and the observations have a column of
// their own, so the print data is passed on without them.
std::string RpsBirigui() {
    return std::string("SELECT TO_CHAR(NF.NUMERO) Numerort, NF.SERIE codigoseriert, ") + kEmissao +
           " DataEmissaoRT, '0' NumeroNfd, NF.SERIE CodSerieDocumento, " +
           DosItens("MAX(I.NATUREZA_OPERACAO)") +
           " CodNaturezaOperacao, TO_CHAR(E.CODIGO_MUNICIPIO) CodigoCidade, " + kInscricaoPrestador +
           " InscricaoMunicipalEmissor, " + kEmissao +
           " DataEmissao, D.NOME RazaoTomador, D.NOME NomeFantasiaTomador, D.ENDERECO EnderecoTomador,"
           " D.NUMERO NumeroEnderecoTomador, D.MUNICIPIO CidadeTomador, D.UF EstadoTomador,"
           " D.PAIS PaisTomador, D.FONE FoneTomador, D.FONE FaxTomador, DURNA.SO_NUMERO(D.CEP) CepTomador,"
           " D.BAIRRO BairroTomador, E.EMAIL_FINANCEIRO EmailTomador, D.TIPO_PESSOA tppessoa,"
           " DURNA.SO_NUMERO(D.CPF_CNPJ) CpfCnpjTomador, D.INSCRICAO_ESTADUAL InscricaoEstadualTomador,"
           " D.INSCRICAO_MUNICIPAL InscricaoMunicipalTomador, NS.OBSERVACOES_CORPO Observacao,"
           " '' RazaoTransportadora, '' CpfCnpjTransportadora, '' EnderecoTransportadora, " +
           Retencao("ALIQUOTA_PIS", kBase) + " Pis, " + Retencao("ALIQUOTA_COFINS", kBase) + " Cofins, " +
           Retencao("ALIQUOTA_CSLL", kTotal) + " Csll, " + Retencao("ALIQUOTA_IR", kTotal) + " Irrf, " +
           Retencao("ALIQUOTA_INSS", kTotal) +
           " Inss, '' DescDeducoesConstrucao, '0' TotalDeducoesConstrucao, 'True' TributadoNoMunicipio,"
           " :DADOS_IMPRESSAO DADOSIMPRESSAO, TO_CHAR(NF.ID_NOTA_FISCAL) idIntegracao," +
           kChave + kNota;
}

// CONT repeats the note's total number of titles on each row, so the reader knows it from the
// first one. The title's id settles equal due dates.
std::string Fatura() {
    return std::string(
               "SELECT TO_CHAR(T.SEQUENCIAL_TITULO_RECEBER) NUMERO, TRUNC(T.DATA_VENCIMENTO) VENCIMENTO,"
               " T.VALOR VALOR, (SELECT COUNT(*) FROM DURNA_FIN.TITULO_RECEBER C"
               " WHERE C.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) CONT") +
           kTitulos + " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER";
}

// One row per service line, in the order of the lines' ids. There is no key here: the fixed
// ImpostoRetido takes the last place.
std::string ItensBirigui() {
    return "SELECT I.QUANTIDADE Quantidade, I.DESCRICAO Descricao, NS.CODIGO_ATIVIDADE_SERVICO Codatividade,"
           " I.VALOR_UNITARIO ValorUnitario, I.ALIQUOTA_ISS Aliquota, 'False' ImpostoRetido /* Sempre deixar "
           "na ultima coluna */"
           " FROM DURNA_MAT.ITEM_NOTA_SERVICO I"
           " JOIN DURNA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
           " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO";
}

// The GROUP BY matters although there is just one note: without it, a note with no titles would
// still return one row of nulls. Titles of 300 due in May and in June give TOTAL 600, QTD 2 and
// the June date. The address is the billing one, or else the client's ordinary one, and sits in
// MAX because it is not part of the grouping.
std::string DadosImpressao() {
    return std::string("SELECT TO_CHAR(MAX(T.SEQUENCIAL_TITULO_RECEBER)) NUMERO, SUM(T.VALOR) TOTAL,"
                       " COUNT(*) QTD, TRUNC(MAX(T.DATA_VENCIMENTO)) VENCIMENTO,"
                       " MAX((SELECT NVL(C.ENDERECO_COBRANCA, C.ENDERECO) FROM DURNA_NFE.NOTA_FISCAL NF"
                       " JOIN DURNA_FIN.CLIENTE C ON C.ID_ENTIDADE = NF.ID_ENTIDADE_DEST"
                       " WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL)) ENDERECO") +
           kTitulos + " GROUP BY NS.ID_NOTA_FISCAL";
}

} // namespace tagsnfse
