/*
 * Turns a pending manual change into report lines and a move log. BuildPlacementReport gives a
 * ReportWriter either the held cell text or the working session's ring. Each branch first logs its
 * own move into the scratch combination, then reads the placement checks' results as flags =
 * result / 256 and rings = result % 256. It writes the blocking and warning lines and logs every
 * cell text and ring that would give way. The caller's blocked and warning flags are only ever
 * set, never cleared, and BuildDisplacedList later reads the log to find the rings taken out and
 * not put back.
 */
#include "solution/placement_report.h"

#include <algorithm>
#include <array>

#include "generation/session_description.h"
#include "generation/week_geometry.h"
#include "model/day_spread.h"
#include "model/effective_resources.h"
#include "model/restriction_code.h"
#include "model/ring_walk.h"
#include "model/rings.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "solution/placement_check.h"

namespace zuriplan {
namespace {

// Session value logged for a move of a cell text rather than a session: ReplacedText logs it out
// with destination -1, and the held-text branch logs it in with origin -1.
constexpr int32_t kCellTextMove = 20000;
constexpr int32_t kNoneStarted = 1000;  // origin of a displaced ring of which no member is placed

// Empty text for an index that is not a resource or lies past the table's capacity, so a line then
// ends with nothing after its label.
std::string Abbrev(const TimetableModel& model, ResourceKind kind, int32_t index) {
  const ResourceTable& table = model.Resources(kind);
  if (!IsResource(index) || !IsReal(index, table.Capacity())) return {};
  return Cp1252ToUtf8(FieldText(table[index].Abbrev));
}

// Writes one report: its lines, the flags of its caller and the move log.
class ReportWriter {
 public:
  // The caller's blocked and warning flags are held by reference: Warn and Block set them and
  // nothing here clears them, so several reports built on one pair add up.
  ReportWriter(EditingContext& context, PlacementReport& report, bool& blocked, bool& warning)
      : context_(context),
        model_(context.Model),
        texts_(context.Texts),
        report_(report),
        blocked_(blocked),
        warning_(warning) {}

  void Line(const std::string& text) { AddReportLine(report_, text); }
  void Warn(const std::string& text) {
    Line(text);
    warning_ = true;
  }
  void Block(const std::string& text) {
    Line(text);
    blocked_ = true;
  }
  // Reached when a check counts more than nine rings or when the move log fills.
  void TooManyDisplaced() {
    Block(texts_.LoadMessage("SExcesoSesDespl", "Exceso de sesiones para desplazar."));
  }

  // Appends a move; a log that is full blocks the change once.
  void Log(int32_t session, int32_t destination, int32_t origin) {
    Combination& log = model_.Combinations.Scratch();
    // The scratch row is shared by every report built for one change, so moves from earlier calls
    // count toward the limit. Moves past it never reach BuildDisplacedList, and logFull_ also ends
    // the session branch's ring walk.
    if (log.MoveCount >= kCombinationMoves) {
      if (!logFull_) TooManyDisplaced();
      logFull_ = true;
      return;
    }
    log.Moves[log.MoveCount++] = {session, destination, origin};
  }

  std::string Describe(int session) const {
    return Cp1252ToUtf8(DescribeSession(model_, session).View());
  }
  // The first characters of the description, counted in Windows-1252 bytes.
  std::string DescribeShort(int session, std::size_t length) const {
    // The text is cut in Windows-1252 bytes before conversion, so a cut never splits a UTF-8
    // sequence; a length past the end takes the whole text.
    const SessionDescription description = DescribeSession(model_, session);
    const std::string_view text = description.View();
    return Cp1252ToUtf8(text.substr(0, std::min(length, text.size())));
  }
  std::string DescribeCell(int cell) const {
    const int d = model_.Parameters.CellsPerDay();
    const int day = cell / d;
    const std::string name =
        IsReal(day, kDayNameCount) ? Cp1252ToUtf8(FieldText(context_.Options.DayNames[day])) : "";
    // The hour shown is (slot + 2) * 0.5: with 20 cells a day, cell 25 is day 1, slot 5, shown as
    // that day's name followed by (3.5). A day past the name table shows no name.
    const FormatArg hour[] = {(cell % d + 2) * 0.5};
    return name + "(" + FormatPrintf("%1.1f", hour) + ")";
  }

  void FixedSessionLine(int session) {
    Line(texts_.FormatMessage("SDesplazarSesFija", "Es necesario desplazar una sesión fija: (%s)",
                              Describe(session)));
  }
  // Why member m cannot stand with its ring at cell: the fixed sessions in its way, and those a
  // change moving several rings has put there before it.
  void BlockingSessionLines(const Session& m, int cell);

