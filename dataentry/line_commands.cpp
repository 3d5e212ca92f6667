/*
 * LineCommands keeps the sort and position memory that the data-entry frames share, and runs line
 * operations on a dbf view. It orders by a clicked column, renumbers N, inserts a line, cuts or
 * copies rows to a clipboard table and pastes them with given model slots. Most operations first
 * call CheckBrowseMode and return false, touching nothing, when the row in edit is refused.
 * OrderBy records assignmentSortField_ and LeaveAssignmentLines records savedAssignmentN_;
 * NumberAssignmentLines uses both to reorder, renumber and reposition the all-lines view.
 */
#include "dataentry/line_commands.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "database/check_context.h"
#include "database/clipboard_table.h"
#include "database/flag_scope.h"
#include "database/transfer_fields.h"
#include "database/view_numbering.h"

namespace zuriplan {

bool SameName(std::string_view a, std::string_view b) {
  // The four-iterator std::equal treats different lengths as unequal; "asig" and "ASIG" match.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}

bool LineCommands::OrderBy(dbf::Table& view, const std::string& component,
                           const std::string& field) {
  if (!view.CheckBrowseMode()) return false;
  sortedColumn_ = component + field;
  view.SetIndexName(field);
  // Only the TablaAsig component's field is kept for NumberAssignmentLines.
  if (component == "TablaAsig") assignmentSortField_ = field;
  return true;
}

void LineCommands::RenumberView(dbf::Table& view) {
  NumberViewRows(view);
  view.SetIndexName("N");
}

bool LineCommands::InsertLine(dbf::Table& view) {
  if (!view.CheckBrowseMode()) return false;
  // Read before Insert moves to the new row; an empty view leaves N to the new-row hook.
  const std::optional<dbf::Value> number =
      view.IsEmpty() ? std::nullopt : std::optional(view.FieldByName("N").GetValue());
  // The new-row hook gives the row its ID and defaults; without a free slot it refuses it.
  if (!view.Insert() || view.State() != dbf::TableState::Insert) return false;
  if (number) view.FieldByName("N").SetValue(*number);
  if (!view.Post()) return false;
  view.SetIndexName("N");
  return true;
}

bool LineCommands::TakeRows(dbf::Table& view, std::vector<dbf::Bookmark>& selected,
                            ClipboardTable& clipboard, bool cut) {
  const dbf::Bookmark current = view.GetBookmark();
  ControlsHold held(view);
  for (const dbf::Bookmark& row : selected) {
    // A bookmark that no longer resolves is skipped.
    if (!view.GotoBookmark(row)) continue;
    clipboard.AppendRowOf(view);
    if (cut && !view.Delete()) return false;
  }
  if (cut) selected.clear();
  // When the previous row was cut, its bookmark no longer resolves and the view goes to its first
  // row.
  if (!view.GotoBookmark(current)) view.First();
  return true;
}

bool LineCommands::PasteRows(dbf::Table& view, ClipboardTable& clipboard,
                             const std::vector<int>& slots, const std::function<void(int)>& load,
                             bool& bulkWriting) {
  if (!view.CheckBrowseMode()) return false;
  // An empty view gives every pasted row an empty N value.
  const dbf::Value number = view.IsEmpty() ? dbf::Value{} : view.FieldByName("N").GetValue();
  dbf::Table& rows = clipboard.Rows();
  const FlagScope bulk(bulkWriting);
  rows.First();
  // While bulkWriting is set the row hooks stand aside: a refusal is a fault of the program.
  for (int slot : slots) {
    dbf::RequireAccepted(view.Insert(), view);
    CopyFieldsByPosition(rows, view);
    // Beside the row it went in before, until the view is numbered again.
    view.FieldByName("N").SetValue(number);
    WriteSmallInt(view.FieldByName("ID"), slot);
    // Loaded into the model before Post writes the row.
    load(slot);
    dbf::RequireAccepted(view.Post(), view);
    rows.Next();
  }
  return true;
}

bool LineCommands::IsSortedColumn(const std::string& component, const std::string& field) const {
  return !sortedColumn_.empty() && SameName(component + field, sortedColumn_);
}

bool LineCommands::LeaveAssignmentLines(dbf::Table& lines) {
  if (!lines.CheckBrowseMode()) return false;
  if (!lines.IsEmpty()) savedAssignmentN_ = lines.FieldByName("N").AsInteger();
  return true;
}

void LineCommands::NumberAssignmentLines(dbf::Table& lines) const {
  lines.SetIndexName(assignmentSortField_.empty() ? "ASIG" : assignmentSortField_);
  NumberViewRows(lines);
  lines.SetIndexName("N");
  lines.First();
  // Located as a double value; a saved N that no longer exists leaves the cursor on the first row.
  if (savedAssignmentN_ >= 0) lines.Locate("N", dbf::Value(static_cast<double>(savedAssignmentN_)));
}

}  // namespace zuriplan
