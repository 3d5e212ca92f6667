/*
 * Moves day names and hour texts between a partner table and the settings. ReadDayHourTexts walks
 * the rows into Settings.DayNames and HourTable. WriteDayHourTexts goes the other way, updating
 * every row that matches a day and hour, or appending one when none does. Both map hour h to
 * hour-table row (h - 1) × Step(), so the table is indexed by cells while hours step over them.
 */
#include "exchange/day_hour_texts.h"

#include <cmath>
#include <cstring>

#include "exchange/end_time.h"
#include "exchange/partner_cursor.h"
#include "model/settings.h"
#include "model/timetable_model.h"

namespace zuriplan {

namespace {

// A whole number of 0 or more written in text; nothing for any other text.
std::optional<int> WholeNumber(const std::string& text) {
  // "3" gives 3, while "2.5", "-1" and "abc" give nothing.
  const std::optional<double> number = dbf::TextToNumber(text);
  // The range first: a cast of a number beyond long is undefined.
  if (!number || !(*number >= 0 && *number <= 1e6) || *number != std::floor(*number))
    return std::nullopt;
  return static_cast<int>(*number);
}

template <std::size_t N>
void SetText(char (&field)[N], const std::string& text) {
  // At most N - 1 characters are copied and the rest is zeroed, so the field always ends in a
  // zero. With N 10, a 15-character text keeps 9.
  const std::size_t length = std::min(text.size(), N - 1);
  std::memcpy(field, text.data(), length);
  std::memset(field + length, 0, N - length);
}

// A text into a field that may be a number field: a text that is no number goes in blank.
void SetTextOrBlank(dbf::Table& table, const char* field, const std::string& text) {
  dbf::Field target = table.FieldByName(field);
  // A numeric field takes only text that reads as a number. A text field takes any text as it
  // stands.
  if (dbf::IsNumeric(target.Def().Type) && !dbf::TextToNumber(text)) {
    target.Clear();
  } else {
    target.SetString(text);
  }
}

}  // namespace

void ReadDayHourTexts(dbf::Table& table, const GeneralParameters& parameters, Settings& settings) {
  const int step = parameters.Step();
  const bool hasPrintedText = table.FindField("TEXTOHOR").has_value();
  for (table.First(); !table.Eof(); table.Next()) {
    const std::string dayText = Trimmed(FieldText(table, "DIA"));
    const std::optional<int> day = WholeNumber(dayText);
    if (!dayText.empty() && !day) continue;
    const std::string dayName = FieldText(table, "TEXTODIA");
    if (day && *day >= 1 && *day <= kDayNameCount && !dayName.empty())
      SetText(settings.DayNames[*day - 1], dayName);

    const std::optional<int> hour = WholeNumber(Trimmed(FieldText(table, "HORA")));
    if (!hour || *hour < 1) continue;
    // With a step of 2, HORA "3" gives row 4. If CellsPerDay() is 8, HORA "5" gives row 8 and is
    // passed over.
    const int row = (*hour - 1) * step;
    if (row >= parameters.CellsPerDay() || row >= kHourRows) continue;
    HourRow& target = settings.HourTable[static_cast<std::size_t>(row)];
    // Without a TEXTOHOR field the printed text reads as empty, so the hour row's text stays
    // unchanged.
    const std::string printed = hasPrintedText ? FieldText(table, "TEXTOHOR") : std::string();
    const std::string start = FieldText(table, "HORADESDE");
    const std::string minutes = FieldText(table, "MINUTOS");
    if (!printed.empty()) SetText(target.Text, printed);
    if (!start.empty()) SetText(target.StartTime, start);
    if (!minutes.empty()) SetText(target.Minutes, minutes);
  }
}

void WriteDayHourTexts(dbf::Table& table, const GeneralParameters& parameters,
                       const Settings& settings) {
  const int step = parameters.Step();
  const bool hasPrintedText = table.FindField("TEXTOHOR").has_value();
  // Both DaysPerWeek and kDayNameCount bound the loop, so DayNames is never indexed past its end.
  for (int d = 0; d < parameters.DaysPerWeek && d < kDayNameCount; ++d) {
    const std::string day = std::to_string(d + 1);
    const std::string dayName = settings.DayNames[d];
    for (int l = 0; l < parameters.CellsPerDay() && l < kHourRows; l += step) {
      const HourRow& row = settings.HourTable[static_cast<std::size_t>(l)];
      // With a step of 2, row l 4 is hour "3". This inverts the mapping used when reading.
      const std::string hour = std::to_string(l / step + 1);
      const std::string start = row.StartTime;
      const std::string minutes = row.Minutes;
      // The end is worked out once per hour. When EndTime gives nothing, HORAHASTA is left as it
      // was.
      const std::optional<std::string> end = EndTime(start, minutes);
      bool matched = false;
      // The scan restarts from the first row for each day and hour, and every matching row is
      // updated, not just the first.
      for (table.First(); !table.Eof(); table.Next()) {
        if (Trimmed(FieldText(table, "DIA")) != day || Trimmed(FieldText(table, "HORA")) != hour)
          continue;
        matched = true;
        table.Edit();
        table.FieldByName("TEXTODIA").SetString(dayName);
        if (hasPrintedText) table.FieldByName("TEXTOHOR").SetString(row.Text);
        table.FieldByName("HORADESDE").SetString(PaddedTime(start));
        if (end) table.FieldByName("HORAHASTA").SetString(PaddedTime(*end));
        SetTextOrBlank(table, "MINUTOS", minutes);
        dbf::RequireAccepted(table.Post(), table);
      }
      if (matched) continue;
      dbf::RequireAccepted(table.Append(), table);
      SetTextOrBlank(table, "DIA", day);
      SetTextOrBlank(table, "HORA", hour);
      // The day text is followed by the hour text, so day 2 and hour 3 give "23".
      SetTextOrBlank(table, "DIHO", day + hour);
      table.FieldByName("TEXTODIA").SetString(dayName);
      table.FieldByName("HORADESDE").SetString(start);
      if (end) table.FieldByName("HORAHASTA").SetString(*end);
      SetTextOrBlank(table, "MINUTOS", minutes);
      dbf::RequireAccepted(table.Post(), table);
    }
  }
}

}  // namespace zuriplan
