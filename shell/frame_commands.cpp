/*
 * Holds the one table of frame commands and finds rows by the name of their menu item or tool
 * button. FrameCommands hands out the whole table as a span, and the menus and the tool bar are
 * built from it. FrameCommandNamed walks the same rows in order and throws when none matches. The
 * table is a constant array, so its rows and their order are fixed when the program is built.
 */
#include "shell/frame_commands.h"

#include <Qt>
#include <stdexcept>
#include <string>

namespace zuriplan {
namespace {

// Joins Ctrl and a key into the int form that Qt key sequences take, as in Ctrl(Qt::Key_X) for
// "Cortar". It is constexpr so that the table below stays a compile-time constant.
constexpr int Ctrl(Qt::Key key) { return (Qt::CTRL | key).toCombined(); }

using Data = DataEntryCommands;
using Solution = SolutionFrameCommands;

// The data-entry rows come first, in the order of the edit menu, each with OnDataFrame set. The
// solution frame's rows follow: most are buttons only, with no item and shortcut 0, and the last
// two are menu items only. Glyphs and letters repeat across the two groups, but the button names
// differ, so a lookup by name finds one row.
constexpr FrameCommand kRows[] = {
    {"MCortar", "Cor&tar", Ctrl(Qt::Key_X), "SpeedButtonCorta", "Cortar|Cortar",
     ":/speed_bar/cut.svg", "X", &Data::CutRows, nullptr},
    {"MCopiar", "&Copiar", Ctrl(Qt::Key_C), "SpeedButtonCopia", "Copiar|Copiar",
     ":/speed_bar/copy.svg", "C", &Data::CopyRows, nullptr},
    {"MPegar", "&Pegar", Ctrl(Qt::Key_V), "SpeedButtonPega", "Pegar|Pegar",
     ":/speed_bar/paste.svg", "V", &Data::PasteRows, nullptr},
    {"MBorrar", "&Borrar", Ctrl(Qt::Key_Delete), nullptr, nullptr, nullptr, nullptr,
     &Data::DeleteRows, nullptr},
    {"MInsertar", "&Inserta línea", Qt::Key_Insert, nullptr, nullptr, nullptr, nullptr,
     &Data::InsertLine, nullptr},
    {"MSuprimirLinea", "&Suprimir línea", Ctrl(Qt::Key_S), nullptr, nullptr, nullptr, nullptr,
     &Data::SuppressLine, nullptr},
    {"MRecuperarLinea", "&Recuperar línea", Ctrl(Qt::Key_R), nullptr, nullptr, nullptr, nullptr,
     &Data::RecoverLine, nullptr},
    {"MFiltro", "&Filtro", Ctrl(Qt::Key_F), "SpeedButtonFiltro", "Filtrar|Filtrar",
     ":/speed_bar/filter.svg", "F", &Data::ShowAssignmentFilterDialog, nullptr},
    {"MBuscar", "B&uscar", Ctrl(Qt::Key_U), "SpeedButtonBusca", "Buscar|Buscar y/o reemplazar",
     ":/pictures/find.svg", "B", &Data::MBuscarClick, nullptr},

    {nullptr, nullptr, 0, "SpeedButtonQuitar", "Quitar sesión (cortar)|Quitar(cortar)|",
     ":/speed_bar/cut.svg", "X", nullptr, &Solution::MQuitarClick},
    {nullptr, nullptr, 0, "SpeedButtonPoner", "Poner sesión(Pegar)|Poner(Pegar)",
     ":/speed_bar/paste.svg", "V", nullptr, &Solution::MPonerClick},
    {nullptr, nullptr, 0, "SpeedButtonFijar", "Fijar sesión|Fijar sesión",
     ":/speed_bar/fix_session.svg", "F", nullptr, &Solution::MFijarClick},
    {nullptr, nullptr, 0, "SpeedButtonfijartodo", "Fijar todo|Fijar todo",
     ":/speed_bar/fix_all.svg", "FT", nullptr, &Solution::MFijartodoClick},
    {nullptr, nullptr, 0, "SpeedButtonFijarhorario",
     "Fijar horario completo|Fijar horario completo", ":/speed_bar/fix_timetable.svg", "FH",
     nullptr, &Solution::MFijarhorarioClick},
    {nullptr, nullptr, 0, "SpeedButtonMarcar", "Marcar sesión|Marcar",
     ":/speed_bar/mark_session.svg", "M", nullptr, &Solution::MMarcarClick},
    {nullptr, nullptr, 0, "SpeedButtonMarcartodo", "Marcar todo|Marcar todo",
     ":/speed_bar/mark_all.svg", "MT", nullptr, &Solution::MMarcartodoClick},
    {nullptr, nullptr, 0, "SpeedButtonPermutar", "Permutar|Permutar", ":/speed_bar/permute.svg",
     "P", nullptr, &Solution::MPermutarClick},
    {nullptr, nullptr, 0, "SpeedButtonIntercambiar", "Intercambiar|Intercambiar",
     ":/speed_bar/swap.svg", "I", nullptr, &Solution::MIntercambiarClick},
    {"MPonerActual", "Sesión &actual (de lista de no colocadas)", 0, nullptr, nullptr, nullptr,
     nullptr, nullptr, &Solution::MPonerGenerarClick},
    {"MMoverActual", "Sesión &actual", 0, nullptr, nullptr, nullptr, nullptr, nullptr,
     &Solution::MMoverGenerarClick},
};

// Rows keep null for a missing item or button, and the null check comes first because turning a
// null pointer into a string_view for the comparison is undefined.
bool Named(const char* name, std::string_view wanted) { return name != nullptr && name == wanted; }

}  // namespace

std::span<const FrameCommand> FrameCommands() { return kRows; }

// Linear search in table order, testing each row's item name and then its button name, so the
// first row that matches either one wins.
const FrameCommand& FrameCommandNamed(std::string_view name) {
  for (const FrameCommand& command : kRows)
    if (Named(command.Item, name) || Named(command.Button, name)) return command;
  throw std::logic_error("no frame command named " + std::string(name));
}

}  // namespace zuriplan
