#include "notes/NoteHeaderRules.h"

#include "frame/U_DURNA.h"
#include "notes/CustoContabil.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

using rtl::Variant;

namespace {

Variant Valor(db::TDataSet& d, const char* campo) {
    return d.FieldByName(campo)->Value();
}

bool Numerico(const std::string& texto, int64_t& n) {
    return rtl::TryStrToInt(rtl::Trim(texto), n);
}

// A series is a text: "001" and "1" are different series, as are "A" and "a ".
bool MesmaSerie(const Variant& a, const Variant& b) {
    return a.AsString() == b.AsString();
}

bool MesmoNumero(const Variant& a, const Variant& b) {
    if (a.IsNull() || b.IsNull())
        return a.IsNull() == b.IsNull();
    return a.AsFloat(0) == b.AsFloat(0);
}

std::optional<TRecusaNota> Recusa(std::string mensagem, vcl::TMsgDlgType tipo = vcl::mtError,
                                  bool aba = false, std::string foco = "") {
    return TRecusaNota{std::move(mensagem), tipo, aba, std::move(foco)};
}

std::unique_ptr<db::TQuery> Consulta(const std::vector<std::string>& linhas,
                                     const std::vector<std::pair<std::string, Variant>>& params) {
    auto q = NewQuery(linhas);
    for (const auto& [nome, valor] : params)
        q->ParamByName(nome).SetValue(valor);
    q->Open();
    return q;
}

std::optional<TRecusaNota> NumeracaoTransmitida(db::TDataSet& n) {
    auto q = Consulta({"SELECT /*PRG# 6773*/ ne.nota_entrada, ne.codigo_fornecedor, nf.situacao, nf.serie,",
                       "       nf.codigo_empresa, nf.especie, c.imprime_nota_devolucao",
                       "  FROM DURNA_MAT.NOTA_ENTRADA ne",
                       "  JOIN DURNA_NFE.NOTA_FISCAL nf ON nf.id_nota_fiscal = ne.id_nota_fiscal",
                       "  LEFT JOIN DURNA_MAT.CATEGORIA_NOTA_ENTRADA c",
                       "    ON c.sequencial_categoria_entrada = ne.sequencial_categoria_entrada",
                       " WHERE ne.sequencial_nota_entrada = :sequencial_nota_entrada"},
                      {{"sequencial_nota_entrada", Valor(n, "SEQUENCIAL_NOTA_ENTRADA")}});
    if (q->IsEmpty())
        return std::nullopt;
    auto c = [&](const char* nome) { return q->FieldByName(nome)->Value(); };
    const bool numeroMudou = !MesmoNumero(Valor(n, "NOTA_ENTRADA"), c("nota_entrada"));
    const bool mesmaEspecie = Valor(n, "ESPECIE").AsString() == c("especie").AsString();
    const bool mesmaSerie = MesmaSerie(Valor(n, "SERIE"), c("serie"));
    if (numeroMudou && c("situacao").AsString() == "A" && mesmaEspecie && mesmaSerie &&
        MesmoNumero(Valor(n, "CODIGO_EMPRESA"), c("codigo_empresa")) &&
        MesmoNumero(Valor(n, "CODIGO_FORNECEDOR"), c("codigo_fornecedor")))
        return Recusa(TextosRegrasNota::kTransmitida, vcl::mtError, false, "NOTA_ENTRADA");
    if ((numeroMudou || !mesmaEspecie || !mesmaSerie) && c("imprime_nota_devolucao").AsInteger(0) == 1)
        return Recusa(TextosRegrasNota::kImprimeDevolucao, vcl::mtError, false, "NOTA_ENTRADA");
    return std::nullopt;
}

void CodigoPeloCnpj(db::TDataSet& n, const char* cgc, bool exigeTexto, const char* tabela,
                    const char* codigo) {
    const Variant v = Valor(n, cgc);
    if (v.IsNull() || (exigeTexto && v.AsString().empty()))
        return;
    auto q =
        Consulta({std::string("SELECT /*PRG# 6773*/ ") + codigo + " FROM " + tabela + " WHERE cgc = :cgc"},
                 {{"cgc", v}});
    n.FieldByName(codigo)->SetValue(q->IsEmpty() ? Variant(0) : q->Fields()[0]->Value());
}

std::optional<TRecusaNota> EmissaoOrdensCompra(db::TDataSet& n) {
    db::TField* emissao = n.FieldByName("DATA_EMISSAO");
    if (emissao->Value() == emissao->OldValue() ||
        !ValidarEmissaoCompra(Valor(n, "SEQUENCIAL_CATEGORIA_ENTRADA")))
        return std::nullopt;
    auto q = Consulta({"SELECT /*PRG# 6773*/ 1 FROM DURNA_MAT.V_ORDEM_COMPRA_ENTREGUE",
                       " WHERE sequencial_nota_entrada = :sequencial_nota_entrada",
                       "   AND TRUNC(data_emissao) > TRUNC(:data_emissao)"},
                      {{"sequencial_nota_entrada", Valor(n, "SEQUENCIAL_NOTA_ENTRADA")},
                       {"data_emissao", emissao->Value()}});
    if (!q->IsEmpty())
        return Recusa(TextosRegrasNota::kOrdemCompra);
    return std::nullopt;
}

// The order of the return whose invoicing is the latest decides.
std::optional<TRecusaNota> EmissaoDevolucao(db::TDataSet& n) {
    const Variant emissao = Valor(n, "DATA_EMISSAO");
    auto q = Consulta(
        {"SELECT /*PRG# 6773*/ numero_pedido, MIN(data_faturamento) data_faturamento FROM (",
         "  SELECT p.numero_pedido, MIN(p.data_faturamento) data_faturamento",
         "    FROM DURNA_VEN.BOLETIM_OCORRENCIA_DEV b",
         "    JOIN DURNA_VEN.PEDIDO p ON p.sequencial_pedido = b.sequencial_pedido",
         "   WHERE b.sequencial_nota_entrada = :sequencial_nota_entrada", "   GROUP BY p.numero_pedido",
         "  UNION", "  SELECT p.numero_pedido, MIN(p.data_faturamento) data_faturamento",
         "    FROM DURNA_VEN.BOLETIM_OCORRENCIA_DEV b", "    JOIN DURNA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM i",
         "      ON i.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev",
         "    JOIN DURNA_VEN.PEDIDO p ON p.sequencial_pedido = i.sequencial_pedido",
         "   WHERE b.sequencial_nota_entrada = :sequencial_nota_entrada",
         "     AND b.sequencial_pedido IS NULL", "   GROUP BY p.numero_pedido) x", " GROUP BY numero_pedido",
         " ORDER BY 2 DESC", " FETCH FIRST 1 ROWS ONLY"},
        {{"sequencial_nota_entrada", Valor(n, "SEQUENCIAL_NOTA_ENTRADA")}});
    if (q->IsEmpty() || emissao.IsNull())
        return std::nullopt;
    const Variant faturamento = q->FieldByName("data_faturamento")->Value();
    if (faturamento.IsNull() || rtl::DateOf(faturamento.AsDateTime()) <= rtl::DateOf(emissao.AsDateTime()))
        return std::nullopt;
    return Recusa(TextosRegrasNota::kDevolucaoPedido + q->FieldByName("numero_pedido")->AsString() +
                  TextosRegrasNota::kDataFaturamento + rtl::DateToStr(faturamento.AsDateTime()));
}

std::optional<TRecusaNota> ContaEObjetoCusto(db::TDataSet& n, INotaFormRegras& form) {
    db::TDataSet* conta = form.verifica_conta_contabil(Valor(n, "CODIGO_EMPENHO"));
    auto coluna = [&](const char* nome) {
        return conta ? CustoContabil::ColunaConta(*conta, nome) : Variant();
    };
    db::TField* objeto = n.FieldByName("CODIGO_OBJETO_CUSTO");
    if (coluna("possui_objeto_custo").AsInteger(0) >= 1 &&
        !CustoContabil::ObjetoDaConta(objeto->Value(), coluna("codigo_conta_contabil")))
        return Recusa(TextosRegrasNota::kObjetoCusto);
    if (coluna("possui_centro_custo").AsInteger(0) == 0 && !objeto->IsNull())
        objeto->Clear();
    const Variant empenho = Valor(n, "CODIGO_EMPENHO");
    if (IsBlank(empenho))
        return std::nullopt;
    if (!CustoContabil::EmpenhoContaUtilizavel(empenho, Valor(n, "CODIGO_EMPRESA")))
        return Recusa(TextosRegrasNota::kContaContabil);
    return std::nullopt;
}

std::optional<TRecusaNota> TrocaCategoria(db::TDataSet& n) {
    db::TField* categoria = n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA");
    if (categoria->Value() == categoria->OldValue())
        return std::nullopt;
    auto flags = [](const Variant& codigo) {
        return Consulta({"SELECT /*PRG# 6773*/ imprime_nota_devolucao, controle_patrimonial",
                         "  FROM DURNA_MAT.CATEGORIA_NOTA_ENTRADA",
                         " WHERE sequencial_categoria_entrada = :sequencial_categoria_entrada"},
                        {{"sequencial_categoria_entrada", codigo}});
    };
    auto nova = flags(categoria->Value());
    auto antiga = flags(categoria->OldValue());
    if (nova->IsEmpty() || antiga->IsEmpty())
        return std::nullopt;
    const std::string de = TextosRegrasNota::kCategoriaPrefixo + categoria->OldValue().AsString();
    const std::string para = categoria->Value().AsString();
    const int64_t imprimeNova = nova->FieldByName("imprime_nota_devolucao")->Value().AsInteger(0);
    const int64_t imprimeAntiga = antiga->FieldByName("imprime_nota_devolucao")->Value().AsInteger(0);
    const int64_t bemNova = nova->FieldByName("controle_patrimonial")->Value().AsInteger(0);
    const int64_t bemAntiga = antiga->FieldByName("controle_patrimonial")->Value().AsInteger(0);
    if (imprimeNova != imprimeAntiga)
        return imprimeNova == 0
                   ? Recusa(de + TextosRegrasNota::kImprimeParaNao + para + TextosRegrasNota::kNaoImprime)
                   : Recusa(de + TextosRegrasNota::kNaoImprimeParaSim + para + TextosRegrasNota::kImprime);
    if (bemNova != bemAntiga)
        return bemNova == 0 ? Recusa(de + TextosRegrasNota::kGeraParaNao + para + TextosRegrasNota::kNaoGera)
                            : Recusa(de + TextosRegrasNota::kNaoGeraParaSim + para + TextosRegrasNota::kGera);
    return std::nullopt;
}

std::optional<TRecusaNota> DocumentoEletronico(db::TDataSet& n) {
    const Variant chave = Valor(n, "CHAVE_ACESSO_NFE");
    if (IsBlank(chave))
        return Recusa(TextosRegrasNota::kChaveObrigatoria, vcl::mtWarning, true, "CHAVE_ACESSO_NFE");
    int64_t serie = 0;
    if (!Numerico(Valor(n, "SERIE").AsString(), serie))
        return Recusa(TextosRegrasNota::kSerieNumerica, vcl::mtWarning, true, "SERIE");
    const std::string uf = Valor(n, "UF_CLIENTE_FORNECEDOR").AsString();
    auto q = Consulta({"SELECT /*PRG# 6773*/ codigo_orgao_sefaz FROM DURNA_MAT.ESTADO WHERE uf = :uf"},
                      {{"uf", Valor(n, "UF_CLIENTE_FORNECEDOR")}});
    if (q->IsEmpty())
        return Recusa(TextosRegrasNota::kEstadoPrefixo + uf + TextosRegrasNota::kEstadoSufixo,
                      vcl::mtWarning);
    const int64_t orgao = q->Fields()[0]->Value().AsInteger(0);
    if (orgao == 0)
        return Recusa(TextosRegrasNota::kOrgaoPrefixo + uf + TextosRegrasNota::kOrgaoSufixo, vcl::mtWarning);
    const Variant emissao = Valor(n, "DATA_EMISSAO");
    const std::string problemas = ValidaChaveAcesso(
        chave.AsString(), static_cast<int>(orgao), Valor(n, "CGC_FORNECEDOR").AsString(),
        emissao.IsNull() ? 0 : emissao.AsDateTime(),
        static_cast<int>(rtl::StrToIntDef(Valor(n, "CODIGO_MODELO_DOCUMENTO").AsString(), 0)),
        static_cast<int>(serie), static_cast<int>(Valor(n, "NOTA_ENTRADA").AsInteger(0)), "");
    if (!problemas.empty())
        return Recusa(problemas, vcl::mtWarning, true, "CHAVE_ACESSO_NFE");
    return std::nullopt;
}

} // namespace

