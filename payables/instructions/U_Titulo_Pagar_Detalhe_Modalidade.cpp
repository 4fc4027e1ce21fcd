/*
 * Runs the form that edits one payment instruction of a payable title. CriaFormularioModalidade
 * builds it and hands over the title and instruction datasets, Editor sets two flags, and FormShow
 * then binds the controls, fills defaults and locks what may not be edited, so the datasets and
 * flags must be in place before showing. The bank code of the row picks the page, and its modality
 * picks the controls through rule tables kept elsewhere. Those tables and the helper objects reach
 * the form's actions by name through Rotinas. Saving passes through the checks of B_GravaClick and
 * Grava, and closing compares the row with the snapshot taken at the end of FormShow.
 */
#include "payables/instructions/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Controles.h"
#include "payables/instructions/BankPageRules.h"
#include "payables/instructions/BarCodeReader.h"
#include "payables/instructions/LaunchForms.h"
#include "payables/instructions/ListBankPages.h"
#include "payables/instructions/PagForLaunchForms.h"
#include "payables/instructions/PixKeys.h"
#include "payables/instructions/SlipLines.h"
#include "payables/instructions/SlipPages.h"
#include "payables/instructions/SupplierAccount.h"
#include "payables/instructions/TaxPayments.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

using namespace vcl;

// The single instance of the form. TitleInstructionForm fills it on construction and frees it on
// destruction, so it is null outside that lifetime.
TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

