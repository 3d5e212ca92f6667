// The data-entry frame: one tab per kind of data over the work tables, above the list of the
// data checks' findings. At creation either the model is written into the tables (start 0) or,
// after an import, the tables are read into the model (start 1); afterwards leaving a tab
// pushes its data to the side that is not master for it and checks them.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/change_handlers.h"
#include "database/check_context.h"
#include "database/clipboard_table.h"
#include "database/row_hooks.h"
#include "database/table_transfer.h"
#include "dataentry/colour_dialog.h"
#include "dataentry/data_entry_commands.h"
#include "dataentry/edit_command.h"
#include "dataentry/line_commands.h"
#include "dataentry/own_cursor.h"
#include "dataentry/pref_summary.h"
#include "frames/pending_work.h"
#include "model/settings.h"
#include "platform/ui/exec_dialog.h"

class QComboBox;
class QLabel;
class QDialog;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QTableWidget;
class QTabWidget;
class QToolButton;

namespace zuriplan {

class DataChecks;
class DataGrid;
struct CellColours;
class DataNavigator;
class FieldEdit;
class DataEntryWindow;
class TFormBuscar;
class LookupCombo;
class PreferenceEditor;
class TFormPref;
struct DialogTexts;
struct EntityPageLayout;
struct ColourDialogServices;
class TCrossTablePage;
class TFormColorNomAsg;
class TFormDistriConex;
enum class PGACommand;
struct AddResourcesContext;

// What the frame works over; every member must outlive it.
struct DataEntryContext {
  TimetableModel& Model;
  TDataMod& DataMod;
  Host& UserHost;
  const Messages& Texts;
  DataChecks& Checks;
  DataEntryWindow& Window;
  DialogTexts& WidgetTexts;  // re-texted by the frame's labels
  ExecDialogFunction Exec;
  const Settings& ProgramSettings;
  // The lines' order and the all-lines view's line, kept from one frame to the next.
  LineCommands& Lines;
};

// The object name of the connections tab's navigator.
inline constexpr const char* kConnectionNavigator = "wwDBNavigatorConex";

class TMarcoDatos : public QWidget, public DataEntryCommands, public TransferFrame {
  Q_OBJECT

 public:
  // fromTables 0: the model is written into the tables; 1: the tables are read into the model.
  TMarcoDatos(const DataEntryContext& context, int fromTables, QWidget* parent = nullptr);
  ~TMarcoDatos() override;

  // --- DataEntryCommands.
  void LoadAllTables() override;
  int CheckAllData() override;
  void ApplyLanguageLabels() override;
  void HideFindWindow() override;
  void MBuscarClick() override;
  void LeaveCurrentTab() override;
  void FormActivate() override;
  void FormDeactivate() override;
  void PageControlEnter() override;
  // The page control loses the focus.
  void PageControlExit();
  void CutRows() override;
  void CopyRows() override;
  void PasteRows() override;
  void DeleteRows() override;
  void InsertLine() override;
  void SuppressLine() override;
  void RecoverLine() override;
  void ShowAssignmentFilterDialog() override;
  void ShowPrefPanel() override;
  void RefreshPrefPanel() override;
  void ShowSubjectColourPanel() override;
  void ShowConnectionPanel() override;
  void FillTeacherWorkload() override;
  DataEntryPage ActivePage() override { return page_; }
  DataEntryGrid CurrentGrid() override { return currentGrid_; }
  dbf::Table* CurrentTable() override { return currentTable_; }
  dbf::Table* MasterTable() override { return masterTable_; }
  std::optional<ResourceKind> CurrentEntities() override { return currentEntities_; }
  AssignmentFilterTexts FilterTexts() override;
  SolutionFrameTables* SolutionFrameToSync() override;
  void SetStructureChanged() override { structureChanged_ = true; }
  void DBGridAsigEstructExit() override;
  void FocusCurrentGrid() override;
  void RepaintNavigator(ResourceKind kind) override;

  // --- TransferFrame.
  void SetCurrentTable(dbf::Table* table) override { currentTable_ = table; }
  std::vector<dbf::FilterCriterion> AssignmentFilterCriteria() override;
  void ApplyAssignmentFilter(std::vector<dbf::FilterCriterion> criteria) override;
  void BindAssignmentLookups() override {}  // in-grid editors edit their own grid's table
  void ShowConnectionGrid(bool visible) override;
  std::optional<std::string> EditedCommentMemo() override;
  void AdjustPanels() override;
  std::vector<SolutionFrameTables*> OpenSolutionFrames() override;

