/*
 * Declares the one object behind the title window and lets several clients see it through separate
 * interfaces: the list, the instruction part, the pages and the installment dialog. Calls that
 * come in through an interface are answered from the form's own fields or handed to its methods,
 * so those clients share one state and hold no copies. The form owns its list object, report,
 * dialogs and pages through its private members, while user actions and query events arrive in the
 * Click, Exit, BeforeOpen and AfterOpen handlers. The message texts stand in a namespace at the
 * end.
 */
#pragma once
// The title form: the edit window of one payable title, the current row of the payables list's query. Its
// header and document page edit the row through the list's data source; its pages show the title's
// instructions, payments, notes and histories. The list opens, changes and deletes titles through it.
#include <memory>
#include <string>

#include "forms/payables/title/U_Titulo_Pagar_Detalhe.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "payables/TitleAmounts.h"
#include "payables/TitleListContract.h"
#include "payables/instructions/InstructionList.h"
#include "payables/title/InstallmentTitle.h"
#include "payables/title/TitleDialogs.h"
#include "payables/title/TitlePage.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ToolEdit.h"
#include "platform/vcl/cxGrid.h"

namespace report {
class TQuickRep;
}
class TitlePaymentReport;
class TitleCostPage;
class TitleOccurrencePage;
class TitleAttachmentPage;

