#include "edoc/tx2/U_TX2NFe.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <cstring>
#include <memory>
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

void Parte(rtl::TStrings& lista, const char* grupo, const db::TDataSet& q) {
    adicionarBlocoTX2(lista, std::string("INCLUIRPARTE=") + grupo, q, std::string("SALVARPARTE=") + grupo);
}

constexpr const char* kCST900 = "SELECT MAX(ID_NOTA_FISCAL) existe FROM DURNA_NFE.ITEM_NOTA"
                                " WHERE ID_NOTA_FISCAL = :id_nota AND CST_ICMS = '900'";
constexpr const char* kCST51 = "SELECT MAX(ID_NOTA_FISCAL) existe FROM DURNA_NFE.ITEM_NOTA"
                               " WHERE ID_NOTA_FISCAL = :id_nota AND CST_ICMS IN ('051', '151', '251')";
constexpr const char* kCSTMono = "SELECT MAX(ID_NOTA_FISCAL) existe FROM DURNA_NFE.ITEM_NOTA"
                                 " WHERE ID_NOTA_FISCAL = :id_nota AND CST_ICMS IN ('002', '015', '053')";

// The lines each row of an item group gives, by item (the row's last column).
using LinhasPorItem = std::unordered_map<int64_t, std::vector<std::vector<std::string>>>;

int64_t ItemDaLinha(const db::TDataSet& q) {
    return static_cast<int64_t>(q.Fields()[q.FieldCount() - 1]->AsFloat());
}

// One statement for the item group of all the note's items: a lot would otherwise run it per item.
template <class Linhas> LinhasPorItem LePorItem(db::TQuery& q, int32_t id_nota, Linhas&& linhas) {
    abrirTagsTX2(q, {{"id_nota_fiscal", id_nota}});
    Fecha fecha(q);
    LinhasPorItem porItem;
    rtl::TStringList texto;
    for (; !q.Eof(); q.Next()) {
        texto.Clear();
        linhas(texto, q);
        auto& linha = porItem[ItemDaLinha(q)].emplace_back();
        for (int i = 0; i < texto.Count(); ++i)
            linha.push_back(texto.Get(i));
    }
    return porItem;
}

auto PartePorLinha(const char* grupo) {
    return [grupo](rtl::TStrings& lista, const db::TDataSet& q) { Parte(lista, grupo, q); };
}

// The groups under the items of one note.
struct GruposItens {
    LinhasPorItem di, adicoes, credPresumido, exportacao, exportacaoIndireta, origemCombustivel, rastro;
    std::unordered_map<int64_t, std::string> drawback; // only the items that have one
};

const std::vector<std::vector<std::string>>* LinhasDoItem(const LinhasPorItem& porItem, int64_t item) {
    const auto it = porItem.find(item);
    return it == porItem.end() ? nullptr : &it->second;
}

void Acrescenta(rtl::TStrings& lista, const std::vector<std::string>& linhas) {
    for (const std::string& l : linhas)
        lista.Add(l);
}

// An item's groups in their order; where a group answers several rows and its tag takes one, the first.
void AcrescentaGruposDoItem(rtl::TStrings& lista, const GruposItens& g, int64_t item) {
    if (const auto* di = LinhasDoItem(g.di, item)) {
        lista.Add("INCLUIRPARTE=DI");
        Acrescenta(lista, di->front());
        if (const auto* adicoes = LinhasDoItem(g.adicoes, item))
            for (const auto& adicao : *adicoes)
                Acrescenta(lista, adicao);
        lista.Add("SALVARPARTE=DI");
    }
    if (const auto* cred = LinhasDoItem(g.credPresumido, item))
        Acrescenta(lista, cred->front());
    if (const auto* exportacao = LinhasDoItem(g.exportacao, item))
        Acrescenta(lista, exportacao->front());
    const auto drawback = g.drawback.find(item);
    const std::string* numero = drawback == g.drawback.end() ? nullptr : &drawback->second;
    if (const auto* indiretas = LinhasDoItem(g.exportacaoIndireta, item)) {
        for (const auto& indireta : *indiretas) {
            lista.Add("INCLUIRPARTE=detExport");
            if (numero)
                lista.Add("nDraw_I51=" + *numero);
            Acrescenta(lista, indireta);
            lista.Add("SALVARPARTE=detExport");
        }
    } else if (numero) {
        lista.Add("INCLUIRPARTE=detExport");
        lista.Add("nDraw_I51=" + *numero);
        lista.Add("SALVARPARTE=detExport");
    }
    if (const auto* origens = LinhasDoItem(g.origemCombustivel, item))
        for (const auto& origem : *origens)
            Acrescenta(lista, origem);
    if (const auto* rastro = LinhasDoItem(g.rastro, item))
        Acrescenta(lista, rastro->front());
}

// Appends JuntaLinhas(texto): a value on one line only loses its edge blanks, with no copy made.
void AcrescentaJuntandoLinhas(std::string& linha, const std::string& texto) {
    if (std::memchr(texto.data(), '\n', texto.size()) || std::memchr(texto.data(), '\r', texto.size())) {
        linha += JuntaLinhas(texto);
        return;
    }
    auto branco = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    if (!texto.empty() && (branco(texto.front()) || branco(texto.back())))
        linha += rtl::Trim(texto);
    else
        linha += texto;
}

} // namespace

