// The print and preview buttons of the in-process manager on the NF-e side: DANFE and DANFCE through the
// fiscal components (into PDF files merged into one, or straight to the chosen printer), NFS-e PDFs from
// the document-manager server, and the conference copy of the notes the components do not render.
#include <filesystem>

#include "edoc/nfse/U_ExportacaoNFSe.h"
#include "edoc/print/RegrasImpressao.h"
#include "edoc/print/U_DanfeConferencia.h"
#include "edoc/window/U_eDoc_Nativo.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_Textos.h"
#include "frame/U_Preview.h"
#include "platform/print/Printing.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
namespace TIN = TextosImpressao;
namespace TCF = TextosConferencia;

namespace {

// The company's print settings: DANFE through PDF files, and cancelled notes printed as a stamped copy.
struct ParametrosImpressao {
    // Both settings default to off, which is what a company without a parameter row gets: direct
    // printing and no stamped copy.
    bool pdf = false;
    bool tarjaCancelada = false;
};

ParametrosImpressao LerParametrosImpressao(const rtl::Variant& empresa) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("/*PRG# 6773*/ SELECT NVL(IMPRIME_DOCUMENTO_PDF, 0) IMPRIME_DOCUMENTO_PDF,"
                    " NVL(NFE_TARJA_CANCELADA, 0) NFE_TARJA_CANCELADA FROM DURNA_NFE.PARAMETROS"
                    " WHERE CODIGO_EMPRESA = :codigo_empresa");
    q.ParamByName("codigo_empresa").SetValue(empresa);
    q.Open();
    if (q.IsEmpty())
        return {};
    // Read by position, so the order of the SELECT list matters: swapping its columns would swap
    // the two settings. Any value other than 0 counts as on.
    return {q.Fields()[0]->Value().AsInteger(0) != 0, q.Fields()[1]->Value().AsInteger(0) != 0};
}

// "Danfe" + the time as ddmmyyyyhhmmss + ".pdf".
std::string NomeJuncaoDanfe(const std::string& prefixo) {
    // In this format "nn" is the minutes, since "mm" is the month: at 14:07:09 the name ends in
    // 140709.pdf. The resolution is one second, so two merges within the same second get the same
    // name.
    return prefixo + rtl::FormatDateTime("ddmmyyyyhhnnss", rtl::Now()) + ".pdf";
}

// The PDF files a batch gathered, removed once they are merged (or the batch fails).
struct ArquivosTemporarios {
    std::vector<std::string> arquivos;
    // The error_code form of remove does not throw, which matters here: an exception leaving a
    // destructor ends the program. A file that is already gone is no error either.
    ~ArquivosTemporarios() {
        for (const std::string& a : arquivos) {
            std::error_code ec;
            std::filesystem::remove(a, ec);
        }
    }
};

} // namespace

TF_DanfeConferencia* TF_eDoc_Nativo::conferencia() {
    // Made once and owned by the window, so callers share one form and must not delete it. Both
    // users here set the titles again before each output, because the wording differs between a
    // cancelled note and a conference copy.
    if (!conferencia_)
        conferencia_ = NewForm<TF_DanfeConferencia>(this);
    return conferencia_;
}

// Only the NF-e type is registered, yet both routines also serve the NFS-e tab, which they
// recognise by its visibility. The lambdas hold `this`, so the routines must not be run after the
// window is gone.
void TF_eDoc_Nativo::registrarRotinasImpressao() {
    registrarRotina(OperacaoEdoc::Imprime, TipoDocumentoEdoc::NFe, [this] { imprimirNFeSelecionadas(); });
    registrarRotina(OperacaoEdoc::Preview, TipoDocumentoEdoc::NFe, [this] { visualizarDocumentosNativo(); });
}