  // --- Handlers.
  // A page change as the user makes it: the page left is checked, the new one shown.
  void ChangePage(DataEntryPage page);
  // Moves to the finding of the error list's current row.
  void gridErroresDblClick();
  void gridErroresEnter();
  // The sort buttons of the entity tabs: the index by the button's Tag (1..4).
  void SortEntities(ResourceKind kind, int tag);
  // Before any of the seven data-entry tables posts: a changed row marks the data modified, and a
  // department typed for a teacher becomes a choice of its look-up.
  bool DataSourcesUpdateData(dbf::Table& table);
  // The assignment grids' cell changes: a subject "." becomes "-"; the all-lines grid also keeps
  // the N of its row for the next new line.
  void DBGridAsigCellChanged();
  void DBGridAsigRowChanged();
  void DBGridAsigEstructCellChanged();
  // A typed double quote becomes the half sign.
  static bool wwDBEditSesionesKeyPress(QChar& character);
  // The find window's caption names the current grid's current column.
  void UpdateFindCaption();
  // The assignments tab's filter boxes changed: their filter applies with the filter dialog's,
  // and the lines shown are numbered from 1.
  void CBFiltroChange();
  // The entity tabs' add dialogs, run modally; the tables are read into the model afterwards,
  // whichever way the dialog ended.
  void BAnadirProfesClick();
  void BAnadirAulasClick();
  void BAnadirGrupoClick();

  // After any button of an entity tab's navigator (a new row is the row hook's) the focus goes
  // to the ABREV edit of that tab.
  void wwDBNavigatorClick(ResourceKind kind);
  // The focus leaves the subject names' tab: its row is posted and the look-ups' list copy
  // shows it.
  void TabNomAsgExit();

  bool StructureChanged() const { return structureChanged_; }
  DataGrid* Grid(DataEntryGrid grid) const;

  // --- The preference editor (pref_panel.cpp) and the preference summary (pref_summary_tab.cpp).
  // The editor docked in the info panel; null until first shown.
  TFormPref* FormPref() const;
  // Fills the editor from the current tab and row, as its copy to edit.
  void LoadPrefEditor();
  // The cross table's current cell names this line (a model slot; kNone for an empty cell):
  // the editor shows it.
  void SetPGAPrefLine(int line);
  void TabResPrefShow();
  // The four kind buttons, by their Tag (1 lines, 2 groups, 3 teachers, 4 rooms).
  void BResPrefClick(int tag);
  // What SGResPref shows, for the summary report.
  const PrefSummaryGrid& SGResPrefCells() const { return prefSummary_; }

