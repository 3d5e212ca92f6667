// A session named by what a regeneration keeps of it, so that the session held for editing or
// shown in the information panel is found again after the sessions were numbered afresh: its
// assignment line, and which of the line's sessions it is (the one starting at its cell when it is
// placed, else the n-th unplaced one of its length).
#pragma once

#include <cstdint>

#include "model/records.h"

namespace zuriplan {

class TimetableModel;

struct SessionTrace {
  int32_t Line = kNone;  // kNone: no session, or an empty member of a connection ring
  int32_t Subject = kNone;
  int32_t StartCell = -1;
  int8_t Length = 0;
  int UnplacedRank = 0;  // unplaced sessions of the line and length below it
};

// The trace of session s; no line for an index outside the sessions in use.
SessionTrace TraceSession(const TimetableModel& model, int s);

// The session the trace names now, -1 when its line has no session left. A placed session is
// found at its start cell; when it lost its place, or was unplaced, an unplaced session of its
// line and length stands for it (the one of the same rank when there is one); failing that, any
// session of the line.
int FindTracedSession(const TimetableModel& model, const SessionTrace& trace);

}  // namespace zuriplan