  // The availability warning for code, the owners given per kind and the line's subject.
  void AvailabilityLine(int code, const std::array<int32_t, 3>& owners, bool textDefaults,
                        int32_t subject);
  // The lines and log entries of the cell texts that give way.
  void ReplacedText(int slot);
  // The heading and lines of the rings to displace.
  void DisplacedRings(const DisplacementList& list, bool onlyRealMembers);

  void CellTextBranch(int cell, DisplacementList& list);
  void SessionBranch(int cell, DisplacementList& list);

 private:
  EditingContext& context_;
  TimetableModel& model_;
  const Messages& texts_;
  PlacementReport& report_;
  bool& blocked_;
  bool& warning_;
  bool logFull_ = false;
};

// Each range maps onto group, teacher and room in that order, with k = -1 - code for prohibitions,
// -4 - code for not desired and -10 - code for broken counts. So -11 gives k = 1, the teacher's
// preference line with owners[1]. Code 1 and any other value write nothing, and textDefaults
// changes only the built-in prohibition texts.
void ReportWriter::AvailabilityLine(int code, const std::array<int32_t, 3>& owners,
                                    bool textDefaults, int32_t subject) {
  static constexpr ResourceKind kKinds[] = {ResourceKind::Group, ResourceKind::Teacher,
                                            ResourceKind::Room};
  struct Key {
    const char* Name;
    const char* Builtin;
  };
  // The cell-text report keeps the older texts of the prohibition lines, with a trailing blank.
  const Key prohibited[] = {
      {"SCeldaProhibGrupo", "Celda prohibida para el grupo"},
      {"SCeldaProhibProfe",
       textDefaults ? "Celda prohibida para el profesor " : "Celda prohibida para el profesor"},
      {"SCeldaProhibAula",
       textDefaults ? "Celda prohibida para el aula " : "Celda prohibida para el aula"}};
  const Key notDesired[] = {{"SCeldaNoDeseGrupo", "Celda no deseada por el grupo"},
                            {"SCeldaNoDeseProfe", "Celda no deseada por el profesor"},
                            {"SCeldaNoDeseAula", "Celda no deseada para el aula"}};
  const Key preferences[] = {{"SNoPrefGrup", "No se cumplen pref (%s) del grupo %s"},
                             {"SNoPrefProf", "No se cumplen pref (%s) del profesor %s"},
                             {"SNoPrefAula", "No se cumplen pref (%s) del aula %s"}};
  if (code >= -3 && code <= -1) {
    const int k = -1 - code;
    Warn(texts_.LoadMessage(prohibited[k].Name, prohibited[k].Builtin) + " " +
         Abbrev(model_, kKinds[k], owners[k]));
  } else if (code >= -6 && code <= -4) {
    const int k = -4 - code;
    Warn(texts_.LoadMessage(notDesired[k].Name, notDesired[k].Builtin) + " " +
         Abbrev(model_, kKinds[k], owners[k]));
  } else if (code == -7 || code == -8) {
    // The subject's abbreviation is used only when the index fits both the name capacity and the
    // loaded names; otherwise the line ends after its label.
    const std::string name =
        IsReal(subject, kSubjectNameCapacity) && IsReal(subject, model_.SubjectNames.size())
            ? Cp1252ToUtf8(FieldText(model_.SubjectNames[subject].Abbrev))
            : std::string();
    Warn((code == -7
              ? texts_.LoadMessage("SCeldaProhibAsig", "Celda prohibida para la asignatura")
              : texts_.LoadMessage("SCeldaNoDeseAsig", "Celda no deseada para la asignatura")) +
         " " + name);
  } else if (code >= -12 && code <= -10) {
    const int k = -10 - code;
    const ResourceTable& table = model_.Resources(kKinds[k]);
    std::array<char, kRestrictionTextSize> rules{};
    RestrictionCodeToText(model_, table[owners[k]].Restrictions, rules);
    std::string shown(rules.data());
    // The rendered rules are read up to their first zero byte, and any byte below 32 in them is
    // shown as '-' in the line.
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }, '-');
    Warn(texts_.FormatMessage(preferences[k].Name, preferences[k].Builtin, Cp1252ToUtf8(shown),
                              Abbrev(model_, kKinds[k], owners[k])));
  }
}

