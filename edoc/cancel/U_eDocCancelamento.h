#pragma once
// The cancellation dialog: the justification and, for notes of sales orders loaded by reader, what happens
// to the goods: the sale given up with a closed physical reception, or a new invoice on a destination order.
// TF_eDocCancelamento answers the server manager; TF_eDocNFeCancelamento (its in-process twin) answers
// through a notification.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "edoc/U_GravacaoNFe.h"
#include "forms/edoc/cancel/U_eDocCancelamento.dfm.h"
#include "forms/edoc/cancel/U_eDocNFeCancelamento.dfm.h"
#include "frame/C_Form5.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"

class TF_eDocCancelamento : public TF_Single_Form5, public TF_eDocCancelamento_Components {
public:
    // The server manager's dialog: its selection, sales parameters and load-list tab; the answer goes to
    // `resposta` (the manager's dadosCancelamento).
    using TRespostaCancelamento = std::function<void(
        const std::string& justificativa, const std::string& motivo, int32_t reimprime,
        int32_t id_recepcao_produto, int32_t sequencial_pedido_destino, bool cancelamento_nota)>;
    TF_eDocCancelamento(rtl::TComponent* AOwner, db::TDataSet* selecao, db::TDataSet* parametrosVendas,
                        bool tabRomaneioVisible, TRespostaCancelamento resposta);
    std::string ClassName() const override { return "TF_eDocCancelamento"; }

    bool vNotaFaturamento = false;
    bool vExigeRecepcaoFisicaDesistencia = false;
    bool vRecepcaoAutomatica = false;
    bool vVariosDocumentosComLeitor = false;
    int32_t imprime = 0;
    bool vExistePedidoItensLeitor = false;
    int32_t vQtdNfeSelecComLeitor = 0;
    std::string vMotivoCancelamento = "D";
    int32_t vRecepcaoFisica = 0;
    int32_t vPedidoDestino = 0;
    bool vConfirma = false;
    double oldPedido = 0;
    double newPedido = 0;

    void validaJustificativa(const std::string& justificativa);
    void ValidarRecepcaoFisica();
    bool ValidaPedido(double vOrigem, double vDestino, double vOldDestino);
    void ValidaPedidoDestino();
    bool transferenciaConcluida();
    void configurarPaineis();
    void verificarItensLeitor();
    void limparDadosDocumentos();
    void lerRespostas();
    bool desfazerTransferencias();
    bool desfazerTransferenciaPedido(double origem, double destino);
    void ajustarCamposMotivo();
    void ajustarTransferencia();
    std::string sqlPesquisaRecepcaoFisica() const;
    std::string sqlPesquisaPedidoDestino() const;

    void FormShow(rtl::TObject* Sender);
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);
    void SpeedButton3Click(rtl::TObject* Sender);
    void B_SairClick(rtl::TObject* Sender);
    void rdbDesistenciaVendaClick(rtl::TObject* Sender);
    void rdbNovoFaturamentoClick(rtl::TObject* Sender);
    void edtRecepcaoFisicaExit(rtl::TObject* Sender);
    void edtRecepcaoFisicaKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edtPedidoDestinoExit(rtl::TObject* Sender);
    void edtPedidoDestinoKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void spBtnPesquisaRecepFisicaClick(rtl::TObject* Sender);
    void spBtnPesquisaPedidoDestinoClick(rtl::TObject* Sender);
    void btnTranferenciaExpedicaoClick(rtl::TObject* Sender);
    void dtsDocumentosComLeitorDataChange(rtl::TObject* Sender, db::TField* Field);
    void cxGrid2Level1NotasFatEditKeyDown(vcl::TcxGridTableView* Sender, vcl::TcxGridColumn* AItem,
                                          rtl::TObject* AEdit, vcl::WORD& Key, vcl::TShiftState Shift);
    void cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick(rtl::TObject* Sender, int AButtonIndex);
    void cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick(rtl::TObject* Sender, int AButtonIndex);
    void cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick(rtl::TObject* Sender,
                                                                              int AButtonIndex);

