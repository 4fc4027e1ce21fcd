/*
 * Builds the TX2 text of an NF-e, serving both the in-process manager (nativo) and the server
 * copy, whose queries and block order differ. Most data is read once for a whole lot of notes:
 * loteDaNota finds or creates the lot, lerLote fills it, and gerarTX2NFe writes each note from
 * that memory. The header, and in process the item and note references, are still queried one by
 * one. Rows become "name=value" lines taken from the column aliases, with key columns at the end
 * that are never written. The payment step comes after the header because it reads and may delete
 * a header line.
 */
#include "edoc/tx2/U_TX2NFe.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "edoc/U_NFeRotinas.h"
#include "edoc/tx2/TagsNFeSQL.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Textos.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Closes a query when the step that opened it ends, whatever the road out.
class Fecha {
public:
    explicit Fecha(db::TDataSet& q) : q_(q) {}
    // The catch keeps a failing close from leaving the destructor, which would end the program,
    // above all while another exception is already on its way out.
    ~Fecha() {
        try {
            q_.Close();
        } catch (...) {
        }
    }
    Fecha(const Fecha&) = delete;
    Fecha& operator=(const Fecha&) = delete;

private:
    db::TDataSet& q_;
};

// Sets a parameter the query carries; the copies of the two managers do not all carry the same ones.
void Define(db::TQuery& q, const std::string& nome, const rtl::Variant& valor) {
    if (db::TParam* p = q.Params().FindParam(nome))
        p->SetValue(valor);
}

// Writes the current row of an open query as a part. The overload further down does the same for
// lines already read into memory.
void Parte(rtl::TStrings& lista, const char* grupo, const db::TDataSet& q) {
    adicionarBlocoTX2(lista, std::string("INCLUIRPARTE=") + grupo, q, std::string("SALVARPARTE=") + grupo);
}

// A lot query's note: its last column.
int32_t NotaDaLinha(const db::TDataSet& q) {
    // The lot queries must therefore keep ID_NOTA_FISCAL as their last column; a column added
    // after it would assign rows to the wrong note.
    return static_cast<int32_t>(q.Fields()[q.FieldCount() - 1]->AsInteger());
}

// An item group's item: its last column.
int64_t ItemDaLinha(const db::TDataSet& q) {
    return static_cast<int64_t>(q.Fields()[q.FieldCount() - 1]->AsFloat());
}

// Sets a lot query's text, unless it has it already, and binds the lot's notes to its places: in one pass
// over the parameters, as a lot's statement has dozens of places.
void DefineLote(db::TQuery& q, const std::string& texto, const std::vector<int32_t>& notas) {
    // The text depends on the number of notes and not on their ids, so two lots of the same size
    // reuse the statement and only bind new values. The line break is added in the comparison
    // because Text() ends with one that the given text lacks.
    q.Close();
    if (q.SQL().Text() != texto + q.SQL().LineBreak)
        q.SQL().SetText(texto);
    constexpr std::string_view lugar = "nota_";
    for (const auto& p : q.Params()) {
        const std::string& nome = p->Name();
        const char* fim = nome.data() + nome.size();
        size_t n = 0;
        // Skips a parameter that does not start with "nota_" or has something other than digits
        // after it, so "ambiente" keeps the value set elsewhere.
        if (nome.compare(0, lugar.size(), lugar) != 0 ||
            std::from_chars(nome.data() + lugar.size(), fim, n).ptr != fim)
            continue;
        // Places count from 1: "nota_3" takes notas[2]. A place beyond the lot gets null, which
        // matches no row in an IN list.
        p->SetValue(n >= 1 && n <= notas.size() ? rtl::Variant(notas[n - 1]) : rtl::Variant());
    }
}

// Appends JuntaLinhas(texto): a value on one line only loses its edge blanks, with no copy made.
void AcrescentaJuntandoLinhas(std::string& linha, const std::string& texto) {
    if (std::memchr(texto.data(), '\n', texto.size()) || std::memchr(texto.data(), '\r', texto.size())) {
        linha += JuntaLinhas(texto);
        return;
    }
    // The cast matters: where char is signed, an accented byte would be negative and would pass
    // for a blank.
    auto branco = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    if (!texto.empty() && (branco(texto.front()) || branco(texto.back())))
        linha += rtl::Trim(texto);
    else
        linha += texto;
}

// The writer's rule over every column past the first `inicio` and before the last `chaves`: the key, and in
// a lot's rows the document it belongs to.
template <class Emite> void CamposDaLinha(const db::TDataSet& query, int inicio, int chaves, Emite&& emite) {
    // The bounds leave out columns at both ends. With 6 columns, inicio 1 and chaves 2, the loop
    // visits columns 1, 2 and 3.
    const int n = query.FieldCount();
    // One line buffer for the whole row: a lot writes hundreds of thousands of fields.
    std::string linha;
    for (int i = inicio; i + chaves < n; ++i) {
        const db::TField* f = query.Fields()[i];
        // Asked first: a null cell is told by its type alone, while its text would be made through a Variant.
        if (f->IsNull())
            continue;
        const std::string valor = f->AsString();
        // The column alias is the tag name, so renaming an alias in a query changes the output.
        // The assign also refills the buffer after AcrescentaCampos has moved its content away.
        linha.assign(f->FieldName());
        linha += '=';
        AcrescentaJuntandoLinhas(linha, valor);
        emite(linha);
    }
}

// Appends a row's field lines to `campos`, with room made for all of them (and `depois` more) at once; each
// line is moved in, not copied.
void AcrescentaCampos(CamposTX2& campos, const db::TDataSet& q, int inicio, int chaves, size_t depois = 0) {
    // The max keeps a negative count, possible when the keys and the start cover more than the
    // row, from turning into a huge size_t.
    campos.reserve(campos.size() + static_cast<size_t>(std::max(q.FieldCount() - inicio - chaves, 0)) +
                   depois);
    CamposDaLinha(q, inicio, chaves, [&](std::string& linha) { campos.push_back(std::move(linha)); });
}

// The row as one part: its opening, its fields and its closing.
CamposTX2 CamposDaParte(const char* grupo, const db::TDataSet& q, int chaves = 1) {
    // The result already holds its opening and closing lines, so it goes to the list through
    // acrescentarCamposTX2; passing it to Parte would wrap it twice. `chaves` is 2 for rows that
    // carry an extra column before the key.
    CamposTX2 campos{std::string("INCLUIRPARTE=") + grupo};
    AcrescentaCampos(campos, q, 0, chaves, 1);
    campos.push_back(std::string("SALVARPARTE=") + grupo);
    return campos;
}

// Takes bare field lines, as camposTX2 returns them.
void Parte(rtl::TStrings& lista, const char* grupo, const CamposTX2& campos) {
    lista.Add(std::string("INCLUIRPARTE=") + grupo);
    acrescentarCamposTX2(lista, campos);
    lista.Add(std::string("SALVARPARTE=") + grupo);
}

// Answers null when the item has no rows. lerLote creates an entry only while pushing a row into
// it, so a vector found here has at least one element and the callers may take its front().
const std::vector<CamposTX2>* LinhasDoItem(const LinhasPorItem& porItem, int64_t item) {
    const auto it = porItem.find(item);
    return it == porItem.end() ? nullptr : &it->second;
}

// An item's groups in their order; where a group answers several rows and its tag takes one, the first.
void AcrescentaGruposDoItem(rtl::TStrings& lista, const GruposItensTX2& g, int64_t item, bool credPresumido) {
    // The additions are nested in the declaration and are not written without one. Each addition
    // carries its own ADI opening and closing, while the DI rows are bare fields and get theirs
    // here.
    if (const auto* di = LinhasDoItem(g.di, item)) {
        lista.Add("INCLUIRPARTE=DI");
        acrescentarCamposTX2(lista, di->front());
        if (const auto* adicoes = LinhasDoItem(g.adicoes, item))
            for (const auto& adicao : *adicoes)
                acrescentarCamposTX2(lista, adicao);
        lista.Add("SALVARPARTE=DI");
    }
    // The flag is the company's choice, made by the caller. The lines already include the I05G
    // part, so nothing is wrapped here.
    if (const auto* cred = credPresumido ? LinhasDoItem(g.credPresumido, item) : nullptr)
        acrescentarCamposTX2(lista, cred->front());
    if (const auto* exportacao = LinhasDoItem(g.exportacao, item))
        acrescentarCamposTX2(lista, exportacao->front());
    // The drawback number comes from the item itself and not from its export rows. It goes into
    // each indirect export's detExport, or into one of its own when there is no indirect export.
    const auto drawback = g.drawback.find(item);
    const std::string* numero = drawback == g.drawback.end() ? nullptr : &drawback->second;
    if (const auto* indiretas = LinhasDoItem(g.exportacaoIndireta, item)) {
        for (const auto& indireta : *indiretas) {
            // With two indirect exports and the number 123, the output has two detExport parts,
            // each with "nDraw_I51=123" followed by its own nested ExportInd part.
            lista.Add("INCLUIRPARTE=detExport");
            if (numero)
                lista.Add("nDraw_I51=" + *numero);
            acrescentarCamposTX2(lista, indireta);
            lista.Add("SALVARPARTE=detExport");
        }
    } else if (numero) {
        lista.Add("INCLUIRPARTE=detExport");
        lista.Add("nDraw_I51=" + *numero);
        lista.Add("SALVARPARTE=detExport");
    }
    if (const auto* origens = LinhasDoItem(g.origemCombustivel, item))
        for (const auto& origem : *origens)
            acrescentarCamposTX2(lista, origem);
    if (const auto* rastro = LinhasDoItem(g.rastro, item))
        acrescentarCamposTX2(lista, rastro->front());
}

} // namespace

