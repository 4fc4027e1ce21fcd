#pragma once
// What the rules classes of the banks share: the base class, the way a class publishes its
// operations for lookup by name, the remittance stubs and the notation of the rules
// (X:n, M10, M11, R11, A11, P) as small functions.
#include <string>

#include "slips/gbCobranca.h"

// The base of every bank's rules; an instance lives for one call.
class TgbRegrasBanco : public rtl::TObject {
public:
    std::string ClassName() const override { return "TgbRegrasBanco"; }
};

// The class of rules T under its name, with the operations T has published for lookup.
template <class T> rtl::TClass ClasseRegras(const char* nome) {
    static rtl::TMetaClass classe(nome, nullptr, [] { return std::make_unique<T>(); });
    static const bool publicada = [] {
        classe.Publish("GetNomeBanco", &T::GetNomeBanco)
            .Publish("CalcularDigitoNossoNumero", &T::CalcularDigitoNossoNumero)
            .Publish("GetCampoLivreCodigoBarra", &T::GetCampoLivreCodigoBarra);
        if constexpr (requires { &T::GerarRemessa; })
            classe.Publish("GerarRemessa", &T::GerarRemessa).Publish("LerRetorno", &T::LerRetorno);
        if constexpr (requires { &T::FormatarBoleto; })
            classe.Publish("FormatarBoleto", &T::FormatarBoleto);
        if constexpr (requires { &T::DataJuliano; })
            classe.Publish("DataJuliano", &T::DataJuliano);
        return true;
    }();
    (void)publicada;
    return &classe;
}

// The stubs of the banks without remittance files; the code and the name fill the message.
inline constexpr const char* kRemessaNaoDisponivel =
    "Geração de arquivo remessa não está disponível para o banco %s - %s";
inline constexpr const char* kRetornoNaoDisponivel =
    "Processamento de arquivo retorno não está disponível para o banco %s - %s";
// The wording some banks give their return stub.
inline constexpr const char* kRetornoComoRemessa =
    "Processamento de arquivo remessa não está disponível para o banco %s - %s";
[[noreturn]] void ArquivoNaoDisponivel(const char* Mensagem, const std::string& Codigo,
                                       const std::string& Nome);

// X:n, the last n characters of X or X with zeros (or the fill) in front.
std::string Direita(const std::string& X, int n, char Preenchimento = '0');
// X[i..j], the characters i to j of X counted from 1; fewer when X is shorter.
std::string Trecho(const std::string& X, int i, int j);
// X:n left, the first n characters of X followed by the fill.
std::string Esquerda(const std::string& X, int n, char Preenchimento = '0');
std::string M10(const std::string& X);
std::string M11(const std::string& X, int Base);
int R11(const std::string& X, int Base);
std::string A11(const std::string& X, int Base);
// A remainder 0 gives "0", 1 gives "P", any other 11 - r.
std::string P(int r);

// The print texts: CED:w, CED:n with n = 7 or the length of CED when greater.
int LarguraCedente(const TgbTitulo* ATitulo);
// AG:4 + "-" + DAG + "/" + CED:w + "-" + DCED.
std::string AgenciaDigitoCedenteLargo(const TgbTitulo* ATitulo);
// USO:7 if any: USO:7 when USO trimmed is not empty, else the box keeps its value.
void UsoBanco7(const TgbContaBancaria& Conta, std::string& AUsoBanco);
// The document kind as bank 104 prints it; empty for the kinds it has no text for.
std::string EspecieDocumento104(TEspecieDocumento Especie);

// The print texts CART:2 + "/" + NN:11 + "-" + DV over the wide beneficiary code: 133, 208, 274 and 457.
void FormatarBoletoCarteiraNossoNumero(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                       std::string& ANossoNumero, std::string& ACarteira,
                                       std::string& AEspecieDocumento, std::string& AUsoBanco);
// The print texts AG:5 + "/" + CED:8 + DCED and AG:4 + DAG:1 + "/" + CART:3 + "/" + NN:10: 212 and 246.
void FormatarBoletoAgenciaDigito(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco);
// The print texts AG:4 + "/" + CED:w + "-" + DCED and NN[1..11]:11 + "-" + DV: 329 and 594.
void FormatarBoletoOnzeDigitos(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                               std::string& ANossoNumero, std::string& ACarteira,
                               std::string& AEspecieDocumento, std::string& AUsoBanco);

// The fields the rules read most.
inline const TgbContaBancaria& Conta(const TgbTitulo* T) {
    return *T->Cedente->ContaBancaria;
}

// Banks whose title number is checked over branch, portfolio and number, and whose free field
// carries the agreement code: 212, 224, 246, 594, 604, 637, 643 and 707.
class TgbRegrasAgenciaCarteiraConvenio : public TgbRegrasBanco {
public:
    std::string CalcularDigitoNossoNumero(const TgbTitulo* ATitulo);
    std::string GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo);
};

// Banks with the two-digit portfolio and eleven-digit number rules: 133, 274, 329 and 457.
class TgbRegrasCarteiraNossoNumeroConta : public TgbRegrasBanco {
public:
    std::string CalcularDigitoNossoNumero(const TgbTitulo* ATitulo);
    std::string GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo);
};

// P(R11(CART:c + NN:n, 7)), the digit of 094, 133, 237, 274, 329, 336 and 457.
std::string DigitoCarteiraNossoNumero(const TgbTitulo* ATitulo, int LarguraCarteira, int LarguraNossoNumero);
// AG:4 + CART:2 + NN:11 + X:7 + "0".
std::string CampoLivreAgenciaCarteira(const TgbTitulo* ATitulo, const std::string& X);
// CED:12 + NN:10 + CART:2 + Tipo, the free field of 094 and 336.
std::string CampoLivreCedenteCarteira(const TgbTitulo* ATitulo, const char* Tipo);
// M10(NN:15 + AG:4 + CONTA:7), the digit of 275 and 356.
std::string DigitoNossoNumeroAgenciaConta(const TgbTitulo* ATitulo);
