/*
 * Judges one cell for a session against the prohibition and preference codes of its line and of
 * its effective group, teacher and room, and against their counting rules. It returns 0 to refuse
 * the cell, 1 to accept it and 2 to accept a desired cell. Parties gathers each real resource with
 * its code bits and rules from the search tables. AnyCode and AnyPartyCode OR the code bytes over
 * the judged cells, and RulesBroken asks for the restriction shortfall. Which bits and rule kinds
 * refuse depends on the generation parameters and on level.
 */
#include <array>
#include <span>

#include "generation/condition_checks.h"
#include "generation/generation_context.h"
#include "generation/search_tables.h"
#include "generation/week_geometry.h"
#include "model/effective_resources.h"
#include "model/restriction_shortfall.h"

namespace zuriplan {
namespace {

// One of the session's group, teacher and room: its codes with its restriction code applied,
// marks included, and its occupancy for the rules that count days and bands.
struct Party {
  const OccupancyGrid* Occupancy = nullptr;
  const CodeBits* Codes = nullptr;
  std::span<const RestrictionRule> Rules;
  bool CountsRules = false;
};

struct Parties {
  std::array<Party, 3> List;
  int Count = 0;

  // Skips a resource whose index is not real, so Count ends between 0 and 3; the span keeps only
  // the first UsedRules rules of the entry.
  void Add(const TimetableModel& model, SearchTables& tables, ResourceKind kind, int32_t index) {
    const ResourceTable& table = model.Resources(kind);
    if (!IsReal(index, table.Capacity())) return;
    Party& party = List[Count++];
    party.Occupancy = &table.Grids[index];
    const SearchTables::ResourceEntry& entry = tables.Resource(kind, index);
    party.Codes = &entry.Codes;
    party.Rules = std::span<const RestrictionRule>(entry.Rules.data(), entry.UsedRules);
    party.CountsRules = entry.CountsRules;
  }
  const Party* begin() const { return List.data(); }
  const Party* end() const { return List.data() + Count; }
};

// ORs the code bytes of every cell from Cell up to End, so one cell with a wanted bit is enough;
// an empty range never matches.
bool AnyCode(const CodeBits& codes, const JudgedCells& cells, uint8_t wanted) {
  uint8_t seen = 0;
  for (int c = cells.Cell; c < cells.End; ++c) seen |= codes[c];
  return (seen & wanted) != 0;
}

bool AnyPartyCode(const Parties& parties, const JudgedCells& cells, uint8_t wanted) {
  for (const Party& party : parties)
    if (AnyCode(*party.Codes, cells, wanted)) return true;
  return false;
}

// Whether taking cell breaks a counting, exclusion or bands rule of kind lowestKind or above.
bool RulesBroken(const TimetableModel& model, const Party& party, int cell, char lowestKind) {
  // A party whose entry does not count rules is never refused here, whatever its rules.
  return party.CountsRules &&
         RestrictionShortfallAt(model, *party.Occupancy, party.Rules, cell, lowestKind) > 0;
}

constexpr uint8_t kForbiddenBits = kProhibitedBit | kProhibitedHighestBit;

}  // namespace

int CheckPreferences(GenerationContext& run, int session, int ringCell, int level) {
  const TimetableModel& model = run.Model;
  const Session* s = model.SessionAt(session);
  // Only the first unit of a real member is judged; any other session passes with 1.
  if (s == nullptr || !IsRealMember(*s) || s->UnitIndex != 0) return 1;
  const JudgedCells cells = JudgedCellsOf(GeometryOf(model), *s, ringCell);
  if (cells.Cell < 0) return 0;

  SearchTables& tables = run.Prepared();
  // The line's own code: only its prohibitions.
  const CodeBits& line = tables.LineProhibitions(s->Assignment);
  Parties parties;
  parties.Add(model, tables, ResourceKind::Group, EffectiveGroup(*s));
  parties.Add(model, tables, ResourceKind::Teacher, EffectiveTeacher(*s));
  parties.Add(model, tables, ResourceKind::Room, EffectiveRoom(*s));

  const GenerationParameters& parameters = run.Parameters;
  // With prohibitions off or in advanced mode, only the highest-prohibition bit and rules of that
  // kind or above refuse, and desired cells are not told apart.
  if (parameters.ProhibitionsOn == 0 || parameters.AdvancedMode != 0) {
    if (AnyCode(line, cells, kProhibitedHighestBit) ||
        AnyPartyCode(parties, cells, kProhibitedHighestBit))
      return 0;
    for (const Party& party : parties)
      if (RulesBroken(model, party, cells.Cell, kProhibitedHighestCode)) return 0;
    return 1;
  }

  const bool desired =
      AnyCode(line, cells, kDesiredBit) || AnyPartyCode(parties, cells, kDesiredBit);
  // A nonzero level also refuses the parties' not-desired cells and rules from the not-desired
  // kind up, checked at the first cell only; level 0 refuses prohibited cells and checks rules at
  // every judged cell.
  if (level != 0) {
    if (AnyCode(line, cells, kForbiddenBits) ||
        AnyPartyCode(parties, cells, kNotDesiredBit | kForbiddenBits))
      return 0;
    for (const Party& party : parties)
      if (RulesBroken(model, party, cells.Cell, kNotDesiredCode)) return 0;
  } else {
    if (AnyCode(line, cells, kForbiddenBits) || AnyPartyCode(parties, cells, kForbiddenBits))
      return 0;
    for (const Party& party : parties)
      for (int c = cells.Cell; c < cells.End; ++c)
        if (RulesBroken(model, party, c, kProhibitedCode)) return 0;
  }
  return desired ? 2 : 1;
}

}  // namespace zuriplan
