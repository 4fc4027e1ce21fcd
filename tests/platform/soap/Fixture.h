/*
 * Declares the records and the port type that the SOAP tests send, read back and free. The records
 * derive from soap::TRemotable and describe themselves through ClassInfo; optional members pair a
 * value with a _Specified flag, so that a zero or null can be told from an absent member. Nested
 * objects and lists are held through unique_ptr, and Registro2's setters for them hand back what
 * they replace. The tests call RegisterFixture, then GetIFixture, and reach the service through
 * the proxy it returns. Item2 feeds the global counters below, which a test has to reset for
 * itself.
 */
#pragma once
// A small hand-written contract on the SOAP run time: records with a member of every kind, a record of
// required members, a derived record, result wrappers, and the port type IFixture with its proxy.
#include <memory>
#include <string>
#include <vector>

#include "platform/soap/SOAPHTTPClient.h"
#include "platform/soap/WcfNamespaces.h"

namespace fixture {

inline const std::string kServiceNs = soap::wcf::kServiceNamespace;
// The fixture contract's SOAPAction, less the operation.
inline const std::string kAction = "http://tempuri.org/IFixture/";
// The tests expect the members of Registro2, Reserva2 and Item2 in this namespace, and those of
// the result wrappers in kRetornoNs.
inline const std::string kDataNs = std::string(soap::wcf::kDataContractPrefix) + "Fixture.Dados";
inline const std::string kOutroNs = std::string(soap::wcf::kDataContractPrefix) + "Fixture.Outros";
inline const std::string kRetornoNs = std::string(soap::wcf::kDataContractPrefix) + "Fixture.Retorno";

// Azul is zero and so the value of a fresh FCor. The text on the wire is not always the C++ name:
// Poupanca travels as Poupança.
enum class TCor : int32_t { Azul, Verde, Poupanca };

// Counts the records alive, so that tests can see each freed once.
inline int vivos = 0;
// The names of the records freed, in order.
inline std::vector<std::string> liberados;

class Item2 : public soap::TRemotable {
public:
    // Only Item2 and the classes derived from it raise vivos; a Registro2 or a result wrapper does
    // not show in the count.
    Item2() { ++vivos; }
    // Runs for an Item or a Derivado2 as well. By then the derived part is gone, so a virtual call
    // made from here, such as ClassName, resolves to Item2's version.
    ~Item2() override;
    static const soap::TTypeInfo& ClassInfo();
    std::string ClassName() const override { return "Item2"; }

    int32_t Codigo() const { return FCodigo; }
    // The value goes in together with its flag. The fields are private, so outside code cannot
    // change one and forget the other.
    void SetCodigo(int32_t v) { soap::Assign(FCodigo, FCodigo_Specified, v); }
    bool Codigo_Specified() const { return FCodigo_Specified; }
    const std::string& Nome() const { return FNome; }
    void SetNome(std::string v) { soap::Assign(FNome, FNome_Specified, std::move(v)); }
    bool Nome_Specified() const { return FNome_Specified; }

private:
    int32_t FCodigo = 0;
    bool FCodigo_Specified = false;
    std::string FNome;
    bool FNome_Specified = false;
};
class Item : public Item2 {
public:
    // Static, so it hides the base's ClassInfo instead of overriding it: Item2::ClassInfo still
    // describes Item2, even when called through an Item.
    static const soap::TTypeInfo& ClassInfo();
    std::string ClassName() const override { return "Item"; }
};

using ArrayOfItem = std::vector<std::unique_ptr<Item2>>;

// A member of every kind, all optional.
class Registro2 : public soap::TRemotable {
public:
    ~Registro2() override;
    static const soap::TTypeInfo& ClassInfo();
    std::string ClassName() const override { return "Registro2"; }

    // These fields are public, and a plain assignment leaves the flag beside them as it was. Code
    // that fills one directly must set the flag too, since a record with only Inteiro set is
    // expected to be sent with Inteiro alone.
    soap::TByteDynArray FCorpo;
    bool FCorpo_Specified = false;
    TCor FCor = TCor::Azul;
    bool FCor_Specified = false;
    int16_t FCurto = 0;
    bool FCurto_Specified = false;
    // A null pointer and a cleared flag are two different states: after SetFilho(nullptr) the
    // object is null but FFilho_Specified is true.
    std::unique_ptr<soap::TXSDateTime> FData;
    bool FData_Specified = false;
    std::unique_ptr<Item2> FFilho;
    bool FFilho_Specified = false;
    int32_t FInteiro = 0;
    bool FInteiro_Specified = false;
    // An element may be null, so code that walks the list must test each pointer.
    ArrayOfItem FItens;
    bool FItens_Specified = false;
    bool FLogico = false;
    bool FLogico_Specified = false;
    int64_t FLongo = 0;
    bool FLongo_Specified = false;
    std::vector<std::string> FNomes;
    bool FNomes_Specified = false;
    std::vector<int32_t> FNumeros;
    bool FNumeros_Specified = false;
    uint8_t FOcteto = 0;
    bool FOcteto_Specified = false;
    rtl::Variant FQualquer;
    bool FQualquer_Specified = false;
    double FReal = 0;
    bool FReal_Specified = false;
    std::string FTexto;
    bool FTexto_Specified = false;
    std::unique_ptr<soap::TXSDecimal> FValor;
    bool FValor_Specified = false;
    std::vector<rtl::Variant> FVariantes;
    bool FVariantes_Specified = false;

