#pragma once
// The statements the return, livestock and described-item forms share, as plain texts.
#include <string>

namespace ItemNotaComumSQL {

// The lookup of the fiscal operations; without `todas` those of :tipo_natureza only.
std::string PesquisaCFOP(bool todas);

} // namespace ItemNotaComumSQL
