/*
 * Fills the model's held item from a session or a cell text. The buffer's fixed fields get
 * abbreviations, duration, type and day-hour, and the same texts go into status slot 2 and the
 * information panel. Fields are stored in Windows-1252 and read back through Shown, so the status
 * and panel show texts as cut to the buffer widths. HoldSession clears the held cell text copy
 * first, and an invalid session empties the buffer. HoldCellText leaves the session fields alone
 * and replaces only the day-hour.
 */
#include "solution/hold_session.h"

#include "model/availability_grid.h"
#include "model/cell_texts.h"
#include "model/ring_walk.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/text/message_format.h"

namespace zuriplan {
namespace {

// The abbreviation of a resource as UTF-8; empty for an index that names none.
std::string Abbrev(const TimetableModel& model, ResourceKind kind, int32_t index) {
  const ResourceTable& table = model.Resources(kind);
  if (!IsReal(index, table.Capacity())) return {};
  return Cp1252ToUtf8(FieldText(table[index].Abbrev));
}

std::string Override(const TimetableModel& model, ResourceKind kind, int32_t index) {
  const std::string abbrev = Abbrev(model, kind, index);
  // An empty abbreviation gets no parentheses, so "()" never appears.
  return abbrev.empty() ? abbrev : "(" + abbrev + ")";
}

// Stores a UTF-8 text into a buffer field, cut to its width in Windows-1252 bytes.
template <std::size_t N>
void Store(char (&field)[N], const std::string& utf8) {
  // The conversion comes before the cut, so the width counts Windows-1252 bytes, not UTF-8 ones.
  SetFieldText(field, Utf8ToCp1252(utf8));
}

template <std::size_t N>
std::string Shown(const char (&field)[N]) {
  return Cp1252ToUtf8(FieldText(field));
}

void ShowHeldTexts(EditingContext& context, const std::string& status, const std::string& panel) {
  context.UserHost.SetStatusText(2, status);
  // The status text is always set; the panel only while it exists.
  if (context.InfoPanel != nullptr) context.InfoPanel->SetEditedSessionText(panel);
}

void ClearHeldCopy(HeldItem& held) { ClearCellText(held.HeldCellTextCopy); }

void ForgetSession(EditingContext& context) {
  EditBuffer& buffer = context.Model.Held.Buffer;
  for (char* field :
       {buffer.Subject, buffer.Teacher, buffer.Group, buffer.Room, buffer.Duration, buffer.Type})
    SetFieldText(field, sizeof buffer.Subject, "");
  SetFieldText(buffer.DayHour, "");
  // Clears the position and both shown texts along with the fields.
  context.Model.Held.HeldPosition = -1;
  ShowHeldTexts(context, {}, {});
}

}  // namespace

std::string DayHourText(const TimetableModel& model, const Messages& texts, int cell) {
  const int cellsPerDay = ShapeOf(model).CellsPerDay;
  // A negative cell or a zero cells-per-day gives "Sin colocar", and the division below never sees
  // zero.
  if (cell < 0 || cellsPerDay == 0) return texts.LoadMessage("SSinColocar", "Sin colocar");
  // With 20 cells per day, cell 45 gives day 45 / 20 + 1 = 3 and hour (5 + 2) * 0.5 = 3.5, so
  // "Día: 3, Hora: 3.5".
  const FormatArg figures[] = {static_cast<long long>(cell / cellsPerDay + 1),
                               (cell % cellsPerDay + 2) * 0.5};
  return texts.LoadMessage("SDia", "Día") +
         FormatPrintf(": %d, ", std::span<const FormatArg>(figures, 1)) +
         texts.LoadMessage("SHora", "Hora") +
         FormatPrintf(": %1.1f", std::span<const FormatArg>(figures + 1, 1));
}

std::string DurationText(int halfHours) {
  std::string text = std::to_string(halfHours / 2);
  // 5 half hours give "2" plus kHalfSign; 4 give "2".
  if (halfHours % 2 != 0) text += kHalfSign;
  return text;
}

void HoldSession(EditingContext& context, int s) {
  TimetableModel& model = context.Model;
  HeldItem& held = model.Held;
  ClearHeldCopy(held);
  // A session without an assignment is treated like an invalid index: the held session becomes -1
  // and the buffer is emptied.
  if (!IsReal(s, SessionsInUse(model)) || model.Sessions[s].Assignment == kNone) {
    held.HeldSession = -1;
    ForgetSession(context);
    return;
  }
  const Session& session = model.Sessions[s];
  held.HeldSession = s;
  held.WorkingSession = s;
  held.HeldPosition = session.StartCell;

  EditBuffer& buffer = held.Buffer;
  const std::string subject =
      IsReal(session.Subject, static_cast<int64_t>(model.SubjectNames.size()))
          ? Cp1252ToUtf8(FieldText(model.SubjectNames[session.Subject].Abbrev))
          : std::string();
  std::string teacher = Abbrev(model, ResourceKind::Teacher, session.Teacher);
  // Falls back to the chosen teacher when Teacher names none; the room below works the same way.
  if (teacher.empty()) teacher = Abbrev(model, ResourceKind::Teacher, session.ChosenTeacher);
  std::string room = Abbrev(model, ResourceKind::Room, session.Room);
  if (room.empty()) room = Abbrev(model, ResourceKind::Room, session.ChosenRoom);
  // The assignment line is looked up only for a real index; it feeds the room pattern.
  const Assignment* line = IsReal(session.Assignment, kAssignmentCapacity)
                               ? model.AssignmentAt(session.Assignment)
                               : nullptr;
  Store(buffer.Subject, subject);
  Store(buffer.Teacher, teacher);
  Store(buffer.Group, Abbrev(model, ResourceKind::Group, session.Group));
  Store(buffer.Room, room);
  Store(buffer.TeacherListMark, session.Teacher == kOpen ? "*" : "");
  Store(buffer.RoomPattern, session.Room == kOpen && line != nullptr
                                ? Cp1252ToUtf8(FieldText(line->RoomAbbrev))
                                : std::string());
  // BlockUnits times Step is taken as half hours: 3 units at step 1 show as "1" plus the half
  // sign.
  SetFieldText(buffer.Duration, DurationText(session.BlockUnits * model.Parameters.Step()));
  // A Kind of 0 leaves the type empty; any other value is stored as one character.
  SetFieldText(buffer.Type, session.Kind == 0 ? std::string() : std::string(1, session.Kind));
  Store(buffer.DayHour, DayHourText(context.Model, context.Texts, session.StartCell));

  // With no subject both texts are cleared, though the other buffer fields stay filled.
  if (buffer.Subject[0] == 0) {
    ShowHeldTexts(context, {}, {});
    return;
  }
  const Messages& texts = context.Texts;
  const std::string groupOverride = Override(model, ResourceKind::Group, session.OverrideGroup);
  const std::string teacherOverride =
      Override(model, ResourceKind::Teacher, session.OverrideTeacher);
  const std::string roomOverride = Override(model, ResourceKind::Room, session.OverrideRoom);
  // Each override follows its abbreviation in parentheses, for example a group "1A" overridden by
  // "1B" shows "1A(1B)".
  const std::string status =
      texts.LoadMessage("SAsig", "Asig") + ": " + Shown(buffer.Subject) + "  " +
      texts.LoadMessage("SGrup", "Grup") + ": " + Shown(buffer.Group) + groupOverride + "  " +
      texts.LoadMessage("SProf", "Prof") + ": " + Shown(buffer.Teacher) + teacherOverride + "  " +
      texts.LoadMessage("SAula", "Aula") + ": " + Shown(buffer.Room) + roomOverride + "  " +
      texts.LoadMessage("SSes", "Ses") + ": " + Shown(buffer.Duration) + "  " +
      texts.LoadMessage("STipo", "Tipo") + ": " + Shown(buffer.Type) + " (" +
      Shown(buffer.DayHour) + ")";
  // The panel puts the fields on one line and the day-hour on a second.
  const std::string panel = Shown(buffer.Subject) + " " + Shown(buffer.Group) + groupOverride +
                            " " + Shown(buffer.Teacher) + teacherOverride + " " +
                            Shown(buffer.Room) + roomOverride + "  " + Shown(buffer.Duration) +
                            "  " + Shown(buffer.Type) + "  \n" + Shown(buffer.DayHour);
  ShowHeldTexts(context, status, panel);
}

void HoldCellText(EditingContext& context, int t) {
  TimetableModel& model = context.Model;
  HeldItem& held = model.Held;
  const CellText* text = IsReal(t, kCellTextCapacity) ? model.CellTextAt(t) : nullptr;
  if (text == nullptr) {
    // HeldCellText and the held copy stay as they were; only the position and day-hour are
    // cleared.
    held.HeldPosition = -1;
    SetFieldText(held.Buffer.DayHour, "");
    ShowHeldTexts(context, {}, {});
    return;
  }
  // WorkingSession -1 marks the working item as a cell text, not a session.
  held.WorkingSession = -1;
  held.HeldCellText = t;
  held.HeldCellTextCopy = *text;
  held.HeldPosition = text->CellPosition;
  Store(held.Buffer.DayHour, DayHourText(context.Model, context.Texts, text->CellPosition));

  const Messages& texts = context.Texts;
  const std::string group = Abbrev(model, ResourceKind::Group, text->OwnerGroup);
  const std::string teacher = Abbrev(model, ResourceKind::Teacher, text->OwnerTeacher);
  const std::string room = Abbrev(model, ResourceKind::Room, text->OwnerRoom);
  // Only the text's first line is shown.
  const std::string firstLine = Cp1252ToUtf8(FieldText(text->Lines[0]));
  const std::string dayHour = Shown(held.Buffer.DayHour);
  const std::string status = texts.LoadMessage("SGrup", "Grup") + ": " + group + "  " +
                             texts.LoadMessage("SProf", "Prof") + ": " + teacher + "  " +
                             texts.LoadMessage("SAula", "Aula") + ": " + room + "  " +
                             texts.LoadMessage("STexto", "Texto") + ": " + firstLine + "  (" +
                             dayHour + ")";
  // The panel shows the owners and the first line, with the day-hour on a second line.
  const std::string panel = group + " " + teacher + " " + room + " " + firstLine + " \n" + dayHour;
  ShowHeldTexts(context, status, panel);
}

}  // namespace zuriplan
