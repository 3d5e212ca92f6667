/*
 * Checks one assignment line at a time and reports each error through AddError against the
 * assignments table, with the row and the column of the field at fault. CheckAssignmentLine trims
 * the line's texts in the model and then runs the checks in a fixed order: names, hours and
 * sessions, connection fields, the flexible-connection checks when a flexible number is set,
 * connected sessions, the undetermined teacher, and parentheses. The constructor precomputes the
 * connected half-hours of every slot, which the flexible checks compare across lines. slot_ and
 * line_ hold the current line for Report and FindLine. A half sign anywhere also switches the
 * model to half-hour mode.
 */
#include "database/assignment_line_checks.h"

#include <algorithm>

#include "database/session_patterns.h"
#include "database/teacher_assignment_rows.h"
#include "model/availability_grid.h"
#include "model/connection_fields.h"
#include "model/half_hours.h"
#include "model/lookups.h"
#include "model/text_helpers.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// kNone marks a number field that is left empty.
bool IsSet(int32_t number) { return number != kNone; }
// True only outside the closed range, so lowest and highest themselves pass.
bool OutOf(int32_t number, int32_t lowest, int32_t highest) {
  return number < lowest || number > highest;
}

bool Holds(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// A line belongs to a flexible connection only when both its flexible number and its ordinary
// number are set.
bool IsFlexibleMember(const Assignment& line) {
  return IsSet(line.FlexConnectionNumber) && IsSet(line.ConnectionNumber);
}

}  // namespace

// Computed once per checker, because the flexible checks compare each line with all the others.
// Slot a reads model.Assignments[a] for every a below the count of line numbers.
AssignmentLineChecks::AssignmentLineChecks(CheckContext& context,
                                           std::span<const int32_t> lineNumbers)
    : context_(context), items_(context.DataMod.TablaAsig), lineNumbers_(lineNumbers) {
  const TimetableModel& model = context_.Model;
  connectedHalfHours_.resize(lineNumbers_.size());
  for (std::size_t a = 0; a < lineNumbers_.size(); ++a)
    connectedHalfHours_[a] =
        SessionHalfHours(ReadPattern(FieldText(model.Assignments[a].ConnectedPattern)));
}

// line_ is the zero-based row of the table; items_ turns the field name into the column that the
// error points at.
void AssignmentLineChecks::Report(const std::string& text, std::string_view field) {
  AddError(context_, text, kAssignmentsTabla, line_, items_.Of(field));
}

// Scans the slots in order and returns the first used one that passes test, or null when none
// does. With withSelf false, the slot being checked is skipped.
template <class Test>
const Assignment* AssignmentLineChecks::FindLine(bool withSelf, Test test) const {
  for (std::size_t a = 0; a < lineNumbers_.size(); ++a) {
    const Assignment& other = context_.Model.Assignments[a];
    if (other.Id == kNone || (!withSelf && static_cast<int>(a) == slot_)) continue;
    if (test(other)) return &other;
  }
  return nullptr;
}

// Empty slots are skipped. slot_ and line_ must be set before any check runs, because Report and
// FindLine read them. line_ is the stored line number minus one: line number 5 gives row 4, and
// the messages say 5 again.
void AssignmentLineChecks::CheckAssignmentLine(int slot) {
  Assignment& line = context_.Model.Assignments[slot];
  if (line.Id == kNone) return;
  slot_ = slot;
  line_ = lineNumbers_[slot] - 1;
  // Trailing blanks are trimmed in the model itself, so the checks below and every later reader of
  // the line see the texts without them.
  for (std::span<char> text :
       {std::span<char>(line.SubjectAbbrev), std::span<char>(line.GroupAbbrev),
        std::span<char>(line.TeacherAbbrev), std::span<char>(line.RoomAbbrev),
        std::span<char>(line.SessionPattern), std::span<char>(line.ConnectedPattern)})
    TrimRight(text);

  // The hours are parsed once, and the session checks and the connected-session checks share the
  // result.
  const int hours = ParseHalfHours(FieldText(line.Hours));
  CheckNames(line);
  CheckHoursAndSessions(line, hours);
  CheckConnectionFields(line);
  // The two flexible checks run only when a flexible number is set, and CheckFlexibleMembers also
  // reads the ordinary number.
  if (IsSet(line.FlexConnectionNumber)) {
    CheckFlexibleConnection(line);
    CheckFlexibleMembers(line);
  }
  CheckConnectedSessions(line, hours);
  CheckUndeterminedTeacher(line);
  // Half-hour lengths need the half-hour grid; nothing switches it back.
  if (Holds(FieldText(line.Hours), kHalfSign) || Holds(FieldText(line.SessionPattern), kHalfSign) ||
      Holds(FieldText(line.ConnectedPattern), kHalfSign))
    context_.Model.Parameters.HalfHourMode = 1;
  CheckParentheses(line);
}

