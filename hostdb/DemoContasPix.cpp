#include "hostdb/DemoContasPix.h"

#include <unistd.h>

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "hostdb/routines/Query.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

struct ContaPix {
    int banco;
    int agencia;
    const char *digitoAgencia, *conta, *digitoConta;
    const char *tipoChave, *chave; // as the PIX scheme writes each kind
};
constexpr std::array<ContaPix, 5> kContas{{
    {341, 1520, "3", "45127", "8", "01", "+5511987654321"},
    {237, 3381, "0", "90211", "4", "02", "financeiro@fornecedor.com.br"},
    {1, 4457, "1", "118200", "X", "03", "11222333000181"},
    {33, 2271, "7", "130045", "2", "04", "123e4567-e89b-12d3-a456-426614174000"},
    {41, 1003, "5", "350078", "6", "05", "Agência 1003, conta 350078-6"},
}};

struct CodigoInss {
    const char *codigo, *descricao;
};
constexpr std::array<CodigoInss, 4> kInss{{
    {"1007", "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"},
    {"2208", "Empresas em Geral - CEI"},
    {"2631", "Contribuição Retida sobre NF/Fatura da Empresa Prestadora de Serviço - CNPJ"},
    {"2909", "Reclamatória Trabalhista - CNPJ"},
}};

// The computer's name as the module reads it without a remote session: upper case, at most 15 characters.
std::string Estacao() {
    char nome[256] = {};
    if (gethostname(nome, sizeof nome - 1) != 0 || !nome[0])
        return "LOCALHOST";
    std::string s(nome);
    s = s.substr(0, s.find('.')).substr(0, 15);
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

void FillDemoContasPix(Connection& conn) {
    std::vector<Variant> fornecedores;
    {
        auto s = conn.Prepare("SELECT CODIGO_FORNECEDOR FROM DURNA_MAT.FORNECEDOR ORDER BY CODIGO_FORNECEDOR"
                              " FETCH FIRST 5 ROWS ONLY");
        while (s->Step())
            fornecedores.push_back(s->Value(0));
    }
    for (size_t i = 0; i < fornecedores.size(); ++i) {
        const ContaPix& c = kContas[i];
        conn.Execute(
            "UPDATE DURNA_MAT.FORNECEDOR SET CODIGO_BANCO = :B, CODIGO_AGENCIA = :A, DIGITO_AGENCIA = :DA,"
            " CONTA_CORRENTE_FORNECEDOR = :C, DIGITO_CONTA_CORRENTE = :DC, TIPO_CHAVE = :T, CHAVE_PIX = :K"
            " WHERE CODIGO_FORNECEDOR = :F",
            {{"B", c.banco},
             {"A", c.agencia},
             {"DA", std::string(c.digitoAgencia)},
             {"C", std::string(c.conta)},
             {"DC", std::string(c.digitoConta)},
             {"T", std::string(c.tipoChave)},
             {"K", std::string(c.chave)},
             {"F", fornecedores[i]}});
    }
    auto id = detail::FirstRow(
        conn, "SELECT NVL(MAX(ID_PARAMETRO_PAGAMENTO_INSS), 0) FROM DURNA_RH.PARAMETRO_PAGAMENTO_INSS");
    long long proximo = id ? (*id)[0].AsInteger(0) : 0;
    for (const CodigoInss& c : kInss)
        conn.Execute(
            "INSERT INTO DURNA_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO)"
            " SELECT :I, :C, :D FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM DURNA_RH.PARAMETRO_PAGAMENTO_INSS"
            " WHERE CODIGO = :C)",
            {{"I", ++proximo}, {"C", std::string(c.codigo)}, {"D", std::string(c.descricao)}});
    // The reader of this computer for the first company: the first serial port, 9600 8N1, hardware handshake.
    conn.Execute("INSERT INTO DURNA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR,"
                 " BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR,"
                 " CONTROLE_FLUXO_LEITOR) VALUES (1, :E, 'COM1', 9600, 8, 1, 'Nenhum', 'Hardware')",
                 {{"E", Estacao()}});
    // The module's user may write an instruction's account or key back into the supplier.
    conn.Execute("INSERT INTO DURNA.USUARIO_PERMISSAO (USUARIO, FORM, ACAO)"
                 " VALUES ('NOTAS', 'F_TITULO_PAGAR_DETALHE_MODALIDADE', 'ATUALIZAR_FORNECEDOR')");
}

} // namespace hostdb
