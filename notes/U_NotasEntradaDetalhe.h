#pragma once
// The edit window of one incoming note: its header (the main window's current note row), the items of the
// note's kind, taxes, freight, financial distribution and the due dates, with the pages and panels the
// note's origin, category and country call for.
#include <functional>
#include <string>
#include <vector>

#include "frame/C_DetailGrid2.h"
#include "frame/U_DURNA_Records.h"
#include "notes/NotaEntradaItens.h"
#include "notes/NoteFormPages.h"
#include "notes/NoteHeaderRules.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ToolEdit.h"

class TF_NotasEntradaDetalheTributacao;
class TF_NotasEntradaDetalheOutraTributacao;
class TDistribuicaoCustoNota;
class TF_NotasEntradaFrete;

class TF_NotasEntradaDetalhe : public TF_DetailGrid2, public INotaFormRegras {
public:
    explicit TF_NotasEntradaDetalhe(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_NotasEntradaDetalhe"; }

    db::TQuery* Q_Item_Entrada = nullptr;
    db::TDataSource* DS_Item_Entrada = nullptr;
    db::TQuery* Q_ItemNotaServico = nullptr;
    db::TDataSource* DS_ItemNotaServico = nullptr;
    db::TQuery* Q_ItemEspecieNota = nullptr;
    db::TDataSource* DS_ItemEspecieNota = nullptr;
    db::TQuery* Q_Item_Devolucao = nullptr;
    db::TDataSource* DS_Item_Devolucao = nullptr;
    db::TQuery* Q_ItemNFe = nullptr;
    db::TDataSource* DS_ItemNfe = nullptr;
    db::TQuery* Q_Grid_Tributacao = nullptr;
    db::TDataSource* ds_grid_tributacao = nullptr;
    db::TUpdateSQL* upd_Grid_Tributacao = nullptr;
    db::TQuery* Q_Outra_Tributacao = nullptr;
    db::TUpdateSQL* upd_Outra_Tributacao = nullptr;
    db::TDataSource* DS_Outra_Tributacao = nullptr;
    db::TQuery* Q_Frete_Nota = nullptr;
    db::TDataSource* DS_Frete_Nota = nullptr;
    db::TQuery* Q_DistribuicaoCusto = nullptr;
    db::TDataSource* DS_DistribuicaoCusto = nullptr;
    db::TQuery* Q_Total_Custo = nullptr;
    db::TDataSource* DS_Total_Custo = nullptr;
    db::TQuery* Q_validaAlteracaoDistribuicao = nullptr;
    db::TQuery* Q_Ordem_Compra_Entregue = nullptr;
    db::TQuery* Q_Titulo_Pagar = nullptr;
    db::TQuery* Q_Vencimentos_Nota = nullptr;
    db::TDataSource* ds_vencimentos_nota = nullptr;
    db::TQuery* Q_Compra = nullptr;
    db::TDataSource* DS_Compra = nullptr;
    db::TQuery* qrNotaRef = nullptr;
    db::TQuery* Q_Parametros = nullptr;
    db::TQuery* Q_UF = nullptr;
    db::TDataSource* DS_UF = nullptr;
    db::TQuery* Q_UF_Destino = nullptr;
    db::TDataSource* DS_UF_Destino = nullptr;
    db::TQuery* Q_ModalidadeFrete = nullptr;
    db::TDataSource* DS_ModalidadeFrete = nullptr;
    db::TQuery* qryTipoLigacao = nullptr;
    db::TDataSource* dsTipoLigacao = nullptr;
    db::TQuery* qryGrupoTensao = nullptr;
    db::TDataSource* dsGrupoTensao = nullptr;
    db::TQuery* Q_ContaContabil = nullptr;
    db::TQuery* Q_Empenho = nullptr;
    vcl::TPopupMenu* PopupMenu3 = nullptr;
    vcl::TMenuItem* Modificar1 = nullptr;
    vcl::TPopupMenu* PopupMenu4 = nullptr;
    vcl::TMenuItem* Adiciona5 = nullptr;
    vcl::TMenuItem* Modifica5 = nullptr;
    vcl::TMenuItem* Exclui5 = nullptr;
    vcl::TPopupMenu* PopupMenu5 = nullptr;
    vcl::TMenuItem* Adicionar1 = nullptr;
    vcl::TMenuItem* Excluir1 = nullptr;
    vcl::TPopupMenu* PopupMenu6 = nullptr;
    vcl::TMenuItem* Modifica6 = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;
    vcl::TSpeedButton* b_fornecedor = nullptr;
    vcl::TDBText* DBText1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TDBEdit* DBEdit4 = nullptr;
    vcl::TDBEdit* DBEdit25 = nullptr;
    vcl::TLabel* Label29 = nullptr;
    vcl::TDBEdit* DBEdit30 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TDBEdit* DBEdit5 = nullptr;
    vcl::TSpeedButton* b_empresa = nullptr;
    vcl::TDBText* DBText2 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TDBEdit* DBEdit28 = nullptr;
    vcl::TSpeedButton* b_categoria = nullptr;
    vcl::TDBText* DBText3 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TDBEdit* DBEdit32 = nullptr;
    vcl::TSpeedButton* SpeedButton5 = nullptr;
    vcl::TDBText* DBText11 = nullptr;
    vcl::TLabel* Label6 = nullptr;
    vcl::TDBEdit* DBEdit_ChaveAcessoNFe = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TDBText* DBText4 = nullptr;
    vcl::TLabel* Label7 = nullptr;
    vcl::TDBText* DBText5 = nullptr;
    vcl::TPanel* PnlControleTimbrado = nullptr;
    vcl::TLabel* Label8 = nullptr;
    vcl::TDBEdit* DBETimbrado = nullptr;
    vcl::TLabel* Label9 = nullptr;
    vcl::TDBText* DBText6 = nullptr;
    vcl::TLabel* Label10 = nullptr;
    vcl::TDBComboBox* DBComboBox1 = nullptr;
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheet1 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TLabel* Label11 = nullptr;
    vcl::TDBEdit* DBEdit37 = nullptr;
    vcl::TLabel* Label12 = nullptr;
    vcl::TDBEdit* DBEdit39 = nullptr;
    vcl::TLabel* Label13 = nullptr;
    vcl::TDBEdit* DBEdit40 = nullptr;
    vcl::TLabel* Label14 = nullptr;
    vcl::TDBEdit* DBEdit41 = nullptr;
    vcl::TLabel* Label15 = nullptr;
    vcl::TDBEdit* DBEdit43 = nullptr;
    vcl::TLabel* Label16 = nullptr;
    vcl::TDBEdit* DBEdit44 = nullptr;
    vcl::TLabel* Label17 = nullptr;
    vcl::TDBEdit* DBEdit48 = nullptr;
    vcl::TLabel* Label18 = nullptr;
    vcl::TDBEdit* DBEdit42 = nullptr;
    vcl::TLabel* Label21 = nullptr;
    vcl::TDBDateEdit* DBDateEdit5 = nullptr;
    vcl::TLabel* Label22 = nullptr;
    vcl::TDBDateEdit* DBDateEdit3 = nullptr;
    vcl::TLabel* Label23 = nullptr;
    vcl::TDBEdit* DBEdit6 = nullptr;
    vcl::TLabel* Label24 = nullptr;
    vcl::TDBEdit* DBEdit7 = nullptr;
    vcl::TLabel* Label25 = nullptr;
    vcl::TDBEdit* DBEdit50 = nullptr;
    vcl::TSpeedButton* SpeedButton8 = nullptr;
    vcl::TDBText* DBText7 = nullptr;
    vcl::TLabel* Label26 = nullptr;
    vcl::TDBEdit* DBEdtModeloDocumento = nullptr;
    vcl::TSpeedButton* B_ModeloDocumento = nullptr;
    vcl::TDBText* DBText8 = nullptr;
    vcl::TLabel* Label27 = nullptr;
    vcl::TDBLookupComboBox* DBLookupComboBox2 = nullptr;
    vcl::TLabel* Label28 = nullptr;
    vcl::TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    vcl::TPanel* pnlReformaTributaria = nullptr;
    vcl::TLabel* Label32 = nullptr;
    vcl::TDBEdit* DBEdit2 = nullptr;
    vcl::TLabel* Label33 = nullptr;
    vcl::TDBEdit* DBEdit3 = nullptr;
    vcl::TGroupBox* GroupBox2 = nullptr;
    vcl::TPanel* PnlTransportadora = nullptr;
    vcl::TLabel* Label58 = nullptr;
    vcl::TDBEdit* DBEdit52 = nullptr;
    vcl::TSpeedButton* SpeedButton10 = nullptr;
    vcl::TDBText* DBText16 = nullptr;
    vcl::TLabel* Label62 = nullptr;
    vcl::TDBEdit* DBEdit55 = nullptr;
    vcl::TDBEdit* DBEdit15 = nullptr;
    vcl::TLabel* Label20 = nullptr;
    vcl::TDBEdit* DBEdit17 = nullptr;
    vcl::TSpeedButton* b_modalidade = nullptr;
    vcl::TDBText* DBText19 = nullptr;
    vcl::TLabel* Label38 = nullptr;
    vcl::TDBLookupComboBox* DBLookupComboBox3 = nullptr;
    vcl::TLabel* Label63 = nullptr;
    vcl::TDBEdit* DBEdit54 = nullptr;
    vcl::TLabel* Label64 = nullptr;
    vcl::TDBEdit* DBEdit56 = nullptr;
    vcl::TLabel* Label65 = nullptr;
    vcl::TDBEdit* DBEdit53 = nullptr;
    vcl::TPanel* PnlComplemento = nullptr;
    vcl::TLabel* Label57 = nullptr;
    vcl::TDBEdit* DBEdit51 = nullptr;
    vcl::TSpeedButton* SpeedButton9 = nullptr;
    vcl::TLabel* Label59 = nullptr;
    vcl::TDBEdit* DBEdit19 = nullptr;
    vcl::TSpeedButton* btnCidadeOrigem = nullptr;
    vcl::TDBText* DBText17 = nullptr;
    vcl::TLabel* Label60 = nullptr;
    vcl::TDBEdit* DBEdit22 = nullptr;
    vcl::TSpeedButton* btnCidadeDestino = nullptr;
    vcl::TDBText* DBText18 = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TLabel* Label30 = nullptr;
    vcl::TDBMemo* DBMemo1 = nullptr;
    vcl::TLabel* Label31 = nullptr;
    vcl::TDBMemo* DBMemoOBSLivro = nullptr;
    vcl::TPanel* pnlEmpenho = nullptr;
    vcl::TLabel* Label52 = nullptr;
    vcl::TDBEdit* DBEdit46 = nullptr;
    vcl::TSpeedButton* SpeedButton6 = nullptr;
    vcl::TDBText* DBText12 = nullptr;
    vcl::TLabel* Label53 = nullptr;
    vcl::TDBEdit* DBEdit47 = nullptr;
    vcl::TSpeedButton* SpeedButton7 = nullptr;
    vcl::TDBText* DBText13 = nullptr;
    vcl::TPanel* pnlNotaEnergiaEletrica = nullptr;
    vcl::TLabel* Label54 = nullptr;
    vcl::TDBLookupComboBox* cmbTipoLigacao = nullptr;
    vcl::TLabel* Label55 = nullptr;
    vcl::TDBLookupComboBox* cmbGrupoTensao = nullptr;
    vcl::TTabSheet* TabSheet2 = nullptr;
    vcl::TDBGrid* DBGrid3 = nullptr;
    vcl::TTabSheet* TabSheet7 = nullptr;
    vcl::TDBGrid* DBGrid1 = nullptr;
    vcl::TTabSheet* TabSheet8 = nullptr;
    vcl::TPanel* Panel5 = nullptr;
    vcl::TSpeedButton* SpeedButton3 = nullptr;
    vcl::TDBGrid* DBGrid2 = nullptr;
    vcl::TTabSheet* TabSheet4 = nullptr;
    vcl::TPanel* Panel6 = nullptr;
    vcl::TSpeedButton* b_modifica_item_devolucao = nullptr;
    vcl::TDBGrid* DBGrid8 = nullptr;
    vcl::TTabSheet* TabSheet10 = nullptr;
    vcl::TDBGrid* DBGrid10 = nullptr;
    vcl::TTabSheet* TabSheet3 = nullptr;
    vcl::TGroupBox* GrIcmsIpi = nullptr;
    vcl::TPanel* Panel7 = nullptr;
    vcl::TSpeedButton* b_update_tributacao = nullptr;
    vcl::TDBGrid* DBGrid4 = nullptr;
    vcl::TGroupBox* GrOutrosImpostos = nullptr;
    vcl::TPanel* Panel8 = nullptr;
    vcl::TSpeedButton* b_adiciona_outros_impostos = nullptr;
    vcl::TSpeedButton* b_modifica_outros_impostos = nullptr;
    vcl::TSpeedButton* b_del_tributacao = nullptr;
    vcl::TDBGrid* DBGrid5 = nullptr;
    vcl::TTabSheet* TabSheet5 = nullptr;
    vcl::TDBGrid* DBGrid6 = nullptr;
    vcl::TTabSheet* TabSheet6 = nullptr;
    vcl::TDBGrid* DBGrid7 = nullptr;
    vcl::TTabSheet* TabSheet9 = nullptr;
    vcl::TGroupBox* GroupBox3 = nullptr;
    vcl::TPanel* Panel19 = nullptr;
    vcl::TLabel* Label56 = nullptr;
    vcl::TDBGrid* DBGrid9 = nullptr;

    // Public fields read and written by the item forms and the note's sub-record handlers.
    bool v_AlterouQuery = false;
    bool v_ConfirmaAlteracao = false;
    uint8_t GERAR_ITEM_ENTRADA = 0;
    std::string flag;
    bool titulo = false;
    bool alterou_tributacao = false;
    int64_t numero_antigo = 0;
    std::string Log_Durna;
    std::string Usuario;
    std::string SQL;
    rtl::Variant Result;
    double dif_mercadoria = 0;
    double new_descontos = 0;
    double old_descontos = 0;
    double vnotaTransferenciaICMS = 0;
    double V_PossuiRegimeEspecial = 0;
    int plano_contas_unificado = 0;
    int vRealizaApontamentoRetornoNotaRemessa = 0;
    TProcRecalcIBSCBS vRecalculaIBSCBS;
    // The supply-item rows: their statement, save rules and item form.
    TItensNotaEntrada* Itens = nullptr;
    // The "Financeiro" page: the financial distribution and its close check.
    TDistribuicaoCustoNota* Distribuicao = nullptr;
    int v_devolucao = 0;
    // The category name the header shows (empty when the user may not use the category).
    std::string nome_categoria;

    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);
    void FormDestroy(rtl::TObject* Sender);
    void MostraFolders();
    void SetarNotaSuprimento(bool v_nota_suprimento);
    bool usuario_autorizado_alterar_notas();
    void PageControl1Change(rtl::TObject* Sender);
    void B_GravaClick(rtl::TObject* Sender);
    void B_NovoClick(rtl::TObject* Sender);
    void TabSheet2Show(rtl::TObject* Sender);
    void DBGrid8DblClick(rtl::TObject* Sender);
    void Modifica6Click(rtl::TObject* Sender);
    // Header routines the show and the save rules call.
    void ExibeChaveAcesso();
    void ConfiguraEnergiaEletrica();
    void Valida_UF_Destino();
    bool validar_emissao_compra();
    void DS_Titulo_PagarStateChange(rtl::TObject* Sender);
    void HabilitaDesabilitaTributacao();
    void DBEdit28Exit(rtl::TObject* Sender);

