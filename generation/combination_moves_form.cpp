/*
 * Draws the moves of one combination as timetables: one tab each for teachers, groups and rooms,
 * and on each tab a caption and a grid for every resource the combination's rings touch. Actualiza
 * deletes the previous grids, lists the touched resources with ResourcesTouched, and builds each
 * grid with AddGrid. AddGrid asks ViewCellAt for each half-hour cell, and ViewCellAt combines the
 * timetable's occupant with the origin and destination marks from CellMoveAt. AddGrid stores
 * texts, codes and colours in item roles that MovesCellPainter draws, and FormResize lays the
 * grids out in lines as wide as the tab allows. current_ is the opener's own variable.
 */
#include "generation/combination_moves_form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/availability_grid.h"
#include "model/cell_texts.h"
#include "model/effective_resources.h"
#include "model/ring_walk.h"
#include "model/rings.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/ui/form_buttons.h"
#include "platform/ui/leave_by_ctrl_tab.h"
#include "platform/ui/maximised_window.h"
#include "platform/ui/named_component.h"

namespace zuriplan {
namespace {

// Pixels per day column; kStripWidth is the width of the availability code strip at a cell's left.
constexpr int kColumnWidth = 32;
constexpr int kStripWidth = 6;
constexpr int kKinds = 3;
// The tab order is page 0 for teachers, 1 for groups and 2 for rooms; PageOf is its inverse.
constexpr ResourceKind kKindOfPage[kKinds] = {ResourceKind::Teacher, ResourceKind::Group,
                                              ResourceKind::Room};

int PageOf(ResourceKind kind) {
  return kind == ResourceKind::Teacher ? 0 : kind == ResourceKind::Group ? 1 : 2;
}

// Whether member's timetable is the resource's, as the moves are drawn.
bool MemberOfResource(const Session& member, ResourceKind kind, int resource) {
  switch (kind) {
    case ResourceKind::Teacher:
      // Teachers and rooms match either the fixed or the chosen one, so a member is drawn on the
      // timetable of each.
      return member.Teacher == resource || member.ChosenTeacher == resource;
    case ResourceKind::Group:
      return member.Group == resource;
    case ResourceKind::Room:
      return member.Room == resource || member.ChosenRoom == resource;
  }
  return false;
}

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
  // Both ends are inclusive: with start 10, step 2, UnitShift 1 and UnitIndex 1, cells 12 to 14
  // are covered. A negative start covers none.
  return start >= 0 && start + member.UnitShift * step <= cell &&
         cell <= start + (member.UnitShift + member.UnitIndex) * step;
}

QString SubjectAbbrev(const TimetableModel& model, int subject) {
  if (!IsReal(subject, static_cast<int>(model.SubjectNames.size()))) return {};
  return Cp1252FieldText(model.SubjectNames[subject].Abbrev,
                         sizeof model.SubjectNames[subject].Abbrev);
}

// Subject of the member of session's ring whose timetable is the resource's.
QString MemberSubject(const TimetableModel& model, ResourceKind kind, int resource, int session) {
  // Falls back to session itself when no member belongs to the resource; returning false stops at
  // the first member that does.
  int shown = session;
  ForEachRingMember(model, session, [&](int m) {
    if (!MemberOfResource(model.Sessions[m], kind, resource)) return true;
    shown = m;
    return false;
  });
  return SubjectAbbrev(model, model.Sessions[shown].Subject);
}

QColor MoveColour(const CellMove& move) {
  // Yellow for both ends, green for origin only and cyan for destination only, matching the
  // legend's yellow, lime and aqua. An invalid colour means no background.
  if (move.Origin && move.Destination) return Qt::yellow;
  if (move.Origin) return Qt::green;
  if (move.Destination) return Qt::cyan;
  return {};
}

// Paints a cell of the view: the upper half (the whole cell outside half-hour mode) and, when it
// has its own content, the lower half, each with its availability strip at the left.
class MovesCellPainter : public QStyledItemDelegate {
 public:
  MovesCellPainter(bool halfHours, QObject* parent)
      : QStyledItemDelegate(parent), halfHours_(halfHours) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // Outside half-hour mode the upper half is the whole cell.
    QRect upper = option.rect;
    if (halfHours_) upper.setHeight(option.rect.height() / 2);
    const QVariant background = index.data(Qt::BackgroundRole);
    // The background fills the whole cell. The lower half is then painted over with its own colour
    // or the palette's base colour, so the upper half's colour does not run into it.
    if (background.canConvert<QBrush>() && background.value<QBrush>().style() != Qt::NoBrush)
      painter->fillRect(option.rect, background.value<QBrush>());
    Half(painter, upper, index.data(kRoleCode).toString(), index.data().toString());
    // A lower half without content of its own is left as the upper half's continuation.
    if (!halfHours_ || !index.data(kRoleLowerShown).toBool()) return;
    QRect lower = option.rect;
    lower.setTop(upper.bottom() + 1);
    const QVariant colour = index.data(kRoleLowerColour);
    painter->fillRect(lower,
                      colour.isValid() ? colour.value<QColor>() : option.palette.base().color());
    Half(painter, lower, index.data(kRoleLowerCode).toString(),
         index.data(kRoleLowerText).toString());
    // A line across the top of a lower half that holds a session marks where another ring begins.
    if (index.data(kRoleLowerSession).toBool())
      painter->drawLine(lower.left(), lower.top(), lower.right(), lower.top());
  }

