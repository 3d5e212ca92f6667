/*
 * Two helpers over LanguageDialogOwner. One gives the current language file's path, worked out
 * from the program folder and CurrentLanguage at every call. The other shows the failure message,
 * naming the file and the system error text.
 */
#include "shell/language_dialog_owner.h"

#include "model/messages.h"
#include "model/settings.h"
#include "model/system_error_text.h"
#include "platform/host/host.h"
#include "shell/language_file.h"

namespace zuriplan {

std::filesystem::path CurrentLanguageFilePath(LanguageDialogOwner& owner) {
  return LanguageFilePath(owner.ProgramFolder(), owner.LanguageSettings().CurrentLanguage);
}

void ShowLanguageFileError(LanguageDialogOwner& owner, const FileFailure& failure) {
  const std::string text = owner.LanguageTexts().FormatMessage(
      "SNoGrabaIdioma", "No se pudo guardar el archivo de idioma: %s",
      failure.File.string() + ": " + SystemErrorText(owner.LanguageTexts(), failure.ErrorNumber));
  owner.LanguageHost().ShowMessage(MessageCaption::Attention, text, MessageIcon::Stop,
                                   MessageButtons::Ok);
}

}  // namespace zuriplan