    // The tax summary and the other taxes.
    TF_NotasEntradaDetalheTributacao* F_NotasEntradaDetalheTributacao = nullptr;
    TF_NotasEntradaDetalheOutraTributacao* F_NotasEntradaDetalheOutraTributacao = nullptr;
    void b_update_tributacaoClick(rtl::TObject* Sender);
    void b_adiciona_outros_impostosClick(rtl::TObject* Sender);
    void b_modifica_outros_impostosClick(rtl::TObject* Sender);
    void b_del_tributacaoClick(rtl::TObject* Sender);
    void Q_Grid_TributacaoBeforePost(db::TDataSet* DataSet);
    void Q_Grid_TributacaoAfterOpen(db::TDataSet* DataSet);
    void Q_Outra_TributacaoAfterOpen(db::TDataSet* DataSet);
    // The summary and the other taxes reopened for the note.
    void ReabreTributos();
    // A customer-return note recomputed after one of its items changed.
    void CalculaValores();
    void Q_Ordem_Compra_EntregueAfterOpen(db::TDataSet* DataSet);
    void Q_Titulo_PagarAfterOpen(db::TDataSet* DataSet);
    // The freight apportionment: the tab's "Modifica" and its enabling.
    TF_NotasEntradaFrete* F_NotasEntradaFrete = nullptr;
    vcl::TSpeedButton* b_ModificaFrete = nullptr;
    vcl::TPopupMenu* PopupMenu7 = nullptr;
    vcl::TMenuItem* Modifica7 = nullptr;
    db::TUpdateSQL* Upd_Frete_Nota = nullptr;
    void b_ModificaFreteClick(rtl::TObject* Sender);
    void Q_Frete_NotaAfterOpen(db::TDataSet* DataSet);
    // The discount: its edit's exit, the re-apportionment it may call for and the save that runs it.
    void DBEdit39Exit(rtl::TObject* Sender);
    void Valor_Total();
    void rateioValor();
    // Saves the header with `passos` inside the save's transaction, before its commit; the header stays in
    // edit.
    void GravaCom(const std::function<void()>& passos);

