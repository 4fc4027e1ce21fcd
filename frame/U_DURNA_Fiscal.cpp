#include "frame/U_DURNA_Fiscal.h"

#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_Funcoes.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"

using rtl::Variant;

namespace {

// The setting may be kept as a date or as a "dd/mm/yyyy" text.
bool DataConfig(const Variant& v, rtl::TDateTime& out) {
    if (v.IsNull())
        return false;
    if (v.Type() == rtl::VarType::String)
        return rtl::TryStrToDate(rtl::Trim(v.AsString()), out);
    out = v.AsDateTime();
    return true;
}

// The digits of a piece of a key or code; anything else reads as 0.
int64_t IntegerOrZero(const std::string& texto) {
    return rtl::StrToIntDef(rtl::Trim(texto), 0);
}

std::string DoisDigitos(int valor) {
    return rtl::FormatFloat("00", valor % 100);
}

} // namespace

void CalculaImpostosReforma(
    const std::string& UfDestino, const std::string& IdCidade, const std::string& IdCnae,
    const std::string& IdClassificacaoFiscal, rtl::TDateTime DataEmissao,
    const std::string& IdCClassTribIbsCbsDev, const std::string& IdEntidade, double ValorTotalProduto,
    double ValorServico, double ValorFrete, double ValorSeguro, double ValorOutrasDespesas, double ValorIS,
    double ValorImpostoImp, double ValorDesconto, double ValorPis, double ValorCofins, double ValorIcms,
    double ValorIcmsUfDest, double ValorFcp, double ValorFcpUfDest, double ValorIcmsMono, double ValorIssqn,
    bool CalculaBaseIbsCbs, bool CalculaValorIbsUf, bool CalculaValorIbsMun, double& BaseCalculoIbsCbs,
    double& ValorDiferimentoIbsUf, double& ValorIbsUf, double& ValorDiferimentoIbsMun, double& ValorIbsMun,
    double& ValorDiferimentoCbs, double& ValorCbs, double& ValorIbs, double& AliquotaIbsUf,
    double& PercDiferimentoIbsUf, double& AliquotaReducaoIbsUf, double& AliquotaEfetivaIbsUf,
    double& AliquotaIbsMun, double& PercDiferimentoIbsMun, double& AliquotaReducaoIbsMun,
    double& AliquotaEfetivaIbsMun, double& AliquotaCbs, double& PercDiferimentoCbs,
    double& AliquotaReducaoCbs, double& AliquotaEfetivaCbs, std::string& IdCClassTribIbsCbs,
    std::string& CstIbsCbs, bool RealizaValidacoes, const std::string& ModeloDocumento,
    double AliquotaIbsUfInformada, double AliquotaRedIbsUfInformada, double PercDiferimentoIbsUfInformado,
    double AliquotaIbsMunInformada, double AliquotaRedIbsMunInformada, double PercDiferimentoIbsMunInformado,
    double AliquotaEfetivaIbsInformada, double AliquotaCbsInformada, double AliquotaRedCbsInformada,
    double PercDiferimentoCbsInformado, double AliquotaEfetivaCbsInformada) {
    IdCClassTribIbsCbs.clear();
    CstIbsCbs.clear();
    for (double* a : {&AliquotaIbsUf, &PercDiferimentoIbsUf, &AliquotaReducaoIbsUf, &AliquotaEfetivaIbsUf,
                      &AliquotaIbsMun, &PercDiferimentoIbsMun, &AliquotaReducaoIbsMun, &AliquotaEfetivaIbsMun,
                      &AliquotaCbs, &PercDiferimentoCbs, &AliquotaReducaoCbs, &AliquotaEfetivaCbs})
        *a = 0;

    auto q = NewQuery(
        {"SELECT /*PRG# 6774*/ cst_ibs_cbs, id_cclasstrib_ibs_cbs, base_calculo_ibs_cbs,",
         "       aliquota_ibs_uf, perc_diferimento_ibs_uf, valor_diferimento_ibs_uf, valor_ibs_uf_devolvido,",
         "       aliquota_reducao_ibs_uf, aliquota_efetiva_ibs_uf, valor_ibs_uf,",
         "       aliquota_ibs_mun, perc_diferimento_ibs_mun, valor_diferimento_ibs_mun, "
         "valor_ibs_mun_devolvido,",
         "       aliquota_reducao_ibs_mun, aliquota_efetiva_ibs_mun, valor_ibs_mun, valor_ibs,",
         "       aliquota_cbs, perc_diferimento_cbs, valor_diferimento_cbs, valor_cbs_devolvido,",
         "       aliquota_reducao_cbs, aliquota_efetiva_cbs, valor_cbs,",
         "       aliquota_ibs_uf_gov, valor_ibs_uf_gov, aliquota_ibs_mun_gov, valor_ibs_mun_gov,",
         "       aliquota_cbs_gov, valor_cbs_gov",
         "  FROM TABLE(DURNA_FIS.pkg_reforma_tributaria_consumo.calcula_impostos_reforma_trib(",
         "       :p_uf_destino, :p_id_cidade, :p_id_cnae, :p_id_classificacao_fiscal, :p_data_emissao,",
         "       :p_id_cclasstrib_ibs_cbs_dev, :p_id_entidade, :p_calcula_base_ibs_cbs, "
         ":p_base_calculo_ibs_cbs,",
         "       :p_valor_total_produto, :p_valor_servico, :p_valor_frete, :p_valor_seguro,",
         "       :p_valor_outras_despesas, :p_valor_is, :p_valor_imposto_imp, :p_valor_desconto, "
         ":p_valor_pis,",
         "       :p_valor_cofins, :p_valor_icms, :p_valor_icms_uf_dest, :p_valor_fcp, :p_valor_fcp_uf_dest,",
         "       :p_valor_icms_mono, :p_valor_issqn, :p_calcula_valor_ibs_uf, :p_valor_ibs_uf,",
         "       :p_calcula_valor_ibs_mun, :p_valor_ibs_mun, :p_realiza_validacoes, :p_modelo_documento,",
         "       :p_aliquota_ibs_uf, :p_aliquota_red_ibs_uf, :p_perc_diferimento_ibs_uf, "
         ":p_aliquota_ibs_mun,",
         "       :p_aliquota_red_ibs_mun, :p_perc_diferimento_ibs_mun, :p_aliquota_efetiva_ibs, "
         ":p_aliquota_cbs,",
         "       :p_aliquota_red_cbs, :p_perc_diferimento_cbs, :p_aliquota_efetiva_cbs))"});
    auto texto = [&](const char* nome, const std::string& v) { q->ParamByName(nome).SetAsString(v); };
    auto real = [&](const char* nome, double v) { q->ParamByName(nome).SetAsFloat(v); };
    auto flag = [&](const char* nome, bool v) { q->ParamByName(nome).SetAsInteger(v ? 1 : 0); };
    texto("p_uf_destino", UfDestino);
    texto("p_id_cidade", IdCidade);
    texto("p_id_cnae", IdCnae);
    texto("p_id_classificacao_fiscal", IdClassificacaoFiscal);
    q->ParamByName("p_data_emissao").SetAsDateTime(DataEmissao);
    texto("p_id_cclasstrib_ibs_cbs_dev", IdCClassTribIbsCbsDev);
    texto("p_id_entidade", IdEntidade);
    flag("p_calcula_base_ibs_cbs", CalculaBaseIbsCbs);
    real("p_base_calculo_ibs_cbs", BaseCalculoIbsCbs);
    real("p_valor_total_produto", ValorTotalProduto);
    real("p_valor_servico", ValorServico);
    real("p_valor_frete", ValorFrete);
    real("p_valor_seguro", ValorSeguro);
    real("p_valor_outras_despesas", ValorOutrasDespesas);
    real("p_valor_is", ValorIS);
    real("p_valor_imposto_imp", ValorImpostoImp);
    real("p_valor_desconto", ValorDesconto);
    real("p_valor_pis", ValorPis);
    real("p_valor_cofins", ValorCofins);
    real("p_valor_icms", ValorIcms);
    real("p_valor_icms_uf_dest", ValorIcmsUfDest);
    real("p_valor_fcp", ValorFcp);
    real("p_valor_fcp_uf_dest", ValorFcpUfDest);
    real("p_valor_icms_mono", ValorIcmsMono);
    real("p_valor_issqn", ValorIssqn);
    flag("p_calcula_valor_ibs_uf", CalculaValorIbsUf);
    real("p_valor_ibs_uf", ValorIbsUf);
    flag("p_calcula_valor_ibs_mun", CalculaValorIbsMun);
    real("p_valor_ibs_mun", ValorIbsMun);
    flag("p_realiza_validacoes", RealizaValidacoes);
    texto("p_modelo_documento", rtl::Trim(ModeloDocumento).empty() ? std::string("55") : ModeloDocumento);
    real("p_aliquota_ibs_uf", AliquotaIbsUfInformada);
    real("p_aliquota_red_ibs_uf", AliquotaRedIbsUfInformada);
    real("p_perc_diferimento_ibs_uf", PercDiferimentoIbsUfInformado);
    real("p_aliquota_ibs_mun", AliquotaIbsMunInformada);
    real("p_aliquota_red_ibs_mun", AliquotaRedIbsMunInformada);
    real("p_perc_diferimento_ibs_mun", PercDiferimentoIbsMunInformado);
    real("p_aliquota_efetiva_ibs", AliquotaEfetivaIbsInformada);
    real("p_aliquota_cbs", AliquotaCbsInformada);
    real("p_aliquota_red_cbs", AliquotaRedCbsInformada);
    real("p_perc_diferimento_cbs", PercDiferimentoCbsInformado);
    real("p_aliquota_efetiva_cbs", AliquotaEfetivaCbsInformada);
    q->Open();
    if (!q->IsEmpty()) {
        auto v = [&](const char* nome) { return q->FieldByName(nome)->Value().AsFloat(0); };
        CstIbsCbs = q->FieldByName("cst_ibs_cbs")->AsString();
        IdCClassTribIbsCbs = q->FieldByName("id_cclasstrib_ibs_cbs")->AsString();
        BaseCalculoIbsCbs = v("base_calculo_ibs_cbs");
        AliquotaIbsUf = v("aliquota_ibs_uf");
        PercDiferimentoIbsUf = v("perc_diferimento_ibs_uf");
        ValorDiferimentoIbsUf = v("valor_diferimento_ibs_uf");
        AliquotaReducaoIbsUf = v("aliquota_reducao_ibs_uf");
        AliquotaEfetivaIbsUf = v("aliquota_efetiva_ibs_uf");
        ValorIbsUf = v("valor_ibs_uf");
        AliquotaIbsMun = v("aliquota_ibs_mun");
        PercDiferimentoIbsMun = v("perc_diferimento_ibs_mun");
        ValorDiferimentoIbsMun = v("valor_diferimento_ibs_mun");
        AliquotaReducaoIbsMun = v("aliquota_reducao_ibs_mun");
        AliquotaEfetivaIbsMun = v("aliquota_efetiva_ibs_mun");
        ValorIbsMun = v("valor_ibs_mun");
        ValorIbs = v("valor_ibs");
        AliquotaCbs = v("aliquota_cbs");
        PercDiferimentoCbs = v("perc_diferimento_cbs");
        ValorDiferimentoCbs = v("valor_diferimento_cbs");
        AliquotaReducaoCbs = v("aliquota_reducao_cbs");
        AliquotaEfetivaCbs = v("aliquota_efetiva_cbs");
        ValorCbs = v("valor_cbs");
    }
    q->Close();
}