// The XML is passed apart from the row because the preview may have found it elsewhere when the
// row's own field is empty; the row only supplies the access key that names the file.
std::string TF_eDoc_Nativo::arquivoDanfe(db::TDataSet& nota, const std::string& xml) {
    const std::string chave = nota.FieldByName("CHAVE_ACESSO")->AsString();
    const std::string arquivo = CaminhoDentroDaPasta(rtl::PrivateTempFolder(), chave + ".pdf");
    try {
        // The NFC-e road builds its template path here, while the NF-e road uses vArquivoRTM,
        // which must be set beforehand.
        if (FIs_NFCe)
            spdNFCe->ExportarDanfce("1", xml, spdNFCe->DiretorioTemplates + "Danfce/retrato.rtm", "1",
                                    arquivo);
        else
            spdNFe->ExportarDanfe("1", xml, vArquivoRTM, "1", arquivo, "False");
    } catch (const std::exception& e) {
        // The component's message is kept after the fixed text, as the callers log what() and
        // nothing else.
        throw rtl::Exception(std::string(TIN::kFalhaDanfe) + "\r" + e.what());
    }
    return arquivo;
}

// Takes two requests: with url=1 the server answers with the address of the PDF, and the second
// request downloads it. The answer is checked before it is used as an address, since it may be an
// error instead.
std::string TF_eDoc_Nativo::baixarPdfNFSe(db::TDataSet& nota) {
    const std::string numero = nota.FieldByName("NUMERO_DOCUMENTO")->AsString();
    const std::string arquivo = CaminhoDentroDaPasta(rtl::PrivateTempFolder(), numero + ".pdf");
    const std::string endereco = ManagerAPI->Get(
        "/ManagerAPIWeb/nfse/imprime",
        "?NomeCidade=" + CodificaURL(Q_Parametros->FieldByName("CIDADE")->AsString()) + "&NumRPS=" +
            CodificaURL(numero) + "&SerieRPS=" + CodificaURL(nota.FieldByName("SERIE")->AsString()) +
            "&ChaveNota=" + CodificaURL(nota.FieldByName("CHAVE_ACESSO")->AsString()) + "&url=1");
    ManagerAPI->validaException(endereco);
    // Only the configured server's own address is fetched, and only a PDF is kept.
    const std::string pdf = ManagerAPI->IdHTTP1->Get(enderecoDoServidor(*ManagerAPI, endereco));
    // Checked before writing, so an answer that is not a PDF never reaches the disk or the merge.
    validarPdfBaixado(pdf);
    std::error_code ec;
    // A file of the same number may remain from an earlier run and has to go before the new one is
    // written; finding none is no error.
    std::filesystem::remove(arquivo, ec);
    rtl::WriteNewFile(arquivo, pdf);
    return arquivo;
}

