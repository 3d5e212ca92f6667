// The spreadsheet filter, through libxlsxwriter. It writes its own file, so the workbook goes
// to a temporary name beside the target and is renamed into place once it closed well.
#include <unistd.h>
#include <xlsxwriter.h>

#include <system_error>

#include "platform/report/export_filters.h"
#include "platform/report/export_rows.h"

namespace zuriplan {

bool ExportXlsx(const PageModel& model, const std::filesystem::path& path, std::string& error) {
  static unsigned counter = 0;
  std::filesystem::path temporary = path;
  temporary += "." + std::to_string(::getpid()) + "." + std::to_string(++counter) + ".tmp";
  lxw_workbook* workbook = workbook_new(temporary.c_str());
  if (!workbook) {
    error = "No se puede crear \"" + path.string() + "\"";
    return false;
  }
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  lxw_row_t row = 0;
  for (const ExportRow& exported : TableRows(model)) {
    lxw_col_t column = 0;
    for (const ExportCell& cell : exported.Cells)
      worksheet_write_string(sheet, row, column++, cell.Text.c_str(), nullptr);
    ++row;
  }
  const lxw_error closed = workbook_close(workbook);
  std::error_code ignored;
  if (closed != LXW_NO_ERROR) {
    std::filesystem::remove(temporary, ignored);
    error = "No se puede escribir \"" + path.string() + "\": " + lxw_strerror(closed);
    return false;
  }
  std::error_code renamed;
  std::filesystem::rename(temporary, path, renamed);
  if (renamed) {
    std::filesystem::remove(temporary, ignored);
    error = "No se puede escribir \"" + path.string() + "\": " + renamed.message();
    return false;
  }
  return true;
}

}  // namespace zuriplan
