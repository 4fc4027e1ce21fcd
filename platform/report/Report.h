#pragma once
// Band reports: a report holds bands (title, page header, column header, detail, group header and footer,
// sub-detail, page footer, summary), each band holds positioned items (labels, data fields, system data,
// memos, images, shapes, check boxes). Preparing a report lays the bands out into pages of positioned items
// that any canvas can draw.
//
// Units are the report pack's screen units: pixels at 96 per inch, measured from the page's top left corner.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/DB.h"
#include "platform/rtl/Classes.h"
#include "platform/vcl/Properties.h"

namespace report {

using db::taCenter;
using db::taLeftJustify;
using db::TAlignment;
using db::taRightJustify;

constexpr double kUnitsPerInch = 96.0;
inline double MmToUnits(double mm) {
    return mm * kUnitsPerInch / 25.4;
}

struct TReportFont {
    std::string Name = "Arial";
    double Size = 8; // points
    bool Bold = false;
    bool Italic = false;
    bool operator==(const TReportFont&) const = default;
};

enum class TItemKind { Text, Line, Rectangle, Image, Fill };

// One drawn thing on a prepared page.
struct TPageItem {
    TItemKind Kind = TItemKind::Text;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Text; // UTF-8
    TReportFont Font;
    TAlignment Alignment = taLeftJustify;
    double PenWidth = 1;
    std::string ImageData; // JPEG bytes
    uint32_t Color = 0;    // of a fill, 0xRRGGBB
    // How a reader of the printout reads the mark drawn before a text ("[X]" of a ticked box); empty for
    // none.
    std::string Mark;
};

struct TReportPage {
    double Width = 0, Height = 0;
    std::vector<TPageItem> Items;
    // The texts of the page in drawing order, each after its mark: what a reader of the printout sees.
    std::vector<std::string> Texts() const;
};

struct TPreparedReport {
    std::vector<TReportPage> Pages;
    std::string Title;
};

class TQRBand;
class TQuickRep;

// Something a band prints.
class TQRPrintable : public rtl::TComponent, public vcl::IPublished {
public:
    explicit TQRPrintable(rtl::TComponent* AOwner);
    ~TQRPrintable() override;
    std::string ClassName() const override { return "TQRPrintable"; }
    static const vcl::TPropTable& StaticProperties();
    const vcl::TPropTable& PublishedProperties() const override { return StaticProperties(); }

    TQRBand* Parent() const { return parent_; }
    // Puts the item on a band (nullptr takes it off).
    void SetParent(TQRBand* band);

    double Left = 0, Top = 0, Width = 65, Height = 17;
    bool Enabled = true;
    TReportFont Font;
    TAlignment Alignment = taLeftJustify;
    bool Transparent = true;
    double Right() const { return Left + Width; }

