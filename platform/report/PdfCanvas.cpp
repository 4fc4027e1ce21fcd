#include "platform/report/PdfCanvas.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/report/FontMetrics.h"
#include "platform/rtl/SysUtils.h"

namespace report {

namespace {

constexpr double kPt = 72.0 / kUnitsPerInch; // points per report unit

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

// A literal string of WinAnsi bytes.
std::string PdfString(const std::string& bytes) {
    std::string out = "(";
    for (unsigned char c : bytes) {
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 32 || c >= 127) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + ")";
}

} // namespace

bool JpegSize(const std::string& jpeg, int& width, int& height, int& components) {
    const auto* p = reinterpret_cast<const unsigned char*>(jpeg.data());
    size_t n = jpeg.size(), i = 2;
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    while (i + 4 <= n) {
        if (p[i] != 0xFF)
            return false;
        unsigned char marker = p[i + 1];
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        size_t len = (static_cast<size_t>(p[i + 2]) << 8) | p[i + 3];
        bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            if (i + 10 > n)
                return false;
            height = (p[i + 5] << 8) | p[i + 6];
            width = (p[i + 7] << 8) | p[i + 8];
            components = p[i + 9];
            return width > 0 && height > 0 && (components == 1 || components == 3 || components == 4);
        }
        i += 2 + len;
    }
    return false;
}

double TPdfCanvas::Y(double top) const {
    return pages_.back().heightPt - top * kPt;
}

void TPdfCanvas::BeginDocument(const std::string& title) {
    title_ = title;
    pages_.clear();
    fonts_.clear();
    images_.clear();
    data_.clear();
}

void TPdfCanvas::BeginPage(double width, double height) {
    pages_.push_back({width * kPt, height * kPt, {}});
    inPage_ = true;
}

void TPdfCanvas::TextRect(double left, double top, double width, double height, const std::string& utf8,
                          const TReportFont& font, TAlignment alignment) {
    if (!inPage_ || utf8.empty())
        return;
    std::string face = StandardFontName(font);
    auto it = fonts_.find(face);
    if (it == fonts_.end())
        it = fonts_.emplace(face, "F" + std::to_string(fonts_.size() + 1)).first;
    double textWidth = TextWidth(utf8, font);
    double x = left;
    if (alignment == taRightJustify)
        x = left + width - textWidth;
    else if (alignment == taCenter)
        x = left + (width - textWidth) / 2;
    double baseline = top + font.Size * 0.9 * kUnitsPerInch / 72.0;
    std::string& c = pages_.back().content;
    c += "q " + Num(left * kPt) + " " + Num(Y(top + height)) + " " + Num(width * kPt) + " " +
         Num(height * kPt) + " re W n\n";
    c += "BT /" + it->second + " " + Num(font.Size) + " Tf " + Num(x * kPt) + " " + Num(Y(baseline)) +
         " Td " + PdfString(Utf8ToWinAnsi(utf8)) + " Tj ET Q\n";
}

void TPdfCanvas::Line(double x1, double y1, double x2, double y2, double penWidth) {
    if (!inPage_)
        return;
    pages_.back().content += Num(penWidth * kPt) + " w " + Num(x1 * kPt) + " " + Num(Y(y1)) + " m " +
                             Num(x2 * kPt) + " " + Num(Y(y2)) + " l S\n";
}

void TPdfCanvas::Rectangle(double left, double top, double width, double height, double penWidth) {
    if (!inPage_)
        return;
    pages_.back().content += Num(penWidth * kPt) + " w " + Num(left * kPt) + " " + Num(Y(top + height)) +
                             " " + Num(width * kPt) + " " + Num(height * kPt) + " re S\n";
}

void TPdfCanvas::Image(double left, double top, double width, double height, const std::string& jpeg) {
    ImageData img;
    if (!inPage_ || !JpegSize(jpeg, img.width, img.height, img.components))
        return;
    img.bytes = jpeg;
    images_.push_back(std::move(img));
    pages_.back().content += "q " + Num(width * kPt) + " 0 0 " + Num(height * kPt) + " " + Num(left * kPt) +
                             " " + Num(Y(top + height)) + " cm /Im" + std::to_string(images_.size()) +
                             " Do Q\n";
}

