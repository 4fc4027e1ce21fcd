// The controls each bank page shows for a modality, on the form as its resource lays it out: which are
// visible and enabled after the rules ran, and which column each is bound to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "tests/payables/instructions/InstructionFixture.h"

namespace {

enum class Estado { Oculto, Habilitado, Desabilitado };

struct Controle {
    const char* nome;
    const char* coluna; // nullptr: a control bound to nothing
    Estado estado;
};

struct CasoPagina {
    int banco;
    const char* leiaute;
    const char* modalidade;
    std::vector<Controle> controles;
};

constexpr Estado H = Estado::Habilitado, D = Estado::Desabilitado, O = Estado::Oculto;

class BankPageFieldsTest : public InstructionFixture {
protected:
    // Seen by the person: it and every control around it visible, every page around it with its tab.
    static bool Visto(const vcl::TControl* c) {
        for (; c; c = c->Parent()) {
            if (auto* s = dynamic_cast<const vcl::TTabSheet*>(c); s && !s->TabVisible())
                return false;
            if (!c->Visible())
                return false;
        }
        return true;
    }
    static bool Ativo(const vcl::TControl* c) {
        for (; c; c = c->Parent())
            if (!c->Enabled())
                return false;
        return true;
    }
    void Confere(TF_Titulo_Pagar_Detalhe_Modalidade* f, const CasoPagina& caso) {
        for (const Controle& esperado : caso.controles) {
            const std::string onde = std::to_string(caso.banco) + " " + caso.leiaute + " \"" +
                                     caso.modalidade + "\" " + esperado.nome;
            auto* c = dynamic_cast<vcl::TControl*>(f->FindComponent(esperado.nome));
            ASSERT_NE(c, nullptr) << onde;
            EXPECT_EQ(Visto(c), esperado.estado != O) << onde;
            if (esperado.estado != O) {
                EXPECT_EQ(Ativo(c), esperado.estado == H) << onde;
            }
            auto* dados = dynamic_cast<vcl::TDataAware*>(c);
            if (!esperado.coluna) {
                EXPECT_TRUE(!dados || dados->DataField().empty()) << onde;
                continue;
            }
            ASSERT_NE(dados, nullptr) << onde;
            EXPECT_EQ(dados->DataField(), esperado.coluna) << onde;
            EXPECT_EQ(dados->DataSource(), f->DS_Titulo_Modalidade) << onde;
        }
    }
};

TEST_F(BankPageFieldsTest, EachModalityShowsItsFieldsBoundToTheirColumns) {
    const std::vector<CasoPagina> casos = {
        {1,
         "",
         "01",
         {{"dbeValorBB", "VALOR", H},
          {"dbeCodBancoForn", "CODIGO_BANCO_FORNECEDOR", H},
          {"dbAgFornBB", "CODIGO_AGENCIA_FORNECEDOR", H},
          {"dbCcFornBB", "CONTA_CORRENTE_FORNECEDOR", H},
          {"rgCamaraCompensacaoBB", "CODIGO_COMPENSACAO", H},
          {"rgTipoServicoBB", "FINALIDADE_DOC", H},
          {"dbeFavorecidoBB", "RAZAO_SOCIAL_FAVORECIDO", H},
          {"rgTipoPessoaBB", "TIPO_PESSOA_FAVORECIDO", H},
          {"dbeCnpjCpfFavorecidoBB", "CNPJ_CPF_FAVORECIDO", H},
          {"edtCodBarBB", nullptr, O},
          {"ckPagFGTSBB", "PAGAMENTO_FGTS", O},
          {"dbeExercicioBB", "EXERCICIO", O}}},
        {1,
         "",
         "02",
         {{"dbAgFornBB", "CODIGO_AGENCIA_FORNECEDOR", D}, {"dbDigCcFornBB", "DIGITO_CONTA_FORNECEDOR", D}}},
        {1, "", "04", {{"rgTipoServicoBB", "FINALIDADE_DOC", O}}},
        {1,
         "",
         "11",
         {{"edtCodBarBB", nullptr, H},
          {"dbtCodBancoFornBB", "CODIGO_BANCO_FORNECEDOR", H},
          {"ckPagFGTSBB", "PAGAMENTO_FGTS", H},
          {"dbeCnpjCpfFavorecidoBB", "CNPJ_CPF_FAVORECIDO", O}}},
        {1,
         "",
         "16",
         {{"rgTipoContribuinteBB", "TIPO_CONTRIBUINTE", H},
          {"dbeCodReceitaBB", "CODIGO_RECEITA_TRIBUTO", H},
          {"dbeIdContribuinteBB", "ID_CONTRIBUINTE", H},
          {"dbeNomeContribuinteBB", "NOME_CONTRIBUINTE", H},
          {"dbeReferenciaTributoBB", "NUMERO_REFERENCIA_TRIBUTO", H},
          {"dbeExercicioBB", "EXERCICIO", H},
          {"dbeOutrasEntidadesBB", "VALOR_OUTRAS_ENTIDADES", H},
          {"dbeReceitaBrutaBB", "VALOR_RECEITA_BRUTA_ACUMULADA", O},
          {"dbeIeTributoBB", "INSCRICAO_ESTADUAL", O},
          {"dbeIdFgtsBB", "ID_FGTS", O},
          {"dbeFavorecidoBB", "RAZAO_SOCIAL_FAVORECIDO", O}}},
        {1, "", "18", {{"dbeReceitaBrutaBB", "VALOR_RECEITA_BRUTA_ACUMULADA", H}}},
        {1,
         "",
         "22",
         {{"dbeParcelaBB", "NUMERO_PARCELA_NOTIFICACAO", H},
          {"dbeIeTributoBB", "INSCRICAO_ESTADUAL", H},
          {"dbeDividaAtivaBB", "CODIGO_DIVIDA_ATIVA", H},
          {"dbeReceitaBrutaBB", "VALOR_RECEITA_BRUTA_ACUMULADA", O}}},
        {356,
         "",
         "01",
         {{"dbeValorReal", "VALOR", H},
          {"dbeCodBancoFornReal", "CODIGO_BANCO_FORNECEDOR", D},
          {"dbCcFornReal", "CONTA_CORRENTE_FORNECEDOR", H},
          {"dbeFavorecidoReal", "RAZAO_SOCIAL_FAVORECIDO", H}}},
        {356,
         "",
         "16",
         {{"dbeReferenciaTributo", "NUMERO_REFERENCIA_TRIBUTO", H},
          {"rgTipoServicoTributoReal", "FINALIDADE_DOC", H},
          {"dbeFavorecidoReal", "RAZAO_SOCIAL_FAVORECIDO", O}}},
        {356, "", "17", {{"dbeReferenciaTributo", "NUMERO_REFERENCIA_TRIBUTO", D}}},
        {356,
         "",
         "25",
         {{"dbeRenavamReal", "RENAVAM", H},
          {"dbePlacaReal", "PLACA", H},
          {"dbeUfReal", "UNIDADE_FEDERATIVA", H},
          {"rgParcelaIpvaReal", "NUMERO_PARCELA_NOTIFICACAO", H},
          {"dbeFavorecidoReal", "RAZAO_SOCIAL_FAVORECIDO", O}}},
        {356,
         "",
         "27",
         {{"rgParcelaIpvaReal", "NUMERO_PARCELA_NOTIFICACAO", O}, {"dbeRenavamReal", "RENAVAM", H}}},
        {33,
         "",
         "03",
         {{"dbeValorSantander", "VALOR", H},
          {"dbeCodBancoFornSantander", "CODIGO_BANCO_FORNECEDOR", H},
          {"dbAgFornSantander", "CODIGO_AGENCIA_FORNECEDOR", H},
          {"rgTipoContaSantander", "TIPO_CONTA", H},
          {"rgCamaraCompensacaoSantander", "CODIGO_COMPENSACAO", H},
          {"rgTipoServicoSantander", "FINALIDADE_DOC", H},
          {"dbeFavorecidoSantander", "RAZAO_SOCIAL_FAVORECIDO", H},
          {"dbeCnpjCpfFavorecidoSantander", "CNPJ_CPF_FAVORECIDO", H}}},
        {33,
         "",
         "05",
         {{"rgTipoContaSantander", "TIPO_CONTA", O},
          {"rgCamaraCompensacaoSantander", "CODIGO_COMPENSACAO", O},
          {"rgTipoServicoSantander", "FINALIDADE_DOC", H}}},
        {33,
         "",
         "11",
         {{"edtCodBarraSantanderCtaTriComCodigoBarra", "CODIGO_BARRA_BOLETO", H},
          {"edtDataVencimentoSantanderCtaTriComCodigoBarra", "DATA_VENCIMENTO_BOLETO", H},
          {"edtDataPagamentoSantanderCtaTri", "DATA_PAGAMENTO_BOLETO", H}}},
        {33, "", "16", {{"dbeReferenciaTributoSantander", "NUMERO_REFERENCIA_TRIBUTO", H}}},
        {33, "", "17", {{"dbeReferenciaTributoSantander", "NUMERO_REFERENCIA_TRIBUTO", D}}},
        {33,
         "",
         "25",
         {{"dbeNovoRenavamSantander", "NOVO_RENAVAM", H},
          {"dbeRenavamSantander", "RENAVAM", H},
          {"dbeFavorecidoSantander", "RAZAO_SOCIAL_FAVORECIDO", O}}},
        {341,
         "",
         "01",
         {{"dbeValorItau", "VALOR", H},
          {"dbeCodBancoFornItau", "CODIGO_BANCO_FORNECEDOR", H},
          {"dbAgFornItau", "CODIGO_AGENCIA_FORNECEDOR", H},
          {"dbeFavorecidoItau", "RAZAO_SOCIAL_FAVORECIDO", H},
          {"dbeCnpjCpfFavorecidoItau", "CNPJ_CPF_FAVORECIDO", H}}},
        {341, "", "10", {{"dbAgFornItau", "CODIGO_AGENCIA_FORNECEDOR", D}}},
        {341,
         "",
         "30",
         {{"dbePagadorItau", "RAZAO_SOCIAL_PAGADOR", H}, {"dbeSacadorItau", "RAZAO_SOCIAL_SACADOR", H}}},
        {341, "", "13", {{"dbePagadorItau", "RAZAO_SOCIAL_PAGADOR", O}}},
        {341,
         "",
         "16",
         {{"dbtCodigoPagamentoItau", "CODIGO_PARAMETRO_PAG_INSS", H},
          {"dbeNumReferenciaItau", "NUMERO_REFERENCIA_TRIBUTO", H},
          {"dbeHonorarioItau", "VALOR_HONORARIO", O}}},
        {341,
         "",
         "22",
         {{"dbeHonorarioItau", "VALOR_HONORARIO", H},
          {"dbtCodigoPagamentoItau", "CODIGO_PARAMETRO_PAG_INSS", O}}},
        {341,
         "",
         "25",
         {{"dbeRenavamItau", "RENAVAM", H}, {"rgParcelaIpvaItau", "NUMERO_PARCELA_NOTIFICACAO", H}}},
        {341, "", "45", {{"memoChave", "CHAVE_PIX", H}, {"memoQRCode", "PIX_QRCODE", D}}},
        {341, "", "47", {{"memoChave", "CHAVE_PIX", D}, {"memoQRCode", "PIX_QRCODE", H}}},
        {237,
         "CNAB 240",
         "01",
         {{"dbeValorBradesco", "VALOR", H},
          {"dbeCodBancoFornBradesco", "CODIGO_BANCO_FORNECEDOR", H},
          {"dbAgFornBradesco", "CODIGO_AGENCIA_FORNECEDOR", H},
          {"dbeFavorecidoBradesco", "RAZAO_SOCIAL_FAVORECIDO", H}}},
        {237,
         "CNAB 240",
         "11",
         {{"edtCodBarraBradescoCtaTriComCodigoBarra", "CODIGO_BARRA_BOLETO", H},
          {"edtDataVencimentoCtaTriComCodigoBarra", "DATA_VENCIMENTO_BOLETO", H},
          {"edtDataPagamentoBradescoCtaTri", "DATA_PAGAMENTO_BOLETO", H},
          {"dbAgFornBradesco", "CODIGO_AGENCIA_FORNECEDOR", O}}},
        {237, "CNAB 240", "16", {{"dbtCodigoPagamentoBradesco", "CODIGO_PARAMETRO_PAG_INSS", H}}},
        {237, "CNAB 240", "22", {{"dbeHonorarioBradesco", "VALOR_HONORARIO", H}}},
        {237, "CNAB 240", "25", {{"dbeRenavamBradesco", "RENAVAM", H}}},
        {237, "CNAB 240", "45", {{"DBM_chave_pix", "CHAVE_PIX", H}, {"DBM_pix_qrcode", "PIX_QRCODE", D}}},
        {409,
         "",
         "01",
         {{"dbeValorUnb", "VALOR", H},
          {"dbeCodBancoFornUnb", "CODIGO_BANCO_FORNECEDOR", H},
          {"dbAgFornUnb", "CODIGO_AGENCIA_FORNECEDOR", H},
          {"rgCamaraCompensacaoUnb", "CODIGO_COMPENSACAO", H},
          {"dbeFavorecidoUnb", "RAZAO_SOCIAL_FAVORECIDO", H}}},
        {409,
         "",
         "05",
         {{"dbeReceitaBrutaUnb", "VALOR_RECEITA_BRUTA_ACUMULADA", H},
          {"dbeTipoDocUnb", "TIPO_DOCUMENTO", O},
          {"dbeReferenciaTributoUnb", "NUMERO_REFERENCIA_TRIBUTO", D}}},
        {409,
         "",
         "07",
         {{"dbeTipoDocUnb", "TIPO_DOCUMENTO", H},
          {"psqCodPagGPSUnb", nullptr, H},
          {"dbeReceitaBrutaUnb", "VALOR_RECEITA_BRUTA_ACUMULADA", O},
          {"dbeReferenciaTributoUnb", "NUMERO_REFERENCIA_TRIBUTO", H}}},
        {745,
         "",
         "073",
         {{"dbeValorCtb", "VALOR", H},
          {"dbeFilialCitiBank", "CODIGO_FILIAL", H},
          {"dbAgFornCtb", "CODIGO_AGENCIA_FORNECEDOR", H},
          {"dbeFavorecidoCtb", "RAZAO_SOCIAL_FAVORECIDO", H}}},
        {745,
         "",
         "071",
         {{"dbeFilialCitiBank", "CODIGO_FILIAL", O}, {"dbCcFornCtb", "CONTA_CORRENTE_FORNECEDOR", H}}},
        {745, "", "081", {{"edtCodBarCtb", nullptr, H}, {"dbAgFornCtb", "CODIGO_AGENCIA_FORNECEDOR", O}}},
        {237,
         "PAGFOR",
         "01",
         {{"DBEdit1", "VALOR", H},
          {"DBEdit32", "RAZAO_SOCIAL_FAVORECIDO", H},
          {"DBEdit19", "CODIGO_BANCO_FORNECEDOR", H},
          {"dbAgFornPagForCC", "CODIGO_AGENCIA_FORNECEDOR", H},
          {"rgTipoContaPagForCC", "TIPO_CONTA", H},
          {"AdrockRadioGroup5", "TIPO_DOCUMENTO", H},
          {"AdrockDBDateTimeEdit1", "HORA_CONSULTA_SALDO", O}}},
        {237, "PAGFOR", "02", {{"Edit1", "INSTRUCAO", H}, {"DBEdit19", "CODIGO_BANCO_FORNECEDOR", O}}},
        {237,
         "PAGFOR",
         "03",
         {{"DBEdit26", "CODIGO_BANCO_FORNECEDOR", H},
          {"dbAgFornPagForDoc", "CODIGO_AGENCIA_FORNECEDOR", H},
          {"AdrockDBRadioGroup1", "TIPO_CONTA", H},
          {"AdrockRadioGroup2", "CAMPO_LIVRE", H},
          {"AdrockDBDateTimeEdit4", "HORA_CONSULTA_SALDO", O}}},
        {237, "PAGFOR", "31", {{"edBanco", "CODIGO_BANCO_FORNECEDOR", H}, {"ed_Codigo_Barra", nullptr, H}}},
        {399,
         "",
         "01",
         {{"DBEdit3", "VALOR", H},
          {"DBEdit4", "RAZAO_SOCIAL_FAVORECIDO", H},
          {"DBEdit6", "CODIGO_BANCO_FORNECEDOR", H},
          {"DBEdit7", "CODIGO_AGENCIA_FORNECEDOR", H},
          {"DBEdit11", "CODIGO_PARAMETRO_PAG_INSS", O}}},
        {399, "", "34", {{"DBEdit11", "CODIGO_PARAMETRO_PAG_INSS", H}}},
        {399,
         "",
         "30",
         {{"DBEdit13", "CODIGO_BANCO_FORNECEDOR", H}, {"DBEdit7", "CODIGO_AGENCIA_FORNECEDOR", O}}},
        {756, "", "01", {{"dbeValorSicoob", "VALOR", H}}},
        {637, "", "01", {{"dbeValorSofisa", "VALOR", H}}},
        {41, "", "01", {{"dbeValorBanrisul", "VALOR", H}}},
        {422, "", "CC", {{"dbeValorSafra", "VALOR", H}}},
        {748, "", "01", {{"dbeValorSicredi", "VALOR", H}}},
    };
    for (const CasoPagina& caso : casos) {
        auto* f = Nova(caso.banco, caso.modalidade, caso.leiaute);
        Confere(f, caso);
        f->MainTable->Cancel();
        f->Close();
        vcl::Application->DestroyForms();
    }
}

// The exercise label names the format of its tax.
TEST_F(BankPageFieldsTest, TheExerciseCaptionNamesTheTaxsFormat) {
    const struct {
        int banco;
        const char *leiaute, *modalidade, *rotulo, *texto;
    } casos[] = {{1, "", "16", "lblExercicioBB", "Exercício (DDMMAAAA)"},
                 {1, "", "21", "lblExercicioBB", "Exercício (MMAAAA) / N° Parcela"},
                 {356, "", "17", "lblExercicio", "Exercício (\"MMAAAA\")"},
                 {409, "", "07", "lblExercicioUnb", "Exercício (AAAAMM)"},
                 {237, "CNAB 240", "18", "lblExercicioBradesco", "Exercício (DDMMAAAA)"}};
    for (const auto& c : casos) {
        auto* f = Nova(c.banco, c.modalidade, c.leiaute);
        EXPECT_EQ(static_cast<vcl::TLabel*>(f->FindComponent(c.rotulo))->Caption(), c.texto) << c.rotulo;
        f->MainTable->Cancel();
        f->Close();
        vcl::Application->DestroyForms();
    }
}

} // namespace
