#pragma once
// The texts of the NF-e tag queries; `nativo` gives the in-process manager's copy.
#include <string>

namespace tagsnfe {

std::string Cabecalho(bool nativo);
std::string Itens(bool nativo);
// One of the note's reference groups (NOTA_FISCAL_REFERENCIADA.TIPO); the in-process copy leaves out the
// access keys already referenced (DURNA.CLAUSULA_IN key 33).
std::string Referencias(const std::string& tipo, bool nativo);
std::string Pagamentos(bool cartao, bool nativo);

} // namespace tagsnfe
