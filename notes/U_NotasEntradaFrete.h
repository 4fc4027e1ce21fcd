#pragma once
// The row form of a freight note's apportionment: the supplier and number of the note whose freight one row
// of the note form's Q_Frete_Nota carries; its save points the row at that note.
#include <string>

#include "forms/notes/U_NotasEntradaFrete.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"

class TF_NotasEntradaFrete : public TF_DetailGrid2, public TF_NotasEntradaFrete_Components {
public:
    explicit TF_NotasEntradaFrete(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_NotasEntradaFrete"; }

    // The freight note's header row, which gives the company.
    db::TDataSet* Nota = nullptr;

    void FormShow(rtl::TObject* Sender);
    void SpeedButton1Click(rtl::TObject* Sender);
    void DBEdit1Exit(rtl::TObject* Sender);
    void DBEdit1KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    // Before post of the row: the carried note by number, supplier and company.
    void AntesDeGravar(db::TDataSet* DataSet);
};

namespace TextosFrete {
inline constexpr const char* kNotaNaoEncontrada =
    "Nota de entrada não encontrada para este fornecedor e número na empresa da nota de frete!";
} // namespace TextosFrete
