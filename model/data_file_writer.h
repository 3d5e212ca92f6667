// Writing the DataFile in the current format (letter "I").
#pragma once

#include <optional>
#include <string>

#include "model/data_file_context.h"
#include "model/timetable_model.h"

namespace zuriplan {

// What a write changes in memory: CellTextCount becomes the number of placed cell texts, and
// every session keeps only its fixed and marked flag bits.
void PrepareModelForWrite(TimetableModel& model);

// The whole file image of the model: the header and the twelve sections. The connections' links,
// Flexible, Rows and Columns are 0 in the image (every reader resets them) and stay as they are
// in memory; cell texts are packed, in slot order.
std::string EncodeDataFile(const TimetableModel& model);

// Writes the data set to path (nothing: CurrentDataPath) through a temporary file renamed into
// place. A file named "anonimo.dat" is written only after the user agrees ("SGuardaAnonimo").
// On success the per-file ConfigFile of CurrentDataPath is rewritten, and a write to
// CurrentDataPath itself clears DataModified and SolutionModified. Returns 1 when written, 0
// when not (a message naming the file and the system's reason shown, flags as they were).
[[nodiscard]] int WriteDataFile(DataFileContext& context,
                                const std::optional<std::string>& path = std::nullopt);

}  // namespace zuriplan
