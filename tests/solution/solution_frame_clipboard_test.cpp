/*
 * Checks the solution frame's copy-to-clipboard command through the system clipboard. Script
 * builds a ClipboardSelectionDialogs whose callback ticks the current-timetable and day-heading
 * boxes and then clicks OK or Cancel according to `ok`, and plugs it into the frame's editing
 * windows. Each test first shows a page, then calls Script, and only then runs the command by
 * name. The first test compares the copy with the text builder's own output; the second checks the
 * layout of a copy from the group page.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

#include "solution/clipboard_text.h"
#include "tests/solution/solution_frame_fixture.h"

namespace zuriplan::testing {
namespace {

class SolutionFrameClipboardTest : public SolutionFrameTest {
 protected:
  // The frame asks through a dialog that checks "only current" and answers OK or Cancel.
  void Script(TMarcoSoluc& frame) {
    // The dialog object lives in the fixture rather than in Script, because the frame receives
    // only the raw pointer from `dialogs.get()` and uses it later when the command runs.
    dialogs = std::make_unique<ClipboardSelectionDialogs>(
        &frame, [](QWidget&) {},
        [this](QDialog& dialog) {
          auto& form = static_cast<TFormSelecClip&>(dialog);
          form.CBHorActual->setChecked(true);
          form.CBDias->setChecked(true);
          (ok ? form.BOK : form.BCancelar)->click();
          return form.result();
        });
    frame.EditingWindows().Clipboard = dialogs.get();
  }
  static std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

  bool ok = true;
  std::unique_ptr<ClipboardSelectionDialogs> dialogs;
};

// The copy is the builder's text decoded from Windows-1252, here with an accented day name.
TEST_F(SolutionFrameClipboardTest, OkCopiesTheShownTimetableCancelLeavesTheClipboard) {
  TMarcoSoluc& frame = Frame(0);
  Show(frame, frame.TabProfe);
  Script(frame);
  Settings& options = form->ProgramSettings();
  SetFieldText(options.DayNames[2], "Mi\xE9rcoles");
  // The copy must end with an empty row of DaysPerWeek - 1 separators. For a five-day week that
  // row is "\t\t\t\t\n".
  const std::string closing = std::string(form->Model().Parameters.DaysPerWeek - 1, '\t') + "\n";

  form->RunWindowCommand(WindowCommandNamed("SpeedButtonCopiaClip"));
  const std::string copied = Clipboard();
  EXPECT_EQ(copied.rfind("VINICIO\t", 0), 0u) << copied;
  EXPECT_EQ(copied.find("VINICIO", 1), std::string::npos);  // only the shown timetable
  EXPECT_NE(copied.find("\nVFIN\t"), std::string::npos);
  EXPECT_EQ(copied.substr(copied.size() - closing.size()), closing);
  EXPECT_EQ(copied.find('\r'), std::string::npos);
  EXPECT_NE(copied.find("\tMi\u00e9rcoles\t"), std::string::npos) << copied;
  ClipboardSelection selection;
  selection.OnlyCurrent = selection.DayHeadings = true;
  const TimetableView view{form->Model(),
                           options,
                           options.Layout(CellLayoutView::OneTeacher),
                           SolutionView::Teacher,
                           frame.ShownEntity(),
                           frame.Entities()};
  // The whole copy must equal the builder's output for the same view and selection. `.value()`
  // expects the builder to produce text for the teacher page.
  EXPECT_EQ(copied, Cp1252ToUtf8(SingleTimetablesText(view, selection).value()));

  // A known marker is put on the clipboard so the test can show that Cancel writes nothing over
  // it.
  QGuiApplication::clipboard()->setText("kept");
  ok = false;
  form->RunWindowCommand(WindowCommandNamed("SpeedButtonCopiaClip"));
  EXPECT_EQ(Clipboard(), "kept");
}

TEST_F(SolutionFrameClipboardTest, AllEntityPageCopiesItsLabelledRows) {
  TMarcoSoluc& frame = Frame(0);
  Show(frame, frame.TabGrupos);
  Script(frame);
  form->RunWindowCommand(WindowCommandNamed("SpeedButtonCopiaClip"));
  const std::string copied = Clipboard();
  ASSERT_FALSE(copied.empty());
  // The group page copies its labelled rows without the teacher timetable's VINICIO marker.
  EXPECT_EQ(copied.find("VINICIO"), std::string::npos);
  EXPECT_NE(copied.back(), '\t');
  EXPECT_EQ(copied.back(), '\n');
}

}  // namespace
}  // namespace zuriplan::testing
