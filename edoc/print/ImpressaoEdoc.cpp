// The print and preview buttons of both managers on the NF-e side: each selected note rendered by the
// manager (into PDF files merged into one, or straight to a printer), NFS-e PDFs and prints from the
// document-manager server (with the DANFE of an NF-e the NFS-e list holds), and the conference copy of the
// notes that are not rendered.
#include "edoc/print/ImpressaoEdoc.h"

#include <filesystem>

#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfe/AbaNFe.h"
#include "edoc/print/RegrasImpressao.h"
#include "edoc/print/U_DanfeConferencia.h"
#include "edoc/print/U_DanfeConferenciaNFSe.h"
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

// "Danfe" + the time as ddmmyyyyhhmmss + ".pdf".
std::string NomeJuncaoDanfe(const std::string& prefixo) {
    return prefixo + rtl::FormatDateTime("ddmmyyyyhhnnss", rtl::Now()) + ".pdf";
}

// The PDF files a batch gathered, removed once they are merged (or the batch fails).
struct ArquivosTemporarios {
    std::vector<std::string> arquivos;
    ~ArquivosTemporarios() {
        for (const std::string& a : arquivos) {
            std::error_code ec;
            std::filesystem::remove(a, ec);
        }
    }
};

bool Imprimivel(db::TDataSet& q, bool visualizacao) {
    return documentoImprimivel(TipoDocumentoEdoc::NFe, q.FieldByName("SITUACAO")->AsString(),
                               q.FieldByName("FORMA_EMISSAO")->Value().AsInteger(0), visualizacao);
}

} // namespace

ImpressaoEdoc::ImpressaoEdoc(IContextoAbaEdoc& contexto, const std::unique_ptr<AbaNFe>& abaNFe,
                             std::function<db::TDataSet*()> selecionarNFSe)
    : AbaEdoc(contexto), abaNFe_(abaNFe), selecionarNFSe_(std::move(selecionarNFSe)) {}

TF_DanfeConferencia* ImpressaoEdoc::conferencia() {
    if (!conferencia_)
        conferencia_ = NewForm<TF_DanfeConferencia>(&contexto_.Janela());
    return conferencia_;
}

void ImpressaoEdoc::registrarRotinasImpressao() {
    registrarRotina(OperacaoEdoc::Imprime, TipoDocumentoEdoc::NFe, [this] { imprimirNFeSelecionadas(); });
    registrarRotina(OperacaoEdoc::Preview, TipoDocumentoEdoc::NFe, [this] { previewNFe(); });
    registrarRotina(OperacaoEdoc::Preview, TipoDocumentoEdoc::NFSe, [this] { previewNFSe(); });
}

