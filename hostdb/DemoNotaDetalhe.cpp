#include "hostdb/DemoNotaDetalhe.h"

#include <cstdio>

#include "hostdb/DemoNotas.h"

#include "hostdb/routines/Query.h"
#include "platform/db/TransactionGuard.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

constexpr const char* kMarca = "Nota de demonstração: ";

void Categorias(Connection& conn) {
    // servicos, frete, estoque, livro_fiscal, conta_debito, importacao, registro_88, complemento, objeto/item
    struct Flags {
        int id;
        const char* descricao;
        int servicos, frete, estoque, livro, debito, importacao, reg88, complemento, objetoItem;
    };
    const Flags existentes[] = {
        {1, nullptr, 0, 0, 1, 1, 0, 0, 0, 0, 0}, {2, nullptr, 0, 0, 1, 1, 1, 0, 0, 0, 0},
        {3, nullptr, 0, 0, 1, 1, 0, 0, 0, 0, 0}, {4, nullptr, 0, 0, 0, 1, 0, 0, 0, 0, 0},
        {5, nullptr, 0, 0, 0, 0, 1, 0, 0, 0, 0}, {6, nullptr, 0, 0, 1, 1, 0, 0, 0, 0, 0}};
    const Flags novas[] = {{7, "Prestação de serviços", 1, 0, 1, 1, 0, 0, 0, 0, 0},
                           {8, "Conhecimento de frete", 0, 1, 0, 1, 1, 0, 0, 0, 0},
                           {9, "Importação", 0, 0, 1, 1, 0, 1, 0, 0, 0},
                           {10, "Compra com registro 88", 0, 0, 1, 1, 0, 0, 1, 0, 0},
                           {11, "Nota complementar", 0, 0, 0, 1, 0, 0, 0, 1, 0},
                           {12, "Compra com objeto de custo por item", 0, 0, 1, 1, 0, 0, 0, 0, 1}};
    for (const Flags& f : novas)
        conn.Execute("INSERT INTO DURNA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
                     " ID_MODELO_DOCUMENTO_EFD) VALUES (:ID, :D, 1)",
                     {{"ID", f.id}, {"D", std::string(f.descricao)}});
    auto marca = [&](const Flags& f) {
        conn.Execute("UPDATE DURNA_MAT.CATEGORIA_NOTA_ENTRADA SET SERVICOS = :S, FRETE = :F, ESTOQUE = :E,"
                     " LIVRO_FISCAL = :L, CONTA_DEBITO = :C, IMPORTACAO = :I, REGISTRO_88_GRF = :R,"
                     " NOTA_COMPLEMENTO = :N, OBJETO_CUSTO_ITEM_NOTA_ENTRADA = :O"
                     " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :ID",
                     {{"S", f.servicos},
                      {"F", f.frete},
                      {"E", f.estoque},
                      {"L", f.livro},
                      {"C", f.debito},
                      {"I", f.importacao},
                      {"R", f.reg88},
                      {"N", f.complemento},
                      {"O", f.objetoItem},
                      {"ID", f.id}});
    };
    for (const Flags& f : existentes)
        marca(f);
    for (const Flags& f : novas)
        marca(f);
    conn.Execute(
        "UPDATE DURNA_MAT.CATEGORIA_NOTA_ENTRADA SET DEVOLUCAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 3");
}

