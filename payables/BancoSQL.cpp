/*
 * Supplies the SQL for maintaining banks, their bar-code types and layouts, their product links
 * and their reconciliation histories, and runs the few checks that need an answer from the
 * database. The statement functions build their text on the first call and hand out the same
 * string afterwards. Callers bind the named parameters, so a parameter's name is part of the
 * contract with them. The bank's insert and update grow from one shared column list, while the
 * other statements are written out in full. The free functions after the namespace run short
 * queries of their own, except the copy, which executes the caller's query inside a transaction.
 */
#include "payables/BancoSQL.h"

#include <memory>
#include <vector>

#include "frame/U_DURNA.h"
#include "payables/CodBarBoleto.h"
#include "platform/db/DBTables.h"

namespace {

// The columns UpdateSQL1 writes, in the order of the register.
const std::vector<std::string>& ColunasBanco() {
    // InsereBanco and AtualizaBanco both loop over this list, so a column added here enters both
    // statements at once, together with a parameter of the same name that has to be filled.
    // CODIGO_BANCO is listed too, which lets an update change the key itself.
    static const std::vector<std::string> colunas = {"CODIGO_BANCO",
                                                     "NOME",
                                                     "HOME_PAGE",
                                                     "BANCO_CORRESPONDENTE",
                                                     "REMESSA_PAGAMENTO_ELETRONICO",
                                                     "RETORNO_PAGAMENTO_ELETRONICO",
                                                     "LEIAUTE_PAGFOR",
                                                     "CODIGO_ISPB",
                                                     "VERSAO_LEIAUTE_ARQUIVO_PAGFOR",
                                                     "VERSAO_LEIAUTE_LOTE_PAGFOR",
                                                     "DENSIDADE_GRAVACAO_PAGFOR",
                                                     "NUMERO_INICIAL_REMESSA_PAGFOR",
                                                     "QUANTIDADE_CHEQUES",
                                                     "QUANTIDADE_LINHAS",
                                                     "LARGURA",
                                                     "DIGITO_IMPRESSORA_CHEQUE",
                                                     "LINHA_VALOR",
                                                     "COLUNA_VALOR",
                                                     "LINHA_EXTENSO1",
                                                     "COLUNA_EXTENSO1",
                                                     "LINHA_EXTENSO2",
                                                     "COLUNA_EXTENSO2",
                                                     "LINHA_NOMINAL",
                                                     "COLUNA_NOMINAL",
                                                     "LINHA_DATA",
                                                     "COLUNA_DATA",
                                                     "LINHA_ANO",
                                                     "COLUNA_ANO",
                                                     "LINHA_VENCIMENTO",
                                                     "COLUNA_VENCIMENTO",
                                                     "DESCRICAO_VENCIMENTO",
                                                     "ANO_QUANTIDADE_CASAS",
                                                     "COLUNA_VALOR_CHEQUE2",
                                                     "COLUNA_EXTENSO1_CHEQUE2",
                                                     "COLUNA_EXTENSO2_CHEQUE2",
                                                     "COLUNA_NOMINAL_CHEQUE2",
                                                     "COLUNA_DATA_CHEQUE2",
                                                     "COLUNA_ANO_CHEQUE2",
                                                     "COLUNA_VALOR_CHEQUE3",
                                                     "COLUNA_EXTENSO1_CHEQUE3",
                                                     "COLUNA_EXTENSO2_CHEQUE3",
                                                     "COLUNA_NOMINAL_CHEQUE3",
                                                     "COLUNA_DATA_CHEQUE3",
                                                     "COLUNA_ANO_CHEQUE3",
                                                     "IMPRESSAO_OITAVOS",
                                                     "TIPO_NUMERACAO_BOLETO",
                                                     "NUMERO_DOCUMENTO_BOLETO",
                                                     "TAXA",
                                                     "ENDERECO",
                                                     "CIDADE",
                                                     "CEP",
                                                     "SEQUENCIAL_CONTA_GARANTIDA",
                                                     "INCIDE_FLUXO",
                                                     "SEQUENCIAL_CONTA_COBRANCA"};
    return colunas;
}

// The value a column is written with: a cleared first remittance number is stored as 1.
std::string ValorBanco(const std::string& coluna) {
    // An ordinary column yields its parameter, so TAXA becomes :TAXA, while the remittance column
    // becomes NVL(:NUMERO_INICIAL_REMESSA_PAGFOR, 1). The database makes the substitution while
    // writing, so a row held in memory does not get the 1 until it is read again.
    return coluna == "NUMERO_INICIAL_REMESSA_PAGFOR" ? "NVL(:" + coluna + ", 1)" : ":" + coluna;
}

// A block comment ends at its own closing mark, so this tag may stand in the middle of a line.
const char* const kTagBanco = "/*PRG# 3466*/";
// A line comment hides the rest of its line from the database, so a statement using this tag must
// break the line right after it. Without the break in TiposCodBar, the FROM clause would become
// part of the comment.
const char* const kTagTipo = "--PRG# 3467";

} // namespace

