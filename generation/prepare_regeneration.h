// Before a run works on the current solution (every mode but a fresh "PonerTodas") and for the
// command "Reorganizar sistema": rebuild the sessions from the data changed since, keeping every
// placement that still fits.
#pragma once

#include <functional>
#include <optional>

#include "generation/generation_mode.h"

namespace zuriplan {

class Host;
class Messages;
class TimetableModel;

// 1 when a run may work on the current solution, 0 when there is none, there are no assignment
// lines, the user cancelled the question about the cell texts (asked for "PonerNoColocadas" and
// "PonerTodas") or regenerate failed. regenerate runs with AutoReorganize off, restored after.
int PrepareRegeneration(TimetableModel& model, std::optional<GenerationMode> mode, Host& host,
                        const Messages& messages, const std::function<int()>& regenerate);

}  // namespace zuriplan
