#pragma once
// The bank-slip model: beneficiary, payer, account and title, the bar code and
// its typed line, and the check-digit and text helpers that the rules of each
// bank share. A bank's rules are a class "TgbBanco" + its three-digit code,
// registered by RegisterSlips and found by name for each call.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Graphics.h"

enum TTipoInscricao { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum TAceiteDocumento { adSim, adNao };
enum TImprimeComprovanteEntrega { aSim, aNao };
enum TImprimeFichaRegistro { tSim, tNao };
enum TEmissaoBoleto { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };
enum TEspecieDocumento {
    edAluguel,
    edApoliceSeguro,
    edCheque,
    edContrato,
    edContribuicaoConfederativa,
    edCosseguros,
    edDividaAtivaEstado,
    edDividaAtivaMunicipio,
    edDividaAtivaUniao,
    edDuplicataMercantil,
    edDuplicataMercantialIndicacao,
    edDuplicataRural,
    edDuplicataServico,
    edDuplicataServicoIndicacao,
    edFatura,
    edLetraCambio,
    edMensalidadeEscolar,
    edNotaCreditoComercial,
    edNotaCreditoExportacao,
    edNotaCreditoIndustrial,
    edNotaCreditoRural,
    edNotaDebito,
    edNotaPromissoria,
    edNotaPromissoriaRural,
    edNotaSeguro,
    edOutros,
    edParcelaConsorcio,
    edRecibo,
    edTriplicataMercantil,
    edTriplicataServico,
    edWarrant
};
// Values up to toRemessaOutrasOcorrencias are remittance commands, the rest return occurrences.
enum TTipoOcorrencia {
    toRemessaRegistrar,
    toRemessaBaixar,
    toRemessaDebitarEmConta,
    toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento,
    toRemessaConcederDesconto,
    toRemessaCancelarDesconto,
    toRemessaAlterarVencimento,
    toRemessaProtestar,
    toRemessaCancelarInstrucaoProtesto,
    toRemessaDispensarJuros,
    toRemessaAlterarNomeEnderecoSacado,
    toRemessaAlterarNumeroControle,
    toRemessaOutrasOcorrencias,
    toRetornoRegistroConfirmado,
    toRetornoRegistroRecusado,
    toRetornoComandoRecusado,
    toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio,
    toRetornoLiquidadoParcialmente,
    toRetornoLiquidadoSaldoRestante,
    toRetornoLiquidadoSemRegistro,
    toRetornoLiquidadoPorConta,
    toRetornoBaixaSolicitada,
    toRetornoBaixado,
    toRetornoBaixadoPorDevolucao,
    toRetornoBaixadoFrancoPagamento,
    toRetornoBaixaPorProtesto,
    toRetornoRecebimentoInstrucaoBaixar,
    toRetornoBaixaOuLiquidacaoEstornada,
    toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento,
    toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento,
    toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto,
    toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto,
    toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados,
    toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento,
    toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada,
    toRetornoAlteracaoDadosBaixa,
    toRetornoRecebimentoInstrucaoProtestar,
    toRetornoProtestado,
    toRetornoRecebimentoInstrucaoSustarProtesto,
    toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
    toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado,
    toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado,
    toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio,
    toRetornoRetiradoDeCartorio,
    toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoJurosDispensados,
    toRetornoManutencaoTituloVencido,
    toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
    toRetornoTipoCobrancaAlterado,
    toRetornoDespesasProtesto,
    toRetornoDespesasSustacaoProtesto,
    toRetornoDebitoCustasAntecipadas,
    toRetornoCustasCartorioDistribuidor,
    toRetornoCustasEdital,
    toRetornoProtestoOuSustacaoEstornado,
    toRetornoDebitoTarifas,
    toRetornoAcertoDepositaria,
    toRetornoOutrasOcorrencias
};

// Error texts of the slip set; %s is the three-digit bank code.
namespace slips_msg {
inline constexpr const char* BancoIndisponivel = "O banco %s não está disponível";
inline constexpr const char* NomeIndisponivel = "O nome do banco %s não está disponível";
inline constexpr const char* BoletosIndisponiveis = "Os boletos para o banco %s não estão disponíveis";
inline constexpr const char* DigitoIndisponivel =
    "O cálculo do dígito do nosso número para o banco %s não está disponível";
inline constexpr const char* CodigoBarraIndisponivel =
    "A geração de código de barras para títulos do banco %s não está disponível";
inline constexpr const char* ArquivosIndisponiveis =
    "Processamento de arquivos remessa / retorno para o banco %s não está disponível";
inline constexpr const char* RemessaIndisponivel =
    "A geração de arquivo remessa para o banco %s não está disponível";
inline constexpr const char* RetornoIndisponivel =
    "O processamento de arquivo retorno do banco %s não está disponível";
// A bar code is 44 digits or none is made.
inline constexpr const char* ValorForaDoCodigo =
    "O valor do documento (%s) não cabe no código de barras: deve estar entre 0,00 e 99.999.999,99";
inline constexpr const char* VencimentoForaDoCodigo =
    "A data de vencimento %s é anterior a 07/10/1997 e não gera fator de vencimento";
inline constexpr const char* CampoLivreInvalido =
    "O campo livre do código de barras do banco %s deve ter 25 dígitos e tem \"%s\"";
} // namespace slips_msg

// A text of at most N characters; a longer value is cut on assignment.
template <int N> class TTextoCurto {
public:
    TTextoCurto() = default;
    TTextoCurto(const std::string& s) : value_(cut(s)) {}
    TTextoCurto(const char* s) : value_(cut(s)) {}
    operator const std::string&() const { return value_; }
    const std::string& str() const { return value_; }
    bool operator==(const std::string& s) const { return value_ == s; }

private:
    static std::string cut(const std::string& s);
    std::string value_;
};
using TEstado = TTextoCurto<2>;
using TCEP = TTextoCurto<8>;

class TgbTitulo;

class TgbEndereco : public rtl::TObject {
public:
    std::string ClassName() const override { return "TgbEndereco"; }
    void Assign(const TgbEndereco& Source);