void Fiscais(Connection& conn) {
    conn.ExecuteScript(
        "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,"
        " TRIBUTACAO_MONOFASICA, CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'Tributada integralmente', 0, 0, "
        "1);\n"
        "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,"
        " TRIBUTACAO_MONOFASICA, CODIGO_TIPO_TRIBUTACAO) VALUES ('040', 'Isenta', 0, 0, 2);\n"
        "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,"
        " TRIBUTACAO_MONOFASICA, CODIGO_TIPO_TRIBUTACAO) VALUES ('051', 'Diferimento', 1, 0, 3);\n"
        "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,"
        " TRIBUTACAO_MONOFASICA, CODIGO_TIPO_TRIBUTACAO) VALUES ('061', 'Monofásica retida anteriormente', "
        "0, 1,"
        " 3);\n"
        "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO,"
        " CODIGO_TIPO_TRIBUTACAO) VALUES ('00', 'Entrada com recuperação de crédito', 1);\n"
        "INSERT INTO DURNA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO,"
        " CODIGO_TIPO_TRIBUTACAO) VALUES ('49', 'Outras entradas', 3);\n"
        "INSERT INTO DURNA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, NOME_IMPOSTO, RETENCAO_FONTE, "
        "TIPO_ALIQUOTA_IMP_RETENCAO) VALUES (1, 'ICMS', 0, NULL);\n"
        "INSERT INTO DURNA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, NOME_IMPOSTO, RETENCAO_FONTE, "
        "TIPO_ALIQUOTA_IMP_RETENCAO) VALUES (2, 'IPI', 0, NULL);\n"
        "INSERT INTO DURNA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, NOME_IMPOSTO, RETENCAO_FONTE, "
        "TIPO_ALIQUOTA_IMP_RETENCAO) VALUES (3, 'PIS', 0, NULL);\n"
        "INSERT INTO DURNA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, NOME_IMPOSTO, RETENCAO_FONTE, "
        "TIPO_ALIQUOTA_IMP_RETENCAO) VALUES (4, 'COFINS', 0, NULL);\n"
        "INSERT INTO DURNA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, NOME_IMPOSTO, RETENCAO_FONTE, "
        "TIPO_ALIQUOTA_IMP_RETENCAO) VALUES (11, 'ISS', 0, NULL);\n"
        "INSERT INTO DURNA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, NOME_IMPOSTO, RETENCAO_FONTE, "
        "TIPO_ALIQUOTA_IMP_RETENCAO) VALUES (12, 'IRRF', 1, 'V');\n"
        "INSERT INTO DURNA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, NOME_IMPOSTO, RETENCAO_FONTE, "
        "TIPO_ALIQUOTA_IMP_RETENCAO) VALUES (13, 'INSS', 1, 'V');\n"
        "INSERT INTO DURNA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, TIPO_NATUREZA) VALUES "
        "(1102, 'Compra para comercialização', 'E');\n"
        "INSERT INTO DURNA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, TIPO_NATUREZA) VALUES "
        "(1101, 'Compra para industrialização', 'E');\n"
        "INSERT INTO DURNA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, TIPO_NATUREZA) VALUES "
        "(1202, 'Devolução de venda de mercadoria', 'E');\n"
        "INSERT INTO DURNA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, TIPO_NATUREZA) VALUES "
        "(1353, 'Aquisição de serviço de transporte', 'E');\n"
        "INSERT INTO DURNA_FIS.MODALIDADE_FRETE_NFE VALUES (0, 'Contratação do Frete por conta do Remetente "
        "(CIF)');\n"
        "INSERT INTO DURNA_FIS.MODALIDADE_FRETE_NFE VALUES (1, 'Contratação do Frete por conta do "
        "Destinatário (FOB)');\n"
        "INSERT INTO DURNA_FIS.MODALIDADE_FRETE_NFE VALUES (2, 'Contratação do Frete por conta de "
        "Terceiros');\n"
        "INSERT INTO DURNA_FIS.MODALIDADE_FRETE_NFE VALUES (3, 'Transporte Próprio por conta do "
        "Remetente');\n"
        "INSERT INTO DURNA_FIS.MODALIDADE_FRETE_NFE VALUES (4, 'Transporte Próprio por conta do "
        "Destinatário');\n"
        "INSERT INTO DURNA_FIS.MODALIDADE_FRETE_NFE VALUES (9, 'Sem Ocorrência de Transporte');\n"
        "INSERT INTO DURNA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO, DESCRICAO, "
        "UNIDADE_TRIBUTAVEL,"
        " CODIGO_NCM) VALUES (1, '02023000', 'Carnes desossadas de bovino', 'KG', '0202.30.00');\n"
        "INSERT INTO DURNA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO, DESCRICAO, "
        "UNIDADE_TRIBUTAVEL,"
        " CODIGO_NCM) VALUES (2, '01022990', 'Bovinos vivos', 'UN', '0102.29.90');\n"
        "INSERT INTO DURNA_FIS.ALIQUOTA_REFORMA_TRIBUTARIA (ID_ALIQUOTA_REFORMA, CST_IBS_CBS,"
        " ID_CCLASSTRIB_IBS_CBS, ALIQUOTA_IBS_UF, ALIQUOTA_IBS_MUN, ALIQUOTA_CBS) VALUES (1, '000', '000001',"
        " 0.1, 0, 0.9);\n"
        "INSERT INTO DURNA_GER.OBJETO_CUSTO VALUES (1, 'Frota própria', 1);\n"
        "INSERT INTO DURNA_GER.OBJETO_CUSTO VALUES (2, 'Manutenção industrial', 1);\n"
        "INSERT INTO DURNA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES ('3.1.01', 'Combustíveis e "
        "lubrificantes');\n"
        "INSERT INTO DURNA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES ('3.1.02', 'Materiais de "
        "manutenção');\n"
        "INSERT INTO DURNA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO,"
        " POSSUI_CENTRO_CUSTO, CODIGO_CONTA_SUPERIOR) VALUES (1, 1, '3.1', 'Despesas operacionais', 0, "
        "NULL);\n"
        "INSERT INTO DURNA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO,"
        " POSSUI_CENTRO_CUSTO, CODIGO_CONTA_SUPERIOR) VALUES (2, 1, '3.1.01', 'Combustíveis e "
        "lubrificantes', 1, "
        "1);\n"
        "INSERT INTO DURNA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO,"
        " POSSUI_CENTRO_CUSTO, CODIGO_CONTA_SUPERIOR) VALUES (3, 1, '3.1.02', 'Materiais de manutenção', 1, "
        "1);\n"
        "INSERT INTO DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO VALUES (2, 1);\n"
        "INSERT INTO DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO VALUES (3, 1);\n"
        "INSERT INTO DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO VALUES (3, 2);\n"
        "INSERT INTO DURNA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO) VALUES (1, 'Boi gordo');\n"
        "INSERT INTO DURNA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO) VALUES (2, 'Vaca gorda');\n"
        "INSERT INTO DURNA_MAT.ALMOXARIFADO VALUES (1, 'Almoxarifado central');\n"
        "INSERT INTO DURNA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, UNIDADE_MEDIDA, TIPO_MATERIAL,"
        " ID_CLASSIFICACAO_FISCAL) VALUES (101, 'Óleo diesel S10', 'LT', 'C', NULL);\n"
        "INSERT INTO DURNA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, UNIDADE_MEDIDA, TIPO_MATERIAL,"
        " ID_CLASSIFICACAO_FISCAL) VALUES (102, 'Filme plástico 50cm', 'RL', 'C', NULL);\n"
        "INSERT INTO DURNA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, UNIDADE_MEDIDA, TIPO_MATERIAL,"
        " ID_CLASSIFICACAO_FISCAL) VALUES (103, 'Contrafilé resfriado', 'KG', 'P', 1);\n"
        "INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO_FATURAMENTO,"
        " CODIGO_MATERIAL, UNIDADE_MEDIDA, ID_CLASSIFICACAO_FISCAL) VALUES (1, '103', 'CONTRAFILÉ RESFRIADO',"
        " 103, 'KG', 1);\n");
    // Settings the note form reads when it opens.
    conn.Execute("UPDATE DURNA.CONFIG_DURNA SET VISUALIZA_NUMERO_COMPLEMENTO = 1,"
                 " DATA_SISTEMA_CUSTO_NE = TO_DATE('01/01/2025', 'DD/MM/YYYY'),"
                 " INICIO_REFORMA_TRIBUTARIA = '01/01/2026',"
                 " INICIO_VIGOR_REF_TRIBUTARIA = TO_DATE('01/01/2026', 'DD/MM/YYYY')");
    const long long empresas =
        detail::FirstInteger(conn, "SELECT MAX(CODIGO_EMPRESA) FROM DURNA_FIS.EMPRESA");
    for (long long e = 1; e <= empresas; ++e) {
        conn.Execute("INSERT INTO DURNA_VEN.PARAMETROS (CODIGO_EMPRESA, SERIE, ESPECIE, LIMITE_QUEBRA_PESO,"
                     " VERSAO_XML_NFE) VALUES (:E, '1', 'NFE', 0.5, '4.00')",
                     {{"E", e}});
        conn.Execute("INSERT INTO DURNA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, CODIGO_TIPO_LIGACAO, "
                     "CODIGO_GRUPO_TENSAO) VALUES (:E, '01', '07')",
                     {{"E", e}});
    }
}

