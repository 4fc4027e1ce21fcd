/*
 * Turns a slip's payment data into PIX charges and locations, and brings back the QR text, ids and
 * payment state. A routine that calls the provider builds a client and a provider on the stack,
 * joins them in Configurar and stops early when that answers false. Requests and replies both live
 * in the provider's endpoint objects (epLoc, epCob, epCobV), so filling, calling and reading must
 * stay in that order. A call that answers false ends in an empty record or false; refused input
 * and unusable replies raise.
 */
#include "slips/pix/PixCDPSPItau.h"

#include <cmath>

#include "frame/U_Funcoes.h"
#include "slips/pix/BRCode.h"
#include "slips/pix/PixCDPSP.h"

namespace {

namespace rotinas_texts {
constexpr const char* kDevedorSemDocumento =
    "Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ";
constexpr const char* kDevedorInvalido = "CPF ou CNPJ do Devedor inválido: ";
constexpr const char* kAbatimentoExcessivo = "Abatimento maior ou igual ao valor da cobrança";
} // namespace rotinas_texts

constexpr double kBancoItau = 341;

// Only 1 and 2 leave the test environment: 0, a negative number or a code such as 7 gives
// ambTeste, so a bad setting does not select production.
TACBrPixCDAmbiente AmbienteDe(int a) {
    switch (a) {
    case 1:
        return ambProducao;
    case 2:
        return ambPreProducao;
    default:
        return ambTeste;
    }
}

// Fills the client and attaches the provider only for bank 341. On false the receiver, environment
// and timeout are set all the same, but no provider is bound, so callers must return before using
// an endpoint.
bool Configurar(const TConfiguracaoPix& c, TACBrPixCD& cliente, TPixCDPSPItau& psp) {
    cliente.Recebedor.SetNome(c.RecebedorNome);
    cliente.Recebedor.SetCEP(c.RecebedorCEP);
    cliente.Recebedor.SetCidade(c.RecebedorCidade);
    cliente.Recebedor.SetUF(c.RecebedorUF);
    bool anexado = false;
    // The code must be exactly 341: 341.3 rounds to 341 and passes the first test, but fails the
    // second.
    if (std::lround(c.CodigoBanco) == kBancoItau && c.CodigoBanco == kBancoItau) {
        cliente.SetPSP(&psp);
        psp.SetChavePIX(c.ChavePIX);
        psp.ClientID = c.ClientID;
        psp.ClientSecret = c.ClientSecret;
        psp.ArquivoChavePrivada = c.ArqChavePrivada;
        psp.ArquivoCertificado = c.ArqCertificado;
        anexado = true;
    }
    cliente.Ambiente = AmbienteDe(c.Ambiente);
    if (c.TimeOut > 0)
        cliente.TimeOut = c.TimeOut;
    return anexado;
}

// The payer goes only with a valid CPF or CNPJ, checked before anything is sent.
TACBrPIXDevedor Devedor(const TCobranca& c) {
    TACBrPIXDevedor d;
    // Without a name the document is ignored and an empty payer goes back; Vazio is then true and
    // the JSON writers leave devedor out.
    const std::string nome = rtl::Trim(c.CompradorNome);
    if (nome.empty())
        return d;
    d.nome = nome;
    // Punctuation is dropped before counting: 529.982.247-25 becomes 52998224725, 11 digits, and
    // goes to the CPF check.
    std::string digitos;
    for (char ch : c.CompradorDocumento)
        if (ch >= '0' && ch <= '9')
            digitos += ch;
    if (digitos.empty())
        throw rtl::Exception(rotinas_texts::kDevedorSemDocumento);
    // The split at 12 only picks the check. Each branch still wants its exact length, so 10 digits
    // fail as a CPF and 13 fail as a CNPJ.
    if (digitos.size() < 12) {
        if (digitos.size() != 11 || !ValidaCPF(digitos))
            throw rtl::Exception(rotinas_texts::kDevedorInvalido + c.CompradorDocumento);
        d.cpf = digitos;
    } else {
        if (digitos.size() != 14 || !ValidaCNPJ(digitos))
            throw rtl::Exception(rotinas_texts::kDevedorInvalido + c.CompradorDocumento);
        d.cnpj = digitos;
    }
    return d;
}

// A location the provider answered is kept on the slip and its URL goes into the BR Code: a reply without
// one, or with one out of the payload's form, is refused with the reason before anything is built.
void ConferirLocation(const TACBrPIXLocation& loc) {
    // An id of zero is also what the JSON reader yields for an absent or unreadable field, so this
    // covers a reply without a loc object.
    if (loc.id <= 0 || rtl::Trim(loc.location).empty())
        throw EACBrPSPException(TextosPixItau::kRespostaSemLocation);
    if (!brcode::LocationValida(loc.location))
        throw EACBrPSPException(brcode::textos::kLocationInvalida);
}

// The copy-and-paste text of a created charge, or the dynamic BR Code of its location.
std::string Payload(TACBrPixCD& cliente, const TACBrPIXCobCompleta& cob) {
    const std::string copia = rtl::Trim(cob.pixCopiaECola);
    if (!copia.empty())
        return copia;
    return cliente.GerarQRCodeDinamico(cob.loc.location);
}

// Shared end of both charge routines. The location is checked first because Payload may build the
// BR Code from it; txid is the one made for the request, not the one in the reply.
TDadosQrCode DadosDaCobranca(TACBrPixCD& cliente, const TACBrPIXCobCompleta& cob, const std::string& txid) {
    ConferirLocation(cob.loc);
    TDadosQrCode d;
    d.QrCode = Payload(cliente, cob);
    d.idLocation = cob.loc.id ? std::to_string(cob.loc.id) : "";
    d.Location = cob.loc.location;
    d.IdTX = txid;
    return d;
}

} // namespace

