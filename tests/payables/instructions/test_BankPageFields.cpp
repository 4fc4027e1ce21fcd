// The controls each bank page shows for a modality, on the form as its resource lays it out: which are
// visible and enabled after the rules ran, and which column each is bound to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "tests/payables/instructions/InstructionFixture.h"

namespace {

// Hidden makes no claim about being enabled. The other two both mean that the control can be seen,
// and differ in whether it accepts input.
enum class Estado { Oculto, Habilitado, Desabilitado };

// One control's expected result. The name is looked up on the form and the column compared with
// the control's data field, so both must match the form's resource exactly.
struct ControleEsperado {
    const char* nome;
    // With nullptr two things pass: a control that isn't data-aware, and a data-aware one whose
    // field name is empty.
    const char* coluna; // nullptr: a control bound to nothing
    Estado estado;
};

// One opening of the form and what to look for on it. An empty layout leaves the bank's row as
// seeded; Bradesco's cases name theirs, because 237 has a page for "CNAB 240" and another for
// "PAGFOR". Controls that are not listed are not checked, so a case names those that set its
// modality apart.
struct CasoPagina {
    int banco;
    const char* leiaute;
    const char* modalidade;
    std::vector<ControleEsperado> controles;
};

// Three-letter names keep each control of the table below on one short entry.
constexpr Estado Hab = Estado::Habilitado, Des = Estado::Desabilitado, Ocu = Estado::Oculto;

class BankPageFieldsTest : public InstructionFixture {
protected:
    // Seen by the person: it and every control around it visible, every page around it with its tab.
    static bool Visto(const vcl::TControl* c) {
        // The walk starts at the control itself and ends above the form, so the form must have
        // been shown. A null argument would count as seen, which is why Confere rules it out
        // first.
        for (; c; c = c->Parent()) {
            // A page with its tab is one click away, in front or not.
            if (auto* s = dynamic_cast<const vcl::TTabSheet*>(c)) {
                // For a page, TabVisible replaces Visible altogether: in the VCL a page behind the
                // active one isn't visible, although its tab can still be clicked. Testing Visible
                // here would report the fields on all the pages behind as hidden.
                if (!s->TabVisible())
                    return false;
            } else if (!c->Visible()) {
                // A control keeps its own Visible when the panel around it is hidden. A field with
                // Visible true inside a hidden group is therefore caught here, one step further
                // up.
                return false;
            }
        }
        return true;
    }
    // Enabled works like Visible: a field in a disabled group still reports true for itself but
    // accepts no input. The whole chain has to be enabled for the person to be able to type.
    static bool Ativo(const vcl::TControl* c) {
        for (; c; c = c->Parent())
            if (!c->Enabled())
                return false;
        return true;
    }
    // Compares one case with the shown form. The two ASSERTs leave this method alone, not the
    // test: the case's remaining controls are skipped, but the caller still cancels the row,
    // destroys the form and goes on to the next case. They also require the method to return void.
    void Confere(TF_Titulo_Pagar_Detalhe_Modalidade* f, const CasoPagina& caso) {
        for (const ControleEsperado& esperado : caso.controles) {
            // Names the case in each failure, since one test runs through all of them. Bank 237,
            // layout CNAB 240 and modality 45 give: 237 CNAB 240 "45" DBM_chave_pix.
            const std::string onde = std::to_string(caso.banco) + " " + caso.leiaute + " \"" +
                                     caso.modalidade + "\" " + esperado.nome;
            // The result is null for a name the form doesn't have and also for a component that
            // isn't a control, and either one stops the case.
            auto* c = dynamic_cast<vcl::TControl*>(f->FindComponent(esperado.nome));
            ASSERT_NE(c, nullptr) << onde;
            EXPECT_EQ(Visto(c), esperado.estado != Ocu) << onde;
            // A hidden control may be left enabled or disabled by the rules; the person can't
            // tell, so it isn't compared.
            if (esperado.estado != Ocu) {
                EXPECT_EQ(Ativo(c), esperado.estado == Hab) << onde;
            }
            // TDataAware is a second base beside TControl, reached by a cross cast. Null means the
            // control has no binding at all, which is right for a plain edit or label.
            auto* dados = dynamic_cast<vcl::TDataAware*>(c);
            // The binding ends here for such a control. Going on would compare the field name with
            // a null pointer.
            if (!esperado.coluna) {
                EXPECT_TRUE(!dados || dados->DataField().empty()) << onde;
                continue;
            }
            // A column is expected from here on, so a control without a binding must stop the case
            // before it is dereferenced.
            ASSERT_NE(dados, nullptr) << onde;
            // This is checked for hidden controls too: ckPagFGTSBB is out of sight for bank 1 with
            // "01" but must still be bound to PAGAMENTO_FGTS.
            EXPECT_EQ(dados->DataField(), esperado.coluna) << onde;
            // Compares pointers, so the control must read through the source that Formulario gave
            // this form; another source over the same list would fail.
            EXPECT_EQ(dados->DataSource(), f->DS_Titulo_Modalidade) << onde;
        }
    }
};

// Visibility, enabling and binding are tested together because several controls on different pages
// share a column. For bank 341 the agency is dbAgFornItau and for bank 33 dbAgFornSantander, both
// on CODIGO_AGENCIA_FORNECEDOR, so a correct column alone doesn't show that the right control is
// on view.
TEST_F(BankPageFieldsTest, EachModalityShowsItsFieldsBoundToTheirColumns) {
    // Neighbouring cases of a bank form contrasts. For bank 1, "01" has the agency enabled, "02"
    // shows it disabled, and "11" hides the favoured party's document and brings in the bar code.
    // For bank 341, "45" enables memoChave and disables memoQRCode, and "47" reverses the two. A
    // control listed as hidden in one case and enabled in another proves that the modality moves
    // it, not the resource's starting state. The last five banks have one case each, which checks
    // the value field alone.
    const std::vector<CasoPagina> casos = {
        {1,
         "",
         "01",
         {{"dbeValorBB", "VALOR", Hab},
          {"dbeCodBancoForn", "CODIGO_BANCO_FORNECEDOR", Hab},
          {"dbAgFornBB", "CODIGO_AGENCIA_FORNECEDOR", Hab},
          {"dbCcFornBB", "CONTA_CORRENTE_FORNECEDOR", Hab},
          {"rgCamaraCompensacaoBB", "CODIGO_COMPENSACAO", Hab},
          {"rgTipoServicoBB", "FINALIDADE_DOC", Hab},
          {"dbeFavorecidoBB", "RAZAO_SOCIAL_FAVORECIDO", Hab},
          {"rgTipoPessoaBB", "TIPO_PESSOA_FAVORECIDO", Hab},
          {"dbeCnpjCpfFavorecidoBB", "CNPJ_CPF_FAVORECIDO", Hab},
          {"edtCodBarBB", nullptr, Ocu},
          {"ckPagFGTSBB", "PAGAMENTO_FGTS", Ocu},
          {"dbeExercicioBB", "EXERCICIO", Ocu}}},
        {1,
         "",
         "02",
         {{"dbAgFornBB", "CODIGO_AGENCIA_FORNECEDOR", Des},
          {"dbDigCcFornBB", "DIGITO_CONTA_FORNECEDOR", Des}}},
        {1, "", "04", {{"rgTipoServicoBB", "FINALIDADE_DOC", Ocu}}},
        {1,
         "",
         "11",
         {{"edtCodBarBB", nullptr, Hab},
          {"dbtCodBancoFornBB", "CODIGO_BANCO_FORNECEDOR", Hab},
          {"ckPagFGTSBB", "PAGAMENTO_FGTS", Hab},
          {"dbeCnpjCpfFavorecidoBB", "CNPJ_CPF_FAVORECIDO", Ocu}}},
        {1,
         "",
         "16",
         {{"rgTipoContribuinteBB", "TIPO_CONTRIBUINTE", Hab},
          {"dbeCodReceitaBB", "CODIGO_RECEITA_TRIBUTO", Hab},
          {"dbeIdContribuinteBB", "ID_CONTRIBUINTE", Hab},
          {"dbeNomeContribuinteBB", "NOME_CONTRIBUINTE", Hab},
          {"dbeReferenciaTributoBB", "NUMERO_REFERENCIA_TRIBUTO", Hab},
          {"dbeExercicioBB", "EXERCICIO", Hab},
          {"dbeOutrasEntidadesBB", "VALOR_OUTRAS_ENTIDADES", Hab},
          {"dbeReceitaBrutaBB", "VALOR_RECEITA_BRUTA_ACUMULADA", Ocu},
          {"dbeIeTributoBB", "INSCRICAO_ESTADUAL", Ocu},
          {"dbeIdFgtsBB", "ID_FGTS", Ocu},
          {"dbeFavorecidoBB", "RAZAO_SOCIAL_FAVORECIDO", Ocu}}},
        {1, "", "18", {{"dbeReceitaBrutaBB", "VALOR_RECEITA_BRUTA_ACUMULADA", Hab}}},
        {1,
         "",
         "22",
         {{"dbeParcelaBB", "NUMERO_PARCELA_NOTIFICACAO", Hab},
          {"dbeIeTributoBB", "INSCRICAO_ESTADUAL", Hab},
          {"dbeDividaAtivaBB", "CODIGO_DIVIDA_ATIVA", Hab},
          {"dbeReceitaBrutaBB", "VALOR_RECEITA_BRUTA_ACUMULADA", Ocu}}},
        {356,
         "",
         "01",
         {{"dbeValorReal", "VALOR", Hab},
          {"dbeCodBancoFornReal", "CODIGO_BANCO_FORNECEDOR", Des},
          {"dbCcFornReal", "CONTA_CORRENTE_FORNECEDOR", Hab},
          {"dbeFavorecidoReal", "RAZAO_SOCIAL_FAVORECIDO", Hab}}},
        {356,
         "",
         "16",
         {{"dbeReferenciaTributo", "NUMERO_REFERENCIA_TRIBUTO", Hab},
          {"rgTipoServicoTributoReal", "FINALIDADE_DOC", Hab},
          {"dbeFavorecidoReal", "RAZAO_SOCIAL_FAVORECIDO", Ocu}}},
        {356, "", "17", {{"dbeReferenciaTributo", "NUMERO_REFERENCIA_TRIBUTO", Des}}},
        {356,
         "",
         "25",
         {{"dbeRenavamReal", "RENAVAM", Hab},
          {"dbePlacaReal", "PLACA", Hab},
          {"dbeUfReal", "UNIDADE_FEDERATIVA", Hab},
          {"rgParcelaIpvaReal", "NUMERO_PARCELA_NOTIFICACAO", Hab},
          {"dbeFavorecidoReal", "RAZAO_SOCIAL_FAVORECIDO", Ocu}}},
        {356,
         "",
         "27",
         {{"rgParcelaIpvaReal", "NUMERO_PARCELA_NOTIFICACAO", Ocu}, {"dbeRenavamReal", "RENAVAM", Hab}}},
        {33,
         "",
         "03",
         {{"dbeValorSantander", "VALOR", Hab},
          {"dbeCodBancoFornSantander", "CODIGO_BANCO_FORNECEDOR", Hab},
          {"dbAgFornSantander", "CODIGO_AGENCIA_FORNECEDOR", Hab},
          {"rgTipoContaSantander", "TIPO_CONTA", Hab},
          {"rgCamaraCompensacaoSantander", "CODIGO_COMPENSACAO", Hab},
          {"rgTipoServicoSantander", "FINALIDADE_DOC", Hab},
          {"dbeFavorecidoSantander", "RAZAO_SOCIAL_FAVORECIDO", Hab},
          {"dbeCnpjCpfFavorecidoSantander", "CNPJ_CPF_FAVORECIDO", Hab}}},
        {33,
         "",
         "05",
         {{"rgTipoContaSantander", "TIPO_CONTA", Ocu},
          {"rgCamaraCompensacaoSantander", "CODIGO_COMPENSACAO", Ocu},
          {"rgTipoServicoSantander", "FINALIDADE_DOC", Hab}}},
        {33,
         "",
         "11",
         {{"edtCodBarraSantanderCtaTriComCodigoBarra", "CODIGO_BARRA_BOLETO", Hab},
          {"edtDataVencimentoSantanderCtaTriComCodigoBarra", "DATA_VENCIMENTO_BOLETO", Hab},
          {"edtDataPagamentoSantanderCtaTri", "DATA_PAGAMENTO_BOLETO", Hab}}},
        {33, "", "16", {{"dbeReferenciaTributoSantander", "NUMERO_REFERENCIA_TRIBUTO", Hab}}},
        {33, "", "17", {{"dbeReferenciaTributoSantander", "NUMERO_REFERENCIA_TRIBUTO", Des}}},
        {33,
         "",
         "25",
         {{"dbeNovoRenavamSantander", "NOVO_RENAVAM", Hab},
          {"dbeRenavamSantander", "RENAVAM", Hab},
          {"dbeFavorecidoSantander", "RAZAO_SOCIAL_FAVORECIDO", Ocu}}},
        {341,
         "",
         "01",
         {{"dbeValorItau", "VALOR", Hab},
          {"dbeCodBancoFornItau", "CODIGO_BANCO_FORNECEDOR", Hab},
          {"dbAgFornItau", "CODIGO_AGENCIA_FORNECEDOR", Hab},
          {"dbeFavorecidoItau", "RAZAO_SOCIAL_FAVORECIDO", Hab},
          {"dbeCnpjCpfFavorecidoItau", "CNPJ_CPF_FAVORECIDO", Hab}}},
        {341, "", "10", {{"dbAgFornItau", "CODIGO_AGENCIA_FORNECEDOR", Des}}},
        {341,
         "",
         "30",
         {{"dbePagadorItau", "RAZAO_SOCIAL_PAGADOR", Hab}, {"dbeSacadorItau", "RAZAO_SOCIAL_SACADOR", Hab}}},
        {341, "", "13", {{"dbePagadorItau", "RAZAO_SOCIAL_PAGADOR", Ocu}}},
        {341,
         "",
         "16",
         {{"dbtCodigoPagamentoItau", "CODIGO_PARAMETRO_PAG_INSS", Hab},
          {"dbeNumReferenciaItau", "NUMERO_REFERENCIA_TRIBUTO", Hab},
          {"dbeHonorarioItau", "VALOR_HONORARIO", Ocu}}},
        {341,
         "",
         "22",
         {{"dbeHonorarioItau", "VALOR_HONORARIO", Hab},
          {"dbtCodigoPagamentoItau", "CODIGO_PARAMETRO_PAG_INSS", Ocu}}},
        {341,
         "",
         "25",
         {{"dbeRenavamItau", "RENAVAM", Hab}, {"rgParcelaIpvaItau", "NUMERO_PARCELA_NOTIFICACAO", Hab}}},
        {341, "", "45", {{"memoChave", "CHAVE_PIX", Hab}, {"memoQRCode", "PIX_QRCODE", Des}}},
        {341, "", "47", {{"memoChave", "CHAVE_PIX", Des}, {"memoQRCode", "PIX_QRCODE", Hab}}},
        {237,
         "CNAB 240",
         "01",
         {{"dbeValorBradesco", "VALOR", Hab},
          {"dbeCodBancoFornBradesco", "CODIGO_BANCO_FORNECEDOR", Hab},
          {"dbAgFornBradesco", "CODIGO_AGENCIA_FORNECEDOR", Hab},
          {"dbeFavorecidoBradesco", "RAZAO_SOCIAL_FAVORECIDO", Hab}}},
        {237,
         "CNAB 240",
         "11",
         {{"edtCodBarraBradescoCtaTriComCodigoBarra", "CODIGO_BARRA_BOLETO", Hab},
          {"edtDataVencimentoCtaTriComCodigoBarra", "DATA_VENCIMENTO_BOLETO", Hab},
          {"edtDataPagamentoBradescoCtaTri", "DATA_PAGAMENTO_BOLETO", Hab},
          {"dbAgFornBradesco", "CODIGO_AGENCIA_FORNECEDOR", Ocu}}},
        {237, "CNAB 240", "16", {{"dbtCodigoPagamentoBradesco", "CODIGO_PARAMETRO_PAG_INSS", Hab}}},
        {237, "CNAB 240", "18", {{"dbeReceitaBrutaBradesco", "VALOR_RECEITA_BRUTA_ACUMULADA", Hab}}},
        {237, "CNAB 240", "22", {{"dbeHonorarioBradesco", "VALOR_HONORARIO", Hab}}},
        {237, "CNAB 240", "25", {{"dbeRenavamBradesco", "RENAVAM", Hab}}},
        {237, "CNAB 240", "45", {{"DBM_chave_pix", "CHAVE_PIX", Hab}, {"DBM_pix_qrcode", "PIX_QRCODE", Des}}},
        {409,
         "",
         "01",
         {{"dbeValorUnb", "VALOR", Hab},
          {"dbeCodBancoFornUnb", "CODIGO_BANCO_FORNECEDOR", Hab},
          {"dbAgFornUnb", "CODIGO_AGENCIA_FORNECEDOR", Hab},
          {"rgCamaraCompensacaoUnb", "CODIGO_COMPENSACAO", Hab},
          {"dbeFavorecidoUnb", "RAZAO_SOCIAL_FAVORECIDO", Hab}}},
        {409,
         "",
         "05",
         {{"dbeReceitaBrutaUnb", "VALOR_RECEITA_BRUTA_ACUMULADA", Hab},
          {"dbeTipoDocUnb", "TIPO_DOCUMENTO", Ocu},
          {"dbeReferenciaTributoUnb", "NUMERO_REFERENCIA_TRIBUTO", Des}}},
        {409,
         "",
         "07",
         {{"dbeTipoDocUnb", "TIPO_DOCUMENTO", Hab},
          {"psqCodPagGPSUnb", nullptr, Hab},
          {"dbeReceitaBrutaUnb", "VALOR_RECEITA_BRUTA_ACUMULADA", Ocu},
          {"dbeReferenciaTributoUnb", "NUMERO_REFERENCIA_TRIBUTO", Hab}}},
        {745,
         "",
         "073",
         {{"dbeValorCtb", "VALOR", Hab},
          {"dbeFilialCitiBank", "CODIGO_FILIAL", Hab},
          {"dbAgFornCtb", "CODIGO_AGENCIA_FORNECEDOR", Hab},
          {"dbeFavorecidoCtb", "RAZAO_SOCIAL_FAVORECIDO", Hab}}},
        {745,
         "",
         "071",
         {{"dbeFilialCitiBank", "CODIGO_FILIAL", Ocu}, {"dbCcFornCtb", "CONTA_CORRENTE_FORNECEDOR", Hab}}},
        {745, "", "081", {{"edtCodBarCtb", nullptr, Hab}, {"dbAgFornCtb", "CODIGO_AGENCIA_FORNECEDOR", Ocu}}},
        {237,
         "PAGFOR",
         "01",
         {{"DBEdit1", "VALOR", Hab},
          {"DBEdit32", "RAZAO_SOCIAL_FAVORECIDO", Hab},
          {"DBEdit19", "CODIGO_BANCO_FORNECEDOR", Hab},
          {"dbAgFornPagForCC", "CODIGO_AGENCIA_FORNECEDOR", Hab},
          {"rgTipoContaPagForCC", "TIPO_CONTA", Hab},
          {"AdrockRadioGroup5", "TIPO_DOCUMENTO", Hab},
          {"AdrockDBDateTimeEdit1", "HORA_CONSULTA_SALDO", Ocu}}},
        {237, "PAGFOR", "02", {{"Edit1", "INSTRUCAO", Hab}, {"DBEdit19", "CODIGO_BANCO_FORNECEDOR", Ocu}}},
        {237,
         "PAGFOR",
         "03",
         {{"DBEdit26", "CODIGO_BANCO_FORNECEDOR", Hab},
          {"dbAgFornPagForDoc", "CODIGO_AGENCIA_FORNECEDOR", Hab},
          {"AdrockDBRadioGroup1", "TIPO_CONTA", Hab},
          {"AdrockRadioGroup2", "CAMPO_LIVRE", Hab},
          {"AdrockDBDateTimeEdit4", "HORA_CONSULTA_SALDO", Ocu}}},
        {237,
         "PAGFOR",
         "31",
         {{"edBanco", "CODIGO_BANCO_FORNECEDOR", Hab}, {"ed_Codigo_Barra", nullptr, Hab}}},
        {399,
         "",
         "01",
         {{"DBEdit3", "VALOR", Hab},
          {"DBEdit4", "RAZAO_SOCIAL_FAVORECIDO", Hab},
          {"DBEdit6", "CODIGO_BANCO_FORNECEDOR", Hab},
          {"DBEdit7", "CODIGO_AGENCIA_FORNECEDOR", Hab},
          {"DBEdit11", "CODIGO_PARAMETRO_PAG_INSS", Ocu}}},
        {399, "", "34", {{"DBEdit11", "CODIGO_PARAMETRO_PAG_INSS", Hab}}},
        {399,
         "",
         "30",
         {{"DBEdit13", "CODIGO_BANCO_FORNECEDOR", Hab}, {"DBEdit7", "CODIGO_AGENCIA_FORNECEDOR", Ocu}}},
        {756, "", "01", {{"dbeValorSicoob", "VALOR", Hab}}},
        {637, "", "01", {{"dbeValorSofisa", "VALOR", Hab}}},
        {41, "", "01", {{"dbeValorBanrisul", "VALOR", Hab}}},
        {422, "", "CC", {{"dbeValorSafra", "VALOR", Hab}}},
        {748, "", "01", {{"dbeValorSicredi", "VALOR", Hab}}},
    };
    // Each case gets a new form, so nothing shown, hidden or disabled for one modality carries
    // over to the next. Nova's change of bank 237's layout does stay in the table for the later
    // cases, which is harmless because each 237 case passes its own layout.
    for (const CasoPagina& caso : casos) {
        auto* f = Nova(caso.banco, caso.modalidade, caso.leiaute);
        // The check runs on the open form with the row still in insert state, after Show and its
        // rules have run.
        Confere(f, caso);
        // Nova's row was never posted, so it is cancelled before the form closes. The list, title
        // row and data source of each case stay with owner_ until TearDown.
        f->MainTable->Cancel();
        f->Close();
        vcl::Application->DestroyForms();
    }
}

// The exercise label names the format of its tax.
TEST_F(BankPageFieldsTest, TheExerciseCaptionNamesTheTaxsFormat) {
    // Labels have no data field, so their text needs a table of its own. Bank 1 appears twice with
    // the same label, lblExercicioBB, and two different texts: "16" asks for DDMMAAAA and "21" for
    // MMAAAA or a parcel number. One fixed caption from the resource couldn't satisfy both.
    const struct {
        int banco;
        const char *leiaute, *modalidade, *rotulo, *texto;
    } casos[] = {{1, "", "16", "lblExercicioBB", "Exercício (DDMMAAAA)"},
                 {1, "", "21", "lblExercicioBB", "Exercício (MMAAAA) / N° Parcela"},
                 {356, "", "17", "lblExercicio", "Exercício (\"MMAAAA\")"},
                 {409, "", "07", "lblExercicioUnb", "Exercício (AAAAMM)"},
                 {237, "CNAB 240", "18", "lblExercicioBradesco", "Exercício (DDMMAAAA)"}};
    // As in the test above, the form is made anew for each entry, so a caption left by the
    // previous modality can't make the next one pass.
    for (const auto& c : casos) {
        auto* f = Nova(c.banco, c.modalidade, c.leiaute);
        // The name must be a label on the form, since the cast is unchecked. The whole text is
        // compared, including accents and the quotes around MMAAAA for bank 356, so rewording a
        // caption means changing the entry here.
        EXPECT_EQ(static_cast<vcl::TLabel*>(f->FindComponent(c.rotulo))->Caption(), c.texto) << c.rotulo;
        f->MainTable->Cancel();
        f->Close();
        vcl::Application->DestroyForms();
    }
}

} // namespace
