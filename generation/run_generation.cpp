/*
 * Runs one generation from start to end: it loads the tables into the model, builds a fresh
 * context seeded for repeatable randomness, hands a GenerationRun driver to the modal dialog, then
 * reports the outcome.
 */
#include "generation/run_generation.h"

#include "generation/generation_context.h"
#include "generation/generation_run.h"
#include "generation/run_seams.h"
#include "model/timetable_model.h"

namespace zuriplan {

RunSummary RunGeneration(GenerationMode mode, TimetableModel& model, OrganisingTables& tables,
                         const GenerationParameters& parameters, RunShell& shell, Host& host,
                         const Messages& messages, uint32_t seed) {
  shell.LoadAllTables();
  // A fresh context: the teacher minimum cache starts unknown for every teacher, and no incident
  // is written yet.
  GenerationContext run(model, tables);
  run.Parameters = parameters;
  shell.StoreAssignments();
  run.Random.SeedRandom(seed);
  // Data warnings are offered only in the PonerTodas mode.
  model.Flags.OfferDataWarnings = mode == GenerationMode::PonerTodas ? 1 : 0;
  shell.EmptyIncidents();
  GenerationRun driver(mode, run, shell, host, messages);
  // Returns only when the user leaves the dialog, so the summary below reads the finished run.
  shell.ShowGenerationDialog(driver);
  if (model.Flags.ErrorsFound == 0) shell.OpenSolutionFrameWhenNone();
  shell.ShowIncidentsWhenAny();
  return RunSummary{driver.Finished(), driver.RingsFailed(), run.Evaluations};
}

}  // namespace zuriplan
