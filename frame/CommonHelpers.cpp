#include "frame/CommonHelpers.h"

#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Controls.h"

bool IsBlank(const rtl::Variant& v) {
    return v.IsNull() || rtl::Trim(v.AsString()).empty();
}

double NumberOrZero(const rtl::Variant& v) {
    return v.AsFloat(0);
}

bool IsEditing(const db::TDataSet* d) {
    return d && (d->State() == db::dsEdit || d->State() == db::dsInsert);
}

void SetNumericFormat(db::TDataSet* ds, std::initializer_list<const char*> fields,
                      const std::string& format) {
    for (const char* name : fields)
        if (auto* f = dynamic_cast<db::TNumericField*>(ds->FindField(name)))
            f->SetDisplayFormat(format);
}

void Refuse(const std::string& text, vcl::TMsgDlgType type, vcl::TWinControl* focus) {
    vcl::MessageDlg(text, type, {vcl::mbOK});
    if (focus && focus->CanFocus())
        focus->SetFocus();
    rtl::Abort();
}

bool Contains(const std::string& text, const std::string& part) {
    return rtl::Pos(part, text) > 0;
}

std::unique_ptr<db::TQuery> NewQuery(const std::vector<std::string>& lines) {
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    for (const auto& l : lines)
        q->SQL().Add(l);
    return q;
}

void Reopen(db::TQuery* q, std::initializer_list<std::pair<const char*, rtl::Variant>> params) {
    q->Close();
    for (const auto& [name, value] : params)
        if (db::TParam* p = q->Params().FindParam(name))
            p->SetValue(value);
    q->Open();
}
