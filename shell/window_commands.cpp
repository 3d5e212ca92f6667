#include "shell/window_commands.h"

#include <Qt>
#include <stdexcept>
#include <string>

#include "shell/main_form.h"

namespace zuriplan {
namespace {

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
     .OnDataFrame = &Data::CutRows},
    {.Item = {"MCopiar", "&Copiar"},
     .Shortcut = Ctrl(Qt::Key_C),
     .Button = {"SpeedButtonCopia", "Copiar|Copiar", ":/speed_bar/copy.svg", "C"},
     .Edit = EditCommand::Copy,
     .OnDataFrame = &Data::CopyRows},
    {.Item = {"MPegar", "&Pegar"},
     .Shortcut = Ctrl(Qt::Key_V),
     .Button = {"SpeedButtonPega", "Pegar|Pegar", ":/speed_bar/paste.svg", "V"},
     .Edit = EditCommand::Paste,
     .OnDataFrame = &Data::PasteRows},
    {.Item = {"MBorrar", "&Borrar"},
     .Shortcut = Ctrl(Qt::Key_Delete),
     .Edit = EditCommand::Delete,
     .OnDataFrame = &Data::DeleteRows},
    {.Item = {"MInsertar", "&Inserta línea"},
     .Shortcut = Qt::Key_Insert,
     .Edit = EditCommand::Insert,
     .OnDataFrame = &Data::InsertLine},
    {.Item = {"MSuprimirLinea", "&Suprimir línea"},
     .Shortcut = Ctrl(Qt::Key_S),
     .Edit = EditCommand::Suppress,
     .OnDataFrame = &Data::SuppressLine},
    {.Item = {"MRecuperarLinea", "&Recuperar línea"},
     .Shortcut = Ctrl(Qt::Key_R),
     .Edit = EditCommand::Recover,
     .OnDataFrame = &Data::RecoverLine},
    {.Item = {"MFiltro", "&Filtro"},
     .Shortcut = Ctrl(Qt::Key_F),
     .Button = {"SpeedButtonFiltro", "Filtrar|Filtrar", ":/speed_bar/filter.svg", "F"},
     .Edit = EditCommand::Filter,
     .OnDataFrame = &Data::ShowAssignmentFilterDialog},
    {.Item = {"MBuscar", "B&uscar"},
     .Shortcut = Ctrl(Qt::Key_U),
     .Button = {"SpeedButtonBusca", "Buscar|Buscar y/o reemplazar", ":/pictures/find.svg", "B"},
     .Edit = EditCommand::Find,
     .OnDataFrame = &Data::MBuscarClick},

    // The current solution frame's: its cell, its report row, its view.
    {.Button = {"SpeedButtonCopiar", "Copiar sesión|Copiar", ":/speed_bar/copy.svg", "C"},
     .ShownOn = {Timetable, Report},
     .OnSolutionFrame = {{.Command = CopyCell, .OnReportPage = CopyReportSession}}},
    {.Button = {"SpeedButtonQuitar", "Quitar sesión (cortar)|Quitar(cortar)|",
                ":/speed_bar/cut.svg", "X"},
     .ShownOn = {Timetable},
     .OnSolutionFrame = {{CutCell}}},
    {.Button = {"SpeedButtonPoner", "Poner sesión(Pegar)|Poner(Pegar)", ":/speed_bar/paste.svg",
                "V"},
     .ShownOn = {Timetable},
     .OnSolutionFrame = {{PasteAtCell}}},
    {.Button = {"SpeedButtonEditar", "Editar sesión|Editar", ":/speed_bar/edit.svg", "E"},
     .ShownOn = {Timetable, Report},
     .OnSolutionFrame = {{.Command = EditCell, .OnReportPage = EditReportSession}}},
    {.Button = {"SpeedButtonFijar", "Fijar sesión|Fijar sesión", ":/speed_bar/fix_session.svg",
                "F"},
     .ShownOn = {Timetable},
     .OnSolutionFrame = {{ToggleFixed}}},
    {.Button = {"SpeedButtonfijartodo", "Fijar todo|Fijar todo", ":/speed_bar/fix_all.svg", "FT"},
     .ShownOn = {Timetable},
     .OnSolutionFrame = {{FixTimetable}}},
    {.Button = {"SpeedButtonFijarhorario", "Fijar horario completo|Fijar horario completo",
                ":/speed_bar/fix_timetable.svg", "FH"},
     .ShownOn = {Timetable},
     .OnSolutionFrame = {{FixSolution}}},
    {.Button = {"SpeedButtonMarcar", "Marcar sesión|Marcar", ":/speed_bar/mark_session.svg", "M"},
     .ShownOn = {Timetable},
     .OnSolutionFrame = {{ToggleMarked}}},
    {.Button = {"SpeedButtonMarcartodo", "Marcar todo|Marcar todo", ":/speed_bar/mark_all.svg",
                "MT"},
     .ShownOn = {Timetable},
     .OnSolutionFrame = {{MarkTimetable}}},
    {.Button = {"SpeedButtonPermutar", "Permutar|Permutar", ":/speed_bar/permute.svg", "P"},
     .ShownOn = {Timetable},
     .OnSolutionFrame = {{Permute}}},
    {.Button = {"SpeedButtonIntercambiar", "Intercambiar|Intercambiar", ":/speed_bar/swap.svg",
                "I"},
     .ShownOn = {Timetable},
     .OnSolutionFrame = {{Swap}}},
    {.Button = {"SpeedButtonConfCelda", "Configurar celda|Configurar celda",
                ":/speed_bar/cell_layout.svg", "CC"},
     .ShownOn = {Timetable},
     .OnWindow = &Window::ConfigureCellLayout},
    {.Button = {"SpeedButtonCopiaClip", "Copiar|Copiar horarios en el prortapapeles de Windows",
                ":/speed_bar/copy_timetables.svg", "PP"},
     .ShownOn = {Timetable},
     .OnSolutionFrame = {{.Command = CopySingleTimetables, .OnAllEntities = CopyAllTimetables}}},
    {.Item = {"MPonerActual", "Sesión &actual (de lista de no colocadas)"},
     .EnabledWhile = {PlacementAllowed},
     .OnSolutionFrame = {{PlaceByGeneration}}},
    {.Item = {"MMoverActual", "Sesión &actual"}, .OnSolutionFrame = {{MoveByGeneration}}},

