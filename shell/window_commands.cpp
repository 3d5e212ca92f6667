#include "shell/window_commands.h"

#include <Qt>
#include <stdexcept>
#include <string>

namespace zuriplan {
namespace {

constexpr int Ctrl(Qt::Key key) { return (Qt::CTRL | key).toCombined(); }

using Data = DataEntryCommands;
using Solution = SolutionCommand;
using Exchange = ExchangeCommands;

// A data-entry frame's command with its edit-menu item and perhaps a tool button.
constexpr WindowCommand DataItem(const char* item, const char* caption, int shortcut,
                                 void (Data::*run)(), const char* button = nullptr,
                                 const char* hint = nullptr, const char* glyph = nullptr,
                                 const char* letters = nullptr) {
  return {.Item = item, .Caption = caption, .Shortcut = shortcut, .Button = button, .Hint = hint,
          .Glyph = glyph, .Letters = letters, .OnDataFrame = run};
}

constexpr WindowCommand SolutionButton(const char* button, const char* hint, const char* glyph,
                                       const char* letters, Solution run) {
  return {.Button = button, .Hint = hint, .Glyph = glyph, .Letters = letters,
          .OnSolutionFrame = run};
}

constexpr WindowCommand SolutionItem(const char* item, const char* caption,
                                     Solution run) {
  return {.Item = item, .Caption = caption, .OnSolutionFrame = run};
}

constexpr WindowCommand ExchangeItem(const char* item, const char* startItem, const char* caption,
                                     void (Exchange::*run)()) {
  return {.Item = item, .StartItem = startItem, .Caption = caption, .OnExchange = run};
}

constexpr WindowCommand kRows[] = {
    DataItem("MCortar", "Cor&tar", Ctrl(Qt::Key_X), &Data::CutRows, "SpeedButtonCorta",
             "Cortar|Cortar", ":/speed_bar/cut.svg", "X"),
    DataItem("MCopiar", "&Copiar", Ctrl(Qt::Key_C), &Data::CopyRows, "SpeedButtonCopia",
             "Copiar|Copiar", ":/speed_bar/copy.svg", "C"),
    DataItem("MPegar", "&Pegar", Ctrl(Qt::Key_V), &Data::PasteRows, "SpeedButtonPega",
             "Pegar|Pegar", ":/speed_bar/paste.svg", "V"),
    DataItem("MBorrar", "&Borrar", Ctrl(Qt::Key_Delete), &Data::DeleteRows),
    DataItem("MInsertar", "&Inserta línea", Qt::Key_Insert, &Data::InsertLine),
    DataItem("MSuprimirLinea", "&Suprimir línea", Ctrl(Qt::Key_S), &Data::SuppressLine),
    DataItem("MRecuperarLinea", "&Recuperar línea", Ctrl(Qt::Key_R), &Data::RecoverLine),
    DataItem("MFiltro", "&Filtro", Ctrl(Qt::Key_F), &Data::ShowAssignmentFilterDialog,
             "SpeedButtonFiltro", "Filtrar|Filtrar", ":/speed_bar/filter.svg", "F"),
    DataItem("MBuscar", "B&uscar", Ctrl(Qt::Key_U), &Data::MBuscarClick, "SpeedButtonBusca",
             "Buscar|Buscar y/o reemplazar", ":/pictures/find.svg", "B"),

    SolutionButton("SpeedButtonQuitar", "Quitar sesión (cortar)|Quitar(cortar)|",
                   ":/speed_bar/cut.svg", "X", Solution::CutCell),
    SolutionButton("SpeedButtonPoner", "Poner sesión(Pegar)|Poner(Pegar)",
                   ":/speed_bar/paste.svg", "V", Solution::PasteAtCell),
    SolutionButton("SpeedButtonFijar", "Fijar sesión|Fijar sesión", ":/speed_bar/fix_session.svg",
                   "F", Solution::ToggleFixed),
    SolutionButton("SpeedButtonfijartodo", "Fijar todo|Fijar todo", ":/speed_bar/fix_all.svg",
                   "FT", Solution::FixTimetable),
    SolutionButton("SpeedButtonFijarhorario", "Fijar horario completo|Fijar horario completo",
                   ":/speed_bar/fix_timetable.svg", "FH", Solution::FixSolution),
    SolutionButton("SpeedButtonMarcar", "Marcar sesión|Marcar", ":/speed_bar/mark_session.svg",
                   "M", Solution::ToggleMarked),
    SolutionButton("SpeedButtonMarcartodo", "Marcar todo|Marcar todo", ":/speed_bar/mark_all.svg",
                   "MT", Solution::MarkTimetable),
    SolutionButton("SpeedButtonPermutar", "Permutar|Permutar", ":/speed_bar/permute.svg", "P",
                   Solution::Permute),
    SolutionButton("SpeedButtonIntercambiar", "Intercambiar|Intercambiar", ":/speed_bar/swap.svg",
                   "I", Solution::Swap),
    SolutionItem("MPonerActual", "Sesión &actual (de lista de no colocadas)",
                 Solution::PlaceByGeneration),
    SolutionItem("MMoverActual", "Sesión &actual", Solution::MoveByGeneration),

    ExchangeItem("MImportardatosGestion", "MImportarDatosGestion0",
                 "Importar datos procedentes de Doravel (año 2.002 y posteriores)",
                 &Exchange::MImportardatosGestionClick),
    ExchangeItem("MImportardatosGrupos", "MImportarDatosGrupos0",
                 "Importar datos procedentes de Telvanor", &Exchange::MImportarDatosGrupos0Click),
    ExchangeItem("MImportardatosGestionM1", "MImportarDatosGestionM10",
                 "Importar datos procedentes de Doravel (año 2.001 y anteriores) ",
                 &Exchange::MImportarDatosGestionM10Click),
    ExchangeItem("MExportarHorariosGestion1", nullptr,
                 "Exportar horarios para Doravel (año 2.002) ", &Exchange::Exportar2Click),
    ExchangeItem("MExportarHorariosGestion2", nullptr,
                 "Exportar horarios para Doravel (año 2.001 y anteriores)",
                 &Exchange::ExportarClick),
};

bool Named(const char* name, std::string_view wanted) { return name != nullptr && name == wanted; }

}  // namespace

std::span<const WindowCommand> WindowCommands() { return kRows; }

const WindowCommand& WindowCommandNamed(std::string_view name) {
  for (const WindowCommand& command : kRows)
    if (Named(command.Item, name) || Named(command.StartItem, name) || Named(command.Button, name))
      return command;
  throw std::logic_error("no frame command named " + std::string(name));
}

}  // namespace zuriplan
