#include "notes/CustoContabil.h"

#include "frame/U_DURNA.h"
#include "notes/NotasEntradaDetalheSQL.h"

using rtl::Variant;

namespace CustoContabil {

namespace {

// The account belongs to the company or to a company of which it is a branch.
constexpr const char* kDaEmpresa =
    "   AND (cc.codigo_empresa = :codigo_empresa\n"
    "        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM DURNA_FIS.FILIAL f\n"
    "                                  WHERE f.codigo_empresa_filial = :codigo_empresa))\n";
constexpr const char* kFolha =
    "   AND DURNA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(cc.codigo_conta_contabil) = 0\n";
// The connected user's employee row grants the cost object `coluna`.
std::string Concedido(const std::string& coluna) {
    return "   AND EXISTS (SELECT 1 FROM DURNA_GER.OBJETO_CUSTO_FUNCIONARIO ocf\n"
           "                 JOIN DURNA_RH.FUNCIONARIO fu ON fu.id_funcionario = ocf.id_funcionario\n"
           "                WHERE fu.username = USER AND ocf.codigo_objeto_custo = " +
           coluna + ")\n";
}

bool Existe(const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> params) {
    auto q = NewQuery({sql});
    for (const auto& [nome, valor] : params)
        if (db::TParam* p = q->Params().FindParam(nome))
            p->SetValue(valor);
    q->Open();
    return !q->IsEmpty();
}

} // namespace

TObjetoPelaConta ObjetoPelaConta(db::TDataSet& conta) {
    const int64_t centro = ColunaConta(conta, "possui_centro_custo").AsInteger(0);
    if (centro == 1 && ColunaConta(conta, "possui_objeto_custo").AsInteger(0) == 1)
        return TObjetoPelaConta::Fixo;
    return centro != 0 ? TObjetoPelaConta::Livre : TObjetoPelaConta::Nenhum;
}

Variant ColunaConta(db::TDataSet& conta, const char* nome) {
    return conta.Active() && !conta.IsEmpty() ? conta.FieldByName(nome)->Value() : Variant();
}

std::string ContaDoEmpenho() {
    return std::string(NotasEntradaDetalheSQL::ContaContabil) + "\n" +
           "   AND DURNA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0";
}

std::string ContaDoEmpenhoSeparado() {
    return "SELECT /*PRG# 6774*/ cc.conta, cc.codigo_conta_contabil, cc.descricao, 1 ordem\n"
           "  FROM DURNA_GER.EMPENHO e\n"
           "  JOIN DURNA_FIS.CONTA_CONTABIL cc ON cc.codigo_conta_contabil = e.codigo_conta_contabil\n"
           " WHERE e.codigo_empenho = :codigo_empenho\n"
           "UNION\n"
           "SELECT cc.conta, cc.codigo_conta_contabil, cc.descricao, 2 ordem\n"
           "  FROM DURNA_GER.EMPENHO e\n"
           "  JOIN DURNA_GER.EMPENHO_CONTA ec ON ec.codigo_empenho = e.codigo_empenho\n"
           "  JOIN DURNA_FIS.CONTA_CONTABIL cc ON cc.codigo_conta_contabil = ec.codigo_conta_contabil\n"
           " WHERE e.codigo_empenho = :codigo_empenho AND e.codigo_conta_contabil IS NULL\n"
           "   AND ec.codigo_empresa = :codigo_empresa AND ec.codigo_objeto_custo = :codigo_objeto_custo\n"
           "UNION\n"
           "SELECT cc.conta, cc.codigo_conta_contabil, cc.descricao, 3 ordem\n"
           "  FROM DURNA_FIS.CONTA_CONTABIL cc\n"
           " WHERE cc.conta = :codigo_empenho\n"
           " ORDER BY 4, 2";
}

std::string Empenhos(bool unificado, bool porCodigo) {
    std::string s = "SELECT /*PRG# 6774*/ DISTINCT e.descricao \"Descrição\", e.codigo_empenho ";
    s += unificado ? "\"Conta Contábil\"\n" : "\"Código Empenho\"\n";
    s += "  FROM DURNA_GER.EMPENHO e\n"
         "  JOIN DURNA_GER.GRUPO_EMPENHO g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho\n";
    s += unificado ? "  JOIN DURNA_FIS.CONTA_CONTABIL cc ON cc.conta = e.codigo_empenho\n"
                   : "  JOIN DURNA_GER.EMPENHO_CONTA ec ON ec.codigo_empenho = e.codigo_empenho\n";
    s += " WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND g.tipo IN ('D', 'I')\n";
    if (unificado)
        s += std::string(kDaEmpresa) + kFolha;
    else
        s += "   AND ec.codigo_empresa = :codigo_empresa\n" + Concedido("ec.codigo_objeto_custo");
    if (porCodigo)
        s += "   AND e.codigo_empenho = :codigo_empenho\n";
    return s;
}

std::string ObjetosCusto(bool separado, bool porConta, bool ativo, bool porCodigo) {
    std::string s = "SELECT /*PRG# 6774*/ o.descricao \"Descrição\", o.codigo_objeto_custo \"Código\"";
    s += ativo ? ", o.ativo \"Ativo\"\n" : "\n";
    s += "  FROM DURNA_GER.OBJETO_CUSTO o\n WHERE 1 = 1\n";
    if (!ativo)
        s += "   AND o.ativo = 1\n";
    s += Concedido("o.codigo_objeto_custo");
    if (separado)
        s += "   AND EXISTS (SELECT 1 FROM DURNA_GER.EMPENHO_CONTA ec\n"
             "                WHERE ec.codigo_objeto_custo = o.codigo_objeto_custo\n"
             "                  AND ec.codigo_empenho = :codigo_empenho\n"
             "                  AND ec.codigo_empresa = :codigo_empresa)\n";
    if (porConta)
        s += "   AND EXISTS (SELECT 1 FROM DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO co\n"
             "                WHERE co.codigo_objeto_custo = o.codigo_objeto_custo\n"
             "                  AND co.codigo_conta_contabil = :codigo_conta_contabil)\n";
    if (porCodigo)
        s += "   AND o.codigo_objeto_custo = :codigo_objeto_custo\n";
    return s;
}

bool ParPermitido(bool unificado, const Variant& empenho, const Variant& objeto, const Variant& empresa) {
    std::string s = "SELECT /*PRG# 6774*/ 1 FROM DURNA_GER.OBJETO_CUSTO o\n";
    if (unificado)
        s += "  JOIN DURNA_FIS.CONTA_CONTABIL cc ON cc.conta = :codigo_empenho\n"
             " WHERE o.codigo_objeto_custo = :codigo_objeto_custo AND o.ativo = 1\n" +
             std::string(kDaEmpresa) + kFolha;
    else
        s += "  JOIN DURNA_GER.EMPENHO_CONTA ec ON ec.codigo_objeto_custo = o.codigo_objeto_custo\n"
             " WHERE o.codigo_objeto_custo = :codigo_objeto_custo\n"
             "   AND ec.codigo_empenho = :codigo_empenho AND ec.codigo_empresa = :codigo_empresa\n";
    s += Concedido("o.codigo_objeto_custo");
    return Existe(
        s, {{"codigo_empenho", empenho}, {"codigo_objeto_custo", objeto}, {"codigo_empresa", empresa}});
}

bool GrupoDespesa(const Variant& empenho) {
    return Existe("SELECT /*PRG# 6774*/ 1 FROM DURNA_GER.EMPENHO e\n"
                  "  JOIN DURNA_GER.GRUPO_EMPENHO g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho\n"
                  " WHERE e.codigo_empenho = :codigo_empenho AND g.tipo IN ('D', 'I')",
                  {{"codigo_empenho", empenho}});
}

std::string ContasFolha() {
    return "SELECT /*PRG# 6774*/ cc.conta \"Conta\", cc.classificacao \"Classificação\",\n"
           "       cc.descricao \"Descrição\"\n"
           "  FROM DURNA_FIS.CONTA_CONTABIL cc\n"
           " WHERE cc.ativa = 1\n" +
           std::string(kDaEmpresa) + kFolha + " ORDER BY cc.classificacao";
}

std::optional<TContaEmpresa> ContaDaEmpresa(const Variant& conta, const Variant& empresa) {
    auto q = NewQuery({"SELECT /*PRG# 6774*/ cc.codigo_conta_contabil, cc.descricao, cc.ativa,\n"
                       "       DURNA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(cc.codigo_conta_contabil) filhos\n"
                       "  FROM DURNA_FIS.CONTA_CONTABIL cc\n"
                       " WHERE cc.conta = :conta\n",
                       kDaEmpresa, " ORDER BY cc.codigo_conta_contabil"});
    q->ParamByName("conta").SetValue(conta);
    q->ParamByName("codigo_empresa").SetValue(empresa);
    q->Open();
    if (q->IsEmpty())
        return std::nullopt;
    return TContaEmpresa{q->FieldByName("codigo_conta_contabil")->Value(),
                         q->FieldByName("descricao")->AsString(),
                         q->FieldByName("ativa")->Value().AsInteger(1) == 1,
                         q->FieldByName("filhos")->Value().AsInteger(0) == 1};
}

bool ObjetoDaConta(const Variant& objeto, const Variant& codigoContaContabil) {
    return Existe("SELECT /*PRG# 6773*/ 1 FROM DURNA_GER.OBJETO_CUSTO o\n"
                  "  JOIN DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO co\n"
                  "    ON co.codigo_objeto_custo = o.codigo_objeto_custo\n"
                  " WHERE o.codigo_objeto_custo = :codigo_objeto_custo AND o.ativo = 1\n"
                  "   AND co.codigo_conta_contabil = :codigo_conta_contabil",
                  {{"codigo_objeto_custo", objeto}, {"codigo_conta_contabil", codigoContaContabil}});
}

bool EmpenhoContaUtilizavel(const Variant& empenho, const Variant& empresa) {
    return Existe("SELECT /*PRG# 6773*/ 1 FROM DURNA_GER.EMPENHO e\n"
                  "  JOIN DURNA_FIS.CONTA_CONTABIL cc ON cc.conta = e.codigo_empenho\n"
                  " WHERE e.codigo_empenho = :codigo_empenho AND e.ativo = 1\n"
                  "   AND e.tipo_empenho_financeiro = 1\n" +
                      std::string(kDaEmpresa) + kFolha,
                  {{"codigo_empenho", empenho}, {"codigo_empresa", empresa}});
}

std::string DaEmpresa() {
    return kDaEmpresa;
}

std::string Folha() {
    return kFolha;
}

std::string ObjetoConcedido(const std::string& coluna) {
    return Concedido(coluna);
}

bool ExisteRegistro(const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> params) {
    return Existe(sql, params);
}

std::string ContaDoCodigo() {
    return NotasEntradaDetalheSQL::ContaContabil;
}

} // namespace CustoContabil
