// Everything reading and writing a DataFile works with: the model, the settings, the user
// interface, and the two seams through which it reaches what lies outside the model (the work
// tables and menus of the main window, and the reader of the legacy formats).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/data_file_format.h"
#include "model/messages.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/host/host.h"

namespace zuriplan {

struct DataFileState {
  // The magic token of the data file read last; its ninth character is the loaded format letter.
  std::string LoadedHeader;
  // 1 once a data set has been created, opened or imported.
  uint8_t DataLoaded = 0;
};

// What a data-file read fills outside the model. The main window implements it over the work
// tables (TablaDepart, TablaTextosCelda) and its menus. Texts are Windows-1252, as in the records.
class DataFileServices {
 public:
  virtual ~DataFileServices() = default;
  // Appends to TablaDepart (field "DEP") each department it does not hold yet.
  virtual void AddDepartments(const std::vector<std::string>& departments) = 0;
  // Appends to TablaTextosCelda (field "TEXTO") each phrase it does not hold yet.
  virtual void AddCellTextPhrases(const std::vector<std::string>& phrases) = 0;
  // The recent files and LastDataFolder of the settings changed: rebuild the "Historia" menus
  // and write the program's ConfigFile.
  virtual void RecentFilesChanged() = 0;
  // A data file was read: update the caption and check MReorganizarAutomat as AutoReorganize
  // says.
  virtual void DataFileOpened() = 0;
};

struct DataFileContext;

// The reader of format letters "2" to "G". Until one is given, such files are refused as
// incompatible.
class LegacyDataFileReader {
 public:
  virtual ~LegacyDataFileReader() = default;
  // Checks the whole image without changing anything; on None, week holds the header's values.
  virtual DataFileRefusal Check(std::string_view image, DataFileWeek& week) = 0;
  // Reads an image that passed Check into the model, which the common start has emptied and
  // given the week of the header; sets the state flags as a legacy read leaves them.
  virtual void Read(std::string_view image, DataFileContext& context) = 0;
};

struct DataFileContext {
  TimetableModel& Model;
  Settings& Options;
  // Where.CurrentDataPath is the CurrentDataPath: the per-file ConfigFile follows it.
  SettingsEnvironment& Where;
  DataFileState& State;
  Host& Ui;
  const Messages& Texts;
  DataFileServices& Services;
  LegacyDataFileReader* Legacy = nullptr;
};

}  // namespace zuriplan
