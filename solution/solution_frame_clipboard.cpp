// The frame's clipboard copy of its view's timetables.
#include <QClipboard>
#include <QGuiApplication>

#include "database/data_module.h"
#include "platform/text/cp1252.h"
#include "solution/solution_frame.h"

namespace zuriplan {
namespace {

// The department box's choices: the rows of the departments table, UTF-8.
std::vector<std::string> Departments(dbf::Table& table) {
  // Returns each row's DEP converted from CP1252 to UTF-8; an inactive table gives an empty list.
  std::vector<std::string> departments;
  if (!table.Active()) return departments;
  // The scan runs with the controls disabled so bound widgets don't follow it, and it returns to
  // the bookmarked row when the bookmark is valid.
  const dbf::Bookmark at = table.GetBookmark();
  table.DisableControls();
  for (table.First(); !table.Eof(); table.Next())
    departments.push_back(Cp1252ToUtf8(table.FieldByName("DEP").AsString()));
  if (at.IsValid()) table.GotoBookmark(at);
  table.EnableControls();
  return departments;
}

}  // namespace

void TMarcoSoluc::CopyToClipboard(const std::function<std::optional<std::string>(
                                      const TimetableView&, const ClipboardSelection&)>& build) {
  ClipboardSelectionDialogs* dialogs = context_.Editing.Clipboard;
  // With no clipboard dialogs, or when Ask returns no selection, the clipboard stays unchanged.
  if (dialogs == nullptr) return;
  const std::optional<ClipboardSelection> selection =
      dialogs->Ask(view_, Departments(context_.DataMod.TablaDepart));
  if (!selection) return;
  const std::optional<std::string> text = build(ViewOf(view_), *selection);
  QClipboard* clipboard = QGuiApplication::clipboard();
  // The built text is converted from CP1252 to UTF-8, and no text clears the clipboard.
  if (text)
    clipboard->setText(QString::fromStdString(Cp1252ToUtf8(*text)));
  else
    clipboard->clear();
}

void TMarcoSoluc::CopySingleTimetablesToClipboard() { CopyToClipboard(SingleTimetablesText); }

void TMarcoSoluc::CopyAllTimetablesToClipboard() { CopyToClipboard(AllTimetablesText); }

}  // namespace zuriplan
