// The small values the report model and its page model share.
#pragma once

#include <algorithm>
#include <cstdint>

namespace zuriplan {

// Windows colour values, 0x00BBGGRR; a value with the top byte 0x80 names a system colour.
using ReportColour = std::int32_t;
inline constexpr ReportColour kReportBlack = 0x000000;
inline constexpr ReportColour kReportWhite = 0xFFFFFF;
inline constexpr ReportColour kReportSilver = 0xC0C0C0;

// Fill styles of a brush, as the colour dialog stores them.
enum FillStyle : int {
  kFillSolid = 0,
  kFillClear = 1,
  kFillHorizontal = 2,
  kFillVertical = 3,
  kFillDiagonal = 4,         // falling, "\"
  kFillInverseDiagonal = 5,  // rising, "/"
  kFillCross = 6,
  kFillDiagonalCross = 7,
};

// Numbered as the Windows pen styles they stand for.
enum class PenStyle { Solid = 0, Dotted = 2, None = 5 };
enum class TextAlignment { Left, Right, Centre };
enum class BandKind { PageHeader, Detail, SubDetail, Summary };

// A rectangle in report pixels.
struct ReportRect {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;

  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
  ReportRect Intersected(const ReportRect& other) const {
    const double left = std::max(Left, other.Left);
    const double top = std::max(Top, other.Top);
    const double right = std::min(Right(), other.Right());
    const double bottom = std::min(Bottom(), other.Bottom());
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
  }
  bool Empty() const { return Width <= 0 || Height <= 0; }
  bool operator==(const ReportRect&) const = default;
};

// Where a text stands in a table that a report prints as a grid of its own (a timetable), so that
// the table exports give it the cell it shows in: texts of one cell join into one cell, their
// lines one below the other, and a cell without texts stays blank.
struct TablePlace {
  // Texts of one table's row join into one row, on whatever page or band they printed: the
  // strips of a wide table join into whole rows.
  int Table = 0;
  int Row = 0;
  int Column = 0;  // from 0
  int Line = 0;    // the line within the cell
  // The rows of the table the cell takes from its own down: a lesson of several hours prints as
  // one block, and the exports that can merge cells make them one.
  int RowSpan = 1;
  // A text the page does not show but a merged table does: a lesson's items in an hour its block
  // reaches into but cannot merge with (a half-hour of it), so that no taken hour reads as free.
  bool TableOnly = false;
  bool operator==(const TablePlace&) const = default;
};

struct ReportPen {
  PenStyle Style = PenStyle::Solid;
  ReportColour Colour = kReportBlack;
  double Width = 1;
  bool operator==(const ReportPen&) const = default;
};

struct ReportBrush {
  ReportColour Colour = kReportWhite;
  int Style = kFillSolid;
  bool operator==(const ReportBrush&) const = default;
};

}  // namespace zuriplan