    // The header's code fields, from one table: lookup button, F3 and exit rule of each.
    void CampoCodigoClick(rtl::TObject* Sender);
    void CampoCodigoKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void CampoCodigoExit(rtl::TObject* Sender);
    void DBEdit1Exit(rtl::TObject* Sender);
    void DBEdit17Exit(rtl::TObject* Sender);
    void DBEdtModeloDocumentoExit(rtl::TObject* Sender);
    void DBEdit46Exit(rtl::TObject* Sender);
    void DBEdit47Exit(rtl::TObject* Sender);
    void DBETimbradoExit(rtl::TObject* Sender);
    void MostraPlacaVeiculo(bool Value);
    void MemoKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);

    // What the header's save rules ask of the form.
    int PlanoContasUnificado() override { return plano_contas_unificado; }
    bool ChaveAcessoHabilitada() override { return DBEdit_ChaveAcessoNFe->Enabled(); }
    db::TDataSet* verifica_conta_contabil(const rtl::Variant& codigo_empenho) override;
    void MostraRecusa(const TRecusaNota& recusa) override;

    // The note's payables through accounts payable (NotaTitulosPagar.cpp): raising, changing and deleting a
    // title, the payables total against the note's and the company of a posted title. Bound to no control.
    void b_add_vencimentoClick(rtl::TObject* Sender);
    void b_modifica_vencimentoClick(rtl::TObject* Sender);
    void b_exclui_vencimentoClick(rtl::TObject* Sender);
    void Verifica_Vencimento();
    void Q_Titulo_PagarBeforePost(db::TDataSet* DataSet);
    // Closing the note's purchase divergence with a justification, and selecting every supply item
    // (NotaDivergencias.cpp). Bound to no control.
    void b_baixarClick(rtl::TObject* Sender);
    void B_SelecionarTodosClick(rtl::TObject* Sender);
    // The adjustment stamp, the purchase-order check of a delivered-order row, the colours of the divergence
    // grid and the value edits' re-apportionment (NotaConferencia.cpp). Only the dataset and grid events are
    // bound.
    db::TUpdateSQL* Upd_Ordem_Compra_Entregue = nullptr;
    void SpeedButton4Click(rtl::TObject* Sender);
    void Q_Ordem_Compra_EntregueBeforePost(db::TDataSet* DataSet);
    void DBGrid7DrawColumnCell(rtl::TObject* Sender, const vcl::TRect& Rect, int DataCol,
                               vcl::TColumn* Column, vcl::TGridDrawState State);
    void GroupBox3Exit(rtl::TObject* Sender);
    void DBEdit37Exit(rtl::TObject* Sender);
    void DBEdit40Exit(rtl::TObject* Sender);
    void DBEdit41Exit(rtl::TObject* Sender);
    void DBEdit45Exit(rtl::TObject* Sender);
    void DBEdit48Exit(rtl::TObject* Sender);
    void DBEdit49Exit(rtl::TObject* Sender);
    void DBEdit42Enter(rtl::TObject* Sender);
    void LigaConferencia();

    // The main window's note row, its observation row and its settings row, which the form edits and reads.
    void LigaNotasEntrada(db::TDataSource* nota, db::TDataSource* observacoes, db::TDataSet* config);

    // The pages and panels as the rules left them (MostraFolders).
    TPaginasNota Paginas() const;

