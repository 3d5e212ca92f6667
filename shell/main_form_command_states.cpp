// The states of the command table's items and buttons, as the rows say who sets them: the
// data-entry frame by its edit command, the page of the current solution frame, and the
// conditions the frames tell the window of.
#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QMenu>

#include "shell/main_form.h"

namespace zuriplan {

TMainForm::PlacedCommand& TMainForm::Placed(const WindowCommand& command) {
  return placedCommands_[&command - WindowCommands().data()];
}

void TMainForm::EnableWindowCommand(const WindowCommand& command, bool enabled) {
  const PlacedCommand& placed = Placed(command);
  if (placed.Item != nullptr) placed.Item->setEnabled(enabled);
  if (placed.Button != nullptr) placed.Button->setEnabled(enabled);
}

void TMainForm::EnableEditCommand(EditCommand edit, bool enabled, EditCommandPlaces places) {
  for (const WindowCommand& command : WindowCommands()) {
    if (command.Edit != edit) continue;
    const PlacedCommand& placed = Placed(command);
    if (places == EditCommandPlaces::ItemAndButton && placed.Item != nullptr)
      placed.Item->setEnabled(enabled);
    if (placed.Button != nullptr) placed.Button->setEnabled(enabled);
  }
}

void TMainForm::ShowSolutionPageCommands(SolutionPageKind page) {
  for (const WindowCommand& command : WindowCommands()) {
    if (QWidget* button = Placed(command).Button; button != nullptr && !command.ShownOn.Empty())
      button->setVisible(command.ShownOn.Has(page));
    if (!command.EnabledOn.Empty()) EnableWindowCommand(command, command.EnabledOn.Has(page));
  }
}

// The report "Otros informes" shows counts as a report page whichever it is, until it changes.
void TMainForm::ShowOtherReportCommands(SolutionPageKind report) {
  for (const WindowCommand& command : WindowCommands())
    if (QWidget* button = Placed(command).Button;
        button != nullptr && command.ShownOn.Has(SolutionPageKind::Report))
      button->setVisible(command.ShownOn.Has(report));
}

void TMainForm::SetCommandCondition(CommandCondition condition, bool holds) {
  for (const WindowCommand& command : WindowCommands())
    if (command.EnabledWhile.Has(condition)) EnableWindowCommand(command, holds);
}

// The submenu of the moves goes with its items.
void TMainForm::EnablePlacementCommands(bool enabled) {
  SetCommandCondition(CommandCondition::PlacementAllowed, enabled);
  if (auto* move = findChild<QMenu*>("MMover")) move->menuAction()->setEnabled(enabled);
}

void TMainForm::EnableSolutionOnlyLayout(bool enabled) {
  SetCommandCondition(CommandCondition::DataWithoutErrors, enabled);
}

void TMainForm::EnablePrinting(bool enabled) {
  SetCommandCondition(CommandCondition::PagePrintable, enabled);
  OvcFontComboBox->setVisible(enabled);
  OvcComboSizeFontBox->setVisible(enabled);
}

}  // namespace zuriplan
