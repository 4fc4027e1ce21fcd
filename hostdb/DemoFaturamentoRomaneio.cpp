#include "hostdb/DemoFaturamentoRomaneio.h"

#include <string>

#include "hostdb/DemoLinhas.h"
#include "hostdb/routines/Query.h"
#include "platform/db/TransactionGuard.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

constexpr int kNotasFaturamentoRomaneio = 12; // two carrier e-mails: ten notes, then two
constexpr int kPrimeiroFaturamentoRomaneio = 73601;
constexpr const char* kDataFaturamentoRomaneio = "2026-03-16";

// The customer, its credit type, the carrier with its addresses and template, and the account whose
// slips go through the slip service.
constexpr const char* kCadastrosFaturamentoRomaneio = R"(
INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ)
  VALUES (73600, 73600, 'Atacado Pantanal Alimentos Ltda', '45.723.174/0001-10');
INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ)
  VALUES (73601, 73601, 'Translog Cerrado Transportes Ltda', '11.444.777/0001-61');
INSERT INTO DURNA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL) VALUES (73600, 'FI', 'financeiro@pantanal.example');
INSERT INTO DURNA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL) VALUES (73601, 'FA', 'expedicao@translog.example');
INSERT INTO DURNA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL) VALUES (73601, 'FA', 'frota@translog.example');
INSERT INTO DURNA_FIN.TIPO_ANALISE_CREDITO (ID_TIPO_ANALISE_CREDITO, DESCRICAO, SUPPLIER_ENVIO_NFE_FSDA)
  VALUES (73600, 'Supplier Pay', 0);
INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, CIDADE, UF, ID_ENTIDADE, NUMERO, BAIRRO, CEP,
  FORMA_ANALISE_CREDITO, ID_TIPO_ANALISE_CREDITO) VALUES (73600, 'Atacado Pantanal Alimentos Ltda',
  '45.723.174/0001-10', 'Campo Grande', 'MS', 73600, '736', 'Centro', '79002-000', 2, 73600);
INSERT INTO DURNA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE,
  ENVIAR_EMAIL_TRANSPORTADORA, ID_AUTO_TEXTO) VALUES (73600, 'Translog Cerrado Transportes Ltda',
  '11.444.777/0001-61', 'MS', 73601, 1, 73600);
INSERT INTO DURNA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT)
  VALUES (73600, 'Notas do romaneio para a transportadora', 'expedicao@boavista.example');
INSERT INTO DURNA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM)
  VALUES (73600, 73600, 'Romaneio <sequencial_romaneio> - placa <placa_veiculo>',
  'Prezados da <razao_social_transportadora>, seguem as notas da <razao_social_empresa> carregadas:' || CHR(13)
  || CHR(10) || CHR(13) || CHR(10) || '<lista_dados_notas>');
INSERT INTO DURNA_FIN.CONTA_CORRENTE (ID_CONTA_CORRENTE, SEQUENCIAL_CONTA_CORRENTE, ID_AGENCIA, SEQUENCIAL_AGENCIA,
  NUMERO_CONTA, DIGITO, CODIGO_EMPRESA, NOME, CODIGO_CEDENTE, DIGITO_CEDENTE, CODIGO_EMPRESA_BANCO, ID_TIPO_CONTA,
  NUMERO_BOLETO, NOSSO_NUMERO_INI, NOSSO_NUMERO_FIM, FLAG_MENSAGEM, POSTO_AGENCIA, ACEITE_COBRANCA,
  ID_CONTA_PLUGBOLETO) VALUES (73600, 73600, 901, 901, '0073600', '1', 1, 'Cobrança PlugBoleto', '7360012', '3',
  '7360012', 1, 0, 1, 99999, 0, '01', 'N', 'conta-demo-73600');
INSERT INTO DURNA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_CARTEIRA, MULTA,
  PERCENTUAL_MORA_DIARIA, NAO_EMITE_BOLETO_FATURAMENTO, TIPO_IDENTIFICADOR_BOLETO, COBRANCA_REGISTRADA)
  VALUES (73600, 'Boleto PlugBoleto', 'CO', '09', 2, 0.033, 0, 4, 1);
INSERT INTO DURNA_FIN.PARAMETROS_COBRANCA (CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA,
  TIPO_COBRANCA_CONTA) VALUES (1, 73600, 73600, 'P');
INSERT INTO DURNA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA_ROMANEIO, DATA_FECHAMENTO_REMESSA,
  PLACA_VEICULO, UF_PLACA) VALUES (73600, 1, DATE '2026-03-16', DATE '2026-03-16', 'RTF7A36', 'MS');
)";

// The receivables of the first two notes: one already numbered by the bank, two to be numbered
// ("." is a number still to come).
struct TituloFaturamentoRomaneio {
    int titulo, nota;
    double valor;
    const char* vencimento;
    const char* numeroBanco; // nullptr: none yet
};

constexpr TituloFaturamentoRomaneio kTitulosFaturamentoRomaneio[] = {
    {73601, 73601, 1310.00, "2026-04-15", "7360001"},
    {73602, 73602, 1310.00, "2026-04-15", nullptr},
    {73603, 73602, 1310.00, "2026-05-15", "."},
};

} // namespace

