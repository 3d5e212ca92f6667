/*
 * Loads through Messages the texts that are used in groups, each with its built-in text as the
 * fallback. The captions are returned as UTF-8 strings, while the day names and headings are
 * converted to Windows-1252 and set into Settings' fixed character fields.
 */
#include "shell/language_file_texts.h"

#include "model/messages.h"
#include "model/settings.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// N ties the array of texts to the array of fields at compile time, 7 for the day names and 4 for
// the headings, so a size that differs does not compile.
template <std::size_t N>
void LoadWords(const Messages& messages, const std::array<MessageText, N>& texts,
               char (&fields)[N][kPrintedWordSize]) {
  for (std::size_t i = 0; i < N; ++i)
    SetFieldText(fields[i], Utf8ToCp1252(messages.LoadMessage(texts[i].Key, texts[i].Builtin)));
}

}  // namespace

// Index i follows kMessageBoxCaptionTexts: error, question, notice.
std::array<std::string, 3> LoadMessageBoxCaptions(const Messages& messages) {
  std::array<std::string, 3> captions;
  for (std::size_t i = 0; i < captions.size(); ++i)
    captions[i] =
        messages.LoadMessage(kMessageBoxCaptionTexts[i].Key, kMessageBoxCaptionTexts[i].Builtin);
  return captions;
}

void LoadDayNames(const Messages& messages, Settings& settings) {
  LoadWords(messages, kDayNameTexts, settings.DayNames);
}

void LoadTimetableHeadings(const Messages& messages, Settings& settings) {
  LoadWords(messages, kHeadingTexts, settings.TimetableHeadings);
}

}  // namespace zuriplan
