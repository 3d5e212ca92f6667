/*
 * Checks the fixed-size settings file: SaveSettings and LoadSettings round-trip every stored field
 * through the byte layout of EncodeConfigFile, whose offsets are read and patched directly here.
 * The fixture points a SettingsEnvironment at a temporary folder and gets fresh-reader state from
 * SetDefaultSettings before each load. Parameterised suites feed short, foreign or patched files.
 * They check that a refused file leaves memory alone in data-file mode, falls back to defaults in
 * program mode, and that out-of-range stored values are clamped on read.
 */
#include "model/config_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "model/config_codec.h"
#include "platform/text/atomic_file.h"
#include "platform/text/fixed_field.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;

// Offsets of the stored layout that the tests patch or inspect.
constexpr std::size_t kViewBlock = 1624;
// Views follow the 20-byte header back to back, kViewBlock bytes each, so view n starts at 20 +
// 1624 n; AllRooms, view 5, starts at 8140, and the six views end at 9764.
constexpr std::size_t kLayoutAt = 20;          // view 0
// The 1232 bytes after a view's 392 layout bytes hold eleven fonts, OtherTextsFont and then
// ItemFonts 0 to 9, so item font i starts 392 + 112 (i + 1) into the view.
constexpr std::size_t kCellLayoutBytes = 392;  // then its fonts, 112 bytes each, size at 104
// The 256-byte backup name ends where the interval starts, an 8-byte double that ends at the
// parameters.
constexpr std::size_t kBackupNameAt = 9764;
constexpr std::size_t kIntervalAt = 10020;
// Parameters take 20 bytes of 16-bit values: days per week, hours per day, six cuts from +4, then
// teacher maximum and minimum at +16 and +18.
constexpr std::size_t kParametersAt = 10028;
// The 81-byte folder ends at 10129, where four 21-byte timetable headings run up to the 41-byte
// language name, which is followed by the 41-byte template name.
constexpr std::size_t kLastDataFolderAt = 10048;
constexpr std::size_t kLanguageAt = 10213;
constexpr std::size_t kTemplateAt = 10254;
// Seven 21-byte day names end where the hour table starts; its 40 rows of 47 bytes end at the
// 112-byte grid font, followed by the 2-byte AutoReorganize flag at 12434.
constexpr std::size_t kDayNamesAt = 10295;
constexpr std::size_t kHourTableAt = 10442;
constexpr std::size_t kGridFontAt = 12322;
// Twenty bytes of 16-bit values: panel sizes at +0 and +2, then the five score weights from +10,
// followed by the 2-byte SyncViews flag at 12456.
constexpr std::size_t kWindowValuesAt = 12436;
// Five 260-byte recent-file slots filled from the last: the newest name goes in slot 4, the next
// in slot 3, and unused slots stay zero.
constexpr std::size_t kRecentFilesAt = 12458;

// Little-endian read, so bytes 05 00 with width 2 give 5; the cast through uint8_t keeps a high
// byte from sign-extending via char.
uint64_t Get(const std::string& bytes, std::size_t at, std::size_t width) {
  uint64_t bits = 0;
  for (std::size_t i = 0; i < width; ++i)
    bits |= uint64_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
  return bits;
}

// Writes the low width bytes of bits little-endian and drops the rest, so a negative int32_t cast
// to uint32_t stores its two's-complement bytes.
void Put(std::string& bytes, std::size_t at, uint64_t bits, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(bits >> (8 * i));
}

// Zeroes the whole field first, so a shorter text leaves nothing of the old one; a text longer
// than size would grow the string and shift every later offset.
void PutText(std::string& bytes, std::size_t at, std::size_t size, std::string_view text) {
  bytes.replace(at, size, std::string(size, '\0'));
  bytes.replace(at, text.size(), text);
}

// FieldText drops the zero padding, so the 256-byte backup name field reads back as just RESPALDO.
std::string TextAt(const std::string& bytes, std::size_t at, std::size_t size) {
  return std::string(FieldText(bytes.data() + at, size));
}

class ConfigFileTest : public ::testing::Test {
 protected:
  ConfigFileTest() {
    where.ProgramFolder = dir.Path();
    where.CurrentDataPath = (dir / "School.dat").string();
    where.StartFolder = "/start";
    where.WindowWidth = 1200;
    where.WindowHeight = 900;
    where.ScreenHeight = 1080;
    // An empty Catala.IDI is enough for Catala to count as a language with a file, so the
    // CurrentLanguage set in ChangeEverything survives a load; a name with no such file reverts to
    // Castellano.
    dir.Write("Catala.IDI", "");
  }

