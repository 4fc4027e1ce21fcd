#pragma once
// What the NF-e TX2 of a lot reads, read once for all its notes: each tag query's rows as the field lines
// the writer gives them, by note and by item, and the company's and user's values of the lot.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/rtl/SysUtils.h"

// One row's field lines.
using CamposTX2 = std::vector<std::string>;
// The rows each item has in one of its groups.
using LinhasPorItem = std::unordered_map<int64_t, std::vector<CamposTX2>>;

// The groups under the items of a lot.
struct GruposItensTX2 {
    LinhasPorItem di, adicoes, credPresumido, exportacao, exportacaoIndireta, origemCombustivel, rastro;
    std::unordered_map<int64_t, std::string> drawback; // only the items that have one
};

struct PagamentoTX2 {
    CamposTX2 campos;
    std::string tipo; // TPAG_YA02, trimmed
};

struct NotaDoLoteTX2 {
    int existeCST900 = 0, existeCST51 = 0, existeCSTMonofasica = 0;
    std::string modelo = "55";
    double empresa = 0;
    double tipoDocumento = 0;
    std::string cnpjIntermediador, identificacaoPerfil;
    int reformaTributaria = 0;
    std::vector<std::pair<int64_t, CamposTX2>> itens; // in the order of the item query
    std::vector<CamposTX2> fatura, duplicatas, exportacao, gta, obsCont, autXml, referencias;
    std::vector<PagamentoTX2> cartoes, pagamentos;
};

// The places a lot of `quantas` notes takes in a statement: a power of two, so that lots of other notes
// and sizes run the same few texts, each prepared once.
size_t LugaresDoLote(size_t quantas);
// The list of those places as parameters, "(:nota_1, :nota_2)"; a place left over is bound to Null.
std::string ListaNotasSQL(size_t quantas);

namespace db {
class TDataSet;
}
// The documents of a send's grid, by their key field `campo`, in its order; it is left on its first row.
std::vector<int32_t> DocumentosDoLote(db::TDataSet& documentos, const std::string& campo);

class LoteTX2NFe {
public:
    explicit LoteTX2NFe(std::vector<int32_t> notas);

    const std::vector<int32_t>& Notas() const { return notas_; }
    bool Contem(int32_t id) const { return dados.count(id) > 0; }
    NotaDoLoteTX2& Nota(int32_t id) { return dados.at(id); }
    const NotaDoLoteTX2& Nota(int32_t id) const { return dados.at(id); }

    // The settings the lot was read with: a build under other settings reads it again.
    std::string leitura;
    std::map<int32_t, NotaDoLoteTX2> dados;
    GruposItensTX2 grupos;
    std::map<double, bool> credPresumidoPorEmpresa;
    int naoEnviaTransp = 0;
    bool pessoaFisica = false;
    std::string impressora, csrt;
    // The technical note's validity by model, environment letter and company.
    std::map<std::tuple<std::string, std::string, double>, rtl::TDateTime> vigencias;

private:
    std::vector<int32_t> notas_;
};
