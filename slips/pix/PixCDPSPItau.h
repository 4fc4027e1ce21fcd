#pragma once
// The PIX provider routines of a slip: each builds its client and bank-341 provider, makes one exchange
// and hands back plain records. Only bank 341 is served; any other bank gets empty data and no request.
#include <string>

#include "platform/rtl/DateUtils.h"
#include "slips/pix/PixSchemas.h"

class TACBrPixCD;
class TPixCDLoc;
class TPixCDPSP;
class TPixCDPSPItau;

struct TConfiguracaoPix {
    std::string ChavePIX;
    std::string RecebedorNome, RecebedorCEP, RecebedorCidade, RecebedorUF;
    int Ambiente = 0; // 0 test, 1 production, 2 pre-production
    int TimeOut = 0;  // milliseconds; zero keeps the client's own
    double CodigoBanco = 0;
    std::string ClientID, ClientSecret;
    std::string ArqChavePrivada, ArqCertificado;
};

struct TCobranca {
    std::string CompradorDocumento, CompradorNome;
    rtl::TDateTime Vencimento = 0;
    int DiasPagarAposVenc = 0;
    double ValorOriginal = 0;
    int MultaModaliade = 0;
    double MultaValorPerc = 0;
    int JurosModaliade = 0;
    double JurosValorPerc = 0;
    int DescontoModaliade = 0;
    double DescontoValorPerc = 0;
    int TempoExpiracao = 0;
    bool AlterarValor = false;
    std::string QR_TXID, QR_IDLOCATION, QR_LOCATION;
    // The slip's abatement, a fixed value taken off the charge.
    double ValorAbatimento = 0;
};

struct TDadosQrCode {
    std::string idLocation, Location, QrCode, IdTX;
};

struct TDadosPagamento {
    std::string endToEndId;
    double Valor = 0;
    rtl::TDateTime DataHora = 0;
    TACBrPIXStatusCobranca Status = stcNENHUM;
    std::string Retorno; // the charge as JSON
};

namespace TextosPixItau {
inline constexpr const char* kRespostaSemLocation = "Resposta do PSP sem a location da cobrança";
} // namespace TextosPixItau

bool ConfigurarPSPPix(const TConfiguracaoPix& Config, TACBrPixCD& PixCD, TPixCDPSPItau& PSP);
bool ConfigurarPSPPixLoc(const TConfiguracaoPix& Config, TPixCDLoc& PixCD, TPixCDPSPItau& PSP);

TDadosQrCode CriarLocationPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca);
TDadosQrCode ConsultarLocationPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca);
TDadosQrCode GerarBRCodeLocationPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca);
TDadosQrCode CriarCobrancaImediataPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca);
TDadosQrCode GerarQRCodeDinamicoPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca,
                                    TACBrPixCD& PixCD);
TDadosQrCode CriarCobrancaVencimentoPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca);
bool RevisarCobrancaVencimentoPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca);
bool ConsultarCobrancaImediataPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca,
                                  TDadosPagamento& DadosPagamento, TACBrPIXCobCompleta& CobCompleta);
