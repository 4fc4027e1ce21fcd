/*
 * Fills the database with a small fixed world of companies, users, species, entities and
 * suppliers, then creates the payables list over it. The rows refer to each other by hard-coded
 * keys, and AddTitulo leans on the same keys, so a title can only be added once AddReferencia has
 * run. Chaves reads back what the list's query holds, and Entrega writes a new title's fields
 * straight into a data set without touching the tables.
 */
#include "tests/payables/PayablesFixture.h"

#include <algorithm>

#include "payables/title/PayablesClasses.h"
#include "platform/vcl/Forms.h"

using rtl::Variant;

// The base set-up comes first because it brings up the database, the clock and the headless back
// end that the rest works on. The list form comes last: its classes have to be registered and the
// reference rows in place before it is created.
void PayablesFixture::SetUp() {
    PayablesDbFixture::SetUp();
    RegisterPayablesClasses();
    AddReferencia();
    registro = NovaLista();
}

// The form is created under Application, which TearDown empties through DestroyForms, so the
// caller must not delete the pointer. A second call makes another list and leaves registro
// pointing at the first.
TF_Titulo_Pagar* PayablesFixture::NovaLista() {
    return vcl::CreateForm<TF_Titulo_Pagar>(vcl::Application, F_Titulo_Pagar);
}

// Parents go in before the rows that name them: companies before the users' company lists, species
// before their grants, entities before suppliers.
void PayablesFixture::AddReferencia() {
    AddCompany(1, "Alfa Comercial Ltda", "12.345.678/0001-95");
    AddCompany(2, "Beta Indústria S.A.", "98.765.432/0001-98");
    AddCompany(3, "Gama Transportes Ltda", "11.222.333/0001-81");
    // There is no WHERE, so companies 1, 2 and 3 all take index 1, the key of the INDICE row
    // inserted below.
    Db().Execute("UPDATE DURNA_FIS.EMPRESA SET CODIGO_INDICE = 1");
    AddUser("NOTAS", {}, {}, {}, {1, 2});
    AddUser("OUTRO", {}, {}, {}, {1, 2});
    // This runs on the connection whose handle the Data_Base component adopts, so session state
    // set by the package is shared with the forms' queries.
    Db().Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(1); END;");
    SetConfig("MOEDA_NACIONAL", 1);
    SetConfig("APROVACAO_PAGAMENTO", 1);
    SetConfig("ATIVA_LOG_AUDITORIA", 0);
    Db().Execute("INSERT INTO DURNA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, SIGLA, CIFRA) VALUES (1, 'Real', "
                 "'R$', 'R$')");
    // Of the three species, DUP alone has NECESSITA_APROVACAO at 1. It is also the default species
    // of TituloTeste, so a title added without naming one falls under it.
    Db().Execute(
        "INSERT INTO DURNA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO, "
        "NECESSITA_APROVACAO) VALUES (1, 'DUP', 'Duplicata', 1)");
    Db().Execute(
        "INSERT INTO DURNA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO, "
        "NECESSITA_APROVACAO) VALUES (2, 'TIT', 'Título', 0)");
    Db().Execute(
        "INSERT INTO DURNA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO, "
        "NECESSITA_APROVACAO) VALUES (3, 'REC', 'Recibo', 0)");
    // Two users times species 1 and 2 give four grants; species 3 gets none. The INSERT names no
    // columns, so it depends on the table keeping species first and user second.
    for (const char* u : {"NOTAS", "OUTRO"})
        for (int e : {1, 2})
            Db().Execute("INSERT INTO DURNA_FIN.ESPECIE_TITULO_USUARIO VALUES (:E, :U)",
                         {{"E", e}, {"U", std::string(u)}});
    Db().Execute("INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (1, 1, "
                 "'Ativa', 1)");
    Db().Execute("INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (2, 2, "
                 "'Inativa', 0)");
    Db().Execute(
        "INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, ID_ENTIDADE, SITUACAO)"
        " VALUES (7, 'Fornecedor Paulista Ltda', '22.333.444/0001-55', 1, 'A')");
    // No entity is given here, so supplier 8 differs from 7 in two ways: its situation and its
    // missing entity. Supplier 9 is active itself but hangs on the inactive entity 2.
    Db().Execute("INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, SITUACAO)"
                 " VALUES (8, 'Fornecedor Inativo', 'I')");
    Db().Execute("INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO)"
                 " VALUES (9, 'Fornecedor Sem Entidade Ativa', 2, 'A')");
    // NOTAS alone gets an employee row; OUTRO has the same companies and species but no such row.
    Db().Execute("INSERT INTO DURNA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_TITULO_PAGAR)"
                 " VALUES (1, 'Notas', 'NOTAS', 1)");
    Db().Execute("INSERT INTO DURNA_FIN.PARAMETROS (ID_PARAMETRO, CODIGO_EMPRESA, ALTERA_TITULO_PAGAR)"
                 " VALUES (1, 1, 0)");
    Db().Execute("INSERT INTO DURNA_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N) VALUES "
                 "('p$dias_emissao_titulo_avulso', 5)");
}

