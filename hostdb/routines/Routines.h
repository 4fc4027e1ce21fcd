#pragma once
// The host's stored routines, registered on each connection the host opens.
// Their names, arguments and answers are what the module calls; how they
// work inside is ours.
#include <string>
#include <vector>

#include "platform/db/sqlite/Driver.h"
#include "platform/rtl/Variant.h"

namespace hostdb {

// DURNA.PKG_DURNA: current company, edit rights and form permissions.
void RegisterPkgDurna(db::sqlite::Connection& conn);
// DURNA.PKG_ERRO: database error texts in the user's words.
void RegisterPkgErro(db::sqlite::Connection& conn);
// DURNA.SET_NLS_PARAMETERS, DURNA.SO_NUMERO, DURNA.PERMISSAO_EMPRESA.
void RegisterDurnaRoutines(db::sqlite::Connection& conn);
// DURNA_FIS.PKG_INCONSISTENCIA_CONTABIL: inconsistencies found by the accounting integration.
void RegisterPkgInconsistenciaContabil(db::sqlite::Connection& conn);
// DURNA_NFE: situation and emission-form texts of documents and screens.
void RegisterDurnaNfe(db::sqlite::Connection& conn);
// DURNA_NFE.PKG_NOTA_FISCAL (emission form, carrier rule), DURNA_PDV.DATAVIGENCIANOTATECNICA and the
// consumption-tax reform switch.
void RegisterPkgNotaFiscal(db::sqlite::Connection& conn);
// Accounts payable: rates, title amounts and descriptions, supplier situation, the occurrence side effect.
void RegisterDurnaFinPagar(db::sqlite::Connection& conn);
// Storing an occurrence applies its change to the title; installed once the schema is in place.
void InstallOcorrenciaTrigger(db::sqlite::Connection& conn);
// DURNA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO and DURNA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA.
void RegisterPkgTituloReceber(db::sqlite::Connection& conn);
std::string DescricaoSituacaoDocumento(const std::string& situacao, const std::string& tipo);
std::string DescricaoFormaEmissao(long long forma);

// DURNA_MAT.ATUALIZA_NOTA_ENTRADA, DURNA_MAT.PKG_NOTA_ENTRADA, DURNA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS,
// DURNA_VEN.PKG_PRODUTO_ORIGEM_COMBUSTIVEL.PRODUTO_TRIBUTACAO_MONOFASICA and
// DURNA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR.
void RegisterPkgNotaEntrada(db::sqlite::Connection& conn);
// DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO: IBS/CBS of an item and the reform's rule check.
void RegisterPkgReformaTributaria(db::sqlite::Connection& conn);

// The session key of the supply-note flag (PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO).
inline constexpr const char* kSessionNotaSuprimento = "DURNA_MAT.PKG_NOTA_ENTRADA.NOTA_SUPRIMENTO";
bool NotaSuprimento(const db::sqlite::Connection& conn);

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
void RegistraInconsistencia(db::sqlite::Connection& conn, const Inconsistencia& item);
// The inconsistencies kept in the session (written or not).
std::vector<Inconsistencia> InconsistenciasDaSessao(const db::sqlite::Connection& conn);

} // namespace hostdb
