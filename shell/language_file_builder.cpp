/*
 * Builds the bytes of a whole language file in two passes. The first pass checks every section
 * name, key and value and merges the sections, so a refusal returns nothing before any byte is
 * built. The second pass writes each "[Name]" block with its key=value lines in Windows-1252, with
 * CR LF line ends and a blank line between blocks.
 */
#include "shell/language_file_builder.h"

#include "platform/text/ascii_case.h"
#include "platform/text/cp1252.h"

namespace zuriplan {
namespace {

// Refuses an empty name, any '=', '[' or ']', a leading ';' and a leading or trailing space, each
// of which would change how the line reads back in an INI file.
bool IsStorableName(std::string_view name) {
  return !name.empty() && IsLanguageFileText(name) && name.find_first_of("=[]") == name.npos &&
         name.front() != ';' && name.front() != ' ' && name.back() != ' ';
}

// Matching ignores case, so "[OTROS]" joins an earlier "[Otros]" under the first spelling. The
// reference is only good until the next call, because emplace_back may move the vector's blocks.
LanguageSection& SectionNamed(std::vector<LanguageSection>& merged, const std::string& name) {
  for (LanguageSection& section : merged)
    if (EqualsNoCase(section.Name, name)) return section;
  return merged.emplace_back(LanguageSection{name, {}});
}

// The first key wins; a later one that equals it, ignoring case, is dropped. Each call scans the
// whole section.
void AddLine(LanguageSection& section, const SectionLine& line) {
  for (const SectionLine& present : section.Lines)
    if (EqualsNoCase(present.Key, line.Key)) return;
  section.Lines.push_back(line);
}

}  // namespace

std::optional<std::string> LanguageFileBytes(const std::vector<LanguageSection>& sections,
                                             std::string& error) {
  std::vector<LanguageSection> merged;
  for (const LanguageSection& section : sections) {
    if (!IsStorableName(section.Name)) {
      error = "the section name \"" + section.Name + "\" cannot be stored";
      return std::nullopt;
    }
    LanguageSection& target = SectionNamed(merged, section.Name);
    for (const SectionLine& line : section.Lines) {
      if (!IsStorableName(line.Key) || !IsLanguageFileText(line.Value)) {
        error = "the line \"" + line.Key + "\" of [" + section.Name + "] cannot be stored";
        return std::nullopt;
      }
      AddLine(target, line);
    }
  }

  std::string bytes;
  for (const LanguageSection& section : merged) {
    // The separator comes before every block but the first, giving one blank line between blocks.
    if (!bytes.empty()) bytes += "\r\n";
    bytes += "[" + Utf8ToCp1252(section.Name) + "]\r\n";
    for (const SectionLine& line : section.Lines)
      bytes += Utf8ToCp1252(line.Key) + "=" + StoredIniValue(Utf8ToCp1252(line.Value)) + "\r\n";
  }
  return bytes;
}

}  // namespace zuriplan
