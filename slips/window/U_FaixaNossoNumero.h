#pragma once
// Whether an account's range of slip numbers ("nosso número") still has the next number.
#include <functional>
#include <string>

#include "platform/rtl/Variant.h"
#include "slips/window/U_LinhaBoleto.h"

struct TAvisoFaixaNossoNumero {
    // True only when the next number lies beyond the end of the range.
    bool Esgotada = false;
    // The warning to show; empty when there is none.
    std::string Mensagem;
};

// The decision on the account's row (TIPO_NUMERACAO_BOLETO, NUMERO_BOLETO, NOME_BANCO, NOME_CONTA,
// NOSSO_NUMERO_FIM, FLAG_MENSAGEM, QUANTIDADE_RESTA_MSG).
TAvisoFaixaNossoNumero AvaliarFaixaNossoNumero(const TLinhaBoleto& Conta);

// Reads the account of the bank and shows the warning; a failure of the check itself is silent.
// Exibir defaults to the warning window.
bool VerificarFaixaNossoNumero(const rtl::Variant& Banco, const rtl::Variant& SequencialConta,
                               const std::function<void(const std::string&)>& Exibir = {});
