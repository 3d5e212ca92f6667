// The two main menus: MenuInicio until a data set is open, MenuDatos from then on. Both stay
// in the window; the one not in use is hidden.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <array>
#include <string>
#include <variant>

#include "platform/ui/menu_items.h"
#include "shell/main_form.h"
#include "shell/window_commands.h"

namespace zuriplan {
namespace {

// Each bar is stacked in the holder's layout; both bars stay there and only one is shown.
QMenuBar* NewMenuBar(const char* name, QWidget* holder) {
  auto* bar = new QMenuBar(holder);
  bar->setObjectName(name);
  holder->layout()->addWidget(bar);
  return bar;
}

}  // namespace

// The action's checked argument is dropped, since the handlers take none.
void TMainForm::Bind(QAction* item, void (TMainForm::*handler)()) {
  connect(item, &QAction::triggered, this, handler);
}

// The start menu uses the command's start look, falling back to the data-set caption; only the
// data-set item is recorded for the command, so later enabling or disabling reaches that item
// alone. The lambda keeps a reference to the command, which must outlive the item.
QAction* TMainForm::AddWindowCommandItem(QMenu* menu, const char* name, bool startMenu) {
  const WindowCommand& command = WindowCommandNamed(name);
  const MenuItemLook& look = startMenu ? command.StartItem : command.Item;
  QAction* item = AddMenuItem(menu, look.Name, look.Caption ? look.Caption : command.Item.Caption,
                              QKeySequence(command.Shortcut));
  connect(item, &QAction::triggered, this, [this, &command] { RunWindowCommand(command); });
  if (!startMenu) Placed(command).Item = item;
  return item;
}

void TMainForm::AddWindowCommandItems(QMenu* menu, bool startMenu,
                                      std::initializer_list<const char*> names) {
  for (const char* name : names) AddWindowCommandItem(menu, name, startMenu);
}

// MenuInicio shows until a data-entry frame opens and swaps the bars; ShowGenerationItemsEnabled
// runs only once the data-set items it refers to exist.
void TMainForm::BuildMenus() {
  auto* holder = new QWidget(this);
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setMenuWidget(holder);
  MenuInicio = NewMenuBar("MenuInicio", holder);
  BuildMenu(MenuInicio, true);
  MenuDatos = NewMenuBar("MenuDatos", holder);
  MenuDatos->hide();
  BuildMenu(MenuDatos, false);
  ShowGenerationItemsEnabled();
}

// The start menu's submenus and items carry the names of the data set's with a "0" appended, or
// names of their own.
void TMainForm::BuildMenu(QMenuBar* bar, bool startMenu) {
  // The suffix keeps both bars' object names apart: "MArchivos" becomes "MArchivos0" in the start
  // menu.
  const std::string suffix = startMenu ? "0" : "";
  const auto submenu = [&suffix](auto* parent, const char* name, const char* caption) {
    return AddSubmenu(parent, (name + suffix).c_str(), caption);
  };
  QMenu* files = submenu(bar, "MArchivos", "&Archivos");
  AddWindowCommandItems(files, startMenu, {"MNuevosDatos", "MAbrirDatos"});
  QMenu* history = submenu(files, "MHistoria", "Historia");
  // Each bar keeps its own recent-file items, so both can be refilled; their data holds the path
  // MHistClick opens.
  std::array<QAction*, kRecentFileCount>& recent = startMenu ? historyInicio_ : historyDatos_;
  for (int i = 0; i < kRecentFileCount; ++i) {
    // With i at 0 the name is "MHist01" in the start menu or "MHist1" in the data-set menu, and
    // the caption is "1".
    const std::string name = "MHist" + suffix + std::to_string(i + 1);
    recent[i] = AddMenuItem(history, name.c_str(), std::to_string(i + 1).c_str());
    Bind(recent[i], &TMainForm::MHistClick);
  }
  // Saving and the states need an open data set, so these items exist only in the data-set menu.
  if (!startMenu)
    AddWindowCommandItems(files, startMenu,
                          {"MSalvarDatos", "MSalvarDatosComo", "MNuevaSol", "MSalvarestadoactual",
                           "MRecuperarEstadosAnteriores"});
  AddWindowCommandItem(files, "MImprimir", startMenu);
  QMenu* imports = submenu(files, "MImportarDatos", "ImportarDatos");
  AddWindowCommandItems(
      imports, startMenu,
      {"MImportardatosGestion", "MImportardatosGrupos", "MImportardatosGestionM1"});
  files->addSeparator();
  AddWindowCommandItem(files, "MSalir1", startMenu);

  // Menus appear in the order they are added, so the data-set menus sit between Archivos and
  // Utilidades.
  if (!startMenu) AddDataSetMenus();

  QMenu* utilities = submenu(bar, "MUtilidades", "&Utilidades");
  AddWindowCommandItems(utilities, startMenu,
                        {"MFuente", "MCopiaSeguridad", "MCambioIdioma", "MCambioTextosImpHorarios",
                         "MConfigurarPlantillas"});
  QMenu* help = submenu(bar, "MAyuda", "A&yuda");
  AddWindowCommandItem(help, "MAcercaDe", startMenu);
}

void TMainForm::AddDataSetMenus() {
  MEditar = AddSubmenu(MenuDatos, "MEditar", "&Editar");
  // Editar lists, in WindowCommands order, each command run by the data-entry frame that has a
  // data-set item name.
  for (const WindowCommand& command : WindowCommands())
    if (std::holds_alternative<DataFrameRun>(command.Runs) && command.Item.Name != nullptr)
      AddWindowCommandItem(MEditar, command.Item.Name);

  QMenu* data = AddSubmenu(MenuDatos, "MDatos", "&Datos");
  AddWindowCommandItem(data, "MParametrosGenerales");
  AddWindowCommandItem(data, "MMarcoDatos")->setStatusTip("Marco de datos");

  AddGenerationMenu();

  MSoluciones = AddSubmenu(MenuDatos, "MSoluciones", "&Soluciones");
  MMarcoSoluciones = AddWindowCommandItem(MSoluciones, "MMarcoSoluciones");
  // Solution commands stay disabled until OpenSolutionFrame enables them along with Exportar.
  MMarcoSoluciones->setEnabled(false);
  MSincro = AddMenuItem(MSoluciones, "MSincro", "Sincronizar Datos y Soluciones");
  MSincro->setCheckable(true);
  Bind(MSincro, &TMainForm::CBSincroClick);  // the menu item toggles as the check box does

  MExportar = AddSubmenu(MSoluciones, "MExportar", "&Exportar");
  MExportar->menuAction()->setStatusTip("Exporta datos y soluciones a archivos dbase");
  MExportar->menuAction()->setEnabled(false);
  AddWindowCommandItems(MExportar, false,
                        {"MExportarHorariosGestion1", "MExportarHorariosGestion2"});
}

void TMainForm::AddGenerationMenu() {
  QMenu* generate = AddSubmenu(MenuDatos, "MGenerar", "&Generar");
  QMenu* place = AddSubmenu(generate, "MPoner", "&Poner");
  AddWindowCommandItems(place, false,
                        {"MPonerTodas", "MPonerNoColocadas", "MPonerEditada", "MPonerActual"});
  QMenu* move = AddSubmenu(generate, "MMover", "&Mover");
  AddWindowCommandItems(move, false,
                        {"MMoverNoCondic", "MMoverMarcadas", "MMoverEditada", "MMoverActual"});
  AddWindowCommandItem(generate, "MReorganizarSistema");
  // Its check follows the model's automatic reorganisation flag when a data file opens.
  MReorganizarAutomat =
      AddMenuItem(generate, "MReorganizarAutomat", "&Reorganizar automáticamente");
  MReorganizarAutomat->setCheckable(true);
  Bind(MReorganizarAutomat, &TMainForm::MReorganizarAutomatClick);
}

}  // namespace zuriplan
