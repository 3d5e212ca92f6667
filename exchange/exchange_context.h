// What the imports and exports work with, by reference: the model, the settings with the day
// names and hour texts, the file state, the data module's session and work tables, the host,
// the message texts and the main window's side.
#pragma once

#include <filesystem>

namespace zuriplan {

class ExchangeShell;
class Host;
class Messages;
class TDataMod;
class TimetableModel;
struct DataFileState;
struct Settings;

struct ExchangeContext {
  TimetableModel& Model;
  Settings& ProgramSettings;
  DataFileState& FileState;
  TDataMod& DataMod;
  Host& UserHost;
  const Messages& Texts;
  ExchangeShell& Shell;
};

}  // namespace zuriplan
