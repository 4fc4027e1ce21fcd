// The managers as the slip window sees them (shown, their NF-e and NFS-e pages, their log), and "Gerar
// Boleto" of the in-process manager.
#include "edoc/window/BoletosEdoc.h"

#include <vector>

#include "edoc/print/DocumentosEdoc.h"
#include "edoc/window/U_eDoc.h"
#include "edoc/window/U_eDoc_Nativo.h"
#include "frame/CommonHelpers.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Dialogs.h"
#include "slips/SlipWindow.h"

namespace {

// The methods dereference janela without a check, so an instance may be handed out only once its
// window is set.
class TGerenciadorBoletoEdoc : public IGerenciadorBoleto {
public:
    TF_eDocBase* janela = nullptr;
    bool Mostrando() const override { return janela->Visible(); }
    bool PaginaNFeVisivel() const override { return janela->TabSheetNFe->TabVisible(); }
    bool PaginaNFSeVisivel() const override { return janela->TabSheetNFSe->TabVisible(); }
    void exibirLog(const std::string& Texto, vcl::TColor Cor) override { janela->exibirLog(Texto, Cor); }
};

constexpr const char* kSemPendentes = "Operação permitida somente para notas que possuem Boletos Pendentes!";
constexpr const char* kUmaNota =
    "SELECT ID_NOTA_FISCAL, SITUACAO, CODIGO_EMPRESA FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID";

} // namespace

void RegistraGerenciadoresBoleto() {
    // Static adapters keep the returned pointers valid after the callback ends. The window
    // pointers are read again on each run, and a manager that does not exist gives null in its
    // place, the server's first.
    RegistrarGerenciadoresBoleto([] {
        static TGerenciadorBoletoEdoc servidor, nativo;
        servidor.janela = F_eDoc;
        nativo.janela = F_eDoc_Nativo;
        return std::array<IGerenciadorBoleto*, 2>{F_eDoc ? &servidor : nullptr,
                                                  F_eDoc_Nativo ? &nativo : nullptr};
    });
}

void TF_eDoc_Nativo::btnGerarBoletoClick(rtl::TObject*) {
    if (!TabSheetRomaneio->TabVisible() && !TabSheetNFe->TabVisible())
        return;
    db::TDataSet& selecao = *selecionarNFe();
    abaNFe_->verificaSelecaoAutorizada(selecao);
    // The ids first: each note's run reopens the selection it would walk.
    std::vector<rtl::Variant> pendentes;
    // Only notes with at least one pending slip are kept; a count without a value is read as 0 and
    // leaves the note out.
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        if (selecao.FieldByName("QUANTIDADE_BOLETOS_PENDENTES")->Value().AsInteger(0) > 0)
            pendentes.push_back(selecao.FieldByName("ID_NOTA_FISCAL")->Value());
    if (pendentes.empty()) {
        MessageDlg(kSemPendentes, vcl::mtWarning, {vcl::mbOK});
        // Abort raises EAbort, so the click ends here and no note is run.
        rtl::Abort();
    }
    for (const rtl::Variant& id : pendentes) {
        exibirLog("", vcl::clBlack);
        // A failing note is logged in red and the next one still runs, while an EAbort goes on up
        // and stops the remaining notes.
        try {
            auto nota = NewQuery({kUmaNota});
            nota->ParamByName("ID").SetValue(id);
            processarBoletosFaturamento(*nota);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            exibirLog(TextosDocumentos::kErroGeracaoBoleto + std::string(e.what()), vcl::clRed);
        }
    }
    // The selection is read afresh, since the runs above may have reopened it.
    restaurarSelecao(*selecionarNFe());
}
