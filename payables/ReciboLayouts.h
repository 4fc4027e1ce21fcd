#pragma once
// The six receipt layouts of the payment-date dialog. Every copy of a receipt is made of the same blocks
// (company, declaration, reference, closing), placed by one builder; the layouts differ in what they add
// between them and in where the amounts come from (the handlers of the dialog fill those in).
#include <vector>

#include "platform/db/DB.h"
#include "platform/report/Report.h"

// What a copy of a receipt fills in while printing.
struct CopiaRecibo {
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

// The six layouts (B, F, E, C, D and A) and the copies each prints.
struct LayoutsRecibo {
    report::TQuickRep* ppReport1 = nullptr;
    report::TQuickRep* ppRLayout_F = nullptr;
    report::TQuickRep* ppReport5 = nullptr;
    report::TQuickRep* ppReport2 = nullptr;
    report::TQuickRep* ppReport3 = nullptr;
    report::TQuickRep* ppReport4 = nullptr;
    std::vector<CopiaRecibo> CopiasB, CopiasE, CopiasC, CopiasD, CopiasF, CopiasA;
};

// What the layouts are built over: the dialog that owns the reports, the queries they print, where the
// logo images go, and the before-print handlers that fill the copies in.
class IDialogoLayoutsRecibo {
public:
    virtual ~IDialogoLayoutsRecibo() = default;
    virtual rtl::TComponent* DonoRelatorios() = 0;
    virtual db::TDataSet* Recibos() = 0;        // Q_Recibo
    virtual db::TDataSet* RecibosLayoutA() = 0; // Q_Recibo_layoutA
    virtual db::TDataSet* EmpresaRecibo() = 0;  // Q_Empresa_Report
    virtual db::TDataSet* FirmaRecibo() = 0;    // Q_Firma
    virtual std::vector<report::TQRImage*>& ImagensLogotipo() = 0;

    virtual void ReportBeforePrint(report::TQuickRep* Sender, bool& PrintReport) = 0;
    virtual void ppDetailBand1BeforePrint(report::TQRBand* Sender, bool& PrintBand) = 0;      // C
    virtual void ppGroupHeaderBand2BeforePrint(report::TQRBand* Sender, bool& PrintBand) = 0; // D
    virtual void ppDetailBand6BeforePrint(report::TQRBand* Sender, bool& PrintBand) = 0;      // F
    virtual void ppDetailBandBEBeforePrint(std::vector<CopiaRecibo>& copias) = 0;             // B and E
    virtual void ppHeaderBand4BeforePrint(report::TQRBand* Sender, bool& PrintBand) = 0;      // A
};

// Builds the six layouts over the dialog into `layouts`.
void MontaLayoutsRecibo(IDialogoLayoutsRecibo& dialogo, LayoutsRecibo& layouts);
