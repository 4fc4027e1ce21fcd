#pragma once
// Whether an active manifest holds a document: a note or a CT-e listed by a manifest neither in typing nor
// cancelled cannot be cancelled.
#include <string>

// Some manifest neither in typing nor cancelled lists the CT-e (id_nota_fiscal 0) or the note (id_cte 0);
// `descricao` gets that manifest's situation text.
bool vinculadaMDFeAtivo(double id_cte, double id_nota_fiscal, std::string* descricao = nullptr);
// A cancellation refused while an active manifest holds the document: `aviso` and the manifest's situation
// in quotes are shown.
bool recusaPorMDFeAtivo(double id_cte, double id_nota_fiscal, const char* aviso);