    // The generation runs and the sessions' placing.
    {.Item = {"MPonerTodas", "&Todas las sesiones"},
     .EnabledWhile = {DataFrameOpen},
     .OnGeneration = GenerationMode::PonerTodas},
    {.Item = {"MPonerNoColocadas", "Sesiones &no colocadas"},
     .EnabledWhile = {DataFrameOpen, PlacementAllowed},
     .OnGeneration = GenerationMode::PonerNoColocadas},
    {.Item = {"MPonerEditada", "Sesión &editada"},
     .EnabledWhile = {DataFrameOpen, PlacementAllowed},
     .OnGeneration = GenerationMode::PonerEditada},
    {.Item = {"MMoverNoCondic", "Sesiones que no cumplen las &condiciones"},
     .EnabledWhile = {DataFrameOpen, PlacementAllowed},
     .OnGeneration = GenerationMode::MoverNoCondic},
    {.Item = {"MMoverMarcadas", "Sesiones &marcadas"},
     .EnabledWhile = {DataFrameOpen, PlacementAllowed},
     .OnGeneration = GenerationMode::MoverMarcadas},
    {.Item = {"MMoverEditada", "Sesión &editada"},
     .EnabledWhile = {DataFrameOpen, PlacementAllowed},
     .OnGeneration = GenerationMode::MoverEditada},

    // The exchange's.
    {.Item = {"MImportardatosGestion",
              "Importar datos procedentes de Doravel (año 2.002 y posteriores)"},
     .StartItem = {"MImportarDatosGestion0"},
     .OnExchange = &Exchange::MImportardatosGestionClick},
    {.Item = {"MImportardatosGrupos", "Importar datos procedentes de Telvanor"},
     .StartItem = {"MImportarDatosGrupos0"},
     .OnExchange = &Exchange::MImportarDatosGrupos0Click},
    {.Item = {"MImportardatosGestionM1",
              "Importar datos procedentes de Doravel (año 2.001 y anteriores) "},
     .StartItem = {"MImportarDatosGestionM10"},
     .OnExchange = &Exchange::MImportarDatosGestionM10Click},
    {.Item = {"MExportarHorariosGestion1", "Exportar horarios para Doravel (año 2.002) "},
     .OnExchange = &Exchange::Exportar2Click},
    {.Item = {"MExportarHorariosGestion2",
              "Exportar horarios para Doravel (año 2.001 y anteriores)"},
     .OnExchange = &Exchange::ExportarClick},

