// The PIX methods of a slip: the title's settings become the provider routines' two records, and what
// comes back is kept in QRCodePix.
#include "slips/gbTituloPix.h"

#include "frame/U_DataModule_Library.h"
#include "slips/pix/PixCDPSP.h"
#include "slips/pix/PixCDPSPItau.h"

namespace {

// The copy is a record of its own, so later changes to the title's settings do not reach a request
// already prepared.
TConfiguracaoPix ConfiguracaoPixDoTitulo(const TEmissaoQrCode& e) {
    TConfiguracaoPix c;
    c.ChavePIX = e.ChavePIX;
    c.RecebedorNome = e.RecebedorNome;
    c.RecebedorCEP = e.RecebedorCEP;
    c.RecebedorCidade = e.RecebedorCidade;
    c.RecebedorUF = e.RecebedorUF;
    c.Ambiente = e.Ambiente;
    c.TimeOut = e.TimeOut;
    c.CodigoBanco = e.CodigoBanco;
    c.ClientID = e.ClientID;
    c.ClientSecret = e.ClientSecret;
    c.ArqChavePrivada = e.ArqChavePrivada;
    c.ArqCertificado = e.ArqCertificado;
    return c;
}

// The charge input; a charge with due date carries neither expiry, amount change nor the location.
TCobranca CobrancaPixDoTitulo(const TEmissaoQrCode& e, bool comVencimento) {
    TCobranca c;
    c.CompradorDocumento = e.CompradorDocumento;
    c.CompradorNome = e.CompradorNome;
    c.Vencimento = e.Vencimento;
    c.DiasPagarAposVenc = e.DiasPagarAposVenc;
    c.ValorOriginal = e.ValorOriginal;
    c.ValorAbatimento = e.ValorAbatimento;
    c.MultaModaliade = e.MultaModaliade;
    c.MultaValorPerc = e.MultaValorPerc;
    c.JurosModaliade = e.JurosModaliade;
    c.JurosValorPerc = e.JurosValorPerc;
    c.DescontoModaliade = e.DescontoModaliade;
    c.DescontoValorPerc = e.DescontoValorPerc;
    // The TXID is taken at this moment. Callers build the record before they clear the title's
    // TXID, so the record still carries the former one.
    c.QR_TXID = e.TXID();
    if (!comVencimento) {
        c.TempoExpiracao = e.TempoExpiracao;
        c.AlterarValor = e.AlterarValor;
        c.QR_IDLOCATION = e.idLocation;
        c.QR_LOCATION = e.Location;
    }
    return c;
}

// All four fields are replaced, even by empty ones. A caller that must keep an old value has to
// copy field by field, as GerarLocationPix does for IdTX.
void GuardarQrCode(TQrCodePIX& q, const TDadosQrCode& d) {
    q.QrCode = d.QrCode;
    q.idLocation = d.idLocation;
    q.Location = d.Location;
    q.IdTX = d.IdTX;
}

void LimparQrCode(TQrCodePIX& q) {
    // The contents are reset but the object stays, so pointers handed out by earlier calls remain
    // valid.
    q = TQrCodePIX{};
}

// idLocation read as a number; a text that is none reads as zero.
bool TemLocation(const std::string& id) {
    const std::string t = rtl::Trim(id);
    // Only plain digits above zero count as a location: " 15 " passes, while "", "0", "-3" and
    // "12a" do not. A number too large for 64 bits falls back to 0 and is refused as well.
    if (t.empty())
        return false;
    for (char c : t)
        if (c < '0' || c > '9')
            return false;
    return rtl::StrToInt64Def(t, 0) > 0;
}

} // namespace

// Gives the title a QR code from its known location, or creates a location when there is none. The
// result points to the title's own record, so the caller must not delete it, and the next PIX call
// on the title may change it. Errors of the provider routines reach the caller.
TQrCodePIX* TgbTitulo::GerarLocationPix() {
    TQrCodePIX& q = *FQRCodePix;
    if (EmissaoQrCode->Gerar != 1) {
        LimparQrCode(q);
        return &q;
    }
    const TConfiguracaoPix config = ConfiguracaoPixDoTitulo(*EmissaoQrCode);
    const TCobranca cobranca = CobrancaPixDoTitulo(*EmissaoQrCode, false);
    // Set before the request so that the title's own TXID remains when the answer brings none. In
    // the other branch GuardarQrCode overwrites it.
    q.IdTX = EmissaoQrCode->TXID();
    if (!rtl::Trim(EmissaoQrCode->idLocation).empty()) {
        const TDadosQrCode d = GerarBRCodeLocationPix(config, cobranca);
        q.QrCode = d.QrCode;
        q.idLocation = d.idLocation;
        q.Location = d.Location;
        if (!rtl::Trim(d.IdTX).empty())
            q.IdTX = d.IdTX;
    } else {
        EmissaoQrCode->SetTXID("");
        GuardarQrCode(q, CriarLocationPix(config, cobranca));
    }
    return &q;
}

