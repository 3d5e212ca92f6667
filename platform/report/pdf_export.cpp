/*
 * Renders a page model into a PDF held in memory, then writes the bytes to the path in a single
 * atomic write. Each page's layout comes from that page's size and is set before the page starts.
 * The painter begins only on the first page; each later page is opened with newPage.
 */
#include "platform/report/pdf_export.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>

#include "platform/report/paint_page.h"
#include "platform/report/text_measure.h"
#include "platform/text/atomic_file.h"

namespace zuriplan {
namespace {

constexpr int kPdfDotsPerInch = 1200;

// The sheet in its orientation, so a landscape page keeps its standard paper name.
QPageLayout LayoutOf(const Page& page) {
  // Converts the sheet's report-pixel size into millimetres for QPageSize.
  const double millimetresPerPixel = 25.4 / kReportPixelsPerInch;
  const bool landscape = page.Width > page.Height;
  const QSizeF portrait(std::min(page.Width, page.Height) * millimetresPerPixel,
                        std::max(page.Width, page.Height) * millimetresPerPixel);
  return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

}  // namespace

FileResult ExportPdf(const PageModel& model, const std::filesystem::path& path) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfDotsPerInch);
    writer.setCreator("Zuriplan");
    if (!model.Pages.empty()) writer.setPageLayout(LayoutOf(model.Pages.front()));
    QPainter painter;
    for (std::size_t page = 0; page < model.Pages.size(); ++page) {
      if (page > 0) {
        writer.setPageLayout(LayoutOf(model.Pages[page]));
        writer.newPage();
      } else if (!painter.begin(&writer)) {
        return FileFailure{path, EIO};
      }
      PaintPage(painter, model.Pages[page], kPdfDotsPerInch / kReportPixelsPerInch);
    }
    // The painter must end inside the block, before the writer and the buffer are destroyed, so
    // the PDF is complete before its bytes are written.
    if (painter.isActive()) painter.end();
  }
  return WriteFileAtomically(path, std::string_view(bytes.constData(), bytes.size()));
}

std::vector<ExportFilter> PreviewExportFilters() {
  // PDF is first, so a file name without an extension is given ".pdf" by ExportFilterOf.
  std::vector<ExportFilter> filters = {{"PDF (*.pdf)", ".pdf", ExportPdf}};
  for (ExportFilter& filter : FileExportFilters()) filters.push_back(std::move(filter));
  return filters;
}

}  // namespace zuriplan
