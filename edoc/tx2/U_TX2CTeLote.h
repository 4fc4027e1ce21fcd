#pragma once
// What the CT-e TX2 of a lot reads, read once for all its CT-e: each tag query's rows as the blocks the
// writer gives them, by CT-e.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "edoc/tx2/U_TX2NFeLote.h"

// One row as its block: its commands and its field lines.
struct BlocoTX2 {
    const char* abre;
    const char* fecha;
    CamposTX2 campos;
};

struct ComplementoTX2 {
    CamposTX2 campos;
    int32_t id = 0; // 0: the block of the complemented key alone, without components
    std::vector<BlocoTX2> componentes;
};

struct EmailTX2 {
    std::string entidade, idEntidade, nome, email;
};

struct CTeDoLoteTX2 {
    int reformaTributaria = 0;
    std::string id3;                 // "CTe" and the access key
    CamposTX2 cabecalho;             // without the hash, which the lot reads for none
    std::optional<std::string> csrt; // with the key stored on the CT-e, when its company has parameters
    std::string chave;
    std::vector<BlocoTX2> documentos, outros, componentes, carga, seguros, multimodais, valesPedagio,
        veiculos, motoristas;
    std::optional<CamposTX2> emitenteAnterior; // the first row
    std::vector<BlocoTX2> anteriores;
    std::vector<ComplementoTX2> complementos;
    std::vector<EmailTX2> emails;
};

class LoteTX2CTe {
public:
    explicit LoteTX2CTe(std::vector<int32_t> ctes);

    const std::vector<int32_t>& CTes() const { return ctes_; }
    bool Contem(int32_t id) const { return dados.count(id) > 0; }
    CTeDoLoteTX2& CTe(int32_t id) { return dados.at(id); }

    // What was read: the tag queries at the first build; the hash's and the e-mails' rows when a build
    // first needs them.
    bool lido = false, csrtLido = false, emailsLidos = false;
    std::map<int32_t, CTeDoLoteTX2> dados;
    // The CT-e whose form of issue the send recorded after the lot read them.
    std::set<int32_t> alterados;

private:
    std::vector<int32_t> ctes_;
};
