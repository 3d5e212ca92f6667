// Docking the data-entry frame and the solution frames, following the active one, closing them.
#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "shell/main_form.h"
#include "shell/translation.h"

namespace zuriplan {
namespace {

// The tool windows docked in the info panel, in the order they close.
constexpr const char* kToolWindows[] = {"FormPref", "FormInfoSesion", "FormColorNomAsg",
                                        "FormDistriConex"};

// The panel must already have a layout, as the panels built for docking have; the frame is
// reparented and then added at the end of that layout.
void Dock(QWidget* frame, QWidget* panel) {
  frame->setParent(panel);
  panel->layout()->addWidget(frame);
}

// A null frame or widget counts as outside, so a focus change to or from nothing, or a frame
// already freed, never looks like entering or leaving a frame.
bool Contains(const QWidget* frame, const QWidget* widget) {
  return frame != nullptr && widget != nullptr && (frame == widget || frame->isAncestorOf(widget));
}

// Each frame is closed first, so it gets its close event, and then deleted at once; a pointer Qt
// has already cleared gives null, and deleting null does nothing.
void CloseAndFree(const std::vector<QPointer<QWidget>>& frames) {
  for (const QPointer<QWidget>& frame : frames) {
    if (frame) frame->close();
    delete frame.data();
  }
}

}  // namespace

// The commands are handed out only while the frame's widget lives; once the frame is freed the
// pointer clears and this gives null.
DataEntryCommands* TMainForm::MarcoDatos() const { return dataFrame_ ? dataCommands_ : nullptr; }

std::vector<SolutionFrameCommands*> TMainForm::OpenSolutionFrames() const {
  std::vector<SolutionFrameCommands*> frames;
  for (const SolutionSlot& slot : solutionSlots_)
    if (slot.Widget && slot.Commands != nullptr) frames.push_back(slot.Commands);
  return frames;
}

// The range check makes -1, the current slot after the frames close, count as not in use.
bool TMainForm::SlotInUse(int slot) const {
  return slot >= 0 && slot < kSolutionSlots && !solutionSlots_[slot].Widget.isNull();
}

QWidget* TMainForm::SolutionFrameWidget(int slot) const {
  return SlotInUse(slot) ? solutionSlots_[slot].Widget.data() : nullptr;
}

// Each commands pointer converts to its tables side, in the same slot order.
std::vector<SolutionFrameTables*> TMainForm::OpenSolutionFrameTables() const {
  const std::vector<SolutionFrameCommands*> frames = OpenSolutionFrames();
  return {frames.begin(), frames.end()};
}

SolutionFrameCommands* TMainForm::MarcoSoluc() const {
  return SlotInUse(currentSolutionSlot_) ? solutionSlots_[currentSolutionSlot_].Commands : nullptr;
}

// An existing frame is only raised and sized again; fromTables then has no effect.
void TMainForm::ShowDataFrame(int fromTables) {
  if (dataFrame_) {
    AdjustPanels();
    dataFrame_->raise();
    return;
  }
  PanelSBGuardar->show();
  MenuInicio->hide();
  MenuDatos->show();
  // Creating the frame fills the work tables and empties the errors table; the errors found
  // before are still the ones that count.
  const uint8_t errorsFound = model_.Flags.ErrorsFound;
  if (fromTables == 0) services_.AssignConnections(*this);
  const DataFrame frame = services_.CreateDataFrame(*this, fromTables);
  model_.Flags.ErrorsFound = errorsFound;
  if (frame.Widget == nullptr) return;
  Dock(frame.Widget, PanelDat);
  dataFrame_ = frame.Widget;
  dataCommands_ = frame.Commands;
  ShowGenerationItemsEnabled();
  AdjustPanels();
  frame.Widget->show();
}

void TMainForm::OpenSolutionFrame() {
  // A solution frame always has the data-entry frame beside it, so that one is made first.
  if (!dataFrame_) ShowDataFrame(0);
  MSoluciones->menuAction()->setEnabled(true);
  MMarcoSoluciones->setEnabled(true);
  MExportar->menuAction()->setEnabled(true);
  // The first free slot is taken: with slots 0 and 1 in use, the new frame gets slot 2; with every
  // slot in use nothing opens, though the menus are already enabled.
  int slot = 0;
  while (slot < kSolutionSlots && SlotInUse(slot)) ++slot;
  if (slot == kSolutionSlots) return;

  const SolutionFrame frame = services_.CreateSolutionFrame(*this, slot);
  if (frame.Widget == nullptr) return;
  // A frame closed by its own button frees itself, and so its slot.
  frame.Widget->setAttribute(Qt::WA_DeleteOnClose);
  // Only slot 0 docks in the solution panel; the others float as their own windows above the main
  // one.
  if (slot == 0) {
    Dock(frame.Widget, PanelSol);
  } else {
    frame.Widget->setParent(this, Qt::Window | Qt::WindowStaysOnTopHint);
  }
  TranslateForm(*frame.Widget, CurrentLanguageFilePath(*this));
  solutionSlots_[slot] = {frame.Widget, frame.Commands};
  currentSolutionSlot_ = slot;
  frame.Commands->RefreshStatistics();
  frame.Widget->show();
}

// The order is the tool windows in kToolWindows order, then the data-entry frame, then the
// solution slots in index order; the tool windows are searched among all the window's children.
std::vector<QPointer<QWidget>> TMainForm::OpenFrames() const {
  std::vector<QPointer<QWidget>> frames;
  for (const char* name : kToolWindows)
    if (auto* window = findChild<QWidget*>(name)) frames.emplace_back(window);
  if (dataFrame_) frames.push_back(dataFrame_);
  for (const SolutionSlot& slot : solutionSlots_)
    if (slot.Widget) frames.push_back(slot.Widget);
  return frames;
}

// The freed frames clear their pointers, so the next ShowDataFrame builds the data-entry frame
// anew.
void TMainForm::CloseAllFrames() {
  CloseAndFree(OpenFrames());
  currentSolutionSlot_ = -1;
  ShowGenerationItemsEnabled();
}

// The data-entry frame and the tool windows stay open.
void TMainForm::CloseSolutionFrames() {
  std::vector<QPointer<QWidget>> frames;
  for (const SolutionSlot& slot : solutionSlots_)
    if (slot.Widget) frames.push_back(slot.Widget);
  CloseAndFree(frames);
  currentSolutionSlot_ = -1;
}

void TMainForm::HideDataFrameFindWindow() {
  if (DataEntryCommands* frame = MarcoDatos()) frame->HideFindWindow();
}

// The Editar menu shows only while the data-entry frame is the active one.
void TMainForm::DataFrameActivated() {
  PanelSBGuardar->show();
  PanelSBDatos->show();
  PanelSBSoluc->hide();
  MEditar->menuAction()->setVisible(true);
  AdjustPanels();
}

void TMainForm::TranslateFrame(QWidget& frame) {
  TranslateForm(frame, CurrentLanguageFilePath(*this));
}

void TMainForm::SolutionFrameActivated(int slot) {
  if (!SlotInUse(slot)) return;
  MakeCurrentSolutionFrame(slot);
  solutionSlots_[slot].Commands->FormActivate();
}

// Only the current slot and the status panels change; the frame's own activation is left to
// SolutionFrameActivated.
void TMainForm::MakeCurrentSolutionFrame(int slot) {
  if (!SlotInUse(slot)) return;
  currentSolutionSlot_ = slot;
  PanelSBGuardar->show();
  PanelSBSoluc->show();
  PanelSBDatos->hide();
  MEditar->menuAction()->setVisible(false);
}

// A floating frame that is the active window wins; otherwise the docked one in slot 0. With slots
// 0 and 2 open and slot 2 active, slot 2 reports; with slot 0 empty and no floating frame active,
// the result is null.
SolutionFrameCommands* TMainForm::ReportingSolutionFrame() {
  for (int slot = 1; slot < kSolutionSlots; ++slot) {
    const QWidget* frame = SolutionFrameWidget(slot);
    if (frame != nullptr && frame->isActiveWindow()) return solutionSlots_[slot].Commands;
  }
  return SlotInUse(0) ? solutionSlots_[0].Commands : nullptr;
}

// The other frames show the change first; only the frame it came from refreshes its statistics.
void TMainForm::SolutionChanged(SolutionFrameCommands& origin) {
  for (SolutionFrameCommands* frame : OpenSolutionFrames())
    if (frame != &origin) frame->ShowChangedSolution();
  origin.ShowChangedSolution();
  origin.RefreshStatistics();
}

// The slot asked about is left out, so with only that slot open the answer is false.
bool TMainForm::OtherSolutionFramesOpen(int slot) const {
  for (int other = 0; other < kSolutionSlots; ++other)
    if (other != slot && SlotInUse(other)) return true;
  return false;
}

void TMainForm::EnterDataFrame() {
  if (!dataFrame_) return;
  dataFrame_->setFocus();
  if (DataEntryCommands* frame = MarcoDatos()) frame->PageControlEnter();
}

// Only direct children of the info panel count, so a tool window not yet docked there is not
// found.
QWidget* TMainForm::ToolWindow(const char* name) {
  return PanelInfo->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

void TMainForm::DockToolWindow(QWidget& window) {
  // Changing the window flags reparents the window and hides it; the caller must show it again.
  window.setWindowFlags(Qt::Widget);
  Dock(&window, PanelInfo);
}

SessionInfoPanel* TMainForm::SessionInfo() {
  // The panel the services made is freed with the frames; one set from outside stays.
  if (madeSessionInfo_.isNull() && sessionInfo_ != nullptr && sessionInfoMade_) {
    sessionInfo_ = nullptr;
    sessionInfoMade_ = false;
  }
  return sessionInfo_;
}

SessionInfoPanel* TMainForm::ShowSessionInfoPanel() {
  if (SessionInfo() == nullptr) {
    sessionInfo_ = services_.CreateSessionInfoPanel(*this);
    // Only a panel that is a widget can be followed to its deletion with the frames.
    madeSessionInfo_ = dynamic_cast<QWidget*>(sessionInfo_);
    sessionInfoMade_ = sessionInfo_ != nullptr;
  }
  if (sessionInfo_ != nullptr) sessionInfo_->ShowPanel();
  return sessionInfo_;
}

void TMainForm::HideSessionInfoPanel() {
  if (SessionInfoPanel* panel = SessionInfo()) panel->HidePanel();
}

int TMainForm::RegenerateSolution() { return services_.RegenerateSolution(*this); }

// Qt has no activation event for a docked frame: the frame whose widget takes the focus from
// outside it is the one activated.
void TMainForm::FocusChanged(QWidget* old, QWidget* now) {
  // Focus coming into the solution panel from outside makes the data-entry frame check all its
  // data first.
  if (Contains(PanelSol, now) && !Contains(PanelSol, old)) PanelSolEnter();
  const bool intoDataFrame = Contains(dataFrame_, now) && !Contains(dataFrame_, old);
  if (intoDataFrame) {
    DataFrameActivated();
    if (DataEntryCommands* frame = MarcoDatos()) frame->FormActivate();
  }
  // Leaving the data-entry frame for a solution frame leaves its tab.
  bool intoSolutionFrame = false;
  for (int slot = 0; slot < kSolutionSlots; ++slot)
    intoSolutionFrame = intoSolutionFrame || Contains(SolutionFrameWidget(slot), now);
  if (Contains(dataFrame_, old) && intoSolutionFrame)
    if (DataEntryCommands* frame = MarcoDatos()) frame->FormDeactivate();
  for (int slot = 0; slot < kSolutionSlots; ++slot) {
    const QWidget* frame = SolutionFrameWidget(slot);
    if (Contains(frame, now) && !Contains(frame, old)) SolutionFrameActivated(slot);
  }
}

QWidget* TMainForm::KeyboardHome() const {
  // The solution frame counts only while its status panel is shown; otherwise, or with no current
  // solution frame, the data-entry frame. The widget that last had the focus there is given back
  // if it can still take it, else the frame itself.
  QWidget* frame = PanelSBSoluc->isHidden() ? nullptr : SolutionFrameWidget(currentSolutionSlot_);
  if (frame == nullptr) frame = dataFrame_;
  if (frame == nullptr) return nullptr;
  QWidget* last = frame->focusWidget();
  return last != nullptr && last->isVisible() && last->isEnabled() ? last : frame;
}

void TMainForm::PanelSolEnter() {
  if (DataEntryCommands* frame = MarcoDatos()) frame->CheckAllData();
}

}  // namespace zuriplan
