#pragma once
// A control of the payment-instruction form by its name and class, for the theme units that bind the
// form's handlers from their member tables.
#include <string>

#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"

template <class T> T& ControleDoForm(rtl::TComponent& form, const std::string& nome) {
    auto* c = dynamic_cast<T*>(form.FindComponent(nome));
    if (!c)
        throw rtl::Exception(form.Name() + ": " + nome + " is missing or of another class");
    return *c;
}
