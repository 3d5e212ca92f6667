// What the solution frames and the held item ask of the session information panel, the tool
// window of the main window's info panel that describes the picked session or cell text. The
// panel implements it; tests use a recording fake.
#pragma once

#include <string>

#include "model/records.h"

namespace zuriplan {

class SessionInfoPanel {
 public:
  virtual ~SessionInfoPanel() = default;

  virtual void ShowPanel() = 0;
  virtual void HidePanel() = 0;
  // The resource table of the frame's view and the model's InfoSelection to describe.
  virtual void ShowSelection(ResourceKind viewEntities) = 0;
  // The statistics line of the reporting frame ("labHoras") and the held item ("LSesEditada");
  // UTF-8.
  virtual void SetHoursText(const std::string& text) = 0;
  virtual void SetEditedSessionText(const std::string& text) = 0;
};

}  // namespace zuriplan
