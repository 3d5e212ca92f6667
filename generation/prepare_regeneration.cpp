/*
 * Checks that the current solution can be regenerated, asks about free cell texts when needed, and
 * runs the caller's regenerate with automatic reorganising off. The checks and the question come
 * first, so any refusal returns 0 before the model flag is touched. A scoped guard saves and
 * restores the flag, also when regenerate throws. Texts the user chose to drop are cleared only
 * after regenerate reports 1.
 */
#include "generation/prepare_regeneration.h"

#include <algorithm>

#include "model/cell_texts.h"
#include "model/messages.h"
#include "model/timetable_model.h"
#include "platform/host/host.h"

namespace zuriplan {

namespace {

bool AnyCellTextPlaced(const TimetableModel& model) {
  // A text counts as placed when its CellPosition is anything but -1.
  return std::any_of(model.CellTexts.begin(), model.CellTexts.end(),
                     [](const CellText& text) { return text.CellPosition != -1; });
}

// Restores AutoReorganize on every way out of the regeneration.
class AutoReorganizeOff {
 public:
  // flag_ refers to the model's own field, so the guard must not outlive the model. Copying is
  // forbidden so that the value is restored exactly once.
  explicit AutoReorganizeOff(TimetableModel& model)
      : flag_(model.Flags.AutoReorganize), saved_(flag_) {
    flag_ = 0;
  }
  ~AutoReorganizeOff() { flag_ = saved_; }
  AutoReorganizeOff(const AutoReorganizeOff&) = delete;
  AutoReorganizeOff& operator=(const AutoReorganizeOff&) = delete;

 private:
  uint8_t& flag_;
  uint8_t saved_;
};

}  // namespace

int PrepareRegeneration(TimetableModel& model, std::optional<GenerationMode> mode, Host& host,
                        const Messages& messages, const std::function<int()>& regenerate) {
  if (model.Flags.SolutionPresent == 0) {
    host.ShowMessage(MessageCaption::Attention,
                     messages.LoadMessage("SNoHaySoluc", "No hay solución en memoria."),
                     MessageIcon::Exclamation, MessageButtons::Ok);
    return 0;
  }
  if (model.AssignmentCount < 1) {
    host.ShowMessage(MessageCaption::Attention,
                     messages.LoadMessage("SNoHayAsig", "No hay asignaturas para colocar."),
                     MessageIcon::Stop, MessageButtons::Ok);
    return 0;
  }
  // An empty mode asks nothing; only these two modes ask the question.
  const bool asksAboutTexts =
      mode == GenerationMode::PonerNoColocadas || mode == GenerationMode::PonerTodas;
  bool dropTexts = false;
  if (asksAboutTexts && AnyCellTextPlaced(model)) {
    const MessageResult answer = host.ShowMessage(
        MessageCaption::Warning,
        messages.LoadMessage("SHayTextosLibres",
                             "Esta solución contiene textos libres. ¿Conservarlos?"),
        MessageIcon::Question, MessageButtons::YesNoCancel);
    // Cancel stops before anything changes. No marks the texts for clearing, and any other answer
    // keeps them.
    if (answer == MessageResult::Cancel) return 0;
    dropTexts = answer == MessageResult::No;
  }
  const AutoReorganizeOff off(model);
  // The guard is still alive here, so regenerate sees the flag at 0. Any result other than 1
  // counts as a failure.
  if (regenerate() != 1) return 0;
  // Only now: a regeneration that failed leaves the solution, its texts included, as it was.
  if (dropTexts)
    for (CellText& text : model.CellTexts) ClearCellText(text);
  return 1;
}

}  // namespace zuriplan
