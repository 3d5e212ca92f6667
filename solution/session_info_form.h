// The session information panel: the tool window of the main window's info panel that shows the
// session or cell text picked in a solution frame, with its distribution, and offers at one click
// the session editor's reassignment, split, search and free texts, and holding, cutting and
// pasting through the current solution frame.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "frames/pending_work.h"
#include "platform/ui/dialog_texts.h"
#include "platform/ui/exec_dialog.h"
#include "solution/find_session_form.h"
#include "solution/reassignment.h"
#include "solution/session_info_panel.h"
#include "solution/session_text_widgets.h"

namespace zuriplan {

class TMarcoSoluc;

struct InfoPanelContext {
  TimetableModel& Model;
  TDataMod& DataMod;
  const DialogTexts& WidgetTexts;
  ExecDialogFunction ExecDialog;
  FindSessionDialogs Find;
  std::function<void(QWidget&)> Translate;
  std::function<TMarcoSoluc*()> CurrentFrame;  // the current solution frame, null for none
  QWidget* Dock;                               // PanelInfo
  // The window's list of unsaved work, which the text boxes join; null where nothing is saved.
  PendingWorkList* Pending = nullptr;
};

class TFormInfoSesion : public QWidget, public SessionInfoPanel, public SessionFormParts {
  Q_OBJECT

 public:
  explicit TFormInfoSesion(InfoPanelContext context, QWidget* parent = nullptr);

  // --- SessionInfoPanel.
  void ShowPanel() override;
  void HidePanel() override;
  void ShowSelection(ResourceKind viewEntities) override;
  void SetHoursText(const std::string& text) override;
  void SetEditedSessionText(const std::string& text) override;

  // --- Handlers.
  void BLimpiarClick();
  void BBuscaSesionClick();
  void BDisgregarClick();
  void BCopiarClick();
  void BQuitarClick() { CutAtCurrentCell(false); }
  void BPonerClick();
  void BCopiarTextoClick();
  void BQuitarTextoClick() { CutAtCurrentCell(true); }
  void BPonerTextoClick();
  void BLimpiarTextoClick();
  void BEditarClick();
  void DGConexSelectCell(int row, int column);
  void DGConexDblClick() { BCopiarClick(); }
  void DBLookupComboDlgTextoExit(int line);
  void DBLookupComboDlgTextoDropDown();

  QLabel* labConex = nullptr;
  QLabel* labConexFlex = nullptr;
  std::array<LookupCombo*, kCellTextLines> DBLookupComboDlgTexto{};
  QPushButton* BCopiar = nullptr;
  QPushButton* BQuitar = nullptr;
  QPushButton* BPoner = nullptr;
  QPushButton* BCopiarTexto = nullptr;
  QPushButton* BQuitarTexto = nullptr;
  QPushButton* BPonerTexto = nullptr;
  QPushButton* BLimpiarTexto = nullptr;
  QPushButton* BEditar = nullptr;
  QLabel* labHoras = nullptr;
  QLabel* LTitSesEditada = nullptr;
  QLabel* LSesEditada = nullptr;

 private:
  void BuildSessionTab();
  void BuildTextTab();
  void ShowSelection();
  void ShowSessionTab();
  void ShowCellTextTab();
  void TranslateCaptions();
  void CollectCellTexts();
  void CutAtCurrentCell(bool text);
  // What the box of a line holds goes into the shown cell text, as leaving the box writes it.
  void WriteTypedLine(int line);
  std::optional<std::string> WriteTypedLines();
  ReassignmentTexts Texts(std::array<std::string, 6>& storage) const;
  // The shown cell text while it is still the slot the panel showed: same cell and owners, placed.
  CellText* WritableShownText();

  InfoPanelContext context_;
  // The shown cell text as the panel showed it.
  int shownTextSlot_ = -1;
  CellText shownText_{};
  // The lines typed and not yet left are written by every command that saves or leaves.
  std::optional<PendingWorkOf> typedLines_;
};

}  // namespace zuriplan
