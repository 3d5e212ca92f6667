// The row hooks of the course-template tables, bound for the life of the data module: new
// template subject names and template subjects get their "N" and defaults, and a new level and
// course, a new template subject name or a subject twice in one level and course is refused.
// Edits of existing rows are not checked.
#pragma once

#include <string>

#include "database/data_module.h"
#include "model/timetable_model.h"
#include "platform/dbf/table.h"

namespace zuriplan {

class Host;
class Messages;

class TemplateRowHooks {
 public:
  // Binds the hooks to TablaNomAsgPl, TablaNivCurPl and TablaAsigCurPl. The model gives the
  // colour palette. Every argument must outlive the hooks.
  TemplateRowHooks(const TimetableModel& model, TDataMod& dataMod, Host& host,
                   const Messages& messages);
  // Unbinds them.
  ~TemplateRowHooks();
  TemplateRowHooks(const TemplateRowHooks&) = delete;
  TemplateRowHooks& operator=(const TemplateRowHooks&) = delete;

  // New rows: "N" := LastNewN and the defaults.
  bool TablaNomAsgPlNewRecord(dbf::Table& table);
  bool TablaAsigCurPlNewRecord(dbf::Table& table);

  // Posts of new rows: a duplicate shows its message and is refused, staying in insert state.
  // A new level and course gets NIVCUR := NIVEL followed by CURSO.
  bool TablaNivCurPlBeforePost(dbf::Table& table);
  bool TablaNomAsgPlBeforePost(dbf::Table& table);
  // A subject may appear once in each level and course.
  bool TablaAsigCurPlBeforePost(dbf::Table& table);

 private:
  // Says that the row exists, as an OK box, and refuses the post.
  bool RefuseDuplicate(const std::string& text);

  const TimetableModel& model_;
  TDataMod& dataMod_;
  Host& host_;
  const Messages& messages_;
};

}  // namespace zuriplan
