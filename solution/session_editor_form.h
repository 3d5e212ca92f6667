// "Editar": one session of the solution with the assignment lines it belongs to and their
// distribution; reassigning its teacher, group and room while unplaced, splitting it, moving on to
// another session, and the free texts of the cell it was opened on.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "platform/ui/dialog_texts.h"
#include "platform/ui/exec_dialog.h"
#include "solution/editing_context.h"
#include "solution/find_session_form.h"
#include "solution/session_text_widgets.h"

namespace zuriplan {

struct SessionEditorContext {
  EditingContext& Editing;
  TDataMod& DataMod;
  const DialogTexts& WidgetTexts;
  ExecDialogFunction ExecDialog;
  FindSessionDialogs Find;
};

class TFormEditarSesion1 : public QDialog, public SessionFormParts {
  Q_OBJECT

 public:
  explicit TFormEditarSesion1(SessionEditorContext context, QWidget* parent = nullptr);
  ~TFormEditarSesion1() override;

  // The view's table and entity and the cell opened on (0 and 0 from a report row).
  void SetCell(ResourceKind table, int entity, int day, int slot);

  // --- Handlers.
  void FormActivate();
  void BCerrarClick();
  void BOtraSesionClick();
  void BOtraAsigClick();
  void BLimpiarClick();
  void BDisgregarClick();
  void BOKTextosClick();
  void wwDBLookupComboDlgTextoExit(LookupCombo& box);
  void DataSourceAsigEditSesDataChange();

  bool LoadingEditorRows = false;

  QLabel* labSesion = nullptr;
  QLabel* labTipo = nullptr;
  DataGrid* DBGridAsig = nullptr;
  QPushButton* BOtraSesion = nullptr;
  QPushButton* BCerrar = nullptr;
  std::array<LookupCombo*, kCellTextLines> wwDBLookupComboDlgTexto{};
  QPushButton* BOKTextos = nullptr;
  QPushButton* BCancelarTextos = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildSessionTab();
  void BuildTextTab();
  void LoadSession();
  void ShowSessionTab();
  void ShowCellTextTab();
  void ApplyReassignment();
  void TranslateCaptions();
  void ShowDistribution();

  SessionEditorContext context_;
  int rowHandler_ = 0;
};

// The session editor for the solution frames: made, translated and shown modally on each opening.
class SessionEditorWindows : public SessionEditorOpener {
 public:
  // The look-ups search with the texts of the main window's language.
  SessionEditorWindows(TDataMod& dataMod, const DialogTexts& dialogTexts, QWidget* owner,
                       std::function<void(QWidget&)> translate, ExecDialogFunction exec)
      : dataMod_(dataMod),
        dialogTexts_(dialogTexts),
        owner_(owner),
        translate_(std::move(translate)),
        exec_(std::move(exec)) {}
  void OpenSessionEditor(EditingContext& context, ResourceKind table, int entity, int day,
                         int slot) override;

 private:
  TDataMod& dataMod_;
  const DialogTexts& dialogTexts_;
  QWidget* owner_;
  std::function<void(QWidget&)> translate_;
  ExecDialogFunction exec_;
};

}  // namespace zuriplan
