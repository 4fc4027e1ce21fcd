/*
 * Gives the receipt routines one shared database connection and the small lookups they make
 * through it. The queries reach it through ConexaoPDV, which takes it from the global
 * DM_PontoVenda, so that pointer and its FDConnection must be set before any lookup runs. Each
 * lookup is a single-value query, run anew on every call.
 */
#include "edoc/nfce/U_CupomRotinas.h"

#include "platform/rtl/SysUtils.h"

TDM_PontoVenda* DM_PontoVenda = nullptr;

// FDConnection may point to a connection set from elsewhere, so it is cleared only when it is the
// one propria_ is about to free.
TDM_PontoVenda::~TDM_PontoVenda() {
    if (propria_ && FDConnection == propria_.get())
        FDConnection = nullptr;
}

// The new connection stays in a local until Open succeeds: if Open throws, propria_ and
// FDConnection keep their previous values.
void TDM_PontoVenda::ConectarAoLadoDe(db::TCustomConnection& dataBase) {
    auto conexao = std::make_unique<db::TFDConnection>(nullptr);
    conexao->ConnectionName = "PontoVenda";
    conexao->LoginPrompt = false;
    conexao->SetSiblingOf(&dataBase);
    conexao->Open();
    propria_ = std::move(conexao);
    FDConnection = propria_.get();
}

// Joins a transaction already open instead of nesting, so one commit or rollback ends the work of
// every caller that joined. Without a connection this throws, while the commit and rollback below
// do nothing.
void TDM_PontoVenda::IniciaTransacaoFD() {
    if (!ConexaoPDV().InTransaction())
        ConexaoPDV().StartTransaction();
}

void TDM_PontoVenda::ConfirmaTransacaoFD() {
    if (TransacaoAtivaFD())
        FDConnection->Commit();
}

void TDM_PontoVenda::DesfazTransacaoFD() {
    if (TransacaoAtivaFD())
        FDConnection->Rollback();
}

bool TDM_PontoVenda::TransacaoAtivaFD() const {
    return FDConnection && FDConnection->Connected() && FDConnection->InTransaction();
}

db::TFDConnection& ConexaoPDV() {
    if (!DM_PontoVenda || !DM_PontoVenda->FDConnection)
        throw rtl::Exception(TextosCupom::kSemConexaoPDV);
    return *DM_PontoVenda->FDConnection;
}

// Uses the database server's clock, not the workstation's.
rtl::TDateTime DataHoraServidorPDV() {
    return ConexaoPDV().ExecSQLScalar("SELECT SYSDATE FROM DUAL").AsDateTime();
}

double empresaDoCupom(double id_cupom) {
    return ConexaoPDV()
        .ExecSQLScalar("SELECT C.CODIGO_EMPRESA FROM DURNA_PDV.CUPOM C WHERE C.ID_CUPOM = :ID_CUPOM",
                       {rtl::Variant(id_cupom)})
        .AsFloat(0);
}

// The inner join yields no row for a receipt without a model id.
std::string modeloDocumentoCupom(double id_cupom) {
    return ConexaoPDV()
        .ExecSQLScalar("SELECT M.CODIGO FROM DURNA_PDV.CUPOM C"
                       " JOIN DURNA_PDV.MODELO_DOCUMENTO_EFD M"
                       " ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD"
                       " WHERE C.ID_CUPOM = :ID_CUPOM",
                       {rtl::Variant(id_cupom)})
        .AsString();
}

double categoriaPedidoCupom(double id_cupom) {
    return ConexaoPDV()
        .ExecSQLScalar(
            "SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO FROM DURNA_PDV.CUPOM C WHERE C.ID_CUPOM = :ID_CUPOM",
            {rtl::Variant(id_cupom)})
        .AsFloat(0);
}

std::string cnpjIntermediadorCategoria(double categoria) {
    return ConexaoPDV()
        .ExecSQLScalar("SELECT CP.CNPJ_INTERMEDIADOR FROM DURNA_PDV.CATEGORIA_PEDIDO CP"
                       " WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA",
                       {rtl::Variant(categoria)})
        .AsString();
}

std::string identificacaoPerfilCategoria(double categoria) {
    return ConexaoPDV()
        .ExecSQLScalar("SELECT CP.IDENTIFICACAO_PERFIL FROM DURNA_PDV.CATEGORIA_PEDIDO CP"
                       " WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA",
                       {rtl::Variant(categoria)})
        .AsString();
}

rtl::TDateTime dataVigenciaNotaTecnicaPDV(const std::string& codigo, const std::string& modelo,
                                          const std::string& ambiente, double versao, double empresa) {
    // Values are listed in placeholder order, which differs from the parameter order: empresa
    // comes second, versao before ambiente.
    return ConexaoPDV()
        .ExecSQLScalar("SELECT DURNA_PDV.DATAVIGENCIANOTATECNICA(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO,"
                       " :VERSAO, :AMBIENTE) DATA_VIGENCIA FROM DUAL",
                       {rtl::Variant(codigo), rtl::Variant(empresa), rtl::Variant(modelo),
                        rtl::Variant(versao), rtl::Variant(ambiente)})
        .AsDateTime();
}