// The last company works in Paraguay (with one company only, there is none).
long long EmpresaParaguai(Connection& conn) {
    const long long codigo = detail::FirstInteger(conn, "SELECT MAX(CODIGO_EMPRESA) FROM DURNA_FIS.EMPRESA");
    if (codigo <= 1)
        return 0;
    conn.Execute("UPDATE DURNA_FIS.EMPRESA SET ID_PAIS = 2 WHERE CODIGO_EMPRESA = :C", {{"C", codigo}});
    return codigo;
}

struct Vitrine {
    const char* descricao;
    const char* origem;
    int categoria;
    enum Itens { Suprimento, Descritos, Especies, Devolucao } itens;
    bool nfeAutorizada = false;
    bool paraguai = false;
};

class Escritor {
public:
    explicit Escritor(Connection& conn) : conn_(conn) {}

    long long Nota(const Vitrine& v, long long empresa) {
        const long long seq =
            detail::FirstInteger(conn_, "SELECT DURNA_MAT.SQ_NOTA_ENTRADA.NEXTVAL FROM DUAL");
        const long long numero = 70000 + seq % 10000;
        const bool devolucao = v.itens == Vitrine::Devolucao;
        // Every note has its document row: the items of every kind hang on its items.
        itemNota_ = 0;
        const Variant nfe = detail::FirstInteger(conn_, "SELECT DURNA_NFE.SQ_NOTA_FISCAL.NEXTVAL FROM DUAL");
        {
            conn_.Execute("INSERT INTO DURNA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO, SERIE,"
                          " ESPECIE, MODELO, SITUACAO, EMITENTE, FORMA_EMISSAO, DATA_EMISSAO)"
                          " VALUES (:ID, :E, :N, '1', 'NFE', '55', :S, :EMI, 1, TO_DATE(:L, 'DD/MM/YYYY'))",
                          {{"ID", nfe},
                           {"E", empresa},
                           {"N", numero},
                           {"S", v.nfeAutorizada ? "A" : "D"},
                           {"EMI", v.nfeAutorizada ? 0 : 1},
                           {"L", kDemoDetalheLivro}});
        }
        // Electronic documents carry the key of their issuer, month, model, series and number.
        Variant chave;
        if (v.itens != Vitrine::Especies && v.itens != Vitrine::Descritos) {
            auto emitente =
                detail::FirstRow(conn_, "SELECT DURNA.SO_NUMERO(F.CGC), E.CODIGO_ORGAO_SEFAZ"
                                        "  FROM DURNA_MAT.FORNECEDOR F JOIN DURNA_MAT.ESTADO E ON E.UF = F.UF"
                                        " WHERE F.CODIGO_FORNECEDOR = 1");
            const std::string cnpj = emitente ? (*emitente)[0].AsString() : std::string(14, '0');
            const int uf = emitente ? static_cast<int>((*emitente)[1].AsInteger(0)) : 50;
            char corpo[64];
            std::snprintf(corpo, sizeof corpo, "%02d2603%14s55001%09lld1%08lld", uf, cnpj.c_str(), numero,
                          seq % 100000000);
            chave = std::string(corpo) + std::to_string(DigitoChaveAcesso(corpo));
        }
        conn_.Execute(
            "INSERT INTO DURNA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, "
            "SERIE,"
            " ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DATA_LIVRO, ORIGEM, SITUACAO, CODIGO_FORNECEDOR,"
            " CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, ID_NOTA_FISCAL,"
            " ID_MODELO_DOCUMENTO_EFD, TOTAL_PRODUTOS, VALOR_TOTAL, UF, TIPO_FRETE, OBSERVACOES,"
            " CHAVE_ACESSO_NFE)"
            " VALUES (:SEQ, :E, :N, '1', 'NFE', TO_DATE(:L, 'DD/MM/YYYY') - 2, TO_DATE(:L, 'DD/MM/YYYY'),"
            " TO_DATE(:L, 'DD/MM/YYYY'), :O, 'F', :F, :C, :CAT, :IND, :NFE, :MOD, 1250, 1250, 'MS', 9, "
            ":OBS, :CHAVE)",
            {{"SEQ", seq},
             {"E", empresa},
             {"N", numero},
             {"L", kDemoDetalheLivro},
             {"O", v.origem},
             {"F", devolucao ? Variant() : Variant(1)},
             {"C", devolucao ? Variant(1) : Variant()},
             {"CAT", v.categoria},
             {"IND", v.paraguai ? 3 : 1},
             {"NFE", nfe},
             {"MOD", v.itens == Vitrine::Especies || v.itens == Vitrine::Descritos ? 3 : 1},
             {"OBS", std::string(kMarca) + v.descricao},
             {"CHAVE", chave}});
        switch (v.itens) {
        case Vitrine::Suprimento:
            Suprimentos(seq, nfe);
            break;
        case Vitrine::Descritos:
            Descritos(seq, nfe);
            break;
        case Vitrine::Especies:
            Especies(seq, nfe);
            break;
        case Vitrine::Devolucao:
            Devolucoes(seq, empresa);
            break;
        }
        Tributos(seq, v.itens == Vitrine::Suprimento);
        return seq;
    }

