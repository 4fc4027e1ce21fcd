#include "slips/gbCobranca.h"

#include <zint.h>

#include <array>
#include <cstring>

#include "frame/U_Funcoes.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Mask.h"

namespace {

std::string codigoMensagem(const std::string& codigo) {
    // Slips of bank 229 are written and reported under 237, though looked up under 229.
    return codigo == "229" ? "237" : codigo;
}

// Finds the rules of the bank, creates a fresh instance for this call only and calls the operation;
// the instance is freed also when the operation raises.
template <class Sig, class... Args>
decltype(auto) chamarRegras(const std::string& codigo, const char* operacao, const char* semClasse,
                            const char* semOperacao, Args&&... args) {
    const std::string mostrado = codigoMensagem(codigo);
    rtl::TClass classe = rtl::GetClass("TgbBanco" + codigo);
    if (!classe)
        throw rtl::Exception(rtl::Format(semClasse, mostrado));
    std::unique_ptr<rtl::TObject> regras = classe->Create();
    const rtl::TMethodAddress* metodo = classe->MethodAddress(operacao);
    if (!metodo)
        throw rtl::Exception(rtl::Format(semOperacao, mostrado));
    return metodo->Call<Sig>(*regras, std::forward<Args>(args)...);
}

std::string codigoDoTitulo(const TgbTitulo& titulo) {
    return Formatar(titulo.Cedente->ContaBancaria->Banco->Codigo(), 3, false, '0');
}

bool asciiImprimivel(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

char32_t semAcento(char32_t c) {
    switch (c) {
    case U'À':
    case U'Á':
    case U'Â':
    case U'Ã':
    case U'Ä':
        return U'A';
    case U'Ç':
        return U'C';
    case U'È':
    case U'É':
    case U'Ê':
    case U'Ë':
        return U'E';
    case U'Ì':
    case U'Í':
    case U'Î':
    case U'Ï':
        return U'I';
    case U'Ñ':
        return U'N';
    case U'Ò':
    case U'Ó':
    case U'Ô':
    case U'Õ':
    case U'Ö':
        return U'O';
    case U'Ù':
    case U'Ú':
    case U'Û':
    case U'Ü':
        return U'U';
    default:
        return U' ';
    }
}

// Brings the characters to the width: the first ones followed by the fill, or the fill followed
// by the last ones.
template <class S> S ajustar(const S& texto, size_t tamanho, bool esquerda, typename S::value_type fill) {
    const size_t n = texto.size() < tamanho ? tamanho - texto.size() : 0;
    if (esquerda)
        return texto.substr(0, tamanho) + S(n, fill);
    return S(n, fill) + (texto.size() > tamanho ? texto.substr(texto.size() - tamanho) : texto);
}

constexpr std::array<const char*, 10> kPadroesDigito = {"00110", "10001", "01001", "11000", "00101",
                                                        "10100", "01100", "00011", "10010", "01010"};
constexpr const char* kErro = "Erro";

} // namespace

template <int N> std::string TTextoCurto<N>::cut(const std::string& s) {
    return rtl::Length(s) > N ? rtl::Copy(s, 1, N) : s;
}
template class TTextoCurto<2>;
template class TTextoCurto<8>;

// --- helpers ---------------------------------------------------------------------------------------

std::string Modulo10(std::string_view Valor) {
    return std::string(1, static_cast<char>('0' + Mod10Digit(Valor)));
}

std::string Modulo11(std::string_view Valor, int Base, bool Resto) {
    const int r = Mod11Remainder(Valor, Base);
    if (Resto)
        return rtl::IntToStr(r);
    return std::string(1, static_cast<char>('0' + (r > 1 ? 11 - r : 0)));
}

std::string Modulo11Base9(std::string_view Valor) {
    return Modulo11(Valor, 9, false);
}

std::string Modulo11Alternativo(std::string_view Valor, int Base, bool Resto) {
    const int r = Mod11Remainder(Valor, Base);
    if (Resto)
        return rtl::IntToStr(r);
    return rtl::IntToStr(r == 0 ? 1 : r == 1 ? 0 : 11 - r);
}

std::string Modulo10Pesos1973(const std::string& Valor) {
    static constexpr std::string_view pesos = "019731973197319731973";
    if (Valor.size() > pesos.size())
        throw rtl::EConvertError("'" + Valor + "' has more than 21 digits");
    int soma = 0;
    for (size_t i = 0; i < Valor.size(); ++i) {
        // Checked one digit at a time so that a non-digit raises the conversion error.
        soma += static_cast<int>(rtl::StrToInt(Valor.substr(i, 1))) * (pesos[i] - '0');
    }
    return rtl::IntToStr(soma % 10);
}

std::string Formatar(const std::string& Texto, int Tamanho, bool Esquerda, char Preenchimento) {
    const bool alfanumerico = (Preenchimento >= '0' && Preenchimento <= '9') ||
                              (Preenchimento >= 'A' && Preenchimento <= 'Z') ||
                              (Preenchimento >= 'a' && Preenchimento <= 'z');
    char fill = alfanumerico ? Preenchimento : ' ';
    if (fill >= 'a' && fill <= 'z')
        fill = static_cast<char>(fill - 32);
    const size_t tamanho = Tamanho > 0 ? static_cast<size_t>(Tamanho) : 0;
    if (asciiImprimivel(Texto)) {
        // Plain ASCII: every step works on bytes.
        size_t ini = 0, fim = Texto.size();
        while (ini < fim && Texto[ini] == ' ')
            ++ini;
        while (fim > ini && Texto[fim - 1] == ' ')
            --fim;
        std::string t = Texto.substr(ini, fim - ini);
        for (char& c : t) {
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 32);
            else if (c == '?')
                c = ' ';
        }
        return ajustar(t, tamanho, Esquerda, fill);
    }
    std::u32string t = rtl::Utf8ToCodePoints(rtl::Trim(rtl::AnsiUpperCase(Texto)));
    for (char32_t& c : t) {
        const bool mantido = c >= 0x20 && c <= 0x7E && c != U'?';
        if (!mantido)
            c = semAcento(c);
    }
    std::u32string r = ajustar(t, tamanho, Esquerda, static_cast<char32_t>(fill));
    return rtl::AnsiUpperCase(rtl::CodePointsToUtf8(r));
}

