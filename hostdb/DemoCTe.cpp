#include "hostdb/DemoCTe.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "hostdb/DemoLinhas.h"
#include "hostdb/DemoNotas.h"
#include "hostdb/routines/Query.h"
#include "platform/rtl/DateUtils.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

struct EntidadeCTe {
    const char* nome;
    const char* pessoa;
    const char* documento;
    const char* ie;
    int indicadorIE;
    const char* municipio;
    long long codigoMunicipio;
    const char* uf;
};

// The parties, in the order their ids are handed out.
const std::vector<EntidadeCTe> kEntidadesCTe = {
    {"Agro Sementes do Oeste Ltda", "J", "12.111.222/0001-30", "123.456.789.110", 1, "Campinas", 3509502,
     "SP"},
    {"Atacado Fluminense S.A.", "J", "33.222.111/0001-40", "77.123.456", 1, "Rio de Janeiro", 3304557, "RJ"},
    {"Armazém Central Ltda", "J", "44.111.000/0001-55", "654.321.987.001", 1, "Jundiaí", 3525904, "SP"},
    {"Distribuidora Serrana Ltda", "J", "55.000.999/0001-66", "78.654.321", 1, "Petrópolis", 3303906, "RJ"},
    {"Marcos Tomador da Silva", "F", "987.654.321-00", "", 9, "Santos", 3548500, "SP"},
    {"Cooperativa Isenta do Vale", "J", "66.999.888/0001-77", "ISENTO", 1, "Niterói", 3303302, "RJ"},
    {"Transportadora Parceira Ltda", "J", "77.888.777/0001-88", "112.233.445.566", 1, "Sorocaba", 3552205,
     "SP"},
};
enum { kRemetente, kDestinatario, kExpedidor, kRecebedor, kTomadorOutro, kIsento, kEmissorAnterior };

Variant DataCTe(int dia, int hora = 8) {
    return Variant::DateTime(rtl::EncodeDateTime(2026, 1, dia, hora, 30, 0, 0));
}

} // namespace

std::string ChaveDemoCTe(const std::string& cnpj, int id, int uf) {
    std::string digitos;
    for (char ch : cnpj)
        if (ch >= '0' && ch <= '9')
            digitos += ch;
    const std::string cnpj14 =
        std::string(14 - std::min<size_t>(14, digitos.size()), '0') + digitos.substr(0, 14);
    const std::string corpo = demo::Zeros(uf, 2) + "2601" + cnpj14 + "57001" + demo::Zeros(id, 9) + "1" +
                              demo::Zeros(70000000 + id, 8);
    return corpo + std::to_string(DigitoChaveAcesso(corpo));
}

void FillDemoCTe(Connection& c, int empresa) {
    AdicionaViagemDemoCTe(c, empresa, kDemoViagem, 1);
}

void FillDemoViagemNativa(Connection& c) {
    if (!detail::FirstRow(c, "SELECT 1 FROM DURNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2"))
        return;
    AdicionaViagemDemoCTe(c, 2, kDemoViagemNativa, kDemoCTeCartaFrete);
    const int cte = kDemoCTeCartaFrete;
    c.Execute("UPDATE DURNA_FIS.CTE SET SITUACAO = 'A', NUMERO_PROTOCOLO = '135260000099001',"
              " DATA_AUTORIZACAO = :D, ARQUIVO_CTE = :X WHERE ID_CTE = :I",
              {{"D", DataCTe(20, 9)},
               {"X", "<cteProc><CTe/><protCTe><infProt><cStat>100</cStat></infProt></protCTe></cteProc>"},
               {"I", cte}});
    auto parceira = detail::FirstRow(c, "SELECT ID_ENTIDADE FROM DURNA_VEN.ENTIDADE WHERE CPF_CNPJ = :D",
                                     {{"D", kEntidadesCTe[kEmissorAnterior].documento}});
    c.Execute("UPDATE DURNA_FIS.CTE_VIAGEM_PEDIDO SET REGISTRO_CIOT = '123456789012', "
              "ID_ENTIDADE_SUBCONTRATADA = :E,"
              " VALOR_ADIANTAMENTO = 300, VALOR_SEGURO = 25.50, VALOR_PEDAGIO = 42.30, VALOR_INSS = 11, "
              "VALOR_SEST_SENAT = 2.75,"
              " VALOR_IRRF = 0 WHERE ID_CTE_VIAGEM = :V",
              {{"E", parceira ? (*parceira)[0] : Variant()}, {"V", kDemoViagemNativa}});
    c.Execute("UPDATE DURNA_FIS.CTE_VIAGEM SET PLACA2 = 'DEF4G56' WHERE ID_CTE_VIAGEM = :V",
              {{"V", kDemoViagemNativa}});
    demo::InsereLinha(c, "DURNA_FIS.CTE_CARTA_FRETE",
                      {{"SEQUENCIAL_CARTA_FRETE", 1},
                       {"ID_CTE", cte},
                       {"TOTAL_SUBCONTRATACAO", 1400.00},
                       {"VALOR_SUBCONTRATACAO", 1400.00},
                       {"QUANTIDADE_ENTREGUE", 27000.0},
                       {"PERCENTUAL_TOLERANCIA", 0.25},
                       {"TIPO_TOLERANCIA", "Peso"},
                       {"OUTROS_DESCONTOS", 0.0}});
    for (const auto& [ordem, posto, litros] : std::vector<std::tuple<int, const char*, double>>{
             {5001, "Posto Rodovia Anhanguera km 90", 350.0}, {5002, "Posto Via Dutra km 220", 280.5}})
        demo::InsereLinha(c, "DURNA_FIS.CTE_VIAGEM_ABASTECIMENTO",
                          {{"ID_CTE_VIAGEM_ABASTECIMENTO", ordem - 5000},
                           {"ID_CTE_VIAGEM", kDemoViagemNativa},
                           {"CODIGO_ORDEM_ABASTECIMENTO", ordem},
                           {"POSTO", posto},
                           {"COMBUSTIVEL", "Diesel S10"},
                           {"QUANTIDADE", litros},
                           {"PLACA", "ABC1D23"},
                           {"MOTORISTA", "João Carlos Pereira"},
                           {"GESTOR", "Frota Central"},
                           {"DATA", DataCTe(20, 7)}});
}

