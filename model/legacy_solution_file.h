// The solution files of older versions, kept beside the data file: the legacy solution file (the
// data file's name, an extension "R" and two more characters) with the sessions and the solution
// comment, and its cell-text file (the extension's "R" made "T"). Both are only read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "model/data_file_context.h"

namespace zuriplan {

// The cell-text file of a legacy solution file: the first letter of its extension "R" becomes
// "T" (and "S" becomes "L"), in the case it had; an existing file whose name differs only in
// case is found. Nothing when there is no such file.
std::optional<std::filesystem::path> FindLegacyCellTextFile(const std::string& solutionPath);

// Reads the legacy solution file at path, and its cell-text file when there is one, as the
// solution of the data set. Both files are read and checked whole first: one that cannot be read
// gives "SImposibleAbrir", a solution letter outside "4".."G", a cell-text letter above "G",
// a negative count or a file cut short give "SArchivNoComp", a highest session index of 12000 or
// more "SArchivNoCabe", and the solution is left as it was. Otherwise the solution is emptied,
// the connections rebuilt while pending, and the sessions, the solution comment and the cell
// texts (at most 3000) read, with their texts converted from code page 850 below "B"; the
// sessions are settled as every reader settles them and TablaTextosCelda is filled. Returns 1
// when the solution was read.
[[nodiscard]] int ReadLegacySolutionFile(DataFileContext& context, const std::string& path);

}  // namespace zuriplan
