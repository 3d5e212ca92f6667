// Draws a page of a report run on any Qt device: the preview, a printer, a PDF writer or an
// image. Report pixels are scaled to the device; colours, fill styles and pens are the Windows
// ones the report keeps.
#pragma once

#include <QPainter>

#include "platform/report/page_model.h"

namespace zuriplan {

// The painter's origin is the sheet's top-left corner; scale is device dots per report pixel.
void PaintPage(QPainter& painter, const Page& page, double scale);

}  // namespace zuriplan
