// The print and preview buttons of both managers on the CT-e and trip tabs: the DACTE of each printable
// CT-e by the manager's own means (to a printer, or into PDF files merged into one), and the conference
// copies of the CT-e not rendered, manual CT-e on a report of their own.
#include <filesystem>

#include "edoc/cte/AbaCTe.h"
#include "edoc/cte/U_DacteConferencia.h"
#include "edoc/print/RegrasImpressao.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_Preview.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
namespace TIN = TextosImpressao;

// Created on first use and kept for later calls. The window is its owner and frees it, so callers
// must not delete the pointer. Sharing one form also means sharing its counter, which previewCTe
// resets before and after a run.
TF_DacteConferencia* AbaCTe::dacteConferencia() {
    if (!dacteConferencia_)
        dacteConferencia_ = NewForm<TF_DacteConferencia>(&contexto_.Janela());
    return dacteConferencia_;
}

void AbaCTe::imprimirCTeSelecionados() {
    habilitaBotoes(false, false);
    rtl::ScopeExit habilita([this] { habilitaBotoes(true, false); });
    // The shared loop walks the selection and calls back for each CT-e it lets through; the
    // printing itself is the manager's own imprimirDACTE.
    imprimirDocumentosUmAUm(*selecionarCTe(), TipoDocumentoEdoc::CTe, {"SITUACAO", "NUMERO_DOCUMENTO", 0},
                            [this](db::TDataSet& cte) { imprimirDACTE(cte); });
}

// Printable CT-e become PDF files merged into one; the others are collected for the conference
// reports, which open after the batch.
void AbaCTe::previewCTe() {
    // Key 5 collects the ordinary CT-e for conference and key 25 the manual ones. Both are emptied
    // so that an earlier preview does not show up again.
    LimpaClausulaIn(5);
    LimpaClausulaIn(25);
    habilitaBotoes(false, false);
    TF_DacteConferencia& relatorio = *dacteConferencia();
    relatorio.contador = 0;
    // Declared outside the block below because they are read after it has ended.
    bool conferencia = false, manual = false;
    {
        // The inner block ends before the conference reports open, so the buttons are back by then
        // and visualizarConferenciaCTe can disable them for itself.
        rtl::ScopeExit fim([&] {
            habilitaBotoes(true, false);
            relatorio.contador = 0;
        });
        // A failed rendering ends the batch; its reason goes to the log instead of vanishing.
        try {
            db::TDataSet& query = *selecionarCTe();
            if (query.IsEmpty()) {
                MessageDlg(TIN::kNenhumSelecionado, mtWarning, {mbOK});
                rtl::Abort();
            }
            std::vector<std::string> arquivos;
            // Removes the single PDF files on success and on failure. The error code form of
            // remove does not throw, which matters because this may run while an exception is
            // leaving. The merged file is not in the list and stays.
            rtl::ScopeExit remove([&] {
                for (const std::string& a : arquivos) {
                    std::error_code ec;
                    std::filesystem::remove(a, ec);
                }
            });
            for (query.First(); !query.Eof(); query.Next()) {
                // What may not be printed is not refused but moved to one of the conference lists,
                // by whether it is manual.
                if (!documentoImprimivel(TipoDocumentoEdoc::CTe, query.FieldByName("SITUACAO")->AsString(),
                                         query.FieldByName("FORMA_EMISSAO")->Value().AsInteger(0), true)) {
                    const bool eManual = query.FieldByName("DOCUMENTO_MANUAL")->Value().AsInteger(0) != 0;
                    InsereClausulaIn(eManual ? 25 : 5, query.FieldByName("ID_CTE")->Value());
                    (eManual ? manual : conferencia) = true;
                    continue;
                }
                arquivos.push_back(pdfDACTE(query));
            }
            if (!arquivos.empty())
                AbreArquivo(JuntaPDFs(arquivos,
                                      "Dactes" + rtl::FormatDateTime("ddmmyyyyhhnnss", rtl::Now()) + ".pdf"));
        } catch (const rtl::EAbort&) {
            // An abort, such as that of the empty selection, leaves the method, so no conference
            // opens. After the other errors the conferences still open for the CT-e collected
            // before the failure.
            throw;
        } catch (const std::exception& e) {
            exibirLog("", clRed);
            exibirLog(e.what(), clRed);
        }
    }
    if (conferencia)
        visualizarConferenciaCTe(false);
    if (manual)
        visualizarConferenciaCTe(true);
}

void AbaCTe::visualizarConferenciaCTe(bool manual) {
    TF_DacteConferencia& relatorio = *dacteConferencia();
    // False means there is nothing to show for this kind, and it returns before the buttons are
    // touched.
    if (!relatorio.reabrir(manual))
        return;
    habilitaBotoes(false, false);
    rtl::ScopeExit habilita([this] { habilitaBotoes(true, false); });
    // Manual CT-e have a layout of their own on the same form, so reabrir and this choice must be
    // given the same flag.
    report::TQuickRep* r = manual ? relatorio.ppRCT : relatorio.DacteConferencia;
    r->DeviceType = "Screen";
    TFormRef<TF_Preview> preview = MakeForm<TF_Preview>(Application);
    preview->Execute(r);
}
