/*
 * Carries out the Host calls with Qt widgets. UTF-8 strings from the logic become QStrings. The
 * status line's panels and meter show text and progress. Message boxes map the host's icons,
 * buttons and results to Qt's standard ones. File choosers give back the chosen path, or nothing
 * when cancelled. The window given at construction is the parent of each box and chooser.
 */
#include "platform/ui/qt_host.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QProgressBar>
#include <QTreeView>
#include <algorithm>

#include "platform/ui/status_line.h"

namespace zuriplan {
namespace {

// The explicit size is passed, so conversion covers exactly the string's bytes, including any zero
// bytes inside it.
QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt's chooser opens small, cutting the size, type and date of a file ("des...ido"): it opens
// wide enough, and those columns take the width of their texts.
QString RunChooser(QFileDialog& chooser) {
  constexpr QSize kChooserSize(860, 520);
  // The file list is found by Qt's own object name; when it is not found, the columns keep Qt's
  // layout and only the size is applied.
  if (auto* files = chooser.findChild<QTreeView*>("treeView")) {
    QHeaderView* header = files->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Set after the blanket resize-to-contents, so that the name column alone stretches over the
    // width left by the others.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  // expandedTo keeps the larger value on each axis: a size hint of 700 by 600 opens at 860 by 600.
  chooser.resize(chooser.sizeHint().expandedTo(kChooserSize));
  // A cancelled chooser, or one accepted with nothing selected, gives the empty string, which
  // Chosen turns into no path; otherwise the first selected file is taken.
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return {};
  return chooser.selectedFiles().front();
}

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop:
      return QMessageBox::Critical;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::None:
      break;
  }
  // MessageIcon::None falls out of the switch to no icon. The switch has no default, so any value
  // outside the enum ends here too.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
      break;
  }
  // Ok, and any value outside the enum, falls out of the switch to the single Ok button.
  return QMessageBox::Ok;
}

MessageResult ResultOf(int button) {
  switch (button) {
    case QMessageBox::Ok:
      return MessageResult::Ok;
    case QMessageBox::Yes:
      return MessageResult::Yes;
    case QMessageBox::No:
      return MessageResult::No;
    // Any button code other than Ok, Yes and No is reported as Cancel, including Cancel itself.
    default:
      return MessageResult::Cancel;
  }
}

QString FilterText(const FileFilter& filter) {
  // Builds Qt's filter syntax: the description, then the pattern in parentheses, for example
  // "Tablas (*.dbf)".
  return FromUtf8(filter.Description) + " (" + FromUtf8(filter.Pattern) + ")";
}

std::optional<std::string> Chosen(const QString& path) {
  // An empty path stands for no choice. Otherwise toStdString gives the path back to the logic as
  // UTF-8.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

}  // namespace

QtHost::QtHost(QWidget* window, StatusLine* statusLine)
    : window_(window), statusLine_(statusLine) {}

void QtHost::SetStatusText(int panel, const std::string& text) {
  statusLine_->SetPanelText(panel, FromUtf8(text));
}

void QtHost::ShowProgress(int position, int maximum) {
  QProgressBar* meter = statusLine_->Meter();
  // A maximum of zero or below becomes a range of 0 to 1, so Qt is never given a 0-to-0 range. The
  // position is then clamped into the range: position 7 with maximum 5 shows 5, and position -3
  // shows 0.
  meter->setRange(0, maximum > 0 ? maximum : 1);
  meter->setValue(std::clamp(position, 0, meter->maximum()));
}

// The meter is not hidden here, only reset to zero.
void QtHost::HideProgress() { statusLine_->Meter()->setValue(0); }

void QtHost::SetHourglass(bool on) {
  // Each true pushes a wait cursor onto Qt's override stack and each false pops one, so calls must
  // pair; nested hourglasses stay until the outermost false.
  if (on)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

MessageResult QtHost::ShowMessage(MessageCaption caption, const std::string& text, MessageIcon icon,
                                  MessageButtons buttons) {
  // The box is modal over window_, and exec blocks until it is closed. The caption's text comes
  // from captions_, indexed by the caption's enum value.
  QMessageBox box(IconOf(icon), captions_[static_cast<int>(caption)], FromUtf8(text),
                  ButtonsOf(buttons), window_);
  return ResultOf(box.exec());
}

std::optional<std::string> QtHost::ChooseOpenFile(const std::string& title,
                                                  const std::string& folder,
                                                  const FileFilter& filter) {
  QFileDialog chooser(window_, FromUtf8(title), FromUtf8(folder), FilterText(filter));
  // ExistingFile lets the chooser accept only a file that already exists.
  chooser.setFileMode(QFileDialog::ExistingFile);
  return Chosen(RunChooser(chooser));
}

std::optional<std::string> QtHost::ChooseSaveFile(const std::string& title,
                                                  const std::string& folder,
                                                  const std::string& suggestedName,
                                                  const FileFilter& filter) {
  QFileDialog chooser(window_, FromUtf8(title), FromUtf8(folder), FilterText(filter));
  chooser.setAcceptMode(QFileDialog::AcceptSave);
  // The suggested name is preselected in the name box, inside the folder given to the chooser.
  chooser.selectFile(FromUtf8(suggestedName));
  return Chosen(RunChooser(chooser));
}

void QtHost::Beep() { QApplication::beep(); }

// The screen repaints and the timers run; the user's keys and clicks wait for the work to end.
// Taken now, a click would start another command in the middle of this one, and a second press
// that arrives while a press is still being handled is dropped by Qt altogether.
void QtHost::PumpEvents() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace zuriplan
