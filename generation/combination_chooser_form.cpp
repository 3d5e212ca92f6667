/*
 * Shows the recorded combinations one at a time in a modal dialog and turns the user's decision
 * into a row number. ChooseCombinationDialog builds a TFormCambios and has it translated.
 * FormCreate then keeps the translated counter captions, writes the column titles into row 0 and
 * shows the current row. Each browse button moves current_ and calls ShowCombination, which clears
 * rows 1 onwards and refills the figures and one grid row per moved block. The view of moves
 * shares current_ by reference, so the chooser redraws whatever row the view left it on, and the
 * closing buttons' results become a row, -1 or -2.
 */
#include "generation/combination_chooser_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <array>

#include "generation/combination_moves_form.h"
#include "model/effective_resources.h"
#include "model/messages.h"
#include "model/ring_walk.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/host/host.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/form_buttons.h"
#include "platform/ui/leave_by_ctrl_tab.h"
#include "platform/ui/named_component.h"

namespace zuriplan {
namespace {

// The rows the grid starts with for every combination: row 0 holds the column titles and rows 1 to
// 19 the moved blocks. AddBlockRow adds rows past these, and ShowCombination cuts the grid back to
// this count.
constexpr int kLaidOutRows = 20;

// A column of the moves grid. Key and Builtin are passed to LoadMessage for the title in row 0,
// and Width is the narrowest the column is ever drawn, in pixels.
struct GridColumn {
  const char* Key;
  const char* Builtin;
  int Width;
};
constexpr std::array<GridColumn, 10> kColumns{{{"SNum", "Nº", 30},
                                               {"SAsig", "Asig", 38},
                                               {"SGrup", "Grup", 39},
                                               {"SProf", "Prof", 40},
                                               {"SAula", "Aula", 39},
                                               {"SSes", "Ses", 29},
                                               {"STip", "Tip", 26},
                                               {"SConex", "Conex", 31},
                                               {"SOrigen", "Origen", 92},
                                               {"SDestino", "Destino", 87}}};

// The format takes a single double; with "%1.1f", 2.5 gives "2.5" and 1 gives "1.0".
QString Figure(const char* format, double value) { return QString::asprintf(format, value); }

// Empty when IsReal rejects the index against the table's capacity, so no record outside the table
// is read.
QString ResourceAbbrev(const TimetableModel& model, ResourceKind kind, int index) {
  const ResourceTable& table = model.Resources(kind);
  if (!IsReal(index, table.Capacity())) return {};
  return Cp1252FieldText(table[index].Abbrev, sizeof table[index].Abbrev);
}

}  // namespace

// FieldText takes the text of the fixed-size field, which is converted from Windows-1252 to UTF-8
// before it becomes a QString.
QString Cp1252FieldText(const char* field, std::size_t size) {
  return QString::fromStdString(Cp1252ToUtf8(FieldText(field, size)));
}

QString MoveCellText(const TimetableModel& model, const Settings& settings, int cell) {
  const int cellsPerDay = model.Parameters.CellsPerDay();
  // A cells per day of 0 or less would divide by zero below.
  if (cell < 0 || cellsPerDay <= 0) return {};
  // The day is the quotient and the half-hour is the remainder. With 20 cells per day, cell 23 is
  // day 1 with remainder 3, shown as that day's name and "(2.5)". A day at or past kDayNameCount
  // shows only the parentheses.
  const int day = cell / cellsPerDay;
  const QString name = day < kDayNameCount
                           ? Cp1252FieldText(settings.DayNames[day], sizeof settings.DayNames[day])
                           : QString();
  return name + "(" + Figure("%1.1f", (cell % cellsPerDay + 2) * 0.5) + ")";
}

TFormCambios::TFormCambios(const CombinationReview& review, QWidget* parent)
    : QDialog(parent), review_(review) {
  setObjectName("FormCambios");
  setWindowTitle("Cambios");
  BuildComponents();
}

// Each component gets a name string, and the grid's own headers are hidden because row 0 carries
// the translated titles.
void TFormCambios::BuildComponents() {
  LCombinaciones = NamedComponent<QLabel>(this, "LCombinaciones", "Combinaciones: ");
  LActual = NamedComponent<QLabel>(this, "LActual", "Actual: ");
  auto figure = [this](const char* name) { return NamedComponent<QLabel>(this, name); };
  labValor = figure("labValor");
  labHuecosp = figure("labHuecosp");
  labHuecospm = figure("labHuecospm");
  labxp = figure("labxp");
  labpp = figure("labpp");
  labAlter = figure("labAlter");
  labPonder = figure("labPonder");
  StringGridCambios = NamedComponent<QTableWidget>(this, "StringGridCambios", kLaidOutRows,
                                                   static_cast<int>(kColumns.size()));
  StringGridCambios->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGridCambios->horizontalHeader()->hide();
  StringGridCambios->verticalHeader()->hide();
  for (int column = 0; column < static_cast<int>(kColumns.size()); ++column)
    StringGridCambios->setColumnWidth(column, kColumns[column].Width);
  LeaveByCtrlTab(*StringGridCambios);

  // HandlerButton runs click on this form; the buttons made by closing carry the modal results
  // that Exec hands back to ChooseCombinationDialog.
  const auto button = [this](const char* name, const char* caption, void (TFormCambios::*click)()) {
    return HandlerButton(this, this, name, caption, click);
  };
  const auto closing = [this](const char* name, const char* caption, int result) {
    return ClosingButton(this, name, caption, result);
  };
  BAnterior = button("BAnterior", "&Anterior", &TFormCambios::BAnteriorClick);
  BSiguiente = button("BSiguiente", "&Siguiente", &TFormCambios::BSiguienteClick);
  BPrimera = button("BPrimera", "&Primera", &TFormCambios::BPrimeraClick);
  BUltima = button("BUltima", "&Última", &TFormCambios::BUltimaClick);
  BVerCambios = button("BVerCambios", "&Ver cambios", &TFormCambios::BVerCambiosClick);
  BSalvarEstado =
      button("BSalvarEstado", "Salvar &estado actual", &TFormCambios::BSalvarEstadoClick);
  BPoner = closing("BPoner", "&Poner", kResultApply);
  BNoPoner = closing("BNoPoner", "&No Poner", kResultSkip);
  BParar = closing("BParar", "&Parar", kResultStop);
  // Enter presses "&Poner", so the shown combination is applied by default.
  BPoner->setDefault(true);

  // Teacher gaps go in columns 0 and 1 and the other unmet conditions in columns 2 and 3; row 0
  // holds only the score.
  auto* figures = new QGridLayout;
  auto caption = [this, figures](const char* name, const char* text, int row, int column) {
    figures->addWidget(NamedComponent<QLabel>(this, name, text), row, column);
  };
  caption("LValoracion", "Valoración ", 0, 0);
  figures->addWidget(labValor, 0, 1);
  caption("LHuecos", "Huecos en Profesores", 1, 0);
  caption("LTotal", "Total", 2, 0);
  figures->addWidget(labHuecosp, 2, 1);
  caption("LMedia", "Media", 3, 0);
  figures->addWidget(labHuecospm, 3, 1);
  caption("LOtras", "Otras condiciones no respetadas", 1, 2);
  caption("Lx", "'x'", 2, 2);
  figures->addWidget(labxp, 2, 3);
  caption("Lp", "'p'", 3, 2);
  figures->addWidget(labpp, 3, 3);
  caption("LAlternas", "Alternas:", 4, 2);
  figures->addWidget(labAlter, 4, 3);
  caption("LPonderacion", "Ponderación:", 5, 2);
  figures->addWidget(labPonder, 5, 3);

  auto* browsing = new QHBoxLayout;
  for (QWidget* widget : {static_cast<QWidget*>(LCombinaciones), static_cast<QWidget*>(LActual)})
    browsing->addWidget(widget);
  browsing->addStretch(1);
  for (QPushButton* widget : {BPrimera, BAnterior, BSiguiente, BUltima})
    browsing->addWidget(widget);
  auto* decisions = new QHBoxLayout;
  decisions->addWidget(BVerCambios);
  decisions->addWidget(BSalvarEstado);
  decisions->addStretch(1);
  for (QPushButton* widget : {BPoner, BNoPoner, BParar}) decisions->addWidget(widget);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(browsing);
  layout->addLayout(figures);
  layout->addWidget(StringGridCambios);
  layout->addLayout(decisions);
}

// Must run after Translate and before Exec. It reads the label captions as translated, so the
// counters append their numbers to the translated words; a second call would append to an already
// numbered caption.
void TFormCambios::FormCreate() {
  combinationsCaption_ = LCombinaciones->text();
  currentCaption_ = LActual->text();
  LCombinaciones->setText(combinationsCaption_ + QString::number(review_.Model.Combinations.Count));
  for (int column = 0; column < static_cast<int>(kColumns.size()); ++column) {
    // The titles go into row 0 of the grid, which ShowCombination never clears.
    const std::string title =
        review_.Texts.LoadMessage(kColumns[column].Key, kColumns[column].Builtin);
    StringGridCambios->setItem(0, column, new QTableWidgetItem(QString::fromStdString(title)));
  }
  ShowCombination();
}

void TFormCambios::ShowCombination() {
  // A grid grown for a longer combination shrinks back. The titles in row 0 stay, and only rows 1
  // onwards lose their items.
  StringGridCambios->setRowCount(kLaidOutRows);
  for (int row = 1; row < StringGridCambios->rowCount(); ++row)
    for (int column = 0; column < StringGridCambios->columnCount(); ++column)
      delete StringGridCambios->takeItem(row, column);
  // current_ counts from 0 and the caption counts from 1.
  LActual->setText(currentCaption_ + QString::number(current_ + 1));
  ShowRow(current_);
}

void TFormCambios::ShowRow(int k) {
  const TimetableModel& model = review_.Model;
  // An out-of-range row, as with no combinations, leaves the figures unchanged and the grid empty
  // apart from its titles.
  if (!IsReal(k, model.Combinations.Count)) return;
  const Combination& row = model.Combinations.Rows[k];
  const int teachers = model.Teachers.InUse();
  labValor->setText(Figure("%.1f", row.Score));
  labHuecosp->setText(Figure("%.1f", row.Gaps));
  // No teachers, no mean: a division by zero would show "inf" or "nan".
  labHuecospm->setText(Figure("%.2f", teachers > 0 ? row.Gaps / teachers : 0.0));
  labxp->setText(Figure("%.1f", row.Prohibited));
  labpp->setText(Figure("%.1f", row.NotDesired));
  labAlter->setText(Figure("%.1f", row.Alternation));
  labPonder->setText(Figure("%.1f", row.WeightingFailures));
  // FillMoveRows reads Rows[current_] without a check, so it runs only after the range check
  // above. FitColumns runs last so that the widths match the new texts.
  FillMoveRows();
  FitColumns();
}

void TFormCambios::FitColumns() {
  // The starting width covers the frame on both sides and room for a vertical scroll bar, which
  // appears once the rows outgrow the grid.
  int width = 2 * StringGridCambios->frameWidth() +
              StringGridCambios->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < static_cast<int>(kColumns.size()); ++column) {
    // resizeColumnToContents may make a column narrower than laid out; the max keeps the laid-out
    // width as a floor.
    StringGridCambios->resizeColumnToContents(column);
    StringGridCambios->setColumnWidth(
        column, std::max(kColumns[column].Width, StringGridCambios->columnWidth(column)));
    width += StringGridCambios->columnWidth(column);
  }
  StringGridCambios->setMinimumWidth(width);
}

