/*
 * A Qt dialog that shows the generation conditions as a tree of radio choices, beside the power
 * slider, the time limit, the advanced weight set, the counters and two clocks, and lets the user
 * drive a GenerationRun. The constructor builds the widgets, and FormCreate fills them from the
 * stored parameters: the tree file is chosen by advanced mode, and ShowParametersInTree checks one
 * choice per condition. Attach ties the dialog to a run and starts the timer and the clocks.
 * Clicks and timer ticks that start a walk go through Drive, which counts nesting so that done()
 * waits until the outermost walk returns. ReadConditions turns the tree and controls back into
 * GenerationParameters, copies them into the run context and makes the dialog its pump; FormClose
 * clears that pump and detaches. While a walk runs, the run reports back through ShowCounters,
 * ShowBanner, ShowButtons, ShowSearchLabels and ShowMemoryAndPump.
 */
#include "generation/generation_form.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <array>
#include <chrono>
#include <cstring>
#include <utility>

#include "generation/condition_symbols.h"
#include "generation/generation_run.h"
#include "generation/weight_sets.h"
#include "generation/weight_sets_form.h"
#include "model/messages.h"
#include "model/timetable_model.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table.h"
#include "platform/host/host.h"
#include "platform/ui/button_row.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/field_widgets.h"
#include "platform/ui/named_component.h"

