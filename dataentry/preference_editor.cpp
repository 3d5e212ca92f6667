/*
 * Keeps an editable copy of the preferences of one resource or assignment line in three grids. The
 * own grid is typed by hand, the macro grid is compiled from the PREF text, and the shown grid
 * lays the macro's marks over the own grid. A load sets the kind, abbreviation, text and source
 * row, and BuildGrids must run before the grid accessors reflect them. The write methods first
 * post the source row, then write its fields under BulkWriting, copy the result into the model's
 * resource or line, and set DataModified only when the row's content differed. The clipboard
 * survives Clear and every load.
 */
#include "dataentry/preference_editor.h"

#include <algorithm>
#include <array>

#include "database/availability_split.h"
#include "database/check_context.h"
#include "database/data_module.h"
#include "database/flag_scope.h"
#include "dataentry/pref_week_grid.h"
#include "model/availability.h"
#include "model/half_hours.h"
#include "model/level_course_hours.h"
#include "model/messages.h"
#include "model/restriction_code.h"
#include "model/weekly_load.h"
#include "platform/dbf/table.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// The number of availability cells the current week uses; joins, copies and loops over cells stop
// here.
int CellsInUse(const TimetableModel& model) { return ShapeOf(model).CellsInUse(); }

}  // namespace

PreferenceEditor::PreferenceEditor(TimetableModel& model, TDataMod& dataMod)
    : model_(model), dataMod_(dataMod) {}

void PreferenceEditor::Clear() {
  kind_ = PrefKind::None;
  line_ = kNone;
  abbrev_.clear();
  own_ = FreeGrid();
  shown_ = FreeGrid();
  macro_ = FreeGrid();
  text_.clear();
  editable_ = false;
  source_ = {};
}

void PreferenceEditor::LoadEntityRow(PrefKind kind, dbf::Table& table) {
  Clear();
  // An inactive or empty table leaves kind None, for which both writes return at once.
  if (!table.Active() || table.IsEmpty()) return;
  kind_ = kind;
  abbrev_ = table.FieldByName("ABREV").AsString();
  text_ = table.FieldByName("PREF").AsString();
  // The grid is kept split over CUAD1 and CUAD2; WriteGrid splits own_ the same way again.
  JoinAvailability(own_, CellsInUse(model_), table.FieldByName("CUAD1").AsString(),
                   table.FieldByName("CUAD2").AsString());
  // The table and ID are kept so that the writes can locate the row later, wherever the table's
  // cursor has moved.
  source_ = {&table, table.FieldByName("ID").AsInteger()};
}

void PreferenceEditor::LoadLine(int slot, std::string text, PrefSourceRow source) {
  Clear();
  const Assignment* line = model_.AssignmentAt(slot);
  // An empty slot, or one whose Id is not the slot, leaves the editor cleared.
  if (line == nullptr || line->Id != slot) return;
  kind_ = PrefKind::Line;
  line_ = slot;
  abbrev_ = std::string(FieldText(line->SubjectAbbrev));
  text_ = std::move(text);
  source_ = source;
}

// For an entity, the text's compiled code marks a free macro grid, and shown cells the macro
// leaves free take the own code, so the text wins over typing. A line shows its merged
// availability as prohibitions and is never editable. Its own_ and macro_ equal shown_, so
// EndCellEdit restores every cell.
void PreferenceEditor::BuildGrids() {
  shown_ = FreeGrid();
  editable_ = false;
  if (IsEntity()) {
    macro_ = FreeGrid();
    std::array<char, kRestrictionCodeSize> code{};
    CompileInto(code.data());
    ApplyRestrictionCode(model_, macro_, code, MergeMode::Marks);
    shown_ = macro_;
    for (int cell = 0; cell < CellsInUse(model_); ++cell)
      if (shown_[cell] == kFreeCode) shown_[cell] = own_[cell];
    editable_ = true;
  } else if (kind_ == PrefKind::Line) {
    AssignmentAvailability(model_, line_, shown_, MergeMode::Prohibitions);
    own_ = shown_;
    macro_ = shown_;
  }
}