    // The former object goes back to the caller, who owns it from then on. If the result is
    // ignored, the temporary unique_ptr frees it at the end of the statement.
    std::unique_ptr<soap::TXSDateTime> SetData(std::unique_ptr<soap::TXSDateTime> v) {
        return soap::Exchange(FData, FData_Specified, std::move(v));
    }
    std::unique_ptr<Item2> SetFilho(std::unique_ptr<Item2> v) {
        return soap::Exchange(FFilho, FFilho_Specified, std::move(v));
    }
    ArrayOfItem SetItens(ArrayOfItem v) { return soap::Exchange(FItens, FItens_Specified, std::move(v)); }
    std::unique_ptr<soap::TXSDecimal> SetValor(std::unique_ptr<soap::TXSDecimal> v) {
        return soap::Exchange(FValor, FValor_Specified, std::move(v));
    }
    void SetTexto(std::string v) { soap::Assign(FTexto, FTexto_Specified, std::move(v)); }
    void SetInteiro(int32_t v) { soap::Assign(FInteiro, FInteiro_Specified, v); }
    void SetLogico(bool v) { soap::Assign(FLogico, FLogico_Specified, v); }
};
class Registro : public Registro2 {
public:
    static const soap::TTypeInfo& ClassInfo();
    std::string ClassName() const override { return "Registro"; }
};

// Required members only: always written.
class Reserva2 : public soap::TRemotable {
public:
    ~Reserva2() override;
    static const soap::TTypeInfo& ClassInfo();
    std::string ClassName() const override { return "Reserva2"; }
    // There are no flags here, so a member left alone still goes out: Codigo as 0, a null pointer
    // as nil. The expected order on the wire is Codigo, Inicio, Item, Nome, which is not the order
    // of these declarations.
    int32_t Codigo = 0;
    std::string Nome;
    std::unique_ptr<soap::TXSDateTime> Inicio;
    // Inside this class the name Item now means this member; the class of that name has to be
    // written fixture::Item.
    std::unique_ptr<Item2> Item;
};

// A record derived from another: the base's members come first, each in its own type's namespace.
class Derivado2 : public Item2 {
public:
    // Codigo and Nome, with their flags and setters, come from Item2, whose constructor also
    // counts this record in vivos.
    static const soap::TTypeInfo& ClassInfo();
    std::string ClassName() const override { return "Derivado2"; }
    std::string FExtra;
    bool FExtra_Specified = false;
};

// The result wrappers.
class RetornoOfint : public soap::TRemotable {
public:
    static const soap::TTypeInfo& ClassInfo();
    std::string ClassName() const override { return "RetornoOfint"; }
    int32_t FCodigoMensagem = 0;
    bool FCodigoMensagem_Specified = false;
    std::string FMensagem;
    bool FMensagem_Specified = false;
    int32_t FObjeto = 0;
    bool FObjeto_Specified = false;
    bool FStatus = false;
    bool FStatus_Specified = false;
};
class RetornoOfRegistro : public soap::TRemotable {
public:
    ~RetornoOfRegistro() override;
    static const soap::TTypeInfo& ClassInfo();
    std::string ClassName() const override { return "RetornoOfRegistro"; }
    std::string FMensagem;
    bool FMensagem_Specified = false;
    // Owned by the wrapper: freeing the result frees the record and all it holds, unless the
    // caller moves it out first.
    std::unique_ptr<Registro2> FObjeto;
    bool FObjeto_Specified = false;
    bool FStatus = false;
    bool FStatus_Specified = false;
};
class RetornoOfArrayOfItem : public soap::TRemotable {
public:
    ~RetornoOfArrayOfItem() override;
    static const soap::TTypeInfo& ClassInfo();
    std::string ClassName() const override { return "RetornoOfArrayOfItem"; }
    ArrayOfItem FObjeto;
    bool FObjeto_Specified = false;
};

// The port type and its proxy.
class IFixture : public soap::IInvokable {
public:
    // The caller owns the result, which is null when the answer leaves it out or marks it nil.
    virtual std::unique_ptr<RetornoOfint> Ping() = 0;
    // The record is only borrowed for the call. A null one is sent as a nil element, while an
    // empty nome is sent as an empty element.
    virtual std::unique_ptr<RetornoOfRegistro> Gravar(const Registro2* registro, int32_t ordem,
                                                      const std::string& nome) = 0;
    virtual std::unique_ptr<RetornoOfint> Somar(const std::vector<int32_t>& numeros) = 0;
    virtual std::unique_ptr<RetornoOfint> Colorir(TCor cor) = 0;
    // An empty array is sent as nil, not as an empty element.
    virtual std::unique_ptr<RetornoOfint> Enviar(const soap::TByteDynArray& corpo) = 0;
    virtual std::unique_ptr<RetornoOfArrayOfItem> Listar() = 0;
    virtual std::unique_ptr<RetornoOfint> Reservar(const Reserva2* reserva) = 0;
    virtual void Registrar(const std::string& texto) = 0; // no result
};
const soap::TIntfMetaData& IFixtureInfo();

// The proxy on the caller's transport, or on a new one; `address` is the service's.
std::unique_ptr<IFixture> GetIFixture(const std::string& address,
                                      std::shared_ptr<soap::THTTPRIO> rio = nullptr);

// The unit's registration, run once whatever the number of calls.
void RegisterFixture();

} // namespace fixture

// Stands outside namespace fixture because a specialization must be declared in a namespace that
// encloses its template. It must also be seen before any use that would instantiate EnumInfoOf for
// TCor.
template <> const soap::TEnumInfo& soap::EnumInfoOf<fixture::TCor>();
