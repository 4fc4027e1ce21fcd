#include "hostdb/Demo.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <vector>

#include "hostdb/DemoBancos.h"
#include "hostdb/DemoBoletosGeracao.h"
#include "hostdb/DemoCTe.h"
#include "hostdb/DemoCancelamento.h"
#include "hostdb/DemoCanhotos.h"
#include "hostdb/DemoCartaCorrecao.h"
#include "hostdb/DemoCertificado.h"
#include "hostdb/DemoComprovanteRastreabilidade.h"
#include "hostdb/DemoContasPix.h"
#include "hostdb/DemoCustoItem.h"
#include "hostdb/DemoCustoNota.h"
#include "hostdb/DemoCustoTitulo.h"
#include "hostdb/DemoDocumentoImportado.h"
#include "hostdb/DemoDocumentosNota.h"
#include "hostdb/DemoEdocListas.h"
#include "hostdb/DemoFaturamentoRomaneio.h"
#include "hostdb/DemoImpressao.h"
#include "hostdb/DemoInstrucoes.h"
#include "hostdb/DemoIntegracaoSoap.h"
#include "hostdb/DemoIntegracoes.h"
#include "hostdb/DemoItemMonofasico.h"
#include "hostdb/DemoItemRetencaoLotes.h"
#include "hostdb/DemoItemTributos.h"
#include "hostdb/DemoItens.h"
#include "hostdb/DemoItensFormas.h"
#include "hostdb/DemoMDFe.h"
#include "hostdb/DemoModelos.h"
#include "hostdb/DemoMonitoramento.h"
#include "hostdb/DemoNFSe.h"
#include "hostdb/DemoNFeProprias.h"
#include "hostdb/DemoNotaDetalhe.h"
#include "hostdb/DemoNotas.h"
#include "hostdb/DemoPDV.h"
#include "hostdb/DemoRandom.h"
#include "hostdb/DemoRecibos.h"
#include "hostdb/DemoRetencaoIva.h"
#include "hostdb/DemoRomaneioCarregamento.h"
#include "hostdb/DemoSAT.h"
#include "hostdb/DemoSeguro.h"
#include "hostdb/DemoSequencias.h"
#include "hostdb/DemoTitulos.h"
#include "hostdb/DemoTributos.h"
#include "hostdb/ReferenceData.h"
#include "hostdb/Texts.h"
#include "hostdb/routines/Query.h"
#include "platform/db/TransactionGuard.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

struct City {
    const char* name;
    const char* uf;
    const char* cepPrefix; // five digits
};

constexpr std::array<City, 10> kCities{{{"Campo Grande", "MS", "79002"},
                                        {"Dourados", "MS", "79804"},
                                        {"Cuiabá", "MT", "78005"},
                                        {"Goiânia", "GO", "74003"},
                                        {"São Paulo", "SP", "01001"},
                                        {"Presidente Prudente", "SP", "19010"},
                                        {"Curitiba", "PR", "80010"},
                                        {"Londrina", "PR", "86010"},
                                        {"Uberlândia", "MG", "38400"},
                                        {"Araçatuba", "SP", "16010"}}};

constexpr std::array<const char*, 8> kKinds{"Frigorífico",  "Comercial",   "Indústria",  "Distribuidora",
                                            "Agropecuária", "Transportes", "Laticínios", "Armazéns Gerais"};
constexpr std::array<const char*, 12> kNames{"Santa Clara", "Boa Vista",   "Rio Verde",   "São Jorge",
                                             "Serra Azul",  "Vale do Sol", "Três Marias", "Bom Jesus",
                                             "Pantanal",    "Ipê Amarelo", "Planalto",    "Nova Esperança"};
constexpr std::array<const char*, 6> kBranches{"Ramo frigorífico",       "Comércio atacadista",
                                               "Indústria de alimentos", "Distribuição",
                                               "Agropecuária",           "Transporte de cargas"};
constexpr std::array<const char*, 6> kStreets{"Rua Sete de Setembro", "Avenida Afonso Pena",
                                              "Rua XV de Novembro",   "Avenida Brasil",
                                              "Rua das Palmeiras",    "Rodovia BR-163"};
constexpr std::array<const char*, 12> kFirstNames{"Ana",     "Bruno", "Carla",    "Diego",
                                                  "Eduarda", "Fábio", "Gabriela", "Henrique",
                                                  "Isabel",  "João",  "Larissa",  "Marcos"};
