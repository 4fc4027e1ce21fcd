#pragma once
// The client proxy over HTTP: each call goes out as a SOAP 1.1 request (document style, UTF-8, the
// operation's SOAPAction) to the address the caller gives, and its answer comes back as the result, a
// fault, or an error.
//
// A port type's proxy derives from TInvokableProxy and implements each operation with Call:
//
//     std::unique_ptr<RetornoOfint> TICargasProxy::AdicionarCarga(const CargaIntegracao* carga) {
//         return Call<std::unique_ptr<RetornoOfint>>("AdicionarCarga", {soap::Arg(carga)});
//     }
//
// The result belongs to the caller.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Classes.h"
#include "platform/soap/SoapReader.h"
#include "platform/soap/SoapWriter.h"

namespace soap {

// The HTTP exchange failed (no connection, time-out, TLS refused, a body past the limit: StatusCode 0),
// or the server answered with an error status and no SOAP fault.
class ESOAPHTTPException : public ESOAPError {
public:
    ESOAPHTTPException(int statusCode, const std::string& message)
        : ESOAPError(message), StatusCode(statusCode) {}
    const char* ClassName() const override { return "ESOAPHTTPException"; }
    int StatusCode;
};

class THTTPRIO : public rtl::TComponent {
public:
    explicit THTTPRIO(rtl::TComponent* owner);
    std::string ClassName() const override { return "THTTPRIO"; }

    // The service's address (http or https); it must hold no line break.
    std::string URL;
    int ConnectTimeout = 15000; // milliseconds, positive
    int ReceiveTimeout = 60000;
    std::string CAFile; // a CA bundle for the TLS peer; empty uses the system's, verification stays on
    TSoapLimits Limits;

    // Each request just before it leaves, and each answer as it came.
    std::function<void(const std::string& methodName, const std::string& request)> OnBeforeExecute;
    std::function<void(const std::string& methodName, const std::string& response)> OnAfterExecute;
    // One line per call (operation, address, outcome); the bodies only with LogBodies, their secret fields
    // redacted.
    std::function<void(const std::string& line)> OnLog;
    bool LogBodies = false;
    std::vector<std::string> SecretWords;

    // Sends one call and reads its result into `result`, a field of the operation's result type.
    void Invoke(const TIntfMetaData& intf, const std::string& method, const std::vector<TSoapArg>& args,
                void* result);

private:
    void log(const std::string& line);
    std::string exchange(const std::string& method, const std::string& action, const std::string& request);
};

class TInvokableProxy {
public:
    TInvokableProxy(const TIntfMetaData& intf, std::shared_ptr<THTTPRIO> rio)
        : intf_(intf), rio_(std::move(rio)) {}
    virtual ~TInvokableProxy() = default;
    THTTPRIO& RIO() const { return *rio_; }

protected:
    template <class R> R Call(const std::string& method, const std::vector<TSoapArg>& args) {
        R result{};
        rio_->Invoke(intf_, method, args, &result);
        return result;
    }
    void CallNoResult(const std::string& method, const std::vector<TSoapArg>& args) {
        rio_->Invoke(intf_, method, args, nullptr);
    }

private:
    const TIntfMetaData& intf_;
    std::shared_ptr<THTTPRIO> rio_;
};

} // namespace soap
