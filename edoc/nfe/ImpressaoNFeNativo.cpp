// What the in-process manager prints the NF-e side with: DANFE and DANFCE through the fiscal components,
// from the stored XML (in preview, from the component's recipient file when none is stored yet).
#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/nfe/AbaNFeNativo.h"
#include "frame/U_DURNA_Arquivos.h"
#include "platform/fiscal/spdComponentes.h"
#include "platform/rtl/PrivateFolder.h"

std::string AbaNFeNativo::pdfNFe(db::TDataSet& nota, bool visualizacao) {
    std::string xml = nota.FieldByName("ARQUIVO_NFE")->AsString();
    const std::string chave = nota.FieldByName("CHAVE_ACESSO")->AsString();
    if (visualizacao && xml.empty()) {
        xml = xmlDestinatario(chave);
        if (!xml.empty())
            gravarXMLDoArquivo(nota.FieldByName("ID_NOTA_FISCAL")->AsFloat(), chave);
    }
    const std::string arquivo = CaminhoDentroDaPasta(rtl::PrivateTempFolder(), chave + ".pdf");
    try {
        if (FIs_NFCe)
            spdNFCe->ExportarDanfce("1", xml, spdNFCe->DiretorioTemplates + "Danfce/retrato.rtm", "1",
                                    arquivo);
        else
            spdNFe->ExportarDanfe("1", xml, vArquivoRTM, "1", arquivo, "False");
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(TextosEdoc::kFalhaDanfe) + "\r" + e.what());
    }
    return arquivo;
}

void AbaNFeNativo::imprimirNFeNaImpressora(db::TDataSet& nota) {
    if (FIs_NFCe)
        spdNFCe->ImprimirDanfce("1", nota.FieldByName("ARQUIVO_NFE")->AsString(), "", FNomeImpressora);
    else
        spdNFe->ImprimirDanfe("1", nota.FieldByName("ARQUIVO_NFE")->AsString(), "", FNomeImpressora);
}
