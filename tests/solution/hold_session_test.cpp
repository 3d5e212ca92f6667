/*
 * Tests for HoldSession and HoldCellText, which copy a session or a free text into the model's
 * held item and its edit buffer, then describe it on status slot 2 and in the session info panel.
 * Each test sets up the model through TimetableFixture, calls the hold function through an
 * EditingContext that ties together the model, options, messages, scripted host and a recording
 * panel, and then reads back the buffer fields, the status text and the panel text. Buffer fields
 * hold CP1252 bytes, so they are converted to UTF-8 before being compared with literals such as
 * "½" and "í".
 */
#include "solution/hold_session.h"

#include <gtest/gtest.h>

#include "platform/host/scripted_host.h"
#include "platform/text/cp1252.h"
#include "platform/text/ini_file.h"
#include "tests/solution/timetable_fixture.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

// Keeps only the last edited-session text, and every other panel call does nothing. The starting
// value "unset" lets a test tell a call that set "" apart from no call at all.
class RecordingInfoPanel : public SessionInfoPanel {
 public:
  void ShowPanel() override {}
  void HidePanel() override {}
  void ShowSelection(ResourceKind) override {}
  void SetHoursText(const std::string&) override {}
  void SetEditedSessionText(const std::string& text) override { EditedSession = text; }
  std::string EditedSession = "unset";
};

class HoldSessionTest : public TimetableFixture {
 protected:
  std::string Status() const {
    // Returns the last text written to status slot 2, or "" when nothing was written, so a test
    // never reads past an empty list.
    return host.StatusTexts[2].empty() ? "" : host.StatusTexts[2].back();
  }
  std::string Field(const char* field) const { return Cp1252ToUtf8(FieldText(field, 10)); }

  ScriptedHost host;
  Messages texts;
  RecordingInfoPanel panel;
  // Declared after the members it binds, so that model, options, texts, host and panel already
  // exist when the context takes them.
  EditingContext context{model, options, texts, host, &panel};
};

TEST_F(HoldSessionTest, APlacedSessionWithOverridesAndAHalfHour) {
  model.Parameters.HalfHourMode = 1;
  // With HalfHourMode on, a block of three half-hour units shows its duration as "1½".
  const int s = AddBlock(1, 1, 1, 1, 3);  // three half-hour units: "1½"
  // Every unit of the block records the whole block's length, not only the first unit.
  for (int unit = 0; unit < 3; ++unit) model.Sessions[s + unit].BlockUnits = 3;
  // Cell(2, 3, 1) is day 2, hour 3, second half. It is shown 1-based by day and with the half
  // added to the hour: "Día: 3, Hora: 3.5".
  ASSERT_EQ(PlaceRing(model, s, Cell(2, 3, 1)), 0);
  Session& session = model.Sessions[s];
  session.OverrideTeacher = 4;
  session.OverrideRoom = 5;
  model.Sessions[s].Kind = 'G';
  // A held text is set beforehand so the test can see that holding a session drops it.
  model.Held.HeldCellTextCopy.CellPosition = 7;

  HoldSession(context, s);

  const HeldItem& held = model.Held;
  EXPECT_EQ(held.HeldSession, s);
  EXPECT_EQ(held.WorkingSession, s);
  EXPECT_EQ(held.HeldPosition, Cell(2, 3, 1));
  EXPECT_EQ(held.HeldCellTextCopy.CellPosition, -1) << "holding a session drops a held text";
  EXPECT_EQ(Field(held.Buffer.Subject), "S1");
  EXPECT_EQ(Field(held.Buffer.Teacher), "T1") << "the declared teacher, not the override";
  EXPECT_EQ(Field(held.Buffer.Duration), "1½");
  EXPECT_EQ(Cp1252ToUtf8(FieldText(held.Buffer.DayHour)), "Día: 3, Hora: 3.5");
  // Overrides appear in parentheses after the declared teacher and room, as in T1(T4) and R1(R5).
  EXPECT_EQ(Status(),
            "Asig: S1  Grup: G1  Prof: T1(T4)  Aula: R1(R5)  Ses: 1½  Tipo: G (Día: 3, Hora: 3.5)");
  EXPECT_EQ(panel.EditedSession, "S1 G1 T1(T4) R1(R5)  1½  G  \nDía: 3, Hora: 3.5");
}