bool PreferenceEditor::IsDataCell(int row, int column) const {
  const WeekShape shape = ShapeOf(model_);
  // Each hour has two half-hour cells, so CellsPerDay / 2 is the number of hour rows.
  return IsPrefDataCell(row, column, shape.Days, shape.CellsPerDay / 2);
}

int PreferenceEditor::CellIndexOf(int row, int column) const {
  // Row 3, column 4 with 8 hours gives hour 2 and column 3, that is day 1, second half: 1 × 16 + 4
  // + 1 = 21.
  return PrefCellIndex(row - 1, column - 1, ShapeOf(model_).CellsPerDay / 2);
}

char PreferenceEditor::ShownCode(int row, int column) const {
  return IsDataCell(row, column) ? shown_[CellIndexOf(row, column)] : '\0';
}

char PreferenceEditor::CycleShownCode(int row, int column) {
  if (!IsDataCell(row, column)) return '\0';
  char& cell = shown_[CellIndexOf(row, column)];
  // Only shown_ changes here; own_ takes the code when EndCellEdit runs.
  cell = NextPrefCode(cell);
  return cell;
}

void PreferenceEditor::EndCellEdit(int row, int column, char code, bool halfHourColumns) {
  if (!IsDataCell(row, column)) return;
  const int cell = CellIndexOf(row, column);
  // A whole-hour column covers the hour: the hidden second half follows the first.
  const int halves = halfHourColumns || cell % 2 == 1 ? 1 : 2;
  for (int at = cell; at < cell + halves; ++at) {
    // A cell the text marks, or any cell of a read-only grid, falls back to the macro code.
    if (!editable_ || macro_[at] != kFreeCode) {
      shown_[at] = macro_[at];
    } else {
      shown_[at] = code;
      own_[at] = code;
    }
  }
}

ResourceTable* PreferenceEditor::Entities() const {
  // Line and None map to no table, so FindEntity returns null for them.
  switch (kind_) {
    case PrefKind::Teacher:
      return &model_.Teachers;
    case PrefKind::Group:
      return &model_.Groups;
    case PrefKind::Room:
      return &model_.Rooms;
    default:
      return nullptr;
  }
}

// The slot of the row's ID: two rows may share an abbreviation while it is being typed.
Resource* PreferenceEditor::FindEntity() const {
  ResourceTable* table = Entities();
  // The ID is used directly as the slot index. An ID out of range, or a slot now holding another
  // Id, gives null.
  if (table == nullptr || source_.Id < 0 || source_.Id >= table->Capacity()) return nullptr;
  Resource& entity = (*table)[static_cast<int>(source_.Id)];
  return entity.Id == source_.Id ? &entity : nullptr;
}

Assignment* PreferenceEditor::ShownLine() const {
  return kind_ == PrefKind::Line ? model_.AssignmentAt(line_) : nullptr;
}

template <class Write>
bool PreferenceEditor::WriteSourceRow(Write write) {
  dbf::Table* table = source_.Table;
  if (table == nullptr || !table->Active()) return false;
  const ControlsHold held(*table);
  // Locate moves the table's cursor, so the bookmark taken first brings it back to the user's row.
  // write runs only when the ID is found.
  const dbf::Bookmark back = table->GetBookmark();
  const bool found = table->Locate("ID", dbf::Value(static_cast<double>(source_.Id)));
  if (found) {
    table->Edit();
    write(*table);
    dbf::RequireAccepted(table->Post(), *table);
  }
  // With no valid bookmark, the table stays where Locate left it.
  if (back.IsValid()) table->GotoBookmark(back);
  return found;
}

bool PreferenceEditor::PostSourceRow() {
  // With no table or an inactive one, there is nothing to post and the result is true.
  return source_.Table == nullptr || !source_.Table->Active() || source_.Table->CheckBrowseMode();
}

