#include "tests/platform/soap/Fixture.h"

using soap::kNillable;
using soap::kOptional;
using soap::Member;

template <> const soap::TEnumInfo& soap::EnumInfoOf<fixture::TCor>() {
    static const TEnumInfo info = MakeEnumInfo<fixture::TCor>("TCor", {"Azul", "Verde", "Poupança"});
    return info;
}

namespace fixture {

namespace {
constexpr int kOptNil = kOptional | kNillable;
}

Item2::~Item2() {
    --vivos;
    liberados.push_back("Item2 " + std::to_string(FCodigo));
}

const soap::TTypeInfo& Item2::ClassInfo() {
    static const soap::TTypeInfo info = soap::MakeTypeInfo<Item2>(
        "Item2", {Member("Codigo", &Item2::FCodigo, &Item2::FCodigo_Specified, kOptional),
                  Member("Nome", &Item2::FNome, &Item2::FNome_Specified, kOptNil)});
    return info;
}

const soap::TTypeInfo& Item::ClassInfo() {
    static const soap::TTypeInfo info = soap::MakeTypeInfo<Item>("Item", {}, &Item2::ClassInfo);
    return info;
}

Registro2::~Registro2() {
    soap::ReleaseMembers(*this, ClassInfo());
}

const soap::TTypeInfo& Registro2::ClassInfo() {
    using R = Registro2;
    static const soap::TTypeInfo info = soap::MakeTypeInfo<R>(
        "Registro2", {
                         Member("Corpo", &R::FCorpo, &R::FCorpo_Specified, kOptNil),
                         Member("Cor", &R::FCor, &R::FCor_Specified, kOptional),
                         Member("Curto", &R::FCurto, &R::FCurto_Specified, kOptional),
                         Member("Data", &R::FData, &R::FData_Specified, kOptional),
                         Member("Filho", &R::FFilho, &R::FFilho_Specified, kOptNil),
                         Member("Inteiro", &R::FInteiro, &R::FInteiro_Specified, kOptional),
                         Member("Itens", &R::FItens, &R::FItens_Specified, kOptNil),
                         Member("Logico", &R::FLogico, &R::FLogico_Specified, kOptional),
                         Member("Longo", &R::FLongo, &R::FLongo_Specified, kOptional),
                         Member("Nomes", &R::FNomes, &R::FNomes_Specified, kOptNil),
                         Member("Numeros", &R::FNumeros, &R::FNumeros_Specified, kOptNil),
                         Member("Octeto", &R::FOcteto, &R::FOcteto_Specified, kOptional),
                         Member("Qualquer", &R::FQualquer, &R::FQualquer_Specified, kOptNil),
                         Member("Real", &R::FReal, &R::FReal_Specified, kOptional),
                         Member("Texto", &R::FTexto, &R::FTexto_Specified, kOptNil),
                         Member("Valor", &R::FValor, &R::FValor_Specified, kOptNil),
                         Member("Variantes", &R::FVariantes, &R::FVariantes_Specified, kOptNil),
                     });
    return info;
}

const soap::TTypeInfo& Registro::ClassInfo() {
    static const soap::TTypeInfo info = soap::MakeTypeInfo<Registro>("Registro", {}, &Registro2::ClassInfo);
    return info;
}

Reserva2::~Reserva2() {
    soap::ReleaseMembers(*this, ClassInfo());
}

const soap::TTypeInfo& Reserva2::ClassInfo() {
    using R = Reserva2;
    static const soap::TTypeInfo info = soap::MakeTypeInfo<R>(
        "Reserva2", {Member("Codigo", &R::Codigo, static_cast<bool R::*>(nullptr), 0),
                     Member("Inicio", &R::Inicio, static_cast<bool R::*>(nullptr), 0),
                     Member("Item", &R::Item, static_cast<bool R::*>(nullptr), kNillable),
                     Member("Nome", &R::Nome, static_cast<bool R::*>(nullptr), kNillable)});
    return info;
}

const soap::TTypeInfo& Derivado2::ClassInfo() {
    static const soap::TTypeInfo info = soap::MakeTypeInfo<Derivado2>(
        "Derivado2", {Member("Extra", &Derivado2::FExtra, &Derivado2::FExtra_Specified, kOptNil)},
        &Item2::ClassInfo);
    return info;
}

const soap::TTypeInfo& RetornoOfint::ClassInfo() {
    using R = RetornoOfint;
    static const soap::TTypeInfo info = soap::MakeTypeInfo<R>(
        "RetornoOfint",
        {Member("CodigoMensagem", &R::FCodigoMensagem, &R::FCodigoMensagem_Specified, kOptional),
         Member("Mensagem", &R::FMensagem, &R::FMensagem_Specified, kOptNil),
         Member("Objeto", &R::FObjeto, &R::FObjeto_Specified, kOptional),
         Member("Status", &R::FStatus, &R::FStatus_Specified, kOptional)});
    return info;
}

RetornoOfRegistro::~RetornoOfRegistro() {
    soap::ReleaseMembers(*this, ClassInfo());
}

const soap::TTypeInfo& RetornoOfRegistro::ClassInfo() {
    using R = RetornoOfRegistro;
    static const soap::TTypeInfo info = soap::MakeTypeInfo<R>(
        "RetornoOfRegistro", {Member("Mensagem", &R::FMensagem, &R::FMensagem_Specified, kOptNil),
                              Member("Objeto", &R::FObjeto, &R::FObjeto_Specified, kOptNil),
                              Member("Status", &R::FStatus, &R::FStatus_Specified, kOptional)});
    return info;
}

RetornoOfArrayOfItem::~RetornoOfArrayOfItem() {
    soap::ReleaseMembers(*this, ClassInfo());
}

const soap::TTypeInfo& RetornoOfArrayOfItem::ClassInfo() {
    using R = RetornoOfArrayOfItem;
    static const soap::TTypeInfo info = soap::MakeTypeInfo<R>(
        "RetornoOfArrayOfItem", {Member("Objeto", &R::FObjeto, &R::FObjeto_Specified, kOptNil)});
    return info;
}

const soap::TIntfMetaData& IFixtureInfo() {
    using soap::ValueTypeOf;
    static const soap::TIntfMetaData info{
        "IFixture",
        "{6A1F3C2E-0B7D-4E55-9C1A-2F3D4B5C6D7E}",
        {
            {"Ping", {}, ValueTypeOf<std::unique_ptr<RetornoOfint>>()},
            {"Gravar",
             {{"registro", ValueTypeOf<std::unique_ptr<Registro2>>()},
              {"ordem", ValueTypeOf<int32_t>()},
              {"nome", ValueTypeOf<std::string>()}},
             ValueTypeOf<std::unique_ptr<RetornoOfRegistro>>()},
            {"Somar",
             {{"numeros", ValueTypeOf<std::vector<int32_t>>()}},
             ValueTypeOf<std::unique_ptr<RetornoOfint>>()},
            {"Colorir", {{"cor", ValueTypeOf<TCor>()}}, ValueTypeOf<std::unique_ptr<RetornoOfint>>()},
            {"Enviar",
             {{"corpo", ValueTypeOf<soap::TByteDynArray>()}},
             ValueTypeOf<std::unique_ptr<RetornoOfint>>()},
            {"Listar", {}, ValueTypeOf<std::unique_ptr<RetornoOfArrayOfItem>>()},
            {"Reservar",
             {{"reserva", ValueTypeOf<std::unique_ptr<Reserva2>>()}},
             ValueTypeOf<std::unique_ptr<RetornoOfint>>()},
            {"Registrar", {{"texto", ValueTypeOf<std::string>()}}, {}},
        }};
    return info;
}

namespace {

class TFixtureProxy : public IFixture, public soap::TInvokableProxy {
public:
    using soap::TInvokableProxy::TInvokableProxy;
    std::unique_ptr<RetornoOfint> Ping() override { return Call<std::unique_ptr<RetornoOfint>>("Ping", {}); }
    std::unique_ptr<RetornoOfRegistro> Gravar(const Registro2* registro, int32_t ordem,
                                              const std::string& nome) override {
        return Call<std::unique_ptr<RetornoOfRegistro>>(
            "Gravar", {soap::Arg(registro), soap::Arg(ordem), soap::Arg(nome)});
    }
    std::unique_ptr<RetornoOfint> Somar(const std::vector<int32_t>& numeros) override {
        return Call<std::unique_ptr<RetornoOfint>>("Somar", {soap::Arg(numeros)});
    }
    std::unique_ptr<RetornoOfint> Colorir(TCor cor) override {
        return Call<std::unique_ptr<RetornoOfint>>("Colorir", {soap::Arg(cor)});
    }
    std::unique_ptr<RetornoOfint> Enviar(const soap::TByteDynArray& corpo) override {
        return Call<std::unique_ptr<RetornoOfint>>("Enviar", {soap::Arg(corpo)});
    }
    std::unique_ptr<RetornoOfArrayOfItem> Listar() override {
        return Call<std::unique_ptr<RetornoOfArrayOfItem>>("Listar", {});
    }
    std::unique_ptr<RetornoOfint> Reservar(const Reserva2* reserva) override {
        return Call<std::unique_ptr<RetornoOfint>>("Reservar", {soap::Arg(reserva)});
    }
    void Registrar(const std::string& texto) override { CallNoResult("Registrar", {soap::Arg(texto)}); }
};

soap::TInitializationCounter initCounter;

} // namespace

std::unique_ptr<IFixture> GetIFixture(const std::string& address, std::shared_ptr<soap::THTTPRIO> rio) {
    if (!rio)
        rio = std::make_shared<soap::THTTPRIO>(nullptr);
    rio->URL = address;
    return std::make_unique<TFixtureProxy>(IFixtureInfo(), std::move(rio));
}

void RegisterFixture() {
    if (!initCounter.Initialize())
        return;
    const soap::TIntfMetaData& intf = IFixtureInfo();
    auto& inv = soap::InvRegistry();
    inv.RegisterInterface(intf, kServiceNs, "utf-8", "", "");
    inv.RegisterDefaultSOAPAction(intf, kServiceNs + "IFixture/%operationName%");
    inv.RegisterInvokeOptions(intf, soap::ioDocument);
    for (const soap::TIntfMethod& m : intf.Methods)
        inv.RegisterMethodInfo(intf, m.Name, "", "[ReturnName=\"" + m.Name + "Result\"]", 5);
    inv.RegisterParamInfo(intf, "Gravar", "registro", "", "[Namespace=\"" + kDataNs + "\"]", kNillable);
    inv.RegisterParamInfo(intf, "Gravar", "nome", "", "", kNillable);
    inv.RegisterParamInfo(
        intf, "Somar", "numeros", "",
        "[Namespace=\"" + std::string(soap::wcf::kArraysNamespace) + "\", ArrayItemName=\"int\"]", kNillable);
    inv.RegisterParamInfo(intf, "Colorir", "cor", "", "[Namespace=\"" + kDataNs + "\"]", 0);
    inv.RegisterParamInfo(intf, "Enviar", "corpo", "",
                          "[Namespace=\"" + std::string(soap::wcf::kMessageNamespace) + "\"]", 0);
    inv.RegisterParamInfo(intf, "Reservar", "reserva", "", "[Namespace=\"" + kDataNs + "\"]", kNillable);
    for (const soap::TIntfMethod& m : intf.Methods)
        if (m.Result.Kind != soap::TXSKind::None)
            inv.RegisterParamInfo(intf, m.Name, m.Name + "Result", "", "[Namespace=\"" + kRetornoNs + "\"]",
                                  kNillable);

    auto& types = soap::RemTypeRegistry();
    types.RegisterXSInfo(soap::ListInfoOf<ArrayOfItem>(), kDataNs, "ArrayOfItem");
    types.RegisterXSInfo(soap::ListInfoOf<std::vector<std::string>>(), soap::wcf::kArraysNamespace,
                         "ArrayOfstring");
    types.RegisterXSInfo(soap::ListInfoOf<std::vector<int32_t>>(), soap::wcf::kArraysNamespace, "ArrayOfint");
    types.RegisterXSInfo(soap::ListInfoOf<std::vector<rtl::Variant>>(), soap::wcf::kArraysNamespace,
                         "ArrayOfanyType");
    types.RegisterXSInfo(soap::ListInfoOf<soap::TByteDynArray>(), soap::wcf::kMessageNamespace, "StreamBody");
    types.RegisterXSInfo(soap::EnumInfoOf<TCor>(), kDataNs, "TCor", "Cor");
    types.RegisterXSClass(Item2::ClassInfo(), kDataNs, "Item2", "Item");
    types.RegisterXSClass(Item::ClassInfo(), kDataNs, "Item");
    types.RegisterXSClass(Registro2::ClassInfo(), kDataNs, "Registro2", "Registro");
    types.RegisterXSClass(Registro::ClassInfo(), kDataNs, "Registro");
    types.RegisterXSClass(Reserva2::ClassInfo(), kDataNs, "Reserva2", "Reserva");
    types.RegisterXSClass(Derivado2::ClassInfo(), kOutroNs, "Derivado2", "Derivado");
    types.RegisterXSClass(RetornoOfint::ClassInfo(), kRetornoNs, "RetornoOfint");
    types.RegisterXSClass(RetornoOfRegistro::ClassInfo(), kRetornoNs, "RetornoOfRegistro");
    types.RegisterXSClass(RetornoOfArrayOfItem::ClassInfo(), kRetornoNs, "RetornoOfArrayOfItem");
    types.RegisterExternalPropName(Registro2::ClassInfo(), "Itens", "[ArrayItemName=\"Item\"]");
    types.RegisterExternalPropName(Registro2::ClassInfo(), "Nomes", "[ArrayItemName=\"string\"]");
    types.RegisterExternalPropName(Registro2::ClassInfo(), "Numeros", "[ArrayItemName=\"int\"]");
    types.RegisterExternalPropName(Registro2::ClassInfo(), "Variantes", "[ArrayItemName=\"anyType\"]");
    types.RegisterExternalPropName(RetornoOfArrayOfItem::ClassInfo(), "Objeto", "[ArrayItemName=\"Item\"]");
}

} // namespace fixture
