// The window's PDFs and prints for every tab: a PDF whose address the document-manager server answered,
// fetched only from the server's own address; the DANFE and the NFS-e as the server renders them; and a
// report or a PDF file sent to the printer of the window's own reports.
#include "edoc/print/PdfEdoc.h"

#include <filesystem>

#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/print/RegrasImpressao.h"
#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_Textos.h"
#include "platform/print/Printing.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
namespace TIN = TextosImpressao;

std::string PdfEdoc::baixarPdf(const std::string& caminho, const std::string& consulta,
                               const std::string& nome) {
    const std::string endereco = ManagerAPI->Get(caminho, consulta);
    ManagerAPI->validaException(endereco);
    return baixarPdfDoEndereco(endereco, nome);
}

std::string PdfEdoc::baixarPdfDoEndereco(const std::string& endereco, const std::string& nome) {
    const std::string arquivo = CaminhoDentroDaPasta(rtl::PrivateTempFolder(), nome + ".pdf");
    // Only the configured server's own address is fetched, and only a PDF is kept.
    const std::string pdf = ManagerAPI->IdHTTP1->Get(enderecoDoServidor(*ManagerAPI, endereco));
    validarPdfBaixado(pdf);
    std::error_code ec;
    std::filesystem::remove(arquivo, ec);
    rtl::WriteNewFile(arquivo, pdf);
    return arquivo;
}

std::string PdfEdoc::baixarPdfNFe(db::TDataSet& nota) {
    const std::string chave = nota.FieldByName("CHAVE_ACESSO")->AsString();
    return baixarPdf("/ManagerAPIWeb/nfe/imprime",
                     "?ChaveNota=" + CodificaURL(chave) + "&url=1&ModoImpressao=PDF", chave);
}

std::string PdfEdoc::baixarPdfNFSe(db::TDataSet& nota) {
    const std::string numero = nota.FieldByName("NUMERO_DOCUMENTO")->AsString();
    return baixarPdf("/ManagerAPIWeb/nfse/imprime",
                     "?NomeCidade=" + CodificaURL(Q_Parametros->FieldByName("CIDADE")->AsString()) +
                         "&NumRPS=" + CodificaURL(numero) +
                         "&SerieRPS=" + CodificaURL(nota.FieldByName("SERIE")->AsString()) +
                         "&ChaveNota=" + CodificaURL(nota.FieldByName("CHAVE_ACESSO")->AsString()) + "&url=1",
                     numero);
}

void PdfEdoc::imprimirRelatorio(report::TQuickRep& relatorio, const std::string& titulo) {
    const print::TPrintResult r =
        print::PrintReport(relatorio.Prepare(), print::TPrintJob{impressoraRelatorios(), 1, "", titulo});
    if (!r.PdfFile.empty())
        exibirLog(TIN::kImpressoEmArquivo + r.PdfFile, clBlack);
}

void PdfEdoc::imprimirArquivo(const std::string& arquivo) {
    const print::TPrintResult r =
        print::PrintPdfFile(arquivo, print::TPrintJob{impressoraRelatorios(), 1, "", ""});
    if (!r.PdfFile.empty())
        exibirLog(TIN::kImpressoEmArquivo + r.PdfFile, clBlack);
}
