#pragma once
// The edit window of one incoming note: its header (the main window's current note row), the items of the
// note's kind, taxes, freight, financial distribution and the due dates, with the pages and panels the
// note's origin, category and country call for.
#include <functional>
#include <string>
#include <vector>

#include "forms/notes/U_NotasEntradaDetalhe.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "frame/U_DURNA_Records.h"
#include "notes/NotaEntradaContrato.h"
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

class TF_NotasEntradaDetalhe : public TF_DetailGrid2,
                               public INotaFormRegras,
                               public INotaEntrada,
                               public TF_NotasEntradaDetalhe_Components {
public:
    explicit TF_NotasEntradaDetalhe(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_NotasEntradaDetalhe"; }

    // Public fields read and written by the item forms and the note's sub-record handlers.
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
    void ReabreTributos() override;
    void CalculaValores() override;
    void Q_Ordem_Compra_EntregueAfterOpen(db::TDataSet* DataSet);
    void Q_Titulo_PagarAfterOpen(db::TDataSet* DataSet);
    // The freight apportionment: the tab's "Modifica" and its enabling.
    TF_NotasEntradaFrete* F_NotasEntradaFrete = nullptr;
    void b_ModificaFreteClick(rtl::TObject* Sender);
    void Q_Frete_NotaAfterOpen(db::TDataSet* DataSet);
    // The discount: its edit's exit, the re-apportionment it may call for and the save that runs it.
    void DBEdit39Exit(rtl::TObject* Sender);
    void Valor_Total();
    void rateioValor();
    // Saves the header with `passos` inside the save's transaction, before its commit; the header stays in
    // edit.
    void GravaCom(const std::function<void()>& passos) override;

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

    // The main window's note row, its observation row and its settings row, which the form edits and reads;
    // its company list and its approval flag, which the item helpers follow.
    void LigaNotasEntrada(db::TDataSource* nota, db::TDataSource* observacoes, db::TDataSet* config,
                          db::TDataSet* empresas, std::function<bool()> aprovacaoTituloPagar);

    // INotaEntrada
    vcl::TCustomForm& FormNota() override { return *this; }
    db::TSQLDataSet* Cabecalho() override { return Nota(); }
    db::TQuery* ItensDaNota(TTipoItemNota tipo) override;
    db::TDataSource* FonteItens(TTipoItemNota tipo) override;
    db::TQuery* NotaReferenciada() override { return qrNotaRef; }
    TFlagsNota FlagsNota() const override;
    bool UsuarioAutorizadoAlterarNotas() override { return usuario_autorizado_alterar_notas(); }
    void RegistraRecalculoIBSCBS(TProcRecalcIBSCBS recalculo) override {
        vRecalculaIBSCBS = std::move(recalculo);
    }
    const TProcRecalcIBSCBS& RecalculoIBSCBS() const override { return vRecalculaIBSCBS; }
    void GravaNota() override { Grava(); }
    db::TQuery* ResumoTributos() override { return Q_Grid_Tributacao; }
    void AcumulaDiferencaMercadoria(double diferenca) override { dif_mercadoria += diferenca; }
    bool AprovacaoTituloPagar() const override { return aprovacao_ && aprovacao_(); }
    rtl::Variant EmpresaSelecionada() const override;

    // The pages and panels as the rules left them (MostraFolders).
    TPaginasNota Paginas() const;

private:
    db::TSQLDataSet* Nota() const;
    rtl::Variant Campo(const char* nome) const;
    void AplicaPaginas(const TPaginasNota& p);
    void MostraParte(bool cliente);
    void Indisponivel(rtl::TObject* Sender);

    struct TCampoCodigo {
        vcl::TDBEdit* edit = nullptr;
        vcl::TSpeedButton* botao = nullptr;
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
    db::TDataSet* empresas_ = nullptr;
    std::function<bool()> aprovacao_;
};

extern TF_NotasEntradaDetalhe* F_NotasEntradaDetalhe;

namespace TextosNotasEntradaDetalhe {
inline constexpr const char* kCaption = "Detalhes Nota Entrada";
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