protected:
    // Reads the resource and binds the handlers; the twin reads its own resource after this one.
    TF_eDocCancelamento(rtl::TComponent* AOwner, db::TDataSet* selecao, db::TDataSet* parametrosVendas,
                        bool tabRomaneioVisible);
    // Hands the answer to the manager; `confirmado` only after OK.
    virtual void responder(bool confirmado);
    // The selection shown unfiltered again.
    void desfiltrarSelecao();

    db::TDataSet* selecao_;
    db::TDataSet* parametrosVendas_;
    bool tabRomaneioVisible_;

private:
    TRespostaCancelamento resposta_;
    bool grade() const { return vVariosDocumentosComLeitor; }
    // The value of an edit as a whole number, 0 when it is not one.
    static int32_t numero(const vcl::TEdit& edit);
    // The destination order's checks failed: the typed order (or the row's) is cleared.
    void recusarPedidoDestino(const std::string& mensagem);
    // Moves the shipped boxes of the note's order to the destination in the transfer window; whether none
    // is left behind.
    bool transferirExpedicao(double origem, double destino);
    // The reception or destination-order lookup over the note's company and outgoing note.
    rtl::Variant abrirPesquisa(const std::string& sql, int campo);
    // The grid's button columns: the value looked up goes into the current row's field.
    void pesquisarNaGrade(const std::string& sql, const char* campo);
    // Per note of the documents grid, the destination order its boxes were moved to.
    std::map<double, int32_t> destinosTransferidos_;
    // Looks a value up and hands it to the edit's exit handler.
    void pesquisar(vcl::TEdit& edit, const std::string& sql, int campo,
                   void (TF_eDocCancelamento::*saida)(rtl::TObject*));
};

class TF_eDocNFeCancelamento : public TF_eDocCancelamento, public TF_eDocNFeCancelamento_Components {
public:
    using TNotificacao = std::function<void(rtl::TObject* Sender)>;
    TF_eDocNFeCancelamento(rtl::TComponent* AOwner, db::TDataSet* Q_NFeSelecionada,
                           db::TDataSet* Q_ParametrosVendas, bool pTabRomaneioVisible,
                           TNotificacao pProcedure);
    std::string ClassName() const override { return "TF_eDocNFeCancelamento"; }

    db::TDataSet* vQ_NFeSelecionada = nullptr;
    db::TDataSet* vQ_ParametrosVendas = nullptr;
    bool vTabRomaneioVisible = false;
    int32_t vReimprime = 0;
    bool vCancelar = false;

    void FormDestroy(rtl::TObject* Sender);

protected:
    void responder(bool confirmado) override;

private:
    TNotificacao procedure_;
};

namespace TextosCancelamento {
inline constexpr const char* kJustificativa = "A justificativa deve conter mais de 15 caracteres!";
inline constexpr const char* kRecepcaoNaoEncerrada =
    "Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, "
    "verifique!";
inline constexpr const char* kMesmoPedido =
    "O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ";
inline constexpr const char* kPedidoJaExpedido =
    "Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!";
inline constexpr const char* kPedidoInvalido = "Não é possível cancelar a Nota porque o Pedido informado não "
                                               "é valido, não possui Romaneio ou não está na "
                                               "situação de Aprovado! Por favor, verifique!";
inline constexpr const char* kRomaneioExpedido = "Não é possível cancelar a Nota porque o Pedido informado "
                                                 "possui Romaneio Expedido! Por favor, verifique!";
inline constexpr const char* kPossuiExpedicao =
    "Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!";
inline constexpr const char* kComposicaoSimilar =
    "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
    "transferência de produtos Expedidos manualmente! ";
inline constexpr const char* kComposicao =
    "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
    "transferência de produtos Expedidos manualmente!";
inline constexpr const char* kTransferenciaConcluida = "Transferência Concluída";
inline constexpr const char* kRestaramItens =
    "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos "
    "para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\"";
inline constexpr const char* kRestaramItensOK =
    "ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
    "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição.";
inline constexpr const char* kInformeMotivo =
    "ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!";
inline constexpr const char* kRecepcaoObrigatoria =
    "ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada e "
    "a "
    "mesma se encontra sem preenchimento! Por favor, verifique!";
inline constexpr const char* kPedidoObrigatorio =
    "ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o mesmo se "
    "encontra sem preenchimento! Por favor, verifique!";
} // namespace TextosCancelamento
