/*
 * Stands in for the user interface in tests. Each display call is appended to a public record, and
 * each question or file chooser takes the next entry from its queue. An empty queue throws
 * std::logic_error, so a test must queue one answer for every question it expects.
 */
#include "platform/host/scripted_host.h"

#include <stdexcept>

namespace zuriplan {

void ScriptedHost::SetStatusText(int panel, const std::string& text) {
  // Only panels 0 to 3 match the four StatusTexts vectors; any other panel throws instead of
  // indexing past them.
  if (panel < 0 || panel >= 4) throw std::out_of_range("status panel " + std::to_string(panel));
  StatusTexts[panel].push_back(text);
}

void ScriptedHost::ShowProgress(int position, int maximum) {
  ProgressSteps.emplace_back(position, maximum);
  ProgressVisible = true;
}

void ScriptedHost::HideProgress() { ProgressVisible = false; }

// Counts nesting, so scopes that are properly nested bring the depth back to 0.
void ScriptedHost::SetHourglass(bool on) { HourglassDepth += on ? 1 : -1; }

MessageResult ScriptedHost::ShowMessage(MessageCaption caption, const std::string& text,
                                        MessageIcon icon, MessageButtons buttons) {
  Messages.push_back({caption, text, icon, buttons});
  // A box with only Ok needs no answer, so only boxes that offer a choice use up Answers.
  if (buttons == MessageButtons::Ok) return MessageResult::Ok;
  if (Answers.empty()) throw std::logic_error("no scripted answer for: " + text);
  const MessageResult answer = Answers.front();
  Answers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedHost::ChooseOpenFile(const std::string& title,
                                                        const std::string&, const FileFilter&) {
  if (FileChoices.empty()) throw std::logic_error("no scripted file choice for: " + title);
  auto choice = FileChoices.front();
  FileChoices.pop_front();
  return choice;
}

std::optional<std::string> ScriptedHost::ChooseSaveFile(const std::string& title,
                                                        const std::string& folder,
                                                        const std::string&,
                                                        const FileFilter& filter) {
  // Save and open choosers share the FileChoices queue in call order; the suggested name plays no
  // part.
  return ChooseOpenFile(title, folder, filter);
}

void ScriptedHost::Beep() { ++Beeps; }

void ScriptedHost::PumpEvents() { ++Pumps; }

}  // namespace zuriplan
