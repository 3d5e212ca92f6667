#include <array>
#include <string_view>

#include "generation/condition_checks.h"
#include "generation/generation_context.h"
#include "generation/week_geometry.h"
#include "model/availability_grid.h"
#include "model/effective_resources.h"
#include "model/restriction_code.h"
#include "model/restriction_shortfall.h"

namespace zuriplan {
namespace {

// One of the session's group, teacher and room: its codes with its restriction code applied,
// marks included, and its occupancy for the rules that count days and bands.
struct Party {
  const Resource* Record = nullptr;
  const OccupancyGrid* Occupancy = nullptr;
  AvailabilityGrid Codes;
};

struct Parties {
  std::array<Party, 3> List;
  int Count = 0;

  void Add(const TimetableModel& model, const ResourceTable& table, int32_t index) {
    if (!IsReal(index, table.Capacity())) return;
    Party& party = List[Count++];
    party.Record = &table[index];
    party.Occupancy = &table.Grids[index];
    party.Codes = std::to_array(party.Record->Availability);
    ApplyRestrictionCode(model, party.Codes, party.Record->Restrictions, MergeMode::Marks);
  }
  const Party* begin() const { return List.data(); }
  const Party* end() const { return List.data() + Count; }
};

bool AnyCode(const AvailabilityGrid& codes, const JudgedCells& cells, std::string_view wanted) {
  for (int c = cells.Cell; c < cells.End; ++c)
    if (wanted.find(codes[c]) != std::string_view::npos) return true;
  return false;
}

bool AnyPartyCode(const Parties& parties, const JudgedCells& cells, std::string_view wanted) {
  for (const Party& party : parties)
    if (AnyCode(party.Codes, cells, wanted)) return true;
  return false;
}

// Whether taking cell breaks a counting, exclusion or bands rule of kind lowestKind or above.
bool RulesBroken(const TimetableModel& model, const Party& party, int cell, char lowestKind) {
  return RestrictionShortfallAt(model, *party.Occupancy, party.Record->Restrictions, cell,
                                lowestKind) > 0;
}

}  // namespace

int CheckPreferences(const GenerationContext& run, int session, int ringCell, int level) {
  const TimetableModel& model = run.Model;
  const Session* s = model.SessionAt(session);
  if (s == nullptr || !IsRealMember(*s) || s->UnitIndex != 0) return 1;
  const JudgedCells cells = JudgedCellsOf(GeometryOf(model), *s, ringCell);
  if (cells.Cell < 0) return 0;

  // The line's own code: only its prohibitions.
  AvailabilityGrid line = FreeGrid();
  if (const Assignment* assignment = model.AssignmentAt(s->Assignment))
    MergeRestrictionCode(model, line, assignment->Restrictions, MergeMode::Prohibitions);
  Parties parties;
  parties.Add(model, model.Groups, EffectiveGroup(*s));
  parties.Add(model, model.Teachers, EffectiveTeacher(*s));
  parties.Add(model, model.Rooms, EffectiveRoom(*s));

  const GenerationParameters& parameters = run.Parameters;
  if (parameters.ProhibitionsOn == 0 || parameters.AdvancedMode != 0) {
    if (AnyCode(line, cells, "z") || AnyPartyCode(parties, cells, "z")) return 0;
    for (const Party& party : parties)
      if (RulesBroken(model, party, cells.Cell, kProhibitedHighestCode)) return 0;
    return 1;
  }

  const bool desired = AnyCode(line, cells, "o") || AnyPartyCode(parties, cells, "o");
  if (level != 0) {
    if (AnyCode(line, cells, "xz") || AnyPartyCode(parties, cells, "pxz")) return 0;
    for (const Party& party : parties)
      if (RulesBroken(model, party, cells.Cell, kNotDesiredCode)) return 0;
  } else {
    if (AnyCode(line, cells, "xz") || AnyPartyCode(parties, cells, "xz")) return 0;
    for (const Party& party : parties)
      for (int c = cells.Cell; c < cells.End; ++c)
        if (RulesBroken(model, party, c, kProhibitedCode)) return 0;
  }
  return desired ? 2 : 1;
}

}  // namespace zuriplan
