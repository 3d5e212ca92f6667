/*
 * Turns an errno value into words from the language file, and builds the cannot-save message from
 * those words.
 */
#include "model/system_error_text.h"

#include "model/messages.h"
#include "platform/text/system_reason.h"

namespace zuriplan {

std::string SystemErrorText(const Messages& texts, int errorNumber) {
  // SystemReasonText supplies each key and its built-in text, and every lookup goes through the
  // language file.
  return SystemReasonText(errorNumber, [&texts](std::string_view key, std::string_view builtin) {
    return texts.LoadMessage(key, builtin);
  });
}

std::string CannotSaveText(const Messages& texts, const std::string& file, int errorNumber) {
  return texts.FormatMessage("SNoGrabaArchivo", "No se ha podido guardar el archivo %s: %s.", file,
                             SystemErrorText(texts, errorNumber));
}

}  // namespace zuriplan
