#include "platform/report/PagePicture.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <vector>

namespace report {

namespace {

vcl::TColor fromRgb(uint32_t rgb) {
    return static_cast<vcl::TColor>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

int px(double v) {
    return static_cast<int>(std::lround(v));
}

void fill(vcl::TBitmap& b, double left, double top, double width, double height, vcl::TColor c) {
    const int x0 = px(left), y0 = px(top);
    const int x1 = std::max(x0 + 1, px(left + width)), y1 = std::max(y0 + 1, px(top + height));
    for (int y = std::max(0, y0); y < std::min(b.Height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(b.Width(), x1); ++x)
            b.SetPixel(x, y, c);
}

void line(vcl::TBitmap& b, double x1, double y1, double x2, double y2, double pen) {
    const double half = std::max(1.0, pen) / 2;
    if (std::abs(y2 - y1) < 0.5)
        return fill(b, std::min(x1, x2), y1 - half, std::abs(x2 - x1) + 1, 2 * half, vcl::clBlack);
    if (std::abs(x2 - x1) < 0.5)
        return fill(b, x1 - half, std::min(y1, y2), 2 * half, std::abs(y2 - y1) + 1, vcl::clBlack);
    const int steps = std::max(1, px(std::max(std::abs(x2 - x1), std::abs(y2 - y1))));
    for (int i = 0; i <= steps; ++i)
        b.SetPixel(px(x1 + (x2 - x1) * i / steps), px(y1 + (y2 - y1) * i / steps), vcl::clBlack);
}

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// JPEG data decoded to RGB rows; empty when it is not a JPEG the library reads.
bool decodeJpeg(const std::string& data, std::vector<unsigned char>& rgb, int& w, int& h) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<JpegError*>(c->err)->jump, 1); };
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    w = static_cast<int>(info.output_width);
    h = static_cast<int>(info.output_height);
    rgb.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    while (info.output_scanline < info.output_height) {
        unsigned char* row =
            rgb.data() + static_cast<size_t>(info.output_scanline) * static_cast<size_t>(w) * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return w > 0 && h > 0;
}

void image(vcl::TBitmap& b, const TPageItem& item) {
    std::vector<unsigned char> rgb;
    int w = 0, h = 0;
    if (!decodeJpeg(item.ImageData, rgb, w, h))
        return;
    const int x0 = px(item.Left), y0 = px(item.Top), bw = px(item.Width), bh = px(item.Height);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            const size_t sx = static_cast<size_t>(x * w / std::max(1, bw)),
                         sy = static_cast<size_t>(y * h / std::max(1, bh));
            const unsigned char* p = rgb.data() + (sy * static_cast<size_t>(w) + sx) * 3;
            b.SetPixel(x0 + x, y0 + y, fromRgb((uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]));
        }
}

} // namespace

std::unique_ptr<vcl::TBitmap> RenderPagePicture(const TReportPage& page) {
    auto picture = std::make_unique<vcl::TBitmap>(px(page.Width), px(page.Height));
    for (const auto& item : page.Items) {
        switch (item.Kind) {
        case TItemKind::Text:
            picture->TextOut(px(item.Left), px(item.Top), item.Text);
            break;
        case TItemKind::Line:
            line(*picture, item.Left, item.Top, item.Left + item.Width, item.Top + item.Height,
                 item.PenWidth);
            break;
        case TItemKind::Rectangle: {
            const double r = item.Left + item.Width, btm = item.Top + item.Height;
            line(*picture, item.Left, item.Top, r, item.Top, item.PenWidth);
            line(*picture, item.Left, btm, r, btm, item.PenWidth);
            line(*picture, item.Left, item.Top, item.Left, btm, item.PenWidth);
            line(*picture, r, item.Top, r, btm, item.PenWidth);
            break;
        }
        case TItemKind::Image:
            image(*picture, item);
            break;
        case TItemKind::Fill:
            fill(*picture, item.Left, item.Top, item.Width, item.Height, fromRgb(item.Color));
            break;
        }
    }
    return picture;
}

void MakeMonochrome(vcl::TBitmap& picture) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const auto c = static_cast<uint32_t>(picture.Pixel(x, y));
            const unsigned r = c & 0xFF, g = (c >> 8) & 0xFF, bl = (c >> 16) & 0xFF;
            picture.SetPixel(x, y, (299 * r + 587 * g + 114 * bl) / 1000 < 128 ? vcl::clBlack : vcl::clWhite);
        }
}

std::unique_ptr<vcl::TBitmap> CropPicture(const vcl::TBitmap& source, const vcl::TRect& rect, int width,
                                          int height) {
    auto out = std::make_unique<vcl::TBitmap>(width, height);
    const int rw = std::max(1, rect.Width()), rh = std::max(1, rect.Height());
    for (int y = 0; y < out->Height(); ++y)
        for (int x = 0; x < out->Width(); ++x) {
            const vcl::TColor c = source.Pixel(rect.Left + x * rw / std::max(1, width),
                                               rect.Top + y * rh / std::max(1, height));
            if (c != vcl::clNone)
                out->SetPixel(x, y, c);
        }
    for (const auto& t : source.Texts())
        if (t.X >= rect.Left && t.X < rect.Right && t.Y >= rect.Top && t.Y < rect.Bottom)
            out->TextOut((t.X - rect.Left) * width / rw, (t.Y - rect.Top) * height / rh, t.Text);
    return out;
}

} // namespace report
