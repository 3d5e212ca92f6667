// What the preference editor holds and does, without its window: the week grid and the "PREF"
// text of one teacher, group or room, or of one assignment line, loaded as a copy from the row it
// came from and written back into that row and into the model. The window (TFormPref) shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/availability_grid.h"
#include "model/restriction_entry.h"
#include "model/timetable_model.h"

namespace zuriplan {

namespace dbf {
class Table;
}
class Messages;
class TDataMod;

enum class PrefKind : char { None = 0, Teacher = 'p', Group = 'g', Room = 'a', Line = 's' };

inline constexpr int kPrefTextSize = 100;  // the text kept; 80 characters are read

// The row a copy goes back to: its table and its "ID". No table for a line of the cross table,
// which goes back into the model only.
struct PrefSourceRow {
  dbf::Table* Table = nullptr;
  int64_t Id = -1;
};

enum class PrefTextWrite { Written, TooLong, SourceRowRefused };

// The figures of the counts line, in half-hours.
struct PrefCounts {
  int Total = 0;
  int Real = 0;
  int Available = 0;
};

class PreferenceEditor {
 public:
  PreferenceEditor(TimetableModel& model, TDataMod& dataMod);

  // --- Loading.
  // Empty and read only: no kind, no line, a free own grid and no text.
  void Clear();
  // The current row of a teacher, group or room table (or of its list cursor).
  void LoadEntityRow(PrefKind kind, dbf::Table& table);
  // An assignment line (a model slot) with its "PREF" text (Windows-1252) and the row it came from.
  void LoadLine(int slot, std::string text, PrefSourceRow source);
  // Builds the macro and shown grids from the own grid and the text (a line: its merged
  // availability), as the window is about to show them.
  void BuildGrids();

  // --- The grid; rows and columns count the headings.
  // The shown code of a data cell; 0 elsewhere.
  char ShownCode(int row, int column) const;
  // Space on a cell: its shown code moves one step on the cycle; the new code.
  char CycleShownCode(int row, int column);
  // A cell edit ends with code: a read-only grid, or a cell the text sets, shows its own code
  // again; otherwise the own grid takes it, in both halves of the hour when the grid shows
  // whole hours (halfHourColumns false), whatever the week's unit has become meanwhile.
  void EndCellEdit(int row, int column, char code, bool halfHourColumns);

  // --- Writing back, each under BulkWriting; DataModified is set only when the row changes.
  // Each first posts the source row the user may still be typing in, as the user's own change;
  // when its hook refuses it, nothing is written over it.
  // The own grid into "CUAD1"/"CUAD2" of the row (posted even unchanged) and into the model
  // resource of the row's ID. Nothing for a line or an empty editor. False when the source row
  // was refused.
  [[nodiscard]] bool WriteGrid();
  // The text (Windows-1252), made canonical through its compiled form, into "PREF" of the row
  // and compiled into the resource or line; on the cross table into the line only. A text whose
  // canonical form does not fit the field whole is refused (TooLong), and nothing changes.
  [[nodiscard]] PrefTextWrite WriteText(std::string typed);

  // --- The editor's own clipboard.
  void Copy();
  void Cut();
  void Paste();
  bool ClipboardFilled() const { return clipFilled_; }

  // --- The name line and counts.
  std::string NameLine() const;  // UTF-8
  PrefCounts Counts() const;
  // "Tot:%3.1f Real:%3.1f Disp:%3.1f " with the words of the language file; UTF-8.
  std::string CountsLine(const Messages& messages) const;

  PrefKind Kind() const { return kind_; }
  bool IsEntity() const { return kind_ != PrefKind::None && kind_ != PrefKind::Line; }
  const std::string& Abbrev() const { return abbrev_; }  // Windows-1252
  const std::string& Text() const { return text_; }      // Windows-1252
  int Line() const { return line_; }
  bool Editable() const { return editable_; }
  const PrefSourceRow& Source() const { return source_; }
  const AvailabilityGrid& OwnGrid() const { return own_; }
  const AvailabilityGrid& ShownGrid() const { return shown_; }
  const AvailabilityGrid& MacroGrid() const { return macro_; }

 private:
  int CellIndexOf(int row, int column) const;
  bool IsDataCell(int row, int column) const;
  ResourceTable* Entities() const;
  // The used resource of the abbreviation; null when none has it exactly.
  Resource* FindEntity() const;
  // The line shown, null when none.
  Assignment* ShownLine() const;
  // The source row in edit posted; false when its hook refused it.
  bool PostSourceRow();
  // Runs write on the source row with the table's controls held, then returns the table to the
  // row it was on; false when the row is gone. Under BulkWriting, where the row hooks stand
  // aside.
  template <class Write>
  bool WriteSourceRow(Write write);
  // None when the canonical form would not hold every rule.
  std::optional<std::string> CanonicalText(std::string text) const;
  void CompileInto(char* code) const;

  TimetableModel& model_;
  TDataMod& dataMod_;
  PrefKind kind_ = PrefKind::None;
  std::string abbrev_;
  int line_ = kNone;
  AvailabilityGrid own_ = FreeGrid();
  AvailabilityGrid shown_ = FreeGrid();
  AvailabilityGrid macro_ = FreeGrid();
  std::string text_;
  bool editable_ = false;
  PrefSourceRow source_;
  AvailabilityGrid clipGrid_ = FreeGrid();
  std::string clipText_;
  bool clipFilled_ = false;
};

}  // namespace zuriplan
