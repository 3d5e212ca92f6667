/*
 * Reads and edits INI files kept as a list of lines. Load splits the bytes into lines, and
 * BuildIndex makes an ASCII case-insensitive index of the sections and their keys, which serves
 * every read. Each change rereads the file from disk, edits those lines and writes them back
 * atomically with CRLF endings. It then replaces the cached lines and rebuilds the index. A key
 * found more than once gives its first value, both in the index and when a line is edited.
 */
#include "platform/text/ini_file.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/text/ascii_case.h"
#include "platform/text/atomic_file.h"

namespace zuriplan {
namespace fs = std::filesystem;

namespace {

enum class LineKind { Other, Section, Key };  // Other: blank, comment, or a line without "="

struct ParsedLine {
  LineKind kind = LineKind::Other;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // trimmed, without enclosing quotes
};

// Only spaces and tabs are trimmed: "  a b \t" gives "a b"; a blank line gives an empty view.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Both ends must hold the same quote mark, and one lone quote character is left as it is: "\"a
// b\"" gives a b.
std::string_view Unquote(std::string_view value) {
  const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                      value.back() == value.front();
  return quoted ? value.substr(1, value.size() - 2) : value;
}

ParsedLine ParseLine(std::string_view line) {
  const std::string_view text = Trim(line);
  if (text.empty() || text.front() == ';') return {};
  // Without "]", find gives npos, and npos - 1 makes substr take the rest: "[Main" names Main.
  // Text after "]" is ignored.
  if (text.front() == '[') return {LineKind::Section, Trim(text.substr(1, text.find(']') - 1)), {}};
  // The first "=" splits the line, so "a=b=c" has key a and value b=c.
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view key = Trim(text.substr(0, equals));
  if (key.empty()) return {};
  return {LineKind::Key, key, Unquote(Trim(text.substr(equals + 1)))};
}

// Calls visit(index, parsed) for every key line inside every section named section, in file
// order, until visit returns true.
template <class Visit>
void VisitKeys(const std::vector<std::string>& lines, std::string_view section, Visit visit) {
  // Key lines before the first heading belong to no section and are never visited.
  bool inSection = false;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const ParsedLine parsed = ParseLine(lines[index]);
    // A section that is headed again later is visited again, so repeated sections act as one.
    if (parsed.kind == LineKind::Section) inSection = EqualsNoCase(parsed.name, section);
    if (inSection && parsed.kind == LineKind::Key && visit(index, parsed)) return;
  }
}

std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, std::string_view section,
                                   std::string_view key) {
  std::optional<std::size_t> found;
  // Returning true stops the walk at the first match in file order.
  VisitKeys(lines, section, [&](std::size_t index, const ParsedLine& parsed) {
    if (EqualsNoCase(parsed.name, key)) found = index;
    return found.has_value();
  });
  return found;
}

// Where a new key of section goes: after the last key of its first occurrence, or right after
// its heading when it has none. Nothing when the section is missing.
std::optional<std::size_t> NewKeyPosition(const std::vector<std::string>& lines,
                                          std::string_view section) {
  // For lines "[A]", "x=1", "", "[B]" and section A, this gives 2, after x=1; blank lines do not
  // move it.
  std::optional<std::size_t> position;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const ParsedLine parsed = ParseLine(lines[index]);
    if (parsed.kind == LineKind::Section) {
      if (position) break;
      if (EqualsNoCase(parsed.name, section)) position = index + 1;
    } else if (position && parsed.kind == LineKind::Key) {
      position = index + 1;
    }
  }
  return position;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    // With no "\n" left, find gives npos and end becomes the rest of the bytes.
    const std::size_t end = std::min(bytes.find('\n'), bytes.size());
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    // A last line without a break is kept; "a\n\n" gives "a" and "", and a final "\n" adds no
    // empty line.
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  // Every line ends in CRLF, the last one too, so "a\nb" is saved as "a\r\nb\r\n".
  for (const std::string& line : lines) bytes.append(line).append("\r\n");
  return bytes;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

// A section and a key the file keeps as they are named: a section holds neither "]" nor a line
// break, a key starts with neither "[" nor ";" and holds neither "=" nor a line break, and
// neither is empty.
bool IsKeptName(std::string_view section, std::string_view key) {
  if (section.empty() || section.find(']') != section.npos || HasLineBreak(section)) return false;
  if (key.empty() || key.front() == '[' || key.front() == ';') return false;
  return key.find('=') == key.npos && !HasLineBreak(key);
}

}  // namespace

IniFile::IniFile(fs::path path, std::vector<std::string> lines, bool loaded)
    : path_(std::move(path)), lines_(std::move(lines)), loaded_(loaded) {
  BuildIndex();
}