void adicionarCamposTX2(rtl::TStrings& lista, const db::TDataSet& query) {
    const int n = query.FieldCount();
    // One line buffer for the whole row: a lot writes hundreds of thousands of fields.
    std::string linha;
    for (int i = 0; i + 1 < n; ++i) {
        const db::TField* f = query.Fields()[i];
        const std::string valor = f->AsString();
        // A null reads as an empty text, so only then is the field asked whether it is null.
        if (valor.empty() && f->IsNull())
            continue;
        linha.assign(f->FieldName());
        linha += '=';
        AcrescentaJuntandoLinhas(linha, valor);
        lista.Add(linha);
    }
}

void adicionarBlocoTX2(rtl::TStrings& lista, const std::string& abre, const db::TDataSet& query,
                       const std::string& fecha) {
    lista.Add(abre);
    adicionarCamposTX2(lista, query);
    lista.Add(fecha);
}

void abrirTagsTX2(db::TSQLDataSet& query, const TParametrosTX2& parametros) {
    query.Close();
    for (const auto& [nome, valor] : parametros)
        query.ParamByName(nome).SetValue(valor);
    query.Open();
}

std::string hashCSRT(const std::string& csrt, const std::string& chaveAcesso) {
    const std::string texto = csrt + chaveAcesso;
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(texto.data()), texto.size(), digest);
    unsigned char b64[4 * ((SHA_DIGEST_LENGTH + 2) / 3) + 1];
    const int len = EVP_EncodeBlock(b64, digest, SHA_DIGEST_LENGTH);
    return std::string(reinterpret_cast<const char*>(b64), static_cast<size_t>(len));
}

