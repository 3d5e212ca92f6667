// The host that the main window gives to logic: status line, progress meter, hourglass, message
// boxes, file choosers and event pumping with Qt.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "platform/host/host.h"

class QWidget;

namespace zuriplan {

class StatusLine;

class QtHost : public Host {
 public:
  // Caption texts of the current language, reloaded by the main window on activation.
  using Captions = std::array<QString, 3>;

  QtHost(QWidget* window, StatusLine* statusLine);

  void SetCaptions(const Captions& captions) { captions_ = captions; }
  const Captions& CaptionTexts() const { return captions_; }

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

 private:
  QWidget* window_;
  StatusLine* statusLine_;
  Captions captions_{QString::fromUtf8("Atención"), QString::fromUtf8("Advertencia"),
                     QString::fromUtf8("Información")};
};

}  // namespace zuriplan
