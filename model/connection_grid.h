// The grid of one connection: a row per member line (or, for a flexible connection, per level),
// a column per unit of the week, and a last row of column marks that say which columns form one
// ring when the sessions are stacked.
#pragma once

#include <string_view>

#include "model/timetable_model.h"

namespace zuriplan {

class Host;
class Messages;

inline constexpr std::string_view kConnectionMemoryTag = "EN ASIGNACLAV 2";

enum class GridBuildResult { Built, NoGrid, OutOfMemory };

// Rebuilds connection k's grid from its member list and the members' ConnectedLengths, in its
// first arrangement; the block counter restarts at -1 and k's unarranged-member records are
// dropped first. NoGrid when k has no members, a flexible k has no member with a level 1..9, or
// the connection records are not built; OutOfMemory after "MEMORIA INSUFICIENTE EN ASIGNACLAV 2"
// was shown, the assignment extras are then released.
GridBuildResult TryBuildConnectionGrid(TimetableModel& model, int k, Host& host,
                                       const Messages& messages);

// 1 when the grid was built, else 0.
int BuildConnectionGrid(TimetableModel& model, int k, Host& host, const Messages& messages);

}  // namespace zuriplan
