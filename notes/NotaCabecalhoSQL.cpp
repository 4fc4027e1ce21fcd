#include "notes/NotaCabecalhoSQL.h"

namespace NotaCabecalhoSQL {

const char* const PesquisaFornecedor =
    "SELECT /*PRG# 6774*/ razao_social \"Razão Social\", codigo_fornecedor \"Código\", cgc \"CGC\", "
    "nome_fantasia \"Fantasia\" FROM DURNA_MAT.Fornecedor";
const char* const PesquisaCliente =
    "SELECT /*PRG# 6774*/ razao_social \"Razão Social\", codigo_cliente \"Código\", cgc \"CGC\", "
    "nome_fantazia \"Fantasia\" FROM DURNA_FIN.Cliente";
const char* const PesquisaEmpresa = "select /*PRG# 6774*/ codigo_empresa \"Código Empresa\", razao_social "
                                    "\"Razão Social\" from DURNA_fis.empresa \n"
                                    " where DURNA.permissao_empresa(empresa.codigo_empresa) = 1 ";
const char* const PesquisaCategoria =
    "SELECT /*PRG# 6774*/ t.descricao \"Descrição\", t.Sequencial_Categoria_Entrada \"Código\"\n"
    "  FROM DURNA_MAT.Categoria_Nota_Entrada t\n"
    " WHERE t.ATIVA = 1\n"
    "   AND (t.UTILIZA_PERMISSAO_USUARIO = 0\n"
    "        OR (t.UTILIZA_PERMISSAO_USUARIO = 1\n"
    "            AND EXISTS (SELECT 1 FROM DURNA_MAT.CATEGORIA_ENTRADA_USUARIO Z\n"
    "                         WHERE Z.SEQUENCIAL_CATEGORIA_ENTRADA = t.Sequencial_Categoria_Entrada\n"
    "                           AND Z.USUARIO = USER)))";
const char* const PesquisaPropriedade =
    " Select /*PRG# 6774*/ id_propriedade_rural \"Propriedade Rural\", descricao \"Descrição\",cep \"Cep\",  "
    "endereco ||' '|| numero \"Endereço\",telefone \"Telefone\" from DURNA_pec.propriedade_rural   where "
    "id_entidade = :id_entidade";

std::string PesquisaOrdemCompraGado(bool fornecedor) {
    std::string sql =
        "SELECT /*PRG# 6774*/ o.id_ordem_compra_gado \"Ordem Compra\", E.nome \"Pecuarista\"   FROM "
        "DURNA_pec.ordem_compra_gado o, DURNA_ven.entidade e WHERE e.id_entidade  = "
        "o.id_entidade_proprietario AND o.situacao <> 'CA' ";
    if (fornecedor)
        sql += "  AND e.codigo_entidade = :codigo_fornecedor";
    return sql;
}

const char* const PesquisaTransportadora =
    "select /*PRG# 6774*/ sequencial_transportadora \"Código\", Razao_Social "
    "\"Razão Social\" from DURNA_ven.transportadora";
const char* const PesquisaModalidade =
    "SELECT /*PRG#4407*/ codigo_modalidade_transporte \"Código\",descricao_modalidade_transp \"Descrição\"\n"
    "  FROM DURNA_MAT.MODALIDADE_TRANSPORTE \n"
    " WHERE descricao_modalidade_transp like :wordsearch ";
const char* const PesquisaIndice = "SELECT /*PRG# 6774*/ descricao \"Descrição\", codigo_indice \"Código\"\n"
                                   "FROM DURNA_FIN.indice ";
const char* const PesquisaModelo =
    "Select /*PRG #1498*/ Codigo \"Código\", Descricao \"Descrição\" from DURNA_fis.modelo_documento_efd \n"
    "Where Descricao Like :WordSearch ";

std::string PesquisaEmpenho(bool unificado) {
    std::string sql = " SELECT X.* FROM( \n"
                      "SELECT /*PRG# 6774*/ e.descricao \"Descrição\", e.Codigo_Empenho \"Código\"\n"
                      "  FROM DURNA_ger.Empenho e\n"
                      " Where e.ativo = 1 \n"
                      "   And e.tipo_empenho_financeiro = 1 \n"
                      ")X ";
    if (unificado)
        sql += "\n     ,DURNA_fis.conta_contabil cc\n"
               "WHERE x.\"Código\" = cc.conta\n"
               "  AND ((cc.codigo_empresa = :codigo_empresa) OR\n"
               "      (       codigo_empresa IN (SELECT e.codigo_empresa\n"
               "                                   FROM DURNA_fis.filial e\n"
               "                                  WHERE e.codigo_empresa_filial = :codigo_empresa)))\n"
               "  AND DURNA_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0";
    return sql;
}

std::string PesquisaObjetoCusto(bool porConta) {
    std::string sql = "SELECT /*PRG# 6774*/ descricao \"Descrição\", Codigo_Objeto_Custo \"Código\"\n"
                      "  FROM DURNA_ger.Objeto_Custo\n"
                      " Where Ativo = 1 ";
    if (porConta)
        sql += "\n and exists (select 1 from DURNA_fis.conta_contabil_objeto_custo co \n"
               "    where co.codigo_objeto_custo = Objeto_Custo.codigo_objeto_custo \n"
               "      and co.codigo_conta_contabil = :codigo_conta_contabil ) ";
    return sql;
}

const char* const PesquisaCidade = "SELECT id_cidade \"Código\",       Descricao \"Cidade\",       UF        "
                                   "           FROM DURNA_fin.cidade    ";

const char* const Cliente = "SELECT /*PRG# 6774*/ codigo_cliente, Razao_Social FROM DURNA_FIN.cliente \n"
                            "WHERE (cgc = :cgc)";
const char* const Fornecedor = "SELECT /*PRG# 6774*/ codigo_fornecedor, Razao_Social, id_entidade FROM "
                               "DURNA_MAT.Fornecedor \nWHERE (cgc = :cgc)";
const char* const Modalidade = " SELECT *  \n"
                               "   FROM DURNA_MAT.modalidade_transporte  \n"
                               "  WHERE codigo_modalidade_transporte = :codigo_modalidade_transporte ";
const char* const Modelo =
    "SELECT /*PRG #1754*/ Descricao, id_modelo_documento_efd FROM DURNA_fis.modelo_documento_efd\n"
    "WHERE codigo = :codigo";
const char* const Empenho = " Select /*PRG# 6774*/ ativo, tipo_empenho_financeiro from DURNA_ger.empenho \n"
                            "  Where codigo_empenho = :codigo_empenho";
const char* const ObjetoCusto = "SELECT /*PRG# 6774*/ ativo from DURNA_ger.objeto_custo\n"
                                "where codigo_objeto_custo = :codigo_objeto_custo ";
const char* const Timbrado =
    " SELECT /*PRG #6774*/ c.id_controle_timbrado, c.numero_timbrado, c.data_validade FROM "
    "DURNA_fis.controle_timbrado c \n"
    " WHERE c.codigo_fornecedor = :codigo_fornecedor \n"
    "   AND c.numero_timbrado = :numero_timbrado ";

} // namespace NotaCabecalhoSQL
