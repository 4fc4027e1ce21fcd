#pragma once
// The launch forms of the banks with a fixed modality list (Banco do Brasil, Santander, Bradesco CNAB 240,
// Itaú, Banco Real, Unibanco, Citibank): per bank, the list's item texts with the code each stores and the
// columns it writes, the bank's preamble and epilogue, and the one routine that applies a choice.
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

class IInstructionForm;

namespace launch_textos {
inline constexpr const char* OpcaoNaoDisponivel = ".:: Opção Não Disponível ::.";
inline constexpr const char* SomentePix =
    "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"";
} // namespace launch_textos

// A column a choice writes: a value, Null (cleared) or "" (emptied); `SoInsercao` only while inserting;
// `ExcetoCodigo` skips the write for that modality code.
struct LaunchWrite {
    std::string Coluna;
    rtl::Variant Valor;
    bool SoInsercao = false;
    std::string ExcetoCodigo{};
};

struct LaunchItem {
    std::string Texto, Codigo;
    std::vector<LaunchWrite> Escritas{};
    // The form's steps of the choice, by name: "ProprioBanco", "ChavePixFornecedor", "PixBradesco",
    // "PixItau", "FinalidadeFgtsReal".
    std::vector<std::string> Acoes{};
};

struct LaunchBank {
    int Banco = 0;
    std::string Combo;
    std::vector<LaunchItem> Itens;
    std::vector<LaunchWrite> Preambulo{}, Epilogo{};
};

const std::vector<LaunchBank>& FormasLancamento();
const LaunchBank* FormaLancamentoDoBanco(int banco);

// The item texts as the bank's drop-down lists them.
std::vector<std::string> TextosFormaLancamento(const LaunchBank& banco);

// Applies the choice the bank's drop-down holds (DESCRICAO_MODALIDADE): preamble, the item's code and
// writes, epilogue; the caller then shows the modality's fields.
void AplicaFormaLancamento(IInstructionForm& form, const LaunchBank& banco);

// The clearing-house choice of Banrisul (and of Safra, which shares it): the PIX controls follow the PIX
// item, a row that is not a PIX transfer loses its key, and only a PIX transfer may choose PIX.
void CamaraCompensacaoClick(IInstructionForm& form, int banco);
