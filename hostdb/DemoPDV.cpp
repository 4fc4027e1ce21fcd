/*
 * Fills the point-of-sale tables of one company with demonstration rows and builds the access keys
 * its receipts carry. The filler stops at once when the company has no document manager host;
 * otherwise it writes parents before children: company copy, parameters, terminals, last closing
 * and payment forms, then the receipts with their items and payments. Later steps lean on earlier
 * ones: the CNPJ in the keys is read back from the company copy, and payments refer to forms by
 * fixed id. The series, the month and the terminal number recur in several rows and have to agree.
 */
#include "hostdb/DemoPDV.h"

#include <map>

#include "hostdb/DemoLinhas.h"
#include "hostdb/routines/Query.h"
#include "platform/rtl/DateUtils.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

// One product line that several receipts can share. NCM and CST are kept as text because their
// leading zeros count, as in 07133319 and 020.
struct ItemDemo {
    const char* codigo;
    const char* descricao;
    const char* ncm;
    const char* cst;
    double quantidade, unitario;
};

} // namespace

// Joins fixed-width parts into 43 digits (2 state, 4 year and month, 14 CNPJ, 2 model, 3 series, 9
// number, 1 emission type, 8 numeric code) and appends a modulo 11 check digit. Changing the width
// of one part breaks the 44-digit total.
std::string ChaveDemoNFCe(const std::string& cnpj, int numero, int uf) {
    std::string digitos;
    // Keeps only the digits, so a CNPJ may come with or without its punctuation.
    for (char ch : cnpj)
        if (ch >= '0' && ch <= '9')
            digitos += ch;
    // The leading "0" lets std::stoll accept a CNPJ without digits, where it would otherwise
    // throw; zeros lost in the conversion come back through the padding to 14. The 2612 is
    // December 2026, so it has to follow the receipts' issue date below.
    const std::string base = demo::Zeros(uf, 2) + "2612" + demo::Zeros(std::stoll("0" + digitos), 14) + "65" +
                             "001" + demo::Zeros(numero, 9) + "1" + demo::Zeros(numero, 8);
    int soma = 0, peso = 2;
    // Weights run from the rightmost digit as 2 to 9 and then start again at 2. For receipt 1 the
    // last digit adds 1 * 2, the emission type, ninth from the right, adds 1 * 2 again, and the
    // last digit of the number field adds 1 * 3.
    for (auto it = base.rbegin(); it != base.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so both become 0. A
    // remainder of 2 gives 9 and one of 10 gives 1.
    return base + std::to_string(resto < 2 ? 0 : 11 - resto);
}

void FillDemoPDV(Connection& c, int empresa) {
    const Variant e(empresa);
    // This test comes before the first insert, so a company without a document manager host gets
    // no rows at all rather than receipts without parameters.
    if (!detail::FirstRow(
            c, "SELECT 1 FROM DURNA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :E AND EDOC_HOST IS NOT NULL",
            {{"E", e}}))
        return;
    // Copies the company's registration from the fiscal schema, except the municipality code,
    // which is a literal whatever the company's city. The tax regime column is spelled without the
    // underscore in the source table.
    c.Execute("INSERT INTO DURNA_PDV.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, TIPO_PESSOA, CGC,"
              " INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, CODIGO_MUNICIPIO_IBGE, FONE,"
              " REGIME_TRIBUTARIO)"
              " SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL,"
              " ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, '3550308', FONE, REGIMETRIBUTARIO"
              " FROM DURNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
              {{"E", e}});
    // The same document manager and user as the company's NF-e.
    c.Execute(
        "INSERT INTO DURNA_PDV.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO,"
        " EDOC_SENHA, EDOC_SERIE_SCAN, EDOC_MOTIVOS_CONTINGENCIA, EDOC_DELIMITADOR, VERSAO_XML_NFCE,"
        " VERSAO_XML, IMPRESSORAS_EDOC, IDENTIFICACAO_AMBIENTE_NFCE, CNPJ_RESP_TECNICO,"
        " NOME_RESP_TECNICO, EMAIL_RESP_TECNICO, FONE_RESP_TECNICO)"
        " SELECT CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA, '900',"
        " 'SEFAZ fora do ar;Sem internet;', EDOC_DELIMITADOR, '4.00', '4.00', 'Caixa 1;Caixa 2', 2,"
        " '11222333000181', 'Durna Sistemas', 'suporte@durna.example', '1133334444'"
        " FROM DURNA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :E",
        {{"E", e}});
    // NF-e gets series 002 here, apart from the 001 that the terminals, the receipts and the key
    // use.
    demo::InsereLinha(c, "DURNA_PDV.PARAMETROS_VENDA", {{"CODIGO_EMPRESA", e}, {"SERIE_NFE", "002"}});
    // Only terminal 1 names a printer, and that name has to be one of the semicolon-separated
    // entries in IMPRESSORAS_EDOC above.
    for (int pdv : {1, 2})
        demo::InsereLinha(c, "DURNA_PDV.PDV",
                          {{"SEQUENCIAL_PDV", pdv},
                           {"CODIGO_EMPRESA", e},
                           {"DESCRICAO", "Caixa " + std::to_string(pdv)},
                           {"ATIVO", 1},
                           {"MODO_INTEGRACAO", "ONLINE"},
                           {"TIPO_EMISSAO", "1"},
                           {"TIPO_EMISSAO_CONTINGENCIA", 9},
                           {"FORMA_IMPRESSAO", "E"},
                           {"NFCE_IMPRESSORA", pdv == 1 ? "Caixa 1" : ""},
                           {"SERIE_NOTA", "001"}});
    // The last closing was the day before the receipts: their cash day is open.
    demo::InsereLinha(
        c, "DURNA_PDV.FECHAMENTO",
        {{"ID_FECHAMENTO", 1},
         {"SEQUENCIAL_PDV", kDemoPDV},
         {"DATA_FECHAMENTO", Variant::DateTime(rtl::EncodeDateTime(2026, 12, 1, 22, 0, 0, 0))}});
    // The receipts below refer to these rows by id, 1 for cash and 2 for credit card, so those ids
    // must not be renumbered alone.
    const struct {
        int id;
        const char* descricao;
        const char* codigo;
        int tipo;
    } formas[] = {{1, "Dinheiro", "01", 1},
                  {2, "Cartão de Crédito", "03", 3},
                  {3, "Cartão de Débito", "04", 3},
                  {4, "Crédito Loja", "05", 2},
                  {5, "PIX", "17", 4}};
    for (const auto& f : formas)
        demo::InsereLinha(c, "DURNA_PDV.FORMA_PAGAMENTO",
                          {{"ID_FORMA_PAGAMENTO", f.id},
                           {"DESCRICAO", f.descricao},
                           {"CODIGO_FORMA_PGTO_SEFAZ", f.codigo},
                           {"TIPO", f.tipo},
                           {"ATIVO", 1}});
    // The property has a fixed id that does not depend on the company, so it is looked up first
    // and not inserted twice. City, postal code and property are written together, and finding the
    // property stands for all three.
    if (!detail::FirstRow(c, "SELECT 1 FROM DURNA_PDV.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :P",
                          {{"P", kDemoPropriedadeRural}})) {
        // The city borrows the property's number as its own id. The property has no city column
        // filled: its CEP leads to the DURNA_FIN.CEP row, which leads to this city, so the CEP
        // text must be identical in both rows.
        demo::InsereLinha(c, "DURNA_FIN.CIDADE",
                          {{"ID_CIDADE", kDemoPropriedadeRural},
                           {"NOME", "RONDONOPOLIS"},
                           {"UF", "MT"},
                           {"CODIGO_IBGE", 5107602}});
        demo::InsereLinha(c, "DURNA_FIN.CEP", {{"CEP", "78700-973"}, {"ID_CIDADE", kDemoPropriedadeRural}});
        demo::InsereLinha(c, "DURNA_PDV.PROPRIEDADE_RURAL",
                          {{"ID_PROPRIEDADE_RURAL", kDemoPropriedadeRural},
                           {"NOME", "Fazenda Boa Vista"},
                           {"CNPJ", "44.555.666/0001-81"},
                           {"ENDERECO", " Rodovia MT-130, km 12 "},
                           {"BAIRRO", "Zona Rural"},
                           {"CEP", "78700-973"},
                           {"FONE", "(66) 3421-5500"}});
    }
    demo::InsereLinha(c, "DURNA_PDV.CCLASSTRIB",
                      {{"ID_CCLASSTRIB", 1}, {"CODIGO", "000001"}, {"DESCRICAO", "Tributação integral"}});

    // Read from the copy inserted above, so that insert has to come first.
    const std::string cnpj =
        detail::FirstValue(c, "SELECT CGC FROM DURNA_PDV.EMPRESA WHERE CODIGO_EMPRESA = :E", {{"E", e}})
            .AsString();
    // The order matters, because each receipt takes a run of neighbouring entries. The CST drives
    // the ICMS columns: 060 carries no ICMS, and 020 also records a reduction rate.
    const ItemDemo itens[] = {{"7001", "Arroz tipo 1 5kg", "10063021", "000", 1, 24.90},
                              {"7002", "Feijao carioca 1kg", "07133319", "020", 2, 8.45},
                              {"7003", "Refrigerante 2L", "22021000", "060", 1, 9.99},
                              {"7004", "Sabao em po 1kg", "34022000", "000", 1, 12.50}};
    // primeiro and quantos select the run of items. The cash receipt takes entries 0 and 1, 24.90
    // + 2 * 8.45 = 41.80; the card receipt entries 1 to 3, 39.39; the last one entries 2 and 3,
    // 22.49, where a change of 7.51 means 30.00 was handed over.
    const struct {
        int id;
        const char* cpf;
        const char* email;
        int primeiro, quantos;
        double troco;
    } cupons[] = {{kCupomDinheiro, "00000000000", "", 0, 2, 0},
                  {kCupomCartao, "12345678909", "", 1, 3, 0},
                  {kCupomTroco, "", "cliente@exemplo.com.br", 2, 2, 7.51}};
    // Both counters run on across the receipts, so ids stay unique: items 1 to 7 and payments 1 to
    // 3.
    int idItem = 0, idRecebimento = 0;
    for (const auto& cp : cupons) {
        // The id shifts the hour, giving 10:30, 11:30 and 12:30 on the day after the last closing.
        const rtl::TDateTime criacao = rtl::EncodeDateTime(2026, 12, 2, 9 + cp.id, 30, 0, 0);
        // The receipt id is also its number, and padded to 8 digits it equals the numeric code
        // inside the key. Empty CPF and e-mail texts are stored as null. A CPF starting with 0
        // marks the anonymous consumer, who keeps the CPF but gets no name, so a named consumer's
        // CPF here must start with another digit.
        demo::InsereLinha(
            c, "DURNA_PDV.CUPOM",
            {{"ID_CUPOM", cp.id},
             {"CODIGO_EMPRESA", e},
             {"SEQUENCIAL_PDV", kDemoPDV},
             {"CODIGO_MODELO_DOCUMENTO", "65"},
             {"TIPO_NOTA", "NFCE"},
             {"NUMERO_CUPOM", cp.id},
             {"SERIE", "001"},
             {"SITUACAO", "D"},
             {"CHAVE_ACESSO", ChaveDemoNFCe(cnpj, cp.id)},
             {"SENHA_CHAVE_ACESSO", demo::Zeros(cp.id, 8)},
             {"TIPO_EMISSAO_NFCE", 1},
             {"DATA_EMISSAO", Variant::DateTime(criacao)},
             {"CPF", *cp.cpf ? Variant(cp.cpf) : Variant()},
             {"NOME_CONSUMIDOR", *cp.cpf && cp.cpf[0] != '0' ? Variant("Maria da Silva") : Variant()},
             {"EMAIL", *cp.email ? Variant(cp.email) : Variant()},
             {"VALOR_TROCO", cp.troco},
             {"CRIACAO_DATA", Variant::DateTime(criacao)},
             {"CRIACAO_USER", "CAIXA1"}});
        double total = 0;
        for (int i = 0; i < cp.quantos; ++i) {
            // The 4 is the number of entries in itens and has to change with it; the present runs
            // end at index 3 at most and never wrap.
            const ItemDemo& it = itens[(cp.primeiro + i) % 4];
            const double bruto = it.quantidade * it.unitario;
            const bool tributado = std::string(it.cst) != "060";
            total += bruto;
            // Without discounts, gross and total are the same amount. For the first product, 24.90
            // at 18 % gives 4.482, stored as 4.48. The bar code is a nine-digit prefix plus the
            // four-digit product code, 13 digits in all.
            demo::InsereLinha(c, "DURNA_PDV.CUPOM_ITEM",
                              {{"ID_CUPOM_ITEM", ++idItem},
                               {"ID_CUPOM", cp.id},
                               {"SEQUENCIAL_INS", i + 1},
                               {"CODIGO_PRODUTO", it.codigo},
                               {"DESCRICAO", it.descricao},
                               {"CODIGO_UNIDADE_MEDIDA", "UN"},
                               {"CODIGO_NCM", it.ncm},
                               {"CODIGO_BARRA", std::string("789100000") + it.codigo},
                               {"CODIGO_NATUREZA_OPERACAO", "5102"},
                               {"DESCRICAO_NATUREZA_OPERACAO", "Venda de mercadoria"},
                               {"QUANTIDADE", it.quantidade},
                               {"VALOR_UNITARIO", it.unitario},
                               {"VALOR_BRUTO", bruto},
                               {"VALOR_TOTAL", bruto},
                               {"ORIGEM", 0},
                               {"ICMS_CST", it.cst},
                               {"ICMS_BASE_CALCULO", tributado ? bruto : 0.0},
                               {"ICMS_ALIQUOTA", tributado ? 18.0 : 0.0},
                               {"ICMS_VALOR", tributado ? detail::Centavos(bruto * 0.18) : 0.0},
                               {"ICMS_ALIQUOTA_REDUCAO", std::string(it.cst) == "020" ? 33.33 : 0.0},
                               {"PIS_CST", "01"},
                               {"PIS_BASE_CALCULO", bruto},
                               {"PIS_ALIQUOTA", 1.65},
                               {"PIS_VALOR", detail::Centavos(bruto * 0.0165)},
                               {"COFINS_CST", "01"},
                               {"COFINS_BASE_CALCULO", bruto},
                               {"COFINS_ALIQUOTA", 7.6},
                               {"COFINS_VALOR", detail::Centavos(bruto * 0.076)},
                               {"VALOR_APROXIMADO_TRIBUTOS", detail::Centavos(bruto * 0.3)}});
        }
        // Adding doubles can leave a tiny binary remainder, so the sum is brought to cents before
        // it becomes the payment amount.
        total = detail::Centavos(total);
        const bool cartao = cp.id == kCupomCartao;
        // VALOR is the price of the goods, not the money handed over: the receipt with change
        // stores 22.49 here and 7.51 in its own VALOR_TROCO. The card fields stay null for cash.
        // The counter is raised here, and the TEF row reuses it both as its own id and as the link
        // to this payment, so it has to be written afterwards.
        demo::InsereLinha(c, "DURNA_PDV.CUPOM_RECEBIMENTO",
                          {{"ID_CUPOM_RECEBIMENTO", ++idRecebimento},
                           {"ID_CUPOM", cp.id},
                           {"ID_FORMA_PAGAMENTO", cartao ? 2 : 1},
                           {"VALOR", total},
                           {"ORIGEM", cartao ? "T" : "M"},
                           {"OPERADORA", cartao ? Variant("REDE VISA CREDITO") : Variant()},
                           {"ADMINISTRADORA", cartao ? Variant("REDE") : Variant()},
                           {"CNPJ_OPERADORA", cartao ? Variant("01425787000104") : Variant()},
                           {"PROTOCOLO_AUTORIZACAO", cartao ? Variant("A1B2C3") : Variant()},
                           {"RECEBIMENTO_ENVIADO", 1}});
        // The card sale the TEF confirmed on its network.
        if (cartao)
            demo::InsereLinha(c, "DURNA_PDV.CUPOM_RECEBIMENTO_TEF",
                              {{"ID_CUPOM_RECEBIMENTO_TEF", idRecebimento},
                               {"ID_CUPOM_RECEBIMENTO", idRecebimento},
                               {"TIPO_OPERACAO", "CRT"},
                               {"REDE", "REDE"}});
    }
}

} // namespace hostdb