// Each interface is a base of its own, so a pointer to the form and a pointer to one of its
// interfaces can hold different addresses. Let the compiler convert between them; a cast through
// void* would break the calls.
class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2,
                                public ITitleForm,
                                public IInstructionTitle,
                                public ITitlePage,
                                public ITituloParcelas,
                                public TF_Titulo_Pagar_Detalhe_Components {
public:
    explicit TF_Titulo_Pagar_Detalhe(rtl::TComponent* AOwner);
    // Must be defined in a source file that includes the full types of the payment report and of
    // the cost, occurrence and attachment pages. They are only forward declared here, and
    // unique_ptr cannot delete an incomplete type. The constructor has the same need.
    ~TF_Titulo_Pagar_Detalhe() override;
    std::string ClassName() const override { return "TF_Titulo_Pagar_Detalhe"; }

    // The cost rows: their saved totals reopened (the cost dialog), the regeneration from the entry note and
    // the full-distribution check (the installment dialog and the form's save).
    void ReabreTotalCusto() override;
    void GeraCustoTituloPagar() override;
    void Verifica_Rateio() override;

    // The payment instructions of the title and their totals.
    InstructionList* Instrucoes;
    // The payment-history report.
    report::TQuickRep* RB_Relatorio() const;

    // Public fields of the form.
    int gerou_parcela = 0;
    std::string numero;
    // Approving() reads this field directly, as MayChangeDistribution(), UnifiedChart() and
    // Activating() read altera_distribuicao, plano_contas_unificado and AtivaOuDesativa. A page
    // sees a change at its next call, so a caller sets these before the pages act on them.
    bool aprovacao = false;
    // Returned as it stands by NotaFechada(), which is how the instruction part learns of it.
    bool v_nota_entrada_fechado = false;
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    bool nao_gravou = false;
    std::string tela_aprovacao_titulo_chamou;
    bool AtivaOuDesativa = false;
    bool AdiantamentoFornecedorDetalhe = false;

    // The list whose query the form edits.
    ITitleList& Lista() const { return *lista_; }

    // Takes the dataset to work on as an argument. It is a different method from Grava(), without
    // the final r, which Save() calls.
    void Gravar(db::TSQLDataSet* MainTable);
    void AtivaDesativaControle();
    // Marked override like others outside the interface groups below, so a changed signature fails
    // to compile instead of quietly adding a second, unrelated method.
    void desabilita_origem_avulso() override;
    void habilita_origem_previsao();
    void Calcula_Valor_Liquido() override;

    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    // Action is passed by reference: what the handler leaves in it decides what happens to the
    // window after the close.
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);
    void FormDestroy(rtl::TObject* Sender);
    void b_parcelaClick(rtl::TObject* Sender);
    void RG_OrigemEnter(rtl::TObject* Sender);
    void RG_OrigemChange(rtl::TObject* Sender);
    void RG_OrigemClick(rtl::TObject* Sender);
    void RG_OrigemExit(rtl::TObject* Sender);
    void B_GravaClick(rtl::TObject* Sender);
    void B_NovoClick(rtl::TObject* Sender);
    void PageControl1Change(rtl::TObject* Sender);
    void b_imprimirClick(rtl::TObject* Sender);
    void MenuItem6Click(rtl::TObject* Sender);
    void RB_RelatorioBeforePrint();

    // Header lookups and field checks.
    void b_EmpresaClick(rtl::TObject* Sender);
    // An Exit handler runs when the focus leaves its control. A value set by code while the focus
    // is elsewhere does not pass through it, so such code has to call the check or calculation
    // itself.
    void DBEdit20Exit(rtl::TObject* Sender);
    void B_LocalClick(rtl::TObject* Sender);
    void DBEdit13Exit(rtl::TObject* Sender);
    void B_EspecieClick(rtl::TObject* Sender);
    void DBEdit15Exit(rtl::TObject* Sender);
    void b_FornecedorClick(rtl::TObject* Sender);
    void DBEdit2Exit(rtl::TObject* Sender);
    void b_BancoClick(rtl::TObject* Sender);
    void DBEdit10Exit(rtl::TObject* Sender);
    void b_indiceClick(rtl::TObject* Sender);
    void B_ContratoClick(rtl::TObject* Sender);
    void DBEdit18Exit(rtl::TObject* Sender);
    void b_MatriculaClick(rtl::TObject* Sender);
    void btnOrdemVendaClick(rtl::TObject* Sender);
    void edtOrdemExpExit(rtl::TObject* Sender);
    void DBEdit1Exit(rtl::TObject* Sender);
    void DBDateEdit2Exit(rtl::TObject* Sender);
    void DBDateEdit3Exit(rtl::TObject* Sender);

    // Amounts.
    double Calcula_Valor_Devido() override;
    double Total_Pago_Sem_Modalidade() override;
    void RestauraBaixa() override;
    void dbMultaPercExit(rtl::TObject* Sender);
    void DBEdit8Exit(rtl::TObject* Sender);
    void dbMoraPercExit(rtl::TObject* Sender);
    void DBEdit9Exit(rtl::TObject* Sender);
    void DBEdit12Exit(rtl::TObject* Sender);
    void AdrockDBCalcEdit4Exit(rtl::TObject* Sender);
    void DBComboBox1Exit(rtl::TObject* Sender);
    void DBEdit16Exit(rtl::TObject* Sender);
    void dbEdtTaxaBoletoExit(rtl::TObject* Sender);
    void DBEdit7Exit(rtl::TObject* Sender);
    void DBEdit4Exit(rtl::TObject* Sender);
    void Exibe_Paineis_Moeda(bool exibe);
    std::string Cifra_Moeda(const rtl::Variant& indice);

    // The advance balance, the exchange closing, the conversion and the advance titles of the title.
    void Ajusta_Fechamento_Cambio();
    void Q_BaixaAfterOpen(db::TDataSet* DataSet);
    // Drawing handlers run for each cell painted, again at every repaint. Moving the dataset's
    // cursor or opening a query here would disturb the grid while it draws.
    void DBGrid1DrawColumnCell(rtl::TObject* Sender, const vcl::TRect& Rect, int DataCol,
                               vcl::TColumn* Column, vcl::TGridDrawState State);
    void Q_ResumoAfterOpen(db::TDataSet* DataSet);
    // BeforeOpen is the last point at which the query's parameters can still affect the rows
    // fetched; the AfterOpen handlers already see the result.
    void Q_CotacaoBeforeOpen(db::TDataSet* DataSet);
    void Q_CotacaoAfterOpen(db::TDataSet* DataSet);
    void Q_NotaEntradaBeforeOpen(db::TDataSet* DataSet);
    void Q_NotaEntradaAfterOpen(db::TDataSet* DataSet);
    // Runs when the current row changes, so what depends on the selected note is brought up to
    // date here and not only at opening.
    void Q_NotaEntradaAfterScroll(db::TDataSet* DataSet);
    void Q_TipoBaixaAfterOpen(db::TDataSet* DataSet);
    void Q_TotalAfterOpen(db::TDataSet* DataSet);
    void Q_TitulosAdiantamentoAfterOpen(db::TDataSet* DataSet);
    void Q_ConversaoOrigemAfterOpen(db::TDataSet* DataSet);
    void Q_ConversaoDestinoAfterOpen(db::TDataSet* DataSet);
    void dbg_OrigemDrawColumnCell(rtl::TObject* Sender, const vcl::TRect& Rect, int DataCol,
                                  vcl::TColumn* Column, vcl::TGridDrawState State);
    void dbg_DestinoDrawColumnCell(rtl::TObject* Sender, const vcl::TRect& Rect, int DataCol,
                                   vcl::TColumn* Column, vcl::TGridDrawState State);

    // ITitleForm
    int CostRows() override;
    void FocusDiscountDate() override;
    void FocusSpecies() override;
    void LockEmissionDate() override;
    void TitlePosted(bool lockCompany) override;
    void TitleEdited() override;
    void ShowSalesOrder(const std::string& descricao) override;
    // MainTable is a reference to the caller's pointer, so the call can replace the query the
    // caller holds, and the caller must not keep an older copy of it. The second parameter has the
    // same name as the field read by Activating(); in a body that keeps the name, the field is
    // reached only with this->.
    void Open(db::TQuery*& MainTable, bool AtivaOuDesativa, bool novo) override;
    void ShowReadOnly() override;
    // Here too the caller's own pointer is passed by reference and may differ after the call.
    void Delete(db::TQuery*& MainTable) override;
    void ReopenTotals(const rtl::Variant& chave) override;

    // IInstructionTitle
    db::TDataSet& Titulo() override;
    // The save entry for the instruction part; SaveTitle() is the one for the pages. Both names
    // must stay, since each belongs to its own interface.
    void GravaTitulo() override;
    void AtualizaModalidade(bool ativo) override;
    bool NotaFechada() override { return v_nota_entrada_fechado; }
    int UtilizaDevolucao() override;
    void HabilitaAdiciona(bool habilitado) override;
    void HabilitaFavorecido(bool habilitado) override;
    IInstructionEditor* FormularioModalidade() override;