std::string FormatarMascara(const std::string& Mascara, const std::string& Texto) {
    return vcl::FormatMaskText(Mascara, Texto);
}

std::string RemoverZerosEsquerda(const std::string& Texto) {
    const size_t p = Texto.find_first_of("-123456789");
    return p == std::string::npos ? std::string() : Texto.substr(p);
}

// --- due-date factor and bar code ----------------------------------------------------------------

// 1997-10-07, where the factor counts from, and 2025-02-22, where it starts again at 1000.
constexpr rtl::TDateTime kBaseFator = 35710;
constexpr rtl::TDateTime kReinicioFator = 45710;

int DueDateFactor(rtl::TDateTime Data) {
    if (Data >= kReinicioFator)
        return static_cast<int>(rtl::Trunc(Data - kReinicioFator)) + 1000;
    return static_cast<int>(rtl::Trunc(Data - kBaseFator));
}

std::string FatorVencimento(rtl::TDateTime Data) {
    return rtl::IntToStr(DueDateFactor(Data));
}

std::string ComposeBarCode(std::string_view Banco, rtl::TDateTime Vencimento, rtl::Currency Valor,
                           std::string_view CampoLivre) {
    const int64_t centavos = Valor.RoundedCents();
    if (centavos < 0 || centavos > 9999999999)
        throw rtl::Exception(
            rtl::Format(slips_msg::ValorForaDoCodigo, rtl::FormatFloat("#,##0.00", Valor.AsDouble())));
    if (Vencimento < kBaseFator)
        throw rtl::Exception(
            rtl::Format(slips_msg::VencimentoForaDoCodigo, rtl::FormatDateTime("dd/mm/yyyy", Vencimento)));
    bool digitos = CampoLivre.size() == 25 && Banco.size() == 3;
    for (char c : CampoLivre)
        digitos &= c >= '0' && c <= '9';
    if (!digitos)
        throw rtl::Exception(
            rtl::Format(slips_msg::CampoLivreInvalido, std::string(Banco), std::string(CampoLivre)));

    // Bank, currency, factor (its last four digits), value and free field; the general digit goes in at 5.
    char codigo[44];
    Banco.copy(codigo, 3);
    codigo[3] = '9';
    int64_t fator = DueDateFactor(Vencimento) % 10000;
    for (int i = 8; i >= 5; --i, fator /= 10)
        codigo[i] = static_cast<char>('0' + fator % 10);
    int64_t v = centavos;
    for (int i = 18; i >= 9; --i, v /= 10)
        codigo[i] = static_cast<char>('0' + v % 10);
    CampoLivre.copy(codigo + 19, 25);
    // The general digit is taken over the other 43.
    char geral[43];
    std::memcpy(geral, codigo, 4);
    std::memcpy(geral + 4, codigo + 5, 39);
    const int r = Mod11Remainder(std::string_view(geral, 43), 9);
    codigo[4] = r > 1 ? static_cast<char>('0' + 11 - r) : '1';
    return std::string(codigo, 44);
}