void TPdfCanvas::FillRect(double left, double top, double width, double height, uint32_t rgb) {
    if (!inPage_)
        return;
    std::string& c = pages_.back().content;
    if (rgb != 0)
        c += "q " + Num(((rgb >> 16) & 0xFF) / 255.0) + " " + Num(((rgb >> 8) & 0xFF) / 255.0) + " " +
             Num((rgb & 0xFF) / 255.0) + " rg ";
    // Corners kept at three decimals: bar widths are read back from the file.
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.3f %.3f %.3f %.3f re f", left * kPt, Y(top + height), width * kPt,
                  height * kPt);
    c += buf;
    c += rgb != 0 ? " Q\n" : "\n";
}

void TPdfCanvas::EndPage() {
    inPage_ = false;
}

void TPdfCanvas::EndDocument() {
    // Object numbers: 1 catalog, 2 page tree, 3 resources, 4 info, then fonts, images, and per page the page
    // and its content.
    std::vector<std::string> objects;
    const int fontBase = 5;
    const int imageBase = fontBase + static_cast<int>(fonts_.size());
    const int pageBase = imageBase + static_cast<int>(images_.size());
    if (pages_.empty())
        pages_.push_back({595.28, 841.89, {}}); // a blank A4 sheet: a PDF needs one page

    std::string kids;
    for (size_t i = 0; i < pages_.size(); ++i)
        kids += std::to_string(pageBase + 2 * static_cast<int>(i)) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages_.size()) + " >>");
    std::string fontRes, imageRes;
    std::vector<std::string> fontObjects(fonts_.size());
    for (const auto& [face, res] : fonts_) {
        int index = std::stoi(res.substr(1)) - 1;
        fontRes += "/" + res + " " + std::to_string(fontBase + index) + " 0 R ";
        fontObjects[static_cast<size_t>(index)] =
            "<< /Type /Font /Subtype /Type1 /BaseFont /" + face + " /Encoding /WinAnsiEncoding >>";
    }
    for (size_t i = 0; i < images_.size(); ++i)
        imageRes +=
            "/Im" + std::to_string(i + 1) + " " + std::to_string(imageBase + static_cast<int>(i)) + " 0 R ";
    objects.push_back("<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font << " + fontRes + ">> /XObject << " +
                      imageRes + ">> >>");
    objects.push_back("<< /Title " + PdfString(Utf8ToWinAnsi(title_)) + " /Producer (notas report) >>");
    for (auto& f : fontObjects)
        objects.push_back(f);
    for (const auto& img : images_) {
        const char* space = img.components == 1   ? "/DeviceGray"
                            : img.components == 4 ? "/DeviceCMYK"
                                                  : "/DeviceRGB";
        objects.push_back("<< /Type /XObject /Subtype /Image /Width " + std::to_string(img.width) +
                          " /Height " + std::to_string(img.height) + " /ColorSpace " + space +
                          " /BitsPerComponent 8 /Filter /DCTDecode /Length " +
                          std::to_string(img.bytes.size()) + " >>\nstream\n" + img.bytes + "\nendstream");
    }
    for (size_t i = 0; i < pages_.size(); ++i) {
        const auto& p = pages_[i];
        int contentObj = pageBase + 2 * static_cast<int>(i) + 1;
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Num(p.widthPt) + " " +
                          Num(p.heightPt) + "] /Resources 3 0 R /Contents " + std::to_string(contentObj) +
                          " 0 R >>");
        objects.push_back("<< /Length " + std::to_string(p.content.size()) + " >>\nstream\n" + p.content +
                          "endstream");
    }

    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    size_t xref = out.size();
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t off : offsets) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%010zu 00000 n \n", off);
        out += buf;
    }
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R /Info 4 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    data_ = std::move(out);
}

std::string RenderPdf(const TPreparedReport& report) {
    TPdfCanvas canvas;
    DrawReport(report, canvas);
    return canvas.Data();
}

void SaveToPdf(const TPreparedReport& report, const std::string& path) {
    if (path.empty())
        throw rtl::Exception(texts::kNoOutputFile);
    std::string data = RenderPdf(report);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(data.data(), static_cast<std::streamsize>(data.size()));
    f.close();
    if (!f)
        throw rtl::Exception(rtl::Format(texts::kCannotWrite, path));
}

} // namespace report
