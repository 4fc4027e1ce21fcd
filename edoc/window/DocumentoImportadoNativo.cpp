// What the in-process manager views and prints a received document with: the fiscal components render its
// DANFE or DACTE from the XML the distribution service stored (or, when that is empty, from the
// component's recipient file) into a PDF that opens in the viewer.
#include "edoc/window/DocumentoImportadoNativo.h"

#include <filesystem>

#include "edoc/print/RegrasImpressao.h"
#include "edoc/window/eDocBaseSQL.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA_Arquivos.h"
#include "platform/fiscal/spdComponentes.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
namespace TIN = TextosImpressao;

void DocumentoImportadoNativo::obterDocumentoImportado(db::TDataSet& nota, bool cte) {
    const std::string chave = nota.FieldByName("CHAVE_ACESSO")->AsString();
    auto q = NewQuery({eDocBaseSQL::XMLMDeExportados});
    q->ParamByName("chave").SetAsString(chave);
    q->Open();
    if (q->IsEmpty()) {
        MessageDlg(TIN::kNenhumSelecionado, mtWarning, {mbOK});
        rtl::Abort();
    }
    exibirLog(cte ? TIN::kBuscandoUm : TIN::kBuscando, clBlack);
    // Only a closed note is rendered, and not on the NF-e services tab.
    if (nota.FieldByName("SITUACAO_NOTA")->AsString() != "Fechada" || TabSheetNFSe->TabVisible())
        return;
    exibirLog((cte ? TIN::kDownloadCTe : TIN::kDownloadNFe) +
                  nota.FieldByName("NUMERO_DOCUMENTO")->AsString() + TIN::kReticencias,
              clBlack);
    std::string xml = q->FieldByName("ARQUIVO_XML")->AsString();
    if (xml.empty()) {
        xml = nativo_.xmlDestinatario(chave, cte);
        if (!xml.empty() && !cte)
            nativo_.gravarXMLDoArquivo(nota.FieldByName("ID_NOTA_FISCAL")->AsFloat(), chave);
    }
    const std::string arquivo = CaminhoDentroDaPasta(rtl::PrivateTempFolder(), chave + ".pdf");
    std::error_code ec;
    std::filesystem::remove(arquivo, ec);
    if (cte) {
        nativo_.ComponenteCTe()->DacteSettings.LogotipoEmitente = "";
        nativo_.ComponenteCTe()->ExportarDACTEParaPDF(xml, "", arquivo, true);
    } else {
        nativo_.ComponenteNFe()->DanfeSettings.LogotipoEmitente = "";
        nativo_.ComponenteNFe()->ExportarDanfe("1", xml, nativo_.ArquivoRTM(), "1", arquivo, "False");
    }
    Application->ProcessMessages();
    if (!std::filesystem::is_regular_file(arquivo))
        return;
    exibirLog(TIN::kDownloadOk, cte ? clGreen : clBlack);
    const std::string junto = JuntaPDFs(std::vector<std::string>{arquivo},
                                        std::string(cte ? "Dactes" : "Danfe") +
                                            rtl::FormatDateTime("ddmmyyyyhhnnss", rtl::Now()) + ".pdf");
    std::filesystem::remove(arquivo, ec);
    AbreArquivo(junto);
}
