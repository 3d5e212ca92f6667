/*
 * Records a session by its line, subject, start cell, length and rank among the unplaced sessions
 * of that length, and finds it again after the sessions were renumbered. TraceSession counts the
 * rank over lower indices, and FindTracedSession counts it the same way in index order. If the
 * unplaced sessions keep their order, the same one comes back.
 */
#include "model/session_trace.h"

#include "model/ring_walk.h"
#include "model/timetable_model.h"

namespace zuriplan {

namespace {

bool OfLine(const Session& s, const SessionTrace& trace) {
  return s.Assignment == trace.Line && s.Subject == trace.Subject;
}

}  // namespace

SessionTrace TraceSession(const TimetableModel& model, int s) {
  SessionTrace trace;
  if (!IsReal(s, SessionsInUse(model))) return trace;
  const Session& session = model.Sessions[s];
  if (!IsReal(session.Assignment, kAssignmentCapacity)) return trace;
  trace.Line = session.Assignment;
  trace.Subject = session.Subject;
  // Every negative start cell becomes -1, the unplaced mark that FindTracedSession tests with < 0.
  trace.StartCell = session.StartCell < 0 ? -1 : session.StartCell;
  trace.Length = session.Length;
  for (int i = 0; i < s; ++i) {
    const Session& other = model.Sessions[i];
    if (OfLine(other, trace) && other.Length == trace.Length && other.StartCell < 0)
      ++trace.UnplacedRank;
  }
  return trace;
}

int FindTracedSession(const TimetableModel& model, const SessionTrace& trace) {
  if (trace.Line == kNone) return -1;
  const int sessions = SessionsInUse(model);
  int unplacedOfLength = -1, ofLine = -1, rank = 0;
  for (int i = 0; i < sessions; ++i) {
    const Session& s = model.Sessions[i];
    if (!OfLine(s, trace)) continue;
    if (ofLine < 0) ofLine = i;
    // A placed trace returns the first session of its line at that cell, before any rank is
    // counted.
    if (trace.StartCell >= 0 && s.StartCell == trace.StartCell) return i;
    if (s.StartCell >= 0 || s.Length != trace.Length) continue;
    if (unplacedOfLength < 0) unplacedOfLength = i;
    if (trace.StartCell < 0 && rank++ == trace.UnplacedRank) return i;
  }
  return unplacedOfLength >= 0 ? unplacedOfLength : ofLine;
}

}  // namespace zuriplan
