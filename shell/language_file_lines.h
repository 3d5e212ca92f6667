// The lines of one section of a language file as the language dialogs edit them: keys and
// values in UTF-8 here, Windows-1252 bytes in the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/file_result.h"

namespace zuriplan {

struct SectionLine {
  std::string Key;
  std::string Value;

  bool operator==(const SectionLine&) const = default;
};

// True when text can stand in a language file as it is: every character has a Windows-1252 form
// and none is a line break or another control character.
bool IsLanguageFileText(std::string_view utf8);

// The bytes to store for value (Windows-1252) so that reading the key gives value back: the
// reader trims blanks and strips one pair of enclosing quotes, so such a value is quoted.
std::string StoredIniValue(std::string_view value);

// Every key of section in file order with its value; nothing when the file or section is missing.
std::vector<SectionLine> ReadSectionLines(const std::filesystem::path& file,
                                          std::string_view section);

// The value of key in section, empty when the file, the section or the key is missing.
std::string ReadLineValue(const std::filesystem::path& file, std::string_view section,
                          std::string_view key);

// Writes each line with a key into section (a missing key or section is added); a line whose
// value the file already holds is left alone. The values to write are checked first: one that is
// not IsLanguageFileText refuses the whole call (EILSEQ). A failed write stops there.
FileResult WriteSectionLines(const std::filesystem::path& file, std::string_view section,
                             const std::vector<SectionLine>& lines);

}  // namespace zuriplan
