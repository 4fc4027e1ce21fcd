#include "platform/vcl/DBCGrids.h"

#include "platform/vcl/Backend.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclConsts.h"

namespace vcl {

TDBCtrlGrid::TDBCtrlGrid(TComponent* AOwner)
    : TWinControl(AOwner), DataSource(this, "DataSource", nullptr), RowCount(this, "RowCount", 3),
      PanelHeight(this, "PanelHeight", 24) {
    Width = 300;
    Height = 72;
    DataSource.SetSetter([this](db::TDataSource* const& ds) {
        data_.SetDataSource(ds);
        DataSource.Store(ds);
    });
    data_.OnRowsChanged = [this] { PropertyChanged("Rows"); };
    data_.OnScrolled = [this] { PropertyChanged("Row"); };
}

TDBCtrlGrid::~TDBCtrlGrid() = default;

const TPropTable& TDBCtrlGrid::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TWinControl::StaticProperties());
        TPropInfo ds;
        ds.Name = "DataSource";
        ds.Kind = TPropKind::Component;
        ds.Get = [](const rtl::TComponent& c) {
            auto* s = dynamic_cast<const TDBCtrlGrid&>(c).DataSource();
            return s ? rtl::Variant(s->Name()) : rtl::Variant();
        };
        ds.Read = ReferenceReader(&TDBCtrlGrid::DataSource, "DataSource");
        t.Add(std::move(ds));
        t.Add("RowCount", &TDBCtrlGrid::RowCount, TPropKind::Integer, 3)
            .Add("PanelHeight", &TDBCtrlGrid::PanelHeight, TPropKind::Integer, 24);
        return t;
    }();
    return table;
}

std::vector<TControl*> TDBCtrlGrid::PanelControls() const {
    std::vector<TControl*> out;
    for (int i = 0; i < ControlCount(); ++i)
        if (dynamic_cast<TDataAware*>(Controls(i)))
            out.push_back(Controls(i));
    return out;
}

void TDBCtrlGrid::Resolve() const {
    std::vector<TGridField> fields;
    for (TControl* c : PanelControls())
        fields.push_back({dynamic_cast<TDataAware*>(c)->DataField(), ""});
    if (fields != data_.Fields())
        data_.SetFields(std::move(fields));
}

int TDBCtrlGrid::RecordCount() const {
    Resolve();
    return data_.RowCount();
}

std::string TDBCtrlGrid::CellText(int row, int control) const {
    Resolve();
    const TGridRow& r = data_.Row(row);
    return static_cast<size_t>(control) < r.Texts.size() ? r.Texts[static_cast<size_t>(control)] : "";
}

int TDBCtrlGrid::PanelIndex() const {
    return data_.CurrentRow();
}

void TDBCtrlGrid::SetPanelIndex(int row) {
    Resolve();
    data_.GoToRow(row);
}

TGridData& TDBCtrlGrid::Data() {
    Resolve();
    return data_;
}

std::vector<std::string> TDBCtrlGrid::DumpExtra() const {
    std::vector<std::string> out;
    const int n = RecordCount();
    const size_t columns = PanelControls().size();
    for (int r = 0; r < n; ++r) {
        std::string line = "|";
        for (size_t c = 0; c < columns; ++c)
            line += " " + CellText(r, static_cast<int>(c)) + " |";
        out.push_back(line);
    }
    return out;
}

namespace Input {
void EditPanel(TDBCtrlGrid& grid, int row, TWinControl& control, const std::string& text) {
    if (!grid.Showing() || !grid.EnabledChain())
        throw EInvalidOperation(consts::Fmt(consts::SCannotBeReached, ComponentLabel(&grid)));
    Run(&grid, [&] { grid.SetPanelIndex(row); });
    Type(control, text);
    Run(&grid, [&] { grid.SetFocus(); });
}
} // namespace Input

} // namespace vcl
