// The two main menus: MenuInicio until a data set is open, MenuDatos from then on. Both stay
// in the window; the one not in use is hidden.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "platform/ui/menu_items.h"
#include "shell/window_commands.h"
#include "shell/main_form.h"

namespace zuriplan {
namespace {

QMenuBar* NewMenuBar(const char* name, QWidget* holder) {
  auto* bar = new QMenuBar(holder);
  bar->setObjectName(name);
  holder->layout()->addWidget(bar);
  return bar;
}

}  // namespace

void TMainForm::Bind(QAction* item, void (TMainForm::*handler)()) {
  connect(item, &QAction::triggered, this, handler);
}

void TMainForm::AddWindowCommandItem(QMenu* menu, const char* name) {
  const WindowCommand& command = WindowCommandNamed(name);
  QAction* item = AddMenuItem(menu, name, command.Caption, QKeySequence(command.Shortcut));
  connect(item, &QAction::triggered, this, [this, &command] { RunWindowCommand(command); });
}

void TMainForm::BuildMenuInicio() {
  auto* holder = new QWidget(this);
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setMenuWidget(holder);
  MenuInicio = NewMenuBar("MenuInicio", holder);

  QMenu* files = AddSubmenu(MenuInicio, "MArchivos0", "&Archivos");
  Bind(AddMenuItem(files, "MNuevosdatos0", "&Nuevos datos"), &TMainForm::FileNew);
  Bind(AddMenuItem(files, "MAbrirDatos0", "&Abrir datos..."), &TMainForm::FileOpen);
  QMenu* history = AddSubmenu(files, "MHistoria0", "Historia");
  for (int i = 0; i < kRecentFileCount; ++i) {
    const std::string name = "MHist0" + std::to_string(i + 1);
    historyInicio_[i] = AddMenuItem(history, name.c_str(), std::to_string(i + 1).c_str());
    Bind(historyInicio_[i], &TMainForm::MHistClick);
  }
  Bind(AddMenuItem(files, "MImprimir0", "&Imprimir"), &TMainForm::FilePrint);
  QMenu* imports = AddSubmenu(files, "MImportarDatos0", "ImportarDatos");
  AddWindowCommandItem(imports, "MImportarDatosGestion0");
  AddWindowCommandItem(imports, "MImportarDatosGrupos0");
  AddWindowCommandItem(imports, "MImportarDatosGestionM10");
  files->addSeparator();
  Bind(AddMenuItem(files, "MSalir", "Sal&ir"), &TMainForm::FileExit);

  QMenu* utilities = AddSubmenu(MenuInicio, "MUtilidades0", "&Utilidades");
  Bind(AddMenuItem(utilities, "MFuente0", "&Fuente"), &TMainForm::MFuenteClick);
  Bind(AddMenuItem(utilities, "MCopiaSeguridad0", "Copia de &Seguridad"),
       &TMainForm::MCopiaSeguridadClick);
  Bind(AddMenuItem(utilities, "MCambioIdioma0", "Cambio de &idioma"),
       &TMainForm::MCambioIdiomaClick);
  Bind(AddMenuItem(utilities, "MCambioTextosImpHorarios0",
                   "Cambio de textos en impresión de &horarios"),
       &TMainForm::MCambioTextosImpHorariosClick);
  Bind(AddMenuItem(utilities, "MConfigurarplantillas0", "&Configurar plantillas"),
       &TMainForm::MConfigurarplantillas0Click);

  QMenu* help = AddSubmenu(MenuInicio, "MAyuda0", "A&yuda");
  Bind(AddMenuItem(help, "MAcercaDe0", "&Acerca de..."), &TMainForm::HelpAbout);
}

void TMainForm::BuildMenuDatos() {
  MenuDatos = NewMenuBar("MenuDatos", menuWidget());
  MenuDatos->hide();

  QMenu* files = AddSubmenu(MenuDatos, "MArchivos", "&Archivos");
  Bind(AddMenuItem(files, "MNuevosDatos", "&Nuevos datos"), &TMainForm::FileNew);
  Bind(AddMenuItem(files, "MAbrirDatos", "&Abrir datos..."), &TMainForm::FileOpen);
  QMenu* history = AddSubmenu(files, "MHistoria", "Historia");
  for (int i = 0; i < kRecentFileCount; ++i) {
    const std::string name = "MHist" + std::to_string(i + 1);
    historyDatos_[i] = AddMenuItem(history, name.c_str(), std::to_string(i + 1).c_str());
    Bind(historyDatos_[i], &TMainForm::MHistClick);
  }
  Bind(AddMenuItem(files, "MSalvarDatos", "&Salvar datos"), &TMainForm::MSalvarDatosClick);
  Bind(AddMenuItem(files, "MSalvarDatosComo", "Salvar datos &como..."),
       &TMainForm::MSalvarDatosComoClick);
  Bind(AddMenuItem(files, "MNuevaSol", "N&ueva Solución"), &TMainForm::NuevaSolucClick);
  Bind(AddMenuItem(files, "MSalvarestadoactual", "Salvar &estado actual"),
       &TMainForm::MSalvarestadoactualClick);
  Bind(AddMenuItem(files, "MRecuperarEstadosAnteriores", "Recuperar es&tados anteriores"),
       &TMainForm::MRecuperarEstadosAnterioresClick);
  Bind(AddMenuItem(files, "MImprimir", "&Imprimir"), &TMainForm::FilePrint);
  QMenu* imports = AddSubmenu(files, "MImportarDatos", "ImportarDatos");
  AddWindowCommandItem(imports, "MImportardatosGestion");
  AddWindowCommandItem(imports, "MImportardatosGrupos");
  AddWindowCommandItem(imports, "MImportardatosGestionM1");
  files->addSeparator();
  Bind(AddMenuItem(files, "MSalir1", "Sal&ir"), &TMainForm::FileExit);

  MEditar = AddSubmenu(MenuDatos, "MEditar", "&Editar");
  for (const WindowCommand& command : WindowCommands())
    if (command.OnDataFrame != nullptr && command.Item != nullptr)
      AddWindowCommandItem(MEditar, command.Item);

  QMenu* data = AddSubmenu(MenuDatos, "MDatos", "&Datos");
  Bind(AddMenuItem(data, "MParametrosGenerales", "&Parámetros generales"),
       &TMainForm::MParametrosGeneralesClick);
  QAction* dataOnly = AddMenuItem(data, "MMarcoDatos", "&Datos");
  dataOnly->setStatusTip("Marco de datos");
  Bind(dataOnly, &TMainForm::MMarcoDatosClick);

  AddGenerationMenu();

  MSoluciones = AddSubmenu(MenuDatos, "MSoluciones", "&Soluciones");
  MMarcoSoluciones = AddMenuItem(MSoluciones, "MMarcoSoluciones", "Nuevo marco de &Soluciones");
  MMarcoSoluciones->setEnabled(false);
  Bind(MMarcoSoluciones, &TMainForm::OpenSolutionFrame);
  MSincro = AddMenuItem(MSoluciones, "MSincro", "Sincronizar Datos y Soluciones");
  MSincro->setCheckable(true);
  Bind(MSincro, &TMainForm::CBSincroClick);  // the menu item toggles as the check box does

  MExportar = AddSubmenu(MenuDatos, "MExportar", "&Exportar");
  MExportar->menuAction()->setEnabled(false);
  AddWindowCommandItem(MExportar, "MExportarHorariosGestion1");
  AddWindowCommandItem(MExportar, "MExportarHorariosGestion2");

  QMenu* utilities = AddSubmenu(MenuDatos, "MUtilidades", "&Utilidades");
  Bind(AddMenuItem(utilities, "MFuente", "&Fuente"), &TMainForm::MFuenteClick);
  Bind(AddMenuItem(utilities, "MCopiaSeguridad", "&Copia de Seguridad"),
       &TMainForm::MCopiaSeguridadClick);
  Bind(AddMenuItem(utilities, "MCambioIdioma", "Cambio de &idioma"),
       &TMainForm::MCambioIdiomaClick);
  Bind(AddMenuItem(utilities, "MCambioTextosImpHorarios",
                   "Cambio de textos en impresión de &horarios"),
       &TMainForm::MCambioTextosImpHorariosClick);
  Bind(AddMenuItem(utilities, "MConfigurarPlantillas", "Configurar &plantillas"),
       &TMainForm::MConfigurarplantillas0Click);

  QMenu* help = AddSubmenu(MenuDatos, "MAyuda", "A&yuda");
  Bind(AddMenuItem(help, "MAcercaDe", "&Acerca de..."), &TMainForm::HelpAbout);
}

void TMainForm::AddGenerationMenu() {
  QMenu* generate = AddSubmenu(MenuDatos, "MGenerar", "&Generar");
  QMenu* place = AddSubmenu(generate, "MPoner", "&Poner");
  const auto addRunItem = [this](QMenu* menu, const char* name, const char* caption,
                                 GenerationMode mode) {
    QAction* item = AddMenuItem(menu, name, caption);
    item->setEnabled(false);  // until the data-entry frame exists
    connect(item, &QAction::triggered, this, [this, mode] { RunGenerationMode(mode); });
    generationItems_.push_back(item);
  };
  addRunItem(place, "MPonerTodas", "&Todas las sesiones", GenerationMode::PonerTodas);
  addRunItem(place, "MPonerNoColocadas", "Sesiones &no colocadas",
             GenerationMode::PonerNoColocadas);
  addRunItem(place, "MPonerEditada", "Sesión &editada", GenerationMode::PonerEditada);
  AddWindowCommandItem(place, "MPonerActual");
  QMenu* move = AddSubmenu(generate, "MMover", "&Mover");
  addRunItem(move, "MMoverNoCondic", "Sesiones que no cumplen las &condiciones",
             GenerationMode::MoverNoCondic);
  addRunItem(move, "MMoverMarcadas", "Sesiones &marcadas", GenerationMode::MoverMarcadas);
  addRunItem(move, "MMoverEditada", "Sesión &editada", GenerationMode::MoverEditada);
  AddWindowCommandItem(move, "MMoverActual");
  Bind(AddMenuItem(generate, "MReorganizarSistema", "&Reorganizar sistema"),
       &TMainForm::MReorganizarSistemaClick);
  MReorganizarAutomat =
      AddMenuItem(generate, "MReorganizarAutomat", "&Reorganizar automáticamente");
  MReorganizarAutomat->setCheckable(true);
  Bind(MReorganizarAutomat, &TMainForm::MReorganizarAutomatClick);
}

}  // namespace zuriplan