namespace zuriplan {
namespace {

// Item data roles: the condition key that FindCondition compares without regard to case, and the
// image index that the radio handler copies from a choice onto its condition.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
// TotalClock divides by this, so the run's total time is handed on as a fraction of a day.
constexpr double kMsPerDay = 86400000.0;
constexpr QSize kDialogSize(621, 535);
constexpr int kSearchLabelWidth = 16;  // one letter beside each condition
constexpr int kCancelResult = 2;       // "&Salir" closes as Cancel
constexpr int kHeavyRuleImage = 3;     // the images of "?", "P", "F", "A" follow
// Position i of this string is choice i of the heavy-subject condition in both directions:
// ShowParametersInTree finds the stored letter here, and ReadTree stores the letter at the checked
// index.
constexpr char kHeavyRules[] = "?PFA";

// An item keeps its image index and draws its symbol.
void ShowSymbol(QTreeWidgetItem& item, int image) {
  item.setData(0, kImageRole, image);
  item.setIcon(0, ConditionSymbol(image));
}

// The conditions as the tree names them, with the language-file key of their display text.
struct ConditionText {
  // Compared with the tree item's key, ignoring case.
  const char* Key;
  const char* TextKey;
  // The text handed to LoadMessage together with TextKey.
  const char* Builtin;
};
constexpr ConditionText kWeighting{"Ponderación", "SGenParPonder", "Ponderación"};
constexpr ConditionText kAlternation{"Alternancia", "SGenParAltern", "Alternancia"};
constexpr ConditionText kContiguity{"Contigüidad", "SGenParContig", "Contigüidad"};
constexpr ConditionText kPreferences{"Preferencias", "SGenParPrefer", "Preferencias"};
constexpr ConditionText kProhibitions{"Prohibiciones", "SGenParProhib", "Prohibiciones"};
constexpr ConditionText kShowChanges{"Mostrar Cambios", "SGenParMostrCamb", "Mostrar Cambios"};
constexpr ConditionText kHeavySubject{"Asig. con ponderación alta", "SGenParAsigPondeAlta",
                                      "Asig. con ponderación alta"};
constexpr ConditionText kMidHour{"Sesiones en mitad de una hora", "SGenParSesionMitadHora",
                                 "Sesiones en mitad de una hora"};
constexpr ConditionText kBuildingChange{"Cambio de edificio solo en cortes",
                                        "SGenParCambioEdifCortes",
                                        "Cambio de edificio solo en cortes"};
constexpr ConditionText kMinimumSessions{"Mínimo de sesiones por profesor", "SGenMinSesProf",
                                         "Mínimo de sesiones por profesor"};

struct ChoiceText {
  const char* Key;  // null: the file's text is kept
  const char* Builtin;
};
// For choices whose captions stay as the tree file has them: all three alternation choices and the
// first heavy-subject choice.
constexpr ChoiceText kKept{nullptr, nullptr};
constexpr ChoiceText kNo{"SNo", "No"};
constexpr ChoiceText kYes{"SSi", "Si"};
constexpr ChoiceText kMandatory{"SObl", "Obligatoria"};
// Captions of choices 0, 1 and 2; a condition with a TextCount of 2 uses only the first two.
constexpr std::array<ChoiceText, 3> kLevelTexts{kNo, kYes, kMandatory};
constexpr std::array<ChoiceText, 3> kKeptTexts{kKept, kKept, kKept};
constexpr std::array<ChoiceText, 4> kHeavyTexts{
    kKept, ChoiceText{"SPrincipio", "Principio"}, {"SFinal", "Final"}, {"SAlternas", "Alternas"}};

// The choice a desired and mandatory pair stands for: 0 for 0/0, 1 for top/0, 2 for top/top;
// -1 for any other pair.
int PairChoice(int32_t desired, int32_t mandatory, int32_t top) {
  // Alternation 2/0 with top 2 gives 1; a pair such as 2/1 gives -1, and then ShowParametersInTree
  // checks none of the condition's choices.
  if (desired == 0 && mandatory == 0) return 0;
  if (desired == top && mandatory == 0) return 1;
  if (desired == top && mandatory == top) return 2;
  return -1;
}

// The pair of a choice: none keeps the fields, 0 is 0/0, 1 top/0 (or top/relaxed), 2 top/top.
void ReadPair(int choice, int32_t top, int32_t relaxed, int32_t& desired, int32_t& mandatory) {
  // -1 (nothing checked, or no such condition) and any index past 2 leave both fields as they
  // were.
  if (choice < 0 || choice > 2) return;
  desired = choice == 0 ? 0 : top;
  // Contiguity choice 1 with top 2 and relaxed 1 gives desired 2 and mandatory 1; with relaxed 0
  // it gives 2/0.
  mandatory = choice == 0 ? 0 : choice == 1 ? relaxed : top;
}

void ReadFlag(int choice, int32_t& flag) {
  // Only choices 0 and 1 are written; -1 from CheckedChoice keeps the flag as it was.
  if (choice == 0 || choice == 1) flag = choice;
}

std::function<int64_t()> ClockSource(const std::function<int64_t()>& given) {
  // A millisecond source given in the context comes first. Otherwise the steady clock is used: its
  // epoch does not matter, because RunClock only subtracts one reading from another.
  if (given) return given;
  return [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
}

QString Clock(int64_t ms) {
  // Hours do not wrap at 24: 90061000 ms is 90061 s, which shows as 25:01:01.
  const int64_t seconds = ms / 1000;
  return QString::asprintf("%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                           static_cast<long long>(seconds / 60 % 60),
                           static_cast<long long>(seconds % 60));
}

}  // namespace

// A restart drops what an earlier Stop kept; ElapsedMs then counts from this moment.
void RunClock::Start() { started_ = now_(); }

// A stopped clock freezes its elapsed time in kept_; a second Stop with no Start in between
// changes nothing.
void RunClock::Stop() {
  if (!started_) return;
  kept_ = now_() - *started_;
  started_.reset();
}

// While running the time is read live; once stopped it is what the last Stop kept.
int64_t RunClock::ElapsedMs() const { return started_ ? now_() - *started_ : kept_; }

// Both clocks take the same source, so a given millisecond source drives the total time and the
// ring time alike.
TFormGenerar::TFormGenerar(GenerationDialogContext context, QWidget* parent)
    : QDialog(parent),
      context_(std::move(context)),
      tree_(DefaultConditionTree()),
      totalClock_(ClockSource(context_.Milliseconds)),
      ringClock_(ClockSource(context_.Milliseconds)) {
  setObjectName("FormGenerar");
  setWindowTitle("Generar");
  BuildComponents();
  // FormCreate runs only once every widget exists, since it sets them from the stored parameters.
  FormCreate();
}

// Destruction detaches from the run just as closing does; FormClose ignores the second call.
TFormGenerar::~TFormGenerar() { FormClose(); }

// Creates each widget under its object name and wires its signal to the handler. Counters put a
// caption in column 0 and a value label in column 1, and LayOutComponents arranges the whole
// dialog at the end.
void TFormGenerar::BuildComponents() {
  TreeCondiciones = NamedComponent<QTreeWidget>(this, "TreeCondiciones");
  TreeCondiciones->setHeaderHidden(true);
  // Check-state changes arrive as itemChanged, and this is how the choices behave as radio items.
  connect(TreeCondiciones, &QTreeWidget::itemChanged, this,
          [this](QTreeWidgetItem* item) { TreeCondicionesToggleCheckbox(item); });
  labPond = NamedComponent<QLabel>(this, "labPond");
  labAlter = NamedComponent<QLabel>(this, "labAlter");
  labContig = NamedComponent<QLabel>(this, "labContig");
  labPrefer = NamedComponent<QLabel>(this, "labPrefer");
  labProhib = NamedComponent<QLabel>(this, "labProhib");
  labPot = NamedComponent<QLabel>(this, "labPot");
  TrackBarPotencia = NamedComponent<QSlider>(this, "TrackBarPotencia", Qt::Horizontal);
  // Power runs from 1 to 6, the numbers printed on the scale label below the slider.
  TrackBarPotencia->setRange(1, 6);
  TrackBarPotencia->setPageStep(1);
  TrackBarPotencia->setTickPosition(QSlider::TicksBelow);
  NamedComponent<QLabel>(this, "LabelEscala", "  1        2        3       4        5        6 ");
  NamedComponent<QLabel>(this, "LabelPotencia", "Potencia");
  EdTiempoMaxSesion = NamedComponent<QSpinBox>(this, "EdTiempoMaxSesion");
  // Minutes per ring; 0 sets no limit.
  EdTiempoMaxSesion->setRange(0, 99);
  NamedComponent<QLabel>(this, "LabelTiempoMax",
                         QString::fromUtf8("Tiempo máximo por sesión (en minutos):"));
  NamedComponent<QLabel>(this, "LabelSinLimite", QString::fromUtf8("( 0 - Sin límite de tiempo)"));
  CBGenAvanzada =
      NamedComponent<QCheckBox>(this, "CBGenAvanzada", QString::fromUtf8("Generación avanzada"));
  connect(CBGenAvanzada, &QCheckBox::toggled, this, [this] { CBGenAvanzadaClick(); });
  BConfGenAv = NamedComponent<QPushButton>(this, "BConfGenAv", "Modificar &configuraciones");
  connect(BConfGenAv, &QPushButton::clicked, this, [this] { BConfGenAvClick(); });
  wwDBEditConfGen = NamedComponent<FieldEdit>(this, "wwDBEditConfGen");
  wwDBEditConfGen->setReadOnly(true);
  // Shown by DataSourceConfGenDataChange, which reads descriptions of older files too.
  wwDBNavigatorConfGen =
      new DataNavigator(context_.UserHost, context_.WidgetTexts, context_.ShowModal, this);
  wwDBNavigatorConfGen->setObjectName("wwDBNavigatorConfGen");
  wwDBNavigatorConfGen->SetButtons({NavigatorButton::First, NavigatorButton::Prior,
                                    NavigatorButton::Next, NavigatorButton::Last});
  wwDBNavigatorConfGen->SetTable(context_.WeightSets);
  // Moving to another weight set reloads the description and the weights in use from the new row.
  connect(wwDBNavigatorConfGen, &DataNavigator::Clicked, this,
          [this] { DataSourceConfGenDataChange(); });

  counters_ = new QGridLayout;
  counters_->setVerticalSpacing(2);
  int row = 0;
  const auto addCounter = [&](const char* name, const char* caption, QLabel*& value,
                              const char* valueName) {
    counters_->addWidget(NamedComponent<QLabel>(this, name, QString::fromUtf8(caption)), row, 0);
    value = NamedComponent<QLabel>(this, valueName);
    counters_->addWidget(value, row++, 1);
  };
  counters_->addWidget(NamedComponent<QLabel>(this, "LabelSesiones", "SESIONES:"), row++, 0);
  addCounter("LabelTotal", "Total:", labTotSes, "labTotSes");
  addCounter("LabelActual", "Actual:", labActSes, "labActSes");
  addCounter("LabelSinColocar", "Sin colocar:", labSinColSes, "labSinColSes");
  addCounter("LabelMemoria", "Memoria ocupada:", labMemDisp, "labMemDisp");
  QLabel* combinations = nullptr;
  addCounter("LabelCombEncontradas", "Combinaciones encontradas:", combinations,
             "labCombEncontradas");
  labCombEncontradas = combinations;
  // The caption is looked up by name because addCounter keeps only the value label;
  // LoadConditionsTree hides both outside advanced mode.
  LabelCombEncontradas = findChild<QLabel*>("LabelCombEncontradas");
  addCounter("LabelTiempoTotal", "Tiempo total", OvcClockTotal, "OvcClockTotal");
  addCounter("LabelTiempoSesion", "Tiempo sesión actual", OvcClockSesion, "OvcClockSesion");
  labTextoGen = NamedComponent<QLabel>(this, "labTextoGen");
  labTextoGen->setAlignment(Qt::AlignCenter);

  BGenerar = NamedComponent<QPushButton>(this, "BGenerar", "&Generar");
  BParar = NamedComponent<QPushButton>(this, "BParar", "&Parar");
  BSigSes = NamedComponent<QPushButton>(this, "BSigSes", QString::fromUtf8("S&altar Sesión"));
  BSalir = NamedComponent<QPushButton>(this, "BSalir", "&Salir");
  connect(BGenerar, &QPushButton::clicked, this, [this] { BGenerarClick(); });
  connect(BParar, &QPushButton::clicked, this, [this] { BPararClick(); });
  connect(BSigSes, &QPushButton::clicked, this, [this] { BSigSesClick(); });
  connect(BSalir, &QPushButton::clicked, this, [this] { BSalirClick(); });
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // Every tick of kTimerMs refreshes the clocks and posts the run's Tick.
  Timer1->setInterval(kTimerMs);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

  LayOutComponents();
}

// The conditions tree on the left over the dialog's height, with the search's letters beside the
// first five conditions; on the right the power, the time limit, advanced generation with its
// weight set, the counters and clocks, the banner and the buttons.
void TFormGenerar::LayOutComponents() {
  setFixedSize(kDialogSize);
  for (QLabel* label : {labPond, labAlter, labContig, labPrefer, labProhib}) {
    label->setFixedWidth(kSearchLabelWidth);
    label->setAlignment(Qt::AlignCenter);
  }
  // Resizing the viewport reaches eventFilter, which moves the letters again; scrolling, expanding
  // and collapsing do the same through the connections below.
  TreeCondiciones->viewport()->installEventFilter(this);
  connect(TreeCondiciones->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { PlaceSearchLabels(); });
  connect(TreeCondiciones, &QTreeWidget::itemExpanded, this, [this] { PlaceSearchLabels(); });
  connect(TreeCondiciones, &QTreeWidget::itemCollapsed, this, [this] { PlaceSearchLabels(); });

  auto* power = new QGridLayout;
  power->addWidget(findChild<QLabel*>("LabelPotencia"), 0, 0);
  power->addWidget(TrackBarPotencia, 0, 1);
  power->addWidget(labPot, 0, 2);
  power->addWidget(findChild<QLabel*>("LabelEscala"), 1, 1);
  labPot->setFixedWidth(kSearchLabelWidth);
  auto* timeLimit = new QHBoxLayout;
  timeLimit->addWidget(EdTiempoMaxSesion);
  timeLimit->addWidget(findChild<QLabel*>("LabelSinLimite"), 1);
  auto* weightSet = new QHBoxLayout;
  weightSet->addWidget(wwDBEditConfGen, 1);
  weightSet->addWidget(wwDBNavigatorConfGen);
  labTextoGen->setWordWrap(true);
  // Five lines of banner text are kept free below the counters.
  labTextoGen->setMinimumHeight(5 * fontMetrics().lineSpacing());
  QHBoxLayout* buttons = RightAlignedButtons({BGenerar, BParar, BSigSes, BSalir});

  auto* right = new QVBoxLayout;
  right->addLayout(power);
  right->addWidget(findChild<QLabel*>("LabelTiempoMax"));
  right->addLayout(timeLimit);
  right->addWidget(CBGenAvanzada);
  right->addWidget(BConfGenAv, 0, Qt::AlignLeft);
  right->addLayout(weightSet);
  right->addLayout(counters_);
  right->addStretch(1);
  right->addWidget(labTextoGen);
  right->addLayout(buttons);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(TreeCondiciones, 1);
  // The gap is where PlaceSearchLabels puts the letters, starting 3 pixels right of the tree and
  // one letter wide.
  layout->addSpacing(kSearchLabelWidth + 4);
  layout->addLayout(right, 1);
}

bool TFormGenerar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TreeCondiciones->viewport() && event->type() == QEvent::Resize)
    PlaceSearchLabels();
  // Every event is passed on; the filter only watches viewport resizes.
  return QDialog::eventFilter(watched, event);
}

