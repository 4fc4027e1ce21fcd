#include "tests/slips/service/PlugBoletoFixture.h"

#include "slips/service/SlipServiceClasses.h"

void PlugBoletoFixture::SetUp() {
    FrameDbFixture::SetUp();
    RegisterSlipServiceClasses();
    servico = std::make_unique<standin::PlugBoletoStandIn>(kCnpjSh, kTokenSh);
    // Production on one name of this machine and homologation on another, so a request shows which.
    const std::string producao = "http://localhost:" + std::to_string(servico->Port());
    const std::string homologacao = servico->Base();
    DataModule_Library->ArquivoConfiguracao = HostDbFixture::WriteSettings(
        "notas.ini",
        "[Database]\nRolePassword=" + std::string(kRolePassword) + "\n[PlugBoleto]\nServiceProduction=" +
            producao + "\nServiceHomologation=" + homologacao + "\nPrintProduction=" + producao +
            "\nPrintHomologation=" + homologacao + "\nSoftwareHouseCNPJ=" + kCnpjSh +
            "\nSoftwareHouseToken=" + kTokenSh + "\nFallbackCNPJ=99888777000166\nPrintAttempts=4\n");
    Db().Execute("INSERT INTO DURNA_FIN.CONTA_CORRENTE (ID_CONTA_CORRENTE, ID_AGENCIA, NUMERO_CONTA, "
                 "SEQUENCIAL_CONTA_CORRENTE, TIPO_REMESSA) VALUES (7, 1, '12345', 7, 'PG')");
}

void PlugBoletoFixture::TearDown() {
    servico.reset();
    ReleaseSlipServiceClasses();
    FrameDbFixture::TearDown();
}

void PlugBoletoFixture::Titulo(int sequencial, int cliente, const char* id) {
    Db().Execute(
        "INSERT INTO DURNA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, "
        "VALOR, NOSSO_NUMERO, ID_INTEGRACAO_PLUGBOLETO) VALUES (:S, 1, :C, :V, :N, :I)",
        {{"S", rtl::Variant(sequencial)},
         {"C", rtl::Variant(cliente)},
         {"V", rtl::Variant(100.0 * sequencial + 0.5)},
         {"N", rtl::Variant("9000" + std::to_string(sequencial))},
         {"I", id ? rtl::Variant(std::string(id)) : rtl::Variant()}});
}

std::unique_ptr<db::TQuery> PlugBoletoFixture::Titulos(const std::string& colunas, const std::string& banco) {
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.ID_INTEGRACAO_PLUGBOLETO, T.VALOR, T.NOSSO_NUMERO "
        "NUMERO_TITULO_BANCO,"
        " 7 SEQ_CONTA_CORRENTE_DEFAULT, '12345' CONTA_CORRENTE_DEFAULT, '6' DIGITO_CONTA_CORRENTE_DEFAULT,"
        " '17' ID_ESPECIE_COBRANCA, '" +
        banco +
        "' CODIGO_BANCO, CASE T.CODIGO_CLIENTE WHEN 0 THEN '' ELSE '12345678000195' END CNPJ_CLIENTE,"
        " CASE T.CODIGO_CLIENTE WHEN 9 THEN 'CLIENTE FALHA' ELSE 'ÁGUA CLARA LTDA' END NOME_CLIENTE,"
        " 'financeiro@agua.example' EMAIL_FINANCEIRO, 0 TIPO_IMPRESSAO_PLUGBOLETO" +
        (colunas.empty()
             ? std::string(", 10 certificado_boleto_dias_aviso, NULL certificado_boleto_vencimento,"
                           " '11444777000161' CNPJ")
             : ", " + colunas) +
        " FROM DURNA_FIN.TITULO_RECEBER T ORDER BY T.SEQUENCIAL_TITULO_RECEBER");
    q->Open();
    return q;
}

std::string PlugBoletoFixture::Integracao(int sequencial) {
    const rtl::Variant r = Value("SELECT ID_INTEGRACAO_PLUGBOLETO FROM DURNA_FIN.TITULO_RECEBER "
                                 "WHERE SEQUENCIAL_TITULO_RECEBER = :S",
                                 {{"S", rtl::Variant(sequencial)}});
    return r.IsNull() ? "" : r.AsString();
}

int PlugBoletoFixture::Logs(const std::string& resultado) {
    return static_cast<int>(Value("SELECT COUNT(*) FROM DURNA_FIN.HISTORICO_PLUGBOLETO WHERE :R IS NULL OR "
                                  "RESULTADO = :R",
                                  {{"R", resultado.empty() ? rtl::Variant() : rtl::Variant(resultado)}})
                                .AsInteger(0));
}