    void Frete(long long notaFrete, long long carregada) {
        conn_.Execute("INSERT INTO DURNA_MAT.FRETE_NOTA_ENTRADA VALUES (:ID, :F, :N)",
                      {{"ID", ++frete_}, {"F", notaFrete}, {"N", carregada}});
    }

private:
    long long ItemNota(const Variant& nfe, const char* descricao, double qtd, double unit) {
        const long long id = detail::FirstInteger(conn_, "SELECT DURNA_NFE.SQ_ITEM_NOTA.NEXTVAL FROM DUAL");
        conn_.Execute(
            "INSERT INTO DURNA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, SEQUENCIA, CODIGO_PRODUTO, "
            "DESCRICAO,"
            " NCM, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CST_ICMS, CST_IPI, ALIQUOTA_ICMS,"
            " VALOR_ICMS) VALUES (:ID, :NFE, :SEQ, '1', :D, '02023000', :Q, :U, :T, '000', '49', 12, :ICMS)",
            {{"ID", id},
             {"SEQ", ++itemNota_},
             {"NFE", nfe},
             {"D", std::string(descricao)},
             {"Q", qtd},
             {"U", unit},
             {"T", qtd * unit},
             {"ICMS", qtd * unit * 0.12}});
        return id;
    }

    void Suprimentos(long long seq, const Variant& nfe) {
        const struct {
            int material;
            const char* nome;
            double qtd, unit;
        } itens[] = {{101, "Óleo diesel S10", 200, 5.25}, {102, "Filme plástico 50cm", 10, 20}};
        for (const auto& i : itens) {
            const long long itemNota = ItemNota(nfe, i.nome, i.qtd, i.unit);
            conn_.Execute(
                "INSERT INTO DURNA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                " ID_ITEM_NOTA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, UNIDADE_ENTRADA, CODIGO_UNIDADE_MEDIDA,"
                " QUANTIDADE, QUANTIDADE_CONVERSAO, VALOR_UNITARIO, VALOR_UNITARIO_ITEM, VALOR_TOTAL,"
                " VALOR_MERCADORIA, ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_NATUREZA_OPERACAO,"
                " BASE_CALCULO_IBS_CBS, ALIQUOTA_IBS_UF, VALOR_IBS, ALIQUOTA_CBS, VALOR_CBS)"
                " VALUES (DURNA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :SEQ, :ITN, :M, 1, 'UN', 'UN', :Q, :Q, :U, :U, "
                ":T,"
                " :T, 12, '000', 1102, :T, 0.1, :IBS, 0.9, :CBS)",
                {{"SEQ", seq},
                 {"ITN", itemNota},
                 {"M", i.material},
                 {"Q", i.qtd},
                 {"U", i.unit},
                 {"T", i.qtd * i.unit},
                 {"IBS", i.qtd * i.unit * 0.001},
                 {"CBS", i.qtd * i.unit * 0.009}});
        }
    }

