/*
 * Reads the incident texts back from the incidents table and shows them in a modal list after a
 * run. ReadIncidentTexts opens the table on the NASIG index, converts each TEXTO from Windows-1252
 * to UTF-8, and closes the table. ShowIncidentsWhenAny builds TFormIncidencias only when at least
 * one text exists, then passes it to the caller's translate and exec. The form builds its
 * components before it fills its one-column grid from the texts it owns. Printing goes through the
 * filePrint callback.
 */
#include "generation/incidents_form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

#include "database/data_module.h"
#include "database/work_table_schema.h"
#include "platform/text/cp1252.h"
#include "platform/ui/button_row.h"
#include "platform/ui/leave_by_ctrl_tab.h"
#include "platform/ui/named_component.h"

namespace zuriplan {

// Walks the rows in index order from First until Eof; an empty table yields an empty vector.
std::vector<std::string> ReadIncidentTexts(TDataMod& dataMod) {
  dbf::Table table(dataMod.Session());
  table.SetDatabaseName(dataMod.Database.DatabaseName());
  table.SetTableName("Inciden.dbf");
  if (const WorkTableDef* layout = FindTableDef("Inciden.dbf")) table.SetIndexDefs(layout->Indexes);
  table.SetIndexName("NASIG");
  table.Open();
  std::vector<std::string> texts;
  for (table.First(); !table.Eof(); table.Next())
    texts.push_back(Cp1252ToUtf8(table.FieldByName("TEXTO").AsString()));
  table.Close();
  return texts;
}

void ShowIncidentsWhenAny(TDataMod& dataMod, QWidget* owner, std::function<void()> filePrint,
                          const std::function<void(QWidget&)>& translate,
                          const std::function<int(QDialog&)>& exec) {
  std::vector<std::string> texts = ReadIncidentTexts(dataMod);
  // With no rows there is no dialog, and translate and exec are never called.
  if (texts.empty()) return;
  TFormIncidencias form(std::move(texts), std::move(filePrint), owner);
  // Translation runs on the fully built form, before exec shows it modally; the result of exec is
  // ignored.
  translate(form);
  exec(form);
}

TFormIncidencias::TFormIncidencias(std::vector<std::string> texts, std::function<void()> filePrint,
                                   QWidget* parent)
    : QDialog(parent), texts_(std::move(texts)), filePrint_(std::move(filePrint)) {
  // The print command recognises the list by this name.
  setObjectName("FormIncidencias");
  setWindowTitle("Incidencias en la generación");
  BuildComponents();
  ShowTexts();
}

void TFormIncidencias::BuildComponents() {
  LNota = NamedComponent<QLabel>(this, "LNota",
                                 "Durante la generación se han producido algunas incidencias");
  // Zero rows and one column; ShowTexts adds the rows later.
  DBGridIncidencias = NamedComponent<QTableWidget>(this, "DBGridIncidencias", 0, 1);
  DBGridIncidencias->setHorizontalHeaderLabels({"Advertencias"});
  // Cells cannot be edited, the row numbers are hidden, and the single column stretches to the
  // grid's width.
  DBGridIncidencias->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBGridIncidencias->horizontalHeader()->setStretchLastSection(true);
  DBGridIncidencias->verticalHeader()->hide();
  LeaveByCtrlTab(*DBGridIncidencias);
  BImprimir = NamedComponent<QPushButton>(this, "BImprimir", "&Imprimir");
  BCerrar = NamedComponent<QPushButton>(this, "BCerrar", "&Cerrar");
  // Enter presses Cerrar, which accepts the dialog. Imprimir only calls filePrint_ and leaves the
  // dialog open.
  BCerrar->setDefault(true);
  connect(BImprimir, &QPushButton::clicked, this, [this] { BImprimirClick(); });
  connect(BCerrar, &QPushButton::clicked, this, &QDialog::accept);

  QHBoxLayout* buttons = RightAlignedButtons({BImprimir, BCerrar});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LNota);
  layout->addWidget(DBGridIncidencias);
  layout->addLayout(buttons);
  // The dialog has a fixed size and cannot be resized.
  setFixedSize(560, 320);
}

void TFormIncidencias::ShowTexts() {
  // The row count is set before the items so that each setItem lands in an existing row; the grid
  // takes ownership of each new item.
  DBGridIncidencias->setRowCount(static_cast<int>(texts_.size()));
  for (int row = 0; row < static_cast<int>(texts_.size()); ++row)
    DBGridIncidencias->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(texts_[row])));
}

void TFormIncidencias::BImprimirClick() { filePrint_(); }

}  // namespace zuriplan