bool ConfigurarPSPPix(const TConfiguracaoPix& Config, TACBrPixCD& PixCD, TPixCDPSPItau& PSP) {
    return Configurar(Config, PixCD, PSP);
}

bool ConfigurarPSPPixLoc(const TConfiguracaoPix& Config, TPixCDLoc& PixCD, TPixCDPSPItau& PSP) {
    return Configurar(Config, PixCD, PSP);
}

TDadosQrCode CriarLocationPix(const TConfiguracaoPix& Config, const TCobranca&) {
    TPixCDLoc cliente(nullptr);
    TPixCDPSPItau psp(nullptr);
    if (!ConfigurarPSPPixLoc(Config, cliente, psp))
        return {};
    psp.epLoc->Clear();
    if (!psp.epLoc->CriarLocation(CriarTxId()))
        return {};
    ConferirLocation(psp.epLoc->LocCompleta);
    TDadosQrCode d;
    d.QrCode = rtl::Trim(psp.epLoc->CopiaECola);
    if (d.QrCode.empty())
        d.QrCode = cliente.GerarQRCodeDinamico(psp.epLoc->LocCompleta.location);
    d.idLocation = std::to_string(psp.epLoc->LocCompleta.id);
    d.Location = psp.epLoc->LocCompleta.location;
    d.IdTX = psp.epLoc->LocCompleta.txid;
    return d;
}

TDadosQrCode ConsultarLocationPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca) {
    TPixCDLoc cliente(nullptr);
    TPixCDPSPItau psp(nullptr);
    if (!ConfigurarPSPPixLoc(Config, cliente, psp))
        return {};
    psp.epLoc->Clear();
    if (!psp.epLoc->ConsultarLocation(Cobranca.QR_IDLOCATION))
        return {};
    const TACBrPIXLocation& l = psp.epLoc->LocCompleta;
    ConferirLocation(l);
    TDadosQrCode d;
    d.QrCode = cliente.GerarQRCodeDinamico(l.location);
    d.idLocation = std::to_string(l.id);
    d.Location = l.location;
    d.IdTX = l.txid;
    return d;
}

