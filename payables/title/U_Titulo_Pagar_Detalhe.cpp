/*
 * Runs the edit form of one payable title directly on the list's own query, so the form and the
 * list share one cursor, one edit state and one set of cached changes. The constructor binds
 * statements, data sources and events; FormCreate builds the origin choices and the helper
 * dialogs; FormShow then opens the dependent queries and applies locks in a fixed order, where a
 * later step overrides an earlier one. Leaving a field checks it, fills what depends on it and
 * recalculates the amounts in the row. Costs, occurrences, attachments and instructions are
 * handled by page objects that call back into the form. Closing asks about pending changes and
 * resets the controls, since the same form serves the next title.
 */
#include "payables/title/U_Titulo_Pagar_Detalhe.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Controles.h"
#include "frame/U_Preview.h"
#include "payables/TitleAmounts.h"
#include "payables/TitleAmountsSQL.h"
#include "payables/TitlePageHelpers.h"
#include "payables/TituloPagarTextos.h"
#include "payables/instructions/InstructionEditor.h"
#include "payables/title/TitleAttachmentPage.h"
#include "payables/title/TitleCostPage.h"
#include "payables/title/TitleOccurrencePage.h"
#include "payables/title/TitlePaymentReport.h"
#include "payables/title/TituloPagarDetalheSQL.h"
#include "platform/db/DBFields.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
using rtl::Variant;
using namespace TitlePages;

TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

namespace {

// Reads a setting as a switch: null, text that is not numeric and numbers other than 1 count as
// off, so a setting of 2 gives false just as a missing one does.
bool IgualA1(const Variant& v) {
    return !v.IsNull() && v.IsNumeric() && v.AsFloat() == 1;
}

// The index is the one a currency setting names.
bool MesmaMoeda(const Variant& indice, const char* configuracao) {
    // Both nulls are refused before AsInteger(0) could turn them into equal zeros. An unset
    // currency setting therefore matches nothing, and callers that negate the result treat the
    // title as being in another currency.
    const Variant m = ValorConfig(configuracao);
    return !m.IsNull() && !indice.IsNull() && m.AsInteger(0) == indice.AsInteger(0);
}

// The species search and the check on leaving the species field both pass the user in this trimmed
// upper-case form, so they look under the same name.
std::string Usuario() {
    return rtl::UpperCase(rtl::Trim(UsuarioBanco()));
}

// Changes Enabled alone. Colour and ReadOnly stay as they were, which is why callers set them
// separately or call Pinta afterwards.
void Habilita(std::initializer_list<TControl*> controles, bool habilitado) {
    for (TControl* c : controles)
        c->Enabled = habilitado;
}

// Runs parallel to kValoresOrigem, entry by entry. The positions matter as much as the texts:
// index 2 is opened by the advance setting, index 3 is the one choice left to forecasts and loose
// expenses, and RG_OrigemClick treats 0 to 2 as origins with a notes page. Inserting an entry
// means revisiting those places and PosicaoConversao.
const char* const kOrigens[] = {"Notas de Entradas", "Contratos", "Adiantamento", "Outras Despesas",
                                "Previsões"};
// The codes stored in ORIGEM, in the same order as the captions above; FormCreate adds both with
// one index.
const char* const kValoresOrigem[] = {"M", "T", "A", "D", "P"};

} // namespace

// The order of construction matters here: the list comes first because the report, the data
// sources and the main table use its query, and the event wiring comes after the objects whose
// members it reads.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(rtl::TComponent* AOwner) : TF_DetailGrid2(AOwner) {
    lista_ = ListaDoTitulo(AOwner);
    if (!lista_)
        throw rtl::Exception("TF_Titulo_Pagar_Detalhe: a lista de títulos não existe.");
    // The queries and controls used below are the ones this resource supplies, so it is read
    // before statements or events are assigned to them.
    ReadFormResource(*this, TF_Titulo_Pagar_Detalhe_Components::kResourceName,
                     TF_Titulo_Pagar_Detalhe_Components::Fields());
    Q_HistoricoCancelamentoPagFor->SQL().SetText(TituloPagarDetalheSQL::HistoricoCancelamentoPagFor);
    Q_HistoricoAprovacao->SQL().SetText(TituloPagarDetalheSQL::HistoricoAprovacao);
    Q_Parametros->SQL().SetText(TituloPagarDetalheSQL::Parametros);
    Q_Conversao->SQL().SetText(TituloPagarDetalheSQL::Conversao);
    Q_Aux->SQL().SetText(TituloPagarDetalheSQL::Aux);
    Q_Baixa->SQL().SetText(TitleAmountsSQL::Baixa());
    Q_ConfigDurna->SQL().SetText(TitleAmountsSQL::ConfigDurna());
    Q_Resumo->SQL().SetText(TitleAmountsSQL::Resumo());
    Q_Cotacao->SQL().SetText(TitleAmountsSQL::Cotacao());
    Q_NotaEntrada->SQL().SetText(TitleAmountsSQL::NotaEntrada());
    // These handlers supply the parameters at each opening, so callers can reopen the two queries
    // with an empty parameter list.
    Q_Cotacao->BeforeOpen = std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_CotacaoBeforeOpen, this);
    Q_NotaEntrada->BeforeOpen = std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_NotaEntradaBeforeOpen, this);
    Q_TipoBaixa->SQL().SetText(TitleAmountsSQL::TipoBaixa());
    // Created before LigaDados, which takes the instruction grid's data source from it.
    Instrucoes = rtl::NewOwned<InstructionList>(this, *this);
    Instrucoes->SetName("Instrucoes");
    // Created before LigaEventos, which goes through RB_Relatorio() and would otherwise
    // dereference an empty pointer.
    relatorio_ = std::make_unique<TitlePaymentReport>(this, lista_->Q_TituloPagar(), Q_Baixa);
    MainTable = lista_->Q_TituloPagar();
    LigaDados();
    LigaEventos();
    LigaSaldos();
    // The pages receive dialogos_ while it still holds no dialogs; CriaDialogos fills it when
    // FormCreate runs.
    custos_ = std::make_unique<TitleCostPage>(*this, dialogos_);
    ocorrencias_ = std::make_unique<TitleOccurrencePage>(*this, dialogos_);
    anexos_ = std::make_unique<TitleAttachmentPage>(*this, dialogos_);
}

// Defined here, where the headers of the pages and the report are included, because deleting
// through unique_ptr needs the complete types.
TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() = default;

report::TQuickRep* TF_Titulo_Pagar_Detalhe::RB_Relatorio() const {
    return relatorio_->RB_Relatorio;
}

// Every data-aware control without a source edits the list's title row.
void TF_Titulo_Pagar_Detalhe::LigaDados() {
    // Picks controls that name a field but have no source yet. Controls the form resource already
    // tied to another query keep that source.
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* c = dynamic_cast<TDataAware*>(Components(i));
        if (c && !c->DataField().empty() && !c->DataSource())
            c->DataSource = lista_->DS_TituloPagar();
    }
    // The instruction source is created in code after the resource is read, so the resource cannot
    // name it and the grid is bound by hand.
    DBGrid3->DataSource = Instrucoes->DS_Titulo_Modalidade;
}

void TF_Titulo_Pagar_Detalhe::LigaEventos() {
    OnCreate = std::bind_front(&TF_Titulo_Pagar_Detalhe::FormCreate, this);
    OnShow = std::bind_front(&TF_Titulo_Pagar_Detalhe::FormShow, this);
    OnClose = std::bind_front(&TF_Titulo_Pagar_Detalhe::FormClose, this);
    OnDestroy = std::bind_front(&TF_Titulo_Pagar_Detalhe::FormDestroy, this);
    RG_Origem->OnEnter = std::bind_front(&TF_Titulo_Pagar_Detalhe::RG_OrigemEnter, this);
    RG_Origem->OnChange = std::bind_front(&TF_Titulo_Pagar_Detalhe::RG_OrigemChange, this);
    RG_Origem->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::RG_OrigemClick, this);
    RG_Origem->OnExit = std::bind_front(&TF_Titulo_Pagar_Detalhe::RG_OrigemExit, this);
    B_Grava->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::B_GravaClick, this);
    B_Novo->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::B_NovoClick, this);
    PageControl1->OnChange = std::bind_front(&TF_Titulo_Pagar_Detalhe::PageControl1Change, this);
    b_imprimir->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::b_imprimirClick, this);
    MenuItem6->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::MenuItem6Click, this);
    RB_Relatorio()->BeforePrint = [this](report::TQuickRep*, bool&) { RB_RelatorioBeforePrint(); };

    // Each lookup edit: F3 presses its button, leaving it runs its check.
    struct Pesquisa {
        TWinControl* edit;
        TSpeedButton* botao;
        void (TF_Titulo_Pagar_Detalhe::*clique)(rtl::TObject*);
        // May be null when leaving the edit needs no check, as for dbdtDocumento; the loop below
        // then leaves OnExit alone.
        void (TF_Titulo_Pagar_Detalhe::*saida)(rtl::TObject*);
        // When true, F3 is ignored while the button is disabled. When false, the key calls Click
        // whatever the button's state.
        bool soHabilitado;
    };
    // One row per lookup. A new lookup added here gets its button, its F3 key and its exit check
    // wired together.
    const Pesquisa pesquisas[] = {
        {DBEdit20, b_Empresa, &TF_Titulo_Pagar_Detalhe::b_EmpresaClick,
         &TF_Titulo_Pagar_Detalhe::DBEdit20Exit, false},
        {DBEdit13, B_Local, &TF_Titulo_Pagar_Detalhe::B_LocalClick, &TF_Titulo_Pagar_Detalhe::DBEdit13Exit,
         false},
        {DBEdit15, B_Especie, &TF_Titulo_Pagar_Detalhe::B_EspecieClick,
         &TF_Titulo_Pagar_Detalhe::DBEdit15Exit, false},
        {DBEdit2, b_Fornecedor, &TF_Titulo_Pagar_Detalhe::b_FornecedorClick,
         &TF_Titulo_Pagar_Detalhe::DBEdit2Exit, false},
        {DBEdit10, b_Banco, &TF_Titulo_Pagar_Detalhe::b_BancoClick, &TF_Titulo_Pagar_Detalhe::DBEdit10Exit,
         false},
        {DBEdit4, b_indice, &TF_Titulo_Pagar_Detalhe::b_indiceClick, &TF_Titulo_Pagar_Detalhe::DBEdit4Exit,
         false},
        {DBEdit18, B_Contrato, &TF_Titulo_Pagar_Detalhe::B_ContratoClick,
         &TF_Titulo_Pagar_Detalhe::DBEdit18Exit, false},
        {dbdtDocumento, b_Matricula, &TF_Titulo_Pagar_Detalhe::b_MatriculaClick, nullptr, true},
        {edtOrdemExp, btnOrdemVenda, &TF_Titulo_Pagar_Detalhe::btnOrdemVendaClick,
         &TF_Titulo_Pagar_Detalhe::edtOrdemExpExit, true},
    };
    for (const Pesquisa& p : pesquisas) {
        p.botao->OnClick = std::bind_front(p.clique, this);
        if (p.saida)
            p.edit->OnExit = std::bind_front(p.saida, this);
        // The key handler outlives this function while the table does not, so the button and the
        // flag are copied out of the row instead of capturing the reference p.
        TSpeedButton* botao = p.botao;
        const bool soHabilitado = p.soHabilitado;
        p.edit->OnKeyDown = [botao, soHabilitado](rtl::TObject*, WORD& Key, TShiftState) {
            if (Key == VK_F3 && (!soHabilitado || botao->Enabled))
                botao->Click();
        };
    }
    DBEdit1->OnExit = std::bind_front(&TF_Titulo_Pagar_Detalhe::DBEdit1Exit, this);
    DBDateEdit2->OnExit = std::bind_front(&TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit, this);
    DBDateEdit3->OnExit = std::bind_front(&TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit, this);
    // DBDateEdit4 shares the handler of DBEdit8 because that handler checks the discount's limit
    // date before recalculating the net value.
    const std::pair<TWinControl*, void (TF_Titulo_Pagar_Detalhe::*)(rtl::TObject*)> valores[] = {
        {dbMultaPerc, &TF_Titulo_Pagar_Detalhe::dbMultaPercExit},
        {DBEdit8, &TF_Titulo_Pagar_Detalhe::DBEdit8Exit},
        {DBDateEdit4, &TF_Titulo_Pagar_Detalhe::DBEdit8Exit},
        {dbMoraPerc, &TF_Titulo_Pagar_Detalhe::dbMoraPercExit},
        {DBEdit9, &TF_Titulo_Pagar_Detalhe::DBEdit9Exit},
        {DBEdit12, &TF_Titulo_Pagar_Detalhe::DBEdit12Exit},
        {AdrockDBCalcEdit4, &TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit},
        {DBComboBox1, &TF_Titulo_Pagar_Detalhe::DBComboBox1Exit},
        {DBEdit16, &TF_Titulo_Pagar_Detalhe::DBEdit16Exit},
        {dbEdtTaxaBoleto, &TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit},
        {DBEdit7, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit},
    };
    for (const auto& [edit, saida] : valores)
        edit->OnExit = std::bind_front(saida, this);

    // The instruction list and the favoured party.
    SpeedButton1->OnClick = [this](rtl::TObject*) { Instrucoes->SpeedButton1Click(SpeedButton1->Enabled); };
    SpeedButton2->OnClick = [this](rtl::TObject*) { Instrucoes->SpeedButton2Click(); };
    SpeedButton3->OnClick = [this](rtl::TObject*) { Instrucoes->SpeedButton3Click(SpeedButton3->Enabled); };
    // The menu items copy the handlers of the buttons, so these lines must stay after the buttons
    // have received theirs.
    MenuItem1->OnClick = SpeedButton1->OnClick;
    MenuItem2->OnClick = SpeedButton2->OnClick;
    MenuItem3->OnClick = SpeedButton3->OnClick;
    // A double click follows the edit button's state, so a title whose instructions are locked is
    // not opened for change this way.
    DBGrid3->OnDblClick = [this](rtl::TObject*) {
        if (SpeedButton2->Enabled)
            SpeedButton2->Click();
    };
    // An empty result means there is no new label to show; the caption already on screen then
    // stays.
    edtFavorecido->OnExit = [this](rtl::TObject*) {
        const std::string rotulo = Instrucoes->edtFavorecidoExit();
        if (!rotulo.empty())
            lblCNPJ->Caption = rotulo;
    };
    // The focus action is handed over as a callback, so the instruction list can return the user
    // to the field without knowing the control.
    btnFavorecido->OnClick = [this](rtl::TObject*) {
        const std::string rotulo = Instrucoes->btnFavorecidoClick([this] { Foca(edtFavorecido); });
        if (!rotulo.empty())
            lblCNPJ->Caption = rotulo;
    };
    edtFavorecido->OnKeyDown = [this](rtl::TObject*, WORD& Key, TShiftState) {
        if (Key == VK_F3 && btnFavorecido->Enabled)
            btnFavorecido->Click();
    };
    b_parcela->OnClick = std::bind_front(&TF_Titulo_Pagar_Detalhe::b_parcelaClick, this);
}