    // The data file's and the solution's.
    {.Item = {"MNuevosDatos", "&Nuevos datos"},
     .StartItem = {"MNuevosdatos0"},
     .Button = {"SpeedButton4", "Datos nuevos|Datos nuevos", ":/speed_bar/new.svg", "N"},
     .OnWindow = &Window::FileNew},
    {.Item = {"MAbrirDatos", "&Abrir datos..."},
     .StartItem = {"MAbrirDatos0"},
     .Button = {"SpeedButton8", "Abrir datos|Abrir datos", ":/speed_bar/open.svg", "A"},
     .OnWindow = &Window::FileOpen},
    {.Item = {"MSalvarDatos", "&Salvar datos"},
     .Button = {"SpeedButton3", "Salvar datos|Salvar datos", ":/speed_bar/save.svg", "S"},
     .OnWindow = &Window::SaveDataSet},
    {.Item = {"MSalvarDatosComo", "Salvar datos &como..."}, .OnWindow = &Window::SaveDataSetAs},
    {.Item = {"MNuevaSol", "N&ueva Solución"},
     .Button = {"SpeedButton5", "Solución nueva|Solución nueva", ":/speed_bar/new_solution.svg",
                "SN"},
     .OnWindow = &Window::NuevaSolucClick},
    {.Item = {"MSalvarestadoactual", "Salvar &estado actual"},
     .OnWindow = &Window::MSalvarestadoactualClick},
    {.Item = {"MRecuperarEstadosAnteriores", "Recuperar es&tados anteriores"},
     .OnWindow = &Window::MRecuperarEstadosAnterioresClick},
    {.Item = {"MImprimir", "&Imprimir"},
     .StartItem = {"MImprimir0"},
     .Button = {"SpeedButton9", "Imprimir|Imprimir", ":/speed_bar/print.svg", "I"},
     .EnabledOn = {Timetable, Report, TeacherReport},
     .EnabledWhile = {PagePrintable},
     .OnWindow = &Window::FilePrint},
    {.Item = {"MSalir1", "Sal&ir"}, .StartItem = {"MSalir"}, .OnWindow = &Window::close},
    {.Item = {"MParametrosGenerales", "&Parámetros generales"},
     .OnWindow = &Window::MParametrosGeneralesClick},
    {.Item = {"MMarcoSoluciones", "Nuevo marco de &Soluciones"},
     .OnWindow = &Window::OpenSolutionFrame},
    {.Item = {"MReorganizarSistema", "&Reorganizar sistema"},
     .EnabledWhile = {PlacementAllowed},
     .OnWindow = &Window::MReorganizarSistemaClick},

    // The panels'.
    {.Item = {"MMarcoDatos", "&Datos"}, .OnPanels = PanelLayout::DataOnly},
    {.Button = {"SBLayout1", "Ver Datos y Solución|Ver Datos y Solución",
                ":/speed_bar/layout_both.svg", "DS"},
     .OnPanels = PanelLayout::DataAndSolution},
    {.Button = {"SBLayout2", "Ver solo Datos|Ver solo Datos", ":/speed_bar/layout_data.svg", "D"},
     .OnPanels = PanelLayout::DataOnly},
    {.Button = {"SBLayout3", "Ver solo Solución|Ver solo Solución",
                ":/speed_bar/layout_solution.svg", "So"},
     .EnabledWhile = {DataWithoutErrors},
     .OnPanels = PanelLayout::SolutionOnly},

    // The utilities and the help.
    {.Item = {"MFuente", "&Fuente"}, .StartItem = {"MFuente0"}, .OnWindow = &Window::MFuenteClick},
    {.Item = {"MCopiaSeguridad", "&Copia de Seguridad"},
     .StartItem = {"MCopiaSeguridad0", "Copia de &Seguridad"},
     .OnWindow = &Window::MCopiaSeguridadClick},
    {.Item = {"MCambioIdioma", "Cambio de &idioma"},
     .StartItem = {"MCambioIdioma0"},
     .OnWindow = &Window::MCambioIdiomaClick},
    {.Item = {"MCambioTextosImpHorarios", "Cambio de textos en impresión de &horarios"},
     .StartItem = {"MCambioTextosImpHorarios0"},
     .OnWindow = &Window::MCambioTextosImpHorariosClick},
    {.Item = {"MConfigurarPlantillas", "Configurar &plantillas"},
     .StartItem = {"MConfigurarplantillas0", "&Configurar plantillas"},
     .OnServices = &ShellServices::ConfigureTemplates},
    {.Item = {"MAcercaDe", "&Acerca de..."},
     .StartItem = {"MAcercaDe0"},
     .OnWindow = &Window::HelpAbout},
};

bool Named(const char* name, std::string_view wanted) { return name != nullptr && name == wanted; }

}  // namespace

std::span<const WindowCommand> WindowCommands() { return kRows; }

const WindowCommand& WindowCommandNamed(std::string_view name) {
  for (const WindowCommand& command : kRows)
    if (Named(command.Item.Name, name) || Named(command.StartItem.Name, name) ||
        Named(command.Button.Name, name))
      return command;
  throw std::logic_error("no window command named " + std::string(name));
}

}  // namespace zuriplan