// --- model ---------------------------------------------------------------------------------------

void TgbEndereco::Assign(const TgbEndereco& Source) {
    Rua = Source.Rua;
    Numero = Source.Numero;
    Complemento = Source.Complemento;
    Bairro = Source.Bairro;
    Cidade = Source.Cidade;
    EMail = Source.EMail;
    Estado = Source.Estado;
    CEP = Source.CEP;
}

void TgbBanco::Assign(const TgbBanco& Source) {
    SetCodigo(Source.Codigo());
}

void TgbBanco::SetCodigo(const std::string& Value) {
    const std::string codigo = Formatar(Value, 3, false, '0');
    FCodigo = codigo == "000" ? std::string() : codigo;
}

std::string TgbBanco::Digito() const {
    return FCodigo.empty() ? std::string() : Modulo11(FCodigo, 9);
}

std::string TgbBanco::Nome() const {
    return chamarRegras<std::string()>(Formatar(FCodigo, 3, false, '0'), "GetNomeBanco",
                                       slips_msg::BancoIndisponivel, slips_msg::NomeIndisponivel);
}

void TgbContaBancaria::Assign(const TgbContaBancaria& Source) {
    Banco->SetCodigo(Source.Banco->Codigo());
    CodigoAgencia = Source.CodigoAgencia;
    DigitoAgencia = Source.DigitoAgencia;
    PostoAgencia = Source.PostoAgencia;
    NumeroConta = Source.NumeroConta;
    DigitoConta = Source.DigitoConta;
    NomeCliente = Source.NomeCliente;
    TipoConta = Source.TipoConta;
    UsoBanco = Source.UsoBanco;
    TipoContrato = Source.TipoContrato;
    NumeroContrato = Source.NumeroContrato;
    DigitoContrato = Source.DigitoContrato;
}

void TgbPessoa::Assign(const TgbPessoa& Source) {
    TipoInscricao = Source.TipoInscricao;
    NumeroCPFCGC = Source.NumeroCPFCGC;
    Nome = Source.Nome;
    RazaoSocial = Source.RazaoSocial;
    Endereco->Assign(*Source.Endereco);
    ContaBancaria->Assign(*Source.ContaBancaria);
    EnderecoCedente = Source.EnderecoCedente;
}

void TgbCedente::Assign(const TgbCedente& Source) {
    TgbPessoa::Assign(Source);
    CodigoConvenio = Source.CodigoConvenio;
    CodigoCedente = Source.CodigoCedente;
    DigitoCodigoCedente = Source.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = Source.LinhaDigitavelRecibPagador;
    Cedente7posicoes = Source.Cedente7posicoes;
}

// --- bar code object -----------------------------------------------------------------------------

