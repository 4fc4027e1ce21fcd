// The published properties of the report, its bands and items, their classes for form resources, and the
// layout dump.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/vcl/FormReader.h"

namespace report {

namespace {

using vcl::TPropInfo;
using vcl::TPropKind;
using vcl::TPropTable;

// Wraps a getter and setter written for class C into the untyped pair a property table holds. The
// casts are to references, so a component that is not a C raises std::bad_cast; one derived from C
// passes, which lets a derived class use its base's entries. EnumNames is a span that copies
// nothing, so the names passed in must outlive the table.
template <class C>
TPropInfo Prop(const char* name, TPropKind kind, std::function<rtl::Variant(const C&)> get,
               std::function<void(C&, const rtl::Variant&)> set,
               std::span<const std::string_view> enumNames = {}) {
    TPropInfo p;
    p.Name = name;
    p.Kind = kind;
    p.Get = [get](const rtl::TComponent& c) { return get(dynamic_cast<const C&>(c)); };
    p.Set = [set](rtl::TComponent& c, const rtl::Variant& v) { set(dynamic_cast<C&>(c), v); };
    p.EnumNames = enumNames;
    return p;
}

// A field reached through `field`, of a plain kind.
template <class C, class T> TPropInfo Field(const char* name, TPropKind kind, T& (*field)(C&)) {
    // One accessor serves both directions, as it returns a reference to the member. It is a plain
    // function pointer, so the lambdas passed for it cannot capture anything.
    return Prop<C>(
        name, kind,
        [field](const C& c) {
            // The accessor takes a non-const object; the cast is sound because the reference is
            // only read here.
            const T& v = field(const_cast<C&>(c));
            if constexpr (std::is_enum_v<T>)
                return rtl::Variant(static_cast<int>(v));
            else
                return rtl::Variant(v);
        },
        [field](C& c, const rtl::Variant& v) {
            // The conversion follows the member's type. What is neither bool, double nor string is
            // taken as an integer and cast back, the reverse of the getter's cast of enums to int.
            if constexpr (std::is_same_v<T, bool>)
                field(c) = v.AsBoolean();
            else if constexpr (std::is_same_v<T, double>)
                field(c) = v.AsFloat();
            else if constexpr (std::is_same_v<T, std::string>)
                field(c) = v.AsString();
            else
                field(c) = static_cast<T>(v.AsInteger());
        });
}

// Adds the names to an entry already built and keeps its getter and setter. A name's index must
// equal the enumerator's numeric value, since that is how ValueText looks it up.
TPropInfo Named(TPropInfo p, std::span<const std::string_view> names) {
    p.Kind = TPropKind::Enum;
    p.EnumNames = names;
    return p;
}

constexpr std::string_view kAlignmentNames[] = {"taLeftJustify", "taRightJustify", "taCenter"};
// Indexes are bit positions in the Font.Style value: bit 0 is bold, bit 1 is italic. TReportFont
// has no member for the other two, so their bits are dropped on writing and are not set on
// reading.
constexpr std::string_view kFontStyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
// Kept in the order of TQRSysDataType, as the lists below follow their own enums. A value inserted
// in the middle of an enum must be inserted at the same place here, or every later one prints
// under its neighbour's name.
constexpr std::string_view kSysDataNames[] = {"qrsDate",        "qrsTime",     "qrsDateTime", "qrsPageNumber",
                                              "qrsReportTitle", "qrsDetailNo", "qrsPageCount"};
constexpr std::string_view kShapeNames[] = {"qrsHorLine", "qrsVertLine", "qrsRectangle"};
constexpr std::string_view kBandTypeNames[] = {"rbTitle",       "rbPageHeader",  "rbColumnHeader",
                                               "rbDetail",      "rbPageFooter",  "rbSummary",
                                               "rbGroupHeader", "rbGroupFooter", "rbSubDetail"};
constexpr std::string_view kOrientationNames[] = {"poPortrait", "poLandscape"};

} // namespace

// The table is built on the first call and then shared by every item. The item classes below hand
// its address to their own tables, so it has to be a static that stays in place.
const TPropTable& TQRPrintable::StaticProperties() {
    static const TPropTable table = [] {
        using P = TQRPrintable;
        TPropTable t;
        t.Add(Field<P, double>("Left", TPropKind::Real, [](P& p) -> double& { return p.Left; }));
        t.Add(Field<P, double>("Top", TPropKind::Real, [](P& p) -> double& { return p.Top; }));
        t.Add(Field<P, double>("Width", TPropKind::Real, [](P& p) -> double& { return p.Width; }));
        t.Add(Field<P, double>("Height", TPropKind::Real, [](P& p) -> double& { return p.Height; }));
        t.Add(Field<P, bool>("Enabled", TPropKind::Boolean, [](P& p) -> bool& { return p.Enabled; }));
        t.Add(Field<P, bool>("Transparent", TPropKind::Boolean, [](P& p) -> bool& { return p.Transparent; }));
        t.Add(Named(Field<P, TAlignment>("Alignment", TPropKind::Enum,
                                         [](P& p) -> TAlignment& { return p.Alignment; }),
                    kAlignmentNames));
        t.Add(Field<P, std::string>("Font.Name", TPropKind::Text,
                                    [](P& p) -> std::string& { return p.Font.Name; }));
        t.Add(Field<P, double>("Font.Size", TPropKind::Real, [](P& p) -> double& { return p.Font.Size; }));
        // Two flags make up one value, so this needs its own getter and setter instead of Field.
        // Bold and italic together read as 1 | 2 = 3, which the dump shows as [fsBold, fsItalic].
        t.Add(Prop<P>(
            "Font.Style", TPropKind::Set,
            [](const P& p) { return rtl::Variant((p.Font.Bold ? 1LL : 0LL) | (p.Font.Italic ? 2LL : 0LL)); },
            [](P& p, const rtl::Variant& v) {
                // Writing replaces both flags: a value of 2 sets italic and also clears bold.
                const long long bits = v.AsInteger();
                p.Font.Bold = (bits & 1) != 0;
                p.Font.Italic = (bits & 2) != 0;
            },
            kFontStyleNames));
        return t;
    }();
    return table;
}

const TPropTable& TQRLabel::StaticProperties() {
    static const TPropTable table = [] {
        // Starts from the common item table, so only what a label adds is listed. The call also
        // makes sure the base table is built before this one refers to it.
        TPropTable t(&TQRPrintable::StaticProperties());
        t.Add(Field<TQRLabel, std::string>("Caption", TPropKind::Text,
                                           [](TQRLabel& l) -> std::string& { return l.Caption; }));
        return t;
    }();
    return table;
}

const TPropTable& TQRDBText::StaticProperties() {
    static const TPropTable table = [] {
        using D = TQRDBText;
        TPropTable t(&TQRPrintable::StaticProperties());
        // The setter stores a bare pointer, so the item does not own the dataset.
        t.Add(vcl::ReferenceProp<D, db::TDataSet>(
            "DataSet", [](const D& d) -> const rtl::TComponent* { return d.DataSet; },
            [](D& d, db::TDataSet* ds) { d.DataSet = ds; }));
        t.Add(Field<D, std::string>("DataField", TPropKind::Text,
                                    [](D& d) -> std::string& { return d.DataField; }));
        t.Add(Field<D, std::string>("Mask", TPropKind::Text, [](D& d) -> std::string& { return d.Mask; }));
        return t;
    }();
    return table;
}

const TPropTable& TQRSysData::StaticProperties() {
    static const TPropTable table = [] {
        using S = TQRSysData;
        TPropTable t(&TQRPrintable::StaticProperties());
        t.Add(Named(
            Field<S, TQRSysDataType>("Data", TPropKind::Enum, [](S& s) -> TQRSysDataType& { return s.Data; }),
            kSysDataNames));
        // the report pack's name for the text printed before the value
        t.Add(Field<S, std::string>("Text", TPropKind::Text, [](S& s) -> std::string& { return s.Prefix; }));
        return t;
    }();
    return table;
}

const TPropTable& TQRMemo::StaticProperties() {
    static const TPropTable table = [] {
        using M = TQRMemo;
        TPropTable t(&TQRPrintable::StaticProperties());
        // The whole list travels as one text, and writing it replaces all the lines the memo had.
        t.Add(Prop<M>(
            "Lines", TPropKind::Lines, [](const M& m) { return rtl::Variant(m.Lines.Text()); },
            [](M& m, const rtl::Variant& v) { m.Lines.SetText(v.AsString()); }));
        t.Add(Field<M, bool>("WordWrap", TPropKind::Boolean, [](M& m) -> bool& { return m.WordWrap; }));
        return t;
    }();
    return table;
}

// An image publishes nothing beyond the common item properties, so it shares their table. Its
// Picture bytes are therefore absent from the layout dump.
const TPropTable& TQRImage::StaticProperties() {
    return TQRPrintable::StaticProperties();
}

const TPropTable& TQRCheckBox::StaticProperties() {
    static const TPropTable table = [] {
        using C = TQRCheckBox;
        TPropTable t(&TQRPrintable::StaticProperties());
        t.Add(Field<C, std::string>("Caption", TPropKind::Text,
                                    [](C& c) -> std::string& { return c.Caption; }));
        t.Add(Field<C, bool>("Checked", TPropKind::Boolean, [](C& c) -> bool& { return c.Checked; }));
        return t;
    }();
    return table;
}

const TPropTable& TQRShape::StaticProperties() {
    static const TPropTable table = [] {
        using S = TQRShape;
        TPropTable t(&TQRPrintable::StaticProperties());
        t.Add(Named(
            Field<S, TQRShapeType>("Shape", TPropKind::Enum, [](S& s) -> TQRShapeType& { return s.Shape; }),
            kShapeNames));
        // The published name is dotted although PenWidth is a plain member of the shape; the dump
        // shows the dotted form.
        t.Add(Field<S, double>("Pen.Width", TPropKind::Real, [](S& s) -> double& { return s.PenWidth; }));
        return t;
    }();
    return table;
}

// The root table for bands, separate from the items' one because a band is not a TQRPrintable.
// Groups and sub-detail bands extend it. The printing width is not listed, since it is worked out
// from the page.
const TPropTable& TQRBand::StaticProperties() {
    static const TPropTable table = [] {
        using B = TQRBand;
        TPropTable t;
        t.Add(Named(Field<B, TQRBandType>("BandType", TPropKind::Enum,
                                          [](B& b) -> TQRBandType& { return b.BandType; }),
                    kBandTypeNames));
        t.Add(Field<B, double>("Height", TPropKind::Real, [](B& b) -> double& { return b.Height; }));
        t.Add(Field<B, bool>("Enabled", TPropKind::Boolean, [](B& b) -> bool& { return b.Enabled; }));
        t.Add(Field<B, bool>("Stretch", TPropKind::Boolean, [](B& b) -> bool& { return b.Stretch; }));
        return t;
    }();
    return table;
}

const TPropTable& TQRGroup::StaticProperties() {
    static const TPropTable table = [] {
        using G = TQRGroup;
        TPropTable t(&TQRBand::StaticProperties());
        t.Add(Field<G, std::string>("Expression", TPropKind::Text,
                                    [](G& g) -> std::string& { return g.Expression; }));
        // The member is a component link, so it is read with get() and a null link is reported as
        // no component.
        t.Add(vcl::ReferenceProp<G, TQRBand>(
            "FooterBand", [](const G& g) -> const rtl::TComponent* { return g.FooterBand.get(); },
            [](G& g, TQRBand* b) { g.FooterBand = b; }));
        t.Add(
            Field<G, bool>("ForceNewPage", TPropKind::Boolean, [](G& g) -> bool& { return g.ForceNewPage; }));
        return t;
    }();
    return table;
}

const TPropTable& TQRSubDetail::StaticProperties() {
    static const TPropTable table = [] {
        using S = TQRSubDetail;
        TPropTable t(&TQRBand::StaticProperties());
        // The same link is also set by AdoptSubReport when a report is nested in the band;
        // whichever runs last decides.
        t.Add(vcl::ReferenceProp<S, TQuickRep>(
            "SubReport", [](const S& s) -> const rtl::TComponent* { return s.SubReport.get(); },
            [](S& s, TQuickRep* r) { s.SubReport = r; }));
        return t;
    }();
    return table;
}

// The Page entries reach into the nested TQRPage through their accessors, so the dots belong to
// the names only. Each setter stores just its own value: changing the orientation leaves the paper
// width and length as they were, and WidthUnits and HeightUnits give the sheet as oriented.
const TPropTable& TQuickRep::StaticProperties() {
    static const TPropTable table = [] {
        using R = TQuickRep;
        TPropTable t;
        t.Add(vcl::ReferenceProp<R, db::TDataSet>(
            "DataSet", [](const R& r) -> const rtl::TComponent* { return r.DataSet; },
            [](R& r, db::TDataSet* ds) { r.DataSet = ds; }));
        t.Add(Field<R, std::string>("ReportTitle", TPropKind::Text,
                                    [](R& r) -> std::string& { return r.ReportTitle; }));
        t.Add(Named(
            Field<R, TPrinterOrientation>("Page.Orientation", TPropKind::Enum,
                                          [](R& r) -> TPrinterOrientation& { return r.Page.Orientation; }),
            kOrientationNames));
        // millimetres
        t.Add(Field<R, double>("Page.Width", TPropKind::Real,
                               [](R& r) -> double& { return r.Page.PaperWidthMm; }));
        t.Add(Field<R, double>("Page.Length", TPropKind::Real,
                               [](R& r) -> double& { return r.Page.PaperHeightMm; }));
        t.Add(Field<R, double>("Page.LeftMargin", TPropKind::Real,
                               [](R& r) -> double& { return r.Page.LeftMarginMm; }));
        t.Add(Field<R, double>("Page.RightMargin", TPropKind::Real,
                               [](R& r) -> double& { return r.Page.RightMarginMm; }));
        t.Add(Field<R, double>("Page.TopMargin", TPropKind::Real,
                               [](R& r) -> double& { return r.Page.TopMarginMm; }));
        t.Add(Field<R, double>("Page.BottomMargin", TPropKind::Real,
                               [](R& r) -> double& { return r.Page.BottomMarginMm; }));
        return t;
    }();
    return table;
}

namespace {

// Called with the parent and the child nested in it. Groups and sub-detail bands use it too, being
// TQRBands. Under a parent that is not a report the band is left without one.
void AdoptBand(rtl::TComponent& parent, rtl::TComponent& child) {
    if (auto* report = dynamic_cast<TQuickRep*>(&parent))
        dynamic_cast<TQRBand&>(child).SetReport(report);
}

// A report nested in a sub-detail band is its sub-report; elsewhere (in a form) it stands alone.
void AdoptSubReport(rtl::TComponent& parent, rtl::TComponent& child) {
    // Only the link is set here, so of several reports nested in one band the last adopted is the
    // one it keeps.
    if (auto* band = dynamic_cast<TQRSubDetail*>(&parent))
        band->SubReport = &dynamic_cast<TQuickRep&>(child);
}

// Accepts any kind of band as parent, group headers and sub-detail bands included. Under anything
// else the item stays off every band.
void AdoptItem(rtl::TComponent& parent, rtl::TComponent& child) {
    if (auto* band = dynamic_cast<TQRBand*>(&parent))
        dynamic_cast<TQRPrintable&>(child).SetParent(band);
}

// Turns one property into the text shown in the dump. Golden files compare that text, so a change
// of format here shows up in each of them that holds such a value.
std::string ValueText(const TPropInfo& p, const rtl::TComponent& c) {
    const rtl::Variant v = p.Get(c);
    switch (p.Kind) {
    case TPropKind::Boolean:
        return v.AsBoolean() ? "True" : "False";
    case TPropKind::Enum: {
        // A value outside the list prints as its number instead of reading past the names. The
        // cast to an unsigned type covers negative values as well, since they become very large.
        // For example, BandType 3 gives rbDetail, while 12 gives 12.
        const auto i = static_cast<size_t>(v.AsInteger());
        return i < p.EnumNames.size() ? std::string(p.EnumNames[i]) : std::to_string(i);
    }
    case TPropKind::Set: {
        std::string out;
        // Walks the bits in the order of the names, so the text does not depend on how the value
        // was put together. No bits set gives [].
        for (size_t i = 0; i < p.EnumNames.size(); ++i)
            if (v.AsInteger() & (1LL << i))
                out += (out.empty() ? "" : ", ") + std::string(p.EnumNames[i]);
        return "[" + out + "]";
    }
    case TPropKind::Real: {
        char buf[32];
        // %g keeps six significant digits and drops trailing zeros: 20.0 prints as 20 and 793.7007
        // as 793.701. Differences beyond the sixth digit do not show in a dump. The longest result
        // is well within the 32 bytes.
        std::snprintf(buf, sizeof buf, "%g", v.AsFloat());
        return buf;
    }
    case TPropKind::Component:
        return v.IsNull() ? "nil" : v.AsString();
    // Texts, line lists and any kind without a case above are quoted.
    default: {
        std::string out = "'";
        // A line feed becomes #10 so that a component still takes one line of the dump, and a
        // quote is doubled: it's prints as 'it''s'.
        for (char ch : v.AsString())
            out += ch == '\n' ? std::string("#10") : ch == '\'' ? std::string("''") : std::string(1, ch);
        return out + "'";
    }
    }
}

// Writes two spaces per level, the name if there is one, the class, then every property of the
// table. The table is a separate argument because PublishedProperties belongs to vcl::IPublished,
// not to the TComponent received here.
void DumpLine(std::string& out, int depth, const rtl::TComponent& c, const TPropTable& table) {
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + (c.Name().empty() ? "" : c.Name() + ": ") +
           c.ClassName();
    for (const TPropInfo* p : table.All())
        out += " " + p->Name + "=" + ValueText(*p, c);
    out += "\n";
}

// Writes the report at this depth, its bands one level deeper and their items two, then follows a
// sub-report at the level of the items. `open` holds the reports on the path from the outermost
// one down to here, not all those already written.
void DumpReportAt(std::string& out, int depth, const TQuickRep& report, std::vector<const TQuickRep*>& open) {
    DumpLine(out, depth, report, report.PublishedProperties());
    // The check comes after the report's own line, so a loop is still visible: if A holds B and B
    // holds A, the dump shows A, B, then A again as a single line. Returning before the push keeps
    // pushes and pops paired.
    if (std::find(open.begin(), open.end(), &report) != open.end())
        return; // a sub-report that holds itself is named, not followed
    open.push_back(&report);
    for (const TQRBand* band : report.Bands()) {
        DumpLine(out, depth + 1, *band, band->PublishedProperties());
        for (const TQRPrintable* item : band->Items())
            DumpLine(out, depth + 2, *item, item->PublishedProperties());
        // A sub-detail band with no report linked adds just its own line, with SubReport=nil.
        if (auto* sub = dynamic_cast<const TQRSubDetail*>(band); sub && sub->SubReport)
            DumpReportAt(out, depth + 2, *sub->SubReport, open);
    }
    // Taken off the path again so that a report used by two separate bands is written in full
    // under both.
    open.pop_back();
}

} // namespace

// Starts with an empty path at depth 0, so no state is carried from one dump to the next.
std::string DumpReport(const TQuickRep& report) {
    std::string out;
    std::vector<const TQuickRep*> open;
    DumpReportAt(out, 0, report, open);
    return out;
}

// Ties each class name to its type and to the function that attaches a new component to its
// parent. The names match what ClassName() returns, so the class shown in a dump is the one
// registered here. TQRPrintable and TQRCustomLabel are left out because they are abstract and
// cannot be created. A new band or item class needs a line here with the matching adopt function,
// or it would not be attached to its parent.
void RegisterReportClasses() {
    vcl::RegisterClass<TQuickRep>("TQuickRep", nullptr, &AdoptSubReport);
    vcl::RegisterClass<TQRBand>("TQRBand", nullptr, &AdoptBand);
    vcl::RegisterClass<TQRGroup>("TQRGroup", nullptr, &AdoptBand);
    vcl::RegisterClass<TQRSubDetail>("TQRSubDetail", nullptr, &AdoptBand);
    vcl::RegisterClass<TQRLabel>("TQRLabel", nullptr, &AdoptItem);
    vcl::RegisterClass<TQRDBText>("TQRDBText", nullptr, &AdoptItem);
    vcl::RegisterClass<TQRSysData>("TQRSysData", nullptr, &AdoptItem);
    vcl::RegisterClass<TQRMemo>("TQRMemo", nullptr, &AdoptItem);
    vcl::RegisterClass<TQRImage>("TQRImage", nullptr, &AdoptItem);
    vcl::RegisterClass<TQRShape>("TQRShape", nullptr, &AdoptItem);
    vcl::RegisterClass<TQRCheckBox>("TQRCheckBox", nullptr, &AdoptItem);
    // Registered without an adopt function, so nesting it in a parent triggers no attaching step
    // from this layer.
    vcl::RegisterClass<TppViewer>("TppViewer");
}

} // namespace report
