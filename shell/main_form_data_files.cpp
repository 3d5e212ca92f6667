/*
 * Forwards each data-file access of MainFormDataFiles to the main window: writes and saves go to
 * its own methods, while checks and reads each use a fresh FileContext built by the window.
 */
#include "shell/main_form_data_files.h"

#include "model/data_file_reader.h"
#include "shell/main_form.h"

namespace zuriplan {

Done MainFormDataFiles::Write(const std::filesystem::path& file) {
  return form_.WriteDataFile(file.string());
}

Done MainFormDataFiles::Save(const std::filesystem::path& file) {
  return form_.SaveDataFile(file.string());
}

bool MainFormDataFiles::Check(const std::filesystem::path& file) {
  DataFileContext context = form_.FileContext();
  return CheckDataFile(context, file.string()).has_value();
}

Done MainFormDataFiles::Read(const std::filesystem::path& file, const std::string& dataPath) {
  DataFileContext context = form_.FileContext();
  // Only a loader result of exactly 1 counts as done; any other value reports failure.
  return LoadDataFileAs(context, file.string(), dataPath) == 1;
}

}  // namespace zuriplan
