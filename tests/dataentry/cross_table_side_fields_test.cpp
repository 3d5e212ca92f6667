// The side fields of "Pr/Gr/As" in the program's window on the sample, at the sizes of the
// screens the timetablers use: each field, when the column is scrolled to it, shows its whole text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <filesystem>

#include "dataentry/cross_table_page.h"
#include "dataentry/data_entry_frame.h"
#include "platform/ui/lookup_combo.h"
#include "tests/support/pressing_program.h"
#include "tests/support/screenshot.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

// The text a side field shows.
QString ShownText(const QWidget& field) {
  // A LookupCombo gives its own Text, and a QLineEdit its text. Any other field is taken to be a
  // QComboBox, and its current text is used.
  if (const auto* lookup = qobject_cast<const LookupCombo*>(&field)) return lookup->Text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(&field)) return edit->text();
  return qobject_cast<const QComboBox*>(&field)->currentText();
}

class CrossTableSideFieldsTest : public PressingProgramTest {};

TEST_F(CrossTableSideFieldsTest, EveryFieldShowsItsWholeTextOnTheScreensInUse) {
  // The run opens a copy in the test's folder, never the sample file in the source tree. The path
  // is queued as the answer to FileOpen's file choice.
  const std::filesystem::path sample = folder.Path() / "EJEMPLO.DAT";
  std::filesystem::copy_file(std::filesystem::path(ZURIPLAN_SOURCE_DIR) / "data" / "EJEMPLO.DAT",
                             sample);
  host.FileChoices.push_back(sample.string());
  form.FileOpen();
  auto* frame = form.findChild<TMarcoDatos*>("MarcoDatos");
  ASSERT_NE(frame, nullptr);
  // The cross-table view is switched on after the file is opened, and the language labels are
  // reapplied so the tab picks up that setting.
  form.Model().Parameters.CrossTableView = 1;  // "Usar Vista Pr/Gr/As"
  frame->ApplyLanguageLabels();
  form.resize(1600, 1000);
  ShowAsOpened(form);
  ClickAt(TabSpot(*frame->findChild<QTabWidget*>("PageControl"),
                  static_cast<int>(DataEntryPage::TabPGA)));
  TCrossTablePage& page = *frame->CrossTablePage();
  // Clicking cell (1, 1) fills the side fields from a real line, so each field has a non-empty
  // text to measure.
  ClickAt(TableGridSpot(*page.OvcTablePGA, TableCell{1, 1}));  // LEN1 teaches LEN in 1EA
  ASSERT_EQ(page.wwDBLookupComboDlgAsig2->Text().toStdString(), "LEN");

  QWidget* fields[] = {page.wwDBLookupComboDlgAsig2,
                       page.wwDBLookupComboDlgProf2,
                       page.wwDBLookupComboDlgGrup2,
                       page.wwDBLookupComboDlgAulas2,
                       page.EdNAlum,
                       page.EdNHoras,
                       page.EdSesion,
                       page.EdEdificio,
                       page.wwDBComboTipoHora2,
                       page.EdNCon,
                       page.EdNConFlex,
                       page.wwDBComboBoxNivelCon2,
                       page.EdSesicon};
  QWidget* tab = frame->findChild<QWidget*>("TabPGA");
  // Each field is checked at both sizes: tall enough for its size hint, wider than its shown text,
  // and fully inside what its user can see.
  for (const QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
    form.resize(size);
    QApplication::processEvents();
    for (QWidget* field : fields) {
      const std::string name = field->objectName().toStdString() + " at " +
                               std::to_string(size.width()) + "x" + std::to_string(size.height());
      EXPECT_GE(field->height(), field->sizeHint().height()) << name;
      EXPECT_GT(field->width(), field->fontMetrics().horizontalAdvance(ShownText(*field))) << name;
      // Where the field lies in a scrolling area, the area scrolled to it as its user scrolls.
      QScrollArea* scroll = nullptr;
      // The walk stops at the tab. A field with no scroll area between it and the tab must fit
      // within the tab itself.
      for (QWidget* up = field->parentWidget(); up != tab && scroll == nullptr;
           up = up->parentWidget())
        scroll = qobject_cast<QScrollArea*>(up);
      QWidget* area = tab;
      if (scroll != nullptr) {
        // Scrolling to the field's centre, with margins of half its width and half its height,
        // brings the whole field into the viewport when it fits there.
        const QPoint at =
            field->mapTo(scroll->widget(), QPoint(field->width() / 2, field->height() / 2));
        scroll->ensureVisible(at.x(), at.y(), field->width() / 2, field->height() / 2);
        QApplication::processEvents();
        area = scroll->viewport();
      }
      // The field's rectangle, mapped into the area that clips it, must lie wholly inside that
      // area.
      const QRect shown(field->mapTo(area, QPoint(0, 0)), field->size());
      EXPECT_TRUE(area->rect().contains(shown)) << name;
    }
  }
  SaveScreenshot(form, "cross_table_side_fields");
}

}  // namespace
}  // namespace zuriplan::testing
