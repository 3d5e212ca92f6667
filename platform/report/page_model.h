// What a report run drew: pages with their size and, in paint order, texts, rectangles and lines
// in report pixels from the sheet's top-left corner. Every item holds copies of what it showed,
// so the model stays as printed while the report's elements change for the next row. Painting,
// preview and every export work from it.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/report/font_spec.h"
#include "platform/report/report_types.h"

namespace zuriplan {

struct PageText {
  std::string Text;  // UTF-8, one line
  ReportRect Bounds;
  ReportRect Clip;
  FontSpec Font;  // Font.Colour is the text's colour
  TextAlignment Alignment = TextAlignment::Left;
  std::optional<ReportColour> Background;  // none: transparent
  int Band = 0;                            // index into PageModel::Bands
  // A further line of the text element printed just before (a memo's next line): the exports
  // join it to that element's cell.
  bool Continues = false;
  std::optional<TablePlace> Place;  // none: the exports place it by where it printed
  // Printed again at the head of a later part of what it heads (a strip's headings, a
  // timetable's title over each part): the exports that join the parts leave it out.
  bool Repeated = false;
  bool operator==(const PageText&) const = default;
};

struct PageRectangle {
  ReportRect Bounds;
  ReportRect Clip;
  ReportPen Pen;
  ReportBrush Brush;
  int Band = 0;
  bool operator==(const PageRectangle&) const = default;
};

struct PageLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  ReportRect Clip;
  ReportPen Pen;
  int Band = 0;
  bool operator==(const PageLine&) const = default;
};

using PageItem = std::variant<PageText, PageRectangle, PageLine>;

// One printed band: its kind and where it stood.
struct PageBand {
  BandKind Kind = BandKind::Detail;
  int Page = 0;  // from 0
  ReportRect Bounds;
  bool operator==(const PageBand&) const = default;
};

struct Page {
  double Width = 0;
  double Height = 0;
  std::vector<PageItem> Items;
  // Texts placed in a table only (TablePlace::TableOnly): no painter draws them.
  std::vector<PageText> TableOnlyTexts;
  bool operator==(const Page&) const = default;
};

struct PageModel {
  std::vector<Page> Pages;
  std::vector<PageBand> Bands;
  bool operator==(const PageModel&) const = default;
};

}  // namespace zuriplan