namespace BancoSQL {

// The local static gives callers a reference to one string that lives until the program ends, and
// building it on first use avoids depending on the initialisation order of other files.
const std::string& Banco() {
    // The join sits in an inner SELECT so that the account's columns can be sorted and filtered
    // from outside by plain name. Those names must be distinct, hence the alias
    // NOME_CONTA_CORRENTE beside the bank's own NOME. The left join keeps banks without a current
    // account; their two account columns are null.
    static const std::string s = std::string("SELECT * FROM (\n") + "SELECT " + kTagBanco +
                                 " B.*, CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE\n"
                                 "  FROM DURNA_FIN.BANCO B\n"
                                 "  LEFT JOIN DURNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = "
                                 "B.SEQUENCIAL_CONTA_CORRENTE\n"
                                 ")\nORDER BY CODIGO_BANCO";
    return s;
}

const std::string& InsereBanco() {
    static const std::string s = [] {
        std::string colunas, valores;
        // Both lists grow in the same pass, so a column and its value stand at the same place. The
        // separator is added just when the text already has content, which gives CODIGO_BANCO,
        // NOME on one side and :CODIGO_BANCO, :NOME on the other, with no comma at either end.
        for (const auto& c : ColunasBanco()) {
            colunas += (colunas.empty() ? "" : ", ") + c;
            valores += (valores.empty() ? "" : ", ") + ValorBanco(c);
        }
        return std::string("INSERT ") + kTagBanco + " INTO DURNA_FIN.BANCO (" + colunas + ")\nVALUES (" +
               valores + ")";
    }();
    return s;
}

const std::string& AtualizaBanco() {
    static const std::string s = [] {
        std::string pares;
        for (const auto& c : ColunasBanco())
            pares += (pares.empty() ? "" : ",\n       ") + c + " = " + ValorBanco(c);
        // The row is found by its code before the edit, while the SET list writes the new
        // :CODIGO_BANCO. With the new code in the condition, an update that changes the key would
        // miss its row.
        return std::string("UPDATE ") + kTagBanco + " DURNA_FIN.BANCO\n   SET " + pares +
               "\n WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO";
    }();
    return s;
}

// Deletes the bank row alone; its bar-code types, product links and histories are not touched by
// this statement.
const std::string& ExcluiBanco() {
    static const std::string s =
        std::string("DELETE ") + kTagBanco + " FROM DURNA_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO";
    return s;
}

const std::string& TiposCodBar() {
    static const std::string s = std::string("SELECT T.* ") + kTagTipo +
                                 "\n  FROM DURNA_FIN.TIPO_CODBAR T\n WHERE T.CODIGO_BANCO = :CODIGO_BANCO\n"
                                 " ORDER BY T.ID_TIPO_CODBAR";
    return s;
}

// Unlike CopiaTipoCodBar, which draws the key from a sequence, this insert takes ID_TIPO_CODBAR
// from a parameter, so the key has to be assigned before the row is written.
const std::string& InsereTipoCodBar() {
    static const std::string s = std::string("INSERT INTO DURNA_FIN.TIPO_CODBAR ") + kTagTipo +
                                 "\n (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)\n"
                                 "VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)";
    return s;
}

// The statement does not check that a bank keeps a single default type. ExisteTipoPadrao answers
// that question and has to be asked before the row is saved with CODIGO_BARRA_PADRAO set to 1.
const std::string& AtualizaTipoCodBar() {
    static const std::string s = std::string("UPDATE DURNA_FIN.TIPO_CODBAR ") + kTagTipo +
                                 "\n   SET ID_TIPO_CODBAR = :ID_TIPO_CODBAR, CODIGO_BANCO = :CODIGO_BANCO,"
                                 " DESCRICAO = :DESCRICAO, CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO\n"
                                 " WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR";
    return s;
}

const std::string& ExcluiTipoCodBar() {
    static const std::string s = std::string("DELETE FROM DURNA_FIN.TIPO_CODBAR ") + kTagTipo +
                                 "\n WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR";
    return s;
}

// Rows are read from the view V_CONFIG_BOLETO, but the three statements below write to the table
// CONFIG_BOLETO. A column that only the view has is therefore not written back, and a new stored
// column has to be added to the insert and the update as well.
const std::string& ConfigBoleto() {
    static const std::string s = "SELECT /*PRG# 3467*/ V.*\n  FROM DURNA_FIN.V_CONFIG_BOLETO V\n"
                                 " WHERE V.ID_TIPO_CODBAR = :ID_TIPO_CODBAR\n ORDER BY V.TIPO, V.ORDEM";
    return s;
}

// ORDEM arrives as a parameter; ProximaOrdemConfigBoleto works out the next number for a type and
// TIPO.
const std::string& InsereConfigBoleto() {
    static const std::string s = std::string("INSERT INTO DURNA_FIN.CONFIG_BOLETO ") + kTagTipo +
                                 "\n (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, TIPO, ORDEM, "
                                 "NOME_CAMPO, DESCRICAO, POSICAO,"
                                 " TAMANHO)\nVALUES (:SEQUENCIAL_CONFIG_BOLETO, :ID_TIPO_CODBAR, "
                                 ":CODIGO_BANCO, :TIPO, :ORDEM, :NOME_CAMPO,"
                                 " :DESCRICAO, :POSICAO, :TAMANHO)";
    return s;
}

const std::string& AtualizaConfigBoleto() {
    static const std::string s =
        std::string("UPDATE DURNA_FIN.CONFIG_BOLETO ") + kTagTipo +
        "\n   SET SEQUENCIAL_CONFIG_BOLETO = :SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR = :ID_TIPO_CODBAR,"
        " CODIGO_BANCO = :CODIGO_BANCO, TIPO = :TIPO, ORDEM = :ORDEM, NOME_CAMPO = :NOME_CAMPO,"
        " DESCRICAO = :DESCRICAO, POSICAO = :POSICAO, TAMANHO = :TAMANHO\n"
        " WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO";
    return s;
}

const std::string& ExcluiConfigBoleto() {
    static const std::string s = std::string("DELETE FROM DURNA_FIN.CONFIG_BOLETO ") + kTagTipo +
                                 "\n WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO";
    return s;
}

// DESCRICAO belongs to the product and is joined in for reading, which is why the insert below
// does not mention it.
const std::string& ProdutosFinanceiros() {
    static const std::string s =
        "SELECT BP.ID_BANCO_PRODUTO_FINANCEIRO, BP.ID_PRODUTO_FINANCEIRO, BP.CODIGO_BANCO, P.DESCRICAO\n"
        "  FROM DURNA_FIN.BANCO_PRODUTO_FINANCEIRO BP\n"
        "  JOIN DURNA_FIN.PRODUTO_FINANCEIRO P ON P.ID_PRODUTO_FINANCEIRO = BP.ID_PRODUTO_FINANCEIRO\n"
        " WHERE BP.CODIGO_BANCO = :CODIGO_BANCO\n ORDER BY BP.ID_BANCO_PRODUTO_FINANCEIRO";
    return s;
}

const std::string& InsereProdutoFinanceiro() {
    static const std::string s =
        "INSERT INTO DURNA_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO,"
        " CODIGO_BANCO)\nVALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO)";
    return s;
}

// The link's own key is used instead of the pair of bank and product, so one link goes even if the
// pair were stored twice.
const std::string& ExcluiProdutoFinanceiro() {
    static const std::string s = "DELETE FROM DURNA_FIN.BANCO_PRODUTO_FINANCEIRO\n"
                                 " WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO";
    return s;
}

// The subquery is tied to one bank, so a product linked just to another bank stays on offer. With
// products 1 to 4 and a bank that holds 1 and 3, the list gives 2 and 4. The quoted aliases keep
// their accents and mixed case, and code that reads these columns must use the same spelling.
const std::string& ProdutosDisponiveis() {
    static const std::string s =
        "SELECT P.ID_PRODUTO_FINANCEIRO \"Código\", P.DESCRICAO \"Descrição\"\n"
        "  FROM DURNA_FIN.PRODUTO_FINANCEIRO P\n"
        " WHERE NOT EXISTS (SELECT 1 FROM DURNA_FIN.BANCO_PRODUTO_FINANCEIRO BP\n"
        "                    WHERE BP.ID_PRODUTO_FINANCEIRO = P.ID_PRODUTO_FINANCEIRO\n"
        "                      AND BP.CODIGO_BANCO = :CODIGO_BANCO)";
    return s;
}

// ALL_TAB_COLUMNS shows only what the connected user may access, so without rights on the table
// the list comes back empty. COLUMN_ID gives the table's own column order. The columns that
// CampoProtegidoBoleto refuses are not filtered out here, so a chosen name still has to pass
// CampoConfigBoletoValido.
const std::string& ColunasModalidade() {
    static const std::string s =
        "SELECT /*PRG# 3496*/ C.COLUMN_NAME \"Nome do Campo\"\n  FROM ALL_TAB_COLUMNS C\n"
        " WHERE C.OWNER = 'DURNA_FIN' AND C.TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'\n"
        " ORDER BY C.COLUMN_ID";
    return s;
}

const std::string& CopiaTipoCodBar() {
    // The count comes first so that an unknown origin ends the block with nothing inserted and no
    // error. The new key is drawn once because both inserts need it: copying type 7 with five
    // rows, when the sequence yields 12, creates type 12 and five layout rows pointing to 12, each
    // with a key of its own. CODIGO_BARRA_PADRAO is left out of the insert, so the origin's
    // default mark is not carried over. The block does not commit; that is left to whoever
    // executes it.
    static const std::string s =
        "DECLARE /*PRG #3564*/\n"
        "  V_EXISTE NUMBER;\n"
        "  V_ID_TIPO_CODBAR NUMBER;\n"
        "BEGIN\n"
        "  SELECT COUNT(1) INTO V_EXISTE FROM DURNA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = "
        ":id_tipo_codbar_origem;\n"
        "  IF V_EXISTE > 0 THEN\n"
        "    SELECT DURNA_FIN.SQ_TIPO_CODBAR.NEXTVAL INTO V_ID_TIPO_CODBAR FROM DUAL;\n"
        "    INSERT INTO DURNA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO)\n"
        "    SELECT V_ID_TIPO_CODBAR, :Codigo_Banco_Destino, T.DESCRICAO\n"
        "      FROM DURNA_FIN.TIPO_CODBAR T WHERE T.ID_TIPO_CODBAR = :id_tipo_codbar_origem;\n"
        "    INSERT INTO DURNA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, "
        "ORDEM,\n"
        "           DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)\n"
        "    SELECT DURNA_FIN.SQ_CONFIG_BOLETO.NEXTVAL, V_ID_TIPO_CODBAR, :Codigo_Banco_Destino, C.ORDEM,\n"
        "           C.DESCRICAO, C.NOME_CAMPO, C.POSICAO, C.TAMANHO, C.TIPO\n"
        "      FROM DURNA_FIN.CONFIG_BOLETO C WHERE C.ID_TIPO_CODBAR = :id_tipo_codbar_origem;\n"
        "  END IF;\n"
        "END;";
    return s;
}

// The text stops just after an opening quote, so it is no complete statement until the letter and
// PesquisaHistoricoFim, which begins with the closing quote, are appended. For the letter C the
// joined condition reads E.TIPO = 'C'.
const std::string& PesquisaHistorico() {
    static const std::string s =
        R"(SELECT /*PRG# 3467*/ H.DESCRICAO "Descrição", H.CODIGO_HISTORICO_BANCARIO "Código"
  FROM DURNA_FIN.HISTORICO_BANCARIO H
  JOIN DURNA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO
 WHERE E.TIPO = ')";
    return s;
}

// The description is put in capitals before the comparison, so :wordsearch has to be in capitals
// too, with wildcards where a partial match is wanted.
const std::string& PesquisaHistoricoFim() {
    static const std::string s = R"('
   AND UPPER(H.DESCRICAO) LIKE :wordsearch
 ORDER BY H.DESCRICAO)";
    return s;
}

