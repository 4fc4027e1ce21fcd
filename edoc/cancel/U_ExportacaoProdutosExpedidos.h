#pragma once
// The window that moves shipped boxes (ITEM_PEDIDO_LOTE rows) from one sales order to another: each box goes
// to the target order's item that holds its product, directly or through a composition, the items' shipment
// is recomputed, and every moved box leaves a label-control row. An order lives on the local database or
// only on the master one behind the link MASTER; a move between the two copies the box across the link.
// The cancellation dialogs drive it with both orders preset, or move everything back without showing it.
#include <string>
#include <vector>

#include "edoc/cancel/ExportacaoProdutosExpedidosSQL.h"
#include "forms/edoc/cancel/U_ExportacaoProdutosExpedidos.dfm.h"
#include "frame/C_Form.h"
#include "frame/NumEdit.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"

class TF_ExportacaoProdutosExpedidos : public TF_Single_Form,
                                       public TF_ExportacaoProdutosExpedidos_Components {
public:
    explicit TF_ExportacaoProdutosExpedidos(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_ExportacaoProdutosExpedidos"; }

    bool executandoCancelamentoNFe = false;
    bool executandoDevolucao = false;
    bool vFinalizadaTransferencia = false;

    // Both orders preset; shown modally unless boxes are being moved back.
    void SetarPedidoOrigemDestino(double AOrigem, double ADestino);
    // Every box of the destination back to the origin, without the window; false when boxes of composed or
    // similar items are left there.
    bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino);
    void transferirCaixas(vcl::TcxGridTableView& origem, vcl::TcxGridTableView& destino, double pedidoOrigem,
                          double pedidoDestino, double itemDestino, const std::string& linkOrigem,
                          const std::string& linkDestino, bool todos);
    // Deletes the box's label-control row when it links the same two orders (in either direction).
    bool removerControleEtiqueta(const std::string& caixa, double pedidoOrigem, double pedidoDestino);
    void habilitarBotoesTransferencia();

    void FormShow(rtl::TObject* Sender);
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);
    void nedtPedOrigemExit(rtl::TObject* Sender);
    void nedtPedOrigemKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void nedtPedDestinoExit(rtl::TObject* Sender);
    void nedtPedDestinoKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void Edt_ItemOrigemExit(rtl::TObject* Sender);
    void Edt_ItemOrigemKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void Edt_ItemDestinoExit(rtl::TObject* Sender);
    void Edt_ItemDestinoKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void btnPsqPedOrigemClick(rtl::TObject* Sender);
    void btnPsqPedDestinoClick(rtl::TObject* Sender);
    void b_item_origemClick(rtl::TObject* Sender);
    void b_item_destinoClick(rtl::TObject* Sender);
    void btnOrigemDestinoClick(rtl::TObject* Sender);
    void btnOrigemDestinoTodosClick(rtl::TObject* Sender);
    void btnDestinoOrigemClick(rtl::TObject* Sender);
    void btnDestinoOrigemTodosClick(rtl::TObject* Sender);
    void Q_OrigemAfterOpen(db::TDataSet* DataSet);
    void Q_OrigemAfterScroll(db::TDataSet* DataSet);
    void Q_DestinoAfterOpen(db::TDataSet* DataSet);
    void Q_DestinoAfterScroll(db::TDataSet* DataSet);

