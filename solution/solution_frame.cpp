/*
 * Shows the model's solution as timetables in six tab pages, each holding one draw grid, next to
 * report pages and a comments page. The frame keeps its own teacher, group and room cursors on the
 * data module's files, so it can move through the rows apart from the data entry. Each cursor's
 * data source reports row changes to FollowTable, which turns the current row into the shown
 * entity. PageControlChange re-lays out the grid of the page shown and tells the main window which
 * commands to show. The constructor's order matters: the cursors are configured and their
 * callbacks wired before FormCreate opens them and resets the model's session markers.
 */
#include "solution/solution_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "database/data_module.h"
#include "platform/dbf/dbf_error.h"
#include "platform/report/qt_font.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/bound_widgets.h"
#include "platform/ui/draw_grid.h"
#include "platform/ui/focus_on_press.h"
#include "solution/hold_session.h"
#include "solution/solution_frame_header.h"
#include "solution/statistics_line.h"
#include "solution/view_entity_list.h"

namespace zuriplan {
namespace {

// The order matches the six timetable pages that BuildPages adds; PageView maps page index i to
// kViews[i], so changing either order breaks that mapping.
constexpr SolutionView kViews[] = {SolutionView::Teacher,   SolutionView::Group,
                                   SolutionView::Room,      SolutionView::AllTeachers,
                                   SolutionView::AllGroups, SolutionView::AllRooms};

// The page is owned by the control, and the caption is read as UTF-8 so accented labels keep their
// letters.
QWidget* AddPage(QTabWidget* control, const char* name, const char* caption) {
  auto* page = new QWidget(control);
  page->setObjectName(name);
  control->addTab(page, QString::fromUtf8(caption));
  return page;
}

// The grid fills its page with no margins.
DrawGrid* AddGrid(QWidget* page, const char* name) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* grid = new DrawGrid(page);
  grid->setObjectName(name);
  grid->SetBackground(QColor(171, 210, 250));
  layout->addWidget(grid);
  return grid;
}

// An already active table is left as it is, so calling this again neither reopens nor moves it.
void OpenQuietly(dbf::Table& table) {
  try {
    if (!table.Active()) table.Open();
  } catch (const dbf::DbfError&) {
    // A work table that cannot be opened shows no rows: the views show the first entity.
  }
}

}  // namespace

TMarcoSoluc::TMarcoSoluc(SolutionFrameContext context, int slot, QWidget* parent)
    : QWidget(parent),
      TablaProf(context.DataMod.Session()),
      TablaGrup(context.DataMod.Session()),
      TablaAula(context.DataMod.Session()),
      context_(std::move(context)),
      slot_(slot) {
  // For example, slot 3 gives "MarcoSoluc_3".
  setObjectName(slot == 0 ? QString("MarcoSoluc") : QString("MarcoSoluc_%1").arg(slot));
  BuildPages();
  // Each cursor copies the data module's table name, file and indexes, so it shows the same rows
  // in the same order. This must come before FormCreate, which opens these cursors.
  const std::pair<dbf::Table*, const dbf::Table*> tables[] = {
      {&TablaProf, &context_.DataMod.TablaProf},
      {&TablaGrup, &context_.DataMod.TablaGrup},
      {&TablaAula, &context_.DataMod.TablaAula}};
  for (const auto& [own, module] : tables) {
    own->SetDatabaseName(module->DatabaseName());
    own->SetTableName(module->TableName());
    own->SetIndexDefs(module->IndexDefs());
    own->SetIndexName(module->IndexName());
  }
  BuildHeaders();
  BuildReportPages();
  BuildPopupMenus();
  BuildCommentPage();
  // The callbacks are wired before FormCreate opens the cursors and moves the teacher cursor to
  // its first row, so any change those steps report reaches FollowTable.
  DataSourceProf.SetOnDataChange(
      [this](DataSource&, const dbf::FieldDef*) { DataSourceProfDataChange(); });
  DataSourceGrup.SetOnDataChange(
      [this](DataSource&, const dbf::FieldDef*) { DataSourceGrupDataChange(); });
  DataSourceAula.SetOnDataChange(
      [this](DataSource&, const dbf::FieldDef*) { DataSourceAulaDataChange(); });
  FormCreate();
  ApplyLanguageLabels();
  // This runs last, once the pop-up menus it enables exist.
  EnableEditingCommands();
}

