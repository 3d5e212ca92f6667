/*
 * Checks the timetable print commands and the two print dialogs. The commands get a callback that
 * fills in and clicks the selection dialog, and a RunningPreview that records each previewed
 * report as a page model. The tests then read what was printed and what the dialog stored back
 * into the layout options. SetUp copies the fixture's layout into both the one-teacher and the
 * all-teachers views. The remaining tests build the dialogs directly to check which widgets show,
 * the orientation pictures, the page-setup result and screenshots.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "model/placement.h"
#include "platform/report/report_run.h"
#include "printing/conf_imp_form.h"
#include "printing/paper_choice.h"
#include "printing/selec_imprimir_form.h"
#include "printing/timetable_print_commands.h"
#include "tests/printing/timetable_print_fixture.h"
#include "tests/support/screenshot.h"

namespace zuriplan::testing {
namespace {

// Runs each report it is asked to preview into a page model, as the preview would draw it.
class RunningPreview : public ReportPreview {
 public:
  // Every preview call is recorded, even an empty one. It reports success only when the run
  // produced at least one page.
  bool Preview(Report& report) override {
    Runs.push_back(RunReport(report));
    return !Runs.back().Pages.empty();
  }
  std::vector<PageModel> Runs;
};

class PrintDialogsTest : public TimetablePrintFixture {
 protected:
  void SetUp() override {
    TimetablePrintFixture::SetUp();
    // Both views start from the same known layout, so each test knows what the dialog is given.
    options.Layout(CellLayoutView::OneTeacher) = layout;
    options.Layout(CellLayoutView::AllTeachers) = layout;
  }

  // The commands, answering the selection dialog with answer.
  TimetablePrintCommands Commands(std::function<int(QDialog&)> answer) {
    // The answer callback handles the selection dialog, and the next callback does nothing.
    // Previews go to the recording preview.
    return TimetablePrintCommands({nullptr, model, options, messages, dataMod, host,
                                   std::move(answer), [](QDialog&) {}, preview, measure});
  }

  RunningPreview preview;
};

// The draft and lines boxes are changed before Cancel. The layout must still equal its copy taken
// beforehand, and nothing must be previewed.
TEST_F(PrintDialogsTest, CancelChangesNothingAndPreviewsNothing) {
  CellLayout& shown = options.Layout(CellLayoutView::OneTeacher);
  const CellLayout before = shown;
  auto commands = Commands([](QDialog& dialog) {
    auto& selection = static_cast<TFormSelecImprimir&>(dialog);
    selection.CBBorrador->setChecked(true);
    selection.CBLineas->setChecked(false);
    selection.BCancelar->click();
    return dialog.result();
  });
  commands.PrintSingleTimetables(SolutionView::Teacher, "");
  EXPECT_EQ(shown, before);
  EXPECT_TRUE(preview.Runs.empty());
}

// A draft in colour prints its text in black, and every rectangle drawn without a pen is filled
// white. The layout still records InColour = 1, and Draft becomes 1 from the dialog.
TEST_F(PrintDialogsTest, DraftInColourPrintsWhiteAndBlackAndKeepsTheColourFlag) {
  Placed(1, Cell(0, 1));
  CellLayout& shown = options.Layout(CellLayoutView::OneTeacher);
  shown.InColour = 1;
  shown.Draft = 0;
  auto commands = Commands([](QDialog& dialog) {
    auto& selection = static_cast<TFormSelecImprimir&>(dialog);
    selection.CBBorrador->setChecked(true);
    selection.CBColor->setChecked(true);
    // Limits the print to the timetable whose abbreviation is T1.
    selection.EdAbrevHorarios->setText("T1");
    selection.BOK->click();
    return dialog.result();
  });
  commands.PrintSingleTimetables(SolutionView::Teacher, "");
  ASSERT_EQ(preview.Runs.size(), 1u);
  const PageModel& pages = preview.Runs[0];
  const std::optional<PageText> subject = FindText(pages, "S1");
  ASSERT_TRUE(subject);
  EXPECT_EQ(subject->Font.Colour, kReportBlack);
  for (const PageItem& item : pages.Pages[0].Items)
    if (const auto* band = std::get_if<PageRectangle>(&item);
        band && band->Pen.Style == PenStyle::None) {
      EXPECT_EQ(band->Brush.Colour, kReportWhite);
    }
  EXPECT_EQ(shown.InColour, 1);
  EXPECT_EQ(shown.Draft, 1);
}

TEST_F(PrintDialogsTest, TheAllTeachersPrintTakesTheFrameEntityList) {
  auto commands = Commands([](QDialog& dialog) {
    static_cast<TFormSelecImprimir&>(dialog).BOK->click();
    return dialog.result();
  });
  // Only the listed entities print. Teacher 3 appears five times, and Teacher 0, who is not in the
  // list, never appears.
  commands.PrintAllTimetables(SolutionView::AllTeachers, {3, 1});
  ASSERT_EQ(preview.Runs.size(), 1u);
  EXPECT_EQ(CountText(preview.Runs[0], " Teacher 3"), 5);
  EXPECT_EQ(CountText(preview.Runs[0], " Teacher 0"), 0);
}

// The department field shows only on teacher pages. The four single-print boxes show only on pages
// of one timetable.
TEST_F(PrintDialogsTest, WhatEachPageShows) {
  CellLayout shown;
  const struct {
    const char* Page;
    bool Department, SingleBoxes;
    const char* Caption;
  } cases[] = {{"TabProfe", true, true, "Selección de profesores"},
               {"TabGrupo", false, true, "Selección de grupos"},
               {"TabAula", false, true, "Selección de horarios de aulas"},
               {"TabProfes", true, false, "Selección de horarios de profesores"},
               {"TabGrupos", false, false, "Selección de horarios de grupos"}};
  for (const auto& c : cases) {
    TFormSelecImprimir dialog(shown);
    dialog.FormCreate(c.Page, {"Lengua", "Historia"});
    EXPECT_EQ(dialog.windowTitle(), QString(c.Caption));
    EXPECT_EQ(dialog.EdDepart->isVisibleTo(&dialog), c.Department) << c.Page;
    EXPECT_EQ(dialog.LDepart->isVisibleTo(&dialog), c.Department) << c.Page;
    for (QWidget* box :
         {static_cast<QWidget*>(dialog.CBComentarios), static_cast<QWidget*>(dialog.CBListaProf),
          static_cast<QWidget*>(dialog.CBHorActual), static_cast<QWidget*>(dialog.CBUnoSolo)})
      EXPECT_EQ(box->isVisibleTo(&dialog), c.SingleBoxes) << c.Page;
    if (c.Department) {
      // The department box offers the two names passed in and starts with nothing chosen.
      EXPECT_EQ(dialog.EdDepart->count(), 2);
      EXPECT_TRUE(dialog.EdDepart->currentText().isEmpty());
    }
  }
}

// Starting from item 0, the second picture picks orientation item 1 and the first picture picks
// item 0 again.
TEST_F(PrintDialogsTest, APictureClickPicksItsOrientation) {
  CellLayout shown;
  TFormSelecImprimir dialog(shown);
  dialog.FormCreate("TabProfe", {});
  dialog.RGOrienta->SetItemIndex(0);
  dialog.findChild<QToolButton*>("fcImageBtn2")->click();
  EXPECT_EQ(dialog.Entries().OrientationItem, 1);
  dialog.findChild<QToolButton*>("fcImageBtn1")->click();
  EXPECT_EQ(dialog.Entries().OrientationItem, 0);
}

// Cancel gives Tag 0, yet the page keeps the landscape A3 picked before it. Pressing OK at once on
// a new dialog gives 1 and sets the page to portrait.
TEST_F(PrintDialogsTest, ConfImpCancelledGivesTagZeroWithThePageSet) {
  PageSetup page;
  const int tag = AskListPageSetup(
      nullptr, page, [](QDialog&) {},
      [](QDialog& dialog) {
        auto& conf = static_cast<TFormConfImp&>(dialog);
        conf.RGOrienta->SetItemIndex(1);
        conf.RGPapel->SetItemIndex(1);
        conf.BitBtn1->click();
        return dialog.result();
      });
  EXPECT_EQ(tag, 0);
  EXPECT_EQ(page.Orientation, PageOrientation::Landscape);
  EXPECT_EQ(page.PaperSize, kPaperA3);
  EXPECT_EQ(AskListPageSetup(
                nullptr, page, [](QDialog&) {},
                [](QDialog& dialog) {
                  static_cast<TFormConfImp&>(dialog).BOK->click();
                  return dialog.result();
                }),
            1);
  EXPECT_EQ(page.Orientation, PageOrientation::Portrait);
}

// Both dialogs are shown with their radio groups set, so the screenshots compare a fixed state.
TEST_F(PrintDialogsTest, TheSelectionDialogShownWhole) {
  CellLayout& shown = options.Layout(CellLayoutView::OneTeacher);
  TFormSelecImprimir dialog(shown);
  dialog.FormCreate("TabProfe", {"Lengua"});
  dialog.RGOrienta->SetItemIndex(0);
  dialog.RGPapel->SetItemIndex(0);
  ExpectShownWhole(dialog, "FormSelecImprimir");
  TFormConfImp conf;
  conf.RGOrienta->SetItemIndex(1);
  conf.RGPapel->SetItemIndex(0);
  ExpectShownWhole(conf, "FormConfImp");
}

}  // namespace
}  // namespace zuriplan::testing
