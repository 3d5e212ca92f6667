// The solution frame: the one solution of the model shown as the timetables of one teacher,
// group or room, or of all of them, with the report pages and the comments page. Up to ten are
// open at once; the main window docks slot 0 and lets the others float.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "database/data_source.h"
#include "model/messages.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/dbf/table.h"
#include "platform/ui/dialog_texts.h"
#include "platform/ui/exec_dialog.h"
#include "platform/ui/host.h"
#include "shell/frame_host.h"
#include "solution/paint_plan.h"
#include "solution/solution_frame_commands.h"
#include "solution/timetable_painting.h"
#include "solution/timetable_view.h"

class QTabWidget;

namespace zuriplan {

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
  FrameHost& Window;
  // The texts and the modal showing of the navigators' search dialogs.
  const DialogTexts& WidgetTexts;
  ExecDialogFunction ExecDialog;
  // The cell layout editor, modal over the frame; none until the program has one.
  std::function<void(QWidget& owner, CellLayout& layout)> EditCellLayout;
};

class TMarcoSoluc : public QWidget, public SolutionFrameCommands {
  Q_OBJECT

 public:
  // objectName "MarcoSoluc" in slot 0, "MarcoSoluc_N" in slot N.
  TMarcoSoluc(SolutionFrameContext context, int slot, QWidget* parent = nullptr);
  ~TMarcoSoluc() override;

  // --- SolutionFrameCommands.
  int Slot() const override { return slot_; }
  SolutionView View() const override { return view_; }
  void FormActivate() override;
  void RefreshStatistics() override;
  std::string StatisticsLine() override;
  // The report grids' labels come with the report pages.
  void ApplyLanguageLabels() override {}
  void ConfigureCell() override;
  void CloseEntityTables() override;
  void ReopenEntityTables() override;
  bool ShowsSinglePage(ResourceKind kind) const override;
  dbf::Table* EntityCursor(ResourceKind kind) override;
  // The editing commands, the clipboard copies and the session editor come with the manual
  // placement, the clipboard and the session editor.
  void MEditarClick() override {}
  void MEditar2Click() override {}
  void MCopiarClick() override {}
  void MCopiar1Click() override {}
  void MQuitarClick() override {}
  void MPonerClick() override {}
  void MFijarClick() override {}
  void MFijartodoClick() override {}
  void MFijarhorarioClick() override {}
  void MMarcarClick() override {}
  void MMarcartodoClick() override {}
  void MPermutarClick() override {}
  void MIntercambiarClick() override {}
  void MPonerGenerarClick() override {}
  void MMoverGenerarClick() override {}
  void CopySingleTimetablesToClipboard() override {}
  void CopyAllTimetablesToClipboard() override {}

  // --- Handlers.
  void PageControlChange();
  void PageControlOtrosChange();
  void PageControlEnter();
  void DataSourceProfDataChange() { FollowTable(ResourceKind::Teacher); }
  void DataSourceGrupDataChange() { FollowTable(ResourceKind::Group); }
  void DataSourceAulaDataChange() { FollowTable(ResourceKind::Room); }
  void DrawGridDrawCell(QPainter& painter, GridCell cell, const QRect& rect);
  void DrawGridMouseDown(Qt::MouseButton button, QPoint position);
  void MConfCeldaClick() { ConfigureCell(); }

  // --- Operations.
  void LayoutGrid(DrawGrid& grid, SolutionView view);
  // The grid's current cell as day, half-hour slot and entity; none off a timetable page.
  std::optional<TimetableCell> CurrentCell();
  bool CellFromMouse(DrawGrid& grid, QPoint position);
  void ShowSessionInfo(int session, int cellText);

  int ShownEntity() const { return shownEntity_; }
  ResourceKind ViewTable() const { return KindOf(view_); }
  DrawGrid* ViewGrid() const { return viewGrid_; }
  const ViewEntityList& Entities() const { return entities_; }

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

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPages();
  void BuildHeaders();
  void FormCreate();
  // The view of a timetable page, none for the report and comment pages.
  std::optional<SolutionView> PageView() const;
  DrawGrid* GridOf(SolutionView view) const;
  dbf::Table& CursorOf(ResourceKind kind);
  TimetableView ViewOf(SolutionView view);
  void FollowTable(ResourceKind kind);
  void HoldSession(int session);

  SolutionFrameContext context_;
  int slot_;
  SolutionView view_ = SolutionView::Teacher;
  int shownEntity_ = 0;
  DrawGrid* viewGrid_ = nullptr;
  int dragState_ = 0;
  ViewEntityList entities_;
  RowLetters letters_;
  PaintPlan plan_;
  std::array<QFont, kCellItemSlots + 1> fonts_;  // the item fonts, then the other texts' font
};

}  // namespace zuriplan
