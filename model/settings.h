// The settings that outlive a session: cell layouts, fonts, printed texts, panel sizes, weights,
// names and recent files. The main window owns one Settings object and hands it by reference to
// whatever reads or changes it; the ConfigFile (config_file.h) stores it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/numbered_kinds.h"
#include "model/timetable_model.h"
#include "platform/report/font_spec.h"

namespace zuriplan {

// Which ConfigFile: the program's "ZURIPLAN.CFG" (with the recent files) or the one beside the
// current data file.
enum class SettingsMode { Program = 1, DataFile = 2 };

// What the defaults and the file names derive from; the main window fills it.
struct SettingsEnvironment {
  std::filesystem::path ProgramFolder;  // holds "ZURIPLAN.CFG" and the language files
  std::string CurrentDataPath;          // the data file whose own ConfigFile mode 2 uses
  std::string StartFolder;              // LastDataFolder before any data file was opened
  int32_t WindowWidth = 0;              // of the main window, pixels
  int32_t WindowHeight = 0;
  int32_t ScreenHeight = 0;
};

struct ItemRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  bool operator==(const ItemRect&) const = default;
};

inline constexpr int kCellItemSlots = 10;
inline constexpr int kCellItemCodeSize = 5;
inline constexpr int kMaxCellLines = 10;
// What the cell layout editor lets a layout hold: a line band of kMinLayoutBand to
// kMaxLayoutBand pixels a side, item rectangles within that square, fonts of 1 to
// kMaxLayoutFontSize points. A read value outside becomes the default.
inline constexpr int kMinLayoutBand = 5;
inline constexpr int kMaxLayoutBand = 1000;
inline constexpr int kMaxLayoutFontSize = 200;

// What one cell of a timetable view shows and how that view prints. Item slots whose code has
// fewer than 2 characters are unused. The view's resource table and the font objects of the
// stored record are no part of it: the view index tells the table, and the fonts are values.
struct CellLayout {
  int32_t LineCount = 2;  // lines per cell, 1..kMaxCellLines
  int32_t LineHeight = 24;
  int32_t LineWidth = 92;
  char ItemCodes[kCellItemSlots][kCellItemCodeSize] = {};
  std::array<ItemRect, kCellItemSlots> ItemRects{};
  int32_t FirstHour = 1;  // 1-based
  int32_t LastHour = 6;
  uint8_t DrawLines = 1;
  uint8_t Draft = 0;
  uint8_t InColour = 1;
  uint8_t SubjectList = 0;
  uint8_t Comments = 0;
  uint8_t OnePerSheet = 0;
  uint8_t JoinGroups = 0;
  uint8_t RepeatInEveryCell = 0;
  // Run-time state of the solution frame showing the view.
  int32_t CurrentLowerHalf = 0;
  int32_t CurrentEntity = 0;
  int32_t CurrentDay = 0;
  int32_t CurrentSlot = 0;
  int32_t CurrentSession = 0;
  std::array<FontSpec, kCellItemSlots> ItemFonts;
  FontSpec OtherTextsFont;

  bool operator==(const CellLayout&) const = default;
};

// One half-hour row of the day. Texts are Windows-1252 and zero-terminated.
struct HourRow {
  char Label[4] = {};
  char Text[21] = {};       // printed
  char StartTime[10] = {};  // "hh:mm"
  char Minutes[10] = {};    // read as an integer

  bool operator==(const HourRow&) const = default;
};

inline constexpr int kHourRows = 40;
inline constexpr int kDayNameCount = 7;
inline constexpr int kHeadingCount = 4;  // timetable, teacher, group, room
inline constexpr int kPrintedWordSize = 21;

// The five weights of a combination's score, 0..100 each, in their stored order.
struct ScoreWeights {
  int32_t Gaps = 50;         // "HUECOS"
  int32_t Prohibited = 20;   // "PROHIB"
  int32_t NotDesired = 10;   // "PREFER"
  int32_t Weighting = 5;     // "PONDER"
  int32_t Alternation = 50;  // "ALTER"

  bool operator==(const ScoreWeights&) const = default;
};

inline constexpr int kRecentFileCount = 5;
inline constexpr int kMaxBackupInterval = 100000;  // minutes
inline constexpr const char* kDefaultBackupName = "RESPALDO";
inline constexpr const char* kDefaultLanguage = "Castellano";

// Names and paths are UTF-8 and kept whole; the printed texts are Windows-1252 fields.
struct Settings {
  std::array<CellLayout, kCellLayoutCount> CellLayouts{};  // in CellLayoutView order
  std::string BackupName = kDefaultBackupName;             // a bare file name
  double BackupInterval = 10;                              // minutes, 1..kMaxBackupInterval
  std::string LastDataFolder;                              // without a closing separator
  char TimetableHeadings[kHeadingCount][kPrintedWordSize] = {};
  std::string CurrentLanguage = kDefaultLanguage;       // bare name of a language file
  std::string CurrentTemplate;                          // bare name of a course-template folder
  char DayNames[kDayNameCount][kPrintedWordSize] = {};  // Monday first
  std::array<HourRow, kHourRows> HourTable{};
  FontSpec GridFont;
  uint8_t SyncViews = 1;
  int32_t InfoPanelWidth = 0;
  int32_t SolutionPanelHeight = 0;
  int32_t SolutionPanelRestoreHeight = 0;  // not stored: the height PanelSol gets back
  std::array<int32_t, 2> TemplateSplitPositions{450, 540};
  ScoreWeights WeightsInUse;
  std::vector<std::string> RecentFiles;  // newest first, at most kRecentFileCount

  CellLayout& Layout(CellLayoutView view) { return CellLayouts[static_cast<int>(view)]; }
  const CellLayout& Layout(CellLayoutView view) const {
    return CellLayouts[static_cast<int>(view)];
  }

  bool operator==(const Settings&) const = default;
};

// The common defaults of a layout; its fonts, CurrentEntity and CurrentSession stay as they are.
void DefaultCellLayout(CellLayout& layout, int32_t hoursPerDay);

// DefaultCellLayout followed by what the view shows by default.
void DefaultViewCellLayout(CellLayout& layout, CellLayoutView view, int32_t hoursPerDay);

// Every layout shows and prints the whole day: FirstHour 1, LastHour hoursPerDay. A data set
// that brings no layouts of its own starts so, as the general parameters leave them.
void FitCellLayoutsToDay(Settings& settings, int32_t hoursPerDay);

// The default row r of the hour table: hour r / 2 + 1, its second half marked with "½".
HourRow DefaultHourRow(int r);

// The info panel's width beside the main window's fixed 700 pixels of data panel, at least 0.
int32_t DefaultInfoPanelWidth(int32_t windowWidth);

// Everything a ConfigFile read starts from. The layouts keep their fonts; the general parameters
// get their defaults; mode 1 also resets CurrentLanguage and the recent files.
void SetDefaultSettings(SettingsMode mode, const SettingsEnvironment& where, Settings& settings,
                        GeneralParameters& parameters, StateFlags& flags);

}  // namespace zuriplan
