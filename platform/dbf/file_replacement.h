// New files written beside the ones they replace and renamed into place together: a table and
// its index and memo files are always the old set or the new one, never a mix, and a partner's
// file keeps its owner's permissions.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace zuriplan::dbf {

class FileReplacement {
 public:
  FileReplacement() = default;
  // Removes every new file not put in place.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // The file at scratch, in target's folder and written already, is to replace target. It takes
  // target's mode now, and its owner and group where the process may; a new target keeps the
  // mode it was made with. Throws DbfError (CannotWrite) when the mode cannot be set.
  void Add(std::filesystem::path scratch, std::filesystem::path target);

  // Writes bytes to a new file beside target and adds it. Throws DbfError (CannotWrite).
  void Write(const std::filesystem::path& target, std::string_view bytes);

  // Renames every new file over its target in the order they were added: a table's companions
  // first, the table last. Every original is first kept under a second name; should a rename
  // fail, those already renamed are put back from the kept originals (a target that had none is
  // removed) and DbfError (CannotWrite) names the file, so that every target is as it was.
  void Commit();

 private:
  struct Pending {
    std::filesystem::path Scratch;
    std::filesystem::path Target;
  };
  std::vector<Pending> pending_;
};

// A name in the folder that no file has: base, then base with a number, each with extension.
std::filesystem::path FreeName(const std::filesystem::path& folder, std::string_view base,
                               std::string_view extension);

}  // namespace zuriplan::dbf
