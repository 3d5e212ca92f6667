/*
 * Checks the teacher-assignment rows of the model and lists each problem in the errors table under
 * its heading, with the ITEM of the named field. It works in two passes over the used rows. The
 * first checks each row's own fields: it trims the subject, level and course, then requires them
 * present, a known subject, a group of that level and course, at least one group and at least one
 * teacher. GroupsGivenByLines then counts, for each row, the lines with a '*' teacher that fall on
 * it. The second pass checks every column holding groups for a known teacher, and the row's group
 * total against that count.
 */
#include "database/check_teacher_assignments.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "database/error_table.h"
#include "database/row_numbering.h"
#include "database/teacher_assignment_rows.h"
#include "model/lookups.h"
#include "model/text_helpers.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

struct RowCheck {
  CheckContext& Context;
  const FieldItems& Items;
  int32_t Line;

  // Line is zero-based, as the errors table expects.
  void Report(const std::string& text, std::string_view field) const {
    AddError(Context, text, kTeacherAssignmentsTabla, Line, Items.Of(field));
  }
};

int TotalGroups(const TeacherAssignment& record) {
  // Sums every column, including zero or negative counts.
  return std::accumulate(std::begin(record.GroupCounts), std::end(record.GroupCounts), 0);
}

bool LevelAndCourseExist(const TimetableModel& model, const TeacherAssignment& record) {
  const ResourceTable& groups = model.Groups;
  const int count = std::clamp(groups.Count, 0, groups.Capacity());
  // The first used group matching the level and course is enough.
  for (int g = 0; g < count; ++g)
    if (groups[g].Id != kNone &&
        GroupIsOf(groups[g], FieldText(record.Level), FieldText(record.Course)))
      return true;
  return false;
}

void CheckTeacherAssignmentLine(const RowCheck& check, TeacherAssignment& record) {
  TrimRight(record.SubjectAbbrev);
  TrimRight(record.Level);
  TrimRight(record.Course);
  const Messages& texts = check.Context.Texts;
  // One-based for the messages only; Report keeps the zero-based line.
  const int32_t line = check.Line + 1;
  const std::string_view subject = FieldText(record.SubjectAbbrev);
  if (subject.empty())
    check.Report(texts.FormatMessage("SErrSinAsig", "Sin asignatura en línea nº %d", line), "ASIG");
  if (FieldText(record.Level).empty())
    check.Report(texts.FormatMessage("SErrSinNivel", "Sin nivel en línea nº %d", line), "NIVEL");
  if (FieldText(record.Course).empty())
    check.Report(texts.FormatMessage("SErrSinCurso", "Sin curso en línea nº %d", line), "CURSO");
  // Skipped for an empty subject, which was reported above and so gets only one row on ASIG.
  if (!subject.empty() && FindSubjectName(check.Context.Model, subject, -1) == kNone)
    check.Report(
        texts.FormatMessage("SErrNoExistAsig", "No existe asignatura de línea nº %d", line),
        "ASIG");
  if (!LevelAndCourseExist(check.Context.Model, record))
    check.Report(
        texts.FormatMessage("SErrNoExistNivCur", "No existe Nivel/Curso de línea nº %d", line),
        "NIVEL");
  if (TotalGroups(record) < 1)
    check.Report(texts.FormatMessage("SErrSinNGrup",
                                     "No se ha asignado ningún Nº de grupos en línea nº %d", line),
                 "NGR1");
  const bool anyTeacher =
      std::any_of(std::begin(record.TeacherAbbrevs), std::end(record.TeacherAbbrevs),
                  [](const char(&abbrev)[5]) { return abbrev[0] != '\0'; });
  if (!anyTeacher)
    check.Report(texts.FormatMessage("SErrSinProf",
                                     "No se ha asignado ningún profesor en línea nº %d", line),
                 "PR1");
}