private:
    using Ligacao = ExportacaoProdutosExpedidosSQL::Ligacao;
    // One side of the window: its order and item edits, labels, grid and what was chosen there.
    struct Lado {
        TNumEdit* pedido;
        TNumEdit* item;
        vcl::TLabel* rotuloPedido;
        vcl::TLabel* rotuloItem;
        db::TQuery* caixas;
        vcl::TcxGridDBTableView* grade;
        double* pedidoAntigo;
        double* seqItemPedido;
        std::string* link;
        bool origem;
    };
    // A box chosen to move, with the item it goes to (0: its product is not in the target order).
    struct Caixa {
        double id;
        std::string numero;
        double seqItemPedido;
        std::string produto;
        double destino;
    };

    Lado origem() {
        return {nedtPedOrigem,
                Edt_ItemOrigem,
                lblPedidoOrigem,
                lb_ItemOrigem,
                Q_Origem,
                cxGridOrigemDBTableView1,
                &pedidoOrigemAntigo,
                &nSeqItemPedidoOrigem,
                &link_PedidoOrigem,
                true};
    }
    Lado destino() {
        return {nedtPedDestino,
                Edt_ItemDestino,
                lblPedidoDestino,
                Lb_ItemDestino,
                Q_Destino,
                cxGridDestinoDBTableView1,
                &pedidoDestinoAntigo,
                &nSeqItemPedidoDestino,
                &link_PedidoDestino,
                false};
    }
    bool conduzido() const { return executandoCancelamentoNFe || executandoDevolucao; }
    // Whether the order is one that side accepts (the origin may be invoiced while a cancellation drives).
    bool pedidoAceito(const std::string& situacao, bool ladoOrigem) const;
    // The side's order where it lives; false when neither database holds one it accepts.
    bool localizarPedido(double pedido, bool ladoOrigem, Ligacao& onde, std::string& cliente) const;
    void saidaPedido(Lado lado);
    void saidaItem(Lado lado);
    void abrirCaixas(Lado lado, Ligacao ligacao);
    void pesquisarPedido(Lado lado);
    void pesquisarItem(Lado lado);
    // The order's items composed (in the load list or by their material), or similar.
    static bool composto(double pedido, Ligacao ligacao);
    static bool similar(double pedido, Ligacao ligacao);
    // The boxes chosen in the source grid, each with the target item its product goes to.
    std::vector<Caixa> caixasEscolhidas(vcl::TcxGridTableView& grade, double pedidoDestino,
                                        double itemDestino, Ligacao destino);
    // The move buttons: back from the destination or forth to it, the boxes chosen or all.
    void mover(bool volta, bool todos);
    void reabrir(Lado lado);
    [[noreturn]] static void erro(const std::string& texto);

    bool vSimilarComposicao = true;
    bool vDesfazerTransferenciaPedido = false;
    double pedidoOrigemAntigo = 0;
    double pedidoDestinoAntigo = 0;
    double nSeqItemPedidoOrigem = 0;
    double nSeqItemPedidoDestino = 0;
    double nTodos = 0;
    std::string link_PedidoOrigem;
    std::string link_PedidoDestino;
};

extern TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos;

namespace TextosTransferencia {
inline constexpr const char* kPedidoOrigemInexistente = "Pedido Inexistente ou já Faturado!";
inline constexpr const char* kPedidoDestinoInexistente = "Pedido Inexistente, Cancelado ou já Faturado!";
inline constexpr const char* kPedidosIguais = "Pedido de Origem e Destino iguais, verifique!";
inline constexpr const char* kItemComposto =
    "O Pedido Origem possui itens com produto composto! É necessário transferir item a item!";
inline constexpr const char* kItemSimilar =
    "O Pedido Origem possui itens com produto similar! É necessário transferir item a item!";
inline constexpr const char* kItemInexistente = "Item Pedido inexistente!";
inline constexpr const char* kTitulo = ".:: Confirmação ::.";
inline constexpr const char* kTransferirSelecionadas =
    "Deseja transferir as caixas selecionadas e atualizar as "
    "quantidades dos itens de pedido origem/destino ?";
inline constexpr const char* kTransferirTodas =
    "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?";
inline constexpr const char* kNenhumRegistro = "Nenhum Registro encontrado para transferir !";
inline constexpr const char* kSelecioneItemDestino = "Selecione o item de destino!";
inline constexpr const char* kSelecioneEtiquetas =
    "Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !";
inline constexpr const char* kSemPedidoOrigem =
    "É necessário selecionar o pedido onde se encontram as etiquetas !";
inline constexpr const char* kSemPedidoDestino =
    "É necessário selecionar o pedido para onde serão movidas as etiquetas !";
inline constexpr const char* kPedidoFaturado = "Não é permitido exportar caixas de Pedidos já Faturados!";
inline constexpr const char* kNaoTransferidos =
    "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.\r";
inline constexpr const char* kRestaramNoDestino =
    "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos "
    "para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\" de todos os "
    "Pedidos de Destino";
} // namespace TextosTransferencia