private:
    db::TSQLDataSet* Nota() const;
    rtl::Variant Campo(const char* nome) const;
    void Reabre(db::TQuery* q, std::initializer_list<std::pair<const char*, rtl::Variant>> params);
    void AplicaPaginas(const TPaginasNota& p);
    void MostraParte(bool cliente);
    void Indisponivel(rtl::TObject* Sender);

    struct TCampoCodigo {
        vcl::TDBEdit* edit;
        vcl::TSpeedButton* botao;
        enum { SemF3, F3, F3Sempre } tecla;
        std::function<rtl::Variant()> pesquisa;
        // The description the exit fills: header column, table, its column and key; `zero`: a 0 code fills
        // it too.
        const char* descricao = nullptr;
        const char* tabela = nullptr;
        const char* coluna = nullptr;
        const char* chave = nullptr;
        bool zero = true;
    };
    void LigaCamposCodigo();
    const TCampoCodigo* CampoCodigo(rtl::TObject* Sender) const;
    // Shows the warning, gives the focus back to the edit and stops silently.
    [[noreturn]] void RecusaCampo(const char* texto, vcl::TMsgDlgType tipo, vcl::TWinControl* edit);
    std::vector<TCampoCodigo> camposCodigo_;
    db::TDataSource* dsNota_ = nullptr;
    // The save of a re-apportionment runs the focused discount edit's exit again: that one is no change.
    bool rateando_ = false;
    db::TDataSet* config_ = nullptr;
};