bool ValidarEmissaoCompra(const rtl::Variant& SequencialCategoria) {
    auto q = NewQuery({"select /*PRG# 6774*/ c.validar_emissao_ordem_compra ",
                       "  from DURNA_mat.categoria_nota_entrada c ",
                       " where c.sequencial_categoria_entrada = :sequencial_categoria "});
    q->ParamByName("sequencial_categoria").SetValue(SequencialCategoria);
    return PrimeiroValor(*q).AsInteger(0) == 1;
}

std::optional<TRecusaNota> VerificaCabecalhoNota(db::TDataSet& Nota, INotaFormRegras* Form) {
    if (IsBlank(Valor(Nota, "CODIGO_MODELO_DOCUMENTO")))
        return Recusa(TextosRegrasNota::kModelo, vcl::mtError, true, "CODIGO_MODELO_DOCUMENTO");
    if (auto r = NumeracaoTransmitida(Nota))
        return r;
    CodigoPeloCnpj(Nota, "CGC_FORNECEDOR", true, "DURNA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR");
    CodigoPeloCnpj(Nota, "CGC_CLIENTE", false, "DURNA_FIN.CLIENTE", "CODIGO_CLIENTE");
    if (auto r = EmissaoOrdensCompra(Nota))
        return r;
    const Variant entrada = Valor(Nota, "DATA_ENTRADA"), emissao = Valor(Nota, "DATA_EMISSAO");
    if (!entrada.IsNull() && !emissao.IsNull() &&
        rtl::DateOf(entrada.AsDateTime()) < rtl::DateOf(emissao.AsDateTime()))
        return Recusa(TextosRegrasNota::kEmissaoEntrada);
    if (auto r = EmissaoDevolucao(Nota))
        return r;
    if (Form && Form->PlanoContasUnificado() == 1)
        if (auto r = ContaEObjetoCusto(Nota, *Form))
            return r;
    if (auto r = TrocaCategoria(Nota))
        return r;
    if (Form && Form->ChaveAcessoHabilitada())
        if (auto r = DocumentoEletronico(Nota))
            return r;
    return std::nullopt;
}
