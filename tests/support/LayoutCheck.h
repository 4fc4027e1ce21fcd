#pragma once
// What a person sees of a form laid out: visible sibling controls that cover each other, and captions that
// do not fit in their control at the form's font (measured with the report layer's font metrics).
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"

namespace layout {

// One line per fault, naming the form, the controls and the sizes; empty when the form reads well.
// Controls stacked on purpose are let through: the pages of a page control, siblings with the very same
// bounds (alternatives of which one shows at a time) and bevels drawn around others.
std::vector<std::string> CheckLayout(const vcl::TCustomForm& form);

// The lines joined, for a test's message.
std::string Describe(const std::vector<std::string>& faults);

} // namespace layout
