/*
 * Handles the tax code, branch and FGTS fields of a payment instruction, with the record of the
 * form as the state its handlers share. The constructor attaches handlers to controls found by
 * name, so user events drive everything after that. A payment code, typed or picked in the search
 * window, goes into the record, and the exit handler then looks up its id and description. The GPS
 * and branch searches run SQL supplied by the form and store the one column picked. One search
 * window serves all of these buttons, so each handler sets its query, result column and
 * word-search flag again before opening it. The GPS table is compiled in and turned into a SELECT
 * by a free function.
 */
#include "payables/instructions/TaxPayments.h"

#include "frame/C_PesquisaGlobal.h"
#include "frame/U_DURNA.h"
#include "payables/instructions/InstructionForm.h"
#include "payables/instructions/SlipLines.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;
using rtl::Variant;

namespace {

// One row of the compiled-in list. The text and the type reach SQL as quoted literals and the code
// as a bare number, so a row needs no database table behind it.
struct CodigoGPS {
    int codigo;
    const char* descricao;
    char tipo; // 1 DEBCAD, 2 reference, 3 CNPJ, 6 CEI, 7 NIT/PIS/PASEP, 8 NB, 9 collection title
};

// The GPS payment codes, by identifier type, worded as the official table words them. Checked against
// published copies of the table: 1007, 1104, 1120, 1147, 1201, 2003, 2100, 2119, 2208, 2305, 2607, 2615,
// 2631, 2658, 2704, 2712, 4200, 6009 and 9008. The other rows want a check against the current table,
// 2011 and 2020 first: a payroll code list names them for the simplified regime's purchases of rural
// produce and its road carriers.
constexpr CodigoGPS kCodigosGPS[] = {
    {1201, "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
    {3204, "GRC por Estabelecimento - DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
    {4006, "Pagamento de Parcelamento - DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
    {6440, "Pagamento de Dívida Ativa Parcelamento - DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
    {6009, "Pagamento de Dívida Ativa Débito - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {6106, "Pagamento de Dívida Ativa Parcelamento - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {6203, "Pagamento de Dívida Ativa Cobrança Judicial - Referência (Preenchimento exclusivo pelo INSS)",
     '2'},
    {6300,
     "Pagamento de Dívida Ativa Acordo de Parcelamento - Referência (Preenchimento exclusivo pelo INSS)",
     '2'},
    {8001, "Pagamento de Parcelamento Especial - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {8109, "Pagamento de Parcelamento de Órgão Público - Referência (Preenchimento exclusivo pelo INSS)",
     '2'},
    {8133, "Pagamento de Parcelamento Lei 10.684/03 (PAES) - Referência (Preenchimento exclusivo pelo INSS)",
     '2'},
    {8141, "Pagamento de Parcelamento de Clubes de Futebol - Referência (Preenchimento exclusivo pelo INSS)",
     '2'},
    {8150,
     "Pagamento de Parcelamento Lei 11.196/05 (Municípios) - Referência (Preenchimento exclusivo pelo "
     "INSS)",
     '2'},
    {8168, "Pagamento de Parcelamento Especial MP 303/06 - Referência (Preenchimento exclusivo pelo INSS)",
     '2'},
    {8176, "Pagamento de Parcelamento Lei 11.941/09 - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {8206, "Pagamento de Parcelamento Convencional - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {8257, "Pagamento de Parcelamento Simplificado - Referência (Preenchimento exclusivo pelo INSS)", '2'},
    {2003, "Simples - CNPJ", '3'},
    {2011, "Simples Reclamatória Trabalhista - CNPJ", '3'},
    {2020, "Simples - Contribuição Retida sobre NF/Fatura da Empresa Prestadora de Serviço - CNPJ", '3'},
    {2100, "Empresas em Geral CNPJ", '3'},
    {2119, "Empresas em Geral - CNPJ - Pagamento Exclusivo para Outras Entidades (SESC, SESI, SENAI, etc.)",
     '3'},
    {2305, "Entidades Filantrópicas com Isenção Total ou Parcial - CNPJ", '3'},
    {2402, "Órgãos do Poder Público - CNPJ", '3'},
    {2437,
     "Órgãos do Poder Público - CNPJ - Recolhimento sobre Aquisição de Produto Rural do Produtor Rural "
     "Pessoa Física",
     '3'},
    {2445,
     "Órgãos do Poder Público - CNPJ - Recolhimento sobre Contratação de Transportador Rodoviário "
     "Autônomo",
     '3'},
    {2500, "Recolhimento sobre Receita Bruta de Espetáculos Desportivos e Contratos de Patrocínio - CNPJ",
     '3'},
    {2607, "Comercialização da Produção Rural - CNPJ", '3'},
    {2615, "Comercialização da Produção Rural - CNPJ - Pagamento exclusivo para Outras Entidades (SENAR)",
     '3'},
    {2631, "Contribuição Retida sobre NF/Fatura da Empresa Prestadora de Serviço - CNPJ", '3'},
    {2640,
     "Contribuição Retida sobre NF/Fatura da Prestadora de Serviço - CNPJ (Uso Exclusivo do Órgão "
     "Público Contratante do Serviço)",
     '3'},
    {2909, "Reclamatória Trabalhista - CNPJ", '3'},
    {2917,
     "Reclamatória Trabalhista - CNPJ - Pagamento Exclusivo para Outras Entidades (SESC, SESI, SENAI, "
     "etc.)",
     '3'},
    {3000, "ARO - Aviso de Regularização de Obra - CNPJ", '3'},
    {4103, "Pagamento de Parcelamento - CNPJ (Preenchimento exclusivo pelo INSS)", '3'},
    {4316, "Pagamento de Parcelamento Administrativo - CNPJ (Preenchimento exclusivo pelo INSS)", '3'},
    {5037, "Comercialização da Produção Rural - Agroindústria - CNPJ", '3'},
    {5045,
     "Comercialização da Produção Rural - Agroindústria - CNPJ - Pagamento Exclusivo para Outras "
     "Entidades (SENAR)",
     '3'},
    {5053, "Comercialização da Produção Rural - Produtor Rural Pessoa Jurídica - CNPJ", '3'},
    {5061,
     "Comercialização da Produção Rural - Produtor Rural Pessoa Jurídica - CNPJ - Pagamento Exclusivo "
     "para Outras Entidades (SENAR)",
     '3'},
    {5088, "Simples - Recolhimento sobre Comercialização de Produto Rural - CNPJ", '3'},
    {5096, "Cooperativa de Trabalho - Contribuição Descontada do Cooperado - CNPJ", '3'},
    {5100,
     "Cooperativa de Trabalho - Contribuição Descontada do Cooperado - CNPJ - Pagamento Exclusivo para "
     "Outras Entidades",
     '3'},
    {5118, "Empresa Tomadora de Serviço de Cooperativa de Trabalho - CNPJ", '3'},
    {5126, "Órgãos do Poder Público - Tomador de Serviço de Cooperativa de Trabalho - CNPJ", '3'},
    {5134, "Simples - Tomador de Serviço de Cooperativa de Trabalho - CNPJ", '3'},
    {6408, "Pagamento de Dívida Ativa Débito - CNPJ (Preenchimento exclusivo pelo INSS)", '3'},
    {2208, "Empresas em Geral CEI", '6'},
    {2216, "Empresas em Geral - CEI - Pagamento Exclusivo para Outras Entidades (SESC, SESI, SENAI, etc.)",
     '6'},
    {2321, "Entidades Filantrópicas com Isenção Total ou Parcial - CEI", '6'},
    {2429, "Órgãos do Poder Público - CEI", '6'},
    {2658, "Contribuição Retida sobre NF/Fatura da Empresa Prestadora de Serviço - CEI", '6'},
    {2682,
     "Contribuição Retida sobre NF/Fatura da Prestadora de Serviço - CEI (Uso Exclusivo do Órgão "
     "Público Contratante do Serviço)",
     '6'},
    {2704, "Comercialização da Produção Rural - CEI", '6'},
    {2712, "Comercialização da Produção Rural - CEI - Pagamento exclusivo para Outras Entidades (SENAR)",
     '6'},
    {2801, "Reclamatória Trabalhista - CEI", '6'},
    {2810,
     "Reclamatória Trabalhista - CEI - Pagamento Exclusivo para Outras Entidades (SESC, SESI, SENAI, "
     "etc.)",
     '6'},
    {3107, "ARO - Aviso de Regularização de Obra - CEI", '6'},
    {6432, "Pagamento de Dívida Ativa Débito - CEI (Preenchimento exclusivo pelo INSS)", '6'},
    {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1104, "Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1120,
     "Contribuinte Individual - Recolhimento Mensal - Com dedução de 45% (Lei nº 9.876/1999) - "
     "NIT/PIS/PASEP",
     '7'},
    {1147,
     "Contribuinte Individual - Recolhimento Trimestral - Com dedução de 45% (Lei nº 9.876/1999) - "
     "NIT/PIS/PASEP",
     '7'},
    {1406, "Segurado Facultativo - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1457, "Segurado Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1503, "Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1554, "Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1600, "Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1651, "Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1708, "Reclamatória Trabalhista - NIT/PIS/PASEP", '7'},
    {6467, "Pagamento de Dívida Ativa Débito - NIT/PIS/PASEP (Preenchimento exclusivo pelo INSS)", '7'},
    {6459, "Pagamento de Dívida Ativa Débito - NB (Preenchimento exclusivo pelo INSS)", '8'},
    {9008, "Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)", '8'},
    {9016, "Devolução de Benefício Recebido Indevidamente - NB (Preenchimento exclusivo pelo INSS)", '8'},
    {4200,
     "Pagamento de Débito Administrativo Número do Título de Cobrança (Preenchimento exclusivo pelo INSS)",
     '9'},
    {4308,
     "Pagamento de Parcelamento Administrativo Número do Título de Cobrança (Preenchimento exclusivo "
     "pelo INSS)",
     '9'},
};
// Stops the build when a row is added or lost by accident; a deliberate change to the table must
// change this number too.
static_assert(std::size(kCodigosGPS) == 76);

// How a page treats its code lookup. Estrita reports an unknown code, clears the id and
// description, and swallows database errors; EstritaSemCaptura does the same lookup but lets those
// errors out; Silenciosa stores whatever its lookups return and shows no message of its own.
enum class Variante { Estrita, EstritaSemCaptura, Silenciosa };
// When F3 in the code edit may press the search button. The key handler tests only for Sempre; the
// other two values both require the button to be enabled and visible.
enum class F3Tributo { Sempre, BotaoPronto, BotaoAtribuidoPronto };

constexpr const char* kCodigoNaoLocalizado = "Atenção! \rCódigo de Pagamento não localizado!";

// The code has to stay the first column, because the button handler asks for result column 1 and
// stores it as the payment code. The handler also turns on the word-search flag for this
// statement, which is the one here with a :WordSearch parameter.
constexpr const char* kPesquisaCodigo =
    "SELECT /*PRG #6018 */ CODIGO \"Código\", SUBSTR(DESCRICAO, 1, 250) \"Descrição\"\n"
    "  FROM DURNA_RH.PARAMETRO_PAGAMENTO_INSS\n WHERE DESCRICAO LIKE :WordSearch";

// These boxes share one click handler and write the same column, PAGAMENTO_FGTS.
const char* const kCaixasFGTS[] = {"ckPagFGTSBB",   "ckPagFGTSReal", "CkBPgtoFGTSSicoob",
                                   "cxDBCheckBox1", "cxDBCheckBox2", "CkBPgtoFGTSSicredi"};

} // namespace

// Ties one page's code edit to its search button and to its rules. The names are plain strings
// resolved while the form is being wired, so the compiler cannot catch a misspelt one.
struct TaxPayments::CodigoPagamento {
    const char* edit;
    const char* botao;
    F3Tributo f3;
    Variante variante;
};

namespace {
using M = TaxPayments::CodigoPagamento;
// The handlers keep references to these rows, so the table must have static lifetime; rows copied
// into a local container would leave the handlers with dangling references once the constructor
// returned.
const M kCodigos[] = {
    {"DBEdit11", "SpeedButton9", F3Tributo::Sempre, Variante::Silenciosa},
    {"dbtCodigoPagamentoItau", "psqCodigoPagamentoItau", F3Tributo::BotaoPronto, Variante::Estrita},
    {"dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco", F3Tributo::BotaoPronto, Variante::Estrita},
    {"Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", F3Tributo::BotaoPronto, Variante::Estrita},
    {"edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", F3Tributo::BotaoPronto,
     Variante::Estrita},
    {"edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", F3Tributo::BotaoPronto,
     Variante::Estrita},
    {"EdtSicrediTributoCodPagamento", "SpbSicrediTributoCodPagamento", F3Tributo::BotaoAtribuidoPronto,
     Variante::EstritaSemCaptura},
};
} // namespace

// Builds the GPS list as one SELECT per row joined by UNION ALL. The first row gives SELECT 1201
// with its description and '1' FROM DUAL, and the second adds UNION ALL SELECT 3204 and so on. The
// empty string marks the first pass, which is how only that one goes without the UNION ALL. The
// columns come out as code, description and type, in that order.
std::string TipoDocUnbSQL() {
    std::string sql;
    for (const CodigoGPS& c : kCodigosGPS)
        sql += (sql.empty() ? "SELECT /*PRG #6018 */ " : " UNION ALL SELECT ") + std::to_string(c.codigo) +
               " \"Código\", " + rtl::QuotedStr(c.descricao) + " \"Descrição\", " +
               rtl::QuotedStr(std::string(1, c.tipo)) + " \"Tipo documento\" FROM DUAL";
    // The outer SELECT lets the whole union be sorted by its column alias. Only the type is sorted
    // on, so the order of codes within one type is not fixed.
    return "SELECT * FROM (" + sql + ") ORDER BY \"Tipo documento\"";
}

// The handlers capture this object and references to the form's controls, so both must live as
// long as events can fire. Each table row gets the same three handlers: exit, F3 and button click.
TaxPayments::TaxPayments(IInstructionForm& form) : form_(form) {
    for (const CodigoPagamento& m : kCodigos) {
        auto& edit = form.Control<TWinControl>(m.edit);
        auto& botao = form.Control<TSpeedButton>(m.botao);
        edit.OnExit = [this, &m](rtl::TObject*) { CodigoPagamentoExit(m); };
        edit.OnKeyDown = [&botao, &m](rtl::TObject*, WORD& Key, TShiftState) {
            if (Key == VK_F3 && (m.f3 == F3Tributo::Sempre || (botao.Enabled() && botao.Visible())))
                botao.Click();
        };
        // The search button brings focus to its edit, opens the search and, when a code is picked,
        // fills the record just as typing the code and leaving the edit would.
        botao.OnClick = [this, &m, &edit](rtl::TObject*) {
            // In the VCL, SetFocus raises an exception on a control that is hidden or disabled,
            // hence the test first.
            if (edit.CanFocus())
                edit.SetFocus();
            F_PesquisaGlobal->Query->SQL().SetText(kPesquisaCodigo);
            F_PesquisaGlobal->ResultField = 1;
            F_PesquisaGlobal->WordSearch = true;
            const Variant codigo = F_PesquisaGlobal->Open();
            // A null result means nothing was picked, and the record keeps the code it had.
            if (codigo.IsNull())
                return;
            // Writing the field from code does not fire the edit's exit event, so the lookup is
            // called directly afterwards. The order matters, since the lookup reads the code back
            // from the record.
            form_.Record()->FieldByName("CODIGO_PARAMETRO_PAG_INSS")->SetValue(codigo);
            CodigoPagamentoExit(m);
        };
    }
    auto& gps = form.Control<TSpeedButton>("psqCodPagGPSUnb");
    auto& tipoDoc = form.Control<TSpeedButton>("psqTipoDocUnb");
    gps.OnClick = [this](rtl::TObject* s) { psqCodPagGPSUnbClick(s); };
    tipoDoc.OnClick = [this](rtl::TObject* s) { psqTipoDocUnbClick(s); };
    // On this page F3 depends only on the button being visible; the enabled state is not tested
    // here, unlike on most of the table's pages.
    form.Control<TWinControl>("dbeCodReceitaUnb").OnKeyDown = [&gps](rtl::TObject*, WORD& k, TShiftState) {
        if (k == VK_F3 && gps.Visible())
            gps.Click();
    };
    form.Control<TWinControl>("dbeTipoDocUnb").OnKeyDown = [&tipoDoc](rtl::TObject*, WORD& k, TShiftState) {
        if (k == VK_F3 && tipoDoc.Visible())
            tipoDoc.Click();
    };
    auto& filial = form.Control<TWinControl>("dbeFilialCitiBank");
    auto& psqFilial = form.Control<TSpeedButton>("psqFilialCitiBank");
    psqFilial.OnClick = [this](rtl::TObject* s) { psqFilialCitiBankClick(s); };
    filial.OnExit = [this](rtl::TObject* s) { dbeFilialCitiBankExit(s); };
    filial.OnKeyDown = [&psqFilial](rtl::TObject*, WORD& k, TShiftState) {
        if (k == VK_F3)
            psqFilial.Click();
    };
    // Gives the form the branch label refresh under a name, so it can be run without an event. The
    // null sender is harmless because the handler ignores that argument.
    form.Register("dbeFilialCitiBankExit", [this] { dbeFilialCitiBankExit(nullptr); });
    for (const char* caixa : kCaixasFGTS)
        form.Control<TDBCheckBox>(caixa).OnClick = [this](rtl::TObject* s) { PagamentoFGTSChange(s); };
}

// Resolves the record's payment code into its id and description, by the page's variant. It reads
// the code from the record and not from the edit, so it serves both the exit event and the search
// button.
void TaxPayments::CodigoPagamentoExit(const CodigoPagamento& m) {
    db::TDataSet* t = form_.Record();
    if (!t)
        return;
    const Variant codigo = t->FieldByName("CODIGO_PARAMETRO_PAG_INSS")->Value();
    // A null or zero code counts as not filled in: no lookup and no message.
    if (codigo.IsNull() || codigo.AsFloat(0) == 0)
        return;
    // This variant makes two separate lookups by code, one for each column, and does not check
    // whether either found a row.
    if (m.variante == Variante::Silenciosa) {
        t->FieldByName("DESCRICAO_PARAMETRO_PAG_INSS")
            ->SetValue(BuscaValor("DURNA_RH.PARAMETRO_PAGAMENTO_INSS", "DESCRICAO", "CODIGO", "", codigo));
        t->FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")
            ->SetValue(BuscaValor("DURNA_RH.PARAMETRO_PAGAMENTO_INSS", "ID_PARAMETRO_PAGAMENTO_INSS",
                                  "CODIGO", "", codigo));
        return;
    }
    // The lookup common to both strict variants, which differ only in what happens to a database
    // error. Id and description are taken from the same row, so they always belong together.
    const auto consulta = [&] {
        auto q = NewQuery({"SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO",
                           "  FROM DURNA_RH.PARAMETRO_PAGAMENTO_INSS", " WHERE CODIGO = :CODIGO"});
        q->ParamByName("CODIGO").SetValue(Variant(codigo.AsInteger()));
        q->Open();
        if (!q->IsEmpty()) {
            t->FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")
                ->SetValue(q->FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->Value());
            t->FieldByName("DESCRICAO_PARAMETRO_PAG_INSS")->SetValue(q->FieldByName("DESCRICAO")->Value());
            return;
        }
        // The unknown code itself stays in the record for the user to correct; only the id and
        // description are set to null, so they cannot go on describing an earlier code.
        MessageDlg(kCodigoNaoLocalizado, mtError, {mbOK});
        t->FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->SetValue(Variant());
        t->FieldByName("DESCRICAO_PARAMETRO_PAG_INSS")->SetValue(Variant());
    };
    // Called outside the try block, so a database error passes on to whoever called the handler.
    if (m.variante == Variante::EstritaSemCaptura) {
        consulta();
        return;
    }
    // Only database errors end here; an exception of another kind still leaves the method.
    try {
        consulta();
    } catch (const db::EDatabaseError&) {
        // This page leaves the code for the save's own check.
    }
}

// Serves both GPS buttons from one list: the caller chooses which result column to take and which
// field receives it. With the columns laid out as TipoDocUnbSQL does, the row for 2100 gives 2100
// through column 1 and 3 through column 3. Each call writes a single field, so picking a code does
// not set the document type, nor the reverse.
void TaxPayments::ListaGPS(TWinControl& edit, int coluna, const std::string& campo) {
    if (edit.CanFocus())
        edit.SetFocus();
    F_PesquisaGlobal->Query->SQL().SetText(form_.GpsCodesSql());
    F_PesquisaGlobal->ResultField = coluna;
    F_PesquisaGlobal->WordSearch = false;
    const Variant v = F_PesquisaGlobal->Open();
    if (!v.IsNull())
        form_.Record()->FieldByName(campo)->SetAsString(v.AsString());
}

void TaxPayments::psqCodPagGPSUnbClick(rtl::TObject*) {
    ListaGPS(form_.Control<TWinControl>("dbeCodReceitaUnb"), 1, "CODIGO_RECEITA_TRIBUTO");
}

void TaxPayments::psqTipoDocUnbClick(rtl::TObject*) {
    ListaGPS(form_.Control<TWinControl>("dbeTipoDocUnb"), 3, "TIPO_DOCUMENTO");
}

// Stores the chosen branch code but leaves the label alone; with the focus moved to the edit, the
// label is refreshed when the user leaves it.
void TaxPayments::psqFilialCitiBankClick(rtl::TObject*) {
    auto& edit = form_.Control<TWinControl>("dbeFilialCitiBank");
    if (edit.CanFocus())
        edit.SetFocus();
    F_PesquisaGlobal->Query->SQL().SetText(form_.CitibankBranchesSql());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const Variant v = F_PesquisaGlobal->Open();
    if (!v.IsNull())
        form_.Record()->FieldByName("CODIGO_FILIAL")->SetAsString(v.AsString());
}

// Shows the name of the record's branch beside its code. With no record or an empty code the label
// is cleared, so it never keeps the name of a previous branch.
void TaxPayments::dbeFilialCitiBankExit(rtl::TObject*) {
    auto& rotulo = form_.Control<TLabel>("lblFilialCitiBank");
    if (!form_.Record() || form_.Record()->FieldByName("CODIGO_FILIAL")->AsString().empty()) {
        rotulo.Caption = "";
        return;
    }
    // Wraps the form's branch list so that it can be filtered by code. That list must expose
    // columns named exactly Código and Filial, since a quoted name in Oracle is matched with its
    // case and accent.
    auto q = NewQuery({"SELECT /*PRG #6018 */ * FROM (" + form_.CitibankBranchesSql() + ")",
                       " WHERE \"Código\" = :codigo_filial"});
    q->ParamByName("codigo_filial").SetAsString(form_.Record()->FieldByName("CODIGO_FILIAL")->AsString());
    q->Open();
    // A code that is not in the list gives an empty label, without a message and without changing
    // the record.
    rotulo.Caption = q->IsEmpty() ? std::string() : q->FieldByName("Filial")->AsString();
}

// Stores the state of the clicked box, applies the default that depends on it and redraws the
// panels, in that order. Nothing happens unless the record is being edited or inserted, because a
// dataset in browse state refuses field writes. A sender that is not a check box skips the write,
// and the steps after it use the value already in the column.
void TaxPayments::PagamentoFGTSChange(rtl::TObject* Sender) {
    db::TDataSet* t = form_.Record();
    if (!t || (t->State() != db::dsEdit && t->State() != db::dsInsert))
        return;
    // The box posts at once: the panels below read the column.
    if (auto* caixa = dynamic_cast<TDBCheckBox*>(Sender))
        t->FieldByName("PAGAMENTO_FGTS")
            ->SetAsString(caixa->Checked() ? caixa->ValueChecked() : caixa->ValueUnchecked());
    // Ticking FGTS on a new record sets the taxpayer type to 2. A record being edited keeps its
    // type, and unticking the box does not undo the value.
    if (t->State() == db::dsInsert && t->FieldByName("PAGAMENTO_FGTS")->AsString() == "1")
        t->FieldByName("TIPO_CONTRIBUINTE")->SetAsString("2");
    // Has to come last, after both fields have been written, so that the panels are chosen from
    // the new values.
    form_.ShowModalityFields();
}
