#pragma once
// "Romaneio para Carregamento": the shipping manifests of a company and period in a multi-select grid; the
// loading list of the selected ones as a band report (orders in loading order, grouped by shipping point and
// packaging type, each type closed by its product summary), the shipping summary after it for two or more,
// and the same list in text mode for a dot-matrix printer.
#include <string>

#include "forms/edoc/aux/U_Rel_Expedicao.dfm.h"
#include "frame/C_Print_Form.h"
#include "platform/print/TextPrinter.h"
#include "platform/vcl/DBGrids.h"

class TF_Rel_Expedicao : public TF_Print_Form, public TF_Rel_Expedicao_Components {
public:
    explicit TF_Rel_Expedicao(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Rel_Expedicao"; }

    // Prepares the window as its show does; without a sender it lists every manifest under key 12.
    void carregaFShow(rtl::TObject* Sender);
    // codigo_empresa -1: company and dates from the window; else from the arguments (session date texts).
    void executaPesquisa(rtl::TObject* Sender, int codigo_empresa, const std::string& dt_ini,
                         const std::string& dt_fim);
    void b_selecionaClick(rtl::TObject* Sender);

    void FormShow(rtl::TObject* Sender) override;
    void B_VisualizaClick(rtl::TObject* Sender) override;
    void B_ImprimeClick(rtl::TObject* Sender) override;
    void SpeedButton1Click(rtl::TObject* Sender);
    void b_executaClick(rtl::TObject* Sender);
    void combo_empresasClick(rtl::TObject* Sender);
    void DBGrid1DrawColumnCell(rtl::TObject* Sender, const vcl::TRect& Rect, int DataCol,
                               vcl::TColumn* Column, vcl::TGridDrawState State);
    void ppRpt_Romaneio_CarregamentoBeforePrint(report::TQuickRep* Sender, bool& PrintReport);
    void ppHeaderBand1BeforePrint(report::TQRBand* Sender, bool& PrintBand);
    void ppGroupHeaderBand1BeforePrint(report::TQRBand* Sender, bool& PrintBand);
    void ppGroupHeaderBand8BeforePrint(report::TQRBand* Sender, bool& PrintBand);
    void ppGroupFooterBand7BeforePrint(report::TQRBand* Sender, bool& PrintBand);
    void ppGroupFooterBand2BeforePrint(report::TQRBand* Sender, bool& PrintBand);
    // Both product summaries: the sender is the one being printed.
    void ppSummaryBand1BeforePrint(report::TQuickRep* Sender, bool& PrintReport);

    // The selected manifest numbers joined by ",", as the shipping summary shows them.
    std::string clausula_in;
    // The text-mode printer of the dot-matrix list; its pages stay readable after a print.
    print::TTextPrinter& Printer() { return printer_; }

private:
    // Steps of both prints: key 0 and clausula_in from the selected rows (raises EAbort for none).
    void gravarSelecao();
    // Opens the list; false (after its message) when there is nothing to print.
    bool abrirRelatorio();
    void imprimir(rtl::TObject* Sender);
    void imprimirResumo(bool imprimir, int copias);
    double empresaSelecionada() const;
    report::TQuickRep& relatorio() const { return *TF_Rel_Expedicao_Components::ppRpt_Romaneio_Carregamento; }

    // The dot-matrix list.
    void matricialRomaneio(const rtl::Variant& romaneio, bool primeiro);
    void matricialCabecalho(int& linha);
    void matricialTitulos(int& linha);
    void matricialResumo(const rtl::Variant& romaneio, const rtl::Variant& local, int& linha);
    void matricialRodape();
    void matricialNovaPagina(int& linha);

    void abreResumo(db::TQuery& resumo);

    std::string sql_original;
    std::string TextoSQL;
    // Product lines with first-in-first-out control, the batch rows of the manifest being printed and the
    // company's setting for returns in that control.
    int habilitaPEPS = 0;
    int pedidoExpedido = 0;
    int IncluirDevolucaoPEPS = 0;
    print::TTextPrinter printer_;
};

extern TF_Rel_Expedicao* F_Rel_Expedicao;

namespace TextosRelExpedicao {
inline constexpr const char* kSelecione = "ATENÇÃO: É necessário selecionar o(s) romaneio(s) !";
inline constexpr const char* kSemPedidos =
    "Não há pedidos a serem impressos para o(s) romaneio(s) selecionado(s) "
    "ou os mesmos não estão aprovados.";
inline constexpr const char* kPesoZerado1 = "O Peso Líquido do Produto";
inline constexpr const char* kPesoZerado2 = "está zerado! Por favor, verifique no Cadastro!";
inline constexpr const char* kFiltroNaoExpedidos =
    " WHERE ((V.PEDIDOS = V.EXPEDIDOS AND V.TEM_ITEM_LOTE = 0) OR (V.EXPEDIDOS = 0 AND V.TEM_ITEM_LOTE = 0))";
inline constexpr const char* kCondicaoExpedidos = "AND R.NUMERO_LACRE IS NOT NULL";
inline constexpr const char* kCondicaoTodos = "-- AND R.NUMERO_LACRE IS NULL";
inline constexpr const char* kProduto = "DURNA - Sistemas Corporativos";
} // namespace TextosRelExpedicao