void AssignmentLineChecks::CheckNames(const Assignment& line) {
  const TimetableModel& model = context_.Model;
  const Messages& texts = context_.Texts;
  // Every message shows line_ + 1, the line number as it is stored.
  const int32_t number = line_ + 1;
  const std::string_view group = FieldText(line.GroupAbbrev);
  const std::string_view teacher = FieldText(line.TeacherAbbrev);
  const std::string_view room = FieldText(line.RoomAbbrev);
  // The subject is always looked up, even when it is empty. Group, teacher and room are looked up
  // only when they are filled in.
  if (FindSubjectName(model, FieldText(line.SubjectAbbrev), -1) == kNone)
    Report(texts.FormatMessage("SErrAsigDesc", "Asignatura desconocida en línea nº %d", number),
           "ASIG");
  if (!group.empty() && FindResourceByAbbrev(model.Groups, group, -1) == kNone)
    Report(texts.FormatMessage("SErrGrupDesc", "Grupo desconocido en línea nº %d", number), "GRUP");
  if (!teacher.empty() && FindResourceByAbbrev(model.Teachers, teacher, -1) == kNone)
    Report(texts.FormatMessage("SErrProfDesc", "Profesor desconocido en línea nº %d", number),
           "PROF");
  // A '*' together with anything else, such as "P*", is refused. A lone '*' is the undetermined
  // teacher, and it needs a group.
  if (Holds(teacher, '*') && teacher.size() > 1)
    Report(
        texts.FormatMessage("SErrProfIndet",
                            "Profesor indeterminado (prohibido 'P*' p.ej.) en línea nº %d", number),
        "PROF");
  if (teacher == "*" && group.empty())
    Report(texts.FormatMessage("SErrProfIndet2",
                               "Profesor indeterminado y sin grupo en línea nº %d", number),
           "PROF");
  // Groups have no undetermined form, so any '*' in a group is refused.
  if (Holds(group, '*'))
    Report(texts.FormatMessage("SErrGrupIndet",
                               "Grupo indeterminado (prohibido 'G*' p.ej.) en línea nº %d", number),
           "GRUP");
  if (!room.empty() && FindResourceByAbbrev(model.Rooms, room, -1) == kNone)
    Report(texts.FormatMessage("SErrAulaDesc", "Aula desconocida en línea nº %d", number), "AULA");
}

void AssignmentLineChecks::CheckHoursAndSessions(const Assignment& line, int hours) {
  const Messages& texts = context_.Texts;
  const int32_t number = line_ + 1;
  // The hours must lie between 1 and the number of cells in use in the school's shape.
  if (hours < 1 || hours > ShapeOf(context_.Model).CellsInUse())
    Report(texts.FormatMessage("SErrNHIncorr", "Nº de horas incorrecto en línea nº %d", number),
           "NHORAS");
  if (HasHalfWithoutNumber(FieldText(line.SessionPattern)))
    Report(texts.LoadMessage("SErrAntesDe",
                             "En sesiones. Antes del '½' debe haber un número (0,1,2..)"),
           "SESI");
  // As the organiser reads the sessions: marks and unreadable characters cannot add up.
  const PatternReading sessions = ReadPattern(FieldText(line.SessionPattern));
  // The sessions must be read whole, carry no marks, and add up in half-hours to exactly the
  // line's hours.
  if (sessions.HasMarks || !sessions.Whole || SessionHalfHours(sessions) != hours)
    Report(texts.FormatMessage("SErrTotSes",
                               "Total de sesiones diferente de nº de horas. Línea nº %d", number),
           "SESI");
  // This is counted apart from the total check, so one line can get both errors on SESI.
  if (sessions.Count > kMaxPatternEntries)
    Report(texts.FormatMessage("SErrDemaSes", "Demasiadas sesiones (más de 14) en línea nº %d",
                               number),
           "SESI");
  // The kind may be empty, a blank, 'G' or 'B'; anything else is refused.
  if (line.Kind != '\0' && line.Kind != ' ' && line.Kind != 'G' && line.Kind != 'B')
    Report(texts.FormatMessage("SErrTipoIncorr", "Tipo incorrecto (' ' o 'G' o 'B') en línea nº %d",
                               number),
           "TIPO");
}