TMarcoSoluc::~TMarcoSoluc() {
  // The grids and navigators go before the data sources and tables they are bound to, the
  // data sources before the tables; no change may reach a half-destroyed frame.
  DeleteChildrenBeforeMembers(*this);
  // The sources are disabled before the tables close, so closing reports no change to FollowTable.
  for (DataSource* source : {&DataSourceProf, &DataSourceGrup, &DataSourceAula})
    source->SetEnabled(false);
  // Only the frame's own three cursors close; the data module's tables stay open.
  CloseEntityTables();
}

void TMarcoSoluc::BuildPages() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  PageControl = new QTabWidget(this);
  PageControl->setObjectName("PageControl");
  layout->addWidget(PageControl);
  TabProfe = AddPage(PageControl, "TabProfe", "Prof.");
  TabGrupo = AddPage(PageControl, "TabGrupo", "Grupo");
  TabAula = AddPage(PageControl, "TabAula", "Aula");
  TabProfes = AddPage(PageControl, "TabProfes", "Profes.");
  TabGrupos = AddPage(PageControl, "TabGrupos", "Grupos");
  TabAulas = AddPage(PageControl, "TabAulas", "Aulas");
  DrawGridProf = AddGrid(TabProfe, "DrawGridProf");
  DrawGridGrup = AddGrid(TabGrupo, "DrawGridGrup");
  DrawGridAula = AddGrid(TabAula, "DrawGridAula");
  DrawGridProfes = AddGrid(TabProfes, "DrawGridProfes");
  DrawGridGrupos = AddGrid(TabGrupos, "DrawGridGrupos");
  DrawGridAulas = AddGrid(TabAulas, "DrawGridAulas");
  // The report pages, filled by the report grids.
  TabSinColocar = AddPage(PageControl, "TabSinColocar", "Sin colocar");
  TabColocadas = AddPage(PageControl, "TabColocadas", "Colocadas");
  TabOtros = AddPage(PageControl, "TabOtros", "Otros informes");
  // The other reports sit in a tab control nested in TabOtros. OtherReportPage returns these
  // pages' object names, and PageControlOtrosChange tests them by name.
  auto* otros = new QVBoxLayout(TabOtros);
  otros->setContentsMargins(0, 0, 0, 0);
  PageControlOtros = new QTabWidget(TabOtros);
  PageControlOtros->setObjectName("PageControlOtros");
  otros->addWidget(PageControlOtros);
  AddPage(PageControlOtros, "TabFijas", "Fijas");
  AddPage(PageControlOtros, "TabMarcadas", "Marcadas");
  AddPage(PageControlOtros, "TabLibres", "Reasignadas");
  AddPage(PageControlOtros, "TabNoProhib", "No cumplen prohib.");
  AddPage(PageControlOtros, "TabNoPrefer", "No cumplen prefer.");
  AddPage(PageControlOtros, "TabNoAlter", "No cumplen alter.");
  AddPage(PageControlOtros, "TabInfHorProf", "Info. prof");
  AddPage(PageControlOtros, "TabProfDisp", "Prof. disp");
  TabComent = AddPage(PageControl, "TabComent", "Comentarios");

  // All six grids share these handlers. The handlers act on view_ and viewGrid_, not on the grid
  // that fired, so they rely on the page shown being the current view.
  for (SolutionView view : kViews) {
    DrawGrid* grid = GridOf(view);
    // Each paint starts with fresh row letters and loads the fonts of the current view's cell
    // layout: the kCellItemSlots item fonts first, then the other texts' font in the last slot.
    grid->OnPaintBegin = [this] {
      letters_.Reset();
      const CellLayout& layout = context_.Options.Layout(LayoutOf(view_));
      for (int slot = 0; slot < kCellItemSlots; ++slot)
        fonts_[slot] = ToQFont(layout.ItemFonts[slot]);
      fonts_[kCellItemSlots] = ToQFont(layout.OtherTextsFont);
    };
    grid->OnDrawCell = [this](QPainter& painter, GridCell cell, const QRect& rect) {
      DrawGridDrawCell(painter, cell, rect);
    };
    grid->OnMouseDown = [this](Qt::MouseButton button, QPoint position) {
      DrawGridMouseDown(button, position);
    };
    grid->OnMouseUp = [this](Qt::MouseButton button, QPoint position) {
      DrawGridMouseUp(button, position);
    };
    grid->OnDoubleClick = [this](QPoint) { DrawGridDblClick(); };
    grid->OnKeyDown = [this](int key) { return DrawGridKeyDown(key); };
    grid->OnKeyUp = [this](int) { DrawGridKeyUp(); };
  }
  connect(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });
  connect(PageControlOtros, &QTabWidget::currentChanged, this,
          [this] { PageControlOtrosChange(); });
  // PageControlEnter runs only when focus moves into the tab control from outside this frame.
  // Focus coming from the data frame into a grid enters, while a move from a grid to the tab bar
  // does not.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    const auto inside = [](const QWidget* frame, const QWidget* w) {
      return w != nullptr && (w == frame || frame->isAncestorOf(w));
    };
    if (inside(PageControl, now) && !inside(this, old)) PageControlEnter();
  });
  // A click on a tab already shown, a heading or a label moves no focus by itself.
  FocusOnPress(*this, *PageControl);
}