void FillDemoCartaFreteServidor(Connection& c) {
    if (!detail::FirstRow(c, "SELECT 1 FROM DURNA_FIS.CTE WHERE ID_CTE = :I AND CODIGO_EMPRESA = 1",
                          {{"I", kCTe200}}))
        return;
    c.Execute("UPDATE DURNA_FIS.CTE_VIAGEM_PEDIDO SET ID_ENTIDADE_SUBCONTRATADA ="
              " (SELECT ID_ENTIDADE FROM DURNA_VEN.ENTIDADE WHERE CPF_CNPJ = :D),"
              " VALOR_ADIANTAMENTO = 250, VALOR_SEGURO = 18.40, VALOR_PEDAGIO = 36.90, VALOR_INSS = 9.50,"
              " VALOR_SEST_SENAT = 2.10, VALOR_IRRF = 0 WHERE ID_CTE_VIAGEM = :V",
              {{"D", kEntidadesCTe[kEmissorAnterior].documento}, {"V", kDemoViagem}});
    demo::InsereLinha(c, "DURNA_FIS.CTE_CARTA_FRETE",
                      {{"SEQUENCIAL_CARTA_FRETE", kDemoCartaFreteServidor},
                       {"ID_CTE", kCTe200},
                       {"TOTAL_SUBCONTRATACAO", 1180.00},
                       {"VALOR_SUBCONTRATACAO", 1180.00},
                       {"QUANTIDADE_ENTREGUE", 24500.0},
                       {"PERCENTUAL_TOLERANCIA", 0.50},
                       {"TIPO_TOLERANCIA", "Peso"},
                       {"OUTROS_DESCONTOS", 0.0}});
    int n = 0;
    for (const auto& [posto, litros] :
         std::vector<std::pair<const char*, double>>{{"Posto Castello Branco km 74", 310.0},
                                                     {"Posto Régis Bittencourt km 350", 295.5},
                                                     {"Posto BR-116 km 112", 180.0}})
        demo::InsereLinha(c, "DURNA_FIS.CTE_VIAGEM_ABASTECIMENTO",
                          {{"ID_CTE_VIAGEM_ABASTECIMENTO", kDemoCartaFreteServidor + n},
                           {"ID_CTE_VIAGEM", kDemoViagem},
                           {"CODIGO_ORDEM_ABASTECIMENTO", kDemoCartaFreteServidor + n++},
                           {"POSTO", posto},
                           {"COMBUSTIVEL", "Diesel S10"},
                           {"QUANTIDADE", litros},
                           {"PLACA", "ABC1D23"},
                           {"MOTORISTA", "Carlos Alberto Souza"},
                           {"GESTOR", "Frota Central"},
                           {"DATA", DataCTe(21, 7)}});
    demo::InsereLinha(c, "DURNA_FIS.PARAMETROS_USUARIO_2VIA", {{"USUARIO", "DURNA"}});
    const Variant categoria = detail::FirstValue(
        c, "SELECT MIN(SEQUENCIAL_CATEGORIA_ENTRADA) FROM DURNA_MAT.CATEGORIA_NOTA_ENTRADA");
    const Variant indice = detail::FirstValue(c, "SELECT MIN(CODIGO_INDICE) FROM DURNA_FIN.INDICE");
    if (categoria.IsNull() || indice.IsNull())
        return;
    for (int empresa : {1, 2})
        if (detail::FirstRow(c, "SELECT 1 FROM DURNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                             {{"E", empresa}}))
            demo::InsereLinha(c, "DURNA_FIS.PARAMETROS_CARTA_FRETE",
                              {{"CODIGO_EMPRESA", empresa},
                               {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria},
                               {"CODIGO_INDICE", indice}});
}

void InsereRomaneioComNotaAutorizada(Connection& c, int id, const Variant& dia, double valorNota) {
    demo::InsereLinha(c, "DURNA_VEN.ROMANEIO",
                      {{"SEQUENCIAL_ROMANEIO", id},
                       {"CODIGO_EMPRESA", 2},
                       {"DATA_ROMANEIO", dia},
                       {"DATA_FECHAMENTO_REMESSA", dia}});
    demo::InsereLinha(
        c, "DURNA_NFE.NOTA_FISCAL",
        {{"ID_NOTA_FISCAL", id},
         {"CODIGO_EMPRESA", 2},
         {"NUMERO", id},
         {"SERIE", "1"},
         {"ESPECIE", "NFe"},
         {"MODELO", "55"},
         {"SITUACAO", "A"},
         {"EMITENTE", 0},
         {"FORMA_EMISSAO", 1},
         {"DATA_EMISSAO", dia},
         {"DATA_SAIDA", dia},
         {"TIPO_DOCUMENTO", 1},
         {"ID_ENTIDADE_DEST", detail::FirstValue(c, "SELECT MIN(ID_ENTIDADE) FROM DURNA_VEN.ENTIDADE")},
         {"VALOR_NOTA", valorNota},
         {"USUARIO_CRIACAO", "NOTAS"}});
    demo::InsereLinha(c, "DURNA_VEN.PEDIDO",
                      {{"SEQUENCIAL_PEDIDO", id},
                       {"NUMERO_PEDIDO", id},
                       {"CODIGO_EMPRESA", 2},
                       {"DATA_FATURAMENTO", dia},
                       {"SEQUENCIAL_ROMANEIO", id}});
    demo::InsereLinha(c, "DURNA_MAT.NOTA_SAIDA",
                      {{"NOTA_SAIDA", id},
                       {"CODIGO_EMPRESA", 2},
                       {"DATA_EMISSAO", dia},
                       {"SEQUENCIAL_NOTA_SAIDA", id},
                       {"ID_NOTA_FISCAL", id},
                       {"SEQUENCIAL_PEDIDO", id},
                       {"DATA_MOVIMENTO", dia}});
}

void FillDemoComprovanteNativo(Connection& c) {
    if (!detail::FirstRow(c, "SELECT 1 FROM DURNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2"))
        return;
    const int id = kDemoComprovanteNativo;
    const Variant dia = Variant::DateTime(rtl::EncodeDateTime(2026, 3, 10, 9, 0, 0, 0));
    InsereRomaneioComNotaAutorizada(c, id, dia, 1680.0);
    // An order of a category, as the stub list takes them.
    demo::InsereLinha(c, "DURNA_VEN.CATEGORIA_PEDIDO",
                      {{"SEQUENCIAL_CATEGORIA_PEDIDO", 97}, {"DESCRICAO", "Venda"}});
    c.Execute("UPDATE DURNA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 97 WHERE SEQUENCIAL_PEDIDO = :P",
              {{"P", id}});
    // Fourteen lines: a full page of thirteen and one more.
    for (int i = 1; i <= 14; ++i)
        demo::InsereLinha(c, "DURNA_NFE.ITEM_NOTA",
                          {{"ID_ITEM_NOTA", id + i},
                           {"ID_NOTA_FISCAL", id},
                           {"SEQUENCIA", i},
                           {"CODIGO_PRODUTO", "CX-" + std::to_string(100 + i)},
                           {"DESCRICAO", "Caixa de sementes lote " + std::to_string(i)},
                           {"UNIDADE", "CX"},
                           {"QUANTIDADE", 4.0},
                           {"VALOR_UNITARIO", 30.0}});
}

void AdicionaViagemDemoCTe(Connection& c, int empresa, int viagem, int primeiro) {
    auto cnpjRow =
        detail::FirstRow(c, "SELECT CGC, NVL(CODIGO_UF, 35) FROM DURNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                         {{"E", empresa}});
    const std::string cnpj = cnpjRow ? (*cnpjRow)[0].AsString() : std::string();
    const int uf = cnpjRow ? static_cast<int>((*cnpjRow)[1].AsInteger(35)) : 35;
    const int d = primeiro - 1; // the demonstration's ids moved to the first CT-e given
    auto chave = [&](int id) { return Variant(ChaveDemoCTe(cnpj, id + d, uf)); };
    // the next free id of a table
    auto proximo = [&](const char* tabela, const char* coluna) {
        auto r = detail::FirstRow(c, std::string("SELECT NVL(MAX(") + coluna + "), 0) + 1 FROM " + tabela);
        return r ? (*r)[0].AsInteger(1) : 1;
    };

    std::vector<long long> ids;
    for (size_t i = 0; i < kEntidadesCTe.size(); ++i) {
        const EntidadeCTe& e = kEntidadesCTe[i];
        if (auto r = detail::FirstRow(c, "SELECT ID_ENTIDADE FROM DURNA_VEN.ENTIDADE WHERE CPF_CNPJ = :D",
                                      {{"D", e.documento}})) {
            ids.push_back((*r)[0].AsInteger(0));
            continue;
        }
        auto base = detail::FirstRow(
            c, "SELECT NVL(MAX(ID_ENTIDADE), 0), NVL(MAX(CODIGO_ENTIDADE), 0) FROM DURNA_VEN.ENTIDADE");
        const long long id = std::max((*base)[0].AsInteger(0), (*base)[1].AsInteger(0)) + 1;
        ids.push_back(id);
        demo::InsereLinha(c, "DURNA_VEN.ENTIDADE",
                          {{"ID_ENTIDADE", id},
                           {"CODIGO_ENTIDADE", id},
                           {"NOME", e.nome},
                           {"NOME_FANTASIA", std::string(e.nome).substr(0, std::string(e.nome).find(' '))},
                           {"TIPO_PESSOA", e.pessoa},
                           {"CPF_CNPJ", e.documento},
                           {"INSCRICAO_ESTADUAL", *e.ie ? Variant(e.ie) : Variant()},
                           {"INDICADOR_IE", e.indicadorIE},
                           {"ENDERECO", "Rua do Comércio"},
                           {"NUMERO", std::to_string(100 + i * 10)},
                           {"BAIRRO", "Centro"},
                           {"CODIGO_MUNICIPIO", e.codigoMunicipio},
                           {"MUNICIPIO", e.municipio},
                           {"UF", e.uf},
                           {"CEP", "13010-000"},
                           {"FONE", "(19) 3232-00" + demo::Zeros(static_cast<long long>(i), 2)},
                           {"EMAIL", "fiscal" + std::to_string(i) + "@parceiro.com.br"}});
    }
    for (const auto& [codigo, nome] : std::vector<std::pair<long long, const char*>>{
             {990001, "FRETE PESO"}, {990002, "PEDAGIO"}, {990003, "GRIS SEGURO DE CARGA"}})
        c.Execute("INSERT INTO DURNA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) SELECT :C, :N FROM DUAL"
                  " WHERE NOT EXISTS (SELECT 1 FROM DURNA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :C)",
                  {{"C", codigo}, {"N", nome}});

    for (const auto& [id, nome, manual, fora] :
         std::vector<std::tuple<int, const char*, int, int>>{{1, "Frete rodoviário", 0, 0},
                                                             {2, "CT-e digitado à mão", 1, 0},
                                                             {3, "Emitido fora do sistema", 0, 1}})
        c.Execute("INSERT INTO DURNA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL,"
                  " DOCUMENTO_EMITIDO_FORA_SISTEMA) SELECT :I, :D, :M, :F FROM DUAL"
                  " WHERE NOT EXISTS (SELECT 1 FROM DURNA_FIS.CATEGORIA_CTE WHERE ID_CATEGORIA_CTE = :I)",
                  {{"I", id}, {"D", nome}, {"M", manual}, {"F", fora}});
    demo::InsereLinha(c, "DURNA_FIS.CTE_VIAGEM",
                      {{"ID_CTE_VIAGEM", viagem},
                       {"CODIGO_EMPRESA", empresa},
                       {"DESCRICAO", "Campinas - Rio de Janeiro"},
                       {"DATA_VIAGEM", DataCTe(20)},
                       {"PLACA", "ABC1D23"}});
    const long long pedido = proximo("DURNA_FIS.CTE_VIAGEM_PEDIDO", "ID_CTE_VIAGEM_PEDIDO");
    demo::InsereLinha(
        c, "DURNA_FIS.CTE_VIAGEM_PEDIDO",
        {{"ID_CTE_VIAGEM_PEDIDO", pedido}, {"ID_CTE_VIAGEM", viagem}, {"ID_PEDIDO", 500 + viagem}});
    demo::InsereLinha(c, "DURNA_FIS.VIAGEM_PEDIDO_DOCANTERIOR",
                      {{"ID_VIAGEM_PEDIDO_DOCANTERIOR",
                        proximo("DURNA_FIS.VIAGEM_PEDIDO_DOCANTERIOR", "ID_VIAGEM_PEDIDO_DOCANTERIOR")},
                       {"ID_CTE_VIAGEM_PEDIDO", pedido},
                       {"ID_ENTIDADE_EMISSOR", ids[kEmissorAnterior]},
                       {"CHAVE_ACESSO", ChaveDemoCTe("77888777000188", 9001)}});

    // The CT-e: the common road from Campinas to Rio de Janeiro, with what each one changes.
    auto cte = [&](int id, const std::map<std::string, Variant>& proprios) {
        std::map<std::string, Variant> v = {{"ID_CTE", id + d},
                                            {"CODIGO_EMPRESA", empresa},
                                            {"NUMERO", 1000 + id + d},
                                            {"SERIE", "1"},
                                            {"CHAVE_ACESSO", chave(id)},
                                            {"SENHA_CHAVE", demo::Zeros(70000000 + id + d, 8)},
                                            {"CFOP", "6353"},
                                            {"NATUREZA_OPERACAO", "PRESTACAO DE SERVICO DE TRANSPORTE"},
                                            {"DATA_EMISSAO", DataCTe(20)},
                                            {"VERSAO_MODAL", "3.00"},
                                            {"COD_MUNICIPIO_ENVIO", 3509502},
                                            {"MUNICIPIO_ENVIO", "Campinas"},
                                            {"UF_ENVIO", "SP"},
                                            {"COD_MUNICIPIO_INICIO", 3509502},
                                            {"MUNICIPIO_INICIO", "Campinas"},
                                            {"UF_INICIO", "SP"},
                                            {"COD_MUNICIPIO_FIM", 3304557},
                                            {"MUNICIPIO_FIM", "Rio de Janeiro"},
                                            {"UF_FIM", "RJ"},
                                            {"TOMADOR", 0},
                                            {"ID_ENTIDADE_REMETENTE", ids[kRemetente]},
                                            {"ID_ENTIDADE_DESTINATARIO", ids[kDestinatario]},
                                            {"VALOR_PREST_SERVICO_TOTAL", 1850.40},
                                            {"VALOR_RECEBER", 1850.40},
                                            {"CST_ICMS", "00"},
                                            {"VALOR_BC_ICMS", 1850.40},
                                            {"ALIQUOTA_ICMS", 12.0},
                                            {"VALOR_ICMS", 222.05},
                                            {"VALOR_TOTAL_CARGA", 48250.00},
                                            {"PRODUTO_PREDOMINANTE", "SEMENTES DE SOJA"},
                                            {"RNTRC", "12345678"},
                                            {"ID_CTE_VIAGEM", viagem},
                                            {"FECHADO", 1},
                                            {"ID_CATEGORIA_CTE", 1},
                                            {"SITUACAO", "D"},
                                            {"OBSERVACAO", "Entrega agendada\n  portaria 2"}};
        for (const auto& [k, x] : proprios)
            v[k] = x;
        demo::InsereLinha(c, "DURNA_FIS.CTE", v);
    };
    cte(kCTe200, {{"VERSAO_MODAL", "2.00"},
                  {"TOMADOR", 4},
                  {"ID_ENTIDADE_TOMADOR", ids[kTomadorOutro]},
                  {"ID_ENTIDADE_EXPEDIDOR", ids[kExpedidor]},
                  {"ID_ENTIDADE_RECEBEDOR", ids[kRecebedor]},
                  {"CHAVE_REFERENCIADA", ChaveDemoCTe("77888777000188", 9002)},
                  {"LOCAL_RETIRADA_DIFERENTE", 1},
                  {"ID_ENTIDADE_RETIRADA", ids[kExpedidor]},
                  {"DATA_PREVISTA_ENTREGA", DataCTe(23)},
                  {"LOTACAO", 1},
                  {"CIOT", "123456789012"},
                  {"ID_CTE_VIAGEM_PEDIDO", pedido},
                  {"NUMERO_FATURA", "FAT-1001"},
                  {"VALOR_FATURA_ORIGINAL", 1850.40},
                  {"VALOR_FATURA_DESCONTO", 0.0},
                  {"VALOR_FATURA_LIQUIDO", 1850.40}});
    cte(kCTe200Simples, {{"VERSAO_MODAL", "2.00"}, {"TIPO_IMPRESSAO", 2}});
    cte(kCTe300, {{"TOMADOR", 3},
                  {"ID_ENTIDADE_DESTINATARIO", ids[kIsento]},
                  {"CST_ICMS", "20"},
                  {"PERC_REDUCAO_BC", 33.33},
                  {"VALOR_BC_ICMS", 1233.67},
                  {"VALOR_ICMS", 148.04},
                  {"VALOR_ICMS_DESONERADO", 73.99},
                  {"CODIGO_BENEFICIO", "SP850001"},
                  {"ID_CTE_VIAGEM_PEDIDO", 1}});
    cte(kCTe300Simples, {{"SIMPLES_NACIONAL", 1}, {"CST_ICMS", ""}, {"VALOR_ICMS", 0.0}});
    cte(kCTe400, {{"VERSAO_MODAL", "4.00"},
                  {"TOMADOR", 1},
                  {"ID_ENTIDADE_EXPEDIDOR", ids[kExpedidor]},
                  {"CST_ICMS", "90"},
                  {"VALOR_BC_UF_FIM", 1850.40},
                  {"ALIQ_ICMS_UF_FIM", 20.0},
                  {"ALIQ_ICMS_INTER", 12.0},
                  {"PERC_ICMS_INTER_PART", 100.0},
                  {"VALOR_ICMS_UF_FIM", 148.03},
                  {"VALOR_ICMS_UF_INI", 0.0},
                  {"ALIQ_FCP_UF_FIM", 2.0},
                  {"VALOR_FCP_UF_FIM", 37.01},
                  {"CST_IBS_CBS", "000"},
                  {"CLASS_TRIB_IBS_CBS", "000001"},
                  {"VALOR_BC_IBS_CBS", 1850.40},
                  {"ALIQ_IBS_UF", 0.1},
                  {"VALOR_IBS_UF", 1.85},
                  {"ALIQ_IBS_MUN", 0.0},
                  {"VALOR_IBS_MUN", 0.0},
                  {"VALOR_IBS", 1.85},
                  {"ALIQ_CBS", 0.9},
                  {"PERC_RED_CBS", 10.0},
                  {"ALIQ_EFET_CBS", 0.81},
                  {"VALOR_CBS", 14.99},
                  {"VALOR_TOTAL_DFE", 1867.24}});
    cte(kCTe400Substituto, {{"VERSAO_MODAL", "4.00"},
                            {"TIPO_CTE", 3},
                            {"TOMADOR", 3},
                            {"CHAVE_CTE_SUBSTITUIDO", chave(kCTe400)},
                            {"REF_NFE_TOMADOR", ChaveDemoCTe("33222111000140", 5501)}});
    cte(kCTeComplemento, {{"VERSAO_MODAL", "4.00"},
                          {"TIPO_CTE", 1},
                          {"CHAVE_CTE_COMPLEMENTADO", chave(kCTe400)},
                          {"VALOR_PREST_SERVICO_TOTAL", 120.00},
                          {"VALOR_RECEBER", 120.00},
                          {"VALOR_BC_ICMS", 120.00},
                          {"VALOR_ICMS", 14.40}});
    cte(kCTeMultimodal, {{"TIPO_SERVICO", 4}, {"MODAL", "06"}});

    // Carried documents, components and cargo.
    long long doc = proximo("DURNA_FIS.CTE_DOCUMENTO", "ID_CTE_DOCUMENTO") - 1;
    auto documento = [&](int id, const std::map<std::string, Variant>& v) {
        std::map<std::string, Variant> r = v;
        r["ID_CTE_DOCUMENTO"] = ++doc;
        r["ID_CTE"] = id + d;
        demo::InsereLinha(c, "DURNA_FIS.CTE_DOCUMENTO", r);
    };
    for (int id :
         {kCTe200, kCTe200Simples, kCTe300, kCTe300Simples, kCTe400, kCTe400Substituto, kCTeMultimodal})
        documento(id, {{"MODELO", "55"},
                       {"CHAVE_ACESSO", ChaveDemoCTe("12111222000130", 5000 + id)},
                       {"PIN", id == kCTe200 ? Variant("123456789") : Variant()}});
    documento(kCTe200, {{"MODELO", "01"},
                        {"SERIE", "2"},
                        {"NUMERO", "4521"},
                        {"DATA_EMISSAO", DataCTe(19)},
                        {"VALOR_BC_ICMS", 10000.0},
                        {"VALOR_ICMS", 1200.0},
                        {"VALOR_PRODUTOS", 10000.0},
                        {"VALOR_NOTA", 10000.0},
                        {"CFOP", "6102"},
                        {"ID_ENTIDADE_RETIRADA", ids[kExpedidor]}});
    documento(kCTe200,
              {{"MODELO", "99"}, {"NUMERO", "OS-77"}, {"DATA_EMISSAO", DataCTe(18)}, {"VALOR_NOTA", 350.0}});
    documento(kCTe300, {{"MODELO", "10"},
                        {"NUMERO", "DEC-1"},
                        {"DESCRICAO_OUTROS", "Declaração"},
                        {"DATA_EMISSAO", DataCTe(18)},
                        {"DATA_PREVISTA", DataCTe(22)},
                        {"VALOR_NOTA", 90.5}});
    long long comp = proximo("DURNA_FIS.CTE_SERVICO_COMPONENTE", "ID_CTE_SERVICO_COMPONENTE") - 1;
    long long carga = proximo("DURNA_FIS.CTE_CARGA", "ID_CTE_CARGA") - 1;
    for (int id :
         {kCTe200, kCTe200Simples, kCTe300, kCTe300Simples, kCTe400, kCTe400Substituto, kCTeMultimodal}) {
        demo::InsereLinha(c, "DURNA_FIS.CTE_SERVICO_COMPONENTE",
                          {{"ID_CTE_SERVICO_COMPONENTE", ++comp},
                           {"ID_CTE", id + d},
                           {"CODIGO_MATERIAL", 990001},
                           {"VALOR", 1700.40}});
        demo::InsereLinha(c, "DURNA_FIS.CTE_SERVICO_COMPONENTE",
                          {{"ID_CTE_SERVICO_COMPONENTE", ++comp},
                           {"ID_CTE", id + d},
                           {"CODIGO_MATERIAL", 990003},
                           {"VALOR", 150.0}});
        demo::InsereLinha(c, "DURNA_FIS.CTE_CARGA",
                          {{"ID_CTE_CARGA", ++carga},
                           {"ID_CTE", id + d},
                           {"CODIGO_UNIDADE", "01"},
                           {"TIPO_MEDIDA", "PESO BRUTO"},
                           {"QUANTIDADE", 12500.5}});
        demo::InsereLinha(c, "DURNA_FIS.CTE_CARGA",
                          {{"ID_CTE_CARGA", ++carga},
                           {"ID_CTE", id + d},
                           {"CODIGO_UNIDADE", "07"},
                           {"TIPO_MEDIDA", "SACAS"},
                           {"QUANTIDADE", 250}});
    }

    const long long seguro = proximo("DURNA_FIS.CTE_SEGURO", "ID_CTE_SEGURO") - 1;
    const long long complemento = proximo("DURNA_FIS.CTE_COMPLEMENTO", "ID_CTE_COMPLEMENTO");
    const long long componente =
        proximo("DURNA_FIS.CTE_COMPLEMENTO_COMPONENTE", "ID_CTE_COMPLEMENTO_COMPONENTE");
    const long long anterior = proximo("DURNA_FIS.CTE_DOCANTERIOR", "ID_CTE_DOCANTERIOR");
    // Insurance and the toll voucher (layout 2.00 sends them), the complement, the multimodal references.
    demo::InsereLinha(c, "DURNA_FIS.CTE_SEGURO",
                      {{"ID_CTE_SEGURO", seguro + 1},
                       {"ID_CTE", d + kCTe200},
                       {"RESPONSAVEL", 4},
                       {"SEGURADORA", "Seguradora Estrada"},
                       {"APOLICE", "AP-2026-1"},
                       {"AVERBACAO", "AV-000123"},
                       {"VALOR_CARGA", 48250.0}});
    demo::InsereLinha(c, "DURNA_FIS.CTE_SEGURO",
                      {{"ID_CTE_SEGURO", seguro + 2},
                       {"ID_CTE", d + kCTe200},
                       {"RESPONSAVEL", 0},
                       {"SEGURADORA", "Seguradora Campo"},
                       {"APOLICE", "AP-77"},
                       {"VALOR_CARGA", 0.0}});
    demo::InsereLinha(c, "DURNA_FIS.CTE_SEGURO",
                      {{"ID_CTE_SEGURO", seguro + 3},
                       {"ID_CTE", d + kCTe300},
                       {"RESPONSAVEL", 4},
                       {"SEGURADORA", "Seguradora Estrada"},
                       {"APOLICE", "AP-2026-1"},
                       {"VALOR_CARGA", 48250.0}});
    demo::InsereLinha(c, "DURNA_FIS.CTE_VALE_PEDAGIO",
                      {{"ID_CTE_VALE_PEDAGIO", proximo("DURNA_FIS.CTE_VALE_PEDAGIO", "ID_CTE_VALE_PEDAGIO")},
                       {"ID_CTE", kCTe200 + d},
                       {"CNPJ_FORNECEDOR", "1.222.333/0001-44"},
                       {"NUMERO_COMPRA", "VP-5501"},
                       {"CNPJ_PAGADOR", "12.111.222/0001-30"}});
    demo::InsereLinha(c, "DURNA_FIS.CTE_COMPLEMENTO",
                      {{"ID_CTE_COMPLEMENTO", complemento},
                       {"ID_CTE", kCTeComplemento + d},
                       {"CHAVE_ACESSO", chave(kCTe400)}});
    demo::InsereLinha(c, "DURNA_FIS.CTE_COMPLEMENTO_COMPONENTE",
                      {{"ID_CTE_COMPLEMENTO_COMPONENTE", componente},
                       {"ID_CTE_COMPLEMENTO", complemento},
                       {"CODIGO_MATERIAL", 990002},
                       {"VALOR", 80.0}});
    demo::InsereLinha(c, "DURNA_FIS.CTE_COMPLEMENTO_COMPONENTE",
                      {{"ID_CTE_COMPLEMENTO_COMPONENTE", componente + 1},
                       {"ID_CTE_COMPLEMENTO", complemento},
                       {"CODIGO_MATERIAL", 990001},
                       {"VALOR", 40.0}});
    for (int i = 1; i <= 2; ++i)
        demo::InsereLinha(c, "DURNA_FIS.CTE_DOCANTERIOR",
                          {{"ID_CTE_DOCANTERIOR", anterior + i - 1},
                           {"ID_CTE", kCTeMultimodal + d},
                           {"ID_ENTIDADE_EMISSOR", ids[kEmissorAnterior]},
                           {"CHAVE_ACESSO", ChaveDemoCTe("77888777000188", 9100 + i)}});

    // Vehicles and drivers: the CT-e 1 carries five vehicles (a trailer and a third party's among them).
    long long veiculo = proximo("DURNA_FIS.CTE_VEICULO", "ID_CTE_VEICULO") - 1;
    int numeroVeiculo = 0;
    auto carro = [&](int id, const char* placa, const char* rodado, const char* propriedade) {
        std::map<std::string, Variant> v = {{"ID_CTE_VEICULO", ++veiculo},
                                            {"ID_CTE", id + d},
                                            {"CODIGO_INTERNO", "V" + std::to_string(++numeroVeiculo)},
                                            {"RENAVAM", "1234567" + std::to_string(numeroVeiculo)},
                                            {"PLACA", placa},
                                            {"TARA", 8500},
                                            {"CAPACIDADE_KG", 27000},
                                            {"CAPACIDADE_M3", 90},
                                            {"TIPO_PROPRIEDADE", propriedade},
                                            {"TIPO_RODADO", rodado},
                                            {"TIPO_CARROCERIA", "02"},
                                            {"UF", "SP"}};
        if (std::string(propriedade) == "T") {
            v["PROP_CNPJ"] = "77888777000188";
            v["PROP_RNTRC"] = "87654321";
            v["PROP_NOME"] = "Transportadora Parceira Ltda";
            v["PROP_IE"] = "112233445566";
            v["PROP_UF"] = "SP";
        }
        demo::InsereLinha(c, "DURNA_FIS.CTE_VEICULO", v);
    };
    carro(kCTe200, "ABC1D23", "03", "P");
    carro(kCTe200, "REB0A01", "00", "P");
    carro(kCTe200, "REB0A02", "00", "T");
    carro(kCTe200, "DEF4G56", "01", "T");
    carro(kCTe200, "GHI7J89", "01", "P");
    carro(kCTe300, "ABC1D23", "03", "P");
    carro(kCTe300, "REB0A01", "00", "P");
    carro(kCTe400, "ABC1D23", "03", "P");
    long long motorista = proximo("DURNA_FIS.CTE_MOTORISTA", "ID_CTE_MOTORISTA") - 1;
    for (const auto& [id, nome, cpf] : std::vector<std::tuple<int, const char*, const char*>>{
             {kCTe200, "JOAO CARRETEIRO", "012.345.678-90"},
             {kCTe200, "PEDRO AJUDANTE", "98765432100"},
             {kCTe300, "JOAO CARRETEIRO", "012.345.678-90"},
             {kCTe400, "JOAO CARRETEIRO", "012.345.678-90"}})
        demo::InsereLinha(
            c, "DURNA_FIS.CTE_MOTORISTA",
            {{"ID_CTE_MOTORISTA", ++motorista}, {"ID_CTE", id + d}, {"NOME", nome}, {"CPF", cpf}});
}

} // namespace hostdb