void AssignmentLineChecks::CheckConnectionFields(const Assignment& line) {
  const Messages& texts = context_.Texts;
  const int32_t number = line_ + 1;
  const int32_t connection = line.ConnectionNumber;
  const int32_t flexible = line.FlexConnectionNumber;
  const int32_t level = line.ConnectionLevel;
  // Each number is checked only when it is set. Connection numbers must run from 1 to
  // kMaxConnectionNumber, and the level from 1 to kMaxConnectionLevel.
  if (IsSet(connection) && OutOf(connection, 1, kMaxConnectionNumber))
    Report(texts.FormatMessage("SErrNConIncorr",
                               "Nº de conexión incorrecto (nº con<1 o nº con>999) en línea nº %d",
                               number),
           "NCON");
  if (IsSet(flexible) && OutOf(flexible, 1, kMaxConnectionNumber))
    Report(texts.FormatMessage(
               "SErrNConFlexIncorr",
               "Nº de conexión flexible incorrecto (nº con<1 o nº con>999) en línea nº %d", number),
           "NCONFLEX");
  if (IsSet(level) && OutOf(level, 1, kMaxConnectionLevel))
    Report(texts.FormatMessage("SErrNivConIncorr",
                               "Nivel de conexión incorrecto (nivel<1 o nivel>5) en línea nº %d",
                               number),
           "NIVELCON");
  // A level and a flexible number go together: either one without the other is an error, reported
  // on the field that is missing.
  if (IsSet(level) && !IsSet(flexible))
    Report(texts.FormatMessage("SErrNivSinNconF",
                               "Hay nivel de conexión sin nº de conexión flexible en línea nº %d",
                               number),
           "NCONFLEX");
  if (IsSet(flexible) && !IsSet(level))
    Report(texts.FormatMessage("SErrConFSinNiv", "Nº de conexión flexible sin nivel en línea nº %d",
                               number),
           "NIVELCON");
  // Dots in the connected sessions are refused only when both the flexible number and the level
  // are set.
  if (IsSet(flexible) && IsSet(level) && Holds(FieldText(line.ConnectedPattern), '.'))
    Report(
        texts.FormatMessage("SErrNoPtosFlex",
                            "No se puede poner puntos en conexión flexible - línea nº %d", number),
        "SESICON");
}

// Adds up the connected half-hours of every used line in the same flexible connection and level,
// from slot 0 up to and including the current one. Later slots are not counted, so the line that
// first passes the limit is the one that reports it.
bool AssignmentLineChecks::LevelOverflows(const Assignment& line) const {
  const TimetableModel& model = context_.Model;
  int halfHours = 0;
  for (int a = 0; a <= slot_; ++a) {
    const Assignment& other = model.Assignments[a];
    if (other.Id != kNone && other.FlexConnectionNumber == line.FlexConnectionNumber &&
        other.ConnectionLevel == line.ConnectionLevel)
      halfHours += connectedHalfHours_[a];
  }
  // Every connection grid has one column per unit of the week.
  const double units = static_cast<double>(halfHours) / UnitStep(model.Parameters);
  return GridColumns(model.Parameters) < units;
}