void TFormCambios::FillMoveRows() {
  const TimetableModel& model = review_.Model;
  // Row 0 holds the titles, so the first block goes to row 1.
  nextRow_ = 1;
  ForEachRingMove(model.Combinations.Rows[current_], [&](const CombinationMove& move) {
    // One row is added per member of each moved ring that has a real assignment and a UnitIndex
    // below 1; the callback returns true so that the walk never ends early.
    ForEachRingMember(model, move.Session, [&](int member) {
      const Session& session = model.Sessions[member];
      if (IsReal(session.Assignment, kAssignmentCapacity) && session.UnitIndex < 1)
        AddBlockRow(member, move.Origin, move.Destination);
      return true;
    });
  });
}

void TFormCambios::AddBlockRow(int member, int origin, int destination) {
  const TimetableModel& model = review_.Model;
  const Session& session = model.Sessions[member];
  // A combination may move more blocks than the grid is laid out for: it grows.
  if (nextRow_ >= StringGridCambios->rowCount()) StringGridCambios->setRowCount(nextRow_ + 1);
  auto put = [this](int column, const QString& text) {
    StringGridCambios->setItem(nextRow_, column, new QTableWidgetItem(text));
  };
  // Column 0 numbers the blocks from 1, right-aligned in three characters.
  put(0, QString::asprintf("%3d", nextRow_));
  if (IsReal(session.Subject, static_cast<int>(model.SubjectNames.size()))) {
    const SubjectName& subject = model.SubjectNames[session.Subject];
    put(1, Cp1252FieldText(subject.Abbrev, sizeof subject.Abbrev));
  }
  put(2, ResourceAbbrev(model, ResourceKind::Group, EffectiveGroup(session)));
  put(3, ResourceAbbrev(model, ResourceKind::Teacher, EffectiveTeacher(session)));
  put(4, ResourceAbbrev(model, ResourceKind::Room, EffectiveRoom(session)));
  const int step = model.Parameters.Step();
  // A session longer than one step shows its own length; otherwise the hours are the units left in
  // the block from this one. With step 2, a Length of 4 gives 2.0, while a Length of 2 with
  // BlockUnits 3 and UnitIndex 0 gives 3 x 2 x 0.5 = 3.0.
  const double hours = session.Length > step
                           ? session.Length * 0.5
                           : (session.BlockUnits - session.UnitIndex) * step * 0.5;
  put(5, Figure("%1.1f", hours));
  // A Kind of 0 leaves the Tip column empty; any other byte is shown as its Latin-1 character.
  if (session.Kind != 0) put(6, QString(QChar::fromLatin1(session.Kind)));
  // Conex stays empty when there is no assignment record or it has no connection number.
  if (const Assignment* line = model.AssignmentAt(session.Assignment);
      line != nullptr && line->ConnectionNumber != kNone)
    put(7, QString::number(line->ConnectionNumber));
  put(8, MoveCellText(model, review_.ProgramSettings, origin));
  put(9, MoveCellText(model, review_.ProgramSettings, destination));
  ++nextRow_;
}

