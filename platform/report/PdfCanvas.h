#pragma once
// A canvas that writes PDF 1.4 with the standard fonts in WinAnsiEncoding; it needs no display.
#include <map>
#include <string>
#include <vector>

#include "platform/report/Canvas.h"

namespace report {

class TPdfCanvas : public TReportCanvas {
public:
    void BeginDocument(const std::string& title) override;
    void BeginPage(double width, double height) override;
    void TextRect(double left, double top, double width, double height, const std::string& utf8,
                  const TReportFont& font, TAlignment alignment) override;
    void Line(double x1, double y1, double x2, double y2, double penWidth) override;
    void Rectangle(double left, double top, double width, double height, double penWidth) override;
    void Image(double left, double top, double width, double height, const std::string& jpeg) override;
    void FillRect(double left, double top, double width, double height, uint32_t rgb) override;
    void EndPage() override;
    void EndDocument() override;

    // The finished file, after EndDocument.
    const std::string& Data() const { return data_; }

private:
    struct PageData {
        double widthPt = 0, heightPt = 0;
        std::string content;
    };
    struct ImageData {
        std::string bytes;
        int width = 0, height = 0, components = 3;
    };
    double Y(double top) const; // report units from the top to points from the bottom
    std::string title_;
    std::vector<PageData> pages_;
    std::map<std::string, std::string> fonts_; // standard font name -> resource name
    std::vector<ImageData> images_;
    std::string data_;
    bool inPage_ = false;
};

// The report as a PDF file's bytes.
std::string RenderPdf(const TPreparedReport& report);
// Writes the report to a PDF file; raises when the file cannot be written.
void SaveToPdf(const TPreparedReport& report, const std::string& path);

// Width, height and colour components of JPEG data; false when it is not a JPEG.
bool JpegSize(const std::string& jpeg, int& width, int& height, int& components);

} // namespace report