constexpr std::array<const char*, 10> kSurnames{"Silva",   "Souza",    "Oliveira",  "Pereira", "Costa",
                                                "Almeida", "Ferreira", "Rodrigues", "Gomes",   "Martins"};

int CheckDigit(const std::string& digits, const std::vector<int>& weights) {
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i)
        sum += (digits[i] - '0') * weights[i];
    int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

std::string CnpjDigits(const std::string& twelve) {
    std::string d = twelve;
    d += static_cast<char>('0' + CheckDigit(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    d += static_cast<char>('0' + CheckDigit(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return d;
}

// Ascii upper case of a login built from names with accents.
std::string Login(const std::string& first, const std::string& surname) {
    std::string raw = first.substr(0, 1) + surname;
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(raw[i]);
        if (c < 0x80)
            out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        else if (c == 0xC3 && i + 1 < raw.size()) {
            unsigned char n = static_cast<unsigned char>(raw[++i]);
            out += (n >= 0xA0 && n <= 0xA5) || (n >= 0x80 && n <= 0x85)   ? 'A'
                   : (n >= 0xA8 && n <= 0xAB) || (n >= 0x88 && n <= 0x8B) ? 'E'
                   : (n >= 0xAC && n <= 0xAF) || (n >= 0x8C && n <= 0x8F) ? 'I'
                   : (n >= 0xB2 && n <= 0xB6) || (n >= 0x92 && n <= 0x96) ? 'O'
                   : (n >= 0xB9 && n <= 0xBC) || (n >= 0x99 && n <= 0x9C) ? 'U'
                   : (n == 0xA7 || n == 0x87)                             ? 'C'
                                                                          : 'X';
        }
    }
    return out;
}

bool HasRows(Connection& conn, const char* table) {
    auto row = detail::FirstRow(conn, std::string("SELECT COUNT(*) FROM ") + table);
    return row && (*row)[0].AsInteger(0) > 0;
}

struct User {
    std::string login;
    std::string name;
    Variant noInsert, noUpdate, noDelete;
    int active = 1;
    bool allCompanies = false;
    bool grantAll = false;
};

} // namespace

DemoSize DemoSize::Scaled(int n) {
    if (n < 1 || n > kMaxScale)
        throw rtl::Exception(texts::BadScale(n, kMaxScale));
    DemoSize s;
    s.companies = 3 * n;
    s.users = 6 * n;
    return s;
}

std::string FormatCnpj(const std::string& twelveDigits) {
    std::string d = CnpjDigits(twelveDigits);
    return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) + "-" +
           d.substr(12, 2);
}

bool IsValidCnpj(const std::string& cnpj) {
    std::string d;
    for (char c : cnpj)
        if (c >= '0' && c <= '9')
            d += c;
    return d.size() == 14 && CnpjDigits(d.substr(0, 12)) == d;
}

void FillDemo(Connection& conn, const DemoSize& size) {
    for (const char* table : {"DURNA.CONFIG_DURNA", "DURNA_FIS.EMPRESA", "DURNA.USUARIO"})
        if (HasRows(conn, table))
            throw rtl::Exception(texts::DemoNotEmpty());
    DemoRandom rnd(size.seed);
    db::TransactionGuard tx(conn);

    ApplyReferenceFile(conn, "DEMO.sql");

    // Companies: the first is the head office; every third one after it is a branch of it.
    std::set<std::string> names;
    std::string headBase = rnd.Digits(8);
    for (int code = 1; code <= std::max(1, size.companies); ++code) {
        bool branch = code > 1 && code % 3 == 1;
        std::string name;
        for (int attempt = 0; name.empty() || names.count(name); ++attempt) {
            name = std::string(rnd.Pick(kKinds)) + " " + rnd.Pick(kNames);
            if (attempt > 4)
                name.append(" ").append(std::to_string(code));
        }
        names.insert(name);
        std::string razao = name + (rnd.Below(2) ? " Ltda" : " S.A.");
        std::string base = branch ? headBase : (code == 1 ? headBase : rnd.Digits(8));
        // The CNPJ's four-digit branch number.
        std::string order = std::to_string(branch ? code : 1);
        order.insert(0, order.size() < 4 ? 4 - order.size() : 0, '0');
        std::string cnpj = FormatCnpj(base + order);
        const City& city = rnd.Pick(kCities);
        std::string cep = std::string(city.cepPrefix) + "-" + rnd.Digits(3);
        conn.Execute(
            "INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
            " ATIVA) VALUES (DURNA_VEN.SQ_ENTIDADE.NEXTVAL, :CODIGO, :NOME, 'J', :CNPJ, 1)",
            {{"CODIGO", 1000 + code}, {"NOME", razao}, {"CNPJ", cnpj}});
        conn.Execute(
            "INSERT INTO DURNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, TIPO_PESSOA, CGC,"
            " INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CEP, CIDADE, UF, ID_PAIS, FONE, EMAIL,"
            " MAIL_FATURAMENTO_SAIDA, RAMO_ATIVIDADE, CODIGO_INDICE, ID_ENTIDADE, CODIGO_ENTIDADE, "
            "REGIMETRIBUTARIO,"
            " INCIDENCIA_TRIB_PIS_COFINS, DEDUZ_ICMS_PIS, DEDUZ_ICMS_COFINS, ATIVA)"
            " VALUES (:CODIGO, :RAZAO, :FANTASIA, 'J', :CNPJ, :IE, :ENDERECO, :NUMERO, 'Centro', :CEP, "
            ":CIDADE,"
            " :UF, 1, :FONE, :EMAIL, :EMAIL, :RAMO, 1,"
            " (SELECT ID_ENTIDADE FROM DURNA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :ENTIDADE), :ENTIDADE, 3, "
            "1, 0,"
            " 0, 1)",
            {{"CODIGO", code},
             {"RAZAO", razao},
             {"FANTASIA", name},
             {"CNPJ", cnpj},
             {"IE", rnd.Digits(9)},
             {"ENDERECO", std::string(rnd.Pick(kStreets))},
             {"NUMERO", std::to_string(10 + rnd.Below(2990))},
             {"CEP", cep},
             {"CIDADE", std::string(city.name)},
             {"UF", std::string(city.uf)},
             {"FONE", std::string("(") + std::string(city.cepPrefix).substr(0, 2) + ") 3" + rnd.Digits(3) +
                          "-" + rnd.Digits(4)},
             {"EMAIL", "fiscal" + std::to_string(code) + "@empresa" + std::to_string(code) + ".com.br"},
             {"RAMO", std::string(rnd.Pick(kBranches))},
             {"ENTIDADE", 1000 + code}});
        if (branch)
            conn.Execute("INSERT INTO DURNA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, COLIGADA)"
                         " VALUES (1, :FILIAL, 0)",
                         {{"FILIAL", code}});
    }
    int companies = std::max(1, size.companies);

    // Users: the host's default user and the schema owner may do everything.
    std::vector<User> users;
    users.push_back({"NOTAS", "Usuário do módulo", {}, {}, {}, 1, true, true});
    users.push_back({"DURNA", "Proprietário do esquema", {}, {}, {}, 1, true, true});
    std::set<std::string> logins{"NOTAS", "DURNA"};
    for (int i = 0; i < size.users; ++i) {
        std::string first = rnd.Pick(kFirstNames);
        std::string surname = rnd.Pick(kSurnames);
        std::string login = Login(first, surname);
        for (int n = 2; logins.count(login); ++n)
            login = Login(first, surname) + std::to_string(n);
        logins.insert(login);
        User u{login, first + " " + surname, {}, {}, {}, 1, false, false};
        switch (i % 4) {
        case 0: // every right
            u.grantAll = true;
            break;
        case 1: // reads only
            u.noInsert = u.noUpdate = u.noDelete = 1;
            break;
        case 2: // may not delete
            u.noDelete = 1;
            break;
        default: // may add and delete sub-records but not change
            u.noUpdate = 1;
            break;
        }
        if (i % 5 == 4)
            u.active = 0;
        users.push_back(u);
    }
    for (size_t i = 0; i < users.size(); ++i) {
        const User& u = users[i];
        conn.Execute("INSERT INTO DURNA.USUARIO (USUARIO, CODIGO_USUARIO, NOME, ATIVO, NO_INSERT, NO_UPDATE,"
                     " NO_DELETE) VALUES (:USUARIO, DURNA.SQ_USUARIO.NEXTVAL, :NOME, :ATIVO, :I, :U, :D)",
                     {{"USUARIO", u.login},
                      {"NOME", u.name},
                      {"ATIVO", u.active},
                      {"I", u.noInsert},
                      {"U", u.noUpdate},
                      {"D", u.noDelete}});
        // Every sixth generated user has no company at all.
        bool none = i >= 2 && (i - 2) % 6 == 5;
        for (int code = 1; code <= companies && !none; ++code)
            if (u.allCompanies || code == 1 + static_cast<int>(i % companies) || rnd.Below(2))
                conn.Execute("INSERT INTO DURNA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES (:U, :E)",
                             {{"U", u.login}, {"E", code}});
        if (u.grantAll)
            conn.Execute("INSERT INTO DURNA.USUARIO_PERMISSAO (USUARIO, FORM, ACAO) VALUES (:U, '*', '*')",
                         {{"U", u.login}});
        else if (u.active)
            conn.Execute(
                "INSERT INTO DURNA.USUARIO_PERMISSAO (USUARIO, FORM, ACAO) VALUES (:U, '*', 'PRINT')",
                {{"U", u.login}});
    }

    FillDemoNotas(conn, size);
    FillDemoNotaDetalhe(conn);
    FillDemoItens(conn);
    FillDemoItemTributos(conn);
    FillDemoItensFormas(conn);
    FillDemoTributos(conn);
    FillDemoTitulos(conn, size);
    FillDemoInstrucoes(conn);
    FillDemoContasPix(conn);
    FillDemoBancos(conn);
    FillDemoEdocListas(conn);
    FillDemoImpressao(conn);
    FillDemoCancelamento(conn);
    FillDemoExpedicao(conn);
    FillDemoCustoNota(conn);
    FillDemoItemRetencaoLotes(conn); // takes the import note's last item before the fuel items come
    FillDemoItemMonofasico(conn);
    FillDemoCustoItem(conn);
    FillDemoCustoTitulo(conn);
    FillDemoRecibos(conn);
    FillDemoNFeProprias(conn);
    FillDemoCTe(conn);
    FillDemoViagemNativa(conn);
    FillDemoCartaFreteServidor(conn);
    FillDemoModelos(conn);
    FillDemoCanhotos(conn);
    FillDemoCartaCorrecao(conn);
    FillDemoCertificado(conn);
    FillDemoMDFe(conn, 2);        // the in-process company's manifests
    FillDemoMDFe(conn, 1, false); // and the server manager's, on no load list
    FillDemoIntegracaoSoap(conn);
    FillDemoBoletosGeracao(conn);
    FillDemoPDV(conn);
    FillDemoSAT(conn);
    FillDemoSeguro(conn);
    FillDemoNFSe(conn, 2); // and its service notes
    FillDemoNFSe(conn, 1); // and the server manager's
    FillDemoDocumentoImportado(conn);
    FillDemoIntegracoes(conn);
    FillDemoMonitoramento(conn);        // it takes the next free ids
    FillDemoComprovanteNativo(conn);    // ids of its own, past those
    FillDemoRomaneioCarregamento(conn); // its orders take the next free ids too
    FillDemoDocumentosNota(conn);       // fixed ids of its own, after the free ones are taken
    FillDemoFaturamentoRomaneio(conn);  // over the slip demo's bank, agency and wallet
    FillDemoRetencaoIva(conn);
    FillDemoComprovanteRastreabilidade(conn); // fixed ids of its own
    AvancaSequencias(conn);
    tx.Commit();
}

std::unique_ptr<Connection> CreateDemoDatabase(HostOptions options, const DemoSize& size) {
    if (std::filesystem::exists(std::filesystem::symlink_status(options.path)))
        throw rtl::Exception(texts::AlreadyExists(options.path));
    options.rolePassword =
        EnsureSettingsFile(options.settingsPath.empty() ? SettingsPath() : options.settingsPath);
    HostOptions master = options;
    master.path = MasterDatabasePath(options.path);
    const std::string masterFile = std::filesystem::path(master.path).filename().string();
    auto conn = CreateHostDatabase(options, [&size, &masterFile](Connection& c) {
        FillDemo(c, size);
        c.Execute("INSERT INTO DURNA.LIGACAO_BANCO (NOME, ARQUIVO) VALUES ('MASTER', :A)",
                  {{"A", masterFile}});
    });
    // The master database of the sales orders, reached through the link at its first use.
    if (!std::filesystem::exists(std::filesystem::symlink_status(master.path)))
        CreateHostDatabase(master, [](Connection& c) { FillDemoMaster(c); });
    return conn;
}

std::string MasterDatabasePath(const std::string& path) {
    std::filesystem::path p(path);
    return (p.parent_path() / (p.stem().string() + "-master" + p.extension().string())).string();
}

} // namespace hostdb