// The last column is taken as the key and dropped, whatever its name. A query whose last column is
// a real tag would lose it here.
void adicionarCamposTX2(rtl::TStrings& lista, const db::TDataSet& query) {
    CamposDaLinha(query, 0, 1, [&](const std::string& linha) { lista.Add(linha); });
}

// `inicio` skips columns at the front and `chaves` at the back, so one wide row can be cut into
// several groups. The lines are copies and stay valid after the query moves on.
CamposTX2 camposTX2(const db::TDataSet& query, int inicio, int chaves) {
    CamposTX2 campos;
    AcrescentaCampos(campos, query, inicio, chaves);
    return campos;
}

void acrescentarCamposTX2(rtl::TStrings& lista, const CamposTX2& campos) {
    for (const std::string& linha : campos)
        lista.Add(linha);
}

// The query is closed when the walk ends, also by an exception from the callback. The callback
// sees the live row, so it must copy what it keeps and must not move or close the query.
void percorrerTX2(db::TQuery& q, const std::function<void(const db::TDataSet&)>& linha) {
    q.Close();
    Fecha fecha(q); // also when the open itself fails halfway
    q.Open();
    for (; !q.Eof(); q.Next())
        linha(q);
}

void adicionarBlocoTX2(rtl::TStrings& lista, const std::string& abre, const db::TDataSet& query,
                       const std::string& fecha) {
    lista.Add(abre);
    adicionarCamposTX2(lista, query);
    lista.Add(fecha);
}

// Leaves the query open on its first row, and closing it is up to the caller. It closes first so
// that the open runs again with the new values.
void abrirTagsTX2(db::TSQLDataSet& query, const TParametrosTX2& parametros) {
    query.Close();
    for (const auto& [nome, valor] : parametros)
        query.ParamByName(nome).SetValue(valor);
    query.Open();
}

// The order of the two texts counts: the code first, then the access key. The raw 20-byte digest
// is encoded, not its hexadecimal form, which gives 4 * ((20 + 2) / 3) = 28 characters; the extra
// byte in the buffer is for the closing zero that EVP_EncodeBlock writes.
std::string hashCSRT(const std::string& csrt, const std::string& chaveAcesso) {
    const std::string texto = csrt + chaveAcesso;
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(texto.data()), texto.size(), digest);
    unsigned char b64[4 * ((SHA_DIGEST_LENGTH + 2) / 3) + 1];
    const int len = EVP_EncodeBlock(b64, digest, SHA_DIGEST_LENGTH);
    return std::string(reinterpret_cast<const char*>(b64), static_cast<size_t>(len));
}

