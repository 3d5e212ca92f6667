// What the manual editing of a solution works on: the model, the settings, the message texts,
// the user interface, the session information panel and the windows it asks.
#pragma once

#include "database/assignment_rows.h"
#include "generation/generation_state.h"
#include "model/messages.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/host/host.h"
#include "solution/editing_seams.h"
#include "solution/session_info_panel.h"

namespace zuriplan {

struct EditingContext {
  TimetableModel& Model;
  const Settings& Options;
  const Messages& Texts;
  Host& UserHost;
  SessionInfoPanel* InfoPanel;  // null while the panel does not exist
  RoomChooser* Rooms = nullptr;
  ReportPresenter* Reports = nullptr;
  GenerationRunner* Generation = nullptr;
  SessionEditorOpener* SessionEditor = nullptr;
  // The generation dialog's parameters, kept between runs; the report grades alternation in the
  // runs' advanced mode. Null reads as the ordinary mode.
  const GenerationParameters* RunParameters = nullptr;
  RearrangeDialogs* Rearrange = nullptr;  // the permutation and swap dialogs
  AssignmentRows* Rows = nullptr;         // the assignment lines' work table, when open
};

}  // namespace zuriplan
