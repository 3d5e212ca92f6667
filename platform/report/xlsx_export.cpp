// The spreadsheet filter, through libxlsxwriter. The library opens the file itself, so it writes
// the temporary file of a whole-file write by name, which is renamed into place once it closed
// well; the target keeps its mode as every other write does.
#include <xlsxwriter.h>

#include <cerrno>
#include <clocale>

#include "platform/report/export_filters.h"
#include "platform/report/export_rows.h"
#include "platform/text/atomic_file.h"

namespace zuriplan {
namespace {

// libxlsxwriter writes its numbers (page margins, widths) with printf, which follows the C
// library's numeric locale; Qt sets that from the environment, and a Spanish one writes "0,7",
// which spreadsheets refuse. For as long as it lives, this thread formats numbers as "C" does;
// the process locale and the other categories stay as they were.
class ClassicNumbersOnThisThread {
 public:
  ClassicNumbersOnThisThread() {
    const locale_t base = duplocale(uselocale(static_cast<locale_t>(nullptr)));
    if (base == static_cast<locale_t>(nullptr)) return;
    classic_ = newlocale(LC_NUMERIC_MASK, "C", base);
    if (classic_ == static_cast<locale_t>(nullptr)) {
      freelocale(base);
      return;
    }
    previous_ = uselocale(classic_);
  }
  ~ClassicNumbersOnThisThread() {
    if (classic_ == static_cast<locale_t>(nullptr)) return;
    uselocale(previous_);
    freelocale(classic_);
  }
  ClassicNumbersOnThisThread(const ClassicNumbersOnThisThread&) = delete;
  ClassicNumbersOnThisThread& operator=(const ClassicNumbersOnThisThread&) = delete;
  bool Set() const { return classic_ != static_cast<locale_t>(nullptr); }

 private:
  locale_t classic_ = static_cast<locale_t>(nullptr);
  locale_t previous_ = static_cast<locale_t>(nullptr);
};

}  // namespace

FileResult ExportXlsx(const PageModel& model, const std::filesystem::path& path) {
  // The library tells no errno: what fails in it is the disk's reading or writing.
  const auto write = [&model](int, const std::filesystem::path& temporary) -> int {
    // Every call into the library, from the workbook's creation to its closing, under it.
    const ClassicNumbersOnThisThread classic;
    if (!classic.Set()) return EIO;
    lxw_workbook* workbook = workbook_new(temporary.c_str());
    if (!workbook) return EIO;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    // A cell of several lines shows them one below the other.
    lxw_format* lines = workbook_add_format(workbook);
    format_set_text_wrap(lines);
    lxw_row_t row = 0;
    // The rows a merged cell takes follow it, each keeping a blank cell under it.
    for (const ExportRow& exported : TableRows(model, TableCells::Merged)) {
      for (lxw_col_t column = 0; column < exported.Cells.size(); ++column) {
        const ExportCell& cell = exported.Cells[column];
        if (cell.Covered) continue;
        lxw_format* format = cell.Text.find('\n') == std::string::npos ? nullptr : lines;
        if (cell.RowSpan > 1)
          worksheet_merge_range(sheet, row, column, row + cell.RowSpan - 1, column,
                                cell.Text.c_str(), format);
        else
          worksheet_write_string(sheet, row, column, cell.Text.c_str(), format);
      }
      ++row;
    }
    const lxw_error closed = workbook_close(workbook);
    return closed == LXW_NO_ERROR ? 0 : EIO;
  };
  return WriteFileThrough(path, write);
}

}  // namespace zuriplan
