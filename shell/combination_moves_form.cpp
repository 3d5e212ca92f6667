/*
 * Shows what one combination of moves does to the timetables. For each resource kind it finds the
 * resources used by the ring members of the combination's moves, and draws one small day-by-hour
 * grid per resource on that kind's tab, four grids to a row. CellMoveAt decides whether a grid
 * cell is the origin, the destination or both of a move; the grid colours the cell to match and
 * shows the subject of the session that ends up there. Actualiza deletes the shown grids and
 * rebuilds them for current_. The browse buttons change current_, and because it is a reference
 * the opener sees the change. The closing buttons end the dialog with a result code that the
 * opener acts on.
 */
#include "shell/combination_moves_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/effective_resources.h"
#include "model/ring_walk.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/ui/named_component.h"

namespace zuriplan {
namespace {

// The number of grids per row of a tab's layout. Each caption and its grid take two layout rows.
constexpr int kGridsPerLine = 4;
constexpr int kColumnWidth = 32;
// kKindOfPage and PageOf must agree: tab 0 is teachers, tab 1 groups and tab 2 rooms.
constexpr int kKinds = 3;
constexpr ResourceKind kKindOfPage[kKinds] = {ResourceKind::Teacher, ResourceKind::Group,
                                              ResourceKind::Room};

int PageOf(ResourceKind kind) {
  return kind == ResourceKind::Teacher ? 0 : kind == ResourceKind::Group ? 1 : 2;
}

// Whether member's timetable is the resource's, as the moves are drawn.
bool MemberOfResource(const Session& member, ResourceKind kind, int resource) {
  switch (kind) {
    case ResourceKind::Teacher:
      // A teacher or a room counts whether it is the session's own or its chosen one, so a cell
      // can match through either field.
      return member.Teacher == resource || member.ChosenTeacher == resource;
    case ResourceKind::Group:
      return member.Group == resource;
    case ResourceKind::Room:
      return member.Room == resource || member.ChosenRoom == resource;
  }
  return false;
}

// Picks the session's effective resource of the kind through the model's helpers; any other kind
// value gives kNone.
int EffectiveResource(const Session& session, ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Teacher:
      return EffectiveTeacher(session);
    case ResourceKind::Group:
      return EffectiveGroup(session);
    case ResourceKind::Room:
      return EffectiveRoom(session);
  }
  return kNone;
}

// Whether cell lies in the units of member when its ring starts at start.
bool CoversCell(const Session& member, int start, int step, int cell) {
  // The member's units run from start + UnitShift*step to start + (UnitShift+UnitIndex)*step,
  // inclusive. With start 10, step 2, UnitShift 1 and UnitIndex 2 that is cells 12 to 16. A
  // negative start covers no cell.
  return start >= 0 && start + member.UnitShift * step <= cell &&
         cell <= start + (member.UnitShift + member.UnitIndex) * step;
}

}  // namespace

CellMove CellMoveAt(const TimetableModel& model, const Combination& combination, ResourceKind kind,
                    int resource, int cell) {
  CellMove result;
  const int step = model.Parameters.Step();
  // A move is skipped once State is at least 0, which a destination always sets, so the first
  // destination found settles the cell.
  ForEachRingMove(combination, [&](const CombinationMove& move) {
    if (result.State >= 0) return;
    ForEachRingMember(model, move.Session, [&](int m) {
      const Session& member = model.Sessions[m];
      // Members without a real assignment, or not in this resource's timetable, are passed over
      // and the walk goes on.
      if (!IsReal(member.Assignment, kAssignmentCapacity) ||
          !MemberOfResource(member, kind, resource))
        return true;
      // The origin check comes first, so a cell that is both origin and destination of one move
      // gets both flags before the walk stops.
      if (CoversCell(member, move.Origin, step, cell)) {
        result.Origin = true;
        if (result.State < 0) result.State = kOnlyOrigin;
      }
      if (CoversCell(member, move.Destination, step, cell)) {
        result.Destination = true;
        // State becomes the move's session, not the member, and the grid later shows it in the
        // cell.
        result.State = move.Session;
        return false;
      }
      return true;
    });
  });
  return result;
}

