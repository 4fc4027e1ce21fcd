#pragma once
// The page and default routines of the banks whose modalities come from the database (Sicredi 748,
// Sicoob 756, Banrisul 41, Safra 422, Sofisa 637): one routine for the page and one for a new row's
// defaults, each over the banks' table of modality groups and controls.
#include <string>
#include <vector>

class IInstructionForm;

// Whether the code is one of the tokens of a list text such as "01, 03, 05"; an empty code is in none.
bool NaListaModalidade(const std::string& lista, const std::string& codigo);

struct ListBank {
    int Banco = 0;
    // Controls of the page: the modality list, the sub-page control and its sub-pages, ...
    std::string Modalidade{};
    std::string SubControle{};
    std::string Credito{};
    std::string Boleto{};
    std::string Contas{};
    std::string Tributo{};
    std::string Pix{};
    std::string Favorecido{};
    std::string Compensacao{};
    std::string BancoCredito{};
    std::string BancoBoleto{};
    std::string CodigoBarra{};
    std::string RotuloBanco{};
    std::string RotuloTipo{};
    std::string RotuloExercicio{};
    std::string EditExercicio{};
    std::vector<std::string> Referencia{};
    std::string LeiauteContas{};
    // Groups of the page routine.
    std::string CreditoPagina{};
    std::string TravadosPagina{};
    std::string BoletoPagina{};
    std::string TributoPagina{};
    std::string PixPagina{};
    // Groups of the default routine; an empty purpose clears FINALIDADE_DOC.
    std::string CreditoPadrao{};
    std::string Anteriores{};
    std::string TravadosPadrao{};
    std::string BoletoPadrao{};
    std::string FinalidadeBoleto{};
    std::string TributoPadrao{};
    std::string FinalidadeTributo{};
    std::string CodigoReferencia{};
};

const std::vector<ListBank>& BancosDeLista();
const ListBank* BancoDeLista(int banco);

// The page routine: the sub-page of the modality's group and its controls.
void MostraCamposBancoLista(IInstructionForm& form, const ListBank& banco);
// The default routine: a new row loses the columns of other groups and takes its group's defaults.
void InicializaCamposBancoLista(IInstructionForm& form, const ListBank& banco);
// A choice in the modality list: while the row is edited, DESCRICAO_MODALIDADE takes the text shown.
void ModalidadeBancoListaChange(IInstructionForm& form, const ListBank& banco);
