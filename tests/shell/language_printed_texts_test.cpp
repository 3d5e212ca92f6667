/*
 * Tests the printed-texts dialog and its helpers with a language file that holds some Otros words,
 * including one day name longer than its field. The owner's hour table starts from the default
 * rows. LoadPrintedTexts gathers headings, day names and hour rows, cutting each to its field.
 * ApplyPrintedTexts writes the words to the file and stores every text in the settings, or changes
 * neither when any text does not fit. The dialog applies only on OK, shows or hides half-hour rows
 * as asked, and stays open after a failed write.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableWidget>
#include <functional>

#include "platform/text/atomic_file.h"
#include "platform/text/fixed_field.h"
#include "shell/language_file_lines.h"
#include "shell/printed_texts_dialog.h"
#include "shell/printed_texts_dialog_fields.h"
#include "tests/shell/language_test_owner.h"
#include "tests/shell/language_test_printing.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLanguageFile =
    "[Otros]\r\n"
    "SHorario=Timetable\r\n"
    "SProfe=Teacher\r\n"
    "SLunes=Monday\r\n"
    "SMartes=A day name longer than twenty\r\n";

// A missing file reads as a marker, so a byte comparison fails instead of throwing.
std::string FileBytes(const fs::path& path) { return ReadWholeFile(path).value_or("<missing>"); }

class PrintedTextsTest : public ::testing::Test {
 protected:
  PrintedTextsTest() {
    // Every hour row starts from its default, so the loaded hour texts are known, for example 1,
    // 1, 01:00 and 60 for the first row.
    for (int r = 0; r < kHourRows; ++r) owner_.Values.HourTable[r] = DefaultHourRow(r);
  }

  fs::path File() const { return dir_ / "Castellano.IDI"; }

  testing::TempDir dir_;
  // Initialised after dir_ and before owner_, so the owner is made with the language file already
  // in place.
  fs::path written_ = dir_.Write("Castellano.IDI", kLanguageFile);
  testing::LanguageTestOwner owner_{dir_.Path()};
};

TEST_F(PrintedTextsTest, StartsFromTheLanguageFileAndTheHourTable) {
  SetFieldText(owner_.Values.HourTable[1].Text, "sixteen bytes...");
  const PrintedTexts texts = LoadPrintedTexts(owner_.Texts, owner_.Values);
  // The last two headings are not in the file, so they come out as built-in texts.
  EXPECT_EQ(texts.Headings, (std::array<std::string, 4>{"Timetable", "Teacher", "Grupo", "Aula"}));
  EXPECT_EQ(texts.DayNames[0], "Monday");
  EXPECT_EQ(texts.DayNames[1], "A day name longer th");  // cut to its 20 bytes
  EXPECT_EQ(texts.DayNames[6], "Domingo");
  EXPECT_EQ(texts.Hours[0], (HourTexts{"1", "1", "01:00", "60"}));
  EXPECT_EQ(texts.Hours[1].Text, "sixteen bytes..");  // cut to its 15 bytes
}

TEST_F(PrintedTextsTest, ApplyingWritesTheWordsAndStoresEveryText) {
  PrintedTexts texts = LoadPrintedTexts(owner_.Texts, owner_.Values);
  texts.Headings[3] = "Sala";
  texts.DayNames[2] = "Miércoles";
  // ½ is one Windows-1252 byte, so the label 3½ takes two bytes and fits a field that refuses the
  // four bytes of 1234.
  texts.Hours[5] = {"3½", "Tercera", "10:30", "45"};
  ASSERT_TRUE(ApplyPrintedTexts(texts, File(), owner_.Values));

  EXPECT_EQ(ReadLineValue(File(), "Otros", "SAula"), "Sala");
  EXPECT_EQ(ReadLineValue(File(), "Otros", "SMiercoles"), "Miércoles");
  // SHorario was not edited, so it keeps its text in the file.
  EXPECT_EQ(ReadLineValue(File(), "Otros", "SHorario"), "Timetable");
  EXPECT_EQ(FieldText(owner_.Values.TimetableHeadings[3]), "Sala");
  // The settings hold Windows-1252 bytes, hence \xE9 for é and \xBD for ½.
  EXPECT_EQ(FieldText(owner_.Values.DayNames[2]), "Mi\xE9rcoles");
  EXPECT_EQ(FieldText(owner_.Values.HourTable[5].Label), "3\xBD");
  EXPECT_EQ(FieldText(owner_.Values.HourTable[5].StartTime), "10:30");
  EXPECT_EQ(FieldText(owner_.Values.HourTable[5].Minutes), "45");
}

TEST_F(PrintedTextsTest, ATextWiderThanItsFieldRefusesEverything) {
  const Settings before = owner_.Values;
  const PrintedTexts loaded = LoadPrintedTexts(owner_.Texts, owner_.Values);
  const std::vector<std::function<void(PrintedTexts&)>> widen{
      [](PrintedTexts& t) { t.Headings[0] = std::string(21, 'x'); },
      [](PrintedTexts& t) { t.DayNames[6] = std::string(21, 'x'); },
      [](PrintedTexts& t) { t.Hours[39].Label = "1234"; },
      [](PrintedTexts& t) { t.Hours[0].Text = std::string(16, 'x'); },
      [](PrintedTexts& t) { t.Hours[0].StartTime = "08:000"; },
      [](PrintedTexts& t) { t.Hours[0].Minutes = "1000"; },
      [](PrintedTexts& t) { t.DayNames[0] = "dos\nlineas"; },
  };
  for (std::size_t i = 0; i < widen.size(); ++i) {
    PrintedTexts texts = loaded;
    // Each case also changes a valid heading, so a partial apply would show up in both the
    // settings and the file.
    texts.Headings[1] = "Changed";
    widen[i](texts);
    EXPECT_FALSE(ApplyPrintedTexts(texts, File(), owner_.Values)) << i;
    EXPECT_EQ(owner_.Values, before);
    EXPECT_EQ(FileBytes(File()), kLanguageFile);
  }
}

TEST_F(PrintedTextsTest, TheDialogShowsTheFirstHalfOfEachHourWithoutHalfHours) {
  // Made with false, each odd row is hidden, leaving the first half of each hour; made with true,
  // every row shows.
  TFormCambioIdioma wholeHours(owner_, false);
  auto* hours = wholeHours.findChild<QTableWidget*>("OvcTableHoras");
  ASSERT_NE(hours, nullptr);
  ASSERT_EQ(hours->rowCount(), kHourRows);
  for (int row = 0; row < kHourRows; ++row) EXPECT_EQ(hours->isRowHidden(row), row % 2 == 1) << row;

  TFormCambioIdioma halfHours(owner_, true);
  hours = halfHours.findChild<QTableWidget*>("OvcTableHoras");
  for (int row = 0; row < kHourRows; ++row) EXPECT_FALSE(hours->isRowHidden(row)) << row;
}

TEST_F(PrintedTextsTest, OnlyOkAppliesTheEdits) {
  const Settings before = owner_.Values;
  {
    TFormCambioIdioma dialog(owner_, true);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("EdProf")->text(), "Teacher");
    dialog.findChild<QLineEdit*>("EdAula")->setText("Sala");
    dialog.findChild<QTableWidget*>("OvcTableDias")->item(0, 1)->setText("Lundi");
    // Rejecting throws away the edits to the line edit and the days table, leaving the settings
    // and the file untouched.
    dialog.reject();
  }
  EXPECT_EQ(owner_.Values, before);
  EXPECT_EQ(FileBytes(File()), kLanguageFile);

  TFormCambioIdioma dialog(owner_, true);
  dialog.findChild<QLineEdit*>("EdAula")->setText("Sala");
  dialog.findChild<QTableWidget*>("OvcTableDias")->item(0, 1)->setText("Lundi");
  dialog.findChild<QTableWidget*>("OvcTableHoras")->item(2, 2)->setText("09:05");
  owner_.Calls.clear();
  dialog.BOKClick();

  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // OK reopens the language file once, and that reopen is the only call the owner logs.
  EXPECT_EQ(owner_.Calls, (std::vector<std::string>{"ReopenLanguageFile Castellano"}));
  EXPECT_EQ(FieldText(owner_.Values.TimetableHeadings[3]), "Sala");
  EXPECT_EQ(FieldText(owner_.Values.DayNames[0]), "Lundi");
  EXPECT_EQ(FieldText(owner_.Values.HourTable[2].StartTime), "09:05");
  // The reopened file now answers SLunes with the edited day name.
  EXPECT_EQ(owner_.Texts.LoadMessage("SLunes", "Lunes"), "Lundi");
}

TEST_F(PrintedTextsTest, AFailedWriteIsShownAndTheDialogStaysOpen) {
  TFormCambioIdioma dialog(owner_, true);
  dialog.findChild<QLineEdit*>("EdAula")->setText("Sala");
  fs::remove(File());
  fs::create_directory(File());
  const Settings before = owner_.Values;
  // The result is preset to Rejected, so the test would see an accept made despite the failed
  // write.
  dialog.setResult(QDialog::Rejected);
  dialog.BOKClick();
  EXPECT_EQ(owner_.UserHost.Messages.size(), 1u);
  EXPECT_EQ(owner_.Values, before);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(PrintedTextsTest, TheDialogShowsEveryControlWhole) {
  TFormCambioIdioma dialog(owner_, true);
  testing::ExpectShownWhole(dialog, "FormCambioIdioma");
}

}  // namespace
}  // namespace zuriplan
