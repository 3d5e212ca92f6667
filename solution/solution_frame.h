// The solution frame: the one solution of the model shown as the timetables of one teacher,
// group or room, or of all of them, with the report pages and the comments page. Up to ten are
// open at once; the main window docks slot 0 and lets the others float.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/assignment_teacher_rows.h"
#include "database/data_source.h"
#include "frames/pending_work.h"
#include "model/messages.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/dbf/table.h"
#include "platform/host/host.h"
#include "platform/ui/dialog_texts.h"
#include "platform/ui/exec_dialog.h"
#include "solution/clipboard_selection_form.h"
#include "solution/editing_context.h"
#include "solution/paint_plan.h"
#include "solution/report_rows.h"
#include "solution/report_sorting.h"
#include "solution/solution_frame_commands.h"
#include "solution/solution_frame_window.h"
#include "solution/timetable_drop.h"
#include "solution/timetable_painting.h"
#include "solution/timetable_view.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTabWidget;

namespace zuriplan {

class DataGrid;
class DataNavigator;
class DrawGrid;
class TDataMod;
struct GridCell;

// What a solution frame works with; the main window hands it over.
struct SolutionFrameContext {
  TimetableModel& Model;
  Settings& Options;
  const Messages& Texts;
  Host& UserHost;
  TDataMod& DataMod;
  SolutionFrameWindow& Window;
  // The texts and the modal showing of the navigators' search dialogs.
  const DialogTexts& WidgetTexts;
  ExecDialogFunction ExecDialog;
  // The cell layout editor on the layout of the view, modal over the frame; empty: none.
  std::function<void(QWidget& owner, CellLayout& layout, SolutionView view)> EditCellLayout;
  // The windows manual editing asks; null while missing.
  struct EditingWindows {
    RoomChooser* Rooms = nullptr;
    ReportPresenter* Reports = nullptr;
    GenerationRunner* Generation = nullptr;
    SessionEditorOpener* SessionEditor = nullptr;
    RearrangeDialogs* Rearrange = nullptr;
    ClipboardSelectionDialogs* Clipboard = nullptr;
  } Editing{};
  // The generation dialog's parameters, kept between runs.
  const GenerationParameters* RunParameters = nullptr;
  // The report sort key the program shares among its frames; null: the frame keeps its own.
  ReportSortKey* SortKey = nullptr;
};

class TMarcoSoluc : public QWidget, public SolutionFrameCommands {
  Q_OBJECT

 public:
  // objectName "MarcoSoluc" in slot 0, "MarcoSoluc_N" in slot N.
  TMarcoSoluc(SolutionFrameContext context, int slot, QWidget* parent = nullptr);
  ~TMarcoSoluc() override;

  // Tells the main window that the solution changed here.
  void SolutionChanged();

  // --- SolutionFrameCommands.
  int Slot() const override { return slot_; }
  SolutionView View() const override { return view_; }
  void FormActivate() override;
  void RefreshStatistics() override;
  void ShowChangedSolution() override;
  void RepaintTimetable() override;
  std::string StatisticsLine() const override;
  // The report columns' titles and the search dialogs' captions from the language file.
  void ApplyLanguageLabels() override;
  void CloseEntityTables() override;
  void ReopenEntityTables() override;
  bool ShowsSinglePage(ResourceKind kind) const override;
  dbf::Table* EntityCursor(ResourceKind kind) override;
  void Run(SolutionCommand command) override;

  // The commands' handlers: on the current cell or report row.
  void MEditarClick();
  void MEditar2Click();
  void MCopiarClick();
  void MCopiar1Click();
  void MQuitarClick();
  void MPonerClick();
  void MFijarClick();
  void MFijartodoClick();
  void MFijarhorarioClick();
  void MMarcarClick();
  void MMarcartodoClick();
  void MPermutarClick();
  void MIntercambiarClick();
  void MPonerGenerarClick();
  void MMoverGenerarClick();
  void ConfigureCell();
  void CopySingleTimetablesToClipboard();
  void CopyAllTimetablesToClipboard();

