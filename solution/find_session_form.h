// "Buscar sesion": the characteristics of a session to look for. The dialog searches nothing; the
// session editor and the information panel take what it holds.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "platform/ui/dialog_texts.h"
#include "platform/ui/exec_dialog.h"
#include "solution/search_criteria.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zuriplan {

class LookupCombo;
class Messages;
class TDataMod;

class TFormBuscarSesion : public QDialog {
  Q_OBJECT

 public:
  TFormBuscarSesion(TDataMod& dataMod, const Messages& texts, const DialogTexts& dialogTexts,
                    ExecDialogFunction exec, QWidget* parent = nullptr);

  // The boxes as the callers read them.
  SearchCriteria Criteria() const;

  LookupCombo* wwDBLookupComboDlgNomAsg = nullptr;
  LookupCombo* wwDBLookupComboDlgProfes = nullptr;
  LookupCombo* wwDBLookupComboDlgGrupos = nullptr;
  LookupCombo* wwDBLookupComboDlgAulas = nullptr;
  QLineEdit* EdSesion = nullptr;
  QComboBox* wwDBComboBoxTipo = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;
};

// Shows the dialog, translated, modally; the criteria on OK, nothing otherwise.
struct FindSessionDialogs {
  TDataMod& DataMod;
  const Messages& Texts;
  const DialogTexts& WidgetTexts;
  ExecDialogFunction ExecDialog;
  std::function<void(QWidget&)> Translate;

  std::optional<SearchCriteria> Ask(QWidget* owner) const;
};

}  // namespace zuriplan
