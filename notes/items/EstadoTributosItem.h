#pragma once
// What the supply-item form's tax edits remember between entering and leaving an edit, and the situation
// flags the show and the situation rules set; the form and its tax pages share one.
#include <string>

// A value as the edit found it and as it leaves it.
template <class V> struct TRemembered {
    V Old{};
    V New{};
    void Reset(const V& v) { Old = New = v; }
};

struct TEstadoTributosItem {
    double Qtde_Old = 0;
    double Qtde_Conv = 0;
    TRemembered<double> valor_total;
    TRemembered<double> desconto;
    TRemembered<double> qtde_caixas;
    TRemembered<double> base;
    TRemembered<double> aliq;
    TRemembered<double> aliq_red;
    TRemembered<std::string> sit_trib;
    TRemembered<std::string> sitTribIPI;
    TRemembered<std::string> sit_trib_pis_cofins;
    TRemembered<double> aliq_Desoneracao;
    TRemembered<double> aliq_estado_origem;
    TRemembered<double> aliq_icms_interno;
    TRemembered<double> vBase_IBSCBS;
    TRemembered<double> vDifIBSUF;
    TRemembered<double> vValorIBSUF;
    TRemembered<double> vDifIBSMun;
    TRemembered<double> vValorIBSMun;
    TRemembered<double> vDifCBS;
    TRemembered<double> vValorCBS;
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
