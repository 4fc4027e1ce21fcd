#pragma once
// The search and multi-select form created at load; nothing in this module opens it yet.
#include <string>

#include "platform/vcl/Forms.h"

class TF_PesquisaGlobal5Report : public vcl::TForm {
public:
    explicit TF_PesquisaGlobal5Report(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_PesquisaGlobal5Report"; }
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
