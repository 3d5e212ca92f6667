// Operations on whole tables, named by database and table name as cursors name them. Each
// throws DbfError saying which table and why; none leaves a half-written file behind. Table
// names are matched without regard to letter case, so that a new "NomAsg.dbf" replaces an old
// "nomasg.dbf" rather than standing beside it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/dbf/field_def.h"

namespace zuriplan::dbf {

class Session;

bool TableExists(const Session& session, std::string_view database, std::string_view table);

// Creates the table empty, replacing one of that name. The index definitions are checked
// against the fields; indexes live in memory, so no index file is written, and an index or
// memo file left by the table replaced is removed. Refused while a cursor has it open.
void CreateTable(Session& session, std::string_view database, std::string_view table,
                 const std::vector<FieldDef>& fields, const std::vector<IndexDef>& indexes = {});

// Deletes the table's file with its memo and index files. Refused while a cursor has it open.
void DeleteTable(Session& session, std::string_view database, std::string_view table);

// Removes every row. Cursors open on the table see it empty at once.
void EmptyTable(Session& session, std::string_view database, std::string_view table);

// Gives the table, its memo file and its index file a new name in the same database. Refused
// while a cursor has it open or when a table of the new name exists.
void RenameTable(Session& session, std::string_view database, std::string_view table,
                 std::string_view newName);

// Copies the table's file, and its memo and index files when it has them, over the table
// named in another database (or the same one). Refused while a cursor has the copy's
// destination open.
void CopyTable(Session& session, std::string_view database, std::string_view table,
               std::string_view toDatabase, std::string_view toTable);

// The fields of an existing table, in file order.
std::vector<FieldDef> ReadFieldDefs(Session& session, std::string_view database,
                                    std::string_view table);

}  // namespace zuriplan::dbf
