// The comment of one teacher, group or room. Comment records are shared by the three tables and
// told apart by a kind letter ("P" teacher, "G" group, "A" room); at most one per resource.
// Texts are Windows-1252 bytes, as stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/timetable_model.h"

namespace zuriplan {

// Longest comment text; the record's last byte is its terminator.
inline constexpr int kMaxCommentLength = kCommentBufferSize - 1;

// The comment of resource index of the given kind, or none when it has none (or the slot is
// free or out of range).
std::optional<std::string> GetResourceComment(const TimetableModel& model, ResourceKind kind,
                                              int index);

// Stores text (cut to kMaxCommentLength bytes) as the resource's comment, in its own comment
// record or else in the first free one. An empty text stores nothing and leaves an existing
// comment in place. Returns 1 when done; 0 when nothing could be stored: every comment record
// is in use (the caller warns), or the slot is free or out of range.
int SetResourceComment(TimetableModel& model, ResourceKind kind, int index, std::string_view text);

// Frees the comment record of resource slot index, so that a resource later put into the slot
// starts without a comment. Works before or after the slot itself is marked free.
void FreeResourceComment(TimetableModel& model, ResourceKind kind, int index);

}  // namespace zuriplan