    std::string Rua, Numero, Complemento, Bairro, Cidade, EMail;
    TEstado Estado;
    TCEP CEP;
};

class TgbBanco : public rtl::TObject {
public:
    std::string ClassName() const override { return "TgbBanco"; }
    void Assign(const TgbBanco& Source);

    const std::string& Codigo() const { return FCodigo; }
    // Brought to three digits; "000" (0, 000 or empty) clears the code.
    void SetCodigo(const std::string& Value);
    std::string Digito() const;
    std::string Nome() const;

private:
    std::string FCodigo;
};

class TgbContaBancaria : public rtl::TObject {
public:
    std::string ClassName() const override { return "TgbContaBancaria"; }
    // The bank code and the branch, account, client and contract fields; not the correspondent's.
    void Assign(const TgbContaBancaria& Source);

    const std::unique_ptr<TgbBanco> Banco = std::make_unique<TgbBanco>();
    std::string CodigoAgencia, DigitoAgencia, PostoAgencia;
    std::string NumeroConta, DigitoConta;
    std::string BancoCorrespondente, CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente,
        NumeroContaCorrespondente, DigitoContaCorrespondente;
    std::string CIP, NomeCliente, TipoConta, UsoBanco, TipoContrato, NumeroContrato, DigitoContrato,
        BoletoResponsabilidade;
    int ImprimirDigitoBoleto = 0;
    int NossoNumeroRegraPadrao = 0;
};

class TgbPessoa : public rtl::TObject {
public:
    std::string ClassName() const override { return "TgbPessoa"; }
    void Assign(const TgbPessoa& Source);

    TTipoInscricao TipoInscricao = tiPessoaFisica;
    std::string NumeroCPFCGC, Nome, RazaoSocial;
    const std::unique_ptr<TgbEndereco> Endereco = std::make_unique<TgbEndereco>();
    const std::unique_ptr<TgbContaBancaria> ContaBancaria = std::make_unique<TgbContaBancaria>();
    std::string EnderecoCedente;
};

class TgbCedente : public TgbPessoa {
public:
    std::string ClassName() const override { return "TgbCedente"; }
    // The party, then the agreement and beneficiary codes; not IdentificacaoEmpresa or CodigoEmpresaBanco.
    void Assign(const TgbCedente& Source);

    std::string CodigoConvenio, IdentificacaoEmpresa, CodigoEmpresaBanco, CodigoCedente, DigitoCodigoCedente,
        LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;
};

// PIX settings and charge input of a slip.
class TEmissaoQrCode : public rtl::TObject {
public:
    std::string ClassName() const override { return "TEmissaoQrCode"; }