// ---- the title row

db::TDataSet* TF_Titulo_Pagar_Detalhe::Row() const {
    // The row belongs to the list, not to the form: moving the list's cursor changes the title
    // that the methods here read and write.
    return lista_->Q_TituloPagar();
}

Variant TF_Titulo_Pagar_Detalhe::Campo(const char* nome) const {
    return Row()->FieldByName(nome)->Value();
}

// Null becomes an empty string, so comparisons with origin or approval codes simply fail on a
// field without a value.
std::string TF_Titulo_Pagar_Detalhe::Texto(const char* nome) const {
    db::TField* f = Row()->FieldByName(nome);
    return f->IsNull() ? std::string() : f->AsString();
}

// Writes the field without opening the row for editing. Code that may run on a row in browse state
// has to call Edit first, as Ajusta_Fechamento_Cambio does.
void TF_Titulo_Pagar_Detalhe::Atribui(const char* nome, const Variant& valor) {
    Row()->FieldByName(nome)->SetValue(valor);
}

bool TF_Titulo_Pagar_Detalhe::Editando() const {
    return Row()->State() == db::dsEdit;
}

bool TF_Titulo_Pagar_Detalhe::Inserindo() const {
    return Row()->State() == db::dsInsert;
}

bool TF_Titulo_Pagar_Detalhe::EditandoOuInserindo() const {
    return Editando() || Inserindo();
}

bool TF_Titulo_Pagar_Detalhe::ListaVisivel() const {
    return lista_->Visible();
}

// With the academic item the later ones move one place down.
int TF_Titulo_Pagar_Detalhe::PosicaoConversao() const {
    // FormCreate adds five fixed origins, the optional academic one, then conversion and payroll.
    // Without the academic item there are 7 entries and conversion sits at 5, payroll at 6; with
    // it there are 8 and they sit at 6 and 7.
    return RG_Origem->Items->Count() == 8 ? 6 : 5;
}

int TF_Titulo_Pagar_Detalhe::PosicaoFolha() const {
    return PosicaoConversao() + 1;
}

// Opens the company field as well as closing it. Without replication this call undoes a lock set
// earlier, so its place among the other enabling steps decides the outcome.
void TF_Titulo_Pagar_Detalhe::EmpresaSegueReplicacao() {
    const bool replicacao = IgualA1(ValorConfig("utiliza_replicacao_dados"));
    DBEdit20->Enabled = !replicacao;
    b_Empresa->Enabled = !replicacao;
    DBEdit20->ReadOnly = replicacao;
}

// Derives the colour from the current Enabled state, so it has to run after the last change to
// that state.
void TF_Titulo_Pagar_Detalhe::Pinta(TWinControl* controle) {
    controle->Color = controle->Enabled ? clWhite : clBtnFace;
}

// ---- life cycle

void TF_Titulo_Pagar_Detalhe::FormCreate(rtl::TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    nao_gravou = false;
    // The instruction form and the dialogs of costs, occurrences and attachments are kept for every title.
    modalidade_.reset();
    // The previous form was released just above, so two instruction forms do not exist at the same
    // time if creation runs again.
    modalidade_ = CriaFormularioModalidade(this, Row(), Instrucoes->Q_Titulo_Modalidade,
                                           Instrucoes->DS_Titulo_Modalidade);
    CriaDialogos();
    parcelas_.reset();
    parcelas_ = CriaGeraParcelas();

    // Emptied first so that a repeated run does not double the entries. Items and Values must keep
    // the same length and order, since the chosen position selects the stored code.
    RG_Origem->Items->Clear();
    RG_Origem->Values->Clear();
    for (int i = 0; i < 5; ++i) {
        RG_Origem->Items->Add(kOrigens[i]);
        RG_Origem->Values->Add(kValoresOrigem[i]);
    }
    // The academic entry goes before conversion and payroll; PosicaoConversao recognises it by the
    // total of 8 entries.
    if (IgualA1(ValorConfig("utiliza_academico"))) {
        RG_Origem->Items->Add("Acadêmico");
        RG_Origem->Values->Add("C");
    }
    RG_Origem->Items->Add("Conversão");
    RG_Origem->Values->Add("O");
    RG_Origem->Items->Add("Folha Pagamento");
    RG_Origem->Values->Add("L");
    RG_Origem->SetItemEnabled(2, AdiantamentoFornecedorDetalhe);
}

// These forms were created with references to this form or its queries, so they are released while
// it still exists.
void TF_Titulo_Pagar_Detalhe::FormDestroy(rtl::TObject*) {
    modalidade_.reset();
    parcelas_.reset();
    LiberaDialogos();
}

void TF_Titulo_Pagar_Detalhe::b_parcelaClick(rtl::TObject*) {
    parcelas_->Executa(*this);
}

// Prepares the form for the current title. The numbered steps build on each other: the payments
// query must be open before the currency lock reads it, HabilitaPorEstado must set
// altera_distribuicao before AtivaDesativaControle reads it, and the origin-specific locks come
// late so that the general enabling does not undo them. Colours are painted near the end, from the
// final Enabled states. Moving a step can silently reopen a locked field.
void TF_Titulo_Pagar_Detalhe::FormShow(rtl::TObject* Sender) {
    namespace T = TextosTituloPagarDetalhe;
    const Variant chave = Campo("SEQUENCIAL_TITULO_PAGAR");
    // 1
    pgcObservacao->ActivePage = tbsObservacao;
    AbreTotal();
    // 2
    const bool adiantamento = Texto("ORIGEM") == "A";
    // An advance shares the note page with its totals and settlement types, so the note box docks
    // at the top with a fixed height; for other origins it fills the page.
    p_Total->Visible = adiantamento;
    gbTipoBaixa->Visible = adiantamento;
    gbNotaEntrada->Align = adiantamento ? alTop : alClient;
    if (adiantamento)
        gbNotaEntrada->Height = 132;
    TabSheet6->Caption = adiantamento ? "Compensação" : "Nota Entrada";
    // 3
    aprovacao = false;
    // Remembers the normal payments statement, which RestauraBaixa puts back after
    // Total_Pago_Sem_Modalidade has swapped it for a narrower one.
    sql_baixa = TitleAmountsSQL::Baixa();
    // 4
    const bool metodoC = ValorConfig("CALCULO_FATURAMENTO").AsString() == "METODO_C";
    if (metodoC)
        Label11->Caption = "Movimento";
    // 5
    FirstTabField = RG_Origem->Enabled    ? static_cast<TWinControl*>(RG_Origem)
                    : DBEdit13->Enabled() ? DBEdit13
                    : DBEdit20->Enabled() ? DBEdit20
                                          : DBEdit15;
    // FirstTabField has been set by this point. It is the first enabled control among origin,
    // DBEdit13 and DBEdit20, with the species field as the fallback.
    TF_DetailGrid2::FormShow(Sender);
    // 6
    plano_contas_unificado = static_cast<int>(ValorConfig("plano_contas_unificado").AsInteger(0));
    MainTable = lista_->Q_TituloPagar();
    PageControl1->ActivePage = TabSheet1;
    // 7
    if (auto* valor = dynamic_cast<db::TNumericField*>(Row()->FindField("VALOR")))
        for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO",
                              "DESCONTO", "DESCONTO_DIARIO"})
            if (auto* f = dynamic_cast<db::TNumericField*>(Row()->FindField(c)))
                f->SetDisplayFormat(valor->DisplayFormat());
    // 8
    MoedaAoMostrar();
    // 9
    AbreConsultas();
    // 10
    if (EditandoOuInserindo() && Texto("ORIGEM").empty())
        Atribui("ORIGEM", "M");
    // 11
    {
        // Shows an information message when the first column of the result is 1; it does not stop
        // the form from opening.
        auto cheque = Le(TituloPagarDetalheSQL::PedidoCheque, {{"chave", chave}});
        if (!cheque->IsEmpty() && NumberOrZero(cheque->Fields()[0]->Value()) == 1)
            MessageDlg(T::kPedidoCheque, mtInformation, {mbOK});
    }
    // 12
    HabilitaPorEstado();
    // 13
    if (!Campo("DATA_INTEGRACAO").IsNull() && NumberOrZero(Campo("NUMERO_RECNO_DATAFLEX")) != 0)
        RG_Origem->Enabled = true;
    // 14
    gerou_parcela = 0;
    AtivaDesativaControle();
    // 15
    if (metodoC)
        HabilitaMetodoC();
    // 16
    if (DBEdit4->Enabled) {
        // A title with payments keeps its currency. This step can close the field but does not
        // open it, so a lock set by an earlier step survives, and it relies on AbreConsultas
        // having loaded the payments.
        const bool pago = Q_Baixa->Active() && !Q_Baixa->IsEmpty();
        DBEdit4->Enabled = !pago;
        b_indice->Enabled = !pago;
        Pinta(DBEdit4);
    }
    // 17
    if (Inserindo()) {
        // A new title opens the company field even under replication, overriding
        // EmpresaSegueReplicacao. Step 31 closes it again when the origin is "M", the value step
        // 10 gives a title without an origin.
        DBEdit20->Enabled = true;
        b_Empresa->Enabled = true;
        DBEdit20->ReadOnly = false;
    }
    // 18
    Sugere_Local_Cobranca();
    // 19
    Panel12->Visible = plano_contas_unificado == 1;
    // The column count is checked because index 2 is the third column and a shorter grid has none
    // to rename.
    if (DBGrid2->ColumnCount() > 2)
        DBGrid2->Columns(2)->Title->Caption = plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho";
    // 20
    const std::string origem = Texto("ORIGEM");
    // An existing conversion cannot change its origin at all; any other title merely loses
    // conversion as a choice.
    if (origem == "O")
        RG_Origem->Enabled = false;
    else
        RG_Origem->SetItemEnabled(PosicaoConversao(), false);
    // Payroll cannot be picked by hand while the row is being edited or inserted.
    if (EditandoOuInserindo())
        RG_Origem->SetItemEnabled(PosicaoFolha(), false);
    // 21
    if (origem == "L")
        ControlesDaFolha(false);
    // 22
    Ajusta_Fechamento_Cambio();
    // 23
    RG_Origem->SetItemEnabled(2, AdiantamentoFornecedorDetalhe);
    // 24
    if (origem == "A")
        Habilita({RG_Origem, DBEdit2, b_Fornecedor, b_parcela}, false);
    // 25
    desabilita_origem_avulso();
    // 26
    if (Editando() && ListaVisivel())
        Habilita({DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBEdit2, b_Fornecedor, DBDateEdit2,
                  DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit11, RG_Origem, AdrockDBCalcEdit4,
                  DBDateEdit4},
                 false);
    // 27
    NotaFechadaSomenteLeitura();
    // 28
    habilita_origem_previsao();
    // 29
    MostraConversaoEAdiantamentos();
    // 30
    if (origem == "T") {
        // A contract title offers no "new" action. The button and the menu item are hidden, the
        // shortcut is cleared so that the key does nothing either, and the remaining buttons shift
        // left to fill the gap, from 0 in steps of 76.
        B_Novo->Visible = false;
        B_Novo->Enabled = false;
        B_Grava->Left = 0;
        B_Sair->Left = 76;
        ToolButton1->Left = 152;
        b_parcela->Left = 160;
        Novo1->Visible = false;
        Novo1->Enabled = false;
        Novo1->ShortCut = 0;
    }
    // 31
    if (origem == "M")
        Habilita({DBEdit20, b_Empresa, DBEdit2, b_Fornecedor}, false);
    // 32
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit20, DBEdit15, DBEdit1, DBEdit7, DBEdit2,
                                                              DBEdit4, DBDateEdit1, DBDateEdit2, DBDateEdit3})
        Pinta(c);
    // 33
    Habilita_Data_Emissao();
    // 35
    Verifica_Titulos_Compensados();
}