std::string TgbCobCodBar::LinhaDigitavel() const {
    // Characters past the end of a short code read as empty, as the platform's Copy gives them.
    const std::string_view c = Codigo;
    auto parte = [c](size_t inicio, size_t n) {
        return inicio - 1 < c.size() ? c.substr(inicio - 1, n) : std::string_view();
    };
    auto digito = [](std::string_view campo) { return static_cast<char>('0' + Mod10Digit(campo)); };
    if (c.size() == 44) {
        // The whole code: the line is written straight into its 54 characters.
        char campo1[9];
        c.copy(campo1, 4);
        c.copy(campo1 + 4, 5, 19);
        char l[54];
        std::memcpy(l, campo1, 5);
        l[5] = '.';
        std::memcpy(l + 6, campo1 + 5, 4);
        l[10] = digito(std::string_view(campo1, 9));
        l[11] = ' ';
        c.copy(l + 12, 5, 24);
        l[17] = '.';
        c.copy(l + 18, 5, 29);
        l[23] = digito(c.substr(24, 10));
        l[24] = ' ';
        c.copy(l + 25, 5, 34);
        l[30] = '.';
        c.copy(l + 31, 5, 39);
        l[36] = digito(c.substr(34, 10));
        l[37] = ' ';
        l[38] = c[4];
        l[39] = ' ';
        c.copy(l + 40, 14, 5);
        return std::string(l, 54);
    }
    auto campo = [&digito](std::string_view a, std::string_view b) {
        std::string r;
        r.append(a).append(b);
        r += digito(r);
        return r;
    };
    const std::string c1 = campo(parte(1, 4), parte(20, 5));
    const std::string c2 = campo(parte(25, 10), {});
    const std::string c3 = campo(parte(35, 10), {});
    std::string linha;
    auto escreve = [&linha](const std::string& f) {
        linha.append(f, 0, 5).append(".").append(f, std::min<size_t>(5, f.size()));
    };
    escreve(c1);
    linha += ' ';
    escreve(c2);
    linha += ' ';
    escreve(c3);
    linha += ' ';
    linha.append(parte(5, 1));
    linha += ' ';
    linha.append(parte(6, 14));
    return linha;
}

std::string TgbCobCodBar::GetPadraoBarras() const {
    for (char c : Codigo)
        if (c < '0' || c > '9')
            return kErro;
    std::string padrao;
    if (Codigo.size() % 2 != 0)
        padrao = kPadroesDigito[0];
    padrao.reserve(padrao.size() + Codigo.size() * 5);
    for (char c : Codigo)
        padrao += kPadroesDigito[static_cast<size_t>(c - '0')];
    std::string barras = "0000";
    barras.reserve(4 + padrao.size() + 3);
    for (size_t i = 0; i + 10 <= padrao.size(); i += 10)
        for (size_t k = 0; k < 5; ++k) {
            barras += padrao[i + k];
            barras += padrao[i + 5 + k];
        }
    return barras + "100";
}

std::unique_ptr<vcl::TBitmap> TgbCobCodBar::Imagem() const {
    constexpr int altura = 50;
    if (GetPadraoBarras() == kErro) {
        auto erro = std::make_unique<vcl::TBitmap>(40, altura);
        erro->TextOut(0, 0, kErro);
        return erro;
    }
    // zint draws the symbol: no text, quiet zone or check digit; a scale of 0.5 gives one pixel per
    // narrow element, and wide elements are three narrow ones.
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> simbolo(ZBarcode_Create(), &ZBarcode_Delete);
    if (!simbolo)
        throw rtl::Exception("Não foi possível criar a imagem do código de barras");
    simbolo->symbology = BARCODE_C25INTER;
    simbolo->height = altura;
    simbolo->scale = 0.5f;
    simbolo->whitespace_width = 0;
    simbolo->whitespace_height = 0;
    simbolo->border_width = 0;
    simbolo->show_hrt = 0;
    simbolo->option_2 = 0;
    const auto* dados = reinterpret_cast<const unsigned char*>(Codigo.data());
    if (ZBarcode_Encode_and_Buffer(simbolo.get(), dados, static_cast<int>(Codigo.size()), 0) >= ZINT_ERROR)
        throw rtl::Exception(std::string("Não foi possível desenhar o código de barras: ") + simbolo->errtxt);
    auto imagem = std::make_unique<vcl::TBitmap>(simbolo->bitmap_width, simbolo->bitmap_height);
    const unsigned char* p = simbolo->bitmap;
    for (int y = 0; y < simbolo->bitmap_height; ++y)
        for (int x = 0; x < simbolo->bitmap_width; ++x, p += 3)
            imagem->SetPixel(x, y, p[0] < 128 ? vcl::clBlack : vcl::clWhite);
    return imagem;
}

