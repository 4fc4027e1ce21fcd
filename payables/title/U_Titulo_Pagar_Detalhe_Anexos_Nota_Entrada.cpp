/*
 * Lists the attachments found for an entry note and opens the one clicked in the grid. Abre must
 * run first, since it fills the query that the click handler reads. The click then fetches that
 * single file by its id and hands name and contents to AnexoArquivo.
 */
#include "payables/title/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "payables/TitlePageHelpers.h"
#include "payables/title/AnexoArquivo.h"
#include "payables/title/TituloOcorrenciaSQL.h"
#include "platform/vcl/FormReader.h"

namespace S = TituloOcorrenciaSQL;

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(
    rtl::TComponent* AOwner)
    : TF_Single_Form(AOwner) {
    vcl::ReadFormResource(*this, "payables/title/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.dfm",
                          TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada_Components::Fields());
    Q_NotaEntradaAnexos->SQL().SetText(S::AnexosNotaEntrada);
    cxGridAnexosDBTVNOME_ARQUIVO->Properties->OnStartClick = std::bind_front(
        &TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick, this);
}

// Only loads the rows and tells whether there are any; it does not show the window. The parameter
// name must match the one in the SQL text.
bool TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Abre(const rtl::Variant& sequencialNotaEntrada) {
    TitlePages::Reabre(Q_NotaEntradaAnexos, {{"sequencial_nota_entrada", sequencialNotaEntrada}});
    return !Q_NotaEntradaAnexos->IsEmpty();
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(
    rtl::TObject*) {
    // Active is tested first, so a click before Abre does nothing.
    if (!Q_NotaEntradaAnexos->Active() || Q_NotaEntradaAnexos->IsEmpty())
        return;
    // TIPO chooses the statement, because the id alone does not: id 7 with "N" is read through
    // ArquivoAnexoNota, and id 7 with any other value through ArquivoAnexo.
    const bool daNota = TitlePages::TextoDe(Q_NotaEntradaAnexos->FieldByName("TIPO")->Value()) == "N";
    auto arquivo = TitlePages::Le(daNota ? S::ArquivoAnexoNota : S::ArquivoAnexo,
                                  {{"id", Q_NotaEntradaAnexos->FieldByName("ID_ANEXO")->Value()}});
    // The file may have been removed since the list was loaded; the click then has no effect.
    if (arquivo->IsEmpty())
        return;
    AnexoArquivo::AbreAnexo(
        AnexoArquivo::NomeBase(TitlePages::TextoDe(arquivo->FieldByName("NOME_ARQUIVO")->Value())),
        TitlePages::TextoDe(arquivo->FieldByName("ARQUIVO")->Value()));
}