// Each letter stands level with its condition's row, and only while that row shows.
void TFormGenerar::PlaceSearchLabels() {
  const std::pair<QLabel*, const char*> beside[] = {{labPond, kWeighting.Key},
                                                    {labAlter, kAlternation.Key},
                                                    {labContig, kContiguity.Key},
                                                    {labPrefer, kPreferences.Key},
                                                    {labProhib, kProhibitions.Key}};
  const QWidget* viewport = TreeCondiciones->viewport();
  // The letters are children of the dialog, so x is in dialog coordinates just right of the tree,
  // and y is mapped from viewport coordinates.
  const int left = TreeCondiciones->geometry().right() + 3;
  for (const auto& [label, key] : beside) {
    const QTreeWidgetItem* condition = FindCondition(key);
    const QRect row = condition != nullptr ? TreeCondiciones->visualItemRect(condition) : QRect();
    // A row not wholly inside the viewport, or one without a valid rectangle, hides its letter.
    const bool shown = row.isValid() && viewport->rect().contains(row);
    label->setVisible(shown);
    if (shown)
      label->setGeometry(QRect(QPoint(left, viewport->mapTo(this, row.topLeft()).y()),
                               QSize(kSearchLabelWidth, row.height())));
  }
}

void TFormGenerar::FormCreate() {
  const GenerationParameters& kept = context_.Parameters;
  TrackBarPotencia->setValue(kept.Potencia);
  // The check box's change loads the tree; when it does not change, load it here.
  const bool advanced = kept.AdvancedMode != 0;
  if (CBGenAvanzada->isChecked() == advanced)
    LoadConditionsTree();
  else
    CBGenAvanzada->setChecked(advanced);
  EdTiempoMaxSesion->setValue(kept.MinutesPerSession);
  // Stop and skip stay hidden until ShowButtons reports a running state.
  BParar->hide();
  BSigSes->hide();
}

