#pragma once
// The queries of the sanitary certificate and transit guide dialog.
#include <string>

namespace CertificadoInspecaoSQL {

extern const char* const Parametros;           // :codigo_empresa
extern const char* const Sif;                  // :codigo_empresa
extern const char* const VerificaImprimeDados; // :codigo_empresa
extern const char* const NotaSaida;            // :id_nota_fiscal
extern const char* const Comestivel;           // :nota_saida, :codigo_empresa
// The report query; `comCodigoSif` is the second text, with CODIGO_PRODUTO_SIF and without DATA_EMISSAO.
std::string Relatorio(bool comCodigoSif); // :NOTA_SAIDA

} // namespace CertificadoInspecaoSQL