// Creates the queries, owned by this component, without opening any. Those with a fixed text get
// it here; the lot queries stay empty until lerLote knows how many notes they take.
TTX2NFe::TTX2NFe(rtl::TComponent* owner, bool nativo) : rtl::TComponent(owner), nativo(nativo) {
    auto cria = [this](const char* nome, const std::string& sql) {
        auto* q = rtl::NewOwned<db::TQuery>(this);
        q->SetName(nome);
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText(sql);
        return q;
    };
    // A query read once for a lot: its text takes the lot's notes, "IN (…)".
    auto criaLote = [&](const char* nome, std::function<std::string(const std::string&)> texto) {
        db::TQuery* q = cria(nome, "");
        // The text functions are kept and called long after this constructor has returned, so they
        // must capture its local strings by value; a reference to `chave` or `data` would dangle.
        textosLote_.emplace_back(q, std::move(texto));
        return q;
    };
    // A marker inside the SQL for the column that must stay at the end, because the writers leave
    // out keys by position and not by name. Some queries put the note's id after it and so end
    // with two keys.
    const std::string chave = " /* Chave - Não gera tag - Sempre deixar na ultima coluna */";
    // Turns the list of notes into a condition on their items, for the tables that know the item
    // but not the note.
    auto itens = [](const std::string& notas) {
        return " IN (SELECT ID_ITEM_NOTA FROM DURNA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL " + notas + ")";
    };
    Q_ParametrosVendas =
        cria("Q_ParametrosVendas",
             "SELECT NVL(PV.NAO_ENVIAR_TRANSP_OP_INTERMUN, 0) NAO_ENVIAR_TRANSP_OP_INTERMUN,"
             " E.TIPO_PESSOA FROM DURNA_FIS.EMPRESA E"
             " LEFT JOIN DURNA_VEN.PARAMETROS_VENDAS PV ON PV.CODIGO_EMPRESA = E.CODIGO_EMPRESA"
             " WHERE E.CODIGO_EMPRESA = :codigo_empresa");
    Q_UsuarioPreferencias =
        cria("Q_UsuarioPreferencias",
             "SELECT UP.ID_USUARIO_PREFERENCIAS, UP.UTILIZA_IMPRESSAO_EDOC, UP.IMPRESSORA,"
             " UP.ID_ENTIDADE FROM DURNA.USUARIO_PREFERENCIAS UP"
             " WHERE UP.ID_ENTIDADE = (SELECT MAX(F.ID_ENTIDADE) FROM DURNA_RH.FUNCIONARIO F"
             " WHERE UPPER(F.USERNAME) = TRIM(USER))");
    // The header's three ICMS situation flags in one reading of the items in any of those situations: each
    // column is the largest note id of the items in its own, Null when there is none.
    Q_ExisteCST = criaLote("Q_ExisteCST", [](const std::string& notas) {
        // The order of these three is a contract: lerLote reads the columns by position into the
        // matching fields of the note. For a note 7 with one item in '900' and one in '051', the
        // row is 7, 7, null, which becomes the flags 1, 1, 0.
        const std::pair<const char*, const char*> flags[] = {{"existeCST900", "'900'"},
                                                             {"existeCST51", "'051', '151', '251'"},
                                                             {"existeCSTMonofasica", "'002', '015', '053'"}};
        std::string colunas, todas;
        for (const auto& [flag, csts] : flags) {
            colunas += std::string("MAX(CASE WHEN CST_ICMS IN (") + csts + ") THEN ID_NOTA_FISCAL END) " +
                       flag + ", ";
            todas += (todas.empty() ? "" : ", ") + std::string(csts);
        }
        return "SELECT " + colunas + "ID_NOTA_FISCAL FROM DURNA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL " + notas +
               " AND CST_ICMS IN (" + todas + ") GROUP BY ID_NOTA_FISCAL";
    });
    // The notes' model, company, kind and order category, which the items and the payments take.
    notasLote_ = criaLote("Q_NotasLoteTX2", [](const std::string& notas) {
        // The left joins keep a note that has no document model or order category; an inner join
        // would drop it and leave its company and kind unread.
        return "SELECT NF.ID_NOTA_FISCAL, NVL(M.CODIGO, '55') MODELO, NF.CODIGO_EMPRESA, NF.TIPO_DOCUMENTO,"
               " CP.CNPJ_INTERMEDIADOR, CP.IDENTIFICACAO_PERFIL FROM DURNA_NFE.NOTA_FISCAL NF"
               " LEFT JOIN DURNA_FIS.MODELO_DOCUMENTO_EFD M"
               " ON M.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD"
               " LEFT JOIN DURNA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NF.CATEGORIA"
               " WHERE NF.ID_NOTA_FISCAL " +
               notas;
    });
    Qr_ReformaTributariaAtiva = criaLote("Qr_ReformaTributariaAtiva", [](const std::string& notas) {
        return "SELECT "
               "DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO.REFORMA_TRIBUTARIA_ATIVA(TRUNC(NF.DATA_EMISSAO))"
               " TRIBUTARIA_ATIVA, NF.ID_NOTA_FISCAL FROM DURNA_NFE.NOTA_FISCAL NF WHERE NF.ID_NOTA_FISCAL " +
               notas;
    });
    Q_TagsNFe = cria("Q_TagsNFe", tagsnfe::Cabecalho(nativo));
    // In process, the notes of each tax-reform switch are read apart: the switch is the query's parameter.
    Q_TagsNFeItem = cria("Q_TagsNFeItem", "");
    // The sequence restarts at 1 for each item: additions numbered 3 and 8 of the same item get 1
    // and 2. A discount that is not above zero becomes null and so writes no line.
    Q_TagsNFeItemDIAdicoes = criaLote("Q_TagsNFeItemDIAdicoes", [=](const std::string& notas) {
        return "SELECT TO_CHAR(A.NUMERO_ADICAO) nAdicao_I26,"
               " TO_CHAR(ROW_NUMBER() OVER (PARTITION BY A.ID_ITEM_NOTA ORDER BY A.NUMERO_ADICAO)) "
               "nSeqAdic_I27,"
               " A.CODIGO_FABRICANTE cFabricante_I28,"
               " CASE WHEN A.VALOR_DESCONTO > 0 THEN TO_CHAR(A.VALOR_DESCONTO, 'FM9999999999990.00') END "
               "vDescDI_I29,"
               " A.NUMERO_DRAWBACK nDraw_I29a, A.ID_ITEM_NOTA" +
               chave + " FROM DURNA_NFE.ITEM_NOTA_ADICAO A WHERE A.ID_ITEM_NOTA" + itens(notas) +
               " ORDER BY A.ID_ITEM_NOTA, A.NUMERO_ADICAO";
    });
    // The items' presumed credit and drawback number in one reading of the items that have either: a row ends
    // with the drawback number before its key.
    Q_TagsNFeItemCredPresumido = criaLote("Q_TagsNFeItemCredPresumido", [=](const std::string& notas) {
        // The condition lets through an item with only a drawback number, whose first column is
        // then null. lerLote tests that column before making a credit part of the row.
        return "SELECT I.COD_CRED_PRESUMIDO cCredPresumido_I05h,"
               " TO_CHAR(I.ALIQ_CRED_PRESUMIDO, 'FM990.0000') pCredPresumido_I05i,"
               " TO_CHAR(I.VALOR_CRED_PRESUMIDO, 'FM9999999999990.00') vCredPresumido_I05j,"
               " I.NUMERO_DRAWNBACK numero_drawnback, I.ID_ITEM_NOTA" +
               chave + " FROM DURNA_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL " + notas +
               " AND (I.COD_CRED_PRESUMIDO IS NOT NULL OR I.NUMERO_DRAWNBACK IS NOT NULL)";
    });
    // The items' direct and indirect exports in one reading: a row ends with its kind (INDIRETA) before its
    // key, and only a direct one carries the drawback number.
    Q_TagsNFeItemExportacao = criaLote("Q_TagsNFeItemExportacao", [=](const std::string& notas) {
        // Two columns stand after the tags, INDIRETA and the item, so the readers of these rows
        // must leave out 2. Values of INDIRETA other than 0 and 1 are not read.
        return "SELECT CASE WHEN X.INDIRETA = 0 THEN X.NUMERO_DRAWBACK END nDraw_I51,"
               " X.NUMERO_RE nRE_I53, X.CHAVE_NFE chNFe_I54,"
               " TO_CHAR(X.QUANTIDADE, 'FM99999999990.0000') qExport_I55, X.INDIRETA, X.ID_ITEM_NOTA" +
               chave + " FROM DURNA_NFE.ITEM_NOTA_EXPORTACAO X WHERE X.ID_ITEM_NOTA" + itens(notas) +
               " AND X.INDIRETA IN (0, 1)";
    });
    Q_TagsNFeItemIndicadorOrigemCombustivel =
        criaLote("Q_TagsNFeItemIndicadorOrigemCombustivel", [=](const std::string& notas) {
            // The origins belong to the product, so two items with the same product each get the
            // full set of rows, ordered by state code.
            return "SELECT TO_CHAR(O.IMPORTADO) indImport_LA19, TO_CHAR(O.CODIGO_UF) cUFOrig_LA20,"
                   " TO_CHAR(O.PERCENTUAL, 'FM990.0000') pOrig_LA21, I.ID_ITEM_NOTA" +
                   chave +
                   " FROM DURNA_NFE.ITEM_NOTA I"
                   " JOIN DURNA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL O ON O.CODIGO_PRODUTO = I.CODIGO_PRODUTO"
                   " WHERE I.ID_NOTA_FISCAL " +
                   notas + " ORDER BY I.ID_ITEM_NOTA, O.CODIGO_UF";
        });
    // The two managers take lot dates in different forms, and both date columns below use this
    // one.
    const std::string data = nativo ? "'YYYY-MM-DD'" : "'DD/MM/YYYY'";
    Q_TagsNfeItemRastro = criaLote("Q_TagsNfeItemRastro", [=](const std::string& notas) {
        return "SELECT R.NUMERO_LOTE nLote_I81, TO_CHAR(R.QUANTIDADE, 'FM99999999990.000') qLote_I82,"
               " TO_CHAR(R.DATA_FABRICACAO, " +
               data + ") dFab_I83, TO_CHAR(R.DATA_VALIDADE, " + data + ") dVal_I84, R.ID_ITEM_NOTA" + chave +
               " FROM DURNA_NFE.ITEM_NOTA_RASTRO R WHERE R.ID_ITEM_NOTA" + itens(notas) +
               " ORDER BY R.ID_ITEM_NOTA, R.NUMERO_LOTE";
    });
    // Not a lot query: it is opened for one item at a time by gerarTX2DFeReferenciadoItem.
    Q_TagsNFeItemDfeRef =
        cria("Q_TagsNFeItemDfeRef",
             "SELECT R.CHAVE_ACESSO chaveAcesso_VC02, TO_CHAR(R.NUMERO_ITEM) nitem_VC03,"
             " R.ID_ITEM_NOTA" +
                 chave + " FROM DURNA_NFE.ITEM_NOTA_DFE_REF R WHERE R.ID_ITEM_NOTA = :id_item_nota");
    Q_NFeTagsGTA = criaLote("Q_NFeTagsGTA", [=](const std::string& notas) {
        return "SELECT '1' tpGuia_ZF05, G.UF UFGuia_ZF06, G.SERIE serieGuia_ZF07,"
               " G.NUMERO nGuia_ZF08, G.ID_NOTA_FISCAL" +
               chave +
               " FROM DURNA_NFE.NOTA_FISCAL_GTA G"
               " JOIN DURNA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = G.ID_NOTA_FISCAL"
               " JOIN DURNA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P ON P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"
               " WHERE G.ID_NOTA_FISCAL " +
               notas + " AND P.ENVIA_GTA_XML = 1";
    });
    Q_TagsNFeFatura = criaLote("Q_TagsNFeFatura", [=](const std::string& notas) {
        // The discount is fixed at zero, so original and net value are the same sum of the
        // positive titles. The test on :ambiente needs no column: a null environment makes it fail
        // and no invoice is read.
        return "SELECT TO_CHAR(NF.NUMERO) nFat_Y03, TO_CHAR(SUM(F.VDUP), 'FM9999999999990.00') vOrig_Y04,"
               " '0.00' vDesc_Y05, TO_CHAR(SUM(F.VDUP), 'FM9999999999990.00') vLiq_Y06, NF.ID_NOTA_FISCAL" +
               chave +
               " FROM DURNA_NFE.NOTA_FISCAL NF JOIN DURNA_NFE.VW_FATURA2 F ON F.ID_NOTA_FISCAL = "
               "NF.ID_NOTA_FISCAL"
               " WHERE NF.ID_NOTA_FISCAL " +
               notas +
               " AND F.VDUP > 0 AND :ambiente IS NOT NULL"
               " GROUP BY NF.NUMERO, NF.ID_NOTA_FISCAL";
    });
    // a single instalment due on the issue date is a cash sale
    const std::string aVista =
        nativo
            ? " AND NOT ((SELECT COUNT(*) FROM DURNA_NFE.VW_FATURA2 F2"
              " WHERE F2.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND F2.VDUP > 0) = 1"
              " AND TRUNC(F.DATA_VENCIMENTO) = (SELECT TRUNC(NF.DATA_EMISSAO) FROM DURNA_NFE.NOTA_FISCAL NF"
              " WHERE NF.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL))"
            : "";
    // NDUP is selected twice, once as a tag and once as a key, and the note follows it. Readers
    // must therefore leave out 2 columns, or the number would be written again under a second
    // name.
    Q_TagsNFeDuplicatas = criaLote("Q_TagsNFeDuplicatas", [=](const std::string& notas) {
        return "SELECT F.NDUP nDup_Y08, TO_CHAR(F.DATA_VENCIMENTO, 'YYYY-MM-DD') dVenc_Y09,"
               " TO_CHAR(F.VDUP, 'FM9999999999990.00') vDup_Y10, F.NDUP" +
               chave + ", F.ID_NOTA_FISCAL FROM DURNA_NFE.VW_FATURA2 F WHERE F.ID_NOTA_FISCAL " + notas +
               " AND F.VDUP > 0" + aVista + " ORDER BY F.ID_NOTA_FISCAL, F.NDUP";
    });
    Q_TagsNFeExportacao = criaLote("Q_TagsNFeExportacao", [=](const std::string& notas) {
        return "SELECT NF.UF_SAIDA_PAIS UFSaidaPais_ZA02, NF.LOCAL_EMBARQUE xLocEmbarq_ZA03,"
               " NF.LOCAL_DESPACHO xLocExporta_ZA03, NF.ID_NOTA_FISCAL" +
               chave + " FROM DURNA_NFE.NOTA_FISCAL NF WHERE NF.ID_NOTA_FISCAL " + notas +
               " AND NF.UF_SAIDA_PAIS IS NOT NULL";
    });
    // The server copy leaves out the observations whose field is RCDC; in process they are sent
    // with the others.
    const std::string semRCDC = nativo ? "" : " AND O.CAMPO <> 'RCDC'";
    Q_ObsCont = criaLote("Q_ObsCont", [=](const std::string& notas) {
        return "SELECT O.CAMPO xCampo_Z05, O.TEXTO xTexto_Z06, O.ID_NOTA_FISCAL" + chave +
               " FROM DURNA_NFE.NOTA_FISCAL_OBS_CONT O WHERE O.ID_NOTA_FISCAL " + notas + semRCDC +
               " ORDER BY O.ID_NOTA_FISCAL, O.CAMPO";
    });
    Q_TagsNFeAutorizaXML = criaLote("Q_TagsNFeAutorizaXML", [=](const std::string& notas) {
        // The number of digits decides the tag: 14 give the CNPJ and 11 the CPF. The other column
        // is then null and writes no line, and a document of another length writes neither.
        return "SELECT CASE WHEN LENGTH(DURNA.SO_NUMERO(E.CPF_CNPJ)) = 14 THEN DURNA.SO_NUMERO(E.CPF_CNPJ) "
               "END "
               "CNPJ_GA02,"
               " CASE WHEN LENGTH(DURNA.SO_NUMERO(E.CPF_CNPJ)) = 11 THEN DURNA.SO_NUMERO(E.CPF_CNPJ) END "
               "CPF_GA03,"
               " A.ID_ENTIDADE" +
               chave +
               ", A.ID_NOTA_FISCAL FROM DURNA_NFE.NOTA_FISCAL_AUTORIZA_XML A"
               " JOIN DURNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = A.ID_ENTIDADE"
               " WHERE A.ID_NOTA_FISCAL " +
               notas + " ORDER BY A.ID_NOTA_FISCAL, A.ID_ENTIDADE";
    });
    // The reference groups in their order. In process each group's query leaves out the keys the note
    // referenced before it, so each is read for one note at a time; the server copy reads all the groups of
    // the lot in one statement.
    const struct {
        // A pointer to the member lets the loop below fill each named query while it also builds
        // the ordered list.
        db::TQuery* TTX2NFe::*query;
        const char *nome, *tipo;
    } grupos[] = {
        {&TTX2NFe::Q_TagsNFeRefComplementoEntrada, "Q_TagsNFeRefComplementoEntrada", "CE"},
        {&TTX2NFe::Q_nfRef_Exportacao_indireta, "Q_nfRef_Exportacao_indireta", "EI"},
        {&TTX2NFe::Q_TagsNFeRefDevolucao, "Q_TagsNFeRefDevolucao", "DV"},
        {&TTX2NFe::Q_TagsNFeRefEntradaDocumentos, "Q_TagsNFeRefEntradaDocumentos", "EN"},
        {&TTX2NFe::Q_TagsNFeRefSaidaDocumentos, "Q_TagsNFeRefSaidaDocumentos", "SA"},
        {&TTX2NFe::Q_TagsNFeRefECF, "Q_TagsNFeRefECF", "EC"},
        {&TTX2NFe::Q_TagsNFeRefCupom, "Q_TagsNFeRefCupom", "CP"},
        {&TTX2NFe::Q_TagsNFeRefNotasProdutor, "Q_TagsNFeRefNotasProdutor", "PR"},
        {&TTX2NFe::Q_TagsNFeRefDevolucaoExportIndireta, "Q_TagsNFeRefDevolucaoExportIndireta", "DI"}};
    std::vector<std::string> tipos;
    for (const auto& g : grupos) {
        tipos.emplace_back(g.tipo);
        // The order of the table becomes the order of referencias_, which decides the group that
        // gets a key matched by more than one of them. Moving a line of the table changes the
        // output.
        if (nativo)
            referencias_.push_back(this->*g.query =
                                       cria(g.nome, tagsnfe::Referencias(g.tipo, "= :id_nota_fiscal")));
    }
    // The list of kinds is captured by copy because the text is made later, for each size of lot.
    if (!nativo)
        referenciasLote_ = criaLote("Q_TagsNFeReferencias", [tipos](const std::string& notas) {
            return tagsnfe::ReferenciasDoLote(tipos, notas);
        });
    // In process the payer's data depends on the company and model: the notes of each are read apart.
    Q_TagsNFePagamentoCartao = cria("Q_TagsNFePagamentoCartao", "");
    Q_ParteNFe = cria("Q_ParteNFe", "");
    // The query has no table behind it: it answers one row when the indicator is '1' and none
    // otherwise. The constant 1 fills the place of the key, so that the writer drops it and keeps
    // idCadIntTran_YB03.
    Q_Parte_YB = cria("Q_Parte_YB", "SELECT :CNPJ_INTERMED CNPJ_YB02, :ID_PERFIL idCadIntTran_YB03, 1" +
                                        chave + " FROM DUAL WHERE :ENVIOU_B25C = '1'");
    // The CSRT stays out of the window's parameter query: it is read only to form the hash.
    csrt_ = cria("Q_CSRT", "SELECT P.CSRT_RESP_TECNICO FROM DURNA_NFE.PARAMETROS P"
                           " WHERE P.CODIGO_EMPRESA = :codigo_empresa");
    // lerLote reads these two columns by position, the company first and then its choice.
    credPresumido_ = criaLote("Q_CredPresumidoLoteTX2", [](const std::string& notas) {
        return "SELECT L.CODIGO_EMPRESA, L.ENVIA_GRUPO_CRED_PRESUMIDO_XML FROM DURNA_FIS.PARAMETRO_LIVROS L"
               " WHERE L.CODIGO_EMPRESA IN (SELECT NF.CODIGO_EMPRESA FROM DURNA_NFE.NOTA_FISCAL NF"
               " WHERE NF.ID_NOTA_FISCAL " +
               notas + ")";
    });
    // The text is stored on each note of a lot: its statement is kept prepared.
    gravacao_ =
        cria("Q_GravaTX2NFe",
             "UPDATE DURNA_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = :arquivo_tx2 WHERE ID_NOTA_FISCAL = :id_nota");
}

