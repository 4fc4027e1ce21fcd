#pragma once
// The texts of the receipt tag queries; their column aliases are the TX2 field names and the last column
// of each is a key that is never written.
#include <string>

namespace tagsnfce {

// The ICMS situation lists the fields depend on, as SQL lists of quoted codes.
std::string ListaCST(char lista);

// The in-process manager's queries (`nativo`) also take :REFORMA_TRIBUTARIA_ATIVA and carry the tax
// reform's fields.
// Header (Q_TagsNFCe): :P_ID_CUPOM, :PVERSAO_XML_NFE, :PTIPO_ENVIO.
std::string Cabecalho(bool nativo);
// Totals (Q_TagsNFCe_Soma_Totais): :P_ID_CUPOM, :PVERSAO_XML_NFE, :PEXISTECST900.
std::string Totais(bool nativo);
// Items (Q_TagsNFCeItem), in layout 3 or 4, in item order: :P_ID_CUPOM, :AMBIENTE. The item number is
// not a column: the key is the item's SEQUENCIAL_INS, which the builder counts the number from.
std::string Itens(bool layout3, bool nativo);
// Payments (Q_ParteNFCe): :P_ID_CUPOM, :PVERSAO_XML, :ENVIOU_B25C, :CNPJ_INTERMED, :GATE_110, :GATE_120;
// the in-process manager's also :GATE_2023 (NT 2023.004 1.11).
std::string Pagamentos(bool nativo);
// The change (Q_TagsNFCeExtra): :P_ID_CUPOM.
extern const char* const Extra;
// The receipt's highest id among its CST 900 items (Q_existeCST900_NFCe): :P_ID_CUPOM.
extern const char* const ExisteCST900;
// Whether the tax reform applies on the receipt's day (Qr_ReformaTributariaAtiva_NFCe): :P_ID_CUPOM.
extern const char* const ReformaTributariaAtiva;
// The receipt's e-mail and whether it is an NF-e: :P_ID_CUPOM.
extern const char* const EmailCupom;

// The receipt's company and the code of its document model: :P_ID_CUPOM.
extern const char* const EmpresaModeloCupom;
// The dates from which NT 2020.006 versions 1.00, 1.10 and 1.20 and NT 2023.004 version 1.11 apply, and
// the database's now:
// :NOTA, :EMPRESA, :MODELO, :AMBIENTE.
extern const char* const VigenciasPagamento;

} // namespace tagsnfce
