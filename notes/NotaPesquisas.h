#pragma once
// The lookups of the note's code fields: the first global lookup dialog with its statement, result column,
// word-search switch and bound values, and the pick written into the field with the edit's exit rule run.
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/db/DB.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Controls.h"

using TValoresPesquisa = std::initializer_list<std::pair<const char*, rtl::Variant>>;

// F_PesquisaGlobal on the statement; the chosen row's column `resultado`, or Null when cancelled or empty.
rtl::Variant PesquisaGlobal(const std::string& sql, int resultado, bool wordSearch,
                            TValoresPesquisa valores = {});

// F_PesquisaGlobal5 on the statement with its default field and operator and the values bound by name.
rtl::Variant PesquisaGlobal5(const std::string& sql, int resultado, int campo, int operador,
                             TValoresPesquisa valores = {});

// F_PesquisaGlobal2 the same way.
rtl::Variant PesquisaGlobal2(const std::string& sql, int resultado, int campo, int operador,
                             TValoresPesquisa valores = {});

// A pick that is not Null goes into the field and the edit's exit rule runs, as for a typed code.
void GravaEscolha(vcl::TWinControl* edit, db::TField* campo, const rtl::Variant& escolha);

// F3 in a code edit presses its lookup button while the button is enabled.
bool TeclaPesquisa(vcl::WORD Key, vcl::TControl* botao);
