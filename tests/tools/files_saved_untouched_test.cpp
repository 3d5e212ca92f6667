// The data files the tools and the suites ship, opened in the program, every tab of the
// data-entry frame shown and saved from the tool bar with nothing touched: the program writes
// the very bytes it read. Showing the tabs moves every table from the model into its work table
// and back, which rewrites any field a file holds otherwise than the program writes it (a line's
// empty type, say, reads back as the zero character); the files are written as the program
// writes them, so no field is excused and no byte may change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <string>
#include <vector>

#include "dataentry/data_entry_frame.h"
#include "model/data_file_format.h"
#include "platform/text/atomic_file.h"
#include "tests/support/pressing_program.h"
#include "tests/support/screenshot.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

// Where a byte of the file lies: in the header, or a section's record and the offset in it.
std::string Place(const std::string& bytes, std::size_t at) {
  const std::optional<ScannedHeader> scanned = ScanCurrentHeader(bytes);
  if (!scanned || at < scanned->SectionsStart) return "the header";
  std::size_t start = scanned->SectionsStart;
  for (int s = 0; s < kDataFileSectionCount; ++s) {
    const auto section = static_cast<DataFileSection>(s);
    const std::size_t size = SectionRecordBytes(section);
    const std::size_t length = SectionRecordCount(scanned->Header, section) * size;
    if (at < start + length)
      return "section " + std::to_string(s) + ", record " + std::to_string((at - start) / size) +
             ", offset " + std::to_string((at - start) % size);
    start += length;
  }
  return "beyond the sections";
}

std::string Bytes(const fs::path& path) { return ReadWholeFile(path).value_or(""); }

class FilesSavedUntouchedTest : public PressingProgramTest,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(FilesSavedUntouchedTest, ASaveOfWhatWasOnlyOpenedWritesTheSameBytes) {
  const fs::path shipped = fs::path(ZURIPLAN_SOURCE_DIR) / GetParam();
  const fs::path copy = folder.Path() / shipped.filename();
  fs::copy_file(shipped, copy);
  host.FileChoices.push_back(copy.string());
  form.FileOpen();
  auto* frame = form.findChild<TMarcoDatos*>("MarcoDatos");
  ASSERT_NE(frame, nullptr);
  form.resize(1280, 860);
  ShowAsOpened(form);
  QTabBar* tabs = frame->findChild<QTabWidget*>("PageControl")->tabBar();
  for (int tab = 0; tab < tabs->count(); ++tab) {
    if (!tabs->isTabVisible(tab)) continue;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    QApplication::processEvents();
    EXPECT_EQ(tabs->currentIndex(), tab);
  }
  const fs::file_time_type opened = fs::last_write_time(copy);
  QTest::mouseClick(form.findChild<QToolButton*>("SpeedButton3"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_NE(fs::last_write_time(copy), opened) << "Salvar datos wrote nothing";

  const std::string before = Bytes(shipped);
  const std::string after = Bytes(copy);
  ASSERT_EQ(after.size(), before.size());
  std::vector<std::string> changed;
  for (std::size_t at = 0; at < before.size(); ++at)
    if (before[at] != after[at]) changed.push_back(Place(before, at));
  EXPECT_TRUE(changed.empty()) << changed.size() << " bytes changed, the first in "
                               << (changed.empty() ? "" : changed.front());
}

INSTANTIATE_TEST_SUITE_P(Shipped, FilesSavedUntouchedTest,
                         ::testing::Values("data/EJEMPLO.DAT",
                                           "tests/desktop/fixtures/RESUELTO.DAT",
                                           "tests/desktop/fixtures/DOSHORAS.DAT"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return fs::path(info.param).stem().string();
                         });

}  // namespace
}  // namespace zuriplan::testing