void ValidaRegrasReforma(const std::string& UfDestino, const std::string& IdCidade, const std::string& IdCnae,
                         const std::string& IdClassificacaoFiscal, rtl::TDateTime DataEmissao,
                         const std::string& IdEntidade, int ItemDeDevolucao) {
    rtl::TDateTime inicio = 0;
    if (!DataConfig(ValorConfig("INICIO_REFORMA_TRIBUTARIA"), inicio) ||
        rtl::DateOf(DataEmissao) < rtl::DateOf(inicio))
        return;
    auto q = NewQuery({"BEGIN   DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO.VALIDAR_REGRAS_REFORMA_TRIB(",
                       "  :P_UF_DESTINO, :P_ID_CIDADE, :P_ID_CNAE, :P_ID_CLASSIFICACAO_FISCAL,",
                       "  :P_DATA_EMISSAO, :P_ID_ENTIDADE, :P_ITEM_DE_DEVOLUCAO);", "END;"});
    q->ParamByName("P_UF_DESTINO").SetAsString(UfDestino);
    q->ParamByName("P_ID_CIDADE").SetAsString(IdCidade);
    q->ParamByName("P_ID_CNAE").SetAsString(IdCnae);
    q->ParamByName("P_ID_CLASSIFICACAO_FISCAL").SetAsString(IdClassificacaoFiscal);
    q->ParamByName("P_DATA_EMISSAO").SetAsDateTime(DataEmissao);
    q->ParamByName("P_ID_ENTIDADE").SetAsString(IdEntidade);
    q->ParamByName("P_ITEM_DE_DEVOLUCAO").SetAsInteger(ItemDeDevolucao);
    try {
        q->ExecSQL();
    } catch (const db::EDatabaseError& E) {
        vcl::MessageDlg(E.Message, vcl::mtError, {vcl::mbOK});
    }
}

