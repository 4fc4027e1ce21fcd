#pragma once
// The ticked rows of a manager's list as its grid shows them.
#include <functional>
#include <string>

#include "platform/vcl/cxGrid.h"

// The ticked rows (column SEL) as the grid shows them (filter and order), read from the displayed cells,
// under key 1 by their `campoId`; `linha` sees each ticked row.
void gravarSelecaoGrid(vcl::TcxGridTableView& view, const std::string& campoId,
                       const std::function<void(const vcl::TcxGridViewRow&)>& linha);