// A repeated heading reuses its slot through sectionAt_, and try_emplace keeps a key's first value
// and first spelling. This matches FindKey's first match, so a read sees the line a write edits.
// current is set again after each push_back, so growth of sections_ cannot leave it pointing at
// old storage.
void IniFile::BuildIndex() {
  sections_.clear();
  sectionAt_.clear();
  SectionIndex* current = nullptr;
  for (const std::string& line : lines_) {
    const ParsedLine parsed = ParseLine(line);
    if (parsed.kind == LineKind::Section) {
      const auto [at, added] = sectionAt_.try_emplace(AsciiUpper(parsed.name), sections_.size());
      if (added) sections_.push_back({std::string(parsed.name), {}, {}});
      current = &sections_[at->second];
    } else if (parsed.kind == LineKind::Key && current != nullptr) {
      if (current->Values.try_emplace(AsciiUpper(parsed.name), parsed.value).second)
        current->Keys.emplace_back(parsed.name);
    }
  }
}

// The pointer stays good only until the next BuildIndex.
const IniFile::SectionIndex* IniFile::FindSection(std::string_view section) const {
  const auto at = sectionAt_.find(AsciiUpper(section));
  return at == sectionAt_.end() ? nullptr : &sections_[at->second];
}

IniFile IniFile::Load(const fs::path& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  // A missing or unreadable file gives an empty file with loaded false; the reason is dropped.
  return IniFile(path, bytes ? SplitLines(*bytes) : std::vector<std::string>{}, bytes.has_value());
}

std::optional<std::string> IniFile::Read(std::string_view section, std::string_view key) const {
  const SectionIndex* found = FindSection(section);
  if (found == nullptr) return std::nullopt;
  const auto value = found->Values.find(AsciiUpper(key));
  if (value == found->Values.end()) return std::nullopt;
  return value->second;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  std::optional<std::string> value = Read(section, key);
  return value ? std::move(*value) : std::string(fallback);
}

std::vector<std::string> IniFile::Sections() const {
  std::vector<std::string> sections;
  sections.reserve(sections_.size());
  for (const SectionIndex& section : sections_) sections.push_back(section.Name);
  return sections;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
  const SectionIndex* found = FindSection(section);
  return found == nullptr ? std::vector<std::string>{} : found->Keys;
}

// Starts from the file on disk rather than lines_, so lines written by others since the load are
// kept. A failed read returns that failure and leaves the cache alone. An error from exists counts
// as no file, which the write then creates.
template <class Change>
FileResult IniFile::Update(Change change) {
  std::vector<std::string> lines;
  std::error_code ignored;
  const bool exists = fs::exists(path_, ignored);
  if (exists) {
    FileFailure failure;
    const std::optional<std::string> bytes = ReadWholeFile(path_, kMaxWholeFileBytes, &failure);
    if (!bytes) return failure;
    lines = SplitLines(*bytes);
  }
  const bool changed = change(lines);
  // On a failed write, lines_ and the index keep their previous state.
  if (changed)
    if (FileResult written = WriteFileAtomically(path_, JoinLines(lines)); !written) return written;
  lines_ = std::move(lines);
  // When change gives false, nothing is written, but the cache still takes in what is on disk.
  loaded_ = exists || changed;
  BuildIndex();
  return {};
}

FileResult IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
  // Names or a value that would parse as another line are refused with EILSEQ before the disk is
  // touched. Reads trim and unquote, so writing "\"x\"" reads back as x.
  if (!IsKeptName(section, key) || HasLineBreak(value)) return FileFailure{path_, EILSEQ};

  const std::string keyLine = std::string(key) + "=" + std::string(value);
  return Update([&](std::vector<std::string>& lines) {
    if (const std::optional<std::size_t> index = FindKey(lines, section, key)) {
      // The file's spelling of the key stays.
      lines[*index] = std::string(ParseLine(lines[*index]).name) + "=" + std::string(value);
    } else if (const std::optional<std::size_t> position = NewKeyPosition(lines, section)) {
      // The key goes after the last key of the section's first occurrence.
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*position), keyLine);
    } else {
      // A new section is added at the end, after one blank line unless the file is empty or
      // already ends in a blank line.
      if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
      lines.push_back("[" + std::string(section) + "]");
      lines.push_back(keyLine);
    }
    // Always true, so the file is written even when the value is unchanged.
    return true;
  });
}

FileResult IniFile::EraseKey(std::string_view section, std::string_view key) {
  if (!IsKeptName(section, key)) return FileFailure{path_, EILSEQ};

  return Update([&](std::vector<std::string>& lines) {
    bool erased = false;
    // FindKey starts over after each erase, so every occurrence in every repeat of the section
    // goes.
    while (const std::optional<std::size_t> index = FindKey(lines, section, key)) {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*index));
      erased = true;
    }
    // With nothing erased, nothing is written.
    return erased;
  });
}

}  // namespace zuriplan
