// The copy of a partner's table into a work table, and the mappings of subject names, groups,
// teachers, rooms and assignment lines that the imports use.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/import_run.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table.h"

namespace zuriplan {

struct ExchangeContext;
class TimetableModel;

// A database error while a partner's table was read or its rows written, naming the table.
class ImportTableError : public std::runtime_error {
 public:
  ImportTableError(std::string table, const dbf::DbfError& error)
      : std::runtime_error(error.what()), table_(std::move(table)), error_(error) {}
  const std::string& Table() const { return table_; }
  const dbf::DbfError& Error() const { return error_; }

 private:
  std::string table_;
  dbf::DbfError error_;
};

// Runs step, turning a database error into an ImportTableError naming the table.
void ReadingTable(std::string_view table, const std::function<void()>& step);

// Sets the target row's fields from the source row, r being the source row's position (from 0).
using RowMapping = std::function<void(dbf::Table& source, dbf::Table& target, int r)>;

// Empties the work table and appends one row for each row of the partner's table, in file
// order, by the mapping. False, changing nothing, when the folder has no file of that name.
// Throws ImportTableError when a table cannot be read or written or lacks a field the mapping
// reads; the rows copied so far stay.
bool CopyPartnerRows(ExchangeContext& context, const std::filesystem::path& folder,
                     std::string_view file, std::string_view workTable, const RowMapping& mapping);

// Subject names from "NOMBRE" and the two abbreviation fields named, with the default colours.
RowMapping SubjectNameMapping(const TimetableModel& model, const char* abbrevField,
                              const char* longAbbrevField);
RowMapping GroupMapping();
RowMapping TeacherMapping();
RowMapping RoomMapping();
// Assignment lines: subject, teacher, group and room from the fields named, the hours through
// HoursFieldText, the first 14 characters of the sessions.
struct AssignmentFields {
  const char* Subject;
  const char* Teacher;
  const char* Group;
  const char* Room;
  const char* Hours;
  const char* Sessions;
};
RowMapping AssignmentMapping(AssignmentFields fields);

// The four base tables of the exchange folder ("AsigNomt", "GRUPOST", "proft", "AULAT") into
// the subject-name, group, teacher and room work tables. Throws ImportTableError as
// CopyPartnerRows.
void ImportBaseTablesFromExchange(ExchangeContext& context);

// Those four tables with the work tables they fill, in the same order.
std::vector<ImportSource> ExchangeBaseSources();

}  // namespace zuriplan
