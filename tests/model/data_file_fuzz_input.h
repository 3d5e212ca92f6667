// One input of the data-file fuzzing, shared by the libFuzzer target and the mutation test. The
// bytes are checked as a data file; a refused file must leave the model as it was, and an
// accepted one must leave a model that keeps what every read promises (counts within the tables,
// rings that map the sessions one to one, placed sessions inside the week and in the grids of
// the resources they use) and that, written and read again, writes the same bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/data_file_reader.h"
#include "model/data_file_writer.h"
#include "model/effective_resources.h"
#include "model/ring_walk.h"
#include "tests/model/data_file_builders.h"

namespace zuriplan::testing {

// The first promise a read model breaks, or empty.
inline std::string BrokenPromise(const TimetableModel& m) {
  if (m.SubjectNameCount > kSubjectNameCapacity || m.Groups.Count > kResourceCapacity ||
      m.Teachers.Count > kResourceCapacity || m.Rooms.Count > kResourceCapacity ||
      m.AssignmentCount > kAssignmentCapacity ||
      m.TeacherAssignmentCount > kTeacherAssignmentCapacity ||
      m.CellTextCount > kCellTextCapacity || m.LastSession < -1 ||
      m.LastSession >= kSessionCapacity)
    return "a count beyond its table";
  const int sessions = SessionsInUse(m);
  std::vector<int> pointedAt(sessions, 0);
  for (int s = 0; s < sessions; ++s) {
    const Session& session = m.Sessions[s];
    if (!IsReal(session.NextMember, sessions) || ++pointedAt[session.NextMember] > 1)
      return "rings do not map the sessions one to one";
    if (session.StartCell == kFreeCell) continue;
    if (session.StartCell < 0 || session.Length < 1 ||
        session.StartCell + session.Length > m.Parameters.CellsInUse())
      return "a placed session outside the week";
  }
  const auto gridsHold = [&](const ResourceTable& table) {
    for (int r = 0; r < table.Capacity(); ++r)
      for (int c = 0; c < kWeekCells; ++c) {
        const int32_t s = table.Grids[r][c];
        if (s == kFreeCell) continue;
        if (!IsReal(s, sessions)) return false;
        const Session& session = m.Sessions[s];
        if (c < session.StartCell || c >= session.StartCell + session.Length) return false;
      }
    return true;
  };
  if (!gridsHold(m.Groups) || !gridsHold(m.Teachers) || !gridsHold(m.Rooms))
    return "a grid cell names a session that does not cover it";
  return {};
}

// Runs one input through the workspace; the first promise broken, or empty.
inline std::string ReadFuzzedDataFile(Workspace& w, std::string_view bytes) {
  w.host.Messages.clear();
  for (auto& texts : w.host.StatusTexts) texts.clear();
  w.host.ProgressSteps.clear();
  const std::string before = EncodeDataFile(w.model);
  const std::optional<CheckedDataFile> file = CheckDataFileImage(w.context, std::string(bytes));
  if (!file) return EncodeDataFile(w.model) == before ? "" : "a refused file changed the model";
  ApplyDataFile(w.context, *file, w.where.CurrentDataPath);
  if (std::string broken = BrokenPromise(w.model); !broken.empty()) return broken;

  PrepareModelForWrite(w.model);
  const std::string written = EncodeDataFile(w.model);
  const std::optional<CheckedDataFile> again = CheckDataFileImage(w.context, written);
  if (!again) return "a written file is refused";
  ApplyDataFile(w.context, *again, w.where.CurrentDataPath);
  PrepareModelForWrite(w.model);
  if (EncodeDataFile(w.model) != written) return "writing a read file changed its bytes";
  return {};
}

}  // namespace zuriplan::testing