TEST_F(HoldSessionTest, AnUnplacedSessionOfAnOpenTeacherAndARoomList) {
  // With the teacher left open, the teacher shown comes from ChosenTeacher. With a room pattern
  // "R*", RoomPattern is filled and Room is left empty.
  const int s = AddSession(2, 2, kOpen, kOpen);
  model.Sessions[s].ChosenTeacher = 6;
  model.Sessions[s].BlockUnits = 1;
  SetFieldText(model.Assignments[2].RoomAbbrev, "R*");

  HoldSession(context, s);

  const EditBuffer& buffer = model.Held.Buffer;
  EXPECT_EQ(Field(buffer.Teacher), "T6") << "the list teacher";
  EXPECT_EQ(Field(buffer.TeacherListMark), "*");
  EXPECT_EQ(Field(buffer.Room), "");
  EXPECT_EQ(Field(buffer.RoomPattern), "R*");
  EXPECT_EQ(Field(buffer.Duration), "1");
  EXPECT_EQ(model.Held.HeldPosition, -1);
  EXPECT_EQ(Status(), "Asig: S2  Grup: G2  Prof: T6  Aula:   Ses: 1  Tipo:  (Sin colocar)");
}

TEST_F(HoldSessionTest, AFreeIndexEmptiesTheTextsAndKeepsTheWorkingSession) {
  const int s = Placed(1, Cell(0, 1));
  HoldSession(context, s);
  // A slot with no subject acts like an index outside the table: -1, the free slot and 5000 all
  // empty the texts, and the working session set by the earlier hold stays.
  const int freeSlot = AddSession(kNone, 0, 0, 0);
  for (int index : {-1, freeSlot, 5000}) {
    SCOPED_TRACE(index);
    HoldSession(context, index);
    EXPECT_EQ(model.Held.WorkingSession, s);
    EXPECT_EQ(model.Held.HeldSession, -1);
    EXPECT_EQ(model.Held.HeldPosition, -1);
    EXPECT_EQ(Field(model.Held.Buffer.Subject), "");
    EXPECT_EQ(FieldText(model.Held.Buffer.DayHour), "");
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(panel.EditedSession, "");
  }
}

TEST_F(HoldSessionTest, HoldingATextClearsTheWorkingSession) {
  HoldSession(context, Placed(1, Cell(0, 1)));
  CellText& text = model.CellTexts[4];
  text.CellPosition = static_cast<int16_t>(Cell(1, 2));
  text.OwnerGroup = 3;
  // With no owning teacher, "Prof:" is left empty in the status line and the panel text skips it.
  text.OwnerTeacher = kNone;
  text.OwnerRoom = 2;
  SetFieldText(text.Lines[0], "Guardia");

  HoldCellText(context, 4);

  EXPECT_EQ(model.Held.WorkingSession, -1);
  EXPECT_EQ(model.Held.HeldCellText, 4);
  EXPECT_EQ(FieldText(model.Held.HeldCellTextCopy.Lines[0]), "Guardia");
  EXPECT_EQ(model.Held.HeldPosition, Cell(1, 2));
  EXPECT_EQ(Status(), "Grup: G3  Prof:   Aula: R2  Texto: Guardia  (Día: 2, Hora: 2.0)");
  EXPECT_EQ(panel.EditedSession, "G3  R2 Guardia \nDía: 2, Hora: 2.0");

  // An index with no text clears the held position and the status line.
  HoldCellText(context, 3000);
  EXPECT_EQ(model.Held.HeldPosition, -1);
  EXPECT_EQ(Status(), "");
}

TEST_F(HoldSessionTest, ATranslatedLabelIsShownAsTextAndCutToItsField) {
  TempDir folder;
  // The translated labels replace "Día" and "Asig" and are used literally: "%s" and "%d" stay as
  // written and are not used as formats.
  const IniFile language = IniFile::Load(folder.Write(
      "Test.IDI", "[Otros]\nSDia=Jour %s et un tres long mot pour le champ\nSAsig=%d\n"));
  texts.SetLanguageFile(&language);

  HoldSession(context, Placed(1, Cell(0, 1)));

  const std::string dayHour(FieldText(model.Held.Buffer.DayHour));
  // The long label is cut to the 39 characters that fit the DayHour field.
  EXPECT_EQ(dayHour, std::string("Jour %s et un tres long mot pour le cha"));
  EXPECT_EQ(Status().substr(0, 8), "%d: S1  ");
}

}  // namespace
}  // namespace zuriplan::testing
