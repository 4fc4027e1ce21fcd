#pragma once
// The control grid: one panel per record of its data source, each showing the same data-aware controls.
// The controls placed on the grid are the panel's template; they show the current record, and a
// row is reached by moving the dataset to its record (clicking that row's panel).
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/vcl/GridData.h"

namespace vcl {

class TDataAware;

class TDBCtrlGrid : public TWinControl {
public:
    explicit TDBCtrlGrid(TComponent* AOwner);
    ~TDBCtrlGrid() override;
    std::string ClassName() const override { return "TDBCtrlGrid"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    Property<db::TDataSource*> DataSource;
    // Panels shown at once.
    Property<int> RowCount;
    Property<int> PanelHeight;

    // The data-aware controls of the panel, in the order they were placed.
    std::vector<TControl*> PanelControls() const;
    // Every record of the result.
    int RecordCount() const;
    // The display text of a panel control's field on a row.
    std::string CellText(int row, int control) const;
    // The row of the current record; -1 without one.
    int PanelIndex() const;
    void SetPanelIndex(int row);
    TGridData& Data();
    std::vector<std::string> DumpExtra() const override;

private:
    // The panel's fields as they stand now: controls may be placed after the data source is set.
    void Resolve() const;
    mutable TGridData data_;
};

namespace Input {
// The person types into a panel control on a row: the row becomes current, the control takes the text,
// and the focus goes back to the grid (the control's exit writes the field and runs its OnExit).
void EditPanel(TDBCtrlGrid& grid, int row, TWinControl& control, const std::string& text);
} // namespace Input

} // namespace vcl
