// Replacing the open data set, which every command that brings in another one does the same
// way: the frames close, the work tables are made again and the new data set comes in; when the
// tables refuse it (a full disk, say), the previous one comes back as it was.
#include "database/dbf_reason.h"
#include "model/data_file_read_steps.h"
#include "platform/dbf/dbf_error.h"
#include "shell/main_form.h"

namespace zuriplan {

void TMainForm::CloseAllFramesUnchecked() {
  model_.Flags.ChecksEnabled = 0;
  CloseAllFrames();
  model_.Flags.ChecksEnabled = 1;
}

bool TMainForm::ReplaceDataSet() {
  CloseAllFramesUnchecked();
  return services_.RecreateWorkTables(*host_, messages_);
}

TMainForm::FrameCount TMainForm::OpenFrameCount() const {
  FrameCount frames{.DataFrame = dataFrame_ != nullptr};
  for (int slot = 0; slot < kSolutionSlots; ++slot)
    frames.SolutionFrames += SlotInUse(slot) ? 1 : 0;
  return frames;
}

bool TMainForm::ReplaceDataSetBy(const std::string& source, const std::function<bool()>& bringIn) {
  const FrameCount frames = OpenFrameCount();
  if (!ReplaceDataSet()) {  // the rebuild said why; the model is still the previous one
    ReopenFrames(frames);
    return false;
  }
  // Taken once the frames have closed, with what they wrote back into the model.
  const DataSetSnapshot previous = TakeDataSetSnapshot(FileContext());
  try {
    if (bringIn()) return true;
  } catch (const dbf::DbfError& error) {
    host_->ShowMessage(MessageCaption::Attention,
                       messages_.FormatMessage("SNoAbrirDatos", "No se ha podido abrir %s: %s",
                                               source, DbfReasonText(messages_, error, "")),
                       MessageIcon::Stop, MessageButtons::Ok);
  }
  RestoreDataSet(previous, frames);
  return false;
}

void TMainForm::RestoreDataSet(const DataSetSnapshot& previous, FrameCount frames) {
  CloseAllFramesUnchecked();  // those the new data set had opened, before they write into it
  // The model next: whatever the work tables do, what stays open is the previous data set under
  // its own name, so that a save never writes a half-read one over another file.
  DataFileContext context = FileContext();
  RestoreDataSetSnapshot(context, previous);
  RecentFilesChanged();
  DataFileOpened();
  // When the rebuild fails it says why, and the data set stays in memory without frames.
  if (services_.RecreateWorkTables(*host_, messages_)) ReopenFrames(frames);
}

void TMainForm::ReopenFrames(FrameCount frames) {
  try {
    zuriplan::AddTeacherDepartments(model_, *this);
    zuriplan::AddCellTextPhrases(model_, *this);
    if (frames.DataFrame) ShowDataFrame(0);
    for (int frame = 0; frame < frames.SolutionFrames; ++frame) OpenSolutionFrame();
  } catch (const dbf::DbfError&) {
    CloseAllFrames();  // the tables refuse the data set as well: it stays in memory, unframed
  }
  UpdateCaption();
}

}  // namespace zuriplan
