// The classes a form resource of this layer may name, and the properties a resource sets beyond the
// published tables: the settings of grid views and columns, collections, and the dataset layer's
// components (which have no table of their own).
#include <string>
#include <vector>

#include "platform/db/DBTables.h"
#include "platform/vcl/ActnList.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/CPortCtl.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCGrids.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Mask.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ToolEdit.h"
#include "platform/vcl/cxGrid.h"
#include "platform/vcl/siLang.h"

namespace vcl {

namespace {

// A value of kind `kind` read and written through plain accessors of kind C.
template <class C>
TPropInfo Plain(const char* name, TPropKind kind, std::function<rtl::Variant(const C&)> get,
                std::function<void(C&, const rtl::Variant&)> set,
                std::span<const std::string_view> enumNames = {}) {
    // The getter and setter are copied into the lambdas, so the finished row owns them and the
    // accessors given here may be temporaries. Each call casts the component to C by reference,
    // and a component of another class raises std::bad_cast; a table built with C therefore has to
    // be registered for C or classes derived from it. enumNames is a span and owns nothing: the
    // array behind it must outlive the row, as the constexpr arrays below do.
    TPropInfo p;
    p.Name = name;
    p.Kind = kind;
    p.Get = [get](const rtl::TComponent& c) { return get(dynamic_cast<const C&>(c)); };
    p.Set = [set](rtl::TComponent& c, const rtl::Variant& v) { set(dynamic_cast<C&>(c), v); };
    p.EnumNames = enumNames;
    return p;
}

// One accessor serves both directions, because it returns a reference to the field: the getter
// reads through it and the setter assigns through it. It takes a non-const C, so the getter has to
// cast const away, but it does no more than read. The parameter is a plain function pointer, so
// callers pass lambdas without captures. An assignment made here runs no setter of the component;
// a value that needs one goes through Plain instead.
template <class C> TPropInfo Flag(const char* name, bool& (*field)(C&)) {
    return Plain<C>(
        name, TPropKind::Boolean, [field](const C& c) { return rtl::Variant(field(const_cast<C&>(c))); },
        [field](C& c, const rtl::Variant& v) { field(c) = v.AsBoolean(); });
}

// The list travels as one text: the getter hands out the whole of Text(), and the setter gives the
// whole new text to SetText instead of adding lines one at a time.
template <class C> TPropInfo Lines(const char* name, rtl::TStrings& (*list)(C&)) {
    return Plain<C>(
        name, TPropKind::Lines, [list](const C& c) { return rtl::Variant(list(const_cast<C&>(c)).Text()); },
        [list](C& c, const rtl::Variant& v) { list(c).SetText(v.AsString()); });
}

// The string counterpart of Flag, for fields that can be assigned directly. Where the class has a
// setter, as with DatabaseName of a query, the row is built with Plain so that the setter runs.
template <class C> TPropInfo Text(const char* name, std::string& (*field)(C&)) {
    return Plain<C>(
        name, TPropKind::Text, [field](const C& c) { return rtl::Variant(field(const_cast<C&>(c))); },
        [field](C& c, const rtl::Variant& v) { field(c) = v.AsString(); });
}

// A collection of items with named values: `Prop = < item A = 1 end >`.
void ForEachItem(const TResValue& v, const std::string& prop,
                 const std::function<void(const std::vector<TResProp>&)>& each) {
    // A value of another kind is refused before the first callback, so a wrongly typed property
    // leaves the component untouched. prop serves just the error text.
    if (v.Kind != TResValue::Collection)
        throw EFormResourceError("invalid value for " + prop);
    // Items are handed over in the order of the resource, and an empty collection makes no call.
    // An exception from the callback ends the walk, and the items handled before it stay applied,
    // since nothing is rolled back here.
    for (const TResItem& item : v.Entries)
        each(item.Props);
}
// Names are compared without regard to case, and the first match wins if a name occurs twice. The
// pointer leads into props itself, so it is good only while that vector lives unchanged. A null
// result means the item does not have the value; the readers below turn that into a default, an
// empty list or an error.
const TResValue* ItemValue(const std::vector<TResProp>& props, const char* name) {
    for (const TResProp& p : props)
        if (rtl::SameText(p.Name, name))
            return &p.Value;
    return nullptr;
}
// The default covers two cases: the value is absent, or it is not a string. With `Format = 5` the
// result is def and no error is raised.
std::string ItemText(const std::vector<TResProp>& props, const char* name, const std::string& def = "") {
    const TResValue* v = ItemValue(props, name);
    return v && v->Kind == TResValue::String ? v->Text : def;
}
// As in ItemText, a value of another kind counts as absent: `Width = '80'` is a string, so the
// caller's default is returned.
long long ItemInt(const std::vector<TResProp>& props, const char* name, long long def) {
    const TResValue* v = ItemValue(props, name);
    return v && v->Kind == TResValue::Integer ? v->Int : def;
}
// Booleans arrive as identifiers. Once an identifier is present the default no longer matters:
// True in any letter case gives true, and any other word gives false. With a default of true,
// `Visible = False` gives false, while an item without Visible gives true.
bool ItemBool(const std::vector<TResProp>& props, const char* name, bool def) {
    const TResValue* v = ItemValue(props, name);
    return v && v->Kind == TResValue::Ident ? rtl::SameText(v->Text, "True") : def;
}
// The order of the list is kept, so a text's position in the result is its position in the
// resource. An absent value gives an empty vector. The entries' kinds are not checked; the Text of
// each is taken as it is.
std::vector<std::string> ItemStrings(const std::vector<TResProp>& props, const char* name) {
    std::vector<std::string> out;
    if (const TResValue* v = ItemValue(props, name))
        for (const TResValue& s : v->Items)
            out.push_back(s.Text);
    return out;
}
// Turns a name into an enum value by its position in names, so that array must list the names in
// the order of the enum's values, starting at 0 without gaps. An absent value gives def.
template <class E>
E ItemEnum(const std::vector<TResProp>& props, const char* name, std::span<const std::string_view> names,
           E def) {
    const TResValue* v = ItemValue(props, name);
    if (!v)
        return def;
    // With kSummaryKinds, `Kind = skMax` matches at index 3 and becomes the value 3 of the enum. A
    // name that matches nothing falls through to the error below, unlike in ItemText, ItemInt and
    // ItemBool, where an unsuitable value gives the default.
    for (size_t i = 0; i < names.size(); ++i)
        if (rtl::SameText(std::string(names[i]), v->Text))
            return static_cast<E>(i);
    throw EFormResourceError(std::string("invalid value for ") + name + ": " + v->Text);
}

// Fills in Read and leaves Get and Set as TPropInfo creates them, because a collection is taken
// apart item by item and not carried in one variant. Read also receives the component lookup,
// which items such as footer summaries need to resolve references.
TPropInfo Collection(const char* name,
                     std::function<void(rtl::TComponent&, const TResValue&, const TFindComponent&)> read) {
    TPropInfo p;
    p.Name = name;
    p.Kind = TPropKind::Collection;
    p.Read = std::move(read);
    return p;
}

// ItemEnum casts the index found here straight to the summary kind, so a new name must go in at
// the place its enum value has.
constexpr std::string_view kSummaryKinds[] = {"skNone", "skSum", "skMin", "skMax", "skCount", "skAverage"};
// Properties.Kind is carried as an integer that is cast to TcxPropertiesKind; these names go with
// that row and have to stay in the enum's order.
constexpr std::string_view kPropertiesKinds[] = {"pkText", "pkCheckBox",       "pkCurrency",
                                                 "pkDate", "pkLookupComboBox", "pkButtonEdit",
                                                 "pkMemo", "pkImage",          "pkHyperLink"};
// Names for the set VisibleButtons, which is carried as a bit mask; their order has to agree with
// the bits of TButtonSet.
constexpr std::string_view kNavButtons[] = {"nbFirst",  "nbPrior", "nbNext", "nbLast",   "nbInsert",
                                            "nbDelete", "nbEdit",  "nbPost", "nbCancel", "nbRefresh"};

// The table is a local static, built by the lambda on the first call; later calls return the same
// object. Its address therefore stays valid for the rest of the program, which matters because
// RegisterVclClasses passes on a pointer to it. The three grid view classes share it, so each of
// them must derive from TcxGridTableView for the casts in the rows to succeed. The other table
// functions below are built in the same way.
const TPropTable& GridViewExtra() {
    static const TPropTable table = [] {
        using V = TcxGridTableView;
        TPropTable t;
        // The dotted text is the name of one row. The path is followed in the accessors, which go
        // through the view's DataController, so that object has to exist before a property is read
        // or set.
        t.Add(ReferenceProp<V, db::TDataSource>(
            "DataController.DataSource",
            [](const V& v) -> const rtl::TComponent* { return v.DataController->DataSource(); },
            [](V& v, db::TDataSource* ds) { v.DataController->SetDataSource(ds); }));
        t.Add(Text<V>("DataController.KeyFieldNames",
                      [](V& v) -> std::string& { return v.DataController->KeyFieldNames; }));
        // Grid mode is changed through SetGridMode and not by writing a field, which is why this
        // row is not a Flag.
        t.Add(Plain<V>(
            "DataController.DataModeController.GridMode", TPropKind::Boolean,
            [](const V& v) { return rtl::Variant(v.DataController->GridMode()); },
            [](V& v, const rtl::Variant& b) { v.DataController->SetGridMode(b.AsBoolean()); }));
        // The option rows from here to CellSelect write plain bool fields of the view's option
        // objects directly.
        t.Add(Flag<V>("OptionsView.Footer", [](V& v) -> bool& { return v.OptionsView->Footer; }));
        t.Add(Flag<V>("OptionsView.GroupByBox", [](V& v) -> bool& { return v.OptionsView->GroupByBox; }));
        t.Add(Flag<V>("OptionsView.ColumnAutoWidth",
                      [](V& v) -> bool& { return v.OptionsView->ColumnAutoWidth; }));
        t.Add(Flag<V>("OptionsView.Indicator", [](V& v) -> bool& { return v.OptionsView->Indicator; }));
        t.Add(Flag<V>("OptionsData.Editing", [](V& v) -> bool& { return v.OptionsData->Editing; }));
        t.Add(Flag<V>("OptionsData.Inserting", [](V& v) -> bool& { return v.OptionsData->Inserting; }));
        t.Add(Flag<V>("OptionsData.Deleting", [](V& v) -> bool& { return v.OptionsData->Deleting; }));
        t.Add(Flag<V>("OptionsSelection.MultiSelect",
                      [](V& v) -> bool& { return v.OptionsSelection->MultiSelect; }));
        t.Add(Flag<V>("OptionsSelection.CellSelect",
                      [](V& v) -> bool& { return v.OptionsSelection->CellSelect; }));
        // item Column = cxValor  Kind = skSum  Format = '###,##0.00' end
        t.Add(Collection("DataController.Summary.FooterSummaryItems",
                         [](rtl::TComponent& c, const TResValue& v, const TFindComponent& find) {
                             auto& view = dynamic_cast<V&>(c);
                             ForEachItem(v, "FooterSummaryItems", [&](const std::vector<TResProp>& item) {
                                 // The column is the one value an item must have, since a summary
                                 // without it has nothing to total. The check also protects the
                                 // dereference in the call below.
                                 const TResValue* col = ItemValue(item, "Column");
                                 if (!col)
                                     throw EFormResourceError("FooterSummaryItems: item without Column");
                                 // The column name is resolved through find, so the column must be
                                 // known to that lookup when this collection is read. The other
                                 // values are optional: `item Column = cxValor end` adds a skSum
                                 // summary with an empty format.
                                 view.DataController->AddFooterSummary(
                                     ResolveReferenceAs<TcxGridColumn>(*col, find, "Column"),
                                     ItemEnum(item, "Kind", kSummaryKinds, skSum), ItemText(item, "Format"));
                             });
                         }));
        return t;
    }();
    return table;
}

// Shared by the plain, DB and banded column classes. The rows reach two objects of the column:
// Properties, whose members are plain fields, and Options, whose members are Property<bool> and
// need the helper further down.
const TPropTable& GridColumnExtra() {
    static const TPropTable table = [] {
        using C = TcxGridColumn;
        TPropTable t;
        // The enum is read and written as its number; kPropertiesKinds supplies the names. The
        // cast does not check the range, so the integer must already be a valid kind.
        t.Add(Plain<C>(
            "Properties.Kind", TPropKind::Enum,
            [](const C& c) { return rtl::Variant(static_cast<int>(c.Properties->Kind)); },
            [](C& c, const rtl::Variant& v) {
                c.Properties->Kind = static_cast<TcxPropertiesKind>(v.AsInteger());
            },
            kPropertiesKinds));
        // Although the row is declared as an integer, the value is handed over as it comes,
        // without AsInteger, and so is the one for the unchecked state.
        t.Add(Plain<C>(
            "Properties.ValueChecked", TPropKind::Integer,
            [](const C& c) { return c.Properties->ValueChecked; },
            [](C& c, const rtl::Variant& v) { c.Properties->ValueChecked = v; }));
        t.Add(Plain<C>(
            "Properties.ValueUnchecked", TPropKind::Integer,
            [](const C& c) { return c.Properties->ValueUnchecked; },
            [](C& c, const rtl::Variant& v) { c.Properties->ValueUnchecked = v; }));
        t.Add(Text<C>("Properties.DisplayFormat",
                      [](C& c) -> std::string& { return c.Properties->DisplayFormat; }));
        t.Add(Flag<C>("Properties.ImmediatePost", [](C& c) -> bool& { return c.Properties->ImmediatePost; }));
        t.Add(Flag<C>("Properties.ReadOnly", [](C& c) -> bool& { return c.Properties->ReadOnly; }));
        // Flag cannot serve these options: it needs a bool&, and they are Property<bool>.
        // Assigning through the property keeps whatever its assignment does beyond storing the
        // value. The helper holds t by reference and is used only before t is returned; the row's
        // own lambdas capture field by value, because they outlive the helper.
        auto option = [&t](const char* name, Property<bool>& (*field)(C&)) {
            t.Add(Plain<C>(
                name, TPropKind::Boolean,
                [field](const C& c) { return rtl::Variant(field(const_cast<C&>(c)).get()); },
                [field](C& c, const rtl::Variant& v) { field(c) = v.AsBoolean(); }));
        };
        option("Options.Editing", [](C& c) -> Property<bool>& { return c.Options->Editing; });
        option("Options.Filtering", [](C& c) -> Property<bool>& { return c.Options->Filtering; });
        option("Options.Sorting", [](C& c) -> Property<bool>& { return c.Options->Sorting; });
        option("Options.Focusing", [](C& c) -> Property<bool>& { return c.Options->Focusing; });
        option("Options.Moving", [](C& c) -> Property<bool>& { return c.Options->Moving; });
        return t;
    }();
    return table;
}

// Besides storing a link, this table's one row can choose what the grid shows first, so setting
// GridView on a level may also change the grid.
const TPropTable& GridLevelExtra() {
    static const TPropTable table = [] {
        using L = TcxGridLevel;
        TPropTable t;
        t.Add(ReferenceProp<L, TcxGridTableView>(
            "GridView", [](const L& l) -> const rtl::TComponent* { return l.GridView; },
            [](L& l, TcxGridTableView* v) {
                // The link is stored first, whether or not the grid then takes the view as its
                // active one; a null view simply clears it.
                l.GridView = v;
                // The view is activated just when the level already belongs to a grid and that
                // grid has no active view. With two levels set in turn, the first one's view
                // becomes active and the second one's leaves it alone. A level without a grid at
                // this point activates nothing, so it must be attached to its grid before GridView
                // is set for this step to work.
                if (l.Grid && v && !l.Grid->ActiveView())
                    l.Grid->SetActiveView(v);
            }));
        return t;
    }();
    return table;
}

// Column items hold no references to other components, so the lookup parameter of the reader stays
// unnamed and unused.
const TPropTable& DBGridExtra() {
    static const TPropTable table = [] {
        TPropTable t;
        // item FieldName = 'X'  Title.Caption = 'Y'  Width = 64  Visible = False  ReadOnly = True end
        t.Add(Collection("Columns", [](rtl::TComponent& c, const TResValue& v, const TFindComponent&) {
            auto& grid = dynamic_cast<TDBGrid&>(c);
            ForEachItem(v, "Columns", [&](const std::vector<TResProp>& item) {
                // Missing values take defaults: empty texts, a width of 64, visible and not
                // read-only. For `item FieldName = 'X' Width = 80 ReadOnly = True end` the call is
                // AddColumn("X", "", 80), after which Visible becomes true and ReadOnly true.
                TColumn* col = grid.AddColumn(ItemText(item, "FieldName"), ItemText(item, "Title.Caption"),
                                              static_cast<int>(ItemInt(item, "Width", 64)));
                // These two are not arguments of AddColumn, so they are set on the column it
                // returns, and they are written even when the item leaves them out.
                col->Visible = ItemBool(item, "Visible", true);
                col->ReadOnly = ItemBool(item, "ReadOnly", false);
            });
        }));
        return t;
    }();
    return table;
}

// Combines the three ways of reaching a value: a reference to a component, a set carried as a
// number, and a plain flag.
const TPropTable& NavigatorExtra() {
    static const TPropTable table = [] {
        using N = TDBNavigator;
        TPropTable t;
        TPropInfo ds = ReferenceProp<N, db::TDataSource>(
            "DataSource", [](const N& n) -> const rtl::TComponent* { return n.DataSource(); },
            [](N& n, db::TDataSource* s) { n.DataSource = s; });
        t.Add(std::move(ds));
        // The set crosses the variant as its bit mask: Bits() is widened to long long on the way
        // out and cut back to 32 bits on the way in, which leaves ample room for the ten names in
        // kNavButtons.
        t.Add(Plain<N>(
            "VisibleButtons", TPropKind::Set,
            [](const N& n) { return rtl::Variant(static_cast<long long>(n.VisibleButtons.Bits())); },
            [](N& n, const rtl::Variant& v) {
                n.VisibleButtons = TButtonSet::FromBits(static_cast<uint32_t>(v.AsInteger()));
            },
            kNavButtons));
        t.Add(Flag<N>("ConfirmDelete", [](N& n) -> bool& { return n.ConfirmDelete; }));
        return t;
    }();
    return table;
}

// Registered for TLabel and for TDBText as well. The accessors take a TLabel, so TDBText has to
// remain derived from it.
const TPropTable& LabelExtra() {
    static const TPropTable table = [] {
        TPropTable t;
        // The target must be a TWinControl, a narrower type than the TComponent the getter
        // reports.
        TPropInfo p = ReferenceProp<TLabel, TWinControl>(
            "FocusControl", [](const TLabel& l) -> const rtl::TComponent* { return l.FocusControl(); },
            [](TLabel& l, TWinControl* w) { l.FocusControl = w; });
        t.Add(std::move(p));
        return t;
    }();
    return table;
}

// Fills a TsiLang from two collections: texts looked up by a name, and texts tied to a property of
// a component. Both pass the list of texts on in resource order, so a text's place in the list has
// to mean the same language in all items.
const TPropTable& LangExtra() {
    static const TPropTable table = [] {
        TPropTable t;
        // item Name = 'IDS_0'  Texts.Strings = ('pt' 'es' 'en') end
        t.Add(Collection("Strings", [](rtl::TComponent& c, const TResValue& v, const TFindComponent&) {
            auto& lang = dynamic_cast<TsiLang&>(c);
            ForEachItem(v, "Strings", [&](const std::vector<TResProp>& item) {
                // An item without a Name is passed on with an empty name, and one without texts
                // with an empty list; neither is refused here.
                lang.AddString(ItemText(item, "Name"), ItemStrings(item, "Texts.Strings"));
            });
        }));
        // item Component = B_OK  Property = 'Caption'  Texts.Strings = ('pt' 'es' 'en') end
        t.Add(Collection(
            "Translations", [](rtl::TComponent& c, const TResValue& v, const TFindComponent& find) {
                auto& lang = dynamic_cast<TsiLang&>(c);
                ForEachItem(v, "Translations", [&](const std::vector<TResProp>& item) {
                    // Component is checked because it is dereferenced below and a translation
                    // needs a target. A missing Property is not an error here and arrives as an
                    // empty text.
                    const TResValue* target = ItemValue(item, "Component");
                    if (!target)
                        throw EFormResourceError("Translations: item without Component");
                    // The name is resolved while the collection is being read, so the target must
                    // be within reach of find by then and must be a TVclComponent.
                    lang.AddTranslation(ResolveReferenceAs<TVclComponent>(*target, find, "Component"),
                                        ItemText(item, "Property"), ItemStrings(item, "Texts.Strings"));
                });
            }));
        return t;
    }();
    return table;
}

// ---- the dataset layer's components

void AddDataSetProps(TPropTable& t) {
    using Q = db::TSQLDataSet;
    // Adds to the caller's table instead of owning one, so a dataset table can place these rows
    // after its own. The accessors are typed on TSQLDataSet, so the table may be registered just
    // for classes derived from it.
    t.Add(Lines<Q>("SQL", [](Q& q) -> rtl::TStrings& { return q.SQL(); }));
    t.Add(Plain<Q>(
        "CachedUpdates", TPropKind::Boolean, [](const Q& q) { return rtl::Variant(q.CachedUpdates()); },
        [](Q& q, const rtl::Variant& v) { q.SetCachedUpdates(v.AsBoolean()); }));
    t.Add(Plain<Q>(
        "ParamCheck", TPropKind::Boolean, [](const Q& q) { return rtl::Variant(q.ParamCheck()); },
        [](Q& q, const rtl::Variant& v) { q.SetParamCheck(v.AsBoolean()); }));
    // The last two rows are links to other components. This DataSource goes from a dataset to a
    // source, the opposite direction of the DataSet link in DataSourceProps, so a query can refer
    // to a source that serves another dataset.
    t.Add(ReferenceProp<Q, db::TDataSetUpdateObject>(
        "UpdateObject", [](const Q& q) -> const rtl::TComponent* { return q.UpdateObject(); },
        [](Q& q, db::TDataSetUpdateObject* u) { q.SetUpdateObject(u); }));
    t.Add(ReferenceProp<Q, db::TDataSource>(
        "DataSource", [](const Q& q) -> const rtl::TComponent* { return q.DataSource(); },
        [](Q& q, db::TDataSource* s) { q.SetDataSource(s); }));
}

// DatabaseName goes through its setter, while RequestLive is a plain field of the query.
const TPropTable& QueryProps() {
    static const TPropTable table = [] {
        using Q = db::TQuery;
        TPropTable t;
        t.Add(Plain<Q>(
            "DatabaseName", TPropKind::Text, [](const Q& q) { return rtl::Variant(q.DatabaseName()); },
            [](Q& q, const rtl::Variant& v) { q.SetDatabaseName(v.AsString()); }));
        t.Add(Plain<Q>(
            "RequestLive", TPropKind::Boolean, [](const Q& q) { return rtl::Variant(q.RequestLive); },
            [](Q& q, const rtl::Variant& v) { q.RequestLive = v.AsBoolean(); }));
        // Appends the SQL text, the caching and parameter switches and the two links that TQuery
        // has from TSQLDataSet.
        AddDataSetProps(t);
        return t;
    }();
    return table;
}

// Does not call AddDataSetProps, so this table offers a stored procedure neither SQL nor the
// update and source links. Both rows go through setters.
const TPropTable& StoredProcProps() {
    static const TPropTable table = [] {
        using P = db::TStoredProc;
        TPropTable t;
        t.Add(Plain<P>(
            "DatabaseName", TPropKind::Text, [](const P& p) { return rtl::Variant(p.DatabaseName()); },
            [](P& p, const rtl::Variant& v) { p.SetDatabaseName(v.AsString()); }));
        t.Add(Plain<P>(
            "StoredProcName", TPropKind::Text, [](const P& p) { return rtl::Variant(p.StoredProcName()); },
            [](P& p, const rtl::Variant& v) { p.SetStoredProcName(v.AsString()); }));
        return t;
    }();
    return table;
}

// Typed on the base class TSQLUpdateObject, though it is registered for TUpdateSQL. Each of the
// three statements is a list of lines that is replaced as a whole.
const TPropTable& UpdateSQLProps() {
    static const TPropTable table = [] {
        using U = db::TSQLUpdateObject;
        TPropTable t;
        t.Add(Lines<U>("ModifySQL", [](U& u) -> rtl::TStrings& { return u.ModifySQL(); }));
        t.Add(Lines<U>("InsertSQL", [](U& u) -> rtl::TStrings& { return u.InsertSQL(); }));
        t.Add(Lines<U>("DeleteSQL", [](U& u) -> rtl::TStrings& { return u.DeleteSQL(); }));
        return t;
    }();
    return table;
}

// DatabaseName is set through SetDatabaseName; the rows after it write plain fields, so setting
// them triggers nothing in the component by itself.
const TPropTable& DatabaseProps() {
    static const TPropTable table = [] {
        using D = db::TDatabase;
        TPropTable t;
        t.Add(Plain<D>(
            "DatabaseName", TPropKind::Text, [](const D& d) { return rtl::Variant(d.DatabaseName()); },
            [](D& d, const rtl::Variant& v) { d.SetDatabaseName(v.AsString()); }));
        t.Add(Text<D>("AliasName", [](D& d) -> std::string& { return d.AliasName; }));
        t.Add(Text<D>("DriverName", [](D& d) -> std::string& { return d.DriverName; }));
        t.Add(Text<D>("SessionName", [](D& d) -> std::string& { return d.SessionName; }));
        t.Add(Flag<D>("LoginPrompt", [](D& d) -> bool& { return d.LoginPrompt; }));
        t.Add(Flag<D>("KeepConnection", [](D& d) -> bool& { return d.KeepConnection; }));
        return t;
    }();
    return table;
}

// The single link that joins a source to its dataset. It is set through SetDataSet, so the source
// can act on the change.
const TPropTable& DataSourceProps() {
    static const TPropTable table = [] {
        using S = db::TDataSource;
        TPropTable t;
        t.Add(ReferenceProp<S, db::TDataSet>(
            "DataSet", [](const S& s) -> const rtl::TComponent* { return s.DataSet(); },
            [](S& s, db::TDataSet* d) { s.SetDataSet(d); }));
        return t;
    }();
    return table;
}

} // namespace

// Links each class name a resource may use to the C++ class behind it. It has to run before a
// resource that names one of these classes is read. The optional second argument is a table of
// additional properties; since the table functions are called here, those tables are built during
// registration and not at first use. A new class needs a line here, and a table too if it has
// settings outside its published ones.
void RegisterVclClasses() {
    RegisterClass<TPanel>("TPanel");
    RegisterClass<TBevel>("TBevel");
    RegisterClass<TImage>("TImage");
    RegisterClass<TRadioGroup>("TRadioGroup");
    RegisterClass<TTimer>("TTimer");
    RegisterClass<TSplitter>("TSplitter");
    RegisterClass<TLabel>("TLabel", &LabelExtra());
    // The serial port classes register themselves through a function of their own.
    RegisterComPortClasses();
    RegisterClass<TEdit>("TEdit");
    RegisterClass<TMemo>("TMemo");
    RegisterClass<TRichEdit>("TRichEdit");
    RegisterClass<TButton>("TButton");
    RegisterClass<TBitBtn>("TBitBtn");
    RegisterClass<TSpeedButton>("TSpeedButton");
    RegisterClass<TCheckBox>("TCheckBox");
    RegisterClass<TRadioButton>("TRadioButton");
    RegisterClass<TComboBox>("TComboBox");
    RegisterClass<TListBox>("TListBox");
    RegisterClass<TGroupBox>("TGroupBox");
    RegisterClass<TMaskEdit>("TMaskEdit");
    RegisterClass<TDateEdit>("TDateEdit");
    RegisterClass<TTimeEdit>("TTimeEdit");
    RegisterClass<TCurrencyEdit>("TCurrencyEdit");
    RegisterClass<TCalcEdit>("TCalcEdit");
    RegisterClass<TSpinEdit>("TSpinEdit");
    RegisterClass<TPageControl>("TPageControl");
    RegisterClass<TTabSheet>("TTabSheet");
    RegisterClass<TToolBar>("TToolBar");
    RegisterClass<TToolButton>("TToolButton");
    RegisterClass<TProgressBar>("TProgressBar");
    RegisterClass<TStatusBar>("TStatusBar");
    RegisterClass<TDateTimePicker>("TDateTimePicker");
    RegisterClass<TDBText>("TDBText", &LabelExtra());
    RegisterClass<TDBEdit>("TDBEdit");
    RegisterClass<TDBMemo>("TDBMemo");
    RegisterClass<TDBRichEdit>("TDBRichEdit");
    RegisterClass<TDBCheckBox>("TDBCheckBox");
    RegisterClass<TDBComboBox>("TDBComboBox");
    RegisterClass<TDBRadioGroup>("TDBRadioGroup");
    RegisterClass<TDBLookupComboBox>("TDBLookupComboBox");
    RegisterClass<TDBImage>("TDBImage");
    RegisterClass<TDBDateEdit>("TDBDateEdit");
    RegisterClass<TDBTimeEdit>("TDBTimeEdit");
    RegisterClass<TDBCalcEdit>("TDBCalcEdit");
    RegisterClass<TDBSpinEdit>("TDBSpinEdit");
    // Classes with an additional table pass its address, which remains valid because the table is
    // static.
    RegisterClass<TDBNavigator>("TDBNavigator", &NavigatorExtra());
    RegisterClass<TDBGrid>("TDBGrid", &DBGridExtra());
    RegisterClass<TDBCtrlGrid>("TDBCtrlGrid");
    RegisterClass<TcxGrid>("TcxGrid");
    RegisterClass<TcxGridLevel>("TcxGridLevel", &GridLevelExtra());
    // The three view classes share one table and the three column classes below share another, so
    // a row added to either becomes available to all three classes at once.
    RegisterClass<TcxGridTableView>("TcxGridTableView", &GridViewExtra());
    RegisterClass<TcxGridDBTableView>("TcxGridDBTableView", &GridViewExtra());
    RegisterClass<TcxGridDBBandedTableView>("TcxGridDBBandedTableView", &GridViewExtra());
    RegisterClass<TcxGridColumn>("TcxGridColumn", &GridColumnExtra());
    RegisterClass<TcxGridDBColumn>("TcxGridDBColumn", &GridColumnExtra());
    RegisterClass<TcxGridDBBandedColumn>("TcxGridDBBandedColumn", &GridColumnExtra());
    RegisterClass<TMainMenu>("TMainMenu");
    RegisterClass<TPopupMenu>("TPopupMenu");
    RegisterClass<TMenuItem>("TMenuItem");
    RegisterClass<TActionList>("TActionList");
    RegisterClass<TAction>("TAction");
    RegisterClass<TOpenDialog>("TOpenDialog");
    RegisterClass<TSaveDialog>("TSaveDialog");
    RegisterClass<TPrintDialog>("TPrintDialog");
    RegisterClass<TPrinterSetupDialog>("TPrinterSetupDialog");
    RegisterClass<TsiLang>("TsiLang", &LangExtra());
    // The dataset components live in namespace db, but the names registered for them carry no such
    // prefix.
    RegisterClass<db::TQuery>("TQuery", &QueryProps());
    RegisterClass<db::TUpdateSQL>("TUpdateSQL", &UpdateSQLProps());
    RegisterClass<db::TStoredProc>("TStoredProc", &StoredProcProps());
    RegisterClass<db::TDataSource>("TDataSource", &DataSourceProps());
    RegisterClass<db::TDatabase>("TDatabase", &DatabaseProps());
    RegisterClass<TsiLangDispatcher>("TsiLangDispatcher");
}

} // namespace vcl
