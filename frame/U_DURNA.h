#pragma once
// The module's global helper routines: database services on the shared connection "Data_Base".
// Every routine that runs SQL uses a short-lived query of its own, binds values by name and frees the
// query before returning. Table, column and sequence names come from code; they are checked against
// the identifier rules below and anything else is refused with EIdentificadorInvalido.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/CommonHelpers.h"
#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_Controles.h"
#include "frame/U_DURNA_Fiscal.h"
#include "frame/U_DURNA_Records.h"
#include "frame/U_DURNA_Textos.h"
#include "frame/U_DURNA_Transacoes.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/Variant.h"

namespace report {
class TQRImage;
}

// A name or column expression that a helper would splice into SQL and that does not follow the rules.
class EIdentificadorInvalido : public rtl::Exception {
public:
    using rtl::Exception::Exception;
    const char* ClassName() const override { return "EIdentificadorInvalido"; }
};

namespace Identificadores {
// NAME or SCHEMA.NAME[.NAME]: letters, digits, '_', '$', '#', starting with a letter or '_'.
bool NomeValido(const std::string& nome);
// Comma-separated tables, each a name optionally followed by an alias.
bool ListaTabelasValida(const std::string& tabelas);
// Comma-separated column expressions: names, numbers, '*', parentheses, commas and + - / ||, with an
// optional alias; no literals, comments, statement breaks or SQL keywords that start another clause.
bool ListaColunasValida(const std::string& colunas);
// A condition written by code: anything but a statement break or a comment outside its string literals.
bool CondicaoValida(const std::string& condicao);
} // namespace Identificadores

// Opens the query, answers the first column of the first row (Null when none) and closes it.
rtl::Variant PrimeiroValor(db::TQuery& q);

// Values for named parameters of the extra condition (a user, supplier or bank the condition compares with),
// so that nothing outside the code is written into its text.
using TValoresCondicao = std::vector<std::pair<std::string, rtl::Variant>>;

rtl::Variant BuscaValor(const std::string& Tabela, const std::string& Campo, const std::string& CampoChave,
                        const std::string& Condicao, const rtl::Variant& ValorChave,
                        const TValoresCondicao& ValoresCondicao = {});
// One input-output parameter per column, named and typed like it, holding its text; nullptr when no row.
std::unique_ptr<db::TParams> BuscaRegistro(const std::string& Tabela, const std::string& Campos,
                                           const std::string& CampoChave, const std::string& Condicao,
                                           const rtl::Variant& ValorChave,
                                           const TValoresCondicao& ValoresCondicao = {});
rtl::Variant ValorConfig(const std::string& Campo);
rtl::Variant EmpresaAtual();
std::string UsuarioBanco();
int64_t CodigoUsuarioBanco();
std::string NomeBaseDados();
std::string NomeEmpresa(double CodigoEmpresa);
// The current company's logo as stored (image bytes); nullopt when there is none or on any error.
std::optional<std::string> LogotipoEmpresa();
// The company logo on a report image that is shown and not loaded yet (its Tag marks it loaded); a logo
// that cannot be read leaves it empty.
void CarregaLogotipoEmpresa(report::TQRImage& Imagem);
std::string RamoAtividadeEmpresa(double CodigoEmpresa);
int EntidadeAtiva(double IdEntidade);
rtl::TDateTime DataHoraServidor();
double ProximoSequencial(const std::string& Sequencia);
void LimpaClausulaIn(int Chave);
void InsereClausulaIn(int Chave, const rtl::Variant& Valor);

// Set by the creation of any list window; audit rows are written only from then on.
void HabilitaLogAuditoria();
bool LogAuditoriaHabilitado();
// The module's unload: no list window exists any more.
void DesabilitaLogAuditoria();
void GravaLogAuditoria(std::string& Log, const std::string& Acao, const std::string& NomeForm);
bool TemPermissao(const std::string& Acao, const std::string& NomeForm);

// Reads and deletes the parameters the host left in DURNA.DURNA_SESSION: one "NAME=value" line each,
// ended by a line break, in n_value order. Resultado receives the same text.
std::string LeParametrosSessaoBDE(std::string& Resultado);
std::string TraduzMensagemErro(const std::string& Mensagem);
bool ExisteRecursoIntegracao(const std::string& NomeApi, const std::string& NomeRecurso);

bool RegistroAlterado(db::TDataSet* Consulta);
// A new open query on "Data_Base", also left in Consulta (which owns it).
db::TQuery* AbreConsulta(std::unique_ptr<db::TQuery>& Consulta, const std::string& SQL);
void FechaConsultas(rtl::TComponent* Form);
void SubstituiTextoSQL(db::TSQLDataSet* Consulta, const std::string& Antigo, const std::string& Novo);

// Optional blocks: inactive "/*X(R)" … "X(R)*/" (parameters written "::"), active "/*X(I)*/" … "/*X(F)*/".
std::string AtivaBlocosTexto(const std::string& Texto, const std::vector<std::string>& Blocos, bool Ativa);
void AtivaBlocosSQL(db::TSQLDataSet* Consulta, const std::vector<std::string>& Blocos, bool Ativa);

// The texts these helpers raise, and those that forms of several subsystems show alike.
namespace TextosDURNA {
inline constexpr const char* kFuncaoIndisponivel = "Esta função não está disponível nesta versão.";
inline constexpr const char* kTipoInvalido = "Tipo de dado inválido!";
inline constexpr const char* kSequenciaPrefixo = "Sequence ";
inline constexpr const char* kSequenciaSufixo = " não existe!";
inline constexpr const char* kTodas = "<Todas>";
inline constexpr const char* kNomeInvalido = "Nome inválido para uso em SQL: ";
} // namespace TextosDURNA