void TFormCambios::BAnteriorClick() {
  // Each browse button keeps current_ within 0 to Count - 1 and redraws even when the row did not
  // change.
  if (current_ > 0) --current_;
  ShowCombination();
}

void TFormCambios::BSiguienteClick() {
  if (current_ < review_.Model.Combinations.Count - 1) ++current_;
  ShowCombination();
}

void TFormCambios::BPrimeraClick() {
  current_ = 0;
  ShowCombination();
}

void TFormCambios::BUltimaClick() {
  // With no combinations, max keeps current_ at 0, which ShowRow then rejects.
  current_ = std::max(review_.Model.Combinations.Count - 1, 0);
  ShowCombination();
}

void TFormCambios::BVerCambiosClick() {
  // current_ is passed by reference, so browsing in the view changes the chooser's row.
  const int result = ShowCombinationChanges(review_, current_, kViewTagChooser, this);
  // The view may have browsed to another row.
  ShowCombination();
  // A result of 0 or kResultClosed keeps the chooser open. Any other result from the view, such as
  // "&Poner" or "&Alto", closes the chooser with that result, so ChooseCombinationDialog treats it
  // as the chooser's own.
  if (result != 0 && result != kResultClosed) done(result);
}

void TFormCambios::BSalvarEstadoClick() {
  // After saving, the chooser closes with kResultStateSaved, which ChooseCombinationDialog turns
  // into -1, so nothing is applied.
  review_.SaveCurrentState();
  done(kResultStateSaved);
}

int ChooseCombinationDialog(const CombinationReview& review) {
  review.UserHost.SetStatusText(0, review.Texts.LoadMessage("STrabajando", " - Trabajando . . ."));
  int result = 0;
  int chosen = 0;
  {
    HourglassScope hourglass(review.UserHost);
    TFormCambios form(review, review.Owner);
    // Translate comes before FormCreate so that the kept captions are the translated ones.
    review.Translate(form);
    form.FormCreate();
    result = review.Exec(form);
    chosen = form.CurrentCombination();
  }
  review.UserHost.SetStatusText(0, "");
  // Only "&Poner" yields a row: the one shown when the dialog closed, counted from 0.
  switch (result) {
    case kResultApply:
      return chosen;
    case kResultStop:
      return -2;
    default:
      // Closed, "&No Poner", or a state saved: nothing was chosen, nothing is applied.
      return -1;
  }
}

}  // namespace zuriplan