private:
    // Lista() dereferences this without a test, so it must be set before the first call. Members
    // are destroyed in reverse order of declaration, so the list outlives the report, the dialogs
    // and the pages below.
    std::unique_ptr<ITitleList> lista_;
    int oldOrigem = -1;
    std::string sql_baixa;
    std::unique_ptr<TitlePaymentReport> relatorio_;
    // Held by interface type, as modalidade_ is, so deletion goes through the interface and relies
    // on its virtual destructor.
    std::unique_ptr<IGeraParcelas> parcelas_;
    std::unique_ptr<ITitleInstructionForm> modalidade_;

    // A private override can still be called through the interface that declares it; only calls on
    // the concrete form type from outside are refused.
    db::TDataSet* Row() const override;
    // The Variant keeps a database null apart from zero or blank. Texto() returns a plain string,
    // which has no separate form for null, so test for null here.
    rtl::Variant Campo(const char* nome) const override;
    std::string Texto(const char* nome) const override;
    void Atribui(const char* nome, const rtl::Variant& valor);
    bool Editando() const override;
    bool Inserindo() const override;
    bool EditandoOuInserindo() const override;
    bool ListaVisivel() const;
    int PosicaoConversao() const;
    int PosicaoFolha() const;
    void EmpresaSegueReplicacao();
    void LigaDados();
    void LigaEventos();
    void Pinta(vcl::TWinControl* controle);
    void AbreConsultas();
    void HabilitaPorEstado();
    void HabilitaMetodoC();
    void ControlesDaFolha(bool habilitado);
    void NotaFechadaSomenteLeitura();
    void PrazoMinimoVencimento();
    void Sugere_Local_Cobranca();
    void Verifica_Empresa_Permitida(const rtl::Variant& empresa, vcl::TWinControl* edit);
    void Verifica_Titulos_Compensados();
    void Habilita_Data_Emissao();
    void DesligaNotas();
    TitleRow Linha();
    void MoedaAoMostrar();
    void MostraCotacaoDia();
    void LimiteDesconto();
    void TipoDesconto(bool foca);
    void LigaSaldos();
    void AbreTotal();
    void MostraConversaoEAdiantamentos();
    // Grid, data and state come as arguments, so one routine can serve more than one drawing
    // handler.
    void PintaTituloAtual(vcl::TDBGrid* grade, db::TDataSet* dados, vcl::TGridDrawState State);

    // The pages of costs, occurrences and attachments, and their companion dialogs.
    TitleDialogSet dialogos_;
    // The three pages are declared after dialogos_ and are therefore destroyed before the dialog
    // set.
    std::unique_ptr<TitleCostPage> custos_;
    std::unique_ptr<TitleOccurrencePage> ocorrencias_;
    std::unique_ptr<TitleAttachmentPage> anexos_;
    void CriaDialogos();
    void LiberaDialogos();
    void AbreSubregistros();

    // ITitlePage
    rtl::TComponent& FormComponent() override { return *this; }
    // Returns a reference, which cannot say "none", so the query must exist by the time a page
    // asks for it.
    db::TQuery& TitleQuery() override;
    db::TDataSource& TitleSource() override;
    void Save() override { Grava(); }
    void SaveTitle() override;
    // ActiveControl can be null when nothing in the window has the focus, so the result needs a
    // test before use.
    vcl::TWinControl* FocusedControl() override { return ActiveControl(); }
    void ReopenCosts() override;
    void ComposeLog() override;
    bool Approving() const override { return aprovacao; }
    bool MayChangeDistribution() const override { return altera_distribuicao; }
    int UnifiedChart() const override { return plano_contas_unificado; }
    bool Activating() const override { return AtivaOuDesativa; }

    // The installment dialog's view of the form.
    ITitlePage& Pagina() override { return *this; }
    std::string SQLPrincipal() const override;
    // A mark, not a counter: after three calls the field still holds 1.
    void MarcaParcelasGeradas() override { gerou_parcela = 1; }
    // The comparison is exact: "SIM" gives true, while "sim", "S" or the initial empty text give
    // false.
    bool CalledByApproval() const override { return tela_aprovacao_titulo_chamou == "SIM"; }
};

