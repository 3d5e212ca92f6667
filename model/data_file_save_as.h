// What "Salvar datos como..." does once the user has chosen a path: the data set is written under
// the new name, which becomes CurrentDataPath, and its companion files follow it.
#pragma once

#include <string>

#include "model/data_file_context.h"

namespace zuriplan {

// The chosen path, its extension made ".DAT" unless ".dat" was typed in any case, becomes
// CurrentDataPath and the data set is written there with its own ConfigFile. On success the old
// name's ".VOM" comment file is moved to the new name; on failure CurrentDataPath is the old path
// again and nothing moves. Returns 1 when written.
[[nodiscard]] int SaveDataFileAs(DataFileContext& context, const std::string& chosenPath);

}  // namespace zuriplan