// The line within its flexible connection: its level, the columns its level takes, its teacher.
void AssignmentLineChecks::CheckFlexibleConnection(const Assignment& line) {
  const Messages& texts = context_.Texts;
  const int32_t number = line_ + 1;
  // Looks for another flexible member that matches this line's numbers and level. The first one
  // found supplies the numbers shown in the message.
  const Assignment* same = FindLine(false, [&](const Assignment& other) {
    return IsFlexibleMember(other) && other.FlexConnectionNumber == line.ConnectionNumber &&
           other.FlexConnectionNumber == line.FlexConnectionNumber &&
           other.ConnectionNumber == line.ConnectionNumber &&
           other.ConnectionLevel == line.ConnectionLevel;
  });
  if (same)
    Report(texts.FormatMessage(
               "SErrIgualNivCon",
               "Igual nivel en la conexión %d dentro de conexión flexible %d en línea nº %d",
               same->ConnectionNumber, same->FlexConnectionNumber, number),
           "NIVELCON");
  if (LevelOverflows(line))
    Report(texts.FormatMessage(
               "SErrDemasHorasNiv",
               "Demasiadas horas en el nivel %d de la conexión flexible %d en línea nº %d",
               line.ConnectionLevel, line.FlexConnectionNumber, number),
           "NIVELCON");
  // An undetermined teacher, meaning any teacher text starting with '*', may not be used in a
  // flexible connection.
  if (line.TeacherAbbrev[0] == '*')
    Report(texts.FormatMessage("SErrProfIndetConF",
                               "Profesor indeterminado usado en conexión flexible en línea nº %d",
                               number),
           "PROF");
}

// How the line's ordinary connection and its flexible one use each other.
void AssignmentLineChecks::CheckFlexibleMembers(const Assignment& line) {
  const Messages& texts = context_.Texts;
  const int32_t number = line_ + 1;
  const int32_t connection = line.ConnectionNumber;
  const int32_t flexible = line.FlexConnectionNumber;
  // Both helpers report on the field they are given, so a line can receive the same message more
  // than once from different tests.
  auto usedAsBoth = [&](int32_t value, std::string_view field) {
    Report(texts.FormatMessage("SErrNUsaConConF",
                               "Conexión %d usada como conexión normal y como conexión flexible "
                               "en línea nº %d",
                               value, number),
           field);
  };
  auto insideAndOutside = [&] {
    Report(texts.FormatMessage("SErrNConFlexNoFlex",
                               "Conex. normal %d usada dentro y fuera de conex. flexible %d. "
                               "Línea nº %d",
                               connection, flexible, number),
           "NCON");
  };

  // Here withSelf is true, so a line whose flexible number equals its own ordinary number matches
  // itself.
  if (FindLine(true, [&](const Assignment& other) {
        return IsFlexibleMember(other) && other.FlexConnectionNumber == connection;
      }))
    usedAsBoth(connection, "NCON");
  // The same-level, equal-sessions and inside-and-outside tests all need the ordinary number to be
  // set.
  if (IsSet(connection)) {
    if (FindLine(false, [&](const Assignment& other) {
          return IsFlexibleMember(other) && other.ConnectionNumber == connection &&
                 other.ConnectionLevel == line.ConnectionLevel;
        }))
      Report(
          texts.FormatMessage(
              "SErr2AsigNivelCon",
              "Dos asignaturas del mismo nivel conectadas en conexión flexible %d en línea nº %d",
              flexible, number),
          "NIVELCON");
    // Members of one ordinary connection must have equal connected half-hours. SlotOf maps the
    // other line back to its slot to read the precomputed value.
    if (FindLine(false, [&](const Assignment& other) {
          return IsFlexibleMember(other) && other.ConnectionNumber == connection &&
                 connectedHalfHours_[SlotOf(other)] != connectedHalfHours_[slot_];
        }))
      Report(texts.FormatMessage("SErrAsigIgualNSes",
                                 "Dos asig. conectadas en conex. flexible deben tener el mismo nº "
                                 "de sesiones. Línea nº %d",
                                 number),
             "SESICON");
    if (FindLine(true, [&](const Assignment& other) {
          return IsSet(other.ConnectionNumber) && other.ConnectionNumber == connection &&
                 other.FlexConnectionNumber != flexible;
        }))
      insideAndOutside();
  }
  // Any line with the same ordinary number but no flexible number places that connection outside
  // the flexible one.
  if (FindLine(true, [&](const Assignment& other) {
        return !IsSet(other.FlexConnectionNumber) && IsSet(other.ConnectionNumber) &&
               other.ConnectionNumber == connection;
      }))
    insideAndOutside();
  // Any line, this one included, whose ordinary number equals this line's flexible number uses
  // that number as both kinds of connection.
  if (FindLine(true, [&](const Assignment& other) { return other.ConnectionNumber == flexible; }))
    usedAsBoth(flexible, "NCONFLEX");
}

