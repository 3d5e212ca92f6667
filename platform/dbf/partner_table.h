// Changes to a partner program's table, which may carry a production index that the partner
// relies on. Ordinary cursors keep such a table read only; a change goes through here.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/dbf/index_tag.h"

namespace zuriplan::dbf {

class FileReplacement;
class Session;
class Table;

// Throws DbfError, naming the table and, where it is one, the tag, unless the table file at path
// can be changed and its index rebuilt: the file (and its index and memo files) no symbolic
// link, readable and well formed, every one of them and their folder writable by the user, and
// every tag of its production index one we can evaluate. Gives the tags (none for a table
// without a production index).
std::vector<IndexTag> CheckPartnerTable(const std::filesystem::path& path);

// Throws DbfError, naming the file, unless the table file at path may be replaced as a whole,
// with its index and memo files where present: none of them a symbolic link or anything but a
// regular file, every one of them and their folder writable by the user. What the file holds is
// not looked at.
void CheckReplaceableTable(const std::filesystem::path& path);

// Makes the change on a scratch copy in the table's folder (its production-index flag cleared
// meanwhile, its memo file beside it): change gets a cursor open on the copy, and throws to
// drop it; the copy's cursor knows the table's tags by name. Then, when the change appended a
// row or changed a keyed field, the tags are rebuilt from the copy's records (the index naming
// the original table); otherwise the index file stays byte for byte. The new index, memo and
// table files are added to replacement, which puts them in place; until then the originals
// stay as they are.
// Throws DbfError before any change for what CheckPartnerTable refuses and for a table that a
// cursor has open, and for any failure of the change, told of the table, not of its copy.
void StagePartnerTableEdit(Session& session, std::string_view database, std::string_view table,
                           const std::function<void(Table&)>& change, FileReplacement& replacement);

// The staged edit put in place at once.
void EditPartnerTable(Session& session, std::string_view database, std::string_view table,
                      const std::function<void(Table&)>& change);

}  // namespace zuriplan::dbf