// A COUNT without grouping returns one row even when nothing matches, so a code that is unknown or
// belongs to another kind reads as 0 and not as an empty result.
const std::string& HistoricoDoTipo() {
    static const std::string s = R"(SELECT /*PRG# 3467*/ COUNT(*)
  FROM DURNA_FIN.HISTORICO_BANCARIO H
  JOIN DURNA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO
 WHERE H.CODIGO_HISTORICO_BANCARIO = :codigo
   AND E.TIPO = :tipo)";
    return s;
}

// ExcluiTipoCodBar removes just the type row, so this statement has to run first when a type that
// still has fields is to go. Its parameter carries no OLD_ prefix and takes the type's key
// directly.
const std::string& ExcluiLinhasTipoCodBar() {
    static const std::string s = "DELETE FROM DURNA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR";
    return s;
}

// As in the histories' lookup, the search text must be in capitals. The origin bank is not left
// out, so a type can also be copied within its own bank.
const std::string& PesquisaBancoDestino() {
    static const std::string s = "SELECT /*PRG #3564*/ NOME \"Nome\", CODIGO_BANCO \"Código\"\n"
                                 "  FROM DURNA_FIN.BANCO\n"
                                 " WHERE UPPER(NOME) LIKE :wordsearch";
    return s;
}

