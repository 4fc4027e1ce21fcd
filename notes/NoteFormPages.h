#pragma once
// The note form's page and panel rules as a plain function: given the note's origin, its category row and
// the state the pages are in, the state they take. The form applies the result to its controls.
#include <optional>
#include <string>

// The entry category's flags the rules read (DURNA_MAT.CATEGORIA_NOTA_ENTRADA).
struct TCategoriaPaginas {
    int servicos = 0;
    int frete = 0;
    int estoque = 0;
    int livro_fiscal = 0;
    int conta_debito = 0;
    int objeto_custo_item_nota_entrada = 0;
    int devolucao = 0;
    int imprime_nota_devolucao = 0;
    int registro_88_grf = 0;
    int importacao = 0;
    int nota_complemento = 0;
};

// What the rules decide: pages, panels and the party of the note.
struct TPaginasNota {
    // Item pages: supply, customer return, described items, species, services; taxes; freight.
    bool TabSheet2 = false, TabSheet4 = false, TabSheet7 = false, TabSheet8 = false, TabSheet10 = false;
    bool TabSheet3 = false, TabSheet5 = false;
    // Complement group and its panels.
    bool GroupBox2 = false;
    bool PnlComplemento = false;
    int PnlComplementoHeight = 0;
    bool PnlTransportadora = false;
    bool Transportadora = false;       // carrier, plate and state controls
    bool ModalidadeTransporte = false; // Label20, DBEdit17, b_modalidade, DBText19
    bool ModalidadeFrete = false;      // Label38, DBLookupComboBox3
    bool TransporteEditavel = false;
    bool OrdemCompraGado = false; // Label57, DBEdit51, SpeedButton9
    // Tax groups of "Impostos".
    bool GrIcmsIpi = false;
    bool GrIcmsIpiAlto = false; // height 253
    bool GrOutrosImpostos = false;
    bool GrOutrosImpostosCliente = false; // fills the page
    bool pnlEmpenho = false;
    // true: the party is the client; false: the supplier.
    bool ParteCliente = false;
    // In edit or insert state: the header's IMPRIME_NOTA takes this value.
    std::optional<int> ImprimeNota;
    // In edit or insert state: the transport columns of the header are cleared.
    bool LimpaTransporte = false;
    // The category row was missing: only step 1 ran.
    bool SemCategoria = false;

    bool operator==(const TPaginasNota&) const = default;
};

struct TNotaPaginas {
    std::string Origem;              // header ORIGEM
    std::string DescOrigem;          // header DESC_ORIGEM ("DEVOLUCAO" for customer returns)
    int Automatica = 0;              // header AUTOMATICA
    bool Editando = false;           // header in edit or insert state
    bool ObjetoCustoEntrada = false; // setting "Utiliza_Objeto_Custo_Entrada" is 1
};

// The note's origin is one of the livestock ones ("F" or "E").
bool LivestockOrigin(const std::string& origem);

TPaginasNota MostraFoldersRegras(TPaginasNota paginas, const TNotaPaginas& nota,
                                 const std::optional<TCategoriaPaginas>& categoria);
