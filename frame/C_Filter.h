#pragma once
// The parameter dialog of the first family: OK and Cancel on the tool bar.
#include <string>

#include "forms/frame/C_Filter.dfm.h"
#include "frame/C_Global_Form.h"
#include "platform/vcl/Buttons.h"

class TFilter : public vcl::TForm, public TFilter_Components {
public:
    explicit TFilter(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TFilter"; }

    // Both only close; the dialog then ends cancelled unless a descendant sets another result first.
    virtual void B_OKClick(rtl::TObject* Sender);
    virtual void B_CancelaClick(rtl::TObject* Sender);
    void FormKeyPress(rtl::TObject* Sender, char32_t& Key);
};
