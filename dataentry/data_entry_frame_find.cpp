// The find window of the data-entry frame: made on first use over the main window, searching
// what the frame shows at the time of each command.
#include "dataentry/data_entry_frame.h"
#include "dataentry/data_entry_window.h"
#include "dataentry/find_form.h"
#include "platform/ui/data_grid.h"

namespace zuriplan {

namespace {

// A column title as one line: its lines joined by blanks.
std::string OneLineTitle(const dbf::FieldDisplay& display) {
  std::string title;
  for (const std::string& line : dbf::TitleLines(display)) {
    if (!title.empty()) title += ' ';
    title += line;
  }
  return title;
}

}  // namespace

void TMarcoDatos::MBuscarClick() {
  if (FormBuscar.isNull()) {
    FindFormContext context{
        host_, messages_, [this] { return currentTable_; },
        [this]() -> std::string {
          DataGrid* grid = Grid(currentGrid_);
          return grid != nullptr && currentTable_ != nullptr ? grid->CurrentField() : std::string();
        }};
    FormBuscar = new TFormBuscar(std::move(context), window());
    window_.TranslateFrame(*FormBuscar);
  }
  FormBuscar->ShowToType();
  UpdateFindCaption();
}

void TMarcoDatos::UpdateFindCaption() {
  if (FormBuscar.isNull() || !FormBuscar->isVisible()) return;
  DataGrid* grid = Grid(currentGrid_);
  if (grid == nullptr || currentTable_ == nullptr) return;
  FormBuscar->FollowField();
  const std::string field = grid->CurrentField();
  std::string title = field;
  for (const dbf::FieldDisplay& display : grid->Table().DisplayFields())
    if (display.Name == field) title = OneLineTitle(display);
  FormBuscar->setWindowTitle(
      QString::fromStdString(messages_.LoadMessage("SBuscar", "Buscar") + " " + title));
}

void TMarcoDatos::HideFindWindow() {
  if (!FormBuscar.isNull()) FormBuscar->hide();
}

}  // namespace zuriplan
