#include "shell/main_form.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTimer>

#include "model/config_file.h"
#include "model/recent_files.h"
#include "model/system_error_text.h"
#include "platform/text/windows_path.h"
#include "platform/ui/qt_host.h"
#include "platform/ui/status_line.h"
#include "shell/language_file_texts.h"
#include "shell/translation.h"

namespace zuriplan {
namespace {

// The autosave checks at most once a second; the idle tick only has to come that often.
constexpr int kIdleTickMilliseconds = 1000;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), text.size()); }

}  // namespace

TMainForm::TMainForm(ShellServices& services, std::filesystem::path programFolder, Host* host)
    : services_(services) {
  setObjectName("MainForm");
  setWindowTitle("Zuriplan");
  environment_.ProgramFolder = std::move(programFolder);
  environment_.StartFolder = environment_.ProgramFolder.string();
  BuildPanels();
  BuildSpeedBar();
  BuildMenus();
  qtHost_ = std::make_unique<QtHost>(this, statusLine_);
  host_ = host != nullptr ? host : qtHost_.get();
  // Its only work is to wake an idle event loop, so that the idle tick comes every second.
  idleTimer_ = new QTimer(this);
  idleTimer_->setInterval(kIdleTickMilliseconds);
  connect(qApp, &QApplication::focusChanged, this, &TMainForm::FocusChanged);

  FormCreate();

  // The model comes after the settings, so its week defaults hold over what they read.
  if (AllocateModel(model_) == 0) {
    ShowOutOfMemory(*host_, messages_, "EN INICIO");
    return;
  }
  StateFlags& flags = model_.Flags;
  flags.SolutionModified = 0;
  flags.DataModified = 0;
  flags.ChecksEnabled = 1;
  flags.ConnectionsPending = 1;
  model_.Info.Session = -1;
  settings_.SyncViews = 1;
  ShowSyncViews();
}

TMainForm::~TMainForm() { FormDestroy(); }

void TMainForm::FormCreate() {
  LoadSettings(SettingsMode::Program, Environment(), settings_, model_.Parameters, model_.Flags);
  RefreshRecentFiles();
  SetSolutionPanelSize(kCollapsedPanelSize);
  SetInfoPanelSize(kCollapsedPanelSize);
  MReorganizarAutomat->setChecked(model_.Flags.AutoReorganize != 0);
  ShowGridFontInBoxes();
  // A failed rebuild has been shown; nothing is open over the tables yet, and every command that
  // opens a data set rebuilds them first and stops when that fails.
  static_cast<void>(services_.RecreateWorkTables(*host_, messages_));
  services_.ResetAutosaveClock();
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &TMainForm::EventLoopGoesIdle);
  idleTimer_->start();
  OpenLanguageFile();
  // The grids paint the day names before the window is first activated.
  LoadDayNames(messages_, settings_);
}

void TMainForm::OpenLanguageFile() {
  languageFile_ = IniFile::Load(CurrentLanguageFilePath(*this));
  messages_.SetLanguageFile(&*languageFile_);
}

void TMainForm::LoadMessageBoxCaptionsIntoHost() {
  const std::array<std::string, 3> captions = LoadMessageBoxCaptions(messages_);
  qtHost_->SetCaptions({FromUtf8(captions[0]), FromUtf8(captions[1]), FromUtf8(captions[2])});
}

void TMainForm::FormActivate() {
  TranslateForm(*this, CurrentLanguageFilePath(*this));
  ShowDataTexts();
  LoadMessageBoxCaptionsIntoHost();
  LoadDayNames(messages_, settings_);
}

void TMainForm::TranslateOpenScreens() {
  const std::filesystem::path languageFile = CurrentLanguageFilePath(*this);
  TranslateForm(*this, languageFile);
  ShowDataTexts();
  if (DataEntryCommands* frame = MarcoDatos()) {
    TranslateForm(*dataFrame_, languageFile);
    frame->ApplyLanguageLabels();
  }
  if (SolutionFrameCommands* frame = MarcoSoluc();
      frame != nullptr && model_.Flags.SolutionPresent) {
    TranslateForm(*SolutionFrameWidget(currentSolutionSlot_), languageFile);
    frame->ApplyLanguageLabels();
  }
  LoadMessageBoxCaptionsIntoHost();
}

