/*
 * Edits the words printed on timetables: four headings, the day names, and a label, text, start
 * time and duration for each hour row. The constructor loads them through LoadPrintedTexts from
 * the owner's language texts and settings, then ShowTexts fills the edits and tables. On Aceptar,
 * EditedTexts gathers every cell and ApplyPrintedTexts writes the result to the current language
 * file. A failure shows the error and keeps the dialog open; a success has the owner reopen the
 * file before the dialog accepts. Each column and edit gets its own length limit.
 */
#include "shell/printed_texts_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <string>

#include "platform/ui/text_limit.h"
#include "shell/language_dialog_owner.h"
#include "shell/language_dialog_text_editor.h"
#include "shell/translation.h"

namespace zuriplan {
namespace {

// Columns of the day table and of the hour table.
constexpr int kDayNumber = 0;
// These indices must follow the order of the titles given to AddTable below.
constexpr int kDayText = 1;
constexpr int kHourLabel = 0;
constexpr int kHourText = 1;
constexpr int kHourStart = 2;
constexpr int kHourMinutes = 3;

// The new item is owned by the table and replaces any item already in that cell.
void SetCell(QTableWidget* table, int row, int column, const std::string& text) {
  table->setItem(row, column, new QTableWidgetItem(QString::fromStdString(text)));
}

// Expects an item in the cell; ShowTexts sets every cell that EditedTexts reads.
std::string Cell(const QTableWidget* table, int row, int column) {
  return table->item(row, column)->text().toStdString();
}

// The limit's field name is the column's header text, so the headers must already be set, as
// AddTable does. The delegate is parented to the table.
void LimitColumn(QTableWidget* table, int column, std::size_t width) {
  const QString field = table->horizontalHeaderItem(column)->text();
  table->setItemDelegateForColumn(
      column, new LanguageTextDelegate(
                  {.Capacity = static_cast<int>(width), .Field = field.toStdString()}, table));
}

}  // namespace

TFormCambioIdioma::TFormCambioIdioma(LanguageDialogOwner& owner, bool halfHourMode, QWidget* parent)
    : QDialog(parent), owner_(owner) {
  setObjectName("FormCambioIdioma");
  setWindowTitle("Cambio de textos en impresión de horarios");
  BuildComponents();
  ShowTexts(LoadPrintedTexts(owner_.LanguageTexts(), owner_.LanguageSettings()), halfHourMode);
}

// Columns come from the titles, and row headers are hidden.
QTableWidget* TFormCambioIdioma::AddTable(const char* name, int rows, const QStringList& titles) {
  auto* table = new QTableWidget(rows, static_cast<int>(titles.size()), this);
  table->setObjectName(name);
  table->setHorizontalHeaderLabels(titles);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  // The arrows go along the cells; Tab goes on through the dialog, to "Aceptar".
  table->setTabKeyNavigation(false);
  return table;
}

// The label's caption without its colon names the limited field, so "Horario:" gives "Horario".
// The label is returned through the reference argument.
QLineEdit* TFormCambioIdioma::AddWordEdit(QFormLayout* layout, const char* name,
                                          const char* labelName, const char* caption,
                                          QLabel*& label) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  label = new QLabel(caption, this);
  DeclareTextLimit(*edit, {.Capacity = static_cast<int>(kPrintedWordLimit),
                           .Field = label->text().remove(QLatin1Char(':')).toStdString()});
  label->setObjectName(labelName);
  label->setBuddy(edit);
  layout->addRow(label, edit);
  return edit;
}

