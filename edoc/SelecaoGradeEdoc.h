#pragma once
// The rows of a manager's list as its grid shows them.
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"
#include "platform/vcl/cxGrid.h"

// The ticked rows (column SEL) as the grid shows them (filter and order), read from the displayed cells,
// under key 1 by their `campoId`; `linha` sees each ticked row.
void gravarSelecaoGrid(vcl::TcxGridTableView& view, const std::string& campoId,
                       const std::function<void(const vcl::TcxGridViewRow&)>& linha);
// The column `campo` of every row the grid shows, in its order, its groups expanded first.
std::vector<rtl::Variant> valoresNaOrdemDaGrade(vcl::TcxGridTableView& grade, const std::string& campo);