  // Every stored setting away from its default, the run-time state included.
  void ChangeEverything() {
    int n = 0;
    for (CellLayout& layout : settings.CellLayouts) {
      ++n;
      layout.LineCount = n;
      layout.LineHeight = 30 + n;
      layout.LineWidth = 100 + n;
      SetFieldText(layout.ItemCodes[9], "NAI");
      layout.ItemRects[9] = {n, 2 * n, 50 + n, 60 + n};
      layout.FirstHour = n;
      layout.LastHour = 10 + n;
      layout.Draft = 1;
      layout.RepeatInEveryCell = 1;
      // The Current fields are run-time state and come back as 0 after any round trip, as the
      // expected settings below spell out.
      layout.CurrentLowerHalf = 1;
      layout.CurrentEntity = 7;
      layout.CurrentDay = 3;
      layout.CurrentSlot = 4;
      layout.CurrentSession = 99;
      layout.OtherTextsFont = {"Courier New", 11, {}, 0x0000FF};
      layout.ItemFonts[9] = {"Times", 9 + n, {}, 0x00FF00 + n};
    }
    settings.BackupName = "COPIA";
    settings.BackupInterval = 45;
    settings.LastDataFolder = "/home/ana/horarios";
    SetFieldText(settings.TimetableHeadings[3], "SALA");
    settings.CurrentLanguage = "Catala";
    settings.CurrentTemplate = "Bachillerato";
    SetFieldText(settings.DayNames[6], "DIUMENGE");
    SetFieldText(settings.HourTable[5].Text, "Recreo");
    SetFieldText(settings.HourTable[5].StartTime, "10:15");
    SetFieldText(settings.HourTable[5].Minutes, "15");
    // Non-ASCII names like this one exercise the conversion to and from the Windows-1252 text the
    // file holds.
    settings.GridFont = {"Señal Sans", 13, {}, 0x123456};
    settings.SyncViews = 0;
    settings.InfoPanelWidth = 300;
    settings.SolutionPanelHeight = 400;
    settings.SolutionPanelRestoreHeight = 400;
    settings.TemplateSplitPositions = {200, 610};
    settings.WeightsInUse = {1, 2, 3, 4, 100};
    settings.RecentFiles = {"/d/año.dat", "/d/b.dat", "/d/c.dat"};
    parameters.DaysPerWeek = 6;
    parameters.HoursPerDay = 8;
    parameters.Cuts = {2, 4, 0, 0, 0, 7};
    parameters.TeacherMaxHours = 6;
    parameters.TeacherMinHours = 1;
    flags.AutoReorganize = 0;
  }

  // An ASSERT in a void helper returns only from the helper, so the calling test goes on with the
  // failure recorded.
  void Save(SettingsMode mode) {
    ASSERT_TRUE(SaveSettings(mode, where, settings, parameters, flags));
  }

  // A fresh reader's state: the defaults of the program file.
  void Reset() {
    settings = Settings{};
    parameters = GeneralParameters{};
    flags = StateFlags{};
    SetDefaultSettings(SettingsMode::Program, where, settings, parameters, flags);
  }

  std::string FileBytes(SettingsMode mode) const {
    return ReadWholeFile(ConfigFilePath(mode, where)).value_or("");
  }

  testing::TempDir dir;
  SettingsEnvironment where;
  Settings settings;
  GeneralParameters parameters;
  StateFlags flags;
};

void ExpectSameParameters(const GeneralParameters& a, const GeneralParameters& b) {
  EXPECT_EQ(a.DaysPerWeek, b.DaysPerWeek);
  EXPECT_EQ(a.HoursPerDay, b.HoursPerDay);
  EXPECT_EQ(a.Cuts, b.Cuts);
  EXPECT_EQ(a.TeacherMaxHours, b.TeacherMaxHours);
  EXPECT_EQ(a.TeacherMinHours, b.TeacherMinHours);
}

TEST_F(ConfigFileTest, ProgramFileRoundTripKeepsEverySetting) {
  Reset();
  ChangeEverything();
  Save(SettingsMode::Program);
  EXPECT_EQ(FileBytes(SettingsMode::Program).size(), kProgramConfigFileSize);
  EXPECT_TRUE(fs::exists(dir / "ZURIPLAN.CFG"));

  // Cleared in the expectation because only the stored part of each layout survives the round
  // trip.
  Settings expected = settings;
  for (CellLayout& layout : expected.CellLayouts) {
    layout.CurrentLowerHalf = layout.CurrentEntity = layout.CurrentDay = layout.CurrentSlot = 0;
    layout.CurrentSession = 0;
  }
  const GeneralParameters written = parameters;
  Reset();
  ASSERT_TRUE(LoadSettings(SettingsMode::Program, where, settings, parameters, flags));
  EXPECT_TRUE(settings == expected);
  ExpectSameParameters(parameters, written);
  EXPECT_EQ(flags.AutoReorganize, 0);
  EXPECT_EQ(settings.GridFont.Name, "Señal Sans");
}