// Loads what depends on the current title. It reads the key from the row, so the list must already
// stand on the title to be shown.
void TF_Titulo_Pagar_Detalhe::AbreConsultas() {
    const Variant chave = Campo("SEQUENCIAL_TITULO_PAGAR");
    // The server's clock is cut to midnight, so 45000.75 becomes 45000 and the queries receive a
    // date without a time.
    const Variant hoje = Variant::DateTime(std::floor(DataHoraServidor()));
    // The statement is set again at each opening because Total_Pago_Sem_Modalidade may have left
    // another one in this query.
    Q_Baixa->Close();
    Q_Baixa->SQL().SetText(sql_baixa);
    Reabre(Q_Baixa, {{"sequencial", chave}, {"HOJE", hoje}});
    b_imprimir->Enabled = !Q_Baixa->IsEmpty();
    Reabre(Q_ConfigDurna, {{"sequencial_titulo_pagar", chave}});
    // Needs Q_ConfigDurna open, since its two international currencies are parameters of the
    // summary.
    Reabre(Q_Resumo, {{"sequencial", chave},
                      {"moeda_internacional1", Q_ConfigDurna->FieldByName("MOEDA_INTERNACIONAL1")->Value()},
                      {"moeda_internacional2", Q_ConfigDurna->FieldByName("MOEDA_INTERNACIONAL2")->Value()}});
    // No parameters are passed here; Q_CotacaoBeforeOpen fills them from the title row.
    Reabre(Q_Cotacao, {});
    // Opening the instructions may save the title; a failed save is reported and leaves the title in edit
    // with its values, and the form opens all the same.
    try {
        Instrucoes->Abre();
    } catch (const rtl::Exception&) {
        Application->HandleException(this);
    }
    Reabre(Q_HistoricoCancelamentoPagFor, {{"sequencial_titulo_pagar", chave}});
    TabSheet7->TabVisible = !Q_HistoricoCancelamentoPagFor->IsEmpty();
    Reabre(Q_Parametros, {{"codigo_empresa", Campo("CODIGO_EMPRESA")}});
    Reabre(Q_HistoricoAprovacao, {{"sequencial_titulo_pagar", chave}});
    // The approval history is shown when the company asks for more than one financial approval:
    // with 1 the page stays hidden, with 2 it appears. A company without a parameter row hides it
    // too.
    tbsHistoricoAprovacao->TabVisible =
        !Q_Parametros->IsEmpty() &&
        NumberOrZero(Q_Parametros->FieldByName("QTDE_APROVACAO_FINANCEIRA")->Value()) > 1;
    Reabre(Q_NotaEntrada, {});
    Reabre(Q_TipoBaixa, {{"CHAVE", chave}});
    // The remaining lists belong to the pages and are reopened last, for the same title.
    AbreSubregistros();
}

// Opens or closes the header fields by edit state and approval. A title being inserted gets its
// main fields opened and leaves at once; outside insertion nothing changes here unless the
// approval setting is on, and then the situation and the origin decide.
void TF_Titulo_Pagar_Detalhe::HabilitaPorEstado() {
    const std::string origem = Texto("ORIGEM");
    // The same three origins that RG_OrigemChange and the first cases of RG_OrigemClick use for
    // the notes page; they have to agree.
    const bool paginaNota = origem == "M" || origem == "T" || origem == "A";
    if (Inserindo()) {
        Habilita({RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3,
                  DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor},
                 true);
        Label32->Visible = paginaNota;
        TabSheet6->TabVisible = paginaNota;
        return;
    }
    if (!IgualA1(ValorConfig("APROVACAO_PAGAMENTO")))
        return;
    const std::string situacao = Texto("SITUACAO_APROVACAO");
    // Situations other than "A" and "V" leave the title open for change, with the company field
    // following the replication setting.
    if (situacao != "A" && situacao != "V") {
        Habilita({RG_Origem, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice,
                  DBEdit7, DBEdit2, b_Fornecedor, AdrockDBCalcEdit4, DBDateEdit4, DBComboBox1},
                 true);
        DBComboBox1->Color = clWhite;
        Label32->Visible = paginaNota;
        TabSheet6->TabVisible = paginaNota;
        EmpresaSegueReplicacao();
        return;
    }
    // In situation "A" or "V" a title that is not a forecast loses its values, dates and parties,
    // but keeps the number and both observations editable. A forecast keeps its main header fields
    // open and has no notes page.
    if (origem != "P") {
        Habilita({DBEdit13, B_Local, RG_Origem, DBEdit15, B_Especie, DBDateEdit1, DBDateEdit2, DBDateEdit3,
                  DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor, AdrockDBCalcEdit4, DBDateEdit4,
                  DBComboBox1},
                 false);
        DBComboBox1->Color = clMenu;
        DBEdit1->Enabled = true;
        TabSheet6->TabVisible = true;
        edmObservacao->ReadOnly = false;
        edmObservacaoPagEletronico->ReadOnly = false;
    } else {
        Habilita(
            {RG_Origem, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7},
            true);
        TabSheet6->TabVisible = false;
    }
    EmpresaSegueReplicacao();
    auto funcionario = Le(TituloPagarDetalheSQL::AlteraDistribuicao);
    // Without a row altera_distribuicao keeps its earlier value. AtivaDesativaControle reads it
    // later to decide whether the cost buttons survive on a title opened without editing.
    if (!funcionario->IsEmpty()) {
        altera_distribuicao = NumberOrZero(funcionario->Fields()[0]->Value()) != 0;
        Habilita({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
    }
}

// Decides whether the charging company can be changed under this calculation method. Runs after
// AtivaDesativaControle, so for that field its answer replaces the general one.
void TF_Titulo_Pagar_Detalhe::HabilitaMetodoC() {
    const Variant chave = Campo("SEQUENCIAL_TITULO_PAGAR");
    auto integracao = Le(TituloPagarDetalheSQL::Integracao, {{"chave", chave}});
    // A title with an integration record number has its charging company and supplier opened, even
    // when the row is not in edit.
    if (!integracao->IsEmpty() && !integracao->FieldByName("NUMERO_RECNO_DATAFLEX")->IsNull()) {
        Habilita({DBEdit13, B_Local, DBEdit2, b_Fornecedor}, true);
        DBEdit2->Color = clWhite;
    }
    if (!EditandoOuInserindo())
        return;
    auto gravado = Le(TituloPagarDetalheSQL::SituacaoGravada,
                      {{"chave", chave}, {"data_vencimento_original", Campo("DATA_VENCIMENTO_ORIGINAL")}});
    // Starts from the state the field already has, which is what a new title keeps unless a record
    // number is found.
    bool local = DBEdit13->Enabled;
    // A stored record number opens the field. Otherwise a title in edit needs DIAS above 1: with 1
    // the field closes, with 2 it opens, and a missing row closes it.
    if (!gravado->IsEmpty() && !gravado->FieldByName("NUMERO_RECNO_DATAFLEX")->IsNull())
        local = true;
    else if (Editando())
        local = !gravado->IsEmpty() && NumberOrZero(gravado->FieldByName("DIAS")->Value()) > 1;
    // Can reopen what the previous test closed, either because the list says so through Titulo()
    // or because the stored situation is "N". The stored value is used, not the one in the row
    // being edited.
    if (Editando() && (lista_->Titulo() || (!gravado->IsEmpty() &&
                                            gravado->FieldByName("SITUACAO_APROVACAO")->AsString() == "N")))
        local = true;
    Habilita({DBEdit13, B_Local}, local);
}

// Everything the user could change on a payroll title, but its electronic-payment observation.
void TF_Titulo_Pagar_Detalhe::ControlesDaFolha(bool habilitado) {
    // FormShow closes this set for payroll titles and FormClose opens it again whatever the
    // origin, so that a payroll title does not leave its locks on the next title shown by the same
    // form.
    Habilita({DBEdit1,       DBEdit2,       DBEdit13,    DBEdit15,          DBEdit18,     DBEdit20,
              DBEdit4,       DBEdit7,       dbMultaPerc, dbMoraPerc,        DBEdit12,     DBEdit8,
              DBEdit9,       DBEdit14,      DBEdit11,    DBEdit16,          DBEdit10,     dbEdtTaxaBoleto,
              dbdtDocumento, B_Local,       b_Empresa,   B_Especie,         b_Fornecedor, B_Contrato,
              b_Matricula,   b_indice,      b_Banco,     DBDateEdit1,       DBDateEdit2,  DBDateEdit3,
              DBDateEdit4,   edmObservacao, DBComboBox1, AdrockDBCalcEdit4, RG_Origem},
             habilitado);
}

// Locks the form for a title with a closed entry note or a tax entry. Both panels are shut as a
// whole and a few controls are then reopened, so the reopening has to come after the blanket lock.
void TF_Titulo_Pagar_Detalhe::NotaFechadaSomenteLeitura() {
    const bool tributacao = !Campo("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull();
    if (!v_nota_entrada_fechado && !tributacao)
        return;
    HabilitaEdicaoControles(Panel1, false);
    HabilitaEdicaoControles(PageControl1, false);
    Habilita({b_modifica, SpeedButton2}, true);
    Habilita({b_adiciona, b_parcela, SpeedButton3, b_exclui}, false);
    // The closed note is the stricter case: it also shuts the discount fields and leaves before
    // the observations are reopened, even when a tax entry exists as well.
    if (v_nota_entrada_fechado) {
        Habilita({AdrockDBCalcEdit4, DBComboBox1}, false);
        return;
    }
    for (TDBMemo* m : {edmObservacao, edmObservacaoPagEletronico}) {
        m->Enabled = true;
        m->ReadOnly = false;
    }
    // With a tax entry alone, occurrences and the removal of instructions remain available,
    // overriding the SpeedButton3 lock set above.
    Habilita({SpeedButton3, TabSheet5, b_add_ocorrencia, b_del_ocorrencia}, true);
}

// Applies the mode given by Open or ShowReadOnly through AtivaOuDesativa. Even in the inactive
// mode the list's blocking query can grant a limited change of the header.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
    if (AtivaOuDesativa) {
        EmpresaSegueReplicacao();
        Habilita({DBEdit13, B_Local}, true);
        RG_Origem->ReadOnly = false;
        B_Novo->Visible = true;
        Novo1->Enabled = true;
        Habilita({b_parcela, b_adiciona, b_modifica, b_exclui}, true);
        for (TMenuItem* m : {Adiciona1, Modifica1, Exclui1})
            m->Enabled = true;
        Habilita({DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16, DBEdit10, DBEdit11,
                  DBEdit14, b_indice, b_Banco, b_add_ocorrencia, b_del_ocorrencia, DBEdit1, b_Matricula,
                  dbEdtTaxaBoleto, cxGridAnexos},
                 true);
        edmObservacao->ReadOnly = false;
        edmObservacaoPagEletronico->ReadOnly = false;
        return;
    }
    Habilita({DBEdit13, B_Local}, false);
    RG_Origem->ReadOnly = true;
    b_parcela->Enabled = true;
    // The cost buttons stay as they are when HabilitaPorEstado found permission to change the
    // distribution, even though the rest of the title is inactive.
    if (!altera_distribuicao)
        Habilita({b_adiciona, b_modifica, b_exclui}, false);
    for (TMenuItem* m : {Novo1, Adiciona1, Modifica1, Exclui1})
        m->Enabled = false;
    B_Novo->Enabled = false;
    Habilita({DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16, DBEdit10, DBEdit11,
              DBEdit14, b_indice, b_Banco, dbEdtTaxaBoleto},
             false);
    // A closed query, an empty one and a zero or null flag all mean no permission, so the form
    // falls back to the locked state.
    db::TQuery* bloqueio = lista_->Q_BloqueiaAlteracaoTitulo();
    const bool altera = bloqueio->Active() && !bloqueio->IsEmpty() &&
                        NumberOrZero(bloqueio->FieldByName("ALTERA_TITULO_PAGAR")->Value()) != 0;
    EmpresaSegueReplicacao();
    if (altera) {
        Habilita({DBEdit15, DBEdit2, B_Especie, b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit7,
                  AdrockDBCalcEdit4, DBDateEdit4, DBEdit1, b_Matricula, DBComboBox1},
                 true);
        DBComboBox1->Color = clWhite;
        edmObservacao->ReadOnly = false;
        // With this permission the general observation can be written while the electronic-payment
        // one stays read-only.
        edmObservacaoPagEletronico->ReadOnly = true;
    } else {
        Habilita({DBEdit15, DBEdit2, B_Especie, b_Fornecedor, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit7,
                  AdrockDBCalcEdit4, DBDateEdit4, DBEdit1, b_Matricula, DBComboBox1},
                 false);
        DBComboBox1->Color = clMenu;
        edmObservacao->ReadOnly = true;
        edmObservacaoPagEletronico->ReadOnly = true;
    }
}

// Reopens a forecast being edited, in situation "N" or "V", so that it can be completed and turned
// into an expense. FormShow calls it after the general locks, which would otherwise close these
// fields again.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
    if (!Editando() || RG_Origem->Value() != "P")
        return;
    const std::string situacao = Texto("SITUACAO_APROVACAO");
    if (situacao != "N" && situacao != "V")
        return;
    for (TWinControl* c :
         std::initializer_list<TWinControl*>{DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15}) {
        c->Enabled = true;
        c->Color = clWhite;
    }
    Habilita(
        {B_Especie, edmObservacao, edmObservacaoPagEletronico, b_adiciona, b_modifica, b_exclui, RG_Origem},
        true);
    // Leaves index 3, the "D" origin, as the one choice among the first seven. With the academic
    // item payroll sits at 7, beyond this loop, and FormShow closes that item itself while the row
    // is in edit.
    for (int i = 0; i <= 6 && i < RG_Origem->Items->Count(); ++i)
        RG_Origem->SetItemEnabled(i, i == 3);
}

// Limits loose expenses and forecasts to origin index 3 when the list is visible. It is called
// again after posting, after editing starts and on page changes, because the lock lives in the
// radio group and not in the row.
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
    const std::string origem = Texto("ORIGEM");
    if (!ListaVisivel() || (origem != "D" && origem != "P"))
        return;
    for (int i = 0; i <= 6 && i < RG_Origem->Items->Count(); ++i)
        RG_Origem->SetItemEnabled(i, i == 3);
}

