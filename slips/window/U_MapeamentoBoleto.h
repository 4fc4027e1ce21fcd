#pragma once
// One row of the slip query laid onto the slip title of its bank, with its instruction lines
// and the eight instruction texts that the stored slip keeps.
#include <array>
#include <optional>
#include <string>

#include "slips/gbCobranca.h"
#include "slips/window/U_LinhaBoleto.h"
#include "slips/window/U_TagsObservacao.h"

// What the run has read beside the title's row.
struct TContextoMapeamento {
    std::string MetodoFaturamento; // CALCULO_FATURAMENTO of the configuration
    std::string CalculoMora;       // configuration value "calculo_mora"
    int OpcaoValor = 0;            // 0 face value, 1 open amount, 2 updated amount
    std::string NossoNumero;
    rtl::TDateTime DataProcessamento = 0;
    int ImprimeBoleto = 0; // IMPRIME_BOLETO of the title's charging parameters
    TLinhaBoleto Agencia;  // the account's and the correspondent's agency data
    TLinhaBoleto Cedente;  // the local company: CEDENTE, CGC, ENDERECO, CEP, BAIRRO, CIDADE, UF
    // The bank's observation for the title (OBSERVACAO_BOLETO, GERAR_OBS_PADRAO_VARIAVEIS).
    TLinhaBoleto ObservacaoBanco;
    int DescontoAbatimentoBoleto = 0;             // of the company's parameters
    std::optional<int> ImprimeComprovanteEntrega; // absent when the financial parameters have no row
    TConsultasTagsObservacao Consultas;
    // The laser print's mapping: one beneficiary-code rule for every bank, no 7-position flag, no
    // beneficiary-name replacement and its own instruction lines.
    bool Laser = false;
};

struct TTitulosMapeados {
    std::string LocalPagamento; // cut to 70 characters
    std::array<std::string, 8> Instrucoes;
    // For the homologation fingerprint.
    std::string PostoAgencia, DadosAgenciaBoleto, ObservacaoBoleto;
    // The tags the bank's observation held; absent when the title had no observation to fill.
    std::optional<TObservacaoPreenchida> Observacao;
};

inline constexpr int kTamanhoInstrucao = 70;

// The bank whose observation a title uses: the correspondent bank when the title has one.
double BancoObservacao(const TLinhaBoleto& Titulo);
// The digits of a document as at least 14 digits; fifteen zeros when the text holds no digit.
std::string SomenteDigitosDocumento(const std::string& Texto);
// The observation cut at its points into eight texts of at most 70 characters.
std::array<std::string, 8> DividirObservacao(std::string Observacao);

// Fills gbBoleto from the row. Properties that only some titles set are cleared first, so a slip
// never carries the previous title's guarantor, discount, interest or contract.
TTitulosMapeados MapearTitulo(TgbTitulo& gbBoleto, const TLinhaBoleto& Titulo,
                              const TContextoMapeamento& Contexto);

// The typed line of the slip as the bank's rules compute it.
std::string LinhaDigitavelTitulo(TgbTitulo& gbBoleto);