// DUAL has a single row, so each SELECT adds one fixed choice. The final ORDER BY applies to the
// whole union and puts 4 before 2.
const std::string& CaracteresAno() {
    static const std::string s = "SELECT /*PRG# 3466*/ 4 CODIGO, '4 - AAAA' DESCRICAO FROM DUAL\n"
                                 "UNION ALL\n"
                                 "SELECT 2 CODIGO, '2 - AA' DESCRICAO FROM DUAL\n"
                                 "ORDER BY CODIGO DESC";
    return s;
}

} // namespace BancoSQL

bool BancoPossuiHomologacao(double codigoBanco) {
    // The first half finds homologated accounts held at the bank itself. The second finds accounts
    // of the bank that a homologated account, at whatever bank, names as its correspondent. If
    // account 55 of bank 2 is homologated and its SEQ_CONTA_CORRESPONDENTE is 10, an account of
    // bank 1, then bank 1 answers true without a homologation of its own.
    auto q = NewQuery({
        "SELECT /*PRG# 3467*/ HB.SEQUENCIAL_CONTA_CORRENTE",
        "  FROM DURNA_FIN.HOMOLOGACAO_BOLETO HB",
        "  JOIN DURNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = HB.SEQUENCIAL_CONTA_CORRENTE",
        "  JOIN DURNA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA",
        " WHERE AG.CODIGO_BANCO = :CODIGO_BANCO",
        "UNION",
        "SELECT CR.SEQUENCIAL_CONTA_CORRENTE",
        "  FROM DURNA_FIN.CONTA_CORRENTE CR",
        "  JOIN DURNA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CR.SEQUENCIAL_AGENCIA",
        " WHERE AG.CODIGO_BANCO = :CODIGO_BANCO",
        "   AND CR.SEQUENCIAL_CONTA_CORRENTE IN (SELECT CC.SEQ_CONTA_CORRESPONDENTE",
        "                                          FROM DURNA_FIN.CONTA_CORRENTE CC",
        "                                          JOIN DURNA_FIN.HOMOLOGACAO_BOLETO HB",
        "                                            ON HB.SEQUENCIAL_CONTA_CORRENTE = "
        "CC.SEQUENCIAL_CONTA_CORRENTE",
        "                                         WHERE CC.SEQ_CONTA_CORRESPONDENTE IS NOT NULL)",
    });
    q->ParamByName("CODIGO_BANCO").SetAsFloat(codigoBanco);
    q->Open();
    return !q->IsEmpty();
}

