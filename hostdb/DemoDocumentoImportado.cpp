#include "hostdb/DemoDocumentoImportado.h"

#include <string>

#include "hostdb/routines/Query.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

void FillDemoDocumentoImportado(Connection& conn) {
    for (int empresa : {1, 2}) {
        const Variant origem = detail::FirstValue(
            conn,
            "SELECT MIN(SEQUENCIAL_NOTA_ENTRADA) FROM DURNA_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = :E"
            " AND SITUACAO = 'F' AND ESPECIE = 'NFE' AND CODIGO_FORNECEDOR IS NOT NULL"
            " AND SEQUENCIAL_CATEGORIA_ENTRADA = 1",
            {{"E", Variant(empresa)}});
        if (origem.IsNull())
            continue;
        // From the notes' own sequence, so that a note the module adds later does not take the same id.
        const Variant sequencial =
            detail::FirstValue(conn, "SELECT DURNA_MAT.SQ_NOTA_ENTRADA.NEXTVAL FROM DUAL");
        // A document id that neither the e-documents nor the notes use yet.
        const Variant idNota = detail::FirstValue(
            conn, "SELECT MAX(ID) + 1 FROM (SELECT NVL(MAX(ID_NOTA_FISCAL), 0) ID FROM DURNA_NFE.NOTA_FISCAL"
                  " UNION ALL SELECT NVL(MAX(ID_NOTA_FISCAL), 0) FROM DURNA_MAT.NOTA_ENTRADA)");
        const std::string numero = std::to_string(990000 + empresa);
        const std::string chave = "3526011234567800019955001000" + numero + "1" + std::string(9, '0');
        conn.Execute(
            "INSERT INTO DURNA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, "
            "SERIE,"
            " ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DATA_LIVRO, ORIGEM, SITUACAO, CONFERIDA, "
            "CODIGO_FORNECEDOR,"
            " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, ID_NOTA_FISCAL, CHAVE_ACESSO_NFE, TOTAL_PRODUTOS,"
            " VALOR_TOTAL, UF, IMPORTADA, OBSERVACOES)"
            " SELECT :SEQ, CODIGO_EMPRESA, :NUMERO, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DATA_LIVRO,"
            " ORIGEM, 'F', CONFERIDA, CODIGO_FORNECEDOR, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, :ID,"
            " :CHAVE, TOTAL_PRODUTOS, VALOR_TOTAL, UF, 1, :OBS FROM DURNA_MAT.NOTA_ENTRADA"
            " WHERE SEQUENCIAL_NOTA_ENTRADA = :ORIGEM",
            {{"SEQ", sequencial},
             {"NUMERO", Variant(numero)},
             {"ID", idNota},
             {"CHAVE", Variant(chave)},
             {"OBS", Variant(kDemoDocumentoImportado)},
             {"ORIGEM", origem}});
        conn.Execute(
            "INSERT INTO DURNA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_ZIP_NOME, ARQUIVO_XML)"
            " VALUES (:CHAVE, :ZIP, :XML)",
            {{"CHAVE", Variant(chave)},
             {"ZIP", Variant("NFe" + chave)},
             {"XML", Variant("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\"><NFe>"
                             "<infNFe Id=\"NFe" +
                             chave + "\"/></NFe></nfeProc>")}});
    }
}

} // namespace hostdb
