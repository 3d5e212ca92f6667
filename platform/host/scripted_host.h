// A host for tests: records everything shown and answers questions and file choosers from
// queues. A question with no queued answer throws, so that no test waits on a dialog.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace zuriplan {

struct ShownMessage {
  MessageCaption Caption;
  std::string Text;
  MessageIcon Icon;
  MessageButtons Buttons;
};

class ScriptedHost : public Host {
 public:
  void SetStatusText(int panel, const std::string& text) override;
  void ShowProgress(int position, int maximum) override;
  void HideProgress() override;
  void SetHourglass(bool on) override;
  MessageResult ShowMessage(MessageCaption caption, const std::string& text, MessageIcon icon,
                            MessageButtons buttons) override;
  std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& folder,
                                            const FileFilter& filter) override;
  std::optional<std::string> ChooseSaveFile(const std::string& title, const std::string& folder,
                                            const std::string& suggestedName,
                                            const FileFilter& filter) override;
  void Beep() override;
  void PumpEvents() override;

  // Answers, taken in order.
  std::deque<MessageResult> Answers;
  std::deque<std::optional<std::string>> FileChoices;

  // What was shown.
  std::vector<ShownMessage> Messages;
  std::vector<std::string> StatusTexts[4];  // every text written, per panel
  std::vector<std::pair<int, int>> ProgressSteps;
  bool ProgressVisible = false;
  int HourglassDepth = 0;  // on minus off; 0 when every hourglass was restored
  int Beeps = 0;
  int Pumps = 0;
};

}  // namespace zuriplan