bool ExisteTipoPadrao(double codigoBanco, double idTipoCodBar) {
    // The type being edited is excluded so that saving the current default again does not count as
    // a second one.
    auto q = NewQuery({"SELECT /*PRG# 3467*/ 1 FROM DURNA_FIN.TIPO_CODBAR",
                       " WHERE CODIGO_BARRA_PADRAO = 1 AND CODIGO_BANCO = :CODIGO_BANCO",
                       "   AND ID_TIPO_CODBAR <> :ID_TIPO_CODBAR"});
    q->ParamByName("CODIGO_BANCO").SetAsFloat(codigoBanco);
    q->ParamByName("ID_TIPO_CODBAR").SetAsFloat(idTipoCodBar);
    // The query selects the constant 1, so a value that is not null can only come from a matching
    // row.
    return !PrimeiroValor(*q).IsNull();
}

double ProximaOrdemConfigBoleto(double idTipoCodBar, double tipo) {
    // Stored rows with ORDEM 1, 2 and 5 give 6: gaps are not filled, and rows not yet written do
    // not count. The number is not reserved, so it should be asked for close to saving. NVL covers
    // a type without rows, where MAX is null.
    auto q = NewQuery({"SELECT /*PRG# 3467*/ NVL(MAX(ORDEM), 0) + 1 FROM DURNA_FIN.CONFIG_BOLETO",
                       " WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND TIPO = :TIPO"});
    q->ParamByName("ID_TIPO_CODBAR").SetAsFloat(idTipoCodBar);
    q->ParamByName("TIPO").SetAsFloat(tipo);
    return PrimeiroValor(*q).AsFloat(1);
}