    int Gerar = 0;
    std::string ChavePIX, RecebedorNome, RecebedorCEP, RecebedorCidade, RecebedorUF;
    int Ambiente = 0, TimeOut = 0;
    double CodigoBanco = 0;
    std::string ClientID, ClientSecret, ArqChavePrivada, ArqCertificado, CompradorDocumento, CompradorNome;
    rtl::TDateTime Vencimento = 0;
    int DiasPagarAposVenc = 0;
    double ValorOriginal = 0, ValorAbatimento = 0;
    int MultaModaliade = 0;
    double MultaValorPerc = 0;
    int JurosModaliade = 0;
    double JurosValorPerc = 0;
    int DescontoModaliade = 0;
    double DescontoValorPerc = 0;
    int TempoExpiracao = 0;
    bool AlterarValor = false;
    std::string QrCode, idLocation, Location;
    // Kept as IdTX, exposed as TXID.
    const std::string& TXID() const { return IdTX; }
    void SetTXID(const std::string& Value) { IdTX = Value; }

private:
    std::string IdTX;
};

// The result of a PIX operation.
class TQrCodePIX : public rtl::TObject {
public:
    std::string ClassName() const override { return "TQrCodePIX"; }
    std::string idLocation, Location, QrCode, IdTX;
};

class TConsultaImediata;

// A bar code: the 44 digits, its typed line and its picture.
class TgbCobCodBar : public rtl::TObject {
public:
    std::string ClassName() const override { return "TgbCobCodBar"; }

    std::string Codigo;
    // 47 digits in five fields: "AAAAA.AAAAA BBBBB.BBBBBB CCCCC.CCCCCC D EEEEEEEEEEEEEE".
    std::string LinhaDigitavel() const;
    // Interleaved 2 of 5 elements, "0" narrow and "1" wide, or "Erro" for a code with a non-digit.
    std::string GetPadraoBarras() const;
    // A new picture 50 pixels high, one column per narrow element and three per wide one.
    std::unique_ptr<vcl::TBitmap> Imagem() const;
};

// One slip.
class TgbTitulo : public rtl::TComponent {
public:
    explicit TgbTitulo(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TgbTitulo"; }
    static rtl::TClass StaticClass();
    virtual rtl::TClass ClassType() const { return StaticClass(); }

    // Copies the slip's data; not DataJuliana, ChaveASBACE, the PIX settings and result or
    // TipoImpressaoBoleto.
    void Assign(const TgbTitulo& Source);

    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    std::string OcorrenciaOriginal, MotivoRejeicaoComando;
    const std::unique_ptr<TgbCedente> Cedente = std::make_unique<TgbCedente>();
    const std::unique_ptr<TgbPessoa> Sacado = std::make_unique<TgbPessoa>();
    std::string LocalPagamento = "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO";
    std::string SeuNumero, NossoNumero, NumeroDocumento, Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    rtl::TDateTime DataProcessamento = 0, DataDocumento = 0, DataVencimento = 0, DataOcorrencia = 0,
                   DataCredito = 0, DataAbatimento = 0, DataDesconto = 0, DataMoraJuros = 0, DataProtesto = 0,
                   DataBaixa = 0;
    rtl::Currency ValorDocumento, DescontoAbatimento, ValorCobrado, ValorDespesaCobranca, ValorAbatimento,
        ValorDesconto, ValorMoraJuros, ValorIOF, ValorOutrasDespesas, ValorOutrosCreditos;
    rtl::TStrings* Instrucoes() const { return FInstrucoes.get(); }
    void SetInstrucoes(const rtl::TStrings& Value);
    int TipoIdentificadorBoleto = 4;
    int CobrancaRegistrada = 1;
    std::string Parcela, DataJuliana;
    // For bank 021, the free field of the last bar code built; cleared by a bar code of another bank.
    std::string ChaveASBACE;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    const std::unique_ptr<TgbPessoa> SacadoAvalista = std::make_unique<TgbPessoa>();
    int GeraObsevacaoPadraoVariaveis = 0;
    const std::unique_ptr<TEmissaoQrCode> EmissaoQrCode = std::make_unique<TEmissaoQrCode>();
    TQrCodePIX* QRCodePix() const { return FQRCodePix.get(); }
    int TipoImpressaoBoleto = 0;

    // PIX at the bank's provider (bank 341), with EmissaoQrCode as input and QRCodePix as result; nothing
    // is asked of the provider unless EmissaoQrCode->Gerar is 1. The three creations pass failures on.
    TQrCodePIX* GerarLocationPix();
    TQrCodePIX* GerarCobrancaImediataPix();
    TQrCodePIX* GerarCobrancaPix();
    // The consultations swallow every failure.
    TQrCodePIX* ConsultarLocation();
    std::unique_ptr<TConsultaImediata> ConsultarCobrancaImediataTXId();

    // A new bar code built from the current fields, owned by the caller.
    std::unique_ptr<TgbCobCodBar> CodigoBarra();
    std::string DigitoNossoNumero() const;
    // The sum of three decimal numbers written as texts, in the general number format.
    std::string ModuloHsbc(const std::string& Valor1, const std::string& Valor2,
                           const std::string& Valor3) const;

private:
    const std::unique_ptr<rtl::TStringList> FInstrucoes = std::make_unique<rtl::TStringList>();
    const std::unique_ptr<TQrCodePIX> FQRCodePix = std::make_unique<TQrCodePIX>();
};

// Titles owned by the list.
class TgbTituloList : public rtl::TObject {
public:
    std::string ClassName() const override { return "TgbTituloList"; }