// --- title ---------------------------------------------------------------------------------------

TgbTitulo::TgbTitulo(rtl::TComponent* AOwner) : rtl::TComponent(AOwner) {}

rtl::TClass TgbTitulo::StaticClass() {
    static const rtl::TMetaClass classe("TgbTitulo", nullptr,
                                        [] { return std::make_unique<TgbTitulo>(nullptr); });
    return &classe;
}

void TgbTitulo::Assign(const TgbTitulo& Source) {
    OcorrenciaOriginal = Source.OcorrenciaOriginal;
    TipoOcorrencia = Source.TipoOcorrencia;
    MotivoRejeicaoComando = Source.MotivoRejeicaoComando;
    Cedente->Assign(*Source.Cedente);
    Sacado->Assign(*Source.Sacado);
    SacadoAvalista->Assign(*Source.SacadoAvalista);
    LocalPagamento = Source.LocalPagamento;
    SeuNumero = Source.SeuNumero;
    NossoNumero = Source.NossoNumero;
    NumeroDocumento = Source.NumeroDocumento;
    Carteira = Source.Carteira;
    AceiteDocumento = Source.AceiteDocumento;
    ImprimeComprovanteEntrega = Source.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = Source.ImprimeFichaRegistro;
    EspecieDocumento = Source.EspecieDocumento;
    DataProcessamento = Source.DataProcessamento;
    DataDocumento = Source.DataDocumento;
    DataVencimento = Source.DataVencimento;
    DataOcorrencia = Source.DataOcorrencia;
    DataCredito = Source.DataCredito;
    DataAbatimento = Source.DataAbatimento;
    DataDesconto = Source.DataDesconto;
    DataMoraJuros = Source.DataMoraJuros;
    DataProtesto = Source.DataProtesto;
    DataBaixa = Source.DataBaixa;
    ValorDocumento = Source.ValorDocumento;
    DescontoAbatimento = Source.DescontoAbatimento;
    ValorCobrado = Source.ValorCobrado;
    ValorDespesaCobranca = Source.ValorDespesaCobranca;
    ValorAbatimento = Source.ValorAbatimento;
    ValorDesconto = Source.ValorDesconto;
    ValorMoraJuros = Source.ValorMoraJuros;
    ValorIOF = Source.ValorIOF;
    ValorOutrasDespesas = Source.ValorOutrasDespesas;
    ValorOutrosCreditos = Source.ValorOutrosCreditos;
    SetInstrucoes(*Source.Instrucoes());
    EmissaoBoleto = Source.EmissaoBoleto;
    Parcela = Source.Parcela;
    TipoIdentificadorBoleto = Source.TipoIdentificadorBoleto;
    CobrancaRegistrada = Source.CobrancaRegistrada;
    GeraObsevacaoPadraoVariaveis = Source.GeraObsevacaoPadraoVariaveis;
}

void TgbTitulo::SetInstrucoes(const rtl::TStrings& Value) {
    FInstrucoes->Assign(Value);
}