// Ties the dialog to the run, starts the timer and both clocks, and opens the weight sets, which
// loads the weights of their first row.
void TFormGenerar::Attach(GenerationRun& run) {
  run.AttachDialog(*this);
  run_ = &run;
  Timer1->start();
  // Pumps once with counter 0, so the memory label shows 0 before any evaluation.
  ShowMemoryAndPump(0);
  totalClock_.Start();
  ringClock_.Start();
  ShowClocks();
  OpenWeightSets();
}

// The table ships with the program; without it the weights in use stay as they were.
void TFormGenerar::OpenWeightSets() {
  dbf::Table* table = context_.WeightSets;
  if (table == nullptr) return;
  try {
    // Only a table this dialog had to open is closed again by FormClose.
    if (!table->Active()) {
      table->Open();
      openedWeightSets_ = true;
    }
    table->First();
  } catch (const dbf::DbfError&) {
    // Shown as no weight set: the description stays empty.
  }
  // Also runs after a failure: the description is then cleared unless the table still stands on a
  // row.
  DataSourceConfGenDataChange();
}

// The description and the weights in use follow the row.
void TFormGenerar::DataSourceConfGenDataChange() {
  dbf::Table* table = context_.WeightSets;
  // Its result decides whether a row's description is shown; otherwise the edit is cleared.
  const bool onRow = table != nullptr && TakeWeightsInUse(*table, context_.WeightsInUse);
  wwDBEditConfGen->setText(onRow ? QString::fromStdString(CurrentWeightSet(*table).Description)
                                 : QString());
}

