#include "tests/notes/NotasFixture.h"

#include "frame/FrameClasses.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

using rtl::Variant;

void NotasFixture::SetUp() {
    HostDbFixture::SetUp();
    vcl::RegisterVclClasses();
    RegisterFrameClasses();
    ui = std::make_unique<vcl::THeadless>();
    ui->OnFailure = [](const std::string& m) { ADD_FAILURE() << m; };
    owner_ = std::make_unique<rtl::TComponent>(nullptr);
    database_ = rtl::NewOwned<db::TDatabase>(owner_.get());
    database_->SetName("Database1");
    database_->SetDatabaseName("Data_Base");
    database_->LoginPrompt = false;
    database_->SetHandle(Db().Handle());
    AddReferencia();
}

void NotasFixture::TearDown() {
    vcl::Application->DestroyForms();
    vcl::Application->OnException = nullptr;
    owner_.reset();
    ui.reset();
    HostDbFixture::TearDown();
}

std::string NotasFixture::Chave(int idNfe) {
    std::string n = std::to_string(idNfe);
    return "5026011234567800019955001" + std::string(19 - n.size(), '0') + n;
}

void NotasFixture::AddReferencia() {
    AddCompany(1, "Alfa Comercial Ltda", "12.345.678/0001-95");
    AddCompany(2, "Beta Indústria S.A.", "98.765.432/0001-98");
    AddCompany(3, "Gama Transportes Ltda", "11.222.333/0001-81");
    AddUser("NOTAS", {}, {}, {}, {1, 2});
    Db().Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(1); END;");
    Db().Execute("INSERT INTO DURNA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'Real')");
    Db().Execute(
        "INSERT INTO DURNA_MAT.ESTADO (UF, NOME, CODIGO_ORGAO_SEFAZ) VALUES ('SP', 'São Paulo', 35)");
    Db().Execute(
        "INSERT INTO DURNA_MAT.ESTADO (UF, NOME, CODIGO_ORGAO_SEFAZ) VALUES ('MG', 'Minas Gerais', 31)");
    Db().Execute("INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF)"
                 " VALUES (7, 'Fornecedor Paulista Ltda', '22.333.444/0001-55', 'SP')");
    Db().Execute("INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, UF)"
                 " VALUES (9, 'Cliente Mineiro Ltda', '33.444.555/0001-66', 'MG')");
    const char* cats[] = {"(1, 'Revenda', 0, 0)", "(2, 'Diretoria', 1, 0)", "(3, 'Imobilizado', 1, 0)",
                          "(4, 'Devolução de venda', 0, 1)"};
    for (const char* c : cats)
        Db().Execute(std::string("INSERT INTO DURNA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA,"
                                 " DESCRICAO, UTILIZA_PERMISSAO_USUARIO, DEVOLUCAO) VALUES ") +
                     c);
    Db().Execute("INSERT INTO DURNA_MAT.CATEGORIA_ENTRADA_USUARIO VALUES (2, 'NOTAS')");
    Db().Execute("INSERT INTO DURNA_MAT.CATEGORIA_ENTRADA_USUARIO VALUES (3, 'DURNA')");
    Db().Execute("INSERT INTO DURNA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO, ARQUIVO_RTM)"
                 " VALUES (1, 'M', 'layouts/empresa1.rtm')");
    Db().Execute("INSERT INTO DURNA_NFE.PARAMETROS (CODIGO_EMPRESA, MENSAGEIRO) VALUES (2, 'm')");
}