void HabilitaDiferimento(const std::string& Codigo, vcl::TDBEdit* Edit, int Flag) {
    if (Flag == -1 && !Codigo.empty())
        Flag = static_cast<int>(BuscaValor("DURNA_fis.Situacao_Tributaria", "diferimento",
                                           "codigo_situacao_tributaria", "", Codigo)
                                    .AsInteger(0));
    if (Flag == 1) {
        Edit->Enabled = true;
        Edit->Color = vcl::clWhite;
        return;
    }
    Edit->Enabled = false;
    if (db::TField* f = Edit->Field())
        f->SetAsFloat(0);
    Edit->Color = vcl::clMenu;
}

bool CSTMonofasica(const std::string& Codigo) {
    if (rtl::Length(Codigo) < 3)
        return false;
    auto q =
        NewQuery({"SELECT /*PRG# 6774*/ 1 FROM DURNA_FIS.situacao_tributaria",
                  " WHERE codigo_situacao_tributaria = :codigo", "   AND nvl(tributacao_monofasica, 0) = 1"});
    q->ParamByName("codigo").SetAsString(Codigo);
    if (PrimeiroValor(*q).IsNull())
        return false;
    const int64_t final = IntegerOrZero(rtl::Copy(Codigo, rtl::Length(Codigo) - 1, 2));
    return final == 2 || final == 15 || final == 53 || final == 61;
}

