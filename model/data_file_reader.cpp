#include "model/data_file_reader.h"

#include <filesystem>
#include <system_error>

#include "model/config_file.h"
#include "model/data_file_messages.h"
#include "model/day_bands.h"
#include "model/recent_files.h"
#include "model/settings.h"
#include "model/working_status.h"
#include "platform/text/atomic_file.h"

namespace zuriplan {
namespace {

// Far above the largest data file of any format (a current one at capacity is under 4 MB), so
// that choosing some other big file does not read it whole into memory.
constexpr std::uintmax_t kMaxDataFileBytes = 16u << 20;

DataFileRefusal CheckCurrentImage(std::string_view image, CheckedDataFile& file) {
  std::optional<ScannedHeader> scanned = ScanCurrentHeader(image);
  if (!scanned) return DataFileRefusal::Incompatible;
  if (const DataFileRefusal refusal = CheckCurrentHeader(scanned->Header);
      refusal != DataFileRefusal::None)
    return refusal;
  // A file that ends inside a section is not a data file this program wrote.
  if (image.size() - scanned->SectionsStart < SectionsBytes(scanned->Header))
    return DataFileRefusal::Incompatible;
  file.Week = HeaderWeek(scanned->Header);
  file.Current = std::move(*scanned);
  return DataFileRefusal::None;
}

DataFileRefusal CheckImage(DataFileContext& context, CheckedDataFile& file) {
  std::size_t position = 0;
  std::optional<std::string> magic = ScanMagicToken(file.Image, position);
  if (!magic || !IsDataFileMagic(*magic)) return DataFileRefusal::Incompatible;
  file.Magic = std::move(*magic);
  file.Legacy = FormatLetter(file.Magic) <= kNewestLegacyFormatLetter;
  if (!file.Legacy) return CheckCurrentImage(file.Image, file);
  if (context.Legacy == nullptr) return DataFileRefusal::Incompatible;
  return context.Legacy->Check(file.Image, file.Week);
}

}  // namespace

std::optional<CheckedDataFile> CheckDataFile(DataFileContext& context, const std::string& path) {
  std::error_code sizeError;
  const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
  if (!sizeError && size > kMaxDataFileBytes) {
    ShowDataFileError(context.Ui, context.Texts, kIncompatibleFile);
    return std::nullopt;
  }
  // The cap holds also where the size was unknown; a FIFO or a device is no data file.
  std::optional<std::string> image = ReadWholeFile(path, kMaxDataFileBytes);
  if (!image) {
    ShowDataFileError(context.Ui, context.Texts, kCannotOpenFile);
    return std::nullopt;
  }
  return CheckDataFileImage(context, std::move(*image));
}

std::optional<CheckedDataFile> CheckDataFileImage(DataFileContext& context, std::string image) {
  CheckedDataFile file;
  file.Image = std::move(image);
  if (const DataFileRefusal refusal = CheckImage(context, file); refusal != DataFileRefusal::None) {
    ShowDataFileError(context.Ui, context.Texts, RefusalMessage(refusal));
    return std::nullopt;
  }
  return file;
}

void ApplyDataFile(DataFileContext& context, const CheckedDataFile& file,
                   const std::string& dataPath) {
  TimetableModel& model = context.Model;
  WorkingStatus status(context.Ui, context.Texts, dataPath);
  context.Where.CurrentDataPath = dataPath;
  context.State.LoadedHeader = file.Magic;
  model.Flags.ErrorsFound = 0;
  model.Flags.SolutionPresent = 0;
  ClearModel(model);
  ClearSolution(model, 1);
  const bool ownSettings = LoadSettings(SettingsMode::DataFile, context.Where, context.Options,
                                        model.Parameters, model.Flags);
  ApplyDataFileWeek(file.Week, model.Parameters);
  // Layouts left from the data set before would hide hours of this one, or show hours past its
  // day.
  if (!ownSettings) FitCellLayoutsToDay(context.Options, model.Parameters.HoursPerDay);
  RebuildDayBands(model);
  RecordRecentFile(context.Options, dataPath);
  context.Services.RecentFilesChanged();
  if (file.Legacy)
    context.Legacy->Read(file.Image, context);
  else
    ReadCurrentDataFile(file, context);
}

int LoadDataFile(DataFileContext& context, const std::optional<std::string>& path) {
  const std::string dataPath = path.value_or(context.Where.CurrentDataPath);
  return LoadDataFileAs(context, dataPath, dataPath);
}

int LoadDataFileAs(DataFileContext& context, const std::string& sourcePath,
                   const std::string& dataPath) {
  const std::optional<CheckedDataFile> file = CheckDataFile(context, sourcePath);
  if (!file) return 0;
  ApplyDataFile(context, *file, dataPath);
  return 1;
}

}  // namespace zuriplan
