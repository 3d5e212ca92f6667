/*
 * Converts settings and general parameters to and from the fixed-layout configuration image.
 * MapConfigFile and its helpers hold one field list that runs in either direction. ImageWriter
 * fills a zeroed image of program or data-set size, and ImageReader reads each field only when it
 * lies wholly inside the bytes given. Values are little-endian at fixed offsets, which the static
 * asserts pin down. After decoding, BringIntoRange clamps layout sizes, fonts, backup settings,
 * parameters and weights read from the file.
 */
#include "model/config_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "model/recent_files.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/text/windows_path.h"

namespace zuriplan {
namespace {

// Written whole, 13 characters, inside a 20-byte block whose remaining bytes stay zero.
constexpr std::string_view kMagic = "VEMORA-VI.00E";
constexpr std::size_t kMagicCompared = 9;  // older versions differ after "VEMORA-VI"
constexpr std::size_t kMagicBlock = 20;

constexpr std::size_t kFontRecordBytes = 112;
constexpr std::size_t kCellLayoutBytes = 392;
// Each view's block is a 392-byte layout record followed by font records: first the one for other
// texts, then one per item slot.
constexpr std::size_t kViewBlockBytes = kCellLayoutBytes + (1 + kCellItemSlots) * kFontRecordBytes;
constexpr std::size_t kHourRowBytes = 47;
constexpr std::size_t kRecentSlotBytes = 260;

constexpr std::size_t kLayoutsAt = kMagicBlock;
// The blocks of all views come first, starting at byte 20.
constexpr std::size_t kBackupNameAt = kLayoutsAt + kCellLayoutCount * kViewBlockBytes;
constexpr std::size_t kBackupNameBytes = 256;
constexpr std::size_t kIntervalAt = kBackupNameAt + kBackupNameBytes;
constexpr std::size_t kParametersAt = kIntervalAt + 8;
// MapParameters stores ten 2-byte words here, at offsets 0 through 18.
constexpr std::size_t kLastDataFolderAt = kParametersAt + 10 * 2;
constexpr std::size_t kLastDataFolderBytes = 81;
constexpr std::size_t kHeadingsAt = kLastDataFolderAt + kLastDataFolderBytes;
constexpr std::size_t kLanguageAt = kHeadingsAt + kHeadingCount * kPrintedWordSize;
constexpr std::size_t kNameBytes = 41;  // language and template
constexpr std::size_t kTemplateAt = kLanguageAt + kNameBytes;
constexpr std::size_t kDayNamesAt = kTemplateAt + kNameBytes;
constexpr std::size_t kHourTableAt = kDayNamesAt + kDayNameCount * kPrintedWordSize;
constexpr std::size_t kGridFontAt = kHourTableAt + kHourRows * kHourRowBytes;
constexpr std::size_t kAutoReorganizeAt = kGridFontAt + kFontRecordBytes;
// The auto-reorganize flag takes 2 bytes.
constexpr std::size_t kWindowValuesAt = kAutoReorganizeAt + 2;
constexpr std::size_t kSyncViewsAt = kWindowValuesAt + 10 * 2;
constexpr std::size_t kRecentFilesAt = kSyncViewsAt + 2;

// If a size constant changes and moves any later field, compilation fails here instead of the
// layout shifting unnoticed. A data-set image ends exactly where the recent files begin, and a
// program image adds those slots.
static_assert(kBackupNameAt == 9764 && kHourTableAt == 10442 &&
              kRecentFilesAt == kDataConfigFileSize);
static_assert(kRecentFilesAt + kRecentFileSlots * kRecentSlotBytes == kProgramConfigFileSize);

// Words are unsigned 16-bit. Writing clamps them to 0..65535, so a negative value is stored as 0
// rather than wrapping.
constexpr int32_t kMaxWord = 0xFFFF;

// The stored form of a UTF-8 name: empty unless it comes back whole, with its terminator.
std::string StoredName(std::string_view name, std::size_t fieldSize) {
  // The name must survive a round trip through Windows-1252, contain no NUL and leave room for a
  // terminator. Otherwise the field is left empty rather than holding altered text.
  std::string stored = Utf8ToCp1252(name);
  const bool whole = stored.size() < fieldSize && stored.find('\0') == std::string::npos &&
                     Cp1252ToUtf8(stored) == name;
  return whole ? stored : std::string();
}

// Writes into an image that starts all zero, so fillers, references and unused values are 0.
class ImageWriter {
 public:
  static constexpr bool kReading = false;

