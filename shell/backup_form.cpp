/*
 * Builds the backup dialog's widgets, fills them from the settings and validates on OK. FormCreate
 * reads the backup name and interval through ReadBackupEntries. BOKClick hands the edited pair to
 * AcceptBackupEntries, whose answer decides whether the dialog closes. Cancel only rejects the
 * dialog and writes nothing to the settings.
 */
#include "shell/backup_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "model/autosave.h"
#include "platform/ui/button_row.h"
#include "platform/ui/named_component.h"
#include "platform/ui/text_limit.h"

namespace zuriplan {

TFormRespaldo::TFormRespaldo(Settings& settings, Host& host, const Messages& messages,
                             QWidget* parent)
    : QDialog(parent), settings_(settings), host_(host), messages_(messages) {
  setObjectName("FormRespaldo");
  setWindowTitle("Copia de seguridad");
  // The components must exist before FormCreate writes the settings' values into them.
  BuildComponents();
  FormCreate();
}

void TFormRespaldo::BuildComponents() {
  EdArchivo = NamedComponent<QLineEdit>(this, "EdArchivo");
  // Declares the file name's byte capacity together with the field caption that goes with it.
  DeclareTextLimit(*EdArchivo, {.Capacity = kMaxBackupNameBytes, .Field = "Nombre del archivo"});
  LabelArchivo = NamedComponent<QLabel>(this, "LabelArchivo", "Nombre del archivo:");
  LabelArchivo->setBuddy(EdArchivo);
  SpinIntervalo = NamedComponent<QSpinBox>(this, "SpinIntervalo");
  // The spin box offers only intervals between kMinDialogInterval and kMaxDialogInterval, so the
  // value read on OK is always within that range.
  SpinIntervalo->setRange(kMinDialogInterval, kMaxDialogInterval);
  LabelIntervalo = NamedComponent<QLabel>(this, "LabelIntervalo", "Intervalo (minutos):");
  LabelIntervalo->setBuddy(SpinIntervalo);
  BOK = NamedComponent<QPushButton>(this, "BOK", "OK");
  BOK->setDefault(true);
  BCancelar = NamedComponent<QPushButton>(this, "BCancelar", "Cancelar");
  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
  connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QGridLayout(this);
  layout->addWidget(LabelArchivo, 0, 0);
  layout->addWidget(EdArchivo, 0, 1);
  layout->addWidget(LabelIntervalo, 1, 0);
  layout->addWidget(SpinIntervalo, 1, 1, Qt::AlignLeft);
  QHBoxLayout* buttons = RightAlignedButtons({BOK, BCancelar});
  layout->addLayout(buttons, 2, 0, 1, 2);
}

void TFormRespaldo::FormCreate() {
  const BackupEntries entries = ReadBackupEntries(settings_);
  EdArchivo->setText(QString::fromStdString(entries.Name));
  SpinIntervalo->setValue(entries.Interval);
}

void TFormRespaldo::BOKClick() {
  const BackupEntries entries{EdArchivo->text().toStdString(), SpinIntervalo->value()};
  // When the entries are refused, the dialog stays open with the edits intact so the user can
  // correct them.
  if (AcceptBackupEntries(entries, settings_, host_, messages_)) accept();
}

}  // namespace zuriplan