// The connected sessions against the connection numbers and the line's own sessions.
void AssignmentLineChecks::CheckConnectedSessions(const Assignment& line, int hours) {
  const Messages& texts = context_.Texts;
  const int32_t number = line_ + 1;
  const std::string_view connected = FieldText(line.ConnectedPattern);
  // The line counts as numbered when either of its connection numbers is set.
  const bool numbered = IsSet(line.ConnectionNumber) || IsSet(line.FlexConnectionNumber);
  if (connected.empty() && numbered)
    Report(texts.FormatMessage("SErrConexSinSes",
                               "Hay nº de conexión y no hay sesiones conectadas en línea nº %d",
                               number),
           "SESICON");
  // Without connected sessions, the remaining tests have nothing to read.
  if (connected.empty()) return;
  if (!numbered)
    Report(texts.FormatMessage("SErrSesSinConex",
                               "Hay sesiones conectadas y no hay nº de conexión en línea nº %d",
                               number),
           "NCON");
  const PatternReading reading = ReadPattern(connected);
  // Only the lone '*' teacher needs its connected sessions to add up to the hours.
  if (FieldText(line.TeacherAbbrev) == "*" && SessionHalfHours(reading) != hours)
    Report(texts.FormatMessage(
               "SErrTotSesDif",
               "Total de sesiones conectadas diferente de nº de horas (y profesor *). Línea nº %d",
               number),
           "SESICON");
  // Connected sessions that are dots alone are refused, and so are ones that do not fit the line's
  // own sessions. Both cases give the same message.
  const bool onlyDots = connected.find_first_not_of('.') == std::string_view::npos;
  if (!ConnectedSessionsFit(reading, ReadPattern(FieldText(line.SessionPattern))))
    Report(texts.FormatMessage("SErrSesConexIncorr",
                               "Sesiones de conexión incorrectas en línea nº %d", number),
           "SESICON");
  if (onlyDots)
    Report(texts.FormatMessage("SErrSesConexIncorr",
                               "Sesiones de conexión incorrectas en línea nº %d", number),
           "SESICON");
}

// A line with an undetermined teacher takes its teachers from the teacher-assignment
// row of its subject in the level and course of its group.
void AssignmentLineChecks::CheckUndeterminedTeacher(const Assignment& line) {
  // Only a teacher text starting with '*' is looked up.
  if (line.TeacherAbbrev[0] != '*') return;
  const TimetableModel& model = context_.Model;
  const std::string_view subject = FieldText(line.SubjectAbbrev);
  // Every group with the line's group abbreviation must have a teacher-assignment row for the
  // subject. Each group without one reports the error again.
  ForEachGroupNamed(model, FieldText(line.GroupAbbrev), [&](int g) {
    if (FindTeacherAssignmentRow(model, subject, model.Groups[g]) < 0)
      Report(context_.Texts.FormatMessage(
                 "SErrProfNoDef", "Profesor '*' no definido en asig. de profesores en línea nº %d",
                 line_ + 1),
             "PROF");
  });
}

void AssignmentLineChecks::CheckParentheses(const Assignment& line) {
  const Messages& texts = context_.Texts;
  const int32_t number = line_ + 1;
  const std::string_view connected = FieldText(line.ConnectedPattern);
  // Only the last '(' and the last ')' are found. A missing close means no ')' anywhere in the
  // text, and an empty pair means a ')' right after the last '(', as in "1()".
  const auto opening = connected.rfind('(');
  const auto closing = connected.rfind(')');
  if (opening != std::string_view::npos && closing == std::string_view::npos)
    Report(
        texts.FormatMessage("SErrFaltParent", "Falta cierre de paréntesis en línea nº %d", number),
        "SESICON");
  if (opening != std::string_view::npos && closing == opening + 1)
    Report(texts.FormatMessage("SErrParentVac", "Paréntesis vacío en línea nº %d", number),
           "SESICON");
}

}  // namespace zuriplan
