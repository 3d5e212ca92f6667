// The connection tests' small school, organised: a scripted stand-in for the data checks that
// fills what the real ones hand to the organiser, and the organising tables the caller owns.
#pragma once

#include <map>
#include <span>
#include <string_view>

#include "model/connections.h"
#include "model/numbering.h"
#include "model/organising_checks.h"
#include "model/stacking.h"
#include "model/weekly_load.h"
#include "tests/model/connection_fixture.h"

namespace zuriplan::testing {

// Fills the tables as the data checks do when the data are clean: the loads of the used
// resources, the member count of every connection number, each line's usable cells (60, a whole
// default week, unless given) and the load ratios given.
class ScriptedChecks : public OrganisingChecks {
 public:
  explicit ScriptedChecks(const TimetableModel& model) : model_(model) {}

  int CheckData(OrganisingTables& tables, PriorityTerms& terms) override {
    ++Calls;
    Handed = tables;
    if (Result == 0) return 0;
    for (PriorityEntry& entry : tables.PriorityList)
      entry.UsableCells = UsableCells.contains(entry.Line) ? UsableCells[entry.Line] : 60;
    FillLoads(LoadKind::Group, tables.GroupLoads);
    FillLoads(LoadKind::Teacher, tables.TeacherLoads);
    FillLoads(LoadKind::Room, tables.RoomLoads);
    for (int k = 1; k < kConnectionCapacity; ++k)
      terms.ConnectionSizes[k] = ConnectionMemberCount(model_, k);
    for (const auto& [slot, ratio] : GroupRatios) terms.GroupLoadRatios[slot] = ratio;
    for (const auto& [slot, ratio] : TeacherRatios) terms.TeacherLoadRatios[slot] = ratio;
    for (const auto& [slot, ratio] : RoomRatios) terms.RoomLoadRatios[slot] = ratio;
    return 1;
  }

  int Result = 1;
  int Calls = 0;
  OrganisingTables Handed;  // the tables as they came in
  std::map<int, int32_t> UsableCells;
  std::map<int, float> GroupRatios, TeacherRatios, RoomRatios;

 private:
  void FillLoads(LoadKind kind, std::vector<int32_t>& loads) {
    const ResourceTable& table = model_.Resources(KindOf(kind));
    for (int i = 0; i < table.Count; ++i)
      if (table[i].Id != kNone) loads[i] = WeeklyLoad(model_, kind, i);
  }

  const TimetableModel& model_;
};

struct TimedLineSpec {
  std::string_view Hours;
  LineSpec Spec;
};

class OrganisingFixture : public ConnectionFixture {
 protected:
  // A line as ConnectionFixture adds it, with its weekly hours.
  int AddTimedLine(std::string_view hours, const LineSpec& spec) {
    const int slot = AddLine(spec);
    SetFieldText(model.Assignments[slot].Hours, hours);
    return slot;
  }

  // The lines of one group, whatever group their specs name, the i-th in subject slot i: the
  // data checks would name the subject, the scripted ones leave it to the test.
  void AddLinesOfGroup(std::string_view group, std::span<const TimedLineSpec> lines) {
    for (std::size_t subject = 0; subject < lines.size(); ++subject) {
      LineSpec spec = lines[subject].Spec;
      spec.Group = group;
      const int slot = AddTimedLine(lines[subject].Hours, spec);
      model.Assignments[slot].Subject = static_cast<int32_t>(subject);
    }
  }

  int Number() { return NumberAssignments(model, tables, checks, host, messages); }
  int Stack() { return StackSessions(model, tables, host, messages); }

  // The caller's order: empty the solution, number, and stack when numbering succeeded.
  int Organise() {
    ClearSolution(model, 1);
    return Number() == 1 ? Stack() : 0;
  }

  // The slots of the PriorityList in its order.
  std::vector<int> PriorityOrder() const {
    std::vector<int> order;
    for (const PriorityEntry& entry : tables.PriorityList) order.push_back(entry.Line);
    return order;
  }

  OrganisingTables tables;
  ScriptedChecks checks{model};
};

}  // namespace zuriplan::testing