TTX2NFe::~TTX2NFe() = default;

// Without a callback the message is dropped, so building works with no window attached.
void TTX2NFe::log(const std::string& texto, vcl::TColor cor) const {
    if (exibirLog)
        exibirLog(texto, cor);
}

// Takes the first letter of lblAmbiente in upper case, so "Homologação" gives "H", and an empty
// label gives "P". It does not ask ambienteServico, as textoAmbiente does.
std::string TTX2NFe::ambiente() const {
    const std::string letra = rtl::UpperCase(rtl::Copy(lblAmbiente, 1, 1));
    return letra.empty() ? "P" : letra;
}

// An empty answer means that no printer goes into the header. In process the value 1 already means
// the default, while the server copy also needs the window's default printer to be selected; a
// value other than 0 and 1 sends the saved printer in both.
std::string TTX2NFe::impressoraEdoc() {
    Q_UsuarioPreferencias->Close();
    Q_UsuarioPreferencias->Open();
    Fecha fecha(*Q_UsuarioPreferencias);
    if (Q_UsuarioPreferencias->IsEmpty())
        return "";
    const int64_t utiliza =
        Q_UsuarioPreferencias->FieldByName("UTILIZA_IMPRESSAO_EDOC")->Value().AsInteger(0);
    if (utiliza == 0 || (utiliza == 1 && (nativo || impressoraPadraoEdocSelecionada)))
        return "";
    return Q_UsuarioPreferencias->FieldByName("IMPRESSORA")->AsString();
}