// Rebuilds the code from data already on the slip. No provider is attached, so the bank code is
// not consulted, and an error while building goes to the caller, unlike in GerarQRCodeDinamicoPix.
TDadosQrCode GerarBRCodeLocationPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca) {
    if (Cobranca.QR_IDLOCATION.empty() || Cobranca.QR_LOCATION.empty())
        return {};
    TPixCDLoc cliente(nullptr);
    cliente.Recebedor.SetNome(Config.RecebedorNome);
    cliente.Recebedor.SetCidade(Config.RecebedorCidade);
    cliente.Recebedor.SetCEP(Config.RecebedorCEP);
    TDadosQrCode d;
    d.Location = Cobranca.QR_LOCATION;
    d.idLocation = Cobranca.QR_IDLOCATION;
    d.IdTX = Cobranca.QR_TXID;
    d.QrCode = cliente.GerarQRCodeDinamico(Cobranca.QR_LOCATION, Cobranca.QR_TXID);
    return d;
}

TDadosQrCode GerarQRCodeDinamicoPix(const TConfiguracaoPix&, const TCobranca& Cobranca, TACBrPixCD& PixCD) {
    if (Cobranca.QR_TXID.empty() || Cobranca.QR_LOCATION.empty())
        return {};
    TDadosQrCode d;
    d.Location = Cobranca.QR_LOCATION;
    d.idLocation = Cobranca.QR_IDLOCATION;
    d.IdTX = Cobranca.QR_TXID;
    try {
        d.QrCode = PixCD.GerarQRCodeDinamico(Cobranca.QR_LOCATION, Cobranca.QR_TXID);
    } catch (const rtl::Exception&) {
        // Failure shows as an empty QrCode beside filled ids; CriarCobrancaImediataPix tests that
        // field and then creates a new charge.
        d.QrCode.clear();
    }
    return d;
}

TDadosQrCode CriarCobrancaImediataPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca) {
    TACBrPixCD cliente(nullptr);
    TPixCDPSPItau psp(nullptr);
    if (!ConfigurarPSPPix(Config, cliente, psp))
        return {};
    TACBrPIXCobSolicitada& s = psp.epCob->CobSolicitada;
    s = {};
    s.chave = psp.ChavePIX();
    s.expiracao = Cobranca.TempoExpiracao;
    s.devedor = Devedor(Cobranca);
    // An immediate charge has no abatement of its own: the amount is what the slip asks after it.
    const rtl::Currency original(Cobranca.ValorOriginal);
    // A negative abatement counts as none. With 1234.56 and 34.56 the charge asks 1200.00; an
    // abatement equal to the amount would leave nothing to ask, so it raises.
    const rtl::Currency abatimento(Cobranca.ValorAbatimento > 0 ? Cobranca.ValorAbatimento : 0.0);
    if (abatimento.Units() > 0 && abatimento >= original)
        throw rtl::Exception(rotinas_texts::kAbatimentoExcessivo);
    s.original = original - abatimento;
    s.modalidadeAlteracao = Cobranca.AlterarValor;

    TDadosQrCode d;
    // The slip's earlier charge is reused only if the provider finds it and it is still ATIVA.
    // Otherwise, or if its text cannot be rebuilt, d has no QrCode and a charge is created under a
    // new txid.
    if (!Cobranca.QR_TXID.empty() && psp.epCob->ConsultarCobrancaImediata(Cobranca.QR_TXID) &&
        psp.epCob->CobCompleta.status == stcATIVA)
        d = GerarQRCodeDinamicoPix(Config, Cobranca, cliente);
    if (!d.QrCode.empty())
        return d;
    const std::string txid = CriarTxId();
    if (!psp.epCob->CriarCobrancaImediata(txid))
        return {};
    return DadosDaCobranca(cliente, psp.epCob->CobCompleta, txid);
}

