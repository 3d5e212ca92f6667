/*
 * Drives the rearrangement dialogs of the solution frame through RearrangeDialogWindows. A
 * callback plays the user on the open dialog and returns its result code. The swap test checks the
 * day spin boxes and look-ups the dialog opens with, and the SwapRequest built from them. The
 * permutation test maps each button to its result. A third test runs the frame's own swap and edit
 * commands and checks that the search dialog of a look-up shows the label set in the main window's
 * texts. ExpectShownWhole is applied to the dialogs and pages shown whole.
 */
#include "solution/rearrange_forms.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "platform/ui/lookup_combo.h"
#include "solution/permutation.h"
#include "solution/swaps.h"
#include "tests/solution/solution_frame_fixture.h"
#include "tests/support/screenshot.h"

namespace zuriplan::testing {
namespace {

class RearrangeFormsTest : public SolutionFrameTest {
 protected:
  // The dialogs as the frame asks them; act plays the user and gives the result.
  RearrangeDialogWindows Dialogs(std::function<int(QDialog&)> act) {
    // The translating hook only counts its calls here, so a test can check that a dialog was
    // translated exactly once.
    return RearrangeDialogWindows(
        *dataMod, form->Model(), form->Texts(), form->WidgetTexts(), form.get(),
        [this](QWidget&) { ++translated; }, std::move(act));
  }
  int translated = 0;
};

TEST_F(RearrangeFormsTest, TheSwapDialogOpensOnTheEntityAndGivesTheBands) {
  const int teacher = 2;
  SwapRequest request;
  auto dialogs = Dialogs([&](QDialog& dialog) {
    auto& swap = dynamic_cast<TFormIntercambiar&>(dialog);
    EXPECT_EQ(swap.EdDia1->maximum(), form->Model().Parameters.DaysPerWeek);
    EXPECT_EQ(swap.EdDia2->maximum(), form->Model().Parameters.DaysPerWeek);
    EXPECT_EQ(swap.wwDBLookupComboDlgProfes->Text().toStdString(),
              Abbrev(ResourceKind::Teacher, teacher));
    EXPECT_EQ(swap.wwDBLookupComboDlgGrupos->Text(), "*");
    EXPECT_EQ(swap.wwDBLookupComboDlgAulas->Text(), "*");
    // The spin boxes count days from 1 and the request from 0: 2 and 4 arrive as Day1 1 and Day2
    // 3.
    swap.EdDia1->setValue(2);
    swap.EdDia2->setValue(4);
    ExpectShownWhole(swap, "FormIntercambiar");
    // The free-text page is shown for its screenshot, then the days-and-hours page is selected
    // again because BOKdh is that page's OK.
    swap.PageControl->setCurrentWidget(swap.TabTextoLibre);
    swap.wwDBLookupComboDlgNomAsg1->SetText(" MATEM ");
    ExpectShownWhole(swap, "FormIntercambiar_Profesores");
    swap.PageControl->setCurrentWidget(swap.TabDiasHoras);
    swap.BOKdh->click();
    return swap.result();
  });
  EXPECT_EQ(dialogs.AskSwap(ResourceKind::Teacher, teacher, request), kSwapBands);
  EXPECT_EQ(translated, 1);
  EXPECT_EQ(request.Day1, 1);
  EXPECT_EQ(request.Day2, 3);
  EXPECT_EQ(request.Hour1, -1) << "0 stands for the whole band";
  // The teacher look-up opened on teacher 2's abbreviation, so the pattern carries it while the
  // group and room stay "*".
  EXPECT_EQ(std::string(FieldText(request.TeacherPattern)), Abbrev(ResourceKind::Teacher, teacher));
  // The first 4 bytes of " MATEM " are " MAT", and trimming drops the leading space.
  EXPECT_EQ(std::string(FieldText(request.Subject1)), "MAT") << "the first 4 bytes, trimmed";
}

// Whether the search dialog that the first usable look-up of the modal dialog opens shows the
// label; both dialogs are closed again.
bool SearchDialogShows(const QString& label) {
  // The function runs from a zero-delay timer queued before the frame command, so the command's
  // modal dialog is the active one when it starts.
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (dialog == nullptr) return false;
  bool shown = false;
  for (LookupCombo* box : dialog->findChildren<LookupCombo*>()) {
    // Disabled look-ups and look-ups with a disabled search button are passed over; only the first
    // usable one is clicked, because of the break.
    if (!box->isEnabled() || !box->SearchButton()->isEnabled()) continue;
    // The search dialog's own event loop runs this queued call. It reads every label, then rejects
    // that dialog so the click returns.
    QTimer::singleShot(0, [&] {
      auto* search = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (search == nullptr || search == dialog) return;
      for (const QLabel* text : search->findChildren<QLabel*>())
        shown = shown || text->text() == label;
      search->reject();
    });
    box->SearchButton()->click();
    break;
  }
  // The outer dialog is rejected whether or not a search dialog opened, so the frame command that
  // opened it can return.
  dialog->reject();
  return shown;
}

// The program's own swap dialog and session editor, opened from the frame, search with the texts
// of the main window's language.
TEST_F(RearrangeFormsTest, TheFramesDialogsSearchInTheWindowsLanguage) {
  // The label is set in the window's texts before the frame commands run, and the search dialog
  // must show this exact text.
  form->WidgetTexts().SearchByLabel = "Search &by";
  TMarcoSoluc& frame = Frame(0);
  Show(frame, frame.TabProfe);
  frame.DrawGridProf->SetCurrent({1, 1});
  // Both commands open a modal dialog. The timer queued just before each call fires inside that
  // dialog, and `shown` is reset for each command.
  for (void (TMarcoSoluc::*command)() :
       {&TMarcoSoluc::MIntercambiarClick, &TMarcoSoluc::MEditarClick}) {
    bool shown = false;
    QTimer::singleShot(0, [&] { shown = SearchDialogShows("Search &by"); });
    (frame.*command)();
    EXPECT_TRUE(shown);
  }
}

TEST_F(RearrangeFormsTest, ThePermutationDialogsButtons) {
  const std::pair<const char*, int> buttons[] = {{"BMarcar", kPermuteMark},
                                                 {"BPermutar", kPermutePermute},
                                                 {"BLimpiar", kPermuteClear},
                                                 {"BCerrar", kPermuteClose}};
  for (const auto& [name, result] : buttons) {
    // The name is copied into the capture for the click and the streamed failure message. Only the
    // mark case takes the screenshot, since every case opens the same dialog.
    auto dialogs = Dialogs([&, name = name](QDialog& dialog) {
      if (result == kPermuteMark) ExpectShownWhole(dialog, "FormPermutar");
      dialog.findChild<QPushButton*>(name)->click();
      return dialog.result();
    });
    EXPECT_EQ(dialogs.AskPermutation(), result) << name;
  }
}

}  // namespace
}  // namespace zuriplan::testing
