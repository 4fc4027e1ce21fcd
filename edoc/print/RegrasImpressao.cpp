/*
 * Decides which fiscal documents may be printed and runs the print of a selection row by row. Each
 * row is tested against the rule for its document type: those that pass go to the caller's
 * callback, the others leave their number in a list that the closing message joins into one text.
 * Nothing is kept between calls, and the company's settings are queried again on each request.
 */
#include "edoc/print/RegrasImpressao.h"

#include "edoc/OperacoesEdoc.h"
#include "edoc/print/ImpressaoEdocSQL.h"
#include "frame/CommonHelpers.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

namespace TRI = TextosImpressao;

bool documentoImprimivel(TipoDocumentoEdoc tipo, const std::string& situacao, int forma_emissao,
                         bool visualizacao) {
    const bool autorizadoOuCancelado = situacao == "A" || situacao == "C";
    switch (tipo) {
    case TipoDocumentoEdoc::MDFe:
        return situacao == "E" || autorizadoOuCancelado || forma_emissao != 1;
    case TipoDocumentoEdoc::CTe:
        // With situation E and form 7, printing is allowed because 7 is not 1, but previewing is
        // refused because 7 is not 5.
        return autorizadoOuCancelado || (visualizacao ? forma_emissao == 5 : forma_emissao != 1);
    case TipoDocumentoEdoc::NFe:
    case TipoDocumentoEdoc::NFSe:
        break;
    }
    // A cancelled note (C) issued in form 1 is refused here, unlike an MDF-e or CT-e in the same
    // situation.
    return situacao == "A" || forma_emissao != 1;
}

bool notaFiscalEletronica(const std::string& especie) {
    return rtl::UpperCase(rtl::Trim(especie)) == "NFE";
}

std::string numerosNaoImpressos(const std::vector<std::string>& naoImpressos) {
    std::string lista;
    for (const std::string& n : naoImpressos)
        lista += (lista.empty() ? "" : ", ") + n;
    return lista;
}

void mensagemDocumentosImpressos(const std::vector<std::string>& naoImpressos, bool algumImpresso) {
    const std::string aviso = TRI::kNaoImpressos + numerosNaoImpressos(naoImpressos) + TRI::kNaoImpressosFim;
    if (!algumImpresso)
        vcl::MessageDlg(aviso, vcl::mtWarning, {vcl::mbOK});
    else if (!naoImpressos.empty())
        vcl::MessageDlg(aviso + "\r" + TRI::kOutrosImpressos, vcl::mtWarning, {vcl::mbOK});
    else
        vcl::MessageDlg(TRI::kImpressos, vcl::mtInformation, {vcl::mbOK});
}

void imprimirDocumentosUmAUm(db::TDataSet& selecao, TipoDocumentoEdoc tipo, const CamposImpressao& campos,
                             const std::function<void(db::TDataSet&)>& imprimir) {
    if (selecao.IsEmpty()) {
        vcl::MessageDlg(TRI::kNenhumSelecionado, vcl::mtWarning, {vcl::mbOK});
        rtl::Abort();
    }
    std::vector<std::string> naoImpressos;
    bool impresso = false;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        if (!documentoImprimivel(
                tipo, selecao.FieldByName(campos.situacao)->AsString(),
                selecao.FieldByName("FORMA_EMISSAO")->Value().AsInteger(campos.formaSemValor), false)) {
            naoImpressos.push_back(selecao.FieldByName(campos.numero)->AsString());
            continue;
        }
        // An exception from the callback ends the loop, so later rows are not tried and the
        // closing message is not shown.
        imprimir(selecao);
        impresso = true;
    }
    mensagemDocumentosImpressos(naoImpressos, impresso);
}

ParametrosImpressao lerParametrosImpressao(const rtl::Variant& empresa) {
    auto q = NewQuery({ImpressaoEdocSQL::ParametrosImpressao});
    q->ParamByName("codigo_empresa").SetValue(empresa);
    q->Open();
    if (q->IsEmpty())
        return {};
    // Read by position, so the first two columns of the select must stay in this order; a null
    // counts as false.
    return {q->Fields()[0]->Value().AsInteger(0) != 0, q->Fields()[1]->Value().AsInteger(0) != 0};
}
