#include "model/resource_comments.h"

#include <algorithm>
#include <cstring>

#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

char KindLetter(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Teacher:
      return 'P';
    case ResourceKind::Group:
      return 'G';
    case ResourceKind::Room:
      return 'A';
  }
  return '\0';
}

// The comment records in use: the first TeacherCount + GroupCount + RoomCount.
int CommentSlots(const TimetableModel& model) {
  const int64_t inUse = int64_t{std::max(0, model.Teachers.Count)} +
                        std::max(0, model.Groups.Count) + std::max(0, model.Rooms.Count);
  return static_cast<int>(std::min<int64_t>(inUse, model.ResourceComments.size()));
}

// The Id that owns the comment of resource slot index; kNone for a free or unknown slot.
int32_t OwnerId(const TimetableModel& model, ResourceKind kind, int index) {
  const ResourceTable& table = model.Resources(kind);
  if (!IsReal(index, table.Capacity())) return kNone;
  const int32_t id = table[index].Id;
  return IsReal(id, table.Capacity()) ? id : kNone;
}

bool Owns(const ResourceComment& comment, char letter, int32_t owner) {
  return comment.OwnerIndex != kNone && comment.OwnerKind == letter && comment.OwnerIndex == owner;
}

// Position of the owner's comment record among the records in use, or -1.
int FindComment(const TimetableModel& model, char letter, int32_t owner) {
  const int slots = CommentSlots(model);
  for (int i = 0; i < slots; ++i) {
    if (Owns(model.ResourceComments[i], letter, owner)) return i;
  }
  return -1;
}

int FindFreeComment(const TimetableModel& model) {
  const int slots = CommentSlots(model);
  for (int i = 0; i < slots; ++i) {
    if (model.ResourceComments[i].OwnerIndex == kNone) return i;
  }
  return -1;
}

void EmptyComment(ResourceComment& comment) {
  std::memset(&comment, 0, sizeof comment);
  comment.OwnerIndex = kNone;
}

}  // namespace

std::optional<std::string> GetResourceComment(const TimetableModel& model, ResourceKind kind,
                                              int index) {
  const int32_t owner = OwnerId(model, kind, index);
  if (owner == kNone) return std::nullopt;
  const int found = FindComment(model, KindLetter(kind), owner);
  if (found < 0) return std::nullopt;
  // At most kMaxCommentLength bytes, even when a record read from a file lacks its terminator.
  return std::string(FieldText(model.ResourceComments[found].Text).substr(0, kMaxCommentLength));
}

int SetResourceComment(TimetableModel& model, ResourceKind kind, int index, std::string_view text) {
  const int32_t owner = OwnerId(model, kind, index);
  if (owner == kNone) return 0;
  if (text.empty()) return 1;
  const char letter = KindLetter(kind);
  int slot = FindComment(model, letter, owner);
  if (slot < 0) slot = FindFreeComment(model);
  if (slot < 0) return 0;
  ResourceComment& comment = model.ResourceComments[slot];
  comment.OwnerKind = letter;
  comment.OwnerIndex = owner;
  // Cuts to kMaxCommentLength and zeroes the rest, so no byte of a longer old comment remains.
  SetFieldText(comment.Text, text);
  return 1;
}

void FreeResourceComment(TimetableModel& model, ResourceKind kind, int index) {
  const char letter = KindLetter(kind);
  // Every record, not only those in use: one beyond them would come back into use as counts grow.
  for (ResourceComment& comment : model.ResourceComments) {
    if (Owns(comment, letter, index)) EmptyComment(comment);
  }
}

}  // namespace zuriplan