// Changes only a note still in form 1, which a null also counts as. A note already given another
// form keeps it, and a missing note is left alone.
void TTX2NFe::aplicarFormaEmissaoNFe(TNFe& nota) {
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText("SELECT NVL(FORMA_EMISSAO, 1) FORMA_EMISSAO FROM DURNA_NFE.NOTA_FISCAL"
                     " WHERE ID_NOTA_FISCAL = :id_nota");
    q->ParamByName("id_nota").SetAsInteger(nota.id_nota);
    q->Open();
    if (q->IsEmpty() || q->FieldByName("FORMA_EMISSAO")->AsInteger() != 1)
        return;
    nota.descricaoFormaEmissao = formaEmissaoSelecionada.descricao;
    setarFormaEmissaoNFe(nota.id_nota, formaEmissaoSelecionada.codigo, motivoContingenciaSelecionado);
}

// The rule itself runs in the database, which reports a violation by raising an error. A database
// error becomes an exception with the validation text in front; other exceptions pass unchanged.
void TTX2NFe::validarRegraTransportadora(int32_t id_nota) {
    try {
        auto q = std::make_unique<db::TQuery>(nullptr);
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText(
            "BEGIN DURNA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(p_id_nota => :p_id_nota); END;");
        q->ParamByName("p_id_nota").SetAsInteger(id_nota);
        q->ExecSQL();
    } catch (const db::EDatabaseError& E) {
        throw rtl::Exception(std::string(TextosTX2::kValidacao) + "\r\n" + E.Message);
    }
}

// Applies to entry notes, where tpNF is 0, and returns at once for the rest. The query looks for
// the forbidden case, so finding a row is the failure and an empty result is the pass.
void TTX2NFe::validarCategoriaNotaEntrada(int tpNF, int32_t id_nota) {
    if (tpNF != 0)
        return;
    log(TextosTX2::kValidandoCategoria);
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(
        "SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA, C.DESCRICAO FROM DURNA_NFE.NOTA_FISCAL NF"
        " JOIN DURNA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = NF.CATEGORIA"
        " WHERE NF.ID_NOTA_FISCAL = :id_nota AND C.ATUALIZA_ESTOQUE_ENTRADA = 'N'"
        " AND C.TIPO_MOVIMENTACAO_CANCELAMENTO IS NULL AND NF.ORIGEM = 'ES'");
    q->ParamByName("id_nota").SetAsInteger(id_nota);
    q->Open();
    if (!q->IsEmpty())
        throw rtl::Exception(std::string(TextosTX2::kCategoria) + "\rCategoria de Entrada: " +
                             q->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->AsString() + "-" +
                             q->FieldByName("DESCRICAO")->AsString());
    log(TextosTX2::kCategoriaValidada);
}

// Both ends belong to the range: 920 and 969 pass, 919 and 970 raise. For a company that is not a
// natural person no series is checked here.
void TTX2NFe::validarSeriePessoaFisica(int serie, bool pessoaFisica) {
    if (pessoaFisica && (serie < 920 || serie > 969))
        throw rtl::Exception(
            "Atenção! Série " + rtl::IntToStr(serie) +
            " não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série "
            "entre 920 e 969");
}

double TTX2NFe::adicionarNumeroLoteTX2(rtl::TStrings& lista) {
    const double lote = ProximoSequencial("DURNA_NFE.SQ_NUMERO_LOTE");
    // The sequence comes as a double; the cast to an integer keeps it from being written with
    // decimals or an exponent.
    lista.Add("NumLote=" + rtl::IntToStr(static_cast<int64_t>(lote)));
    return lote;
}

void TTX2NFe::gravarTX2NFe(const TNFe& nota) {
    try {
        // A note without a list stores an empty text instead of failing on the null pointer.
        gravacao_->ParamByName("arquivo_tx2").SetAsMemo(nota.NFe ? nota.NFe->Text() : std::string());
        gravacao_->ParamByName("id_nota").SetAsInteger(nota.id_nota);
        gravacao_->ExecSQL();
    } catch (const std::exception&) {
        // the text is a copy for support; the build goes on without it
    }
    // the kept query does not hold on to the last text
    gravacao_->ParamByName("arquivo_tx2").Clear();
}

// Only records the ids and replaces a lot still open. The data is read when loteDaNota is first
// asked for one of the notes, because the environment is known by then.
void TTX2NFe::iniciarLoteTX2(const std::vector<int32_t>& notas) {
    lote_ = std::make_unique<LoteTX2NFe>(notas);
}

void TTX2NFe::encerrarLoteTX2() {
    lote_.reset();
}

TLoteAbertoTX2NFe::TLoteAbertoTX2NFe(TTX2NFe& tx2, db::TDataSet& notas) : tx2_(tx2) {
    tx2_.iniciarLoteTX2(DocumentosDoLote(notas, "ID_NOTA_FISCAL"));
}

// Keeps the whole text, since the payment message shows it, and gerarTX2NFe cuts the letter from
// it. The label comes first, then the service's answer, then "P".
std::string TTX2NFe::textoAmbiente() const {
    std::string texto = lblAmbiente;
    if (texto.empty() && ambienteServico)
        texto = ambienteServico();
    return texto.empty() ? "P" : texto;
}

// A note outside the open lot gets a lot of one, held by the caller's `avulso`. The returned
// reference points into it or into the open lot, so neither may be released while the note is
// being built.
LoteTX2NFe& TTX2NFe::loteDaNota(int32_t id_nota, const std::string& letra,
                                std::unique_ptr<LoteTX2NFe>& avulso) {
    LoteTX2NFe* lote = lote_ && lote_->Contem(id_nota) ? lote_.get() : nullptr;
    if (!lote) {
        avulso = std::make_unique<LoteTX2NFe>(std::vector<int32_t>{id_nota});
        lote = avulso.get();
    }
    // What the lot read depends on these; the window does not change them within a send.
    std::string leitura = ambiente() + "|" + letra + "|" + (impressoraPadraoEdocSelecionada ? "1" : "0");
    if (Q_Parametros)
        for (const char* campo : {"CODIGO_EMPRESA", "IDENTIFICACAO_AMBIENTE_NFE", "ENVIA_HASH_RESP_TECNICO"})
            leitura += "|" + Q_Parametros->FieldByName(campo)->AsString();
    // The key joins everything the reading depends on, so a lot stays in use while the key is
    // equal. A change, such as another company, rebuilds it empty from the same ids; otherwise
    // pushed rows would be added to the old ones.
    if (lote->leitura != leitura) {
        *lote = LoteTX2NFe(lote->Notas());
        lerLote(*lote, letra);
        // Set after the reading: if lerLote throws, the key stays unset and the next note reads
        // the lot again instead of using half of it.
        lote->leitura = leitura;
    }
    return *lote;
}