namespace {

// The bank pages in the order their tabs are set; 237 has two, by layout.
struct PaginaBanco {
    const char* pagina;
    int banco;
    int cnab240; // -1 any layout, 0 not "CNAB 240", 1 "CNAB 240"
};
constexpr PaginaBanco kPaginas[] = {
    {"TabBrasil", 1, -1},     {"TabSantander", 33, -1},       {"tabBanrisul", 41, -1},
    {"TabBradesco", 237, 0},  {"TabBradescoCNAB240", 237, 1}, {"TabItau", 341, -1},
    {"TabReal", 356, -1},     {"TabHSBC", 399, -1},           {"TabUnibanco", 409, -1},
    {"TabCitibank", 745, -1}, {"tabSofisa", 637, -1},         {"TbSSicoob", 756, -1},
    {"tabSafra", 422, -1},    {"TabSicredi", 748, -1},
};

// Banks whose page depends on the four lookup queries keyed by bank code. MostraTabBanco reopens
// those queries for these banks alone.
bool ListaDoBanco(int banco) {
    return banco == 41 || banco == 422 || banco == 637 || banco == 748 || banco == 756;
}

// The panels that show a bank's favoured name and its favoured data (document and person type).
struct FavorecidoDoBanco {
    int banco;
    int cnab240;
    // Both names are the same where one container shows the name and the document together, as for
    // bank 41.
    const char *nome, *dados;
};
// Bank 748 has a page but no row here, so the last step of PadroesFavorecido leaves its favoured
// columns as they are.
constexpr FavorecidoDoBanco kFavorecidos[] = {
    {341, -1, "pnlFavorecidoItau", "pnlDadosFavorecidoItau"},
    {237, 0, "TabBradesco", "TabBradesco"},
    {237, 1, "pnlDadosFavorecidoBradesco", "pnlDadosFavorecidoBradesco"},
    {1, -1, "pnlFavorecidoBB", "pnlDadosFavorecidoBB"},
    {33, -1, "pnlFavorecidoSantander", "pnlDadosFavorecidoSantander"},
    {41, -1, "PnlBanrisulFavorecido", "PnlBanrisulFavorecido"},
    {422, -1, "PnlSafraFavorecido", "PnlSafraFavorecido"},
    {356, -1, "pnlFavorecidoReal", "pnlDadosFavorecidoReal"},
    {409, -1, "pnlFavorecidoUnb", "pnlDadosFavorecidoUnb"},
    {745, -1, "pnlFavorecidoCtb", "pnlDadosFavorecidoCtb"},
    {399, -1, "TabHSBC", "TabHSBC"},
    {637, -1, "pnlSofisaFavorecido", "pnlSofisaFavorecido"},
    {756, -1, "PnlFavorecidoCPF_CNPJSicoob", "PnlFavorecidoCPF_CNPJSicoob"},
};

// One visible entry is enough for the supplier's name to be proposed on an insert. The list mixes
// panels with whole tabs, which Visivel judges differently.
const char* const kPadraoNome[] = {"pnlFavorecidoBradesco",
                                   "pnlFavorecidoBB",
                                   "pnlFavorecidoReal",
                                   "pnlFavorecidoSantander",
                                   "pnlFavorecidoUnb",
                                   "pnlFavorecidoCtb",
                                   "TabBradesco",
                                   "TabBradescoCNAB240",
                                   "TabHSBC",
                                   "PnlFavorecidoSicoob"};
// The same test for the supplier's document and person type. It is a separate list because a page
// can show the name without the document, or the reverse.
const char* const kPadraoDados[] = {"TabHSBC",
                                    "TabBradesco",
                                    "pnlDadosFavorecidoBB",
                                    "pnlDadosFavorecidoReal",
                                    "pnlDadosFavorecidoUnb",
                                    "pnlDadosFavorecidoCtb",
                                    "pnlFavorecidoSantander",
                                    "pnlFavorecidoBradesco",
                                    "PnlFavorecidoCPF_CNPJSicoob"};

// FormShow empties these at each showing through an unchecked cast, so each name must exist on the
// form as an edit.
const char* const kEditsCodigoBarra[] = {"ed_Codigo_Barra", "edtCodBarHSBC",      "edtCodBarBB",
                                         "edtCodBarReal",   "edtCodBarUnb",       "edtCodBarCtb",
                                         "edtCodBarItau",   "edtCodBarSantander", "edtCodBarBradesco"};
// FormShow sets these back to their first option, also through an unchecked cast, so a name that
// leaves the form must leave this list as well.
const char* const kEscolhasLeiaute[] = {"rg_Linha_Barra",
                                        "rgTipoLayoutHSBC",
                                        "rgTipoLayoutBB",
                                        "rgTipoLayoutReal",
                                        "rgTipoLayoutUnb",
                                        "rgTipoLayoutCtb",
                                        "rgTipoLayoutItau",
                                        "rgTipoLayoutSantander",
                                        "rgTipoLayoutBradesco",
                                        "RdGTipoLayoutSicoob",
                                        "RdGTipoLayoutTributosSicoob",
                                        "rgTipoLayoutSantanderCtaTriComCodigoBarra",
                                        "rgTipoLayoutBradescoCtaTriComCodigoBarra"};

// The receiving-account columns of the instruction and the supplier's columns they default from.
constexpr std::pair<const char*, const char*> kContaFornecedor[] = {
    {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO"},
    {"CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR"},
    {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE"},
    {"CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA"},
    {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA"},
};

// Columns a title with a favoured party keeps as the favoured account gives them.
const char* const kColunasFavorecido[] = {"CODIGO_BANCO_FORNECEDOR",   "CODIGO_AGENCIA_FORNECEDOR",
                                          "DIGITO_AGENCIA_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
                                          "RAZAO_SOCIAL_FAVORECIDO",   "CONTA_CORRENTE_FORNECEDOR",
                                          "CNPJ_CPF_FAVORECIDO"};
// Bank search buttons that FormShow disables for a title with a favoured party. Names not found on
// the form are skipped there.
const char* const kPesquisasBanco[] = {
    "SpeedButton29", "SpeedButton2", "SpeedButton8",  "psqBancoBB1",        "psqBancoReal1",
    "psqBancoUnb1",  "psqBancoCtb1", "psqBancoItau1", "psqBancoSantander1", "psqBancoBradesco"};

} // namespace

// Builds the form in dependency order: the resource creates the components, then events are bound,
// helpers are created and the combos are filled. No dataset is available yet, because the owner
// assigns them after construction; data work belongs in FormShow.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(rtl::TComponent* AOwner)
    : TF_DetailGrid2(AOwner) {
    // Has to come first, as the rest of the constructor uses the component fields and
    // FindComponent.
    ReadFormResource(*this, TF_Titulo_Pagar_Detalhe_Modalidade_Components::kResourceName,
                     TF_Titulo_Pagar_Detalhe_Modalidade_Components::Fields());
    vcl::BindHandlers(
        *this,
        {
            {&TF_Titulo_Pagar_Detalhe_Modalidade::OnCreate, &TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate},
            {&TF_Titulo_Pagar_Detalhe_Modalidade::OnShow, &TF_Titulo_Pagar_Detalhe_Modalidade::FormShow},
            {&TF_Titulo_Pagar_Detalhe_Modalidade::OnClose, &TF_Titulo_Pagar_Detalhe_Modalidade::FormClose},
            {"B_Grava", &vcl::TSpeedButton::OnClick, &TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick},
        });
    // A page picked by hand goes through the same rules as a modality change, so the controls
    // shown keep matching the row.
    PageControl1->OnChange = [this](rtl::TObject*) { MostraCamposModalidade(); };
    vcl::BindHandlers(*this, {
                                 {"Q_Grid", &db::TQuery::BeforeInsert,
                                  &TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridBeforeInsert},
                             });
    // The modality combos change only by mouse.
    for (TDBComboBox* combo : {DBComboBox1, DBComboBox2, dbFormaLancamento}) {
        // Both events are needed: key-down catches keys that yield no character, such as the
        // arrows, and key-press catches the typed characters.
        combo->OnKeyDown = [this](rtl::TObject* s, WORD& k, TShiftState sh) { DescartaTecla(s, k, sh); };
        combo->OnKeyPress = [this](rtl::TObject* s, char32_t& k) { DescartaCaractere(s, k); };
    }
    // Rotinas maps a name to an action, which lets the rule tables and helpers trigger form
    // behaviour without knowing the form class. A name registered later replaces the earlier
    // entry.
    Rotinas["LimpaInstrucao"] = [this] { Edit1->Text = ""; };
    // The helpers are built on a reference to this form and belong to it, so they must not be used
    // after it is gone.
    ContaFornecedor = std::make_unique<SupplierAccount>(*this);
    ChavesPix = std::make_unique<PixKeys>(*this);
    Tributos = std::make_unique<TaxPayments>(*this);
    LeitorCodBar = std::make_unique<BarCodeReader>(*this);
    slipPages_ = std::make_unique<SlipPages>(*this);
    Rotinas["CarregaCamposBoleto"] = [this] { CarregaCamposBoleto(); };
    Rotinas["SetaValorCampoBoleto"] = [this] { SetaValorCampoBoleto(true); };
    Rotinas["ModoCodigoBarras"] = [this] { AjustaCamposContasTributos("B"); };
    // Each fixed-list bank's drop-down lists its launch forms; a choice stores its code and writes.
    for (const LaunchBank& banco : FormasLancamento()) {
        auto* combo = static_cast<TDBComboBox*>(FindComponent(banco.Combo));
        for (const std::string& texto : TextosFormaLancamento(banco))
            combo->Items->Add(texto);
        // The handler holds a reference to the table entry, not a copy, so the table must outlive
        // the form. The choice is applied first because MostraCamposModalidade reads the modality
        // back from the row.
        combo->OnChange = [this, &banco](rtl::TObject*) {
            AplicaFormaLancamento(*this, banco);
            MostraCamposModalidade();
        };
    }
    Rotinas["FormaLancamentoBB"] = [this] { SetaModalidadeBB(); };
    for (const PagForItem& i : FormasLancamentoPagFor())
        DBComboBox1->Items->Add(i.Texto);
    for (const HsbcItem& i : FormasLancamentoHSBC())
        DBComboBox2->Items->Add(i.Texto);
    DBComboBox1->OnChange = [this](rtl::TObject*) { AplicaFormaLancamentoPagFor(*this); };
    DBComboBox2->OnChange = [this](rtl::TObject*) { AplicaFormaLancamentoHSBC(*this); };
    LigaEscolhasDocTed(*this);
    // List banks pick their modality in a lookup combo, so nothing is added to its items here; the
    // handler again refers to the table entry, which must stay alive.
    for (const ListBank& banco : BancosDeLista())
        static_cast<TDBLookupComboBox*>(FindComponent(banco.Modalidade))->OnChange =
            [this, &banco](rtl::TObject*) { ModalidadeBancoListaChange(*this, banco); };
    // Banks 41 and 422 share one handler and are told apart by the code passed to it.
    rgpBanrisulCamaraCompensacao->OnClick = [this](rtl::TObject*) { CamaraCompensacaoClick(*this, 41); };
    static_cast<TControl*>(FindComponent("rgpSafraCamaraCompensacao"))->OnClick = [this](rtl::TObject*) {
        CamaraCompensacaoClick(*this, 422);
    };
}

// Defaulted here, where the helper headers are included, because destroying a unique_ptr needs the
// complete type it points to.
TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() = default;

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate(rtl::TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    SQL_TipoDocUnb = TipoDocUnbSQL();
    SQL_FilialCitiBank = FilialCitiBankSQL();
    SQL_Boleto = CampoBoletoSQL();
}

// Gives the data-aware controls their sources at each showing. Two named controls go to the title
// row; a control with a field name but no source yet goes to the instruction row. Sources that are
// already set are kept, so a control meant for another dataset must have its source before the
// sweep reaches it.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaDados() {
    // The title's own columns on these pages are the title row's, the rest the instruction's.
    auto* titulo = static_cast<db::TDataSource*>(FindComponent("DS_TituloPagar"));
    titulo->SetDataSet(TituloPagar);
    for (const char* nome : {"edtObservacaoPagFor", "AdrockRadioGroup4"})
        dynamic_cast<TDataAware*>(FindComponent(nome))->DataSource = titulo;
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* c = dynamic_cast<TDataAware*>(Components(i));
        if (c && !c->DataField().empty() && !c->DataSource())
            c->DataSource = DS_Titulo_Modalidade;
    }
}

// Returns a copy of the registered routine, or an empty function when the name is not registered.
// The caller must test the result, since calling an empty std::function throws.
std::function<void()> TF_Titulo_Pagar_Detalhe_Modalidade::SlipFieldCopy() const {
    const auto it = Rotinas.find("SetaValorCampoBoleto");
    return it == Rotinas.end() ? std::function<void()>() : it->second;
}

// The CanFocus test matters because the control may sit on a hidden page or be disabled, and VCL
// raises an exception when such a control is given the focus.
void TF_Titulo_Pagar_Detalhe_Modalidade::FocusValue() {
    if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FocusModality() {
    if (DBComboBox1->CanFocus())
        DBComboBox1->SetFocus();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::RegistroAberto() const {
    return MainTable && MainTable->Active();
}

// Gives -1 when no row is open or the column has no bank. No page or favoured entry uses -1, so
// such a row matches nothing.
int TF_Titulo_Pagar_Detalhe_Modalidade::Banco() const {
    if (!RegistroAberto())
        return -1;
    return static_cast<int>(MainTable->FieldByName("CODIGO_BANCO_MODALIDADE")->Value().AsInteger(-1));
}

// Without a title dataset the result is an empty variant, so callers can read title columns
// without testing for the title first.
rtl::Variant TF_Titulo_Pagar_Detalhe_Modalidade::Titulo(const std::string& campo) const {
    return TituloPagar ? TituloPagar->FieldByName(campo)->Value() : rtl::Variant();
}

// True only for a new row. Most defaults depend on it, so that opening a stored instruction does
// not replace what was saved.
bool TF_Titulo_Pagar_Detalhe_Modalidade::Inserindo() const {
    return RegistroAberto() && MainTable->State() == db::dsInsert;
}

// Reads the row directly, as Atribui does, so the callers must have checked RegistroAberto
// beforehand.
bool TF_Titulo_Pagar_Detalhe_Modalidade::Vazio(const std::string& campo) const {
    return MainTable->FieldByName(campo)->Value().AsString().empty();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Atribui(const std::string& campo, const rtl::Variant& valor) {
    MainTable->FieldByName(campo)->SetValue(valor);
}

// A tab counts when its tab shows, a panel by its own Visible.
bool TF_Titulo_Pagar_Detalhe_Modalidade::Visivel(const std::string& nome) const {
    // An unknown name gives false, since both casts of a null component yield null. A misspelt
    // panel name therefore counts as hidden instead of failing.
    rtl::TComponent* c = FindComponent(nome);
    if (auto* sheet = dynamic_cast<TTabSheet*>(c))
        return sheet->TabVisible;
    auto* control = dynamic_cast<TControl*>(c);
    return control && control->Visible;
}

// A name without a routine is silently ignored, so rules may name actions that nobody has
// registered.
void TF_Titulo_Pagar_Detalhe_Modalidade::Executa(const std::string& rotina) {
    auto it = Rotinas.find(rotina);
    if (it != Rotinas.end() && it->second)
        it->second();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Register(const std::string& rotina, std::function<void()> acao) {
    Rotinas[rotina] = std::move(acao);
}

// Shows the page that fits the row's bank and layout and hides the others, then refreshes the
// lookups and the controls. Call it again whenever the bank or the layout changes.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
    const int banco = Banco();
    const bool cnab240 = leiaute_pagfor == "CNAB 240";
    for (const auto& p : kPaginas) {
        auto* sheet = static_cast<TTabSheet*>(FindComponent(p.pagina));
        // Layout -1 accepts anything; otherwise the flag must agree with the current layout. With
        // bank 237 and "CNAB 240", the entry with 0 gives false against true and hides
        // TabBradesco, while the entry with 1 gives true against true and shows
        // TabBradescoCNAB240.
        sheet->TabVisible = banco == p.banco && (p.cnab240 < 0 || (p.cnab240 == 1) == cnab240);
        // A bank chosen after all pages were hidden brings its page to the front.
        if (sheet->TabVisible && (!PageControl1->ActivePage() || !PageControl1->ActivePage()->TabVisible))
            PageControl1->ActivePage = sheet;
    }
    V_ModalidadePagamento.clear();
    // Without an open row the bank is -1, which is not a list bank, so the queries below are
    // reached only when MainTable can be read.
    if (ListaDoBanco(banco))
        AbreConsultasBanco();
    MostraCamposModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreConsultasBanco() {
    for (db::TQuery* q :
         {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto}) {
        // The queries are closed first so that reopening fetches rows for the new bank code
        // instead of keeping the previous bank's result.
        q->Close();
        q->ParamByName("codigo_banco").SetValue(MainTable->FieldByName("CODIGO_BANCO_MODALIDADE")->Value());
        q->Open();
    }
}

// Applies the rules of the current bank and modality to the controls and columns, then fills the
// favoured-party defaults. It runs on opening, on a page change and on a modality choice, so
// whatever it does must bear repetition.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraCamposModalidade() {
    // Both start hidden, even when no row is open, so nothing left from the previous modality
    // stays on screen.
    TabPix->TabVisible = false;
    pnlObservacao->Visible = false;
    if (!RegistroAberto())
        return;
    const int banco = Banco();
    // A bank with a rule table is handled by it; the list-bank branch is tried only when there is
    // none.
    if (const BankTable* tabela = TabelaDoBanco(banco, leiaute_pagfor == "CNAB 240")) {
        ModalityContext ctx;
        ctx.Modalidade = MainTable->FieldByName("MODALIDADE_PAGAMENTO")->AsString();
        ctx.Fgts = MainTable->FieldByName("PAGAMENTO_FGTS")->Value().AsInteger(0) == 1;
        ctx.SemFavorecido = Titulo("CODIGO_FAVORECIDO").AsInteger(0) == 0;
        // The combo text wins because it may be newer than the row; the stored description serves
        // when the combo is blank.
        ctx.Texto = dbFormaLancamentoSantander->Text();
        if (ctx.Texto.empty())
            ctx.Texto = MainTable->FieldByName("DESCRICAO_MODALIDADE")->AsString();
        RuleActions acoes{[this](const std::string& r) { Executa(r); },
                          [this](const ColumnWrite& w) {
                              // Writes marked SoInsercao are dropped on a stored row. The same
                              // rule can thus propose a value on an insert and leave it alone on
                              // an edit.
                              if (!w.SoInsercao || Inserindo())
                                  Atribui(w.Coluna, w.Valor);
                          }};
        AplicaModalidade(*tabela, ctx, *this, acoes);
    } else if (const ListBank* lista = BancoDeLista(banco)) {
        MostraCamposBancoLista(*this, *lista);
        InicializaCamposBancoLista(*this, *lista);
    }
    // Must follow the rules above, because it decides by which panels they left visible.
    PadroesFavorecido();
}

// Fills the favoured party, payer and drawer columns in numbered steps whose order matters: later
// steps copy or overwrite what earlier ones wrote. Steps 2 and 4 also run on a stored row, but
// fill only what is empty.
void TF_Titulo_Pagar_Detalhe_Modalidade::PadroesFavorecido() {
    const bool inserindo = Inserindo();
    const auto algum = [this](const auto& nomes) {
        return std::any_of(std::begin(nomes), std::end(nomes), [this](const char* n) { return Visivel(n); });
    };
    // 1. The supplier's name for a new favoured party.
    if (inserindo && Vazio("RAZAO_SOCIAL_FAVORECIDO") && algum(kPadraoNome))
        Atribui("RAZAO_SOCIAL_FAVORECIDO", Titulo("RAZAO_SOCIAL_FORNECEDOR"));
    const bool itau = Visivel("pnlFavorecidoItau");
    // 2. Itaú's payer is the paying company, its drawer the favoured party.
    if (itau) {
        Q_EmpresaLocal->Close();
        Q_EmpresaLocal->ParamByName("codigo_empresa").SetValue(Titulo("CODIGO_EMPRESA_LOCAL"));
        Q_EmpresaLocal->Open();
        if (Vazio("RAZAO_SOCIAL_SACADOR"))
            Atribui("RAZAO_SOCIAL_SACADOR", MainTable->FieldByName("RAZAO_SOCIAL_FAVORECIDO")->Value());
        // The name alone decides for all three payer columns: if it is already filled, the person
        // type and document are not touched either.
        if (!Q_EmpresaLocal->IsEmpty() && Vazio("RAZAO_SOCIAL_PAGADOR")) {
            Atribui("RAZAO_SOCIAL_PAGADOR", Q_EmpresaLocal->FieldByName("RAZAO_SOCIAL")->Value());
            Atribui("TIPO_PESSOA_PAGADOR", Q_EmpresaLocal->FieldByName("TIPO_PESSOA")->Value());
            Atribui("CNPJ_CPF_PAGADOR", Q_EmpresaLocal->FieldByName("CGC")->Value());
        }
    }
    // 3. The supplier's document.
    if (inserindo && Vazio("CNPJ_CPF_FAVORECIDO") && algum(kPadraoDados)) {
        Atribui("TIPO_PESSOA_FAVORECIDO", Titulo("TIPO_PESSOA_FORNECEDOR"));
        Atribui("CNPJ_CPF_FAVORECIDO", Titulo("CGC_FORNECEDOR"));
    }
    // 4.
    if (itau && Vazio("CNPJ_CPF_SACADOR")) {
        // Comes after step 3, so on an insert the drawer can take the document that was proposed
        // just above.
        Atribui("TIPO_PESSOA_SACADOR", MainTable->FieldByName("TIPO_PESSOA_FAVORECIDO")->Value());
        Atribui("CNPJ_CPF_SACADOR", MainTable->FieldByName("CNPJ_CPF_FAVORECIDO")->Value());
    }
    // 5. The title's favoured party and its account.
    if (inserindo && Titulo("CODIGO_FAVORECIDO").AsInteger(0) != 0) {
        Atribui("TIPO_PESSOA_FAVORECIDO", Titulo("TIPO_PESSOA_FORNECEDOR"));
        Atribui("CNPJ_CPF_FAVORECIDO", Titulo("CGC_FAVORECIDO"));
        // There is no test for an empty column here: the title's favoured account replaces earlier
        // defaults each time the controls are refreshed during an insert. FormShow makes the
        // matching edits read-only, so no typed value competes with it.
        Atribui("CODIGO_BANCO_FORNECEDOR", Titulo("CODIGO_BANCO_FAVORECIDO_CCE"));
        Atribui("CODIGO_AGENCIA_FORNECEDOR", Titulo("AGENCIA_FAVORECIDO_CCE"));
        Atribui("CONTA_CORRENTE_FORNECEDOR", Titulo("CONTA_FAVORECIDO_CCE"));
        Atribui("DIGITO_AGENCIA_FORNECEDOR", Titulo("DIGITO_AGENCIA_CCE"));
        Atribui("DIGITO_CONTA_FORNECEDOR", Titulo("DIGITO_CONTA_FAVORECIDO_CCE"));
        Atribui("RAZAO_SOCIAL_FAVORECIDO", Titulo("RAZAO_FAVORECIDO"));
    }
    // 6, 7. What the bank's page does not show is not sent.
    if (!inserindo)
        return;
    const int banco = Banco();
    const bool cnab240 = leiaute_pagfor == "CNAB 240";
    const FavorecidoDoBanco* f = nullptr;
    // Uses the same layout test as the pages. Codes and layout flags do not overlap in the table,
    // so at most one entry matches; bank 237 without "CNAB 240" gets the one naming TabBradesco
    // twice.
    for (const auto& b : kFavorecidos)
        if (b.banco == banco && (b.cnab240 < 0 || (b.cnab240 == 1) == cnab240))
            f = &b;
    if (!f)
        return;
    if (!MainTable->FieldByName("RAZAO_SOCIAL_FAVORECIDO")->IsNull() && !Visivel(f->nome))
        Atribui("RAZAO_SOCIAL_FAVORECIDO", rtl::Null);
    // Person type and document are cleared as a pair, so a type never stays behind without its
    // document.
    if (!MainTable->FieldByName("CNPJ_CPF_FAVORECIDO")->IsNull() && !Visivel(f->dados)) {
        Atribui("TIPO_PESSOA_FAVORECIDO", rtl::Null);
        Atribui("CNPJ_CPF_FAVORECIDO", rtl::Null);
    }
}

// Prepares the reused form for the current instruction. The order carries meaning: data first,
// then pages and rules, then supplier defaults, then PIX clearing, then locking, and the snapshot
// last.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(rtl::TObject* Sender) {
    // 1-2.
    FirstTabField = DBEdit2;
    // Set before anything else because the row helpers and the page rules all read MainTable.
    MainTable = Q_Titulo_Modalidade;
    LigaDados();
    B_Novo->Enabled = utiliza_devolucao == 0;
    // 3-5.
    if (RegistroAberto() && MainTable->State() == db::dsEdit)
        leiaute_pagfor = MainTable->FieldByName("LEIAUTE_PAGFOR")->AsString();
    pnlPagadorItau->Visible = false;
    // Runs after the stored row's layout has been taken over, since the layout chooses between the
    // two pages of bank 237.
    MostraTabBanco();
    // 6-7.
    TF_DetailGrid2::FormShow(Sender);
    Q_Grid->Close();
    // 8.
    if (RegistroAberto()) {
        const std::string m = MainTable->FieldByName("MODALIDADE_PAGAMENTO")->AsString();
        // Modalities "45" and "47" skip this exit; for others it runs only when the edit holds
        // text, as if the user had just left it.
        if (m != "45" && m != "47" && !static_cast<TDBEdit*>(FindComponent("DBEdit19"))->Text().empty())
            Executa("DBEdit19Exit");
    }
    // 9-10.
    for (const char* e : kEditsCodigoBarra)
        static_cast<TEdit*>(FindComponent(e))->Text = "";
    for (const char* g : kEscolhasLeiaute)
        static_cast<TCustomRadioGroup*>(FindComponent(g))->ItemIndex = 0;
    // With no open row the remaining steps are skipped, the snapshot included.
    // InalteradoDesdeAbertura returns false in that case, so an old snapshot is not consulted.
    if (!RegistroAberto())
        return;
    // Copied before the opening rules run, as they can write columns. Step 14 judges by this
    // earlier value.
    const std::string modalidade = MainTable->FieldByName("MODALIDADE_PAGAMENTO")->AsString();
    // 11. The opening rules of the PagFor and HSBC pages.
    ModalityContext ctx;
    ctx.Modalidade = modalidade;
    // Differs from the actions in MostraCamposModalidade in one point: the two bank exits are
    // skipped unless the row holds a bank code above zero. An empty code reads as 0 and is
    // skipped.
    RuleActions acoes{[this](const std::string& r) {
                          if ((r == "edBancoExit" || r == "DBEdit13Exit") &&
                              MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value().AsFloat(0) <= 0)
                              return;
                          Executa(r);
                      },
                      [this](const ColumnWrite& w) {
                          if (!w.SoInsercao || Inserindo())
                              Atribui(w.Coluna, w.Valor);
                      }};
    if (TabBradesco->TabVisible && leiaute_pagfor != "CNAB 240")
        AplicaModalidade(AberturaPagFor(), ctx, *this, acoes);
    else if (TabHSBC->TabVisible)
        AplicaModalidade(AberturaHSBC(), ctx, *this, acoes);
    // 12.
    TabPix->TabVisible = false;
    Executa("FormaLancamentoBB");
    MostraCamposModalidade();
    // 13. Empty account columns from the supplier, each on its own.
    if (Inserindo()) {
        for (const auto& [coluna, doFornecedor] : kContaFornecedor) {
            if (!Vazio(coluna))
                continue;
            // The try block sits inside the loop, so a failed lookup costs one column and the
            // remaining ones are still filled.
            try {
                const rtl::Variant v = BuscaValor("DURNA_MAT.FORNECEDOR", doFornecedor, "Codigo_Fornecedor",
                                                  "", Titulo("CODIGO_FORNECEDOR"));
                if (!v.IsNull())
                    MainTable->FieldByName(coluna)->SetAsString(v.AsString());
            } catch (const rtl::Exception&) {
                // A supplier without the column leaves it empty.
            }
        }
    }
    // 14. A PIX instruction pays no account.
    if (modalidade == "45" || (modalidade == "47" && MainTable->State() == db::dsEdit)) {
        // Follows step 13 on purpose of order: on an insert with "45", the account just proposed
        // from the supplier is removed again. Modality "47" is cleared only on a stored row.
        for (const char* c :
             {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
              "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            Atribui(c, rtl::Null);
        // Each modality keeps its own means of payment: "45" drops the QR code and keeps the key,
        // while "47" drops the key and its type and keeps the QR code.
        if (modalidade == "45")
            Atribui("PIX_QRCODE", rtl::Null);
        else {
            Atribui("TIPO_CHAVE", rtl::Null);
            Atribui("CHAVE_PIX", rtl::Null);
        }
    }
    // 15.
    const bool comFavorecido = Titulo("CODIGO_FAVORECIDO").AsInteger(0) > 0;
    // Has to stay before step 17, which disables this button again when the entry note is closed.
    B_AtualizaCadForn->Enabled = Titulo("CODIGO_FAVORECIDO").AsInteger(0) == 0;
    // 16.
    Executa("ConfiguraLeitorCodBar");
    // 17. A closed entry note opens the instruction read-only.
    if (v_nota_entrada_fechado) {
        HabilitaEdicaoControles(PageControl1, false);
        for (TControl* c : std::initializer_list<TControl*>{DBEdit2, SpeedButton6, SpeedButton7, B_Novo,
                                                            B_Grava, B_AtualizaCadForn, B_Leitor})
            c->Enabled = false;
    }
    // 18. A favoured party's account is the favoured account's; a title without one gets the controls back,
    // since the form is reused for every instruction.
    for (const char* b : kPesquisasBanco)
        if (auto* c = dynamic_cast<TControl*>(FindComponent(b)))
            c->Enabled = !comFavorecido && !v_nota_entrada_fechado;
    for (int i = ComponentCount() - 1; i >= 0; --i) {
        auto* aware = dynamic_cast<TDataAware*>(Components(i));
        if (!aware)
            continue;
        // Upper case makes the comparison independent of how the field name is written in the form
        // resource, as the list is in capitals.
        const std::string campo = rtl::UpperCase(aware->DataField());
        const bool daConta = std::any_of(std::begin(kColunasFavorecido), std::end(kColunasFavorecido),
                                         [&campo](const char* c) { return campo == c; });
        if (auto* edit = dynamic_cast<TDBEdit*>(Components(i)); edit && daConta) {
            // Written in both directions, with the colour following the flag, so an edit locked
            // for one title is released for the next.
            edit->ReadOnly = comFavorecido || v_nota_entrada_fechado;
            edit->Color = edit->ReadOnly ? clBtnFace : clWindow;
        } else if (auto* grupo = dynamic_cast<TDBRadioGroup*>(Components(i));
                   grupo && campo == "TIPO_PESSOA_FAVORECIDO") {
            grupo->ReadOnly = comFavorecido || v_nota_entrada_fechado;
        }
    }
    // 19.
    NovoCodBanco = MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value().AsFloat(0);
    // Taken last, so the defaults filled above belong to the snapshot and do not count as changes
    // by the user.
    aberto_ = ValoresDoRegistro();
}

// Lists the row's values as text in field order, which lets two snapshots be compared directly.
// Without an open row the list is empty.
std::vector<std::string> TF_Titulo_Pagar_Detalhe_Modalidade::ValoresDoRegistro() const {
    std::vector<std::string> valores;
    if (RegistroAberto())
        for (const db::TField* f : MainTable->Fields())
            valores.push_back(f->Value().AsString());
    return valores;
}

// A stored row whose values are still those its opening left asks nothing when the form closes; the
// defaults the opening filled reach the database with the user's next save.
bool TF_Titulo_Pagar_Detalhe_Modalidade::InalteradoDesdeAbertura() {
    // An insert, or a row with cached updates still pending, goes to the base close even if its
    // values match the snapshot.
    if (!RegistroAberto() || MainTable->State() != db::dsEdit || MainTable->UpdatesPending())
        return false;
    try {
        // Moves what the focused control still holds into the row; without it, text typed just
        // before closing would be missed by the comparison.
        MainTable->UpdateRecord();
    } catch (const rtl::Exception&) {
        // The base close reports what the focused edit holds.
        return false;
    }
    return ValoresDoRegistro() == aberto_;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormClose(rtl::TObject* Sender, TCloseAction& Action) {
    if (InalteradoDesdeAbertura())
        return;
    TF_DetailGrid2::FormClose(Sender, Action);
}

// Adds the checks of bank 41 before the base save. Abort raises a silent exception, so a failed
// check shows only its own message and the base save is not reached.
void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
    if (Banco() == 41) {
        const std::string modalidade = MainTable->FieldByName("MODALIDADE_PAGAMENTO")->AsString();
        if (rgpBanrisulCamaraCompensacao->ItemIndex() == 2 && modalidade != "45") {
            Application->MessageBox(launch_textos::SomentePix, launch_textos::OpcaoNaoDisponivel,
                                    MB_ICONINFORMATION);
            rtl::Abort();
        }
        if (modalidade == "45") {
            // An index of -1 means that no key type is chosen, which stops the save.
            const int tipo = ckb_Banrisul_tipo_chave_pix->ItemIndex();
            if (tipo < 0) {
                Application->MessageBox("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                                        "obrigatório o campo \"Tipo PIX\" prenchido! Por favor verifique",
                                        launch_textos::OpcaoNaoDisponivel, MB_ICONINFORMATION);
                rtl::Abort();
            }
            // Only types 0 to 3 need a key. Type 2 with nothing but spaces trims to empty and
            // stops; type 4 with an empty key goes through.
            if (tipo < 4 && rtl::Trim(edt_Banrisul_chave_pix->Text()).empty()) {
                Application->MessageBox("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                                        "obrigatório o campo \"CHAVE PIX\" prenchido! Por favor verifique",
                                        launch_textos::OpcaoNaoDisponivel, MB_ICONINFORMATION);
                rtl::Abort();
            }
        }
    }
    TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(rtl::TObject* Sender) {
    // What a key memo still holds reaches the row first: the key check judges what was typed, not the
    // key the row held before (the supplier's, of another type).
    if (MainTable && IsEditing(MainTable))
        MainTable->UpdateRecord();
    if (MainTable && MainTable->FieldByName("MODALIDADE_PAGAMENTO")->AsString() == "45")
        Executa("ValidaChavePix");
    if (utiliza_devolucao == 1) {
        // In this mode the key routine runs whatever the modality, and the row is saved here
        // instead of by the base handler.
        Executa("ValidaChavePix");
        try {
            MainTable->Post();
            MainTable->ApplyUpdates();
        } catch (...) {
            // Post may already have left the edit state when ApplyUpdates fails, so the row is put
            // back into editing before the error goes on, and the form stays open for a
            // correction.
            MainTable->Edit();
            throw;
        }
        Close();
        return;
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

std::string TF_Titulo_Pagar_Detalhe_Modalidade::LinhaDigitavelParaCodBarra(const std::string& Linha) const {
    // The leading :: selects the free function; without it the method would call itself without
    // end.
    return ::LinhaDigitavelParaCodBarra(Linha);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaModalidadeBB() {
    // The result is dereferenced unchecked, so the launch-form table must keep an entry for bank
    // 1.
    AplicaFormaLancamento(*this, *FormaLancamentoDoBanco(1));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
    slipPages_->SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
    slipPages_->SetaValorCampoBoleto(todosCampos);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CarregaCamposBoleto() {
    slipPages_->CarregaCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaCamposContasTributos(const std::string& letra) {
    slipPages_->AjustaCamposContasTributos(letra);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridBeforeInsert(db::TDataSet*) {
    // Aborting in BeforeInsert cancels the insert without a message, so Q_Grid never gains a row
    // through the grid.
    rtl::Abort();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DescartaTecla(rtl::TObject*, WORD& Key, TShiftState) {
    // A key of zero tells VCL that the key has been dealt with, so the combo does not act on it.
    Key = 0;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DescartaCaractere(rtl::TObject*, char32_t& Key) {
    Key = 0;
}

namespace {

// Ties the lifetime of the global form to this object: the constructor creates it and the
// destructor frees it.
class TitleInstructionForm : public ITitleInstructionForm {
public:
    TitleInstructionForm(rtl::TComponent* owner, db::TDataSet* titulo, db::TQuery* instrucoes,
                         db::TDataSource* fonte) {
        vcl::CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(owner, F_Titulo_Pagar_Detalhe_Modalidade);
        // These pointers are borrowed from the caller and must remain valid while the form is in
        // use.
        F_Titulo_Pagar_Detalhe_Modalidade->TituloPagar = titulo;
        F_Titulo_Pagar_Detalhe_Modalidade->Q_Titulo_Modalidade = instrucoes;
        F_Titulo_Pagar_Detalhe_Modalidade->DS_Titulo_Modalidade = fonte;
    }
    ~TitleInstructionForm() override { vcl::FreeAndNil(F_Titulo_Pagar_Detalhe_Modalidade); }
    // Copying is ruled out because two objects would both free the one global form.
    TitleInstructionForm(const TitleInstructionForm&) = delete;
    TitleInstructionForm& operator=(const TitleInstructionForm&) = delete;
    // Sets the flags that FormShow and B_GravaClick read, so it must be called before the form is
    // shown. The returned pointer stays owned by this object.
    IInstructionEditor* Editor(int utiliza_devolucao, bool nota_fechada) override {
        F_Titulo_Pagar_Detalhe_Modalidade->utiliza_devolucao = utiliza_devolucao;
        F_Titulo_Pagar_Detalhe_Modalidade->v_nota_entrada_fechado = nota_fechada;
        return F_Titulo_Pagar_Detalhe_Modalidade;
    }
};

} // namespace

std::unique_ptr<ITitleInstructionForm> CriaFormularioModalidade(rtl::TComponent* owner, db::TDataSet* titulo,
                                                                db::TQuery* instrucoes,
                                                                db::TDataSource* fonte) {
    // Frees any form the global still holds before a new one takes its place; with a null pointer
    // this does nothing.
    vcl::FreeAndNil(F_Titulo_Pagar_Detalhe_Modalidade);
    return std::make_unique<TitleInstructionForm>(owner, titulo, instrucoes, fonte);
}