TEST_F(ConfigFileTest, DataFileRoundTripLeavesTheProgramValuesAlone) {
  Reset();
  ChangeEverything();
  Save(SettingsMode::DataFile);
  ASSERT_TRUE(fs::exists(dir / "School.CFG"));
  EXPECT_EQ(FileBytes(SettingsMode::DataFile).size(), kDataConfigFileSize);
  // Mode 2 writes the program's own values too, but never the recent files.
  EXPECT_EQ(TextAt(FileBytes(SettingsMode::DataFile), kLastDataFolderAt, 81), "/home/ana/horarios");

  Settings expected = settings;
  Reset();
  // Fields set after Reset and expected back unchanged are those a data-mode load leaves alone:
  // language and recent files stay as in memory, and LastDataFolder keeps the StartFolder default
  // though the file holds another folder.
  settings.CurrentLanguage = "Castellano";
  settings.RecentFiles = {"/x/kept.dat"};
  expected.CurrentLanguage = "Castellano";
  expected.RecentFiles = {"/x/kept.dat"};
  expected.LastDataFolder = where.StartFolder;
  for (CellLayout& layout : expected.CellLayouts) {
    layout.CurrentLowerHalf = layout.CurrentEntity = layout.CurrentDay = layout.CurrentSlot = 0;
    layout.CurrentSession = 0;
  }
  ASSERT_TRUE(LoadSettings(SettingsMode::DataFile, where, settings, parameters, flags));
  EXPECT_TRUE(settings == expected);
  EXPECT_EQ(parameters.HoursPerDay, 8);
}

TEST_F(ConfigFileTest, DefaultsSitAtTheirStoredOffsets) {
  Reset();
  settings.RecentFiles = {"/d/newest.dat", "/d/older.dat"};
  const std::string bytes =
      EncodeConfigFile(SettingsMode::Program, settings, parameters, flags.AutoReorganize);
  ASSERT_EQ(bytes.size(), kProgramConfigFileSize);

  EXPECT_EQ(bytes.substr(0, 20), std::string("VEMORA-VI.00E") + std::string(7, '\0'));
  const std::size_t allRooms = kLayoutAt + 5 * kViewBlock;
  EXPECT_EQ(Get(bytes, allRooms + 0, 4), 2u);    // LineCount
  EXPECT_EQ(Get(bytes, allRooms + 8, 4), 136u);  // LineWidth
  EXPECT_EQ(TextAt(bytes, allRooms + 12, 5), "As4");
  // Item rectangles start at +64, 16 bytes each as four 32-bit values, so slot 2's left side is at
  // +96.
  EXPECT_EQ(Get(bytes, allRooms + 64 + 2 * 16, 4), 92u);  // slot 2 left
  EXPECT_EQ(Get(bytes, allRooms + 228, 4), 6u);           // LastHour
  // Four one-byte flags read as one little-endian word: 0x00010001 means DrawLines 1, Draft 0,
  // InColour 1, SubjectList 0.
  EXPECT_EQ(Get(bytes, allRooms + 232, 4), 0x00010001u);  // DrawLines, Draft, InColour, SubjectList
  EXPECT_EQ(bytes.substr(allRooms + 324, 68), std::string(68, '\0'));  // references
  EXPECT_EQ(TextAt(bytes, allRooms + 392 + 4, 100), "Arial");          // OtherTextsFont
  EXPECT_EQ(Get(bytes, allRooms + 392 + 112 * 10 + 104, 4), 8u);       // ItemFonts[9] size
  EXPECT_EQ(TextAt(bytes, kBackupNameAt, 256), "RESPALDO");
  EXPECT_EQ(std::bit_cast<double>(Get(bytes, kIntervalAt, 8)), 10.0);
  EXPECT_EQ(Get(bytes, kParametersAt, 2), 5u);
  // One 32-bit read spans two 16-bit values: maximum 5 in the low half, minimum 2 in the high
  // half.
  EXPECT_EQ(Get(bytes, kParametersAt + 16, 4), 5u + (2u << 16));  // teacher maximum, minimum
  EXPECT_EQ(TextAt(bytes, kLastDataFolderAt, 81), "/start");
  EXPECT_EQ(TextAt(bytes, 10129 + 21, 21), "PROFESOR");
  EXPECT_EQ(TextAt(bytes, kLanguageAt, 41), "Castellano");
  EXPECT_EQ(TextAt(bytes, kDayNamesAt + 2 * 21, 21), "MIERCOLES");
  // Row 19 starts at 10442 + 19 * 47 = 11335; a row is a 4-byte code, a 21-byte text and two
  // 11-byte fields of a length byte plus ten characters.
  const std::size_t row19 = kHourTableAt + 19 * 47;  // "10½"
  EXPECT_EQ(bytes.substr(row19, 4), std::string("10\xBD\0", 4));
  EXPECT_EQ(TextAt(bytes, row19 + 4, 21), "10\xBD");
  EXPECT_EQ(bytes.substr(row19 + 25, 11), std::string("\x05"
                                                      "10:30\0\0\0\0\0",
                                                      11));
  EXPECT_EQ(bytes.substr(row19 + 36, 11), std::string("\x02"
                                                      "30\0\0\0\0\0\0\0\0",
                                                      11));
  EXPECT_EQ(TextAt(bytes, kGridFontAt + 4, 100), "Arial");
  EXPECT_EQ(Get(bytes, 12434, 2), 1u);                  // AutoReorganize
  EXPECT_EQ(Get(bytes, kWindowValuesAt, 2), 500u);      // 1200 - 700
  EXPECT_EQ(Get(bytes, kWindowValuesAt + 2, 2), 540u);  // half the screen
  EXPECT_EQ(Get(bytes, kWindowValuesAt + 4, 2), 0u);    // unused
  EXPECT_EQ(Get(bytes, kWindowValuesAt + 6, 4), 450u + (540u << 16));
  EXPECT_EQ(Get(bytes, kWindowValuesAt + 16, 4), 5u + (50u << 16));  // "PONDER", "ALTER"
  EXPECT_EQ(Get(bytes, 12456, 2), 1u);                               // SyncViews
  EXPECT_EQ(TextAt(bytes, kRecentFilesAt + 4 * 260, 260), "/d/newest.dat");
  EXPECT_EQ(TextAt(bytes, kRecentFilesAt + 3 * 260, 260), "/d/older.dat");
  EXPECT_EQ(bytes.substr(kRecentFilesAt, 3 * 260), std::string(3 * 260, '\0'));
  EXPECT_EQ(bytes.substr(kRecentFilesAt + 5 * 260), std::string(260, '\0'));
}

