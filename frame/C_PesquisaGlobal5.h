#pragma once
// The fifth lookup dialog: the second one's outer select, filter and sort, with a sort column at opening,
// a search button that follows the search text, ROWID kept out of sight, and a search that matches exactly
// one row confirming it at once.
#include <string>

#include "forms/frame/C_PesquisaGlobal5.dfm.h"
#include "frame/C_PesquisaGlobal2.h"

class TF_PesquisaGlobal5 : public TPesquisaGlobalFiltrada<TF_PesquisaGlobal5_Components> {
public:
    explicit TF_PesquisaGlobal5(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_PesquisaGlobal5"; }

    rtl::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                      pgStyle Style, const std::string& OrderField);
    // The same with values bound by name into the statement, for its searches and sorts as well.
    rtl::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                      pgStyle Style, const std::string& OrderField, const TValoresNomeados& Valores);
    void B_LocalizaClick(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void QueryAfterOpen(db::TDataSet* DataSet);

protected:
    void Preparado() override;
    void DepoisDaPesquisa() override;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
