// The preference editor TFormPref: the week grid and the "PREF" line of one teacher, group or
// room, or of one assignment line, as a tool window of the info panel. It shows and edits a
// copy (PreferenceEditor) and writes it back when the focus leaves the line, the grid or the
// editor, when a command takes the typed work, and, when an edit is pending, before it is
// reloaded, hidden or freed.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "dataentry/preference_editor.h"
#include "frames/pending_work.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zuriplan {

class Host;
class Messages;
class TableGrid;

struct PrefFormContext {
  TimetableModel& Model;
  TDataMod& DataMod;
  Host& UserHost;
  const Messages& Texts;
  // Where the editor registers what it holds of the typed work.
  PendingWorkList& Pending;
  // Translates the form from the language file in use.
  std::function<void(QWidget&)> Translate;
};

class TFormPref : public QWidget {
  Q_OBJECT

 public:
  explicit TFormPref(const PrefFormContext& context, QWidget* parent = nullptr);
  ~TFormPref() override;

  PreferenceEditor& Editor() { return editor_; }

  // Fits the grid to the week's days and hours and the half-hour option.
  void SizePrefGrid();
  // The days and hours change only with the general parameters, which free the editor; the unit
  // changes under an open editor when the line checks find a half hour. Then a cell being
  // edited and every pending edit go back as the grid showed them, and the grid is laid out and
  // built again in half hours, as a new editor would be.
  void FollowWeek();
  // Builds the shown grid, shows the text, the title and the counts.
  void LoadGrid();
  void UpdateHourCounts();
  // The write-backs: the PREF line, the grid, and both as the focus leaves the editor.
  void EditPrefExit();
  void gridPrefExit();
  void FormDeactivate();
  // The PREF line's band shows only with preference macros on.
  void FormActivate();
  // What was edited since the last load or write-back goes to the row it was loaded from.
  void WritePendingEdits();
  // The same with an open cell of the grid, as a command asks it: the reason when the text
  // could not be written.
  std::optional<std::string> WriteTypedWork();
  void BCortarClick();
  void BCopiarClick();
  void BPegarClick();

  TableGrid* Grid() const { return gridPref; }
  QPlainTextEdit* PrefEdit() const { return EditPref; }
  QString NameLine() const;
  QString CountsLine() const;
  // The caption as translated at creation, the title's prefix.
  const QString& Caption() const { return prefCaption_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildWidgets();
  void ConnectGrid();
  void FocusMoved(QWidget* old, QWidget* now);
  void EditPrefChanged();
  bool gridPrefKeyPress(int row, int column, QChar& key);
  void gridPrefTextChanged();
  void MoveToNextCell();
  void ShowPrefText();
  // The text box into the row and the model; the reason when it does not fit.
  std::optional<std::string> WritePrefText();
  // What a command is told when the editor's source row was refused by its hook.
  std::string SourceRowRefusal() const;
  void AfterClipboard();

  TimetableModel& model_;
  Host& host_;
  const Messages& messages_;
  PreferenceEditor editor_;
  PendingWorkOf typedWork_;
  QString prefCaption_;
  bool prefAdvance_ = false;
  bool pendingText_ = false;
  bool pendingGrid_ = false;
  bool inContextMenu_ = false;
  bool showingText_ = false;
  bool halfHourColumns_ = false;  // the unit the grid is laid out in

  QWidget* Panel1 = nullptr;
  QFrame* Draw3D1 = nullptr;
  QLabel* stNombre = nullptr;
  QWidget* Panel2 = nullptr;
  QWidget* fcButtonGroup1 = nullptr;
  QPushButton* BCortar = nullptr;
  QPushButton* BCopiar = nullptr;
  QPushButton* BPegar = nullptr;
  QFrame* Draw3DMacroPref = nullptr;
  QPlainTextEdit* EditPref = nullptr;
  TableGrid* gridPref = nullptr;
  QLabel* stRecuento = nullptr;
};

}  // namespace zuriplan
