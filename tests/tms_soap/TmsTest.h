#pragma once
// What the contract tests share: the four units' tables in load order and the namespaces by role.
#include <array>
#include <memory>
#include <string>

#include "platform/soap/SoapReader.h"
#include "platform/soap/SoapWriter.h"
#include "platform/soap/WcfNamespaces.h"
#include "tms_soap/WSCTe.h"
#include "tms_soap/WSCargas.h"
#include "tms_soap/WSMDFe.h"
#include "tms_soap/WSNFe.h"

namespace tmstest {

inline std::array<const tms::TUnitTable*, 4> Units() {
    return {&tms::WSCargasTable(), &tms::WSNFeTable(), &tms::WSCTeTable(), &tms::WSMDFeTable()};
}

inline std::string DataNs(const std::string& dotNet) {
    return soap::wcf::kDataContractPrefix + dotNet;
}

// A record written as an element and read back into a new record of its class.
template <class T> std::unique_ptr<T> RoundTrip(const T& record, std::string* xml = nullptr) {
    const std::string text = soap::WriteRecord(record, T::ClassInfo(), "R");
    if (xml)
        *xml = text;
    std::unique_ptr<soap::TRemotable> back = soap::ReadRecord(text, T::ClassInfo());
    return std::unique_ptr<T>(static_cast<T*>(back.release()));
}

} // namespace tmstest
