// The change handlers of teachers, groups and rooms.
#include <optional>
#include <string>

#include "database/change_handlers.h"
#include "database/detail_view.h"
#include "database/slot_references.h"
#include "database/solution_frame_tables.h"
#include "database/transfer_fields.h"

namespace zuriplan {
namespace {

// The field of a line that names a resource of the kind.
const char* LineFieldOf(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Teacher:
      return "PROF";
    case ResourceKind::Group:
      return "GRUP";
    case ResourceKind::Room:
      return "AULA";
  }
  return "PROF";
}

// SyncingFrames while a solution frame's cursor moves, so that the frame skips its own focus
// change and the handlers reached meanwhile stop early.
class SyncingFramesScope {
 public:
  explicit SyncingFramesScope(TDataMod& dataMod) : dataMod_(dataMod) {
    dataMod_.SyncingFrames = true;
  }
  ~SyncingFramesScope() { dataMod_.SyncingFrames = false; }
  SyncingFramesScope(const SyncingFramesScope&) = delete;
  SyncingFramesScope& operator=(const SyncingFramesScope&) = delete;

 private:
  TDataMod& dataMod_;
};

}  // namespace

void DataEntryChangeHandlers::DataSourceProfDataChange() {
  ResourceDataChange(ResourceKind::Teacher);
}
void DataEntryChangeHandlers::DataSourceGrupDataChange() {
  ResourceDataChange(ResourceKind::Group);
}
void DataEntryChangeHandlers::DataSourceAulaDataChange() { ResourceDataChange(ResourceKind::Room); }

void DataEntryChangeHandlers::ResourceDataChange(ResourceKind kind) {
  dbf::Table* master = frame_.MasterTable();
  if (frame_.CurrentEntities() != kind || master == nullptr || dataMod_.BulkWriting ||
      dataMod_.CheckRunning || dataMod_.NewRecordSlot >= 0)
    return;
  dbf::Table& table = dataMod_.EntityTable(kind);
  if (table.State() == dbf::TableState::Insert) return;
  const std::optional<int> slot = RowSlot(table, kResourceCapacity);

  const std::optional<std::string> abbrev =
      master->IsEmpty() ? std::nullopt
                        : std::optional<std::string>(master->FieldByName("ABREV").AsString());
  if (dbf::Table* detail = frame_.CurrentTable())
    ShowDetailRows(*detail, LineFieldOf(kind), abbrev);
  if (dataMod_.SyncingFrames) return;
  if (abbrev) FollowInSolutionFrame(kind, *abbrev);
  AssignConnections();

  FollowNamedRow(NamedTableOf(kind), table, slot);

  int64_t& lastRecNo = lastRecNo_[static_cast<std::size_t>(kind)];
  const int64_t recNo = table.RecNo();
  if (recNo == lastRecNo) return;
  lastRecNo = recNo;
  frame_.DBGridAsigEstructExit();
  frame_.RefreshPrefPanel();
  if (kind == ResourceKind::Teacher) frame_.FillTeacherWorkload();
  frame_.RepaintNavigator(kind);
}

void DataEntryChangeHandlers::FollowInSolutionFrame(ResourceKind kind, const std::string& abbrev) {
  SolutionFrameTables* solution = frame_.SolutionFrameToSync();
  if (solution == nullptr || !solution->ShowsSinglePage(kind)) return;
  dbf::Table* cursor = solution->EntityCursor(kind);
  if (cursor == nullptr || !cursor->Active()) return;
  SyncingFramesScope syncing(dataMod_);
  cursor->SetIndexName("ABREV");
  cursor->FindKey({abbrev});
}

}  // namespace zuriplan
