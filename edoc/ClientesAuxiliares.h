#pragma once
// The outside clients of the auxiliary library that the managers call: the cargo-insurer's endorsement of
// a CT-e and the CF-e SAT client of one receipt. The auxiliary library registers them at start-up; until
// then each says it is not available.
#include <functional>
#include <memory>
#include <string>

#include "edoc/U_GerenciadorEdoc.h"
#include "frame/U_DURNA_Records.h"
#include "platform/db/DB.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"

// The kind of the insurer's answer.
enum TTipoRetorno { trAverbado, trErroAverbacao, trTeste, trNaoUtilizaWebService, trNaoPossuiSeguradora };

// The insurer's answer to one endorsement.
struct TXMLAverbacao {
    std::string XML;
    std::string NumDoc;
    std::string SerieDoc;
    std::string FilialDoc;
    std::string CNPJEmissor;
    std::string DataAverbacao;
    std::string HoraAverbacao;
    std::string ProtocoloAverbacao;
    std::string CodigoErro;
    std::string ValorEnviado;
    std::string ValorEsperado;
    std::string Limite;
    std::string DescCompletaErro;
    TTipoRetorno tipoRetorno = trNaoPossuiSeguradora;
};

// The SAT has no such receipt.
class TRegistroNaoEncontrado : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// The CF-e SAT client of one receipt (its operations as the SAT client offers them).
class ISAT {
public:
    virtual ~ISAT() = default;
    virtual TRetornoManager enviarCFESat(int vExisteCST900, TNFCe& rCFe, db::TDataSet* q_Parametros,
                                         vcl::TCustomRichEdit* mmFita) = 0;
    virtual TRetornoManager ConsultarCFeSAT() = 0;
    virtual TRetornoManager CancelarCFESAT(const std::string& Chave_Acesso,
                                           const std::string& justificativa) = 0;
    virtual std::string ImprimirCFE(const std::string& chaveAcesso) = 0;
};

struct TClientesAuxiliaresEdoc {
    // Tipo 0 declares the authorised CT-e, 1 its cancellation.
    std::function<TXMLAverbacao(int Tipo, double id_cte)> EnviarAverbacaoCTe;
    // The client of the receipt, its parameters read through the connection kind; raises on a missing
    // setting.
    std::function<std::unique_ptr<ISAT>(double id_cupom, TTipoConexao tipoConexao)> CriarSAT;
};

void RegistraClientesAuxiliaresEdoc(TClientesAuxiliaresEdoc clientes);
// The registered clients; without a registration each raises kClienteIndisponivel.
const TClientesAuxiliaresEdoc& ClientesAuxiliaresEdoc();

namespace TextosClientesAuxiliares {
inline constexpr const char* kClienteIndisponivel = "Esta operação não está disponível nesta versão.";
} // namespace TextosClientesAuxiliares