void TF_Titulo_Pagar_Detalhe::Habilita_Data_Emissao() {
    // The list decides, from the title row. FormShow calls this after painting the other fields,
    // so the field is coloured again here.
    DBDateEdit1->Enabled = lista_->habilitarDataEmissao(Row());
    Pinta(DBDateEdit1);
}

// ---- the origin choice

void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(rtl::TObject*) {
    // Kept so that RG_OrigemClick can return to this choice when the user refuses to lose the
    // linked notes.
    oldOrigem = RG_Origem->ItemIndex;
}

// Adjusts what is visible for the chosen origin without writing to the row; the field and the
// enabled states are handled in RG_OrigemClick.
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(rtl::TObject*) {
    const std::string v = RG_Origem->Value();
    const bool paginaNota = v == "M" || v == "T" || v == "A";
    Label32->Visible = paginaNota;
    TabSheet6->TabVisible = paginaNota;
    // The contract number applies to contract titles without an exchange contract. Active is
    // tested before the field, since this event can fire while the query is still closed.
    const bool contrato = v == "T" && Row()->Active() && NumberOrZero(Campo("CONTRATO_CAMBIO")) == 0;
    for (TControl* c : std::initializer_list<TControl*>{Label40, DBEdit18, B_Contrato})
        c->Visible = contrato;
    const bool academico = v == "C";
    if (academico) {
        // The student document takes its place in the header only for the academic origin; edit,
        // label and button are moved together.
        dbdtDocumento->Top = 100;
        dbdtDocumento->Left = 622;
        lblDocumento->Top = 104;
        lblDocumento->Left = 565;
        b_Matricula->Top = 99;
        b_Matricula->Left = 698;
    }
    for (TControl* c : std::initializer_list<TControl*>{dbdtDocumento, lblDocumento, b_Matricula})
        c->Visible = academico;
}

// Applies a newly chosen origin. It sets the notes page and the company field, refreshes the
// charging company, and then, if the title has linked notes the new origin cannot keep, asks
// before going on.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(rtl::TObject*) {
    const int indice = RG_Origem->ItemIndex;
    switch (indice) {
    case 0:
        TabSheet6->TabVisible = true;
        DBEdit20->Enabled = false;
        // Written only when it differs, so that clicking the current origin does not mark the
        // title as changed.
        if (EditandoOuInserindo() && Texto("ORIGEM") != "M")
            Atribui("ORIGEM", "M");
        break;
    case 1:
    case 2:
        TabSheet6->TabVisible = true;
        DBEdit20->Enabled = false;
        break;
    default:
        TabSheet6->TabVisible = false;
        DBEdit20->Enabled = true;
        break;
    }
    // For an existing title the replication setting decides about the company field, replacing
    // what the switch has just set.
    if (Editando())
        EmpresaSegueReplicacao();
    Pinta(DBEdit2);
    Pinta(DBEdit20);
    Sugere_Local_Cobranca();
    // Indexes 0 to 2 can carry entry notes, so moving among them asks nothing. From index 3 up the
    // question appears only if notes are loaded.
    if (indice <= 2 || !Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty())
        return;
    if (MessageDlg(TextosTituloPagarDetalhe::kNotasExcluidas, mtWarning, mbYesNo) == mrYes) {
        DesligaNotas();
        return;
    }
    // Refusing restores the group and the field together; otherwise the screen and the row would
    // disagree. An index of -1 means nothing was selected on entry, so there is no code to write
    // back.
    RG_Origem->ItemIndex = oldOrigem;
    if (oldOrigem >= 0 && EditandoOuInserindo())
        Atribui("ORIGEM", RG_Origem->Value());
    Foca(RG_Origem);
}

