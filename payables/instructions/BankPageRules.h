#pragma once
// Which sub-page, panels, captions and enabled items of a paying bank's page follow from the instruction's
// modality, as one table per bank, and the one routine that applies a table to the payment-instruction form.
// Controls are named as the form names them; "F" and "D" stand for the bank's favoured and favoured-data
// panels, "TRIBUTOS" for every tax panel of the bank.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rtl {
class TComponent;
}

// Items of a radio group switched one by one: those listed enabled, the others up to `Ultimo` disabled.
struct ItemsRule {
    std::string Grupo;
    std::vector<int> Habilitados;
    int Ultimo = 8;
};

// A column the row writes; `SoInsercao` writes only while the record is being inserted.
struct ColumnWrite {
    std::string Coluna, Valor;
    bool SoInsercao = false;
};

struct ModalityRow {
    std::vector<std::string> Modalidades; // empty: any modality no other row names
    // With a value the row holds only when PAGAMENTO_FGTS = 1 is (or is not) the case.
    std::optional<bool> Fgts;
    // Made visible and active; the page's other sub-pages are hidden unless `MantemOutras`.
    std::string SubPagina;
    bool Ativa = true;
    bool MantemOutras = false;
    std::vector<std::string> Mostra, Esconde;          // panels, controls or sub-pages
    std::vector<std::string> Habilita, Desabilita;     // Enabled
    std::vector<std::string> Editavel, SomenteLeitura; // ReadOnly
    std::vector<ItemsRule> Itens;
    std::vector<std::pair<std::string, int>> Escolhe; // a radio group's ItemIndex
    // Caption of the sub-page (or of `AlvoLegenda`); "{T}" stands for the modality's text.
    std::string Legenda, AlvoLegenda;
    std::vector<ColumnWrite> Grava;
    std::vector<std::string> Acoes; // the form's routines to run, by name
};

// A rule for every modality: the controls are enabled (or shown) when the modality is, or is not, listed.
struct AllCodesRule {
    enum Propriedade { Enabled, Visible };
    std::vector<std::string> Controles;
    Propriedade Prop = Enabled;
    std::vector<std::string> Lista;
    bool Somente = false;       // true: only for the listed codes; false: except for them
    bool SoDesliga = false;     // only hides or disables; where it would show or enable it does nothing
    bool SemFavorecido = false; // also needs a title without a favoured party
};

// The tax sub-page: the exercise label's caption (nullopt hides the exercise panel), the tax kinds shown
// besides it (by kind name, see TaxKinds) and whether the favoured panels show.
struct TaxRow {
    std::vector<std::string> Modalidades;
    std::optional<std::string> Legenda;
    std::vector<std::string> Tipos;
    std::vector<std::string> Extras; // other panels shown
    bool Favorecido = false;
    std::vector<std::string> Habilita, Desabilita;
};

struct BankTable {
    int Banco = 0;
    bool Cnab240 = false; // bank 237: the page of the "CNAB 240" layout
    std::string Pagina, SubControle;
    std::vector<std::string> SubPaginas;
    std::string Sufixo; // of the bank's panel names
    std::string SubPaginaTributo;
    std::vector<std::string> TiposTributo; // tax kinds the bank's tax sub-page carries
    std::vector<TaxRow> Tributos;
    std::vector<ModalityRow> Linhas;
    std::vector<AllCodesRule> TodosCodigos;
    // An editable edit takes the window colour, a read-only one the menu colour.
    bool CorPorLeitura = false;
    // The bank page becomes the active page of its page control for every modality.
    bool AtivaPagina = false;
    // Routines run at the end when a sub-page is visible: sub-page, routine.
    std::vector<std::pair<std::string, std::string>> AcoesSeVisivel;
};

struct ModalityContext {
    std::string Modalidade;
    bool Fgts = false;         // PAGAMENTO_FGTS = 1
    bool SemFavorecido = true; // the title's CODIGO_FAVORECIDO is 0 or null
    std::string Texto;         // the modality combo's text, else DESCRICAO_MODALIDADE
};

struct RuleActions {
    std::function<void(const std::string& acao)> Executa;
    std::function<void(const ColumnWrite& escrita)> Grava;
};

// The tables of the banks whose modality rules the form's general routine holds.
const std::vector<BankTable>& TabelasModalidade();
// The opening rules of the Bradesco PagFor and HSBC pages.
const BankTable& AberturaPagFor();
const BankTable& AberturaHSBC();
// The table of a bank's general routine; nullptr for banks without one (399 and the database-list banks).
const BankTable* TabelaDoBanco(int banco, bool cnab240);

// Panel of a tax kind for a bank's suffix ("exercicio", "parcela", "receita", "outras", "ie", "divida",
// "servico", "fgts", "honorario", "codigo", "referencia"); the exercise label is "lblExercicio" + suffix.
std::string PainelTributo(const std::string& tipo, const std::string& sufixo);

// Applies the row of the modality (and the rules for all codes) to the form's components.
void AplicaModalidade(const BankTable& tabela, const ModalityContext& ctx, rtl::TComponent& form,
                      const RuleActions& acoes);