    void Descritos(long long seq, const Variant& nfe) {
        const long long itemNota = ItemNota(nfe, "Bezerros desmamados", 10, 125);
        conn_.Execute(
            "INSERT INTO DURNA_PEC.ITEM_DESCRICAO_NOTA (ID_ITEM_DESCRICAO_NOTA, SEQUENCIAL_NOTA_ENTRADA,"
            " ID_ITEM_NOTA, DESCRICAO, CODIGO_UNIDADE_MEDIDA, PESO, QUANTIDADE, VALOR_UNITARIO,"
            " VALOR_TOTAL_ITEM, ALIQUOTA_ICMS) VALUES (DURNA_PEC.SQ_ITEM_DESCRICAO_NOTA.NEXTVAL, :SEQ,"
            " :ITN, 'Bezerros desmamados', 'UN', 1800, 10, 125, 1250, 0)",
            {{"SEQ", seq}, {"ITN", itemNota}});
    }

    void Especies(long long seq, const Variant& nfe) {
        const long long itemNota = ItemNota(nfe, "Boi gordo", 5, 250);
        conn_.Execute(
            "INSERT INTO DURNA_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA,"
            " ESPECIE, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, ID_ESPECIE_GADO, ID_ITEM_NOTA,"
            " ALIQUOTA_ICMS) VALUES (DURNA_PEC.SQ_ITEM_ESPECIE_NOTA.NEXTVAL, :SEQ, 'Boi gordo', 5, 2700,"
            " 250, 1250, 1, :ITN, 0)",
            {{"SEQ", seq}, {"ITN", itemNota}});
    }

