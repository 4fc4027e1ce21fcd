/*
 * Fills a report from a note template's text in two passes. The text is first parsed into a plain
 * object tree, and the tree is walked from the root down, each object being checked before its
 * children. Only when the walk ends without an exception is the same text read again, this time
 * into the caller's report, so a refused template leaves that report as it was.
 */
#include "edoc/print/ModeloNotaFiscal.h"

#include <array>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"

namespace {

namespace TMN = TextosModeloNota;

// Names are compared whole and without regard to case; a class not listed here is refused at
// whatever depth it appears.
constexpr std::array kClassesDeRelatorio = {"TQuickRep", "TQRBand",   "TQRGroup",   "TQRSubDetail",
                                            "TQRLabel",  "TQRDBText", "TQRSysData", "TQRMemo",
                                            "TQRImage",  "TQRShape",  "TQRCheckBox"};

bool ClasseDeRelatorio(const std::string& classe) {
    for (const char* c : kClassesDeRelatorio)
        if (rtl::SameText(classe, c))
            return true;
    return false;
}

// An event or a code property: what would run something when the report prints.
bool PropriedadeDeCodigo(const std::string& nome) {
    // Upper-casing makes the tests below ignore case: OnPrint becomes ONPRINT and matches the ON
    // prefix, while Caption matches nothing.
    const std::string n = rtl::UpperCase(nome);
    return n.starts_with("ON") || n.starts_with("BEFORE") || n.starts_with("AFTER") ||
           n.find("SCRIPT") != std::string::npos || n.find("CODE") != std::string::npos;
}

void VerificarObjeto(const vcl::TResObject& o, const std::string& nome) {
    const std::string classe = rtl::UpperCase(o.ClassName);
    // Tested before the class list so that a class with SCRIPT in its name is reported as code and
    // not as a foreign component.
    if (classe.find("CODE") != std::string::npos || classe.find("SCRIPT") != std::string::npos)
        throw rtl::Exception(rtl::Format(TMN::kScript, {nome, o.ClassName}));
    if (!ClasseDeRelatorio(o.ClassName))
        throw rtl::Exception(rtl::Format(TMN::kComponente, {nome, o.ClassName}));
    for (const vcl::TResProp& p : o.Props)
        if (PropriedadeDeCodigo(p.Name))
            throw rtl::Exception(rtl::Format(TMN::kScript, {nome, o.Name + "." + p.Name}));
    for (const vcl::TResObject& filho : o.Children)
        VerificarObjeto(filho, nome);
}

} // namespace

void CarregarModeloNota(report::TQuickRep& relatorio, const std::string& texto, const std::string& nome) {
    if (rtl::Trim(texto).empty())
        throw rtl::Exception(rtl::Format(TMN::kVazio, {nome}));
    report::RegisterReportClasses();
    const vcl::TResObject arvore = vcl::ParseFormResource(texto, nome);
    VerificarObjeto(arvore, nome);
    vcl::ReadFormResourceText(relatorio, texto, nome);
}
