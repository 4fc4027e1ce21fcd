/*
 * Builds complete titles in memory from fixed, invented data, so that slips can be drawn without
 * stored records. BoletoDemo fills beneficiary, account, payer and title, and only the bank and
 * the number vary. BoletosDemo calls it for three banks and adjusts the last title. The caller
 * owns the titles.
 */
#include "slips/output/U_BoletosDemo.h"

#include "platform/rtl/DateUtils.h"

std::unique_ptr<TgbTitulo> BoletoDemo(const std::string& Banco, int Numero) {
    auto t = std::make_unique<TgbTitulo>(nullptr);
    auto& ced = *t->Cedente;
    ced.Nome = "Comércio de Grãos Exemplo Ltda";
    ced.RazaoSocial = "Comércio de Grãos Exemplo Ltda";
    ced.TipoInscricao = tiPessoaJuridica;
    ced.NumeroCPFCGC = "11222333000181";
    ced.CodigoCedente = "1234567";
    ced.DigitoCodigoCedente = "8";
    ced.CodigoConvenio = "1234567";
    ced.EnderecoCedente = "Rua das Amostras, 100 - Centro - Cidade Modelo - PR";
    auto& conta = *ced.ContaBancaria;
    conta.Banco->SetCodigo(Banco);
    conta.CodigoAgencia = "1234";
    conta.DigitoAgencia = "5";
    conta.PostoAgencia = "01";
    conta.NumeroConta = "0012345";
    conta.DigitoConta = "6";
    conta.TipoConta = "01";
    auto& sac = *t->Sacado;
    sac.Nome = "José da Silva Exemplo";
    sac.TipoInscricao = tiPessoaFisica;
    sac.NumeroCPFCGC = "12345678909";
    sac.Endereco->Rua = "Avenida Teste";
    sac.Endereco->Numero = "42";
    sac.Endereco->Complemento = "Sala 3";
    sac.Endereco->Bairro = "Jardim";
    sac.Endereco->Cidade = "Londrina";
    sac.Endereco->Estado = "PR";
    sac.Endereco->CEP = "86010000";
    // The number shifts three fields together, so slips can be told apart: 1 gives "10000001",
    // "NF1001" and a value of 1235.56. The base of ten million keeps the title number at eight
    // digits for small numbers.
    t->NossoNumero = std::to_string(10000000 + Numero);
    t->NumeroDocumento = "NF" + std::to_string(1000 + Numero);
    t->Carteira = "09";
    t->EspecieDocumento = edDuplicataMercantil;
    t->DataDocumento = rtl::EncodeDate(2026, 1, 2);
    t->DataVencimento = rtl::EncodeDate(2026, 1, 15);
    t->ValorDocumento = 1234.56 + Numero;
    t->ValorMoraJuros = 0.5;
    t->GeraObsevacaoPadraoVariaveis = 1;
    t->Instrucoes()->Add("Não receber após 30 dias do vencimento.");
    return t;
}

std::vector<std::unique_ptr<TgbTitulo>> BoletosDemo() {
    std::vector<std::unique_ptr<TgbTitulo>> out;
    out.push_back(BoletoDemo("341", 1));
    out.push_back(BoletoDemo("104", 2));
    out.push_back(BoletoDemo("399", 3));
    // Applies to the title pushed last, so it must stay directly behind the push of bank 399.
    out.back()->CobrancaRegistrada = 0;
    return out;
}