    // Adds what the item draws at the band's position to the page.
    virtual void Print(TQuickRep& report, TReportPage& page, double bandLeft, double bandTop) = 0;
    // The height the item needs when its band stretches (memos); its own height otherwise.
    virtual double NeededHeight(TQuickRep& /*report*/) { return Height; }

private:
    friend class TQRBand;
    TQRBand* parent_ = nullptr;
};

// A text item: what it prints is its Text() clipped to its rectangle.
class TQRCustomLabel : public TQRPrintable {
public:
    using TQRPrintable::TQRPrintable;
    virtual std::string Text(TQuickRep& report) const = 0;
    void Print(TQuickRep& report, TReportPage& page, double bandLeft, double bandTop) override;
};

class TQRLabel : public TQRCustomLabel {
public:
    using TQRCustomLabel::TQRCustomLabel;
    std::string ClassName() const override { return "TQRLabel"; }
    static const vcl::TPropTable& StaticProperties();
    const vcl::TPropTable& PublishedProperties() const override { return StaticProperties(); }
    std::string Caption;
    std::string Text(TQuickRep&) const override { return Caption; }
};

// The display text of a field of the dataset's current record.
class TQRDBText : public TQRCustomLabel {
public:
    using TQRCustomLabel::TQRCustomLabel;
    std::string ClassName() const override { return "TQRDBText"; }
    static const vcl::TPropTable& StaticProperties();
    const vcl::TPropTable& PublishedProperties() const override { return StaticProperties(); }
    db::TDataSet* DataSet = nullptr;
    std::string DataField;
    std::string Mask; // a display mask for numbers and dates; empty: the field's own text
    std::string Text(TQuickRep& report) const override;
};

// qrsPageCount is the number of pages of the whole report, known once every page is laid out.
enum TQRSysDataType {
    qrsDate,
    qrsTime,
    qrsDateTime,
    qrsPageNumber,
    qrsReportTitle,
    qrsDetailNo,
    qrsPageCount
};

class TQRSysData : public TQRCustomLabel {
public:
    using TQRCustomLabel::TQRCustomLabel;
    std::string ClassName() const override { return "TQRSysData"; }
    static const vcl::TPropTable& StaticProperties();
    const vcl::TPropTable& PublishedProperties() const override { return StaticProperties(); }
    TQRSysDataType Data = qrsDate;
    std::string Prefix; // printed before the value
    std::string Text(TQuickRep& report) const override;
};

// Lines of text; with WordWrap long lines wrap at the item's width, and a band with Stretch grows to hold
// them all.
class TQRMemo : public TQRPrintable {
public:
    using TQRPrintable::TQRPrintable;
    std::string ClassName() const override { return "TQRMemo"; }
    static const vcl::TPropTable& StaticProperties();
    const vcl::TPropTable& PublishedProperties() const override { return StaticProperties(); }
    rtl::TStringList Lines;
    bool WordWrap = true;
    void Print(TQuickRep& report, TReportPage& page, double bandLeft, double bandTop) override;
    double NeededHeight(TQuickRep& report) override;
    std::vector<std::string> WrappedLines() const;
};

// A picture; JPEG data is drawn, anything else leaves the place empty.
class TQRImage : public TQRPrintable {
public:
    using TQRPrintable::TQRPrintable;
    std::string ClassName() const override { return "TQRImage"; }
    static const vcl::TPropTable& StaticProperties();
    const vcl::TPropTable& PublishedProperties() const override { return StaticProperties(); }
    std::string Picture; // the file's bytes
    void Print(TQuickRep& report, TReportPage& page, double bandLeft, double bandTop) override;
};

// A small box, crossed when checked, with the caption to its right.
class TQRCheckBox : public TQRPrintable {
public:
    using TQRPrintable::TQRPrintable;
    std::string ClassName() const override { return "TQRCheckBox"; }
    static const vcl::TPropTable& StaticProperties();
    const vcl::TPropTable& PublishedProperties() const override { return StaticProperties(); }
    std::string Caption;
    bool Checked = false;
    void Print(TQuickRep& report, TReportPage& page, double bandLeft, double bandTop) override;
};

enum TQRShapeType { qrsHorLine, qrsVertLine, qrsRectangle };

class TQRShape : public TQRPrintable {
public:
    using TQRPrintable::TQRPrintable;
    std::string ClassName() const override { return "TQRShape"; }
    static const vcl::TPropTable& StaticProperties();
    const vcl::TPropTable& PublishedProperties() const override { return StaticProperties(); }
    TQRShapeType Shape = qrsHorLine;
    double PenWidth = 1;
    void Print(TQuickRep& report, TReportPage& page, double bandLeft, double bandTop) override;
};

enum TQRBandType {
    rbTitle,
    rbPageHeader,
    rbColumnHeader,
    rbDetail,
    rbPageFooter,
    rbSummary,
    rbGroupHeader,
    rbGroupFooter,
    rbSubDetail
};

class TQRBand : public rtl::TComponent, public vcl::IPublished {
public:
    explicit TQRBand(rtl::TComponent* AOwner);
    ~TQRBand() override;
    std::string ClassName() const override { return "TQRBand"; }
    static const vcl::TPropTable& StaticProperties();
    const vcl::TPropTable& PublishedProperties() const override { return StaticProperties(); }

    TQuickRep* Report() const { return report_; }
    void SetReport(TQuickRep* report);

    TQRBandType BandType = rbDetail;
    double Height = 20;
    bool Enabled = true;
    // Grows to hold the items that need more room (memos).
    bool Stretch = false;
    // Runs before each printing; PrintBand false skips it.
    std::function<void(TQRBand* Sender, bool& PrintBand)> BeforePrint;