    void Devolucoes(long long seq, long long empresa) {
        const long long dev =
            detail::FirstInteger(conn_, "SELECT DURNA_VEN.SQ_DEVOLUCAO_CLIENTE.NEXTVAL FROM DUAL");
        conn_.Execute("INSERT INTO DURNA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, CODIGO_EMPRESA,"
                      " CODIGO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, DATA_DEVOLUCAO, MOTIVO)"
                      " VALUES (:ID, :E, 1, :SEQ, TO_DATE(:L, 'DD/MM/YYYY'), 'Avaria no transporte')",
                      {{"ID", dev}, {"E", empresa}, {"SEQ", seq}, {"L", kDemoDetalheLivro}});
        conn_.Execute("INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, DATA_EMISSAO) VALUES "
                      "(:N, :E, TO_DATE('20/02/2026', 'DD/MM/YYYY'))",
                      {{"N", 50000 + seq % 10000}, {"E", empresa}});
        conn_.Execute("INSERT INTO DURNA_VEN.DEVOLUCAO_CLIENTE_NOTA VALUES (:ID, :ID, :N)",
                      {{"ID", dev}, {"N", 50000 + seq % 10000}});
        conn_.Execute("INSERT INTO DURNA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM,"
                      " ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO,"
                      " CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_ICMS, ALIQUOTA_ICMS_NFE)"
                      " VALUES (:ID, :ID, 1, 25, 25, 50, 1202, '000', 12)",
                      {{"ID", dev}});
    }