// Supplier 7, the issue date 01/03/2026 and a paid value of 0 are fixed, and both due dates take
// the same :V. A null baixa is bound as an empty Variant, which leaves DATA_BAIXA null, an open
// title. The species is looked up by its code, so an unknown code yields a null species instead of
// an error from the subquery.
void PayablesFixture::AddTitulo(const TituloTeste& t) {
    Db().Execute(
        "INSERT INTO DURNA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,"
        " NUMERO_TITULO, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO,"
        " DATA_BAIXA, VALOR, VALOR_PAGO, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, CODIGO_INDICE,"
        " NUMERO_TITULO_BANCO, USUARIO_CRIACAO, SITUACAO_APROVACAO, MODALIDADE_PAGAMENTO, TIPO_DESCONTO)"
        " VALUES (:K, :E, :E, :N, 7, TO_DATE('01/03/2026', 'DD/MM/YYYY'), TO_DATE(:V, 'DD/MM/YYYY'),"
        " TO_DATE(:V, 'DD/MM/YYYY'), TO_DATE(:B, 'DD/MM/YYYY'), :VAL, 0,"
        " (SELECT SEQUENCIAL_ESPECIE_TITULO FROM DURNA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :ES),"
        " :O, 1, '.', :U, :A, '00', 'P')",
        {{"K", t.chave},
         {"E", t.empresa},
         {"N", std::string(t.numero)},
         {"V", std::string(t.vencimento)},
         {"B", t.baixa ? Variant(std::string(t.baixa)) : Variant()},
         {"VAL", t.valor},
         {"ES", std::string(t.especie)},
         {"O", std::string(t.origem)},
         {"U", std::string(t.usuario)},
         {"A", std::string(t.aprovacao)}});
    // The sequence is dropped and created again to move its start, so it must already exist when
    // the first title is added.
    Db().Execute("DROP SEQUENCE DURNA_FIN.SQ_TITULO_PAGAR");
    // Keys drawn later start 100 above this title: after key 12 the next one is 112. The last call
    // decides the start, whatever larger keys were added before it.
    Db().Execute("CREATE SEQUENCE DURNA_FIN.SQ_TITULO_PAGAR START WITH " + std::to_string(t.chave + 100) +
                 " INCREMENT BY 1");
}

// The query must be open. The walk leaves its cursor at the end, so a case that needs a current
// row has to position it again.
std::vector<int> PayablesFixture::Chaves() {
    std::vector<int> k;
    db::TQuery* q = registro->Q_TituloPagar;
    for (q->First(); !q->Eof(); q->Next())
        k.push_back(static_cast<int>(q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger()));
    // Sorting frees the expected lists from the order in which the query returns its rows.
    std::sort(k.begin(), k.end());
    return k;
}

// The data set must already be in insert or edit state, and the row is left unposted.
// DATA_VENCIMENTO_ORIGINAL carries 09:00 while DATA_VENCIMENTO is midnight of the same 10/04/2026,
// so the two are the same day but not equal values.
void PayablesFixture::Entrega(db::TQuery* q) {
    auto set = [q](const char* c, const Variant& v) { q->FieldByName(c)->SetValue(v); };
    set("SEQUENCIAL_NOTA_ENTRADA", 55);
    set("CODIGO_EMPRESA", 1);
    set("CODIGO_EMPRESA_LOCAL", 1);
    set("CODIGO_FORNECEDOR", 7);
    set("DATA_EMISSAO", Variant::DateTime(rtl::EncodeDateTime(2026, 3, 10, 14, 30, 0, 0)));
    set("DATA_VENCIMENTO_ORIGINAL", Variant::DateTime(rtl::EncodeDateTime(2026, 4, 10, 9, 0, 0, 0)));
    set("DATA_VENCIMENTO", Variant::DateTime(rtl::EncodeDate(2026, 4, 10)));
    set("CODIGO_INDICE", 1);
    set("ORIGEM", "M");
    set("VALOR", 1234.56);
    set("NUMERO_TITULO_BANCO", Variant());
    set("NUMERO_TITULO", "NF 55/1");
    set("SEQUENCIAL_ESPECIE_TITULO", 1);
    set("CODIGO_ESPECIE", "DUP");
    set("DESCRICAO_ESPECIE_TITULO", "Duplicata");
    set("RAZAO_SOCIAL_FORNECEDOR", "Fornecedor Paulista Ltda");
}
