#pragma once
// What the supply-item form's tax edits remember between entering and leaving an edit, and the situation
// flags the show and the situation rules set; the form and its tax pages share one.
#include <string>

struct TEstadoTributosItem {
    double Qtde_Old = 0;
    double Qtde_Conv = 0;
    double valor_total_Old = 0, valor_total_New = 0;
    double desconto_Old = 0, desconto_New = 0;
    double qtde_caixas_Old = 0, qtde_caixas_New = 0;
    double base_Old = 0, base_New = 0;
    double aliq_Old = 0, aliq_New = 0;
    double aliq_red_Old = 0, aliq_red_New = 0;
    std::string sit_trib_Old, sit_trib_New;
    std::string sitTribIPIOld, sitTribIPINew;
    std::string sit_trib_pis_cofins_old, sit_trib_pis_cofins_new;
    double aliq_Desoneracao_Old = 0, aliq_Desoneracao_New = 0;
    double aliq_estado_origem_old = 0, aliq_estado_origem_new = 0;
    double aliq_icms_interno_old = 0, aliq_icms_interno_new = 0;
    double vBase_IBSCBS_old = 0, vBase_IBSCBS_new = 0;
    double vDifIBSUF_old = 0, vDifIBSUF_new = 0;
    double vValorIBSUF_old = 0, vValorIBSUF_new = 0;
    double vDifIBSMun_old = 0, vDifIBSMun_new = 0;
    double vValorIBSMun_old = 0, vValorIBSMun_new = 0;
    double vDifCBS_old = 0, vDifCBS_new = 0;
    double vValorCBS_old = 0, vValorCBS_new = 0;
    int V_CodigoTipoTributacao = -1;
    bool Old_SituacaoTributariaIcms_015 = false;
    int plano_contas_unificado = 0;
    bool v_liberado_executar_calculo_reforma = false;
    bool vValidarConfiguracaoReforma = false;
    int V_Codigo_TipoTributacao = 0;
    int V_Diferimento = 0;
    int V_CodigoTipoReducao = 0;
    std::string V_CodigoSituacaoTributaria;
    double V_Valor_ICMS = 0, V_Valor_Desonerado = 0;
    double aliq_IPI_Old = 0, base_ipi_old = 0, base_pis_cofins_old = 0, aliq_pis_old = 0, aliq_cofins_old = 0;
    double base_iss_old = 0, aliq_iss_old = 0;
    double Cfop_Old = 0;
    bool atualizandoIcmsDestacado_ = false;
};
