#include "frame/U_DURNA.h"

#include <cctype>

#include "frame/CommonHelpers.h"
#include "platform/db/DBEngine.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

using rtl::Variant;

// ---------------------------------------------------------------- identifier rules

namespace Identificadores {

namespace {

bool Inicial(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool Seguinte(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#';
}

std::string Aparado(const std::string& s) {
    return rtl::Trim(s);
}

// Splits at top-level commas.
std::vector<std::string> Itens(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    int depth = 0;
    for (char c : s) {
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        if (c == ',' && depth == 0) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

std::vector<std::string> Palavras(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!cur.empty())
                out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

bool Simples(const std::string& s) {
    if (s.empty() || !Inicial(s[0]))
        return false;
    for (char c : s)
        if (!Seguinte(c))
            return false;
    return true;
}

// Words that would start another clause or statement inside a column list.
bool Reservada(const std::string& word) {
    static const char* const kWords[] = {"SELECT", "FROM",   "WHERE",    "UNION",  "INTERSECT", "MINUS",
                                         "INSERT", "UPDATE", "DELETE",   "MERGE",  "DROP",      "ALTER",
                                         "CREATE", "GRANT",  "REVOKE",   "BEGIN",  "DECLARE",   "EXECUTE",
                                         "EXEC",   "INTO",   "TRUNCATE", "COMMIT", "ROLLBACK",  "CALL"};
    const std::string upper = rtl::UpperCase(word);
    for (const char* w : kWords)
        if (upper == w)
            return true;
    return false;
}

bool ExpressaoValida(const std::string& e) {
    int depth = 0;
    bool any = false;
    for (size_t i = 0; i < e.size(); ++i) {
        const char c = e[i];
        if (Inicial(c)) {
            size_t j = i;
            while (j < e.size() && Seguinte(e[j]))
                ++j;
            if (Reservada(e.substr(i, j - i)))
                return false;
            i = j - 1;
            any = true;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            any = true;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth < 0)
                return false;
        } else if (c == '|') {
            if (i + 1 >= e.size() || e[i + 1] != '|')
                return false;
            ++i;
        } else if (c == '-' || c == '/') {
            // No comment may start here.
            if (i + 1 < e.size() && (e[i + 1] == '-' || e[i + 1] == '*'))
                return false;
        } else if (c == '.' || c == '*' || c == '+' || c == ',' || c == ' ' || c == '\t') {
        } else {
            return false;
        }
    }
    return depth == 0 && any;
}

} // namespace

bool NomeValido(const std::string& nome) {
    const std::string s = Aparado(nome);
    if (s.empty())
        return false;
    size_t start = 0;
    int parts = 0;
    while (true) {
        size_t dot = s.find('.', start);
        std::string part = s.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!Simples(part))
            return false;
        if (++parts > 3)
            return false;
        if (dot == std::string::npos)
            return true;
        start = dot + 1;
    }
}

bool ListaTabelasValida(const std::string& tabelas) {
    for (const std::string& item : Itens(tabelas)) {
        auto words = Palavras(item);
        if (words.empty() || words.size() > 2 || !NomeValido(words[0]))
            return false;
        if (words.size() == 2 && (!Simples(words[1]) || Reservada(words[1])))
            return false;
    }
    return true;
}

bool ListaColunasValida(const std::string& colunas) {
    for (const std::string& item : Itens(colunas)) {
        if (!ExpressaoValida(item))
            return false;
    }
    return true;
}

bool CondicaoValida(const std::string& condicao) {
    bool quoted = false;
    for (size_t i = 0; i < condicao.size(); ++i) {
        const char c = condicao[i];
        if (c == '\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (c == ';')
            return false;
        if ((c == '-' || c == '/') && i + 1 < condicao.size() && condicao[i + 1] == (c == '-' ? '-' : '*'))
            return false;
    }
    return !quoted;
}

} // namespace Identificadores

// ---------------------------------------------------------------- helpers

namespace {

bool gLogAuditoria = false;

void Exige(bool ok, const std::string& what) {
    if (!ok)
        throw EIdentificadorInvalido(TextosDURNA::kNomeInvalido + what);
}

std::vector<std::string> SelectChave(const std::string& colunas, const std::string& tabela,
                                     const std::string& chave, const std::string& condicao) {
    Exige(Identificadores::ListaColunasValida(colunas), colunas);
    Exige(Identificadores::ListaTabelasValida(tabela), tabela);
    Exige(Identificadores::NomeValido(chave), chave);
    std::vector<std::string> sql{"SELECT " + colunas + " FROM " + tabela + " WHERE " + chave + " = :1"};
    if (!condicao.empty()) {
        Exige(Identificadores::CondicaoValida(condicao), condicao);
        sql.push_back("AND (" + condicao + ")");
    }
    return sql;
}

std::string Substitui(const std::string& texto, const std::string& antigo, const std::string& novo) {
    if (antigo.empty())
        return texto;
    std::string out;
    size_t at = 0;
    while (true) {
        size_t p = texto.find(antigo, at);
        if (p == std::string::npos) {
            out.append(texto, at, std::string::npos);
            return out;
        }
        out.append(texto, at, p - at);
        out += novo;
        at = p + antigo.size();
    }
}

} // namespace

Variant PrimeiroValor(db::TQuery& q) {
    q.Open();
    Variant v = q.IsEmpty() ? Variant() : q.Fields()[0]->Value();
    q.Close();
    return v;
}

namespace {
void LigaValoresCondicao(db::TQuery& q, const TValoresCondicao& valores) {
    for (const auto& [nome, valor] : valores)
        q.ParamByName(nome).SetValue(valor);
}
} // namespace

rtl::Variant BuscaValor(const std::string& Tabela, const std::string& Campo, const std::string& CampoChave,
                        const std::string& Condicao, const rtl::Variant& ValorChave,
                        const TValoresCondicao& ValoresCondicao) {
    auto q = NewQuery(SelectChave(Campo, Tabela, CampoChave, Condicao));
    q->ParamByName("1").SetAsString(ValorChave.AsString());
    LigaValoresCondicao(*q, ValoresCondicao);
    return PrimeiroValor(*q);
}

std::unique_ptr<db::TParams> BuscaRegistro(const std::string& Tabela, const std::string& Campos,
                                           const std::string& CampoChave, const std::string& Condicao,
                                           const rtl::Variant& ValorChave,
                                           const TValoresCondicao& ValoresCondicao) {
    auto q = NewQuery(SelectChave(Campos, Tabela, CampoChave, Condicao));
    q->ParamByName("1").SetValue(ValorChave);
    LigaValoresCondicao(*q, ValoresCondicao);
    q->Open();
    if (q->IsEmpty())
        return nullptr;
    auto params = std::make_unique<db::TParams>();
    for (db::TField* f : q->Fields()) {
        db::TParam& p = params->CreateParam(f->DataType(), f->FieldName(), db::ptInputOutput);
        p.SetValue(Variant(f->IsNull() ? std::string() : f->AsString()));
        p.SetDataType(f->DataType());
    }
    q->Close();
    return params;
}

rtl::Variant ValorConfig(const std::string& Campo) {
    Exige(Identificadores::NomeValido(Campo), Campo);
    auto q = NewQuery({"SELECT " + Campo + " FROM DURNA.CONFIG_DURNA"});
    return PrimeiroValor(*q);
}

rtl::Variant EmpresaAtual() {
    auto q = NewQuery({"select DURNA.PKG_DURNA.Get_Empresa EMPRESA from dual"});
    Variant v = PrimeiroValor(*q);
    return v.IsNull() ? v : Variant(static_cast<long long>(v.AsInteger()));
}

std::string UsuarioBanco() {
    auto q = NewQuery({"select USER \"USER\" from dual"});
    return PrimeiroValor(*q).AsString();
}

int64_t CodigoUsuarioBanco() {
    auto q = NewQuery({"select CODIGO_USUARIO CODIGO_USER from DURNA.USUARIO where USUARIO = USER"});
    Variant v = PrimeiroValor(*q);
    return v.IsNull() ? 0 : v.AsInteger();
}

std::string NomeBaseDados() {
    auto q = NewQuery({"select UPPER(min(name)) NAME from DURNA.parameters"});
    return PrimeiroValor(*q).AsString();
}

std::string NomeEmpresa(double CodigoEmpresa) {
    if (CodigoEmpresa <= 0)
        return TextosDURNA::kTodas;
    auto q = NewQuery({"select RAZAO_SOCIAL NOME from DURNA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"});
    q->ParamByName("empresa").SetAsFloat(CodigoEmpresa);
    return rtl::AnsiUpperCase(PrimeiroValor(*q).AsString());
}

std::optional<std::string> LogotipoEmpresa() {
    try {
        auto q = NewQuery({"SELECT LOGOTIPO FROM DURNA_FIS.EMPRESA",
                           " WHERE CODIGO_EMPRESA = DURNA.PKG_DURNA.GET_EMPRESA"});
        Variant v = PrimeiroValor(*q);
        if (v.IsNull())
            return std::nullopt;
        return v.AsString();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void CarregaLogotipoEmpresa(report::TQRImage& Imagem) {
    if (!Imagem.Enabled || Imagem.Tag != 0)
        return;
    Imagem.Tag = 1;
    try {
        if (auto logo = LogotipoEmpresa())
            Imagem.Picture = *logo;
    } catch (const std::exception&) {
        // A logo that cannot be read leaves the place empty.
    }
}

std::string RamoAtividadeEmpresa(double CodigoEmpresa) {
    auto q = NewQuery(
        {"SELECT RAMO_ATIVIDADE FROM DURNA_FIS.EMPRESA ", " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "});
    q->ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
    return PrimeiroValor(*q).AsString();
}

int EntidadeAtiva(double IdEntidade) {
    auto q = NewQuery({"select ativa from DURNA_VEN.entidade where id_entidade = :id_entidade"});
    q->ParamByName("id_entidade").SetAsFloat(IdEntidade);
    Variant v = PrimeiroValor(*q);
    return v.IsNull() ? 0 : static_cast<int>(v.AsInteger());
}

rtl::TDateTime DataHoraServidor() {
    auto q = NewQuery({"SELECT SYSDATE Data FROM DUAL"});
    return PrimeiroValor(*q).AsDateTime();
}

double ProximoSequencial(const std::string& Sequencia) {
    const std::string nome = rtl::Trim(Sequencia);
    Exige(Identificadores::NomeValido(nome), nome);
    try {
        auto q = NewQuery({"SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL"});
        return PrimeiroValor(*q).AsFloat();
    } catch (const std::exception&) {
        throw rtl::Exception(TextosDURNA::kSequenciaPrefixo + nome + TextosDURNA::kSequenciaSufixo);
    }
}

void LimpaClausulaIn(int Chave) {
    auto q = NewQuery({"DELETE DURNA.CLAUSULA_IN WHERE CHAVE = :Chave"});
    q->ParamByName("Chave").SetAsInteger(Chave);
    q->ExecSQL();
}

void InsereClausulaIn(int Chave, const rtl::Variant& Valor) {
    std::string coluna;
    Variant dado = Valor;
    switch (Valor.Type()) {
    case rtl::VarType::Integer:
    case rtl::VarType::Real:
        coluna = "NUMERO ) ";
        break;
    case rtl::VarType::DateTime:
        coluna = "DATA )";
        // The short date format keeps the day only.
        dado = Variant::DateTime(rtl::DateOf(Valor.AsDateTime()));
        break;
    case rtl::VarType::String:
        coluna = "CARACTER ) ";
        break;
    default:
        throw rtl::Exception(TextosDURNA::kTipoInvalido);
    }
    auto q = NewQuery({"INSERT INTO DURNA.CLAUSULA_IN ( CHAVE , ", coluna, "VALUES ( :CHAVE , :DADOS )"});
    q->ParamByName("CHAVE").SetAsInteger(Chave);
    q->ParamByName("DADOS").SetValue(dado);
    q->ExecSQL();
}

void HabilitaLogAuditoria() {
    gLogAuditoria = true;
}

bool LogAuditoriaHabilitado() {
    return gLogAuditoria;
}

void DesabilitaLogAuditoria() {
    gLogAuditoria = false;
}

void GravaLogAuditoria(std::string& Log, const std::string& Acao, const std::string& NomeForm) {
    Variant ativa = ValorConfig("ativa_log_auditoria");
    if (ativa.IsNull() || !ativa.IsNumeric() || ativa.AsFloat() != 0)
        return;
    if (UsuarioBanco() == "DURNA" || !gLogAuditoria)
        return;
    auto q = NewQuery({"begin", " begin",
                       "  insert into DURNA.LOG_DURNA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)",
                       "    values (USER, sysdate, :form, :action, :log ); ", "  commit;",
                       " EXCEPTION WHEN others THEN", "   null;", " end;", "end;"});
    q->ParamByName("form").SetAsString(NomeForm);
    q->ParamByName("action").SetAsString(Acao);
    q->ParamByName("log").SetAsString(Log);
    q->ExecSQL();
}

bool TemPermissao(const std::string& Acao, const std::string& NomeForm) {
    auto q = NewQuery({"select DURNA.PKG_DURNA.TEM_PERMISSAO(:acao, :form) PERMITIDO from dual"});
    q->ParamByName("acao").SetAsString(Acao);
    q->ParamByName("form").SetAsString(NomeForm);
    Variant v = PrimeiroValor(*q);
    return !v.IsNull() && v.AsInteger(0) == 1;
}

std::string LeParametrosSessaoBDE(std::string& Resultado) {
    std::string linhas;
    {
        auto q = NewQuery({"select * from DURNA.DURNA_SESSION where name like '*BDE*%' order by n_value"});
        q->Open();
        while (!q->Eof()) {
            linhas += Substitui(q->FieldByName("name")->AsString(), "*BDE*", "") + "=" +
                      q->FieldByName("c_value")->AsString() + "\n";
            q->Next();
        }
        q->Close();
    }
    auto d = NewQuery({"delete DURNA.DURNA_SESSION where name like '*BDE*%'"});
    d->ExecSQL();
    Resultado = linhas;
    return linhas;
}

std::string TraduzMensagemErro(const std::string& Mensagem) {
    auto q = NewQuery({"select DURNA.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual"});
    q->ParamByName("mensagem").SetAsString(Mensagem);
    const std::string traduzida = PrimeiroValor(*q).AsString();
    return rtl::Trim(traduzida).empty() ? Mensagem : traduzida;
}

bool ExisteRecursoIntegracao(const std::string& NomeApi, const std::string& NomeRecurso) {
    auto q = NewQuery({"select count(1) QTD from DURNA_MAT.integracao_api a",
                       " join DURNA_MAT.integracao_recurso r on r.id_integracao_api = a.id_integracao_api",
                       " where upper(r.nome_recurso) = upper(:recurso)",
                       "   and upper(a.nome) like '%' || upper(:api) || '%'", "   and a.url is not null"});
    q->ParamByName("recurso").SetAsString(NomeRecurso);
    q->ParamByName("api").SetAsString(NomeApi);
    return PrimeiroValor(*q).AsInteger(0) > 0;
}

bool RegistroAlterado(db::TDataSet* Consulta) {
    if (!Consulta || !Consulta->Active() || Consulta->IsEmpty())
        return false;
    const db::TDataSetState state = Consulta->State();
    if (state != db::dsEdit && state != db::dsInsert)
        return false;
    for (db::TField* f : Consulta->Fields()) {
        if (f->IsBlob()) {
            auto* blob = dynamic_cast<db::TBlobField*>(f);
            if (blob && blob->Modified())
                return true;
            continue;
        }
        if (state == db::dsEdit && f->Value().AsString() != f->OldValue().AsString())
            return true;
        if (state == db::dsInsert && !f->IsNull())
            return true;
    }
    return false;
}

db::TQuery* AbreConsulta(std::unique_ptr<db::TQuery>& Consulta, const std::string& SQL) {
    Consulta = std::make_unique<db::TQuery>(nullptr);
    Consulta->SetDatabaseName("data_base");
    Consulta->SQL().SetText(SQL);
    Consulta->Open();
    return Consulta.get();
}

void FechaConsultas(rtl::TComponent* Form) {
    if (!Form)
        return;
    for (rtl::TComponent* c : Form->Components())
        if (auto* q = dynamic_cast<db::TSQLDataSet*>(c); q && q->Active())
            q->Close();
}

void SubstituiTextoSQL(db::TSQLDataSet* Consulta, const std::string& Antigo, const std::string& Novo) {
    if (!Consulta)
        return;
    rtl::TStringList& sql = Consulta->SQL();
    std::vector<std::string> linhas = sql.ToVector();
    for (auto& l : linhas)
        l = Substitui(l, Antigo, Novo);
    sql.BeginUpdate();
    sql.Clear();
    for (const auto& l : linhas)
        sql.Add(l);
    sql.EndUpdate();
}

std::string AtivaBlocosTexto(const std::string& Texto, const std::vector<std::string>& Blocos, bool Ativa) {
    std::string texto = Texto;
    for (const std::string& x : Blocos) {
        const std::string inativoAbre = "/*" + x + "(R)", inativoFecha = x + "(R)*/";
        const std::string ativoAbre = "/*" + x + "(I)*/", ativoFecha = "/*" + x + "(F)*/";
        const std::string& abre = Ativa ? inativoAbre : ativoAbre;
        const std::string& fecha = Ativa ? inativoFecha : ativoFecha;
        const std::string& novoAbre = Ativa ? ativoAbre : inativoAbre;
        const std::string& novoFecha = Ativa ? ativoFecha : inativoFecha;
        while (true) {
            const size_t a = texto.find(abre);
            if (a == std::string::npos)
                break;
            const size_t f = texto.find(fecha, a + abre.size());
            if (f == std::string::npos)
                break;
            const size_t fim = f + fecha.size();
            std::string trecho = texto.substr(a, fim - a);
            trecho = Substitui(trecho, abre, novoAbre);
            trecho = Substitui(trecho, fecha, novoFecha);
            trecho = Ativa ? Substitui(trecho, "::", ":") : Substitui(trecho, ":", "::");
            texto = texto.substr(0, a) + trecho + texto.substr(fim);
        }
    }
    return texto;
}

void AtivaBlocosSQL(db::TSQLDataSet* Consulta, const std::vector<std::string>& Blocos, bool Ativa) {
    if (!Consulta)
        return;
    Consulta->SQL().SetText(AtivaBlocosTexto(Consulta->SQL().Text(), Blocos, Ativa));
}
