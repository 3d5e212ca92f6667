// How far a session of the rebuilt table is the same as one of the solution it replaces, so that
// the old placement can be carried over to it.
#pragma once

#include "model/data_file_format.h"
#include "model/records.h"

namespace zuriplan {

// The bits of a comparison: each is set when the declared field is equal.
inline constexpr int kSameSubject = 1;
inline constexpr int kSameGroup = 2;
inline constexpr int kSameTeacher = 4;
inline constexpr int kSameRoom = 8;
inline constexpr int kAllSame = kSameSubject | kSameGroup | kSameTeacher | kSameRoom;

// A member of a connection ring where the connection's grid has no line.
inline bool IsEmptyMember(const Session& s) { return s.Assignment == kNone; }

// 0 when saved was carried over already or the two cannot stand for each other (another place in
// a connection, another unit or length, or rebuilt already placed); kAllSame for two empty
// members of a connection ring; otherwise the bits of the equal fields.
int CompareSessions(const Session& rebuilt, const Session& saved);

// As CompareSessions for a saved session that was split: the unit and length may differ, and two
// empty members give only kSameSubject.
int CompareSessionsSplit(const Session& rebuilt, const Session& saved);

// Data files before format letter "E" kept a block as one session of its whole length, and
// their rings had no empty members; their sessions are matched by CompareSessionsOld.
inline constexpr char kUnitLayoutFormatLetter = 'E';
inline bool HasOldSessionLayout(char formatLetter) {
  return formatLetter >= kOldestFormatLetter && formatLetter < kUnitLayoutFormatLetter;
}

// For a saved session of the old layout: 0 when saved was carried over already, or when rebuilt
// is an empty member, is placed, is not the first unit of its block, or its block is not as long
// as saved; otherwise the bits of the equal fields. Connection numbers are not compared: below
// "B" every session of a connected line carries the line's number, its own sessions too, so
// only the ring a session stood in tells whether it was connected.
int CompareSessionsOld(const Session& rebuilt, const Session& saved);

}  // namespace zuriplan
