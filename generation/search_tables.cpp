/*
 * Builds each table entry on demand: an accessor checks the entry's known flag, returns the stored
 * entry when it is set, and otherwise computes the entry from the model into storage sized by the
 * constructor, then sets the flag. Prepare is the only place that clears the flags, so an entry
 * built once is reused until organising moves on or the ring index goes.
 */
#include "generation/search_tables.h"

#include <algorithm>

#include "generation/room_choice.h"
#include "model/availability.h"
#include "model/restriction_code.h"
#include "model/restriction_entry.h"
#include "model/ring_walk.h"

namespace zuriplan {
namespace {

// The blocks of resources_ and resourceKnown_: kind 2, index 5 lands in slot 2 * kResourceCapacity
// + 5.
constexpr int kResourceKinds = 3;

// Every character other than the four codes gives 0, so each cell's byte carries at most one bit.
uint8_t BitOf(char code) {
  switch (code) {
    case kDesiredCode:
      return kDesiredBit;
    case kNotDesiredCode:
      return kNotDesiredBit;
    case kProhibitedCode:
      return kProhibitedBit;
    case kProhibitedHighestCode:
      return kProhibitedHighestBit;
    default:
      return 0;
  }
}

void WriteBits(const AvailabilityGrid& codes, CodeBits& bits) {
  std::transform(codes.begin(), codes.end(), bits.begin(), BitOf);
}

// The rules RestrictionShortfallAt weighs; a code without any has no shortfall.
bool HoldsCountedRules(const DecodedRestrictionCode& rules) {
  // An empty code gives false, so CountsRules is false.
  return std::any_of(rules.begin(), rules.end(), [](const RestrictionRule& rule) {
    return rule.IsCounting() || rule.OpensExclusion() || rule.IsBands();
  });
}

// Only the flags are cleared; the old entries keep their storage and are overwritten when next
// asked for.
void ForgetEntries(std::vector<uint8_t>& known) { std::fill(known.begin(), known.end(), 0); }

}  // namespace

SearchTables::SearchTables(TimetableModel& model)
    : model_(model),
      resources_(kResourceKinds * kResourceCapacity),
      resourceKnown_(kResourceKinds * kResourceCapacity),
      lineProhibitions_(kAssignmentCapacity),
      lineProhibitionsKnown_(kAssignmentCapacity),
      lineCandidates_(kAssignmentCapacity),
      lineCandidatesKnown_(kAssignmentCapacity),
      connectionCandidates_(kConnectionCapacity),
      connectionCandidatesKnown_(kConnectionCapacity),
      matchingRooms_(kAssignmentCapacity),
      matchingRoomsKnown_(kAssignmentCapacity) {}

void SearchTables::Prepare() {
  // Organised anew, relaid, or sessions added or relinked since the index was built.
  if (prepared_ && stamp_ == model_.OrganisingStamp && CurrentRingIndex(model_) != nullptr) return;
  ForgetEntries(resourceKnown_);
  ForgetEntries(lineProhibitionsKnown_);
  ForgetEntries(lineCandidatesKnown_);
  ForgetEntries(connectionCandidatesKnown_);
  ForgetEntries(matchingRoomsKnown_);
  RebuildRingIndex(model_);
  prepared_ = true;
  // Recorded after the rebuild, so later calls return early until OrganisingStamp moves on or the
  // index is let go.
  stamp_ = model_.OrganisingStamp;
}

const RoomSet& SearchTables::MatchingRooms(int32_t line) {
  RoomSet& rooms = matchingRooms_[line];
  if (matchingRoomsKnown_[line] != 0) return rooms;
  // An entry forgotten by Prepare still has its old bits set, so it is emptied first.
  rooms.reset();
  Session probe{};
  probe.Assignment = line;
  // bitset::set throws std::out_of_range for a room number at or above kResourceCapacity.
  ForEachMatchingRoom(model_, probe, [&](int room) { rooms.set(static_cast<std::size_t>(room)); });
  matchingRoomsKnown_[line] = 1;
  return rooms;
}

const SearchTables::ResourceEntry& SearchTables::BuildResource(ResourceKind kind, int32_t index,
                                                               std::size_t slot) {
  ResourceEntry& entry = resources_[slot];
  const zuriplan::Resource& resource = model_.Resources(kind)[index];
  // The marks are written into this copy and never into the resource's own availability.
  AvailabilityGrid codes = std::to_array(resource.Availability);
  ApplyRestrictionCode(model_, codes, resource.Restrictions, MergeMode::Marks);
  WriteBits(codes, entry.Codes);
  entry.Rules = DecodeRestrictionCode(resource.Restrictions, ShapeOf(model_).CellsPerDay);
  entry.CountsRules = HoldsCountedRules(entry.Rules);
  // Searched from the back for the last Known rule: if that rule is at index 3, rend() minus the
  // iterator is 4; if no rule is known, the iterator is rend() and UsedRules is 0.
  const auto lastUsed = std::find_if(entry.Rules.rbegin(), entry.Rules.rend(),
                                     [](const RestrictionRule& rule) { return rule.Known; });
  entry.UsedRules = static_cast<int>(entry.Rules.rend() - lastUsed);
  resourceKnown_[slot] = 1;
  return entry;
}

const CodeBits& SearchTables::LineProhibitions(int32_t line) {
  CodeBits& bits = lineProhibitions_[line];
  if (lineProhibitionsKnown_[line] != 0) return bits;
  AvailabilityGrid codes = FreeGrid();
  MergeRestrictionCode(model_, codes, model_.Assignments[line].Restrictions,
                       MergeMode::Prohibitions);
  WriteBits(codes, bits);
  lineProhibitionsKnown_[line] = 1;
  return bits;
}

const AvailabilityGrid& SearchTables::CandidateCodes(int32_t line) {
  const Assignment& own = model_.Assignments[line];
  const bool connected = IsConnectedLine(own);
  // The grid and its flag are chosen by the same test, so all lines of one connection build and
  // read one shared entry.
  AvailabilityGrid& codes =
      connected ? connectionCandidates_[own.ConnectionNumber] : lineCandidates_[line];
  uint8_t& known =
      connected ? connectionCandidatesKnown_[own.ConnectionNumber] : lineCandidatesKnown_[line];
  if (known != 0) return codes;
  codes = FreeGrid();
  AssignmentAvailability(model_, line, codes, MergeMode::Prohibitions);
  AssignmentAvailability(model_, line, codes, MergeMode::Marks);
  known = 1;
  return codes;
}

}  // namespace zuriplan