TTX2NFe::TTX2NFe(rtl::TComponent* owner, bool nativo) : rtl::TComponent(owner), nativo(nativo) {
    auto cria = [this](const char* nome, const std::string& sql) {
        auto* q = rtl::NewOwned<db::TQuery>(this);
        q->SetName(nome);
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText(sql);
        return q;
    };
    const std::string chave = " /* Chave - Não gera tag - Sempre deixar na ultima coluna */";
    // The item groups are read for all the note's items at once.
    const std::string itensDaNota =
        " IN (SELECT ID_ITEM_NOTA FROM DURNA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :id_nota_fiscal)";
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
    Q_existeCST900 = cria("Q_existeCST900", kCST900);
    Q_ExisteCST51 = cria("Q_ExisteCST51", kCST51);
    Q_ExisteCSTMonofasica = cria("Q_ExisteCSTMonofasica", kCSTMono);
    Qr_ReformaTributariaAtiva = cria(
        "Qr_ReformaTributariaAtiva",
        "SELECT DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO.REFORMA_TRIBUTARIA_ATIVA(TRUNC(NF.DATA_EMISSAO))"
        " TRIBUTARIA_ATIVA FROM DURNA_NFE.NOTA_FISCAL NF WHERE NF.ID_NOTA_FISCAL = :id_nota");
    Q_TagsNFe = cria("Q_TagsNFe", tagsnfe::Cabecalho(nativo));
    Q_TagsNFeItem = cria("Q_TagsNFeItem", tagsnfe::Itens(nativo));
    Q_TagsNFeItemDI = cria("Q_TagsNFeItemDI",
                           "SELECT D.NUMERO_DI nDI_I19, TO_CHAR(D.DATA_DI, 'YYYY-MM-DD') dDI_I20,"
                           " D.LOCAL_DESEMBARACO xLocDesemb_I21, D.UF_DESEMBARACO UFDesemb_I22,"
                           " TO_CHAR(D.DATA_DESEMBARACO, 'YYYY-MM-DD') dDesemb_I23,"
                           " TO_CHAR(D.VIA_TRANSPORTE) tpViaTransp_I23a,"
                           " CASE WHEN D.VIA_TRANSPORTE = 1 THEN TO_CHAR(NVL(D.VALOR_AFRMM, 0), "
                           "'FM9999999999990.00') END vAFRMM_I23b,"
                           " TO_CHAR(D.INTERMEDIO) tpIntermedio_I23c, D.CODIGO_EXPORTADOR cExportador_I24,"
                           " D.ID_ITEM_NOTA" +
                               chave + " FROM DURNA_NFE.ITEM_NOTA_DI D WHERE D.ID_ITEM_NOTA" + itensDaNota);
    Q_TagsNFeItemDIAdicoes = cria(
        "Q_TagsNFeItemDIAdicoes",
        "SELECT TO_CHAR(A.NUMERO_ADICAO) nAdicao_I26,"
        " TO_CHAR(ROW_NUMBER() OVER (PARTITION BY A.ID_ITEM_NOTA ORDER BY A.NUMERO_ADICAO)) nSeqAdic_I27,"
        " A.CODIGO_FABRICANTE cFabricante_I28,"
        " CASE WHEN A.VALOR_DESCONTO > 0 THEN TO_CHAR(A.VALOR_DESCONTO, 'FM9999999999990.00') END "
        "vDescDI_I29,"
        " A.NUMERO_DRAWBACK nDraw_I29a, A.ID_ITEM_NOTA" +
            chave + " FROM DURNA_NFE.ITEM_NOTA_ADICAO A WHERE A.ID_ITEM_NOTA" + itensDaNota +
            " ORDER BY A.ID_ITEM_NOTA, A.NUMERO_ADICAO");
    Q_TagsNFeItemCredPresumido =
        cria("Q_TagsNFeItemCredPresumido",
             "SELECT I.COD_CRED_PRESUMIDO cCredPresumido_I05h,"
             " TO_CHAR(I.ALIQ_CRED_PRESUMIDO, 'FM990.0000') pCredPresumido_I05i,"
             " TO_CHAR(I.VALOR_CRED_PRESUMIDO, 'FM9999999999990.00') vCredPresumido_I05j, I.ID_ITEM_NOTA" +
                 chave +
                 " FROM DURNA_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal"
                 " AND I.COD_CRED_PRESUMIDO IS NOT NULL");
    const std::string exportacao =
        "SELECT %s X.NUMERO_RE nRE_I53, X.CHAVE_NFE chNFe_I54,"
        " TO_CHAR(X.QUANTIDADE, 'FM99999999990.0000') qExport_I55, X.ID_ITEM_NOTA" +
        chave + " FROM DURNA_NFE.ITEM_NOTA_EXPORTACAO X WHERE X.ID_ITEM_NOTA" + itensDaNota +
        " AND X.INDIRETA = %d";
    Q_TagsNFeItemExportacao =
        cria("Q_TagsNFeItemExportacao",
             rtl::StringReplace(rtl::StringReplace(exportacao, "%s", "X.NUMERO_DRAWBACK nDraw_I51,", {}),
                                "%d", "0", {}));
    Q_DetExportIndireta =
        cria("Q_DetExportIndireta",
             rtl::StringReplace(rtl::StringReplace(exportacao, "%s", "", {}), "%d", "1", {}));
    Q_buscaDrawBack =
        cria("Q_buscaDrawBack",
             "SELECT I.NUMERO_DRAWNBACK numero_drawnback, I.ID_ITEM_NOTA FROM DURNA_NFE.ITEM_NOTA I"
             " WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal AND I.NUMERO_DRAWNBACK IS NOT NULL");
    Q_TagsNFeItemIndicadorOrigemCombustivel =
        cria("Q_TagsNFeItemIndicadorOrigemCombustivel",
             "SELECT TO_CHAR(O.IMPORTADO) indImport_LA19, TO_CHAR(O.CODIGO_UF) cUFOrig_LA20,"
             " TO_CHAR(O.PERCENTUAL, 'FM990.0000') pOrig_LA21, I.ID_ITEM_NOTA" +
                 chave +
                 " FROM DURNA_NFE.ITEM_NOTA I"
                 " JOIN DURNA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL O ON O.CODIGO_PRODUTO = I.CODIGO_PRODUTO"
                 " WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal ORDER BY I.ID_ITEM_NOTA, O.CODIGO_UF");
    const std::string data = nativo ? "'YYYY-MM-DD'" : "'DD/MM/YYYY'";
    Q_TagsNfeItemRastro =
        cria("Q_TagsNfeItemRastro",
             "SELECT R.NUMERO_LOTE nLote_I81, TO_CHAR(R.QUANTIDADE, 'FM99999999990.000') qLote_I82,"
             " TO_CHAR(R.DATA_FABRICACAO, " +
                 data + ") dFab_I83, TO_CHAR(R.DATA_VALIDADE, " + data + ") dVal_I84, R.ID_ITEM_NOTA" +
                 chave + " FROM DURNA_NFE.ITEM_NOTA_RASTRO R WHERE R.ID_ITEM_NOTA" + itensDaNota +
                 " ORDER BY R.ID_ITEM_NOTA, R.NUMERO_LOTE");
    Q_TagsNFeItemDfeRef =
        cria("Q_TagsNFeItemDfeRef",
             "SELECT R.CHAVE_ACESSO chaveAcesso_VC02, TO_CHAR(R.NUMERO_ITEM) nitem_VC03,"
             " R.ID_ITEM_NOTA" +
                 chave + " FROM DURNA_NFE.ITEM_NOTA_DFE_REF R WHERE R.ID_ITEM_NOTA = :id_item_nota");
    Q_NFeTagsGTA =
        cria("Q_NFeTagsGTA",
             "SELECT '1' tpGuia_ZF05, G.UF UFGuia_ZF06, G.SERIE serieGuia_ZF07,"
             " G.NUMERO nGuia_ZF08, G.ID_NOTA_FISCAL" +
                 chave +
                 " FROM DURNA_NFE.NOTA_FISCAL_GTA G"
                 " JOIN DURNA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = G.ID_NOTA_FISCAL"
                 " JOIN DURNA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P ON P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"
                 " WHERE G.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND P.ENVIA_GTA_XML = 1");
    Q_TagsNFeFatura =
        cria("Q_TagsNFeFatura",
             "SELECT TO_CHAR(NF.NUMERO) nFat_Y03, TO_CHAR(SUM(F.VDUP), 'FM9999999999990.00') vOrig_Y04,"
             " '0.00' vDesc_Y05, TO_CHAR(SUM(F.VDUP), 'FM9999999999990.00') vLiq_Y06, NF.ID_NOTA_FISCAL" +
                 chave +
                 " FROM DURNA_NFE.NOTA_FISCAL NF JOIN DURNA_NFE.VW_FATURA2 F ON F.ID_NOTA_FISCAL = "
                 "NF.ID_NOTA_FISCAL"
                 " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal AND F.VDUP > 0 AND :ambiente IS NOT NULL"
                 " GROUP BY NF.NUMERO, NF.ID_NOTA_FISCAL");
    std::string duplicatas =
        "SELECT F.NDUP nDup_Y08, TO_CHAR(F.DATA_VENCIMENTO, 'YYYY-MM-DD') dVenc_Y09,"
        " TO_CHAR(F.VDUP, 'FM9999999999990.00') vDup_Y10, F.NDUP" +
        chave + " FROM DURNA_NFE.VW_FATURA2 F WHERE F.ID_NOTA_FISCAL = :id_nota_fiscal AND F.VDUP > 0";
    if (nativo) // a single instalment due on the issue date is a cash sale
        duplicatas +=
            " AND NOT ((SELECT COUNT(*) FROM DURNA_NFE.VW_FATURA2 F2"
            " WHERE F2.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND F2.VDUP > 0) = 1"
            " AND TRUNC(F.DATA_VENCIMENTO) = (SELECT TRUNC(NF.DATA_EMISSAO) FROM DURNA_NFE.NOTA_FISCAL NF"
            " WHERE NF.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL))";
    Q_TagsNFeDuplicatas = cria("Q_TagsNFeDuplicatas", duplicatas + " ORDER BY F.NDUP");
    Q_TagsNFeExportacao = cria("Q_TagsNFeExportacao",
                               "SELECT NF.UF_SAIDA_PAIS UFSaidaPais_ZA02, NF.LOCAL_EMBARQUE xLocEmbarq_ZA03,"
                               " NF.LOCAL_DESPACHO xLocExporta_ZA03, NF.ID_NOTA_FISCAL" +
                                   chave +
                                   " FROM DURNA_NFE.NOTA_FISCAL NF WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal"
                                   " AND NF.UF_SAIDA_PAIS IS NOT NULL");
    Q_ObsCont = cria("Q_ObsCont",
                     std::string("SELECT O.CAMPO xCampo_Z05, O.TEXTO xTexto_Z06, O.ID_NOTA_FISCAL") + chave +
                         " FROM DURNA_NFE.NOTA_FISCAL_OBS_CONT O WHERE O.ID_NOTA_FISCAL = :id_nota_fiscal" +
                         (nativo ? "" : " AND O.CAMPO <> 'RCDC'") + " ORDER BY O.CAMPO");
    Q_TagsNFeAutorizaXML = cria(
        "Q_TagsNFeAutorizaXML",
        "SELECT CASE WHEN LENGTH(DURNA.SO_NUMERO(E.CPF_CNPJ)) = 14 THEN DURNA.SO_NUMERO(E.CPF_CNPJ) END "
        "CNPJ_GA02,"
        " CASE WHEN LENGTH(DURNA.SO_NUMERO(E.CPF_CNPJ)) = 11 THEN DURNA.SO_NUMERO(E.CPF_CNPJ) END CPF_GA03,"
        " A.ID_ENTIDADE" +
            chave +
            " FROM DURNA_NFE.NOTA_FISCAL_AUTORIZA_XML A JOIN DURNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = "
            "A.ID_ENTIDADE"
            " WHERE A.ID_NOTA_FISCAL = :id_nota_fiscal ORDER BY A.ID_ENTIDADE");
    Q_TagsNFeRefComplementoEntrada =
        cria("Q_TagsNFeRefComplementoEntrada", tagsnfe::Referencias("CE", nativo));
    Q_nfRef_Exportacao_indireta = cria("Q_nfRef_Exportacao_indireta", tagsnfe::Referencias("EI", nativo));
    Q_TagsNFeRefDevolucao = cria("Q_TagsNFeRefDevolucao", tagsnfe::Referencias("DV", nativo));
    Q_TagsNFeRefEntradaDocumentos = cria("Q_TagsNFeRefEntradaDocumentos", tagsnfe::Referencias("EN", nativo));
    Q_TagsNFeRefSaidaDocumentos = cria("Q_TagsNFeRefSaidaDocumentos", tagsnfe::Referencias("SA", nativo));
    Q_TagsNFeRefECF = cria("Q_TagsNFeRefECF", tagsnfe::Referencias("EC", nativo));
    Q_TagsNFeRefCupom = cria("Q_TagsNFeRefCupom", tagsnfe::Referencias("CP", nativo));
    Q_TagsNFeRefNotasProdutor = cria("Q_TagsNFeRefNotasProdutor", tagsnfe::Referencias("PR", nativo));
    Q_TagsNFeRefDevolucaoExportIndireta =
        cria("Q_TagsNFeRefDevolucaoExportIndireta", tagsnfe::Referencias("DI", nativo));
    Q_TagsNFePagamentoCartao = cria("Q_TagsNFePagamentoCartao", tagsnfe::Pagamentos(true, nativo));
    Q_ParteNFe = cria("Q_ParteNFe", tagsnfe::Pagamentos(false, nativo));
    Q_Parte_YB = cria("Q_Parte_YB", "SELECT :CNPJ_INTERMED CNPJ_YB02, :ID_PERFIL idCadIntTran_YB03, 1" +
                                        chave + " FROM DUAL WHERE :ENVIOU_B25C = '1'");
    // The CSRT stays out of the window's parameter query: it is read only to form the hash.
    csrt_ = cria("Q_CSRT", "SELECT P.CSRT_RESP_TECNICO FROM DURNA_NFE.PARAMETROS P"
                           " WHERE P.CODIGO_EMPRESA = :codigo_empresa");
    // The text is stored on each note of a lot: its statement is kept prepared.
    gravacao_ =
        cria("Q_GravaTX2NFe",
             "UPDATE DURNA_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = :arquivo_tx2 WHERE ID_NOTA_FISCAL = :id_nota");
}