    // Appends a copy of ATitulo (made with Assign); the caller keeps its own title.
    int Add(const TgbTitulo* ATitulo);
    // Insert and SetItem store the title itself, which the list then owns.
    void Insert(int Index, TgbTitulo* ATitulo);
    void SetItem(int Index, TgbTitulo* ATitulo);
    TgbTitulo* GetItem(int Index) const;
    int IndexOf(const TgbTitulo* ATitulo) const;
    // Removes and frees the title; its former index, or -1.
    int Remove(TgbTitulo* ATitulo);
    int FindInstanceOf(rtl::TClass AClass, bool AExact = true, int AStartAt = 0) const;
    int Count() const { return static_cast<int>(FItens.size()); }
    void Clear() { FItens.clear(); }

private:
    void checkIndex(int Index, int limit) const;
    std::vector<std::unique_ptr<TgbTitulo>> FItens;
};

enum TLayoutArquivo { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };

// A remittance or return file of titles: written from Titulos, or read into them, by the rules of the
// bank; Relatorio tells what the titles hold.
class TgbCobranca : public rtl::TComponent {
public:
    explicit TgbCobranca(rtl::TComponent* AOwner) : rtl::TComponent(AOwner) {}
    std::string ClassName() const override { return "TgbCobranca"; }

    std::string NomeArquivo;
    int NumeroArquivo = 0;
    rtl::TDateTime DataArquivo = 0;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;
    TgbTituloList* Titulos() const { return FTitulos.get(); }

    // Writes NomeArquivo (ANSI, lines ended by CR LF) when the bank's rules produced its lines; an
    // existing file is replaced only by a whole new one.
    bool GerarRemessa();
    // Reads NomeArquivo into Titulos through the rules of the bank the file names; a file that does not
    // read whole leaves no titles.
    bool LerRetorno();
    // A new report of the titles, owned by the caller.
    std::unique_ptr<rtl::TStringList> Relatorio() const { return GerarRelatorio(); }

private:
    std::unique_ptr<rtl::TStringList> GerarRelatorio() const;
    const std::unique_ptr<TgbTituloList> FTitulos = std::make_unique<TgbTituloList>();
};

// Check digits; a character that is not a decimal digit raises rtl::EConvertError.
std::string Modulo10(std::string_view Valor);
std::string Modulo11(std::string_view Valor, int Base = 9, bool Resto = false);
std::string Modulo11Base9(std::string_view Valor);
std::string Modulo11Alternativo(std::string_view Valor, int Base = 9, bool Resto = false);
std::string Modulo10Pesos1973(const std::string& Valor);
// Upper case, accents replaced, other signs blanked, then brought to Tamanho characters:
// cut to the first (left-aligned) or last ones, or filled with Preenchimento.
std::string Formatar(const std::string& Texto, int Tamanho, bool Esquerda, char Preenchimento);
std::string FormatarMascara(const std::string& Mascara, const std::string& Texto);
std::string RemoverZerosEsquerda(const std::string& Texto);

// The due-date factor: days from 1997-10-07, and from 2025-02-22 on days since then plus 1000.
std::string FatorVencimento(rtl::TDateTime Data);
int DueDateFactor(rtl::TDateTime Data);
// The 44 digits of a bar code from the three-digit bank code, due date, value and 25-digit free field;
// raises for a value, date or free field that cannot make 44 digits.
std::string ComposeBarCode(std::string_view Banco, rtl::TDateTime Vencimento, rtl::Currency Valor,
                           std::string_view CampoLivre);

// Remittance and return files through the rules of a bank (the code as read or formatted).
bool GerarRemessaBanco(const std::string& Codigo, TgbCobranca*& ACobranca, rtl::TStringList*& Remessa);
bool LerRetornoBanco(const std::string& Codigo, TgbCobranca*& ACobranca, rtl::TStringList*& Retorno);

// Registers the rules classes of every bank; calling it again does nothing.
void RegisterSlips();
