#pragma once
// A control of a form by its name and class, for the parts of a form (the instruction form's themes, the
// title form's pages) that find the form's controls through its narrow interface.
#include <string>

#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"

template <class T> T& ControleDoForm(rtl::TComponent& form, const std::string& nome) {
    auto* c = dynamic_cast<T*>(form.FindComponent(nome));
    if (!c)
        throw rtl::Exception(form.Name() + ": " + nome + " is missing or of another class");
    return *c;
}
