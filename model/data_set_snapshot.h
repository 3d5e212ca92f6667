// The open data set kept aside while another one replaces it, so that a replacement that fails
// after the model was changed (the work tables refusing the new rows, say) puts it back as it
// was.
#pragma once

#include <string>

#include "model/data_file_context.h"
#include "model/settings.h"
#include "model/timetable_model.h"

namespace zuriplan {

struct DataSetSnapshot {
  std::string Image;  // the model as a data file image
  Settings Options;
  SettingsEnvironment Where;
  DataFileState State;
  GeneralParameters Parameters;
  StateFlags Flags;
};

DataSetSnapshot TakeDataSetSnapshot(const DataFileContext& context);

// The model as the image holds it (reread as a data file would be: the connections' links to be
// rebuilt), and the settings, the current path, the file state, the parameters and the flags as
// they were, the modified flags included. Nothing outside the model is touched: the caller
// remakes the work tables, fills them, rebuilds the menus and shows the frames again.
void RestoreDataSetSnapshot(const DataFileContext& context, const DataSetSnapshot& snapshot);

}  // namespace zuriplan