void TFormGenerar::BConfGenAvClick() {
  // With no weight table, or no way to show a modal window, the button does nothing.
  if (context_.WeightSets == nullptr || !context_.ShowModal) return;
  TFormConfGenAv2 editor(*context_.WeightSets, context_.UserHost, context_.Texts,
                         context_.WidgetTexts, this);
  context_.ShowModal(editor);
  // Reads the current row again once the editor has closed.
  DataSourceConfGenDataChange();
}

void TFormGenerar::FormClose() {
  // Before Attach, or after an earlier close, there is nothing to undo.
  if (run_ == nullptr || closed_) return;
  closed_ = true;
  Timer1->stop();
  totalClock_.Stop();
  ringClock_.Stop();
  run_->DetachDialog();
  // The run outlives the dialog: nothing may pump through it any more.
  if (pumped_ != nullptr) pumped_->Pump = nullptr;
  // A table that was already open before Attach is left open.
  if (openedWeightSets_) context_.WeightSets->Close();
}

// A walk still on the stack uses the run's search: the dialog lets go of the run only once the
// walk has returned to the event loop.
void TFormGenerar::done(int result) {
  if (driving_ > 0) {
    // Only the latest result is kept; Drive closes with it when the outermost walk returns.
    pendingClose_ = result;
    return;
  }
  FormClose();
  QDialog::done(result);
}

void TFormGenerar::Drive(void (*event)(TFormGenerar&)) {
  // Counts nesting: a walk pumps events through processEvents, and a click or tick handled there
  // may Drive again.
  ++driving_;
  event(*this);
  --driving_;
  // std::exchange empties the pending result before done runs, so done cannot find it a second
  // time.
  if (driving_ == 0 && pendingClose_) done(*std::exchange(pendingClose_, std::nullopt));
}

void TFormGenerar::BGenerarClick() {
  // No new walk once the dialog is closing, or before it is attached.
  if (run_ == nullptr || closed_) return;
  Drive([](TFormGenerar& form) { form.run_->Generate(); });
}
void TFormGenerar::BPararClick() {
  // Stop and skip are not wrapped in Drive: they reach the run while a walk is pumping events.
  if (run_ != nullptr) run_->Stop();
}
void TFormGenerar::BSigSesClick() {
  if (run_ != nullptr) run_->SkipRing();
}
void TFormGenerar::BSalirClick() { done(kCancelResult); }

// The time limit and the automatic continuation may start a whole walk: posted, so that the
// timer's handler returns at once and the walk runs from the event loop.
void TFormGenerar::Timer1Timer() {
  // Clocks are refreshed on every tick, attached or not.
  ShowClocks();
  if (run_ == nullptr || closed_) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // The dialog may have closed between posting this call and running it.
        if (closed_) return;
        Drive([](TFormGenerar& form) {
          // The ring time is handed on in minutes: 90000 ms gives 1.5.
          form.run_->Tick(form.TotalClock(),
                          static_cast<double>(form.ringClock_.ElapsedMs()) / 60000.0);
        });
      },
      Qt::QueuedConnection);
}

