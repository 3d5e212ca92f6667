/*
 * Keeps a cross table of assignment lines. One entity kind ('A', 'P' or 'G') runs down the rows
 * and another across the columns, and each cell shows a single line, whose abbreviation for the
 * third kind is the cell's text. FillMatrix places each used line in the cell given by the list
 * positions of its two entities. The current cell, set through SetCurrent, drives the colouring,
 * the side fields, the clipboard actions, moves and edits; these write into model_.Assignments and
 * then refresh the current cell's count of matching lines. Rows and columns count from 1. When
 * several lines share a cell's pair, NextAssignmentInCell steps through them.
 */
#include "dataentry/cross_table.h"

#include <algorithm>
#include <charconv>

#include "model/connection_fields.h"
#include "model/lookups.h"
#include "platform/dbf/table.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// The resolved index of a line for an entity kind.
int32_t LineEntity(const Assignment& line, char kind) {
  // 'A' selects the subject, 'P' the teacher and any other kind the group; each kind switch in
  // this file falls back to the group the same way.
  switch (kind) {
    case 'A':
      return line.Subject;
    case 'P':
      return line.Teacher;
    default:
      return line.Group;
  }
}

void SetLineAbbrev(Assignment& line, char kind, const std::string& text) {
  switch (kind) {
    case 'A':
      SetFieldText(line.SubjectAbbrev, text);
      break;
    case 'P':
      SetFieldText(line.TeacherAbbrev, text);
      break;
    default:
      SetFieldText(line.GroupAbbrev, text);
      break;
  }
}

int EntityCapacity(char kind) { return kind == 'A' ? kSubjectNameCapacity : kResourceCapacity; }

// A whole number typed in a side field; nothing for a blank or unreadable text.
std::optional<int> TypedNumber(const std::string& text) {
  // Leading and trailing spaces are skipped, and anything else left over makes the text
  // unreadable: " 12 " gives 12, while "12a" and "1 2" give nothing.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::size_t last = text.find_last_not_of(' ');
  int value = 0;
  const char* end = text.data() + last + 1;
  const auto [at, error] = std::from_chars(text.data() + first, end, value);
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

// A connection number or level: blank or below 1 is none.
int16_t ConnectionKey(const std::string& text) {
  const std::optional<int> value = TypedNumber(text);
  // A number above kMaxConnectionNumber also becomes kNone: "0", "-2" and any value above the
  // maximum all store none.
  return static_cast<int16_t>(value && *value >= 1 && *value <= kMaxConnectionNumber ? *value
                                                                                     : kNone);
}

std::string KeyText(int32_t value) {
  // kNone shows as empty text, which ConnectionKey reads back as kNone.
  return value == kNone ? std::string() : std::to_string(value);
}

std::string CharacterText(char value) {
  return value == '\0' ? std::string() : std::string(1, value);
}

// Only the first character of a longer text is kept, and a blank text stores '\0', which
// CharacterText shows as empty.
char TypedCharacter(const std::string& text) { return text.empty() ? '\0' : text[0]; }

// A field of the line the side column sets (the entities' abbreviations have their look-ups):
// its text among the side fields and how a typed text is written into the line.
struct LineSideField {
  // A pointer to member, so one entry reads the same field from both the typed set and the shown
  // set.
  std::string PGASideFields::*Text;
  void (*Write)(Assignment& line, const std::string& typed);
};

// One list both writes the fields the user changed and judges whether the line changed, so that
// no field is written without the data being marked modified.
constexpr LineSideField kLineSideFields[] = {
    {&PGASideFields::Room,
     [](Assignment& line, const std::string& typed) { SetFieldText(line.RoomAbbrev, typed); }},
    {&PGASideFields::Pupils,
     [](Assignment& line, const std::string& typed) {
       // Blank or unreadable text counts as 0, and the value is clamped to 0..999: "1500" stores
       // 999 and "-3" stores 0.
       line.Pupils = static_cast<int16_t>(std::clamp(TypedNumber(typed).value_or(0), 0, 999));
     }},
    {&PGASideFields::Hours,
     [](Assignment& line, const std::string& typed) { SetFieldText(line.Hours, typed); }},
    {&PGASideFields::Sessions,
     [](Assignment& line, const std::string& typed) { SetFieldText(line.SessionPattern, typed); }},
    {&PGASideFields::Building,
     [](Assignment& line, const std::string& typed) { line.Building = TypedCharacter(typed); }},
    {&PGASideFields::Kind,
     [](Assignment& line, const std::string& typed) { line.Kind = TypedCharacter(typed); }},
    {&PGASideFields::Connection,
     [](Assignment& line, const std::string& typed) {
       line.ConnectionNumber = ConnectionKey(typed);
     }},
    {&PGASideFields::FlexConnection,
     [](Assignment& line, const std::string& typed) {
       line.FlexConnectionNumber = ConnectionKey(typed);
     }},
    {&PGASideFields::ConnectionLevel,
     [](Assignment& line, const std::string& typed) {
       line.ConnectionLevel = ConnectionKey(typed);
     }},
    {&PGASideFields::ConnectedSessions,
     [](Assignment& line, const std::string& typed) {
       SetFieldText(line.ConnectedPattern, typed);
     }},
};

}  // namespace