int ProdutoTributacaoMonofasica(const std::string& Tipo, double SequencialProduto) {
    auto q = NewQuery({"SELECT DURNA_VEN.pkg_produto_origem_combustivel.produto_tributacao_monofasica(",
                       "         :sequencial_produto, :tipo) MONOFASICA", "  FROM DURNA.dual"});
    q->ParamByName("sequencial_produto").SetAsFloat(SequencialProduto);
    q->ParamByName("tipo").SetAsString(Tipo);
    return static_cast<int>(PrimeiroValor(*q).AsInteger(0));
}

void DadosCombustivelANP(double& AdRemIcms, double& IndiceMistura, double CodigoMaterial,
                         rtl::TDateTime DataEntrada) {
    AdRemIcms = 0;
    IndiceMistura = 0;
    auto q = NewQuery(
        {"SELECT c.ADREM_ICMS,", "       CASE WHEN m.tipo_material <> 'P' THEN m.INDICE_MISTURA",
         "            ELSE p.INDICE_MISTURA END INDICE_MISTURA", "  FROM DURNA_MAT.material m",
         "  JOIN DURNA_VEN.produto p ON p.codigo_material = m.codigo_material",
         "                          AND p.unidade_medida = m.unidade_medida",
         "  JOIN DURNA_FIS.combustiveis_trib_monofasic c",
         "    ON c.codigo_produto_anp = p.codigo_produto_anp", " WHERE m.codigo_material = :codigo_material",
         "   AND (c.inicio_vigencia IS NULL OR TRUNC(:data_entrada) >= c.inicio_vigencia)",
         "   AND (c.fim_vigencia IS NULL OR TRUNC(:data_entrada) <= c.fim_vigencia)"});
    q->ParamByName("codigo_material").SetAsFloat(CodigoMaterial);
    q->ParamByName("data_entrada").SetAsDateTime(DataEntrada);
    q->Open();
    if (!q->IsEmpty()) {
        AdRemIcms = q->FieldByName("ADREM_ICMS")->Value().AsFloat(0);
        IndiceMistura = q->FieldByName("INDICE_MISTURA")->Value().AsFloat(0);
    }
    q->Close();
}

