/*
 * Builds the TAB-separated clipboard text of timetables. AppendSingleTimetables writes one block
 * per selected entity, with hours down and days across. AppendAllTimetables writes one group of
 * rows per entity, with every day's hours across. Both take their entities from SelectedEntities,
 * which filters the view's resources by number range, abbreviation list, current timetable and
 * department. Both write cells through AppendCellPart, which gives a session line through
 * FormatClipboardCell or a cell-text line, each ending in TAB. FormatClipboardCell pads each
 * layout item to its own fixed width.
 */
#include "solution/clipboard_text.h"

#include <algorithm>
#include <functional>

#include "model/availability_grid.h"
#include "model/cell_texts.h"
#include "model/effective_resources.h"
#include "model/ring_walk.h"
#include "model/text_helpers.h"
#include "platform/text/ascii_case.h"
#include "platform/text/fixed_field.h"
#include "printing/cell_item_text.h"

namespace zuriplan {
namespace {

constexpr char kTab = '\t';

bool HalfHours(const TimetableModel& model) { return model.Parameters.HalfHourMode != 0; }

bool JoinsGroups(const TimetableView& view) {
  return view.Kind() == ResourceKind::Teacher && view.Layout.JoinGroups != 0;
}

// Lines of the hour's first and second half-hour: with half hours the first takes the larger half
// of the layout's lines, else the hour takes them all and there is no second.
int LinesOf(const TimetableView& view, bool secondHalf) {
  // The line count is clamped to 1..kMaxCellLines. With 5 lines and half hours, the first
  // half-hour takes 3 and the second 2.
  const int lines = std::clamp(view.Layout.LineCount, 1, kMaxCellLines);
  if (!HalfHours(view.Model)) return secondHalf ? 0 : lines;
  return secondHalf ? lines / 2 : (lines + 1) / 2;
}

struct HourRange {
  int First;
  int Last;
};

// The first hour is at least 1 and the last at most the clamped HoursPerDay. When First ends above
// Last, no hour lines are written.
HourRange HoursShown(const TimetableView& view) {
  return {
      std::max(view.Layout.FirstHour, 1),
      std::min(view.Layout.LastHour, std::clamp(view.Model.Parameters.HoursPerDay, 0, kMaxHours))};
}

// Width on the clipboard of an item; Gru holds the joined letters of a teacher's ring.
int ItemWidth(CellItemKind kind, bool joined) {
  // Joined Gru widens to 10 to hold the ring's letters; unlisted kinds take 4.
  switch (kind) {
    case CellItemKind::Pref:
    case CellItemKind::Tur:
      return 1;
    case CellItemKind::Hora:
    case CellItemKind::Niv:
      return 5;
    case CellItemKind::Dura:
      return 6;
    case CellItemKind::As8:
      return 8;
    case CellItemKind::As40:
    case CellItemKind::Pr40:
    case CellItemKind::Dep:
    case CellItemKind::Au40:
      return 40;
    case CellItemKind::Gru:
      return joined ? 10 : 2;
    case CellItemKind::Edif:
      return 2;
    case CellItemKind::Cur:
    case CellItemKind::Con:
    case CellItemKind::NAI:
      return 3;
    default:
      return 4;
  }
}

// Whether the record an item reads exists; an item without one writes nothing at all.
bool HasSource(const TimetableModel& model, const Session& session, CellItemKind kind,
               bool joined) {
  const auto real = [](int32_t index) { return IsReal(index, kResourceCapacity); };
  switch (kind) {
    case CellItemKind::As4:
    case CellItemKind::As8:
    case CellItemKind::As40:
      return IsReal(session.Subject, static_cast<int64_t>(model.SubjectNames.size()));
    case CellItemKind::Pr4:
    case CellItemKind::Pr40:
    case CellItemKind::Dep:
      return real(EffectiveTeacher(session));
    case CellItemKind::Gru:
      // A joined Gru always has a source, even when the session has no group.
      return joined || real(EffectiveGroup(session));
    case CellItemKind::Gr:
    case CellItemKind::Tur:
    case CellItemKind::Niv:
    case CellItemKind::Cur:
      return real(EffectiveGroup(session));
    case CellItemKind::Au4:
    case CellItemKind::Au40:
      return real(EffectiveRoom(session));
    default:
      return true;
  }
}

bool FirstLineOnly(CellItemKind kind) {
  return kind == CellItemKind::Pref || kind == CellItemKind::Hora || kind == CellItemKind::Dura;
}

// The (line + 1)-th member of the ring, from session, whose resource of the view's kind is entity.
int MemberForLine(const TimetableView& view, int session, int entity, int line) {
  int found = -1;
  int counted = 0;
  ForEachRingMember(view.Model, session, [&](int member) {
    if (EffectiveOfKind(view.Model.Sessions[member], view.Kind()) != entity) return true;
    if (counted++ == line) found = member;
    return found < 0;
  });
  return found;
}

// The cell part of a day: the session line, or the cell text's line on a free half-hour; each
// ends with TAB.
void AppendCellPart(const TimetableView& view, int entity, int day, int halfHour, int line,
                    std::string& out) {
  const TimetableModel& model = view.Model;
  // The day's first cell plus the half-hour index locates the cell in the entity's grid.
  const int cell = ShapeOf(model).FirstCell(day) + halfHour;
  const int session =
      IsReal(cell, kWeekCells) ? model.Resources(view.Kind()).Grids[entity][cell] : -1;
  if (session >= 0) {
    // When FormatClipboardCell writes nothing (-1 or -2), a bare TAB keeps the column in place.
    if (FormatClipboardCell(view, session, entity, day, halfHour, line, out) != 1) out += kTab;
    return;
  }
  const int text = FindCellTextAt(model, day, halfHour, view.Kind(), entity);
  // Lines past kCellTextLines, or a free cell with no text, leave the cell empty apart from its
  // TAB.
  if (text >= 0 && line < kCellTextLines) out += FieldText(model.CellTexts[text].Lines[line]);
  out += kTab;
}

// The line's closing TAB becomes its LF.
void EndLine(std::string& out) {
  // Only a trailing TAB is dropped, so a line that ends otherwise just gains its LF.
  if (!out.empty() && out.back() == kTab) out.pop_back();
  out += '\n';
}

void AppendTabsLine(std::string& out, std::string_view first, int days) {
  out += first;
  // At least one TAB is added and EndLine removes one. "VFIN" with 5 days becomes "VFIN" and 4
  // TABs, spanning 5 columns.
  out.append(static_cast<size_t>(std::max(days, 1)), kTab);
  EndLine(out);
}

std::string WrappedList(std::string list) {
  TrimRight(list);
  // Wrapping lets each abbreviation be found as ",X,". "A1,B2" becomes ",A1,B2,"; inner blanks are
  // kept, so entries compare exactly as typed.
  return list.empty() ? list : "," + list + ",";
}

// The slots of the view's kind the selection copies, in slot order, numbering every slot (all
// entities) or the used ones only (single).
std::vector<int> SelectedEntities(const TimetableView& view, const ClipboardSelection& selection,
                                  bool numberFreeSlots) {
  const TimetableModel& model = view.Model;
  const ResourceTable& table = model.Resources(view.Kind());
  const int count = std::min(table.Count, table.Capacity());
  const std::string list = WrappedList(selection.Abbrevs);
  std::string department = selection.Department;
  TrimRight(department);
  const bool teachers = view.Kind() == ResourceKind::Teacher;
  const std::string_view current = IsReal(view.ShownEntity, count)
                                       ? FieldText(table[view.ShownEntity].Abbrev)
                                       : std::string_view();
  std::vector<int> entities;
  int number = 0;
  for (int slot = 0; slot < count; ++slot) {
    const Resource& entity = table[slot];
    const bool used = entity.Id != kNone;
    // With slots used, free, used, the single copy numbers them 1 and 2, while the all-entity copy
    // numbers them 1 and 3.
    if (used || numberFreeSlots) ++number;
    if (!used) continue;
    const std::string_view abbrev = FieldText(entity.Abbrev);
    // The range applies only when both bounds are at least 1.
    if (selection.From >= 1 && selection.To >= 1 &&
        (number < selection.From || number > selection.To))
      continue;
    if (!list.empty() && list.find("," + std::string(abbrev) + ",") == std::string::npos) continue;
    if (selection.OnlyCurrent && abbrev != current) continue;
    if (teachers && !department.empty()) {
      std::string own(FieldText(entity.Department));
      TrimRight(own);
      // Departments compare without regard to case, after trailing blanks are trimmed on both
      // sides.
      if (!EqualsNoCase(own, department)) continue;
    }
    entities.push_back(slot);
  }
  return entities;
}

std::string_view HourText(const TimetableView& view, int hour) {
  // An hour reads the table entry of its first half-hour, so hour 3 reads entry 4.
  return FieldText(view.Options.HourTable[2 * (hour - 1)].Text);
}

std::string_view DayName(const TimetableView& view, int day) {
  // Days from kDayNameCount on get an empty name.
  return day < kDayNameCount ? FieldText(view.Options.DayNames[day]) : std::string_view();
}

// Calls line(halfHour, lineIndex) for the lines of one hour: its first half-hour's, then its
// second's.
void ForEachHourLine(const TimetableView& view, int hour,
                     const std::function<void(int, int)>& line) {
  // Hour 2 covers half-hours 2 and 3; a half with 0 lines is skipped.
  for (const bool second : {false, true})
    for (int l = 0; l < LinesOf(view, second); ++l) line(2 * (hour - 1) + (second ? 1 : 0), l);
}

}  // namespace

int FormatClipboardCell(const TimetableView& view, int session, int entity, int day, int halfHour,
                        int line, std::string& out) {
  const TimetableModel& model = view.Model;
  const bool joined = JoinsGroups(view);
  if ((joined && line >= 1) || !IsReal(session, SessionsInUse(model))) return -2;
  const int member = MemberForLine(view, session, entity, line);
  if (member < 0) return -1;

  const Session& written = model.Sessions[member];
  const CellTextContext context{model, view.Options.HourTable, view.Layout, view.Kind(),
                                CellMedium::Screen};
  const AvailabilityGrid noLetters = FreeGrid();
  // Line 0 asks the shared item texts for the half-hour's first line.
  const CellLine cellLine{member, entity, day, halfHour, 0, noLetters};
  const size_t start = out.size();
  for (int slot = 0; slot < kCellItemSlots; ++slot) {
    const std::string_view code = FieldText(view.Layout.ItemCodes[slot]);
    // Codes shorter than two bytes, or unknown ones, leave their slot unwritten.
    const std::optional<CellItemKind> kind = code.size() >= 2 ? CellItemKindOf(code) : std::nullopt;
    if (!kind || !HasSource(model, written, *kind, joined)) continue;
    if (FirstLineOnly(*kind) && line != 0) continue;
    std::string text;
    if (*kind == CellItemKind::Pref) {
      const int cell = ShapeOf(model).FirstCell(day) + halfHour;
      // Pref writes the entity's own availability code at the cell as a single character.
      if (IsReal(cell, kWeekCells)) text = model.Resources(view.Kind())[entity].Availability[cell];
    } else {
      text = CellItemText(context, *kind, cellLine);
    }
    // Each text is padded with spaces or cut to its item width, then followed by a separating
    // space.
    text.resize(static_cast<size_t>(ItemWidth(*kind, joined)), ' ');
    out += text;
    out += ' ';
  }
  // With no item written the cell is a lone TAB; otherwise the last separating space becomes the
  // TAB.
  if (out.size() == start)
    out += kTab;
  else
    out.back() = kTab;
  return 1;
}

namespace {

void AppendSingleTimetables(const TimetableView& view, const ClipboardSelection& selection,
                            std::string& out) {
  // Each block is made of an optional VINICIO, identifier and day heading line, then the hour
  // lines and an optional VFIN. One empty TAB line follows all the blocks.
  const int days = ShapeOf(view.Model).Days;
  const HourRange hours = HoursShown(view);
  const ResourceTable& table = view.Model.Resources(view.Kind());
  for (const int entity : SelectedEntities(view, selection, false)) {
    if (selection.Markers) AppendTabsLine(out, "VINICIO", days);
    if (selection.Identifier) AppendTabsLine(out, FieldText(table[entity].Abbrev), days);
    if (selection.DayHeadings) {
      out += kTab;
      for (int d = 0; d < days; ++d) (out += DayName(view, d)) += kTab;
      EndLine(out);
    }
    for (int hour = hours.First; hour <= hours.Last; ++hour)
      ForEachHourLine(view, hour, [&](int halfHour, int line) {
        if (selection.HourHeadings) {
          if (line == 0) out += HourText(view, hour);
          out += kTab;
        }
        for (int d = 0; d < days; ++d) AppendCellPart(view, entity, d, halfHour, line, out);
        EndLine(out);
      });
    if (selection.Markers) AppendTabsLine(out, "VFIN", days);
  }
  AppendTabsLine(out, "", days);
}

void AppendAllTimetables(const TimetableView& view, const ClipboardSelection& selection,
                         std::string& out) {
  const int days = ShapeOf(view.Model).Days;
  const HourRange hours = HoursShown(view);
  const ResourceTable& table = view.Model.Resources(view.Kind());
  if (selection.DayHeadings) {
    out += kTab;
    // Each day name is followed by one TAB per shown hour, so it sits above that day's first hour
    // column.
    for (int d = 0; d < days; ++d) {
      out += DayName(view, d);
      for (int hour = hours.First; hour <= hours.Last; ++hour) out += kTab;
    }
    EndLine(out);
  }
  if (selection.HourHeadings) {
    out += kTab;
    for (int d = 0; d < days; ++d)
      for (int hour = hours.First; hour <= hours.Last; ++hour)
        (out += HourText(view, hour)) += kTab;
    EndLine(out);
  }
  for (const int entity : SelectedEntities(view, selection, true)) {
    const Resource& resource = table[entity];
    // Teachers are labelled by name, other kinds by abbreviation; only an entity's first row
    // carries the label, and later rows open with an empty column.
    out += view.Kind() == ResourceKind::Teacher ? FieldText(resource.Name)
                                                : FieldText(resource.Abbrev);
    for (const bool second : {false, true})
      for (int line = 0; line < LinesOf(view, second); ++line) {
        out += kTab;
        for (int d = 0; d < days; ++d)
          for (int hour = hours.First; hour <= hours.Last; ++hour)
            AppendCellPart(view, entity, d, 2 * (hour - 1) + (second ? 1 : 0), line, out);
        // These rows keep their last cell's TAB before the LF.
        out += '\n';
      }
  }
}

// Only the current timetable asks for one shown.
std::optional<std::string> TimetablesText(const TimetableView& view,
                                          const ClipboardSelection& selection,
                                          void (*append)(const TimetableView&,
                                                         const ClipboardSelection&, std::string&)) {
  // Asking for only the current timetable while none is shown returns nothing, and no text is
  // built.
  if (selection.OnlyCurrent && view.ShownEntity < 0) return std::nullopt;
  std::string out;
  append(view, selection, out);
  return out;
}

}  // namespace

std::optional<std::string> SingleTimetablesText(const TimetableView& view,
                                                const ClipboardSelection& selection) {
  return TimetablesText(view, selection, AppendSingleTimetables);
}

std::optional<std::string> AllTimetablesText(const TimetableView& view,
                                             const ClipboardSelection& selection) {
  return TimetablesText(view, selection, AppendAllTimetables);
}

}  // namespace zuriplan
