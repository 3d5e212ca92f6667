// The main window: tool bar with four button groups, the data panel, the solution panel and the
// info panel with their splitters, the status line, the two main menus, the docking of the
// data-entry frame and of up to ten solution frames, start-up and shut-down. It owns the
// timetable model, the settings, the message texts with the open language file and the Qt host,
// and hands them to the rest of the program by reference.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dataentry/data_entry_commands.h"
#include "dataentry/data_entry_window.h"
#include "frames/pending_work.h"
#include "model/data_file_context.h"
#include "model/data_set_snapshot.h"
#include "model/legacy_data_reader.h"
#include "model/messages.h"
#include "model/organising_tables.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/text/ini_file.h"
#include "platform/ui/dialog_texts.h"
#include "shell/language_dialog_owner.h"
#include "shell/shell_services.h"
#include "shell/window_commands.h"
#include "solution/solution_frame_window.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QMenu;
class QMenuBar;
class QSplitter;
class QTimer;

namespace zuriplan {

class Host;
class PrintCommands;
class QtHost;
class StatusLine;

class TMainForm : public QMainWindow,
                  public LanguageDialogOwner,
                  public DataFileServices,
                  public DataEntryWindow,
                  public SolutionFrameWindow {
  Q_OBJECT

 public:
  static constexpr int kSolutionSlots = 10;
  static constexpr int kCollapsedPanelSize = 5;  // pixels, until a data set is open

  // Runs the whole start-up. host is where the window's logic asks the user; null for the
  // window's own Qt host.
  TMainForm(ShellServices& services, std::filesystem::path programFolder, Host* host = nullptr);
  ~TMainForm() override;

  TimetableModel& Model() { return model_; }
  // The tables of the last organisation, which the generation run reads.
  OrganisingTables& Organising() { return organising_; }
  DataFileState& FileState() { return fileState_; }
  Settings& ProgramSettings() { return settings_; }
  const Messages& Texts() const { return messages_; }
  // The texts of the shared grids' dialogs and questions; the data-entry frame re-texts them
  // from the language file, and every widget reads them when it opens.
  DialogTexts& WidgetTexts() { return wwIntl1_; }
  Host& UserHost() { return *host_; }
  QtHost& WindowHost() { return *qtHost_; }
  // Where the settings files lie and which data file is current, with the window's size.
  const SettingsEnvironment& Environment();
  // False when the model could not be allocated at start-up: the program must end.
  bool ModelAllocated() const { return model_.Allocated(); }

  const std::string& CurrentDataPath() const { return environment_.CurrentDataPath; }
  void SetCurrentDataPath(std::string path) { environment_.CurrentDataPath = std::move(path); }
  // The base name the save question shows: no folder, no extension.
  std::string CurrentDataName() const;

  // What the language dialogs ask of the window.
  std::filesystem::path ProgramFolder() const override { return environment_.ProgramFolder; }
  Settings& LanguageSettings() override { return settings_; }
  const Messages& LanguageTexts() const override { return messages_; }
  Host& LanguageHost() override { return *host_; }
  void ReopenLanguageFile() override { OpenLanguageFile(); }
  void TranslateOpenScreens() override;
  void SaveLanguageSettings() override;

  // Start-up, activation and shut-down.
  void FormCreate();
  void FormActivate();
  bool FormClose();  // true lets the window close
  void FormDestroy();
  void ApplicationIdle();
  void ShowHint(const QString& hint);

  // Frames. The commands are null while the frame is not open.
  void ShowDataFrame(int fromTables);
  void OpenSolutionFrame();
  void CloseAllFrames();
  void HideDataFrameFindWindow() override;
  DataEntryCommands* MarcoDatos() const;
  QWidget* DataFrameWidget() const { return dataFrame_.data(); }
  SolutionFrameCommands* MarcoSoluc() const override;
  std::vector<SolutionFrameCommands*> OpenSolutionFrames() const override;
  std::vector<SolutionFrameTables*> OpenSolutionFrameTables() const override;
  bool SlotInUse(int slot) const;
  QWidget* SolutionFrameWidget(int slot) const;
  // Each frame's activation switches the tool-bar groups and the edit menu to its kind.
  void DataFrameActivated() override;
  void EnablePlacementCommands(bool enabled) override;
  void EnableSolutionOnlyLayout(bool enabled) override;
  void TranslateFrame(QWidget& frame) override;
  void EnablePrinting(bool enabled) override;

  QWidget* ToolWindow(const char* name) override;
  void DockToolWindow(QWidget& window) override;

  void EnableEditCommand(EditCommand command, bool enabled, EditCommandPlaces places) override;
  void SolutionFrameActivated(int slot);

  // What the frames ask of the window.
  void MakeCurrentSolutionFrame(int slot) override;
  SolutionFrameCommands* ReportingSolutionFrame() override;
  void SolutionChanged(SolutionFrameCommands& origin) override;
  bool OtherSolutionFramesOpen(int slot) const override;
  void EnterDataFrame() override;
  void ShowSolutionPageCommands(SolutionPageKind page) override;
  void ShowOtherReportCommands(SolutionPageKind report) override;
  SessionInfoPanel* SessionInfo() override;
  SessionInfoPanel* ShowSessionInfoPanel() override;
  void HideSessionInfoPanel() override;
  int RegenerateSolution() override;
  // The session information panel the frames describe their selection in; not owned.
  void SetSessionInfoPanel(SessionInfoPanel* panel) { sessionInfo_ = panel; }

  // What reading and writing the data file work with: this window's model, settings, current
  // data file, host and texts, and its work tables and menus.
  DataFileContext FileContext();
  // Writes the data set to path as the model holds it; false, already reported, when it could
  // not. The autosave and a run's backup write through it while the user may be typing.
  [[nodiscard]] bool WriteDataFile(const std::string& path);
  // The user's save: the typed work is taken first, so that afterwards the screen, the work
  // tables and the file agree and a cancel has nothing to take back. False, already reported,
  // when a holder refused or the write failed.
  [[nodiscard]] bool SaveDataFile(const std::string& path);
  // "&Salvar datos" and "Salvar datos &como...": false when nothing was written.
  [[nodiscard]] bool SaveDataSet();
  [[nodiscard]] bool SaveDataSetAs();

  // What a data-file read asks of the window.
  void AddDepartments(const std::vector<std::string>& departments) override;
  void AddCellTextPhrases(const std::vector<std::string>& phrases) override;
  void RecentFilesChanged() override;
  void DataFileOpened() override;

  void UpdateCaption() override;

  // Every holder of typed work not yet taken writes it (PendingWorkList::TakePendingWork); false,
  // the refusal shown, when one could not, and the command that asked must stop. Every command
  // that writes the data set, reads it for the user or leaves it calls this first; the autosave
  // and a run's backup do not, so that an idle tick does not end the typing.
  [[nodiscard]] bool TakePendingWork();
  PendingWorkList& Pending() override { return pending_; }

  // What the file commands and the imports share. The save question while the data set has
  // unsaved changes, once the typed work is taken: false when that was refused or the user's
  // save failed, and the command that asked must stop.
  [[nodiscard]] bool OfferToSave();
  // Closes every frame with the checks off and recreates the work tables; false when the tables
  // could not be made.
  [[nodiscard]] bool ReplaceDataSet();
  // How every command replaces the open data set (an open, a recent file, a new data set, an
  // import, the recovery of a saved state): ReplaceDataSet, then bringIn fills the model and the
  // frames. When ReplaceDataSet fails, bringIn returns false (it said why) or the work tables
  // refuse the new data set (the user is told so, naming source), the previous data set comes
  // back (RestoreDataSet) and the result is false.
  [[nodiscard]] bool ReplaceDataSetBy(const std::string& source,
                                      const std::function<bool()>& bringIn);
  // "anonimo.dat" in the folder of the last data file.
  std::string NewDataSetPath();
  // The general-parameters dialog; true when confirmed.
  bool ShowGeneralParameters();
  // Both panel sizes kept in the settings and shown.
  void ApplyPanelLayout(int solutionPanelHeight);
  void ShowPanelLayout(PanelLayout layout);
  // The layout of the tool button "SBLayout1": data and solution panels half and half.
  void ApplyDataAndSolutionLayout();

  // Shows in the current solution frame the teacher, group or room of the data-entry frame's
  // page; called by every page change of the data-entry frame.
  void SyncSolutionFrame() override;
  void AdjustPanels() override;
  void ApplyGridFont();
  void RefreshRecentFiles();
  // Write the program's ConfigFile and the current data file's own; a failure is shown to the
  // user.
  bool SaveProgramSettings();
  bool SaveDataFileSettings();

  // Panel sizes on screen, in pixels.
  int SolutionPanelSize() const;
  int InfoPanelSize() const;

  // Menu and tool-bar handlers, named after component and event.
  void FileNew();
  void FileOpen();
  void MHistClick();
  void FilePrint();
  void NuevaSolucClick();
  void MAbrirSolClick();
  void MSalvarestadoactualClick();
  void MRecuperarEstadosAnterioresClick();
  void MFuenteClick();
  void MCopiaSeguridadClick();
  void MCambioIdiomaClick();
  void MCambioTextosImpHorariosClick();
  void HelpAbout();
  // Runs a row of the command table: what it runs, where that belongs (see WindowCommandRun),
  // after the typed work when the row takes it.
  void RunWindowCommand(const WindowCommand& command);
  void MParametrosGeneralesClick();
  void MReorganizarSistemaClick();
  void MReorganizarAutomatClick();
  void CBSincroClick();
  void OvcFontComboBoxChange();
  void OvcComboSizeFontBoxChange();
  // The current solution frame's cell layout editor; the layouts travel with the data set.
  void ConfigureCellLayout();
  void SplitHorMoved();
  void SplitVertMoved();
  void PanelSolEnter();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The widgets made for a row of the command table: its item in the data set's menu and its
  // tool button, null for none.
  struct PlacedCommand {
    QAction* Item = nullptr;
    QWidget* Button = nullptr;
  };
  PlacedCommand& Placed(const WindowCommand& command);
  // Its item in the data set's menu and its button.
  void EnableWindowCommand(const WindowCommand& command, bool enabled);
  // Every command the condition enables.
  void SetCommandCondition(CommandCondition condition, bool holds);

  struct SolutionSlot {
    QPointer<QWidget> Widget;
    SolutionFrameCommands* Commands = nullptr;
  };

  // Building the form's components.
  void BuildPanels();
  void BuildSpeedBar();
  void BuildMenus();
  // MenuInicio, the start menu, or MenuDatos, the menu of an open data set, which has more.
  void BuildMenu(QMenuBar* bar, bool startMenu);
  void AddDataSetMenus();
  void AddGenerationMenu();
  void Bind(QAction* item, void (TMainForm::*handler)());
  // The menu item of a row of the command table, named as in MenuDatos, appended to menu; in
  // the start menu the row's start item.
  QAction* AddWindowCommandItem(QMenu* menu, const char* name, bool startMenu = false);
  void AddWindowCommandItems(QMenu* menu, bool startMenu, std::initializer_list<const char*> names);
  // The command a row runs on the current solution frame, by the page and the view it shows.
  SolutionCommand SolutionCommandToRun(const SolutionFrameCommand& command,
                                       const SolutionFrameCommands& frame) const;

  // The file commands.
  std::optional<std::string> ChooseDataFileToOpen();
  // Opens the data file at path as FileOpen and the recent files do: the file is checked before
  // any frame closes, so that a refused one leaves everything as it was; when the work tables
  // refuse the new data set, the previous one is put back with its caption and frames, and the
  // user is told why.
  void OpenDataFile(const std::string& path);
  void ShowOpenedDataSet(bool legacy);
  // The empty data set of "Nuevos datos", named path, in its frames.
  void MakeNewDataSet(const std::string& path);
  struct FrameCount {
    bool DataFrame = false;
    int SolutionFrames = 0;
  };
  FrameCount OpenFrameCount() const;
  void CloseAllFramesUnchecked();  // with the data checks off, as a replacement closes them
  // The data set kept before a replacement that failed, back in the model first, with its
  // name, settings and modified flags; then in new work tables and in as many frames as it had.
  // When the tables cannot be made it stays in memory without frames, so that a save still
  // writes it where it came from.
  void RestoreDataSet(const DataSetSnapshot& previous, FrameCount frames);
  // The data set in memory into the work tables a rebuild left empty, and into its frames;
  // frames the tables do not take stay closed.
  void ReopenFrames(FrameCount frames);
  void CloseSolutionFrames();

  // The generation commands act only while the data-entry frame exists.
  void RunGenerationMode(GenerationMode mode);
  void ShowGenerationItemsEnabled();

  // The print command on each kind of frame.
  void PrintDataFrame(PrintCommands& printing);
  void PrintSolutionFrame(PrintCommands& printing);
  // The name of the page the solution frame's page control of that name shows.
  QString SolutionFramePage(const char* pageControl) const;
  bool SolutionFrameShowsTimetable() const;

  // The collapsed panels keep their sizes in the settings; these change only what shows.
  void SetSolutionPanelSize(int height);
  void SetInfoPanelSize(int width);
  void ShowSyncViews();
  void ShowRecentFiles();
  void ShowDataTexts();
  void LoadMessageBoxCaptionsIntoHost();
  bool SaveSettingsFile(SettingsMode mode);
  void ShowGridFontInBoxes();
  // The font box as wide as the name of the font in use, so that the name shows whole.
  void FitFontBoxToName();
  void OpenLanguageFile();
  void FocusChanged(QWidget* old, QWidget* now);
  // Where the keys go when no widget the user chose has them: the frame the tool bar acts on, at
  // its widget that had them last.
  QWidget* KeyboardHome() const;
  void EventLoopGoesIdle();
  // The tool windows, the data-entry frame and the solution frames, in the order they close.
  std::vector<QPointer<QWidget>> OpenFrames() const;

  ShellServices& services_;
  PendingWorkList pending_;
  TimetableModel model_;
  Settings settings_;
  SettingsEnvironment environment_;
  std::optional<IniFile> languageFile_;
  Messages messages_;
  DialogTexts wwIntl1_;
  DataFileState fileState_;
  LegacyDataReader legacyReader_;
  OrganisingTables organising_;

  QPointer<QWidget> dataFrame_;
  DataEntryCommands* dataCommands_ = nullptr;
  std::array<SolutionSlot, kSolutionSlots> solutionSlots_;
  std::vector<PlacedCommand> placedCommands_ =  // in the order of the rows
      std::vector<PlacedCommand>(WindowCommands().size());
  int currentSolutionSlot_ = -1;  // the solution frame activated last
  SessionInfoPanel* sessionInfo_ = nullptr;
  QPointer<QWidget> madeSessionInfo_;  // the panel the services made, which CloseAllFrames frees
  bool sessionInfoMade_ = false;
  QTimer* idleTimer_ = nullptr;
  QElapsedTimer sinceIdleTick_;

  // Components.
  QWidget* SpeedBarInicio = nullptr;
  QWidget* PanelSBAbrir = nullptr;
  QWidget* PanelSBGuardar = nullptr;
  QWidget* PanelSBDatos = nullptr;
  QWidget* PanelSBSoluc = nullptr;
  QCheckBox* CBSincro = nullptr;
  QFontComboBox* OvcFontComboBox = nullptr;
  QComboBox* OvcComboSizeFontBox = nullptr;
  QSplitter* SplitVert = nullptr;
  QWidget* Panel1 = nullptr;
  QSplitter* SplitHor = nullptr;
  QWidget* PanelDat = nullptr;
  QWidget* PanelSol = nullptr;
  QWidget* PanelInfo = nullptr;
  StatusLine* statusLine_ = nullptr;
  QMenuBar* MenuInicio = nullptr;
  QMenuBar* MenuDatos = nullptr;
  QMenu* MEditar = nullptr;
  QMenu* MSoluciones = nullptr;
  QMenu* MExportar = nullptr;
  QAction* MMarcoSoluciones = nullptr;
  QAction* MReorganizarAutomat = nullptr;
  QAction* MSincro = nullptr;
  std::array<QAction*, kRecentFileCount> historyInicio_{};  // MHist01..MHist05
  std::array<QAction*, kRecentFileCount> historyDatos_{};   // MHist1..MHist5

  std::unique_ptr<QtHost> qtHost_;
  Host* host_ = nullptr;
};

}  // namespace zuriplan
