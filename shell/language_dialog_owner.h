// What the language dialogs need of the main window, which implements it: the settings and
// message texts it owns, its open language file, and the screens that follow a change.
#pragma once

#include <filesystem>
#include <string>

#include "platform/text/file_result.h"

namespace zuriplan {

class Host;
class Messages;
struct Settings;

class LanguageDialogOwner {
 public:
  virtual ~LanguageDialogOwner() = default;

  // Holds the language files.
  virtual std::filesystem::path ProgramFolder() const = 0;
  // CurrentLanguage, DayNames, TimetableHeadings and the HourTable.
  virtual Settings& LanguageSettings() = 0;
  // The messages, read from the open language file.
  virtual const Messages& LanguageTexts() const = 0;
  virtual Host& LanguageHost() = 0;

  // Opens the language file of CurrentLanguage (LanguageFilePath) again, so that the messages
  // see what the dialogs wrote, or the file of a language just chosen.
  virtual void ReopenLanguageFile() = 0;
  // TranslateForm of the main window and UpdateCaption; of the data-entry frame, when it exists,
  // with its ApplyLanguageLabels; of the current solution frame, while a solution is present,
  // with its ApplyLanguageLabels; then the message-box captions (LoadMessageBoxCaptions).
  virtual void TranslateOpenScreens() = 0;
  // The program's ConfigFile, which stores CurrentLanguage, and while data is loaded the data
  // file's own; a failure is shown to the user.
  virtual void SaveLanguageSettings() = 0;
};

// The file of CurrentLanguage (LanguageFilePath), found again at every use, since the language
// dialog changes the language.
std::filesystem::path CurrentLanguageFilePath(LanguageDialogOwner& owner);

// Tells the user that the language file could not be written, and why.
void ShowLanguageFileError(LanguageDialogOwner& owner, const FileFailure& failure);

}  // namespace zuriplan