void NotasFixture::AddNota(const NotaTeste& n) {
    const bool cliente = n.devolucao;
    Db().Execute(
        "INSERT INTO DURNA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE,"
        " ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DATA_LIVRO, ORIGEM, SITUACAO, CODIGO_FORNECEDOR,"
        " CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, ID_NOTA_FISCAL,"
        " DATA_BAIXA_DIVERGENCIA, VALOR_TOTAL, UF)"
        " VALUES (:N, :E, :N, '1', 'NFE', TO_DATE(:ENT, 'DD/MM/YYYY'), TO_DATE(:ENT, 'DD/MM/YYYY'),"
        " TO_DATE(:LIVRO, 'DD/MM/YYYY'), :ORIGEM, :SIT, :FORN, :CLI, :CAT, 1, :NFE, :BAIXA, :TOTAL, 'SP')",
        {{"N", n.numero},
         {"E", n.empresa},
         {"ENT", n.entrada},
         {"LIVRO", n.livro},
         {"ORIGEM", n.origem},
         {"SIT", n.situacao},
         {"FORN", cliente ? Variant() : Variant(7)},
         {"CLI", cliente ? Variant(9) : Variant()},
         {"CAT", n.categoria},
         {"NFE", n.idNfe ? Variant(n.idNfe) : Variant()},
         {"BAIXA", n.baixaDivergencia ? Variant::DateTime(46040) : Variant()},
         {"TOTAL", 100.0 * n.numero}});
    if (n.devolucao)
        Db().Execute(
            "INSERT INTO DURNA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, CODIGO_EMPRESA, CODIGO_CLIENTE,"
            " SEQUENCIAL_NOTA_ENTRADA) VALUES (:N, :E, 9, :N)",
            {{"N", n.numero}, {"E", n.empresa}});
    if (n.idNfe) {
        Db().Execute(
            "INSERT INTO DURNA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO, SERIE, SITUACAO,"
            " EMITENTE, FORMA_EMISSAO, CHAVE_ACESSO, ARQUIVO_NFE, USUARIO_CRIACAO, DATA_CRIACAO)"
            " VALUES (:ID, :E, :N, '1', :SIT, :EMI, 1, :CHAVE, :XML, 'NOTAS', :CRIACAO)",
            {{"ID", n.idNfe},
             {"E", n.empresa},
             {"N", n.numero},
             {"SIT", n.situacaoNfe},
             {"EMI", n.emitente},
             {"CHAVE", Chave(n.idNfe)},
             {"XML", n.comXml ? Variant("<nfeProc>\n<chNFe>" + Chave(n.idNfe) + "</chNFe>\n</nfeProc>\n")
                              : Variant()},
             {"CRIACAO", Variant::DateTime(46037.5)}});
        for (int c = 1; c <= n.cartas; ++c)
            Db().Execute("INSERT INTO DURNA_NFE.NOTA_FISCAL_CCE (ID_NOTA_FISCAL_CCE, ID_NOTA_FISCAL, "
                         "SEQUENCIAL_EVENTO)"
                         " VALUES (DURNA_NFE.SQ_NOTA_FISCAL_CCE.NEXTVAL, :ID, :S)",
                         {{"ID", n.idNfe}, {"S", c}});
    }
    for (int h = 0; h < n.historico; ++h)
        Db().Execute(
            "INSERT INTO DURNA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA (ID_HISTORICO, SEQUENCIAL_NOTA_ENTRADA,"
            " DATA, USUARIO, NOME_TABELA, NOME_CAMPO, VALOR_ANTERIOR, VALOR_NOVO)"
            " VALUES (DURNA_MAT.SQ_HISTORICO_ALTERACAO_NF.NEXTVAL, :N, :D, 'NOTAS', 'NOTA_ENTRADA', :C, :A,"
            " 'novo')",
            {{"N", n.numero},
             {"D", Variant::DateTime(46040 + h)},
             {"C", h == 0 ? "OBSERVACOES" : "VALOR_TOTAL"},
             {"A", h == 0 ? std::string(300, 'x') : std::string("10,00")}});
}

void NotasFixture::AddNotasPadrao() {
    // Company 1, January 2026 unless said.
    AddNota({.numero = 1, .idNfe = 101});                                      // closed, third-party NF-e
    AddNota({.numero = 2, .situacao = "C"});                                   // cancelled
    AddNota({.numero = 3, .situacao = "R", .origem = "D"});                    // denied
    AddNota({.numero = 4, .situacao = "A"});                                   // open: never listed
    AddNota({.numero = 5, .situacao = "D", .baixaDivergencia = true});         // divergences: never
    AddNota({.numero = 6, .situacao = "C", .baixaDivergencia = true});         // closed divergences
    AddNota({.numero = 7, .livro = "03/02/2026"});                             // booked in February
    AddNota({.numero = 8, .categoria = 2});                                    // restricted, NOTAS listed
    AddNota({.numero = 9, .categoria = 3});                                    // restricted, NOTAS not listed
    AddNota({.numero = 10, .categoria = 4, .devolucao = true});                // customer return
    AddNota({.numero = 11, .categoria = 3, .devolucao = true});                // return, restricted
    AddNota({.numero = 12, .origem = "E", .categoria = 4, .devolucao = true}); // return of another origin
    AddNota({.numero = 14, .empresa = 2, .idNfe = 114});                       // the other company
    AddNota({.numero = 15, .empresa = 3});                                     // a company NOTAS may not see
    AddNota({.numero = 16, .idNfe = 116, .emitente = 0, .cartas = 2, .historico = 2}); // own NF-e
    AddNota({.numero = 17, .situacao = "V"});                                          // warnings: never
    AddNota({.numero = 18, .idNfe = 118, .comXml = false});                            // NF-e without XML
    AddNota({.numero = 19, .entrada = "20/12/2025"}); // issued earlier, booked now
}
