/*
 * Gives message texts from the language file's section, or the built-in text when there is none.
 * Both paths end in Finish, which caps the text, turns each backslash-n into a line break and
 * converts it to UTF-8.
 */
#include "model/messages.h"

#include "platform/host/host.h"
#include "platform/text/cp1252.h"
#include "platform/text/ini_file.h"

namespace zuriplan {
namespace {

// Caps and breaks a Windows-1252 text, then hands it on as UTF-8.
std::string Finish(std::string cp1252) {
  // The cap counts Windows-1252 bytes before conversion, so the UTF-8 result can be longer than
  // 499 bytes.
  if (cp1252.size() > kMessageMaxBytes) cp1252.resize(kMessageMaxBytes);
  for (std::size_t i = 0; i + 1 < cp1252.size(); ++i) {
    if (cp1252[i] == '\\' && cp1252[i + 1] == 'n') {
      cp1252[i] = ' ';
      cp1252[i + 1] = '\n';
    }
  }
  return Cp1252ToUtf8(cp1252);
}

}  // namespace

std::string Messages::BuiltinText(std::string_view builtin) {
  // The built-in text is UTF-8, so it is first brought to Windows-1252 and then takes the same cap
  // and breaks as a looked-up text.
  return Finish(Utf8ToCp1252(builtin));
}

std::string Messages::LoadMessage(std::string_view key, std::string_view builtin) const {
  if (languageFile_ != nullptr) {
    // A language file that holds the key with an empty value still gets the built-in text.
    if (auto text = languageFile_->Read(kMessageSection, key); text && !text->empty())
      return Finish(*text);
  }
  return BuiltinText(builtin);
}

void ShowOutOfMemory(Host& host, const Messages& messages, std::string_view tag) {
  std::string text = messages.LoadMessage("SMemoriaInsuf", "MEMORIA INSUFICIENTE ");
  text += tag;
  host.ShowMessage(MessageCaption::Attention, text, MessageIcon::Exclamation, MessageButtons::Ok);
}

}  // namespace zuriplan
