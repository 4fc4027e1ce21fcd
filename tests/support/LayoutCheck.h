#pragma once
// What a person sees of a form laid out: visible sibling controls that cover each other, captions that do
// not fit in their control at the form's font (measured with the report layer's font metrics), and enabled
// buttons with neither caption nor glyph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/Forms.h"

namespace layout {

// One line per fault, naming the form, the controls and the sizes; empty when the form reads well.
// Controls stacked on purpose are let through: the pages of a page control, siblings with the very same
// bounds (alternatives of which one shows at a time) and bevels drawn around others. Every page with a tab
// is checked, the one in front or not; a tool bar's buttons are checked in the row the bar lines them up in.
// The form is taken as it stands: check it again after a show that lays its controls out anew.
std::vector<std::string> CheckLayout(const vcl::TCustomForm& form);

// For EXPECT_TRUE: the form reads well, or the faults one per line.
::testing::AssertionResult LaidOut(const vcl::TCustomForm& form);

// Visible controls that reach past the control they sit in (the form, a panel, a group box, a page) and so
// are cut off; aligned controls, which their parent sizes, and pages not laid out yet are let through.
std::vector<std::string> CheckContained(const vcl::TCustomForm& form);
::testing::AssertionResult Contained(const vcl::TCustomForm& form);

} // namespace layout