// Fills the lot in steps that depend on each other: the texts and notes first, then the data of
// the notes, then the items, which need the tax-reform switch, and last the payments, which need
// company and model.
void TTX2NFe::lerLote(LoteTX2NFe& lote, const std::string& letra) {
    const std::string notas = "IN " + ListaNotasSQL(lote.Notas().size());
    for (auto& [q, texto] : textosLote_)
        DefineLote(*q, texto(notas), lote.Notas());
    const double empresa = Q_Parametros ? Q_Parametros->FieldByName("CODIGO_EMPRESA")->AsFloat() : 0;
    {
        Q_ParametrosVendas->Close();
        Q_ParametrosVendas->ParamByName("codigo_empresa").SetAsFloat(empresa);
        Q_ParametrosVendas->Open();
        Fecha fecha(*Q_ParametrosVendas);
        if (!Q_ParametrosVendas->IsEmpty()) {
            lote.naoEnviaTransp = static_cast<int>(
                Q_ParametrosVendas->FieldByName("NAO_ENVIAR_TRANSP_OP_INTERMUN")->Value().AsInteger(0));
            lote.pessoaFisica = Q_ParametrosVendas->FieldByName("TIPO_PESSOA")->AsString() == "F";
        }
    }
    lote.impressora = impressoraEdoc();
    // Without the company's choice the CSRT stays empty, and gerarTX2NFe then reads the header
    // once and sends no hash.
    if (Q_Parametros && Q_Parametros->FieldByName("ENVIA_HASH_RESP_TECNICO")->Value().AsInteger(0) == 1) {
        csrt_->Close();
        csrt_->ParamByName("codigo_empresa").SetAsFloat(empresa);
        csrt_->Open();
        Fecha fecha(*csrt_);
        lote.csrt = csrt_->FieldByName("CSRT_RESP_TECNICO")->AsString();
    }
    percorrerTX2(*notasLote_, [&](const db::TDataSet& q) {
        NotaDoLoteTX2& d = lote.Nota(static_cast<int32_t>(q.FieldByName("ID_NOTA_FISCAL")->AsInteger()));
        const rtl::Variant modelo = q.FieldByName("MODELO")->Value();
        d.modelo = modelo.IsNull() ? "55" : modelo.AsString();
        d.empresa = q.FieldByName("CODIGO_EMPRESA")->Value().AsFloat(0);
        d.tipoDocumento = q.FieldByName("TIPO_DOCUMENTO")->Value().AsFloat(0);
        d.cnpjIntermediador = q.FieldByName("CNPJ_INTERMEDIADOR")->AsString();
        d.identificacaoPerfil = q.FieldByName("IDENTIFICACAO_PERFIL")->AsString();
    });
    percorrerTX2(*Q_ExisteCST, [&](const db::TDataSet& r) {
        NotaDoLoteTX2& d = lote.Nota(NotaDaLinha(r));
        // In the same order as the columns of Q_ExisteCST. The largest id only shows that such an
        // item exists, so any value that is not null becomes 1.
        int NotaDoLoteTX2::*const flags[] = {&NotaDoLoteTX2::existeCST900, &NotaDoLoteTX2::existeCST51,
                                             &NotaDoLoteTX2::existeCSTMonofasica};
        for (int i = 0; i < 3; ++i)
            d.*flags[i] = r.Fields()[i]->IsNull() ? 0 : 1;
    });
    // The server copy takes the credit for every item. In process it is enough here that one
    // company of the lot wants it; gerarTX2ItensNFe decides again for the note's own company.
    bool credPresumido = !nativo;
    if (nativo) {
        try {
            percorrerTX2(*Qr_ReformaTributariaAtiva, [&](const db::TDataSet& q) {
                lote.Nota(NotaDaLinha(q)).reformaTributaria =
                    static_cast<int>(q.FieldByName("TRIBUTARIA_ATIVA")->Value().AsInteger(0));
            });
        } catch (const std::exception&) {
            // A failure may come after some notes were read, so all go back to 0 and the lot does
            // not mix both states.
            for (auto& [id, d] : lote.dados)
                d.reformaTributaria = 0;
        }
        percorrerTX2(*credPresumido_, [&](const db::TDataSet& q) {
            const bool envia = q.Fields()[1]->Value().AsInteger(0) == 1;
            lote.credPresumidoPorEmpresa[q.Fields()[0]->AsFloat()] = envia;
            credPresumido = credPresumido || envia;
        });
    }
    // The items, by tax-reform switch: the item query takes it as its parameter.
    struct ItemLido {
        double sequencia;
        int64_t item;
        CamposTX2 campos;
    };
    std::unordered_map<int32_t, std::vector<ItemLido>> lidos;
    std::string numero; // "nItem_H02=" as the query spells it
    std::map<int, std::vector<int32_t>> porReforma;
    // Notes 1, 2 and 3 with switches 0, 1 and 0 give two groups, {1, 3} and {2}, and so two
    // readings of the item query.
    for (const auto& [id, d] : lote.dados)
        porReforma[d.reformaTributaria].push_back(id);
    for (const auto& [reforma, ids] : porReforma) {
        DefineLote(*Q_TagsNFeItem, tagsnfe::Itens(nativo, "IN " + ListaNotasSQL(ids.size())), ids);
        if (nativo)
            Define(*Q_TagsNFeItem, "REFORMA_TRIBUTARIA_ATIVA", reforma);
        int declaracao = -1; // the column of the declaration's first field
        percorrerTX2(*Q_TagsNFeItem, [&](const db::TDataSet& q) {
            const int n = q.FieldCount();
            // The position is looked up once per reading, at the first row, because finding a
            // column by name for each item of a lot would be wasted work.
            if (declaracao < 0)
                declaracao = q.FieldByName("nDI_I19")->Index();
            // the first line is the item's number, known once its note's items are in order
            CamposTX2 campos(1);
            // A row holds, in this order, the item number, the item's tags, the declaration's tags
            // and four closing columns. With 60 columns and nDI_I19 at 50, the item takes columns
            // 1 to 49, since column 0 is written later.
            AcrescentaCampos(campos, q, 1, n - declaracao);
            const auto item = static_cast<int64_t>(q.Fields()[n - 3]->AsFloat());
            // The fourth column from the end tells whether the item has a declaration. In the same
            // example the declaration takes columns 50 to 55, as its four closing columns are left
            // out.
            if (!q.Fields()[n - 4]->IsNull())
                lote.grupos.di[item].push_back(camposTX2(q, declaracao, 4));
            lidos[NotaDaLinha(q)].push_back({q.Fields()[n - 2]->AsFloat(), item, std::move(campos)});
            if (numero.empty())
                numero = q.Fields()[0]->FieldName() + "=";
        });
    }
    // Each note's items in their sequence, numbered from 1.
    for (auto& [nota, itens] : lidos) {
        // Stable, so that items with the same sequence keep the order in which they were read and
        // the numbering does not vary from sort to sort.
        std::stable_sort(itens.begin(), itens.end(),
                         [](const ItemLido& a, const ItemLido& b) { return a.sequencia < b.sequencia; });
        auto& destino = lote.Nota(nota).itens;
        destino.reserve(itens.size());
        for (ItemLido& i : itens) {
            // The number is the position and not the stored sequence: 10, 20 and 40 become 1, 2
            // and 3. The size is read before the item is added, hence the + 1, and the text
            // replaces the empty first line.
            i.campos.front() = numero + std::to_string(destino.size() + 1);
            destino.emplace_back(i.item, std::move(i.campos));
        }
    }
    GruposItensTX2& g = lote.grupos;
    // With a part name the stored lines include its opening and closing; with null they are bare
    // fields. AcrescentaGruposDoItem must match this choice when it writes them.
    auto porItem = [](db::TQuery& q, LinhasPorItem& destino, const char* parte) {
        percorrerTX2(q, [&](const db::TDataSet& r) {
            destino[ItemDaLinha(r)].push_back(parte ? CamposDaParte(parte, r) : camposTX2(r, 0, 1));
        });
    };
    porItem(*Q_TagsNFeItemDIAdicoes, g.adicoes, "ADI");
    percorrerTX2(*Q_TagsNFeItemCredPresumido, [&](const db::TDataSet& r) {
        const int64_t item = ItemDaLinha(r);
        // The credit and the drawback number are taken separately, so a company that does not send
        // the credit still gets its drawback. Both closing columns stay out of the I05G part.
        if (credPresumido && !r.Fields()[0]->IsNull())
            g.credPresumido[item].push_back(CamposDaParte("I05G", r, 2));
        if (const db::TField* drawback = r.Fields()[r.FieldCount() - 2]; !drawback->IsNull())
            g.drawback[item] = drawback->Value().AsString();
    });
    percorrerTX2(*Q_TagsNFeItemExportacao, [&](const db::TDataSet& r) {
        // The column before the key is the kind: 0 is stored as bare fields and the rest as a
        // complete ExportInd part, which is later nested in detExport.
        if (r.Fields()[r.FieldCount() - 2]->AsInteger() == 0)
            g.exportacao[ItemDaLinha(r)].push_back(camposTX2(r, 0, 2));
        else
            g.exportacaoIndireta[ItemDaLinha(r)].push_back(CamposDaParte("ExportInd", r, 2));
    });
    porItem(*Q_TagsNFeItemIndicadorOrigemCombustivel, g.origemCombustivel, "LA18");
    porItem(*Q_TagsNfeItemRastro, g.rastro, "I80");
    // What hangs from the notes: `chaves` is 1 where the note is the key, 2 where it follows the key.
    auto porNota = [&](db::TQuery& q, std::vector<CamposTX2> NotaDoLoteTX2::*destino, int chaves) {
        percorrerTX2(q, [&](const db::TDataSet& r) {
            (lote.Nota(NotaDaLinha(r)).*destino).push_back(camposTX2(r, 0, chaves));
        });
    };
    if (nativo)
        porNota(*Q_NFeTagsGTA, &NotaDoLoteTX2::gta, 1);
    // DefineLote binds only the places of the notes, so this parameter is set here, before the
    // open. Without company parameters it is 2; a null in the field would leave the lot without
    // invoices.
    Q_TagsNFeFatura->ParamByName("ambiente")
        .SetValue(Q_Parametros ? Q_Parametros->FieldByName("IDENTIFICACAO_AMBIENTE_NFE")->Value()
                               : rtl::Variant(2));
    porNota(*Q_TagsNFeFatura, &NotaDoLoteTX2::fatura, 1);
    porNota(*Q_TagsNFeDuplicatas, &NotaDoLoteTX2::duplicatas, 2);
    porNota(*Q_TagsNFeExportacao, &NotaDoLoteTX2::exportacao, 1);
    porNota(*Q_ObsCont, &NotaDoLoteTX2::obsCont, 1);
    porNota(*Q_TagsNFeAutorizaXML, &NotaDoLoteTX2::autXml, 2);
    if (!nativo)
        porNota(*referenciasLote_, &NotaDoLoteTX2::referencias, 2);
    // The payments; in process by company and model, which the payer's data takes.
    std::map<std::pair<double, std::string>, std::vector<int32_t>> porEmpresa;
    // The server copy puts all notes under one key and reads them together. In process, notes of
    // one company with models 55 and 65 fall into two groups.
    for (const auto& [id, d] : lote.dados)
        porEmpresa[nativo ? std::make_pair(d.empresa, d.modelo) : std::make_pair(0.0, std::string())]
            .push_back(id);
    for (const auto& [chave, ids] : porEmpresa) {
        const std::string lista = "IN " + ListaNotasSQL(ids.size());
        // Cards and other payments are read into separate lists for every note;
        // gerarTX2PagamentoNFe later chooses between them.
        for (bool cartao : {true, false}) {
            db::TQuery& q = cartao ? *Q_TagsNFePagamentoCartao : *Q_ParteNFe;
            DefineLote(q, tagsnfe::Pagamentos(cartao, nativo, lista), ids);
            // Define skips a parameter that the text lacks, so the same three lines serve the
            // texts of both managers.
            Define(q, "EMPRESA", chave.first);
            Define(q, "MODELO_DOC", chave.second);
            Define(q, "AMBIENTE", letra);
            percorrerTX2(q, [&](const db::TDataSet& r) {
                // The payment type is kept apart from its lines, and trimmed, because
                // checaMeioPagamento compares it with exact codes.
                NotaDoLoteTX2& d = lote.Nota(NotaDaLinha(r));
                (cartao ? d.cartoes : d.pagamentos)
                    .push_back({camposTX2(r, 0, 2), rtl::Trim(r.FieldByName("TPAG_YA02")->AsString())});
            });
        }
    }
}

