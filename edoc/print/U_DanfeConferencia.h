#pragma once
// The conference copy of notes that the fiscal components do not render (not authorised, or cancelled
// with the stamp): the notes under selection key 5, one group per note with its items and installments.
#include <string>

#include "forms/edoc/print/U_DanfeConferencia.dfm.h"
#include "platform/db/DBTables.h"
#include "platform/report/Report.h"
#include "platform/vcl/Forms.h"

class TF_DanfeConferencia : public vcl::TForm, public TF_DanfeConferencia_Components {
public:
    explicit TF_DanfeConferencia(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_DanfeConferencia"; }

    void RelatorioBeforePrint(report::TQuickRep* Sender, bool& PrintReport);
    void ppDetailBand2BeforePrint(report::TQRBand* Sender, bool& PrintBand);
    void ppGroupHeaderBand2BeforePrint(report::TQRBand* Sender, bool& PrintBand);

    // The three title texts ("Documento", "para", "Conferência"; "Documento", " ", "Cancelado").
    void titulos(const std::string& t1, const std::string& t2, const std::string& t3);
    // Reopens the notes under key 5; answers whether there is any.
    bool reabrir();
};

// A detail query of the conference copy reopened for the note `notas` stands on (none when it is empty).
void reabrirDetalheDaNota(db::TQuery& detalhe, db::TQuery& notas);

namespace TextosConferencia {
inline constexpr const char* kDocumento = "Documento";
inline constexpr const char* kPara = "para";
inline constexpr const char* kConferencia = "Conferência";
inline constexpr const char* kCancelado = "Cancelado";
} // namespace TextosConferencia