std::string UnidadeTributavelProduto(double SequencialProduto) {
    auto q = NewQuery({"SELECT cf.unidade_tributavel", "  FROM DURNA_VEN.produto p",
                       "  JOIN DURNA_FIS.classificacao_fiscal cf",
                       "    ON cf.id_classificacao_fiscal = p.id_classificacao_fiscal",
                       " WHERE p.sequencial_produto = :sequencial_produto"});
    q->ParamByName("sequencial_produto").SetAsFloat(SequencialProduto);
    return PrimeiroValor(*q).AsString();
}

std::string RegiaoUFCliente(double CodigoCliente) {
    const std::string uf =
        rtl::Trim(BuscaValor("DURNA_FIN.Cliente", "uf", "codigo_cliente", "", CodigoCliente).AsString());
    if (uf.empty())
        return "";
    return BuscaValor("DURNA_MAT.estado", "codigo_regiao_uf", "uf", "", uf).AsString();
}

std::string ValidaChaveAcesso(const std::string& Chave, int CodigoEstado, const std::string& Documento,
                              rtl::TDateTime DataEmissao, int Modelo, int Serie, int Numero_,
                              const std::string& DocumentoAlternativo) {
    if (rtl::Length(Chave) != 44)
        return std::string(TextosFiscal::kChaveTamanho) + "\n";
    std::string digito;
    try {
        digito = DigitoModulo11(rtl::Copy(Chave, 1, 43), 9, false);
    } catch (const rtl::EConvertError&) {
        digito.clear();
    }
    if (rtl::Copy(Chave, 44, 1) != digito)
        return std::string(TextosFiscal::kChaveInvalida) + "\n";
    if (Documento.empty())
        return "";
    std::string linhas;
    auto linha = [&](const char* texto) { linhas += std::string(texto) + "\n"; };
    if (IntegerOrZero(rtl::Copy(Chave, 1, 2)) != CodigoEstado)
        linha(TextosFiscal::kEstado);
    if (rtl::Copy(Chave, 5, 2) != DoisDigitos(rtl::MonthOf(DataEmissao)))
        linha(TextosFiscal::kMes);
    if (rtl::Copy(Chave, 3, 2) != DoisDigitos(rtl::YearOf(DataEmissao)))
        linha(TextosFiscal::kAno);
    if (!DocumentoAlternativo.empty()) {
        const std::string emitente = rtl::Copy(Chave, 7, 14);
        const int64_t serieChave = IntegerOrZero(rtl::Copy(Chave, 23, 3));
        std::string documento = Documento;
        while (rtl::Length(documento) < 14)
            documento = "0" + documento;
        if (emitente != documento && emitente != DocumentoAlternativo &&
            (serieChave < 890 || serieChave > 899))
            linha(TextosFiscal::kDocumento);
    }
    if (IntegerOrZero(rtl::Copy(Chave, 21, 2)) != Modelo)
        linha(TextosFiscal::kModelo);
    if (IntegerOrZero(rtl::Copy(Chave, 23, 3)) != Serie)
        linha(TextosFiscal::kSerie);
    if (IntegerOrZero(rtl::Copy(Chave, 26, 9)) != Numero_)
        linha(TextosFiscal::kNumero);
    if (linhas.empty())
        return "";
    return std::string(TextosFiscal::kDivergencia) + "\n" + linhas + TextosFiscal::kCorrija;
}

