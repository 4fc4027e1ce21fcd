#include "hostdb/DemoMDFe.h"

#include "hostdb/DemoCTe.h"

#include <map>
#include <tuple>

#include "hostdb/DemoLinhas.h"
#include "hostdb/routines/Query.h"
#include "platform/rtl/DateUtils.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

Variant DataMDFe(int dia, int hora = 7) {
    return Variant::DateTime(rtl::EncodeDateTime(2026, 1, dia, hora, 15, 0, 0));
}

} // namespace

std::string ChaveDemoMDFe(const std::string& cnpj, int numero, int uf) {
    std::string digitos;
    for (char ch : cnpj)
        if (ch >= '0' && ch <= '9')
            digitos += ch;
    const std::string base = demo::Zeros(uf, 2) + "2601" + demo::Zeros(std::stoll("0" + digitos), 14) + "58" +
                             "001" + demo::Zeros(numero, 9) + "1" + demo::Zeros(numero, 8);
    int soma = 0, peso = 2;
    for (auto it = base.rbegin(); it != base.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return base + std::to_string(resto < 2 ? 0 : 11 - resto);
}

void FillDemoMDFe(Connection& c, int empresa, bool acoplar) {
    auto proximo = [&](const char* tabela, const char* coluna) {
        auto r = detail::FirstRow(c, std::string("SELECT NVL(MAX(") + coluna + "), 0) + 1 FROM " + tabela);
        return r ? (*r)[0].AsInteger(1) : 1;
    };
    auto cnpjRow =
        detail::FirstRow(c, "SELECT CGC, NVL(CODIGO_UF, 35) FROM DURNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                         {{"E", empresa}});
    if (!cnpjRow)
        return;
    // A manifest is closed in the issuer's municipality: the company needs its code.
    c.Execute("UPDATE DURNA_FIS.EMPRESA SET CODIGO_MUNICIPIO = NVL(CODIGO_MUNICIPIO, 4106902)"
              " WHERE CODIGO_EMPRESA = :E",
              {{"E", empresa}});
    const std::string cnpj = (*cnpjRow)[0].AsString();
    const int uf = static_cast<int>((*cnpjRow)[1].AsInteger(35));

    // Unloading cities: two codes, the first with a second spelling (the largest name is sent).
    long long cidade = proximo("DURNA_FIN.CIDADE", "ID_CIDADE");
    const long long campinas = cidade, campinas2 = cidade + 1, santos = cidade + 2;
    for (auto [id, nome, ibge] :
         {std::tuple{campinas, "Campinas", 3509502LL}, std::tuple{campinas2, "CAMPINAS", 3509502LL},
          std::tuple{santos, "Santos", 3548500LL}})
        demo::InsereLinha(c, "DURNA_FIN.CIDADE",
                          {{"ID_CIDADE", id}, {"NOME", nome}, {"UF", "SP"}, {"CODIGO_IBGE", ibge}});

    long long entidade = proximo("DURNA_VEN.ENTIDADE", "ID_ENTIDADE");
    const long long codigoEntidade = proximo("DURNA_VEN.ENTIDADE", "CODIGO_ENTIDADE");
    const long long transportador = entidade, banco = entidade + 1;
    demo::InsereLinha(c, "DURNA_VEN.ENTIDADE",
                      {{"ID_ENTIDADE", transportador},
                       {"CODIGO_ENTIDADE", codigoEntidade},
                       {"NOME", "José Carreteiro Autônomo"},
                       {"TIPO_PESSOA", "F"},
                       {"CPF_CNPJ", "123.456.789-09"}});
    demo::InsereLinha(c, "DURNA_VEN.ENTIDADE",
                      {{"ID_ENTIDADE", banco},
                       {"CODIGO_ENTIDADE", codigoEntidade + 1},
                       {"NOME", "Frota Parceira Ltda"},
                       {"TIPO_PESSOA", "J"},
                       {"CPF_CNPJ", "77.888.777/0001-88"}});

    const long long veiculo = proximo("DURNA_FIS.MDFE_VEICULO", "CODIGO_VEICULO");
    demo::InsereLinha(c, "DURNA_FIS.MDFE_VEICULO",
                      {{"CODIGO_VEICULO", veiculo},
                       {"PLACA", "MDF1E23"},
                       {"TARA", 9000},
                       {"CAPACIDADE_KG", 30000},
                       {"CAPACIDADE_M3", 95},
                       {"TIPO_RODADO", "03"},
                       {"TIPO_CARROCERIA", "02"},
                       {"UF", "SP"}});
    demo::InsereLinha(c, "DURNA_FIS.MDFE_VEICULO",
                      {{"CODIGO_VEICULO", veiculo + 1},
                       {"PLACA", "REB2M34"},
                       {"TARA", 7000},
                       {"CAPACIDADE_KG", 25000},
                       {"CAPACIDADE_M3", 80},
                       {"TIPO_CARROCERIA", "02"},
                       {"UF", "SP"},
                       {"TIPO_PROPRIETARIO_PESSOA", "F"},
                       {"PROPRIETARIO_CPF_CNPJ", "123.456.789-09"},
                       {"PROPRIETARIO_RNTRC", "4567"},
                       {"PROPRIETARIO_NOME", "José Carreteiro Autônomo"},
                       {"PROPRIETARIO_IE", "ISENTO"},
                       {"PROPRIETARIO_UF", "SP"}});

    const long long id = proximo("DURNA_FIS.MDFE", "ID_MDFE");
    const long long numero = proximo("DURNA_FIS.MDFE", "NUMERO_MDFE");
    auto manifesto = [&](long long m, long long n, const char* transp, int dia) {
        const bool acoplado = m == id && acoplar;
        demo::InsereLinha(c, "DURNA_FIS.MDFE",
                          {{"ID_MDFE", m},
                           {"CODIGO_EMPRESA", empresa},
                           {"NUMERO_MDFE", n},
                           {"CHAVE_ACESSO", ChaveDemoMDFe(cnpj, static_cast<int>(n), uf)},
                           {"DATA_EMISSAO", DataMDFe(dia)},
                           {"TIPO_TRANSPORTADOR", transp},
                           {"VERSAO_PROCESSO", "DURNA 3.0"},
                           {"UF_INICIO", "SP"},
                           {"UF_FIM", "SP"},
                           {"VALOR_CARGA", 15432.5},
                           {"PESO_BRUTO", 12500.25},
                           {"TIPO_CARGA", 5},
                           {"DESCRICAO_PRODUTO", "Sementes de soja"},
                           {"CEP_CARREGAMENTO", "13010-000"},
                           {"CEP_DESCARREGAMENTO", "11010-000"},
                           {"RNTRC", "1234"},
                           {"INFORMACAO_COMPLEMENTAR", "Carga paletizada"},
                           {"CODIGO_VEICULO1", veiculo},
                           {"CODIGO_VEICULO2", m == id ? Variant(veiculo + 1) : Variant()},
                           {"SEQUENCIAL_ROMANEIO", acoplado ? Variant(kDemoRomaneioMDFe) : Variant()},
                           {"ID_CTE_VIAGEM", acoplado ? Variant(kDemoViagemNativa) : Variant()},
                           {"SITUACAO_FECHAMENTO", "F"}});
    };
    manifesto(id, numero, "ETC", 20);
    manifesto(id + 1, numero + 1, "", 21);

    long long k = proximo("DURNA_FIS.MDFE_LOCAL_CARREGAMENTO", "ID_MDFE_LOCAL_CARREGAMENTO");
    for (long long m : {id, id, id + 1}) // the first twice: one block for a repeated place
        demo::InsereLinha(c, "DURNA_FIS.MDFE_LOCAL_CARREGAMENTO",
                          {{"ID_MDFE_LOCAL_CARREGAMENTO", k++},
                           {"ID_MDFE", m},
                           {"CODIGO_MUNICIPIO_IBGE", 3552205},
                           {"NOME_MUNICIPIO", "Sorocaba"}});
    k = proximo("DURNA_FIS.MDFE_UF_PERCURSO", "ID_MDFE_UF_PERCURSO");
    for (const char* u : {"MG", "RJ"})
        demo::InsereLinha(c, "DURNA_FIS.MDFE_UF_PERCURSO",
                          {{"ID_MDFE_UF_PERCURSO", k++}, {"ID_MDFE", id}, {"UF", u}});

    // Documents, given out of city order: Santos first, then every kind in Campinas.
    k = proximo("DURNA_FIS.MDFE_DOCUMENTO", "ID_MDFE_DOCUMENTO");
    auto documento = [&](long long m, int tipo, long long cid, std::map<std::string, Variant> v) {
        v["ID_MDFE_DOCUMENTO"] = k++;
        v["ID_MDFE"] = m;
        v["MODELO_TIPO"] = tipo;
        v["MUNICIPIO_DESCARREGAMENTO_ID"] = cid;
        demo::InsereLinha(c, "DURNA_FIS.MDFE_DOCUMENTO", v);
    };
    documento(id, 3, santos, {{"CHAVE_ACESSO", "35260112111222000130550010000007771000007775"}});
    documento(id, 4, campinas,
              {{"CNPJ_EMITENTE", "12.111.222/0001-30"},
               {"NUMERO", 4321},
               {"SERIE", "1"},
               {"DATA_EMISSAO", DataMDFe(19)},
               {"VALOR", 1200},
               {"PIN", "123456"}});
    documento(id, 3, campinas2, {{"CHAVE_ACESSO", "35260112111222000130550010000008881000008886"}});
    documento(id, 2, campinas,
              {{"NUMERO", 55}, {"SERIE", "2"}, {"DATA_EMISSAO", DataMDFe(18)}, {"VALOR", 800.4}});
    documento(id, 1, campinas, {{"CHAVE_ACESSO", "35260177888777000188570010000000991000000991"}});
    documento(id + 1, 3, santos, {{"CHAVE_ACESSO", "35260112111222000130550010000009991000009997"}});

    demo::InsereLinha(c, "DURNA_FIS.MDFE_LACRE",
                      {{"ID_MDFE_LACRE", proximo("DURNA_FIS.MDFE_LACRE", "ID_MDFE_LACRE")},
                       {"ID_MDFE", id},
                       {"NUMERO_LACRE", "L-0001"}});
    k = proximo("DURNA_FIS.MDFE_CIOT", "ID_MDFE_CIOT");
    demo::InsereLinha(c, "DURNA_FIS.MDFE_CIOT",
                      {{"ID_MDFE_CIOT", k},
                       {"ID_MDFE", id},
                       {"REGISTRO_CIOT", "98765"},
                       {"CNPJ_RESPONSAVEL", "77.888.777/0001-88"}});
    demo::InsereLinha(c, "DURNA_FIS.MDFE_CIOT",
                      {{"ID_MDFE_CIOT", k + 1}, {"ID_MDFE", id + 1}, {"REGISTRO_CIOT", "111"}});
    // Drivers take their keys from the sequence, as the drivers added later do.
    for (long long m : {id, id + 1})
        demo::InsereLinha(c, "DURNA_FIS.MDFE_MOTORISTA",
                          {{"ID_MDFE_MOTORISTA",
                            detail::FirstValue(c, "SELECT DURNA_FIS.SQ_MDFE_MOTORISTA.NEXTVAL FROM DUAL")},
                           {"ID_MDFE", m},
                           {"ID_ENTIDADE", transportador},
                           {"NOME", "José Carreteiro Autônomo"},
                           {"CPF", "123.456.789-09"}});
    demo::InsereLinha(
        c, "DURNA_FIS.MDFE_VALE_PEDAGIO",
        {{"ID_MDFE_VALE_PEDAGIO", proximo("DURNA_FIS.MDFE_VALE_PEDAGIO", "ID_MDFE_VALE_PEDAGIO")},
         {"ID_MDFE", id},
         {"CNPJ_FORNECEDOR", "11.222.333/0001-81"},
         {"CNPJ_PAGADOR", cnpj},
         {"NUMERO_COMPRA", "VP-77"},
         {"VALOR", 87.3},
         {"TIPO", "01"},
         {"COMBINACAO_VEICULAR", 6}});
    k = proximo("DURNA_FIS.MDFE_CONTRATANTE", "ID_MDFE_CONTRATANTE");
    for (auto [m, pessoa, doc] :
         {std::tuple{id, "J", "12.111.222/0001-30"}, std::tuple{id + 1, "J", "12.111.222/0001-30"},
          std::tuple{id + 1, "F", "987.654.321-00"}})
        demo::InsereLinha(
            c, "DURNA_FIS.MDFE_CONTRATANTE",
            {{"ID_MDFE_CONTRATANTE", k++},
             {"ID_MDFE", m},
             {"TIPO_PESSOA", pessoa},
             {"CPF_CNPJ", doc},
             {"NOME", std::string(pessoa) == "F" ? "Marcos Contratante" : "Agro Sementes do Oeste Ltda"},
             {"NUMERO_CONTRATO", "CT-2026-01"},
             {"VALOR_CONTRATO", 5000}});

    // Insurance: the issuer under its older code 4 with two endorsements (one blank), the contracting
    // party under code 5 with none.
    k = proximo("DURNA_FIS.MDFE_SEGURO", "ID_MDFE_SEGURO");
    long long aver = proximo("DURNA_FIS.MDFE_SEGURO_AVERBACAO", "ID_MDFE_SEGURO_AVERBACAO");
    for (auto [m, resp] : {std::tuple{id, 4}, std::tuple{id, 5}, std::tuple{id + 1, 1}}) {
        demo::InsereLinha(c, "DURNA_FIS.MDFE_SEGURO",
                          {{"ID_MDFE_SEGURO", k},
                           {"ID_MDFE", m},
                           {"RESPONSAVEL", resp},
                           {"CNPJ_RESPONSAVEL", cnpj},
                           {"NOME_SEGURADORA", "Seguradora Estrada"},
                           {"CNPJ_SEGURADORA", "33.444.555/0001-90"},
                           {"NUMERO_APOLICE", "AP-" + std::to_string(k)}});
        if (resp == 4)
            for (const char* n : {"AV0001", "  "})
                demo::InsereLinha(
                    c, "DURNA_FIS.MDFE_SEGURO_AVERBACAO",
                    {{"ID_MDFE_SEGURO_AVERBACAO", aver++}, {"ID_MDFE_SEGURO", k}, {"NUMERO_AVERBACAO", n}});
        ++k;
    }

    // Payments: a PIX payment in two instalments (due dates given out of order), a bank payment in full.
    k = proximo("DURNA_FIS.MDFE_PAGAMENTO_FRETE", "ID_MDFE_PAGAMENTO_FRETE");
    demo::InsereLinha(c, "DURNA_FIS.MDFE_PAGAMENTO_FRETE",
                      {{"ID_MDFE_PAGAMENTO_FRETE", k},
                       {"ID_MDFE", id},
                       {"ID_ENTIDADE", transportador},
                       {"VALOR_CONTRATO", 3200},
                       {"ALTO_DESEMPENHO", 1},
                       {"TIPO_PAGAMENTO", 1},
                       {"CHAVE_PIX", "carreteiro@pix.example"},
                       {"CODIGO_BANCO", 1},
                       {"AGENCIA", "1234-5"},
                       {"CNPJ_IPEF", "22.333.444/0001-05"},
                       {"VALOR_ADIANTAMENTO", 500},
                       {"ANTECIPA_ADIANTAMENTO", 1},
                       {"TIPO_ANTECIPACAO", 1}});
    demo::InsereLinha(c, "DURNA_FIS.MDFE_PAGAMENTO_FRETE",
                      {{"ID_MDFE_PAGAMENTO_FRETE", k + 1},
                       {"ID_MDFE", id + 1},
                       {"ID_ENTIDADE", banco},
                       {"TIPO_PAGAMENTO", 0},
                       {"CODIGO_BANCO", 237},
                       {"AGENCIA", "0101-9"}});
    long long comp = proximo("DURNA_FIS.MDFE_COMPONENTES_PAG_FRETE", "ID_MDFE_COMPONENTES_PAG_FRETE");
    for (auto [tipo, valor] : {std::tuple{1, 87.3}, std::tuple{99, 3112.7}})
        demo::InsereLinha(c, "DURNA_FIS.MDFE_COMPONENTES_PAG_FRETE",
                          {{"ID_MDFE_COMPONENTES_PAG_FRETE", comp++},
                           {"ID_MDFE_PAGAMENTO_FRETE", k},
                           {"TIPO_COMPONENTE", tipo},
                           {"VALOR", valor}});
    long long prazo = proximo("DURNA_FIS.MDFE_PAGAMENTO_PRAZO", "ID_MDFE_PAGAMENTO_PRAZO");
    for (auto [dia, valor] : {std::tuple{28, 1700.0}, std::tuple{24, 1500.0}})
        demo::InsereLinha(c, "DURNA_FIS.MDFE_PAGAMENTO_PRAZO",
                          {{"ID_MDFE_PAGAMENTO_PRAZO", prazo++},
                           {"ID_MDFE_PAGAMENTO_FRETE", k},
                           {"DATA_VENCIMENTO", Variant::DateTime(rtl::EncodeDate(2026, 2, dia))},
                           {"VALOR", valor}});
}

} // namespace hostdb
