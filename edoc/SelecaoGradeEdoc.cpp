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

std::vector<Variant> valoresNaOrdemDaGrade(TcxGridTableView& grade, const std::string& campo) {
    grade.ViewData->Expand(true);
    const int coluna = grade.GetColumnByFieldName(campo)->Index();
    std::vector<Variant> valores;
    for (int i = 0; i < grade.ViewData->RowCount(); ++i)
        valores.push_back(grade.ViewData->Rows(i).Values(coluna));
    return valores;
}