// The groups that lines with an undetermined teacher give to each row: for each such line, the
// row of its subject in the level and course of the first group of its abbreviation that has one.
std::vector<int> GroupsGivenByLines(const TimetableModel& model) {
  std::vector<int> given(model.TeacherAssignments.size(), 0);
  const int lines =
      std::clamp(model.AssignmentCount, 0, static_cast<int32_t>(model.Assignments.size()));
  for (int a = 0; a < lines; ++a) {
    const Assignment& line = model.Assignments[a];
    // Only lines whose teacher abbreviation starts with '*' give groups to a row.
    if (line.Id == kNone || line.TeacherAbbrev[0] != '*') continue;
    const std::string_view subject = WithoutTrailingBlanks(FieldText(line.SubjectAbbrev));
    int row = -1;
    ForEachGroupNamed(model, WithoutTrailingBlanks(FieldText(line.GroupAbbrev)), [&](int g) {
      // Once one group of the abbreviation has yielded a row, later groups are ignored.
      if (row < 0) row = FindTeacherAssignmentRow(model, subject, model.Groups[g]);
    });
    // A line for which no group yields a row adds to no row's count.
    if (row >= 0) ++given[row];
  }
  return given;
}

// Each column with groups needs a known teacher, and the groups of a row must add up to those
// its lines give it.
void CheckColumns(const RowCheck& check, TeacherAssignment& record, int given) {
  const Messages& texts = check.Context.Texts;
  const int32_t line = check.Line + 1;
  // Columns are numbered from 1 to match the field names PR1, PR2… and the numbers in the
  // messages.
  for (int i = 1; i <= kTeachersPerAssignment; ++i) {
    char(&abbrev)[5] = record.TeacherAbbrevs[i - 1];
    // Trimmed before the group test, so every column's abbreviation is trimmed, even those without
    // groups.
    TrimRight(abbrev);
    // A column with zero or fewer groups needs no teacher.
    if (record.GroupCounts[i - 1] <= 0) continue;
    const std::string column = "PR" + std::to_string(i);
    if (abbrev[0] == '\0')
      check.Report(
          texts.FormatMessage("SErrSinProfCol", "Sin profesor en columna %d, línea %d.", i, line),
          column);
    else if (FindResourceByAbbrev(check.Context.Model.Teachers, FieldText(abbrev), -1) == kNone)
      check.Report(texts.FormatMessage("SErrProfDescCol",
                                       "Profesor desconocido en columna %d línea %d.", i, line),
                   column);
  }
  const int total = TotalGroups(record);
  // For example, columns holding 2 and 1 groups give 3; if two '*' lines fall on the row, the
  // message shows 3 placed against 2 in subjects.
  if (given != total)
    check.Report(texts.FormatMessage(
                     "SErrSimGrupIncorr",
                     "Suma de grupos en línea %d incorrecto (puestos: %d; en asignaturas:%d)", line,
                     total, given),
                 "NGR1");
}

}  // namespace

void CheckTeacherAssignments(CheckContext& context) {
  TimetableModel& model = context.Model;
  if (model.Flags.ChecksEnabled == 0) return;
  CheckRunningScope running(context.DataMod);
  dbf::Table& table = context.DataMod.TablaAsigProf;
  const int count = std::clamp(model.TeacherAssignmentCount, 0,
                               static_cast<int32_t>(model.TeacherAssignments.size()));
  auto used = [&](int row) { return row < count && model.TeacherAssignments[row].Id != kNone; };
  // Rows are numbered before any finding, since each finding takes its row from these numbers.
  NumberRows(table, model.TableLineNumbers.TeacherAssignments, used);

  ControlsHold hold(context.DataMod.TablaErrores);
  BeginFindings(context, context.Texts.LoadMessage("SErrAsigProf", "EN ASIGNATURAS DE PROFESORES"),
                kTeacherAssignmentsTabla);
  const FieldItems items(table);
  auto checkOf = [&](int row) {
    return RowCheck{context, items, model.TableLineNumbers.TeacherAssignments[row] - 1};
  };
  // Both passes skip rows above the count and rows with Id kNone.
  for (int row = 0; row < count; ++row)
    if (used(row)) CheckTeacherAssignmentLine(checkOf(row), model.TeacherAssignments[row]);
  // The counts are indexed by row, one per teacher-assignment slot, so each used row reads its own
  // entry.
  const std::vector<int> given = GroupsGivenByLines(model);
  for (int row = 0; row < count; ++row)
    if (used(row)) CheckColumns(checkOf(row), model.TeacherAssignments[row], given[row]);
}

}  // namespace zuriplan