  explicit ImageWriter(std::string& bytes) : bytes_(bytes) {}

  // The int's two's-complement bits are stored as they are, and the reader's casts restore the
  // sign.
  void Int32(std::size_t at, int32_t value) { Put(at, static_cast<uint32_t>(value), 4); }
  void Word(std::size_t at, int32_t value) {
    Put(at, static_cast<uint32_t>(std::clamp(value, 0, kMaxWord)), 2);
  }
  void Flag(std::size_t at, std::size_t width, uint8_t value) {
    // Any nonzero value is stored as 1. The upper bytes of a 2-byte flag are 0.
    Put(at, value != 0 ? 1 : 0, width);
  }
  void Double(std::size_t at, double value) { Put(at, std::bit_cast<uint64_t>(value), 8); }
  // Run-time positions are written as they are, although the reader throws them away.
  void RunTime(std::size_t at, int32_t value) { Int32(at, value); }

  template <std::size_t N>
  void Text(std::size_t at, const char (&field)[N]) {
    const std::string_view text = Terminated(field);
    // Only the text is copied. The byte after it is already zero in the image and serves as the
    // terminator.
    std::memcpy(bytes_.data() + at, text.data(), text.size());
  }

  // A text after a byte that holds its length, so that it reads the same as a counted text.
  template <std::size_t N>
  void Counted(std::size_t at, const char (&field)[N]) {
    Put(at, Terminated(field).size(), 1);
    Text(at + 1, field);
  }

  void Name(std::size_t at, std::size_t size, const std::string& name) {
    // An empty stored form writes nothing, so the zeroed field reads back as an empty name.
    const std::string stored = StoredName(name, size);
    std::memcpy(bytes_.data() + at, stored.data(), stored.size());
  }

  void Font(std::size_t at, const FontSpec& font) {
    // A font record holds the colour (4 bytes), then the face name, then the size.
    Int32(at, font.Colour);
    Name(at + 4, kFontFaceBytes, font.Name);
    Int32(at + 4 + kFontFaceBytes, font.Size);
  }

 private:
  // The text of a field as stored: room is always left for its terminator.
  template <std::size_t N>
  static std::string_view Terminated(const char (&field)[N]) {
    // Capped at N - 1, so even a field with no terminator leaves the last byte zero in the image.
    return FieldText(field).substr(0, N - 1);
  }

  void Put(std::size_t at, uint64_t bits, std::size_t width) {
    // Lowest byte first. For example, 0x1234 with width 2 writes 0x34 and then 0x12.
    for (std::size_t i = 0; i < width; ++i) bytes_[at + i] = static_cast<char>(bits >> (8 * i));
  }

  std::string& bytes_;
};

// Reads only fields that lie wholly inside the image; the others keep their values.
class ImageReader {
 public:
  static constexpr bool kReading = true;

  explicit ImageReader(std::string_view bytes) : bytes_(bytes) {}

  void Int32(std::size_t at, int32_t& value) const {
    // Casting through uint32_t gives back the sign of a stored negative value.
    if (Holds(at, 4)) value = static_cast<int32_t>(static_cast<uint32_t>(Get(at, 4)));
  }
  void Word(std::size_t at, int32_t& value) const {
    // Read as 0..65535 with no sign extension, the same range that Word writes.
    if (Holds(at, 2)) value = static_cast<int32_t>(Get(at, 2));
  }
  void Flag(std::size_t at, std::size_t width, uint8_t& value) const {
    if (Holds(at, width)) value = Get(at, width) != 0 ? 1 : 0;
  }
  void Double(std::size_t at, double& value) const {
    if (Holds(at, 8)) value = std::bit_cast<double>(Get(at, 8));
  }
  // The solution frames set it again; a stored position may not exist in this data set.
  void RunTime(std::size_t, int32_t& value) const { value = 0; }

  template <std::size_t N>
  void Text(std::size_t at, char (&field)[N]) const {
    // The field is taken only when all N bytes lie inside the image.
    if (Holds(at, N)) SetFieldText(field, FieldText(bytes_.data() + at, N));
  }