struct RefusedFile {
  const char* name;
  std::function<std::string(std::string)> make;  // from a valid program file
};

class RefusedConfigFile : public ConfigFileTest,
                          public ::testing::WithParamInterface<RefusedFile> {};

// Mode 1 falls back to the defaults, mode 2 changes nothing; the file itself stays as it was.
TEST_P(RefusedConfigFile, IsNeitherReadNorDeleted) {
  Reset();
  ChangeEverything();
  const std::string bytes = GetParam().make(
      EncodeConfigFile(SettingsMode::Program, settings, parameters, flags.AutoReorganize));
  dir.Write("ZURIPLAN.CFG", bytes);
  dir.Write("School.CFG", bytes);

  const Settings before = settings;
  const GeneralParameters parametersBefore = parameters;
  // Data mode goes first, while memory still holds the ChangeEverything values, so an unchanged
  // state shows nothing was read.
  EXPECT_FALSE(LoadSettings(SettingsMode::DataFile, where, settings, parameters, flags));
  EXPECT_TRUE(settings == before);
  ExpectSameParameters(parameters, parametersBefore);
  EXPECT_EQ(flags.AutoReorganize, 0);

  EXPECT_FALSE(LoadSettings(SettingsMode::Program, where, settings, parameters, flags));
  // Defaults go on top of the earlier settings because the program-mode fallback keeps some
  // fields, such as the layout fonts.
  Settings defaults = before;
  GeneralParameters defaultParameters;
  StateFlags defaultFlags;
  SetDefaultSettings(SettingsMode::Program, where, defaults, defaultParameters, defaultFlags);
  EXPECT_TRUE(settings == defaults);
  ExpectSameParameters(parameters, defaultParameters);
  EXPECT_EQ(flags.AutoReorganize, 1);

  EXPECT_EQ(FileBytes(SettingsMode::Program), bytes);
  EXPECT_EQ(FileBytes(SettingsMode::DataFile), bytes);
}