bool CampoConfigBoletoValido(const std::string& nomeCampo) {
    // The protected columns are refused before the query, because finding them in the dictionary
    // would otherwise let them through.
    if (CampoProtegidoBoleto(nomeCampo))
        return false;
    try {
        auto q = NewQuery({"SELECT /*PRG# 3467*/ COUNT(1) FROM ALL_TAB_COLUMNS",
                           " WHERE OWNER = 'DURNA_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'",
                           "   AND COLUMN_NAME = :COLUMN_NAME"});
        // The name is compared as given, without the trimming and capitals that
        // CampoProtegidoBoleto applies, so it has to arrive in the dictionary's spelling.
        q->ParamByName("COLUMN_NAME").SetAsString(nomeCampo);
        return PrimeiroValor(*q).AsFloat(0) > 0;
    } catch (const rtl::Exception&) {
        // A false result thus means either that the column is unknown or that it could not be
        // checked. Exceptions of other types still reach the caller.
        return false;
    }
}

void CopiaTipoCodBar(db::TQuery& Q_ExecCopia, double idTipoCodBarOrigem, double codigoBancoDestino) {
    db::TDatabase& database = *Q_ExecCopia.Database();
    // A transaction found open is joined, and the commit or rollback below ends it too, so pending
    // work of the caller is settled together with the copy.
    if (!database.InTransaction())
        database.StartTransaction();
    try {
        Q_ExecCopia.ParamByName("Codigo_Banco_Destino").SetAsFloat(codigoBancoDestino);
        Q_ExecCopia.ParamByName("id_tipo_codbar_origem").SetAsFloat(idTipoCodBarOrigem);
        Q_ExecCopia.ExecSQL();
    } catch (...) {
        // The error may already have ended the transaction; checking first avoids a second failure
        // that would hide the original one.
        if (database.InTransaction())
            database.Rollback();
        throw;
    }
    if (database.InTransaction())
        database.Commit();
}

