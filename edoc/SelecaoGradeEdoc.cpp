#include "edoc/SelecaoGradeEdoc.h"

#include "frame/U_DURNA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using rtl::Variant;

void gravarSelecaoGrid(TcxGridTableView& view, const std::string& campoId,
                       const std::function<void(const TcxGridViewRow&)>& linha) {
    const int sel = view.GetColumnByFieldName("SEL")->Index();
    const int id = view.GetColumnByFieldName(campoId)->Index();
    for (int i = 0; i < view.ViewData->RowCount(); ++i) {
        const TcxGridViewRow row = view.ViewData->Rows(i);
        if (row.DisplayTexts(sel) != "1")
            continue;
        InsereClausulaIn(1, Variant(rtl::StrToFloat(row.DisplayTexts(id))));
        if (linha)
            linha(row);
    }
}
