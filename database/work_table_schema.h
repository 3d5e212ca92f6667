// The layout of every dBase table the program keeps: the work tables of the program folder, the
// import layout of the import folder's assignment table and the course-template tables. Fields
// and index tags are data, so that the rebuild, the data module, the template generator and,
// later, a production-index writer for the partner program all read the same definitions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/field_def.h"

namespace zuriplan {

struct WorkTableDef {
  std::string Name;  // the name the table is created under; the file adds ".dbf" when missing
  std::vector<dbf::FieldDef> Fields;
  std::vector<dbf::IndexDef> Indexes;  // in the order the tags are created
};

// The 26 tables of the program folder that RecreateWorkTables makes, in order of creation,
// the scratch twins "AsigTemp", "profTemp", "grupTemp" and "aulaTemp" among them.
const std::vector<WorkTableDef>& WorkTableCatalogue();

// The course-template tables "NomAsgpl.dbf", "NivCurPl.dbf" and "AsigCurPl.DBF".
const std::vector<WorkTableDef>& TemplateTableCatalogue();

// The import folder's "Asig": TIPOCON where the work table has NCONFLEX, and no ID.
const WorkTableDef& ImportAssignmentLayout();

// The work or template table stored in the file fileName ("asig.DBF", "Nomasg"), letter case
// and a ".dbf" ending ignored; null when the catalogue has none.
const WorkTableDef* FindTableDef(std::string_view fileName);

// The width of field in that table, known whether or not the table is open; 0 when the
// catalogue has no such field.
int FieldWidth(std::string_view fileName, std::string_view field);

}  // namespace zuriplan
