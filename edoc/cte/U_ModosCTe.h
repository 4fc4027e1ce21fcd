#pragma once
// The CT-e forms of issue of the in-process manager: the mode combo's entries by the issuer's state, the
// form of issue of the chosen entry and the component mode of a description.
#include <string>

#include "edoc/U_GerenciadorEdoc.h"
#include "platform/fiscal/spdComponentes.h"
#include "platform/vcl/StdCtrls.h"

// "Normal", "FS-DA" (marked unavailable when the company may not use it), the contingency server of the
// state with its caption in `Label22`, "EPEC" and "NFF".
void carregarModosCTe(vcl::TComboBox& comboModo, vcl::TLabel& Label22, const std::string& uf,
                      bool permiteContingenciaFSDA);
// The code and text of the chosen entry (1 Normal, 5 FS-DA, 7 SVC-RS, 8 SVC-SP, 2 EPEC, 3 NFF); with no
// entry chosen, or an entry of another text, the record is left as it was.
void formaEmissaoSelecionadaCTe(const vcl::TComboBox& comboModo, TFormaEmissao& forma);
// The component mode a description names (case ignored); false for any other text.
bool modoOperacaoCTe(const std::string& descricao, fiscal::TModoOperacao& modo);