void TMarcoSoluc::BuildHeaders() {
  // Each header binds a navigator to one of the frame's cursors and to the matching list table of
  // the data module.
  const EntityHeaderContext header{context_.UserHost, context_.WidgetTexts, context_.ExecDialog};
  TDataMod& dataMod = context_.DataMod;
  wwDBNavigatorProf =
      AddEntityHeader(*TabProfe, ResourceKind::Teacher, TablaProf, dataMod.TablaProfList, header);
  wwDBNavigatorGrup =
      AddEntityHeader(*TabGrupo, ResourceKind::Group, TablaGrup, dataMod.TablaGrupList, header);
  wwDBNavigatorAula =
      AddEntityHeader(*TabAula, ResourceKind::Room, TablaAula, dataMod.TablaAulaList, header);
}

void TMarcoSoluc::FormCreate() {
  // viewGrid_ stays null while the tables open, so FollowTable returns before it tries to move
  // focus.
  viewGrid_ = nullptr;
  for (dbf::Table* table : {&TablaProf, &TablaGrup, &TablaAula, &context_.DataMod.TablaProfList,
                            &context_.DataMod.TablaGrupList, &context_.DataMod.TablaAulaList,
                            &context_.DataMod.TablaTextosCelda})
    OpenQuietly(*table);
  LayoutGrid(*DrawGridGrup, SolutionView::Group);
  LayoutGrid(*DrawGridAula, SolutionView::Room);
  LayoutGrid(*DrawGridProf, SolutionView::Teacher);
  {
    // Blocking currentChanged keeps PageControlChange from running on a half-built frame; view_
    // and viewGrid_ are set directly below instead.
    const QSignalBlocker quiet(PageControl);
    PageControl->setCurrentWidget(TabProfe);
  }
  view_ = SolutionView::Teacher;
  if (TablaProf.Active()) TablaProf.First();
  viewGrid_ = DrawGridProf;
  TimetableModel& model = context_.Model;
  // Clears the permutation marks and sets the working, info and held sessions to -1, meaning none,
  // before nothing is held.
  model.Permutation.fill(PermutationMark{});
  model.Held.WorkingSession = -1;
  model.Info.Session = -1;
  model.Held.HeldSession = -1;
  HoldSession(-1);
}

