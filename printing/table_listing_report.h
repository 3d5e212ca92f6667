// The table listing: every row of one table in its current order, filter and range, one column
// per field of its grid layout, titled from the message texts. It lists the data-entry tables,
// the errors and the incidents of the last generation run.
#pragma once

#include "database/data_module.h"
#include "printing/list_report_frame.h"
#include "printing/print_commands.h"

namespace zuriplan {

class TFormListas {
 public:
  // FormCreate: the table and its columns, the table walked by each run of the report.
  // listed is not None. Throws dbf::DbfError when the incidents cannot be opened.
  TFormListas(const ListReportContext& context, const PageSetup& page, int tag, TDataMod& dataMod,
              ListedTable listed);
  // FormDestroy: the incidents' cursor closed.
  ~TFormListas() = default;

  ListReportFrame Frame;
  Report& QR;
  int Tag;
  dbf::Table& Table() { return *table_; }

 private:
  void BuildColumns(ListedTable listed);

  dbf::Table incidents_;  // the report's own cursor; closed with the form
  dbf::Table* table_ = nullptr;
};

// The title of a listed field: the messages of the twenty known fields joined, else the
// display name without its first "~".
std::string ListedFieldTitle(const Messages& texts, const dbf::FieldDisplay& field);

}  // namespace zuriplan
