#pragma once
// What a slip's consultation of its immediate PIX charge hands back
// (TgbTitulo::ConsultarCobrancaImediataTXId).
#include <string>

#include "platform/rtl/DateUtils.h"
#include "slips/gbCobranca.h"
#include "slips/pix/PixSchemas.h"

class TPagamentoPix : public rtl::TObject {
public:
    std::string ClassName() const override { return "TPagamentoPix"; }
    std::string endToEndId;
    double Valor = 0;
    rtl::TDateTime DataHora = 0;
    TACBrPIXStatusCobranca Status = stcNENHUM;
    std::string Retorno; // the complete charge as JSON
};

// Owned by the caller; its objects are copies, so the title's QRCodePix outlives it untouched.
class TConsultaImediata : public rtl::TObject {
public:
    std::string ClassName() const override { return "TConsultaImediata"; }
    TQrCodePIX QrCodePIX;
    TACBrPIXCobCompleta CobCompleta;
    TPagamentoPix DadosPagamento;
    std::string ConsultaJson, RetornoJson;
};

// The PIX provider's hosts from [PIX] of the installation's settings file, read at load.
void RegisterSlipsPix();
