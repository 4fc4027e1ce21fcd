#pragma once
// The payment-date dialog of the payables list: its one date, the receipt queries and the six receipt
// layouts. A receipt declares, signed by the creditor, the net amount received for the selected titles.
#include <string>
#include <vector>

#include "forms/payables/U_Titulo_Pagar_DataPagamento.dfm.h"
#include "frame/C_Filter.h"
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

class TF_Titulo_Pagar_DataPagamento : public TFilter, public TF_Titulo_Pagar_DataPagamento_Components {
public:
    explicit TF_Titulo_Pagar_DataPagamento(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Titulo_Pagar_DataPagamento"; }

    // The layouts: B, F, E, C, D and A.
    report::TQuickRep* ppReport1 = nullptr;
    report::TQuickRep* ppRLayout_F = nullptr;
    report::TQuickRep* ppReport5 = nullptr;
    report::TQuickRep* ppReport2 = nullptr;
    report::TQuickRep* ppReport3 = nullptr;
    report::TQuickRep* ppReport4 = nullptr;
    report::TQuickRep* Report(LayoutRecibo layout) const;

    double v_valor_titulo = 0;
    std::string v_lista_valor_liquidado = "N";

    void B_OKClick(rtl::TObject* Sender) override;
    void Q_ReciboBeforeOpen(db::TDataSet* DataSet);
    void Q_FormaPagamentoBeforeOpen(db::TDataSet* DataSet);
    // Reopens the creditor's paid amount for the current row of Q_Recibo.
    void AbrePagamento();

    // What a copy of a receipt fills in while printing.
    struct Copia {
        std::vector<report::TQRLabel*> Valores; // the amount, wherever the copy prints it
        report::TQRLabel* Extenso = nullptr;
        report::TQRLabel* Referencia = nullptr;
        report::TQRLabel* Fecho = nullptr;
        report::TQRLabel* LegendaFormas = nullptr;
        report::TQRLabel* LegendaObservacoes = nullptr;
        report::TQRMemo* Formas = nullptr;
        report::TQRMemo* Titulos = nullptr;
        report::TQRMemo* Observacoes = nullptr;
    };
    // The copies of each layout, and its logo images.
    std::vector<Copia> CopiasB, CopiasE, CopiasC, CopiasD, CopiasF, CopiasA;
    std::vector<report::TQRImage*> Logotipos;

    // Before-print handlers of the layouts' bands.
    void ppDetailBand1BeforePrint(report::TQRBand* Sender, bool& PrintBand);      // C
    void ppGroupHeaderBand2BeforePrint(report::TQRBand* Sender, bool& PrintBand); // D
    void ppDetailBand6BeforePrint(report::TQRBand* Sender, bool& PrintBand);      // F
    void ppDetailBandBEBeforePrint(std::vector<Copia>& copias);                   // B and E
    void ppHeaderBand4BeforePrint(report::TQRBand* Sender, bool& PrintBand);      // A
    // Each report loads the company logo into its images once in the dialog's life.
    void ReportBeforePrint(report::TQuickRep* Sender, bool& PrintReport);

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

namespace TextosRecibo {
// The amounts as the receipts print them.
inline constexpr const char* kFormatoValor = "#,0.00;-#,0.00";
inline constexpr const char* kInformeData = "Informe uma data válida !";
inline constexpr const char* kSelecione = "ATENÇÃO: É necessário selecionar o(s) Título(s) !";
inline constexpr const char* kSemPagamentoData = "Não existe Pagamento nesta data!";
inline constexpr const char* kSemPagamentoTitulo = "Não existe pagamento para o título ";
inline constexpr const char* kParcial = "referente ao pagamento parcial do(s):";
inline constexpr const char* kFinal = "referente ao pagamento final do(s):";
inline constexpr const char* kTotal = "referente ao pagamento total do(s):";
inline constexpr const char* kReferente = "referente ao pagamento do(s):";
inline constexpr const char* kQuitacao =
    "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável "
    "quitação, nada mais tendo a receber. ";
inline constexpr const char* kVerdade = "Por ser verdade, firmo o presente recibo. ";
} // namespace TextosRecibo
