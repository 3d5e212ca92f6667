#include "model/data_set_snapshot.h"

#include <optional>
#include <string>
#include <vector>

#include "model/data_file_reader.h"
#include "model/data_file_writer.h"
#include "model/day_bands.h"

namespace zuriplan {
namespace {

// The snapshot comes back into the model alone: the work tables may not take it, and the
// caller fills them and the menus once they are made again.
class ModelOnly : public DataFileServices {
 public:
  void AddDepartments(const std::vector<std::string>&) override {}
  void AddCellTextPhrases(const std::vector<std::string>&) override {}
  void RecentFilesChanged() override {}
  void DataFileOpened() override {}
};

}  // namespace

DataSetSnapshot TakeDataSetSnapshot(const DataFileContext& context) {
  return {EncodeDataFile(context.Model), context.Options,    context.Where, context.State,
          context.Model.Parameters,      context.Model.Flags};
}

void RestoreDataSetSnapshot(const DataFileContext& into, const DataSetSnapshot& snapshot) {
  ModelOnly modelOnly;
  DataFileContext context{into.Model, into.Options, into.Where, into.State,
                          into.Ui,    into.Texts,   modelOnly,  into.Legacy};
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