// Returns a reference, so CurrentSideFields can fill the field of whichever kind lies on an axis.
std::string& PGASideFields::Of(char kind) {
  return kind == 'A' ? Subject : kind == 'P' ? Teacher : Group;
}

std::string LineAbbrev(const Assignment& line, char kind) {
  switch (kind) {
    case 'A':
      return std::string(FieldText(line.SubjectAbbrev));
    case 'P':
      return std::string(FieldText(line.TeacherAbbrev));
    default:
      return std::string(FieldText(line.GroupAbbrev));
  }
}

std::vector<int32_t> ListedIds(dbf::Table& table) {
  std::vector<int32_t> ids;
  if (!table.Active()) return ids;
  const int field = table.FieldIndex("ID");
  if (field < 0) return ids;
  const int rows = table.RecordCount();
  // Stops after kCrossListLimit ids, even if more rows remain.
  for (int row = 0; row < rows && ids.size() < static_cast<std::size_t>(kCrossListLimit); ++row) {
    std::optional<double> id;
    // Keeps only whole, non-negative ids below kCrossListLimit: 3.0 is kept, while 3.5 and -1 are
    // skipped, as is a value that does not convert or is empty.
    if (dbf::ValueToNumber(table.ValueAt(row, field), id) && id && *id >= 0 &&
        *id < kCrossListLimit && *id == static_cast<int32_t>(*id))
      ids.push_back(static_cast<int32_t>(*id));
  }
  return ids;
}

CrossTable::CrossTable(TimetableModel& model) : model_(model) {}

void CrossTable::SetLists(std::vector<int32_t> subjects, std::vector<int32_t> teachers,
                          std::vector<int32_t> groups) {
  // Ids are not deduplicated. A repeated id ends up at its last list position in FillMatrix's
  // position table.
  auto keep = [](std::vector<int32_t> ids) {
    std::erase_if(ids, [](int32_t id) { return !IsReal(id, kCrossListLimit); });
    if (ids.size() > static_cast<std::size_t>(kCrossListLimit)) ids.resize(kCrossListLimit);
    return ids;
  };
  subjects_ = keep(std::move(subjects));
  teachers_ = keep(std::move(teachers));
  groups_ = keep(std::move(groups));
}

const std::vector<int32_t>& CrossTable::List(char kind) const {
  return kind == 'A' ? subjects_ : kind == 'P' ? teachers_ : groups_;
}

// The kind on neither axis; it names the text each cell shows.
char CrossTable::ThirdKind() const {
  for (char kind : {'A', 'P', 'G'})
    if (kind != rowKind_ && kind != columnKind_) return kind;
  return 'A';
}

bool CrossTable::SetRowKind(char kind) {
  // Refused when it would match the other axis, so the two axes always differ and ThirdKind has a
  // kind left to return.
  if (kind == columnKind_) return false;
  rowKind_ = kind;
  return true;
}

bool CrossTable::SetColumnKind(char kind) {
  if (kind == rowKind_) return false;
  columnKind_ = kind;
  return true;
}

