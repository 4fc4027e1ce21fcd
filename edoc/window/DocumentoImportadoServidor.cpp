// What the server manager views and prints a received document with: the document-manager server renders
// its DANFE or DACTE, as a PDF fetched from the server's own address or on the chosen printer; a reply
// that holds "EXCEPTION" goes to the log and ends the operation.
#include "edoc/window/DocumentoImportadoServidor.h"

#include <filesystem>

#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/print/PdfEdoc.h"
#include "edoc/print/RegrasImpressao.h"
#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_Textos.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
namespace TIN = TextosImpressao;

void DocumentoImportadoServidor::obterDocumentoImportado(db::TDataSet& nota, bool cte) {
    const std::string chave = nota.FieldByName("CHAVE_ACESSO")->AsString();
    exibirLog(TIN::kBuscandoUm, clBlack);
    exibirLog((cte ? TIN::kDownloadCTe : TIN::kDownloadNFe) +
                  nota.FieldByName("NUMERO_DOCUMENTO")->AsString() + TIN::kReticencias,
              clBlack);
    const std::string caminho = cte ? "/ManagerAPIWeb/cte/imprime" : "/ManagerAPIWeb/nfe/imprime";
    const bool visualiza = vTipo == "Visualizar";
    std::string consulta = "?ChaveNota=" + CodificaURL(chave);
    if (visualiza)
        consulta += cte ? "&url=1" : "&url=1&ModoImpressao=PDF";
    else if (cte)
        consulta += "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1";
    else
        consulta += "&Impressora=" + CodificaURL(impressoraEdocSelecionada()) +
                    "&ModoImpressao=Impressora&quantidade=1&Url=0";
    const std::string resposta = ManagerAPI->Get(caminho, consulta);
    if (rtl::UpperCase(resposta).find("EXCEPTION") != std::string::npos) {
        exibirLog(resposta, clRed);
        return;
    }
    if (!visualiza) {
        MessageDlg(TIN::kImpresso, mtInformation, {mbOK});
        return;
    }
    const std::string arquivo = pdf_.baixarPdfDoEndereco(resposta, chave);
    exibirLog(TIN::kDownloadOk, clGreen);
    const std::string junto = JuntaPDFs(std::vector<std::string>{arquivo},
                                        std::string(cte ? "Dactes" : "Danfe") +
                                            rtl::FormatDateTime("ddmmyyyyhhnnss", rtl::Now()) + ".pdf");
    std::error_code ec;
    std::filesystem::remove(arquivo, ec);
    AbreArquivo(junto);
}
