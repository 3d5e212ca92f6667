// The solution frame's commands: which handler runs each, and the items of its three pop-up menus,
// each with its caption, key, command and whether it changes the solution. The menus are built
// from these rows and their items enabled by them.
#include <QAction>
#include <QMenu>
#include <functional>
#include <iterator>

#include "model/timetable_model.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/draw_grid.h"
#include "platform/ui/menu_items.h"
#include "solution/editing_commands.h"
#include "solution/solution_frame.h"

namespace zuriplan {
namespace {

using F = TMarcoSoluc;

// Run indexes this array by the command's value, so the rows must stay in the enum's order.
// HandlersInOrder checks that at compile time.
constexpr std::pair<SolutionCommand, void (F::*)()> kHandlers[] = {
    {SolutionCommand::EditCell, &F::MEditarClick},
    {SolutionCommand::EditReportSession, &F::MEditar2Click},
    {SolutionCommand::CopyCell, &F::MCopiarClick},
    {SolutionCommand::CopyReportSession, &F::MCopiar1Click},
    {SolutionCommand::CutCell, &F::MQuitarClick},
    {SolutionCommand::PasteAtCell, &F::MPonerClick},
    {SolutionCommand::ToggleFixed, &F::MFijarClick},
    {SolutionCommand::FixTimetable, &F::MFijartodoClick},
    {SolutionCommand::FixSolution, &F::MFijarhorarioClick},
    {SolutionCommand::ToggleMarked, &F::MMarcarClick},
    {SolutionCommand::MarkTimetable, &F::MMarcartodoClick},
    {SolutionCommand::Permute, &F::MPermutarClick},
    {SolutionCommand::Swap, &F::MIntercambiarClick},
    {SolutionCommand::PlaceByGeneration, &F::MPonerGenerarClick},
    {SolutionCommand::MoveByGeneration, &F::MMoverGenerarClick},
    {SolutionCommand::ConfigureCell, &F::ConfigureCell},
    {SolutionCommand::CopySingleTimetables, &F::CopySingleTimetablesToClipboard},
    {SolutionCommand::CopyAllTimetables, &F::CopyAllTimetablesToClipboard},
};

// One handler for each command, in the order of the commands.
constexpr bool HandlersInOrder() {
  // Row i must hold the command whose value is i.
  for (std::size_t i = 0; i < std::size(kHandlers); ++i)
    if (static_cast<std::size_t>(kHandlers[i].first) != i) return false;
  // The count must reach the last command: CopyAllTimetables is 17, so there must be 18 rows.
  return std::size(kHandlers) == static_cast<std::size_t>(SolutionCommand::CopyAllTimetables) + 1;
}
static_assert(HandlersInOrder());

// The pop-up menus: the timetable grids', the unplaced sessions' and the other reports'.
enum class Popup { Sol, SinColocar, Otros };

struct PopupItem {
  Popup Menu;
  // The frame member that BuildPopupMenus fills with the item's action.
  QAction* F::*Component;
  const char* Name;
  const char* Caption;
  char Key;  // the letter with Ctrl; none for 0
  SolutionCommand Command;
  bool ChangesSolution;  // enabled only while the solution can be edited
};

using enum Popup;
using enum SolutionCommand;

// One row per menu item, listed in the order the items appear in each menu. The copy items have
// ChangesSolution false, so they stay enabled when the solution cannot be edited.
constexpr PopupItem kPopupItems[] = {
    {Sol, &F::MCopiar, "MCopiar", "C&opiar", 'C', CopyCell, false},
    {Sol, &F::MQuitar, "MQuitar", "&Cortar (Quitar)", 'X', CutCell, true},
    {Sol, &F::MPoner, "MPoner", "&Pegar (Poner)", 'V', PasteAtCell, true},
    {Sol, &F::MEditar, "MEditar", "&Editar", 'E', EditCell, true},
    {Sol, &F::MFijar, "MFijar", "&Fijar", 'F', ToggleFixed, true},
    {Sol, &F::MFijarTodo, "MFijarTodo", "Fijar &todo", 'T', FixTimetable, true},
    {Sol, &F::MFijarHorario, "MFijarHorario", "Fijar &horario", 'H', FixSolution, true},
    {Sol, &F::MMarcar, "MMarcar", "&Marcar", 'M', ToggleMarked, true},
    {Sol, &F::MMarcarTodo, "MMarcarTodo", "Marcar t&odo", 'O', MarkTimetable, true},
    {Sol, &F::MPermutar, "MPermutar", "Perm&utar", 'U', Permute, true},
    {Sol, &F::MIntercambiar, "MIntercambiar", "&Intercambiar", 'I', Swap, true},
    {Sol, &F::MConfigurarcelda, "MConfigurarcelda", "Conf. &celda", 'D', ConfigureCell, true},
    {Sol, &F::MMoverGenerar, "MMoverGenerar", "Mover (&Generar)", 'G', MoveByGeneration, true},

    {SinColocar, &F::MCopiar1, "MCopiar1", "Copiar", 0, CopyReportSession, false},
    {SinColocar, &F::MEditar2, "MEditar2", "&Editar", 'E', EditReportSession, true},
    {SinColocar, &F::MPonerGenerar, "MPonerGenerar", "&Poner (Generar)", 'G', PlaceByGeneration,
     true},

    {Otros, &F::MCopiar2, "MCopiar2", "Copiar", 0, CopyReportSession, false},
    {Otros, &F::MEditar1, "MEditar1", "&Editar", 'E', EditReportSession, true},
    {Otros, &F::MMoverGenerar1, "MMoverGenerar1", "&Mover (Generar)", 'G', MoveByGeneration, true},
};

// The menu is owned by the frame.
QMenu* NewPopup(QWidget* frame, const char* name) {
  auto* menu = new QMenu(frame);
  menu->setObjectName(name);
  return menu;
}

}  // namespace

void TMarcoSoluc::Run(SolutionCommand command) {
  // No range check is made: the command must be one of the enumerators.
  std::invoke(kHandlers[static_cast<std::size_t>(command)].second, this);
}

void TMarcoSoluc::BuildPopupMenus() {
  PopupMenuSol = NewPopup(this, "PopupMenuSol");
  PopupMenuSinColocar = NewPopup(this, "PopupMenuSinColocar");
  PopupMenuOtrosInformes = NewPopup(this, "PopupMenuOtrosInformes");
  for (const PopupItem& row : kPopupItems) {
    QMenu* menu = row.Menu == Sol          ? PopupMenuSol
                  : row.Menu == SinColocar ? PopupMenuSinColocar
                                           : PopupMenuOtrosInformes;
    QAction* item =
        AddMenuItem(menu, row.Name, row.Caption,
                    row.Key == 0 ? QKeySequence() : QKeySequence(Qt::CTRL | Qt::Key(row.Key)));
    // Acting only while a grid the menu serves has the focus keeps them apart from the main
    // menus' keys.
    item->setShortcutContext(Qt::WidgetShortcut);
    const SolutionCommand command = row.Command;
    // Each item runs its command through Run, like the main window's menus and tool bar.
    connect(item, &QAction::triggered, this, [this, command] { Run(command); });
    // The action is stored in its frame member, which EnableEditingCommands later enables or
    // disables.
    this->*row.Component = item;
  }

  for (DrawGrid* grid :
       {DrawGridProf, DrawGridGrup, DrawGridAula, DrawGridProfes, DrawGridGrupos, DrawGridAulas}) {
    // The six timetable grids share the same actions, so a key shortcut works on whichever of them
    // has the focus.
    grid->addActions(PopupMenuSol->actions());
    grid->OnContextMenu = [this, grid](QPoint position) {
      // The enabled states are refreshed just before the menu opens.
      PopupMenuSolPopup();
      PopupMenuSol->popup(grid->viewport()->mapToGlobal(position));
    };
  }
  for (std::size_t list = 0; list < reportGrids_.size(); ++list) {
    // reportGrids_ is indexed by ReportList value. Only the unplaced list gets its own menu; all
    // the others, the teacher reports included, get the other-reports menu.
    const bool unplaced = static_cast<ReportList>(list) == ReportList::SinColocar;
    QMenu* menu = unplaced ? PopupMenuSinColocar : PopupMenuOtrosInformes;
    DataGrid* grid = reportGrids_[list];
    grid->addActions(menu->actions());
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, grid, menu, unplaced](QPoint at) {
              if (unplaced)
                PopupMenuSinColocarPopup();
              else
                PopupMenuOtrosInformesPopup();
              menu->popup(grid->viewport()->mapToGlobal(at));
            });
  }
}

void TMarcoSoluc::PopupMenuSolPopup() { EnableEditingCommands(); }

void TMarcoSoluc::PopupMenuSinColocarPopup() { EnableEditingCommands(); }

void TMarcoSoluc::PopupMenuOtrosInformesPopup() { EnableEditingCommands(); }

// Enables or disables the items of all three menus at once. An item that changes the solution is
// enabled only while SolutionEditable holds.
void TMarcoSoluc::EnableEditingCommands() {
  const bool editable = SolutionEditable(context_.Model);
  for (const PopupItem& row : kPopupItems)
    (this->*row.Component)->setEnabled(!row.ChangesSolution || editable);
}

}  // namespace zuriplan
