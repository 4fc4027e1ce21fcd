#pragma once
// The texts of the CT-e tag queries. Each answers one column per TX2 field, named as the field, with the
// value already as text, and a key last. The layout follows the CT-e's modal version: "3.00", "4.00",
// anything else the layout "2.00".
#include <string>

namespace tagscte {

// The 268 header fields, one branch per layout; parameters id_cte, hashCSRT, REFORMA_TRIBUTARIA_ATIVA.
std::string Cabecalho();
std::string DocumentosNFe();
std::string DocumentosOutros();
std::string Componentes();
std::string Carga();
std::string Seguro();
std::string DocAnteriorEmissor();
std::string DocAnterior();
std::string DocMultimodal();
std::string Complemento();
std::string ComplementoComponentes(); // parameter id_cte_complemento
std::string ValePedagio();
std::string Veiculos();
std::string Motoristas();
// The parties of the CT-e (sender, recipient, the other payer) with their invoice e-mail, if any.
std::string EmailDestinatarios();

} // namespace tagscte
