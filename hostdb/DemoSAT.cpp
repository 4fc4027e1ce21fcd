/*
 * Gives company 1 the settings and terminal for CF-e SAT receipts, then writes two sample receipts
 * with their items and payments. Settings come first, then the city, postcode and customer, and
 * last the receipts that refer to them by the header's fixed ids. Nothing is written unless the
 * company already has its point-of-sale parameters. Both receipts hold the same two items, and
 * whether a receipt has a customer decides how it is paid. The rows go through the caller's
 * connection without a transaction of their own.
 */
#include "hostdb/DemoSAT.h"

#include "hostdb/DemoLinhas.h"
#include "hostdb/routines/Query.h"
#include "platform/rtl/DateUtils.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

void FillDemoSAT(Connection& c) {
    const int e = 1;
    // The update below needs an existing row to act on, so a database without parameters for
    // company 1 is left as it is.
    if (!detail::FirstRow(c, "SELECT 1 FROM DURNA_PDV.PARAMETROS WHERE CODIGO_EMPRESA = :E", {{"E", e}}))
        return;
    c.Execute("UPDATE DURNA_PDV.PARAMETROS SET SAT_DELIMITADOR = '|', CNPJ_SOFTWARE_HOUSE = '11222333000181'"
              " WHERE CODIGO_EMPRESA = :E",
              {{"E", e}});
    demo::InsereLinha(c, "DURNA_PDV.PARAMETRO_EMPRESA",
                      {{"CODIGO_EMPRESA", e}, {"SAT_ID_MODELO_DOCUMENTO", 59}});
    demo::InsereLinha(c, "DURNA_PDV.PDV",
                      {{"SEQUENCIAL_PDV", kDemoPDVSat},
                       {"CODIGO_EMPRESA", e},
                       {"DESCRICAO", "Caixa SAT"},
                       {"ATIVO", 1},
                       {"MODO_INTEGRACAO", "ONLINE"},
                       {"TIPO_EMISSAO", "1"},
                       {"FORMA_IMPRESSAO", "E"},
                       {"NFCE_IMPRESSORA", "Caixa SAT"},
                       {"SERIE_NOTA", "001"},
                       {"SAT_SERIE", "900"},
                       {"SAT_PORTA", "62080"},
                       {"SAT_IP", "127.0.0.1"},
                       {"SAT_VERSAO", "0.07"},
                       {"SAT_SIGN_AC", "SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT"}});
    // City, postcode and customer go in this order because each refers to the one before: the
    // postcode by ID_CIDADE, the customer by CEP.
    demo::InsereLinha(c, "DURNA_PDV.CIDADE",
                      {{"ID_CIDADE", kCidadeSatDemo}, {"NOME", "SÃO PAULO"}, {"UF", "SP"}});
    demo::InsereLinha(c, "DURNA_PDV.CEP", {{"CEP", "01310-100"}, {"ID_CIDADE", kCidadeSatDemo}});
    demo::InsereLinha(c, "DURNA_PDV.CLIENTE",
                      {{"ID_CLIENTE", kClienteSatDemo},
                       {"RAZAO_SOCIAL", "João Consumidor"},
                       {"CPF_CNPJ", "12345678909"},
                       {"ENDERECO", "Avenida Paulista"},
                       {"NUMERO", ""},
                       {"BAIRRO", "Bela Vista"},
                       {"CEP", "01310-100"}});
    // A cliente of 0 stands for no customer. It becomes a null ID_CLIENTE on the receipt and also
    // selects payment in cash alone.
    const struct {
        int id;
        const char* cpf;
        int cliente;
        double troco;
    } cupons[] = {{kCupomSatDemo, "00000000000", 0, 5.0},
                  {kCupomSatClienteDemo, "12345678909", kClienteSatDemo, 0}};
    // The lines come to 8.90 and 31.10, so a receipt adds up to 40.00. Tax at 30 percent is 2.67
    // and 9.33, together the 12.00 fixed in the receipt's VALOR_APROXIMADO_TRIBUTOS, so a changed
    // price needs that figure changed too.
    const struct {
        const char* codigo;
        const char* descricao;
        const char* ncm;
        const char* cst;
        const char* pis;
        double quantidade, unitario;
    } itens[] = {{"7101", "Pão de forma nº 1", "19059090", "060", "01", 1, 8.90},
                 {"7102", "Café torrado 500g", "09012100", "102", "04", 2, 15.55}};
    // Both counters run on over the two receipts and are raised before use, so items get 62001 to
    // 62004 and payments 62001 to 62003 without a repeated key.
    long long item = 62000, recebimento = 62000;
    for (const auto& cp : cupons) {
        const rtl::TDateTime criacao = rtl::EncodeDateTime(2026, 12, 2, 15, 0, 0, 0);
        demo::InsereLinha(c, "DURNA_PDV.CUPOM",
                          {{"ID_CUPOM", cp.id},
                           {"CODIGO_EMPRESA", e},
                           {"SEQUENCIAL_PDV", kDemoPDVSat},
                           {"CODIGO_MODELO_DOCUMENTO", "59"},
                           {"TIPO_NOTA", "CFE"},
                           {"NUMERO_CUPOM", cp.id},
                           {"SITUACAO", "D"},
                           {"TIPO_EMISSAO_NFCE", 1},
                           {"DATA_EMISSAO", Variant::DateTime(criacao)},
                           {"CPF", cp.cpf},
                           {"ID_CLIENTE", cp.cliente ? Variant(cp.cliente) : Variant()},
                           {"VALOR_TROCO", cp.troco},
                           {"VALOR_APROXIMADO_TRIBUTOS", 12.0},
                           {"CRIACAO_DATA", Variant::DateTime(criacao)},
                           {"CRIACAO_USER", "CAIXA1"}});
        int seq = 0;
        double total = 0;
        for (const auto& it : itens) {
            const double bruto = it.quantidade * it.unitario;
            total += bruto;
            demo::InsereLinha(c, "DURNA_PDV.CUPOM_ITEM",
                              {{"ID_CUPOM_ITEM", ++item},
                               {"ID_CUPOM", cp.id},
                               {"SEQUENCIAL_INS", ++seq},
                               {"CODIGO_PRODUTO", it.codigo},
                               {"DESCRICAO", it.descricao},
                               {"CODIGO_UNIDADE_MEDIDA", "UN"},
                               {"CODIGO_NCM", it.ncm},
                               {"CODIGO_NATUREZA_OPERACAO", "5102"},
                               {"QUANTIDADE", it.quantidade},
                               {"VALOR_UNITARIO", it.unitario},
                               {"VALOR_BRUTO", bruto},
                               {"VALOR_TOTAL", bruto},
                               {"ORIGEM", 0},
                               {"ICMS_CST", it.cst},
                               {"PIS_CST", it.pis},
                               {"PIS_BASE_CALCULO", bruto},
                               {"PIS_ALIQUOTA", 1.65},
                               {"COFINS_CST", it.pis},
                               {"COFINS_BASE_CALCULO", bruto},
                               {"COFINS_ALIQUOTA", 7.6},
                               {"VALOR_APROXIMADO_TRIBUTOS", detail::Centavos(bruto * 0.3)}});
        }
        const bool cartao = cp.cliente != 0;
        // Cash covers the whole 40.00 when there is no card; otherwise it is a fixed 10.00 and the
        // card takes the other 30.00. The total must stay above 10.00 for the card row to hold a
        // positive amount.
        const double dinheiro = cartao ? 10.0 : detail::Centavos(total);
        if (cartao) {
            demo::InsereLinha(c, "DURNA_PDV.CUPOM_RECEBIMENTO",
                              {{"ID_CUPOM_RECEBIMENTO", ++recebimento},
                               {"ID_CUPOM", cp.id},
                               {"ID_FORMA_PAGAMENTO", 2},
                               {"VALOR", detail::Centavos(total - dinheiro)},
                               {"ORIGEM", "T"},
                               {"OPERADORA", "REDE VISA CREDITO"}});
            // The TEF row uses the payment's id as its own key too, so it has to come after the
            // insert above has raised the counter.
            demo::InsereLinha(c, "DURNA_PDV.CUPOM_RECEBIMENTO_TEF",
                              {{"ID_CUPOM_RECEBIMENTO_TEF", recebimento},
                               {"ID_CUPOM_RECEBIMENTO", recebimento},
                               {"TIPO_OPERACAO", "CRT"}});
        }
        // Written for both receipts, after the card rows if there are some. The first receipt's
        // change of 5.00 stays in VALOR_TROCO and is not part of this amount.
        demo::InsereLinha(c, "DURNA_PDV.CUPOM_RECEBIMENTO",
                          {{"ID_CUPOM_RECEBIMENTO", ++recebimento},
                           {"ID_CUPOM", cp.id},
                           {"ID_FORMA_PAGAMENTO", 1},
                           {"VALOR", dinheiro},
                           {"ORIGEM", "M"}});
    }
}

} // namespace hostdb
