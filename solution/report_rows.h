// The rows of the solution frame's report lists, as texts and numbers without any table: which
// sessions each session list takes, what each field of a session row holds, and the teacher
// figures and free hours of the teacher reports.
#pragma once

#include <array>
#include <string>

#include "model/settings.h"
#include "model/timetable_model.h"

namespace zuriplan {

enum class ReportList {
  SinColocar,
  Colocadas,
  Fijas,
  Marcadas,
  Libres,
  NoProhib,
  NoPref,
  NoAlter,
  InfoProf,
  ProfDisp
};

// The list's name as the frame records the list last filled ("sincolocar" .. "profdisp").
const char* ReportListName(ReportList list);

// Whether the session list takes the session: a session in use and the first unit of its ring,
// then the list's own test. advancedMode is the generation's, for the day spread of "noalter".
bool ListsSession(const TimetableModel& model, ReportList list, int session, bool advancedMode);

// One row of a session list; texts in Windows-1252, longer than their fields where the table cuts
// them.
struct SessionRow {
  int Position = 0;
  int Num = 0;
  std::string Asig, Prof, ProfR, Grup, GrupR, Aula, AulaR, Sesion, Tipo, Con, ConFlex, NivelCon,
      DiaHora;

  bool operator==(const SessionRow&) const = default;
};
SessionRow SessionReportRow(const TimetableModel& model, const Settings& options, int session,
                            int num);

// One teacher's figures in hours, and whether the daily loads keep the general daily maximum and
// minimum, written with the given "yes" and "no" texts as "yes / no".
struct TeacherFiguresRow {
  double Placed = 0, Unplaced = 0, Gaps = 0, Presence = 0, FreeHours = 0;
  std::string MaxMin;

  bool operator==(const TeacherFiguresRow&) const = default;
};
TeacherFiguresRow TeacherFigures(const TimetableModel& model, int teacher, const std::string& yes,
                                 const std::string& no);

// For each day and hour of the week whether both its half-hours are free in the teacher's
// timetable ("D" on the report).
using FreeHours = std::array<std::array<bool, kMaxHours>, kMaxDays>;
FreeHours TeacherFreeHours(const TimetableModel& model, int teacher);

}  // namespace zuriplan
