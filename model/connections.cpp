/*
 * Turns the lines' connection fields into a member list and a grid for every connection number.
 * AssignConnections runs a fixed sequence. It allocates the extras table once and keeps it,
 * resolves every line and fills the extras, then counts the members of each number so that an
 * overfull number is refused before any list is allocated. It then sizes every list from those
 * counts and fills the lists by a second walk that reuses the same count array as each list's next
 * free position. Last come the weekly sessions and one grid per connection.
 */
#include "model/connections.h"

#include <algorithm>
#include <new>

#include "model/assignment_extras.h"
#include "model/connection_fields.h"
#include "model/connection_grid.h"
#include "model/connection_grid_cells.h"
#include "model/lookups.h"
#include "model/messages.h"
#include "model/working_status.h"
#include "platform/host/host.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// Passed to ShowOutOfMemory when the extras table cannot be allocated; a failed list allocation
// passes kConnectionMemoryTag instead.
constexpr std::string_view kExtrasMemoryTag = "EN ASIGNACLAV 1";

// "Trabajando" in the status line and the hourglass while the connections are organised.
bool AllocateExtras(TimetableModel& model) {
  // A table left by an earlier run is kept and only refilled; the first call allocates
  // kAssignmentCapacity default records, and a bad_alloc becomes false.
  if (!model.AssignmentExtras.empty()) return true;
  try {
    model.AssignmentExtras.assign(kAssignmentCapacity, AssignmentExtra{});
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void ResolveEveryLine(TimetableModel& model) {
  // Every slot below LineSlotsInUse is resolved, used or not, before FillAssignmentExtras runs.
  const int lines = LineSlotsInUse(model);
  for (int a = 0; a < lines; ++a) ResolveLineReferences(model, model.Assignments[a]);
}

// Counts the members of every connection number in three passes (ordinary numbers of lines
// outside flexible connections, flexible numbers, ordinary numbers of lines inside them).
// Returns the first number that reaches the limit, or kNone.
int32_t CountMembers(TimetableModel& model) {
  std::fill(model.ConnectionMemberCounts.begin(), model.ConnectionMemberCounts.end(), 0);
  const int lines = LineSlotsInUse(model);
  // numberOf gives the number a line counts toward in this pass, or kNone; counts carry over from
  // one pass to the next, and a pass stops at the first count that reaches the limit.
  auto pass = [&](auto&& numberOf) -> int32_t {
    for (int a = 0; a < lines; ++a) {
      const Assignment& line = model.Assignments[a];
      if (!IsUsedLine(line)) continue;
      const int32_t number = numberOf(line);
      if (number == kNone) continue;
      uint8_t& count = model.ConnectionMemberCounts[number];
      // With a limit of 100, the 100th line naming number 7 makes its count 100 and 7 is returned;
      // on success every count stays below the limit.
      if (++count >= kMaxConnectionMembers) return number;
    }
    return kNone;
  };
  // The order of the passes only decides which full number is reported first; a line with both
  // fields counts once toward each of its two numbers.
  int32_t full = pass([](const Assignment& line) {
    return FlexConnectionNumberOf(line) == kNone ? ConnectionNumberOf(line) : kNone;
  });
  if (full == kNone) full = pass(FlexConnectionNumberOf);
  if (full == kNone)
    full = pass([](const Assignment& line) {
      return FlexConnectionNumberOf(line) != kNone ? ConnectionNumberOf(line) : kNone;
    });
  return full;
}

// Drops every connection's list and grid (and the records of its last build), then gives every
// number with members a list of count + 1 entries, all -1.
bool AllocateMemberLists(TimetableModel& model) {
  model.UnarrangedMembers.clear();
  for (std::size_t k = 0; k < model.Connections.size(); ++k) {
    Connection& connection = model.Connections[k];
    ReleaseConnectionGrid(connection);
    connection.Flexible = 0;
    std::vector<int32_t>().swap(connection.Members);
  }
  try {
    for (std::size_t k = 0; k < model.Connections.size(); ++k) {
      const int count = model.ConnectionMemberCounts[k];
      // The extra entry is never written by AppendMember, so every list keeps a trailing -1.
      if (count > 0) model.Connections[k].Members.assign(count + 1, -1);
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void AppendMember(TimetableModel& model, int32_t number, int32_t line, int32_t flexible) {
  Connection& connection = model.Connections[number];
  uint8_t& count = model.ConnectionMemberCounts[number];
  // Example: count 3 gives a list of 4; lines fill entries 0..2 and entry 3 stays -1. A number
  // without a list has size 0 and takes nothing.
  if (count + 1u < connection.Members.size()) connection.Members[count++] = line;
  // The last line that names the number decides how the connection is used.
  connection.Flexible = flexible;
}

void ListMembers(TimetableModel& model) {
  // Re-zeroed so each count serves as the next free index; after the walk each count equals the
  // total CountMembers reached, since both walks visit the same used lines and fields.
  std::fill(model.ConnectionMemberCounts.begin(), model.ConnectionMemberCounts.end(), 0);
  const int lines = LineSlotsInUse(model);
  for (int a = 0; a < lines; ++a) {
    const Assignment& line = model.Assignments[a];
    if (!IsUsedLine(line)) continue;
    // A line with both fields joins two lists; when both fields name the same number, the flexible
    // append comes second and leaves Flexible at 1.
    if (const int32_t number = ConnectionNumberOf(line); number != kNone)
      AppendMember(model, number, a, 0);
    if (const int32_t number = FlexConnectionNumberOf(line); number != kNone)
      AppendMember(model, number, a, 1);
  }
}

}  // namespace

int AssignConnections(TimetableModel& model, Host& host, const Messages& messages) {
  // The pending flag is neither cleared nor set here.
  if (model.Flags.ConnectionsPending == 0) return 1;
  // Lives until the function returns, so it spans the grid builds as well.
  const WorkingStatus working(host, messages);
  if (!AllocateExtras(model)) {
    ShowOutOfMemory(host, messages, kExtrasMemoryTag);
    return 0;
  }
  ResolveEveryLine(model);
  FillAssignmentExtras(model);
  if (const int32_t full = CountMembers(model); full != kNone) {
    host.ShowMessage(MessageCaption::Attention,
                     messages.FormatMessage(
                         "SDemasAsigConect",
                         "Demasiadas asignaturas conectadas (mas de 100) en conexión %d", full),
                     MessageIcon::Stop, MessageButtons::Ok);
    // The extras are zeroed but stay allocated, unlike the failed list allocation below, which
    // frees them.
    ClearAssignmentExtras(model);
    return 0;
  }
  if (!AllocateMemberLists(model)) {
    ShowOutOfMemory(host, messages, kConnectionMemoryTag);
    FreeAssignmentExtras(model);
    return 0;
  }
  ListMembers(model);
  FillWeeklySessions(model);
  // Only an out-of-memory result stops the loop; any other result goes on to the next connection.
  for (int k = 0; k < static_cast<int>(model.Connections.size()); ++k)
    if (TryBuildConnectionGrid(model, k, host, messages) == GridBuildResult::OutOfMemory) return 0;
  return 1;
}

float ConnectionMemberCount(const TimetableModel& model, int k) {
  // An index outside the connection table gives 0 instead of reading past it.
  if (!IsReal(k, static_cast<int64_t>(model.Connections.size()))) return 0.0f;
  return static_cast<float>(ConnectionMembers(model.Connections[k]).size());
}

}  // namespace zuriplan
