#include "hostdb/DemoModelos.h"

#include <zip.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "hostdb/DemoCTe.h"
#include "hostdb/DemoLinhas.h"
#include "hostdb/routines/Query.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

// The paying party of a CT-e by its taker role.
constexpr const char* kTomadorDemoModelo =
    "DECODE(C.TOMADOR, 0, C.ID_ENTIDADE_REMETENTE, 1, C.ID_ENTIDADE_EXPEDIDOR, 2, C.ID_ENTIDADE_RECEBEDOR,"
    " 3, C.ID_ENTIDADE_DESTINATARIO, 4, C.ID_ENTIDADE_TOMADOR)";

Variant NumeroDemoModelo(long long v) {
    return Variant(v);
}

} // namespace

std::string ZipDemoModelo(const std::vector<std::pair<std::string, std::string>>& entradas) {
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t* fonte = zip_source_buffer_create(nullptr, 0, 0, &erro);
    if (!fonte)
        throw std::runtime_error("zip");
    zip_source_keep(fonte);
    zip_t* z = zip_open_from_source(fonte, ZIP_TRUNCATE, &erro);
    if (!z) {
        zip_source_free(fonte);
        throw std::runtime_error("zip");
    }
    bool primeira = true;
    for (const auto& [nome, texto] : entradas) {
        zip_source_t* s = zip_source_buffer(z, texto.data(), texto.size(), 0);
        const zip_int64_t i = zip_file_add(z, nome.c_str(), s, ZIP_FL_ENC_UTF_8);
        if (primeira)
            zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
        primeira = false;
    }
    zip_close(z);
    zip_source_open(fonte);
    zip_source_seek(fonte, 0, SEEK_END);
    const zip_int64_t n = zip_source_tell(fonte);
    zip_source_seek(fonte, 0, SEEK_SET);
    std::string bytes(static_cast<size_t>(n), '\0');
    zip_source_read(fonte, bytes.data(), static_cast<zip_uint64_t>(n));
    zip_source_close(fonte);
    zip_source_free(fonte);
    return bytes;
}

std::string DemoOdt(const std::vector<std::string>& paragrafosXml) {
    std::string corpo;
    for (const std::string& p : paragrafosXml)
        corpo += "<text:p>" + p + "</text:p>";
    const std::string content =
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
        R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2">)"
        "<office:body><office:text>" +
        corpo + "</office:text></office:body></office:document-content>";
    const std::string manifest =
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0")"
        R"( manifest:version="1.2">)"
        R"(<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/>)"
        R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>)"
        "</manifest:manifest>";
    return ZipDemoModelo({{"mimetype", "application/vnd.oasis.opendocument.text"},
                          {"content.xml", content},
                          {"META-INF/manifest.xml", manifest}});
}

std::string DemoDocx(const std::vector<std::string>& paragrafosXml) {
    std::string corpo;
    for (const std::string& p : paragrafosXml)
        corpo += "<w:p>" + p + "</w:p>";
    const std::string document =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
        corpo + "</w:body></w:document>";
    const std::string tipos =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
        "</Types>";
    const std::string rels =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
        "</Relationships>";
    return ZipDemoModelo(
        {{"[Content_Types].xml", tipos}, {"_rels/.rels", rels}, {"word/document.xml", document}});
}