void CrossTable::ResetKinds() {
  // Teachers down the rows and groups across the columns, so subjects fill the cells.
  rowKind_ = 'P';
  columnKind_ = 'G';
}

void CrossTable::FillMatrix() {
  // cellText_ holds text typed into an empty cell; a refill drops it.
  cellText_.clear();
  // Every cell starts empty. When several lines share a pair, the cell keeps whichever of them
  // comes last in slot order, because later lines overwrite earlier ones.
  matrix_.assign(static_cast<std::size_t>(Rows()) * Columns(), kNone);
  // The list position (from 0) of every entity id of the two axes.
  auto positions = [this](char kind) {
    // Indexed by entity id; each entry is the 0-based list position, or -1 when the id is not
    // listed.
    std::vector<int> at(static_cast<std::size_t>(EntityCapacity(kind)), -1);
    const std::vector<int32_t>& ids = List(kind);
    for (std::size_t i = 0; i < ids.size(); ++i)
      at[static_cast<std::size_t>(ids[i])] = static_cast<int>(i);
    return at;
  };
  const std::vector<int> rowAt = positions(rowKind_);
  const std::vector<int> columnAt = positions(columnKind_);
  const int slots = LineSlotsInUse(model_);
  for (int i = 0; i < slots; ++i) {
    const Assignment& line = model_.Assignments[i];
    if (!IsUsedLine(line)) continue;
    const int32_t rowEntity = LineEntity(line, rowKind_);
    const int32_t columnEntity = LineEntity(line, columnKind_);
    // A line is left out when an entity is unresolved or lies beyond the position table.
    if (!IsReal(rowEntity, static_cast<int64_t>(rowAt.size())) ||
        !IsReal(columnEntity, static_cast<int64_t>(columnAt.size())))
      continue;
    const int row = rowAt[static_cast<std::size_t>(rowEntity)];
    const int column = columnAt[static_cast<std::size_t>(columnEntity)];
    // Positions count from 0 and cells from 1, so the third listed teacher is row 3.
    if (row >= 0 && column >= 0) SetPGACellAssignment(i, row + 1, column + 1);
  }
}

bool CrossTable::IsDataCell(int row, int column) const {
  // The size check keeps every cell empty until FillMatrix has built a matrix for the present list
  // sizes, for example after SetLists has changed them.
  return row >= 1 && row <= Rows() && column >= 1 && column <= Columns() &&
         matrix_.size() == static_cast<std::size_t>(Rows()) * Columns();
}

int CrossTable::MatrixIndex(int row, int column) const {
  // Row-major with coordinates from 1: in a five-column table, cell (2, 3) is index (2 - 1) * 5 +
  // 3 - 1 = 7.
  return (row - 1) * Columns() + column - 1;
}

int32_t CrossTable::PGACellAssignment(int row, int column) const {
  return IsDataCell(row, column) ? matrix_[static_cast<std::size_t>(MatrixIndex(row, column))]
                                 : kNone;
}

void CrossTable::SetPGACellAssignment(int32_t value, int row, int column) {
  if (IsDataCell(row, column)) matrix_[static_cast<std::size_t>(MatrixIndex(row, column))] = value;
}

const Assignment* CrossTable::LineAt(int32_t index) const {
  // Any index outside the assignment array, kNone included, gives null, so callers can pass cell
  // values straight in.
  return IsReal(index, static_cast<int64_t>(model_.Assignments.size())) ? &model_.Assignments[index]
                                                                        : nullptr;
}

int32_t CrossTable::EntityId(char kind, int position) const {
  const std::vector<int32_t>& ids = List(kind);
  return position >= 1 && position <= static_cast<int>(ids.size()) ? ids[position - 1] : kNone;
}

std::string CrossTable::EntityAbbrev(char kind, int position) const {
  const int32_t id = EntityId(kind, position);
  if (id == kNone) return {};
  if (kind == 'A')
    return IsReal(id, static_cast<int64_t>(model_.SubjectNames.size()))
               ? std::string(FieldText(model_.SubjectNames[id].Abbrev))
               : std::string();
  const ResourceTable& table =
      model_.Resources(kind == 'P' ? ResourceKind::Teacher : ResourceKind::Group);
  return IsReal(id, table.Capacity()) ? std::string(FieldText(table[id].Abbrev)) : std::string();
}

