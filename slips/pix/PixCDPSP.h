#pragma once
// The PIX client and its provider connection: the client keeps the receiver, environment, time-out and
// log settings; the provider keeps the key, the token and the HTTP client, and offers the endpoints
// "/loc", "/cob" and "/cobv". TPixCDPSPItau is the provider of bank 341: OAuth 2.0 client credentials
// over TLS with a client certificate.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HTTPSend.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "slips/pix/PixSchemas.h"

class EACBrPixHttpException : public rtl::Exception {
public:
    using rtl::Exception::Exception;
    const char* ClassName() const override { return "EACBrPixHttpException"; }
};
class EACBrPSPException : public rtl::Exception {
public:
    using rtl::Exception::Exception;
    const char* ClassName() const override { return "EACBrPSPException"; }
};

enum TACBrPixCDAmbiente { ambTeste, ambProducao, ambPreProducao };
enum TACBrPIXTipoChave { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };

// The kind of a PIX key, tchNenhuma for a text that is no key.
TACBrPIXTipoChave DetectarTipoChave(const std::string& Chave);
// 26 to 35 characters of [a-zA-Z0-9].
bool TxIdValido(const std::string& TxId);
// A new random GUID: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
std::string NovoGUID();
// A new transaction id: the 32 hexadecimal digits of a new GUID, upper case.
std::string CriarTxId();

class TACBrPixRecebedor {
public:
    const std::string& Nome() const { return FNome; }
    const std::string& Cidade() const { return FCidade; }
    const std::string& UF() const { return FUF; }
    const std::string& CEP() const { return FCEP; }
    // Trimmed, accents replaced, cut to 25 (name) and 15 (city) characters.
    void SetNome(const std::string& Value);
    void SetCidade(const std::string& Value);
    // A Brazilian state code or empty; anything else raises.
    void SetUF(const std::string& Value);
    // Digits only.
    void SetCEP(const std::string& Value);
    std::string CodCategoriaComerciante;

private:
    std::string FNome, FCidade, FUF, FCEP;
};

class TPixCDPSP;

// The client component (the pack's PIX client and the module's location client share this design).
class TACBrPixCD : public rtl::TComponent {
public:
    explicit TACBrPixCD(rtl::TComponent* AOwner);
    ~TACBrPixCD() override;
    std::string ClassName() const override { return "TACBrPixCD"; }

    TACBrPixRecebedor Recebedor;
    int TimeOut = 90000;
    TACBrPixCDAmbiente Ambiente = ambTeste;
    std::string ArqLOG;
    int NivelLog = 1;
    // Offered each log line first; setting Tratado keeps it out of the file.
    std::function<void(const std::string& Linha, bool& Tratado)> QuandoGravarLog;

    TPixCDPSP* PSP() const { return FPSP; }
    void SetPSP(TPixCDPSP* Value);

    // The dynamic BR Code of a location URL; raises without the receiver's name or city.
    std::string GerarQRCodeDinamico(const std::string& Location, const std::string& TxID = "",
                                    rtl::Currency Valor = 0);
    // The static BR Code with the provider's key.
    std::string GerarQRCodeEstatico(rtl::Currency Valor, const std::string& InfoAdicional = "",
                                    const std::string& TxID = "");
    void RegistrarLog(const std::string& Linha, int Nivel = 1);

private:
    friend class TPixCDPSP;
    TPixCDPSP* FPSP = nullptr;
};

// The location client.
class TPixCDLoc : public TACBrPixCD {
public:
    using TACBrPixCD::TACBrPixCD;
    std::string ClassName() const override { return "TPixCDLoc"; }
};

class TACBrPixEndPoint {
public:
    TACBrPixEndPoint(TPixCDPSP& PSP, std::string Path) : FPSP(PSP), FPath(std::move(Path)) {}
    virtual ~TACBrPixEndPoint() = default;
    const std::string& Path() const { return FPath; }
    // The PIX API problem of the last failed call.
    TACBrPIXProblema Problema;

protected:
    TPixCDPSP& FPSP;
    // False, with a problem and no request, for a txid out of its format.
    bool ConferirTxId(const std::string& TxId);

private:
    std::string FPath;
};

class TACBrPixEndPointLoc : public TACBrPixEndPoint {
public:
    explicit TACBrPixEndPointLoc(TPixCDPSP& PSP) : TACBrPixEndPoint(PSP, "/loc") {}
    TACBrPIXLocSolicitada LocSolicitada;
    TACBrPIXLocation LocCompleta;
    std::string CopiaECola;

    // The TxId is only written to the log.
    bool CriarLocation(const std::string& TxId);
    bool ConsultarLocation(const std::string& idLocation);
    void Clear();
};

class TACBrPixEndPointCob : public TACBrPixEndPoint {
public:
    explicit TACBrPixEndPointCob(TPixCDPSP& PSP) : TACBrPixEndPoint(PSP, "/cob") {}
    TACBrPIXCobSolicitada CobSolicitada;
    TACBrPIXCobCompleta CobCompleta;

    bool CriarCobrancaImediata(const std::string& TxId);
    // Revision 0 sends no "revisao" parameter.
    bool ConsultarCobrancaImediata(const std::string& TxId, int Revisao = 0);
    void Clear();
};

class TACBrPixEndPointCobV : public TACBrPixEndPoint {
public:
    explicit TACBrPixEndPointCobV(TPixCDPSP& PSP) : TACBrPixEndPoint(PSP, "/cobv") {}
    TACBrPIXCobVSolicitada CobVSolicitada;
    TACBrPIXStatusCobranca CobVRevisadaStatus = stcNENHUM;
    TACBrPIXCobCompleta CobVGerada;

