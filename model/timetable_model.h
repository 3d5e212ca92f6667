// The one in-memory copy of the school's data and of its solution: fixed-capacity tables that
// never grow. The main window creates one; code reaches it through a reference it is given.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/combination.h"
#include "model/held_item.h"
#include "model/records.h"
#include "model/ring_index.h"
#include "model/unplaced_tally.h"

namespace zuriplan {

struct GeneralParameters {
  int32_t DaysPerWeek = 5;
  int32_t HoursPerDay = 6;
  int32_t TeacherMaxHours = 5;
  int32_t TeacherMinHours = 2;
  std::array<int32_t, 6> Cuts{};  // hours 0..20, 0 = no cut
  int32_t HalfHourMode = 0;
  int32_t MidHourStarts = 0;
  int32_t CrossTableView = 0;
  int32_t UndeterminedTeachers = 0;
  int32_t UndeterminedRooms = 0;
  int32_t FlexibleConnections = 0;
  int32_t PreferenceMacros = 0;

  // Cells a session unit covers: 2 in whole-hour mode, 1 in half-hour mode.
  int32_t Step() const { return 2 - HalfHourMode; }
  // Half-hour cells of one day and of the whole week in use.
  int32_t CellsPerDay() const { return 2 * HoursPerDay; }
  int32_t CellsInUse() const { return DaysPerWeek * 2 * HoursPerDay; }
};

// Bands of a day, in cells, derived from the cuts (see day_bands.h): band i spans the cells
// from Bounds[i] up to, not including, Bounds[i + 1] of every day; unused bounds are -1.
inline constexpr int kDayBandBounds = 10;
struct DayBands {
  int32_t Count = 1;
  // One band over the whole default day of 6 hours, as the rebuild gives it.
  std::array<int32_t, kDayBandBounds> Bounds{0, 12, -1, -1, -1, -1, -1, -1, -1, -1};

  bool operator==(const DayBands&) const = default;
};

// Flags shared across subsystems; each is 0 or 1.
struct StateFlags {
  uint8_t DataModified = 0;
  uint8_t SolutionModified = 0;
  uint8_t SolutionPresent = 0;
  uint8_t SessionsCurrent = 0;
  uint8_t ChecksEnabled = 0;
  uint8_t ErrorsFound = 0;
  uint8_t AutoReorganize = 0;
  uint8_t ConnectionsPending = 0;
  uint8_t OfferDataWarnings = 0;
};

// One resource table (groups, teachers or rooms) with the occupancy grid of every slot.
struct ResourceTable {
  explicit ResourceTable(ResourceKind kind) : Kind(kind) {}
  ResourceTable(const ResourceTable&) = delete;
  ResourceTable& operator=(const ResourceTable&) = delete;

  ResourceKind Kind;
  std::vector<Resource> Records;     // kResourceCapacity slots once allocated
  std::vector<OccupancyGrid> Grids;  // one per slot; never moves once allocated
  int32_t Count = 0;                 // high-water mark of used slots

  Resource& operator[](int i) { return Records[i]; }
  const Resource& operator[](int i) const { return Records[i]; }
  int Capacity() const { return static_cast<int>(Records.size()); }
  // The slots below Count that hold a record: a freed slot still counts in Count.
  int InUse() const;
};

// A member of a flexible connection that the last build of its grid could not lay whole: its
// level was given up, or some of its connected sessions found no column. The data checks report
// each one, so that no connected session is lost without the timetabler seeing why.
struct UnarrangedMember {
  int32_t Connection;
  int32_t Level;
  int32_t Line;

  bool operator==(const UnarrangedMember&) const = default;
};

// The 1-based line of each slot's row in its work table, as the transfer routines and the data
// checks last numbered the rows; the checks print them in their findings. Assignment lines keep
// theirs in their AssignmentExtra records.
struct LineNumberTables {
  std::array<int32_t, kSubjectNameCapacity> SubjectNames{};
  std::array<int32_t, kResourceCapacity> Groups{};
  std::array<int32_t, kResourceCapacity> Teachers{};
  std::array<int32_t, kResourceCapacity> Rooms{};
  std::array<int32_t, kTeacherAssignmentCapacity> TeacherAssignments{};

  std::array<int32_t, kResourceCapacity>& Of(ResourceKind kind) {
    return kind == ResourceKind::Group ? Groups : kind == ResourceKind::Teacher ? Teachers : Rooms;
  }
  const std::array<int32_t, kResourceCapacity>& Of(ResourceKind kind) const {
    return kind == ResourceKind::Group ? Groups : kind == ResourceKind::Teacher ? Teachers : Rooms;
  }
};

// One digit per row of a flexible connection's grid (row 0 never moves).
inline constexpr int kArrangementDigitCount = 10;

class TimetableModel {
 public:
  TimetableModel();
  ~TimetableModel();
  TimetableModel(const TimetableModel&) = delete;
  TimetableModel& operator=(const TimetableModel&) = delete;