// Keeps the date in the lot by model, environment and company, so notes that share the three cost
// one lookup. A lot that is rebuilt starts with none.
rtl::TDateTime TTX2NFe::vigenciaIntermediador(LoteTX2NFe& lote, const NotaDoLoteTX2& d,
                                              const std::string& letra) {
    const auto chave = std::make_tuple(d.modelo, letra, d.empresa);
    const auto it = lote.vigencias.find(chave);
    if (it != lote.vigencias.end())
        return it->second;
    return lote.vigencias[chave] = dataVigenciaNotaTecnica("2020.006", d.modelo, letra, 1, d.empresa);
}

// Fills nota.NFe and the access key, or throws. After an exception the record still holds the
// partly built list, which the caller must free as well. The order of the steps is the order of
// the blocks in the text.
void TTX2NFe::gerarTX2NFe(TNFe& nota) {
    nota.NFe = new rtl::TStringList(); // the caller owns and frees it
    rtl::TStrings& lista = *nota.NFe;
    lista.Add("INCLUIR");

    const std::string ambienteTexto = textoAmbiente();
    const std::string letra = rtl::UpperCase(rtl::Copy(ambienteTexto, 1, 1));
    std::unique_ptr<LoteTX2NFe> avulso; // a note outside the open lot is a lot of its own
    LoteTX2NFe& lote = loteDaNota(nota.id_nota, letra, avulso);
    const NotaDoLoteTX2& d = lote.Nota(nota.id_nota);

    // Sets each parameter again for every note, as the query is shared and would otherwise keep
    // values from the last one. The hash starts as null because the key it covers comes from this
    // first reading.
    Q_TagsNFe->Close();
    Define(*Q_TagsNFe, "id_nota", nota.id_nota);
    Define(*Q_TagsNFe, "existeCST900", d.existeCST900);
    Define(*Q_TagsNFe, "existeCST51", d.existeCST51);
    Define(*Q_TagsNFe, "existeCSTMonofasica", d.existeCSTMonofasica);
    Define(*Q_TagsNFe, "impressora_edoc",
           lote.impressora.empty() ? rtl::Variant() : rtl::Variant(lote.impressora));
    Define(*Q_TagsNFe, "NAO_ENVIA_TRANSP", lote.naoEnviaTransp);
    Define(*Q_TagsNFe, "AMBIENTE", ambiente());
    Define(*Q_TagsNFe, "hashCSRT", rtl::Variant());
    if (nativo)
        Define(*Q_TagsNFe, "REFORMA_TRIBUTARIA_ATIVA", d.reformaTributaria);
    {
        Fecha fecha(*Q_TagsNFe);
        Q_TagsNFe->Open();
        // Copy counts from 1, so this skips the three letters "NFe" in front of the Id and takes
        // the 44 digits of the key.
        nota.chave_acesso = rtl::Copy(Q_TagsNFe->FieldByName("ID_A03")->AsString(), 4, 44);
        if (rtl::Trim(nota.chave_acesso).empty())
            throw rtl::Exception(TextosTX2::kChaveNaoGerada);
        // The hash covers the access key, known only now: the header is read again with it.
        if (!lote.csrt.empty()) {
            Q_TagsNFe->Close();
            Define(*Q_TagsNFe, "hashCSRT", hashCSRT(lote.csrt, nota.chave_acesso));
            Q_TagsNFe->Open();
        }
        for (Q_TagsNFe->First(); !Q_TagsNFe->Eof(); Q_TagsNFe->Next()) {
            // The checks run before the header's lines are added and stop the build by throwing. A
            // null tpNF_B11 counts as 1 and passes the category check; a null series counts as 0,
            // which a natural person may not use.
            validarCategoriaNotaEntrada(
                static_cast<int>(Q_TagsNFe->FieldByName("tpNF_B11")->Value().AsInteger(1)), nota.id_nota);
            validarSeriePessoaFisica(
                static_cast<int>(Q_TagsNFe->FieldByName("serie_B07")->Value().AsInteger(0)),
                lote.pessoaFisica);
            adicionarCamposTX2(lista, *Q_TagsNFe);
            // The two managers place the references differently: the server copy here, before the
            // charges, and the in-process one after the items.
            if (nativo)
                gerarTX2GTA(nota, d);
            else
                gerarTX2NotasReferenciadas(nota, d);
            gerarTX2Cobranca(nota, d);
            gerarTX2Exportacao(nota, d);
            gerarTX2ObsCont(nota, d);
            gerarTX2AutXml(nota, d);
        }
    }
    gerarTX2ItensNFe(nota, lote);
    if (nativo)
        gerarTX2NotasReferenciadas(nota, d);
    // Must follow the header, as it looks in the list for the intermediary line written there.
    gerarTX2PagamentoNFe(nota, lote, ambienteTexto, letra);
    adicionarEmailNFe(nota);
    lista.Add("SALVAR");
    gravarTX2NFe(nota);
}

