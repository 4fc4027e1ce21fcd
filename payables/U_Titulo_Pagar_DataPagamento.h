#pragma once
// The payment-date dialog of the payables list: its one date, the receipt queries and the six receipt
// layouts. A receipt declares, signed by the creditor, the net amount received for the selected titles.
#include <string>
#include <vector>

#include "forms/payables/U_Titulo_Pagar_DataPagamento.dfm.h"
#include "frame/C_Filter.h"
#include "payables/ReceiptDialog.h"
#include "payables/ReciboLayouts.h"
#include "platform/db/DBTables.h"
#include "platform/report/Report.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ToolEdit.h"

// The layout an installation prints, by the setting "IMPRIME_RECIBO_PAGAR"; anything else is layout A.
enum class LayoutRecibo { A, B, C, D, E, F };
LayoutRecibo EscolheLayoutRecibo(const rtl::Variant& configuracao);
// Layouts C and D print the payments of one day, chosen in the dialog.
bool LayoutPedeData(LayoutRecibo layout);
// The receipts' date: the dialog's date when it lies from 01/01/1970 to today plus 3650 days, else Null.
rtl::Variant DataRecibo(double data, double hoje);
// The reference line of layouts C and D from the first payment of the day: how many payments the title
// has, the day it was settled (0 while open) and the day paid.
std::string TipoPagamentoRecibo(int qtdBaixas, double dataBaixa, double dataPagamento);

class TF_Titulo_Pagar_DataPagamento : public TFilter,
                                      public TF_Titulo_Pagar_DataPagamento_Components,
                                      public IDialogoRecibo,
                                      public IDialogoLayoutsRecibo,
                                      public LayoutsRecibo {
public:
    explicit TF_Titulo_Pagar_DataPagamento(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Titulo_Pagar_DataPagamento"; }

    using Copia = CopiaRecibo;
    report::TQuickRep* Report(LayoutRecibo layout) const;

    double v_valor_titulo = 0;
    std::string v_lista_valor_liquidado = "N";

    void B_OKClick(rtl::TObject* Sender) override;
    void Q_ReciboBeforeOpen(db::TDataSet* DataSet);
    void Q_FormaPagamentoBeforeOpen(db::TDataSet* DataSet);
    // Reopens the creditor's paid amount for the current row of Q_Recibo.
    void AbrePagamento();
    void ImprimeRecibos(const rtl::Variant& empresa, const rtl::Variant& chave, const std::string& numero,
                        const std::string& legenda, rtl::TComponent* dono) override;

    // The layouts' logo images.
    std::vector<report::TQRImage*> Logotipos;

    rtl::TComponent* DonoRelatorios() override { return this; }
    db::TDataSet* Recibos() override { return Q_Recibo; }
    db::TDataSet* RecibosLayoutA() override { return Q_Recibo_layoutA; }
    db::TDataSet* EmpresaRecibo() override { return Q_Empresa_Report; }
    db::TDataSet* FirmaRecibo() override { return Q_Firma; }
    std::vector<report::TQRImage*>& ImagensLogotipo() override { return Logotipos; }

    // Before-print handlers of the layouts' bands.
    void ppDetailBand1BeforePrint(report::TQRBand* Sender, bool& PrintBand) override;      // C
    void ppGroupHeaderBand2BeforePrint(report::TQRBand* Sender, bool& PrintBand) override; // D
    void ppDetailBand6BeforePrint(report::TQRBand* Sender, bool& PrintBand) override;      // F
    void ppDetailBandBEBeforePrint(std::vector<Copia>& copias) override;                   // B and E
    void ppHeaderBand4BeforePrint(report::TQRBand* Sender, bool& PrintBand) override;      // A
    // Each report loads the company logo into its images once in the dialog's life.
    void ReportBeforePrint(report::TQuickRep* Sender, bool& PrintReport) override;

private:
    struct Historico {
        std::string Tipo;
        double Total = 0;
        std::vector<std::string> Descricoes;
        std::vector<std::pair<std::string, std::string>> Observacoes; // title, observation
    };
    Historico LeHistorico();
    std::vector<report::TQRImage*> carregados_;
};

extern TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento;