  bool Allocated() const { return !Sessions.empty(); }

  // Accessors: null for an index outside 0..capacity-1 (and for extras while none exist).
  Assignment* AssignmentAt(int i);
  const Assignment* AssignmentAt(int i) const;
  Session* SessionAt(int i);
  const Session* SessionAt(int i) const;
  AssignmentExtra* AssignmentExtraAt(int i);
  const AssignmentExtra* AssignmentExtraAt(int i) const;
  CellText* CellTextAt(int i);
  const CellText* CellTextAt(int i) const;
  // Row == Rows is the mark row; null when connection k has no grid.
  ConnectionGridCell* ConnectionCellAt(int k, int row, int column);
  const ConnectionGridCell* ConnectionCellAt(int k, int row, int column) const;

  ResourceTable& Resources(ResourceKind kind);
  const ResourceTable& Resources(ResourceKind kind) const;

  GeneralParameters Parameters;
  DayBands Bands;
  StateFlags Flags;

  std::vector<SubjectName> SubjectNames;
  int32_t SubjectNameCount = 0;
  ResourceTable Groups{ResourceKind::Group};
  ResourceTable Teachers{ResourceKind::Teacher};
  ResourceTable Rooms{ResourceKind::Room};
  std::vector<Assignment> Assignments;
  int32_t AssignmentCount = 0;
  std::vector<AssignmentExtra> AssignmentExtras;  // empty until the connection builder runs
  std::vector<TeacherAssignment> TeacherAssignments;
  int32_t TeacherAssignmentCount = 0;
  std::vector<Session> Sessions;
  int32_t LastSession = 0;  // highest used session index; -1 when organising built none
  std::vector<CellText> CellTexts;
  int32_t CellTextCount = 0;  // placed cell texts at the last data-file write or read
  std::vector<Connection> Connections;
  std::vector<uint8_t> ConnectionMemberCounts;
  std::vector<ResourceComment> ResourceComments;
  std::vector<char> DataComment;      // kCommentTextSize bytes
  std::vector<char> SolutionComment;  // kCommentTextSize bytes
  std::array<int32_t, kPaletteSize> ColourPalette{};

  HeldItem Held;
  PermutationMarks Permutation;  // emptied by each new solution frame
  InfoSelection Info;
  DisplacedList Displaced;
  CombinationTable Combinations;

  // Organising of connections (connections.h, connection_grid.h, flexible_arrangement.h).
  // The last block number given: every grid build restarts it at -1, and the stacking of a
  // line's own sessions continues from where the last build left it.
  int32_t BlockCounter = -1;
  // The rotation of each row of the flexible connection being arranged.
  std::array<int32_t, kArrangementDigitCount> ArrangementDigits{};
  // What the last build of each connection's grid left unlaid.
  std::vector<UnarrangedMember> UnarrangedMembers;

  // Line numbers of the data-entry tables' rows (see LineNumberTables).
  LineNumberTables TableLineNumbers;

  // Moves on whenever organising builds the sessions anew or a connection is laid out again:
  // what was derived from the lines' numbering and the ring links before is then out of date.
  uint32_t OrganisingStamp = 0;
  RingIndex Rings;
  UnplacedTally Unplaced;
  // The rooms in whose grids a removal has freed cells (-2) since the search last set them back
  // to -1; the search clears it.
  std::bitset<kResourceCapacity> RoomsFreed;
};

// Allocates every table at its capacity, sets the general parameters' defaults and clears the
// model. Returns 1, or 0 with nothing allocated when memory runs out.
int AllocateModel(TimetableModel& model);
// Releases every table; safe to call on a model that is not allocated.
void FreeModel(TimetableModel& model);
// Empties the data set (subject names, resources, lines, teacher assignments, comments,
// connections); sessions and cell texts are left to ClearSolution.
void ClearModel(TimetableModel& model);
// Empties the solution; with withCellTexts 1 also every cell text.
void ClearSolution(TimetableModel& model, int withCellTexts);
// A free session record as the solution's clearing leaves it.
Session EmptySession();
// Zeroes every assignment extra when the table exists.
void ClearAssignmentExtras(TimetableModel& model);
// First member of the ring of session s: the real member with the smallest shift + index, the
// lowest index among ties, so that every member of a ring names the same one; s itself when the
// ring has no real member.
int RingFirstMember(const TimetableModel& model, int s);
// 0 when whole hours suffice; 1 a text holds "½", 2 a session starts on a half hour, 3 a cell
// text does.
int NeedsHalfHours(TimetableModel& model);

// A free slot as the clearing of the model leaves it: zeroed, with Id (and, for lines, every
// reference and connection key; for teacher assignments the subject and the ten teachers) none.
void ClearSubjectName(SubjectName& name);
void ClearAssignment(Assignment& line);
void ClearTeacherAssignment(TeacherAssignment& record);

}  // namespace zuriplan