void ReportWriter::BlockingSessionLines(const Session& m, int cell) {
  const WeekGeometry week = GeometryOf(model_);
  // The member's own unit is measured from the ring cell as CheckPlacement does. Then every
  // session in use that shares its declared group, teacher or room and overlaps that span is
  // scanned: a unit at 10 with end 12 meets a session at 11 of length 3, but not one at 12. Only
  // fixed and moved sessions get a line.
  const int start = cell + (m.UnitShift + m.UnitIndex) * week.Unit;
  const int end = start + SessionSpan(m, week.Unit);
  const int sessions = SessionsInUse(model_);
  for (int s = 0; s < sessions; ++s) {
    const Session& other = model_.Sessions[s];
    const bool shares = (IsResource(m.Group) && other.Group == m.Group) ||
                        (IsResource(m.Teacher) && other.Teacher == m.Teacher) ||
                        (IsResource(m.Room) && other.Room == m.Room);
    // A StartCell below zero marks an unplaced session, which never counts as in the way.
    const bool inTheWay =
        other.StartCell >= 0 && other.StartCell < end && other.StartCell + other.Length > start;
    if (!shares || !inTheWay) continue;
    if ((other.Flags & kFixedFlag) != 0)
      FixedSessionLine(s);
    else if ((other.Flags & kMovedFlag) != 0)
      Line(texts_.FormatMessage("SChocaMovida", "Choca con otra sesión que también se mueve: (%s)",
                                Describe(s)));
  }
}

// The day is shown counting from 1 and the hour as in DescribeCell; the log entry takes the text
// out to -1 from its own cell.
void ReportWriter::ReplacedText(int slot) {
  const CellText& text = model_.CellTexts[slot];
  const int d = model_.Parameters.CellsPerDay();
  Warn(texts_.FormatMessage(
      "SElimTexto", "Se eliminará un texto del prof: %s grupo: %s y aula: %s. dia: %d hora: %1.1f",
      Abbrev(model_, ResourceKind::Teacher, text.OwnerTeacher),
      Abbrev(model_, ResourceKind::Group, text.OwnerGroup),
      Abbrev(model_, ResourceKind::Room, text.OwnerRoom),
      static_cast<long long>(text.CellPosition / d + 1), (text.CellPosition % d + 2) * 0.5));
  Log(kCellTextMove, -1, text.CellPosition);
}

// Nothing is written for an empty list, whose first entry is -1; otherwise entries are read up to
// the first -1 or the array's end. Each ring is logged out once, under its lowest member index,
// from the earliest cell any member stands at, or kNoneStarted. Only first units get a line, and
// with onlyRealMembers only real members do.
void ReportWriter::DisplacedRings(const DisplacementList& list, bool onlyRealMembers) {
  if (list.Entries[0] == -1) return;
  Line(texts_.LoadMessage("SNecDespl", "Es necesario desplazar:") + " ");
  for (int i = 0; i < kDisplacementEntries && list.Entries[i] != -1; ++i) {
    int lowest = list.Entries[i];
    int start = kNoneStarted;
    ForEachRingMember(model_, list.Entries[i], [&](int member) {
      lowest = std::min(lowest, member);
      const int cell = model_.Sessions[member].StartCell;
      if (cell >= 0) start = std::min(start, cell);
      return true;
    });
    Log(lowest, -1, start);
    ForEachRingMember(model_, list.Entries[i], [&](int member) {
      const Session& m = model_.Sessions[member];
      if (m.UnitIndex == 0 && (!onlyRealMembers || IsRealMember(m))) Warn(" - " + Describe(member));
      return true;
    });
  }
}

// A fixed session in the way blocks, and the lines then name the fixed sessions that start exactly
// at cell and whose effective group, teacher or room is a real owner of the text. Unlike the
// session branch, nothing stops this one: availability, replaced texts and displaced rings are
// reported even when it is blocked.
void ReportWriter::CellTextBranch(int cell, DisplacementList& list) {
  const CellText& held = model_.Held.HeldCellTextCopy;
  const int result = CheckCellTextPlacement(model_, cell, list);
  const int n = result % 256;
  const int flags = result / 256;
  Line(texts_.LoadMessage("SParaPonerTexto", "Para poner texto en") + " " + DescribeCell(cell));
  Log(kCellTextMove, cell, -1);
  // The count covers the whole list, including rings appended by earlier calls; more than nine
  // blocks.
  if (n > 9) TooManyDisplaced();
  if ((flags & kFixedDisplaced) != 0) {
    blocked_ = true;
    const int sessions = SessionsInUse(model_);
    for (int s = 0; s < sessions; ++s) {
      const Session& session = model_.Sessions[s];
      const bool owned =
          (IsResource(held.OwnerGroup) && EffectiveGroup(session) == held.OwnerGroup) ||
          (IsResource(held.OwnerTeacher) && EffectiveTeacher(session) == held.OwnerTeacher) ||
          (IsResource(held.OwnerRoom) && EffectiveRoom(session) == held.OwnerRoom);
      if (owned && session.StartCell == cell && (session.Flags & kFixedFlag) != 0)
        FixedSessionLine(s);
    }
  }
  AvailabilityLine(CheckCellTextAvailability(model_, cell),
                   {held.OwnerGroup, held.OwnerTeacher, held.OwnerRoom}, true, kNone);
  // Only texts at exactly this cell that share a real owner with the held text give way.
  for (int slot = 0; slot < static_cast<int>(model_.CellTexts.size()); ++slot)
    if (model_.CellTexts[slot].CellPosition == cell && SharesOwner(model_.CellTexts[slot], held))
      ReplacedText(slot);
  DisplacedRings(list, false);
}

