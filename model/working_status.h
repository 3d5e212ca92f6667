// The signs of a long operation: "STrabajando" (followed by ": " and the file's path when a file is
// read or written) in the first panel of the status line, and the hourglass. At the end of the
// scope the text is emptied, the progress meter reset and the cursor restored, on every path out.
#pragma once

#include <string>
#include <string_view>

#include "model/messages.h"
#include "platform/host/host.h"

namespace zuriplan {

class WorkingStatus {
 public:
  WorkingStatus(Host& host, const Messages& messages, std::string_view path = {})
      : host_(host), hourglass_(host) {
    std::string text = messages.LoadMessage("STrabajando", " - Trabajando . . .");
    if (!path.empty()) text += ": " + std::string(path);
    host_.SetStatusText(0, text);
  }
  ~WorkingStatus() {
    host_.HideProgress();
    host_.SetStatusText(0, "");
  }
  WorkingStatus(const WorkingStatus&) = delete;
  WorkingStatus& operator=(const WorkingStatus&) = delete;

 private:
  Host& host_;
  HourglassScope hourglass_;
};

}  // namespace zuriplan
