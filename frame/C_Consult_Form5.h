#pragma once
// The consultation form: search, detail, print and chart buttons, and the title-click sort of its grids.
#include <string>

#include "forms/frame/C_Consult_Form5.dfm.h"
#include "frame/C_Form5.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Dialogs.h"

class TF_Consult_Form5 : public TF_Single_Form5, public TF_Consult_Form5_Components {
public:
    explicit TF_Consult_Form5(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Consult_Form5"; }

    // Descendants add the search after this.
    virtual void B_LocalizaClick(rtl::TObject* Sender);
    // Sorts the grid's query by the clicked column, ascending.
    void CliqueTitulo(vcl::TColumn* Column);
};
