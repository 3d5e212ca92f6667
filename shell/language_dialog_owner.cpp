#include "shell/language_dialog_owner.h"

#include "model/messages.h"
#include "model/settings.h"
#include "platform/host/host.h"
#include "shell/language_file.h"

namespace zuriplan {

std::filesystem::path CurrentLanguageFilePath(LanguageDialogOwner& owner) {
  return LanguageFilePath(owner.ProgramFolder(), owner.LanguageSettings().CurrentLanguage);
}

void ShowLanguageFileError(LanguageDialogOwner& owner, const std::string& error) {
  const std::string text = owner.LanguageTexts().FormatMessage(
      "SNoGrabaIdioma", "No se pudo guardar el archivo de idioma: %s", error);
  owner.LanguageHost().ShowMessage(MessageCaption::Attention, text, MessageIcon::Stop,
                                   MessageButtons::Ok);
}

}  // namespace zuriplan