void TFormGenerar::ShowClocks() {
  OvcClockTotal->setText(Clock(totalClock_.ElapsedMs()));
  OvcClockSesion->setText(Clock(ringClock_.ElapsedMs()));
}

// Choices are radio items: checking one unchecks its siblings, and the condition shows the
// symbol of its choice. A checked choice cannot be unchecked by itself.
void TFormGenerar::TreeCondicionesToggleCheckbox(QTreeWidgetItem* choice) {
  // Only choices, which have a parent, behave as radio items; toggling a top-level condition does
  // nothing here.
  QTreeWidgetItem* condition = choice->parent();
  if (condition == nullptr) return;
  // Without the blocker, the check changes below would call this handler again.
  const QSignalBlocker blocker(TreeCondiciones);
  // Unchecking the checked choice checks it again, so each condition keeps exactly one checked
  // choice.
  if (choice->checkState(0) != Qt::Checked) {
    choice->setCheckState(0, Qt::Checked);
    return;
  }
  for (int i = 0; i < condition->childCount(); ++i)
    if (condition->child(i) != choice) condition->child(i)->setCheckState(0, Qt::Unchecked);
  // The condition's icon becomes the image of its chosen choice.
  ShowSymbol(*condition, choice->data(0, kImageRole).toInt());
}

void TFormGenerar::CBGenAvanzadaClick() { LoadConditionsTree(); }

void TFormGenerar::LoadConditionsTree() {
  // Advanced mode shows the weight-set controls and the combinations counter, and loads the other
  // tree file.
  const bool advanced = CBGenAvanzada->isChecked();
  for (QWidget* shown :
       {static_cast<QWidget*>(BConfGenAv), static_cast<QWidget*>(LabelCombEncontradas),
        static_cast<QWidget*>(labCombEncontradas), static_cast<QWidget*>(wwDBEditConfGen),
        static_cast<QWidget*>(wwDBNavigatorConfGen)})
    shown->setVisible(advanced);
  const std::filesystem::path file =
      context_.ProgramFolder / (advanced ? kAdvancedConditionTreeFile : kStandardConditionTreeFile);
  std::string error;
  // After a failed load the message is shown, and the tree is still displayed from tree_ as it
  // stands.
  if (!LoadConditionTree(file, tree_, context_.Texts, error))
    context_.UserHost.ShowMessage(MessageCaption::Attention, error, MessageIcon::Stop,
                                  MessageButtons::Ok);
  ShowTree(tree_);
  // The stored parameters then set the captions and checked choices, overriding the checks from
  // the file.
  ShowParametersInTree();
  // Rows have moved, so the letters are placed again.
  PlaceSearchLabels();
}

void TFormGenerar::ShowTree(const ConditionTree& tree) {
  // Blocked so that creating and checking items does not run the radio handler.
  const QSignalBlocker blocker(TreeCondiciones);
  TreeCondiciones->clear();
  const auto addItem = [](QTreeWidgetItem* item, const ConditionItem& from) {
    item->setText(0, QString::fromStdString(from.Caption));
    item->setData(0, kKeyRole, QString::fromStdString(from.Key));
    ShowSymbol(*item, from.Image);
    // Plain items get no check box.
    if (from.Kind != ConditionItemKind::Plain) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(0, from.Checked ? Qt::Checked : Qt::Unchecked);
    }
  };
  // The generic lambda receives itself as self in order to recurse into deeper levels.
  const auto addChildren = [&](auto& self, QTreeWidgetItem* parent,
                               const ConditionItem& from) -> void {
    for (const ConditionItem& child : from.Children) {
      auto* item = new QTreeWidgetItem(parent);
      addItem(item, child);
      self(self, item, child);
    }
    parent->setExpanded(from.Expanded);
  };
  for (const ConditionItem& condition : tree.Items) {
    auto* item = new QTreeWidgetItem(TreeCondiciones);
    addItem(item, condition);
    addChildren(addChildren, item, condition);
  }
}

// The first item in tree order whose key matches, ignoring case, is returned; null when none
// matches.
QTreeWidgetItem* TFormGenerar::FindCondition(const char* key) const {
  const QString wanted = QString::fromUtf8(key);
  for (QTreeWidgetItemIterator it(TreeCondiciones); *it != nullptr; ++it)
    if ((*it)->data(0, kKeyRole).toString().compare(wanted, Qt::CaseInsensitive) == 0) return *it;
  return nullptr;
}

