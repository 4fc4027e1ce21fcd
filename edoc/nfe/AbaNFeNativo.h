#pragma once
// The NF-e tab of the manager over the in-process fiscal components: the XML export of the stored note and
// its e-mail with the DANFE the component renders.
#include <memory>
#include <string>

#include "edoc/nfe/AbaNFe.h"
#include "platform/rtl/Classes.h"

namespace fiscal {
class TspdNFe;
}

class AbaNFeNativo : public AbaNFe, protected AbaNativoEdoc {
public:
    AbaNFeNativo(IContextoAbaEdoc& contexto, IContextoNativoEdoc& nativo);

    void exportarXmlNFe(const std::string& chave, const std::string& caminho, double id_nota) override;
    void enviarEmailLinha(db::TDataSet& query, bool pEnviandoAposAutorizacao) override;
    void enviarEmailNFe(const std::string& chave, bool mostrarProgresso, const rtl::TStrings& xml,
                        double codigo_empresa, const std::string& nome_dest, const std::string& numero,
                        double id_entidade_dest);

protected:
    std::unique_ptr<fiscal::TspdNFe>& spdNFe;
    std::string& vArquivoRTM;
};
