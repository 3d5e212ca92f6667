// INI files read and written as Windows profile strings are: "[section]" lines open sections,
// "key=value" lines follow, names compare without ASCII case, the first occurrence wins. Values
// are the file's own bytes (Windows-1252), never converted here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/file_result.h"

namespace zuriplan {

class IniFile {
 public:
  // A missing or unreadable file gives an empty IniFile bound to path; a write creates it.
  static IniFile Load(const std::filesystem::path& path);

  bool Loaded() const { return loaded_; }  // the file existed when loaded, or was written since
  const std::filesystem::path& Path() const { return path_; }

  // The value of key in section, blanks around it trimmed and one pair of enclosing quotes
  // ("..." or '...') removed.
  std::optional<std::string> Read(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;

  // Section names in file order, each once, spelt as first seen.
  std::vector<std::string> Sections() const;
  // The keys of section in file order, each once, spelt as first seen.
  std::vector<std::string> Keys(std::string_view section) const;

  // Sets key in section, adding either when missing and keeping every other line of the file as
  // it stands, then writes the whole file through WriteFileAtomically. The file is read again
  // first, so that another reader's write since Load is kept. A name or a value the file cannot
  // hold as given (EILSEQ), or a failed read or write, changes neither the file nor this object.
  FileResult Write(std::string_view section, std::string_view key, std::string_view value);
  // Removes every line of key in section; nothing is written when there is none.
  FileResult EraseKey(std::string_view section, std::string_view key);

 private:
  IniFile(std::filesystem::path path, std::vector<std::string> lines, bool loaded);

  // Rebuilds lines_ from the file on disk, then saves them edited by change; all or nothing.
  template <class Change>
  FileResult Update(Change change);

  // Every section of lines_ parsed once, so that a look-up costs no pass over the file.
  struct SectionIndex {
    std::string Name;                                     // spelt as first seen
    std::vector<std::string> Keys;                        // in file order, spelt as first seen
    std::unordered_map<std::string, std::string> Values;  // by upper-case key, first wins
  };
  void BuildIndex();
  const SectionIndex* FindSection(std::string_view section) const;

  std::filesystem::path path_;
  std::vector<std::string> lines_;  // without their line ends
  bool loaded_ = false;
  std::vector<SectionIndex> sections_;                      // in file order
  std::unordered_map<std::string, std::size_t> sectionAt_;  // by upper-case name
};

}  // namespace zuriplan
