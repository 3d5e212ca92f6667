// Message texts looked up by key in the section "Otros" of the language file, with the built-in
// Spanish text as default. Texts returned here are UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/message_format.h"

namespace zuriplan {

class IniFile;
class Host;

inline constexpr std::string_view kMessageSection = "Otros";
inline constexpr std::size_t kMessageMaxBytes = 499;  // visible cap of a looked-up text

// A key with its built-in text, kept as data where other places give the key another text (the
// language file then ships it empty, and each look-up falls back to its own).
struct MessageKey {
  std::string_view Key;
  std::string_view Builtin;
};

class Messages {
 public:
  // The open language file, or null when none is open. Not owned.
  void SetLanguageFile(const IniFile* languageFile) { languageFile_ = languageFile; }
  const IniFile* LanguageFile() const { return languageFile_; }

  // The text of key, or builtin when the key is missing or empty; at most 499 Windows-1252
  // bytes, and each backslash-n pair becomes a blank and a line feed, so the length stays.
  std::string LoadMessage(std::string_view key, std::string_view builtin) const;
  std::string LoadMessage(const MessageKey& key) const { return LoadMessage(key.Key, key.Builtin); }

  // The looked-up text used as a format for args, but only when its conversions match those
  // of builtin: a language file never decides how the arguments are read.
  template <class... A>
  std::string FormatMessage(std::string_view key, std::string_view builtin,
                            const A&... args) const {
    return FormatChecked(LoadMessage(key, builtin), BuiltinText(builtin), args...);
  }

 private:
  static std::string BuiltinText(std::string_view builtin);
  const IniFile* languageFile_ = nullptr;
};

// "MEMORIA INSUFICIENTE " followed by the tag naming the place that failed, as an error box.
void ShowOutOfMemory(Host& host, const Messages& messages, std::string_view tag);

}  // namespace zuriplan
