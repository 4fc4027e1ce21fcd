/*
 * Checks and takes apart the numeric codes of payment slips and collection documents: 47-digit
 * typed lines, 44-digit bar codes and collection codes entered as four blocks of twelve. Length
 * and digits are tested first, so that the check-digit steps read text of a known shape. Decoding
 * and block checking take the modulus of a collection code from the same helper. CortaCodigoBoleto
 * stands apart and cuts a code into column values by a configurable layout. Nothing is kept
 * between calls.
 */
#include "payables/CodBarBoleto.h"

#include <algorithm>
#include <map>

#include "frame/U_Funcoes.h"
#include "platform/rtl/DateUtils.h"

namespace {

// The modulus of a collection code: its third digit, the value identifier, 6 or 7 for modulo 10.
int ModuloArrecadacao(const std::string& codigo) {
    // A code too short to have a third digit falls to modulo 11.
    const char c = codigo.size() >= 3 ? codigo[2] : '\0';
    return c == '6' || c == '7' ? 10 : 11;
}

// Positions count from 1, and 0 must not be passed. A position past the end, or a character that
// is no digit, reads as 0.
int DigitoEm(const std::string& texto, size_t posicao) {
    const char c = posicao <= texto.size() ? texto[posicao - 1] : '\0';
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The due date of a collection code: at 24-31 for segment 6, else at 20-27, as yyyymmdd; 0 when it
// is no date or lies before the issue date.
rtl::TDateTime DataDoCodigo(const std::string& codigo, rtl::TDateTime dataEmissao) {
    const int inicio = codigo.size() >= 2 && codigo[1] == '6' ? 24 : 20;
    const std::string data = rtl::Copy(codigo, inicio, 8);
    // This also rejects a code that ends too early, and it keeps std::stoi from meeting text it
    // cannot convert.
    if (!SoDigitos(data, 8))
        return 0;
    rtl::TDateTime d = 0;
    if (!rtl::TryEncodeDate(std::stoi(data.substr(0, 4)), std::stoi(data.substr(4, 2)),
                            std::stoi(data.substr(6, 2)), d))
        return 0;
    // A due date equal to the issue date is kept. The decoded date has no time of day, so
    // dataEmissao should have none either, or a due date on the same day would count as earlier.
    return d < dataEmissao ? 0 : d;
}

} // namespace

bool SoDigitos(const std::string& texto, int tamanho) {
    if (static_cast<int>(texto.size()) != tamanho)
        return false;
    // No early exit: the whole text is scanned in wide steps.
    bool outro = false;
    // The cast turns both sides of the digit range into one test: '/' gives -1, which wraps to
    // 255, and ':' gives 10, both above 9.
    for (char c : texto)
        outro |= static_cast<unsigned char>(c - '0') > 9;
    return !outro;
}

// An empty result means the code is valid. A tipoLayout other than 1 is treated as a bar code.
std::string_view ValidaCodigoBoleto(const std::string& codigo, int tipoLayout) {
    if (tipoLayout == 1) {
        if (!SoDigitos(codigo, 47))
            return codbar_textos::QuantidadeLinhaDigitavel;
        return ValidaLinhaDigitavel(codigo) ? std::string_view() : codbar_textos::LinhaDigitavelIncorreta;
    }
    if (!SoDigitos(codigo, 44))
        return codbar_textos::QuantidadeCodigoBarra;
    return ValidaCodigoBarras(codigo) ? std::string_view() : codbar_textos::CodigoBarraIncorreto;
}

std::string DecodificaCodBarFEBRABAN(const std::string& codigo, rtl::TDateTime dataEmissao,
                                     TCodBarFEBRABAN& resultado) {
    // Clearing first means that a failed decode leaves no values of an earlier code behind.
    resultado = TCodBarFEBRABAN{};
    if (!SoDigitos(codigo, 44))
        return codbar_textos::QuantidadeCodigoBarra;
    const int modulo = ModuloArrecadacao(codigo);
    // The fourth digit checks the other 43, so it is cut out before the calculation.
    if (DigitoModulo10ou11(codigo.substr(0, 3) + codigo.substr(4), modulo) != DigitoEm(codigo, 4))
        return codbar_textos::DigitoGeral;
    auto bloco = [&](size_t inicio) {
        const std::string b = codigo.substr(inicio, 11);
        return b + rtl::IntToStr(DigitoModulo10ou11(b, modulo));
    };
    resultado.codigoBarra = codigo;
    resultado.linhaDigitavelBloco1 = bloco(0);
    resultado.linhaDigitavelBloco2 = bloco(11);
    resultado.linhaDigitavelBloco3 = bloco(22);
    resultado.linhaDigitavelBloco4 = bloco(33);
    // Digits 5 to 15 hold the amount in cents: 00000012345 gives 123.45.
    resultado.Valor = std::stod(codigo.substr(4, 11)) / 100;
    resultado.DataVencimento = DataDoCodigo(codigo, dataEmissao);
    return {};
}

bool VencimentoNoCodBarra(const std::string& codigo, rtl::TDateTime dataEmissao) {
    return rtl::Length(codigo) == 44 && DataDoCodigo(codigo, dataEmissao) > 0;
}

// The modulus comes from the third digit of block one, so a later block cannot be checked until
// block one is complete. To check block one itself, pass it as both arguments.
TFalhaBloco ValidaBlocoLinhaDigitavel(const std::string& bloco, const std::string& bloco1) {
    if (!SoDigitos(bloco, 12))
        return TFalhaBloco::Tamanho;
    if (!SoDigitos(bloco1, 12))
        return TFalhaBloco::BlocoUm;
    if (DigitoModulo10ou11(bloco.substr(0, 11), ModuloArrecadacao(bloco1)) != bloco[11] - '0')
        return TFalhaBloco::Digito;
    return TFalhaBloco::Nenhuma;
}

const char* MensagemFalhaBloco(TFalhaBloco falha) {
    switch (falha) {
    case TFalhaBloco::Tamanho:
        return codbar_textos::BlocoTamanho;
    case TFalhaBloco::BlocoUm:
        return codbar_textos::BlocoUmPrimeiro;
    case TFalhaBloco::Digito:
        return codbar_textos::DigitoBloco;
    case TFalhaBloco::Nenhuma:
        break;
    }
    return "";
}

// Drops the check digit that ends each block, turning 48 digits back into the 44 of the bar code.
// Only the joined length is tested, so each block must come with its twelve digits.
std::string CodigoBarraDosBlocos(const std::string& bloco1, const std::string& bloco2,
                                 const std::string& bloco3, const std::string& bloco4) {
    if (!SoDigitos(bloco1 + bloco2 + bloco3 + bloco4, 48))
        return {};
    return bloco1.substr(0, 11) + bloco2.substr(0, 11) + bloco3.substr(0, 11) + bloco4.substr(0, 11);
}

bool CampoProtegidoBoleto(const std::string& nomeCampo) {
    const std::string n = rtl::UpperCase(rtl::Trim(nomeCampo));
    return n == "ID_TITULO_PAGAR_MODALIDADE" || n == "SEQUENCIAL_TITULO_PAGAR" ||
           n == "CODIGO_BANCO_MODALIDADE";
}

TCorteBoleto CortaCodigoBoleto(const std::string& codigo, const std::vector<TCampoLayoutBoleto>& layout) {
    TCorteBoleto corte;
    int posicaoMaxima = 0;
    // The last position a field needs, counting from 1: a field at 34 with length 11 reaches 44.
    for (const auto& c : layout)
        posicaoMaxima = std::max(posicaoMaxima, c.Posicao + c.Tamanho - 1);
    const int tamanho = rtl::Length(codigo);
    if (tamanho < posicaoMaxima) {
        corte.Mensagem =
            "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização "
            "desse banco!\nExistem campos parametrizados que vão até a posição " +
            rtl::IntToStr(posicaoMaxima) + " e o código de barras informado possui apenas " +
            rtl::IntToStr(tamanho) + " posições.";
        return corte;
    }
    // Values by column, in the order the columns first occur.
    std::map<std::string, size_t> indice;
    // A column may be spread over several fields, whose pieces are joined in layout order. The
    // index holds places in Valores, not pointers, because the vector may move its elements as it
    // grows.
    for (const auto& c : layout) {
        const std::string nome = rtl::UpperCase(rtl::Trim(c.NomeCampo));
        if (nome.empty() || CampoProtegidoBoleto(nome))
            continue;
        const std::string pedaco = rtl::Copy(codigo, c.Posicao, c.Tamanho);
        auto it = indice.find(nome);
        if (it == indice.end() || corte.Valores[it->second].second.IsNull()) {
            rtl::Variant valor;
            if (nome == "VALOR_DOCUMENTO")
                valor = rtl::StrToFloat(pedaco) / 100;
            else if (c.PontoFlutuante)
                valor = rtl::StrToFloat(pedaco);
            else if (!pedaco.empty())
                valor = pedaco;
            if (it == indice.end()) {
                indice.emplace(nome, corte.Valores.size());
                corte.Limpar.push_back(nome);
                corte.Valores.emplace_back(nome, valor);
            } else {
                corte.Valores[it->second].second = valor;
            }
            continue;
        }
        rtl::Variant& valor = corte.Valores[it->second].second;
        // The format leaves no decimal mark on a whole number, so the next digits can be appended:
        // 12 followed by 034 becomes 12034. Text pieces are joined as they are and keep their
        // leading zeros.
        if (c.PontoFlutuante || nome == "VALOR_DOCUMENTO")
            valor = rtl::StrToFloat(rtl::FormatFloat("0.##", valor.AsFloat()) + pedaco);
        else
            valor = valor.AsString() + pedaco;
    }
    return corte;
}

std::string TextoCampoBoleto(const rtl::Variant& valor, bool pontoFlutuante) {
    // A null number gives 0, and 123.50 gives 123.5 because the format drops trailing zeros.
    if (pontoFlutuante)
        return rtl::FormatFloat("0.##", valor.AsFloat(0));
    const std::string texto = valor.IsNull() ? std::string() : valor.AsString();
    return texto.empty() ? " " : texto;
}
