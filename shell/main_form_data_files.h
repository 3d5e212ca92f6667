// The data-file functions as the saved states and the backup reach them, for the data set of
// the main window: writes go through the window's shell services, the user's saves through the
// window's own, checks and reads through the data-file reader.
#pragma once

#include "model/data_file_access.h"

namespace zuriplan {

class TMainForm;

class MainFormDataFiles : public DataFileAccess {
 public:
  explicit MainFormDataFiles(TMainForm& form) : form_(form) {}

  Done Write(const std::filesystem::path& file) override;
  Done Save(const std::filesystem::path& file) override;
  bool Check(const std::filesystem::path& file) override;
  Done Read(const std::filesystem::path& file, const std::string& dataPath) override;

 private:
  TMainForm& form_;
};

}  // namespace zuriplan