void TFormCambioIdioma::BuildComponents() {
  auto* words = new QFormLayout;
  EdHorario = AddWordEdit(words, "EdHorario", "LabHorario", "Horario:", LabHorario);
  EdProf = AddWordEdit(words, "EdProf", "LabProf", "Profesor:", LabProf);
  EdGrup = AddWordEdit(words, "EdGrup", "LabGrup", "Grupo:", LabGrup);
  EdAula = AddWordEdit(words, "EdAula", "LabAula", "Aula:", LabAula);

  LabDias = new QLabel("DIAS", this);
  LabDias->setObjectName("LabDias");
  // The day table has one row per day name; column 0 numbers them and column 1 holds the text.
  OvcTableDias = AddTable("OvcTableDias", kDayNameCount, {"Nº", "Texto"});
  LimitColumn(OvcTableDias, kDayText, kPrintedWordLimit);
  LabHoras = new QLabel("HORAS", this);
  LabHoras->setObjectName("LabHoras");
  OvcTableHoras =
      AddTable("OvcTableHoras", kHourRows, {"Nº", "Texto", "Hora (hh:mm)", "Duración (mmm)"});
  LimitColumn(OvcTableHoras, kHourLabel, kHourLabelLimit);
  LimitColumn(OvcTableHoras, kHourText, kHourTextLimit);
  LimitColumn(OvcTableHoras, kHourStart, kStartTimeLimit);
  LimitColumn(OvcTableHoras, kHourMinutes, kMinutesLimit);

  BOK = new QPushButton("&Aceptar", this);
  BOK->setObjectName("BOK");
  BOK->setDefault(true);
  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });

  auto* days = new QVBoxLayout;
  days->addWidget(LabDias);
  days->addWidget(OvcTableDias);
  days->addLayout(words);
  auto* hours = new QVBoxLayout;
  hours->addWidget(LabHoras);
  hours->addWidget(OvcTableHoras);
  auto* tables = new QHBoxLayout;
  tables->addLayout(days);
  tables->addLayout(hours, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tables);
  layout->addWidget(BOK, 0, Qt::AlignRight);
  resize(720, 560);
  // The dialog is fixed at 720 by 560.
  setFixedSize(size());
}

void TFormCambioIdioma::ShowTexts(const PrintedTexts& texts, bool halfHourMode) {
  // The edit order must match the order of Headings; EditedTexts uses the same order.
  const std::array<QLineEdit*, kHeadingCount> edits{EdHorario, EdProf, EdGrup, EdAula};
  for (int i = 0; i < kHeadingCount; ++i)
    edits[i]->setText(QString::fromStdString(texts.Headings[i]));
  for (int day = 0; day < kDayNameCount; ++day) {
    auto* number = new QTableWidgetItem(QString::number(day + 1));
    // The number is read-only and is never read back.
    number->setFlags(number->flags() & ~Qt::ItemIsEditable);
    OvcTableDias->setItem(day, kDayNumber, number);
    SetCell(OvcTableDias, day, kDayText, texts.DayNames[day]);
  }
  for (int row = 0; row < kHourRows; ++row) {
    const HourTexts& hour = texts.Hours[row];
    SetCell(OvcTableHoras, row, kHourLabel, hour.Label);
    SetCell(OvcTableHoras, row, kHourText, hour.Text);
    SetCell(OvcTableHoras, row, kHourStart, hour.StartTime);
    SetCell(OvcTableHoras, row, kHourMinutes, hour.Minutes);
    // Outside half-hour mode the odd rows are hidden: rows 0, 2 and 4 show, while 1, 3 and 5 do
    // not. Hidden rows are still read back by EditedTexts, so their texts are kept.
    OvcTableHoras->setRowHidden(row, !halfHourMode && row % 2 == 1);
  }
}

PrintedTexts TFormCambioIdioma::EditedTexts() const {
  PrintedTexts texts;
  const std::array<const QLineEdit*, kHeadingCount> edits{EdHorario, EdProf, EdGrup, EdAula};
  for (int i = 0; i < kHeadingCount; ++i) texts.Headings[i] = edits[i]->text().toStdString();
  for (int day = 0; day < kDayNameCount; ++day)
    texts.DayNames[day] = Cell(OvcTableDias, day, kDayText);
  for (int row = 0; row < kHourRows; ++row) {
    // The fields follow the column order: label, text, start time, minutes.
    texts.Hours[row] = {Cell(OvcTableHoras, row, kHourLabel), Cell(OvcTableHoras, row, kHourText),
                        Cell(OvcTableHoras, row, kHourStart),
                        Cell(OvcTableHoras, row, kHourMinutes)};
  }
  return texts;
}

void TFormCambioIdioma::BOKClick() {
  if (const FileResult applied = ApplyPrintedTexts(EditedTexts(), CurrentLanguageFilePath(owner_),
                                                   owner_.LanguageSettings());
      !applied) {
    ShowLanguageFileError(owner_, applied.Failure());
    return;
  }
  // The language file is reopened before the dialog closes, so the owner works from the texts just
  // written.
  owner_.ReopenLanguageFile();
  accept();
}

void ShowPrintedTextsDialog(LanguageDialogOwner& owner, bool halfHourMode, QWidget* mainWindow) {
  // A modal dialog on the stack that ends when exec returns.
  TFormCambioIdioma dialog(owner, halfHourMode, mainWindow);
  // Runs after the constructor, so it acts on the built components and the loaded texts.
  TranslateForm(dialog, CurrentLanguageFilePath(owner));
  dialog.exec();
}

}  // namespace zuriplan
