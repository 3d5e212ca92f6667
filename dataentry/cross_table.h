// The cross table of the assignment lines: its rows are one of teachers ('P'), groups ('G') and
// subject names ('A'), its columns another, and the cell of a row and a column entity holds the
// line that joins them, shown by its abbreviation of the third kind. It works on the model's
// lines only; the frame writes the assignment table from the model when its tab is left.
// Rows and columns count from 1 (0 is the heading); a position outside the matrix holds no line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/timetable_model.h"

namespace zuriplan {

namespace dbf {
class Table;
}

// Entities listed per kind: ids below the teacher capacity only.
inline constexpr int kCrossListLimit = kResourceCapacity;

// What the side fields show and set of a line, as Windows-1252 texts.
struct PGASideFields {
  std::string Subject;            // ASIG
  std::string Teacher;            // PROF
  std::string Group;              // GRUP
  std::string Room;               // AULA
  std::string Pupils;             // NALUM
  std::string Hours;              // NHORAS
  std::string Sessions;           // SESI
  std::string Building;           // EDIFICIO
  std::string Kind;               // TIPO
  std::string Connection;         // NCON: blank when none
  std::string FlexConnection;     // NCONFLEX
  std::string ConnectionLevel;    // NIVELCON
  std::string ConnectedSessions;  // SESICON

  // The field of an entity kind ('A', 'P', 'G').
  std::string& Of(char kind);
  bool operator==(const PGASideFields&) const = default;
};

// A data cell's colours, 0x00BBGGRR; none: the grid's window colour and black text.
struct PGACellColours {
  std::optional<int32_t> Background;
  std::optional<int32_t> Text;
  bool operator==(const PGACellColours&) const = default;
};

inline constexpr int32_t kCurrentCellGrey = 0x808080;
inline constexpr int32_t kCurrentCellYellow = 0x00FFFF;

class CrossTable {
 public:
  explicit CrossTable(TimetableModel& model);

  // --- The lists and the axes.
  // Ids in table order; ids of the capacity and above are dropped, at most kCrossListLimit kept.
  void SetLists(std::vector<int32_t> subjects, std::vector<int32_t> teachers,
                std::vector<int32_t> groups);
  const std::vector<int32_t>& List(char kind) const;
  char RowKind() const { return rowKind_; }
  char ColumnKind() const { return columnKind_; }
  char ThirdKind() const;
  // The rows (columns) change to kind unless the columns (rows) show it; true when they did.
  bool SetRowKind(char kind);
  bool SetColumnKind(char kind);
  // Teachers in rows, groups in columns, as the tab starts.
  void ResetKinds();
  int Rows() const { return static_cast<int>(List(rowKind_).size()); }
  int Columns() const { return static_cast<int>(List(columnKind_).size()); }

  // --- The matrix.
  // Places every used line in its cell, the highest slot of a pair last; sized rows x columns.
  // The text kept for a new line is dropped.
  void FillMatrix();
  bool IsDataCell(int row, int column) const;
  // The line in a cell; kNone when empty or outside the matrix.
  int32_t PGACellAssignment(int row, int column) const;
  // Stores a line index in a cell; nothing outside the matrix.
  void SetPGACellAssignment(int32_t value, int row, int column);

  // --- What the grid shows.
  // The abbreviation of the entity at a list position (from 1); empty when none.
  std::string EntityAbbrev(char kind, int position) const;
  std::string RowHeading(int row) const { return EntityAbbrev(rowKind_, row); }
  std::string ColumnHeading(int column) const { return EntityAbbrev(columnKind_, column); }
  // A data cell's text: the line's abbreviation of the third kind; empty for an empty cell.
  std::string CellText(int row, int column) const;
  // The current line and its connection's lines stand out; other lines take their connection's
  // or subject's colours; the current cell is grey with yellow text when it has lines
  // "Otra Asig." can bring forward.
  PGACellColours CellColours(int row, int column) const;

  // --- The current cell.
  // Makes the position current and counts the lines of its pair (once, not per painted cell).
  void SetCurrent(int row, int column);
  int CurrentRow() const { return currentRow_; }
  int CurrentColumn() const { return currentColumn_; }
  int32_t CurrentLine() const { return PGACellAssignment(currentRow_, currentColumn_); }
  // Lines whose row-kind and column-kind abbreviations are those of the current cell.
  int PairLines() const { return pairLines_; }
  // The current cell's side fields: the line's values, or for an empty cell only the
  // abbreviations of its row and column entities.
  PGASideFields CurrentSideFields() const;

  // --- Commands on a cell. Each returns true when the model changed; the caller then marks the
  // data modified and, for cut, paste, delete and move, the structure changed.
  // Shows the next line of the cell's pair, cyclically after the one shown; empty when none.
  void NextAssignmentInCell(int row, int column);
  // "Nueva Asig.": the current cell is emptied, its line staying in the model.
  void ClearCurrentCell();
  bool Cut();
  void Copy();
  bool Paste();
  bool Delete();
  bool ClipboardHoldsLine() const;
  const Assignment& Clipboard() const { return clipboard_; }
  // Moves the line of the origin to the drop cell (a data cell other than the origin).
  bool Move(int fromRow, int fromColumn, int toRow, int toColumn);
  // The third kind's look-up was left with a text: an empty current cell keeps it for a new
  // line; a line takes it as its third abbreviation.
  bool SetThirdAbbrev(const std::string& text);
  // The end of the current cell's edit: an empty cell with a kept text gets a new line in the
  // first free slot; a line takes the values the user changed, those of typed that differ from
  // what the side fields showed (shown). A field still showing what it showed writes nothing, so
  // that a stored value it cannot show stays as it is.
  bool DoneEdit(const PGASideFields& typed, const PGASideFields& shown);

  const std::string& PGACellText() const { return cellText_; }
  const Assignment& PGAMoveBuffer() const { return moveBuffer_; }

 private:
  int MatrixIndex(int row, int column) const;
  const Assignment* LineAt(int32_t index) const;
  // The entity id at a list position (from 1); kNone when none.
  int32_t EntityId(char kind, int position) const;
  // The lines of the cell's pair: the abbreviations the cell stands for.
  std::string PairAbbrev(char kind, int row, int column) const;
  int CountPairLines(int row, int column) const;
  // Frees a slot as the model's clearing does.
  void Vacate(int32_t index);
  // The first free slot (its Id none); nothing when every slot holds a line.
  std::optional<int32_t> FreeSlot() const;
  // Puts a record into a free slot with the cell's row and column entities; the slot, or none.
  std::optional<int32_t> PlaceLine(const Assignment& record, int row, int column);
  void ApplySideFields(Assignment& line, const PGASideFields& typed, const PGASideFields& shown);

  TimetableModel& model_;
  std::vector<int32_t> subjects_;
  std::vector<int32_t> teachers_;
  std::vector<int32_t> groups_;
  char rowKind_ = 'P';
  char columnKind_ = 'G';
  std::vector<int32_t> matrix_;
  int currentRow_ = 1;
  int currentColumn_ = 1;
  int pairLines_ = 0;
  std::string cellText_;
  Assignment clipboard_{};
  Assignment moveBuffer_{};
};

// The "ID"s of a table's rows in its current order, those below kCrossListLimit only; the
// table's position is left alone.
std::vector<int32_t> ListedIds(dbf::Table& table);

// The abbreviation of a line for an entity kind ('A' subject, 'P' teacher, 'G' group).
std::string LineAbbrev(const Assignment& line, char kind);

}  // namespace zuriplan
