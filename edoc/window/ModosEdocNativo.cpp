// The in-process manager's modes by the tab showing, the MDF-e component's service status and the NF-e
// number voiding through the NF-e component.
#include "edoc/returns/U_RetornoSefaz.h"
#include "edoc/window/StatusServico.h"
#include "edoc/window/U_eDoc_Nativo.h"

// The combo goes to its first item after loading, while the reason box follows the operation mode
// the component itself holds, CT-e or NF-e by the tab.
void TF_eDoc_Nativo::carregarModosAba(TipoDocumentoEdoc tipo) {
    if (tipo == TipoDocumentoEdoc::CTe) {
        abaCTeNativo_->carregarModosCTe();
        comboModo->ItemIndex = 0;
        GroupBoxMotivoContingencia->Visible = spdCTe->ModoOperacao != fiscal::moNormal;
    } else {
        carregarModosNFe();
        comboModo->ItemIndex = 0;
        GroupBoxMotivoContingencia->Visible = spdNFe->ModoOperacao != fiscal::moNormal;
    }
}

// The leading :: reaches the free function of the same name, which the member would otherwise
// hide.
void TF_eDoc_Nativo::statusServicoMDFe() {
    ::statusServicoMDFe(*spdMDFe, *lblSefaz, *lblScan);
}

TRetornoManager TF_eDoc_Nativo::InutilizarNFe(const std::string& aAno, const std::string& aCNPJCPF,
                                              const std::string& aModelo, const std::string& aSerie,
                                              const std::string& aNFIni, const std::string& aNFFin,
                                              const std::string& aJustificativa) {
    // The component's raw answer is parsed here, so the caller gets the same result type as from
    // the other operations.
    return lerRetornoInutilizacao(
        spdNFe->InutilizarNFe(aAno, aCNPJCPF, aModelo, aSerie, aNFIni, aNFFin, aJustificativa));
}

void TF_eDoc_Nativo::statusServicoCTe() {
    ::statusServicoCTe(*spdCTe, *lblSefaz, *lblScan);
}