void TTX2NFe::log(const std::string& texto, vcl::TColor cor) const {
    if (exibirLog)
        exibirLog(texto, cor);
}

std::string TTX2NFe::ambiente() const {
    const std::string letra = rtl::UpperCase(rtl::Copy(lblAmbiente, 1, 1));
    return letra.empty() ? "P" : letra;
}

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

void TTX2NFe::validarSeriePessoaFisica(int serie, bool pessoaFisica) {
    if (pessoaFisica && (serie < 920 || serie > 969))
        throw rtl::Exception(
            "Atenção! Série " + rtl::IntToStr(serie) +
            " não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série "
            "entre 920 e 969");
}

double TTX2NFe::adicionarNumeroLoteTX2(rtl::TStrings& lista) {
    const double lote = ProximoSequencial("DURNA_NFE.SQ_NUMERO_LOTE");
    lista.Add("NumLote=" + rtl::IntToStr(static_cast<int64_t>(lote)));
    return lote;
}

void TTX2NFe::gravarTX2NFe(const TNFe& nota) {
    try {
        gravacao_->ParamByName("arquivo_tx2").SetAsMemo(nota.NFe ? nota.NFe->Text() : std::string());
        gravacao_->ParamByName("id_nota").SetAsInteger(nota.id_nota);
        gravacao_->ExecSQL();
    } catch (const std::exception&) {
        // the text is a copy for support; the build goes on without it
    }
    // the kept query does not hold on to the last text
    gravacao_->ParamByName("arquivo_tx2").Clear();
}