void FillDemoFaturamentoRomaneio(Connection& conn) {
    db::TransactionGuard tx(conn);
    conn.ExecuteScript(kCadastrosFaturamentoRomaneio);
    const Variant data = detail::FirstValue(conn, "SELECT TO_DATE(:D, 'YYYY-MM-DD') FROM DUAL",
                                            {{"D", std::string(kDataFaturamentoRomaneio)}});
    for (int i = 0; i < kNotasFaturamentoRomaneio; ++i) {
        const int numero = kPrimeiroFaturamentoRomaneio + i;
        const Variant nfe(numero); // the NF-e, its order and its outgoing note share the number
        demo::InsereLinha(conn, "DURNA_NFE.NOTA_FISCAL",
                          {{"ID_NOTA_FISCAL", nfe},
                           {"CODIGO_EMPRESA", 1},
                           {"NUMERO", numero},
                           {"NUMERO_DOCUMENTO", numero},
                           // Stored as the other demo notes' keys: the manager takes the key the note has.
                           {"CHAVE_ACESSO", "5126031234567800019955001" + demo::Zeros(numero, 9) + "1" +
                                                demo::Zeros(numero, 8) + "0"},
                           {"SERIE", "1"},
                           {"ESPECIE", "NFE"},
                           {"MODELO", "55"},
                           {"SITUACAO", "D"},
                           {"EMITENTE", 0},
                           {"FORMA_EMISSAO", 1},
                           {"DATA_EMISSAO", data},
                           {"DATA_SAIDA", data},
                           {"TIPO_DOCUMENTO", 1},
                           {"ID_ENTIDADE_DEST", 73600},
                           {"VALOR_NOTA", 1310.0 * (1 + i % 3)},
                           {"VALOR_TOTAL", 1310.0 * (1 + i % 3)},
                           {"PESO_BRUTO", 245.5 * (1 + i % 3)},
                           {"USUARIO_CRIACAO", "NOTAS"}});
        demo::InsereLinha(conn, "DURNA_VEN.PEDIDO",
                          {{"SEQUENCIAL_PEDIDO", numero},
                           {"NUMERO_PEDIDO", numero},
                           {"CODIGO_EMPRESA", 1},
                           {"CODIGO_CLIENTE", kClienteSupplierPayDemo},
                           {"DATA_FATURAMENTO", data},
                           {"SEQUENCIAL_ROMANEIO", kRomaneioFaturamentoDemo},
                           {"ORDEM_CARREGAMENTO", i + 1},
                           {"SUPPLIER_CODIGO_TRANSACAO", "SP-" + std::to_string(numero)},
                           // Far ahead: the pre-authorisation must not lapse before a walk.
                           {"SUPPLIER_VALIDADE_AUTORIZACAO", Variant::DateTime(54788)}}); // 31/12/2049
        demo::InsereLinha(conn, "DURNA_MAT.NOTA_SAIDA",
                          {{"NOTA_SAIDA", numero},
                           {"SEQUENCIAL_NOTA_SAIDA", numero},
                           {"CODIGO_EMPRESA", 1},
                           {"DATA_EMISSAO", data},
                           {"DATA_MOVIMENTO", data},
                           {"DATA_SAIDA", data},
                           {"ID_NOTA_FISCAL", nfe},
                           {"SEQUENCIAL_PEDIDO", numero},
                           {"CODIGO_CLIENTE", kClienteSupplierPayDemo},
                           {"SEQUENCIAL_TRANSPORTADORA", kTransportadoraEmailDemo}});
    }
    for (const TituloFaturamentoRomaneio& t : kTitulosFaturamentoRomaneio) {
        conn.Execute(
            "INSERT INTO DURNA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
            " CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO, NUMERO_TITULO_BANCO, DATA_EMISSAO,"
            " DATA_VENCIMENTO, VALOR, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA,"
            " SEQUENCIAL_NOTA_SAIDA, MULTA, MORA_DIARIA) VALUES (:T, 1, 1, :C, :N, :NB, :D,"
            " TO_DATE(:V, 'YYYY-MM-DD'), :VALOR, 341, :CONTA, 73600, :NOTA, 2, 0.5)",
            {{"T", t.titulo},
             {"C", kClienteSupplierPayDemo},
             {"N", std::to_string(t.nota) + "/" + std::to_string(t.titulo - 73600)},
             {"NB", t.numeroBanco ? Variant(std::string(t.numeroBanco)) : Variant()},
             {"D", data},
             {"V", std::string(t.vencimento)},
             {"VALOR", t.valor},
             {"CONTA", kContaPlugBoletoDemo},
             {"NOTA", t.nota}});
        conn.Execute("INSERT INTO DURNA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER,"
                     " SEQUENCIAL_NOTA_SAIDA) VALUES (:T, :NOTA)",
                     {{"T", t.titulo}, {"NOTA", t.nota}});
    }
    tx.Commit();
}

} // namespace hostdb
