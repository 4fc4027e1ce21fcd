#pragma once
// The host's stored routines, registered on each connection the host opens.
// Their names, arguments and answers are what the module calls; how they
// work inside is ours.
#include <string>
#include <vector>

#include "platform/db/Driver.h"
#include "platform/rtl/Variant.h"

namespace hostdb {

// DURNA.PKG_DURNA: current company, edit rights and form permissions.
void RegisterPkgDurna(db::driver::Connection& conn);
// DURNA.PKG_ERRO: database error texts in the user's words.
void RegisterPkgErro(db::driver::Connection& conn);
// DURNA.SET_NLS_PARAMETERS, DURNA.SO_NUMERO, DURNA.PERMISSAO_EMPRESA.
void RegisterDurnaRoutines(db::driver::Connection& conn);
// DURNA_FIS.PKG_INCONSISTENCIA_CONTABIL: inconsistencies found by the accounting integration.
void RegisterPkgInconsistenciaContabil(db::driver::Connection& conn);
// DURNA_NFE: situation and emission-form texts of documents and screens.
void RegisterDurnaNfe(db::driver::Connection& conn);
// DURNA_NFE.PKG_NOTA_FISCAL (emission form, carrier rule), DURNA_PDV.DATAVIGENCIANOTATECNICA and the
// consumption-tax reform switch.
void RegisterPkgNotaFiscal(db::driver::Connection& conn);
// DURNA_VEN.PKG_PEDIDO: the card pre-authorisation amount and the payment-link notice of an order.
void RegisterPkgPedido(db::driver::Connection& conn);
// DURNA_PDV: receipt situation texts, receipt value and date texts, the payment indicator, SO_NUMERO.
void RegisterDurnaPdv(db::driver::Connection& conn);
std::string DescricaoSituacaoCupom(const std::string& situacao);
// An amount as the receipts' TX2 writes it: a point and `casas` decimals (2 outside 0 to 10), halves away
// from zero.
std::string FormataValorNFCe(double valor, int casas);
// DURNA_FIS.PKG_CTE (situation text, database cancellation) and REFORMA_TRIBUTARIA_ATIVA_CTE.
void RegisterPkgCte(db::driver::Connection& conn);
// DURNA_FIS.PKG_MDFE: situation, form-of-issue and issuer-kind texts of a manifest.
void RegisterPkgMdfe(db::driver::Connection& conn);
// DURNA_NFE.PKG_NOTA_FISCAL.GERAR_NFE and PKG_ITEM_NOTA.GERAR_ITEM_NFE: a note's NF-e rows regenerated.
void RegisterPkgGeracaoNFe(db::driver::Connection& conn);
// DURNA_VEN.PKG_NOTA_SAIDA: undoing the invoicing of an order of a load list.
void RegisterPkgNotaSaida(db::driver::Connection& conn);
// DURNA_VEN.PKG_ITEM_PEDIDO_LOTE: an order item's shipment from its boxes; DURNA_MAT.COMPOSICAO_VIRTUAL.
void RegisterPkgItemPedidoLote(db::driver::Connection& conn);
// DURNA_VEN.PKG_ROMANEIO, DURNA_FIN.PKG_CLIENTE.SIF_BLOQUEADO and DURNA_VEN.CALCULA_ESTOQUE_EMBARQUE.
void RegisterPkgRomaneio(db::driver::Connection& conn);
// DURNA_FIS.PKG_COMPROVANTE_RETENCAO_IVA and DURNA.EXTENSO_ESPANHOL of the VAT-withholding receipt.
void RegisterPkgComprovanteRetencaoIva(db::driver::Connection& conn);
// Accounts payable: rates, title amounts and descriptions, supplier situation, the occurrence side effect.
void RegisterDurnaFinPagar(db::driver::Connection& conn);
// Storing an occurrence applies its change to the title; installed once the schema is in place.
void InstallOcorrenciaTrigger(db::driver::Connection& conn);
// The receipts' concatenations of a creditor's selected titles and DURNA.FORMATA_CNPJ, _CPF, _RG_INSCRICAO.
void RegisterPkgTituloPagarRecibo(db::driver::Connection& conn);
// DURNA_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG: one row per call to the slip service.
void RegisterPkgHistoricoPlugBoleto(db::driver::Connection& conn);
// DURNA_VEN.PKG_SUPPLIER_PAY: the four calls to the receivables-financing service, each recorded.
void RegisterPkgSupplierPay(db::driver::Connection& conn);
// DURNA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO and DURNA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA.
void RegisterPkgTituloReceber(db::driver::Connection& conn);
// The slip number, updated amount and instalment of a receivable, FORMATA_CODIGO_CEDENTE, RETIRA_ESPACOS
// and EXTENSO.
void RegisterPkgBoleto(db::driver::Connection& conn);
std::string DescricaoSituacaoDocumento(const std::string& situacao, const std::string& tipo);
std::string DescricaoFormaEmissao(long long forma);
// DURNA_MAT.PKG_ITEM_ENTRADA (DIFAL base and value), F_UNIDADE_COMPRA, F_FATOR_CONVERSAO_COMPRA and both
// QUANTIDADE_CONVERTIDA.
void RegisterPkgItemEntrada(db::driver::Connection& conn);
// The DIFAL of an item by its calculation form: "U" single base, "D" double base.
double CalculaBaseDifal(const std::string& forma, double valorMercadoria, double diferencial,
                        double aliquotaOrigem, double aliquotaInterna, int liberaBase, double baseInformada);
double CalculaValorDifal(const std::string& forma, double valorMercadoria, double base, double diferencial,
                         double aliquotaInterna, double aliquotaOrigem);
// DURNA_MAT.PKG_TRIBUTACAO_ENTRADA: a note's tax summary regenerated from its items.
void RegisterPkgTributacaoEntrada(db::driver::Connection& conn);

// DURNA_MAT.ATUALIZA_NOTA_ENTRADA, DURNA_MAT.PKG_NOTA_ENTRADA, DURNA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS,
// DURNA_VEN.PKG_PRODUTO_ORIGEM_COMBUSTIVEL.PRODUTO_TRIBUTACAO_MONOFASICA and
// DURNA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR.
void RegisterPkgNotaEntrada(db::driver::Connection& conn);
// DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO: IBS/CBS of an item and the reform's rule check.
void RegisterPkgReformaTributaria(db::driver::Connection& conn);
// DURNA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_RATEIO_ITENS: a note's discount spread over its supply items.
void RegisterRateioItens(db::driver::Connection& conn);
// DURNA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO and
// DURNA_VEN.PKG_DEVOLUCAO_CLIENTE.ATUALIZAR_NOTA and DURNA_FIN.PROCURA_CONTA_EMPENHO.
void RegisterPkgCustoNota(db::driver::Connection& conn);
// DURNA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE, DURNA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA
// and DURNA.VERIFICA_BLOQUEIO.
void RegisterPkgLoteValidade(db::driver::Connection& conn);
// A retention on a base at a rate, in cents rounded half away from zero.
double RetencaoPrevidencia(double base, double aliquota);
// A title's cost rows from its note or an apportionment table, and occurrence permissions.
void RegisterPkgCustoTitulo(db::driver::Connection& conn);

// The session key of the supply-note flag (PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO).
inline constexpr const char* kSessionNotaSuprimento = "DURNA_MAT.PKG_NOTA_ENTRADA.NOTA_SUPRIMENTO";
bool NotaSuprimento(const db::driver::Connection& conn);

// The session key of the current company (PKG_DURNA.SET_EMPRESA / GET_EMPRESA).
inline constexpr const char* kSessionEmpresa = "DURNA.PKG_DURNA.EMPRESA";

// Translates a database error text: known ORA codes become a Portuguese
// message, any other text comes back unchanged.
std::string TraduzMensagemErro(const std::string& texto);

// The digits of a text; Null when there are none.
rtl::Variant SoNumero(const rtl::Variant& texto);

// One accounting inconsistency waiting in the session.
struct Inconsistencia {
    rtl::Variant codigoEmpresa;
    rtl::Variant data; // Null: the server's date and time when recorded
    std::string chave;
    std::string especie;
    std::string documento;
    std::string descricaoErro;
};

// What the accounting integration calls when it finds an inconsistency.
void RegistraInconsistencia(db::driver::Connection& conn, const Inconsistencia& item);
// The inconsistencies kept in the session (written or not).
std::vector<Inconsistencia> InconsistenciasDaSessao(const db::driver::Connection& conn);

} // namespace hostdb