std::vector<int> ResourcesTouched(const TimetableModel& model, const Combination& combination,
                                  ResourceKind kind) {
  // Marking by resource number lists each resource once and in ascending order, whatever order the
  // moves name them in. Only the lowest kMaxResourcesShown are kept.
  std::vector<uint8_t> marked(kResourceCapacity, 0);
  ForEachRingMove(combination, [&](const CombinationMove& move) {
    ForEachRingMember(model, move.Session, [&](int m) {
      const int resource = EffectiveResource(model.Sessions[m], kind);
      if (IsReal(resource, kResourceCapacity)) marked[resource] = 1;
      return true;
    });
  });
  std::vector<int> shown;
  for (int resource = 0; resource < kResourceCapacity; ++resource)
    if (marked[resource] != 0 && static_cast<int>(shown.size()) < kMaxResourcesShown)
      shown.push_back(resource);
  return shown;
}

// current_ refers to the caller's variable, so browsing changes the caller's current combination.
// tag_ decides in FormActivate which controls show.
TFormVerCambios::TFormVerCambios(const CombinationReview& review, int& currentCombination, int tag,
                                 QWidget* parent)
    : QDialog(parent), review_(review), current_(currentCombination), tag_(tag) {
  setObjectName("FormVerCambios");
  setWindowTitle("Cambios");
  BuildComponents();
}

