/*
 * Moves the lines of one section between UTF-8 in the program and Windows-1252 bytes in the file,
 * through IniFile. IsLanguageFileText decides which texts may be written, and StoredIniValue
 * quotes values whose blanks or quotes a reader would strip. Every read loads the file afresh.
 * WriteSectionLines checks all changed values before it writes any of them.
 */
#include "shell/language_file_lines.h"

#include <cerrno>

#include "platform/text/cp1252.h"
#include "platform/text/ini_file.h"

namespace zuriplan {
namespace {

// Covers the C0 range, including tab, CR and LF, and 0x7F to 0x9F.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool LosesEnds(std::string_view value) {
  if (value.empty()) return false;
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  // A value needs at least two characters to count as enclosed: a single '"' is left as it is,
  // while 'abc' with its quotes is wrapped again as "'abc'".
  const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                      value.back() == value.front();
  return blank(value.front()) || blank(value.back()) || quoted;
}

}  // namespace

bool IsLanguageFileText(std::string_view utf8) {
  if (!HasCp1252Form(utf8)) return false;
  // Each converted byte is judged by its code point, not its raw value, so a Windows-1252 letter
  // stored in the 0x80 to 0x9F bytes passes.
  for (const char byte : Utf8ToCp1252(utf8))
    if (IsControl(Cp1252CodePoint(byte))) return false;
  return true;
}

std::string StoredIniValue(std::string_view value) {
  // " a" is stored as "\" a\"", which the reader's quote stripping turns back into " a".
  if (!LosesEnds(value)) return std::string(value);
  return "\"" + std::string(value) + "\"";
}

std::vector<SectionLine> ReadSectionLines(const std::filesystem::path& file,
                                          std::string_view section) {
  const IniFile ini = IniFile::Load(file);
  std::vector<SectionLine> lines;
  for (std::string& key : ini.Keys(section)) {
    std::string value = Cp1252ToUtf8(ini.ReadString(section, key, ""));
    lines.push_back({Cp1252ToUtf8(key), std::move(value)});
  }
  return lines;
}

std::string ReadLineValue(const std::filesystem::path& file, std::string_view section,
                          std::string_view key) {
  return Cp1252ToUtf8(IniFile::Load(file).ReadString(section, Utf8ToCp1252(key), ""));
}

FileResult WriteSectionLines(const std::filesystem::path& file, std::string_view section,
                             const std::vector<SectionLine>& lines) {
  IniFile ini = IniFile::Load(file);
  const std::string sectionBytes = Utf8ToCp1252(section);
  std::vector<const SectionLine*> changed;
  for (const SectionLine& line : lines) {
    // Lines with an empty key are skipped. So are lines whose bytes already equal the file's
    // value, so unchanged lines are never rewritten.
    if (line.Key.empty() ||
        ini.Read(sectionBytes, Utf8ToCp1252(line.Key)) == Utf8ToCp1252(line.Value))
      continue;
    // Only changed values are checked, so a stored value that would fail does not block the call.
    // Because the check comes before any write, a refusal leaves the file untouched.
    if (!IsLanguageFileText(line.Value)) return FileFailure{file, EILSEQ};
    changed.push_back(&line);
  }
  for (const SectionLine* line : changed) {
    const std::string value = StoredIniValue(Utf8ToCp1252(line->Value));
    // Lines written before a failed write stay written; the failure is returned as it is.
    if (FileResult written = ini.Write(sectionBytes, Utf8ToCp1252(line->Key), value); !written)
      return written;
  }
  return {};
}

}  // namespace zuriplan
