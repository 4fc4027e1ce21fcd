#pragma once
// The first lookup dialog: runs the caller's statement as it stands (with its own WordSearch parameter) and
// answers one column of the chosen row; and the title-click sort of any query behind a data grid.
#include <string>
#include <vector>

#include "forms/frame/C_PesquisaGlobal.dfm.h"
#include "frame/C_BaseForms_Comum.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

// Re-sorts the grid's query by the clicked column, keeping its filter; repeated clicks alternate ASC and
// DESC.
void CliqueTituloPesquisa(vcl::TDBGrid*& Grid, vcl::TColumn* Column);

class TF_PesquisaGlobal : public vcl::TForm,
                          public BaseForms::TPesquisaComum<TF_PesquisaGlobal, TF_PesquisaGlobal_Components> {
public:
    explicit TF_PesquisaGlobal(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_PesquisaGlobal"; }

    int ResultField = 1;
    bool WordSearch = false;

    // Shows the dialog; the chosen row's column ResultField, or Null on cancel.
    rtl::Variant Open();
    rtl::Variant GetResults(int index) const;

    void FormShow(rtl::TObject* Sender);
    void FormKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void B_PesquisaClick(rtl::TObject* Sender);

private:
    void DefineParametro();
    std::vector<rtl::Variant> Results;
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;
