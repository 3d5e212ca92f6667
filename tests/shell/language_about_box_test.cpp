/*
 * Checks the about box against a small language file. Translation sets the window title and the
 * centre label. A centre name shown afterwards replaces the label's translated text, while an
 * empty name leaves that text in place. OK closes the box as accepted, and every control is drawn
 * whole.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "shell/about_box.h"
#include "shell/translation.h"
#include "tests/shell/language_test_printing.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

class AboutBoxTest : public ::testing::Test {
 protected:
  QLabel* CentreLabel() { return about_.findChild<QLabel*>("OvcLabelNombre"); }

  // Members start in declaration order, so the folder exists before file_'s initialiser writes the
  // language file into it, and the dialog is made after both.
  testing::TempDir dir_;
  std::filesystem::path file_ =
      dir_.Write("Castellano.IDI",
                 "[Acercade]\r\nFormAcercade=About\r\nOvcLabelNombre=name of the school\r\n");
  TFormAcercade about_;
};

TEST_F(AboutBoxTest, TheCentreNameOutlivesTheTranslation) {
  TranslateForm(about_, file_);
  about_.ShowCentreName("IES Zurita");
  EXPECT_EQ(about_.windowTitle(), "About");
  EXPECT_EQ(CentreLabel()->text(), "IES Zurita");
}

TEST_F(AboutBoxTest, WithoutACentreNameTheLabelKeepsItsTranslatedText) {
  TranslateForm(about_, file_);
  about_.ShowCentreName("");
  EXPECT_EQ(CentreLabel()->text(), "name of the school");
}

TEST_F(AboutBoxTest, OkClosesTheBoxAsAccepted) {
  about_.BOKClick();
  EXPECT_EQ(about_.result(), QDialog::Accepted);
}

TEST_F(AboutBoxTest, ShowsEveryControlWhole) {
  about_.ShowCentreName("IES Zurita de Zaragoza");
  testing::ExpectShownWhole(about_, "FormAcercade");
}

}  // namespace
}  // namespace zuriplan
