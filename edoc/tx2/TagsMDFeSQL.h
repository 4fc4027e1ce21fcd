#pragma once
// The texts of the MDF-e tag queries. Each answers one column per TX2 field, named as the field, with the
// value already as text (decimals with a point), and a key last; the document values, tares and capacities
// are numbers, written as the platform writes them. Every query takes ID_MDFE.
#include <string>

namespace tagsmdfe {

std::string Cabecalho(); // also hashCSRT
std::string MunicipioCarregamento();
std::string Percurso();
std::string MunicipioDescarga();
// The documents unloading in one city (CODIGO_MUNICIPIO_IBGE), by kind.
std::string CTe();
std::string CT();
std::string NFe();
std::string NF();
std::string Lacre();
std::string ModalRodoviario(); // also NT_2021_001
std::string CiotRodoviario();
std::string Condutor();
std::string Reboque();
std::string ValePedagio(); // also NT_2021_001
std::string Contratante(); // also NT_2022_001
std::string Seguro();
std::string Averbacao(); // ID_MDFE_SEGURO only
std::string InfPag();    // also NT_2021_001, NT_2021_002, NT_2022_001
std::string Comp();
std::string InfPrazo();

} // namespace tagsmdfe