  // --- Line commands: the grids' selection, the pop-up menu, ordering by a title click.
  // A click in a grid that has already moved to the clicked row: Ctrl toggles the row's
  // selection, Shift selects the run of lines up to it, a plain click clears the selection.
  void DBGridMouseDown(DataEntryGrid grid, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void DBGridKeyUp(DataEntryGrid grid);
  void DBGridTitleButtonClick(DataEntryGrid grid, const std::string& field);
  std::optional<CellColours> DBGridCalcCellColors(const std::string& field, const std::string& text,
                                                  bool selected, bool focusedCell) const;
  bool DBGridCalcTitleAttributes(const dbf::Table& table, const std::string& field) const;
  void DBGridAsigEstructEnter();
  // The all-lines grid offers the filter command while it has the focus.
  void DBGridAsigEnter();
  void DBGridAsigExit();
  // N := 1, 2, 3 ... over the current table's view in its order, which is then ordered by N.
  void RenumberView();
  void DisableEditCommands();
  bool ClipboardTableDiffers();
  QMenu* PopupMenu() const { return PopupMenu1; }

  // --- The cross table and the colour panels (data_entry_frame_panels.cpp).
  // The cross-table tab; the cross-table report reads its kinds, lists and cells.
  TCrossTablePage* CrossTablePage() const { return pga_; }
  // On TabPGA the line commands act on the cross table's current cell: true when it did.
  bool CrossTableLineCommand(PGACommand command);
  // The tool windows, null until first shown.
  TFormColorNomAsg* SubjectColourPanel() const;
  TFormDistriConex* ConnectionPanel() const;
  // The standard colour chooser of "Otros Colores".
  void SetColourChooser(ColourChooser chooser);

 protected:
  // FormResize: the error list closed without findings, opened to a readable height with them.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildWidgets();
  QWidget* AddPage(DataEntryPage page, const char* name, const char* caption);
  DataGrid* AddGrid(QWidget* page, const char* name, dbf::Table& table, DataEntryGrid grid);
  void BuildEntityPage(const EntityPageLayout& layout);
  // The connections tab's navigator over conex.dbf.
  void BuildConnectionNavigator(QWidget* page);
  // The grids' own editors: subject, group, teacher and room look-ups, kind and connection-level
  // lists in the five assignment grids; the weighting's spin box in the subject names.
  void InstallGridEditors();
  // The teacher's department look-up.
  QWidget* MakeDepartmentLookup(QWidget* page);
  // The search dialogs' captions are read from the language file in use.
  void SetNavigatorSearches();
  // The tabs' and navigators' focus handlers.
  void ConnectFocusHandlers();
  // The cross-table tab's contents and the connection tab's label LFlex.
  void BuildCrossTableAndPanels();
  ColourDialogServices& ColourServices();
  // The colour panels work over this frame: they go with it.
  void FreeSidePanels();
  void BuildAddButtons();
  [[nodiscard]] bool RunAddDialog(dbf::Table& entities,
                                  const std::function<std::unique_ptr<QDialog>()>& make);
  AddResourcesContext AddDialogContext();
  void FormCreate(int fromTables);
  void OpenTables();
  std::vector<dbf::Table*> EditedTables();

  // Shows a page directly, running its show handler only.
  void ShowPage(DataEntryPage page);
  void RunShowHandler(DataEntryPage page);
  // What activation and the page control's entry share: translation once, the window's data
  // tool bars, and the placement commands.
  void EnterFrame(bool placementAllowed);
  // On an entity tab: the preference panel, and the tab shown again for the current row. False
  // on the other tabs.
  bool ReshowEntityPage();
  void TabNomAsgShow();
  void TabPGAShow();
  void ShowEntityTab(ResourceKind kind);
  // The assignment lines of the master's current row, in the detail grid of an entity or
  // connection tab.
  void ShowLinesOf(dbf::Table& master, const std::string& lineField);
  void TabAsigShow();
  void RefillFilterBoxes();
  // The parts of ApplyLanguageLabels: the grids' column titles, the shared widgets' dialog
  // texts, and what the general parameters show.
  void ApplyColumnTitles();
  void ApplyDialogTexts();
  void ApplyOptionVisibility();
  // The filter boxes and the filter dialog's button above the all-lines grid.
  void BuildFilterControls(QWidget* page);
  // The table of all lines shows what the filter dialog's criteria and the boxes both let through.
  void SetAssignmentTableFilter();
  void TabAsigProfShow();
  void TabConexShow();
  void TabComentShow();
  // The comment as typed into the data set; a change asks for a save.
  void EndCommentEdit();
  // Posts every row being edited or inserted, as a move to another row does: a new row nothing
  // was typed into is dropped. The reason, in the user's words, when a table refused a post,
  // which stops there; nothing when every row went in.
  std::optional<std::string> PostRowsInEdit();
  // Posts the rows of the entity tables and of the tab's own lines; false when a hook refused
  // one, which is left as the hook left it.
  [[nodiscard]] bool PostTabRows();
  // What leaving the tab runs; false, leaving nothing, when a hook refused a row of the tab.
  [[nodiscard]] bool PageControlChanging();
  // What leaving a tab whose lines may have changed runs: connections, missing teacher
  // assignments, the line checks.
  void CheckChangedLines();
  // The line checks; they may turn half hours on, which the preference editor follows at once.
  void CheckLines();
  void PageControlChange();
  // The row being written goes to the errors table first; then EnableErrorList.
  void RefreshErrorList();
  // The error list is usable exactly while the table holds findings.
  void EnableErrorList();
  void WritePendingPrefEdits();
  void LoadPrefFromAssignmentRow(PreferenceEditor& editor);
  void BuildResPrefPage(QWidget* page);
  void ShowPrefSummary();
  // Every bulk move goes through a row the checks numbered: first row, then forward.
  static void Position(dbf::Table& table, int linea);

  TimetableModel& model_;
  TDataMod& dataMod_;
  Host& host_;
  const Messages& messages_;
  DataChecks& checks_;
  DataEntryWindow& window_;
  DialogTexts& widgetTexts_;
  ExecDialogFunction exec_;
  const Settings& settings_;
  LineCommands& lines_;
  CheckContext checkContext_;
  TableTransfer transfer_;
  DataEntryRowHooks hooks_;
  DataEntryChangeHandlers handlers_;
  // What the frame holds of the typed work: the comment memo, and the rows in edit.
  PendingWorkOf commentWork_;
  PendingWorkOf rowsWork_;

  DataEntryPage page_ = DataEntryPage::TabNomAsg;
  DataEntryGrid currentGrid_ = DataEntryGrid::None;
  dbf::Table* currentTable_ = nullptr;
  dbf::Table* masterTable_ = nullptr;
  std::optional<ResourceKind> currentEntities_;
  bool structureChanged_ = false;
  bool languageApplied_ = false;
  bool changingPage_ = false;  // a direct page change runs the show handler only
  std::vector<dbf::FilterCriterion> assignmentCriteria_;
  dbf::RowFilter boxFilter_;
  bool assignmentFilterLifted_ = false;  // the transfer reads every line
  int pgaPrefLine_ = kNone;
  PrefSummaryGrid prefSummary_;

  int errorsHandler_ = 0;  // the error list's handler of TablaErrores' changes
  bool errorListPending_ = false;
  std::optional<OwnCursor> connectionList_;  // the connection navigator's search list
  QSplitter* SplitErrores = nullptr;
  QTabWidget* PageControl = nullptr;
  DataGrid* gridErrores = nullptr;
  std::array<DataGrid*, 8> grids_{};  // by DataEntryGrid
  std::array<QWidget*, 10> pages_{};  // by DataEntryPage
  std::array<QComboBox*, 5> filterBoxes_{};
  QListWidget* LBAsigProf = nullptr;
  QPlainTextEdit* MemoComent = nullptr;
  QToolButton* DBGridAsigIButton = nullptr;
  QPointer<TFormBuscar> FormBuscar;  // over the main window; made on first use
  std::array<LookupCombo*, 4> patternBoxes_{};
  QTableWidget* SGResPref = nullptr;

  // --- Line commands (data_entry_frame_lines.cpp).
  void BuildPopupMenu();
  void BindLineCommands(DataGrid& widget, DataEntryGrid grid);
  void EnableEditCommand(EditCommand command, bool enabled);
  // A tab shown starts with the line commands disabled; the subject names, all lines and
  // teacher assignments offer find and suppress at once.
  void ShowTabEditCommands(DataEntryPage page);
  // Cut, copy and delete follow whether rows are selected.
  void EnableSelectionCommands(const DataGrid& grid);
  void SelectRunTo(DataGrid& grid);
  // The grid whose selected rows cut, copy and delete work on; none on the cross table, without
  // a selection, or on an empty table, which disables the commands.
  DataGrid* SelectionToWorkOn();
  [[nodiscard]] bool TakeSelectedRows(DataGrid& grid, bool cut);
  void OpenClipboardTable();
  // Inserts the first count rows of the clipboard before the current row, each with a free
  // model slot as its ID and loaded into it; nothing, with a message, without as many slots.
  bool InsertClipboardRows(int count);
  void ReloadSortedView(dbf::Table& table);
  std::string TableComponentName(const dbf::Table& table) const;

  std::unique_ptr<ClipboardTable> clipboard_;  // ClipboardTable, made on first use
  QMenu* PopupMenu1 = nullptr;

  QLabel* LFlex = nullptr;
  std::unique_ptr<ColourDialogServices> colourServices_;
  TCrossTablePage* pga_ = nullptr;
  QPointer<TFormColorNomAsg> subjectColourPanel_;
  QPointer<TFormDistriConex> connectionPanel_;
};

}  // namespace zuriplan
