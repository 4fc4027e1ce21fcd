/*
 * Sizes and builds the parameter list of a lot's statements, gathers a grid's document ids, and
 * gives each note of a lot its entry in the lot's map.
 */
#include "edoc/tx2/U_TX2NFeLote.h"

#include <utility>

#include "platform/db/DBDataSet.h"

size_t LugaresDoLote(size_t quantas) {
    size_t lugares = 1;
    while (lugares < quantas)
        lugares *= 2;
    return lugares;
}

std::string ListaNotasSQL(size_t quantas) {
    std::string lista;
    // Three notes take four places, so the list runs to :nota_4; zero notes still give
    // "(:nota_1)".
    for (size_t i = 1; i <= LugaresDoLote(quantas); ++i)
        lista += (lista.empty() ? "(:nota_" : ", :nota_") + std::to_string(i);
    return lista + ")";
}

std::vector<int32_t> DocumentosDoLote(db::TDataSet& documentos, const std::string& campo) {
    std::vector<int32_t> ids;
    for (documentos.First(); !documentos.Eof(); documentos.Next())
        ids.push_back(static_cast<int32_t>(documentos.FieldByName(campo)->AsInteger()));
    documentos.First();
    return ids;
}

LoteTX2NFe::LoteTX2NFe(std::vector<int32_t> notas) : notas_(std::move(notas)) {
    // Reads notas_, as notas was moved from; a repeated id shares one entry.
    for (int32_t id : notas_)
        dados[id];
}
