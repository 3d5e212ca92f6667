// Opening a DataFile: the whole file is read and checked first, and only a file that can be read
// is applied to the model, so that a refused file leaves the model, CurrentDataPath and the
// settings as they were. Format letters above "G" are read here ("H" differs only in its cell
// texts); older letters go to the context's legacy reader, and without one they are refused.
#pragma once

#include <optional>
#include <string>

#include "model/data_file_context.h"
#include "model/data_file_format.h"

namespace zuriplan {

// A data file read whole and found readable; nothing of it has been applied yet.
struct CheckedDataFile {
  std::string Image;
  std::string Magic;
  DataFileWeek Week;
  bool Legacy = false;
  ScannedHeader Current;  // the current-format header; unused when Legacy
};

// Reads the file at path and checks it (CheckDataFileImage). A file that cannot be read, or is
// far larger than any data file, is refused with "SImposibleAbrir" or "SArchivNoComp".
std::optional<CheckedDataFile> CheckDataFile(DataFileContext& context, const std::string& path);

// Checks a whole file image: the magic, and for the current format the header's values and that
// every section is complete; a legacy letter is checked by the legacy reader. A refused image
// gives "SArchivNoComp" or "SArchivNoCabe" and nothing; nothing changes either way.
std::optional<CheckedDataFile> CheckDataFileImage(DataFileContext& context, std::string image);

// Applies a checked file as the data file dataPath, in this order: CurrentDataPath, the model and
// solution emptied, the per-file ConfigFile (mode 2), the header's week over it, the recent files,
// then the sections (and the two work tables through the services). Cannot fail.
void ApplyDataFile(DataFileContext& context, const CheckedDataFile& file,
                   const std::string& dataPath);

// The sections of a checked current-format file, after the common start of ApplyDataFile: the
// records with their repairs, the occupancy grids, the ".VOM" comments under the file's own, the
// work tables, and the flags of a loaded data set with its solution.
void ReadCurrentDataFile(const CheckedDataFile& file, DataFileContext& context);

// Opens the data file at path (nothing: CurrentDataPath). Returns 1 when read, 0 when refused
// (the refusal has been shown and nothing has changed).
[[nodiscard]] int LoadDataFile(DataFileContext& context,
                               const std::optional<std::string>& path = std::nullopt);

// Reads the file at sourcePath as the data file dataPath (a saved state read as its data file):
// dataPath becomes CurrentDataPath and gives the ConfigFile, the ".VOM" file and the recent file.
[[nodiscard]] int LoadDataFileAs(DataFileContext& context, const std::string& sourcePath,
                                 const std::string& dataPath);

}  // namespace zuriplan