// Only a declaration; a single source file must define the pointer.
extern TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe;

// The texts the title form shows.
namespace TextosTituloPagarDetalhe {
inline constexpr const char* kCaption = "Título Pagar Detalhe";
inline constexpr const char* kPedidoCheque =
    "ATENÇÃO: Já foi efetuado um pedido de cheque para este título !";
inline constexpr const char* kNotasExcluidas = "As notas relacionadas ao título serão excluidas!\n"
                                               "Confirma a exclusão?";
inline constexpr const char* kEspecieGravar =
    "Espécie de Título não permitida para o usuário! Por favor, verifique!";
inline constexpr const char* kNumeroTitulo = "Numero do Titulo Precisa Ser Preenchido !";
// The space at the end, and the one that starts kDias, leave room for a number between the two.
// With 5 the message reads "O prazo de vencimento deve ser maior que 5 dias!", so by its wording
// exactly 5 days is not enough.
inline constexpr const char* kPrazoMinimo = "O prazo de vencimento deve ser maior que ";
inline constexpr const char* kDias = " dias!";
inline constexpr const char* kSemDados = "Não há Dados para Imprimir! ";
inline constexpr const char* kEmpresaNaoPermitida = "Empresa não permitida!";
inline constexpr const char* kFornecedorBloqueadoTitulo = "Fornecedor bloqueado";
inline constexpr const char* kFornecedorBloqueado =
    "Não é possível realizar esta operação com um fornecedor bloqueado";
inline constexpr const char* kInformeVencimento = "Atenção! Informe a data de vencimento! ";
inline constexpr const char* kLiquidado = "Liquidado";
inline constexpr const char* kMoedaNacional = "Moeda Nacional";
inline constexpr const char* kMoedaInvalida = "Moeda Inválida";
// Adjacent literals are joined with nothing added, so the space after the last "de" of the first
// piece must stay. By the wording, a limit on the due date itself is accepted and one a day later
// is not.
inline constexpr const char* kLimiteDesconto =
    "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de "
    "Vencimento do Título!";
} // namespace TextosTituloPagarDetalhe
