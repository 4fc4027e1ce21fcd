/*
 * Describes a SOAP service to the run time: the fields of its record, the operations of its
 * interface with their parameters and results, and the names under which both are registered. The
 * two description functions build their tables on first use and return the same object afterwards.
 * RegisterWS_MDE passes those tables to the interface and type registries, guarded by a counter
 * that ReleaseWS_MDE winds back.
 */
#include "edoc/aux/WS_MDE.h"

namespace mde {

namespace {

soap::TInitializationCounter initCounter;

} // namespace

const soap::TTypeInfo& NFeStruct::ClassInfo() {
    using R = NFeStruct;
    // A null pointer to a bool member, typed so that it can be passed to soap::Member: no field of
    // the record is paired with a flag of its own.
    constexpr bool R::*obrigatorio = nullptr;
    // Being static, the table is built once and outlives the call, so the reference returned stays
    // valid for whoever keeps it. A field added to NFeStruct must be listed here too, or this
    // description will not include it.
    static const soap::TTypeInfo info = soap::MakeTypeInfo<R>(
        "NFeStruct", {
                         soap::Member("chave", &R::chave, obrigatorio, 0),
                         soap::Member("situacao", &R::situacao, obrigatorio, 0),
                         soap::Member("serie", &R::serie, obrigatorio, 0),
                         soap::Member("dtautorizacao", &R::dtautorizacao, obrigatorio, 0),
                         soap::Member("dtemissao", &R::dtemissao, obrigatorio, 0),
                         soap::Member("dtcancelamento", &R::dtcancelamento, obrigatorio, 0),
                         soap::Member("docdestinatario", &R::docdestinatario, obrigatorio, 0),
                         soap::Member("nomedestinatario", &R::nomedestinatario, obrigatorio, 0),
                         soap::Member("cnpj", &R::cnpj, obrigatorio, 0),
                         soap::Member("nnf", &R::nnf, obrigatorio, 0),
                         soap::Member("codnf", &R::codnf, obrigatorio, 0),
                         soap::Member("xmldestinatario", &R::xmldestinatario, obrigatorio, 0),
                         soap::Member("eventos", &R::eventos, obrigatorio, 0),
                         soap::Member("email", &R::email, obrigatorio, 0),
                     });
    return info;
}

const soap::TIntfMetaData& ISDMInfo() {
    using soap::ValueTypeOf;
    // Parameters and results below are built from these three types, apart from the results of the
    // last two operations. The start and end dates of ConsultaNotasDestinadas are therefore plain
    // text, and this table does not fix their format.
    const soap::TValueType texto = ValueTypeOf<std::string>();
    const soap::TValueType inteiro = ValueTypeOf<int32_t>();
    const soap::TValueType variante = ValueTypeOf<rtl::Variant>();
    // The remote data-provider operations first, with their standard arguments.
    static const soap::TIntfMetaData info{
        "ISDM",
        "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}",
        {
            {"AS_ApplyUpdates",
             {{"ProviderName", texto},
              {"Delta", variante},
              {"MaxErrors", inteiro},
              {"ErrorCount", inteiro},
              {"OwnerData", variante}},
             variante},
            {"AS_GetRecords",
             {{"ProviderName", texto},
              {"Count", inteiro},
              {"RecsOut", inteiro},
              {"Options", inteiro},
              {"CommandText", texto},
              {"Params", variante},
              {"OwnerData", variante}},
             variante},
            {"AS_DataRequest", {{"ProviderName", texto}, {"Data", variante}}, variante},
            {"AS_GetProviderNames", {}, variante},
            {"AS_GetParams", {{"ProviderName", texto}, {"OwnerData", variante}}, variante},
            {"AS_RowRequest",
             {{"ProviderName", texto}, {"Row", variante}, {"RequestType", inteiro}, {"OwnerData", variante}},
             variante},
            {"AS_Execute",
             {{"ProviderName", texto}, {"CommandText", texto}, {"Params", variante}, {"OwnerData", variante}},
             {}},
            {"XmlArmazenado", {{"grupo", texto}, {"chave", texto}}, ValueTypeOf<uint8_t>()},
            {"ConsultaNotasDestinadas",
             {{"grupo", texto},
              {"cnpj", texto},
              {"datainicial", texto},
              {"datafinal", texto},
              {"limit", inteiro},
              {"customwhere", texto}},
             ValueTypeOf<NFeStructArray>()},
        }};
    return info;
}

void RegisterWS_MDE() {
    // Anything but the first start leaves here, so the registries do not receive the same entries
    // twice.
    if (!initCounter.Initialize())
        return;
    const soap::TIntfMetaData& intf = ISDMInfo();
    auto& inv = soap::InvRegistry();
    inv.RegisterInterface(intf, kNamespaceISDM, "utf-8");
    // The run time puts the operation's name in place of the marker, so XmlArmazenado is called
    // with the action "urn:U_SDM-ISDM#XmlArmazenado".
    inv.RegisterDefaultSOAPAction(intf, std::string(kNamespaceISDM) + "#%operationName%");
    auto& tipos = soap::RemTypeRegistry();
    // The record and its list go under kNamespaceTipos, not the interface's namespace. The list
    // needs its own entry because ConsultaNotasDestinadas returns it.
    tipos.RegisterXSClass(NFeStruct::ClassInfo(), kNamespaceTipos, "NFeStruct");
    tipos.RegisterXSInfo(soap::ListInfoOf<NFeStructArray>(), kNamespaceTipos, "NFeStructArray");
}

void ReleaseWS_MDE() {
    initCounter.Finalize();
}

} // namespace mde
