/*
 * Writes and reads fixed-width records by walking tables of fields whose positions count from 1.
 * Escrever appends the fields in order to one line and refuses a table with gaps or an amount that
 * does not fit. Ler cuts each field out of a line, converts it and hands the value to the field's
 * own setter. The conversions at the end move text between UTF-8 and Latin-1, where one character
 * is one byte and so one position.
 */
#include "slips/cnab/CnabLayout.h"

#include "platform/rtl/SysUtils.h"

namespace cnab {

namespace {

// Appends n zeros and fills them from the right: 7 in three positions gives "007". Digits beyond n
// are lost from the left, 1234 giving "234", so the caller must check the range first.
void digitos(std::string& linha, int64_t valor, int n) {
    const size_t fim = linha.size() + static_cast<size_t>(n);
    linha.resize(fim, '0');
    for (size_t i = fim; i-- > fim - static_cast<size_t>(n) && valor > 0; valor /= 10)
        linha[i] = static_cast<char>('0' + valor % 10);
}

void data(std::string& linha, rtl::TDateTime d, bool quatroDigitos) {
    // Zero stands for no date and is written as zeros over the full width.
    if (d == 0) {
        linha.append(quatroDigitos ? 8 : 6, '0');
        return;
    }
    int a, m, dia;
    rtl::DecodeDate(d, a, m, dia);
    digitos(linha, dia, 2);
    digitos(linha, m, 2);
    // 5 March 2024 becomes "050324", or "05032024" with four digits.
    digitos(linha, quatroDigitos ? a : a % 100, quatroDigitos ? 4 : 2);
}

[[noreturn]] void naoConverte(const TLinha& l, int p, int n, const char* oque) {
    throw rtl::EConvertError(rtl::Format("Linha %d, posições %d a %d: \"%s\" não é %s", l.Numero, p,
                                         p + n - 1, l.Texto(p, n), oque));
}

std::string_view trecho(const TLinha& l, int p, int n) {
    // In a line of 400 bytes, position 395 with 6 bytes ends exactly at 400 and passes; starting
    // at 396 would need 401 and is refused.
    if (p < 1 || n < 0 || static_cast<size_t>(p - 1 + n) > l.Bytes.size())
        throw rtl::EConvertError(rtl::Format("Linha %d: as posições %d a %d estão além do fim do registro",
                                             l.Numero, p, p + n - 1));
    return l.Bytes.substr(static_cast<size_t>(p - 1), static_cast<size_t>(n));
}

bool soDigitos(std::string_view s) {
    // No digits is not a number, which is how Inteiro refuses a field of blanks only.
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Expects digits only and has no overflow check of its own; Inteiro keeps the length to 15.
int64_t valorDe(std::string_view s) {
    int64_t v = 0;
    for (char c : s)
        v = v * 10 + (c - '0');
    return v;
}

bool vazia(std::string_view s) {
    // All zeros or all blanks count as empty, but a mixture of both does not and goes on to fail
    // as a date.
    return s.find_first_not_of('0') == std::string_view::npos ||
           s.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

void Escrever(const TRegistro& Registro, const TFonte& Fonte, std::string& linha) {
    linha.clear();
    linha.reserve(static_cast<size_t>(Registro.Tamanho));
    for (const TCampo& c : Registro.Campos) {
        // Checks the table while writing: after 11 bytes the next field must say 12. A gap, an
        // overlap or a field of the wrong width is caught here.
        if (c.Posicao != static_cast<int>(linha.size()) + 1)
            throw rtl::Exception(rtl::Format("O campo da posição %d do registro %s não segue o anterior",
                                             c.Posicao, Registro.Nome));
        switch (c.Tipo) {
        case TTipo::Texto:
            linha += Formatar(c.Constante ? std::string(c.Constante) : c.Texto(Fonte), c.Tamanho, c.Esquerda,
                              c.Preenchimento);
            break;
        case TTipo::Brancos:
            linha.append(static_cast<size_t>(c.Tamanho), ' ');
            break;
        case TTipo::Zeros:
            linha.append(static_cast<size_t>(c.Tamanho), '0');
            break;
        case TTipo::Data6:
        case TTipo::Data8:
            data(linha, c.Data(Fonte), c.Tipo == TTipo::Data8);
            break;
        case TTipo::Hora: {
            int h, m, s, ms;
            rtl::DecodeTime(c.Data(Fonte), h, m, s, ms);
            digitos(linha, h, 2);
            digitos(linha, m, 2);
            digitos(linha, s, 2);
            break;
        }
        case TTipo::Valor: {
            const rtl::Currency q = c.Quantia(Fonte);
            const int64_t centavos = q.RoundedCents();
            int64_t limite = 1;
            // Builds ten to the power of the width, stopping before int64_t overflows. With 13
            // positions the largest amount is 9999999999999 cents.
            for (int i = 0; i < c.Tamanho && limite <= INT64_MAX / 10; ++i)
                limite *= 10;
            // Without this test digitos would write a negative amount as zeros and drop the
            // leading digits of a large one.
            if (centavos < 0 || centavos >= limite)
                throw rtl::Exception(rtl::Format(
                    "O valor %s do título (Nosso número: %s / Seu número: %s) não cabe nas posições %d a %d "
                    "do registro %s",
                    rtl::FormatFloat("#,##0.00", q.AsDouble()), Fonte.Titulo.NossoNumero,
                    Fonte.Titulo.SeuNumero, c.Posicao, c.Posicao + c.Tamanho - 1, Registro.Nome));
            digitos(linha, centavos, c.Tamanho);
            break;
        }
        }
    }
    // The check inside the loop cannot see what is wrong after the last field, so the total is
    // compared here.
    if (static_cast<int>(linha.size()) != Registro.Tamanho)
        throw rtl::Exception(rtl::Format("O registro %s tem %d posições e não %d", Registro.Nome,
                                         static_cast<int>(linha.size()), Registro.Tamanho));
}

std::string TLinha::Texto(int p, int n) const {
    // Tolerant on purpose of use in messages: a start past the end gives empty text and a long
    // width is cut. Ler calls trecho first where strictness is needed.
    const size_t ini = static_cast<size_t>(std::max(p - 1, 0));
    return ini < Bytes.size() ? DeLatin1(Bytes.substr(ini, static_cast<size_t>(std::max(n, 0))))
                              : std::string();
}

int64_t Inteiro(const TLinha& Linha, int p, int n) {
    std::string_view s = trecho(Linha, p, n);
    const size_t ini = s.find_first_not_of(' ');
    s = ini == std::string_view::npos ? std::string_view() : s.substr(ini, s.find_last_not_of(' ') - ini + 1);
    // Signs and separators are refused. Fifteen digits also leave room for the multiplication by
    // 100 that Ler does for amounts.
    if (!soDigitos(s) || s.size() > 15)
        naoConverte(Linha, p, n, "um número");
    return valorDe(s);
}

rtl::TDateTime Data(const TLinha& Linha, int p, int n) {
    const std::string_view s = trecho(Linha, p, n);
    rtl::TDateTime d = 0;
    if (!soDigitos(s))
        naoConverte(Linha, p, n, "uma data");
    // The year is everything after day and month: two digits when n is 6, four when it is 8.
    int ano = static_cast<int>(valorDe(s.substr(4)));
    // 69 is read as 2069 and 70 as 1970.
    if (n == 6)
        ano += ano > 69 ? 1900 : 2000;
    if (!rtl::TryEncodeDate(ano, static_cast<int>(valorDe(s.substr(2, 2))),
                            static_cast<int>(valorDe(s.substr(0, 2))), d))
        naoConverte(Linha, p, n, "uma data");
    return d;
}

void Ler(std::span<const TCampoLido> Campos, const TLinha& Linha, TDestino& Destino) {
    for (const TCampoLido& c : Campos) {
        switch (c.Tipo) {
        case TLeitura::Texto:
        case TLeitura::Aparado: {
            // Called only for its exception, since Texto would quietly return a shorter text.
            trecho(Linha, c.Posicao, c.Tamanho);
            std::string t = Linha.Texto(c.Posicao, c.Tamanho);
            c.Texto(Destino, c.Tipo == TLeitura::Aparado ? rtl::Trim(t) : t);
            break;
        }
        case TLeitura::Data6OuVazia:
        case TLeitura::Data8OuVazia:
            // An empty date reaches the setter as 0, the same value Escrever writes as zeros;
            // anything else must be a valid date.
            if (vazia(trecho(Linha, c.Posicao, c.Tamanho))) {
                c.Data(Destino, 0);
                break;
            }
            [[fallthrough]];
        case TLeitura::Data6:
        case TLeitura::Data8:
            c.Data(Destino, Data(Linha, c.Posicao, c.Tamanho));
            break;
        case TLeitura::Centavos:
            // A cent is 100 currency units: 12345 becomes 1234500 units, or 123.45.
            c.Quantia(Destino, rtl::Currency::FromUnits(Inteiro(Linha, c.Posicao, c.Tamanho) * 100));
            break;
        case TLeitura::Inteiro:
            c.Numero(Destino, Inteiro(Linha, c.Posicao, c.Tamanho));
            break;
        }
    }
}

std::string ParaLatin1(std::string_view utf8) {
    std::string r;
    r.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            r += static_cast<char>(b);
            ++i;
            continue;
        }
        // The first byte tells the length of the character. A continuation byte in this place
        // gives 1 and is handled as invalid below.
        const int n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        bool valido = n > 1 && i + static_cast<size_t>(n) <= utf8.size();
        // Keeps only the value bits of the first byte: 0xC3 leaves 3, and the following 0xA7 adds
        // 0x27, giving 0xE7, "ç".
        uint32_t cp = b & (0x3F >> (n - 1));
        for (int k = 1; valido && k < n; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            valido = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!valido) {
            // A byte that begins no character is taken as a Latin-1 one already.
            r += static_cast<char>(b);
            ++i;
            continue;
        }
        // A character outside Latin-1 becomes a single "?", so it still takes one position and the
        // fields after it do not shift.
        r += cp <= 0xFF ? static_cast<char>(cp) : '?';
        i += static_cast<size_t>(n);
    }
    return r;
}

void AcrescentarLatin1(std::string& Destino, std::string_view utf8) {
    bool ascii = true;
    for (char c : utf8)
        ascii &= static_cast<unsigned char>(c) < 0x80;
    // Plain ASCII is the same in both encodings and needs no converted copy.
    if (ascii)
        Destino.append(utf8);
    else
        Destino.append(ParaLatin1(utf8));
    Destino.append("\r\n");
}

std::string DeLatin1(std::string_view latin1) {
    std::string r;
    r.reserve(latin1.size());
    for (char ch : latin1) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            r += ch;
        } else {
            // Each byte from 0x80 up becomes two: 0xE7 gives 0xC3 and 0xA7. The result can thus
            // outgrow the space reserved.
            r += static_cast<char>(0xC0 | (b >> 6));
            r += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return r;
}

} // namespace cnab
