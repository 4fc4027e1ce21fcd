/*
 * Binds the item rows of an incoming note to the database: it builds the UPDATE and INSERT text
 * for four kinds of item, checks a row before it is posted, writes it and recomputes the note
 * header. The constructor hangs handlers on datasets and controls that the note owns. From there a
 * button click opens an item form, the form's post runs the before-post checks, and the click
 * handler totals the note once the form returns. A failed check leaves through rtl::Abort, so code
 * after it may rely on the rule. For supply items, v_AlterouQuery and v_ConfirmaAlteracao carry
 * the outcome of the post back to the click. Item forms are created on first use and kept.
 */
#include "notes/NotaEntradaItens.h"

#include "forms/notes/U_NotasEntradaDetalhe.dfm.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Controles.h"
#include "notes/FormItemSuprimento.h"
#include "notes/itemrules/U_TributacaoEntrada.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
using rtl::Variant;

namespace {

// Written with 0 in place of a null value.
constexpr const char* kZeroSeNulo[] = {"VALOR_TOTAL",
                                       "ICMS",
                                       "IPI",
                                       "QUANTIDADE",
                                       "QUANTIDADE_CONFERIDA",
                                       "VALOR_UNITARIO",
                                       "PERCENTUAL_DESCONTO",
                                       "PERCENTUAL_ACRESCIMO",
                                       "VALOR_DESCONTO",
                                       "VALOR_ACRESCIMO",
                                       "REDUCAO_ICMS",
                                       "CREDITA_ICMS",
                                       "CREDITA_IPI",
                                       "QUANTIDADE_CONVERSAO",
                                       "VALOR_MERCADORIA",
                                       "VALOR_IPI",
                                       "QUANTIDADE_UND",
                                       "ALIQUOTA_DESONERACAO",
                                       "VALOR_DESONERACAO",
                                       "LIBERA_VALOR_DESONERACAO",
                                       "VALOR_ICMS_DESTACADO_NFE",
                                       "ALIQUOTA_ESTADO_ORIGEM",
                                       "VALOR_DIFERENCIAL_ALIQUOTA",
                                       "LIBERA_QBCMONORETEN",
                                       "LIBERA_VICMSMONORETEN",
                                       "LIBERA_QBCMONORET",
                                       "LIBERA_VICMSMONORET"};
// Written from another field: the supply item has one PIS/COFINS situation and one rate field per tax.
constexpr std::pair<const char*, const char*> kDeOutroCampo[] = {
    {"ALIQUOTA_PIS", "ALIQUOTA_PERCENTUAL_PIS"},
    {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_PIS"},
    {"ALIQUOTA_COFINS", "ALIQUOTA_PERCENTUAL_COFINS"},
    {"ALIQUOTA_PERCENTUAL_COFINS", "ALIQUOTA_PERCENTUAL_COFINS"},
    {"SITUACAO_TRIBUTARIA_COFINS", "SITUACAO_TRIBUTARIA_PIS"}};
// The IBS/CBS columns every kind of item row writes, each from its field.
constexpr const char* kIbsCbs[] = {"BASE_CALCULO_IBS_CBS",
                                   "LIBERADO_BASE_CALCULO_IBS_CBS",
                                   "VALOR_DIFERIMENTO_IBS_UF",
                                   "VALOR_IBS_UF",
                                   "LIBERADO_DIFERIMENTO_IBS_UF",
                                   "LIBERADO_VALOR_IBS_UF",
                                   "VALOR_DIFERIMENTO_IBS_MUN",
                                   "VALOR_IBS_MUN",
                                   "LIBERADO_DIFERIMENTO_IBS_MUN",
                                   "LIBERADO_VALOR_IBS_MUN",
                                   "VALOR_DIFERIMENTO_CBS",
                                   "VALOR_IBS",
                                   "VALOR_CBS",
                                   "LIBERADO_DIFERIMENTO_CBS",
                                   "LIBERADO_VALOR_CBS",
                                   "ALIQUOTA_IBS_UF",
                                   "PERC_DIFERIMENTO_IBS_UF",
                                   "ALIQUOTA_REDUCAO_IBS_UF",
                                   "ALIQUOTA_EFETIVA_IBS_UF",
                                   "ALIQUOTA_IBS_MUN",
                                   "PERC_DIFERIMENTO_IBS_MUN",
                                   "ALIQUOTA_REDUCAO_IBS_MUN",
                                   "ALIQUOTA_EFETIVA_IBS_MUN",
                                   "ALIQUOTA_CBS",
                                   "PERC_DIFERIMENTO_CBS",
                                   "ALIQUOTA_REDUCAO_CBS",
                                   "ALIQUOTA_EFETIVA_CBS"};
// Written from the field of the same name with nulls kept as null, unlike the columns of
// kZeroSeNulo. A column may stand in just one of the four lists that ModificaItemEntradaSQL joins,
// because Oracle refuses an UPDATE that sets the same column twice. SITUACAO_TRIBUTARIA_PIS is
// here, while its COFINS twin is fed from it through kDeOutroCampo.
constexpr const char* kComoEstao[] = {"CODIGO_ALMOXARIFADO",
                                      "CODIGO_MATERIAL",
                                      "UTILIZACAO",
                                      "CODIGO_UNIDADE_MEDIDA",
                                      "VALOR_UNITARIO_ITEM",
                                      "PERCENTUAL_DESCONTO_ITEM",
                                      "VALOR_DESCONTO_ITEM",
                                      "UNIDADE_ENTRADA",
                                      "QUANTIDADE_CAIXA",
                                      "APLICACAO_DIRETA",
                                      "CODIGO_SITUACAO_TRIBUTARIA",
                                      "CODIGO_NATUREZA_OPERACAO",
                                      "CREDITA_PIS",
                                      "CREDITA_COFINS",
                                      "VALOR_ICMS_ST",
                                      "BASE_CALCULO_ICMS_ST",
                                      "ALIQUOTA_ICMS_ST",
                                      "ALIQUOTA_REDUCAO_ICMS_ST",
                                      "CREDITA_ICMS_ST",
                                      "SITUACAO_TRIBUTARIA_IPI",
                                      "BASE_CALCULO_ICMS",
                                      "VALOR_ICMS_NFE",
                                      "DIFERENCIAL_ALIQUOTA",
                                      "BASE_CALCULO_IPI",
                                      "VALOR_IPI_NFE",
                                      "ALIQUOTA_ICMS_INTERNO",
                                      "CODIGO_BASE_CREDITO",
                                      "CODIGO_TIPO_CREDITO",
                                      "SITUACAO_TRIBUTARIA_PIS",
                                      "BASE_CALCULO_PIS",
                                      "BASE_CALCULO_COFINS",
                                      "VALOR_PIS_NFE",
                                      "VALOR_COFINS_NFE",
                                      "CREDITO_PRESUMIDO_PIS_COFINS",
                                      "BASE_CALCULO_ISS",
                                      "ALIQUOTA_ISS",
                                      "VALOR_ISS",
                                      "NCM",
                                      "IVA_INCISO",
                                      "CREDITA_DIFERENCIAL_ALIQUOTA",
                                      "IVA_CAIXA",
                                      "DIFAL_BASE_ICMS_DESTINO",
                                      "DIFAL_ALIQUOTA_ICMS_DESTINO",
                                      "DIFAL_VALOR_ICMS_DESTINO",
                                      "DIFAL_ALIQUOTA_REDUCAO_DESTINO",
                                      "DIFAL_PERCENTUAL_PARTILHA",
                                      "DIFAL_PERCENTUAL_POBREZA",
                                      "DIFAL_VALOR_COMBATE_POBREZA",
                                      "DIFAL_VALOR_ICMS_INICIO",
                                      "DIFAL_ALIQUOTA_INTERESTADUAL",
                                      "LIBERADO_VALOR_ICMS_NFE",
                                      "LIBERADO_VALOR_IPI_NFE",
                                      "LIBERADO_VALOR_PIS_NFE",
                                      "LIBERADO_VALOR_COFINS_NFE",
                                      "LIBERADO_VALOR_ISS",
                                      "TRIBUTACAO_ALTERADA_MANUAL",
                                      "FORMATO_ICMS_ST_RETIDO",
                                      "BASE_CALCULO_ICMS_ST_RETIDO",
                                      "ALIQUOTA_RED_ICMS_ST_RETIDO",
                                      "ALIQUOTA_ICMS_ST_RETIDO",
                                      "VALOR_ICMS_ST_RETIDO",
                                      "SEQUENCIAL_NOTA_SAIDA",
                                      "ANULACAO_PROPORCIONAL",
                                      "OPERACAO_ST_DIEF",
                                      "BASE_DIFERENCIAL_ALIQUOTA",
                                      "LIBERA_BASE_DIF_ALIQUOTA",
                                      "ICMS_DIFERIDO",
                                      "FORMA_CALCULO_DIFAL",
                                      "MOTIVO_DESONERACAO_ICMS",
                                      "COD_AJUSTE_ICMS_DESONERADO",
                                      "QBCMONORETEN",
                                      "ADREMICMSRETEN",
                                      "VICMSMONORETEN",
                                      "MOTREDADREM",
                                      "VICMSMONOOP",
                                      "VICMSMONODIF",
                                      "QBCMONORET",
                                      "ADREMICMSRET",
                                      "VICMSMONORET",
                                      "PERCENTUAL_DESTINO",
                                      "PERCENTUAL_INDICE_MISTURA",
                                      "PREV_POSSUI_CONTRIBUICAO",
                                      "CODIGO_TIPO_IMPOSTO",
                                      "CODIGO_TIPO_SERVICO",
                                      "PREV_BASE_CALCULO",
                                      "PREV_ALIQUOTA",
                                      "PREV_RETENCAO_PRINCIPAL",
                                      "LIBERA_RETENCAO_PRINCIPAL",
                                      "PREV_RETENCAO_SUBCONTRATADO",
                                      "PREV_BASE_15_ANOS",
                                      "PREV_ALIQUOTA_15_ANOS",
                                      "PREV_BASE_20_ANOS",
                                      "PREV_ALIQUOTA_20_ANOS",
                                      "PREV_BASE_25_ANOS",
                                      "PREV_ALIQUOTA_25_ANOS",
                                      "PREV_RETENCAO_ADICIONAL",
                                      "LIBERA_RETENCAO_ADICIONAL"};

// Display formats of the supply items.
const std::pair<const char*, std::vector<const char*>> kFormatos[] = {
    {"###,##0.0000000", {"VALOR_UNITARIO"}},
    {",0.0000000", {"VALOR_UNITARIO_ITEM"}},
    {"###,##0.000000", {"CUSTO_MEDIO"}},
    {"###,###,##0.0000", {"QUANTIDADE_CONVERSAO", "REDUCAO_ICMS", "ICMS"}},
    {",0.0000",
     {"QUANTIDADE_UND", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "ICMS_DIFERIDO",
      "ADREMICMSRETEN", "ADREMICMSRET", "PERCENTUAL_DESTINO"}},
    {"#0.0000", {"ALIQUOTA_REDUCAO_ICMS_ST", "ANULACAO_PROPORCIONAL"}},
    {",0.00",
     {"PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "ALIQUOTA_ISS", "QBCMONORETEN", "VICMSMONORETEN",
      "QBCMONORET", "VICMSMONORET"}},
    {",0", {"QUANTIDADE_CAIXA"}},
    {"#0.00",
     {"ALIQUOTA_ICMS_INTERNO", "DIFERENCIAL_ALIQUOTA", "ALIQUOTA_ICMS_ST", "ALIQUOTA_ICMS_ST_RETIDO",
      "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO", "DIFAL_ALIQUOTA_ICMS_DESTINO",
      "DIFAL_PERCENTUAL_PARTILHA", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "DIFAL_ALIQUOTA_INTERESTADUAL",
      "DIFAL_PERCENTUAL_POBREZA", "ALIQUOTA_DESONERACAO", "ALIQUOTA_ESTADO_ORIGEM"}},
    {"###,###,##0.00",
     {"VALOR_TOTAL",
      "VALOR_IPI",
      "VALOR_MERCADORIA",
      "IPI",
      "PERCENTUAL_DESCONTO",
      "PERCENTUAL_ACRESCIMO",
      "VALOR_DESCONTO",
      "VALOR_ACRESCIMO",
      "BASE_CALCULO_ICMS",
      "VALOR_ICMS_NFE",
      "BASE_CALCULO_ICMS_ST",
      "VALOR_ICMS_ST",
      "BASE_CALCULO_ICMS_ST_RETIDO",
      "BASE_CALCULO_IPI",
      "VALOR_IPI_NFE",
      "BASE_CALCULO_PIS",
      "VALOR_PIS_NFE",
      "BASE_CALCULO_COFINS",
      "VALOR_COFINS_NFE",
      "BASE_CALCULO_ISS",
      "VALOR_ISS",
      "BASE_DIFERENCIAL_ALIQUOTA",
      "VALOR_DIFERENCIAL_ALIQUOTA",
      "DIFAL_BASE_ICMS_DESTINO",
      "DIFAL_VALOR_ICMS_DESTINO",
      "DIFAL_VALOR_COMBATE_POBREZA",
      "DIFAL_VALOR_ICMS_INICIO",
      "VALOR_DESONERACAO",
      "VALOR_ICMS_DESTACADO_NFE",
      "VALOR_FRETE",
      "CREDITO_PRESUMIDO_PIS_COFINS",
      "BASE_CALCULO_IBS_CBS",
      "ALIQUOTA_IBS_UF",
      "PERC_DIFERIMENTO_IBS_UF",
      "ALIQUOTA_REDUCAO_IBS_UF",
      "ALIQUOTA_EFETIVA_IBS_UF",
      "VALOR_DIFERIMENTO_IBS_UF",
      "VALOR_IBS_UF",
      "ALIQUOTA_IBS_MUN",
      "PERC_DIFERIMENTO_IBS_MUN",
      "ALIQUOTA_REDUCAO_IBS_MUN",
      "ALIQUOTA_EFETIVA_IBS_MUN",
      "VALOR_DIFERIMENTO_IBS_MUN",
      "VALOR_IBS_MUN",
      "ALIQUOTA_CBS",
      "PERC_DIFERIMENTO_CBS",
      "ALIQUOTA_REDUCAO_CBS",
      "ALIQUOTA_EFETIVA_CBS",
      "VALOR_DIFERIMENTO_CBS",
      "VALOR_CBS",
      "VALOR_IBS"}}};

// The fields of each item kind whose change asks the item form to re-check its IBS/CBS.
const std::vector<const char*> kRecalculoSuprimento = {"TOTAL_PRODUTOS_NOTA",
                                                       "FRETE_NOTA",
                                                       "DESPESAS_ACESSORIAS_NOTA",
                                                       "DESCONTOS_NOTA",
                                                       "VALOR_PIS_NFE",
                                                       "VALOR_COFINS_NFE",
                                                       "VALOR_ICMS_NFE",
                                                       "VALOR_DESONERACAO",
                                                       "VALOR_DIFERENCIAL_ALIQUOTA",
                                                       "DIFAL_VALOR_ICMS_DESTINO",
                                                       "DIFAL_VALOR_COMBATE_POBREZA",
                                                       "VICMSMONORETEN",
                                                       "VALOR_ISS"};
// The described item keeps its total in VALOR_TOTAL_ITEM, where the species item uses VALOR_TOTAL.
// Names in these lists must be upper case, since RecalculaIBSCBS upper-cases the changed field's
// name before comparing.
const std::vector<const char*> kRecalculoDescrito = {"VALOR_TOTAL_ITEM", "VALOR_PIS_NFE", "VALOR_COFINS_NFE",
                                                     "VALOR_ICMS_NFE"};
const std::vector<const char*> kRecalculoEspecie = {"VALOR_TOTAL", "VALOR_PIS_NFE", "VALOR_COFINS_NFE",
                                                    "VALOR_ICMS_NFE"};
// A returned item carries its own freight, expenses and discount, so those row fields are watched
// here, where the supply list watches fields ending in _NOTA.
const std::vector<const char*> kRecalculoDevolucao = {"VALOR_TOTAL",
                                                      "VALOR_FRETE",
                                                      "DESPESAS_ACESSORIAS",
                                                      "VALOR_DESCONTO",
                                                      "VALOR_PIS_NFE",
                                                      "VALOR_COFINS_NFE",
                                                      "VALOR_ICMS_NFE",
                                                      "DIFAL_VALOR_ICMS_DESTINO",
                                                      "DIFAL_VALOR_COMBATE_POBREZA",
                                                      "VICMSMONORETEN",
                                                      "VALOR_ISS"};

// Null counts as zero, so a check such as "rate == 0" refuses a field left blank and a typed 0
// alike.
double Zero(const Variant& v) {
    return v.IsNull() ? 0 : v.AsFloat();
}

// Shows the message and returns; a caller that must stop the post has to call rtl::Abort itself or
// use Recusa.
void Erro(const std::string& texto) {
    MessageDlg(texto, mtError, {mbOK});
}

// Stops the save after its message; the item form brings the control forward.
[[noreturn]] void Recusa(const std::string& texto, IFormItemSuprimento* form = nullptr,
                         const char* controle = nullptr) {
    Erro(texto);
    // Focus moves after the message is closed and before the abort. A name that is not found, or
    // that belongs to something other than a TWinControl, is passed over, so the refusal still
    // happens without the focus change.
    if (form && controle)
        if (auto* c = dynamic_cast<TWinControl*>(form->Form().FindComponent(controle)))
            FocaControle(c);
    // Leaving by exception is what keeps the row from being posted. It also means that callers
    // need no else branch: the line after a Recusa runs only when the check passed.
    rtl::Abort();
}

// Runs one statement that returns no rows. Each name in params must occur in the SQL as :name, and
// the braces at the call keep name and value side by side.
void Executa(const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> params) {
    auto q = NewQuery({sql});
    for (const auto& [nome, valor] : params)
        q->ParamByName(nome).SetValue(valor);
    q->ExecSQL();
}

} // namespace

namespace {
// The holder is a static inside a function, so it is built on first use. A form unit may therefore
// register its creator during static initialisation, whatever the order in which the units are
// initialised.
TCriaFormItemNota& CriadorFormItemNota() {
    static TCriaFormItemNota cria;
    return cria;
}
} // namespace

// A later registration replaces the earlier one but does not touch forms already created. Until
// one is made, FormItem(tipo) gives null and AbreFormItem answers with the "function not
// available" message.
void RegistraFormItemNota(TCriaFormItemNota cria) {
    CriadorFormItemNota() = std::move(cria);
}

// Joins the four column lists into the supply item's UPDATE. The parameters carry field names
// because the update object fills them from the row being written; the OLD_ prefix asks for the
// value the key had before the edit.
std::string ModificaItemEntradaSQL() {
    std::string sql = "UPDATE DURNA_MAT.ITEM_ENTRADA SET\n";
    bool primeiro = true;
    // Puts the comma before every column but the first, so the lists can be joined in any order
    // and none needs to know whether it comes last. The text starts "  VALOR_TOTAL =
    // NVL(:VALOR_TOTAL, 0)" and goes on ", ICMS = NVL(:ICMS, 0)".
    auto coluna = [&](const std::string& texto) {
        sql += (primeiro ? "  " : ", ") + texto + "\n";
        primeiro = false;
    };
    for (const char* c : kZeroSeNulo)
        coluna(std::string(c) + " = NVL(:" + c + ", 0)");
    // Column and parameter differ here: the pair {"ALIQUOTA_PIS", "ALIQUOTA_PERCENTUAL_PIS"}
    // becomes "ALIQUOTA_PIS = :ALIQUOTA_PERCENTUAL_PIS", so one field feeds two columns.
    for (const auto& [c, campo] : kDeOutroCampo)
        coluna(std::string(c) + " = :" + campo);
    for (const char* c : kComoEstao)
        coluna(std::string(c) + " = :" + c);
    for (const char* c : kIbsCbs)
        coluna(std::string(c) + " = :" + c);
    return sql + " WHERE SEQUENCIAL_ITEM_ENTRADA = :OLD_SEQUENCIAL_ITEM_ENTRADA";
}

namespace {

using TColunas = std::vector<std::pair<std::string, std::string>>; // column, field

// Pairs each column with the field of the same name; callers append the pairs whose names differ.
// With ibsCbs the shared IBS/CBS columns follow. The described and species updates ask for them,
// while both inserts and the returned item's update do not.
TColunas Proprias(std::initializer_list<const char*> colunas, bool ibsCbs) {
    TColunas r;
    for (const char* c : colunas)
        r.emplace_back(c, c);
    if (ibsCbs)
        for (const char* c : kIbsCbs)
            r.emplace_back(c, c);
    return r;
}

// Builds an UPDATE by key. The lists used here contain the key column too, so it is set from its
// current value while the WHERE finds the row by :OLD_ plus the key name. Every column ends in a
// line break, including the last, and ModificaItemDevolucaoSQL relies on that.
std::string Modifica(const std::string& tabela, const std::string& chave, const TColunas& colunas) {
    std::string sql = "UPDATE " + tabela + " SET\n";
    for (size_t i = 0; i < colunas.size(); ++i)
        sql += std::string(i ? ", " : "  ") + colunas[i].first + " = :" + colunas[i].second + "\n";
    return sql + " WHERE " + chave + " = :OLD_" + chave;
}

// Written once: the after-post write and the save's apply of the same inserted row meet here.
std::string Insere(const std::string& tabela, const std::string& chave, const TColunas& colunas) {
    // Names and parameters grow in the same loop, so position i of one always matches position i
    // of the other, even for pairs where column and field differ.
    std::string nomes, valores;
    for (size_t i = 0; i < colunas.size(); ++i) {
        nomes += std::string(i ? ", " : "") + colunas[i].first;
        valores += std::string(i ? ", " : "") + ":" + colunas[i].second;
    }
    // SELECT from DUAL yields one row, or none when the key is already stored. Running the
    // statement a second time for the same new row therefore inserts nothing instead of failing on
    // a duplicate key. The key's parameter occurs twice, in the column values and in the NOT
    // EXISTS test, so the key must be filled before either run.
    return "INSERT INTO " + tabela + " (" + nomes + ")\nSELECT " + valores +
           " FROM DUAL\n WHERE NOT EXISTS (SELECT 1 FROM " + tabela + " WHERE " + chave + " = :" + chave +
           ")";
}

// Serves the update as well as the insert. SITUACAO_TRIBUTARIA_COFINS is written from its own
// field here, which is why Q_ItemNotaServicoBeforePost copies the PIS situation into that field
// before the post.
const std::initializer_list<const char*> kDescritoInsere = {"ID_ITEM_DESCRICAO_NOTA",
                                                            "SEQUENCIAL_NOTA_ENTRADA",
                                                            "DESCRICAO",
                                                            "VALOR_UNITARIO",
                                                            "QUANTIDADE",
                                                            "ALIQUOTA_ICMS",
                                                            "CODIGO_UNIDADE_MEDIDA",
                                                            "PESO",
                                                            "VALOR_TOTAL_ITEM",
                                                            "REDUCAO_ICMS",
                                                            "ALIQUOTA_IPI",
                                                            "VALOR_IPI",
                                                            "CODIGO_SITUACAO_TRIBUTARIA",
                                                            "VALOR_ICMS_NFE",
                                                            "SITUACAO_TRIBUTARIA_IPI",
                                                            "SITUACAO_TRIBUTARIA_PIS",
                                                            "BASE_CALCULO_PIS",
                                                            "ALIQUOTA_PERCENTUAL_PIS",
                                                            "VALOR_PIS_NFE",
                                                            "SITUACAO_TRIBUTARIA_COFINS",
                                                            "BASE_CALCULO_COFINS",
                                                            "ALIQUOTA_PERCENTUAL_COFINS",
                                                            "VALOR_COFINS_NFE",
                                                            "ID_CLASSIFICACAO_FISCAL",
                                                            "CODIGO_TIPO_CREDITO_PISCOFINS",
                                                            "CODIGO_BASE_CREDITO_PISCOFINS",
                                                            "CRED_PRESUMIDO_PISCOFINS",
                                                            "ICMS_DIFERIDO"};

// Leaves out SITUACAO_TRIBUTARIA_COFINS on purpose of the mapping: both species statements append
// it fed from the PIS field. Adding it here as well would name the column twice and Oracle would
// reject the statement.
const std::initializer_list<const char*> kEspecieProprias = {"ID_ITEM_ESPECIE_NOTA",
                                                             "SEQUENCIAL_NOTA_ENTRADA",
                                                             "ID_ESPECIE_GADO",
                                                             "QUANTIDADE",
                                                             "VALOR_UNITARIO",
                                                             "VALOR_TOTAL",
                                                             "ALIQUOTA_ICMS",
                                                             "CODIGO_SITUACAO_TRIBUTARIA",
                                                             "CODIGO_UNIDADE_MEDIDA",
                                                             "CODIGO_NATUREZA_OPERACAO",
                                                             "BASE_CALCULO_ICMS",
                                                             "REDUCAO_BASE_ICMS",
                                                             "VALOR_ICMS_NFE",
                                                             "BASE_CALCULO_ICMS_ST",
                                                             "ALIQUOTA_ICMS_ST",
                                                             "VALOR_ICMS_ST",
                                                             "SITUACAO_TRIBUTARIA_IPI",
                                                             "BASE_CALCULO_IPI",
                                                             "ALIQUOTA_IPI_NFE",
                                                             "VALOR_IPI_NFE",
                                                             "CODIGO_BASE_CREDITO_PISCOFINS",
                                                             "CODIGO_TIPO_CREDITO_PISCOFINS",
                                                             "SITUACAO_TRIBUTARIA_PIS",
                                                             "BASE_CALCULO_PIS",
                                                             "ALIQUOTA_PERCENTUAL_PIS",
                                                             "ALIQUOTA_PERCENTUAL_COFINS",
                                                             "VALOR_PIS_NFE",
                                                             "VALOR_COFINS_NFE",
                                                             "CRED_PRESUMIDO_PISCOFINS",
                                                             "ICMS_DIFERIDO"};

} // namespace

// Beyond the insert's columns the update also writes the IBS/CBS set, the operation code and the
// NCM, so the two statements are not mirror images. A column added to kDescritoInsere reaches
// both, one added here reaches the update alone.
std::string ModificaItemNotaSQL() {
    TColunas c = Proprias(kDescritoInsere, true);
    c.emplace_back("CODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO");
    c.emplace_back("NCM", "NCM");
    return Modifica("DURNA_PEC.ITEM_DESCRICAO_NOTA", "ID_ITEM_DESCRICAO_NOTA", c);
}

std::string InsereItemNotaSQL() {
    return Insere("DURNA_PEC.ITEM_DESCRICAO_NOTA", "ID_ITEM_DESCRICAO_NOTA",
                  Proprias(kDescritoInsere, false));
}

// Starts from the shared species list with the IBS/CBS columns, then adds NCM and the columns fed
// from a field of another name.
std::string ModificaItemEspecieSQL() {
    TColunas c = Proprias(kEspecieProprias, true);
    c.emplace_back("NCM", "NCM");
    // One ICMS situation for both columns, one PIS/COFINS situation.
    c.emplace_back("SITUACAO_TRIBUTARIA_ICMS", "CODIGO_SITUACAO_TRIBUTARIA");
    // The COFINS situation has no source of its own: it takes the PIS field, so the two columns
    // stay equal on every update of a species row.
    c.emplace_back("SITUACAO_TRIBUTARIA_COFINS", "SITUACAO_TRIBUTARIA_PIS");
    return Modifica("DURNA_PEC.ITEM_ESPECIE_NOTA", "ID_ITEM_ESPECIE_NOTA", c);
}

std::string InsereItemEspecieSQL() {
    // Without the IBS/CBS columns and NCM, which the species update does write. The COFINS
    // situation still has to be appended, since the shared list holds just the PIS one.
    TColunas c = Proprias(kEspecieProprias, false);
    c.emplace_back("SITUACAO_TRIBUTARIA_COFINS", "SITUACAO_TRIBUTARIA_PIS");
    return Insere("DURNA_PEC.ITEM_ESPECIE_NOTA", "ID_ITEM_ESPECIE_NOTA", c);
}

std::string ModificaItemDevolucaoSQL() {
    // The columns are listed in place because this kind of row has no INSERT here to share them
    // with.
    TColunas c = Proprias({"ID_DEVOLUCAO_CLIENTE_ITEM",
                           "ID_DEVOLUCAO_CLIENTE_NOTA",
                           "SEQUENCIAL_PRODUTO",
                           "QUANTIDADE",
                           "VALOR_UNITARIO",
                           "CODIGO_ALMOXARIFADO",
                           "PESO",
                           "CODIGO_NATUREZA_OPERACAO",
                           "SITUACAO_TRIBUTARIA_ICMS",
                           "ALIQUOTA_ICMS_NFE",
                           "BASE_CALCULO_ICMS",
                           "REDUCAO_BASE_ICMS",
                           "VALOR_ICMS_NFE",
                           "BASE_CALCULO_ICMS_ST",
                           "ALIQUOTA_ICMS_ST",
                           "ALIQUOTA_REDUCAO_ICMS_ST",
                           "VALOR_ICMS_ST",
                           "SITUACAO_TRIBUTARIA_IPI",
                           "ALIQUOTA_IPI_NFE",
                           "BASE_CALCULO_IPI",
                           "VALOR_IPI_NFE",
                           "SITUACAO_TRIBUTARIA_PIS",
                           "ALIQUOTA_PERCENTUAL_PIS",
                           "ALIQUOTA_PERCENTUAL_COFINS",
                           "BASE_CALCULO_PIS",
                           "VALOR_PIS_NFE",
                           "VALOR_COFINS_NFE",
                           "VALOR_FRETE",
                           "VALOR_SEGURO",
                           "ALIQUOTA_DESCONTO_ICMS_ISENTO",
                           "CODIGO_BASE_CREDITO",
                           "CODIGO_TIPO_CREDITO",
                           "NCM",
                           "ICMS_DIFERIDO"},
                          false);
    c.emplace_back("SITUACAO_TRIBUTARIA_COFINS", "SITUACAO_TRIBUTARIA_PIS");
    // PIS and COFINS share one calculation base on a returned item, so an edit of BASE_CALCULO_PIS
    // changes both columns.
    c.emplace_back("BASE_CALCULO_COFINS", "BASE_CALCULO_PIS");
    // Modifica can only write "column = :field", so the two rounded columns are spliced into its
    // finished text just before the WHERE. With ROUND(x, 2) an amount of 12.346 is stored as
    // 12.35.
    std::string sql = Modifica("DURNA_VEN.DEVOLUCAO_CLIENTE_ITEM", "ID_DEVOLUCAO_CLIENTE_ITEM", c);
    // Two amounts are written to the cent.
    const std::string where = "\n WHERE ";
    // The match depends on the line break Modifica puts after the last column and on the space
    // before its WHERE. If that layout changes, rfind gives npos and the substr(w) below throws
    // std::out_of_range, so change the two together. The search runs from the end to hit the
    // closing WHERE.
    const size_t w = sql.rfind(where);
    return sql.substr(0, w) +
           "\n, VALOR_DESCONTO_ICMS_ISENTO = ROUND(:VALOR_DESCONTO_ICMS_ISENTO, 2)"
           "\n, BASE_ICMS_ISENTAS_OUTRAS = ROUND(:BASE_ICMS_ISENTAS_OUTRAS, 2)" +
           sql.substr(w);
}

// Refuses a code that is not in the fiscal classification table, by message and abort. Codes that
// start with 99 skip the lookup, so "99000000" passes without a query.
void validaNcm(const std::string& Ncm) {
    if (rtl::Copy(Ncm, 1, 2) == "99")
        return;
    // The stored code goes through DURNA.so_numero before the comparison but the argument does
    // not, so Ncm must already have the form that function returns.
    auto q = NewQuery(
        {"SELECT t.* FROM DURNA_FIS.classificacao_fiscal t", " where DURNA.so_numero(t.codigo_ncm) = :ncm "});
    q->ParamByName("ncm").SetAsString(Ncm);
    q->Open();
    if (q->IsEmpty()) {
        Erro(TextosItensNota::kNcm);
        rtl::Abort();
    }
}

// Connects everything once. The handlers hold this object's pointer while the queries, data
// sources and controls belong to the note, so this object has to live as long as those can still
// raise events.
TItensNotaEntrada::TItensNotaEntrada(rtl::TComponent* AOwner, INotaEntrada& nota)
    : rtl::TComponent(AOwner), nota_(nota) {
    // Must come first: it fills the member pointers by component name from the note form, and the
    // lines below dereference them.
    BindResourceFields(nota.FormNota(), TF_NotasEntradaDetalhe_Components::kResourceName,
                       {{"b_modifica_item", b_modifica_item},
                        {"SpeedButton1", SpeedButton1},
                        {"SpeedButton2", SpeedButton2},
                        {"Modifica3", Modifica3},
                        {"MenuItem4", MenuItem4},
                        {"SpeedButton3", SpeedButton3},
                        {"b_modifica_item_devolucao", b_modifica_item_devolucao},
                        {"Upd_Item_Entrada", Upd_Item_Entrada},
                        {"Upd_ItemNota", Upd_ItemNota},
                        {"Upd_ItemEspecieNota", Upd_ItemEspecieNota},
                        {"Upd_Item_Devolucao", Upd_Item_Devolucao}});
    // The statements built in code are put into the update objects before these are attached to
    // their queries, so the first write already uses them.
    Upd_Item_Entrada->ModifySQL().SetText(ModificaItemEntradaSQL());
    Upd_ItemNota->ModifySQL().SetText(ModificaItemNotaSQL());
    Upd_ItemNota->InsertSQL().SetText(InsereItemNotaSQL());
    Upd_ItemEspecieNota->ModifySQL().SetText(ModificaItemEspecieSQL());
    Upd_ItemEspecieNota->InsertSQL().SetText(InsereItemEspecieSQL());
    Upd_Item_Devolucao->ModifySQL().SetText(ModificaItemDevolucaoSQL());
    db::TQuery* descritos = nota.ItensDaNota(TTipoItemNota::Descrito);
    db::TQuery* especies = nota.ItensDaNota(TTipoItemNota::Especie);
    db::TQuery* devolucoes = nota.ItensDaNota(TTipoItemNota::Devolucao);
    descritos->SetUpdateObject(Upd_ItemNota);
    // Described items get no after-post handler here, unlike the other three kinds, so posting one
    // does not by itself apply it in this class.
    descritos->BeforePost = std::bind_front(&TItensNotaEntrada::Q_ItemNotaServicoBeforePost, this);
    especies->SetUpdateObject(Upd_ItemEspecieNota);
    especies->BeforePost = std::bind_front(&TItensNotaEntrada::Q_ItemEspecieNotaBeforePost, this);
    especies->AfterPost = std::bind_front(&TItensNotaEntrada::Q_ItemEspecieNotaAfterPost, this);
    devolucoes->SetUpdateObject(Upd_Item_Devolucao);
    devolucoes->BeforePost = std::bind_front(&TItensNotaEntrada::Q_Item_DevolucaoBeforePost, this);
    devolucoes->AfterPost = std::bind_front(&TItensNotaEntrada::Q_Item_DevolucaoAfterPost, this);
    // A new described or species row takes its key and note.
    const std::pair<db::TQuery*, const char*> novos[] = {{descritos, "DURNA_PEC.SQ_ITEM_DESCRICAO_NOTA"},
                                                         {especies, "DURNA_PEC.SQ_ITEM_ESPECIE_NOTA"}};
    // The loop variable sequencia points to a string literal, so the copy held by the handler
    // stays valid after the novos array is gone. Supply and returned items get no such handler
    // from this class.
    for (const auto& [q, sequencia] : novos)
        q->OnNewRecord = [this, sequencia](db::TDataSet* d) {
            // The key is taken by position, so the first column of both queries must be the key.
            // Drawing it from the sequence when the row is created gives the insert's NOT EXISTS
            // test a value to work with.
            d->Fields()[0]->SetValue(ProximoSequencial(sequencia));
            d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")
                ->SetValue(nota_.Cabecalho()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
        };
    // The supply query has the longest chain: opening sets formats and the button, scrolling
    // updates the item form, and posting checks, writes and totals. AfterOpen works only for an
    // opening that happens after this line.
    db::TQuery* q = nota.ItensDaNota(TTipoItemNota::Suprimento);
    q->SetUpdateObject(Upd_Item_Entrada);
    q->AfterOpen = std::bind_front(&TItensNotaEntrada::Q_Item_EntradaAfterOpen, this);
    q->BeforePost = std::bind_front(&TItensNotaEntrada::Q_Item_EntradaBeforePost, this);
    q->AfterPost = std::bind_front(&TItensNotaEntrada::Q_Item_EntradaAfterPost, this);
    q->AfterScroll = std::bind_front(&TItensNotaEntrada::Q_Item_EntradaAfterScroll, this);
    b_modifica_item->OnClick = std::bind_front(&TItensNotaEntrada::b_modifica_itemClick, this);
    // The services tab's button shares the handler and its enabled state.
    SpeedButton1->OnClick = std::bind_front(&TItensNotaEntrada::b_modifica_itemClick, this);
    // The menu entry clicks the button instead of calling the handler, so both ways in take the
    // same path.
    Modifica3->OnClick = [this](rtl::TObject*) { b_modifica_item->Click(); };
    SpeedButton2->OnClick = std::bind_front(&TItensNotaEntrada::SpeedButton2Click, this);
    // The table keeps pointers to the lists instead of copies. The lists live at namespace level
    // for the whole run, so the handlers below may keep those pointers after this array is gone.
    const std::pair<TTipoItemNota, const std::vector<const char*>*> gatilhos[] = {
        {TTipoItemNota::Suprimento, &kRecalculoSuprimento},
        {TTipoItemNota::Descrito, &kRecalculoDescrito},
        {TTipoItemNota::Especie, &kRecalculoEspecie},
        {TTipoItemNota::Devolucao, &kRecalculoDevolucao}};
    for (const auto& [tipo, campos] : gatilhos) {
        db::TDataSource* fonte = nota.FonteItens(tipo);
        // One handler per data source, each with its own source and list captured by value. It
        // runs for every field change, so RecalculaIBSCBS has to filter.
        fonte->OnDataChange = [this, fonte, campos](rtl::TObject*, db::TField* campo) {
            RecalculaIBSCBS(fonte, campo, *campos);
        };
    }
}

void TItensNotaEntrada::RecalculaIBSCBS(db::TDataSource* fonte, db::TField* campo,
                                        const std::vector<const char*>& campos) {
    // Scrolling and opening name no field; nothing is asked before an item form set the hook.
    if (!campo || !nota_.RecalculoIBSCBS())
        return;
    // The dataset's spelling of the name may be in any case, and the lists are upper case: a
    // change in a supply row's "valor_iss" becomes "VALOR_ISS" and matches.
    const std::string nome = rtl::UpperCase(campo->FieldName());
    for (const char* c : campos)
        if (nome == c) {
            // One change makes one call, hence the return. None of the lists names a column of
            // kIbsCbs, so results stored in those fields do not pass the filter and start the
            // recalculation again.
            nota_.RecalculoIBSCBS()(fonte, false, false);
            return;
        }
}

// Creates the supply form on first use and keeps it. If creation gave null the next call tries
// again, so callers must test the result.
IFormItemSuprimento* TItensNotaEntrada::FormItem() {
    if (!formItem_)
        formItem_ = CriaFormItemSuprimento(nota_);
    return formItem_;
}

void TItensNotaEntrada::Q_Item_EntradaAfterOpen(db::TDataSet* DataSet) {
    // FindField gives null for a column the query does not select, and the cast gives null for a
    // field that is not numeric; both are skipped. The format table can therefore name more
    // columns than a given query returns.
    for (const auto& [formato, campos] : kFormatos)
        for (const char* c : campos)
            if (auto* f = dynamic_cast<db::TNumericField*>(DataSet->FindField(c)))
                f->SetDisplayFormat(formato);
    const bool aprovacao = nota_.AprovacaoTituloPagar();
    // Editing is offered only when the note has items and is not open for approving a payable. The
    // state is worked out on opening the query, and b_modifica_itemClick tests it again together
    // with the row count.
    b_modifica_item->Enabled = !DataSet->IsEmpty() && !aprovacao;
}

void TItensNotaEntrada::Q_Item_EntradaAfterScroll(db::TDataSet* DataSet) {
    // Reads the member instead of calling FormItem(), so moving through the grid does not create
    // the form.
    if (formItem_)
        formItem_->MostraCodigoFabricante(DataSet->FieldByName("Codigo_Material_Fornecedor")->AsString());
}

// Normalises the supply row and then checks it, in an order that matters: copies come before the
// checks that read them, and the note's running difference comes last. Any refusal leaves by
// exception before the row is posted.
void TItensNotaEntrada::Q_Item_EntradaBeforePost(db::TDataSet* DataSet) {
    auto campo = [DataSet](const char* nome) { return DataSet->FieldByName(nome); };
    auto numero = [&](const char* nome) { return Zero(campo(nome)->Value()); };
    // May create the form, unlike the handlers for the other kinds. It can still be null, so the
    // helpers below turn a missing form into null controls and the data checks go on without it.
    IFormItemSuprimento* form = FormItem();
    auto controle = [form](const char* nome) -> TComponent* {
        return form ? form->Form().FindComponent(nome) : nullptr;
    };
    auto edit = [&](const char* nome) { return dynamic_cast<TCustomEdit*>(controle(nome)); };

    // The edited code is in NCM_ITEM and the UPDATE writes NCM. The copy has to precede the NCM
    // check further down, which would otherwise test the value from before the edit.
    campo("NCM")->SetValue(campo("NCM_ITEM")->Value());
    if (!ValidaCFOPEntrada(numero("codigo_natureza_operacao")))
        rtl::Abort();
    const double diferido = numero("ICMS_DIFERIDO");
    // The deferred percentage must lie from 0 to 100, both ends allowed. 100 passes, 100.5 gives
    // the "greater" message and -1 the "less" one; null reads as 0 and passes.
    if (diferido > 100 || diferido < 0) {
        Application->MessageBox(diferido > 100 ? TextosItensNota::kDiferidoMaior
                                               : TextosItensNota::kDiferidoMenor,
                                TextosItensNota::kTitulo, MB_ICONERROR);
        rtl::Abort();
    }
    const double cfop = numero("codigo_natureza_operacao");
    // The || chain stops at the first failing check, so the second one does not run after the
    // first has refused. The same holds for the chain of tax situation checks below.
    if (!ValidaBaseCreditoCFOP(dynamic_cast<TControl*>(controle("DBText14")), cfop,
                               numero("CODIGO_Base_CREDITO")) ||
        !ValidaTipoCreditoCFOP(dynamic_cast<TControl*>(controle("DBText15")), cfop,
                               numero("CODIGO_TIPO_CREDITO")))
        rtl::Abort();
    const std::string pis = campo("SITUACAO_TRIBUTARIA_PIS")->AsString();
    if (!ValidaCSTICMS(campo("codigo_situacao_tributaria")->AsString(), true, edit("DBEdit18"),
                       nota_.FlagsNota().vnotaTransferenciaICMS, edit("DBEdit5"), nullptr, "",
                       nota_.FlagsNota().V_PossuiRegimeEspecial) ||
        !ValidaCSTIPI(campo("SITUACAO_TRIBUTARIA_IPI")->AsString(), true, edit("DBEdit21"), edit("DBEdit48"),
                      nullptr) ||
        !ValidaCSTPisCofins(pis, true, edit("DBEdit53"), edit("DBEdit56"), edit("DBEdit54"), edit("DBEdit57"),
                            nullptr, nullptr) ||
        !ValidaPisCofinsPessoaFisica(pis, Zero(nota_.Cabecalho()->FieldByName("CODIGO_FORNECEDOR")->Value())))
        rtl::Abort();

    // Asked before the converted quantity, the direct-use flag and the cleared tax fields are
    // written below, so those automatic changes do not count towards the answer. The NCM copy
    // above has already been made at this point.
    v_AlterouQuery = RegistroAlterado(DataSet);
    // Reset before the remaining checks, so a refusal further down leaves it false.
    // Q_Item_EntradaAfterPost sets it once the row is written, and the click handler asks for both
    // flags.
    v_ConfirmaAlteracao = false;

    {
        // The database package converts the entered quantity and unit into the quantity stored in
        // QUANTIDADE. This is redone on every post, so a value typed directly into QUANTIDADE does
        // not survive it.
        auto q = NewQuery({"SELECT DURNA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(:MATERIAL,"
                           ":QUANTIDADE,:UNIDADE) QTDE FROM DUAL"});
        q->ParamByName("MATERIAL").SetValue(campo("CODIGO_MATERIAL")->Value());
        q->ParamByName("QUANTIDADE").SetValue(campo("QUANTIDADE_UND")->Value());
        q->ParamByName("UNIDADE").SetValue(campo("UNIDADE_ENTRADA")->Value());
        q->Open();
        // QUANTIDADE_CONVERSAO stands in only when the query gives no row; a row holding null is
        // taken as it is, and the UPDATE then stores 0 for it.
        campo("QUANTIDADE")
            ->SetValue(q->IsEmpty() ? campo("QUANTIDADE_CONVERSAO")->Value() : q->Fields()[0]->Value());
    }
    // For materials with lot and expiry control, the lots entered in the form must add up to the
    // quantity in the entry unit, not to the converted one. With 10 entered and lots of 6 and 3
    // the total is 9 and the post is refused. It applies to edits, not to new rows, and is skipped
    // when there is no form.
    if (campo("UTILIZA_LOTE_VALIDADE")->AsString() == "S" && DataSet->State() == db::dsEdit && form &&
        numero("QUANTIDADE_UND") != form->TotalLote(campo("SEQUENCIAL_ITEM_ENTRADA")->Value()))
        Recusa(TextosItensNota::kLote);
    campo("APLICACAO_DIRETA")->SetAsInteger(form && form->AplicacaoDireta() ? 1 : 0);

    // The tax situation's own record decides whether substitution tax applies. Only the value 1
    // leads to the branch that demands base, rate and amount; anything else goes to the branch for
    // retained tax.
    const Variant st =
        BuscaValor("DURNA_FIS.SITUACAO_TRIBUTARIA", "substituicao_tributaria", "CODIGO_SITUACAO_TRIBUTARIA",
                   "", campo("CODIGO_SITUACAO_TRIBUTARIA")->Value());
    if (st.AsInteger(0) == 1) {
        if (numero("BASE_CALCULO_ICMS_ST") == 0)
            Recusa(TextosItensNota::kBaseST, form, "DbEdtBaseCalculoAproveitamentoICMSST");
        if (numero("ALIQUOTA_ICMS_ST") == 0)
            Recusa(TextosItensNota::kAliquotaST, form, "DbEdtAliquotaAproveitamentoICMSST");
        if (numero("VALOR_ICMS_ST") == 0)
            Recusa(TextosItensNota::kValorST, form, "DbEdtValorAproveitamentoICMSST");
    } else {
        // Without substitution the base, rate and reduction are forced to zero, but VALOR_ICMS_ST
        // keeps its value, because the checks below ask how that amount was retained.
        for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
            campo(c)->SetAsFloat(0);
        // An ST amount above zero needs format 1 or 2, format 2 also needs a retained base and
        // rate, and both formats need the retained amount. With 50 in VALOR_ICMS_ST, format 0 is
        // refused at once. Format 2 with base 1000 and rate 0 fails the second check, and with
        // rate 18 and no retained amount it fails the third. Format 1 passes without base or rate.
        const int64_t formato = campo("FORMATO_ICMS_ST_RETIDO")->Value().AsInteger(0);
        if (numero("VALOR_ICMS_ST") > 0 && formato != 1 && formato != 2)
            Recusa(TextosItensNota::kFormatoST, form, "DBLCBFormatoICMSST");
        if (formato == 2 &&
            (numero("BASE_CALCULO_ICMS_ST_RETIDO") == 0 || numero("ALIQUOTA_ICMS_ST_RETIDO") == 0))
            Recusa(TextosItensNota::kFormato2, form, "DBLCBFormatoICMSST");
        if ((formato == 1 || formato == 2) && numero("VALOR_ICMS_ST_RETIDO") == 0)
            Recusa(TextosItensNota::kValorRetido, form, "DBLCBFormatoICMSST");
    }
    // A supply row may be saved without an NCM. The other item kinds call validaNcm without this
    // test.
    if (!campo("NCM")->IsNull())
        validaNcm(campo("NCM")->AsString());
    // When the note records the return of a remittance, the item must point to the outgoing note.
    // Otherwise the link is cleared, so a number left from an earlier setting is not stored.
    if (nota_.FlagsNota().vRealizaApontamentoRetornoNotaRemessa == 1) {
        if (numero("SEQUENCIAL_NOTA_SAIDA") == 0)
            Recusa(TextosItensNota::kNotaRemessa, form, "edtNotaRemessa");
    } else {
        campo("SEQUENCIAL_NOTA_SAIDA")->Clear();
    }
    // A blank situation skips this block, while a code missing from the table is refused. When the
    // situation has a reduction type above zero, the item must state a reduction other than 0.
    if (!campo("CODIGO_SITUACAO_TRIBUTARIA")->IsNull()) {
        auto q = NewQuery({"SELECT CODIGO_TIPO_REDUCAO FROM DURNA_FIS.Situacao_Tributaria",
                           " WHERE CODIGO_SITUACAO_TRIBUTARIA = :codigo"});
        q->ParamByName("codigo").SetValue(campo("CODIGO_SITUACAO_TRIBUTARIA")->Value());
        q->Open();
        if (q->IsEmpty())
            Recusa(TextosItensNota::kCstInvalido);
        if (q->Fields()[0]->Value().AsInteger(0) > 0 && numero("REDUCAO_ICMS") == 0)
            Recusa(TextosItensNota::kReducao, form, "DBEdit20");
    }
    // With form "D" on the header, an item that has a rate difference also needs an internal ICMS
    // rate above zero. Other forms, and items without a difference, are let through.
    if (nota_.Cabecalho()->FieldByName("FORMA_CALCULO_DIFAL")->AsString() == "D" &&
        numero("DIFERENCIAL_ALIQUOTA") > 0 && numero("ALIQUOTA_ICMS_INTERNO") <= 0)
        Recusa(TextosItensNota::kBaseDupla, form, "DBEdit37");
    // Adds only the change of this row: a total going from 100 to 130 adds 30, and a null old
    // value counts as 0, so the whole new total is added. It stands last because a check refusing
    // after it would leave the note with a difference that was not posted.
    nota_.AcumulaDiferencaMercadoria(numero("valor_total") - Zero(campo("valor_total")->OldValue()));
}

void TItensNotaEntrada::Q_Item_EntradaAfterPost(db::TDataSet* DataSet) {
    // Written now, inside the item form's save transaction, so the totals below read it; the change stays
    // pending until that transaction commits, so a rolled-back save can be tried again.
    DataSet->ApplyUpdates();
    // Sums from the table, not from the dataset, so it has to follow ApplyUpdates or it would miss
    // this row's new amount.
    SOMAICMSST();
    // Set last: if the write or the sum throws, the flag stays false and the click handler does
    // not go on to save the note.
    v_ConfirmaAlteracao = true;
}

// Puts the sum of the items' ST amounts into SUBSTITUICAO_ICMS on the header, with 0 for a note
// without items. The header is left in edit state and not posted here; TotalizaIBSCBSItens later
// reads the field for the note total.
void TItensNotaEntrada::SOMAICMSST() {
    auto q = NewQuery({"SELECT NVL(SUM(valor_icms_st), 0) FROM DURNA_MAT.ITEM_ENTRADA",
                       " WHERE sequencial_nota_entrada = :nota"});
    db::TDataSet* cabecalho = nota_.Cabecalho();
    q->ParamByName("nota").SetValue(cabecalho->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    const Variant soma = PrimeiroValor(*q);
    if (!IsEditing(cabecalho))
        cabecalho->Edit();
    cabecalho->FieldByName("SUBSTITUICAO_ICMS")->SetAsFloat(Zero(soma));
}

// Sums the tax columns of one item table into the header and recomputes the note total. TipoItem
// indexes kTabelas directly and is not range-checked, so it must be 0 for supply, 1 for described
// or 2 for species items. The sums come from that one table and replace what the header held, and
// the header is left in edit state for the caller to save.
void TItensNotaEntrada::TotalizaIBSCBSItens(int TipoItem) {
    static const char* const kTabelas[] = {"DURNA_MAT.V_ITEM_ENTRADA", "DURNA_PEC.ITEM_DESCRICAO_NOTA",
                                           "DURNA_PEC.ITEM_ESPECIE_NOTA"};
    static const char* const kSomas[] = {"VALOR_IBS",
                                         "VALOR_CBS",
                                         "BASE_CALCULO_IBS_CBS",
                                         "VALOR_DIFERIMENTO_IBS_UF",
                                         "VALOR_IBS_UF_DEVOLVIDO",
                                         "VALOR_DIFERIMENTO_IBS_MUN",
                                         "VALOR_IBS_MUN_DEVOLVIDO",
                                         "VALOR_DIFERIMENTO_CBS",
                                         "VALOR_CBS_DEVOLVIDO",
                                         "VALOR_IBS_UF",
                                         "VALOR_IBS_MUN"};
    std::string sql = "SELECT ";
    // The test for the first column compares pointers, not text. It works because the loop walks
    // the same array that kSomas[0] is read from. Each sum is aliased with its column name so that
    // the soma helper can fetch it by that name.
    for (const char* c : kSomas)
        sql += std::string(c == kSomas[0] ? "" : ", ") + "NVL(SUM(" + c + "), 0) " + c;
    sql += " FROM " + std::string(kTabelas[TipoItem]) + " WHERE SEQUENCIAL_NOTA_ENTRADA = :nota";
    db::TDataSet* h = nota_.Cabecalho();
    auto q = NewQuery({sql});
    q->ParamByName("nota").SetValue(h->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    q->Open();
    auto soma = [&](const char* c) { return Zero(q->FieldByName(c)->Value()); };
    if (!IsEditing(h))
        h->Edit();
    auto poe = [h](const char* c, double v) { h->FieldByName(c)->SetAsFloat(v); };
    // These two sums go to header fields with other names, as do the UF and municipal IBS sums
    // further down. The seven columns in the loop between them have the same name in item and
    // header.
    poe("VALOR_TOTAL_IBS", soma("VALOR_IBS"));
    poe("VALOR_TOTAL_CBS", soma("VALOR_CBS"));
    for (const char* c : {"BASE_CALCULO_IBS_CBS", "VALOR_DIFERIMENTO_IBS_UF", "VALOR_IBS_UF_DEVOLVIDO",
                          "VALOR_DIFERIMENTO_IBS_MUN", "VALOR_IBS_MUN_DEVOLVIDO", "VALOR_DIFERIMENTO_CBS",
                          "VALOR_CBS_DEVOLVIDO"})
        poe(c, soma(c));
    poe("VALOR_TOTAL_IBS_UF", soma("VALOR_IBS_UF"));
    poe("VALOR_TOTAL_IBS_MUN", soma("VALOR_IBS_MUN"));
    // Presumed credits are not summed from the items; the four header fields are set to 0 on each
    // run, so earlier values do not remain.
    for (const char* c : {"VALOR_TOTAL_PRESUMIDO_IBS", "VALOR_TOTAL_PRESUMIDO_IBS_SUS",
                          "VALOR_TOTAL_PRESUMIDO_CBS", "VALOR_TOTAL_PRESUMIDO_CBS_SUS"})
        poe(c, 0);
    auto n = [h](const char* c) { return Zero(h->FieldByName(c)->Value()); };
    // Null parts count as 0. Products of 1000, freight 50, IPI 30 and discounts 80 give 1000 + 50
    // + 30 - 80 = 1000.
    double total = n("TOTAL_PRODUTOS") + n("VALOR_SERVICO") + n("FRETE") + n("DESPESAS_ACESSORIAS") +
                   n("VALOR_IPI") + n("SUBSTITUICAO_ICMS") - n("DESCONTOS");
    rtl::TDateTime vigor = 0;
    // IBS and CBS join the note total only from the configured start onwards, measured against the
    // current clock. Without that setting they are left out. In the example above, IBS of 1 and
    // CBS of 9 raise the total from 1000 to 1010. The header fields read here were filled a few
    // lines earlier in this run.
    const Variant inicio = ValorConfig("INICIO_VIGOR_REF_TRIBUTARIA");
    if (!inicio.IsNull()) {
        vigor = inicio.AsDateTime();
        if (rtl::Now() >= vigor)
            total += n("VALOR_TOTAL_IBS") + n("VALOR_TOTAL_CBS");
    }
    poe("VALOR_TOTAL", total);
}

// Runs the whole edit of a supply item: open the form, learn from the two flags whether a changed
// row was written, then total, save the note and have its taxes generated. A cancelled or
// unchanged edit ends after the form.
void TItensNotaEntrada::b_modifica_itemClick(rtl::TObject*) {
    db::TQuery* itens = nota_.ItensDaNota(TTipoItemNota::Suprimento);
    // Tested here as well as on the button, because SpeedButton1 shares this handler and has a
    // state of its own.
    if (!b_modifica_item->Enabled() || !itens->Active() || itens->IsEmpty())
        return;
    IFormItemSuprimento* form = FormItem();
    if (!form)
        return;
    TCustomForm& f = form->Form();
    // The controls are found by name on the form, and one that is missing is skipped. They are set
    // on every opening because the same form object is reused.
    for (const char* nome : {"DBEdit6", "b_almoxarifado"})
        if (auto* c = dynamic_cast<TControl*>(f.FindComponent(nome)))
            c->Enabled = true;
    if (auto* c = dynamic_cast<TControl*>(f.FindComponent("b_fornecedor")))
        c->Enabled = false;
    // The item's material may not be exchanged during an edit. This has to be set before the form
    // opens on the row.
    itens->FieldByName("CODIGO_MATERIAL")->SetReadOnly(true);
    form->AlteraItem(itens);
    // Both are needed: the first says the row differed when it was posted, the second that it was
    // written and summed. The post events set them while AlteraItem runs, so they are read only
    // after it returns.
    if (!(v_AlterouQuery && v_ConfirmaAlteracao))
        return;
    // Cleared at once, so a later click that ends without a post does not find the old result and
    // save the note again.
    v_AlterouQuery = false;
    v_ConfirmaAlteracao = false;
    // Has to precede GravaNota so that the new totals are part of what is saved.
    TotalizaIBSCBSItens(0);
    db::TDataSet* cabecalho = nota_.Cabecalho();
    if (!IsEditing(cabecalho))
        cabecalho->Edit();
    nota_.GravaNota();
    // Saving may take the header out of edit state, and the screen goes on with the header open
    // for editing, so the state is tested again after the save.
    if (!IsEditing(cabecalho))
        cabecalho->Edit();
    // The block ends with its own commit, so it comes after the note has been saved. Compare
    // Q_ItemEspecieNotaAfterPost, where a commit would cut the form's save in two.
    Executa(
        "begin DURNA_MAT.pkg_tributacao_entrada.gera_tributacao_item(sequencial_nota => :sequencial_nota); "
        "commit; end;",
        {{"sequencial_nota", cabecalho->FieldByName("sequencial_nota_entrada")->Value()}});
    // Reopened last, so that the tax list is read after the package has generated its rows.
    nota_.ReabreTributos();
}

IFormItemNota* TItensNotaEntrada::FormItem(TTipoFormItem tipo) {
    // A reference to the slot, so the assignment below stores the new form in the array. The
    // enum's value is the index, so a new TTipoFormItem needs a slot there too. A null result is
    // not remembered as final: the next call tries again.
    IFormItemNota*& form = formasItem_[static_cast<int>(tipo)];
    if (!form && CriadorFormItemNota())
        form = CriadorFormItemNota()(nota_, tipo);
    return form;
}

// The shared way into the described, species and returned item forms. The result tells whether the
// form was opened, not whether anything was saved; false means nothing was shown except perhaps
// the message.
bool TItensNotaEntrada::AbreFormItem(TTipoFormItem tipo, TSpeedButton* botao, db::TQuery* itens) {
    if (!botao->Enabled() || !itens->Active() || itens->IsEmpty())
        return false;
    IFormItemNota* form = FormItem(tipo);
    if (!form) {
        MessageDlg(TextosDURNA::kFuncaoIndisponivel, mtInformation, {mbOK});
        return false;
    }
    // Only the described form gets a commit hook, which generates the taxes and refreshes the
    // summary when the form calls it. DBEdit1 is disabled on that form if it is found.
    if (tipo == TTipoFormItem::Descrito) {
        if (auto* d = dynamic_cast<TControl*>(form->Form().FindComponent("DBEdit1")))
            d->Enabled = false;
        form->OnCommitItem() = std::bind_front(&TItensNotaEntrada::GeraTributacaoGadoAvulsa, this);
    }
    // Registered before the form opens, because RecalculaIBSCBS calls whatever hook the note
    // holds. Each opening replaces the hook, so the changes made during the edit reach the form on
    // screen.
    nota_.RegistraRecalculoIBSCBS(form->RecalculoIBSCBS());
    form->AlteraItem(itens);
    return true;
}

void TItensNotaEntrada::SpeedButton2Click(rtl::TObject*) {
    // The totals follow whether or not anything was saved.
    if (AbreFormItem(TTipoFormItem::Descrito, SpeedButton2, nota_.ItensDaNota(TTipoItemNota::Descrito)))
        TotalizaIBSCBSItens(1);
}

void TItensNotaEntrada::SpeedButton3Click(rtl::TObject*) {
    // The 2 picks the species table in TotalizaIBSCBSItens; the two numbers must be kept in step
    // with the order of kTabelas.
    if (AbreFormItem(TTipoFormItem::Especie, SpeedButton3, nota_.ItensDaNota(TTipoItemNota::Especie)))
        TotalizaIBSCBSItens(2);
}

// Returned items have no table in TotalizaIBSCBSItens, so the note itself recalculates its values.
void TItensNotaEntrada::b_modifica_item_devolucaoClick(rtl::TObject*) {
    // The note's values follow the returned items, saved or not.
    if (AbreFormItem(TTipoFormItem::Devolucao, b_modifica_item_devolucao,
                     nota_.ItensDaNota(TTipoItemNota::Devolucao)))
        nota_.CalculaValores();
}

// The argument is there only to fit the form's commit hook and is not used. The block carries no
// commit of its own, so ending the transaction is left to the caller.
void TItensNotaEntrada::GeraTributacaoGadoAvulsa(uint8_t) {
    db::TDataSet* cabecalho = nota_.Cabecalho();
    Executa(
        "begin DURNA_MAT.pkg_tributacao_entrada.gera_trib_gado_avulsa("
        "p_sequencial_nota_entrada => :p_sequencial_nota_entrada, p_codigo_empresa => :p_codigo_empresa); "
        "end;",
        {{"p_sequencial_nota_entrada", cabecalho->FieldByName("sequencial_nota_entrada")->Value()},
         {"p_codigo_empresa", cabecalho->FieldByName("codigo_empresa")->Value()}});
    // Closing and reopening makes the summary query run again, so it shows what the package has
    // just generated.
    nota_.ResumoTributos()->Close();
    nota_.ResumoTributos()->Open();
}

void TItensNotaEntrada::VerificaDiferido(db::TDataSet* DataSet) {
    const double diferido = Zero(DataSet->FieldByName("ICMS_DIFERIDO")->Value());
    if (diferido > 100 || diferido < 0) {
        Application->MessageBox(diferido > 100 ? TextosItensNota::kDiferidoMaior
                                               : TextosItensNota::kDiferidoMenor,
                                TextosItensNota::kTitulo, MB_ICONERROR);
        rtl::Abort();
    }
}

void TItensNotaEntrada::Q_ItemNotaServicoBeforePost(db::TDataSet* DataSet) {
    validaNcm(DataSet->FieldByName("NCM")->AsString());
    // Needed because both statements for described items read the COFINS situation from its own
    // field. Without the copy the two taxes could be stored with different situations.
    DataSet->FieldByName("SITUACAO_TRIBUTARIA_COFINS")
        ->SetValue(DataSet->FieldByName("SITUACAO_TRIBUTARIA_PIS")->Value());
    VerificaDiferido(DataSet);
}

void TItensNotaEntrada::Q_ItemEspecieNotaBeforePost(db::TDataSet* DataSet) {
    validaNcm(DataSet->FieldByName("NCM")->AsString());
    VerificaDiferido(DataSet);
    // A species item must have an operation code. The form is read from its slot and not created,
    // so a post made without a form is still refused, only without moving the focus.
    if (DataSet->FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull()) {
        IFormItemNota* form = formasItem_[static_cast<int>(TTipoFormItem::Especie)];
        Erro(TextosItensNota::kSemCfop);
        if (form)
            if (auto* c = dynamic_cast<TWinControl*>(form->Form().FindComponent("DBEdit18")))
                FocaControle(c);
        rtl::Abort();
    }
}

void TItensNotaEntrada::Q_ItemEspecieNotaAfterPost(db::TDataSet* DataSet) {
    // Written inside the item form's save transaction; the package's own COMMIT would end that transaction
    // halfway through the save, so the block runs without it and the form's save commits both.
    DataSet->ApplyUpdates();
    // Comes after ApplyUpdates so that the package finds the row already written when it generates
    // the note's summarised taxes.
    Executa(
        "begin DURNA_MAT.pkg_tributacao_entrada.gera_tributacao_resumida("
        "p_sequencial_nota_entrada => :p_sequencial_nota_entrada); end;",
        {{"p_sequencial_nota_entrada", nota_.Cabecalho()->FieldByName("sequencial_nota_entrada")->Value()}});
}

// The returned item's counterpart of the supply checks: operation code, deferred percentage,
// credit codes, then tax situations, with the product key and the NCM at the end. It does not
// create a form; without one the validators get null controls.
void TItensNotaEntrada::Q_Item_DevolucaoBeforePost(db::TDataSet* DataSet) {
    auto campo = [DataSet](const char* nome) { return DataSet->FieldByName(nome); };
    IFormItemNota* form = formasItem_[static_cast<int>(TTipoFormItem::Devolucao)];
    auto controle = [form](const char* nome) -> TComponent* {
        return form ? form->Form().FindComponent(nome) : nullptr;
    };
    auto edit = [&](const char* nome) { return dynamic_cast<TCustomEdit*>(controle(nome)); };
    const double cfop = Zero(campo("codigo_natureza_operacao")->Value());
    if (!ValidaCFOPEntrada(cfop))
        rtl::Abort();
    VerificaDiferido(DataSet);
    if (!ValidaBaseCreditoCFOP(dynamic_cast<TControl*>(controle("DBText14")), cfop,
                               Zero(campo("CODIGO_BASE_CREDITO")->Value())) ||
        !ValidaTipoCreditoCFOP(dynamic_cast<TControl*>(controle("DBText15")), cfop,
                               Zero(campo("CODIGO_TIPO_CREDITO")->Value())))
        rtl::Abort();
    // The same validators as for supply items, but with this form's control names and with the
    // ICMS situation in SITUACAO_TRIBUTARIA_ICMS. The names must match the form's components: one
    // that is not found or is not an edit is passed as null.
    if (!ValidaCSTICMS(campo("SITUACAO_TRIBUTARIA_ICMS")->AsString(), true, edit("DBEdtAliquotaICMS"),
                       nota_.FlagsNota().vnotaTransferenciaICMS, edit("DBEdtValorICMS"), nullptr, "",
                       nota_.FlagsNota().V_PossuiRegimeEspecial) ||
        !ValidaCSTIPI(campo("SITUACAO_TRIBUTARIA_IPI")->AsString(), true, edit("DBEdtAliquotaIPI"),
                      edit("DBEdtValorImpostoIPI"), nullptr) ||
        !ValidaCSTPisCofins(campo("SITUACAO_TRIBUTARIA_PIS")->AsString(), true, edit("DBEdit53"),
                            edit("DBEdit56"), edit("DBEdit54"), edit("DBEdit57"), nullptr, nullptr))
        rtl::Abort();
    // The row is edited by product code but the UPDATE writes SEQUENCIAL_PRODUTO, so the key is
    // looked up again on every post. Without this a changed code would be stored with the previous
    // product's key.
    campo("sequencial_produto")
        ->SetValue(BuscaValor("DURNA_VEN.Produto", "Sequencial_Produto", "Codigo_Produto", "",
                              campo("codigo_produto")->Value()));
    validaNcm(campo("NCM")->AsString());
}

// Sends the posted row to the database at once. The note's values are not touched here;
// b_modifica_item_devolucaoClick recalculates them after the form returns.
void TItensNotaEntrada::Q_Item_DevolucaoAfterPost(db::TDataSet* DataSet) {
    DataSet->ApplyUpdates();
}
