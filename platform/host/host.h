// What logic may ask of the user interface. The main window implements it with Qt; tests use
// ScriptedHost. Every text passed here is UTF-8.
#pragma once

#include <optional>
#include <string>

namespace zuriplan {

// The three message-box captions; the implementation shows the caption texts of the current
// language ("Atención", "Advertencia", "Información").
enum class MessageCaption { Attention, Warning, Information };
enum class MessageIcon { None, Stop, Exclamation, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

// A file chooser's filter, such as {"Archivos de datos", "*.dat"}.
struct FileFilter {
  std::string Description;
  std::string Pattern;
};

class Host {
 public:
  virtual ~Host() = default;

  // Panel 0 takes the texts of long operations; panel 2 the held item.
  virtual void SetStatusText(int panel, const std::string& text) = 0;
  // The progress meter of the second status panel: position of maximum; Hide when done.
  virtual void ShowProgress(int position, int maximum) = 0;
  virtual void HideProgress() = 0;
  virtual void SetHourglass(bool on) = 0;
  virtual MessageResult ShowMessage(MessageCaption caption, const std::string& text,
                                    MessageIcon icon, MessageButtons buttons) = 0;
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const std::string& title,
                                                    const std::string& folder,
                                                    const FileFilter& filter) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const std::string& title,
                                                    const std::string& folder,
                                                    const std::string& suggestedName,
                                                    const FileFilter& filter) = 0;
  virtual void Beep() = 0;
  // Lets the user interface repaint and run its timers during a long run; what the user types
  // or clicks meanwhile is held until the run ends.
  virtual void PumpEvents() = 0;
};

// Shows the hourglass for the lifetime of the scope.
class HourglassScope {
 public:
  explicit HourglassScope(Host& host) : host_(host) { host_.SetHourglass(true); }
  ~HourglassScope() { host_.SetHourglass(false); }
  HourglassScope(const HourglassScope&) = delete;
  HourglassScope& operator=(const HourglassScope&) = delete;

 private:
  Host& host_;
};

}  // namespace zuriplan