 private:
  static void Half(QPainter* painter, const QRect& rect, const QString& code, const QString& text) {
    // The code is drawn in a strip kStripWidth pixels wide, and the text starts one pixel after
    // it.
    painter->drawText(QRect(rect.left(), rect.top(), kStripWidth, rect.height()), Qt::AlignCenter,
                      code);
    painter->drawText(rect.adjusted(kStripWidth + 1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      text);
  }

  bool halfHours_;
};

}  // namespace

CellMove CellMoveAt(const TimetableModel& model, const Combination& combination, ResourceKind kind,
                    int resource, int cell) {
  CellMove result;
  const int step = model.Parameters.Step();
  ForEachRingMove(combination, [&](const CombinationMove& move) {
    // Once a ring lands on the cell, the remaining moves are passed over, so the first destination
    // found wins.
    if (result.State >= 0) return;
    ForEachRingMember(model, move.Session, [&](int m) {
      const Session& member = model.Sessions[m];
      // Only members with a real assignment that belong to the resource can mark the cell.
      if (!IsReal(member.Assignment, kAssignmentCapacity) ||
          !MemberOfResource(member, kind, resource))
        return true;
      if (CoversCell(member, move.Origin, step, cell)) {
        result.Origin = true;
        // kOnlyOrigin is kept only while no destination has given State a session.
        if (result.State < 0) result.State = kOnlyOrigin;
      }
      // A destination overrides an origin on the same cell: State becomes the moving ring's
      // session and the walk over members ends.
      if (CoversCell(member, move.Destination, step, cell)) {
        result.Destination = true;
        result.State = move.Session;
        return false;
      }
      return true;
    });
  });
  return result;
}

