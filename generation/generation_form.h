// The generation dialog "Generar": the search power, the conditions tree, the time limit per
// ring, advanced generation, the counters and clocks of the run, and the buttons that start,
// stop, skip and close. It drives the run it is given and keeps the user interface live while a
// search evaluates cells.
#pragma once

#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "generation/condition_tree.h"
#include "generation/generation_context.h"
#include "generation/generation_mode.h"
#include "generation/run_seams.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace zuriplan {

namespace dbf {
class Table;
}
class DataNavigator;
class FieldEdit;
class Host;
class Messages;
class TimetableModel;
struct DialogTexts;

// What the dialog reads and keeps besides the run; every reference must outlive the dialog.
struct GenerationDialogContext {
  GenerationMode Mode;
  TimetableModel& Model;                // MidHourStarts and HalfHourMode
  GenerationParameters& Parameters;     // kept from one run to the next
  ScoreWeights& WeightsInUse;           // follow the current weight set
  std::filesystem::path ProgramFolder;  // where the conditions-tree files lie
  Host& UserHost;
  const Messages& Texts;
  // The review of the combinations found: a row to apply, -1 none, -2 stop the run. Empty: none
  // is applied.
  std::function<int()> ChooseCombination;
  // The weight sets of advanced generation, the data module's "confgen.DBF"; null: none.
  dbf::Table* WeightSets;
  // Translates and shows a dialog of this one modally; empty: none is shown.
  std::function<int(QDialog&)> ShowModal;
  // The texts of the shared widgets (the navigator's hints and question).
  const DialogTexts& WidgetTexts;
  // Where the run's clocks read the time, in milliseconds; empty: the steady clock.
  std::function<int64_t()> Milliseconds = {};
};

// A clock that can stop and keeps its reading while stopped.
class RunClock {
 public:
  explicit RunClock(std::function<int64_t()> milliseconds) : now_(std::move(milliseconds)) {}
  void Start();
  void Stop();
  int64_t ElapsedMs() const;

 private:
  std::function<int64_t()> now_;
  std::optional<int64_t> started_;
  int64_t kept_ = 0;
};

class TFormGenerar : public QDialog, public RunDialog, public EvaluationPump {
  Q_OBJECT

 public:
  static constexpr int kTimerMs = 1000;

  // Shows the kept parameters; the dialog drives no run until Attach.
  explicit TFormGenerar(GenerationDialogContext context, QWidget* parent = nullptr);
  ~TFormGenerar() override;

  // The dialog drives run from now on and starts its timer and clocks (std::bad_alloc when the
  // run's search cannot be allocated). At most once.
  void Attach(GenerationRun& run);

  // Button, timer and tree handlers.
  void BGenerarClick();
  void BPararClick();
  void BSigSesClick();
  void BSalirClick();
  void Timer1Timer();
  void TreeCondicionesToggleCheckbox(QTreeWidgetItem* choice);
  void CBGenAvanzadaClick();
  void BConfGenAvClick();
  // The weights in use follow the weight set the table stands on.
  void DataSourceConfGenDataChange();
  // The tree of the mode shown, with the kept parameters checked in it.
  void LoadConditionsTree();

  // RunDialog.
  void ReadConditions(GenerationContext& run) override;
  void ShowCounters(const RunCounters& counters) override;
  void ShowMemory(int64_t figure) override;
  void ShowBanner(const std::string& text) override;
  void ShowButtons(RunButtons buttons) override;
  void ShowSearchLabels(const SearchLabels& labels) override;
  void ShowCombinationsFound(int32_t count) override;
  int ChooseCombination() override;
  void StartRingClock() override;
  void StopRingClock() override;
  double TotalClock() override;
  void Close() override;

  // EvaluationPump.
  void ShowMemoryAndPump(int32_t memoryCounter) override;

  void done(int result) override;

 private:
  void BuildComponents();
  void LayOutComponents();
  // Puts the search's letters level with the first five conditions of the tree.
  void PlaceSearchLabels();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FormCreate();
  void FormClose();
  void ShowTree(const ConditionTree& tree);
  QTreeWidgetItem* FindCondition(const char* key) const;
  // The position of the first checked choice of the condition; -1 when none or no condition.
  int CheckedChoice(const char* key) const;
  void ReadTree();
  void ShowParametersInTree();
  void ShowClocks();
  void OpenWeightSets();
  // Runs a run event that may walk the rings; a close asked for meanwhile waits for its end.
  void Drive(void (*event)(TFormGenerar&));

  GenerationRun* run_ = nullptr;
  GenerationDialogContext context_;
  GenerationContext* pumped_ = nullptr;  // the context that pumps through this dialog
  ConditionTree tree_;                   // what the tree control shows, as last loaded
  RunClock totalClock_;
  RunClock ringClock_;
  bool closed_ = false;              // the dialog let go of its run
  bool openedWeightSets_ = false;    // the dialog opened the table and closes it
  int driving_ = 0;                  // run events on the stack
  std::optional<int> pendingClose_;  // a close asked for during a walk

  // Components.
  QTreeWidget* TreeCondiciones = nullptr;
  QLabel* labPond = nullptr;
  QLabel* labAlter = nullptr;
  QLabel* labContig = nullptr;
  QLabel* labPrefer = nullptr;
  QLabel* labProhib = nullptr;
  QLabel* labPot = nullptr;
  QSlider* TrackBarPotencia = nullptr;
  QSpinBox* EdTiempoMaxSesion = nullptr;
  QCheckBox* CBGenAvanzada = nullptr;
  QPushButton* BConfGenAv = nullptr;
  FieldEdit* wwDBEditConfGen = nullptr;
  DataNavigator* wwDBNavigatorConfGen = nullptr;
  QLabel* LabelCombEncontradas = nullptr;
  QLabel* labCombEncontradas = nullptr;
  QLabel* labTotSes = nullptr;
  QLabel* labActSes = nullptr;
  QLabel* labSinColSes = nullptr;
  QLabel* labMemDisp = nullptr;
  QLabel* labTextoGen = nullptr;
  QLabel* OvcClockTotal = nullptr;
  QLabel* OvcClockSesion = nullptr;
  QPushButton* BGenerar = nullptr;
  QPushButton* BParar = nullptr;
  QPushButton* BSigSes = nullptr;
  QPushButton* BSalir = nullptr;
  QTimer* Timer1 = nullptr;
  QGridLayout* counters_ = nullptr;  // the counters and clocks with their captions
};

}  // namespace zuriplan