std::string CrossTable::CellText(int row, int column) const {
  const Assignment* line = LineAt(PGACellAssignment(row, column));
  return line != nullptr ? LineAbbrev(*line, ThirdKind()) : std::string();
}

PGACellColours CrossTable::CellColours(int row, int column) const {
  if (!IsDataCell(row, column)) return {};
  const int32_t shown = PGACellAssignment(row, column);
  // The current cell gets the two current-cell colours when its pair has more than one line, or
  // has one line that the cell does not show.
  if (row == currentRow_ && column == currentColumn_ &&
      (pairLines_ > 1 || (pairLines_ == 1 && shown == kNone)))
    return {kCurrentCellGrey, kCurrentCellYellow};
  const Assignment* line = LineAt(shown);
  if (line == nullptr) return {};
  const int32_t connection = ConnectionNumberOf(*line);
  if (const Assignment* current = LineAt(CurrentLine())) {
    // The current line, and each line sharing its connection number, takes the black and white
    // pair.
    if (current == line || (connection != kNone && connection == ConnectionNumberOf(*current)))
      return {0x000000, 0xFFFFFF};
  }
  // Otherwise the connection's colours come before the subject's, and a line with neither gets the
  // default colours.
  if (connection != kNone && IsReal(connection, static_cast<int64_t>(model_.Connections.size()))) {
    const Connection& record = model_.Connections[connection];
    return {record.BackgroundColour, record.FontColour};
  }
  if (IsReal(line->Subject, static_cast<int64_t>(model_.SubjectNames.size()))) {
    const SubjectName& subject = model_.SubjectNames[line->Subject];
    return {subject.BackgroundColour, subject.FontColour};
  }
  return {};
}

std::string CrossTable::PairAbbrev(char kind, int row, int column) const {
  // A shown line gives its own abbreviation; in an empty cell the abbreviation of the axis entity
  // at that row or column takes its place.
  if (const Assignment* line = LineAt(PGACellAssignment(row, column)))
    return LineAbbrev(*line, kind);
  return EntityAbbrev(kind, kind == rowKind_ ? row : column);
}

int CrossTable::CountPairLines(int row, int column) const {
  if (!IsDataCell(row, column)) return 0;
  const std::string rowAbbrev = PairAbbrev(rowKind_, row, column);
  const std::string columnAbbrev = PairAbbrev(columnKind_, row, column);
  int count = 0;
  const int slots = LineSlotsInUse(model_);
  for (int i = 0; i < slots; ++i) {
    const Assignment& line = model_.Assignments[i];
    // Lines are matched by abbreviation text, not by resolved index.
    if (IsUsedLine(line) && LineAbbrev(line, rowKind_) == rowAbbrev &&
        LineAbbrev(line, columnKind_) == columnAbbrev)
      ++count;
  }
  return count;
}

void CrossTable::SetCurrent(int row, int column) {
  currentRow_ = row;
  currentColumn_ = column;
  // pairLines_ is cached here, so each edit below calls SetCurrent again after changing lines to
  // keep CellColours up to date.
  pairLines_ = CountPairLines(row, column);
}

PGASideFields CrossTable::CurrentSideFields() const {
  PGASideFields fields;
  const Assignment* line = LineAt(CurrentLine());
  if (line == nullptr) {
    if (IsDataCell(currentRow_, currentColumn_)) {
      fields.Of(rowKind_) = EntityAbbrev(rowKind_, currentRow_);
      fields.Of(columnKind_) = EntityAbbrev(columnKind_, currentColumn_);
    }
    return fields;
  }
  fields.Subject = LineAbbrev(*line, 'A');
  fields.Teacher = LineAbbrev(*line, 'P');
  fields.Group = LineAbbrev(*line, 'G');
  fields.Room = std::string(FieldText(line->RoomAbbrev));
  // Zero pupils shows as blank, and the pupils writer reads a blank back as 0.
  fields.Pupils = line->Pupils == 0 ? std::string() : std::to_string(line->Pupils);
  fields.Hours = std::string(FieldText(line->Hours));
  fields.Sessions = std::string(FieldText(line->SessionPattern));
  fields.Building = CharacterText(line->Building);
  fields.Kind = CharacterText(line->Kind);
  fields.Connection = KeyText(ConnectionNumberOf(*line));
  fields.FlexConnection = KeyText(FlexConnectionNumberOf(*line));
  fields.ConnectionLevel = KeyText(ConnectionLevelOf(*line));
  fields.ConnectedSessions = std::string(FieldText(line->ConnectedPattern));
  return fields;
}

