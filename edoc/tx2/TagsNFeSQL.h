#pragma once
// The texts of the NF-e tag queries; `nativo` gives the in-process manager's copy.
#include <string>
#include <vector>

namespace tagsnfe {

std::string Cabecalho(bool nativo);
// The queries below read the notes that `notas` picks ("= :id_nota_fiscal" or "IN (…)" for a lot): each
// row ends with its key and then its note, and neither is written.
// Its rows end with the fields of the item's import declaration (from `nDI_I19`), the declaration's item
// (Null when there is none), the key, the item's sequence and the note, and come in no order: the reader
// sorts each note's rows by sequence and numbers them (`nItem_H02` comes empty).
std::string Itens(bool nativo, const std::string& notas);
// One of the notes' reference groups (NOTA_FISCAL_REFERENCIADA.TIPO) as the in-process copy reads it: it
// leaves out the access keys already referenced (DURNA.CLAUSULA_IN key 33).
std::string Referencias(const std::string& tipo, const std::string& notas);
// The server copy's groups `tipos` of the notes in one statement, in the order of `tipos` and then of ORDEM.
std::string ReferenciasDoLote(const std::vector<std::string>& tipos, const std::string& notas);
std::string Pagamentos(bool cartao, bool nativo, const std::string& notas);

} // namespace tagsnfe