bool PreferenceEditor::WriteGrid() {
  if (!IsEntity()) return true;
  // The posting comes before BulkWriting is set, so the user's pending typing still goes through
  // the row hooks.
  if (!PostSourceRow()) return false;
  const FlagScope bulk(dataMod_.BulkWriting);  // the row hooks and change handlers stay idle
  const AvailabilityTexts texts = SplitAvailability(own_, CellsInUse(model_));
  bool changed = false;
  WriteSourceRow([&](dbf::Table& table) {
    // The old fields are compared before they are overwritten; both fields are set even when
    // equal.
    changed = table.FieldByName("CUAD1").AsString() != texts.First ||
              table.FieldByName("CUAD2").AsString() != texts.Second;
    table.FieldByName("CUAD1").SetString(texts.First);
    table.FieldByName("CUAD2").SetString(texts.Second);
  });
  // When the row is no longer found, changed stays false, but the model resource still takes the
  // grid.
  if (Resource* entity = FindEntity())
    std::copy_n(own_.begin(), CellsInUse(model_), entity->Availability);
  if (changed) model_.Flags.DataModified = 1;
  return true;
}

std::optional<std::string> PreferenceEditor::CanonicalText(std::string text) const {
  std::array<char, kRestrictionCodeSize> code{};
  std::array<char, kPrefTextSize + 1> typed{};
  // The zero-filled buffer is one longer than the copy, so a text of 150 characters is cut to 100
  // and stays terminated.
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), kPrefTextSize), typed.begin());
  TextToRestrictionCode(model_, code, std::span<char>(typed.data(), kPrefTextSize));
  std::array<char, kRestrictionTextSize> canonical{};
  // The text is compiled and rendered back. A failed rendering refuses the text.
  if (!RestrictionCodeToText(model_, code, canonical)) return std::nullopt;
  return std::string(FieldText(canonical.data(), canonical.size()));
}

// code must hold kRestrictionCodeSize characters; text_ is cut to kPrefTextSize, as in
// CanonicalText.
void PreferenceEditor::CompileInto(char* code) const {
  std::array<char, kPrefTextSize + 1> text{};
  std::copy_n(text_.begin(), std::min<std::size_t>(text_.size(), kPrefTextSize), text.begin());
  TextToRestrictionCode(model_, std::span<char, kRestrictionCodeSize>(code, kRestrictionCodeSize),
                        std::span<char>(text.data(), kPrefTextSize));
}

PrefTextWrite PreferenceEditor::WriteText(std::string typed) {
  if (kind_ == PrefKind::None) return PrefTextWrite::Written;
  std::optional<std::string> canonical = CanonicalText(std::move(typed));
  // The canonical form is checked before anything else, so a refused text leaves text_, the row
  // and the model untouched.
  if (!canonical) return PrefTextWrite::TooLong;
  if (!PostSourceRow()) return PrefTextWrite::SourceRowRefused;
  text_ = std::move(*canonical);
  const FlagScope bulk(dataMod_.BulkWriting);  // the row hooks and change handlers stay idle
  bool changed = false;
  if (source_.Table != nullptr) {
    WriteSourceRow([&](dbf::Table& table) {
      changed = table.FieldByName("PREF").AsString() != text_;
      table.FieldByName("PREF").SetString(text_);
    });
  } else if (const Assignment* line = ShownLine()) {
    // The cross table's line has no row: its compiled code is what it had.
    std::array<char, kRestrictionTextSize> before{};
    RestrictionCodeToText(model_, line->Restrictions, before);
    // changed compares the new text with the text of the line's current compiled code.
    changed = FieldText(before.data(), before.size()) != text_;
  }
  if (Assignment* line = ShownLine()) {
    CompileInto(line->Restrictions);
  } else if (Resource* entity = FindEntity()) {
    CompileInto(entity->Restrictions);
  }
  // The grids are rebuilt so that the macro and shown grids follow the new text.
  BuildGrids();
  if (changed) model_.Flags.DataModified = 1;
  return PrefTextWrite::Written;
}

void PreferenceEditor::Copy() {
  clipGrid_ = own_;
  clipText_ = text_;
  clipFilled_ = true;
}

void PreferenceEditor::Cut() {
  Copy();
  own_ = FreeGrid();
  text_.clear();
}

void PreferenceEditor::Paste() {
  // Before any Copy this gives a free grid and an empty text. Only own_ and text_ change;
  // BuildGrids and the writes must follow.
  own_ = clipGrid_;
  text_ = clipText_;
}

