/*
 * Asks the CT-e and MDF-e components for their service status, first in normal mode and then in
 * contingency, by switching ModoOperacao around the calls. mostrarStatusServico makes each call,
 * reads the answer and fills the label.
 */
#include "edoc/window/StatusServico.h"

#include "edoc/manager_api/EstadosContingencia.h"
#include "edoc/returns/U_RetornoSefaz.h"
#include "platform/rtl/ScopeGuard.h"

// The query runs inside the try, so a failed normal call still lets the caller go on to the
// contingency one.
std::string mostrarStatusServico(vcl::TLabel& label, const std::function<std::string()>& consulta,
                                 bool textoDoErro) {
    try {
        const TRetornoManager r = lerRetornoStatusServico(consulta());
        label.Caption =
            r.situacao == "107" ? std::string(TextosStatus::kServicoEmOperacao) : r.descricaoRetorno;
        return r.situacao;
    } catch (const std::exception& e) {
        label.Caption = textoDoErro ? std::string(e.what()) : std::string(TextosStatus::kStatusFalhou);
        return "";
    }
}

void statusServicoCTe(fiscal::TspdCTe& spdCTe, vcl::TLabel& lblSefaz, vcl::TLabel& lblScan) {
    const fiscal::TModoOperacao modo = spdCTe.ModoOperacao;
    // Restores the mode on every way out, including the early return for a state with no
    // contingency server.
    rtl::ScopeExit volta([&] { spdCTe.ModoOperacao = modo; });
    spdCTe.ModoOperacao = fiscal::moNormal;
    mostrarStatusServico(lblSefaz, [&] { return spdCTe.StatusDoServico(); });
    // The SVC-SP list is tested first, so it would win for a state found in both.
    if (ufNaLista(spdCTe.UF, EstadosCTeSVCSP()))
        spdCTe.ModoOperacao = fiscal::moSVCSP;
    else if (ufNaLista(spdCTe.UF, EstadosCTeSVCRS()))
        spdCTe.ModoOperacao = fiscal::moSVCRS;
    else {
        lblScan.Caption = TextosStatus::kSemServidorScan;
        return;
    }
    mostrarStatusServico(
        lblScan, [&] { return spdCTe.StatusDoServico(); }, true);
}

void statusServicoMDFe(fiscal::TspdMDFe& spdMDFe, vcl::TLabel& lblSefaz, vcl::TLabel& lblScan) {
    const fiscal::TModoOperacao modo = spdMDFe.ModoOperacao;
    rtl::ScopeExit volta([&] { spdMDFe.ModoOperacao = modo; });
    spdMDFe.ModoOperacao = fiscal::moNormal;
    mostrarStatusServico(lblSefaz, [&] { return spdMDFe.StatusDoServicoMDFe(); });
    spdMDFe.ModoOperacao = fiscal::moContingencia;
    mostrarStatusServico(
        lblScan, [&] { return spdMDFe.StatusDoServicoMDFe(); }, true);
}
