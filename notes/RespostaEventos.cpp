#include "notes/RespostaEventos.h"

#include <cctype>

#include "platform/rtl/Classes.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"

namespace RespostaEventos {

namespace {

int DigitsAt(const std::string& texto, size_t inicio, size_t tamanho) {
    if (texto.size() < inicio + tamanho)
        throw rtl::EConvertError("Data e hora do evento inválida: \"" + texto + "\"");
    int n = 0;
    for (size_t i = inicio; i < inicio + tamanho; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(texto[i])))
            throw rtl::EConvertError("Data e hora do evento inválida: \"" + texto + "\"");
        n = n * 10 + (texto[i] - '0');
    }
    return n;
}

} // namespace

std::vector<std::string> Campos(const std::string& linha, char delimitador) {
    std::vector<std::string> campos(1);
    char aspas = 0;
    for (char c : linha) {
        if (aspas) {
            if (c == aspas)
                aspas = 0;
        } else if (c == '"' || c == '\'') {
            aspas = c;
        } else if (c == delimitador) {
            campos.emplace_back();
            continue;
        }
        campos.back() += c;
    }
    return campos;
}

rtl::TDateTime DataHora(const std::string& texto) {
    const rtl::TDateTime dia =
        rtl::EncodeDate(DigitsAt(texto, 0, 4), DigitsAt(texto, 5, 2), DigitsAt(texto, 8, 2));
    if (texto.size() < 19)
        return dia;
    return rtl::EncodeDateTime(DigitsAt(texto, 0, 4), DigitsAt(texto, 5, 2), DigitsAt(texto, 8, 2),
                               DigitsAt(texto, 11, 2), DigitsAt(texto, 14, 2), DigitsAt(texto, 17, 2), 0);
}

std::string SemCData(const std::string& xml) {
    std::string s = rtl::StringReplace(xml, "<![CDATA[", "", {rtl::TReplaceFlag::rfReplaceAll});
    return rtl::StringReplace(s, "]]>", "", {rtl::TReplaceFlag::rfReplaceAll});
}

TLeitura Ler(const std::string& resposta, char delimitador) {
    rtl::TStringList linhas;
    linhas.SetText(resposta);
    TLeitura leitura;
    for (int i = 0; i < linhas.Count(); i += 2) {
        const std::vector<std::string> c = Campos(linhas[i], delimitador);
        if (static_cast<int>(c.size()) < kCampos) {
            leitura.linhaRecusada = i + 1;
            leitura.eventos.clear();
            return leitura;
        }
        TEventoManager e;
        e.handle = rtl::StrToFloat(rtl::Trim(c[0]));
        e.dataHora = DataHora(rtl::Trim(c[1]));
        e.tipo = c[2];
        e.protocolo = c[3];
        e.situacao = c[4];
        e.motivo = c[5];
        // A delimiter inside the XML belongs to it.
        std::string xml = c[kCampos - 1];
        for (size_t k = kCampos; k < c.size(); ++k)
            xml += std::string(1, delimitador) + c[k];
        e.xml = SemCData(xml);
        leitura.eventos.push_back(std::move(e));
    }
    return leitura;
}

} // namespace RespostaEventos
