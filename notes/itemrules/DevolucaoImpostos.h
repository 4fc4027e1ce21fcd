#pragma once
// The customer-return item's total and taxes, from the pricing of the returned sale the row carries and the
// note's customer data: plain functions over the row's values, which the return form fills and writes back.
#include <string>
#include <vector>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Variant.h"

struct TItemDevolucao {
    // Read.
    std::string codigo_unidade_medida;
    double peso = 0;
    double quantidade = 0;
    double VALOR_UNITARIO = 0;
    int venda_orgao_publico = 0;
    double REDUCAO_BASE_ICMS = 0;
    double desconto_promocional = 0;
    double desconto_concedido = 0;
    double valor_seguro = 0;
    double valor_frete = 0;
    double valor_unitario_pauta = 0;
    int AGREGAR_IPI_ICMS = 0;
    int codigo_tipo_tributacao_ipi = 0;
    int codigo_tipo_tributacao_icms = 0;
    double ICMS_DIFERIDO = 0;
    double ALIQUOTA_DESCONTO_ICMS_ISENTO = 0;
    int substituicao_tributaria = 0;
    double margem_lucro = 0;
    double aliquota_reducao_icms_st = 0;
    double anulacao_proporcional = 0;
    double ALIQUOTA_ICMS_ST = 0;
    double aliquota_percentual_pis = 0;
    double aliquota_percentual_cofins = 0;
    // Read and written.
    double ALIQUOTA_ICMS_NFE = 0;
    double ALIQUOTA_IPI_NFE = 0;
    double VALOR_IPI_NFE = 0;
    // Written.
    double VALOR_TOTAL = 0;
    double BASE_CALCULO_ICMS = 0;
    double VALOR_ICMS_NFE = 0;
    double BASE_ICMS_ISENTAS_OUTRAS = 0;
    double BASE_REDUCAO = 0;
    double VALOR_DESCONTO_ICMS_ISENTO = 0;
    double BASE_CALCULO_IPI = 0;
    double BASE_CALCULO_ICMS_ST = 0;
    double VALOR_ICMS_ST = 0;
    double base_calculo_pis = 0;
    double valor_pis_nfe = 0;
    double base_calculo_cofins = 0;
    double valor_cofins_nfe = 0;
    rtl::Variant modalidade_icms;
};

struct TNotaDevolucao {
    rtl::Variant Suframa;
    rtl::Variant data_validade_suframa;
    rtl::Variant data_emissao;
    int beneficio_pis_cofins = 0;
    int deduz_icms_pis = 0;
    int deduz_icms_cofins = 0;
    // The line of business of the current company.
    std::string ramoAtividade;
};

// The row's total to the cent, exact halves to even: by weight only for a "FRIG" company's items in "KG"
// with a weight.
double ValorTotalDevolucao(const std::string& ramoAtividade, const std::string& unidade, double peso,
                           double quantidade, double valorUnitario);

// The switches say which taxes' columns are written; `impostosPisCofins` are the tax kinds (3 PIS, other
// COFINS) of the fiscal operation's observations, in their order. Nothing is rounded.
void CalculaImpostosDevolucao(TItemDevolucao& r, const TNotaDevolucao& nota,
                              const std::vector<int>& impostosPisCofins, bool icms, bool icmsSt, bool ipi,
                              bool pis, bool cofins);