ViewCell ViewCellAt(const TimetableModel& model, const Combination& combination, ResourceKind kind,
                    int resource, int cell) {
  ViewCell view;
  const Resource& record = model.Resources(kind)[resource];
  // Only codes that IsGridCode accepts are shown in the strip.
  if (IsGridCode(record.Availability[cell])) view.Code = record.Availability[cell];
  view.Move = CellMoveAt(model, combination, kind, resource, cell);
  // The timetable's occupant is the starting point. A ring landing here replaces it, and a ring
  // only leaving empties the cell, so a cell a ring leaves shows as empty and one it reaches shows
  // that ring.
  const int occupant = model.Resources(kind).Grids[resource][cell];
  if (IsReal(occupant, SessionsInUse(model))) view.Session = occupant;
  if (view.Move.State >= 0) view.Session = view.Move.State;
  if (view.Move.State == kOnlyOrigin) view.Session = -1;
  if (view.Session >= 0) {
    // The subject shown is that of the ring member belonging to this resource.
    view.Text = MemberSubject(model, kind, resource, view.Session);
    return view;
  }
  const int cellsPerDay = model.Parameters.CellsPerDay();
  // Without a session, the cell may show the first line of a cell text for this resource; a cells
  // per day of 0 or less skips the lookup.
  const int slot = cellsPerDay > 0 ? FindCellTextAt(model, cell / cellsPerDay, cell % cellsPerDay,
                                                    kind, resource)
                                   : -1;
  if (slot >= 0) {
    const CellText& text = model.CellTexts[slot];
    view.Text = Cp1252FieldText(text.Lines[0], sizeof text.Lines[0]);
  }
  return view;
}

bool LowerHalfOwnContent(const TimetableModel& model, const ViewCell& upper, const ViewCell& lower,
                         int upperCell) {
  // A lower half without a session has content of its own only when it has a cell text.
  if (lower.Session < 0) return !lower.Text.isEmpty();
  // The same ring running on is no content of its own.
  if (SameRing(model, upper.Session, lower.Session) != 0) return false;
  // Another ring counts as a continuation when RingsSameAssignments finds it like the upper one
  // over the two cells; only a result of 0 gives the lower half its own content.
  return RingsSameAssignments(model, upper.Session, lower.Session, upperCell, upperCell + 1) == 0;
}

int GridsPerLine(int pageWidth, int gridWidth) {
  // Leaves 20 pixels of margin and 10 pixels between grids, with at least one grid per line. A
  // page 1000 wide with grids 188 wide holds 980 / 198 = 4.
  return std::max(1, (pageWidth - 20) / (gridWidth + 10));
}

