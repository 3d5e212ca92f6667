// Tables that the condition checks and the candidate order of a run read at every evaluation
// instead of recomputing them: each resource's codes with its restriction code's marks applied,
// whether its code holds a rule that counts days, pairs ranges or keeps bands free, each line's
// own prohibitions, and each line's merged availability (its connection's, for a connected line)
// that orders its candidate cells. They come from data that stays as it is while a run lasts;
// each entry is made the first time it is asked for after Prepare, and Prepare forgets them all
// whenever organising has numbered the lines and built the sessions anew (the model's organising
// stamp moved on) or the ring index was let go, and rebuilds the model's ring index then. Storage
// is taken once, at the capacities, so nothing here allocates during a search.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/availability_grid.h"
#include "model/records.h"
#include "model/restriction_shortfall.h"
#include "model/timetable_model.h"

namespace zuriplan {

// One bit per code a check asks about, per cell.
enum CodeBit : uint8_t {
  kDesiredBit = 1,            // "o"
  kNotDesiredBit = 2,         // "p"
  kProhibitedBit = 4,         // "x"
  kProhibitedHighestBit = 8,  // "z"
};
using CodeBits = std::array<uint8_t, kWeekCells>;
using RoomSet = std::bitset<kResourceCapacity>;

class SearchTables {
 public:
  // Takes the storage (std::bad_alloc when memory runs out).
  explicit SearchTables(TimetableModel& model);

  // Forgets every entry and rebuilds the model's ring index when the model was organised since
  // the last call (or at the first), or the index is no longer held (the sessions changed).
  void Prepare();
  // Forgets every entry, for data changed while a run's context lives (never during a search).
  void Forget() { prepared_ = false; }

  // What the checks read of a resource: its availability with the plain rules of its restriction
  // code written in, marks included; the code decoded for the week; and whether the code holds a
  // counting, exclusion or bands rule (without one the shortfall of the rules is always 0).
  struct ResourceEntry {
    CodeBits Codes;
    DecodedRestrictionCode Rules;
    int UsedRules;  // the entries up to the last one in use: the later ones are never rules
    bool CountsRules;
  };
  // index names a slot of the table. Asked for every party of every cell judged: the entry
  // known already is returned in line.
  const ResourceEntry& Resource(ResourceKind kind, int32_t index) {
    const std::size_t slot =
        static_cast<std::size_t>(kind) * kResourceCapacity + static_cast<std::size_t>(index);
    return resourceKnown_[slot] != 0 ? resources_[slot] : BuildResource(kind, index, slot);
  }
  // A line's own code applied to a free week, prohibitions only.
  const CodeBits& LineProhibitions(int32_t line);
  // A free week with AssignmentAvailability of the line merged in, prohibitions and then marks.
  const AvailabilityGrid& CandidateCodes(int32_t line);
  // The rooms in use whose abbreviation the line's room list matches (ForEachMatchingRoom).
  const RoomSet& MatchingRooms(int32_t line);

 private:
  const ResourceEntry& BuildResource(ResourceKind kind, int32_t index, std::size_t slot);

  TimetableModel& model_;
  std::vector<ResourceEntry> resources_;  // three tables of kResourceCapacity
  std::vector<uint8_t> resourceKnown_;
  std::vector<CodeBits> lineProhibitions_;
  std::vector<uint8_t> lineProhibitionsKnown_;
  // The merged availability of an unconnected line by line, of a connected one by connection:
  // every line of a connection merges the same lines.
  std::vector<AvailabilityGrid> lineCandidates_;
  std::vector<uint8_t> lineCandidatesKnown_;
  std::vector<AvailabilityGrid> connectionCandidates_;
  std::vector<uint8_t> connectionCandidatesKnown_;
  std::vector<RoomSet> matchingRooms_;
  std::vector<uint8_t> matchingRoomsKnown_;
  bool prepared_ = false;
  uint32_t stamp_ = 0;
};

}  // namespace zuriplan
