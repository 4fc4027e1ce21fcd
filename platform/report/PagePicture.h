#pragma once
// A prepared page as a picture, one pixel per report unit, and the picture operations printed forms ask
// for: a monochrome copy and a stretched crop. Texts are kept beside the pixels, as the bitmap keeps them.
#include <memory>

#include "platform/report/Report.h"
#include "platform/vcl/Graphics.h"

namespace report {

std::unique_ptr<vcl::TBitmap> RenderPagePicture(const TReportPage& page);
// Every pixel black or white by its lightness.
void MakeMonochrome(vcl::TBitmap& picture);
// The rectangle of `source` stretched into a new picture `width` x `height`; texts inside it move along.
std::unique_ptr<vcl::TBitmap> CropPicture(const vcl::TBitmap& source, const vcl::TRect& rect, int width,
                                          int height);

} // namespace report
