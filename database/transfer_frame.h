// What the table transfer asks of the data-entry frame that owns it: the frame's own
// components (its current table, the assignment filter dialog, the look-up dialogs, the
// connections grid, the comment memo), the main window's panels and its open solution frames.
// The frame implements it; tests use a fake.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/row_filter.h"
#include "platform/dbf/table.h"

namespace zuriplan {

class SolutionFrameTables;

class TransferFrame {
 public:
  virtual ~TransferFrame() = default;

  // The table the current tab edits, null when none; the assignment row loader reads the
  // assignment cursor the frame shows.
  virtual dbf::Table* CurrentTable() = 0;
  // Null: none.
  virtual void SetCurrentTable(dbf::Table* table) = 0;

  // The criteria of the assignment filter dialog, and a new set of them applied to the
  // assignment table (none shows every row).
  virtual std::vector<dbf::FilterCriterion> AssignmentFilterCriteria() = 0;
  virtual void ApplyAssignmentFilter(std::vector<dbf::FilterCriterion> criteria) = 0;

  // Binds the four look-up dialogs of the assignments tab to the all-lines source.
  virtual void BindAssignmentLookups() = 0;
  virtual void ShowConnectionGrid(bool visible) = 0;
  // The comment memo's text as stored (Windows-1252 aside: UTF-8, line breaks CR LF) when the
  // user changed it since it showed the data comment; none when it was never shown or not
  // touched, and the data comment stays as it is, byte for byte.
  virtual std::optional<std::string> EditedCommentMemo() = 0;

  // The main window fits its panels to ErrorsFound.
  virtual void AdjustPanels() = 0;
  // The solution frames open now; each keeps its own cursors on the resource tables.
  virtual std::vector<SolutionFrameTables*> OpenSolutionFrames() = 0;
};

}  // namespace zuriplan