// The editing context is built anew on each call, because it picks up the session information
// panel the window has at that moment.
void TMarcoSoluc::HoldSession(int session) {
  EditingContext editing = Editing();
  zuriplan::HoldSession(editing, session);
}

EditingContext TMarcoSoluc::Editing() {
  const SolutionFrameContext::EditingWindows& windows = context_.Editing;
  return {context_.Model,
          context_.Options,
          context_.Texts,
          context_.UserHost,
          context_.Window.SessionInfo(),
          windows.Rooms,
          windows.Reports,
          windows.Generation,
          windows.SessionEditor,
          context_.RunParameters,
          windows.Rearrange,
          &assignmentRows_};
}

void TMarcoSoluc::FormActivate() {
  TimetableModel& model = context_.Model;
  // Regenerates the solution first when auto-reorganize is on and the sessions are not current, so
  // the views below show the new solution.
  if (model.Flags.AutoReorganize != 0 && model.Flags.SessionsCurrent == 0)
    context_.Window.RegenerateSolution();
  context_.Window.MakeCurrentSolutionFrame(slot_);
  context_.Window.EnablePlacementCommands(true);
  context_.Window.HideDataFrameFindWindow();
  // Drops any press that was still waiting for its release.
  dragState_ = 0;
  PageControlChange();
  // Holds the model's held session again, now through this frame's editing context.
  HoldSession(model.Held.HeldSession);
}

void TMarcoSoluc::PageControlEnter() {
  // While the data has errors, focus goes back to the data frame and this frame is not activated.
  if (context_.Model.Flags.ErrorsFound != 0) {
    context_.Window.EnterDataFrame();
    return;
  }
  // The frame follows the order the data entry chose for each kind.
  TDataMod& dataMod = context_.DataMod;
  const std::pair<dbf::Table*, dbf::Table*> tables[] = {{&TablaProf, &dataMod.TablaProf},
                                                        {&TablaGrup, &dataMod.TablaGrup},
                                                        {&TablaAula, &dataMod.TablaAula}};
  for (const auto& [own, module] : tables) {
    try {
      // A data-module table that is active but cannot return to browse mode skips its kind. An
      // inactive one still has its index name copied.
      if (module->Active() && !module->CheckBrowseMode()) continue;
      // The index name is set only when it differs, so the cursor is not re-sorted for nothing.
      if (own->IndexName() != module->IndexName()) own->SetIndexName(module->IndexName());
    } catch (const dbf::DbfError&) {
      // An edit the table refuses stays pending in the data entry; the order stays as it was.
    }
  }
  FormActivate();
  if (PageView() && viewGrid_ != nullptr) viewGrid_->setFocus();
  RepaintReportGrid();
}

std::optional<SolutionView> TMarcoSoluc::PageView() const {
  const QWidget* page = PageControl->currentWidget();
  const QWidget* pages[] = {TabProfe, TabGrupo, TabAula, TabProfes, TabGrupos, TabAulas};
  // The six timetable pages map to views; the report and comment pages give none.
  for (int i = 0; i < 6; ++i)
    if (page == pages[i]) return kViews[i];
  return std::nullopt;
}

std::string TMarcoSoluc::OtherReportPage() const {
  const QWidget* page = PageControlOtros->currentWidget();
  return page != nullptr ? page->objectName().toStdString() : std::string();
}

