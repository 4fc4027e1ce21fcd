/*
 * Chooses the page geometry for a certificate or guide from the name of its print routine and
 * formats the small texts of the totals. GeometriaImpressao trims the name, picks the table for
 * the kind of document and lets Procura lay the matching row over that kind's defaults. A routine
 * absent from the table gets the defaults unchanged. The functions keep no state between calls.
 */
#include "edoc/aux/CertificadoInspecaoRegras.h"

#include <initializer_list>

#include "platform/rtl/SysUtils.h"

namespace certificado {

namespace {

// A row of the geometry table: 0 keeps the default of its column.
struct TLinhaGeometria {
    // The names in one list share the row's page; they are compared exactly, case included.
    std::initializer_list<const char*> rotinas;
    int linhas, colunas, lpp, cpp;
};

// A row ending in 0, 0 takes the guide defaults of 6 lines and 17 characters per inch, so the
// first one yields 51, 136, 6, 17.
const TLinhaGeometria kGuias[] = {
    {{"ex_impressao_guia_transito_vandrel_para"}, 51, 136, 0, 0},
    {{"ex_impressao_guia_transito_pessarim", "ex_ImpressaoGuiaTransitoPessarimSinop",
      "ex_impressao_guia_transito_pessarim_iguatemi"},
     57,
     155,
     8,
     20},
    {{"ex_impressao_guia_transito_sinop"}, 44, 136, 6, 20},
    {{"ex_impressao_guia_transito_quorvat"}, 64, 160, 8, 17},
    {{"ex_impressao_guia_transito_lusmarte"}, 51, 136, 6, 17},
    {{"ex_ImpressaoGuiaTransitoOstrune"}, 48, 133, 6, 17},
    {{"ex_impressao_guia_transito_grelvana"}, 64, 133, 8, 17},
    {{"ex_impressao_guia_transito_tembir_cassilandia"}, 48, 136, 0, 0},
    {{"ex_impressao_guia_transito_belquia_alimentos"}, 44, 136, 6, 17},
};

// The first row sets just the lines: over the certificate defaults it gives 51, 142, 6, 17.
const TLinhaGeometria kCertificados[] = {
    {{"ex_impressao_certificado_sanitario_calvedo", "ex_impressao_certificado_sanitario_vandrel_para"},
     51,
     0,
     0,
     0},
    {{"ex_impressao_certificado_sanitario_pessarim", "ex_impressao_certificado_sanitario_matupa",
      "ex_impressao_certificado_sanitario_pessarim_iguatemi", "ex_ImpressaoCertificadoSanitarioPessarimSinop",
      "ex_impressao_certificado_sanitario_pessarim_jiparana"},
     57,
     155,
     8,
     20},
    {{"ex_impressao_certificado_sanitario_quorvat"}, 64, 160, 8, 17},
    {{"ex_ImpressaoCertificadoSanitarioOstrune"}, 48, 133, 6, 17},
    {{"ex_impressao_certificado_sanitario_grelvana"}, 64, 133, 8, 17},
    {{"ex_impressao_certificado_sanitario_zintor_beef"}, 44, 136, 6, 17},
    {{"ex_impressao_certificado_sanitario_belquia_alimentos"}, 48, 136, 6, 17},
};

// Kept out of kGuias because its page depends on comestivel, which a table row cannot express.
constexpr const char* kGuiaZintor = "ex_impressao_guia_transito_zintor_beef";

template <size_t N>
print::TTextGeometry Procura(const TLinhaGeometria (&tabela)[N], const std::string& rotina,
                             print::TTextGeometry g) {
    // The first match ends the search, so a name repeated in a later row would have no effect
    // there.
    for (const TLinhaGeometria& l : tabela)
        for (const char* nome : l.rotinas)
            if (rotina == nome) {
                g.Lines = l.linhas ? l.linhas : g.Lines;
                g.Columns = l.colunas ? l.colunas : g.Columns;
                g.LinesPerInch = l.lpp ? l.lpp : g.LinesPerInch;
                g.CharsPerInch = l.cpp ? l.cpp : g.CharsPerInch;
                return g;
            }
    return g;
}

} // namespace

bool DependeDeComestivel(const std::string& rotina) {
    const std::string r = rtl::Trim(rotina);
    return r == kGuiaZintor || r == "ex_impressao_guia_transito_belquia_alimentos";
}

print::TTextGeometry GeometriaImpressao(bool guia, const std::string& rotina, bool comestivel) {
    const std::string r = rtl::Trim(rotina);
    if (!guia)
        return Procura(kCertificados, r, {44, 142, 6, 17});
    if (r == kGuiaZintor)
        return comestivel ? print::TTextGeometry{63, 140, 8, 17} : print::TTextGeometry{44, 136, 6, 17};
    return Procura(kGuias, r, {44, 136, 6, 17});
}

std::string AlinhaDireita(const std::string& texto, size_t largura) {
    const auto n = static_cast<size_t>(rtl::Length(texto));
    // A text as long as the width or longer keeps its first characters; the test also stops
    // largura - n from wrapping around, as both are unsigned.
    if (n >= largura)
        return rtl::Copy(texto, 1, static_cast<int>(largura));
    return std::string(largura - n, ' ') + texto;
}

std::string PesoTotal(double peso) {
    // 1234.5 comes out with a thousands separator and three decimals, 9 characters, so 6 blanks go
    // before it.
    return AlinhaDireita(rtl::FormatFloat(",0.000", peso), 15);
}

std::string QuantidadeTotal(double quantidade) {
    return AlinhaDireita(rtl::FormatFloat(",0.00", quantidade), 10);
}

std::string Vias(int vias) {
    return rtl::FormatFloat("00", vias);
}

std::string NomeMes(int mes) {
    static const char* const kMeses[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                         "Maio",     "Junho",     "Julho",    "Agosto",
                                         "Setembro", "Outubro",   "Novembro", "Dezembro"};
    // A month outside 1 to 12 gives an empty text instead of indexing past the table.
    return mes >= 1 && mes <= 12 ? kMeses[mes - 1] : "";
}

} // namespace certificado