    void Tributos(long long seq, bool suprimento) {
        const struct {
            int tipo;
            double base, aliquota;
        } linhas[] = {{1, 1250, 12}, {3, 1250, 1.65}, {4, 1250, 7.6}, {12, 1250, 1.5}};
        for (const auto& l : linhas) {
            if (!suprimento && l.tipo != 1 && l.tipo != 12)
                continue;
            conn_.Execute("INSERT INTO DURNA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA,"
                          " SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,"
                          " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO)"
                          " VALUES (DURNA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL, :SEQ, :T, 1, 1102, :B, :A, :V)",
                          {{"SEQ", seq},
                           {"T", l.tipo},
                           {"B", l.base},
                           {"A", l.aliquota},
                           {"V", l.base * l.aliquota / 100}});
        }
    }

    Connection& conn_;
    long long frete_ = 0;
    int itemNota_ = 0;
};

} // namespace

std::vector<DemoNotaVitrine> FillDemoNotaDetalhe(Connection& conn) {
    db::TransactionGuard tx(conn);
    Categorias(conn);
    Fiscais(conn);
    const long long paraguai = EmpresaParaguai(conn);
    const Vitrine vitrines[] = {
        {"origem M", "M", 1, Vitrine::Suprimento},
        {"origem D, NF-e autorizada", "D", 1, Vitrine::Suprimento, true},
        {"origem R", "R", 1, Vitrine::Suprimento},
        {"origem A", "A", 1, Vitrine::Suprimento},
        {"origem F, espécies", "F", 2, Vitrine::Especies},
        {"origem E, itens descritos", "E", 2, Vitrine::Descritos},
        {"devolução de cliente", "M", 3, Vitrine::Devolucao},
        {"serviços", "M", 7, Vitrine::Suprimento},
        {"frete", "M", 8, Vitrine::Suprimento},
        {"importação", "M", 9, Vitrine::Suprimento},
        {"registro 88", "M", 10, Vitrine::Suprimento},
        {"sem estoque", "M", 4, Vitrine::Suprimento},
        {"empresa do Paraguai", "M", 1, Vitrine::Suprimento, false, true},
    };
    Escritor escritor(conn);
    long long primeira = 0;
    for (const Vitrine& v : vitrines) {
        if (v.paraguai && !paraguai)
            continue;
        const long long seq = escritor.Nota(v, v.paraguai ? paraguai : 1);
        if (!primeira)
            primeira = seq;
        if (std::string(v.descricao) == "frete")
            escritor.Frete(seq, primeira);
    }
    tx.Commit();
    return DemoNotasVitrine(conn);
}

std::vector<DemoNotaVitrine> DemoNotasVitrine(Connection& conn) {
    std::vector<DemoNotaVitrine> out;
    auto st = conn.Prepare(
        "SELECT SEQUENCIAL_NOTA_ENTRADA, SUBSTR(OBSERVACOES, LENGTH(:MARCA) + 1) FROM DURNA_MAT.NOTA_ENTRADA"
        " WHERE OBSERVACOES LIKE :M ORDER BY SEQUENCIAL_NOTA_ENTRADA");
    st->Bind("MARCA", std::string(kMarca));
    st->Bind("M", std::string(kMarca) + "%");
    while (st->Step())
        out.push_back({st->Value(0).AsInteger(0), st->Value(1).AsString()});
    return out;
}

} // namespace hostdb
