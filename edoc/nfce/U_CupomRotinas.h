#pragma once
// Lookups of a point-of-sale receipt and the technical-note validity, run on the point-of-sale connection
// that a host sharing these units provides.
#include <string>

#include "platform/db/FireDAC.h"
#include "platform/rtl/DateUtils.h"

// The point-of-sale context: a point-of-sale host assigns it and its connection; nothing in this module
// does.
class TDM_PontoVenda {
public:
    db::TFDConnection* FDConnection = nullptr;
};
extern TDM_PontoVenda* DM_PontoVenda;

// The receipt's company; 0 when the receipt does not exist.
double empresaDoCupom(double id_cupom);
// The code of the receipt's document model; empty when there is none.
std::string modeloDocumentoCupom(double id_cupom);
// The date from which a technical note applies (DURNA_PDV.DATAVIGENCIANOTATECNICA).
rtl::TDateTime dataVigenciaNotaTecnicaPDV(const std::string& codigo, const std::string& modelo,
                                          const std::string& ambiente, double versao, double empresa);

namespace TextosCupom {
inline constexpr const char* kSemConexaoPDV = "A conexão do ponto de venda não foi informada.";
} // namespace TextosCupom