namespace HistoricoConciliacaoSQL {
// These constants get external linkage from the extern declarations in the header; without that
// include, a const at namespace scope would stay private to this file. The list joins
// HISTORICO_BANCARIO twice, once for each of the row's two history codes, and the left joins keep
// a row that has just one of them or neither.
const char* const Lista =
    R"(SELECT /*PRG# 3467*/ H.ID_HISTOR_CONCILIACAO_EXTRATO, H.CODIGO_BANCO, H.HISTORICO_CORRESPONDENTE,
       H.CODIGO_HISTORICO_BANCARIO, C.DESCRICAO DESC_HIST_CRE,
       H.CODIGO_HISTORICO_BANCARIO_DEB, D.DESCRICAO DESC_HIST_DEB,
       H.FORMA_BUSCA_HIST_BANCARIO, H.ATUALIZA_EXTRATO
  FROM DURNA_FIN.HISTORICO_CONCILIACAO_EXTRATO H
  LEFT JOIN DURNA_FIN.HISTORICO_BANCARIO C ON C.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO
  LEFT JOIN DURNA_FIN.HISTORICO_BANCARIO D ON D.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO_DEB
 WHERE H.CODIGO_BANCO = :CODIGO_BANCO
 ORDER BY H.HISTORICO_CORRESPONDENTE)";
const char* const Insere = R"(INSERT /*PRG# 3467*/ INTO DURNA_FIN.HISTORICO_CONCILIACAO_EXTRATO
  (ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO, HISTORICO_CORRESPONDENTE, FORMA_BUSCA_HIST_BANCARIO,
   CODIGO_HISTORICO_BANCARIO, CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO)
VALUES (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE, :FORMA_BUSCA_HIST_BANCARIO,
   :CODIGO_HISTORICO_BANCARIO, :CODIGO_HISTORICO_BANCARIO_DEB, :ATUALIZA_EXTRATO))";
// CODIGO_BANCO is not in the SET list, so a history stays with the bank it was inserted for,
// whatever the edited row holds.
const char* const Atualiza = R"(UPDATE /*PRG# 3467*/ DURNA_FIN.HISTORICO_CONCILIACAO_EXTRATO
   SET HISTORICO_CORRESPONDENTE = :HISTORICO_CORRESPONDENTE,
       FORMA_BUSCA_HIST_BANCARIO = :FORMA_BUSCA_HIST_BANCARIO,
       CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO,
       CODIGO_HISTORICO_BANCARIO_DEB = :CODIGO_HISTORICO_BANCARIO_DEB,
       ATUALIZA_EXTRATO = :ATUALIZA_EXTRATO
 WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO)";
const char* const Exclui = R"(DELETE /*PRG# 3467*/ FROM DURNA_FIN.HISTORICO_CONCILIACAO_EXTRATO
 WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO)";
} // namespace HistoricoConciliacaoSQL
