// The main window as the language dialogs see it: a program folder, settings, the messages over
// the open language file, a scripted host, and a log of what the dialogs asked of it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/messages.h"
#include "model/settings.h"
#include "platform/host/scripted_host.h"
#include "platform/text/ini_file.h"
#include "shell/language_dialog_owner.h"
#include "shell/language_file.h"

namespace zuriplan::testing {

class LanguageTestOwner : public LanguageDialogOwner {
 public:
  explicit LanguageTestOwner(std::filesystem::path folder) : folder_(std::move(folder)) {
    OpenFile();
  }

  std::filesystem::path ProgramFolder() const override { return folder_; }
  Settings& LanguageSettings() override { return Values; }
  const Messages& LanguageTexts() const override { return Texts; }
  Host& LanguageHost() override { return UserHost; }
  void ReopenLanguageFile() override {
    OpenFile();
    Calls.emplace_back("ReopenLanguageFile " + Values.CurrentLanguage);
  }
  void TranslateOpenScreens() override { Calls.emplace_back("TranslateOpenScreens"); }
  void SaveLanguageSettings() override {
    Calls.emplace_back("SaveLanguageSettings " + Values.CurrentLanguage);
  }

  Settings Values;
  Messages Texts;
  ScriptedHost UserHost;
  std::vector<std::string> Calls;

 private:
  void OpenFile() {
    file_.emplace(IniFile::Load(LanguageFilePath(folder_, Values.CurrentLanguage)));
    Texts.SetLanguageFile(&*file_);
  }

  std::filesystem::path folder_;
  std::optional<IniFile> file_;
};

}  // namespace zuriplan::testing
