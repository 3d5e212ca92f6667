// The spreadsheet filter, through libxlsxwriter. The library opens the file itself, so it writes
// the temporary file of a whole-file write by name, which is renamed into place once it closed
// well; the target keeps its mode as every other write does.
#include <xlsxwriter.h>

#include "platform/report/export_filters.h"
#include "platform/report/export_rows.h"
#include "platform/text/atomic_file.h"

namespace zuriplan {

bool ExportXlsx(const PageModel& model, const std::filesystem::path& path, std::string& error) {
  const auto write = [&model](int, const std::filesystem::path& temporary) -> std::string {
    lxw_workbook* workbook = workbook_new(temporary.c_str());
    if (!workbook) return "cannot create the workbook";
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_row_t row = 0;
    for (const ExportRow& exported : TableRows(model)) {
      lxw_col_t column = 0;
      for (const ExportCell& cell : exported.Cells)
        worksheet_write_string(sheet, row, column++, cell.Text.c_str(), nullptr);
      ++row;
    }
    const lxw_error closed = workbook_close(workbook);
    return closed == LXW_NO_ERROR ? std::string() : lxw_strerror(closed);
  };
  return WriteFileThrough(path, write, error);
}

}  // namespace zuriplan