void TTX2NFe::gerarTX2ItensNFe(TNFe& nota, const LoteTX2NFe& lote) {
    // The lot is const here, so the note must already be in it; at() throws instead of adding an
    // empty note.
    const NotaDoLoteTX2& d = lote.dados.at(nota.id_nota);
    bool credPresumido = true;
    if (nativo) {
        // A company with no row in the parameters does not send the credit.
        const auto envia = lote.credPresumidoPorEmpresa.find(d.empresa);
        credPresumido = envia != lote.credPresumidoPorEmpresa.end() && envia->second;
    }
    rtl::TStrings& lista = *nota.NFe;
    for (const auto& [item, campos] : d.itens) {
        lista.Add("INCLUIRITEM");
        acrescentarCamposTX2(lista, campos);
        if (nativo)
            gerarTX2DFeReferenciadoItem(nota, static_cast<double>(item));
        AcrescentaGruposDoItem(lista, lote.grupos, item, credPresumido);
        lista.Add("SALVARITEM");
    }
}

// Runs one query per item and writes its first row only. The key goes into clause 33, which
// gerarTX2NotasReferenciadas also uses, so a change to either step has to take the other into
// account.
void TTX2NFe::gerarTX2DFeReferenciadoItem(TNFe& nota, double id_item_nota) {
    LimpaClausulaIn(33);
    abrirTagsTX2(*Q_TagsNFeItemDfeRef, {{"id_item_nota", id_item_nota}});
    Fecha fecha(*Q_TagsNFeItemDfeRef);
    if (Q_TagsNFeItemDfeRef->IsEmpty())
        return;
    InsereClausulaIn(33, rtl::Variant(Q_TagsNFeItemDfeRef->FieldByName("chaveAcesso_VC02")->AsString()));
    adicionarCamposTX2(*nota.NFe, *Q_TagsNFeItemDfeRef);
}

void TTX2NFe::gerarTX2GTA(TNFe& nota, const NotaDoLoteTX2& d) {
    if (!d.gta.empty())
        acrescentarCamposTX2(*nota.NFe, d.gta.front());
}

// The invoice decides: without its row the instalments are not written either. With one invoice
// and three instalments there are four INCLUIRCOBRANCA blocks, the invoice first.
void TTX2NFe::gerarTX2Cobranca(TNFe& nota, const NotaDoLoteTX2& d) {
    if (d.fatura.empty())
        return;
    rtl::TStrings& lista = *nota.NFe;
    for (const std::vector<CamposTX2>* linhas : {&d.fatura, &d.duplicatas})
        for (const CamposTX2& campos : *linhas) {
            lista.Add("INCLUIRCOBRANCA");
            acrescentarCamposTX2(lista, campos);
            lista.Add("SALVARCOBRANCA");
            if (linhas == &d.fatura)
                break; // the invoice's first row only
        }
}

void TTX2NFe::gerarTX2Exportacao(TNFe& nota, const NotaDoLoteTX2& d) {
    if (!d.exportacao.empty())
        acrescentarCamposTX2(*nota.NFe, d.exportacao.front());
}

// The server copy writes the first observation as plain header fields, while in process each one
// becomes an OBSCONT part.
void TTX2NFe::gerarTX2ObsCont(TNFe& nota, const NotaDoLoteTX2& d) {
    if (!nativo) {
        if (!d.obsCont.empty())
            acrescentarCamposTX2(*nota.NFe, d.obsCont.front());
        return;
    }
    for (const CamposTX2& campos : d.obsCont)
        Parte(*nota.NFe, "OBSCONT", campos);
}

void TTX2NFe::gerarTX2AutXml(TNFe& nota, const NotaDoLoteTX2& d) {
    for (const CamposTX2& campos : d.autXml)
        Parte(*nota.NFe, "AUTXML", campos);
}

void TTX2NFe::gerarTX2NotasReferenciadas(TNFe& nota, const NotaDoLoteTX2& d) {
    if (!nativo) {
        for (const CamposTX2& campos : d.referencias)
            Parte(*nota.NFe, "Nref", campos);
        return;
    }
    // In process each query leaves out the keys stored before it, so they are read one note at a time.
    struct LimpaChave33 {
        ~LimpaChave33() {
            try {
                LimpaClausulaIn(33);
            } catch (...) {
            }
        }
    } limpa;
    for (db::TQuery* q : referencias_) {
        abrirTagsTX2(*q, {{"id_nota_fiscal", nota.id_nota}});
        Fecha fecha(*q);
        for (; !q->Eof(); q->Next()) {
            // The ECF group stores no key. For the others the column may be missing or null, and
            // then there is nothing to leave out of the later groups.
            if (q != Q_TagsNFeRefECF) {
                const db::TField* chave = q->FindField("refNFe_BA02");
                if (chave && !chave->IsNull())
                    InsereClausulaIn(33, rtl::Variant(chave->AsString()));
            }
            Parte(*nota.NFe, "Nref", camposTX2(*q, 0, 2));
        }
    }
}

// Only the first payment is looked at, so the order of the query matters. An empty list passes.
void TTX2NFe::checaMeioPagamento(const std::vector<PagamentoTX2>& pagamentos, rtl::TDateTime vigencia,
                                 const std::string& ambienteTexto, int32_t id_nota) {
    if (pagamentos.empty())
        return;
    const std::string& tipo = pagamentos.front().tipo;
    if ((tipo == "16" || tipo == "17" || tipo == "18" || tipo == "19") && rtl::Now() < vigencia) {
        log(std::string(TextosTX2::kMeioPagamento) + rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", vigencia) +
                " para o ambiente de " + ambienteTexto + ".",
            vcl::clRed);
        // The status has to be set before Abort, which raises an exception and ends the build
        // without an error message of its own; the red log line tells the user why.
        setarSituacaoNFeDigitacao(id_nota);
        rtl::Abort();
    }
}

// Writes either the card payments or the other ones, never both. The header's intermediary
// indicator, the date of the technical note and the kind of document decide whether the YB part
// follows.
void TTX2NFe::gerarTX2PagamentoNFe(TNFe& nota, LoteTX2NFe& lote, const std::string& ambienteTexto,
                                   const std::string& letra) {
    const NotaDoLoteTX2& d = lote.Nota(nota.id_nota);
    rtl::TStrings& lista = *nota.NFe;
    int linhaIntermed = -1;
    for (int i = 0; i < lista.Count(); ++i)
        if (rtl::SameText(lista.Names(i), "indIntermed_B25c")) {
            linhaIntermed = i;
            break;
        }
    // A missing line and a value other than "1" both count as "0", so the part needs an explicit
    // "1" from the header.
    std::string indicador = linhaIntermed >= 0 && lista.ValueFromIndex(linhaIntermed) == "1" ? "1" : "0";
    const rtl::TDateTime vigencia = vigenciaIntermediador(lote, d, letra);
    const bool saida = d.tipoDocumento == 1;
    // The intermediary's part, read only where it is written.
    auto parteYB = [&] {
        Q_Parte_YB->Close();
        Define(*Q_Parte_YB, "ENVIOU_B25C", indicador);
        Define(*Q_Parte_YB, "CNPJ_INTERMED",
               d.cnpjIntermediador.empty() ? rtl::Variant() : rtl::Variant(d.cnpjIntermediador));
        Define(*Q_Parte_YB, "ID_PERFIL",
               d.identificacaoPerfil.empty() ? rtl::Variant() : rtl::Variant(d.identificacaoPerfil));
        Q_Parte_YB->Open();
        Fecha fecha(*Q_Parte_YB);
        if (!Q_Parte_YB->IsEmpty())
            Parte(lista, "YB", *Q_Parte_YB);
    };
    // With cards the function ends here: the other payments are skipped and the header line stays
    // as it is. This road compares the date with the local clock, while the one below asks the
    // database server.
    if (!d.cartoes.empty()) {
        checaMeioPagamento(d.cartoes, vigencia, ambienteTexto, nota.id_nota);
        for (const PagamentoTX2& p : d.cartoes)
            Parte(lista, "YA", p.campos);
        if (indicador == "1" && saida && rtl::Now() >= vigencia)
            parteYB();
        return;
    }
    // In force means a date after 01/01/2021 that the server's clock has reached. An earlier or
    // unset date fails the first test, and the server is then not asked at all.
    if (!(vigencia > rtl::EncodeDate(2021, 1, 1) && DataHoraServidor() >= vigencia)) {
        // The index found above still holds, as nothing has been added or removed since. Deleting
        // the line and clearing the indicator together keeps the header and the YB part in
        // agreement.
        if (linhaIntermed >= 0)
            lista.Delete(linhaIntermed);
        indicador = "0";
    }
    checaMeioPagamento(d.pagamentos, vigencia, ambienteTexto, nota.id_nota);
    for (const PagamentoTX2& p : d.pagamentos)
        Parte(lista, "YA", p.campos);
    if (indicador == "1" && saida)
        parteYB();
}