    bool CriarCobranca(const std::string& TxId);
    bool RevisarCobranca(const std::string& TxId);
    void Clear();
};

// The provider base: the key, the token and one exchange at a time.
class TPixCDPSP : public rtl::TComponent {
public:
    explicit TPixCDPSP(rtl::TComponent* AOwner);
    ~TPixCDPSP() override;

    TACBrPixCD* ACBrPixCD() const { return FPixCD; }
    const std::string& ChavePIX() const { return FChavePIX; }
    // Raises "Chave Inválida: %s" for a text that is no PIX key.
    void SetChavePIX(const std::string& Value);
    TACBrPIXTipoChave TipoChave() const { return FTipoChave; }

    // May change the method, URL or body before it goes, and the reply after it came.
    std::function<void(std::string& URL, std::string& Method, std::string& Body)> QuandoTransmitirHttp;
    std::function<void(const std::string& URL, const std::string& Method, int& ResultCode, std::string& Body)>
        QuandoReceberRespostaHttp;
    // May supply a token valid after now, used without a token request.
    std::function<void(std::string& Token, rtl::TDateTime& ValidadeToken)> OnAntesAutenticar;
    std::function<void()> OnDepoisAutenticar;

    bool Autenticado() const { return FAutenticado; }
    rtl::TDateTime ValidadeToken() const { return FValidadeToken; }
    const std::unique_ptr<TACBrPixEndPointLoc> epLoc;
    const std::unique_ptr<TACBrPixEndPointCob> epCob;
    const std::unique_ptr<TACBrPixEndPointCobV> epCobV;

    // The endpoints' side: authenticates when needed, sends, follows same-origin redirects, and renews the
    // token once when the reply is 401. Answers the final status and body.
    int AcessarEndPoint(const std::string& Method, const std::string& EndPoint,
                        const std::vector<std::string>& PathParams, const std::string& Body,
                        std::string& Resposta);
    // A failed call: a 401 drops the token; the body is read as a problem, gaps filled from the status.
    void TratarRetornoComErro(int ResultCode, const std::string& Resposta, TACBrPIXProblema& Problema);
    void RegistrarLog(const std::string& Linha, int Nivel = 1) const;

protected:
    virtual std::string ObterURLAmbiente(TACBrPixCDAmbiente Ambiente) const = 0;
    // Obtains a token: FToken, FValidadeToken, FRefreshToken; raises on failure.
    virtual void Autenticar() = 0;
    virtual void ConfigurarHeaders(rtl::TStringList& Headers, TACBrPixCDAmbiente Ambiente) const;
    virtual void ConfigurarQueryParameters(std::vector<std::string>& Query) const;
    // Applies the TLS client identity to the HTTP client.
    virtual void ConfigurarHTTP(net::THTTPSend& Http) const;
    // One exchange with redirects of the same origin followed (at most eleven). A failure to reach the
    // peer raises EACBrPixHttpException.
    int Transmitir(std::string Method, std::string URL, std::string Body, const std::string& MimeType,
                   const rtl::TStringList& Headers, std::string& Resposta);
    TACBrPixCDAmbiente Ambiente() const;
    int TimeOut() const;
    std::string CAFile;

    std::string FToken, FRefreshToken, FStatusTexto;
    rtl::TDateTime FValidadeToken = 0;
    bool FAutenticado = false;

private:
    friend class TACBrPixCD;
    void PrepararRequisicao();
    TACBrPixCD* FPixCD = nullptr;
    std::string FChavePIX;
    TACBrPIXTipoChave FTipoChave = tchNenhuma;
};

class TACBrPSPCertificate : public TPixCDPSP {
public:
    using TPixCDPSP::TPixCDPSP;
    std::string ClientID, ClientSecret;
    std::string ArquivoCertificado, ArquivoChavePrivada, SenhaChavePrivada;

protected:
    void ConfigurarHTTP(net::THTTPSend& Http) const override;
};

// Where bank 341's provider answers: installation settings (the paths are the provider's own).
struct TServidoresPSPItau {
    std::string APIProducao = "https://secure.api.itau";
    std::string APISandbox = "https://sandbox.devportal.itau.com.br";
    std::string TokenProducao = "https://sts.itau.com.br";
    std::string TokenSandbox = "https://devportal.itau.com.br";
    // A CA bundle for the provider's certificates; empty uses the system's.
    std::string CAFile;
};
void DefinirServidoresPSPItau(const TServidoresPSPItau& Servidores);
TServidoresPSPItau ServidoresPSPItau();
// Reads the keys of section [PIX] of the settings file (APIProducao, APISandbox, TokenProducao,
// TokenSandbox, CAFile) when it exists; a missing key, or an address that is not https, keeps the default.
void LerServidoresPSPItau(const std::string& ArquivoConfiguracao);

class TPixCDPSPItau : public TACBrPSPCertificate {
public:
    explicit TPixCDPSPItau(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TPixCDPSPItau"; }

    std::string xCorrelationID, SandboxStatusCode;

protected:
    std::string ObterURLAmbiente(TACBrPixCDAmbiente Ambiente) const override;
    void Autenticar() override;
    void ConfigurarHeaders(rtl::TStringList& Headers, TACBrPixCDAmbiente Ambiente) const override;
    void ConfigurarQueryParameters(std::vector<std::string>& Query) const override;
};