std::vector<int> ResourcesTouched(const TimetableModel& model, const Combination& combination,
                                  ResourceKind kind) {
  // A flag per resource keeps each resource once, however many members share it. Resources come
  // out in index order and stop at kMaxResourcesShown.
  std::vector<uint8_t> marked(kResourceCapacity, 0);
  ForEachRingMove(combination, [&](const CombinationMove& move) {
    ForEachRingMember(model, move.Session, [&](int m) {
      // The effective resource decides which grids appear, while the cells inside a grid are drawn
      // from members chosen by MemberOfResource.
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

TFormVerCambios::TFormVerCambios(const CombinationReview& review, int& currentCombination, int tag,
                                 QWidget* parent)
    : QDialog(parent), review_(review), current_(currentCombination), tag_(tag) {
  setObjectName("FormVerCambios");
  setWindowTitle("Cambios");
  OpenMaximised(*this);  // as many timetables side by side as the screen takes
  BuildComponents();
}

void TFormVerCambios::BuildComponents() {
  LCombinaciones = NamedComponent<QLabel>(this, "LCombinaciones", "Combinaciones: ");
  LNCombinaciones = NamedComponent<QLabel>(this, "LNCombinaciones");
  LActual = NamedComponent<QLabel>(this, "LActual", "Actual: ");
  LNActual = NamedComponent<QLabel>(this, "LNActual");
  const auto closing = [this](const char* name, const char* caption, int result) {
    return ClosingButton(this, name, caption, result);
  };
  BPoner = closing("BPoner", "&Poner", kResultApply);
  BNoPoner = closing("BNoPoner", "&No poner", kResultClosed);
  BAlto = closing("BAlto", "&Alto", kResultStop);
  // No action of its own: the opener acts on the result.
  BPonerDesplazadas = closing("BPonerDesplazadas", "Poner desplazadas (&Generar)", 6);
  const auto browsing = [this](const char* name, const char* caption,
                               void (TFormVerCambios::*click)()) {
    return HandlerButton(this, this, name, caption, click);
  };
  BAnterior = browsing("BAnterior", "&Anterior", &TFormVerCambios::BAnteriorClick);
  BSiguiente = browsing("BSiguiente", "&Siguiente", &TFormVerCambios::BSiguienteClick);
  BPrimera = browsing("BPrimera", "&Primera", &TFormVerCambios::BPrimeraClick);
  BUltima = browsing("BUltima", "&Última", &TFormVerCambios::BUltimaClick);

  PageControl = NamedComponent<QTabWidget>(this, "PageControl");
  const char* pages[kKinds][2] = {
      {"TabProfesores", "Profesores"}, {"TabGrupos", "Grupos"}, {"TabAulas", "Aulas"}};
  const char* boxes[kKinds] = {"ScrollBoxProf", "ScrollBoxGrup", "ScrollBoxAula"};
  for (int page = 0; page < kKinds; ++page) {
    QWidget* tab = NamedComponent<QWidget>(PageControl, pages[page][0]);
    PageControl->addTab(tab, pages[page][1]);
    ScrollBoxes[page] = NamedComponent<QScrollArea>(tab, boxes[page]);
    // Grids are placed by FormResize, so the content keeps its own size and scrolls.
    ScrollBoxes[page]->setWidgetResizable(false);
    ScrollBoxes[page]->setWidget(new QWidget);
    (new QVBoxLayout(tab))->addWidget(ScrollBoxes[page]);
  }

  auto legend = [this](const char* name, const char* caption, const char* colour) {
    auto* component = NamedComponent<QLabel>(this, name, caption);
    component->setStyleSheet(QString("background-color: %1; padding: 2px").arg(colour));
    return component;
  };
  // The colours' legend stands beside the tabs, so that the row above keeps its room.
  auto* legends = new QWidget(PageControl);
  auto* legendRow = new QHBoxLayout(legends);
  legendRow->setContentsMargins(0, 0, 0, 2);
  for (QLabel* label : {legend("LDestino", "Destino", "aqua"), legend("LOrigen", "Origen", "lime"),
                        legend("LOrigenDestino", "Origen y destino", "yellow")})
    legendRow->addWidget(label);
  PageControl->setCornerWidget(legends, Qt::TopRightCorner);
  auto* top = new QHBoxLayout;
  top->setSpacing(4);  // the whole row fits a screen 800 pixels wide
  for (QWidget* widget :
       std::initializer_list<QWidget*>{LCombinaciones, LNCombinaciones, LActual, LNActual, BPrimera,
                                       BAnterior, BSiguiente, BUltima})
    top->addWidget(widget);
  top->addStretch(1);
  for (QPushButton* button : {BPoner, BNoPoner, BAlto, BPonerDesplazadas}) top->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(PageControl, 1);
}

void TFormVerCambios::FormCreate() {
  LNCombinaciones->setText(QString::number(review_.Model.Combinations.Count));
  LNActual->setText("1");
  // Actualiza sets LNActual again from current_, which need not be 0.
  Actualiza();
}

void TFormVerCambios::FormActivate() {
  // When opened from the chooser, the view shows its browsing buttons, counters and "&Alto". When
  // opened with any other tag, only "Poner desplazadas (&Generar)" shows in their place.
  const bool fromChooser = tag_ == kViewTagChooser;
  for (QWidget* widget :
       std::initializer_list<QWidget*>{BAlto, BAnterior, BSiguiente, BPrimera, BUltima,
                                       LCombinaciones, LNCombinaciones, LActual, LNActual})
    widget->setVisible(fromChooser);
  BPonerDesplazadas->setVisible(!fromChooser);
}

void TFormVerCambios::Actualiza() {
  // shown_ holds, per page, a caption followed by its grid for each resource; the old pairs are
  // deleted before a new combination is drawn.
  for (std::vector<QWidget*>& widgets : shown_) {
    for (QWidget* widget : widgets) delete widget;
    widgets.clear();
  }
  const GeneralParameters& parameters = review_.Model.Parameters;
  // Hours are capped at half of kHourRows because the hour rows read the even entries of
  // HourTable.
  const int hours = std::clamp(parameters.HoursPerDay, 0, kHourRows / 2);
  // With 5 days the width is 5 x 32 + 28 = 188. With 6 hours the height is 13 x 6 + 21 = 99, or
  // 171 in half-hour mode, where rows are twice as tall.
  gridWidth_ = std::clamp(parameters.DaysPerWeek, 0, kDayNameCount) * kColumnWidth + 28;
  rowHeight_ = parameters.HalfHourMode != 0 ? 24 : 12;
  gridHeight_ = 13 * hours + 21 + (parameters.HalfHourMode != 0 ? 12 * hours : 0);
  // The row is checked against the size of Rows, so an empty table draws no grids but still
  // updates the counters.
  if (IsReal(current_, static_cast<int>(review_.Model.Combinations.Rows.size()))) {
    const Combination& combination = review_.Model.Combinations.Rows[current_];
    for (ResourceKind kind : kKindOfPage)
      for (int resource : ResourcesTouched(review_.Model, combination, kind))
        AddGrid(kind, resource);
  }
  LNCombinaciones->setText(QString::number(review_.Model.Combinations.Count));
  LNActual->setText(QString::number(current_ + 1));
  FormResize();
}

void TFormVerCambios::FormResize() {
  const int perLine = GridsPerLine(PageControl->width(), gridWidth_);
  for (int page = 0; page < kKinds; ++page) {
    const std::vector<QWidget*>& widgets = shown_[page];
    const int count = static_cast<int>(widgets.size()) / 2;
    for (int index = 0; index < count; ++index) {
      const int left = index % perLine * (gridWidth_ + 5) + 5;
      const int top = index / perLine * (gridHeight_ + 20);
      // The caption sits 2 pixels below the slot's top and is 16 pixels high, with the grid 20
      // pixels down. The widgets alternate caption and grid, in the order AddGrid pushed them.
      widgets[2 * index]->setGeometry(left, top + 2, gridWidth_, 16);
      widgets[2 * index + 1]->move(left, top + 20);
    }
    const int lines = (count + perLine - 1) / perLine;
    // The content is sized to the slots in use, so the scroll area scrolls only as far as there
    // are grids; with no grids it is 5 by 20.
    ScrollBoxes[page]->widget()->resize(std::min(count, perLine) * (gridWidth_ + 5) + 5,
                                        lines * (gridHeight_ + 20) + 20);
  }
}

// The tab width decides how many grids fit on a line, so each resize and the first show lay them
// out again.
void TFormVerCambios::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

void TFormVerCambios::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormResize();
}

// Rows are whole hours and columns are days, both clamped as in Actualiza so that the grid fits
// the size computed there.
QTableWidget* TFormVerCambios::NewGrid(QWidget* page) const {
  const TimetableModel& model = review_.Model;
  const int days = std::clamp(model.Parameters.DaysPerWeek, 0, kDayNameCount);
  const int hours = std::clamp(model.Parameters.HoursPerDay, 0, kHourRows / 2);
  auto* grid = new QTableWidget(hours, days, page);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont font("Arial", 7);
  grid->setFont(font);
  grid->verticalHeader()->setFixedWidth(18);
  // Rows as low as the layout says, below the height the header's font would ask for.
  grid->verticalHeader()->setMinimumSectionSize(rowHeight_);
  grid->horizontalHeader()->setFixedHeight(16);
  // The fixed size with no scroll bars matches the slot FormResize gives each grid.
  grid->setFixedSize(gridWidth_, gridHeight_);
  grid->setItemDelegate(new MovesCellPainter(model.Parameters.HalfHourMode != 0, grid));
  LeaveByCtrlTab(*grid);
  const Settings& settings = review_.ProgramSettings;
  for (int day = 0; day < days; ++day) {
    const QString name = Cp1252FieldText(settings.DayNames[day], sizeof settings.DayNames[day]);
    // Day headers keep 4 characters to fit a 32-pixel column.
    grid->setHorizontalHeaderItem(day, new QTableWidgetItem(name.left(4)));
    grid->setColumnWidth(day, kColumnWidth);
  }
  for (int hour = 0; hour < hours; ++hour) {
    // Each row is a whole hour, labelled with the even entry of HourTable.
    const HourRow& row = settings.HourTable[2 * hour];
    grid->setRowHeight(hour, rowHeight_);
    grid->setVerticalHeaderItem(hour,
                                new QTableWidgetItem(Cp1252FieldText(row.Text, sizeof row.Text)));
  }
  return grid;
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
  // The names stay distinct across pages: group 5 on page 1 becomes Caption2005 and Grid2005.
  caption->setObjectName(QString("Caption%1").arg(resource + 1000 * (page + 1)));
  caption->setFont(QFont("Arial", 8));
  caption->setStyleSheet("color: blue");
  caption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  QTableWidget* grid = NewGrid(box);
  grid->setObjectName(QString("Grid%1").arg(resource + 1000 * (page + 1)));

  const Combination& combination = model.Combinations.Rows[current_];
  const int cellsPerDay = model.Parameters.CellsPerDay();
  const bool halfHours = model.Parameters.HalfHourMode != 0;
  for (int day = 0; day < grid->columnCount(); ++day) {
    for (int hour = 0; hour < grid->rowCount(); ++hour) {
      // Each row covers two half-hour cells, and the upper half is the even one. With 20 cells per
      // day, day 2 at hour 3 is cell 46, with its lower half at cell 47.
      const int cell = day * cellsPerDay + 2 * hour;
      const ViewCell upper = ViewCellAt(model, combination, kind, resource, cell);
      auto* item = new QTableWidgetItem(upper.Text);
      item->setData(kRoleCode, QString(QChar::fromLatin1(upper.Code)));
      const QColor colour = MoveColour(upper.Move);
      if (colour.isValid()) item->setBackground(colour);
      // The lower half's roles are set only when it has content of its own; otherwise the painter
      // draws the cell as the upper half alone.
      if (halfHours) {
        const ViewCell lower = ViewCellAt(model, combination, kind, resource, cell + 1);
        const bool own = LowerHalfOwnContent(model, upper, lower, cell);
        item->setData(kRoleLowerShown, own);
        if (own) {
          item->setData(kRoleLowerText, lower.Text);
          item->setData(kRoleLowerCode, QString(QChar::fromLatin1(lower.Code)));
          item->setData(kRoleLowerSession, lower.Session >= 0);
          const QColor lowerColour = MoveColour(lower.Move);
          if (lowerColour.isValid()) item->setData(kRoleLowerColour, lowerColour);
        }
      }
      grid->setItem(hour, day, item);
    }
  }
  // The caption goes before the grid because FormResize reads them back in pairs in this order.
  shown_[page].push_back(caption);
  shown_[page].push_back(grid);
}

// Writes through to the opener's variable and redraws.
void TFormVerCambios::Browse(int row) {
  current_ = row;
  Actualiza();
}

void TFormVerCambios::BAnteriorClick() {
  // Browsing stays within 0 to Count - 1; with no combinations, "&Última" gives 0.
  if (current_ > 0) Browse(current_ - 1);
}

void TFormVerCambios::BSiguienteClick() {
  if (current_ < review_.Model.Combinations.Count - 1) Browse(current_ + 1);
}

void TFormVerCambios::BPrimeraClick() { Browse(0); }

void TFormVerCambios::BUltimaClick() { Browse(std::max(review_.Model.Combinations.Count - 1, 0)); }

int ShowCombinationChanges(const CombinationReview& review, int& currentCombination, int tag,
                           QWidget* parent) {
  // Translate runs before FormCreate, and FormActivate then sets which controls the tag shows. The
  // result is that of the closing button that ended Exec.
  TFormVerCambios view(review, currentCombination, tag, parent);
  review.Translate(view);
  view.FormCreate();
  view.FormActivate();
  return review.Exec(view);
}

}  // namespace zuriplan
