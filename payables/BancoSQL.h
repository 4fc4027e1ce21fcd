#pragma once
// The bank register's statements and the lookups its windows make: the bank list, the slip
// homologation that locks a bank's identity, the bar-code types and their layouts, the column check
// of a layout row in the data dictionary and the copy of a type to another bank.
#include <string>

namespace db {
class TQuery;
}

namespace BancoSQL {

// Q_Banco: every column of the bank with its current account's number and name, for the base list's
// sorting and filtering; UpdateSQL1 addresses the row by OLD_CODIGO_BANCO and stores 1 for an empty
// NUMERO_INICIAL_REMESSA_PAGFOR.
const std::string& Banco();
const std::string& InsereBanco();
const std::string& AtualizaBanco();
const std::string& ExcluiBanco();

// The bank's bar-code types (:CODIGO_BANCO) and their update statements.
const std::string& TiposCodBar();
const std::string& InsereTipoCodBar();
const std::string& AtualizaTipoCodBar();
const std::string& ExcluiTipoCodBar();

// Q_Config_Boleto: the type's layout (:ID_TIPO_CODBAR) by TIPO and ORDEM, and its update statements.
const std::string& ConfigBoleto();
const std::string& InsereConfigBoleto();
const std::string& AtualizaConfigBoleto();
const std::string& ExcluiConfigBoleto();

// Q_ProdutoFinanceiro: the bank's financial products (:CODIGO_BANCO); links are inserted and deleted by
// their key, never changed. ProdutosDisponiveis: the products the bank :CODIGO_BANCO does not have yet.
const std::string& ProdutosFinanceiros();
const std::string& InsereProdutoFinanceiro();
const std::string& ExcluiProdutoFinanceiro();
const std::string& ProdutosDisponiveis();

// The column names of the payment-instruction table, for the lookup of the field window.
const std::string& ColunasModalidade();

// Q_ExecCopia: the type :id_tipo_codbar_origem and its layout copied to :Codigo_Banco_Destino.
const std::string& CopiaTipoCodBar();

// The bank histories of a movement kind for the lookup: this text, the kind's letter, then
// PesquisaHistoricoFim.
const std::string& PesquisaHistorico();

// The end of the histories' lookup, after the kind's letter (:wordsearch).
const std::string& PesquisaHistoricoFim();

// Bank histories of the code and movement kind (:codigo, :tipo).
const std::string& HistoricoDoTipo();

// The layout rows of a bar-code type (:ID_TIPO_CODBAR).
const std::string& ExcluiLinhasTipoCodBar();

// The banks by name for the copy's destination lookup (:wordsearch).
const std::string& PesquisaBancoDestino();

// The year's lengths of a cheque position: four or two characters.
const std::string& CaracteresAno();
} // namespace BancoSQL

// A bank with an account, or a correspondent account of one, whose slips are homologated.
bool BancoPossuiHomologacao(double codigoBanco);
// Whether the bank has a default bar-code type other than idTipoCodBar.
bool ExisteTipoPadrao(double codigoBanco, double idTipoCodBar);
// One more than the highest ORDEM of the type's rows of that TIPO; 1 when there is none.
double ProximaOrdemConfigBoleto(double idTipoCodBar, double tipo);
// Whether a layout row may name the column: one of the payment-instruction table's in the data
// dictionary, and none of the row's keys or its paying bank. A failed lookup answers false.
bool CampoConfigBoletoValido(const std::string& nomeCampo);
// Runs the copy statement (holding BancoSQL::CopiaTipoCodBar) in a transaction of its database unless one
// is open; an error rolls back and is raised.
void CopiaTipoCodBar(db::TQuery& Q_ExecCopia, double idTipoCodBarOrigem, double codigoBancoDestino);

// The bank's histories: list, insert, update and delete by key (:CODIGO_BANCO).
namespace HistoricoConciliacaoSQL {
extern const char* const Lista;
extern const char* const Insere;
extern const char* const Atualiza;
extern const char* const Exclui;
} // namespace HistoricoConciliacaoSQL
