// Demonstration incoming notes: every situation and origin, customer returns,
// restricted categories, own-issued and third-party NF-e rows with their
// stored XML, correction letters and change history.
#include "hostdb/DemoNotas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "hostdb/DemoRandom.h"
#include "hostdb/ReferenceData.h"
#include "hostdb/routines/Query.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Math.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::Statement;
using rtl::Variant;

namespace {

// 24 letters and digits from the system's random source.
std::string SenhaAleatoria() {
    static constexpr char kLetras[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
    std::random_device fonte;
    std::uniform_int_distribution<size_t> escolha(0, sizeof(kLetras) - 2);
    std::string senha;
    for (int i = 0; i < 24; ++i)
        senha += kLetras[escolha(fonte)];
    return senha;
}

// A city of the reference rows, as the generator picks it for an address.
struct Cidade {
    std::string nome;
    std::string uf;
    std::string cep;
};

constexpr std::array<const char*, 10> kRamos{"Frigorífico",  "Atacadista", "Embalagens", "Rações",
                                             "Combustíveis", "Ferragens",  "Químicos",   "Papelaria",
                                             "Agropecuária", "Transportes"};
constexpr std::array<const char*, 12> kNomes{"Alvorada",  "Bandeirantes", "Cerrado", "Primavera",
                                             "Horizonte", "Pioneira",     "Aliança", "Paraíso",
                                             "Progresso", "Estrela",      "Guaporé", "Taquari"};
constexpr std::array<const char*, 8> kPessoas{
    "João Batista Moreira", "Maria Aparecida Lima", "Antônio Carlos Souza", "Francisca Nogueira",
    "José Roberto Falcão",  "Luíza Helena Campos",  "Paulo Sérgio Arantes", "Ana Cristina Prado"};

constexpr int kFornecedores = 40;
// The NF-e ids the later fills give their own rows (64000, 66001, ...): a large demo's notes go past them.
constexpr long long kNotasIdsFixosInicio = 60000, kNotasIdsFixosFim = 100000;
constexpr int kClientes = 20;
constexpr int kPropriedades = 8;
constexpr int kTransportadoras = 5;

// Category ids of the reference rows (DEMO_NOTAS.sql) and what they stand for.
enum Categoria {
    kCatRevenda = 1,    // materials for resale
    kCatGado = 2,       // livestock purchase
    kCatDevolucao = 3,  // customer returns, prints the return note
    kCatConsumo = 4,    // own use, no stock update
    kCatDiretoria = 5,  // restricted, NOTAS and DURNA listed
    kCatImobilizado = 6 // restricted, only DURNA listed
};

std::string Pad(long long v, int width) {
    std::string s = std::to_string(v);
    return s.size() >= static_cast<size_t>(width) ? s : std::string(width - s.size(), '0') + s;
}

std::string CnpjDigitsOf(const std::string& formatted) {
    std::string d;
    for (char c : formatted)
        if (c >= '0' && c <= '9')
            d += c;
    return d;
}

std::string DateText(rtl::TDateTime d, bool withTime) {
    int y, m, day, h, mi, s, ms;
    rtl::DecodeDateTime(d, y, m, day, h, mi, s, ms);
    char buf[40];
    if (withTime)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d-04:00", y, m, day, h, mi, s);
    else
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, day);
    return buf;
}

std::string Money(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

void Exec(Connection& conn, const std::string& sql, const detail::Params& p = {}) {
    conn.Execute(sql, p);
}

std::vector<std::vector<Variant>> AllRows(Connection& conn, const std::string& sql) {
    std::vector<std::vector<Variant>> rows;
    auto st = conn.Prepare(sql);
    while (st->Step()) {
        std::vector<Variant> row;
        for (int i = 0; i < st->ColumnCount(); ++i)
            row.push_back(st->Value(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

long long MaxOf(Connection& conn, const char* sql) {
    auto row = detail::FirstRow(conn, sql);
    return row ? (*row)[0].AsInteger(0) : 0;
}

// Moves a sequence past the ids the generator wrote itself.
void RestartSequence(Connection& conn, const std::string& name, long long next) {
    conn.Execute("DROP SEQUENCE " + name);
    conn.Execute("CREATE SEQUENCE " + name + " START WITH " + std::to_string(next) + " INCREMENT BY 1");
}

struct Empresa {
    int codigo;
    std::string cnpj; // digits
    std::string uf;
};

struct Pessoa {
    int codigo;
    std::string cnpj; // digits
    std::string nome;
    std::string uf;
};

struct Referencia {
    std::vector<Empresa> empresas;
    std::vector<Pessoa> fornecedores;
    std::vector<Pessoa> clientes;
    int cidades = 0;
    std::map<std::string, int> orgaos; // tax-authority code by state
};

Referencia LoadReferencia(Connection& conn) {
    Referencia r;
    auto read = [&](const char* sql, auto add) {
        auto st = conn.Prepare(sql);
        while (st->Step())
            add(*st);
    };
    read("SELECT CODIGO_EMPRESA, CGC, UF FROM DURNA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA", [&](Statement& s) {
        r.empresas.push_back({static_cast<int>(s.Value(0).AsInteger(0)), CnpjDigitsOf(s.Value(1).AsString()),
                              s.Value(2).AsString()});
    });
    read("SELECT CODIGO_FORNECEDOR, CGC, RAZAO_SOCIAL, UF FROM DURNA_MAT.FORNECEDOR ORDER BY "
         "CODIGO_FORNECEDOR",
         [&](Statement& s) {
             r.fornecedores.push_back({static_cast<int>(s.Value(0).AsInteger(0)),
                                       CnpjDigitsOf(s.Value(1).AsString()), s.Value(2).AsString(),
                                       s.Value(3).AsString()});
         });
    read("SELECT CODIGO_CLIENTE, CGC, RAZAO_SOCIAL, UF FROM DURNA_FIN.CLIENTE ORDER BY CODIGO_CLIENTE",
         [&](Statement& s) {
             r.clientes.push_back({static_cast<int>(s.Value(0).AsInteger(0)),
                                   CnpjDigitsOf(s.Value(1).AsString()), s.Value(2).AsString(),
                                   s.Value(3).AsString()});
         });
    read("SELECT COUNT(*) FROM DURNA_FIN.CIDADE",
         [&](Statement& s) { r.cidades = static_cast<int>(s.Value(0).AsInteger(0)); });
    read("SELECT UF, CODIGO_ORGAO_SEFAZ FROM DURNA_MAT.ESTADO WHERE CODIGO_ORGAO_SEFAZ IS NOT NULL",
         [&](Statement& s) { r.orgaos[s.Value(0).AsString()] = static_cast<int>(s.Value(1).AsInteger(0)); });
    return r;
}

void WriteReferencia(Connection& conn, DemoRandom& rnd) {
    ApplyReferenceFile(conn, "DEMO_NOTAS.sql");
    std::vector<Cidade> cidades;
    for (const auto& row :
         AllRows(conn, "SELECT C.NOME, C.UF, P.CEP FROM DURNA_FIN.CIDADE C JOIN DURNA_FIN.CEP P"
                       " ON P.ID_CIDADE = C.ID_CIDADE ORDER BY C.ID_CIDADE"))
        cidades.push_back({row[0].AsString(), row[1].AsString(), row[2].AsString()});
    // In the reference file's order.
    std::vector<std::string> estados;
    for (const auto& row :
         AllRows(conn, "SELECT UF FROM DURNA_MAT.ESTADO WHERE CODIGO_ORGAO_SEFAZ IS NOT NULL ORDER BY ROWID"))
        estados.push_back(row[0].AsString());

    // Suppliers and customers, each with its entity; a few entities are in the simplified regime.
    auto entidade = [&](int codigo, const std::string& nome, const std::string& cnpj, int simples) {
        Exec(conn,
             "INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ, "
             "ATIVA,"
             " SIMPLES_NACIONAL) VALUES (DURNA_VEN.SQ_ENTIDADE.NEXTVAL, :CODIGO, :NOME, 'J', :CNPJ, 1, "
             ":SIMPLES)",
             {{"CODIGO", codigo}, {"NOME", nome}, {"CNPJ", cnpj}, {"SIMPLES", simples}});
    };
    for (int i = 1; i <= kFornecedores; ++i) {
        std::string nome = std::string(kRamos[(i - 1) % kRamos.size()]) + " " +
                           kNomes[rnd.Below(kNomes.size())] + (i % 3 ? " Ltda" : " S.A.");
        if (i % 10 == 0)
            nome = kPessoas[(i / 10) % kPessoas.size()]; // cattle breeders
        std::string cnpj = FormatCnpj(rnd.Digits(8) + "0001");
        const Cidade& c = cidades[rnd.Below(cidades.size())];
        entidade(5000 + i, nome, cnpj, i % 4 == 0 ? 1 : 0);
        Exec(conn,
             "INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL, "
             "CIDADE, UF,"
             " ID_ENTIDADE, FORMA_CALCULO_DIFAL, LIMINAR_EXCLUIR_ICMS_BASE_PIS, NATUREZA_ESTABELECIMENTO)"
             " VALUES (:CODIGO, :NOME, :CNPJ, :IE, :CIDADE, :UF,"
             " (SELECT ID_ENTIDADE FROM DURNA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :ENTIDADE), :DIFAL, "
             ":LIMINAR,"
             " :NATUREZA)",
             {{"CODIGO", i},
              {"NOME", nome},
              {"CNPJ", cnpj},
              {"IE", rnd.Digits(9)},
              {"CIDADE", c.nome},
              {"UF", c.uf},
              {"ENTIDADE", 5000 + i},
              {"DIFAL", i % 5 == 0 ? Variant("D") : Variant()},
              {"LIMINAR", i % 7 == 0 ? Variant(1) : Variant()},
              {"NATUREZA", i % 6 == 0 ? Variant(2) : Variant()}});
    }
    for (int i = 1; i <= kClientes; ++i) {
        std::string nome = i % 4 == 0
                               ? std::string(kPessoas[i % kPessoas.size()])
                               : std::string("Supermercado ") + kNomes[(i - 1) % kNomes.size()] + " Ltda";
        std::string cnpj = FormatCnpj(rnd.Digits(8) + "0001");
        const Cidade& c = cidades[rnd.Below(cidades.size())];
        entidade(7000 + i, nome, cnpj, i % 5 == 0 ? 1 : 0);
        Exec(conn,
             "INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL, CIDADE, "
             "UF,"
             " ID_ENTIDADE, BENEFICIO_PIS_COFINS, SUFRAMA, DATA_VALIDADE_SUFRAMA, CONSUMIDOR_FINAL, "
             "ORGAO_PUBLICO)"
             " VALUES (:CODIGO, :NOME, :CNPJ, :IE, :CIDADE, :UF,"
             " (SELECT ID_ENTIDADE FROM DURNA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :ENTIDADE), :BENEFICIO, "
             ":SUFRAMA,"
             " :VALIDADE, :FINAL, :ORGAO)",
             {{"CODIGO", i},
              {"NOME", nome},
              {"CNPJ", cnpj},
              {"IE", rnd.Digits(9)},
              {"CIDADE", c.nome},
              {"UF", c.uf},
              {"ENTIDADE", 7000 + i},
              {"BENEFICIO", i % 6 == 0 ? Variant(1) : Variant()},
              {"SUFRAMA", i % 7 == 0 ? Variant(rnd.Digits(9)) : Variant()},
              {"VALIDADE", i % 7 == 0 ? Variant::DateTime(rtl::EncodeDate(2027, 6, 30)) : Variant()},
              {"FINAL", i % 4 == 0 ? 1 : 0},
              {"ORGAO", i == 9 ? 1 : 0}});
    }
    for (int i = 1; i <= kPropriedades; ++i)
        Exec(conn,
             "INSERT INTO DURNA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, CODIGO_FORNECEDOR,"
             " INSCRICAO_ESTADUAL, CEP) VALUES (:ID, :DESCRICAO, :FORNECEDOR, :IE, :CEP)",
             {{"ID", i},
              {"DESCRICAO", std::string("Fazenda ") + kNomes[(i + 3) % kNomes.size()]},
              {"FORNECEDOR", 10 * (1 + (i - 1) % (kFornecedores / 10))},
              {"IE", rnd.Digits(9)},
              {"CEP", cidades[(i * 5) % cidades.size()].cep}});
    RestartSequence(conn, "DURNA_PEC.SQ_PROPRIEDADE_RURAL", kPropriedades + 1);
    for (int i = 1; i <= kTransportadoras; ++i)
        Exec(conn,
             "INSERT INTO DURNA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF)"
             " VALUES (:ID, :NOME, :CNPJ, :UF)",
             {{"ID", i},
              {"NOME", std::string("Transportadora ") + kNomes[(i * 7) % kNomes.size()] + " Ltda"},
              {"CNPJ", FormatCnpj(rnd.Digits(8) + "0001")},
              {"UF", estados[i % estados.size()]}});

    // E-document parameters: the first company through the server, the second in process, the rest none.
    auto companies = MaxOf(conn, "SELECT COUNT(*) FROM DURNA_FIS.EMPRESA");
    if (companies >= 1)
        // The server user's password is drawn afresh, never from the seeded generator.
        Exec(conn,
             "INSERT INTO DURNA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, AMBIENTE, EDOC_HOST, EDOC_PORTA,"
             " EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA, EDOC_DELIMITADOR, XML_HOST, XML_PORTA, XML_GRUPO,"
             " XML_USUARIO, XML_SENHA)"
             " VALUES (1, 'M', 2, '127.0.0.1', 8090, 'DEMO', 'demo', :SENHA, '|', '127.0.0.1', 8090, 'DEMO',"
             " 'demo', :SENHA)",
             {{"SENHA", SenhaAleatoria()}});
    if (companies >= 2)
        Exec(conn, "INSERT INTO DURNA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, AMBIENTE, ARQUIVO_RTM)"
                   " VALUES (2, 'N', 2, 'Templates/Danfe/retrato_empresa2.rtm')");
}

// Writes notes with prepared statements; the ids continue from what is there.
class NoteWriter {
public:
    NoteWriter(Connection& conn, const Referencia& ref, DemoRandom& rnd) : conn_(conn), ref_(ref), rnd_(rnd) {
        seq_ = MaxOf(conn, "SELECT NVL(MAX(SEQUENCIAL_NOTA_ENTRADA), 0) FROM DURNA_MAT.NOTA_ENTRADA");
        nfe_ = MaxOf(conn, "SELECT NVL(MAX(ID_NOTA_FISCAL), 0) FROM DURNA_NFE.NOTA_FISCAL");
        cce_ = MaxOf(conn, "SELECT NVL(MAX(ID_NOTA_FISCAL_CCE), 0) FROM DURNA_NFE.NOTA_FISCAL_CCE");
        evento_ =
            MaxOf(conn, "SELECT NVL(MAX(ID_NOTA_FISCAL_EVENTOS), 0) FROM DURNA_NFE.NOTA_FISCAL_EVENTOS");
        hist_ = MaxOf(conn, "SELECT NVL(MAX(ID_HISTORICO), 0) FROM DURNA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA");
        dev_ = MaxOf(conn, "SELECT NVL(MAX(ID_DEVOLUCAO_CLIENTE), 0) FROM DURNA_VEN.DEVOLUCAO_CLIENTE");
        esp_ = MaxOf(conn, "SELECT NVL(MAX(ID_ITEM_ESPECIE_NOTA), 0) FROM DURNA_PEC.ITEM_ESPECIE_NOTA");
        transf_ =
            MaxOf(conn, "SELECT NVL(MAX(ID_ENTRADA_TRANSFERENCIA), 0) FROM DURNA_MAT.ENTRADA_TRANSFERENCIA");
        nota_ = conn.Prepare(
            "INSERT INTO DURNA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, "
            "SERIE,"
            " ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DATA_LIVRO, ORIGEM, SITUACAO, CONFERIDA, "
            "CODIGO_FORNECEDOR,"
            " CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, SEQUENCIAL_TRANSPORTADORA, "
            "ID_NOTA_FISCAL,"
            " CHAVE_ACESSO_NFE, ID_MODELO_DOCUMENTO_EFD, ID_MODALIDADE_TRANSPORTE, ID_PROPRIEDADE_RURAL,"
            " TOTAL_PRODUTOS, DESCONTOS, FRETE, DESPESAS_ACESSORIAS, VALOR_IPI, SUBSTITUICAO_ICMS, "
            "VALOR_SERVICO,"
            " VALOR_TOTAL, PESO_BRUTO, PESO_LIQUIDO, UF, TIPO_FRETE, ORIGEM_FRETE, DESTINO_FRETE,"
            " USUARIO_BAIXA_DIVERGENCIA, DATA_BAIXA_DIVERGENCIA, JUSTIFICATIVA_BAIXA_DIVERGEN,"
            " USUARIO_BAIXA_AJUSTE, DATA_BAIXA_AJUSTE, OBSERVACOES)"
            " VALUES (:SEQ, :EMPRESA, :NUMERO, :SERIE, :ESPECIE, :EMISSAO, :ENTRADA, :LIVRO, :ORIGEM, "
            ":SITUACAO,"
            " :CONFERIDA, :FORNECEDOR, :CLIENTE, :CATEGORIA, :INDICE, :TRANSPORTADORA, :NFE, :CHAVE, :MODELO,"
            " :MODALIDADE, :PROPRIEDADE, :PRODUTOS, :DESCONTOS, :FRETE, :DESPESAS, :IPI, :ST, :SERVICO, "
            ":TOTAL,"
            " :BRUTO, :LIQUIDO, :UF, :TIPO_FRETE, :ORIGEM_FRETE, :DESTINO_FRETE, :USU_DIV, :DATA_DIV, "
            ":JUST_DIV,"
            " :USU_AJUSTE, :DATA_AJUSTE, :OBS)");
        nf_ = conn.Prepare(
            "INSERT INTO DURNA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO, SERIE, ESPECIE, "
            "MODELO,"
            " SITUACAO, EMITENTE, FORMA_EMISSAO, CHAVE_ACESSO, NUMERO_PROTOCOLO, DATA_EMISSAO, "
            "DATA_AUTORIZACAO,"
            " ARQUIVO_NFE, USUARIO_CRIACAO, DATA_CRIACAO, NUMERO_DOCUMENTO, NOME_DEST, VALOR_TOTAL)"
            " VALUES (:ID, :EMPRESA, :NUMERO, :SERIE, 'NFE', '55', :SITUACAO, :EMITENTE, :FORMA, :CHAVE,"
            " :PROTOCOLO, :EMISSAO, :AUTORIZACAO, :XML, :USUARIO, :CRIACAO, :NUMERO, :DEST, :TOTAL)");
        cceSt_ = conn.Prepare(
            "INSERT INTO DURNA_NFE.NOTA_FISCAL_CCE (ID_NOTA_FISCAL_CCE, ID_NOTA_FISCAL, SEQUENCIAL_EVENTO,"
            " TEXTO_CORRECAO, SITUACAO, NUMERO_PROTOCOLO, DATA_REGISTRO_EVENTO, DATA_CRIACAO)"
            " VALUES (:ID, :NFE, :SEQ, :TEXTO, 'A', :PROTOCOLO, :DATA, :DATA)");
        eventoSt_ = conn.Prepare(
            "INSERT INTO DURNA_NFE.NOTA_FISCAL_EVENTOS (ID_NOTA_FISCAL_EVENTOS, ID_NOTA_FISCAL, HANDLE_EDOC,"
            " DATA_HORA, TIPO, PROTOCOLO, SITUACAO, MOTIVO, XML) VALUES (:ID, :NFE, :HANDLE, :DATA, :TIPO,"
            " :PROTOCOLO, '135', 'Evento registrado e vinculado a NF-e', :XML)");
        histSt_ = conn.Prepare("INSERT INTO DURNA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA (ID_HISTORICO, "
                               "SEQUENCIAL_NOTA_ENTRADA, DATA,"
                               " USUARIO, NOME_TABELA, NOME_CAMPO, VALOR_ANTERIOR, VALOR_NOVO)"
                               " VALUES (:ID, :NOTA, :DATA, :USUARIO, :TABELA, :CAMPO, :ANTES, :DEPOIS)");
        devSt_ = conn.Prepare(
            "INSERT INTO DURNA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, CODIGO_EMPRESA, CODIGO_CLIENTE,"
            " SEQUENCIAL_NOTA_ENTRADA, DATA_DEVOLUCAO, MOTIVO) VALUES (:ID, :EMPRESA, :CLIENTE, :NOTA, "
            ":DATA, :MOTIVO)");
        espSt_ = conn.Prepare(
            "INSERT INTO DURNA_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ESPECIE,"
            " QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL) VALUES (:ID, :NOTA, :ESPECIE, :QTD, :PESO, "
            ":UNIT, :TOTAL)");
        transfSt_ = conn.Prepare(
            "INSERT INTO DURNA_MAT.ENTRADA_TRANSFERENCIA (ID_ENTRADA_TRANSFERENCIA, SEQUENCIAL_NOTA_ENTRADA,"
            " CODIGO_EMPRESA_ORIGEM, NOTA_SAIDA) VALUES (:ID, :NOTA, :ORIGEM, :SAIDA)");
    }

    // One note; `indice` picks the situation and origin in turn, so that
    // every combination appears in small data sets too.
    void Write(long long indice) {
        ++seq_;
        const Empresa& emp =
            ref_.empresas[static_cast<size_t>(rnd_.Below(static_cast<int>(ref_.empresas.size())))];
        static constexpr const char* kSituacoes = "FFFFFFFFFFFFFCCRADV"; // mostly closed
        static constexpr const char* kOrigens = "MMMMDDRFEA";
        char situacao = kSituacoes[indice % 19];
        char origem = kOrigens[(indice / 19) % 10];
        bool devolucao = indice % 23 == 7;
        int categoria = kCatRevenda;
        if (devolucao) {
            categoria = kCatDevolucao;
            origem = "MDRF"[indice % 4];
        } else if (origem == 'F' || origem == 'E') {
            categoria = kCatGado;
        } else if (indice % 17 == 3) {
            categoria = kCatConsumo;
        } else if (indice % 29 == 5) {
            categoria = kCatDiretoria;
        } else if (indice % 31 == 6) {
            categoria = kCatImobilizado;
        }
        const Pessoa* fornecedor = nullptr;
        const Pessoa* cliente = nullptr;
        if (devolucao)
            cliente = &ref_.clientes[static_cast<size_t>(rnd_.Below(static_cast<int>(ref_.clientes.size())))];
        else if (categoria == kCatGado)
            fornecedor =
                &ref_.fornecedores[static_cast<size_t>(10 * (1 + rnd_.Below(kFornecedores / 10)) - 1)];
        else
            fornecedor = &ref_.fornecedores[static_cast<size_t>(
                rnd_.Below(static_cast<int>(ref_.fornecedores.size())))];

        rtl::TDateTime inicio = rtl::EncodeDate(kDemoNotasAnoInicial, 1, 1);
        rtl::TDateTime fim = rtl::EncodeDate(kDemoNotasAnoInicial + kDemoNotasMeses / 12, 1, 1) - 1;
        rtl::TDateTime entrada = inicio + rnd_.Below(static_cast<int>(fim - inicio) + 1);
        // A share arrives on the day the demo is made, so the window's default period shows notes.
        if (indice % 25 == 0)
            entrada = std::floor(rtl::Date());
        rtl::TDateTime emissao = entrada - rnd_.Below(6);
        // Some notes are booked in a later period than they arrived.
        rtl::TDateTime livro = indice % 13 == 4 ? entrada + 20 + rnd_.Below(25) : entrada;

        long long numero = 1000 + static_cast<long long>(rnd_.Below(900000));
        std::string serie = std::to_string(1 + rnd_.Below(3));
        bool eletronica = categoria != kCatGado && categoria != kCatConsumo && !(indice % 11 == 2);
        int modelo = eletronica ? 1 : (categoria == kCatGado ? 3 : (indice % 2 ? 2 : 5));

        double produtos = rnd_.Amount(150, 48000);
        // money is kept in cents, as the NUMBER(15,2) columns hold it
        double ipi = rnd_.Chance(30) ? rtl::SimpleRoundTo(produtos * 0.05, -2) : 0;
        double frete = rnd_.Chance(40) ? rnd_.Amount(50, 1800) : 0;
        double desconto = rnd_.Chance(20) ? rnd_.Amount(5, 300) : 0;
        double total = rtl::SimpleRoundTo(produtos + ipi + frete - desconto, -2);

        Variant idNfe, chave;
        if (eletronica) {
            ++nfe_;
            if (nfe_ >= kNotasIdsFixosInicio && nfe_ < kNotasIdsFixosFim)
                nfe_ = kNotasIdsFixosFim;
            idNfe = nfe_;
            // The notes of the day the demo is made are the company's own NF-e, so the manager opens on the
            // window's first rows in each situation of a send.
            const bool doDia = indice % 25 == 0;
            bool propria = devolucao || indice % 9 == 1 || doDia;
            const std::string& cnpj = propria ? emp.cnpj : (fornecedor ? fornecedor->cnpj : cliente->cnpj);
            // The key's state is the party's, as the note's header checks it against the party's state.
            const std::string& uf = fornecedor ? fornecedor->uf : cliente->uf;
            int forma = propria && indice % 5 == 0 && !doDia ? 6 : 1;
            std::string key = ChaveAcesso(uf, emissao, cnpj, serie, numero, forma);
            chave = key;
            char nfeSit = situacao == 'C' ? 'C' : situacao == 'R' ? 'G' : 'A';
            if (propria && situacao == 'A')
                nfeSit = "DP"[indice % 2];
            else if (doDia && situacao != 'C' && situacao != 'R')
                nfeSit = "DPA"[(indice / 25) % 3];
            bool comXml = indice % 10 != 8;
            nf_->Reset();
            nf_->Bind("ID", idNfe);
            nf_->Bind("EMPRESA", emp.codigo);
            nf_->Bind("NUMERO", numero);
            nf_->Bind("SERIE", serie);
            nf_->Bind("SITUACAO", std::string(1, nfeSit));
            nf_->Bind("EMITENTE", propria ? 0 : 1);
            nf_->Bind("FORMA", forma);
            nf_->Bind("CHAVE", key);
            nf_->Bind("PROTOCOLO", nfeSit == 'A' || nfeSit == 'C'
                                       ? Variant("1" + Pad(50 + indice % 40, 2) + rnd_.Digits(12))
                                       : Variant());
            nf_->Bind("EMISSAO", Variant::DateTime(emissao + 0.375));
            nf_->Bind("AUTORIZACAO", nfeSit == 'A' ? Variant::DateTime(emissao + 0.38) : Variant());
            nf_->Bind("XML", comXml ? Variant(Xml(key, emp, fornecedor, cliente, numero, serie, emissao,
                                                  total, nfeSit))
                                    : Variant());
            nf_->Bind("USUARIO", propria ? Variant("NOTAS") : Variant("INTEGRACAO"));
            nf_->Bind("CRIACAO", Variant::DateTime(emissao + 0.3 + rnd_.Below(100) / 1000.0));
            nf_->Bind("DEST", fornecedor ? fornecedor->nome : cliente->nome);
            nf_->Bind("TOTAL", total);
            nf_->Execute();
            if (indice % 37 == 12) {
                int letras = 1 + static_cast<int>(indice % 2);
                for (int s = 1; s <= letras; ++s) {
                    cceSt_->Reset();
                    cceSt_->Bind("ID", ++cce_);
                    cceSt_->Bind("NFE", idNfe);
                    cceSt_->Bind("SEQ", s);
                    cceSt_->Bind("TEXTO", s == 1 ? "Correção do endereço de entrega: Rodovia BR-163, km 12."
                                                 : "Correção da espécie dos volumes: caixas.");
                    const std::string protocolo = "1" + rnd_.Digits(14);
                    cceSt_->Bind("PROTOCOLO", protocolo);
                    cceSt_->Bind("DATA", Variant::DateTime(emissao + s));
                    cceSt_->Execute();
                    if (propria) {
                        // The event query of an own NF-e lists its letters as registered events.
                        eventoSt_->Reset();
                        eventoSt_->Bind("ID", ++evento_);
                        eventoSt_->Bind("NFE", idNfe);
                        eventoSt_->Bind("HANDLE", 9000 + evento_);
                        eventoSt_->Bind("DATA", Variant::DateTime(emissao + s + 0.4));
                        eventoSt_->Bind("TIPO", "Carta de Correção");
                        eventoSt_->Bind("PROTOCOLO", protocolo);
                        eventoSt_->Bind("XML", "<procEventoNFe><retEvento><infEvento><chNFe>" + key +
                                                   "</chNFe><nProt>" + protocolo +
                                                   "</nProt></infEvento></retEvento></procEventoNFe>");
                        eventoSt_->Execute();
                    }
                }
            }
        }

        bool divergenciaBaixada = (situacao == 'C' || situacao == 'D' || situacao == 'R') && indice % 3 == 0;
        bool ajuste = indice % 41 == 9;
        int cidadeOrigem = 1 + rnd_.Below(ref_.cidades);
        nota_->Reset();
        nota_->Bind("SEQ", seq_);
        nota_->Bind("EMPRESA", emp.codigo);
        nota_->Bind("NUMERO", numero);
        nota_->Bind("SERIE", serie);
        nota_->Bind("ESPECIE", eletronica ? "NFE" : (modelo == 3 ? "NFP" : "NF"));
        nota_->Bind("EMISSAO", Variant::DateTime(emissao));
        nota_->Bind("ENTRADA", Variant::DateTime(entrada));
        nota_->Bind("LIVRO", Variant::DateTime(livro));
        nota_->Bind("ORIGEM", std::string(1, origem));
        nota_->Bind("SITUACAO", std::string(1, situacao));
        nota_->Bind("CONFERIDA", situacao == 'F' ? "S" : "N");
        nota_->Bind("FORNECEDOR", fornecedor ? Variant(fornecedor->codigo) : Variant());
        nota_->Bind("CLIENTE", cliente ? Variant(cliente->codigo) : Variant());
        nota_->Bind("CATEGORIA", categoria);
        nota_->Bind("INDICE", indice % 47 == 3 ? 2 : 1);
        // Only the origins whose note form shows the transport keep its data; for the others the note form
        // clears it when the note opens, so a note there would read as changed on its way out.
        const bool transporte = origem == 'F' || origem == 'E';
        const Variant transportadora = frete > 0 ? Variant(1 + rnd_.Below(kTransportadoras)) : Variant();
        nota_->Bind("TRANSPORTADORA", transporte ? transportadora : Variant());
        nota_->Bind("NFE", idNfe);
        nota_->Bind("CHAVE", chave);
        nota_->Bind("MODELO", modelo);
        const Variant modalidade = frete > 0 ? Variant(1 + rnd_.Below(2)) : Variant(3);
        nota_->Bind("MODALIDADE", transporte ? modalidade : Variant());
        nota_->Bind("PROPRIEDADE",
                    categoria == kCatGado ? Variant(1 + rnd_.Below(kPropriedades)) : Variant());
        nota_->Bind("PRODUTOS", produtos);
        nota_->Bind("DESCONTOS", desconto);
        nota_->Bind("FRETE", frete);
        nota_->Bind("DESPESAS", 0);
        nota_->Bind("IPI", ipi);
        nota_->Bind("ST", 0);
        nota_->Bind("SERVICO", 0);
        nota_->Bind("TOTAL", total);
        const double bruto = rnd_.Amount(10, 30000);
        const double liquido = rnd_.Amount(10, 28000);
        nota_->Bind("BRUTO", transporte ? Variant(bruto) : Variant());
        nota_->Bind("LIQUIDO", transporte ? Variant(liquido) : Variant());
        nota_->Bind("UF", fornecedor ? fornecedor->uf : cliente->uf);
        nota_->Bind("TIPO_FRETE", frete > 0 ? 1 : 9);
        nota_->Bind("ORIGEM_FRETE", frete > 0 ? Variant(cidadeOrigem) : Variant());
        nota_->Bind("DESTINO_FRETE", frete > 0 ? Variant(1 + (cidadeOrigem % 12)) : Variant());
        nota_->Bind("USU_DIV", divergenciaBaixada ? Variant("NOTAS") : Variant());
        nota_->Bind("DATA_DIV", divergenciaBaixada ? Variant::DateTime(entrada + 2) : Variant());
        nota_->Bind("JUST_DIV",
                    divergenciaBaixada ? Variant("Diferença de preço aceita pelo comprador.") : Variant());
        nota_->Bind("USU_AJUSTE", ajuste ? Variant("NOTAS") : Variant());
        nota_->Bind("DATA_AJUSTE", ajuste ? Variant::DateTime(entrada + 3) : Variant());
        nota_->Bind("OBS", indice % 8 == 0 ? Variant("Mercadoria conferida no recebimento.") : Variant());
        nota_->Execute();

        if (devolucao) {
            devSt_->Reset();
            devSt_->Bind("ID", ++dev_);
            devSt_->Bind("EMPRESA", emp.codigo);
            devSt_->Bind("CLIENTE", cliente->codigo);
            devSt_->Bind("NOTA", seq_);
            devSt_->Bind("DATA", Variant::DateTime(entrada));
            devSt_->Bind("MOTIVO", "Produto avariado no transporte");
            devSt_->Execute();
        }
        if ((origem == 'F' || origem == 'E') && indice % 4 != 0) {
            for (const char* especie : {"Bovino macho", "Bovino fêmea"}) {
                int qtd = 10 + rnd_.Below(60);
                espSt_->Reset();
                espSt_->Bind("ID", ++esp_);
                espSt_->Bind("NOTA", seq_);
                espSt_->Bind("ESPECIE", especie);
                espSt_->Bind("QTD", qtd);
                espSt_->Bind("PESO", qtd * 480.0);
                espSt_->Bind("UNIT", 3200.0);
                espSt_->Bind("TOTAL", qtd * 3200.0);
                espSt_->Execute();
            }
        }
        if (origem == 'A' && indice % 3 == 0 && ref_.empresas.size() > 1) {
            transfSt_->Reset();
            transfSt_->Bind("ID", ++transf_);
            transfSt_->Bind("NOTA", seq_);
            transfSt_->Bind("ORIGEM",
                            ref_.empresas[(static_cast<size_t>(emp.codigo)) % ref_.empresas.size()].codigo);
            transfSt_->Bind("SAIDA", 5000 + indice);
            transfSt_->Execute();
        }
        if (indice % 10 == 3) {
            int linhas = 1 + static_cast<int>(indice % 4);
            for (int h = 0; h < linhas; ++h) {
                histSt_->Reset();
                histSt_->Bind("ID", ++hist_);
                histSt_->Bind("NOTA", seq_);
                histSt_->Bind("DATA", Variant::DateTime(entrada + 1 + h + 0.4));
                histSt_->Bind("USUARIO", h % 2 ? "NOTAS" : "DURNA");
                histSt_->Bind("TABELA", h == 3 ? "ITEM_ENTRADA" : "NOTA_ENTRADA");
                static constexpr const char* kCampos[] = {"DATA_EMISSAO", "VALOR_TOTAL", "OBSERVACOES",
                                                          "QUANTIDADE"};
                histSt_->Bind("CAMPO", kCampos[h]);
                if (h == 2) {
                    // Long observations: the history shows only their start.
                    histSt_->Bind("ANTES", std::string(300, 'a'));
                    histSt_->Bind("DEPOIS", "Entrega parcial; " + std::string(290, 'b'));
                } else {
                    histSt_->Bind("ANTES", h == 0 ? DateText(emissao - 1, false) : Money(total + 10));
                    histSt_->Bind("DEPOIS", h == 0 ? DateText(emissao, false) : Money(total));
                }
                histSt_->Execute();
            }
        }
    }

    void Finish() {
        RestartSequence(conn_, "DURNA_MAT.SQ_NOTA_ENTRADA", seq_ + 1);
        RestartSequence(conn_, "DURNA_NFE.SQ_NOTA_FISCAL", nfe_ + 1);
        RestartSequence(conn_, "DURNA_NFE.SQ_NOTA_FISCAL_CCE", cce_ + 1);
        RestartSequence(conn_, "DURNA_NFE.SQ_NOTA_FISCAL_EVENTOS", evento_ + 1);
        RestartSequence(conn_, "DURNA_MAT.SQ_HISTORICO_ALTERACAO_NF", hist_ + 1);
        RestartSequence(conn_, "DURNA_VEN.SQ_DEVOLUCAO_CLIENTE", dev_ + 1);
        RestartSequence(conn_, "DURNA_PEC.SQ_ITEM_ESPECIE_NOTA", esp_ + 1);
    }

private:
    std::string ChaveAcesso(const std::string& uf, rtl::TDateTime emissao, const std::string& cnpj,
                            const std::string& serie, long long numero, int forma) {
        auto found = ref_.orgaos.find(uf);
        int orgao = found == ref_.orgaos.end() ? 50 : found->second;
        int y, m, d;
        rtl::DecodeDate(emissao, y, m, d);
        std::string key = Pad(orgao, 2) + Pad(y % 100, 2) + Pad(m, 2) + Pad(std::stoll(cnpj), 14) + "55" +
                          Pad(std::stoll(serie), 3) + Pad(numero, 9) + std::to_string(forma) + rnd_.Digits(8);
        return key + std::to_string(DigitoChaveAcesso(key));
    }

    static std::string Xml(const std::string& key, const Empresa& emp, const Pessoa* fornecedor,
                           const Pessoa* cliente, long long numero, const std::string& serie,
                           rtl::TDateTime emissao, double total, char situacao) {
        const Pessoa& p = fornecedor ? *fornecedor : *cliente;
        std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        x += "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">\n";
        x += "<NFe><infNFe Id=\"NFe" + key + "\" versao=\"4.00\">\n";
        x += "<ide><cUF>" + key.substr(0, 2) +
             "</cUF><natOp>Venda de mercadoria</natOp><mod>55</mod><serie>" + serie + "</serie><nNF>" +
             std::to_string(numero) + "</nNF><dhEmi>" + DateText(emissao + 0.375, true) +
             "</dhEmi><tpNF>1</tpNF></ide>\n";
        x += "<emit><CNPJ>" + p.cnpj + "</CNPJ><xNome>" + p.nome + "</xNome><enderEmit><UF>" + p.uf +
             "</UF></enderEmit></emit>\n";
        x += "<dest><CNPJ>" + emp.cnpj + "</CNPJ><enderDest><UF>" + emp.uf + "</UF></enderDest></dest>\n";
        x += "<total><ICMSTot><vNF>" + Money(total) + "</vNF></ICMSTot></total>\n";
        x += "</infNFe></NFe>\n";
        x += "<protNFe versao=\"4.00\"><infProt><chNFe>" + key + "</chNFe><cStat>" +
             (situacao == 'G' ? "110" : "100") + "</cStat></infProt></protNFe>\n";
        x += "</nfeProc>\n";
        return x;
    }

    Connection& conn_;
    const Referencia& ref_;
    DemoRandom& rnd_;
    long long seq_ = 0, nfe_ = 0, cce_ = 0, evento_ = 0, hist_ = 0, dev_ = 0, esp_ = 0, transf_ = 0;
    std::unique_ptr<Statement> nota_, nf_, cceSt_, eventoSt_, histSt_, devSt_, espSt_, transfSt_;
};

void WriteNotes(Connection& conn, int count, uint64_t seed, long long firstIndex) {
    Referencia ref = LoadReferencia(conn);
    if (ref.empresas.empty() || ref.fornecedores.empty() || ref.clientes.empty())
        return;
    DemoRandom rnd(seed);
    NoteWriter writer(conn, ref, rnd);
    for (long long i = 0; i < count; ++i)
        writer.Write(firstIndex + i);
    writer.Finish();
}

} // namespace

int DigitoChaveAcesso(const std::string& key43) {
    int sum = 0, weight = 2;
    for (size_t i = key43.size(); i-- > 0;) {
        sum += (key43[i] - '0') * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

int DemoNotasCount(const DemoSize& size) {
    int companies = std::max(1, size.companies);
    return 150 * companies * std::max(1, companies / 3);
}

void FillDemoNotas(Connection& conn, const DemoSize& size) {
    db::TransactionGuard tx(conn);
    DemoRandom rnd(size.seed ^ 0x4e4f544153ull);
    WriteReferencia(conn, rnd);
    WriteNotes(conn, DemoNotasCount(size), size.seed + 1, 0);
    tx.Commit();
}

void AddDemoNotas(Connection& conn, int count, uint32_t seed) {
    db::TransactionGuard tx(conn);
    long long first = MaxOf(conn, "SELECT COUNT(*) FROM DURNA_MAT.NOTA_ENTRADA");
    WriteNotes(conn, count, seed, first);
    tx.Commit();
}

} // namespace hostdb