// Here the abatement travels as its own field and the amount stays whole: 1234.56 with 34.56 off
// is sent as original 1234.56 and abatimento 34.56, where an immediate charge sends 1200.00.
TDadosQrCode CriarCobrancaVencimentoPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca) {
    TACBrPixCD cliente(nullptr);
    TPixCDPSPItau psp(nullptr);
    if (!ConfigurarPSPPix(Config, cliente, psp))
        return {};
    TACBrPIXCobVSolicitada& s = psp.epCobV->CobVSolicitada;
    s = {};
    s.chave = psp.ChavePIX();
    s.dataDeVencimento = Cobranca.Vencimento;
    s.validadeAposVencimento = Cobranca.DiasPagarAposVenc;
    s.devedor = Devedor(Cobranca);
    s.original = rtl::Currency(Cobranca.ValorOriginal);
    s.multa = {Cobranca.MultaModaliade, rtl::Currency(Cobranca.MultaValorPerc)};
    s.juros = {Cobranca.JurosModaliade, rtl::Currency(Cobranca.JurosValorPerc)};
    s.desconto.modalidade = Cobranca.DescontoModaliade;
    // Modalities 1 and 2 carry the value in an entry dated on the due date; others use valorPerc.
    // CobVSolicitada chooses by whether descontoDataFixa is empty, so the list must stay empty for
    // the others.
    if (Cobranca.DescontoModaliade == 1 || Cobranca.DescontoModaliade == 2)
        s.descontoDataFixa.push_back({Cobranca.Vencimento, rtl::Currency(Cobranca.DescontoValorPerc)});
    else
        s.desconto.valorPerc = rtl::Currency(Cobranca.DescontoValorPerc);
    if (Cobranca.ValorAbatimento > 0) {
        const rtl::Currency abatimento(Cobranca.ValorAbatimento);
        if (abatimento >= s.original)
            throw rtl::Exception(rotinas_texts::kAbatimentoExcessivo);
        s.abatimento = {1, abatimento}; // a fixed value
    }
    const std::string txid = CriarTxId();
    if (!psp.epCobV->CriarCobranca(txid))
        return {};
    return DadosDaCobranca(cliente, psp.epCobV->CobVGerada, txid);
}

// Withdraws the charge by sending the status of removal by the receiver. A slip without txid has
// nothing to withdraw and counts as success; a bank that is not served counts as failure.
bool RevisarCobrancaVencimentoPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca) {
    if (Cobranca.QR_TXID.empty())
        return true;
    TACBrPixCD cliente(nullptr);
    TPixCDPSPItau psp(nullptr);
    if (!ConfigurarPSPPix(Config, cliente, psp))
        return false;
    psp.epCobV->Clear();
    psp.epCobV->CobVRevisadaStatus = stcREMOVIDA_PELO_USUARIO_RECEBEDOR;
    return psp.epCobV->RevisarCobranca(Cobranca.QR_TXID);
}

// An empty txid answers true and an unserved bank false, and both leave the two output records as
// the caller passed them.
bool ConsultarCobrancaImediataPix(const TConfiguracaoPix& Config, const TCobranca& Cobranca,
                                  TDadosPagamento& DadosPagamento, TACBrPIXCobCompleta& CobCompleta) {
    if (Cobranca.QR_TXID.empty())
        return true;
    TACBrPixCD cliente(nullptr);
    TPixCDPSPItau psp(nullptr);
    if (!ConfigurarPSPPix(Config, cliente, psp))
        return false;
    const bool ok = psp.epCob->ConsultarCobrancaImediata(Cobranca.QR_TXID);
    // A failed query blanks the record, so Status becomes stcNENHUM and Retorno empty instead of
    // keeping an earlier answer.
    CobCompleta = ok ? psp.epCob->CobCompleta : TACBrPIXCobCompleta{};
    DadosPagamento.Valor = 0;
    DadosPagamento.endToEndId.clear();
    DadosPagamento.Status = CobCompleta.status;
    DadosPagamento.Retorno = CobCompleta.Json;
    // Amount, payment id and time come from the first payment, and only once the charge is
    // CONCLUIDA; in other states Valor stays 0 and the id empty.
    if (CobCompleta.status == stcCONCLUIDA && !CobCompleta.pix.empty()) {
        const TACBrPIXPagamento& p = CobCompleta.pix.front();
        DadosPagamento.Valor = p.valor.AsDouble();
        DadosPagamento.endToEndId = p.endToEndId;
        DadosPagamento.DataHora = p.horario;
    }
    return ok;
}