  // The length byte is not trusted: the text ends at its terminator.
  template <std::size_t N>
  void Counted(std::size_t at, char (&field)[N]) const {
    Text(at + 1, field);
  }

  void Name(std::size_t at, std::size_t size, std::string& name) const {
    if (Holds(at, size)) name = Cp1252ToUtf8(FieldText(bytes_.data() + at, size));
  }

  void Font(std::size_t at, FontSpec& font) const {
    Int32(at, font.Colour);
    std::string face;
    Name(at + 4, kFontFaceBytes, face);
    // An empty face or a size of 0 or less keeps the current value, so an all-zero font record
    // leaves the font as it was.
    if (!face.empty()) font.Name = face;
    int32_t size = 0;
    Int32(at + 4 + kFontFaceBytes, size);
    if (size > 0) font.Size = size;
  }

 private:
  bool Holds(std::size_t at, std::size_t width) const { return at + width <= bytes_.size(); }

  uint64_t Get(std::size_t at, std::size_t width) const {
    uint64_t bits = 0;
    for (std::size_t i = 0; i < width; ++i)
      bits |= uint64_t{static_cast<uint8_t>(bytes_[at + i])} << (8 * i);
    return bits;
  }

  std::string_view bytes_;
};

// One field list serves both directions: the values are const when writing.
void MapCellLayout(auto& io, std::size_t at, auto& layout) {
  // Offsets within the 392-byte record are as follows: three ints, item codes from 12, a 16-byte
  // rectangle per slot from 64, hours at 224, eight flag bytes at 232 and run-time values at 240
  // and 328..340.
  io.Int32(at + 0, layout.LineCount);
  io.Int32(at + 4, layout.LineHeight);
  io.Int32(at + 8, layout.LineWidth);
  for (std::size_t slot = 0; slot < kCellItemSlots; ++slot) {
    io.Text(at + 12 + kCellItemCodeSize * slot, layout.ItemCodes[slot]);
    auto& rect = layout.ItemRects[slot];
    // For example, slot 2's rectangle starts at byte 64 + 32 = 96 of the record.
    const std::size_t rectAt = at + 64 + 16 * slot;
    io.Int32(rectAt + 0, rect.Left);
    io.Int32(rectAt + 4, rect.Top);
    io.Int32(rectAt + 8, rect.Right);
    io.Int32(rectAt + 12, rect.Bottom);
  }
  io.Int32(at + 224, layout.FirstHour);
  io.Int32(at + 228, layout.LastHour);
  io.Flag(at + 232, 1, layout.DrawLines);
  io.Flag(at + 233, 1, layout.Draft);
  io.Flag(at + 234, 1, layout.InColour);
  io.Flag(at + 235, 1, layout.SubjectList);
  io.Flag(at + 236, 1, layout.Comments);
  io.Flag(at + 237, 1, layout.OnePerSheet);
  io.Flag(at + 238, 1, layout.JoinGroups);
  io.Flag(at + 239, 1, layout.RepeatInEveryCell);
  // The bytes from 244 up to 328 are not mapped. They are zero when written and ignored when read.
  io.RunTime(at + 240, layout.CurrentLowerHalf);
  io.RunTime(at + 328, layout.CurrentEntity);
  io.RunTime(at + 332, layout.CurrentDay);
  io.RunTime(at + 336, layout.CurrentSlot);
  io.RunTime(at + 340, layout.CurrentSession);
  // The view's table reference at 324 and the font references at 344..391 stay 0: the fonts
  // follow the record as values, OtherTextsFont first.
  const std::size_t fontsAt = at + kCellLayoutBytes;
  // The first font record starts right after the 392-byte layout record.
  io.Font(fontsAt, layout.OtherTextsFont);
  for (std::size_t slot = 0; slot < kCellItemSlots; ++slot)
    io.Font(fontsAt + kFontRecordBytes * (1 + slot), layout.ItemFonts[slot]);
}

void MapHourRow(auto& io, std::size_t at, auto& row) {
  io.Text(at + 0, row.Label);
  io.Text(at + 4, row.Text);
  io.Counted(at + 25, row.StartTime);
  io.Counted(at + 36, row.Minutes);
}

void MapParameters(auto& io, auto& parameters) {
  io.Word(kParametersAt + 0, parameters.DaysPerWeek);
  io.Word(kParametersAt + 2, parameters.HoursPerDay);
  // The cuts take one word each, from byte 4 of the parameters.
  for (std::size_t cut = 0; cut < parameters.Cuts.size(); ++cut)
    io.Word(kParametersAt + 4 + 2 * cut, parameters.Cuts[cut]);
  io.Word(kParametersAt + 16, parameters.TeacherMaxHours);
  io.Word(kParametersAt + 18, parameters.TeacherMinHours);
}

// The third value, at 4, is unused and stays 0.
void MapWindowValues(auto& io, auto& settings) {
  io.Word(kWindowValuesAt + 0, settings.InfoPanelWidth);
  io.Word(kWindowValuesAt + 2, settings.SolutionPanelHeight);
  io.Word(kWindowValuesAt + 6, settings.TemplateSplitPositions[0]);
  io.Word(kWindowValuesAt + 8, settings.TemplateSplitPositions[1]);
  auto& weights = settings.WeightsInUse;
  io.Word(kWindowValuesAt + 10, weights.Gaps);
  io.Word(kWindowValuesAt + 12, weights.Prohibited);
  io.Word(kWindowValuesAt + 14, weights.NotDesired);
  io.Word(kWindowValuesAt + 16, weights.Weighting);
  io.Word(kWindowValuesAt + 18, weights.Alternation);
}

template <class Io>
void MapRecentFiles(Io& io, auto& settings) {
  RecentFileSlotTexts slots = RecentFileSlots(settings.RecentFiles);
  for (std::size_t slot = 0; slot < kRecentFileSlots; ++slot)
    io.Name(kRecentFilesAt + kRecentSlotBytes * slot, kRecentSlotBytes, slots[slot]);
  // Resolved at compile time, so the writer, whose settings are const, never gets this assignment.
  if constexpr (Io::kReading) settings.RecentFiles = RecentFilesFromSlots(slots);
}

template <class Io>
void MapConfigFile(Io& io, SettingsMode mode, auto& settings, auto& parameters,
                   auto& autoReorganize) {
  for (std::size_t view = 0; view < kCellLayoutCount; ++view)
    MapCellLayout(io, kLayoutsAt + kViewBlockBytes * view, settings.CellLayouts[view]);
  io.Name(kBackupNameAt, kBackupNameBytes, settings.BackupName);
  io.Double(kIntervalAt, settings.BackupInterval);
  MapParameters(io, parameters);
  // The program's own values; a data set's file carries them too, but they are not its own.
  const bool programValues = mode == SettingsMode::Program || !Io::kReading;
  if (programValues) io.Name(kLastDataFolderAt, kLastDataFolderBytes, settings.LastDataFolder);
  for (std::size_t i = 0; i < kHeadingCount; ++i)
    io.Text(kHeadingsAt + kPrintedWordSize * i, settings.TimetableHeadings[i]);
  if (programValues) io.Name(kLanguageAt, kNameBytes, settings.CurrentLanguage);
  io.Name(kTemplateAt, kNameBytes, settings.CurrentTemplate);
  for (std::size_t i = 0; i < kDayNameCount; ++i)
    io.Text(kDayNamesAt + kPrintedWordSize * i, settings.DayNames[i]);
  for (std::size_t row = 0; row < kHourRows; ++row)
    MapHourRow(io, kHourTableAt + kHourRowBytes * row, settings.HourTable[row]);
  io.Font(kGridFontAt, settings.GridFont);
  io.Flag(kAutoReorganizeAt, 2, autoReorganize);
  MapWindowValues(io, settings);
  io.Flag(kSyncViewsAt, 2, settings.SyncViews);
  // A data-set image is exactly long enough to end before these slots, so they are mapped only in
  // Program mode.
  if (mode == SettingsMode::Program) MapRecentFiles(io, settings);
}

bool Within(int32_t value, int32_t low, int32_t high) { return low <= value && value <= high; }

void BringFontIntoRange(FontSpec& font) {
  // Any size outside 1..kMaxLayoutFontSize goes back to the FontSpec default.
  if (!Within(font.Size, 1, kMaxLayoutFontSize)) font.Size = FontSpec{}.Size;
}

// Sizes the painting and the prints multiply: out of the editor's range they overflow.
void BringLayoutIntoRange(CellLayout& layout) {
  const CellLayout defaults;
  layout.LineCount = std::clamp(layout.LineCount, 1, kMaxCellLines);
  layout.FirstHour = std::clamp(layout.FirstHour, 1, kMaxHours);
  // Clamping from FirstHour keeps the range from inverting. For example, FirstHour 5 and LastHour
  // 3 give LastHour 5.
  layout.LastHour = std::clamp(layout.LastHour, layout.FirstHour, kMaxHours);
  if (!Within(layout.LineHeight, kMinLayoutBand, kMaxLayoutBand))
    layout.LineHeight = defaults.LineHeight;
  if (!Within(layout.LineWidth, kMinLayoutBand, kMaxLayoutBand))
    layout.LineWidth = defaults.LineWidth;
  for (ItemRect& rect : layout.ItemRects)
    if (!Within(rect.Left, 0, rect.Right) || !Within(rect.Right, rect.Left, kMaxLayoutBand) ||
        !Within(rect.Top, 0, rect.Bottom) || !Within(rect.Bottom, rect.Top, kMaxLayoutBand))
      rect = ItemRect{};
  for (FontSpec& font : layout.ItemFonts) BringFontIntoRange(font);
  BringFontIntoRange(layout.OtherTextsFont);
}

void BringIntoRange(Settings& settings, GeneralParameters& parameters) {
  for (CellLayout& layout : settings.CellLayouts) BringLayoutIntoRange(layout);
  double& interval = settings.BackupInterval;
  if (!(interval >= 1)) interval = 1;  // also NaN
  // Together with the line above, this leaves the interval within 1..kMaxBackupInterval.
  interval = std::min<double>(interval, kMaxBackupInterval);
  // A name that IsBareFileName rejects falls back to the default backup name, or to no template.
  if (!IsBareFileName(settings.BackupName)) settings.BackupName = kDefaultBackupName;
  if (!IsBareFileName(settings.CurrentTemplate)) settings.CurrentTemplate.clear();

  // Days and hours are kept at 1 or more even when the stored word is 0.
  parameters.DaysPerWeek = std::clamp(parameters.DaysPerWeek, 1, kMaxDays);
  parameters.HoursPerDay = std::clamp(parameters.HoursPerDay, 1, kMaxHours);
  for (int32_t& cut : parameters.Cuts) cut = std::clamp(cut, 0, kMaxHours);
  parameters.TeacherMaxHours = std::clamp(parameters.TeacherMaxHours, 0, kMaxHours);
  parameters.TeacherMinHours = std::clamp(parameters.TeacherMinHours, 0, kMaxHours);

  ScoreWeights& weights = settings.WeightsInUse;
  // Each score weight is held to 0..100.
  for (int32_t* weight : {&weights.Gaps, &weights.Prohibited, &weights.NotDesired,
                          &weights.Weighting, &weights.Alternation})
    *weight = std::clamp(*weight, 0, 100);
}

}  // namespace

bool IsConfigFileImage(std::string_view bytes) {
  // Only the size and the first 9 bytes of the magic are checked, so images written by older
  // versions are accepted.
  return bytes.size() >= kConfigFileMinimumSize &&
         bytes.substr(0, kMagicCompared) == kMagic.substr(0, kMagicCompared);
}

std::string EncodeConfigFile(SettingsMode mode, const Settings& settings,
                             const GeneralParameters& parameters, uint8_t autoReorganize) {
  // The size follows the mode, and every byte starts at zero, which the writer relies on for
  // unmapped bytes.
  std::string bytes(mode == SettingsMode::Program ? kProgramConfigFileSize : kDataConfigFileSize,
                    '\0');
  bytes.replace(0, kMagic.size(), kMagic);  // the terminator and the filler stay 0
  ImageWriter writer(bytes);
  MapConfigFile(writer, mode, settings, parameters, autoReorganize);
  return bytes;
}

void DecodeConfigFile(SettingsMode mode, std::string_view bytes, Settings& settings,
                      GeneralParameters& parameters, uint8_t& autoReorganize) {
  ImageReader reader(bytes);
  // Fields that lie beyond a short image keep their current values. BringIntoRange then clamps all
  // values, kept or read alike.
  MapConfigFile(reader, mode, settings, parameters, autoReorganize);
  BringIntoRange(settings, parameters);
}

}  // namespace zuriplan