// The index of the first checked child; -1 when none is checked or the condition is missing, which
// ReadPair and ReadFlag take as "keep the field".
int TFormGenerar::CheckedChoice(const char* key) const {
  const QTreeWidgetItem* condition = FindCondition(key);
  if (condition == nullptr) return -1;
  for (int i = 0; i < condition->childCount(); ++i)
    if (condition->child(i)->checkState(0) == Qt::Checked) return i;
  return -1;
}

void TFormGenerar::ShowParametersInTree() {
  const GenerationParameters& p = context_.Parameters;
  const char* heavy = std::strchr(kHeavyRules, p.HeavySubjectRule);
  // strchr also finds the terminating '\0', so that match is excluded; 'F' gives choice 2, and any
  // letter outside the string gives -1.
  const int heavyChoice =
      heavy != nullptr && *heavy != '\0' ? static_cast<int>(heavy - kHeavyRules) : -1;
  struct Shown {
    const ConditionText& Condition;
    const ChoiceText* Texts;
    int TextCount;
    int Checked;
    int FirstImage;
  };
  // Weighting and preferences add their two fields: 1/0 checks choice 1 and 1/1 checks choice 2.
  // The flags check their own value, and heavy-subject images start at kHeavyRuleImage, so 'F'
  // shows image 5.
  const Shown shown[] = {
      {kWeighting, kLevelTexts.data(), 3, p.WeightingDesired + p.WeightingMandatory, 0},
      {kAlternation, kKeptTexts.data(), 3,
       PairChoice(p.AlternationDesired, p.AlternationMandatory, 2), 0},
      {kContiguity, kLevelTexts.data(), 3,
       PairChoice(p.ContiguityDesired, p.ContiguityMandatory, 2), 0},
      {kPreferences, kLevelTexts.data(), 3, p.PreferencesDesired + p.PreferencesMandatory, 0},
      {kProhibitions, kLevelTexts.data(), 2, p.ProhibitionsOn, 0},
      {kShowChanges, kLevelTexts.data(), 2, p.ShowChanges, 0},
      {kHeavySubject, kHeavyTexts.data(), 4, heavyChoice, kHeavyRuleImage},
      {kMidHour, kLevelTexts.data(), 2, context_.Model.Parameters.MidHourStarts, 0},
      {kBuildingChange, kLevelTexts.data(), 2, p.BuildingChangeAtCuts, 0},
      {kMinimumSessions, kLevelTexts.data(), 2, p.MinimumSessionsOn, 0},
  };
  const QSignalBlocker blocker(TreeCondiciones);
  for (const Shown& s : shown) {
    QTreeWidgetItem* condition = FindCondition(s.Condition.Key);
    if (condition == nullptr) continue;
    condition->setText(0, QString::fromStdString(context_.Texts.LoadMessage(s.Condition.TextKey,
                                                                            s.Condition.Builtin)));
    for (int i = 0; i < condition->childCount(); ++i) {
      QTreeWidgetItem* choice = condition->child(i);
      // Choices past TextCount, or with a null key, keep their captions.
      if (i < s.TextCount && s.Texts[i].Key != nullptr)
        choice->setText(0, QString::fromStdString(
                               context_.Texts.LoadMessage(s.Texts[i].Key, s.Texts[i].Builtin)));
      // A Checked of -1, or one past the last child, leaves every choice unchecked.
      choice->setCheckState(0, i == s.Checked ? Qt::Checked : Qt::Unchecked);
    }
    // The condition's symbol changes only when a real choice is checked.
    if (s.Checked >= 0 && s.Checked < condition->childCount())
      ShowSymbol(*condition, s.FirstImage + s.Checked);
  }
}

void TFormGenerar::ReadTree() {
  GenerationParameters& p = context_.Parameters;
  TreeCondiciones->expandAll();
  ReadPair(CheckedChoice(kWeighting.Key), 1, 0, p.WeightingDesired, p.WeightingMandatory);
  ReadPair(CheckedChoice(kAlternation.Key), 2, 0, p.AlternationDesired, p.AlternationMandatory);
  const bool moving = GenerationModeName(context_.Mode).find("Mover") != std::string_view::npos;
  // In a mode whose name contains "Mover", contiguity choice 1 writes a mandatory value of 1
  // instead of 0.
  ReadPair(CheckedChoice(kContiguity.Key), 2, moving ? 1 : 0, p.ContiguityDesired,
           p.ContiguityMandatory);
  ReadPair(CheckedChoice(kPreferences.Key), 1, 0, p.PreferencesDesired, p.PreferencesMandatory);
  ReadFlag(CheckedChoice(kProhibitions.Key), p.ProhibitionsOn);
  ReadFlag(CheckedChoice(kShowChanges.Key), p.ShowChanges);
  ReadFlag(CheckedChoice(kBuildingChange.Key), p.BuildingChangeAtCuts);
  ReadFlag(CheckedChoice(kMinimumSessions.Key), p.MinimumSessionsOn);
  const int heavy = CheckedChoice(kHeavySubject.Key);
  // Choice i stores the i-th letter of kHeavyRules; with nothing checked the stored rule stays.
  if (heavy >= 0 && heavy < 4) p.HeavySubjectRule = kHeavyRules[heavy];
  GeneralParameters& general = context_.Model.Parameters;
  ReadFlag(CheckedChoice(kMidHour.Key), general.MidHourStarts);
  // Without half-hour mode, mid-hour starts are forced off and that condition's first choice is
  // checked to match.
  if (general.HalfHourMode == 0) {
    general.MidHourStarts = 0;
    if (QTreeWidgetItem* midHour = FindCondition(kMidHour.Key);
        midHour != nullptr && midHour->childCount() > 0) {
      midHour->child(0)->setCheckState(0, Qt::Checked);  // the radio handler unchecks the rest
    }
  }
}

