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

#include "bench/sample_data_entry.h"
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
  SampleDataEntry sample(folder, lineCount);
  TDataMod& dataMod = sample.dataMod;
  QWidget top;
  auto* frame = new TMarcoDatos(sample.Context(), 0);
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
  std::printf(
      "lines=%d key: best %.3f ms, median %.3f ms; leaving the edit: best %.3f s, median %.3f s\n",
      dataMod.TablaAsig.RecordCount(), keys.front() * 1000, keys[keys.size() / 2] * 1000,
      leaves.front(), leaves[leaves.size() / 2]);
  frame->setParent(nullptr);
  delete frame;
}

}  // namespace

int main(int argc, char** argv) {
  return RunDataEntryBench(argc, argv, "bench_typed_name", [](const fs::path& folder) {
    for (const int lines : {380, 2000, kAssignmentCapacity})
      Measure(folder / std::to_string(lines), lines);
  });
}
