#pragma once
// The list of a note's purchase divergences; the occurrences of type "O" in red.
#include <string>

#include "forms/notes/U_Consulta_Divergencia_Detalhe.dfm.h"
#include "frame/C_Form.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/cxGrid.h"

class TF_Consulta_Divergencia_Detalhe : public TF_Single_Form,
                                        public TF_Consulta_Divergencia_Detalhe_Components {
public:
    explicit TF_Consulta_Divergencia_Detalhe(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Consulta_Divergencia_Detalhe"; }

    void FormShow(rtl::TObject* Sender);
    void grdDivergenciasViewCustomDrawCell(vcl::TcxGridTableView* Sender, vcl::TcxCanvas* ACanvas,
                                           vcl::TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone);
};

extern TF_Consulta_Divergencia_Detalhe* F_Consulta_Divergencia_Detalhe;
