// What the manual editing of a solution works on: the model, the settings, the message texts,
// the user interface and the session information panel.
#pragma once

#include "model/messages.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/ui/host.h"
#include "solution/session_info_panel.h"

namespace zuriplan {

struct EditingContext {
  TimetableModel& Model;
  const Settings& Options;
  const Messages& Texts;
  Host& UserHost;
  SessionInfoPanel* InfoPanel;  // null while the panel does not exist
};

}  // namespace zuriplan
