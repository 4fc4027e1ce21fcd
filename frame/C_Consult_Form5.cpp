#include "frame/C_Consult_Form5.h"

#include "frame/SqlRewrite.h"
#include "platform/db/DBEngine.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_Consult_Form5::TF_Consult_Form5(rtl::TComponent* AOwner) : TF_Single_Form5(AOwner) {
    ReadFormResource(*this, TF_Consult_Form5_Components::kResourceName,
                     TF_Consult_Form5_Components::Fields());

    vcl::BindHandlers(*this,
                      {
                          {"B_Localiza", &vcl::TSpeedButton::OnClick, &TF_Consult_Form5::B_LocalizaClick},
                      });
}

void TF_Consult_Form5::B_LocalizaClick(rtl::TObject*) {
    ActiveControl = nullptr;
}

void TF_Consult_Form5::CliqueTitulo(TColumn* Column) {
    if (!Column || !Column->Grid())
        return;
    db::TDataSource* source = Column->Grid()->DataSource();
    auto* query = source ? dynamic_cast<db::TSQLDataSet*>(source->DataSet()) : nullptr;
    if (!query)
        return;
    TCursorGuard hourglass;
    SqlRewrite::Lines sql = SqlRewrite::SortDetail(query->SQL().ToVector(), Column->FieldName);
    query->Close();
    query->SQL().Clear();
    for (const auto& line : sql)
        query->SQL().Add(line);
    query->Open();
}
