#pragma once
// The contract of the document manager's service of NF-e addressed to the company: the record of one such
// NF-e, its list and the port type ISDM, registered with the SOAP run time at start-up and called by nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/Remotable.h"

namespace mde {

class NFeStruct : public soap::TRemotable {
public:
    static const soap::TTypeInfo& ClassInfo();

    std::string chave;
    std::string situacao;
    std::string serie;
    std::string dtautorizacao;
    std::string dtemissao;
    std::string dtcancelamento;
    std::string docdestinatario;
    std::string nomedestinatario;
    std::string cnpj;
    int32_t nnf = 0;
    int32_t codnf = 0;
    std::string xmldestinatario;
    int32_t eventos = 0;
    std::string email;
};

using NFeStructArray = std::vector<std::unique_ptr<NFeStruct>>;

const soap::TIntfMetaData& ISDMInfo();

inline constexpr const char* kNamespaceISDM = "urn:U_SDM-ISDM";
inline constexpr const char* kNamespaceTipos = "urn:U_SDM";

// Once per module life; a second call registers nothing.
void RegisterWS_MDE();
// The module's unload: the next start registers the contract again.
void ReleaseWS_MDE();

} // namespace mde