TQrCodePIX* TgbTitulo::GerarCobrancaImediataPix() {
    TQrCodePIX& q = *FQRCodePix;
    if (EmissaoQrCode->Gerar != 1) {
        LimparQrCode(q);
        return &q;
    }
    const TConfiguracaoPix config = ConfiguracaoPixDoTitulo(*EmissaoQrCode);
    const TCobranca cobranca = CobrancaPixDoTitulo(*EmissaoQrCode, false);
    // Emptied before the request, so that a failed creation does not leave the former code looking
    // like the new one.
    q.QrCode.clear();
    EmissaoQrCode->SetTXID("");
    GuardarQrCode(q, CriarCobrancaImediataPix(config, cobranca));
    return &q;
}

// Replaces the charge with due date: the former one is withdrawn if the title has a TXID, then a
// new one is created. Only the withdrawal may fail quietly; an error in the creation reaches the
// caller.
TQrCodePIX* TgbTitulo::GerarCobrancaPix() {
    TQrCodePIX& q = *FQRCodePix;
    if (EmissaoQrCode->Gerar != 1) {
        LimparQrCode(q);
        return &q;
    }
    const TConfiguracaoPix config = ConfiguracaoPixDoTitulo(*EmissaoQrCode);
    const TCobranca cobranca = CobrancaPixDoTitulo(*EmissaoQrCode, true);
    if (!EmissaoQrCode->TXID().empty()) {
        // The former charge is withdrawn when it can be; that never stops the new one.
        try {
            RevisarCobrancaVencimentoPix(config, cobranca);
        } catch (const std::exception&) {
        }
    }
    // Must come after the withdrawal test above, which relies on the former TXID to know that
    // there is a charge to withdraw.
    EmissaoQrCode->SetTXID("");
    GuardarQrCode(q, CriarCobrancaVencimentoPix(config, cobranca));
    return &q;
}

TQrCodePIX* TgbTitulo::ConsultarLocation() {
    TQrCodePIX& q = *FQRCodePix;
    // Unlike the generating methods, a consultation with PIX switched off leaves the stored record
    // as it is.
    if (EmissaoQrCode->Gerar != 1)
        return &q;
    try {
        const TConfiguracaoPix config = ConfiguracaoPixDoTitulo(*EmissaoQrCode);
        const TCobranca cobranca = CobrancaPixDoTitulo(*EmissaoQrCode, false);
        // Errors are swallowed below, so an empty QrCode is how the caller learns that the query
        // failed or that the title has no usable location.
        q.QrCode.clear();
        if (TemLocation(EmissaoQrCode->idLocation)) {
            EmissaoQrCode->SetTXID("");
            GuardarQrCode(q, ConsultarLocationPix(config, cobranca));
        }
    } catch (const std::exception&) {
    }
    return &q;
}

// Consults in two steps: the location, if there is one, yields the TXID, and the TXID yields the
// charge and its payment. The result is never null. After an error it holds what was filled up to
// then.
std::unique_ptr<TConsultaImediata> TgbTitulo::ConsultarCobrancaImediataTXId() {
    auto r = std::make_unique<TConsultaImediata>();
    if (EmissaoQrCode->Gerar != 1)
        return r;
    TQrCodePIX& q = *FQRCodePix;
    try {
        const TConfiguracaoPix config = ConfiguracaoPixDoTitulo(*EmissaoQrCode);
        TCobranca cobranca = CobrancaPixDoTitulo(*EmissaoQrCode, false);
        q.QrCode.clear();
        std::string txidDaLocation;
        if (TemLocation(EmissaoQrCode->idLocation)) {
            EmissaoQrCode->SetTXID("");
            const TDadosQrCode d = ConsultarLocationPix(config, cobranca);
            GuardarQrCode(q, d);
            txidDaLocation = d.IdTX;
        }
        r->QrCodePIX.idLocation = q.idLocation;
        r->QrCodePIX.Location = q.Location;
        r->QrCodePIX.QrCode = q.QrCode;
        r->QrCodePIX.IdTX = q.IdTX;
        // Receives the TXID found through the location, not a JSON text, and stays empty when no
        // location was consulted.
        r->ConsultaJson = txidDaLocation;
        // Without a location q.IdTX is still the one kept from an earlier call, so the charge can
        // be consulted by that alone.
        if (!q.IdTX.empty()) {
            // The record was built with the title's earlier TXID, so the one just found has to be
            // put in before the query.
            cobranca.QR_TXID = q.IdTX;
            EmissaoQrCode->SetTXID(q.IdTX);
            TDadosPagamento pagamento;
            TACBrPIXCobCompleta cob;
            ConsultarCobrancaImediataPix(config, cobranca, pagamento, cob);
            // Copied only after the query has returned. If it throws, the payment keeps its
            // defaults, with status stcNENHUM, while the QR code data above is already in the
            // result.
            r->RetornoJson = cob.Json;
            r->DadosPagamento.endToEndId = pagamento.endToEndId;
            r->DadosPagamento.Valor = pagamento.Valor;
            r->DadosPagamento.DataHora = pagamento.DataHora;
            r->DadosPagamento.Status = pagamento.Status;
            r->DadosPagamento.Retorno = pagamento.Retorno;
            r->CobCompleta = cob;
        }
    } catch (const std::exception&) {
    }
    return r;
}

void RegisterSlipsPix() {
    LerServidoresPSPItau(ConfiguracaoInstalacao::CaminhoArquivo());
}