void TTX2NFe::gerarTX2NFe(TNFe& nota) {
    nota.NFe = new rtl::TStringList(); // the caller owns and frees it
    rtl::TStrings& lista = *nota.NFe;
    lista.Add("INCLUIR");

    auto existe = [&](db::TQuery* q) {
        q->Close();
        q->ParamByName("id_nota").SetAsInteger(nota.id_nota);
        q->Open();
        Fecha fecha(*q);
        return q->IsEmpty() || q->Fields()[0]->IsNull() ? 0 : 1;
    };
    const double empresa = Q_Parametros ? Q_Parametros->FieldByName("CODIGO_EMPRESA")->AsFloat() : 0;
    Q_ParametrosVendas->Close();
    Q_ParametrosVendas->ParamByName("codigo_empresa").SetAsFloat(empresa);
    Q_ParametrosVendas->Open();
    const int naoEnviaTransp =
        Q_ParametrosVendas->IsEmpty()
            ? 0
            : static_cast<int>(
                  Q_ParametrosVendas->FieldByName("NAO_ENVIAR_TRANSP_OP_INTERMUN")->Value().AsInteger(0));
    const bool pessoaFisica =
        !Q_ParametrosVendas->IsEmpty() && Q_ParametrosVendas->FieldByName("TIPO_PESSOA")->AsString() == "F";
    Q_ParametrosVendas->Close();

    Q_TagsNFe->Close();
    Define(*Q_TagsNFe, "id_nota", nota.id_nota);
    Define(*Q_TagsNFe, "existeCST900", existe(Q_existeCST900));
    Define(*Q_TagsNFe, "existeCST51", existe(Q_ExisteCST51));
    Define(*Q_TagsNFe, "existeCSTMonofasica", existe(Q_ExisteCSTMonofasica));
    const std::string impressora = impressoraEdoc();
    Define(*Q_TagsNFe, "impressora_edoc", impressora.empty() ? rtl::Variant() : rtl::Variant(impressora));
    Define(*Q_TagsNFe, "NAO_ENVIA_TRANSP", naoEnviaTransp);
    Define(*Q_TagsNFe, "AMBIENTE", ambiente());
    Define(*Q_TagsNFe, "hashCSRT", rtl::Variant());
    int reforma = 0;
    if (nativo) {
        try {
            Qr_ReformaTributariaAtiva->Close();
            Qr_ReformaTributariaAtiva->ParamByName("id_nota").SetAsInteger(nota.id_nota);
            Qr_ReformaTributariaAtiva->Open();
            reforma = static_cast<int>(
                Qr_ReformaTributariaAtiva->FieldByName("TRIBUTARIA_ATIVA")->Value().AsInteger(0));
            Qr_ReformaTributariaAtiva->Close();
        } catch (const std::exception&) {
            reforma = 0;
        }
        Define(*Q_TagsNFe, "REFORMA_TRIBUTARIA_ATIVA", reforma);
    }
    {
        Fecha fecha(*Q_TagsNFe);
        Q_TagsNFe->Open();
        nota.chave_acesso = rtl::Copy(Q_TagsNFe->FieldByName("ID_A03")->AsString(), 4, 44);
        if (rtl::Trim(nota.chave_acesso).empty())
            throw rtl::Exception(TextosTX2::kChaveNaoGerada);
        // The hash covers the access key, known only now: the header is read again with it.
        if (Q_Parametros && Q_Parametros->FieldByName("ENVIA_HASH_RESP_TECNICO")->Value().AsInteger(0) == 1) {
            csrt_->Close();
            csrt_->ParamByName("codigo_empresa").SetAsFloat(empresa);
            csrt_->Open();
            const std::string csrt = csrt_->FieldByName("CSRT_RESP_TECNICO")->AsString();
            csrt_->Close();
            if (!csrt.empty()) {
                Q_TagsNFe->Close();
                Define(*Q_TagsNFe, "hashCSRT", hashCSRT(csrt, nota.chave_acesso));
                Q_TagsNFe->Open();
            }
        }
        for (Q_TagsNFe->First(); !Q_TagsNFe->Eof(); Q_TagsNFe->Next()) {
            validarCategoriaNotaEntrada(
                static_cast<int>(Q_TagsNFe->FieldByName("tpNF_B11")->Value().AsInteger(1)), nota.id_nota);
            validarSeriePessoaFisica(
                static_cast<int>(Q_TagsNFe->FieldByName("serie_B07")->Value().AsInteger(0)), pessoaFisica);
            adicionarCamposTX2(lista, *Q_TagsNFe);
            if (nativo)
                gerarTX2GTA(nota);
            else
                gerarTX2NotasReferenciadas(nota);
            gerarTX2Cobranca(nota);
            gerarTX2Exportacao(nota);
            gerarTX2ObsCont(nota);
            gerarTX2AutXml(nota);
        }
    }
    gerarTX2ItensNFe(nota);
    if (nativo)
        gerarTX2NotasReferenciadas(nota);
    gerarTX2PagamentoNFe(nota);
    adicionarEmailNFe(nota);
    lista.Add("SALVAR");
    gravarTX2NFe(nota);
}

