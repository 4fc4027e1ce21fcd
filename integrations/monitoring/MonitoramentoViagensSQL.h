#pragma once
// The statements of the trip-monitoring window.
#include <string>

namespace MonitoramentoViagensSQL {
// The company's monitoring parameters (:codigo_empresa).
extern const char* const Parametros;
// One registry resource of one API with its login data and full address (:id_integracao_api,
// :nome_recurso, compared in upper case).
extern const char* const ParametrosIntegracao;
// The stored token of the authentication resource and the time of its last log row (same parameters).
extern const char* const ValidaToken;
// The manifest's monitoring status, 0 when null (:codigo_empresa, :sequencial_romaneio).
extern const char* const ValidaStatusRomaneio;
// The manifest's orders without a route id (:sequencial_romaneio).
extern const char* const ValidaRotaIdRomaneio;
// The manifest's distinct points of interest with their route (:sequencial_romaneio).
extern const char* const ValidaRotaMonitoramentoPOI;
// The manifest with its orders, vehicle and driver, one row per order (:codigo_empresa,
// :sequencial_romaneio).
extern const char* const Romaneio;
// The manifest's two assistants and whether it has any (same parameters).
extern const char* const BuscaAjudanteRomaneio;
// The Trafegus trip: code, transport kind, PGR, carrier, cargo value, shipper (same parameters).
extern const char* const InserirViagemTrafegus;
extern const char* const VeiculoTrafegus;
extern const char* const MotoristaTrafegus;
// The company's address and the coordinates of the client registered with its CNPJ (:codigo_empresa).
extern const char* const OrigemEmpresaTrafegus;
// The distinct delivery places of the manifest's orders in loading order, abroad ones left out.
extern const char* const LocalEntregaTrafegus;
// The authorised CT-e of the manifest's invoices to one client (:codigo_cliente also).
extern const char* const ConhecimentosTrafegus;
// The NF-e of the manifest covered by one CT-e (:id_cte, :sequencial_romaneio).
extern const char* const NFeConhecimentosTrafegus;
// The manifest's authorised CT-e in loading order (the first is the destination's).
extern const char* const ConhecimentoUltimaEntregaTrafegus;

// Write-backs, each one statement (:valor, :chave).
extern const char* const AtualizaVeiculoTrafegus;
extern const char* const AtualizaMotoristaTrafegus;
extern const char* const AtualizaStatusRomaneio;
// The trip code and status 1 of an inserted Trafegus trip (:valor, :chave).
extern const char* const AtualizaViagemTrafegus;
extern const char* const AtualizaTokenApi;
extern const char* const InsereLog;
extern const char* const AtualizaPonteiro;

// The next value of a sequence named by the module.
std::string ProximoValor(const std::string& sequencia);
} // namespace MonitoramentoViagensSQL

namespace MonitoramentoViagensSQL {
// The company's first manifest with a vehicle (:codigo_empresa).
extern const char* const PrimeiroRomaneio;
} // namespace MonitoramentoViagensSQL

namespace MonitoramentoViagensSQL {
// Route import: the resource's pointer and tomorrow, the first active equipment of a plate (hyphens and
// blanks ignored, :placa already without them), the rows an imported route writes, and the order checks.
extern const char* const DatasRecurso;
extern const char* const VeiculoPlaca;
extern const char* const InsereInconsistencia;
extern const char* const InsereRetornoRoteirizador;
extern const char* const InsereRomaneioRota;
extern const char* const InsereRetornoPedido;
extern const char* const VinculaPedidoRomaneio;
extern const char* const PedidoEmpresa;
extern const char* const PedidoRomaneio;
extern const char* const PedidoCancelado;
// The planner return of a manifest (:sequencial_romaneio) and its vehicle.
extern const char* const RetornoRomaneio;
} // namespace MonitoramentoViagensSQL
