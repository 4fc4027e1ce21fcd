// What the server manager prints the NF-e side with: the document-manager server renders the DANFE, either
// to one of the printers it offers or as a PDF fetched from its own address, told first whether it shows
// the tributable units.
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfe/AbaNFeServidor.h"
#include "edoc/nfe/ImpressaoNFeSQL.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Textos.h"
#include "frame/U_DataModule_Library.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"

using namespace vcl;

std::string AbaNFeServidor::pdfNFe(db::TDataSet& nota, bool) {
    return baixarPdfNFe(nota);
}

void AbaNFeServidor::imprimirNFeNaImpressora(db::TDataSet& nota) {
    // The server's own failure text is kept in the log rather than taken for a print.
    ManagerAPI->validaException(ManagerAPI->Get(
        "/ManagerAPIWeb/nfe/imprime",
        "?ChaveNota=" + CodificaURL(nota.FieldByName("CHAVE_ACESSO")->AsString()) + "&Impressora=" +
            CodificaURL(impressoraEdocSelecionada()) + "&ModoImpressao=Impressora&quantidade=1&Url=0"));
}

namespace {

// The database whose notes always print the tributable unit: a setting ([eDoc] BaseUnidadeTributada) in
// place of a name written in the code, with that name as its default.
std::string BaseUnidadeTributada() {
    const std::string arquivo = DataModule_Library && !DataModule_Library->ArquivoConfiguracao.empty()
                                    ? DataModule_Library->ArquivoConfiguracao
                                    : ConfiguracaoInstalacao::CaminhoArquivo();
    if (!rtl::FileExists(arquivo))
        return "REVEVIDAVO";
    return rtl::Trim(rtl::TIniFile(arquivo).ReadString("eDoc", "BaseUnidadeTributada", "REVEVIDAVO"));
}

} // namespace

void AbaNFeServidor::configurarImpressaoUnidadeTributada() {
    auto q = NewQuery({ImpressaoNFeSQL::UnidadeTributadaDiferente});
    q->Open();
    const std::string base = BaseUnidadeTributada();
    const bool diferente = q->FieldByName("QUANTIDADE")->Value().AsInteger(0) > 0 ||
                           (!base.empty() && rtl::AnsiUpperCase(NomeBaseDados()) == rtl::AnsiUpperCase(base));
    ManagerAPI->validaException(ManagerAPI->Get(
        "/ManagerAPIWeb/nfe/modo", std::string("?ImprimirUnidadeTributada=") + (diferente ? "1" : "0")));
}
