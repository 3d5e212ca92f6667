/*
 * Lets the user recolour a table's current row through the colour dialog. It reads the stored
 * background, fill style and text colour, falling back to the dialog's own values. After OK it
 * writes all three fields and posts the row. If the post fails it cancels the edit and returns
 * nothing.
 */
#include "dataentry/row_colour_edit.h"

#include "database/transfer_fields.h"
#include "model/messages.h"
#include "platform/dbf/table.h"

namespace zuriplan {

std::optional<RowColours> EditRowColours(dbf::Table& table, const ColourCaption& caption,
                                         const ColourDialogServices& services) {
  if (!table.Active() || table.IsEmpty()) return std::nullopt;
  TFormColor dialog(services.Texts, services.Chooser);
  if (services.Translate) services.Translate(dialog);
  dialog.setWindowTitle(
      QString::fromStdString(services.Texts.LoadMessage(caption.Key, caption.Builtin)));
  // The dialog's current values are passed as fallbacks, so a row with an empty colour field opens
  // on the dialog's defaults rather than on a blank colour.
  const RowColours stored =
      ReadRowColours(table, {dialog.BackColour, dialog.FillStyle, dialog.TextColour});
  dialog.BackColour = stored.Background;
  dialog.FillStyle = stored.Style;
  dialog.TextColour = stored.Text;
  if (services.Exec(dialog) != QDialog::Accepted) return std::nullopt;
  const RowColours chosen{dialog.BackColour, dialog.FillStyle, dialog.TextColour};
  table.Edit();
  table.FieldByName("COLORFONDO").SetString(ColourText(chosen.Background));
  WriteSmallInt(table.FieldByName("ESTILOFOND"), chosen.Style);
  table.FieldByName("COLORFUENT").SetString(ColourText(chosen.Text));
  // Cancelling drops the half-written row, and returning nothing keeps callers from showing
  // colours that were never stored.
  if (!table.Post()) {
    table.Cancel();
    return std::nullopt;
  }
  return chosen;
}

}  // namespace zuriplan