void TFormGenerar::ReadConditions(GenerationContext& run) {
  GenerationParameters& p = context_.Parameters;
  // During the review pass the power is 1, whatever the slider shows.
  p.Potencia = run.Status.ReviewPassActive != 0 ? 1 : TrackBarPotencia->value();
  ReadTree();
  p.MinutesPerSession = EdTiempoMaxSesion->value();
  // Reviewing the combinations needs advanced generation; the change reloads the tree.
  if (p.ShowChanges == 1) CBGenAvanzada->setChecked(true);
  p.AdvancedMode = CBGenAvanzada->isChecked() ? 1 : 0;
  // The run context gets its own copy of the parameters and of the weights in use.
  run.Parameters = p;
  run.WeightsInUse = context_.WeightsInUse;
  // The search pumps through the dialog that reads its conditions.
  run.Pump = this;
  // Kept so that FormClose can clear the run's pump when the dialog goes.
  pumped_ = &run;
}

void TFormGenerar::ShowCounters(const RunCounters& counters) {
  // Total is optional: when it is absent the label keeps its last value.
  if (counters.Total) labTotSes->setText(QString::number(*counters.Total));
  labActSes->setText(QString::number(counters.Current));
  labSinColSes->setText(QString::number(counters.Unplaced));
}

void TFormGenerar::ShowBanner(const std::string& text) {
  labTextoGen->setText(QString::fromStdString(text));
}

void TFormGenerar::ShowButtons(RunButtons buttons) {
  BParar->setVisible(buttons == RunButtons::Running || buttons == RunButtons::StopOnly);
  BSigSes->setVisible(buttons == RunButtons::Running);
  BGenerar->setVisible(buttons == RunButtons::Idle);
  BSalir->setVisible(buttons == RunButtons::Idle || buttons == RunButtons::ExitOnly);
}

void TFormGenerar::ShowSearchLabels(const SearchLabels& labels) {
  labPot->setText(QString::number(labels.Power));
  const std::pair<QLabel*, char> shown[] = {{labPond, labels.Weighting},
                                            {labAlter, labels.Alternation},
                                            {labContig, labels.Contiguity},
                                            {labPrefer, labels.Preferences},
                                            {labProhib, labels.Prohibitions}};
  // Each search letter becomes its label's single character.
  for (const auto& [label, letter] : shown) label->setText(QString(QChar(letter)));
}

void TFormGenerar::ShowCombinationsFound(int32_t count) {
  labCombEncontradas->setText(QString::number(count));
}

int TFormGenerar::ChooseCombination() {
  // -1 when the context gives no chooser.
  return context_.ChooseCombination ? context_.ChooseCombination() : -1;
}

void TFormGenerar::StartRingClock() { ringClock_.Start(); }

void TFormGenerar::StopRingClock() { ringClock_.Stop(); }

// Never 0 once the run started: 0 stands for no pause stamp.
double TFormGenerar::TotalClock() {
  // Elapsed time in days: 43199999 ms gives (43199999 + 1) / 86400000 = 0.5.
  return static_cast<double>(totalClock_.ElapsedMs() + 1) / kMsPerDay;
}

// Closing takes the exit button's path, so it too waits while a walk is running.
void TFormGenerar::Close() { BSalirClick(); }

void TFormGenerar::ShowMemory(int64_t figure) { labMemDisp->setText(QString::number(figure)); }

void TFormGenerar::ShowMemoryAndPump(int32_t memoryCounter) {
  // The counter is shown multiplied by 100: 37 shows as 3700.
  ShowMemory(static_cast<int64_t>(memoryCounter) * 100);
  // repaint draws the label at once; processEvents then lets stop, skip and timer events through
  // while the walk goes on.
  labMemDisp->repaint();
  QCoreApplication::processEvents();
}

}  // namespace zuriplan