extern TF_NotasEntradaDetalhe* F_NotasEntradaDetalhe;

namespace TextosNotasEntradaDetalhe {
inline constexpr const char* kCaption = "Detalhes Nota Entrada";
inline constexpr const char* kIndisponivel = "Esta função não está disponível nesta versão.";
inline constexpr const char* kFornecedor = "Fornecedor";
inline constexpr const char* kCliente = "Cliente";
inline constexpr const char* kContaContabil = "Conta Contábil";
inline constexpr const char* kEmpenho = "Empenho";
inline constexpr const char* kIcmsIpi = "ICMS/IPI/PIS/COFINS/ISS";
inline constexpr const char* kIva = "IVA";
inline constexpr const char* kModalidade = "Modalidade de Transporte não encontrada!";
inline constexpr const char* kModelo = "Modelo do Documento inválido ou não cadastrado!";
inline constexpr const char* kEmpenhoDesativado = "Empenho Desativado!!";
inline constexpr const char* kEmpenhoFinanceiro = "Empenho não ativado para Financeiro!!";
inline constexpr const char* kObjetoCusto = "Objeto de Custo não esta Ativo!!";
inline constexpr const char* kTimbrado = "Número Timbrado inválido ou não cadastrado! Por favor, verifique!";
inline constexpr const char* kTributacaoManual =
    "Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão "
    "reprocessadas e as alterações manuais serão perdidas, deseja continuar?";
} // namespace TextosNotasEntradaDetalhe