  // --- Handlers.
  void PageControlChange();
  void PageControlOtrosChange();
  void PageControlEnter();
  void DataSourceProfDataChange() { FollowTable(ResourceKind::Teacher); }
  void DataSourceGrupDataChange() { FollowTable(ResourceKind::Group); }
  void DataSourceAulaDataChange() { FollowTable(ResourceKind::Room); }
  void DrawGridDrawCell(QPainter& painter, GridCell cell, const QRect& rect);
  // Half-hour steps in half-hour mode: false cancels the grid's own move.
  bool DrawGridKeyDown(int key);
  void DrawGridKeyUp();
  void DrawGridMouseDown(Qt::MouseButton button, QPoint position);
  void DrawGridMouseUp(Qt::MouseButton button, QPoint position);
  void DrawGridDblClick();
  // Enables the commands that change the solution only while there is one to change.
  void PopupMenuSolPopup();
  // The same for the items of the three pop-up menus, and so for their shortcuts, which act with
  // no menu opened: run whenever the frame is made, shown or refreshed.
  void EnableEditingCommands();
  // The report pages: each fills its list when shown.
  void TabSinColocarShow() { ReportPageShow(ReportList::SinColocar); }
  void TabColocadasShow() { ReportPageShow(ReportList::Colocadas); }
  void TabFijasShow() { ReportPageShow(ReportList::Fijas); }
  void TabMarcadasShow() { ReportPageShow(ReportList::Marcadas); }
  void TabLibresShow() { ReportPageShow(ReportList::Libres); }
  void TabNoProhibShow() { ReportPageShow(ReportList::NoProhib); }
  void TabNoPreferShow() { ReportPageShow(ReportList::NoPref); }
  void TabNoAlterShow() { ReportPageShow(ReportList::NoAlter); }
  void TabInfHorProfShow() { ReportPageShow(ReportList::InfoProf); }
  void TabProfDispShow() { ReportPageShow(ReportList::ProfDisp); }
  void ReportPageShow(ReportList list);
  // Title clicks of the ten report grids sort the list shown last by the field.
  void DBGridSinColocarTitleButtonClick(const std::string& field);
  void PopupMenuSinColocarPopup();
  void PopupMenuOtrosInformesPopup();
  // The session of the current report row to the session information panel.
  void SyncReportSelection();
  void TabComentShow();
  void TabComentExit();

  // --- Operations.
  void LayoutGrid(DrawGrid& grid, SolutionView view);
  // The grid's current cell as day, half-hour slot and entity; none off a timetable page.
  std::optional<TimetableCell> CurrentCell();
  bool CellFromMouse(DrawGrid& grid, QPoint position);
  void ShowSessionInfo(int session, int cellText);
  // The list filled last; none before the first report page is shown.
  std::optional<ReportList> ShownReportList() const { return reportList_; }
  DataGrid* ReportGrid(ReportList list) const {
    return reportGrids_[static_cast<std::size_t>(list)];
  }
  const ReportSortKey& SortKey() const { return *sortKey_; }

  int ShownEntity() const { return shownEntity_; }
  ResourceKind ViewTable() const { return KindOf(view_); }
  DrawGrid* ViewGrid() const { return viewGrid_; }
  int DragState() const { return dragState_; }
  // The context manual editing works in, with the frame's windows.
  EditingContext Editing();
  SolutionFrameContext::EditingWindows& EditingWindows() { return context_.Editing; }
  const ViewEntityList& Entities() const override { return entities_; }
  std::optional<SolutionView> PageView() const override;
  std::string ReportListName() const override {
    return reportList_ ? zuriplan::ReportListName(*reportList_) : std::string();
  }
  std::string OtherReportPage() const override;