// 11999 bytes is one short of the 12000 that the short-file case further down reads successfully.
// That case also rewrites bytes 9 to 12 and is still read, so the two magic cases differ from a
// valid file within its first nine bytes.
INSTANTIATE_TEST_SUITE_P(
    ShortOrForeign, RefusedConfigFile,
    ::testing::Values(
        RefusedFile{"Empty", [](std::string) { return std::string(); }},
        RefusedFile{"OneByteShort", [](std::string b) { return b.substr(0, 11999); }},
        RefusedFile{"OlderMagic", [](std::string b) { return b.replace(0, 13, "VEMORA-VH.00E"); }},
        RefusedFile{"LowerCaseMagic", [](std::string b) { return b.replace(0, 9, "vemora-vi"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigFileTest, MissingFilesGiveDefaultsOrChangeNothing) {
  Reset();
  ChangeEverything();
  const Settings before = settings;
  EXPECT_FALSE(LoadSettings(SettingsMode::DataFile, where, settings, parameters, flags));
  EXPECT_TRUE(settings == before);
  EXPECT_FALSE(LoadSettings(SettingsMode::Program, where, settings, parameters, flags));
  EXPECT_EQ(settings.BackupName, "RESPALDO");
  EXPECT_TRUE(settings.RecentFiles.empty());
  EXPECT_EQ(settings.GridFont.Name, "Arial");
  EXPECT_EQ(settings.CellLayouts[2].OtherTextsFont.Name,
            "Courier New");  // layouts keep their fonts
  EXPECT_FALSE(fs::exists(dir / "ZURIPLAN.CFG"));
}

TEST_F(ConfigFileTest, ShortFileIsReadUpToItsEndAndAnyVersionSuffixIsAccepted) {
  Reset();
  ChangeEverything();
  std::string bytes =
      EncodeConfigFile(SettingsMode::DataFile, settings, parameters, flags.AutoReorganize);
  // Bytes 9 to 12 are the version part of the magic; a different one is still accepted.
  bytes.replace(9, 4, "-7.3");
  // 12000 bytes ends inside hour row 33, which starts at 10442 + 33 * 47 = 11993, so rows 0 to 32
  // are whole and everything from row 33 on is missing.
  dir.Write("School.CFG", bytes.substr(0, 12000));

  Reset();
  ASSERT_TRUE(LoadSettings(SettingsMode::DataFile, where, settings, parameters, flags));
  EXPECT_EQ(settings.CurrentTemplate, "Bachillerato");
  EXPECT_EQ(std::string(settings.HourTable[5].Text), "Recreo");  // row 5 lies inside
  EXPECT_TRUE(settings.HourTable[33] == DefaultHourRow(33));     // row 33 is cut
  EXPECT_EQ(settings.GridFont, FontSpec{});
  EXPECT_EQ(settings.WeightsInUse, ScoreWeights{});
  EXPECT_EQ(settings.SyncViews, 1);
}

TEST_F(ConfigFileTest, DataFileNameIsFoundInAnyLetterCase) {
  Reset();
  ChangeEverything();
  Save(SettingsMode::DataFile);
  fs::rename(dir / "School.CFG", dir / "school.cfg");
  Reset();
  ASSERT_TRUE(LoadSettings(SettingsMode::DataFile, where, settings, parameters, flags));
  EXPECT_EQ(settings.CurrentTemplate, "Bachillerato");
  Save(SettingsMode::DataFile);
  EXPECT_FALSE(fs::exists(dir / "School.CFG"));
}

struct ReadCase {
  const char* name;
  std::function<void(std::string&)> patch;
  std::function<void(const Settings&, const GeneralParameters&)> check;
};

class ReadClamping : public ConfigFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadClamping, BringsStoredValuesIntoRange) {
  Reset();
  ChangeEverything();
  std::string bytes =
      EncodeConfigFile(SettingsMode::Program, settings, parameters, flags.AutoReorganize);
  GetParam().patch(bytes);
  dir.Write("ZURIPLAN.CFG", bytes);
  Reset();
  ASSERT_TRUE(LoadSettings(SettingsMode::Program, where, settings, parameters, flags));
  GetParam().check(settings, parameters);
}

void PutLayoutValue(std::string& bytes, std::size_t offset, int32_t value) {
  Put(bytes, kLayoutAt + offset, static_cast<uint32_t>(value), 4);
}

void PutInterval(std::string& bytes, double minutes) {
  Put(bytes, kIntervalAt, std::bit_cast<uint64_t>(minutes), 8);
}

const CellLayout& FirstLayout(const Settings& s) { return s.CellLayouts[0]; }

INSTANTIATE_TEST_SUITE_P(
    Values, ReadClamping,
    ::testing::Values(
        ReadCase{"LineCountZero", [](std::string& b) { PutLayoutValue(b, 0, 0); },
                 [](const Settings& s, const GeneralParameters&) {
                   // Zero is raised to 1 and 99 lowered to 10, keeping LineCount within 1 to 10.
                   EXPECT_EQ(FirstLayout(s).LineCount, 1);
                 }},
        ReadCase{"LineCountHigh", [](std::string& b) { PutLayoutValue(b, 0, 99); },
                 [](const Settings& s, const GeneralParameters&) {
                   EXPECT_EQ(FirstLayout(s).LineCount, 10);
                 }},
        ReadCase{"BandOutsideTheEditorsRange",
                 [](std::string& b) {
                   // Offsets 4 and 8 are LineHeight and LineWidth, the 32-bit values after
                   // LineCount.
                   PutLayoutValue(b, 4, 600000000);
                   PutLayoutValue(b, 8, -92);
                 },
                 [](const Settings& s, const GeneralParameters&) {
                   EXPECT_EQ(FirstLayout(s).LineHeight, 24);
                   EXPECT_EQ(FirstLayout(s).LineWidth, 92);
                 }},
        ReadCase{"ItemRectanglesOutsideTheEditorsRange",
                 [](std::string& b) {
                   // Slots 0 to 3 each carry one rejected value (a huge or negative coordinate, or
                   // a reversed pair) and come back as an empty ItemRect; slot 4 gets sides 2, 5,
                   // 8, 11 and is kept.
                   const int32_t rects[][4] = {
                       {0, 0, 2000000000, 10}, {-5, 0, 10, 10}, {20, 0, 10, 10}, {0, 30, 10, 2}};
                   for (std::size_t slot = 0; slot < std::size(rects); ++slot)
                     for (std::size_t side = 0; side < 4; ++side)
                       PutLayoutValue(b, 64 + 16 * slot + 4 * side, rects[slot][side]);
                   for (std::size_t side = 0; side < 4; ++side)
                     PutLayoutValue(b, 64 + 16 * 4 + 4 * side, 2 + 3 * static_cast<int32_t>(side));
                 },
                 [](const Settings& s, const GeneralParameters&) {
                   for (int slot = 0; slot < 4; ++slot)
                     EXPECT_EQ(FirstLayout(s).ItemRects[slot], ItemRect{}) << slot;
                   EXPECT_EQ(FirstLayout(s).ItemRects[4], (ItemRect{2, 5, 8, 11})) << "one inside";
                 }},
        ReadCase{"LayoutFontSizesOutsideTheEditorsRange",
                 [](std::string& b) {
                   // Size sits 104 bytes into each 112-byte font; 2000000 and 201 fall back to 8
                   // while 200 is kept, so 200 is the largest size accepted.
                   PutLayoutValue(b, kCellLayoutBytes + 104, 2000000);        // the other texts
                   PutLayoutValue(b, kCellLayoutBytes + 112 + 104, 201);      // item 0
                   PutLayoutValue(b, kCellLayoutBytes + 2 * 112 + 104, 200);  // item 1
                 },
                 [](const Settings& s, const GeneralParameters&) {
                   EXPECT_EQ(FirstLayout(s).OtherTextsFont.Size, 8);
                   EXPECT_EQ(FirstLayout(s).ItemFonts[0].Size, 8);
                   EXPECT_EQ(FirstLayout(s).ItemFonts[1].Size, 200);
                 }},
        ReadCase{"HoursOutside",
                 [](std::string& b) {
                   // Offsets 224 and 228 are FirstHour and LastHour; -3 is raised to 1 and 25
                   // lowered to 20.
                   PutLayoutValue(b, 224, -3);
                   PutLayoutValue(b, 228, 25);
                 },
                 [](const Settings& s, const GeneralParameters&) {
                   EXPECT_EQ(FirstLayout(s).FirstHour, 1);
                   EXPECT_EQ(FirstLayout(s).LastHour, 20);
                 }},
        ReadCase{"HoursReversed",
                 [](std::string& b) {
                   // Reversed hours are not swapped: LastHour is raised to FirstHour.
                   PutLayoutValue(b, 224, 9);
                   PutLayoutValue(b, 228, 3);
                 },
                 [](const Settings& s, const GeneralParameters&) {
                   EXPECT_EQ(FirstLayout(s).FirstHour, 9);
                   EXPECT_EQ(FirstLayout(s).LastHour, 9);
                 }},
        ReadCase{"TextsWithoutTerminator",
                 [](std::string& b) {
                   // A field without a terminator loses its last byte: 21 bytes give 20
                   // characters, 5 give 4, and hour row 0's ten start-time characters give 9.
                   b.replace(kDayNamesAt, 21, std::string(21, 'A'));
                   b.replace(kLayoutAt + 12, 5, "ABCDE");
                   b.replace(kHourTableAt + 26, 10, "0123456789");
                 },
                 [](const Settings& s, const GeneralParameters&) {
                   EXPECT_EQ(std::string(s.DayNames[0]), std::string(20, 'A'));
                   EXPECT_EQ(std::string(FirstLayout(s).ItemCodes[0]), "ABCD");
                   EXPECT_EQ(std::string(s.HourTable[0].StartTime), "012345678");
                 }},
        ReadCase{"BackupNameWithFolder",
                 [](std::string& b) { PutText(b, kBackupNameAt, 256, "../COPIA"); },
                 [](const Settings& s, const GeneralParameters&) {
                   // A backup name that names a folder falls back to RESPALDO, as an empty one
                   // does.
                   EXPECT_EQ(s.BackupName, "RESPALDO");
                 }},
        ReadCase{"BackupNameEmpty", [](std::string& b) { PutText(b, kBackupNameAt, 256, ""); },
                 [](const Settings& s, const GeneralParameters&) {
                   EXPECT_EQ(s.BackupName, "RESPALDO");
                 }},
        ReadCase{
            "TemplateWithFolder", [](std::string& b) { PutText(b, kTemplateAt, 41, "a\\b"); },
            [](const Settings& s, const GeneralParameters&) { EXPECT_EQ(s.CurrentTemplate, ""); }},
        ReadCase{"LanguageWithoutFile",
                 [](std::string& b) { PutText(b, kLanguageAt, 41, "Klingon"); },
                 [](const Settings& s, const GeneralParameters&) {
                   // No Klingon.IDI exists in the program folder, so the default Castellano is
                   // used.
                   EXPECT_EQ(s.CurrentLanguage, "Castellano");
                 }},
        ReadCase{"LanguageFileInOtherCase",
                 [](std::string& b) { PutText(b, kLanguageAt, 41, "CATALA"); },
                 [](const Settings& s, const GeneralParameters&) {
                   // The stored name is upper case, yet Catala.IDI is found, and the stored
                   // spelling is kept.
                   EXPECT_EQ(s.CurrentLanguage, "CATALA");
                 }},
        ReadCase{
            "IntervalBelowOne", [](std::string& b) { PutInterval(b, 0.5); },
            [](const Settings& s, const GeneralParameters&) { EXPECT_EQ(s.BackupInterval, 1.0); }},
        ReadCase{
            "IntervalNotANumber", [](std::string& b) { PutInterval(b, std::nan("")); },
            [](const Settings& s, const GeneralParameters&) { EXPECT_EQ(s.BackupInterval, 1.0); }},
        ReadCase{"IntervalHigh", [](std::string& b) { PutInterval(b, 250000); },
                 [](const Settings& s, const GeneralParameters&) {
                   // The interval is kept between 1 and 100000, and NaN also ends at 1.
                   EXPECT_EQ(s.BackupInterval, 100000.0);
                 }},
        ReadCase{"ParametersOutside",
                 [](std::string& b) {
                   Put(b, kParametersAt, 0, 2);
                   Put(b, kParametersAt + 2, 65535, 2);
                   Put(b, kParametersAt + 4, 300, 2);
                 },
                 [](const Settings&, const GeneralParameters& p) {
                   // Zero days rise to 1; 65535 hours and a first cut of 300 both come down to 20.
                   EXPECT_EQ(p.DaysPerWeek, 1);
                   EXPECT_EQ(p.HoursPerDay, 20);
                   EXPECT_EQ(p.Cuts[0], 20);
                 }},
        ReadCase{"WeightAbove100", [](std::string& b) { Put(b, kWindowValuesAt + 10, 1000, 2); },
                 [](const Settings& s, const GeneralParameters&) {
                   // Offset +10 is the first score weight, Gaps; 1000 is capped at 100.
                   EXPECT_EQ(s.WeightsInUse.Gaps, 100);
                 }},
        ReadCase{"PanelSizesOutsideTheWindow",
                 [](std::string& b) {
                   Put(b, kWindowValuesAt, 0, 2);
                   Put(b, kWindowValuesAt + 2, 900, 2);
                 },
                 [](const Settings& s, const GeneralParameters&) {
                   // With the fixture's 900-pixel window height, the stored 900 comes back as 450,
                   // half of it, for both panel heights, and the zero width as 500.
                   EXPECT_EQ(s.InfoPanelWidth, 500);
                   EXPECT_EQ(s.SolutionPanelHeight, 450);
                   EXPECT_EQ(s.SolutionPanelRestoreHeight, 450);
                 }},
        ReadCase{"FontWithoutFaceOrSize",
                 [](std::string& b) {
                   PutText(b, kGridFontAt + 4, 100, "");
                   Put(b, kGridFontAt + 104, 0, 4);
                 },
                 [](const Settings& s, const GeneralParameters&) {
                   // An empty face becomes Arial and a zero size 8, while the colour stays as
                   // stored.
                   EXPECT_EQ(s.GridFont.Name, "Arial");
                   EXPECT_EQ(s.GridFont.Size, 8);
                   EXPECT_EQ(s.GridFont.Colour, 0x123456);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A cut path would name another file, so one that does not fit stays out of the file; the
// settings in memory keep it whole.
TEST_F(ConfigFileTest, NameLongerThanItsFieldIsStoredEmpty) {
  Reset();
  // 80 characters fill the 81-byte field and leave one byte for the terminator, so one more does
  // not fit; likewise 259 characters fit a 260-byte recent-file slot.
  const std::string fits80 = "/" + std::string(79, 'f');
  const std::string long259 = "/" + std::string(258, 'p');
  settings.LastDataFolder = fits80 + "x";
  settings.RecentFiles = {long259 + "x", long259, "/home/Дима/a.dat"};
  // 100 characters leave the 100-byte font name field no terminator byte, so it is stored empty,
  // while 40 fit the 41-byte template field.
  settings.GridFont.Name = std::string(100, 'F');
  settings.CurrentTemplate = std::string(40, 't');
  const Settings inMemory = settings;
  Save(SettingsMode::Program);
  EXPECT_TRUE(settings == inMemory);

  const std::string bytes = FileBytes(SettingsMode::Program);
  EXPECT_EQ(TextAt(bytes, kLastDataFolderAt, 81), "");
  EXPECT_EQ(TextAt(bytes, kRecentFilesAt + 4 * 260, 260), "");  // too long
  EXPECT_EQ(TextAt(bytes, kRecentFilesAt + 3 * 260, 260), long259);
  EXPECT_EQ(TextAt(bytes, kRecentFilesAt + 2 * 260, 260), "");  // no Windows-1252 form
  EXPECT_EQ(TextAt(bytes, kGridFontAt + 4, 100), "");
  EXPECT_EQ(TextAt(bytes, kTemplateAt, 41), std::string(40, 't'));

  settings.LastDataFolder = fits80;
  Save(SettingsMode::Program);
  Reset();
  ASSERT_TRUE(LoadSettings(SettingsMode::Program, where, settings, parameters, flags));
  EXPECT_EQ(settings.LastDataFolder, fits80);
  // Empty slots are dropped on load, so only the 259-character path comes back; the newest name
  // was stored empty.
  EXPECT_EQ(settings.RecentFiles, std::vector<std::string>{long259});
}

TEST_F(ConfigFileTest, SaveWithoutAPlaceToWriteFails) {
  Reset();
  where.CurrentDataPath.clear();
  const FileResult nowhere =
      SaveSettings(SettingsMode::DataFile, where, settings, parameters, flags);
  ASSERT_FALSE(nowhere);
  // An empty data path and a path into a missing folder both fail with ENOENT.
  EXPECT_EQ(nowhere.Failure().ErrorNumber, ENOENT);

  where.CurrentDataPath = (dir / "missing" / "School.dat").string();
  const FileResult missing =
      SaveSettings(SettingsMode::DataFile, where, settings, parameters, flags);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.Failure().ErrorNumber, ENOENT);
}

TEST_F(ConfigFileTest, DataFileWithTheSettingsExtensionIsNeverOverwritten) {
  Reset();
  where.CurrentDataPath = dir.Write("horario.Cfg", "the school's data").string();
  // The data-mode settings path swaps the data file's extension for .CFG and lookups ignore letter
  // case, so here it would be the data file itself; save and load both refuse it and leave its
  // content alone.
  EXPECT_FALSE(SaveSettings(SettingsMode::DataFile, where, settings, parameters, flags));
  EXPECT_FALSE(LoadSettings(SettingsMode::DataFile, where, settings, parameters, flags));
  EXPECT_EQ(ReadWholeFile(where.CurrentDataPath), "the school's data");
}

// The stored order of the layouts is the order of CellLayoutView.
TEST(DefaultLayouts, EachViewShowsItsOwnItems) {
  struct ViewDefaults {
    CellLayoutView view;
    std::vector<std::string> shown;  // codes of the used slots
    int32_t firstRight;
    int32_t lineWidth;
  };
  // OneRoom and AllRooms show a third item and get the wider 136 line width.
  const ViewDefaults cases[] = {
      {CellLayoutView::OneGroup, {"As4", "Pr4"}, 44, 92},
      {CellLayoutView::AllGroups, {"As4", "Pr4"}, 42, 92},
      {CellLayoutView::OneTeacher, {"As4", "Gr"}, 44, 92},
      {CellLayoutView::AllTeachers, {"As4", "Gr"}, 44, 92},
      {CellLayoutView::OneRoom, {"As4", "Pr4", "Gr"}, 44, 136},
      {CellLayoutView::AllRooms, {"As4", "Pr4", "Gr"}, 44, 136},
  };
  for (const ViewDefaults& expected : cases) {
    CellLayout layout;
    layout.CurrentSession = 17;
    layout.OtherTextsFont.Name = "Kept";
    // The hour count becomes LastHour, while CurrentSession and OtherTextsFont, set beforehand,
    // are left as they were.
    DefaultViewCellLayout(layout, expected.view, 9);
    std::vector<std::string> shown;
    // A code of fewer than two characters marks an unused slot.
    for (const auto& code : layout.ItemCodes)
      if (FieldText(code).size() >= 2) shown.emplace_back(FieldText(code));
    SCOPED_TRACE(static_cast<int>(expected.view));
    EXPECT_EQ(shown, expected.shown);
    EXPECT_EQ(layout.ItemRects[0].Right, expected.firstRight);
    EXPECT_EQ(layout.LineWidth, expected.lineWidth);
    EXPECT_EQ(layout.LastHour, 9);
    EXPECT_EQ(layout.CurrentSession, 17);
    EXPECT_EQ(layout.OtherTextsFont.Name, "Kept");
  }
}

}  // namespace
}  // namespace zuriplan
