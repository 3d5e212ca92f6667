// The one entry of every generation run: the menus, the solution frame and the placement report
// call RunGeneration with a mode; bench/generate calls it with fakes for the windows.
#pragma once

#include <cstdint>

#include "generation/generation_mode.h"
#include "generation/generation_state.h"

namespace zuriplan {

class Host;
class Messages;
class RunShell;
class TimetableModel;
struct OrganisingTables;

// What a run leaves besides the model, for the measurements of bench/generate.
struct RunSummary {
  bool Finished = false;  // FinishRun ended the run
  int RingsFailed = 0;    // ring placements that found no place
  int64_t Evaluations = 0;
};

// Reads the work tables into the model, writes the assignment lines back, empties the incidents,
// shows the generation dialog for the mode and, after it, the first solution frame (when the
// data hold no error) and the incidents list (when the run wrote any). parameters are the
// dialog's, read at the start of every ring; seed seeds the run's random numbers.
RunSummary RunGeneration(GenerationMode mode, TimetableModel& model, OrganisingTables& tables,
                         const GenerationParameters& parameters, RunShell& shell, Host& host,
                         const Messages& messages, uint32_t seed);

}  // namespace zuriplan
