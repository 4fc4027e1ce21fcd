#pragma once
// The CNAB400 files that banks 341 and 653 share; only the bank's code and name differ.
#include <string>

#include "platform/rtl/Classes.h"
#include "slips/gbCobranca.h"

namespace cnab {

bool GerarRemessaItau(const std::string& Codigo, const std::string& Nome, TgbCobranca& Cobranca,
                      rtl::TStringList& Remessa);
bool LerRetornoItau(const std::string& Codigo, const std::string& Nome, TgbCobranca& Cobranca,
                    const rtl::TStringList& Retorno);

} // namespace cnab
