/*
 * Fills settings, general parameters and flags with their defaults: headings and day names, the
 * half-hour row table, panel sizes from the window and screen, one cell layout per view, and the
 * backup settings. SetDefaultSettings resets the parameters first, because the cell layouts take
 * their last hour from parameters.HoursPerDay. Language and recent files are reset only in Program
 * mode.
 */
#include "model/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

constexpr const char* kDefaultHeadings[kHeadingCount] = {"HORARIO", "PROFESOR", "GRUPO", "AULA"};
constexpr const char* kDefaultDayNames[kDayNameCount] = {"LUNES",   "MARTES", "MIERCOLES", "JUEVES",
                                                         "VIERNES", "SABADO", "DOMINGO"};

void SetDefaultParameters(GeneralParameters& parameters) {
  // Values come from a default-constructed GeneralParameters, so only these fields and Cuts are
  // reset, and every other field of parameters keeps its value.
  const GeneralParameters defaults;
  parameters.DaysPerWeek = defaults.DaysPerWeek;
  parameters.HoursPerDay = defaults.HoursPerDay;
  parameters.TeacherMaxHours = defaults.TeacherMaxHours;
  parameters.TeacherMinHours = defaults.TeacherMinHours;
  parameters.Cuts = {};
}

}  // namespace

void DefaultCellLayout(CellLayout& layout, int32_t hoursPerDay) {
  layout.LineCount = 2;
  layout.LineHeight = 24;
  layout.LineWidth = 92;
  constexpr const char* kCodes[kCellItemSlots] = {"As4", "Pr4", "Gr", ".", ".",
                                                  ".",   ".",   ".",  ".", "."};
  for (int slot = 0; slot < kCellItemSlots; ++slot)
    SetFieldText(layout.ItemCodes[slot], kCodes[slot]);
  // The item rectangles start zeroed, and each view sets those of the items it keeps.
  layout.ItemRects = {};
  layout.FirstHour = 1;
  layout.LastHour = hoursPerDay;
  layout.DrawLines = 1;
  layout.Draft = 0;
  layout.InColour = 1;
  layout.SubjectList = 0;
  layout.Comments = 0;
  layout.OnePerSheet = 0;
  layout.JoinGroups = 0;
  layout.RepeatInEveryCell = 0;
  layout.CurrentLowerHalf = 0;
  layout.CurrentDay = 0;
  layout.CurrentSlot = 0;
}

void DefaultViewCellLayout(CellLayout& layout, CellLayoutView view, int32_t hoursPerDay) {
  DefaultCellLayout(layout, hoursPerDay);
  // Group views replace the group item (slot 2) with "." and teacher views the teacher item (slot
  // 1). Room views keep all three and widen the line to 136 to hold a third 40-wide rectangle.
  switch (view) {
    case CellLayoutView::OneGroup:
    case CellLayoutView::AllGroups:
      SetFieldText(layout.ItemCodes[2], ".");
      layout.ItemRects[0] = {4, 4, view == CellLayoutView::OneGroup ? 44 : 42, 20};
      layout.ItemRects[1] = {48, 4, 88, 20};
      break;
    case CellLayoutView::OneTeacher:
    case CellLayoutView::AllTeachers:
      SetFieldText(layout.ItemCodes[1], ".");
      layout.ItemRects[0] = {4, 4, 44, 20};
      layout.ItemRects[2] = {48, 4, 88, 20};
      break;
    case CellLayoutView::OneRoom:
    case CellLayoutView::AllRooms:
      layout.ItemRects[0] = {4, 4, 44, 20};
      layout.ItemRects[1] = {48, 4, 88, 20};
      layout.ItemRects[2] = {92, 4, 132, 20};
      layout.LineWidth = 136;
      break;
  }
}

void FitCellLayoutsToDay(Settings& settings, int32_t hoursPerDay) {
  for (CellLayout& layout : settings.CellLayouts) {
    layout.FirstHour = 1;
    layout.LastHour = hoursPerDay;
  }
}

HourRow DefaultHourRow(int r) {
  // Rows go by half hours: row r is hour r/2 + 1, and odd rows are its second half. For example,
  // row 3 is hour 2's second half, starting at "02:30" and lasting "30" minutes.
  const int hour = r / 2 + 1;
  const bool secondHalf = r % 2 == 1;
  HourRow row{};
  char text[kPrintedWordSize];
  std::snprintf(text, sizeof text, secondHalf ? "%d\xBD" : "%d", hour);
  SetFieldText(row.Label, text);
  SetFieldText(row.Text, text);
  std::snprintf(text, sizeof text, secondHalf ? "%02d:30" : "%02d:00", hour);
  SetFieldText(row.StartTime, text);
  SetFieldText(row.Minutes, secondHalf ? "30" : "60");
  return row;
}

// Windows 700 wide or narrower give width 0, never a negative one.
int32_t DefaultInfoPanelWidth(int32_t windowWidth) { return std::max(0, windowWidth - 700); }

void SetDefaultSettings(SettingsMode mode, const SettingsEnvironment& where, Settings& settings,
                        GeneralParameters& parameters, StateFlags& flags) {
  SetDefaultParameters(parameters);
  settings.LastDataFolder = where.StartFolder;
  for (int i = 0; i < kHeadingCount; ++i)
    SetFieldText(settings.TimetableHeadings[i], kDefaultHeadings[i]);
  for (int i = 0; i < kDayNameCount; ++i) SetFieldText(settings.DayNames[i], kDefaultDayNames[i]);
  for (int r = 0; r < kHourRows; ++r) settings.HourTable[r] = DefaultHourRow(r);
  flags.AutoReorganize = 1;
  settings.GridFont = FontSpec{};

  settings.InfoPanelWidth = DefaultInfoPanelWidth(where.WindowWidth);
  settings.SolutionPanelHeight = std::max<int32_t>(0, std::lround(where.ScreenHeight / 2.0));
  settings.SolutionPanelRestoreHeight = settings.SolutionPanelHeight;
  settings.TemplateSplitPositions = Settings{}.TemplateSplitPositions;
  settings.WeightsInUse = ScoreWeights{};

  // The layouts are indexed by view, so CellLayouts follows the order of the CellLayoutView
  // values.
  for (int view = 0; view < kCellLayoutCount; ++view)
    DefaultViewCellLayout(settings.CellLayouts[view], static_cast<CellLayoutView>(view),
                          parameters.HoursPerDay);

  settings.BackupName = kDefaultBackupName;
  settings.BackupInterval = 10;
  if (mode == SettingsMode::Program) {
    settings.CurrentLanguage = kDefaultLanguage;
    settings.RecentFiles.clear();
  }
}

}  // namespace zuriplan