void TTX2NFe::gerarTX2ItensNFe(TNFe& nota) {
    const std::string modelo = modeloDocumentoNFe(nota.id_nota);
    const double empresa = empresaDaNotaFiscal(nota.id_nota);
    bool credPresumido = true;
    if (nativo) {
        auto q = std::make_unique<db::TQuery>(nullptr);
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText("SELECT ENVIA_GRUPO_CRED_PRESUMIDO_XML FROM DURNA_FIS.PARAMETRO_LIVROS"
                         " WHERE CODIGO_EMPRESA = :empresa");
        q->ParamByName("empresa").SetAsFloat(empresa);
        q->Open();
        credPresumido = !q->IsEmpty() && q->Fields()[0]->Value().AsInteger(0) == 1;
    }
    Q_TagsNFeItem->Close();
    Define(*Q_TagsNFeItem, "id_nota_fiscal", nota.id_nota);
    Define(*Q_TagsNFeItem, "MODELO_DOC", modelo);
    Define(*Q_TagsNFeItem, "AMBIENTE", ambiente());
    Define(*Q_TagsNFeItem, "EMPRESA", empresa);
    if (nativo) {
        rtl::Variant reforma = 0;
        if (db::TParam* p = Q_TagsNFe->Params().FindParam("REFORMA_TRIBUTARIA_ATIVA"))
            reforma = p->Value();
        Define(*Q_TagsNFeItem, "REFORMA_TRIBUTARIA_ATIVA", reforma);
    }
    GruposItens grupos;
    grupos.di = LePorItem(*Q_TagsNFeItemDI, nota.id_nota, adicionarCamposTX2);
    grupos.adicoes = LePorItem(*Q_TagsNFeItemDIAdicoes, nota.id_nota, PartePorLinha("ADI"));
    if (credPresumido)
        grupos.credPresumido = LePorItem(*Q_TagsNFeItemCredPresumido, nota.id_nota, PartePorLinha("I05G"));
    grupos.exportacao = LePorItem(*Q_TagsNFeItemExportacao, nota.id_nota, adicionarCamposTX2);
    grupos.exportacaoIndireta = LePorItem(*Q_DetExportIndireta, nota.id_nota, PartePorLinha("ExportInd"));
    grupos.origemCombustivel =
        LePorItem(*Q_TagsNFeItemIndicadorOrigemCombustivel, nota.id_nota, PartePorLinha("LA18"));
    grupos.rastro = LePorItem(*Q_TagsNfeItemRastro, nota.id_nota, PartePorLinha("I80"));
    {
        abrirTagsTX2(*Q_buscaDrawBack, {{"id_nota_fiscal", nota.id_nota}});
        Fecha fecha(*Q_buscaDrawBack);
        for (; !Q_buscaDrawBack->Eof(); Q_buscaDrawBack->Next())
            grupos.drawback[ItemDaLinha(*Q_buscaDrawBack)] =
                Q_buscaDrawBack->FieldByName("numero_drawnback")->Value().AsString();
    }
    Fecha fecha(*Q_TagsNFeItem);
    Q_TagsNFeItem->Open();
    rtl::TStrings& lista = *nota.NFe;
    for (Q_TagsNFeItem->First(); !Q_TagsNFeItem->Eof(); Q_TagsNFeItem->Next()) {
        // the key is the query's last column
        const double item = Q_TagsNFeItem->Fields()[Q_TagsNFeItem->FieldCount() - 1]->AsFloat();
        lista.Add("INCLUIRITEM");
        adicionarCamposTX2(lista, *Q_TagsNFeItem);
        if (nativo)
            gerarTX2DFeReferenciadoItem(nota, item);
        AcrescentaGruposDoItem(lista, grupos, static_cast<int64_t>(item));
        lista.Add("SALVARITEM");
    }
}