    // The printing width: the page's width inside its margins.
    double Width() const;
    const std::vector<TQRPrintable*>& Items() const { return items_; }
    // A new item owned by `owner`, placed to the right of the band's rightmost item.
    template <class T> T* AddPrintable(rtl::TComponent* owner) {
        T* item = rtl::NewOwned<T>(owner);
        item->Left = RightmostEdge();
        item->Top = 0;
        item->SetParent(this);
        return item;
    }
    double RightmostEdge() const;

private:
    friend class TQRPrintable;
    friend class TQuickRep;
    TQuickRep* report_ = nullptr;
    std::vector<TQRPrintable*> items_;
};

// The header band of a group of records: printed before the first detail of each group, its FooterBand (of
// type rbGroupFooter) after the group's last. The group breaks when the value of the dataset's field
// Expression changes between records (an empty Expression never breaks: one group over every record).
// Groups nest in band order, the first outermost; a break of an outer group breaks the inner ones too.
// ForceNewPage starts each group on a page of its own.
class TQRGroup : public TQRBand {
public:
    explicit TQRGroup(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TQRGroup"; }
    static const vcl::TPropTable& StaticProperties();
    const vcl::TPropTable& PublishedProperties() const override { return StaticProperties(); }

    std::string Expression;
    rtl::TComponentLink<TQRBand> FooterBand;
    bool ForceNewPage = false;
};

// A band that lays another report out in place each time it prints, after its own items: the sub-report's
// title and column header, its details (with their groups) over every record of its own dataset, or once
// when it has none or walks the dataset of a report around it, and its summary. The sub-report's page
// bands and margins are not used; the pages are the enclosing report's.
class TQRSubDetail : public TQRBand {
public:
    explicit TQRSubDetail(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TQRSubDetail"; }
    static const vcl::TPropTable& StaticProperties();
    const vcl::TPropTable& PublishedProperties() const override { return StaticProperties(); }

    rtl::TComponentLink<TQuickRep> SubReport;
};

enum TPrinterOrientation { poPortrait, poLandscape };

struct TQRPage {
    TPrinterOrientation Orientation = poPortrait;
    double PaperWidthMm = 210, PaperHeightMm = 297; // A4, portrait
    double LeftMarginMm = 10, RightMarginMm = 10, TopMarginMm = 10, BottomMarginMm = 10;
    double WidthUnits() const; // the sheet as oriented
    double HeightUnits() const;
};

// What every report offers its callers: preparing pages and printing them to a device.
class TCustomReport : public rtl::TComponent {
public:
    using rtl::TComponent::TComponent;
    std::string ClassName() const override { return "TCustomReport"; }
    virtual TPreparedReport Prepare() = 0;

    // "Screen", "Printer" or "PDFFile"; Print() sends the prepared pages there.
    std::string DeviceType = "Printer";
    std::string TextFileName; // output file of "PDFFile"
    std::string PrinterName;  // of "Printer": an installed printer, empty for the system's default
    bool ShowPrintDialog = true;
    void Print();
};

// Where prepared pages go: a preview on screen, or a printer, the installed one of that name or the
// system's default when the name is empty.
struct TPrintTarget {
    bool Preview = false;
    std::string PrinterName;
};

// Where the devices "Screen" and "Printer" send a prepared report; the user-interface back end installs
// one.
using TPrintHandler = std::function<void(const TPreparedReport&, const TPrintTarget&)>;
void SetPrintHandler(TPrintHandler handler);
bool HasPrintHandler();
// Sends prepared pages to the target; raises when no back end installed a handler.
void PrintPreparedReport(const TPreparedReport& report, const TPrintTarget& target = {});

class TQuickRep : public TCustomReport, public vcl::IPublished {
public:
    explicit TQuickRep(rtl::TComponent* AOwner);
    ~TQuickRep() override;
    std::string ClassName() const override { return "TQuickRep"; }
    static const vcl::TPropTable& StaticProperties();
    const vcl::TPropTable& PublishedProperties() const override { return StaticProperties(); }

    db::TDataSet* DataSet = nullptr;
    std::string ReportTitle;
    TQRPage Page;
    // Runs once before the pages are prepared; PrintReport false prepares nothing.
    std::function<void(TQuickRep* Sender, bool& PrintReport)> BeforePrint;

    const std::vector<TQRBand*>& Bands() const { return bands_; }
    // The first band of a type, or nullptr.
    TQRBand* BandOfType(TQRBandType type) const;

    // Lays the bands out: title on the first page, page and column headers on each page, the detail bands
    // and sub-details once per record from the first (the dataset's position is kept) within their group
    // headers and footers, page footer at each page's foot, summary after the last detail.
    TPreparedReport Prepare() override;

    // While preparing: the page number (from 1) and the record number (from 1).
    int PageNumber() const { return pageNumber_; }
    int RecordNumber() const { return recordNumber_; }

private:
    friend class TQRBand;
    friend class TReportLayout;
    std::vector<TQRBand*> bands_;
    int pageNumber_ = 0;
    int recordNumber_ = 0;
};

// This layer's classes for form resources: the report, its bands and items (a band nests in its report,
// an item in its band, a report in a sub-detail band as its sub-report). Idempotent.
void RegisterReportClasses();
// The report's layout as text, one line per band and item with its published properties, in band order,
// a sub-report's under its band: what a golden file compares.
std::string DumpReport(const TQuickRep& report);

// The error texts of this layer.
namespace texts {
inline constexpr const char* kNoPrinter = "Nenhuma impressora disponível para imprimir o relatório.";
inline constexpr const char* kNoOutputFile = "Informe o arquivo de saída do relatório.";
inline constexpr const char* kUnknownDevice = "Dispositivo de impressão desconhecido: %s";
inline constexpr const char* kCannotWrite = "Não foi possível gravar o arquivo %s";
inline constexpr const char* kSubReportLoop = "O sub-relatório %s contém a si mesmo.";
inline constexpr const char* kNoBox = "A faixa %s não tem a caixa %s.";
inline constexpr const char* kNoBand = "O relatório não tem a faixa %s.";
} // namespace texts

} // namespace report