// The company's setting picks one of two roads: gather a PDF per note, merge and print once, or
// send each note to the printer by itself. On the second road a failure leaves the earlier notes
// printed; on the first, nothing has been printed until all files are ready.
void TF_eDoc_Nativo::imprimirNFeSelecionadas() {
    // Key 5 collects the notes for the conference copy; without clearing it, those of an earlier
    // run would join this one.
    LimpaClausulaIn(5);
    habilitaBotoes(false, false);
    db::TDataSet& query = *selecionarNFe();
    if (query.IsEmpty()) {
        MessageDlg(TIN::kNenhumSelecionado, mtWarning, {mbOK});
        rtl::Abort();
    }
    const bool nfse = TabSheetNFSe->TabVisible();
    // Read once, from the company of the current row, and applied to the whole selection.
    const ParametrosImpressao parametros =
        LerParametrosImpressao(query.FieldByName("CODIGO_EMPRESA")->Value());
    std::vector<std::string> naoImpressos;
    bool impresso = false;
    // A failed rendering or download ends the batch; its reason goes to the log instead of vanishing.
    try {
        if (parametros.pdf) {
            // Lives to the end of this block, so the pieces outlast the merge and are removed even
            // when a later note fails.
            ArquivosTemporarios arquivos;
            for (query.First(); !query.Eof(); query.Next()) {
                if (!documentoImprimivel(TipoDocumentoEdoc::NFe, query.FieldByName("SITUACAO")->AsString(),
                                         query.FieldByName("FORMA_EMISSAO")->Value().AsInteger(0), false))
                    InsereClausulaIn(5, query.FieldByName("ID_NOTA_FISCAL")->Value());
                else
                    arquivos.arquivos.push_back(
                        nfse ? baixarPdfNFSe(query)
                             : arquivoDanfe(query, query.FieldByName("ARQUIVO_NFE")->AsString()));
            }
            // When no note could be rendered there is nothing to merge, and `impresso` stays
            // false.
            if (!arquivos.arquivos.empty()) {
                const std::string junto = JuntaPDFs(arquivos.arquivos, NomeJuncaoDanfe("Danfe"));
                // Set before printing, so the merged file also goes when imprimirArquivo throws.
                rtl::ScopeExit remove([&] {
                    std::error_code ec;
                    std::filesystem::remove(junto, ec);
                });
                imprimirArquivo(junto);
                impresso = true;
            }
        } else {
            for (query.First(); !query.Eof(); query.Next()) {
                const std::string situacao = query.FieldByName("SITUACAO")->AsString();
                // The last argument tells printing (false) from preview (true), so the two may
                // judge the same note differently.
                if (!documentoImprimivel(TipoDocumentoEdoc::NFe, situacao,
                                         query.FieldByName("FORMA_EMISSAO")->Value().AsInteger(0), false)) {
                    // With the stamp setting on, a cancelled note goes under key 5 and counts as
                    // printed; otherwise its number joins the list for the closing message.
                    // Cancelled note 11 with the setting off is thus reported as not printed.
                    if (situacao == "C" && parametros.tarjaCancelada) {
                        InsereClausulaIn(5, query.FieldByName("ID_NOTA_FISCAL")->Value());
                        impresso = true;
                    } else {
                        naoImpressos.push_back(query.FieldByName("NUMERO_DOCUMENTO")->AsString());
                    }
                    continue;
                }
                if (nfse) {
                    // Here the server does the printing, so no file passes through this machine;
                    // its answer is checked before the note counts as printed.
                    ManagerAPI->validaException(ManagerAPI->Get(
                        "/ManagerAPIWeb/nfse/imprime",
                        "?NomeCidade=" + CodificaURL(Q_Parametros->FieldByName("CIDADE")->AsString()) +
                            "&NumRPS=" + CodificaURL(query.FieldByName("NUMERO_DOCUMENTO")->AsString()) +
                            "&SerieRPS=" + CodificaURL(query.FieldByName("SERIE")->AsString()) +
                            "&ChaveNota=" + CodificaURL(query.FieldByName("CHAVE_ACESSO")->AsString()) +
                            "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0"));
                } else if (FIs_NFCe) {
                    spdNFCe->ImprimirDanfce("1", query.FieldByName("ARQUIVO_NFE")->AsString(), "",
                                            FNomeImpressora);
                } else {
                    spdNFe->ImprimirDanfe("1", query.FieldByName("ARQUIVO_NFE")->AsString(), "",
                                          FNomeImpressora);
                }
                impresso = true;
            }
        }
    } catch (const rtl::EAbort&) {
        // Handlers are tried in order, so this one stands first: a deliberate abort passes on to
        // the caller without being logged as an error.
        throw;
    } catch (const std::exception& e) {
        exibirLog("", clRed);
        exibirLog(e.what(), clRed);
        // Leaves without the closing message or the stamped copy; what has already gone to the
        // printer stays printed.
        return;
    }
    mensagemDocumentosImpressos(naoImpressos, impresso);
    // The stamped copy of a cancelled note, when the last one selected is such a note.
    if (!query.Eof() || query.IsEmpty())
        query.Last();
    if (query.FieldByName("SITUACAO")->AsString() == "C" && parametros.tarjaCancelada &&
        conferencia()->reabrir()) {
        habilitaBotoes(false, false);
        conferencia()->titulos(TCF::kDocumento, " ", TCF::kCancelado);
        imprimirRelatorio(*conferencia()->Relatorio, "DanfeCancelada");
    }
}

