// Connections: "conex.dbf" through TablaConex, written only; no routine reads it back.
#include "database/colour_normalisation.h"
#include "database/table_rewrite.h"
#include "database/table_transfer.h"
#include "database/transfer_fields.h"
#include "model/colours.h"

namespace zuriplan {

// Rows are keyed by the connection's index rather than a running line, so connections without
// members leave gaps in the numbering. "ABREV" holds that index in three digits, so index 7 is
// written as "007".
void TableTransfer::StoreConnections() {
  dbf::Table& table = dataMod_.TablaConex;
  RewriteTable(dataMod_, table, {}, {}, [&](dbf::Table& rows) {
    for (int number = 0; number < static_cast<int>(model_.Connections.size()); ++number) {
      Connection& connection = model_.Connections[number];
      if (connection.Members.empty()) continue;
      // Colours are normalised before they are written, and the connection's index chooses the
      // default colour.
      NormaliseColours(connection, DefaultColour(model_, number));
      AppendRow(rows, [&] {
        rows.FieldByName("ABREV").SetString(ConnectionNumberText(number));
        rows.FieldByName("COLORFONDO").SetString(ColourText(connection.BackgroundColour));
        WriteSmallInt(rows.FieldByName("ESTILOFOND"), connection.BackgroundStyle);
        rows.FieldByName("COLORFUENT").SetString(ColourText(connection.FontColour));
      });
    }
  });
  // The grid is shown only when at least one connection had members and so wrote a row.
  frame_.ShowConnectionGrid(!table.IsEmpty());
}

}  // namespace zuriplan