void ReportWriter::SessionBranch(int cell, DisplacementList& list) {
  const int working = model_.Held.WorkingSession;
  const Session* placed = model_.SessionAt(working);
  // The working session must be known and unplaced; otherwise one blocking line is written and
  // nothing is logged.
  if (working < 0 || placed == nullptr || working >= SessionsInUse(model_)) {
    Block(texts_.LoadMessage("SSesDesc", "Sesión desconocida."));
    return;
  }
  if (placed->StartCell >= 0) {
    Block(texts_.LoadMessage("SSesColoc", "Sesión ya colocada."));
    return;
  }
  Log(working, cell, -1);
  const bool advanced =
      context_.RunParameters != nullptr && context_.RunParameters->AdvancedMode != 0;
  bool stop = false;
  // Only first units of the ring are walked, all at the ring cell. Members that are not real are
  // never checked, so their result of 0 adds no line.
  ForEachRingMember(model_, working, [&](int member) {
    const Session& m = model_.Sessions[member];
    if (m.UnitIndex != 0) return true;
    const bool real = IsRealMember(m);
    if (real) {
      std::string line = texts_.LoadMessage("SParaPoner", "Para poner") + " " + Describe(member);
      if (cell != -1) line += " -> " + DescribeCell(cell);
      Line(line);
    }
    // The list is shared by every member, so n counts the rings of all members checked so far: 6
    // from the first and 4 more from the second give 10, which blocks.
    const int result = real ? CheckPlacement(context_, member, cell, list) : 0;
    const int n = result % 256;
    const int flags = result / 256;
    if (n > 9) TooManyDisplaced();
    if ((flags & kDoesNotFit) != 0)
      Block(texts_.LoadMessage("SParteNoCabe", "Parte de la sesión no cabe."));
    if ((flags & kFixedDisplaced) != 0) {
      blocked_ = true;
      BlockingSessionLines(m, cell);
    }
    // Too many rings, a unit that does not fit, a fixed session in the way or a full log ends the
    // walk at this member and skips the displaced-ring lines; warning flags let it go on.
    if (n > 9 || (flags & (kDoesNotFit | kFixedDisplaced)) != 0 || logFull_) {
      stop = true;
      return false;
    }
    const std::string head = DescribeShort(member, 10);
    if ((flags & kSameSubjectThatDay) != 0)
      Warn(head + texts_.LoadMessage("SYaExiste", ", ya existe en ese día."));
    if ((flags & kTeacherDayMaximum) != 0)
      Warn(texts_.LoadMessage("SMasHosrasProf",
                              "Más horas de las permitidas por profesor y día para ") +
           " " + Abbrev(model_, ResourceKind::Teacher, m.Teacher));
    if ((flags & kOverCut) != 0)
      Warn(head + texts_.LoadMessage("SSobreCorte", ", se colocará sobre un corte."));
    if ((flags & kTeacherBuildingChange) != 0)
      Warn(head + texts_.LoadMessage("SCambioEdifProf", ", cambiará de edificio el profesor."));
    if ((flags & kGroupBuildingChange) != 0)
      Warn(head + texts_.LoadMessage("SCambioEdifGrup", ", cambiará de edificio el grupo."));
    if (!real) return true;

    bool linePlaced = false;
    const int sessions = SessionsInUse(model_);
    // The day spread is graded only when some session of the same assignment line is already
    // placed; a grade under 2 warns.
    for (int s = 0; s < sessions && !linePlaced; ++s)
      linePlaced =
          model_.Sessions[s].Assignment == m.Assignment && model_.Sessions[s].StartCell >= 0;
    if (linePlaced && DaySpreadGrade(model_, member, cell, 2, advanced) < 2)
      Warn(texts_.LoadMessage("SAterNoCumple", "La alternancia no se cumple para") + " " +
           DescribeShort(member, 9));

    AvailabilityLine(CheckAvailability(model_, member, cell),
                     {EffectiveGroup(m), EffectiveTeacher(m), EffectiveRoom(m)}, false, m.Subject);

    for (int slot = 0; slot < static_cast<int>(model_.CellTexts.size()); ++slot) {
      const CellText& text = model_.CellTexts[slot];
      // Covered means inside [cell, cell + Length) counted from the ring cell, not from this
      // unit's cell. Owned compares the member's declared teacher, group and room, not the
      // effective ones that availability uses.
      const bool covered = text.CellPosition >= cell && text.CellPosition < cell + m.Length;
      const bool owned = (IsResource(text.OwnerTeacher) && text.OwnerTeacher == m.Teacher) ||
                         (IsResource(text.OwnerGroup) && text.OwnerGroup == m.Group) ||
                         (IsResource(text.OwnerRoom) && text.OwnerRoom == m.Room);
      if (covered && owned) ReplacedText(slot);
    }
    return true;
  });
  if (stop) return;
  DisplacedRings(list, true);
}

}  // namespace