void FillDemoModelos(Connection& c) {
    demo::InsereLinha(
        c, "DURNA.GRUPO_DOCUMENTO_PASTA",
        {{"ID_GRUPO_DOCUMENTO_PASTA", 1}, {"ID_GRUPO_DOCUMENTO", 1}, {"DESCRICAO", "Transporte"}});
    for (const char* usuario : {"NOTAS", "DURNA"})
        demo::InsereLinha(c, "DURNA.GRUPO_DOCUMENTO_USUARIO",
                          {{"ID_GRUPO_DOCUMENTO", 1}, {"USUARIO", usuario}});

    // The contract: one paragraph's tag split over two spans, as office programs write them.
    demo::InsereLinha(c, "DURNA.MODELO_DOCUMENTO",
                      {{"ID_MODELO_DOCUMENTO", kDemoModeloContrato},
                       {"DESCRICAO", "Contrato de Prestação de Serviço de Transporte"},
                       {"TIPO", "D"},
                       {"NOME_ARQUIVO", "contrato.odt"},
                       {"ID_GRUPO_DOCUMENTO_PASTA", 1},
                       {"MODELO", DemoOdt({"CONTRATO DE PRESTAÇÃO DE SERVIÇO DE TRANSPORTE",
                                           "CT-e nº &lt;&lt;NUMERO&gt;&gt; série &lt;&lt;serie&gt;&gt;",
                                           "Contratante: &lt;&lt;EMPRESA&gt;&gt;",
                                           "Contratado: <text:span>&lt;&lt;SUBCON</text:span>TRATADO&gt;&gt;",
                                           "Trajeto: &lt;&lt;ORIGEM&gt;&gt; a &lt;&lt;DESTINO&gt;&gt;",
                                           "Valor do serviço: R$ &lt;&lt;VALOR&gt;&gt;"})}});
    demo::InsereLinha(
        c, "DURNA.MODELO_DOCUMENTO_QUERY",
        {{"ID_MODELO_DOCUMENTO_QUERY", 1},
         {"ID_MODELO_DOCUMENTO", kDemoModeloContrato},
         {"NOME", "CTE"},
         {"COMANDO_SQL",
          "SELECT C.NUMERO, C.SERIE, E.RAZAO_SOCIAL EMPRESA, S.NOME SUBCONTRATADO, C.MUNICIPIO_INICIO ORIGEM,"
          " C.MUNICIPIO_FIM DESTINO, TO_CHAR(C.VALOR_PREST_SERVICO_TOTAL, 'FM999G990D00') VALOR"
          " FROM DURNA_FIS.CTE C JOIN DURNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
          " LEFT JOIN DURNA_VEN.ENTIDADE S ON S.CODIGO_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE"
          " WHERE C.ID_CTE IN (SELECT NUMERO FROM DURNA.CLAUSULA_IN WHERE CHAVE = 17)"}});

    demo::InsereLinha(
        c, "DURNA.MODELO_DOCUMENTO",
        {{"ID_MODELO_DOCUMENTO", kDemoModeloDeclaracao},
         {"DESCRICAO", "Declaração do Tomador"},
         {"TIPO", "D"},
         {"NOME_ARQUIVO", "declaracao.docx"},
         {"ID_GRUPO_DOCUMENTO_PASTA", 1},
         {"MODELO",
          DemoDocx({"<w:r><w:t>DECLARAÇÃO</w:t></w:r>",
                    "<w:r><w:t>Declaramos que o CT-e &lt;&lt;NUM</w:t></w:r>"
                    "<w:r><w:t>ERO&gt;&gt; foi emitido para &lt;&lt;TOMADOR&gt;&gt;.</w:t></w:r>"})}});
    demo::InsereLinha(
        c, "DURNA.MODELO_DOCUMENTO_QUERY",
        {{"ID_MODELO_DOCUMENTO_QUERY", 2},
         {"ID_MODELO_DOCUMENTO", kDemoModeloDeclaracao},
         {"NOME", "CTE"},
         {"COMANDO_SQL", "SELECT C.NUMERO, T.NOME TOMADOR FROM DURNA_FIS.CTE C"
                         " LEFT JOIN DURNA_VEN.ENTIDADE T ON T.ID_ENTIDADE = " +
                             std::string(kTomadorDemoModelo) +
                             " WHERE C.ID_CTE IN (SELECT NUMERO FROM DURNA.CLAUSULA_IN WHERE CHAVE = 17)"}});

    // The print window's model: the CT-e of a company from a number typed or looked up.
    demo::InsereLinha(
        c, "DURNA.MODELO_DOCUMENTO",
        {{"ID_MODELO_DOCUMENTO", kDemoModeloParametros},
         {"DESCRICAO", "Ficha do CT-e"},
         {"TIPO", "D"},
         {"NOME_ARQUIVO", "ficha.odt"},
         {"ID_GRUPO_DOCUMENTO_PASTA", 1},
         {"MODELO", DemoOdt({"FICHA DO CT-E &lt;&lt;NUMERO&gt;&gt;", "Emissão: &lt;&lt;EMISSAO&gt;&gt;",
                             "Origem: &lt;&lt;ORIGEM&gt;&gt;"})}});
    demo::InsereLinha(c, "DURNA.MODELO_DOCUMENTO_QUERY",
                      {{"ID_MODELO_DOCUMENTO_QUERY", 3},
                       {"ID_MODELO_DOCUMENTO", kDemoModeloParametros},
                       {"NOME", "FICHA"},
                       {"COMANDO_SQL", "SELECT NUMERO, TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY') EMISSAO,"
                                       " MUNICIPIO_INICIO ORIGEM FROM DURNA_FIS.CTE"
                                       " WHERE CODIGO_EMPRESA = :EMPRESA AND NUMERO = :NUMERO"}});
    demo::InsereLinha(c, "DURNA.MODELO_DOCUMENTO_QUERY",
                      {{"ID_MODELO_DOCUMENTO_QUERY", 4},
                       {"ID_MODELO_DOCUMENTO", kDemoModeloParametros},
                       {"NOME", "PESQUISA_CTE"},
                       {"PESQUISA", 1},
                       {"COMANDO_SQL", "SELECT NUMERO, MUNICIPIO_INICIO || ' - ' || MUNICIPIO_FIM TRAJETO"
                                       " FROM DURNA_FIS.CTE ORDER BY NUMERO"}});
    demo::InsereLinha(c, "DURNA.MODELO_DOCUMENTO_PARAMETRO",
                      {{"ID_MODELO_DOCUMENTO", kDemoModeloParametros},
                       {"NOME", "EMPRESA"},
                       {"LABEL", "Empresa"},
                       {"TIPO", "Numérico"},
                       {"VALOR_DEFAULT", "2"},
                       {"TAMANHO", 40},
                       {"ORDEM", 1}});
    demo::InsereLinha(
        c, "DURNA.MODELO_DOCUMENTO_PARAMETRO",
        {{"ID_MODELO_DOCUMENTO", kDemoModeloParametros},
         {"NOME", "NUMERO"},
         {"LABEL", "CT-e"},
         {"TIPO", "Numérico"},
         {"VALOR_DEFAULT", detail::FirstValue(c, "SELECT TO_CHAR(MIN(NUMERO)) FROM DURNA_FIS.CTE"
                                                 " WHERE CODIGO_EMPRESA = 2")},
         {"TAMANHO", 80},
         {"ORDEM", 2},
         {"PESQUISA_DESCRICAO", 1},
         {"ID_MODELO_DOCUMENTO_QUERY", 4}});

    // The in-process company's subcontracted trip: its CT-e gets the contract and the declaration.
    if (!detail::FirstRow(c, "SELECT 1 FROM DURNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2"))
        return;
    c.Execute("UPDATE DURNA_VEN.PARAMETROS SET ID_MODELO_DOCUMENTO_CONTRATO = :M WHERE CODIGO_EMPRESA = 2",
              {{"M", kDemoModeloContrato}});
    c.Execute("UPDATE DURNA_FIS.CTE_VIAGEM SET SUBCONTRATACAO = 1 WHERE ID_CTE_VIAGEM = :V",
              {{"V", kDemoViagemNativa}});
    auto parceira =
        detail::FirstRow(c, "SELECT CODIGO_ENTIDADE, ID_ENTIDADE, CPF_CNPJ FROM DURNA_VEN.ENTIDADE"
                            " WHERE NOME = 'Transportadora Parceira Ltda'");
    if (parceira && !detail::FirstRow(c, "SELECT 1 FROM DURNA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = :E",
                                      {{"E", (*parceira)[1]}}))
        c.Execute(
            "INSERT INTO DURNA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF,"
            " ID_ENTIDADE) SELECT NVL(MAX(SEQUENCIAL_TRANSPORTADORA), 0) + 1, 'Transportadora Parceira Ltda',"
            " :CGC, 'SP', :E FROM DURNA_VEN.TRANSPORTADORA",
            {{"CGC", (*parceira)[2]}, {"E", (*parceira)[1]}});
    c.Execute("UPDATE DURNA_FIS.CTE SET SUBCONTRATADO_ID_ENTIDADE = :E WHERE ID_CTE = :I",
              {{"E", parceira ? (*parceira)[0] : Variant()}, {"I", kDemoCTeCartaFrete}});
    auto tomador = detail::FirstRow(
        c, std::string("SELECT ") + kTomadorDemoModelo + " FROM DURNA_FIS.CTE C WHERE C.ID_CTE = :I",
        {{"I", kDemoCTeCartaFrete}});
    if (tomador && !(*tomador)[0].IsNull())
        demo::InsereLinha(c, "DURNA_VEN.DOCUMENTOS_TRANSPORTADORA",
                          {{"ID_DOCUMENTOS_TRANSPORTADORA", 1},
                           {"CODIGO_EMPRESA", 2},
                           {"ID_ENTIDADE", (*tomador)[0]},
                           {"ID_MODELO_DOCUMENTO", NumeroDemoModelo(kDemoModeloDeclaracao)}});
}

} // namespace hostdb