// The notes are unlinked with the title's save, in its transaction: cancelling the title keeps them.
void TF_Titulo_Pagar_Detalhe::DesligaNotas() {
    // The key is copied into the handler because the row may stand on another title by the time
    // the handler runs. Nothing is deleted for a status other than 0.
    const Variant chave = Campo("SEQUENCIAL_TITULO_PAGAR");
    OnCommit = [chave](uint8_t status) {
        if (status != 0)
            return;
        Executa(TituloPagarDetalheSQL::DesligaNota, {{"chave", chave}});
        Executa(TituloPagarDetalheSQL::ExcluiVencimentosNota, {{"chave", chave}});
    };
    // The list shows the notes as the save will leave them: none, and so no attachments to open.
    Q_NotaEntrada->Close();
    B_AnexosNotaEntrada->Enabled = false;
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(rtl::TObject*) {
    // Sends the user straight on to the contract number, the field a contract title without an
    // exchange contract still needs.
    if (RG_Origem->Value() == "T" && NumberOrZero(Campo("CONTRATO_CAMBIO")) == 0)
        Foca(DBEdit18);
}

// ---- saving and closing

void TF_Titulo_Pagar_Detalhe::Gravar(db::TSQLDataSet* tabela) {
    // A transaction of its own when none is open, so that a failed apply leaves nothing half-written.
    rtl::ScopeFail volta([tabela] {
        // Puts the row back in edit after a failure so that the typed values stay available. Being
        // declared before the transaction guard, it runs after the guard has been destroyed, when
        // the transaction is already over.
        if (tabela->State() != db::dsEdit && tabela->State() != db::dsInsert)
            tabela->Edit();
    });
    db::TransactionGuard tx(tabela->CheckConnection());
    // Post moves the row into the cache, ApplyUpdates writes the cache to the database and Commit
    // makes it final.
    tabela->Post();
    tabela->ApplyUpdates();
    tx.Commit();
    // The cached changes are dropped only after the database commit, so a commit that fails still
    // leaves them pending.
    tabela->CommitUpdates();
    // The row returns to edit because the form keeps working on the same title after the save.
    // FormClose later cancels this empty edit.
    tabela->Edit();
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick(rtl::TObject* Sender) {
    namespace T = TextosTituloPagarDetalhe;
    // Number and species are checked before the base form saves. Abort ends the click silently,
    // after the message has already told the reason.
    if (Texto("NUMERO_TITULO").empty()) {
        MessageDlg(T::kNumeroTitulo, mtError, {mbOK});
        rtl::Abort();
    }
    if (Texto("CODIGO_ESPECIE").empty()) {
        MessageDlg(T::kEspecieGravar, mtError, {mbOK});
        rtl::Abort();
    }
    // Ensures that the base save finds a row in edit, even if the user changed nothing since the
    // last post.
    if (!EditandoOuInserindo())
        Row()->Edit();
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick(rtl::TObject* Sender) {
    // The current title's costs are generated and its apportionment checked before the form moves
    // to a new row; afterwards the checks would address the new title.
    GeraCustoTituloPagar();
    Verifica_Rateio();
    if (!EditandoOuInserindo())
        Row()->Edit();
    TF_DetailGrid2::B_NovoClick(Sender);
    // The controls may still carry the locks of the title just left, so those a new title needs
    // are opened again by hand.
    b_parcela->Enabled = true;
    if (B_Novo->Enabled)
        Foca(RG_Origem);
    DBEdit20->Enabled = true;
    DBEdit20->ReadOnly = false;
    DBEdit20->Color = clWhite;
    Habilita({b_Empresa, AdrockDBCalcEdit4, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico}, true);
}

// Settles pending changes, runs the checks of an editable title, then resets the form for its next
// use. An Abort in the first two parts leaves the form open and skips the reset, so the locks of
// the current title remain in force.
void TF_Titulo_Pagar_Detalhe::FormClose(rtl::TObject*, TCloseAction& Action) {
    namespace T = TextosTituloPagarDetalhe;
    db::TSQLDataSet* tabela = MainTable;
    // A function and not a stored value, because saving or cancelling in the first part changes
    // the answer the second part needs.
    auto pendente = [tabela] {
        return tabela && tabela->Active() && tabela->CachedUpdates() && Pendente(tabela);
    };
    // 1
    if (tabela && tabela->Active() && !NO_Update && tabela->CachedUpdates()) {
        // Moves the content of the control still being edited into the row, so that the last typed
        // value counts as a pending change.
        if (EditandoOuInserindo())
            tabela->UpdateRecord();
        if (Pendente(tabela)) {
            const TModalResult r = MessageDlg(BaseFormTexts::kGravar, mtConfirmation, mbYesNoCancel);
            if (r == mrCancel) {
                // Both are needed to stay open: the action tells the form not to close, and Abort
                // skips the remaining steps.
                Action = caNone;
                rtl::Abort();
            }
            if (r == mrYes) {
                Grava();
            } else {
                // The refusal is also recorded in nao_gravou, which FormCreate starts as false.
                Cancela();
                nao_gravou = true;
            }
        }
    }
    // 2
    if (AtivaOuDesativa) {
        Verifica_Rateio();
        // After installments were created the list is searched by the number kept in numero.
        // FormShow sets the mark back to 0 for the next title.
        if (gerou_parcela == 1) {
            lista_->PesquisaNumero(numero);
        }
        // Checked again after the question above. Changes can still be pending here, for example
        // when NO_Update skipped that question.
        if (tabela && tabela->Active() && pendente())
            PrazoMinimoVencimento();
    }
    // 3
    lblLiquidadoN->Caption = T::kLiquidado;
    lblLiquidado1->Caption = T::kLiquidado;
    // The captions go back to their plain texts because MoedaAoMostrar changes them for the
    // currencies of one title.
    lblLiquidado2->Caption = T::kLiquidado;
    lblMoedaNacional->Caption = T::kMoedaNacional;
    ControlesDaFolha(true);
    edmObservacaoPagEletronico->Enabled = true;
    // 4
    tela_aprovacao_titulo_chamou.clear();
    // Drops a handler left by DesligaNotas, so that it cannot run with the save of another title.
    OnCommit = BaseForms::DoNothingOnCommit;
    // A row still in edit is returned to browse state. This is the usual case after Gravar, which
    // leaves the row in edit on purpose.
    if (tabela && (tabela->State() == db::dsEdit || tabela->State() == db::dsInsert))
        tabela->Cancel();
}

// Closing a title that still holds changes keeps it open while its due period is below the company's or
// its commitments' minimum, unless it is a conversion's destination.
void TF_Titulo_Pagar_Detalhe::PrazoMinimoVencimento() {
    const Variant chave = Campo("SEQUENCIAL_TITULO_PAGAR");
    auto prazo = Le(TituloPagarDetalheSQL::PrazoMinimo, {{"codigo_empresa", Campo("CODIGO_EMPRESA_LOCAL")},
                                                         {"data_vencimento", Campo("DATA_VENCIMENTO")},
                                                         {"data_emissao", Campo("DATA_EMISSAO")}});
    // Starts with the minimum of the charging company; a missing row gives 0, which means no
    // limit.
    double minimo =
        prazo->IsEmpty() ? 0 : NumberOrZero(prazo->FieldByName("DIAS_MINIMO_VENCIMENTO")->Value());
    const double dias = prazo->IsEmpty() ? 0 : NumberOrZero(prazo->FieldByName("DIAS")->Value());
    auto empenho = Le(TituloPagarDetalheSQL::PrazoMinimoEmpenho,
                      {{"chave", chave}, {"codigo_empresa", Campo("CODIGO_EMPRESA")}});
    // The value -1 marks that no commitment row exists. A row replaces the company's minimum even
    // when it is lower: with a company minimum of 10, a commitment minimum of 5 and a period of 7
    // days, the limit becomes 5 and the title may close.
    const double doEmpenho = empenho->IsEmpty() ? -1 : NumberOrZero(empenho->Fields()[0]->Value());
    if (doEmpenho >= 0)
        minimo = doEmpenho;
    if (minimo <= 0 || dias >= minimo)
        return;
    Reabre(Q_Conversao, {{"sequencial_titulo_pagar", chave}});
    if (!Q_Conversao->IsEmpty() || Row()->Modified())
        return;
    MessageDlg(TextosTituloPagarDetalhe::kPrazoMinimo + rtl::IntToStr(static_cast<int64_t>(minimo)) +
                   TextosTituloPagarDetalhe::kDias,
               mtInformation, {mbOK});
    // The page is switched before focusing, since the date lies on the first page and may be
    // hidden behind another one.
    PageControl1->ActivePage = TabSheet1;
    Foca(DBDateEdit2);
    rtl::Abort();
}

// Refreshes a page when it is opened. The cost page generates missing distribution first, and the
// favoured-party page adapts its label and mask to the type of person.
void TF_Titulo_Pagar_Detalhe::PageControl1Change(rtl::TObject*) {
    TTabSheet* pagina = PageControl1->ActivePage;
    if (pagina == TabSheet4)
        Instrucoes->Abre();
    if (pagina == TabSheet2)
        GeraCustoTituloPagar();
    desabilita_origem_avulso();
    // A title with nothing left open shows a quotation of 0. The value is written to the row,
    // hence the test for edit or insert.
    if (pagina == TabSheet3 && EditandoOuInserindo() && NumberOrZero(Campo("VALOR_ABERTO")) == 0)
        Atribui("COTACAO_HOJE", 0);
    if (pagina == tbFavorecido) {
        const std::string tipo = Texto("TIPO_PESSOA_FAVORECIDO_CCE");
        lblCNPJ->Caption = tipo == "J" ? "CNPJ" : "CPF";
        // The type of entity supplies the mask. Without a row the field keeps the mask it had.
        Reabre(Q_Aux, {{"TIPO_ENTIDADE", tipo}});
        if (!Q_Aux->IsEmpty())
            Row()->FieldByName("CGC_FAVORECIDO")->SetEditMask(Q_Aux->FieldByName("MASCARA")->AsString());
    }
}

// ---- the payment-history report

void TF_Titulo_Pagar_Detalhe::b_imprimirClick(rtl::TObject*) {
    // The menu item and the button arrive here, so the check is repeated although AbreConsultas
    // already disables the button when there are no payments.
    if (!Q_Baixa->Active() || Q_Baixa->IsEmpty()) {
        MessageDlg(TextosTituloPagarDetalhe::kSemDados, mtInformation, {mbOK});
        rtl::Abort();
    }
    TitlePaymentReport::Summary s;
    s.Original = NumberOrZero(Campo("VALOR"));
    s.Atualizado = NumberOrZero(Campo("VALOR_LIQUIDO"));
    // Without a summary row the two settled amounts keep the defaults of the structure.
    if (Q_Resumo->Active() && !Q_Resumo->IsEmpty()) {
        s.LiquidadoNacional = NumberOrZero(Q_Resumo->FieldByName("VALOR_LIQUIDADO_N")->Value());
        s.LiquidadoEstrangeira = NumberOrZero(Q_Resumo->FieldByName("VALOR_LIQUIDADO1_E")->Value());
    }
    s.EmAberto = NumberOrZero(Q_Baixa->FieldByName("VALOR_ABERTO")->Value());
    // The report follows the screen: MoedaAoMostrar has decided whether the foreign row is
    // visible, and the same answer selects the layout here.
    s.Estrangeira = lblLiquidado1->Visible;
    if (!s.Estrangeira)
        s.LegendaNacional = lblLiquidadoN->Caption;
    relatorio_->SetSummary(s);
    TFormRef<TF_Preview> preview = MakeForm<TF_Preview>(this);
    preview->Execute(RB_Relatorio());
}

void TF_Titulo_Pagar_Detalhe::MenuItem6Click(rtl::TObject*) {
    if (b_imprimir->Enabled)
        b_imprimir->Click();
}

void TF_Titulo_Pagar_Detalhe::RB_RelatorioBeforePrint() {
    report::TQRImage* imagem = relatorio_->ppImage1;
    // A disabled image or one with a nonzero Tag is left as it is, and no logo is read.
    if (!imagem->Enabled || imagem->Tag != 0)
        return;
    try {
        if (auto logo = LogotipoEmpresa())
            imagem->Picture = *logo;
    } catch (const std::exception&) {
        // The report prints without the logo.
    }
}

// ---- header lookups and field checks

namespace {

// The first lookup dialog over a statement; Null when cancelled.
Variant PesquisaSimples(const std::string& sql, int resultado, bool palavra, Parametros p = {}) {
    // The dialog and its query are shared by several searches, so the previous statement is closed
    // and replaced before the parameters of the new one are set.
    F_PesquisaGlobal->Query->Close();
    F_PesquisaGlobal->Query->SQL().Clear();
    F_PesquisaGlobal->Query->SQL().SetText(sql);
    for (const auto& [nome, valor] : p)
        F_PesquisaGlobal->Query->ParamByName(nome).SetValue(valor);
    F_PesquisaGlobal->ResultField = resultado;
    F_PesquisaGlobal->WordSearch = palavra;
    return F_PesquisaGlobal->Open();
}

// Searches through the second dialog with word search. Callers test the result for null before
// writing it, so a search without a choice leaves the field as it was.
Variant PesquisaFiltrada(const std::string& sql, int resultado, int campo,
                         const TValoresNomeados& valores = {}) {
    return F_PesquisaGlobal5->Open(sql, resultado, campo, 1, pgWordSearch, "", valores);
}

} // namespace

// An empty result means the company is not permitted. Focus returns to the edit before the
// exception, so the user lands on the value to correct, and the exception stops the caller before
// it fills dependent fields.
void TF_Titulo_Pagar_Detalhe::Verifica_Empresa_Permitida(const Variant& empresa, TWinControl* edit) {
    if (!Le(TituloPagarDetalheSQL::EmpresaPermitida, {{"codigo_empresa", empresa}})->IsEmpty())
        return;
    Foca(edit);
    throw rtl::Exception(TextosTituloPagarDetalhe::kEmpresaNaoPermitida);
}

// Derives the charging company of an "M" title from its company. A configured one is suggested and
// the field closed; without one the field opens for typing. It has to run again whenever the
// company or the origin changes.
void TF_Titulo_Pagar_Detalhe::Sugere_Local_Cobranca() {
    if (!Row()->Active() || Texto("ORIGEM") != "M")
        return;
    auto local = Le(TituloPagarDetalheSQL::LocalCobranca, {{"codigo_empresa", Campo("CODIGO_EMPRESA")}});
    if (local->IsEmpty()) {
        DBEdit13->Enabled = true;
        B_Local->Enabled = true;
        DBEdit13->Color = clWhite;
        return;
    }
    // A new title takes the suggestion at each call. An existing one takes it only when its
    // charging company is null or 0, so a stored choice is not replaced.
    if (Inserindo() || (Editando() && NumberOrZero(Campo("CODIGO_EMPRESA_LOCAL")) == 0)) {
        Atribui("CODIGO_EMPRESA_LOCAL", local->FieldByName("CODIGO_EMPRESA_LOCAL")->Value());
        Atribui("RAZAO_SOCIAL_LOCAL", local->FieldByName("RAZAO_SOCIAL")->Value());
    }
    DBEdit13->Enabled = false;
    B_Local->Enabled = false;
    DBEdit13->Color = clMenu;
}

void TF_Titulo_Pagar_Detalhe::Verifica_Titulos_Compensados() {
    auto q = Le(TituloPagarDetalheSQL::TitulosCompensados, {{"chave", Campo("SEQUENCIAL_TITULO_PAGAR")}});
    // The sales-order panel appears when the first column of the result is above 0; no row counts
    // as none.
    pnlOrdemVenda->Visible = !q->IsEmpty() && NumberOrZero(q->Fields()[0]->Value()) > 0;
}

// The pattern of the lookup buttons: focus the edit, search, write the code, then call the exit
// check directly. The call is needed because the focus stays in the edit, so choosing a value does
// not fire its exit event.
void TF_Titulo_Pagar_Detalhe::b_EmpresaClick(rtl::TObject*) {
    Foca(DBEdit20);
    const Variant v = PesquisaFiltrada(TituloPagarDetalheSQL::PesquisaEmpresa, 1, 2);
    if (v.IsNull())
        return;
    Atribui("CODIGO_EMPRESA", v);
    DBEdit20Exit(DBEdit20);
}

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(rtl::TObject*) {
    if (!EditandoOuInserindo() || IsBlank(Campo("CODIGO_EMPRESA")))
        return;
    // Permission comes first: it throws for a refused company, and neither the charging company
    // nor the name is then filled from it.
    Verifica_Empresa_Permitida(Campo("CODIGO_EMPRESA"), DBEdit20);
    Sugere_Local_Cobranca();
    const Variant nome =
        BuscaValor("DURNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", Campo("CODIGO_EMPRESA"));
    // A company that is not found gets an empty name, so that the name of the previous code does
    // not stay beside the new one.
    Atribui("RAZAO_SOCIAL_EMPRESA", nome.IsNull() ? Variant(std::string()) : nome);
}

void TF_Titulo_Pagar_Detalhe::B_LocalClick(rtl::TObject*) {
    Foca(DBEdit13);
    const Variant v = PesquisaFiltrada(TituloPagarDetalheSQL::PesquisaEmpresa, 1, 2);
    if (v.IsNull())
        return;
    Atribui("CODIGO_EMPRESA_LOCAL", v);
    DBEdit13Exit(DBEdit13);
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(rtl::TObject*) {
    if (!EditandoOuInserindo() || IsBlank(Campo("CODIGO_EMPRESA_LOCAL")))
        return;
    Verifica_Empresa_Permitida(Campo("CODIGO_EMPRESA_LOCAL"), DBEdit13);
    const Variant nome =
        BuscaValor("DURNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", Campo("CODIGO_EMPRESA_LOCAL"));
    Atribui("RAZAO_SOCIAL_LOCAL", nome.IsNull() ? Variant(std::string()) : nome);
}

void TF_Titulo_Pagar_Detalhe::B_EspecieClick(rtl::TObject*) {
    Foca(DBEdit15);
    const Variant v =
        PesquisaSimples(TituloPagarDetalheSQL::PesquisaEspecie, 2, false, {{"usuario", Usuario()}});
    if (v.IsNull())
        return;
    Atribui("CODIGO_ESPECIE", v);
    DBEdit15Exit(DBEdit15);
}

// Requires a species the user may use. A blank code takes the same path as a refused one, so the
// field cannot be left empty while the row is in edit.
void TF_Titulo_Pagar_Detalhe::DBEdit15Exit(rtl::TObject*) {
    if (!EditandoOuInserindo())
        return;
    // The stored key is the species' sequential: it follows the code typed.
    std::unique_ptr<db::TParams> especie;
    if (!IsBlank(Campo("CODIGO_ESPECIE")))
        especie = BuscaRegistro("DURNA_FIN.ESPECIE_TITULO E", "E.DESCRICAO, E.SEQUENCIAL_ESPECIE_TITULO",
                                "E.CODIGO_ESPECIE", TituloPagarDetalheSQL::EspecieDoUsuario,
                                Campo("CODIGO_ESPECIE"), {{"usuario", Usuario()}});
    // An empty description counts as not found. The text, the code and the description are cleared
    // together, and Abort ends the exit.
    if (!especie || especie->ParamByName("DESCRICAO").AsString().empty()) {
        MessageDlg(TextosTituloPagar::kEspecieNaoPermitida, mtInformation, {mbOK});
        DBEdit15->Text = "";
        Atribui("CODIGO_ESPECIE", rtl::Null);
        Atribui("DESCRICAO_ESPECIE_TITULO", rtl::Null);
        rtl::Abort();
    }
    Atribui("DESCRICAO_ESPECIE_TITULO", especie->ParamByName("DESCRICAO").AsString());
    Atribui("SEQUENCIAL_ESPECIE_TITULO",
            especie->ParamByName("SEQUENCIAL_ESPECIE_TITULO").Value().AsFloat(0));
}

void TF_Titulo_Pagar_Detalhe::b_FornecedorClick(rtl::TObject*) {
    Foca(DBEdit2);
    const Variant v = PesquisaFiltrada(TituloPagarDetalheSQL::PesquisaFornecedor, 2, 1);
    if (v.IsNull())
        return;
    Atribui("CODIGO_FORNECEDOR", v);
    DBEdit2Exit(DBEdit2);
}

// Fills the supplier's name, tax number and type of person, then checks whether the supplier may
// be used. An unknown code clears the name without stopping; an inactive entity or situation "B"
// stops with Abort, after the data has been filled in.
void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(rtl::TObject*) {
    if (!EditandoOuInserindo() || IsBlank(Campo("CODIGO_FORNECEDOR")))
        return;
    auto f = Le(TituloPagarDetalheSQL::Fornecedor, {{"codigo_fornecedor", Campo("CODIGO_FORNECEDOR")}});
    if (f->IsEmpty()) {
        Atribui("RAZAO_SOCIAL_FORNECEDOR", rtl::Null);
        return;
    }
    Atribui("RAZAO_SOCIAL_FORNECEDOR", f->FieldByName("RAZAO_SOCIAL")->Value());
    Atribui("CGC_FORNECEDOR", f->FieldByName("CGC")->Value());
    Atribui("TIPO_PESSOA_FORNECEDOR", f->FieldByName("TIPO_PESSOA")->Value());
    const Variant entidade = f->FieldByName("ID_ENTIDADE")->Value();
    // A supplier without an entity has nothing to check and passes.
    if (!entidade.IsNull() && !EntidadeAtiva(entidade.AsFloat())) {
        MessageDlg(TextosTituloPagar::kEntidadeInativa, mtError, {mbOK});
        rtl::Abort();
    }
    if (f->FieldByName("SITUACAO")->AsString() == "B") {
        Application->MessageBox(TextosTituloPagarDetalhe::kFornecedorBloqueado,
                                TextosTituloPagarDetalhe::kFornecedorBloqueadoTitulo, MB_OK | MB_ICONWARNING);
        Foca(DBEdit2);
        rtl::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::b_BancoClick(rtl::TObject*) {
    Foca(DBEdit10);
    const Variant v = PesquisaSimples(TituloPagarDetalheSQL::PesquisaBanco, 2, true);
    if (v.IsNull())
        return;
    Atribui("CODIGO_BANCO", v);
    DBEdit10Exit(DBEdit10);
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit(rtl::TObject*) {
    if (!EditandoOuInserindo() || IsBlank(Campo("CODIGO_BANCO")))
        return;
    const Variant nome = BuscaValor("DURNA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", Campo("CODIGO_BANCO"));
    Atribui("NOME_BANCO", nome.IsNull() ? Variant(std::string()) : nome);
}

void TF_Titulo_Pagar_Detalhe::b_indiceClick(rtl::TObject*) {
    Foca(DBEdit4);
    const Variant v = PesquisaSimples(TituloPagarDetalheSQL::PesquisaIndice, 2, false);
    if (v.IsNull())
        return;
    Atribui("CODIGO_INDICE", v);
    DBEdit4Exit(DBEdit4);
}

void TF_Titulo_Pagar_Detalhe::B_ContratoClick(rtl::TObject*) {
    Foca(DBEdit18);
    // The search is limited to the title's supplier, the same pairing that DBEdit18Exit verifies
    // when the field is left.
    const Variant v = PesquisaFiltrada(TituloPagarDetalheSQL::PesquisaContrato, 2, 1,
                                       {{"fornecedor", Campo("CODIGO_FORNECEDOR")}});
    if (!v.IsNull())
        Atribui("ID_CONTRATO", v);
}

void TF_Titulo_Pagar_Detalhe::DBEdit18Exit(rtl::TObject*) {
    if (RG_Origem->Value() != "T" || IsBlank(Campo("ID_CONTRATO")))
        return;
    // A contract is accepted when it exists together with the current supplier. Because the pair
    // is tested, a contract typed before the supplier was changed is caught the next time this
    // field is left.
    if (!Le(TituloPagarDetalheSQL::ContratoDoFornecedor,
            {{"id_contrato", Campo("ID_CONTRATO")}, {"fornecedor", Campo("CODIGO_FORNECEDOR")}})
             ->IsEmpty())
        return;
    MessageDlg(TextosTituloPagar::kContratoFornecedor, mtWarning, {mbOK});
    Foca(DBEdit18);
    rtl::Abort();
}

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(rtl::TObject*) {
    Foca(dbdtDocumento);
    const Variant v = PesquisaFiltrada(TituloPagarDetalheSQL::PesquisaMatricula, 1, 1,
                                       {{"empresa", Campo("CODIGO_EMPRESA")}});
    if (!v.IsNull())
        Atribui("DOCUMENTO", v.AsString());
}

void TF_Titulo_Pagar_Detalhe::btnOrdemVendaClick(rtl::TObject*) {
    Foca(edtOrdemExp);
    const Variant v = PesquisaFiltrada(TituloPagarDetalheSQL::PesquisaOrdemVenda, 2, 1);
    if (v.IsNull())
        return;
    edtOrdemExp->Text = v.AsString();
    edtOrdemExpExit(edtOrdemExp);
}

// The order is read from the control's text and not from the title row. An empty text skips the
// database search and clears the description.
void TF_Titulo_Pagar_Detalhe::edtOrdemExpExit(rtl::TObject*) {
    const std::string ordem = rtl::Trim(edtOrdemExp->Text);
    const Variant descricao =
        ordem.empty() ? Variant()
                      : BuscaValor("DURNA_VEN.ORDEM_VENDA", "DESCRICAO", "ID_ORDEM_VENDA", "", ordem);
    lblOrdemVenda->Caption = descricao.IsNull() ? std::string() : descricao.AsString();
}

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(rtl::TObject*) {
    if (!EditandoOuInserindo())
        return;
    // The cleaned number is written only when it differs from the row, so merely passing through
    // the field leaves the title unchanged.
    const std::string limpo = LimpaNumeroTitulo(DBEdit1->Text);
    if (limpo != Texto("NUMERO_TITULO"))
        Atribui("NUMERO_TITULO", limpo);
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit(rtl::TObject*) {
    if (!EditandoOuInserindo() || !DBDateEdit3->CanFocus() || !Campo("DATA_VENCIMENTO").IsNull())
        return;
    // The original due date is only a first proposal: the tests above return when a due date
    // already exists or when its edit cannot take the focus.
    const Variant inicial = Campo("DATA_VENCIMENTO_ORIGINAL");
    if (!inicial.IsNull())
        Atribui("DATA_VENCIMENTO", inicial);
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit(rtl::TObject*) {
    if (!EditandoOuInserindo())
        return;
    if (Campo("DATA_VENCIMENTO").IsNull()) {
        MessageDlg(TextosTituloPagarDetalhe::kInformeVencimento, mtInformation, {mbOK});
        Foca(DBDateEdit3);
        rtl::Abort();
    }
    // A changed due date can fall before the discount's limit date, so that limit is checked here
    // as well.
    LimiteDesconto();
}

// ---- amounts

TitleRow TF_Titulo_Pagar_Detalhe::Linha() {
    // Gives the amount rules access to fields by name, so they need no knowledge of the form or
    // the query. The functions capture this and go to the current row at each call.
    return TitleRow{[this](const std::string& c) { return Row()->FieldByName(c)->Value(); },
                    [this](const std::string& c, const Variant& v) { Row()->FieldByName(c)->SetValue(v); }};
}

double TF_Titulo_Pagar_Detalhe::Calcula_Valor_Devido() {
    return ValorDevido(TitleCharges::FromRow(*Row()), std::floor(rtl::Date()));
}

// Recalculates the net value after a change of charges. The stored updated value is written first,
// so that the row read by Calcula_Valor_Devido already holds it; a missing or null result keeps
// the value in the row.
void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
    auto atualizado = Le(TitleAmountsSQL::ValorAtualizado(),
                         {{"sequencial_titulo_pagar", Campo("SEQUENCIAL_TITULO_PAGAR")}});
    if (!EditandoOuInserindo())
        return;
    if (!atualizado->IsEmpty() && !atualizado->Fields()[0]->IsNull())
        Atribui("VALOR_ATUALIZADO", atualizado->Fields()[0]->Value());
    Atribui("VALOR_LIQUIDO", Calcula_Valor_Devido());
}

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit(rtl::TObject*) {
    // The rule adjusts the fine in the row before the net value is calculated from it.
    // Calcula_Valor_Liquido makes its own edit test, so the call may stand outside this one.
    if (EditandoOuInserindo())
        RegraMultaPercentual(Linha());
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit8Exit(rtl::TObject*) {
    LimiteDesconto();
    Calcula_Valor_Liquido();
}

// The discount's limit date may not pass the due date.
void TF_Titulo_Pagar_Detalhe::LimiteDesconto() {
    const Variant vencimento = Campo("DATA_VENCIMENTO"), limite = Campo("DATA_DESCONTO");
    // Compared by day, without the time. With a due date on the 10th a limit on the 10th is
    // accepted, while one on the 11th is reported and cleared.
    if (vencimento.IsNull() || limite.IsNull() ||
        std::floor(vencimento.AsFloat()) >= std::floor(limite.AsFloat()))
        return;
    MessageDlg(TextosTituloPagarDetalhe::kLimiteDesconto, mtInformation, {mbOK});
    if (EditandoOuInserindo())
        Atribui("DATA_DESCONTO", rtl::Null);
    Foca(DBDateEdit4);
}

void TF_Titulo_Pagar_Detalhe::dbMoraPercExit(rtl::TObject*) {
    if (!EditandoOuInserindo())
        return;
    RegraMoraPercentual(Linha());
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit9Exit(rtl::TObject*) {
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit(rtl::TObject*) {
    if (!EditandoOuInserindo())
        return;
    RegraValorJuros(Linha());
    Calcula_Valor_Liquido();
}

// With a discount its limit date and type open; without one they close and the daily discount is next.
void TF_Titulo_Pagar_Detalhe::TipoDesconto(bool foca) {
    // The parameter foca tells which control was left: true for the discount value, which leads on
    // to the type, and false for the type, which leads on to the limit date.
    if (RegraDesconto(Linha())) {
        DBDateEdit4->Enabled = true;
        DBComboBox1->Enabled = true;
        DBComboBox1->Color = clWhite;
        Foca(foca ? static_cast<TWinControl*>(DBComboBox1) : DBDateEdit4);
    } else {
        Atribui("DATA_DESCONTO", rtl::Null);
        DBDateEdit4->Enabled = false;
        // The type is closed only when the discount value was left. When the type itself was left
        // it stays enabled.
        if (foca) {
            DBComboBox1->Enabled = false;
            DBComboBox1->Color = clMenu;
        }
        Foca(DBEdit16);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit(rtl::TObject*) {
    if (EditandoOuInserindo())
        TipoDesconto(true);
}

void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit(rtl::TObject*) {
    if (EditandoOuInserindo())
        TipoDesconto(false);
}

void TF_Titulo_Pagar_Detalhe::DBEdit16Exit(rtl::TObject*) {
    if (!EditandoOuInserindo())
        return;
    RegraDescontoDiario(Linha());
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit(rtl::TObject*) {
    // A fee of 0 or null adds nothing, so the net value is not recalculated for it.
    if (EditandoOuInserindo() && NumberOrZero(Campo("TAXA_BOLETO")) != 0)
        Calcula_Valor_Liquido();
}

// A changed title value affects the costs, the charges given as percentages and, on a new title,
// the converted amounts, in that order. An existing title stops after the charges.
void TF_Titulo_Pagar_Detalhe::DBEdit7Exit(rtl::TObject* Sender) {
    GeraCustoTituloPagar();
    dbMultaPercExit(Sender);
    dbMoraPercExit(Sender);
    if (!Inserindo())
        return;
    // Reopened so that the quotation matches the index and issue date now in the row.
    Reabre(Q_Cotacao, {});
    const Variant doDia = Q_Cotacao->IsEmpty() ? Variant() : Q_Cotacao->FieldByName("COTACAO_HOJE")->Value();
    const Variant nacional = ValorConfig("MOEDA_NACIONAL");
    const int64_t indice = Campo("CODIGO_INDICE").AsInteger(0);
    // An absent quotation is passed as nullopt, different from a quotation of 0. The function also
    // learns whether the index is the national currency and returns a text when the user has to be
    // warned.
    const IndexRate taxa =
        Valor_Indice_Hoje(doDia.IsNull() ? std::nullopt : std::optional<Variant>(doDia),
                          !nacional.IsNull() && nacional.AsInteger(0) == indice, Texto("DESCRICAO_INDICE"));
    if (!taxa.Aviso.empty())
        MessageDlg(taxa.Aviso, mtWarning, {mbOK});
    // The four amounts come from one conversion of the same value and rate, so they stay
    // consistent with each other on the new title.
    const InsertConversion c = ConversaoInclusao(NumberOrZero(Campo("VALOR")), indice, taxa.Valor);
    Atribui("VALOR_TOTAL", c.VALOR_TOTAL);
    Atribui("VALOR_TITULO", c.VALOR_TITULO);
    Atribui("VALOR_ATUALIZADO", c.VALOR_ATUALIZADO);
    Atribui("VALOR_ABERTO", c.VALOR_ABERTO);
    if (!Q_Cotacao->IsEmpty()) {
        Atribui("VALOR_CAMBIO", Q_Cotacao->FieldByName("VALOR_CAMBIO")->Value());
        Atribui("COTACAO_HOJE", Q_Cotacao->FieldByName("COTACAO_HOJE")->Value());
    }
}

// Applies a change of currency: description, display formats, day quotation, exchange closing and
// panels. A blank currency gives a warning and returns the focus but does not abort, so the rest
// still runs and hides the foreign panels.
void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(rtl::TObject*) {
    if (EditandoOuInserindo()) {
        if (IsBlank(Campo("CODIGO_INDICE"))) {
            MessageDlg(TextosTituloPagarDetalhe::kMoedaInvalida, mtWarning, {mbOK});
            Foca(DBEdit4);
        } else {
            const Variant d =
                BuscaValor("DURNA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", "", Campo("CODIGO_INDICE"));
            Atribui("DESCRICAO_INDICE", d.IsNull() ? Variant(std::string()) : d);
        }
        // The charges take the display format of VALOR, so that amounts of one title are shown
        // alike.
        if (auto* valor = dynamic_cast<db::TNumericField*>(Row()->FindField("VALOR")))
            for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
                if (auto* f = dynamic_cast<db::TNumericField*>(Row()->FindField(c)))
                    f->SetDisplayFormat(valor->DisplayFormat());
    }
    const Variant indice = Campo("CODIGO_INDICE");
    // Only a third currency needs this quotation. It is written while the row is in edit;
    // otherwise the stored one stays.
    if (!indice.IsNull() && !MesmaMoeda(indice, "MOEDA_NACIONAL") &&
        !MesmaMoeda(indice, "MOEDA_ESTRANGEIRA1")) {
        auto dia = Le(TitleAmountsSQL::CotacaoDia(), {{"CODIGO_INDICE", indice}});
        if (!dia->IsEmpty() && EditandoOuInserindo())
            Atribui("COTACAO_DIA", dia->Fields()[0]->Value());
    }
    MostraCotacaoDia();
    Ajusta_Fechamento_Cambio();
    const bool outraMoeda = !indice.IsNull() && !MesmaMoeda(indice, "MOEDA_NACIONAL");
    Exibe_Paineis_Moeda(outraMoeda);
    if (outraMoeda)
        lblMoedaEstrangeira->Caption = Cifra_Moeda(indice);
}

// The label "Cotação Dia" stands for a third currency: neither the national nor the first foreign one.
void TF_Titulo_Pagar_Detalhe::MostraCotacaoDia() {
    const Variant indice = Campo("CODIGO_INDICE");
    const bool terceira = !indice.IsNull() && !MesmaMoeda(indice, "MOEDA_NACIONAL") &&
                          !MesmaMoeda(indice, "MOEDA_ESTRANGEIRA1");
    Label33->Visible = terceira;
    DBText32->Visible = terceira;
}

void TF_Titulo_Pagar_Detalhe::Exibe_Paineis_Moeda(bool exibe) {
    // The legend and the national column stay visible in both layouts. With a foreign currency the
    // national panel runs from 185 to 594, leaving 8 before the quotation at 602; without one it
    // widens to 608 over the free space.
    pLegenda->Visible = true;
    pMoedaNacional->Visible = true;
    pCotacao->Visible = exibe;
    pnlMoedaEstrangeira->Visible = exibe;
    if (exibe) {
        pCotacao->Left = 602;
        pnlMoedaEstrangeira->Left = 680;
        pMoedaNacional->Left = 185;
        pLegenda->Left = 0;
        pMoedaNacional->Width = 409;
    } else {
        pMoedaNacional->Width = 608;
    }
}

std::string TF_Titulo_Pagar_Detalhe::Cifra_Moeda(const Variant& indice) {
    const Variant cifra = BuscaValor("DURNA_FIN.INDICE", "CIFRA", "CODIGO_INDICE", "", indice);
    return cifra.IsNull() ? std::string() : cifra.AsString();
}

// The currency captions and the summary rows by the currencies the title was paid in.
void TF_Titulo_Pagar_Detalhe::MoedaAoMostrar() {
    namespace T = TextosTituloPagarDetalhe;
    auto cifras =
        Le(TitleAmountsSQL::CifrasResumo(), {{"sequencial_titulo_pagar", Campo("SEQUENCIAL_TITULO_PAGAR")}});
    const bool linha = !cifras->IsEmpty();
    // Without a row this gives null for whatever is asked, so LinhasResumo can be called in both
    // cases.
    const auto valor = [&](const char* c) { return linha ? cifras->FieldByName(c)->Value() : Variant(); };
    lblMoedaNacional->Caption = T::kMoedaNacional;
    if (linha) {
        const Variant nacional = valor("cifra_nacional");
        lblMoedaNacional->Caption = ComCifra(T::kMoedaNacional, nacional.IsNull() ? "" : nacional.AsString());
        // Assigned afresh here, because a suffix is appended to this caption further down and
        // would otherwise pile up at each showing.
        lblMoedaEstrangeira->Caption = Texto("CIFRA");
        const Variant indice = Campo("CODIGO_INDICE");
        const bool outraMoeda = !indice.IsNull() && !MesmaMoeda(indice, "MOEDA_NACIONAL");
        Exibe_Paineis_Moeda(outraMoeda);
        if (outraMoeda)
            lblMoedaEstrangeira->Caption = Cifra_Moeda(indice);
    }
    // The choice of rows, captions and positions is made in one function; the lines below only
    // transfer its result to the controls.
    const SummaryRows r =
        LinhasResumo(linha, valor("cifra_estrangeira1"), valor("CONTA_MOEDA_INTERNACIONAL").AsInteger(0),
                     valor("cifra_internacional1"), valor("cifra_internacional2"));
    lblMoedaEstrangeira->Caption = lblMoedaEstrangeira->Caption() + r.SufixoEstrangeira;
    lblLiquidado1->Visible = r.Linha4;
    DBText23->Visible = r.Linha4;
    dbtEstrangeiraLiquidado1->Visible = r.Linha4;
    if (r.Linha4)
        lblLiquidado1->Caption = r.Legenda4;
    lblLiquidado2->Visible = r.Linha5;
    DBText24->Visible = r.Linha5;
    dbtEstrangeiraLiquidado2->Visible = r.Linha5;
    if (r.Linha5)
        lblLiquidado2->Caption = r.Legenda5;
    // The open-value row moves up or down with the settled rows above it. Its four controls share
    // one top, and the panel height comes from the same result.
    lblEmAberto->Top = r.TopoEmAberto;
    DBText26->Top = r.TopoEmAberto;
    dbtCotacaoEmAberto->Top = r.TopoEmAberto;
    dbtEstrangeiraEmAberto->Top = r.TopoEmAberto;
    Panel3->Height = r.AlturaPainel;
    MostraCotacaoDia();
}

// ---- what the payables list asks

int TF_Titulo_Pagar_Detalhe::CostRows() {
    auto q = Le(TituloPagarDetalheSQL::LinhasCusto, {{"chave", Campo("SEQUENCIAL_TITULO_PAGAR")}});
    return static_cast<int>(q->Fields()[0]->Value().AsInteger(0));
}

void TF_Titulo_Pagar_Detalhe::FocusDiscountDate() {
    Foca(DBDateEdit4);
}

void TF_Titulo_Pagar_Detalhe::FocusSpecies() {
    Foca(DBEdit15);
}

// Closes the field without asking the list. The lock lasts until Habilita_Data_Emissao runs again.
void TF_Titulo_Pagar_Detalhe::LockEmissionDate() {
    DBDateEdit1->Enabled = false;
    DBDateEdit1->Color = clBtnFace;
}

// Brings the form in line after the list has posted the title. The costs are generated here, and
// the company field can be locked in the same call.
void TF_Titulo_Pagar_Detalhe::TitlePosted(bool lockCompany) {
    GeraCustoTituloPagar();
    if (lockCompany) {
        DBEdit20->Enabled = false;
        b_Empresa->Enabled = false;
        DBEdit20->ReadOnly = true;
    }
    desabilita_origem_avulso();
}

void TF_Titulo_Pagar_Detalhe::TitleEdited() {
    desabilita_origem_avulso();
}

void TF_Titulo_Pagar_Detalhe::ShowSalesOrder(const std::string& descricao) {
    lblOrdemVenda->Caption = descricao;
}

// The mode and the empty commit handler are set before the record is opened, because FormShow
// reads AtivaOuDesativa when the form appears.
void TF_Titulo_Pagar_Detalhe::Open(db::TQuery*& tabela, bool ativa, bool novo) {
    AtivaOuDesativa = ativa;
    OnCommit = BaseForms::DoNothingOnCommit;
    if (novo)
        NovoRegistro(tabela);
    else
        AlteraRegistro(tabela);
}

void TF_Titulo_Pagar_Detalhe::ShowReadOnly() {
    AtivaOuDesativa = false;
    // Clears a handler left from an earlier title; a title shown this way has no commit work of
    // its own.
    OnCommit = BaseForms::DoNothingOnCommit;
    MainTable = lista_->Q_TituloPagar();
    ShowModal();
}

void TF_Titulo_Pagar_Detalhe::Delete(db::TQuery*& tabela) {
    ExcluiRegistro(tabela);
}

void TF_Titulo_Pagar_Detalhe::ReopenTotals(const Variant&) {
    AbreTotal();
}

// ---- what the instruction list asks

db::TDataSet& TF_Titulo_Pagar_Detalhe::Titulo() {
    return *Row();
}

// Borrows Q_Baixa for a narrower statement and leaves it open on that result. The caller must
// follow with RestauraBaixa, or the payment grid and the report would keep showing the reduced
// set.
double TF_Titulo_Pagar_Detalhe::Total_Pago_Sem_Modalidade() {
    Q_Baixa->Close();
    // sql_baixa is filled by FormShow; until then the standard statement is used as the base.
    Q_Baixa->SQL().SetText(
        TitleAmountsSQL::BaixaSemModalidade(sql_baixa.empty() ? TitleAmountsSQL::Baixa() : sql_baixa));
    Reabre(Q_Baixa, {{"sequencial", Campo("SEQUENCIAL_TITULO_PAGAR")},
                     {"HOJE", Variant::DateTime(std::floor(DataHoraServidor()))}});
    std::vector<PaymentRow> linhas;
    // The reversal column is optional. When it is missing the payments count as not reversed.
    db::TField* estorno = Q_Baixa->FindField("ESTORNO");
    for (Q_Baixa->First(); !Q_Baixa->Eof(); Q_Baixa->Next())
        linhas.push_back({NumberOrZero(Q_Baixa->FieldByName("VALOR_BRUTO")->Value()),
                          estorno && NumberOrZero(estorno->Value()) != 0});
    return TotalPagoSemModalidade(linhas);
}

// The counterpart of Total_Pago_Sem_Modalidade: puts the normal statement back and reloads the
// payments with the same key and date.
void TF_Titulo_Pagar_Detalhe::RestauraBaixa() {
    Q_Baixa->Close();
    Q_Baixa->SQL().SetText(sql_baixa.empty() ? TitleAmountsSQL::Baixa() : sql_baixa);
    Reabre(Q_Baixa, {{"sequencial", Campo("SEQUENCIAL_TITULO_PAGAR")},
                     {"HOJE", Variant::DateTime(std::floor(DataHoraServidor()))}});
}

void TF_Titulo_Pagar_Detalhe::GravaTitulo() {
    // A nonzero setting saves the title through Gravar, with its own transaction handling;
    // otherwise the inherited save is used.
    if (UtilizaDevolucao() != 0)
        Gravar(lista_->Q_TituloPagar());
    else
        Grava();
}

void TF_Titulo_Pagar_Detalhe::AtualizaModalidade(bool ativo) {
    lista_->SetAtualizaModalidade(ativo);
}

int TF_Titulo_Pagar_Detalhe::UtilizaDevolucao() {
    return lista_->UtilizaDevolucao();
}

void TF_Titulo_Pagar_Detalhe::HabilitaAdiciona(bool habilitado) {
    SpeedButton1->Enabled = habilitado;
}

void TF_Titulo_Pagar_Detalhe::HabilitaFavorecido(bool habilitado) {
    edtFavorecido->Enabled = habilitado;
    btnFavorecido->Enabled = habilitado;
}

IInstructionEditor* TF_Titulo_Pagar_Detalhe::FormularioModalidade() {
    // Requires FormCreate to have run, since modalidade_ exists only between creation and
    // destruction of the form. The setting and the closed-note flag select the editor.
    return modalidade_->Editor(UtilizaDevolucao(), v_nota_entrada_fechado);
}

// ---- the advance balance, the exchange closing, the conversion and the advance titles

void TF_Titulo_Pagar_Detalhe::LigaSaldos() {
    Q_Total->SQL().SetText(TitleAmountsSQL::Total());
    Q_TitulosAdiantamento->SQL().SetText(TitleAmountsSQL::TitulosAdiantamento());
    Q_ConversaoOrigem->SQL().SetText(TitleAmountsSQL::ConversaoOrigem());
    Q_ConversaoDestino->SQL().SetText(TitleAmountsSQL::ConversaoDestino());
    Q_Total->AfterOpen = std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_TotalAfterOpen, this);
    // Shares the handler of the totals, which formats Q_Total whichever query has fired it. That
    // is why the handler first tests whether Q_Total is open.
    Q_HistoricoAprovacao->AfterOpen = std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_TotalAfterOpen, this);
    Q_TitulosAdiantamento->AfterOpen =
        std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_TitulosAdiantamentoAfterOpen, this);
    Q_ConversaoOrigem->AfterOpen =
        std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_ConversaoOrigemAfterOpen, this);
    Q_ConversaoDestino->AfterOpen =
        std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_ConversaoDestinoAfterOpen, this);
    dbg_Origem->OnDrawColumnCell = std::bind_front(&TF_Titulo_Pagar_Detalhe::dbg_OrigemDrawColumnCell, this);
    dbg_Destino->OnDrawColumnCell =
        std::bind_front(&TF_Titulo_Pagar_Detalhe::dbg_DestinoDrawColumnCell, this);
    Q_Baixa->AfterOpen = std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_BaixaAfterOpen, this);
    DBGrid1->OnDrawColumnCell = std::bind_front(&TF_Titulo_Pagar_Detalhe::DBGrid1DrawColumnCell, this);
    Q_Resumo->AfterOpen = std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_ResumoAfterOpen, this);
    Q_Cotacao->AfterOpen = std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_CotacaoAfterOpen, this);
    Q_TipoBaixa->AfterOpen = std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_TipoBaixaAfterOpen, this);
    Q_NotaEntrada->AfterOpen = std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_NotaEntradaAfterOpen, this);
    Q_NotaEntrada->AfterScroll = std::bind_front(&TF_Titulo_Pagar_Detalhe::Q_NotaEntradaAfterScroll, this);
}

void TF_Titulo_Pagar_Detalhe::AbreTotal() {
    Reabre(Q_Total, {{"CHAVE", Campo("SEQUENCIAL_TITULO_PAGAR")}});
}

void TF_Titulo_Pagar_Detalhe::Q_TotalAfterOpen(db::TDataSet*) {
    if (Q_Total->Active())
        SetNumericFormat(Q_Total, {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"},
                         "##,###,##0.00");
}

// The open value is the history's while it has payments, the title's updated value before the first one.
void TF_Titulo_Pagar_Detalhe::Q_BaixaAfterOpen(db::TDataSet* DataSet) {
    SetNumericFormat(DataSet,
                     {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO",
                      "VALOR_ABERTO", "VALOR_COTACAO", "VALOR_LIQUIDADO"},
                     "##,###,##0.00");
    const bool pago = !DataSet->IsEmpty();
    DBText26->DataSource = pago ? DS_Baixa : lista_->DS_TituloPagar();
    DBText26->DataField = pago ? "VALOR_ABERTO" : "VALOR_ATUALIZADO";
}

// Reversals in red.
void TF_Titulo_Pagar_Detalhe::DBGrid1DrawColumnCell(rtl::TObject*, const TRect& Rect, int DataCol,
                                                    TColumn* Column, TGridDrawState State) {
    // White is for the selected cell while the grid has the focus, and it takes precedence over
    // the reversal colour. The colour must be set before the default drawing, which uses the
    // canvas font.
    if (State.Contains(gdSelected) && DBGrid1->Focused())
        DBGrid1->Canvas->Font->Color = clWhite;
    else if (NumberOrZero(Q_Baixa->FieldByName("ESTORNO")->Value()) == 1)
        DBGrid1->Canvas->Font->Color = clRed;
    else
        DBGrid1->Canvas->Font->Color = clBlack;
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TF_Titulo_Pagar_Detalhe::Q_ResumoAfterOpen(db::TDataSet* DataSet) {
    SetNumericFormat(DataSet, {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"}, ",0.00");
}

// The title's origin, exchange value and index, at the server's date.
void TF_Titulo_Pagar_Detalhe::Q_CotacaoBeforeOpen(db::TDataSet*) {
    Q_Cotacao->ParamByName("ORIGEM").SetValue(Campo("ORIGEM"));
    Q_Cotacao->ParamByName("VALOR").SetValue(Campo("VALOR_CAMBIO"));
    // The quotation of the day the title was issued; a title still without that date takes today's.
    const Variant emissao = Campo("DATA_EMISSAO");
    const double dia = emissao.IsNull() ? DataHoraServidor() : emissao.AsFloat(0);
    Q_Cotacao->ParamByName("HOJE").SetValue(Variant::DateTime(std::floor(dia)));
    Q_Cotacao->ParamByName("CODIGO_INDICE").SetValue(Campo("CODIGO_INDICE"));
}

void TF_Titulo_Pagar_Detalhe::Q_CotacaoAfterOpen(db::TDataSet* DataSet) {
    SetNumericFormat(DataSet, {"VALOR_CAMBIO", "COTACAO_HOJE"}, ",0.00");
}

void TF_Titulo_Pagar_Detalhe::Q_NotaEntradaBeforeOpen(db::TDataSet*) {
    Q_NotaEntrada->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
}

void TF_Titulo_Pagar_Detalhe::Q_NotaEntradaAfterOpen(db::TDataSet* DataSet) {
    SetNumericFormat(DataSet, {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"}, ",0.00");
    // Called directly so that the attachment button is also set right after opening, including for
    // an empty result.
    Q_NotaEntradaAfterScroll(DataSet);
}

// The attachments of a note are offered only while the title has notes.
void TF_Titulo_Pagar_Detalhe::Q_NotaEntradaAfterScroll(db::TDataSet* DataSet) {
    B_AnexosNotaEntrada->Enabled = !DataSet->IsEmpty();
}

void TF_Titulo_Pagar_Detalhe::Q_TipoBaixaAfterOpen(db::TDataSet* DataSet) {
    SetNumericFormat(DataSet, {"VALOR_PAGO"}, ",0.00");
}

void TF_Titulo_Pagar_Detalhe::Q_TitulosAdiantamentoAfterOpen(db::TDataSet* DataSet) {
    SetNumericFormat(DataSet, {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"}, ",0.00;-,0.00");
}

void TF_Titulo_Pagar_Detalhe::Q_ConversaoOrigemAfterOpen(db::TDataSet* DataSet) {
    SetNumericFormat(DataSet, {"VALOR", "VALOR_CONVERSAO"}, ",0.00;-,0.00");
}

void TF_Titulo_Pagar_Detalhe::Q_ConversaoDestinoAfterOpen(db::TDataSet* DataSet) {
    SetNumericFormat(DataSet, {"VALOR", "VALOR_CONVERSAO"}, ",0.00;-,0.00");
}

// The panel stands for titles outside the national currency; any other title has no closing to keep.
void TF_Titulo_Pagar_Detalhe::Ajusta_Fechamento_Cambio() {
    try {
        auto nacional = Le(TituloPagarDetalheSQL::MoedaNacional);
        if (!nacional->IsEmpty()) {
            const Variant moeda = nacional->Fields()[0]->Value(), indice = Campo("CODIGO_INDICE");
            // A missing currency on either side keeps the panel visible, so the closing values are
            // not cleared merely because the currencies cannot be compared.
            pnlFechamentoCambio->Visible =
                moeda.IsNull() || indice.IsNull() || moeda.AsInteger(0) != indice.AsInteger(0);
        }
    } catch (const rtl::Exception&) {
        pnlFechamentoCambio->Visible = false;
    }
    if (pnlFechamentoCambio->Visible())
        return;
    // Values already empty stay untouched, so that a title only read is not left with changes.
    const Variant data = Campo("DATA_FECHAMENTO_CAMBIO"), valor = Campo("VALOR_FECHAMENTO_CAMBIO");
    if (data.IsNull() && NumberOrZero(valor) == 0)
        return;
    // FormShow can call this on a row in browse state, so the row is opened before its two fields
    // are emptied.
    if (!EditandoOuInserindo())
        Row()->Edit();
    Atribui("DATA_FECHAMENTO_CAMBIO", rtl::Null);
    Atribui("VALOR_FECHAMENTO_CAMBIO", 0);
}

void TF_Titulo_Pagar_Detalhe::MostraConversaoEAdiantamentos() {
    const Variant chave = Campo("SEQUENCIAL_TITULO_PAGAR");
    auto conversao = Le(TitleAmountsSQL::Conversao(), {{"sequencial_titulo_pagar", chave}});
    // A title outside a conversion searches with key 0. Origins and destinations share one key,
    // and the page is shown when there are destinations.
    const Variant numero = conversao->IsEmpty() ? Variant(0) : conversao->Fields()[0]->Value();
    Reabre(Q_ConversaoOrigem, {{"SEQUENCIAL_CONVERSAO", numero}});
    Reabre(Q_ConversaoDestino, {{"SEQUENCIAL_CONVERSAO", numero}});
    tbs_Conversao->TabVisible = !Q_ConversaoDestino->IsEmpty();
    Reabre(Q_TitulosAdiantamento, {{"sequencial_titulo_pagar", chave}});
    tabTitulosAdiantamento->TabVisible = !Q_TitulosAdiantamento->IsEmpty();
}

// The open title's own row stands out in navy and bold.
void TF_Titulo_Pagar_Detalhe::PintaTituloAtual(TDBGrid* grade, db::TDataSet* dados, TGridDrawState State) {
    // The canvas font is shared between cells, so bold left by the title's own row is cleared
    // before the next cell is drawn.
    grade->Canvas->Font->Style = {};
    if (State.Contains(gdSelected) && grade->Focused()) {
        grade->Canvas->Font->Color = clWhite;
    } else if (dados->FieldByName("CHAVE")->Value().AsInteger(-1) ==
               Campo("SEQUENCIAL_TITULO_PAGAR").AsInteger(-2)) {
        grade->Canvas->Font->Color = clNavy;
        grade->Canvas->Font->Style = TFontStyles{fsBold};
    } else {
        grade->Canvas->Font->Color = clBlack;
    }
}

void TF_Titulo_Pagar_Detalhe::dbg_OrigemDrawColumnCell(rtl::TObject*, const TRect& Rect, int DataCol,
                                                       TColumn* Column, TGridDrawState State) {
    PintaTituloAtual(dbg_Origem, Q_ConversaoOrigem, State);
    dbg_Origem->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TF_Titulo_Pagar_Detalhe::dbg_DestinoDrawColumnCell(rtl::TObject*, const TRect& Rect, int DataCol,
                                                        TColumn* Column, TGridDrawState State) {
    PintaTituloAtual(dbg_Destino, Q_ConversaoDestino, State);
    dbg_Destino->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// ---- the pages of costs, occurrences and attachments

void TF_Titulo_Pagar_Detalhe::CriaDialogos() {
    // Earlier dialogs are released first, so calling this again does not leave two sets alive.
    LiberaDialogos();
    dialogos_.custo = CriaDialogoCusto(*this);
    dialogos_.ocorrencia = CriaDialogoOcorrencia(*this);
    // The callback reaches the attachment page through the form when it is called, so it uses the
    // page that exists at that moment.
    dialogos_.anexos = CriaDialogoAnexos(*this, [this] { anexos_->GravaArquivoAnexo(); });
}

void TF_Titulo_Pagar_Detalhe::LiberaDialogos() {
    dialogos_.custo.reset();
    dialogos_.ocorrencia.reset();
    dialogos_.anexos.reset();
}

void TF_Titulo_Pagar_Detalhe::AbreSubregistros() {
    // Reloads the page lists for the title now in the row. The list of costs and its total are
    // separate queries and have to be reopened together.
    custos_->ReabreCustos();
    custos_->ReabreTotalCusto();
    ocorrencias_->ReabreOcorrencias();
    anexos_->ReabreAnexos();
    Reabre(Q_HistoricoCancelamento, {{"sequencial_titulo", Campo("SEQUENCIAL_TITULO_PAGAR")}});
}

void TF_Titulo_Pagar_Detalhe::ReabreTotalCusto() {
    custos_->ReabreTotalCusto();
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
    custos_->GeraCustoTituloPagar();
}

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
    custos_->Verifica_Rateio();
}

db::TQuery& TF_Titulo_Pagar_Detalhe::TitleQuery() {
    return *lista_->Q_TituloPagar();
}

db::TDataSource& TF_Titulo_Pagar_Detalhe::TitleSource() {
    return *lista_->DS_TituloPagar();
}

std::string TF_Titulo_Pagar_Detalhe::SQLPrincipal() const {
    return lista_->GetSQLPrincipal();
}

void TF_Titulo_Pagar_Detalhe::SaveTitle() {
    // Saves through Gravar, so after a successful save the title is still in edit and the calling
    // page can go on writing to it.
    Gravar(lista_->Q_TituloPagar());
}

void TF_Titulo_Pagar_Detalhe::ReopenCosts() {
    custos_->ReabreCustos();
}

void TF_Titulo_Pagar_Detalhe::ComposeLog() {
    lista_->ComposeLog(false);
}