void TTX2NFe::gerarTX2DFeReferenciadoItem(TNFe& nota, double id_item_nota) {
    LimpaClausulaIn(33);
    abrirTagsTX2(*Q_TagsNFeItemDfeRef, {{"id_item_nota", id_item_nota}});
    Fecha fecha(*Q_TagsNFeItemDfeRef);
    if (Q_TagsNFeItemDfeRef->IsEmpty())
        return;
    InsereClausulaIn(33, rtl::Variant(Q_TagsNFeItemDfeRef->FieldByName("chaveAcesso_VC02")->AsString()));
    adicionarCamposTX2(*nota.NFe, *Q_TagsNFeItemDfeRef);
}

void TTX2NFe::gerarTX2GTA(TNFe& nota) {
    abrirTagsTX2(*Q_NFeTagsGTA, {{"ID_NOTA_FISCAL", nota.id_nota}});
    Fecha fecha(*Q_NFeTagsGTA);
    if (!Q_NFeTagsGTA->IsEmpty())
        adicionarCamposTX2(*nota.NFe, *Q_NFeTagsGTA);
}

void TTX2NFe::gerarTX2Cobranca(TNFe& nota) {
    Q_TagsNFeFatura->Close();
    Q_TagsNFeFatura->ParamByName("id_nota_fiscal").SetAsInteger(nota.id_nota);
    Q_TagsNFeFatura->ParamByName("ambiente")
        .SetValue(Q_Parametros ? Q_Parametros->FieldByName("IDENTIFICACAO_AMBIENTE_NFE")->Value()
                               : rtl::Variant(2));
    Q_TagsNFeFatura->Open();
    Fecha fecha(*Q_TagsNFeFatura);
    if (Q_TagsNFeFatura->IsEmpty())
        return;
    rtl::TStrings& lista = *nota.NFe;
    lista.Add("INCLUIRCOBRANCA");
    adicionarCamposTX2(lista, *Q_TagsNFeFatura);
    lista.Add("SALVARCOBRANCA");
    abrirTagsTX2(*Q_TagsNFeDuplicatas, {{"id_nota_fiscal", nota.id_nota}});
    Fecha fechaDup(*Q_TagsNFeDuplicatas);
    for (; !Q_TagsNFeDuplicatas->Eof(); Q_TagsNFeDuplicatas->Next()) {
        lista.Add("INCLUIRCOBRANCA");
        adicionarCamposTX2(lista, *Q_TagsNFeDuplicatas);
        lista.Add("SALVARCOBRANCA");
    }
}

void TTX2NFe::gerarTX2Exportacao(TNFe& nota) {
    abrirTagsTX2(*Q_TagsNFeExportacao, {{"id_nota_fiscal", nota.id_nota}});
    Fecha fecha(*Q_TagsNFeExportacao);
    if (!Q_TagsNFeExportacao->IsEmpty())
        adicionarCamposTX2(*nota.NFe, *Q_TagsNFeExportacao);
}

void TTX2NFe::gerarTX2ObsCont(TNFe& nota) {
    abrirTagsTX2(*Q_ObsCont, {{"id_nota_fiscal", nota.id_nota}});
    Fecha fecha(*Q_ObsCont);
    if (!nativo) {
        if (!Q_ObsCont->IsEmpty())
            adicionarCamposTX2(*nota.NFe, *Q_ObsCont);
        return;
    }
    for (; !Q_ObsCont->Eof(); Q_ObsCont->Next())
        Parte(*nota.NFe, "OBSCONT", *Q_ObsCont);
}

void TTX2NFe::gerarTX2AutXml(TNFe& nota) {
    abrirTagsTX2(*Q_TagsNFeAutorizaXML, {{"id_nota_fiscal", nota.id_nota}});
    Fecha fecha(*Q_TagsNFeAutorizaXML);
    for (; !Q_TagsNFeAutorizaXML->Eof(); Q_TagsNFeAutorizaXML->Next())
        Parte(*nota.NFe, "AUTXML", *Q_TagsNFeAutorizaXML);
}

