#pragma once
// The CNAB240 and CNAB400 files of bank 104.
#include "platform/rtl/Classes.h"
#include "slips/gbCobranca.h"

namespace cnab {

// By the component's layout: CNAB240 or CNAB400 lines, true; another layout writes nothing, false.
bool GerarRemessa104(TgbCobranca& Cobranca, rtl::TStringList& Remessa);
// By the length of the first line; the titles of the file are added to the component.
bool LerRetorno104(TgbCobranca& Cobranca, const rtl::TStringList& Retorno);

} // namespace cnab
