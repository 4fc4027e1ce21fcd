#pragma once
// The launch forms of the Bradesco PagFor and HSBC pages, which choose their own sub-pages: per item the
// code it stores, the sub-page it shows and how it sets the page's edits; and the DOC/TED choices.
#include <optional>
#include <string>
#include <vector>

class IInstructionForm;

struct PagForItem {
    std::string Texto, Codigo, SubPagina, Legenda{};
    std::optional<bool> TipoDocumento{}; // the label "Tipo de Documento" with its group
    std::optional<bool> ValorEditavel{};
    std::optional<bool> Hora{}; // the sub-page's balance time
    bool DocTed = false;        // the DOC/TED type and purpose groups
    bool LimpaInstrucao = false;
    std::string TipoDocumentoInserindo{}, CampoLivreInserindo{};
    bool SaidaBanco = false; // the slip bank's exit when a bank is set
    bool Painel14 = false;   // the DDA panel only for a slip bank other than 237
};

struct HsbcItem {
    std::string Texto, Codigo{}, Legenda{};
    bool Boleto = false; // the slip sub-page TabSheet2, else the credit sub-page TabSheet1
    std::optional<std::string> TipoConta{};
    bool TipoContaInserindo = false;
    std::optional<std::string> Finalidade{};
    std::optional<bool> FinalidadeEditavel{}, AgenciaEditavel{}, ContaEditavel{}, ValorEditavel{};
    bool BancoPadrao = false;
    std::optional<bool> Inss{}; // false: the INSS code cleared and its controls hidden; true: shown
    bool BancoBoletoPadrao = false, LimpaBancoBoleto399 = false;
};

const std::vector<PagForItem>& FormasLancamentoPagFor();
const std::vector<HsbcItem>& FormasLancamentoHSBC();

// DBComboBox1Change and DBComboBox2Change: the chosen item's code, sub-page and edits.
void AplicaFormaLancamentoPagFor(IInstructionForm& form);
void AplicaFormaLancamentoHSBC(IInstructionForm& form);
// Wires the DOC/TED choices of both pages.
void LigaEscolhasDocTed(IInstructionForm& form);
