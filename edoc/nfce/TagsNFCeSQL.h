#pragma once
// The texts of the receipt tag queries; their column aliases are the TX2 field names and the last column
// of each is a key that is never written.
#include <string>
#include <vector>

namespace tagsnfce {

// The ICMS situation lists the fields depend on.
std::vector<std::string> ListaCST(char lista);

// The in-process manager's queries (`nativo`) also take :REFORMA_TRIBUTARIA_ATIVA and carry the tax
// reform's fields.
// Header (Q_TagsNFCe): :P_ID_CUPOM, :PVERSAO_XML_NFE, :PTIPO_ENVIO, :GATE_B25C (1: NT 2020.006 version 1.10
// applies today to the receipt's own model code), :VICMSDESON_W04A (the totals' vICMSDeson_W04a).
std::string Cabecalho(bool nativo);
// Totals (Q_TagsNFCe_Soma_Totais): :P_ID_CUPOM, :PVERSAO_XML_NFE.
std::string Totais(bool nativo);
// What the items' query is made for: its layout and the groups of columns some item of the receipt can
// fill. The columns of the other groups would be null on every item, and are left out.
struct ItensNFCe {
    bool layout3 = false;
    bool ipi = false;        // an NF-e (its TIPO_NOTA is not "NFCE"): the IPI group
    bool st = true;          // an item with a CST of list C: the ICMS ST columns
    bool simples = true;     // an item with a Simples Nacional code: its CSOSN and credit
    bool desoneracao = true; // an item with an ICMS relief (layout 4)
    bool porUnidade = true;  // an item with PIS or COFINS CST 03: the quantities and per-unit values
    bool cest = true;        // an item with a CEST
    bool beneficio = true;   // an item with an ICMS benefit code (layout 4)
    bool desconto = true;    // an item whose discounts do not cancel out
    bool acrescimo = true;   // an item whose surcharges do not cancel out
    auto operator<=>(const ItensNFCe&) const = default;
};
// The groups that the receipt's context tells, each by its column there (1: some item fills it).
struct GrupoItensNFCe {
    const char* coluna;
    bool ItensNFCe::*grupo;
};
const std::vector<GrupoItensNFCe>& GruposItens();
// Items (Q_TagsNFCeItem), in item order: :P_ID_CUPOM, :AMBIENTE. The item number is not a column: the
// key is the item's SEQUENCIAL_INS, which the builder counts the number from.
std::string Itens(const ItensNFCe& itens, bool nativo);
// Payments (Q_ParteNFCe): :P_ID_CUPOM, :PVERSAO_XML, :ENVIOU_B25C, :CNPJ_INTERMED, :GATE_110, :GATE_120;
// the in-process manager's also :GATE_2023 (NT 2023.004 1.11).
std::string Pagamentos(bool nativo);
// The change (Q_TagsNFCeExtra): :P_ID_CUPOM.
extern const char* const Extra;
// The receipt's highest id among its CST 900 items: :P_ID_CUPOM.
extern const char* const ExisteCST900;
// Whether the tax reform applies on the receipt's day (Qr_ReformaTributariaAtiva_NFCe): :P_ID_CUPOM.
extern const char* const ReformaTributariaAtiva;

// What the TX2 reads of the receipt once (Q_ContextoNFCe): its order category's CNPJ_INTERMEDIADOR and
// IDENTIFICACAO_PERFIL, its EMAIL, the dates from which the technical notes apply to its company in the
// environment, whether its items carry the IPI group (IPI_ITENS 1: its TIPO_NOTA is not "NFCE"), the groups
// some item fills (GruposItens) and the database's now (AGORA). V110_CUPOM: NT 2020.006 version 1.10 for the
// model code the receipt keeps (65 when none); V100, V110, V120: its versions 1.00, 1.10 and 1.20, and, for
// the in-process manager, V2023: NT 2023.004 version 1.11, for the code of the receipt's EFD model (65 when
// none). :P_ID_CUPOM, :AMBIENTE.
std::string ContextoCupom(bool nativo);

} // namespace tagsnfce
