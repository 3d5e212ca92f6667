// How the subject-name panel, the connection panel and the template window let the user colour
// a row: the colour dialog on the current row's COLORFONDO, ESTILOFOND and COLORFUENT, the row
// edited and posted on OK.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "dataentry/colour_dialog.h"
#include "platform/ui/exec_dialog.h"

namespace zuriplan {

// What the colour dialog needs of its caller's program; every member must outlive its use.
struct ColourDialogServices {
  const Messages& Texts;
  // Translates a form from the language file in use.
  std::function<void(QWidget& form)> Translate;
  ExecDialogFunction Exec;
  // The standard colour chooser; StandardColourChooser(Exec) in the program.
  ColourChooser Chooser;
};

// The caption keys of the two uses.
struct ColourCaption {
  std::string_view Key;
  std::string_view Builtin;
};
inline constexpr ColourCaption kSubjectColourCaption{"SColorAsigHor",
                                                     "Color de la asignatura en el horario"};
inline constexpr ColourCaption kConnectionColourCaption{"SColorConexHor",
                                                        "Color de la conexión en el horario"};

// Nothing for a table without rows. Otherwise the dialog opens on the row's colours (an empty
// colour field keeps the dialog's own); on OK the row is edited and posted with the three values
// as decimal texts, and they are returned.
std::optional<RowColours> EditRowColours(dbf::Table& table, const ColourCaption& caption,
                                         const ColourDialogServices& services);

}  // namespace zuriplan
