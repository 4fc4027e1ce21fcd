#pragma once
// The statements of the document-model engine and of the e-document documents dialog.
#include <string>

namespace ImprimeDocumentoSQL {

// The models available to the session's user (lookup dialog): code and description.
extern const char* const ModelosUsuario;
// BuscaValor's tables and condition for a model of the user's groups.
extern const char* const TabelasModelo;
extern const char* const CondicaoModelo;
// The shown parameters of a model (:ID_MODELO_DOCUMENTO), with the model's TIPO as TIPO_MODELO.
extern const char* const Parametros;
// Every column of the model (:ID_MODELO_DOCUMENTO).
extern const char* const Reports;
// The model's data queries, masters first (:ID_MODELO_DOCUMENTO): id, NOME, COMANDO_SQL, NOME_MASTER.
extern const char* const Consultas;
// Every parameter row of the model, internal ones included (:ID_MODELO_DOCUMENTO).
extern const char* const TodosParametros;
// The model's top-level data queries (:ID_MODELO_DOCUMENTO): NOME.
extern const char* const ConsultasPrincipais;
// The lookup SQL of a parameter (:ID_MODELO_DOCUMENTO, :NOME compared without case).
extern const char* const ComandoPesquisa;
// The lookup SQL wrapped to find the typed value in its first column, whose quoted name is given; the value
// is the parameter :VALOR.
std::string PesquisaPorValor(const std::string& comando, const std::string& colunaCitada);

// The documents of the CT-e under key 16 (contract, declarations, freight letter, fuelling), by CT-e and
// kind.
extern const char* const DocumentosCTe;

} // namespace ImprimeDocumentoSQL