void TFormVerCambios::BuildComponents() {
  LCombinaciones = NamedComponent<QLabel>(this, "LCombinaciones", "Combinaciones: ");
  LNCombinaciones = NamedComponent<QLabel>(this, "LNCombinaciones");
  LActual = NamedComponent<QLabel>(this, "LActual", "Actual: ");
  LNActual = NamedComponent<QLabel>(this, "LNActual");
  // Each closing button ends the dialog with its own result code, which exec returns to the
  // opener.
  auto closing = [this](const char* name, const char* caption, int result) {
    auto* component = NamedComponent<QPushButton>(this, name, caption);
    connect(component, &QPushButton::clicked, this, [this, result] { done(result); });
    return component;
  };
  BPoner = closing("BPoner", "&Poner", kResultApply);
  BNoPoner = closing("BNoPoner", "&No poner", kResultClosed);
  BAlto = closing("BAlto", "&Alto", kResultStop);
  // No action of its own: the opener acts on the result.
  BPonerDesplazadas = closing("BPonerDesplazadas", "Poner desplazadas (&Generar)", 6);
  // Each browsing button calls its member function through a pointer to member bound for that
  // button.
  auto browsing = [this](const char* name, const char* caption, void (TFormVerCambios::*click)()) {
    auto* component = NamedComponent<QPushButton>(this, name, caption);
    connect(component, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
    return component;
  };
  BAnterior = browsing("BAnterior", "&Anterior", &TFormVerCambios::BAnteriorClick);
  BSiguiente = browsing("BSiguiente", "&Siguiente", &TFormVerCambios::BSiguienteClick);
  BPrimera = browsing("BPrimera", "&Primera", &TFormVerCambios::BPrimeraClick);
  BUltima = browsing("BUltima", "&Última", &TFormVerCambios::BUltimaClick);

  PageControl = NamedComponent<QTabWidget>(this, "PageControl");
  const char* pages[kKinds][2] = {
      {"TabProfesores", "Profesores"}, {"TabGrupos", "Grupos"}, {"TabAulas", "Aulas"}};
  const char* boxes[kKinds] = {"ScrollBoxProf", "ScrollBoxGrup", "ScrollBoxAula"};
  // Each tab holds a resizable scroll area whose inner widget gets an empty grid layout. AddGrid
  // later casts that layout back to QGridLayout.
  for (int page = 0; page < kKinds; ++page) {
    QWidget* tab = NamedComponent<QWidget>(PageControl, pages[page][0]);
    PageControl->addTab(tab, pages[page][1]);
    ScrollBoxes[page] = NamedComponent<QScrollArea>(tab, boxes[page]);
    ScrollBoxes[page]->setWidgetResizable(true);
    ScrollBoxes[page]->setWidget(new QWidget);
    new QGridLayout(ScrollBoxes[page]->widget());
    (new QVBoxLayout(tab))->addWidget(ScrollBoxes[page]);
  }

  auto legend = [this](const char* name, const char* caption, const char* colour) {
    auto* component = NamedComponent<QLabel>(this, name, caption);
    component->setStyleSheet(QString("background-color: %1; padding: 2px").arg(colour));
    return component;
  };
  // The top row holds the counters, the browse buttons and three legends whose colours match the
  // cell backgrounds AddGrid sets. After a stretch come the closing buttons.
  auto* top = new QHBoxLayout;
  for (QWidget* widget : std::initializer_list<QWidget*>{
           LCombinaciones, LNCombinaciones, LActual, LNActual, BPrimera, BAnterior, BSiguiente,
           BUltima, legend("LDestino", "Destino", "aqua"), legend("LOrigen", "Origen", "lime"),
           legend("LOrigenDestino", "Origen y destino", "yellow")})
    top->addWidget(widget);
  top->addStretch(1);
  for (QPushButton* button : {BPoner, BNoPoner, BAlto, BPonerDesplazadas}) top->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(PageControl, 1);
}

// The tabs and both counters are filled for current_ through Actualiza.
void TFormVerCambios::FormCreate() {
  LNCombinaciones->setText(QString::number(review_.Model.Combinations.Count));
  LNActual->setText("1");
  Actualiza();
}

void TFormVerCambios::FormActivate() {
  // When opened from the chooser, the dialog shows the browsing controls and the counters and
  // hides the displaced-apply button. Any other tag does the opposite.
  const bool fromChooser = tag_ == kViewTagChooser;
  for (QWidget* widget :
       std::initializer_list<QWidget*>{BAlto, BAnterior, BSiguiente, BPrimera, BUltima,
                                       LCombinaciones, LNCombinaciones, LActual, LNActual})
    widget->setVisible(fromChooser);
  BPonerDesplazadas->setVisible(!fromChooser);
}

void TFormVerCambios::Actualiza() {
  // The old captions and grids are deleted first, which also takes them out of their layouts, so
  // each call starts with empty tabs.
  for (std::vector<QWidget*>& widgets : shown_) {
    for (QWidget* widget : widgets) delete widget;
    widgets.clear();
  }
  // An out-of-range current_ leaves every tab empty but still updates the counters.
  if (IsReal(current_, static_cast<int>(review_.Model.Combinations.Rows.size()))) {
    const Combination& combination = review_.Model.Combinations.Rows[current_];
    for (ResourceKind kind : kKindOfPage)
      for (int resource : ResourcesTouched(review_.Model, combination, kind))
        AddGrid(kind, resource);
  }
  LNCombinaciones->setText(QString::number(review_.Model.Combinations.Count));
  LNActual->setText(QString::number(current_ + 1));
}

QTableWidget* TFormVerCambios::NewGrid(QWidget* page) const {
  const TimetableModel& model = review_.Model;
  // Days are clamped to the day names available and hours to half the hour rows, because each
  // shown hour reads hour row 2*hour. A negative setting gives an empty grid.
  const int days = std::clamp(model.Parameters.DaysPerWeek, 0, kDayNameCount);
  const int hours = std::clamp(model.Parameters.HoursPerDay, 0, kHourRows / 2);
  auto* grid = new QTableWidget(hours, days, page);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont font("Arial", 7);
  grid->setFont(font);
  const Settings& settings = review_.ProgramSettings;
  for (int day = 0; day < days; ++day) {
    // A day header keeps at most the first four characters of the name.
    const QString name = Cp1252FieldText(settings.DayNames[day], sizeof settings.DayNames[day]);
    grid->setHorizontalHeaderItem(day, new QTableWidgetItem(name.left(4)));
    grid->setColumnWidth(day, kColumnWidth);
  }
  for (int hour = 0; hour < hours; ++hour) {
    const HourRow& row = settings.HourTable[2 * hour];
    grid->setVerticalHeaderItem(hour,
                                new QTableWidgetItem(Cp1252FieldText(row.Text, sizeof row.Text)));
  }
  return grid;
}

QString TFormVerCambios::CellText(ResourceKind kind, int resource, int session) const {
  const TimetableModel& model = review_.Model;
  // Starts from the given session and walks its ring for the first member that belongs to the
  // resource; if none does, the session itself is shown. An unknown subject gives an empty text.
  int shown = session;
  ForEachRingMember(model, session, [&](int m) {
    if (!MemberOfResource(model.Sessions[m], kind, resource)) return true;
    shown = m;
    return false;
  });
  const int subject = model.Sessions[shown].Subject;
  if (!IsReal(subject, static_cast<int>(model.SubjectNames.size()))) return {};
  return Cp1252FieldText(model.SubjectNames[subject].Abbrev,
                         sizeof model.SubjectNames[subject].Abbrev);
}

void TFormVerCambios::AddGrid(ResourceKind kind, int resource) {
  const TimetableModel& model = review_.Model;
  const int page = PageOf(kind);
  QWidget* box = ScrollBoxes[page]->widget();
  const Resource& record = model.Resources(kind)[resource];
  const QString abbrev = Cp1252FieldText(record.Abbrev, sizeof record.Abbrev);
  auto* caption =
      new QLabel(kind == ResourceKind::Teacher
                     ? " (" + abbrev + ")-" + Cp1252FieldText(record.Name, sizeof record.Name)
                     : " " + abbrev,
                 box);
  // An object name adds 1000 times the page number plus one to the resource, so teacher 5 gets
  // Caption1005 and room 5 gets Caption3005.
  caption->setObjectName(QString("Caption%1").arg(resource + 1000 * (page + 1)));
  caption->setFont(QFont("Arial", 8));
  caption->setStyleSheet("color: blue");
  caption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  QTableWidget* grid = NewGrid(box);
  grid->setObjectName(QString("Grid%1").arg(resource + 1000 * (page + 1)));

  const Combination& combination = model.Combinations.Rows[current_];
  const OccupancyGrid& occupancy = model.Resources(kind).Grids[resource];
  const int sessions = SessionsInUse(model);
  for (int day = 0; day < grid->columnCount(); ++day) {
    for (int hour = 0; hour < grid->rowCount(); ++hour) {
      // Each shown hour is the first of its two half-hour cells. With 20 cells per day, day 2 hour
      // 3 is cell 2*20+2*3 = 46.
      const int cell = day * model.Parameters.CellsPerDay() + 2 * hour;
      const CellMove move = CellMoveAt(model, combination, kind, resource, cell);
      // A cell first shows its occupant when that is a session in use. A destination move replaces
      // it with the moved session, and an origin-only cell is shown empty.
      int session = IsReal(occupancy[cell], sessions) ? occupancy[cell] : -1;
      if (move.State >= 0) session = move.State;
      if (move.State == kOnlyOrigin) session = -1;
      auto* item = new QTableWidgetItem(session >= 0 ? CellText(kind, resource, session) : "");
      // Yellow marks a cell that is both origin and destination, green origin only and cyan
      // destination only.
      if (move.Origin || move.Destination)
        item->setBackground(move.Origin && move.Destination ? Qt::yellow
                            : move.Origin                   ? Qt::green
                                                            : Qt::cyan);
      grid->setItem(hour, day, item);
    }
  }
  auto* layout = static_cast<QGridLayout*>(box->layout());
  // shown_ holds a caption and a grid per resource, so half its size is the new resource's
  // position. The sixth resource, index 5, goes to layout rows 2 and 3 in column 1.
  const int index = static_cast<int>(shown_[page].size()) / 2;
  layout->addWidget(caption, 2 * (index / kGridsPerLine), index % kGridsPerLine);
  layout->addWidget(grid, 2 * (index / kGridsPerLine) + 1, index % kGridsPerLine);
  shown_[page].push_back(caption);
  shown_[page].push_back(grid);
}

void TFormVerCambios::Browse(int row) {
  current_ = row;
  Actualiza();
}

void TFormVerCambios::BAnteriorClick() {
  // The previous and next buttons do nothing at either end of the list.
  if (current_ > 0) Browse(current_ - 1);
}

void TFormVerCambios::BSiguienteClick() {
  if (current_ < review_.Model.Combinations.Count - 1) Browse(current_ + 1);
}

void TFormVerCambios::BPrimeraClick() { Browse(0); }

// The max keeps the row at 0 when there are no combinations.
void TFormVerCambios::BUltimaClick() { Browse(std::max(review_.Model.Combinations.Count - 1, 0)); }

}  // namespace zuriplan
