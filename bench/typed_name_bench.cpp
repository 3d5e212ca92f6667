// Typing a teacher's name on the teachers tab of the sample school, its lines repeated or cut to
// 380, 2000 and 6000 (the capacity): what each key costs, and what leaving the edit costs, when
// the name is set and the lines and teacher assignments that name the teacher are rewritten.
// Prints the best and the median key of the name, and the best and median leave of several
// rounds; goal: a key well under a frame (16 ms), whatever the size of the school.
#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/sized_lines.h"
#include "database/check_data.h"
#include "database/data_module.h"
#include "database/recreate_work_tables.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/idle_data_entry_window.h"
#include "generation/headless_school.h"
#include "platform/host/scripted_host.h"
#include "platform/ui/dialog_texts.h"
#include "platform/ui/field_widgets.h"

namespace fs = std::filesystem;
using namespace zuriplan;

namespace {

constexpr int kRounds = 5;
constexpr char kName[] = "Zzprueba Lopez";

double Seconds(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SendKey(QWidget& widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &release);
}

FieldEdit& EditOf(QWidget& frame, const char* field) {
  for (FieldEdit* edit : frame.findChild<QWidget*>("TabProfes")->findChildren<FieldEdit*>())
    if (edit->Binding().Field() == field) return *edit;
  throw std::runtime_error(std::string("no edit of ") + field);
}

void Measure(const fs::path& folder, int lineCount) {
  fs::create_directories(folder / "school");
  HeadlessSchool school(folder / "school");
  const fs::path copy = folder / "EJEMPLO.DAT";
  fs::copy_file(fs::path(ZURIPLAN_DATA_DIR) / "EJEMPLO.DAT", copy);
  if (!school.Load(copy.string())) throw std::runtime_error("cannot read the sample school");
  SizeLines(school.Model, lineCount);

  TDataMod dataMod(folder);
  ScriptedHost host;
  if (!RecreateWorkTables(dataMod, host, school.Texts)) throw std::runtime_error("cannot make the work tables");
  IdleDataEntryWindow window;
  DialogTexts texts;
  DataChecks checks(CheckContext{school.Model, dataMod, school.Texts}, host, window, school.Options);
  LineCommands lineCommands;
  QWidget top;
  auto* frame = new TMarcoDatos(DataEntryContext{school.Model, dataMod, host, school.Texts, checks, window, texts,
                                                 [](QDialog&) { return 0; }, school.Options, lineCommands},
                                0);
  (new QVBoxLayout(&top))->addWidget(frame);
  top.resize(1000, 700);
  top.show();
  top.activateWindow();  // the focus moves only within the active window
  frame->ChangePage(DataEntryPage::TabProfes);
  QApplication::processEvents();
  FieldEdit& name = EditOf(*frame, "NOMBRE");
  FieldEdit& abbrev = EditOf(*frame, "ABREV");

  std::vector<double> keys;
  std::vector<double> leaves;
  for (int round = 0; round < kRounds; ++round) {
    name.setFocus();
    name.selectAll();
    SendKey(name, Qt::Key_Delete, {});
    // Another name each round, so that every leave sets it.
    const QString typed = QString::fromLatin1(kName) + QString::number(round);
    for (const QChar character : typed) {
      const auto start = std::chrono::steady_clock::now();
      SendKey(name, 0, QString(character));
      keys.push_back(Seconds(start));
    }
    const auto start = std::chrono::steady_clock::now();
    abbrev.setFocus();
    QApplication::processEvents();
    leaves.push_back(Seconds(start));
    if (dataMod.TablaProf.FieldByName("NOMBRE").AsString() != typed.toStdString())
      throw std::runtime_error("leaving the edit did not set the name");
  }
  std::sort(keys.begin(), keys.end());
  std::sort(leaves.begin(), leaves.end());
  std::printf("lines=%d key: best %.3f ms, median %.3f ms; leaving the edit: best %.3f s, median %.3f s\n",
              dataMod.TablaAsig.RecordCount(), keys.front() * 1000, keys[keys.size() / 2] * 1000,
              leaves.front(), leaves[leaves.size() / 2]);
  frame->setParent(nullptr);
  delete frame;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const fs::path folder =
      fs::temp_directory_path() / ("zuriplan-typed-name-bench-" + std::to_string(std::random_device{}()));
  int result = 0;
  try {
    for (const int lines : {380, 2000, kAssignmentCapacity})
      Measure(folder / std::to_string(lines), lines);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_typed_name: %s\n", error.what());
    result = 1;
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return result;
}
