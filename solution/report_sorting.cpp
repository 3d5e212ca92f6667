/*
 * Connects the report lists to their table component names, decides which column titles can be
 * clicked to sort, and applies the sort. SortReportTable sets the table's index named after the
 * field, then stores the table name followed by the field as the key. IsSortedTitle later compares
 * that key case-insensitively to pick the title drawn as sorted.
 */
#include "solution/report_sorting.h"

#include <charconv>

#include "platform/dbf/dbf_error.h"
#include "platform/text/ascii_case.h"
#include "solution/report_tables.h"

namespace zuriplan {

std::string_view ReportTableName(ReportList list) {
  switch (list) {
    case ReportList::SinColocar:
      return "TablaSinColocar";
    case ReportList::Colocadas:
      return "TablaColocadas";
    case ReportList::Fijas:
      return "TablaFijas";
    case ReportList::Marcadas:
      return "TablaMarcadas";
    case ReportList::Libres:
      return "TablaReasig";
    case ReportList::NoProhib:
      return "TablaNoProhib";
    case ReportList::NoPref:
      return "TablaNoPref";
    case ReportList::NoAlter:
      return "TablaNoAlter";
    case ReportList::InfoProf:
      return "TablaInfoProf";
    case ReportList::ProfDisp:
      break;
  }
  // ProfDisp, and any value outside the enum, falls through to the free-hours table.
  return "TablaProfDisp";
}

bool ReportFieldSortable(ReportList list, std::string_view field) {
  if (list != ReportList::ProfDisp || field.size() < 2) return true;
  const std::string upper = AsciiUpper(field);
  // Only names starting with a day letter and followed by a whole number are hour columns. "X3"
  // sorts, while "S2", "D1" and "L10" do not. "NUM" fails the number parse and sorts.
  if (std::string_view("LMXJVSD").find(upper[0]) == std::string_view::npos) return true;
  int hour = 0;
  const char* end = upper.data() + upper.size();
  const auto [rest, error] = std::from_chars(upper.data() + 1, end, hour);
  if (error != std::errc() || rest != end) return true;  // NUM, PROF, NOMPROF
  return upper[0] != 'S' && upper[0] != 'D' && hour < 9;
}

bool SortReportTable(TDataMod& dataMod, ReportList list, std::string_view field,
                     ReportSortKey& key) {
  if (!ReportFieldSortable(list, field)) return false;
  try {
    // A DbfError thrown here skips the key update below, so the key still names the previous sort.
    ReportTable(dataMod, list).SetIndexName(field);
  } catch (const dbf::DbfError&) {
    return false;  // a field without an index keeps the order it has
  }
  // Key format "TablaColocadasPROF", matched against later clicks by IsSortedTitle.
  key.Text = std::string(ReportTableName(list)) + std::string(field);
  return true;
}

bool IsSortedTitle(const ReportSortKey& key, ReportList list, std::string_view field) {
  return EqualsNoCase(key.Text, std::string(ReportTableName(list)) + std::string(field));
}

}  // namespace zuriplan