// A data set carries its language settings too, in its own ConfigFile.
void TMainForm::SaveLanguageSettings() {
  SaveProgramSettings();
  if (!CurrentDataPath().empty()) SaveDataFileSettings();
}

// A save that failed keeps the window open with the data set unchanged.
bool TMainForm::FormClose() { return OfferToSave(); }

void TMainForm::FormDestroy() {
  // The widgets going away move the focus; this window no longer follows it, nor the idle loop.
  disconnect(qApp, nullptr, this, nullptr);
  disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
  idleTimer_->stop();
  SaveProgramSettings();
  // The frames show the model's tables: they go before it.
  for (const QPointer<QWidget>& frame : OpenFrames()) delete frame.data();
  FreeModel(model_);
  messages_.SetLanguageFile(nullptr);
  languageFile_.reset();
}

// Qt has no idle event: the event loop going to sleep is the moment. A long operation that pumps
// the events never lets it sleep, so no autosave writes a data set in the middle of one. The
// tick itself runs as an event of its own, where it may show a message.
void TMainForm::EventLoopGoesIdle() {
  if (sinceIdleTick_.isValid() && sinceIdleTick_.elapsed() < kIdleTickMilliseconds) return;
  sinceIdleTick_.start();
  QMetaObject::invokeMethod(this, &TMainForm::ApplicationIdle, Qt::QueuedConnection);
}

void TMainForm::ApplicationIdle() { services_.AutosaveTick(*this); }

void TMainForm::ShowHint(const QString& hint) { statusLine_->SetPanelText(0, hint); }

bool TMainForm::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::StatusTip:
      ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
      return true;
    case QEvent::WindowActivate:
      FormActivate();
      break;
    default:
      break;
  }
  return QMainWindow::event(event);
}

// Every way out comes here: "Salir", the window manager's close button and Alt+F4. What is being
// typed is ended first, as Enter ends it, so that the save question knows of it.
void TMainForm::closeEvent(QCloseEvent* event) {
  if (FormClose())
    event->accept();
  else
    event->ignore();
}

const SettingsEnvironment& TMainForm::Environment() {
  // Before the window first shows, it is about to fill the screen.
  const QScreen* shownOn = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  const QSize size =
      isVisible() || shownOn == nullptr ? this->size() : shownOn->availableGeometry().size();
  environment_.WindowWidth = size.width();
  environment_.WindowHeight = size.height();
  environment_.ScreenHeight = shownOn != nullptr ? shownOn->geometry().height() : size.height();
  return environment_;
}

std::string TMainForm::CurrentDataName() const { return BaseName(CurrentDataPath()); }

void TMainForm::UpdateCaption() {
  setWindowTitle("Zuriplan  " + FromUtf8(ChangeExtension(CurrentDataPath(), "")).toLower());
}

bool TMainForm::SaveProgramSettings() { return SaveSettingsFile(SettingsMode::Program); }

bool TMainForm::SaveDataFileSettings() { return SaveSettingsFile(SettingsMode::DataFile); }

bool TMainForm::SaveSettingsFile(SettingsMode mode) {
  const FileResult saved =
      SaveSettings(mode, Environment(), settings_, model_.Parameters, model_.Flags);
  if (saved) return true;
  host_->ShowMessage(MessageCaption::Attention,
                     CannotSaveText(messages_, ConfigFilePath(mode, Environment()).string(),
                                    saved.Failure().ErrorNumber),
                     MessageIcon::Exclamation, MessageButtons::Ok);
  return false;
}

void TMainForm::RefreshRecentFiles() {
  RecordRecentFile(settings_, CurrentDataPath());
  ShowRecentFiles();
  SaveProgramSettings();
}

void TMainForm::ShowRecentFiles() {
  for (int i = 0; i < kRecentFileCount; ++i) {
    const bool listed = i < static_cast<int>(settings_.RecentFiles.size());
    const QString path = listed ? FromUtf8(settings_.RecentFiles[i]) : QString();
    for (QAction* item : {historyInicio_[i], historyDatos_[i]}) {
      item->setText(QString(path).replace("&", "&&"));  // "&" in a path is a letter
      item->setData(path);
      item->setVisible(listed);
    }
  }
}

// The "Historia" items and the caption show data, which a translation must not replace.
void TMainForm::ShowDataTexts() {
  ShowRecentFiles();
  if (!CurrentDataPath().empty()) UpdateCaption();
}

}  // namespace zuriplan