  // --- Components.
  QTabWidget* PageControl;
  QWidget* TabProfe;
  QWidget* TabGrupo;
  QWidget* TabAula;
  QWidget* TabProfes;
  QWidget* TabGrupos;
  QWidget* TabAulas;
  QWidget* TabSinColocar;
  QWidget* TabColocadas;
  QWidget* TabOtros;
  QTabWidget* PageControlOtros;
  QWidget* TabComent;
  DrawGrid* DrawGridProf;
  DrawGrid* DrawGridGrup;
  DrawGrid* DrawGridAula;
  DrawGrid* DrawGridProfes;
  DrawGrid* DrawGridGrupos;
  DrawGrid* DrawGridAulas;
  DataNavigator* wwDBNavigatorProf = nullptr;
  DataNavigator* wwDBNavigatorGrup = nullptr;
  DataNavigator* wwDBNavigatorAula = nullptr;
  dbf::Table TablaProf;
  dbf::Table TablaGrup;
  dbf::Table TablaAula;
  DataSource DataSourceProf{TablaProf};
  DataSource DataSourceGrup{TablaGrup};
  DataSource DataSourceAula{TablaAula};
  QMenu* PopupMenuSol;
  QAction* MCopiar;
  QAction* MQuitar;
  QAction* MPoner;
  QAction* MEditar;
  QAction* MFijar;
  QAction* MFijarTodo;
  QAction* MFijarHorario;
  QAction* MMarcar;
  QAction* MMarcarTodo;
  QAction* MPermutar;
  QAction* MIntercambiar;
  QAction* MConfigurarcelda;
  QAction* MMoverGenerar;
  QMenu* PopupMenuSinColocar;
  QAction* MCopiar1;
  QAction* MEditar2;
  QAction* MPonerGenerar;
  QMenu* PopupMenuOtrosInformes;
  QAction* MCopiar2;
  QAction* MEditar1;
  QAction* MMoverGenerar1;
  QLabel* LComentSoluc;
  QPlainTextEdit* MemoComent;
  QLabel* LComentHor;
  QPlainTextEdit* MemoComentIndiv;
  QLabel* LAplicar;
  QLineEdit* EdAplicar;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPages();
  void BuildHeaders();
  // The three pop-up menus: the timetable grids' and the report grids' two.
  void BuildPopupMenus();
  void BuildReportPages();
  void BuildCommentPage();
  // Repaints the grid of the list filled last.
  void RepaintReportGrid();
  // The current cell of the view as a cell of its resource table; none off a timetable page.
  std::optional<EntityCell> CurrentViewCell();
  // POSICION of the current row of the report shown, none on other pages or without a row.
  std::optional<int> ReportRowSession();
  void SetDragCursor(bool on);
  // An editing command on the current cell, when there is one, then the refresh: of every frame
  // when it changed the solution, else of the statistics.
  void EditCurrentCell(void (*command)(EditingContext&, const EntityCell&),
                       void (TMarcoSoluc::*refresh)() = &TMarcoSoluc::SolutionChanged);
  // A flag operation on the current cell, then the refresh.
  void FlagCurrentCell(void (*operation)(TimetableModel&, const EntityCell&));
  void FormCreate();
  DrawGrid* GridOf(SolutionView view) const;
  dbf::Table& CursorOf(ResourceKind kind);
  TimetableView ViewOf(SolutionView view);
  // Asks the selection and puts the text build gives on the clipboard, decoded to UTF-8.
  void CopyToClipboard(const std::function<std::optional<std::string>(
                           const TimetableView&, const ClipboardSelection&)>& build);
  void FollowTable(ResourceKind kind);
  void HoldSession(int session);

  SolutionFrameContext context_;
  int slot_;
  SolutionView view_ = SolutionView::Teacher;
  int shownEntity_ = 0;
  WorkTableAssignmentRows assignmentRows_{context_.DataMod};
  DrawGrid* viewGrid_ = nullptr;
  int dragState_ = 0;  // 0 idle, 1 a press waits for its release
  DragSource dragSource_;
  bool dragCursor_ = false;
  ViewEntityList entities_;
  RowLetters letters_;
  PaintPlan plan_;
  std::array<QFont, kCellItemSlots + 1> fonts_;  // the item fonts, then the other texts' font
  std::optional<ReportList> reportList_;
  std::array<DataGrid*, 10> reportGrids_{};
  std::vector<std::unique_ptr<DataSource>> reportSources_;  // of the eight session lists
  ReportSortKey ownSortKey_;
  ReportSortKey* sortKey_ = context_.SortKey != nullptr ? context_.SortKey : &ownSortKey_;
  bool commentPageShown_ = false;
  // The comment page, while shown, holds typed work: its memos and "Aplicar a".
  PendingWorkOf commentWork_{context_.Window.Pending(), PendingWorkStage::Editor, [this] {
                               TabComentExit();
                               return std::optional<std::string>();
                             }};
};

}  // namespace zuriplan
