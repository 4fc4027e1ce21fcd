#pragma once
// The pictures of the in-process manager's image list cxImageList1, drawn by its grids' draw hooks.
#include "platform/vcl/Graphics.h"

// Image 0: the pending bank slip, 16 x 16: a white slip with a red rim and the bars of its bar code. Built
// once; it lives as long as the module.
const vcl::TBitmap& imagemBoletoPendente();