// Cutting in Windows-1252 bytes and converting back makes the 99-byte limit count one byte per
// character and never split a UTF-8 sequence.
void AddReportLine(PlacementReport& report, std::string_view text) {
  if (static_cast<int>(report.Lines.size()) >= kReportLines) return;
  std::string bytes = Utf8ToCp1252(text);
  if (bytes.size() > kReportLineBytes) bytes.resize(kReportLineBytes);
  report.Lines.push_back(Cp1252ToUtf8(bytes));
}

// Only the held text's real owners count: an owner the placed text has and the held text lacks
// makes no match.
bool SharesOwner(const CellText& placed, const CellText& text) {
  return (IsResource(text.OwnerTeacher) && placed.OwnerTeacher == text.OwnerTeacher) ||
         (IsResource(text.OwnerGroup) && placed.OwnerGroup == text.OwnerGroup) ||
         (IsResource(text.OwnerRoom) && placed.OwnerRoom == text.OwnerRoom);
}

void BuildPlacementReport(EditingContext& context, PlacementReport& report, int cell, bool& blocked,
                          bool& warning, DisplacementList& list) {
  // The held cell text is used only when no session is being worked on and the text's position is
  // set. Every other case, including an unknown session, runs the session branch, which then
  // reports it.
  ReportWriter writer(context, report, blocked, warning);
  const HeldItem& held = context.Model.Held;
  if (held.WorkingSession < 0 && held.HeldCellTextCopy.CellPosition >= 0)
    writer.CellTextBranch(cell, list);
  else
    writer.SessionBranch(cell, list);
  // Mirrors the accumulated flag, so it stays set after any earlier blocked call on this pair.
  report.Blocked = blocked;
}

// The scratch log is walked in order, taking only moves out (destination -1) of sessions in use. A
// ring logged again later under any of its members counts as brought back: with [A out, B to 30]
// and B in A's ring nothing is listed, while [A out] alone lists A's assignment.
void BuildDisplacedList(TimetableModel& model, int& currentCombination) {
  DisplacedList& displaced = model.Displaced;
  displaced.Lines.fill(-1);
  const Combination& log = model.Combinations.Scratch();
  const int moves = std::clamp(log.MoveCount, 0, kCombinationMoves);
  int filled = 0;
  // At most kDisplacedListSize - 1 lines are written, so the last slot stays -1 and the list
  // always ends in -1.
  for (int i = 0; i < moves && filled < kDisplacedListSize - 1; ++i) {
    const CombinationMove& move = log.Moves[i];
    const Session* s = model.SessionAt(move.Session);
    if (s == nullptr || move.Session >= SessionsInUse(model) || move.Destination != -1) continue;
    // A ring is logged out under its lowest member and back under the member moved, which for a
    // ring dragged by another member is another session: the ring is what comes back.
    bool movedLater = false;
    for (int j = i + 1; j < moves && !movedLater; ++j)
      movedLater = SameRing(model, log.Moves[j].Session, move.Session) == 1;
    if (!movedLater) displaced.Lines[filled++] = s->Assignment;
  }
  currentCombination = kScratchCombinationRow;
}

}  // namespace zuriplan
