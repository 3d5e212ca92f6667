// The texts printed on timetables as the printed-texts dialog edits them: the four headings, the
// seven day names and the 40 rows of the hour table, as UTF-8 copies that reach the settings and
// the language file only when the dialog is confirmed.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include "model/settings.h"
#include "platform/text/file_result.h"

namespace zuriplan {

class Messages;

// The widths of the fields, in Windows-1252 bytes.
inline constexpr std::size_t kPrintedWordLimit = 20;  // headings and day names
inline constexpr std::size_t kHourLabelLimit = 3;
inline constexpr std::size_t kHourTextLimit = 15;
inline constexpr std::size_t kStartTimeLimit = 5;
inline constexpr std::size_t kMinutesLimit = 3;

struct HourTexts {
  std::string Label;
  std::string Text;
  std::string StartTime;
  std::string Minutes;

  bool operator==(const HourTexts&) const = default;
};

struct PrintedTexts {
  std::array<std::string, kHeadingCount> Headings;
  std::array<std::string, kDayNameCount> DayNames;
  std::array<HourTexts, kHourRows> Hours;

  bool operator==(const PrintedTexts&) const = default;
};

// The headings and day names of the current language, each cut to its width, and the hour rows
// of the settings.
PrintedTexts LoadPrintedTexts(const Messages& messages, const Settings& settings);

// Writes the headings and day names into "Otros" of the language file, then puts every text into
// settings. A text not storable (IsLanguageFileText, EILSEQ) or wider than its field (EOVERFLOW)
// refuses the whole call; a failed write leaves settings unchanged.
FileResult ApplyPrintedTexts(const PrintedTexts& texts,
                             const std::filesystem::path& languageFilePath, Settings& settings);

}  // namespace zuriplan