DrawGrid* TMarcoSoluc::GridOf(SolutionView view) const {
  switch (view) {
    case SolutionView::Teacher:
      return DrawGridProf;
    case SolutionView::Group:
      return DrawGridGrup;
    case SolutionView::Room:
      return DrawGridAula;
    case SolutionView::AllTeachers:
      return DrawGridProfes;
    case SolutionView::AllGroups:
      return DrawGridGrupos;
    // Covers AllRooms and any other value.
    default:
      return DrawGridAulas;
  }
}

dbf::Table& TMarcoSoluc::CursorOf(ResourceKind kind) {
  // Any kind other than Teacher or Group gives the room cursor.
  return kind == ResourceKind::Teacher ? TablaProf
         : kind == ResourceKind::Group ? TablaGrup
                                       : TablaAula;
}

dbf::Table* TMarcoSoluc::EntityCursor(ResourceKind kind) {
  dbf::Table& cursor = CursorOf(kind);
  // Returns null while the cursor is closed, so callers never step through a closed table.
  return cursor.Active() ? &cursor : nullptr;
}

bool TMarcoSoluc::ShowsSinglePage(ResourceKind kind) const {
  const std::optional<SolutionView> shown = PageView();
  // Only a single-entity page of that kind counts; for example, the Group kind is true on TabGrupo
  // but false on TabGrupos.
  return shown && !ShowsAll(*shown) && KindOf(*shown) == kind;
}

void TMarcoSoluc::CloseEntityTables() {
  for (dbf::Table* table : {&TablaProf, &TablaGrup, &TablaAula}) table->Close();
}

void TMarcoSoluc::ReopenEntityTables() {
  for (dbf::Table* table : {&TablaProf, &TablaGrup, &TablaAula}) OpenQuietly(*table);
}

void TMarcoSoluc::PageControlChange() {
  EnableEditingCommands();
  PageControl->setFocus();
  context_.Window.HideDataFrameFindWindow();
  context_.Window.UpdateCaption();
  const std::optional<SolutionView> shown = PageView();
  if (shown) {
    const ResourceKind kind = KindOf(*shown);
    if (ShowsAll(*shown)) {
      // On an all-entities page the entity list is rebuilt from the cursor, and shownEntity_ falls
      // back to 0 when the model no longer shows it.
      RebuildEntityList(CursorOf(kind), entities_);
      if (!IsShownEntity(context_.Model, kind, shownEntity_)) shownEntity_ = 0;
    }
    view_ = *shown;
    viewGrid_ = GridOf(*shown);
    LayoutGrid(*viewGrid_, *shown);
    dbf::Table& cursor = CursorOf(kind);
    if (cursor.Active()) cursor.Refresh();  // its data change sets the shown entity
  }
  // Clears the selected session and the cell text in the information panel.
  ShowSessionInfo(-1, -1);
  const bool comments = PageControl->currentWidget() == TabComent;
  // The six timetable pages get Timetable commands, the comments page gets Comment commands and
  // every other page gets Report commands.
  context_.Window.ShowSolutionPageCommands(shown      ? SolutionPageKind::Timetable
                                           : comments ? SolutionPageKind::Comment
                                                      : SolutionPageKind::Report);
}

void TMarcoSoluc::PageControlOtrosChange() {
  const QWidget* page = PageControlOtros->currentWidget();
  // The two teacher reports hide the session information panel; every other page of the nested
  // control shows it.
  const bool teacherReport = page != nullptr && (page->objectName() == "TabInfHorProf" ||
                                                 page->objectName() == "TabProfDisp");
  context_.Window.ShowOtherReportCommands(teacherReport ? SolutionPageKind::TeacherReport
                                                        : SolutionPageKind::Report);
  if (SessionInfoPanel* panel = context_.Window.SessionInfo()) {
    if (teacherReport)
      panel->HidePanel();
    else
      panel->ShowPanel();
  }
}