std::string PreferenceEditor::NameLine() const {
  std::string line;
  if (kind_ == PrefKind::Line) {
    const Assignment* shown = ShownLine();
    // A subject index outside the name table gives an empty name line.
    if (shown == nullptr || shown->Subject < 0 || shown->Subject >= model_.SubjectNameCount)
      return {};
    line = abbrev_ + " >> " + std::string(FieldText(model_.SubjectNames[shown->Subject].Name));
  } else if (const Resource* entity = FindEntity()) {
    line = abbrev_ + " >> ";
    if (kind_ == PrefKind::Group) {
      // A group is named by its shift, level, course and letter, separated by spaces.
      line += std::string(FieldText(entity->Shift(), Resource::kShiftSize)) + " " +
              std::string(FieldText(entity->Level(), Resource::kLevelSize)) + " " +
              std::string(FieldText(entity->Course(), Resource::kCourseSize)) + " " +
              std::string(FieldText(entity->GroupLetter(), Resource::kGroupLetterSize));
    } else {
      line += std::string(FieldText(entity->Name));
    }
  }
  // With no entity found, the line stays empty.
  return Cp1252ToUtf8(line);
}

PrefCounts PreferenceEditor::Counts() const {
  PrefCounts counts;
  if (const Assignment* line = ShownLine()) {
    // For a line, Total and Real are both its own hours, in half-hours.
    counts.Total = counts.Real = ParseHalfHours(line->Hours);
    counts.Available = CountUsableCells(model_, shown_, line->Restrictions);
    return counts;
  }
  if (!IsEntity()) return counts;
  for (int slot = 0; slot < model_.AssignmentCount; ++slot) {
    const Assignment& line = model_.Assignments[slot];
    if (line.Id == kNone) continue;
    // Kind is Teacher, Group or Room here, so the last branch is Room.
    const char* field = kind_ == PrefKind::Teacher ? line.TeacherAbbrev
                        : kind_ == PrefKind::Group ? line.GroupAbbrev
                                                   : line.RoomAbbrev;
    // Each used line whose abbreviation field, read 5 wide, equals abbrev_ adds its hours to
    // Total.
    if (FieldText(field, 5) == abbrev_) counts.Total += ParseHalfHours(line.Hours);
  }
  const Resource* entity = FindEntity();
  if (entity == nullptr) return counts;
  counts.Available = CountUsableCells(model_, ConstGridCells(entity->Availability),
                                      ConstRestrictionCode(entity->Restrictions));
  switch (kind_) {
    case PrefKind::Teacher:
      counts.Real = TeacherWeeklyLoad(model_, entity->Id);
      for (int row = 0; row < model_.TeacherAssignmentCount; ++row) {
        const TeacherAssignment& shared = model_.TeacherAssignments[row];
        if (shared.Id == kNone) continue;
        // Every one of the kTeachersPerAssignment places that names the teacher adds the level and
        // course hours times that place's group count.
        for (int k = 0; k < kTeachersPerAssignment; ++k)
          if (FieldText(shared.TeacherAbbrevs[k]) == abbrev_)
            counts.Total += LevelCourseHours(model_, FieldText(shared.SubjectAbbrev),
                                             FieldText(shared.Level), FieldText(shared.Course)) *
                            shared.GroupCounts[k];
      }
      break;
    case PrefKind::Group:
      counts.Real = GroupWeeklyLoad(model_, entity->Id);
      break;
    default:
      counts.Real = RoomWeeklyLoad(model_, entity->Id);
      break;
  }
  return counts;
}

std::string PreferenceEditor::CountsLine(const Messages& messages) const {
  const PrefCounts counts = Counts();
  std::string line;
  const std::pair<const char*, const char*> words[] = {
      {"STot", "Tot"}, {"SReal", "Real"}, {"SDisp", "Disp"}};
  const int figures[] = {counts.Total, counts.Real, counts.Available};
  for (int i = 0; i < 3; ++i) {
    // The figures are half-hours and are halved for display: a Total of 7 prints as "Tot:3.5 ".
    const FormatArg figure = figures[i] * 0.5;
    // Each word is looked up by its key, with the second string as the default.
    line += messages.LoadMessage(words[i].first, words[i].second) +
            FormatPrintf(":%3.1f ", std::span<const FormatArg>(&figure, 1));
  }
  return line;
}

}  // namespace zuriplan
