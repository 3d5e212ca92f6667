#include "model/data_set_snapshot.h"

#include <optional>

#include "model/data_file_reader.h"
#include "model/data_file_writer.h"
#include "model/day_bands.h"

namespace zuriplan {

DataSetSnapshot TakeDataSetSnapshot(const DataFileContext& context) {
  return {EncodeDataFile(context.Model), context.Options, context.Where, context.State,
          context.Model.Parameters,      context.Model.Flags};
}

void RestoreDataSetSnapshot(DataFileContext& context, const DataSetSnapshot& snapshot) {
  context.Options = snapshot.Options;
  context.Where = snapshot.Where;
  TimetableModel& model = context.Model;
  ClearModel(model);
  ClearSolution(model, 1);
  model.Parameters = snapshot.Parameters;
  RebuildDayBands(model);
  // Our own image of the model: it always reads.
  if (const std::optional<CheckedDataFile> file = CheckDataFileImage(context, snapshot.Image))
    ReadCurrentDataFile(*file, context);
  model.Parameters = snapshot.Parameters;
  RebuildDayBands(model);
  model.Flags = snapshot.Flags;
  model.Flags.ConnectionsPending = 1;  // the reread connections have no links yet
  context.State = snapshot.State;
}

}  // namespace zuriplan
