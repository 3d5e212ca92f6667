/*
 * Builds the preference summary for one button press. The four typed patterns are cut and trimmed,
 * CountAvailability fills a table of tallies for the chosen kind, and the tallies and heading
 * texts are written into one flat row-major vector of UTF-8 strings. The view and the report both
 * read that vector.
 */
#include "dataentry/pref_summary.h"

#include <algorithm>
#include <memory>

#include "model/availability_grid.h"
#include "model/availability_statistics.h"
#include "model/messages.h"
#include "model/text_helpers.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/text/message_format.h"

namespace zuriplan {
namespace {

// The initializer list lives until the end of the full expression, so the span over it stays valid
// for the whole FormatPrintf call.
std::string Formatted(std::string_view format, std::initializer_list<FormatArg> args) {
  return FormatPrintf(format, std::span<const FormatArg>(args.begin(), args.size()));
}

}  // namespace

// The text is converted before cutting, so the 4 are Windows-1252 characters; trimming comes after
// the cut, so " AB CD" becomes " AB " and then "AB".
std::string SummaryPattern(const std::string& typed) {
  std::string pattern = Utf8ToCp1252(typed).substr(0, 4);
  TrimRight(pattern);
  TrimLeft(pattern);
  return pattern;
}

PrefSummaryGrid BuildPrefSummary(const TimetableModel& model, Host& host, const Messages& messages,
                                 const Settings& settings, const PrefSummaryPatterns& patterns,
                                 int tag) {
  const WeekShape shape = ShapeOf(model);
  const int days = shape.Days;
  // Each hour holds two half-hour cells, so 16 cells per day give 8 hour rows.
  const int hours = shape.CellsPerDay / 2;
  const std::string subject = SummaryPattern(patterns.Subject);
  const std::string group = SummaryPattern(patterns.Group);
  const std::string teacher = SummaryPattern(patterns.Teacher);
  const std::string room = SummaryPattern(patterns.Room);
  // A tag out of range counts as the nearest end, so 0 acts as 1 and 9 as 4; 1 to 4 become source
  // 0 to 3.
  const auto source = static_cast<AvailabilitySource>(std::clamp(tag, 1, 4) - 1);
  // Allocated for one press only.
  const auto totals = std::make_unique<AvailabilityTotals>();
  CountAvailability(model, host, messages, {subject, group, teacher, room}, source, *totals);

  PrefSummaryGrid grid;
  // With 8 hours and 5 days the grid has 11 rows and 11 columns.
  grid.Rows = hours + kPrefSummaryHeadingRows;
  grid.Columns = 2 * days + 1;
  // Every cell starts empty, so any cell not written below stays "", such as row 0 over the hour
  // column and over each second half.
  grid.Cells.assign(static_cast<std::size_t>(grid.Rows * grid.Columns), std::string());
  grid.SecondHalvesShown = model.Parameters.HalfHourMode != 0;
  auto cell = [&grid](int row, int column) -> std::string& {
    return grid.Cells[static_cast<std::size_t>(row * grid.Columns + column)];
  };
  cell(1, 0) = messages.LoadMessage("SHora", "Hora");
  for (int day = 0; day < days; ++day) {
    // Day d's name sits over column 2d+1; FieldText cuts the fixed-size name field.
    cell(0, 2 * day + 1) =
        Cp1252ToUtf8(FieldText(settings.DayNames[day], sizeof settings.DayNames[day]));
    if (grid.SecondHalvesShown) {
      cell(1, 2 * day + 1) = "1ª/2";
      cell(1, 2 * day + 2) = "2ª/2";
    }
    cell(2, 2 * day + 1) = cell(2, 2 * day + 2) = ".p/xz";
  }
  for (int hour = 0; hour < hours; ++hour) {
    const int row = hour + kPrefSummaryHeadingRows;
    cell(row, 0) = Formatted("%2d", {static_cast<long long>(hour + 1)});
    for (int day = 0; day < days; ++day) {
      // The tallies are read day by day, so day 2, hour 3 with 8 hours is entry 19.
      const AvailabilityTally& tally = (*totals)[static_cast<std::size_t>(day * hours + hour)];
      cell(row, 2 * day + 1) = Formatted("%d/%d", {static_cast<long long>(tally.UsableFirst),
                                                   static_cast<long long>(tally.ForbiddenFirst)});
      cell(row, 2 * day + 2) = Formatted("%d/%d", {static_cast<long long>(tally.UsableSecond),
                                                   static_cast<long long>(tally.ForbiddenSecond)});
    }
  }
  // The second halves are filled even without half hours; only SecondHalvesShown tells the view to
  // hide them.
  return grid;
}

}  // namespace zuriplan