void VerificaPermissaoCTe() {
    auto q = NewQuery({"SELECT nvl(cte_permitir_faturar, 1) PERMITIR FROM DURNA_RH.funcionario",
                       " WHERE username = :usuario"});
    q->ParamByName("usuario").SetAsString(rtl::Trim(UsuarioBanco()));
    const Variant v = PrimeiroValor(*q);
    if (v.IsNull() || v.AsInteger(0) == 0) {
        vcl::MessageDlg(TextosFiscal::kSemPermissaoCTe, vcl::mtWarning, {vcl::mbOK});
        rtl::Abort();
    }
}

int VerificaLiberacaoVencimento(const std::string& NumeroTitulo, const std::string& Usuario,
                                double CodigoEmpresa, double CodigoFornecedor, rtl::TDateTime Vencimento) {
    auto q = NewQuery({"SELECT DURNA_FIN.pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa,",
                       "       :codigo_fornecedor, :numero_titulo, :usuario_liberado, :data_vencimento)",
                       "       liberacao", "  FROM DURNA.dual"});
    q->ParamByName("codigo_empresa").SetAsFloat(CodigoEmpresa);
    q->ParamByName("codigo_fornecedor").SetAsFloat(CodigoFornecedor);
    q->ParamByName("numero_titulo").SetAsString(NumeroTitulo);
    q->ParamByName("usuario_liberado").SetAsString(Usuario);
    q->ParamByName("data_vencimento").SetAsDateTime(Vencimento);
    return static_cast<int>(PrimeiroValor(*q).AsInteger(0));
}

bool VerificaHomologacaoBoleto(const std::string& Conta, bool Avisa, double SequencialContaCorrente,
                               double IdEspecieCobranca) {
    auto q = NewQuery({"SELECT versao_patch, nvl(homologado, 0) homologado, chave_boleto",
                       "  FROM DURNA_FIN.homologacao_boleto", " WHERE id_especie_cobranca = :especie",
                       "   AND sequencial_conta_corrente = :conta"});
    q->ParamByName("especie").SetAsFloat(IdEspecieCobranca);
    q->ParamByName("conta").SetAsFloat(SequencialContaCorrente);
    q->Open();
    const bool existe = !q->IsEmpty();
    q->Close();
    if (!existe && Avisa) {
        const std::string modulo = NomeModulo();
        // " #VERSAO_SISTEMA" keeps its blank; the tag itself becomes the version or nothing.
        const std::string versao =
            " " + (modulo.empty() ? std::string() : TextosFiscal::kBoletoVersao + modulo);
        vcl::Application->MessageBox(TextosFiscal::kBoletoInicio + Conta + TextosFiscal::kBoletoEspecie +
                                         rtl::FormatFloat("00000", IdEspecieCobranca) + versao +
                                         TextosFiscal::kBoletoFim,
                                     TextosFiscal::kTituloAdvertencia, vcl::MB_OK | vcl::MB_ICONWARNING);
    }
    return existe;
}