void TTX2NFe::gerarTX2NotasReferenciadas(TNFe& nota) {
    db::TQuery* consultas[] = {Q_TagsNFeRefComplementoEntrada,
                               Q_nfRef_Exportacao_indireta,
                               Q_TagsNFeRefDevolucao,
                               Q_TagsNFeRefEntradaDocumentos,
                               Q_TagsNFeRefSaidaDocumentos,
                               Q_TagsNFeRefECF,
                               Q_TagsNFeRefCupom,
                               Q_TagsNFeRefNotasProdutor,
                               Q_TagsNFeRefDevolucaoExportIndireta};
    struct LimpaChave33 {
        bool ativo;
        ~LimpaChave33() {
            if (!ativo)
                return;
            try {
                LimpaClausulaIn(33);
            } catch (...) {
            }
        }
    } limpa{nativo};
    for (db::TQuery* q : consultas) {
        abrirTagsTX2(*q, {{"id_nota_fiscal", nota.id_nota}});
        Fecha fecha(*q);
        for (; !q->Eof(); q->Next()) {
            if (nativo && q != Q_TagsNFeRefECF) {
                const db::TField* chave = q->FindField("refNFe_BA02");
                if (chave && !chave->IsNull())
                    InsereClausulaIn(33, rtl::Variant(chave->AsString()));
            }
            Parte(*nota.NFe, "Nref", *q);
        }
    }
}

void TTX2NFe::checaMeioPagamento(db::TDataSet& q, rtl::TDateTime vigencia, const std::string& ambienteTexto,
                                 int32_t id_nota) {
    if (q.IsEmpty())
        return;
    const std::string tipo = rtl::Trim(q.FieldByName("TPAG_YA02")->AsString());
    if ((tipo == "16" || tipo == "17" || tipo == "18" || tipo == "19") && rtl::Now() < vigencia) {
        log(std::string(TextosTX2::kMeioPagamento) + rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", vigencia) +
                " para o ambiente de " + ambienteTexto + ".",
            vcl::clRed);
        setarSituacaoNFeDigitacao(id_nota);
        rtl::Abort();
    }
}

void TTX2NFe::gerarTX2PagamentoNFe(TNFe& nota) {
    rtl::TStrings& lista = *nota.NFe;
    int linhaIntermed = -1;
    for (int i = 0; i < lista.Count(); ++i)
        if (rtl::SameText(lista.Names(i), "indIntermed_B25c")) {
            linhaIntermed = i;
            break;
        }
    std::string indicador = linhaIntermed >= 0 && lista.ValueFromIndex(linhaIntermed) == "1" ? "1" : "0";
    std::string ambienteTexto = lblAmbiente;
    if (ambienteTexto.empty() && ambienteServico)
        ambienteTexto = ambienteServico();
    if (ambienteTexto.empty())
        ambienteTexto = "P";
    const std::string letra = rtl::UpperCase(rtl::Copy(ambienteTexto, 1, 1));
    const std::string modelo = modeloDocumentoNFe(nota.id_nota);
    const double empresa = empresaDaNotaFiscal(nota.id_nota);
    rtl::TDateTime vigencia = dataVigenciaNotaTecnica("2020.006", modelo, letra, 1, empresa);
    const std::string cnpjIntermed = cnpjIntermediadorNotaFiscal(nota.id_nota);
    const std::string perfil = identificacaoPerfilNotaFiscal(nota.id_nota);
    auto abre = [&](db::TQuery& q) {
        q.Close();
        Define(q, "id_nota_fiscal", nota.id_nota);
        Define(q, "ENVIOU_B25C", indicador);
        Define(q, "CNPJ_INTERMED", cnpjIntermed.empty() ? rtl::Variant() : rtl::Variant(cnpjIntermed));
        Define(q, "EMPRESA", empresa);
        Define(q, "MODELO_DOC", modelo);
        Define(q, "AMBIENTE", letra);
        Define(q, "ID_PERFIL", perfil.empty() ? rtl::Variant() : rtl::Variant(perfil));
        q.Open();
    };
    const bool saida = tipoDocumentoNFe(nota.id_nota) == 1;
    abre(*Q_TagsNFePagamentoCartao);
    Fecha fechaCartao(*Q_TagsNFePagamentoCartao);
    Fecha fechaYB(*Q_Parte_YB);
    if (!Q_TagsNFePagamentoCartao->IsEmpty()) {
        checaMeioPagamento(*Q_TagsNFePagamentoCartao, vigencia, ambienteTexto, nota.id_nota);
        abre(*Q_Parte_YB);
        for (; !Q_TagsNFePagamentoCartao->Eof(); Q_TagsNFePagamentoCartao->Next())
            Parte(lista, "YA", *Q_TagsNFePagamentoCartao);
        if (indicador == "1" && saida && rtl::Now() >= vigencia && !Q_Parte_YB->IsEmpty())
            Parte(lista, "YB", *Q_Parte_YB);
        return;
    }
    if (!(vigencia > rtl::EncodeDate(2021, 1, 1) && DataHoraServidor() >= vigencia)) {
        if (linhaIntermed >= 0)
            lista.Delete(linhaIntermed);
        indicador = "0";
    }
    abre(*Q_ParteNFe);
    Fecha fechaParte(*Q_ParteNFe);
    checaMeioPagamento(*Q_ParteNFe, vigencia, ambienteTexto, nota.id_nota);
    abre(*Q_Parte_YB);
    for (; !Q_ParteNFe->Eof(); Q_ParteNFe->Next())
        Parte(lista, "YA", *Q_ParteNFe);
    if (indicador == "1" && saida && !Q_Parte_YB->IsEmpty())
        Parte(lista, "YB", *Q_Parte_YB);
}
