// Changes a partner's table as the exchange does, for the tests that must run it as a user who
// is not root: appends a row to the table (second argument) of the folder (first argument),
// then prints "changed", or "refused" with the reason's file name. Anything else fails the run.
#include <filesystem>
#include <iostream>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/partner_table.h"
#include "platform/dbf/session.h"
#include "platform/dbf/table.h"

int main(int argc, char** argv) {
  using namespace zuriplan::dbf;
  if (argc != 3) return 2;
  Session session;
  session.SetDatabase("Partner", argv[1]);
  try {
    EditPartnerTable(session, "Partner", argv[2], [](Table& table) {
      RequireAccepted(table.Append(), table);
      table.FieldAt(0).SetString("NEW");
      RequireAccepted(table.Post(), table);
    });
    std::cout << "changed\n";
  } catch (const DbfError& error) {
    const DbfReason& reason = error.Reason();
    if (reason.Fault != DbfFault::NotWritable) {
      std::cerr << error.what() << "\n";
      return 1;
    }
    std::cout << "refused " << std::filesystem::path(reason.File).filename().string() << "\n";
  }
  return 0;
}
