#pragma once
// The slip window's SQL: the two texts of the slip query, its parameter and lookup queries, the stored
// slips and the slip e-mail's data.
#include <string>

// Read by FormCreate into sql_boleto_laser and sql_boleto_avulso; both carry the blocks CRITERIO-00
// (titles under key 10) and CRITERIO-01 (notes under key 9).
const std::string& SqlBoletoLaser();
const std::string& SqlBoletoAvulso();

extern const char* const kSqlParametros;
extern const char* const kSqlParametrosFinanceiro;
extern const char* const kSqlParametrosCobranca;
extern const char* const kSqlDadosCedente;
extern const char* const kSqlObservacaoBanco;
extern const char* const kSqlAgenciaBoleto;
extern const char* const kSqlConfiguracao;
extern const char* const kSqlExisteBoleto;
extern const char* const kSqlBoletoGravado;
extern const char* const kSqlInsereBoleto;
extern const char* const kSqlAtualizaTitulo;
extern const char* const kSqlAtualizaSerasa;
extern const char* const kSqlGeraNossoNumero;
extern const char* const kSqlModoEmissao;
extern const char* const kSqlEmailBoletoEmpresa;
extern const char* const kSqlDadosEmail;
extern const char* const kSqlEmailsEntidade;
extern const char* const kSqlNotaDoTitulo;
extern const char* const kSqlDuplicata;
