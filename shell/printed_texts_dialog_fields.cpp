/*
 * Moves the printed texts between where they are stored and the UTF-8 copies the dialog edits.
 * Headings and day names are stored as language-file messages, and the hour rows as fixed-width
 * Windows-1252 fields in the settings. Loading cuts every text to its field width. Applying first
 * checks every text, then writes the headings and day names to the language file, and only after
 * that write succeeds copies every text into the settings. A refused text or a failed write
 * returns before the settings are touched.
 */
#include "shell/printed_texts_dialog_fields.h"

#include <cerrno>
#include <optional>
#include <vector>

#include "model/messages.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "shell/language_file_lines.h"
#include "shell/language_file_texts.h"

namespace zuriplan {
namespace {

// The cut counts Windows-1252 bytes, not UTF-8 bytes, so a character that UTF-8 stores in two
// bytes counts as one and is never split. For example, "Miércoles" is 10 UTF-8 bytes but 9
// Windows-1252 bytes, so a cut to 20 keeps it whole.
std::string CutToWidth(std::string_view utf8, std::size_t width) {
  return Cp1252ToUtf8(Utf8ToCp1252(utf8).substr(0, width));
}

// Reads a settings field up to its terminator, converts it to UTF-8, then applies the dialog's
// width, whatever the field's size N.
template <std::size_t N>
std::string FieldCut(const char (&field)[N], std::size_t width) {
  return CutToWidth(Cp1252ToUtf8(FieldText(field)), width);
}

template <std::size_t N>
void StoreField(char (&field)[N], std::string_view utf8) {
  SetFieldText(field, Utf8ToCp1252(utf8));
}

// Holds a reference, not a copy, so it is valid only while the PrintedTexts given to EveryText
// lives.
struct CheckedText {
  const std::string& Text;
  std::size_t Width;
};

// The order is headings, then day names, then each hour row field by field; Refusal reports the
// first failing text in this order.
std::vector<CheckedText> EveryText(const PrintedTexts& texts) {
  std::vector<CheckedText> checked;
  for (const std::string& heading : texts.Headings) checked.push_back({heading, kPrintedWordLimit});
  for (const std::string& day : texts.DayNames) checked.push_back({day, kPrintedWordLimit});
  for (const HourTexts& hour : texts.Hours) {
    checked.push_back({hour.Label, kHourLabelLimit});
    checked.push_back({hour.Text, kHourTextLimit});
    checked.push_back({hour.StartTime, kStartTimeLimit});
    checked.push_back({hour.Minutes, kMinutesLimit});
  }
  return checked;
}

// The errno value of a text that cannot be stored: EILSEQ for a character the file cannot hold,
// EOVERFLOW for a text wider than its field; 0 when every text can.
int Refusal(const PrintedTexts& texts) {
  // The character check comes before the width check, so a text that is both unstorable and too
  // wide gives EILSEQ.
  for (const CheckedText& checked : EveryText(texts)) {
    if (!IsLanguageFileText(checked.Text)) return EILSEQ;
    if (Cp1252Length(checked.Text) > checked.Width) return EOVERFLOW;
  }
  return 0;
}

}  // namespace

// Headings and day names come from the current language's messages, each falling back to its
// built-in text; hour rows come from the settings. Every text is cut to its width, so no loaded
// text is wider than its field.
PrintedTexts LoadPrintedTexts(const Messages& messages, const Settings& settings) {
  PrintedTexts texts;
  for (std::size_t i = 0; i < texts.Headings.size(); ++i)
    texts.Headings[i] = CutToWidth(
        messages.LoadMessage(kHeadingTexts[i].Key, kHeadingTexts[i].Builtin), kPrintedWordLimit);
  for (std::size_t i = 0; i < texts.DayNames.size(); ++i)
    texts.DayNames[i] = CutToWidth(
        messages.LoadMessage(kDayNameTexts[i].Key, kDayNameTexts[i].Builtin), kPrintedWordLimit);
  for (std::size_t r = 0; r < texts.Hours.size(); ++r) {
    const HourRow& row = settings.HourTable[r];
    texts.Hours[r] = {FieldCut(row.Label, kHourLabelLimit), FieldCut(row.Text, kHourTextLimit),
                      FieldCut(row.StartTime, kStartTimeLimit),
                      FieldCut(row.Minutes, kMinutesLimit)};
  }
  return texts;
}

FileResult ApplyPrintedTexts(const PrintedTexts& texts,
                             const std::filesystem::path& languageFilePath, Settings& settings) {
  // Every text is checked before any write, so a refusal leaves both the language file and the
  // settings as they were.
  if (const int refusal = Refusal(texts); refusal != 0)
    return FileFailure{languageFilePath, refusal};
  std::vector<SectionLine> lines;
  for (std::size_t i = 0; i < texts.Headings.size(); ++i)
    lines.push_back({std::string(kHeadingTexts[i].Key), texts.Headings[i]});
  for (std::size_t i = 0; i < texts.DayNames.size(); ++i)
    lines.push_back({std::string(kDayNameTexts[i].Key), texts.DayNames[i]});
  // The file is written before the settings; a failed write returns here with the settings
  // unchanged.
  if (FileResult written = WriteSectionLines(languageFilePath, kMessageSection, lines); !written)
    return written;

  // Each text converts back to Windows-1252 and has already passed its width check.
  for (std::size_t i = 0; i < texts.Headings.size(); ++i)
    StoreField(settings.TimetableHeadings[i], texts.Headings[i]);
  for (std::size_t i = 0; i < texts.DayNames.size(); ++i)
    StoreField(settings.DayNames[i], texts.DayNames[i]);
  for (std::size_t r = 0; r < texts.Hours.size(); ++r) {
    HourRow& row = settings.HourTable[r];
    const HourTexts& hour = texts.Hours[r];
    StoreField(row.Label, hour.Label);
    StoreField(row.Text, hour.Text);
    StoreField(row.StartTime, hour.StartTime);
    StoreField(row.Minutes, hour.Minutes);
  }
  // An empty FileResult reports success.
  return {};
}

}  // namespace zuriplan