// Gives up to two results: the rendered notes as one merged PDF in the viewer, then the others as
// a conference copy on screen. An error in the first part is logged and does not stop the second.
void TF_eDoc_Nativo::visualizarDocumentosNativo() {
    LimpaClausulaIn(5);
    habilitaBotoes(false, false);
    rtl::ScopeExit habilita([this] { habilitaBotoes(true, false); });
    // Declared outside the try because the conference part reads it too; it stays null when the
    // selection itself throws.
    db::TDataSet* query = nullptr;
    try {
        query = selecionarNFe();
        if (query->IsEmpty()) {
            MessageDlg(TIN::kNenhumSelecionado, mtWarning, {mbOK});
            rtl::Abort();
        }
        const bool nfse = TabSheetNFSe->TabVisible();
        exibirLog(TIN::kBuscando, clBlack);
        ArquivosTemporarios arquivos;
        for (query->First(); !query->Eof(); query->Next()) {
            const std::string numero = query->FieldByName("NUMERO_DOCUMENTO")->AsString();
            if (!documentoImprimivel(TipoDocumentoEdoc::NFe, query->FieldByName("SITUACAO")->AsString(),
                                     query->FieldByName("FORMA_EMISSAO")->Value().AsInteger(0), true)) {
                // Not an error in a preview: the note is left for the conference copy instead of
                // being rendered.
                InsereClausulaIn(5, query->FieldByName("ID_NOTA_FISCAL")->Value());
            } else if (nfse) {
                exibirLog(TIN::kDownloadNFSe + numero + TIN::kReticencias, clBlack);
                arquivos.arquivos.push_back(baixarPdfNFSe(*query));
            } else {
                exibirLog(TIN::kDownloadNFe + numero + TIN::kReticencias, clBlack);
                std::string xml = query->FieldByName("ARQUIVO_NFE")->AsString();
                const std::string chave = query->FieldByName("CHAVE_ACESSO")->AsString();
                // Printing takes the row's field as it is; the preview first looks a missing XML
                // up by access key. The local copy is what gets rendered, as the open row still
                // holds the empty field.
                if (xml.empty()) {
                    xml = xmlDestinatario(chave);
                    if (!xml.empty())
                        gravarXMLDoArquivo(query->FieldByName("ID_NOTA_FISCAL")->AsFloat(), chave);
                }
                arquivos.arquivos.push_back(arquivoDanfe(*query, xml));
            }
            // Lets the window paint the progress lines during a long batch; the buttons were
            // disabled above, so a click handled here cannot start another run.
            Application->ProcessMessages();
        }
        if (!arquivos.arquivos.empty()) {
            exibirLog(TIN::kDownloadOk, clBlack);
            // The merged file stays in the private folder for the viewer; the pieces go now.
            AbreArquivo(JuntaPDFs(arquivos.arquivos, NomeJuncaoDanfe("Danfe")));
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // There is no return here, unlike in printing: notes put under key 5 before the failure
        // can still be shown below.
        exibirLog("", clRed);
        exibirLog(e.what(), clRed);
    }
    TF_DanfeConferencia& relatorio = *conferencia();
    if (!relatorio.reabrir())
        return;
    // The null test has to come first, for a selection that threw before giving a dataset.
    const bool cancelada = query && !query->IsEmpty() && query->FieldByName("SITUACAO")->AsString() == "C";
    // The settings are read only for a cancelled note. With the stamp off the preview is refused,
    // and the guard at the top enables the buttons again.
    if (cancelada && !LerParametrosImpressao(query->FieldByName("CODIGO_EMPRESA")->Value()).tarjaCancelada) {
        MessageDlg(TIN::kSomenteNaoCancelada, mtWarning, {mbOK});
        rtl::Abort();
    }
    relatorio.Relatorio->DeviceType = "Screen";
    habilitaBotoes(false, false);
    if (cancelada)
        relatorio.titulos(TCF::kDocumento, " ", TCF::kCancelado);
    else
        relatorio.titulos(TCF::kDocumento, TCF::kPara, TCF::kConferencia);
    TFormRef<TF_Preview> preview = MakeForm<TF_Preview>(Application);
    preview->Execute(relatorio.Relatorio);
}

// The report is laid out by Prepare and sent to the chosen printer; the form is left empty, unlike
// the pre-printed notes, which name theirs.
void TF_eDoc_Nativo::imprimirRelatorio(report::TQuickRep& relatorio, const std::string& titulo) {
    const print::TPrintResult r =
        print::PrintReport(relatorio.Prepare(), print::TPrintJob{FNomeImpressora, 1, "", titulo});
    if (!r.PdfFile.empty())
        exibirLog(TIN::kImpressoEmArquivo + r.PdfFile, clBlack);
}

void TF_eDoc_Nativo::imprimirArquivo(const std::string& arquivo) {
    const print::TPrintResult r = print::PrintPdfFile(arquivo, print::TPrintJob{FNomeImpressora, 1, "", ""});
    // Logs the path the print returned, not `arquivo`: the caller deletes that merged file as soon
    // as this method is done.
    if (!r.PdfFile.empty())
        exibirLog(TIN::kImpressoEmArquivo + r.PdfFile, clBlack);
}
