/*
 * Holds the main window's command rows as one static table and finds a row by any of its names.
 * Each row pairs the look of up to two menu items and a tool button with a shortcut, the pages,
 * edit command and conditions that show or enable it, and a WindowCommandRun variant naming what
 * runs. That target is a data-entry, exchange, services or window member, a solution-frame command
 * with an optional report-page or all-entities variant, a panel layout or a generation mode. A row
 * that sets no Typing takes the pending typed work first; rows set to Left do not. Menus and the
 * tool bar are built from WindowCommands, and a clicked name is resolved back to its row through
 * WindowCommandNamed.
 */
#include "shell/window_commands.h"

#include <Qt>
#include <stdexcept>
#include <string>

#include "shell/main_form.h"

namespace zuriplan {
namespace {

// Folds the Ctrl modifier and a key into the single int that WindowCommand::Shortcut holds,
// through QKeyCombination::toCombined. Being constexpr, each call such as Ctrl(Qt::Key_X) is a
// constant expression. Rows with a bare key, such as Qt::Key_Insert, give the enumerator directly,
// and rows with no shortcut keep the default 0.
constexpr int Ctrl(Qt::Key key) { return (Qt::CTRL | key).toCombined(); }

using Data = DataEntryCommands;
using Exchange = ExchangeCommands;
using Window = TMainForm;
using enum SolutionCommand;
using enum SolutionPageKind;
using enum CommandCondition;

// Not constexpr: the window's close is a member of a base class, and taking it as the window's
// member is no constant expression.
const WindowCommand kRows[] = {
    // The data-entry frame's, in the order of the edit menu.
    {.Item = {"MCortar", "Cor&tar"},
     .Shortcut = Ctrl(Qt::Key_X),
     .Button = {"SpeedButtonCorta", "Cortar|Cortar", ":/speed_bar/cut.svg", "X"},
     .Edit = EditCommand::Cut,
     .Runs = &Data::CutRows,
     .Typing = TypedWork::Left},
    {.Item = {"MCopiar", "&Copiar"},
     .Shortcut = Ctrl(Qt::Key_C),
     .Button = {"SpeedButtonCopia", "Copiar|Copiar", ":/speed_bar/copy.svg", "C"},
     .Edit = EditCommand::Copy,
     .Runs = &Data::CopyRows,
     .Typing = TypedWork::Left},
    {.Item = {"MPegar", "&Pegar"},
     .Shortcut = Ctrl(Qt::Key_V),
     .Button = {"SpeedButtonPega", "Pegar|Pegar", ":/speed_bar/paste.svg", "V"},
     .Edit = EditCommand::Paste,
     .Runs = &Data::PasteRows,
     .Typing = TypedWork::Left},
    {.Item = {"MBorrar", "&Borrar"},
     .Shortcut = Ctrl(Qt::Key_Delete),
     .Edit = EditCommand::Delete,
     .Runs = &Data::DeleteRows,
     .Typing = TypedWork::Left},
    {.Item = {"MInsertar", "&Inserta línea"},
     .Shortcut = Qt::Key_Insert,
     .Edit = EditCommand::Insert,
     .Runs = &Data::InsertLine,
     .Typing = TypedWork::Left},
    {.Item = {"MSuprimirLinea", "&Suprimir línea"},
     .Shortcut = Ctrl(Qt::Key_S),
     .Edit = EditCommand::Suppress,
     .Runs = &Data::SuppressLine,
     .Typing = TypedWork::Left},
    {.Item = {"MRecuperarLinea", "&Recuperar línea"},
     .Shortcut = Ctrl(Qt::Key_R),
     .Edit = EditCommand::Recover,
     .Runs = &Data::RecoverLine,
     .Typing = TypedWork::Left},
    {.Item = {"MFiltro", "&Filtro"},
     .Shortcut = Ctrl(Qt::Key_F),
     .Button = {"SpeedButtonFiltro", "Filtrar|Filtrar", ":/speed_bar/filter.svg", "F"},
     .Edit = EditCommand::Filter,
     .Runs = &Data::ShowAssignmentFilterDialog,
     .Typing = TypedWork::Left},
    {.Item = {"MBuscar", "B&uscar"},
     .Shortcut = Ctrl(Qt::Key_U),
     .Button = {"SpeedButtonBusca", "Buscar|Buscar y/o reemplazar", ":/pictures/find.svg", "B"},
     .Edit = EditCommand::Find,
     .Runs = &Data::MBuscarClick,
     .Typing = TypedWork::Left},

    // The current solution frame's: its cell, its report row, its view.
    {.Button = {"SpeedButtonCopiar", "Copiar sesión|Copiar", ":/speed_bar/copy.svg", "C"},
     .ShownOn = {Timetable, Report},
     .Runs = SolutionFrameCommand{.Command = CopyCell, .OnReportPage = CopyReportSession},
     .Typing = TypedWork::Left},
    {.Button = {"SpeedButtonQuitar", "Quitar sesión (cortar)|Quitar(cortar)|",
                ":/speed_bar/cut.svg", "X"},
     .ShownOn = {Timetable},
     .Runs = SolutionFrameCommand{CutCell},
     .Typing = TypedWork::Left},
    {.Button = {"SpeedButtonPoner", "Poner sesión(Pegar)|Poner(Pegar)", ":/speed_bar/paste.svg",
                "V"},
     .ShownOn = {Timetable},
     .Runs = SolutionFrameCommand{PasteAtCell},
     .Typing = TypedWork::Left},
    {.Button = {"SpeedButtonEditar", "Editar sesión|Editar", ":/speed_bar/edit.svg", "E"},
     .ShownOn = {Timetable, Report},
     .Runs = SolutionFrameCommand{.Command = EditCell, .OnReportPage = EditReportSession},
     .Typing = TypedWork::Left},
    {.Button = {"SpeedButtonFijar", "Fijar sesión|Fijar sesión", ":/speed_bar/fix_session.svg",
                "F"},
     .ShownOn = {Timetable},
     .Runs = SolutionFrameCommand{ToggleFixed},
     .Typing = TypedWork::Left},
    {.Button = {"SpeedButtonfijartodo", "Fijar todo|Fijar todo", ":/speed_bar/fix_all.svg", "FT"},
     .ShownOn = {Timetable},
     .Runs = SolutionFrameCommand{FixTimetable},
     .Typing = TypedWork::Left},
    {.Button = {"SpeedButtonFijarhorario", "Fijar horario completo|Fijar horario completo",
                ":/speed_bar/fix_timetable.svg", "FH"},
     .ShownOn = {Timetable},
     .Runs = SolutionFrameCommand{FixSolution},
     .Typing = TypedWork::Left},
    {.Button = {"SpeedButtonMarcar", "Marcar sesión|Marcar", ":/speed_bar/mark_session.svg", "M"},
     .ShownOn = {Timetable},
     .Runs = SolutionFrameCommand{ToggleMarked},
     .Typing = TypedWork::Left},
    {.Button = {"SpeedButtonMarcartodo", "Marcar todo|Marcar todo", ":/speed_bar/mark_all.svg",
                "MT"},
     .ShownOn = {Timetable},
     .Runs = SolutionFrameCommand{MarkTimetable},
     .Typing = TypedWork::Left},
    {.Button = {"SpeedButtonPermutar", "Permutar|Permutar", ":/speed_bar/permute.svg", "P"},
     .ShownOn = {Timetable},
     .Runs = SolutionFrameCommand{Permute},
     .Typing = TypedWork::Left},
    {.Button = {"SpeedButtonIntercambiar", "Intercambiar|Intercambiar", ":/speed_bar/swap.svg",
                "I"},
     .ShownOn = {Timetable},
     .Runs = SolutionFrameCommand{Swap},
     .Typing = TypedWork::Left},
    {.Button = {"SpeedButtonConfCelda", "Configurar celda|Configurar celda",
                ":/speed_bar/cell_layout.svg", "CC"},
     .ShownOn = {Timetable},
     .Runs = &Window::ConfigureCellLayout,
     .Typing = TypedWork::Left},
    {.Button = {"SpeedButtonCopiaClip", "Copiar|Copiar horarios en el prortapapeles de Windows",
                ":/speed_bar/copy_timetables.svg", "PP"},
     .ShownOn = {Timetable},
     .Runs =
         SolutionFrameCommand{.Command = CopySingleTimetables, .OnAllEntities = CopyAllTimetables},
     .Typing = TypedWork::Left},
    {.Item = {"MPonerActual", "Sesión &actual (de lista de no colocadas)"},
     .EnabledWhile = {PlacementAllowed},
     .Runs = SolutionFrameCommand{PlaceByGeneration}},
    {.Item = {"MMoverActual", "Sesión &actual"}, .Runs = SolutionFrameCommand{MoveByGeneration}},

    // The generation runs and the sessions' placing.
    {.Item = {"MPonerTodas", "&Todas las sesiones"},
     .EnabledWhile = {DataFrameOpen},
     .Runs = GenerationMode::PonerTodas},
    {.Item = {"MPonerNoColocadas", "Sesiones &no colocadas"},
     .EnabledWhile = {DataFrameOpen, PlacementAllowed},
     .Runs = GenerationMode::PonerNoColocadas},
    {.Item = {"MPonerEditada", "Sesión &editada"},
     .EnabledWhile = {DataFrameOpen, PlacementAllowed},
     .Runs = GenerationMode::PonerEditada},
    {.Item = {"MMoverNoCondic", "Sesiones que no cumplen las &condiciones"},
     .EnabledWhile = {DataFrameOpen, PlacementAllowed},
     .Runs = GenerationMode::MoverNoCondic},
    {.Item = {"MMoverMarcadas", "Sesiones &marcadas"},
     .EnabledWhile = {DataFrameOpen, PlacementAllowed},
     .Runs = GenerationMode::MoverMarcadas},
    {.Item = {"MMoverEditada", "Sesión &editada"},
     .EnabledWhile = {DataFrameOpen, PlacementAllowed},
     .Runs = GenerationMode::MoverEditada},

    // The exchange's.
    {.Item = {"MImportardatosGestion",
              "Importar datos procedentes de Doravel (año 2.002 y posteriores)"},
     .StartItem = {"MImportarDatosGestion0"},
     .Runs = &Exchange::MImportardatosGestionClick},
    {.Item = {"MImportardatosGrupos", "Importar datos procedentes de Telvanor"},
     .StartItem = {"MImportarDatosGrupos0"},
     .Runs = &Exchange::MImportarDatosGrupos0Click},
    {.Item = {"MImportardatosGestionM1",
              "Importar datos procedentes de Doravel (año 2.001 y anteriores) "},
     .StartItem = {"MImportarDatosGestionM10"},
     .Runs = &Exchange::MImportarDatosGestionM10Click},
    {.Item = {"MExportarHorariosGestion1", "Exportar horarios para Doravel (año 2.002) "},
     .Runs = &Exchange::Exportar2Click},
    {.Item = {"MExportarHorariosGestion2",
              "Exportar horarios para Doravel (año 2.001 y anteriores)"},
     .Runs = &Exchange::ExportarClick},

    // The data file's and the solution's.
    {.Item = {"MNuevosDatos", "&Nuevos datos"},
     .StartItem = {"MNuevosdatos0"},
     .Button = {"SpeedButton4", "Datos nuevos|Datos nuevos", ":/speed_bar/new.svg", "N"},
     .Runs = &Window::FileNew},
    {.Item = {"MAbrirDatos", "&Abrir datos..."},
     .StartItem = {"MAbrirDatos0"},
     .Button = {"SpeedButton8", "Abrir datos|Abrir datos", ":/speed_bar/open.svg", "A"},
     .Runs = &Window::FileOpen},
    {.Item = {"MSalvarDatos", "&Salvar datos"},
     .Button = {"SpeedButton3", "Salvar datos|Salvar datos", ":/speed_bar/save.svg", "S"},
     .Runs = &Window::SaveDataSet},
    {.Item = {"MSalvarDatosComo", "Salvar datos &como..."}, .Runs = &Window::SaveDataSetAs},
    {.Item = {"MNuevaSol", "N&ueva Solución"},
     .Button = {"SpeedButton5", "Solución nueva|Solución nueva", ":/speed_bar/new_solution.svg",
                "SN"},
     .Runs = &Window::NuevaSolucClick},
    {.Item = {"MSalvarestadoactual", "Salvar &estado actual"},
     .Runs = &Window::MSalvarestadoactualClick},
    {.Item = {"MRecuperarEstadosAnteriores", "Recuperar es&tados anteriores"},
     .Runs = &Window::MRecuperarEstadosAnterioresClick},
    {.Item = {"MImprimir", "&Imprimir"},
     .StartItem = {"MImprimir0"},
     .Button = {"SpeedButton9", "Imprimir|Imprimir", ":/speed_bar/print.svg", "I"},
     .EnabledOn = {Timetable, Report, TeacherReport},
     .EnabledWhile = {PagePrintable},
     .Runs = &Window::FilePrint},
    {.Item = {"MSalir1", "Sal&ir"}, .StartItem = {"MSalir"}, .Runs = &Window::close},
    {.Item = {"MParametrosGenerales", "&Parámetros generales"},
     .Runs = &Window::MParametrosGeneralesClick},
    {.Item = {"MMarcoSoluciones", "Nuevo marco de &Soluciones"},
     .Runs = &Window::OpenSolutionFrame,
     .Typing = TypedWork::Left},
    {.Item = {"MReorganizarSistema", "&Reorganizar sistema"},
     .EnabledWhile = {PlacementAllowed},
     .Runs = &Window::MReorganizarSistemaClick},

    // The panels'.
    {.Item = {"MMarcoDatos", "&Datos"}, .Runs = PanelLayout::DataOnly, .Typing = TypedWork::Left},
    {.Button = {"SBLayout1", "Ver Datos y Solución|Ver Datos y Solución",
                ":/speed_bar/layout_both.svg", "DS"},
     .Runs = PanelLayout::DataAndSolution,
     .Typing = TypedWork::Left},
    {.Button = {"SBLayout2", "Ver solo Datos|Ver solo Datos", ":/speed_bar/layout_data.svg", "D"},
     .Runs = PanelLayout::DataOnly,
     .Typing = TypedWork::Left},
    {.Button = {"SBLayout3", "Ver solo Solución|Ver solo Solución",
                ":/speed_bar/layout_solution.svg", "So"},
     .EnabledWhile = {DataWithoutErrors},
     .Runs = PanelLayout::SolutionOnly,
     .Typing = TypedWork::Left},

    // The utilities and the help.
    {.Item = {"MFuente", "&Fuente"},
     .StartItem = {"MFuente0"},
     .Runs = &Window::MFuenteClick,
     .Typing = TypedWork::Left},
    {.Item = {"MCopiaSeguridad", "&Copia de Seguridad"},
     .StartItem = {"MCopiaSeguridad0", "Copia de &Seguridad"},
     .Runs = &Window::MCopiaSeguridadClick,
     .Typing = TypedWork::Left},
    {.Item = {"MCambioIdioma", "Cambio de &idioma"},
     .StartItem = {"MCambioIdioma0"},
     .Runs = &Window::MCambioIdiomaClick,
     .Typing = TypedWork::Left},
    {.Item = {"MCambioTextosImpHorarios", "Cambio de textos en impresión de &horarios"},
     .StartItem = {"MCambioTextosImpHorarios0"},
     .Runs = &Window::MCambioTextosImpHorariosClick,
     .Typing = TypedWork::Left},
    {.Item = {"MConfigurarPlantillas", "Configurar &plantillas"},
     .StartItem = {"MConfigurarplantillas0", "&Configurar plantillas"},
     .Runs = &ShellServices::ConfigureTemplates,
     .Typing = TypedWork::Left},
    {.Item = {"MAcercaDe", "&Acerca de..."},
     .StartItem = {"MAcercaDe0"},
     .Runs = &Window::HelpAbout,
     .Typing = TypedWork::Left},
};

// Compares characters, not pointers: the const char* is compared with the string_view by content.
// The null test must come first, because a row with no menu item, start item or button leaves that
// Name null, and building a string_view from a null pointer is undefined. A null name therefore
// never matches any wanted name.
bool Named(const char* name, std::string_view wanted) { return name != nullptr && name == wanted; }

}  // namespace

// The span views the static array, so it stays valid for the whole run of the program. It keeps
// the table's order: the data-entry commands first, in edit-menu order, then the solution frame's,
// the generation runs, the exchange's, the data file's, the panels' and the utilities'.
std::span<const WindowCommand> WindowCommands() { return kRows; }

// Lets a row be found by any of the three names it may carry. A start-menu item such as MSalir
// therefore resolves to the same row as MSalir1 and runs the window's close. Likewise
// SpeedButtonFiltro and MFiltro both reach ShowAssignmentFilterDialog. If one name appeared in two
// rows, the earlier row in table order would be returned.
const WindowCommand& WindowCommandNamed(std::string_view name) {
  // Scans every row on each lookup, checking the data set's menu item, then the start item, then
  // the tool button. It returns the first row where any of the three matches.
  for (const WindowCommand& command : kRows)
    if (Named(command.Item.Name, name) || Named(command.StartItem.Name, name) ||
        Named(command.Button.Name, name))
      return command;
  // Reached only when no row carries the name; the message appends it, for example "no window
  // command named MFoo". When the lookup runs while an event is being handled,
  // ZuriplanApplication::notify catches this std::logic_error. Its text then ends up behind the
  // details button of the internal-error box.
  throw std::logic_error("no window command named " + std::string(name));
}

}  // namespace zuriplan