void CrossTable::NextAssignmentInCell(int row, int column) {
  if (!IsDataCell(row, column)) return;
  const int lines = LineSlotsInUse(model_);
  const int32_t shown = PGACellAssignment(row, column);
  int32_t next = kNone;
  if (lines > 0) {
    const std::string rowAbbrev = PairAbbrev(rowKind_, row, column);
    const std::string columnAbbrev = PairAbbrev(columnKind_, row, column);
    const int start = static_cast<int>((static_cast<int64_t>(shown) + 1) % lines);
    for (int step = 0; step < lines && next == kNone; ++step) {
      const int i = (start + step) % lines;
      const Assignment& line = model_.Assignments[i];
      if (i != shown && IsUsedLine(line) && LineAbbrev(line, rowKind_) == rowAbbrev &&
          LineAbbrev(line, columnKind_) == columnAbbrev)
        next = i;
    }
  }
  SetPGACellAssignment(next, row, column);
  if (row == currentRow_ && column == currentColumn_) SetCurrent(row, column);
}

void CrossTable::ClearCurrentCell() {
  SetPGACellAssignment(kNone, currentRow_, currentColumn_);
  SetCurrent(currentRow_, currentColumn_);
}

// index must lie inside model_.Assignments; it is not checked here.
void CrossTable::Vacate(int32_t index) { ClearAssignment(model_.Assignments[index]); }

std::optional<int32_t> CrossTable::FreeSlot() const {
  // Searches the whole array, not only the slots in use, and takes the first slot whose Id is
  // kNone.
  for (std::size_t i = 0; i < model_.Assignments.size(); ++i)
    if (model_.Assignments[i].Id == kNone) return static_cast<int32_t>(i);
  return std::nullopt;
}

std::optional<int32_t> CrossTable::PlaceLine(const Assignment& record, int row, int column) {
  const std::optional<int32_t> slot = FreeSlot();
  if (!slot) return std::nullopt;
  Assignment& line = model_.Assignments[*slot];
  line = record;
  // The copy takes its slot as Id, and the target cell's entities replace its row and column
  // abbreviations, so a pasted or moved line belongs to the cell it lands in. Its third
  // abbreviation and other fields come from record.
  line.Id = *slot;
  SetLineAbbrev(line, rowKind_, EntityAbbrev(rowKind_, row));
  SetLineAbbrev(line, columnKind_, EntityAbbrev(columnKind_, column));
  ResolveLineReferences(model_, line);
  // AssignmentCount grows to cover the slot and never shrinks: a line placed in slot 7 with 5 in
  // use makes it 8.
  model_.AssignmentCount = std::max(model_.AssignmentCount, *slot + 1);
  SetPGACellAssignment(*slot, row, column);
  return slot;
}

bool CrossTable::Cut() {
  if (!IsDataCell(currentRow_, currentColumn_)) return false;
  // The clipboard is emptied before the check, so cutting from an empty cell leaves nothing to
  // paste.
  clipboard_ = Assignment{};
  const int32_t line = CurrentLine();
  if (line == kNone) return false;
  clipboard_ = model_.Assignments[line];
  Vacate(line);
  SetPGACellAssignment(kNone, currentRow_, currentColumn_);
  // After the cut the cell shows the next line of the same pair, if there is one.
  NextAssignmentInCell(currentRow_, currentColumn_);
  SetCurrent(currentRow_, currentColumn_);
  return true;
}

void CrossTable::Copy() {
  if (!IsDataCell(currentRow_, currentColumn_)) return;
  clipboard_ = Assignment{};
  if (const Assignment* line = LineAt(CurrentLine())) clipboard_ = *line;
}