std::unique_ptr<TgbCobCodBar> TgbTitulo::CodigoBarra() {
    const std::string codigo = codigoDoTitulo(*this);
    const std::string campoLivre = chamarRegras<std::string(const TgbTitulo*)>(
        codigo, "GetCampoLivreCodigoBarra", slips_msg::BoletosIndisponiveis,
        slips_msg::CodigoBarraIndisponivel, this);
    auto barras = std::make_unique<TgbCobCodBar>();
    barras->Codigo = ComposeBarCode(codigoMensagem(codigo), DataVencimento, ValorDocumento, campoLivre);
    ChaveASBACE = codigo == "021" ? campoLivre : std::string();
    return barras;
}

std::string TgbTitulo::DigitoNossoNumero() const {
    return chamarRegras<std::string(const TgbTitulo*)>(codigoDoTitulo(*this), "CalcularDigitoNossoNumero",
                                                       slips_msg::BoletosIndisponiveis,
                                                       slips_msg::DigitoIndisponivel, this);
}

std::string TgbTitulo::ModuloHsbc(const std::string& Valor1, const std::string& Valor2,
                                  const std::string& Valor3) const {
    return rtl::FloatToStr(rtl::StrToFloat(Valor1) + rtl::StrToFloat(Valor2) + rtl::StrToFloat(Valor3));
}

// --- list ----------------------------------------------------------------------------------------

void TgbTituloList::checkIndex(int Index, int limit) const {
    if (Index < 0 || Index > limit)
        throw rtl::EListError(rtl::Format("List index out of bounds (%d)", Index));
}

int TgbTituloList::Add(const TgbTitulo* ATitulo) {
    auto copia = std::make_unique<TgbTitulo>(nullptr);
    copia->Assign(*ATitulo);
    FItens.push_back(std::move(copia));
    return Count() - 1;
}

void TgbTituloList::Insert(int Index, TgbTitulo* ATitulo) {
    checkIndex(Index, Count());
    FItens.insert(FItens.begin() + Index, std::unique_ptr<TgbTitulo>(ATitulo));
}

void TgbTituloList::SetItem(int Index, TgbTitulo* ATitulo) {
    checkIndex(Index, Count() - 1);
    if (FItens[static_cast<size_t>(Index)].get() != ATitulo)
        FItens[static_cast<size_t>(Index)].reset(ATitulo);
}

TgbTitulo* TgbTituloList::GetItem(int Index) const {
    checkIndex(Index, Count() - 1);
    return FItens[static_cast<size_t>(Index)].get();
}

int TgbTituloList::IndexOf(const TgbTitulo* ATitulo) const {
    for (size_t i = 0; i < FItens.size(); ++i)
        if (FItens[i].get() == ATitulo)
            return static_cast<int>(i);
    return -1;
}

int TgbTituloList::Remove(TgbTitulo* ATitulo) {
    const int i = IndexOf(ATitulo);
    if (i >= 0)
        FItens.erase(FItens.begin() + i);
    return i;
}

int TgbTituloList::FindInstanceOf(rtl::TClass AClass, bool AExact, int AStartAt) const {
    for (int i = std::max(AStartAt, 0); i < Count(); ++i) {
        rtl::TClass c = FItens[static_cast<size_t>(i)]->ClassType();
        if (AExact ? c == AClass : c->InheritsFrom(AClass))
            return i;
    }
    return -1;
}

// --- remittance and return through the rules -------------------------------------------------------

bool GerarRemessaBanco(const std::string& Codigo, TgbCobranca*& ACobranca, rtl::TStringList*& Remessa) {
    return chamarRegras<bool(TgbCobranca*&, rtl::TStringList*&)>(
        Formatar(Codigo, 3, false, '0'), "GerarRemessa", slips_msg::ArquivosIndisponiveis,
        slips_msg::RemessaIndisponivel, ACobranca, Remessa);
}

bool LerRetornoBanco(const std::string& Codigo, TgbCobranca*& ACobranca, rtl::TStringList*& Retorno) {
    return chamarRegras<bool(TgbCobranca*&, rtl::TStringList*&)>(
        Codigo, "LerRetorno", slips_msg::ArquivosIndisponiveis, slips_msg::RetornoIndisponivel, ACobranca,
        Retorno);
}
