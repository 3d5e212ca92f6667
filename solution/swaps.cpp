#include "solution/swaps.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "database/dbf_reason.h"
#include "model/abbrev_match.h"
#include "model/availability_grid.h"
#include "model/ring_walk.h"
#include "platform/dbf/dbf_error.h"
#include "platform/text/fixed_field.h"
#include "solution/session_search.h"
#include "solution/swap_entries.h"

namespace zuriplan {
namespace {

int ConnectionOfLine(const TimetableModel& model, const Session& session) {
  const Assignment* line = model.AssignmentAt(session.Assignment);
  if (line == nullptr || line->ConnectionNumber < 1 ||
      line->ConnectionNumber >= kConnectionCapacity)
    return -1;
  return line->ConnectionNumber;
}

// Whether every real reference of one kind matches the pattern (an empty pattern lets all pass).
bool ReferencesMatch(const TimetableModel& model, ResourceKind kind, std::string_view pattern,
                     std::initializer_list<int32_t> references) {
  if (pattern.empty()) return true;
  const ResourceTable& table = model.Resources(kind);
  for (int32_t r : references)
    if (IsReal(r, table.Count) && MatchAbbrev(pattern, FieldText(table[r].Abbrev), 0) == 0)
      return false;
  return true;
}

bool TakesPart(const TimetableModel& model, const Session& s, const SwapRequest& request) {
  return ReferencesMatch(model, ResourceKind::Teacher, FieldText(request.TeacherPattern),
                         {s.OverrideTeacher, s.Teacher, s.ChosenTeacher}) &&
         ReferencesMatch(model, ResourceKind::Group, FieldText(request.GroupPattern),
                         {s.OverrideGroup, s.Group}) &&
         ReferencesMatch(model, ResourceKind::Room, FieldText(request.RoomPattern),
                         {s.OverrideRoom, s.Room, s.ChosenRoom});
}

// A band: a day and a first half-hour, either of them -1 for the whole band.
struct Band {
  int Day;
  int Slot;
  bool Holds(int day, int slot) const {
    if (Day >= 0 && day != Day) return false;
    return Slot < 0 || slot == Slot || slot == Slot + 1;
  }
};

// The start cell an entry at (day, slot) of `from` takes in `to`, keeping its place in the band.
int TargetStart(int day, int slot, const Band& from, const Band& to, int cellsPerDay) {
  const int targetDay = from.Day >= 0 ? to.Day : day;
  const int targetSlot = from.Slot >= 0 ? to.Slot + (slot - from.Slot) : slot;
  return targetDay * cellsPerDay + targetSlot;
}

bool MakesASwap(const SwapRequest& r, int days, int hours) {
  if (r.Day1 == r.Day2 && r.Hour1 == r.Hour2) return false;
  if (r.Day1 >= days || r.Day2 >= days || r.Hour1 >= hours || r.Hour2 >= hours) return false;
  if ((r.Day1 < 0) != (r.Day2 < 0) || (r.Hour1 < 0) != (r.Hour2 < 0)) return false;
  return true;
}

void ShowStop(EditingContext& context, const std::string& text) {
  context.UserHost.ShowMessage(MessageCaption::Attention, text, MessageIcon::Stop,
                               MessageButtons::Ok);
}

// One side of the teacher swap: the line's subject, group and teacher.
struct Side {
  int32_t Subject = kNone, Group = kNone, Teacher = kNone;
  bool Owns(const Session& s) const {
    return s.Assignment != kNone && s.Subject == Subject && s.Group == Group &&
           s.Teacher == Teacher;
  }
};

// Resolves a side through the search buffer; a pattern or unknown name shows why and gives false.
bool ResolveSide(EditingContext& context, const char* subject, const char* group,
                 const char* teacher, Side& side) {
  EditBuffer& buffer = context.Model.Held.Buffer;
  SetFieldText(buffer.Subject, FieldText(subject, 5));
  SetFieldText(buffer.Group, FieldText(group, 5));
  SetFieldText(buffer.Teacher, FieldText(teacher, 5));
  SetFieldText(buffer.Room, "");
  int32_t room = kNone;
  if (ParseSearchBuffer(context, side.Subject, side.Group, side.Teacher, room) != 0) return false;
  if (side.Teacher == kOpen || side.Teacher == kNone) {
    ShowStop(context, context.Texts.LoadMessage("SProfDesc", "Profesor desconocido."));
    return false;
  }
  if (side.Group == kOpen) {
    ShowStop(context, "Grupo desconocido.");
    return false;
  }
  return true;
}

// The entries of a side, walking down the table a block at a time. A ring the other side
// recorded already (a connection holding sessions of both teachers) is its entry alone, so that
// it moves once.
void RecordSide(const TimetableModel& model, const Side& side, std::vector<SwapEntry>& entries,
                std::vector<SwapEntry>& otherSide) {
  for (int s = SessionsInUse(model) - 1; s >= 0;) {
    if (!side.Owns(model.Sessions[s])) {
      --s;
      continue;
    }
    if (RecordedRing(model, otherSide, s) == nullptr) RecordOnce(model, entries, s);
    s = IndexBeforeBlock(model, s);
  }
}

// Every member of a side's line takes the other side's teacher, whichever side recorded the ring;
// the lines are added to those of their side.
void GiveTeachers(TimetableModel& model, RingChange& change, const SwapEntry& entry,
                  const Side (&sides)[2], std::vector<int32_t> (&lines)[2]) {
  change.Keep(entry.Session);
  ForEachRingMember(model, entry.Session, [&](int member) {
    Session& s = model.Sessions[member];
    for (int side = 0; side < 2; ++side) {
      if (!sides[side].Owns(s)) continue;
      s.Teacher = sides[1 - side].Teacher;
      std::vector<int32_t>& own = lines[side];
      if (std::find(own.begin(), own.end(), s.Assignment) == own.end()) own.push_back(s.Assignment);
      break;  // it belongs to the other side now
    }
    return true;
  });
}

// Whether a recorded ring holds a session of the side.
bool OwnedBy(const TimetableModel& model, const std::vector<SwapEntry>& entries, const Side& side) {
  return std::any_of(entries.begin(), entries.end(), [&](const SwapEntry& entry) {
    bool owned = false;
    ForEachRingMember(model, entry.Session, [&](int member) {
      owned = side.Owns(model.Sessions[member]);
      return !owned;
    });
    return owned;
  });
}

// The lines' rows in the work table take the teacher first: a row the table refuses gets the rows
// already written back to their old teacher, shows why and gives false, so that the swap is undone
// and table and model keep agreeing.
bool WriteRows(EditingContext& context, const std::vector<int32_t> (&lines)[2],
               const Side (&sides)[2]) {
  if (context.Rows == nullptr) return true;
  TimetableModel& model = context.Model;
  std::vector<std::pair<int32_t, std::string>> written;  // line id, old teacher
  try {
    for (int side = 0; side < 2; ++side)
      for (int32_t line : lines[side]) {
        const Assignment* a = model.AssignmentAt(line);
        if (a == nullptr) continue;
        const std::string old(FieldText(a->TeacherAbbrev));
        context.Rows->WriteTeacher(a->Id,
                                   FieldText(model.Teachers[sides[1 - side].Teacher].Abbrev));
        written.emplace_back(a->Id, old);
      }
  } catch (const dbf::DbfError& error) {
    for (const auto& [id, old] : written) {
      try {
        context.Rows->WriteTeacher(id, old);
      } catch (const dbf::DbfError&) {
        // The table refuses writes altogether; the message below says so.
      }
    }
    ShowStop(context, context.Texts.FormatMessage(
                          "SNoEscribirProfesor",
                          "No se ha podido escribir el profesor en asig.dbf: %s. No se ha hecho "
                          "el cambio.",
                          DbfReasonText(context.Texts, error, "asig.dbf")));
    return false;
  }
  return true;
}

// The lines take the teacher in the model.
void RewriteLines(TimetableModel& model, const std::vector<int32_t>& lines, int32_t teacher) {
  for (int32_t line : lines) {
    Assignment* a = model.AssignmentAt(line);
    if (a == nullptr) continue;
    a->Teacher = teacher;
    SetFieldText(a->TeacherAbbrev, FieldText(model.Teachers[teacher].Abbrev));
  }
}

}  // namespace

int IndexBeforeBlock(const TimetableModel& model, int n) {
  const int sessions = SessionsInUse(model);
  if (!IsReal(n, sessions)) return -1;
  const Session& last = model.Sessions[n];
  const int connection = ConnectionOfLine(model, last);
  if (connection < 0) return n - 1;
  int i = n - 1;
  while (i >= 0 && ConnectionOfLine(model, model.Sessions[i]) == connection &&
         model.Sessions[i].StartCell == last.StartCell)
    --i;
  return i;
}

void SwapBands(EditingContext& context, const SwapRequest& request) {
  TimetableModel& model = context.Model;
  const WeekShape shape = ShapeOf(model);
  if (!MakesASwap(request, shape.Days, shape.CellsPerDay / 2)) return;
  const Band bands[2] = {{request.Day1, request.Hour1 < 0 ? -1 : 2 * request.Hour1},
                         {request.Day2, request.Hour2 < 0 ? -1 : 2 * request.Hour2}};
  std::vector<SwapEntry> inBand[2];
  if (!AllocateSwapRecords(context, inBand)) return;
  for (int s = SessionsInUse(model) - 1; s >= 0;) {
    const Session& session = model.Sessions[s];
    const int day = session.StartCell / std::max(shape.CellsPerDay, 1);
    const int slot = session.StartCell % std::max(shape.CellsPerDay, 1);
    const int band = session.StartCell < 0 || !TakesPart(model, session, request) ? -1
                     : bands[1].Holds(day, slot)                                  ? 1
                     : bands[0].Holds(day, slot)                                  ? 0
                                                                                  : -1;
    if (band < 0) {
      --s;
      continue;
    }
    if (SwapEntry* other = RecordedRing(model, inBand[1 - band], s)) {
      // A ring lying in both bands covers both of them after the swap as before: it stays.
      other->Target = other->RingCell;
    } else if (RecordOnce(model, inBand[band], s)) {
      SwapEntry& entry = inBand[band].back();
      entry.Target = entry.RingCell +
                     TargetStart(day, slot, bands[band], bands[1 - band], shape.CellsPerDay) -
                     entry.StartCell;
    }
    s = IndexBeforeBlock(model, s);
  }
  if (inBand[0].empty() && inBand[1].empty()) return;
  std::vector<SwapEntry>& entries = inBand[0];
  entries.insert(entries.end(), inBand[1].begin(), inBand[1].end());
  RingChange change(context);
  for (const SwapEntry& entry : entries) change.TakeOut(entry.Session);
  CheckAndCarryOut(context, change, entries);
}

void SwapTeachers(EditingContext& context, const SwapRequest& request) {
  TimetableModel& model = context.Model;
  Side sides[2];
  if (!ResolveSide(context, request.Subject1, request.Group1, request.Teacher1, sides[0]) ||
      !ResolveSide(context, request.Subject2, request.Group2, request.Teacher2, sides[1]))
    return;
  std::vector<SwapEntry> entries[2];
  if (!AllocateSwapRecords(context, entries)) return;
  RecordSide(model, sides[0], entries[0], entries[1]);
  RecordSide(model, sides[1], entries[1], entries[0]);
  if (entries[0].empty() || (entries[1].empty() && !OwnedBy(model, entries[0], sides[1]))) {
    ShowStop(context,
             entries[0].empty()
                 ? context.Texts.LoadMessage(
                       "SPrimAsig1", "La primera asignatura, no existe o no tiene profesor fijo")
                 : context.Texts.LoadMessage(
                       "SPrimAsig2", "La segunda asignatura, no existe o no tiene profesor fijo"));
    return;
  }
  RingChange change(context);
  std::vector<int32_t> lines[2];
  for (int side = 0; side < 2; ++side) {
    for (SwapEntry& entry : entries[side]) change.TakeOut(entry.Session);
    for (SwapEntry& entry : entries[side]) {
      GiveTeachers(model, change, entry, sides, lines);
      entry.Target = entry.RingCell;
    }
  }
  std::vector<SwapEntry>& all = entries[0];
  all.insert(all.end(), entries[1].begin(), entries[1].end());
  if (!CheckAndCarryOut(context, change, all, [&] { return WriteRows(context, lines, sides); }))
    return;
  RewriteLines(model, lines[0], sides[1].Teacher);
  RewriteLines(model, lines[1], sides[0].Teacher);
  model.Flags.DataModified = 1;
  model.Flags.SolutionModified = 1;
}

void CarryOutSwap(EditingContext& context, const SwapRequest& request, int result) {
  if (result == kSwapBands) {
    SwapBands(context, request);
    return;
  }
  if (result != kSwapTeachers) return;
  for (const char* text : {request.Subject1, request.Group1, request.Teacher1, request.Subject2,
                           request.Group2, request.Teacher2}) {
    if (FieldText(text, 5).empty()) {
      ShowStop(context, context.Texts.LoadMessage("SDatosImcompl", "Datos incompletos"));
      return;
    }
  }
  if (FieldText(request.Teacher1) == FieldText(request.Teacher2)) {
    ShowStop(context, context.Texts.LoadMessage("SMismoProf", "El profesor es el mismo."));
    return;
  }
  SwapTeachers(context, request);
}

}  // namespace zuriplan
