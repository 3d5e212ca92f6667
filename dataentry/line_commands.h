// The line commands' part over the lines' tables, and what they remember for the program's run:
// the column the lines grids were last ordered by, the order of the all-lines view and the line
// it was left on. The owner of the data-entry frames hands the one object to each frame, so a
// frame opened again orders its lines and places its cursor as the last one left them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/table.h"

namespace zuriplan {

class ClipboardTable;

// Field and component names are the same whatever their case.
bool SameName(std::string_view a, std::string_view b);

class LineCommands {
 public:
  // The order of a title click: view by field, which names the column whose title shows red
  // (component is the table's component name, as "TablaAsig"). An order of the all-lines table
  // is the one its filters order it by from now on. RenumberView numbers it afterwards. False,
  // ordering nothing, when the row in edit was refused by its hook.
  [[nodiscard]] bool OrderBy(dbf::Table& view, const std::string& component,
                             const std::string& field);
  // N := 1, 2, 3 ... over the view in its order, which is then ordered by N.
  static void RenumberView(dbf::Table& view);
  // A new line before the current one, with its N; false when a hook refused the row in edit,
  // the new row or its post.
  [[nodiscard]] static bool InsertLine(dbf::Table& view);
  // The selected rows into the clipboard in the selection's order, out of the view too when they
  // are cut (the delete hook frees each model slot), which ends their selection; the row current
  // before stays current, or the first row when it went. False when a delete hook refused a row:
  // the cut stops there, that row stays in the view (and in the clipboard), the selection too.
  [[nodiscard]] static bool TakeRows(dbf::Table& view, std::vector<dbf::Bookmark>& selected,
                                     ClipboardTable& clipboard, bool cut);
  // The clipboard's first rows before the current line, one for each slot, which becomes its ID
  // and is loaded into the model by load. The row hooks and change handlers stand aside
  // (bulkWriting) while the rows go in with their own slots. False, pasting nothing, when the
  // row in edit was refused by its hook.
  [[nodiscard]] static bool PasteRows(dbf::Table& view, ClipboardTable& clipboard,
                                      const std::vector<int>& slots,
                                      const std::function<void(int)>& load, bool& bulkWriting);

  // Whether the title of that table's column shows red.
  bool IsSortedColumn(const std::string& component, const std::string& field) const;
  // The component and field of the last title click, as "TablaAsigPROF"; empty before one.
  const std::string& SortedColumn() const { return sortedColumn_; }

  // The all-lines view is left: its current line is the one it shows again. False when the line
  // in edit was refused by its hook, and nothing is remembered.
  [[nodiscard]] bool LeaveAssignmentLines(dbf::Table& lines);
  // The all-lines view as its filters changed it: ordered as last chosen (by subject until a
  // title click), numbered, by N and on the line it was left on, else on its first.
  void NumberAssignmentLines(dbf::Table& lines) const;

 private:
  std::string sortedColumn_;
  std::string assignmentSortField_;  // empty: "ASIG"
  int savedAssignmentN_ = -1;        // none before the all-lines view was first left
};

}  // namespace zuriplan