// A line counts as held only when its subject abbreviation is non-empty, so a copied line without
// a subject cannot be pasted.
bool CrossTable::ClipboardHoldsLine() const { return !FieldText(clipboard_.SubjectAbbrev).empty(); }

bool CrossTable::Paste() {
  if (!ClipboardHoldsLine() || !IsDataCell(currentRow_, currentColumn_)) return false;
  if (!PlaceLine(clipboard_, currentRow_, currentColumn_)) return false;
  SetCurrent(currentRow_, currentColumn_);
  return true;
}

bool CrossTable::Delete() {
  if (!IsDataCell(currentRow_, currentColumn_)) return false;
  clipboard_ = Assignment{};
  const int32_t line = CurrentLine();
  if (line == kNone) return false;
  Vacate(line);
  SetPGACellAssignment(kNone, currentRow_, currentColumn_);
  SetCurrent(currentRow_, currentColumn_);
  return true;
}

bool CrossTable::Move(int fromRow, int fromColumn, int toRow, int toColumn) {
  if (!IsDataCell(fromRow, fromColumn) || !IsDataCell(toRow, toColumn) ||
      (fromRow == toRow && fromColumn == toColumn))
    return false;
  const int32_t line = PGACellAssignment(fromRow, fromColumn);
  if (line == kNone) return false;
  // moveBuffer_ keeps the moved line apart from the clipboard, so a move leaves any cut or copied
  // line in place.
  moveBuffer_ = model_.Assignments[line];
  Vacate(line);
  SetPGACellAssignment(kNone, fromRow, fromColumn);
  NextAssignmentInCell(fromRow, fromColumn);
  // The slot just freed is free: the line always finds one.
  PlaceLine(moveBuffer_, toRow, toColumn);
  // Any text still pending for an empty cell is dropped, because the current cell moves.
  cellText_.clear();
  SetCurrent(toRow, toColumn);
  return true;
}

bool CrossTable::SetThirdAbbrev(const std::string& text) {
  if (!IsDataCell(currentRow_, currentColumn_)) return false;
  const int32_t index = CurrentLine();
  if (index == kNone) {
    // With no line in the cell the text is only kept, and DoneEdit later turns it into a new line.
    cellText_ = text;
    return false;
  }
  Assignment& line = model_.Assignments[index];
  // No change is reported when the text already matches.
  if (LineAbbrev(line, ThirdKind()) == text) return false;
  SetLineAbbrev(line, ThirdKind(), text);
  ResolveLineReferences(model_, line);
  SetCurrent(currentRow_, currentColumn_);
  return true;
}

bool CrossTable::DoneEdit(const PGASideFields& typed, const PGASideFields& shown) {
  if (!IsDataCell(currentRow_, currentColumn_)) return false;
  bool changed = false;
  if (CurrentLine() == kNone) {
    if (cellText_.empty()) return false;
    Assignment record{};
    ClearAssignment(record);
    // A pending text in an empty cell becomes a new line with that text as its third abbreviation;
    // PlaceLine adds the abbreviations of both axes.
    SetLineAbbrev(record, ThirdKind(), cellText_);
    // With no free slot, nothing is written.
    if (!PlaceLine(record, currentRow_, currentColumn_)) return false;
    cellText_.clear();
    SetCurrent(currentRow_, currentColumn_);
    changed = true;
  }
  // A change is judged by comparing the side fields before and after, so retyping the same value
  // reports nothing, while a new line always counts.
  const PGASideFields before = CurrentSideFields();
  ApplySideFields(model_.Assignments[CurrentLine()], typed, shown);
  const PGASideFields after = CurrentSideFields();
  return changed || std::ranges::any_of(kLineSideFields, [&](const LineSideField& field) {
           return before.*field.Text != after.*field.Text;
         });
}

void CrossTable::ApplySideFields(Assignment& line, const PGASideFields& typed,
                                 const PGASideFields& shown) {
  for (const LineSideField& field : kLineSideFields)
    if (typed.*field.Text != shown.*field.Text) field.Write(line, typed.*field.Text);
  // Among these fields, only a changed room leads to ResolveLineReferences.
  if (typed.Room != shown.Room) ResolveLineReferences(model_, line);
}

}  // namespace zuriplan
