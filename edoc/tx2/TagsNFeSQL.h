#pragma once
// The texts of the NF-e tag queries; `nativo` gives the in-process manager's copy.
#include <string>

namespace tagsnfe {

std::string Cabecalho(bool nativo);
// The queries below read the notes that `notas` picks ("= :id_nota_fiscal" or "IN (…)" for a lot): each
// row ends with its key and then its note, and neither is written.
// Its rows end with the item's sequence before the note, and come in no order: the reader sorts each
// note's rows by sequence and numbers them (`nItem_H02` comes empty).
std::string Itens(bool nativo, const std::string& notas);
// One of the notes' reference groups (NOTA_FISCAL_REFERENCIADA.TIPO); the in-process copy leaves out the
// access keys already referenced (DURNA.CLAUSULA_IN key 33).
std::string Referencias(const std::string& tipo, bool nativo, const std::string& notas);
std::string Pagamentos(bool cartao, bool nativo, const std::string& notas);

} // namespace tagsnfe
