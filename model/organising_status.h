// The signs of organising: "SOrganizando" and the stage in the first panel of the status line,
// and the hourglass. At the end of the scope the text is emptied and the cursor restored, on
// every path out.
#pragma once

#include <string>

#include "model/messages.h"
#include "platform/host/host.h"

namespace zuriplan {

class OrganisingStatus {
 public:
  OrganisingStatus(Host& host, const Messages& messages, int stage)
      : host_(host), messages_(messages), hourglass_(host) {
    ShowStage(stage);
  }
  ~OrganisingStatus() { host_.SetStatusText(0, ""); }
  OrganisingStatus(const OrganisingStatus&) = delete;
  OrganisingStatus& operator=(const OrganisingStatus&) = delete;

  void ShowStage(int stage) {
    host_.SetStatusText(0, messages_.LoadMessage("SOrganizando", "-Un momento... organizando") +
                               " " + std::to_string(stage));
  }

 private:
  Host& host_;
  const Messages& messages_;
  HourglassScope hourglass_;
};

}  // namespace zuriplan
