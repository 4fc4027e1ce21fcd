#pragma once
// The empty base dialog of the second family: the tool-bar panel and a separator below it.
#include <string>

#include "forms/frame/C_Global_Form5.dfm.h"
#include "frame/C_Global_Form.h"

class TF_Global_Form5 : public vcl::TForm, public TF_Global_Form5_Components {
public:
    explicit TF_Global_Form5(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Global_Form5"; }
};