void TMarcoSoluc::FollowTable(ResourceKind kind) {
  dbf::Table& cursor = CursorOf(kind);
  std::string abbrev;
  try {
    // A closed or empty cursor, or a read error, leaves the abbreviation empty.
    if (cursor.Active() && !cursor.IsEmpty()) abbrev = cursor.FieldByName("ABREV").AsString();
  } catch (const dbf::DbfError&) {
    abbrev.clear();
  }
  const ResourceTable& table = context_.Model.Resources(kind);
  int found = 0;
  // The search stops at the smaller of Count and Capacity. With no match, found stays 0, the first
  // entity; for example, "MAT" at index 4 gives 4.
  for (int i = 0; i < std::min(table.Count, table.Capacity()); ++i) {
    if (FieldText(table[i].Abbrev) == abbrev) {
      found = i;
      break;
    }
  }
  const std::optional<SolutionView> shown = PageView();
  // Only a page of the moved cursor's kind follows it; a move of the group cursor while a teacher
  // page is shown leaves shownEntity_ as it is.
  if (shown && KindOf(*shown) == kind) {
    view_ = *shown;
    shownEntity_ = found;
  }
  RefreshStatistics();
  // While the data module syncs the frames, or before FormCreate sets viewGrid_, focus stays where
  // it is.
  if (context_.DataMod.SyncingFrames || viewGrid_ == nullptr) return;
  // The page shown takes the keys in its timetable, where they move the current cell.
  if (shown && KindOf(*shown) == kind) viewGrid_->setFocus();
}

void TMarcoSoluc::SolutionChanged() { context_.Window.SolutionChanged(*this); }

void TMarcoSoluc::RefreshStatistics() {
  EnableEditingCommands();
  // The statistics come from the frame the main window names as reporting, which may be another
  // frame. When there is none, only the commands are updated.
  SolutionFrameCommands* reporting = context_.Window.ReportingSolutionFrame();
  if (reporting == nullptr) return;
  reporting->RepaintTimetable();
  const std::string line = reporting->StatisticsLine();
  if (SessionInfoPanel* panel = context_.Window.SessionInfo()) panel->SetHoursText(line);
}

void TMarcoSoluc::RepaintTimetable() {
  // Report and comment pages have no timetable to repaint.
  if (PageView() && viewGrid_ != nullptr) viewGrid_->viewport()->update();
}

std::string TMarcoSoluc::StatisticsLine() const {
  const std::optional<SolutionView> shown = PageView();
  // Report and comment pages have no statistics line.
  if (!shown) return {};
  return zuriplan::StatisticsLine(context_.Model, context_.Texts, *shown, shownEntity_);
}

void TMarcoSoluc::ShowSessionInfo(int session, int cellText) {
  context_.Window.HideOtherToolWindows();
  // On the comments page the panel is hidden and model.Info is left untouched.
  if (PageControl->currentWidget() == TabComent) {
    context_.Window.HideSessionInfoPanel();
    return;
  }
  SessionInfoPanel* panel = context_.Window.ShowSessionInfoPanel();
  // The model keeps the session and cell text before the panel reads them; the values -1 and -1
  // clear the selection.
  context_.Model.Info = {session, cellText};
  if (panel != nullptr) panel->ShowSelection(ViewTable());
  RefreshStatistics();
}

void TMarcoSoluc::ConfigureCell() {
  if (context_.EditCellLayout)
    context_.EditCellLayout(*this, context_.Options.Layout(LayoutOf(view_)), view_);
  // The grid is laid out again whether or not an editor ran, so a changed layout takes effect.
  if (viewGrid_ != nullptr) LayoutGrid(*viewGrid_, view_);
}

void TMarcoSoluc::closeEvent(QCloseEvent* event) {
  // Drops the drag cursor and releases the held session before the frame closes.
  SetDragCursor(false);
  HoldSession(-1);
  // The cell-text phrases stay open while any solution frame is.
  if (!context_.Window.OtherSolutionFramesOpen(slot_)) context_.DataMod.TablaTextosCelda.Close();
  event->accept();
}

}  // namespace zuriplan
