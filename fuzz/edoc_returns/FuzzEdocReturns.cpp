// Every reader and the reply splitting on the same bytes: errors are exceptions, never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "edoc/manager_api/RespostaManager.h"
#include "edoc/returns/U_RetornoSefaz.h"

namespace {

template <class F> void Run(F f) {
    try {
        f();
    } catch (const rtl::Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Run([&] { lerRetornoStatusServico(text); });
    Run([&] { lerRetornoEnvio(text); });
    Run([&] { lerRetornoEventoCCe(text); });
    Run([&] { lerRetornoConsulta(text); });
    Run([&] { lerRetornoRecibo(text, static_cast<int>(size % 4)); });
    Run([&] { lerRetornoEventoCancelamento(text); });
    Run([&] { lerRetornoInutilizacao(text); });
    Run([&] { lerRetornoProcEvento(text); });
    Run([&] { formatarDataHoraXml(text); });
    Run([&] { textoEntre(text, "<cStat", "</cStat"); });
    const std::string delimitador = size > 0 ? text.substr(0, 1 + data[0] % 2) : "|";
    for (const std::string& linha : linhasRetorno(text)) {
        separarCampos(linha, delimitador);
        chaveLinhaLote(linha);
    }
    mensagemExcecao(text, delimitador);
    return 0;
}