void ImpressaoEdoc::imprimirNFeSelecionadas() {
    LimpaClausulaIn(5);
    habilitaBotoes(false, false);
    // The NFS-e tab prints its ticked notes, as its other buttons act on them.
    db::TDataSet& query = abaNFSeAtiva() ? *selecionarNFSe_() : *selecionarNFe();
    if (query.IsEmpty()) {
        MessageDlg(TIN::kNenhumSelecionado, mtWarning, {mbOK});
        rtl::Abort();
    }
    const bool nfse = TabSheetNFSe->TabVisible();
    const ParametrosImpressao parametros =
        lerParametrosImpressao(query.FieldByName("CODIGO_EMPRESA")->Value());
    std::vector<std::string> naoImpressos;
    bool impresso = false;
    // A not-rendered note is the stamped copy of a cancelled one, or named as not printed: the stamped
    // copy never carries a note that is not cancelled.
    auto naoImprimivel = [&] {
        if (query.FieldByName("SITUACAO")->AsString() == "C" && parametros.tarjaCancelada) {
            InsereClausulaIn(5, query.FieldByName("ID_NOTA_FISCAL")->Value());
            impresso = true;
        } else {
            naoImpressos.push_back(query.FieldByName("NUMERO_DOCUMENTO")->AsString());
        }
    };
    // A failed rendering or download ends the batch; its reason goes to the log instead of vanishing.
    try {
        abaNFe_->prepararImpressaoNFe();
        if (parametros.pdf) {
            ArquivosTemporarios arquivos;
            for (query.First(); !query.Eof(); query.Next()) {
                if (!Imprimivel(query, false))
                    naoImprimivel();
                else
                    arquivos.arquivos.push_back(nfse ? baixarPdfNFSe(query) : abaNFe_->pdfNFe(query, false));
            }
            if (!arquivos.arquivos.empty()) {
                const std::string junto = JuntaPDFs(arquivos.arquivos, NomeJuncaoDanfe("Danfe"));
                rtl::ScopeExit remove([&] {
                    std::error_code ec;
                    std::filesystem::remove(junto, ec);
                });
                imprimirArquivo(junto);
                impresso = true;
            }
        } else {
            for (query.First(); !query.Eof(); query.Next()) {
                if (!Imprimivel(query, false)) {
                    naoImprimivel();
                    continue;
                }
                if (nfse)
                    ManagerAPI->validaException(ManagerAPI->Get(
                        "/ManagerAPIWeb/nfse/imprime",
                        "?NomeCidade=" + CodificaURL(Q_Parametros->FieldByName("CIDADE")->AsString()) +
                            "&NumRPS=" + CodificaURL(query.FieldByName("NUMERO_DOCUMENTO")->AsString()) +
                            "&SerieRPS=" + CodificaURL(query.FieldByName("SERIE")->AsString()) +
                            "&ChaveNota=" + CodificaURL(query.FieldByName("CHAVE_ACESSO")->AsString()) +
                            "&Impressora=" + CodificaURL(impressoraEdocSelecionada()) +
                            "&ModoImpressao=Impressora&quantidade=1&Url=0"));
                else
                    abaNFe_->imprimirNFeNaImpressora(query);
                impresso = true;
            }
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog("", clRed);
        exibirLog(e.what(), clRed);
        return;
    }
    mensagemDocumentosImpressos(naoImpressos, impresso);
    // The stamped copies of every cancelled note ticked, wherever it stood in the selection.
    if (conferencia()->reabrir()) {
        habilitaBotoes(false, false);
        conferencia()->titulos(TCF::kDocumento, " ", TCF::kCancelado);
        imprimirRelatorio(*conferencia()->Relatorio, "DanfeCancelada");
    }
}

void ImpressaoEdoc::juntarPdfsVisualizacao(db::TDataSet& query, bool nfse, bool progresso) {
    if (progresso)
        exibirLog(TIN::kBuscando, clBlack);
    ArquivosTemporarios arquivos;
    for (query.First(); !query.Eof(); query.Next()) {
        const std::string numero = query.FieldByName("NUMERO_DOCUMENTO")->AsString();
        if (!Imprimivel(query, true)) {
            InsereClausulaIn(5, query.FieldByName("ID_NOTA_FISCAL")->Value());
            continue;
        }
        if (progresso)
            exibirLog((nfse ? TIN::kDownloadNFSe : TIN::kDownloadNFe) + numero + TIN::kReticencias, clBlack);
        if (!nfse)
            arquivos.arquivos.push_back(abaNFe_->pdfNFe(query, true));
        else if (notaFiscalEletronica(query.FieldByName("ESPECIE")->AsString()))
            arquivos.arquivos.push_back(baixarPdfNFe(query));
        else
            arquivos.arquivos.push_back(baixarPdfNFSe(query));
        if (progresso)
            Application->ProcessMessages();
    }
    if (arquivos.arquivos.empty())
        return;
    if (progresso)
        exibirLog(TIN::kDownloadOk, clBlack);
    // The merged file stays in the private folder for the viewer; the pieces go now.
    AbreArquivo(JuntaPDFs(arquivos.arquivos, NomeJuncaoDanfe("Danfe")));
}

db::TDataSet* ImpressaoEdoc::selecaoVisualizacao(const std::function<db::TDataSet*()>& selecionar,
                                                 bool progresso) {
    db::TDataSet* query = nullptr;
    // A failed download or rendering ends the files; the conference copy of the others still follows.
    try {
        query = selecionar();
        if (query->IsEmpty()) {
            MessageDlg(TIN::kNenhumSelecionado, mtWarning, {mbOK});
            rtl::Abort();
        }
        if (progresso)
            abaNFe_->prepararImpressaoNFe();
        juntarPdfsVisualizacao(*query, !progresso || TabSheetNFSe->TabVisible(), progresso);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog("", clRed);
        exibirLog(e.what(), clRed);
    }
    return query;
}

void ImpressaoEdoc::previewNFe() {
    LimpaClausulaIn(5);
    habilitaBotoes(false, false);
    rtl::ScopeExit habilita([this] { habilitaBotoes(true, false); });
    db::TDataSet* query = selecaoVisualizacao([this] { return selecionarNFe(); }, true);
    TF_DanfeConferencia& relatorio = *conferencia();
    if (!relatorio.reabrir())
        return;
    const bool cancelada = query && !query->IsEmpty() && query->FieldByName("SITUACAO")->AsString() == "C";
    if (cancelada && !lerParametrosImpressao(query->FieldByName("CODIGO_EMPRESA")->Value()).tarjaCancelada) {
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

TF_DanfeConferenciaNFSe* ImpressaoEdoc::conferenciaNFSe() {
    if (!conferenciaNFSe_)
        conferenciaNFSe_ = NewForm<TF_DanfeConferenciaNFSe>(&contexto_.Janela());
    return conferenciaNFSe_;
}

void ImpressaoEdoc::previewNFSe() {
    LimpaClausulaIn(5);
    habilitaBotoes(false, false);
    rtl::ScopeExit habilita([this] { habilitaBotoes(true, false); });
    db::TDataSet* query = selecaoVisualizacao(selecionarNFSe_, false);
    TF_DanfeConferenciaNFSe& relatorio = *conferenciaNFSe();
    if (!relatorio.reabrir())
        return;
    // The stamp setting is the selection's company's; the situation is the conference row's.
    const bool cancelada = relatorio.Q_DanfeConferenciaNFSe->FieldByName("SITUACAO")->AsString() == "C";
    if (cancelada && query && !query->IsEmpty() &&
        !lerParametrosImpressao(query->FieldByName("CODIGO_EMPRESA")->Value()).tarjaCancelada) {
        MessageDlg(TIN::kSomenteNaoCancelada, mtWarning, {mbOK});
        rtl::Abort();
    }
    relatorio.RelatorioNFSe->DeviceType = "Screen";
    habilitaBotoes(false, false);
    TFormRef<TF_Preview> preview = MakeForm<TF_Preview>(Application);
    preview->Execute(relatorio.RelatorioNFSe);
}
