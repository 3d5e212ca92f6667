// Writing a table's production index file (".mdx") as dBase IV does, so that the partner
// programs find every record of the tables we hand them through their tags. The layout is
// described in index_tag.h.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/index_tag.h"
#include "platform/dbf/table_file.h"

namespace zuriplan::dbf {

// The whole index file for the records of table: every record indexed, deleted ones too, equal
// keys in record order (a unique tag keeping the first), character keys in byte order, numbers
// and dates by value, descending tags the other way round. dataFileName is the table's name the
// header records. Throws DbfError naming a tag we cannot evaluate (see ResolveTagKey).
std::string BuildProductionIndex(const TableFile& table, std::string_view dataFileName,
                                 const std::vector<IndexTag>& tags);

// Writes the index file beside the table file at path (the existing ".mdx" of its base name
// whatever its letter case, else the base name with ".mdx") from the table's records, under a
// temporary name renamed into place, and then sets the table header's production-index flag.
// dataFileName defaults to the table's base name. Throws DbfError, leaving both files as they
// were, when a tag cannot be evaluated or the index cannot be written; a failure to set the
// flag afterwards leaves the table file as it was.
void WriteProductionIndex(const std::filesystem::path& table, const std::vector<IndexTag>& tags,
                          std::string_view dataFileName = {});

// The index file's path for the table file at path: the existing one, else the one to make
// (".MDX" beside a ".DBF", else ".mdx").
std::filesystem::path ProductionIndexPath(const std::filesystem::path& table);

}  // namespace zuriplan::dbf
