/*
 * Builds and runs the "Cambio de idioma" dialog: a combo of languages, an editable combo of the
 * current file's sections, and a two-column table of key and value lines. A change of section or
 * of language, and "&Salir", first run SaveAndApply, which writes the shown lines into
 * currentSection_ and translates everything again. Only when that write succeeds does the dialog
 * move on; otherwise the combo is set back under a signal blocker, so the edits stay in view. The
 * file path is asked of the owner at each use because the chosen language changes it.
 */
#include "shell/language_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "model/messages.h"
#include "model/settings.h"
#include "platform/host/host.h"
#include "platform/text/cp1252.h"
#include "platform/text/done.h"
#include "platform/text/ini_file.h"
#include "platform/ui/leave_by_ctrl_tab.h"
#include "platform/ui/maximised_window.h"
#include "platform/ui/text_limit.h"
#include "shell/language_dialog_owner.h"
#include "shell/language_dialog_text_editor.h"
#include "shell/language_file.h"
#include "shell/language_file_lines.h"
#include "shell/language_file_texts.h"
#include "shell/translation.h"

namespace zuriplan {
namespace {

constexpr int kKeyColumn = 0;
constexpr int kValueColumn = 1;
// Pixel width of the key column; the value column stretches over the rest.
constexpr int kKeyColumnWidth = 160;

}  // namespace

TFormCambioIdioma2::TFormCambioIdioma2(LanguageDialogOwner& owner, QWidget* parent)
    : QDialog(parent), owner_(owner) {
  setObjectName("FormCambioIdioma2");
  setWindowTitle("Cambio de idioma");
  OpenMaximised(*this);
  BuildComponents();

  ShowSections();
  // The signal connections were made in BuildComponents, so without this blocker, adding the first
  // language and setting the index would fire ComboBoxIdiomasChange, and with it SaveAndApply,
  // during construction.
  const QSignalBlocker blocker(ComboBoxIdiomas);
  for (const std::string& name : LanguageNames(owner_.ProgramFolder()))
    ComboBoxIdiomas->addItem(QString::fromStdString(name));
  const QString language = QString::fromStdString(owner_.LanguageSettings().CurrentLanguage);
  // MatchFixedString ignores case. When the language is not listed, the index is -1 and the combo
  // shows nothing.
  ComboBoxIdiomas->setCurrentIndex(ComboBoxIdiomas->findText(language, Qt::MatchFixedString));
}

void TFormCambioIdioma2::BuildComponents() {
  auto* banner = new QWidget(this);
  banner->setObjectName("PanelIdioma");
  banner->setAutoFillBackground(true);
  banner->setStyleSheet(
      "#PanelIdioma { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1c3c78, "
      "stop:1 #bccfda); } #PanelIdioma QLabel { color: white; font-weight: bold; }");
  LabIdiomaActual = new QLabel("Idioma actual: ", banner);
  LabIdiomaActual->setObjectName("LabIdiomaActual");
  labIdioma = new QLabel(banner);
  labIdioma->setObjectName("labIdioma");
  auto* bannerLayout = new QHBoxLayout(banner);
  bannerLayout->addWidget(LabIdiomaActual);
  bannerLayout->addWidget(labIdioma, 1);

  ComboBoxIdiomas = new QComboBox(this);
  ComboBoxIdiomas->setObjectName("ComboBoxIdiomas");
  ComboBoxSecciones = new QComboBox(this);
  ComboBoxSecciones->setObjectName("ComboBoxSecciones");
  ComboBoxSecciones->setEditable(true);
  ComboBoxSecciones->setInsertPolicy(QComboBox::NoInsert);
  // A section's name is compared with those of the file, which have no width of their own.
  DeclareTextLimit(*ComboBoxSecciones, {.Capacity = kLanguageTextWidth, .Field = "Sección"});
  BRecuperar = new QPushButton("&Recuperar línea", this);
  BRecuperar->setObjectName("BRecuperar");
  BSalir = new QPushButton("&Salir", this);
  BSalir->setObjectName("BSalir");

  ValueListEditor1 = new QTableWidget(0, 2, this);
  ValueListEditor1->setObjectName("ValueListEditor1");
  ValueListEditor1->verticalHeader()->hide();
  ValueListEditor1->setColumnWidth(kKeyColumn, kKeyColumnWidth);
  ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
  ValueListEditor1->setSelectionMode(QAbstractItemView::SingleSelection);
  ValueListEditor1->setItemDelegateForColumn(
      kValueColumn, new LanguageTextDelegate({.Capacity = kLanguageTextWidth, .Field = "Texto"},
                                             ValueListEditor1));
  // The focus taken back from an open cell by the table commits its text, as a click elsewhere
  // does, and the next control is then the one after the table.
  LeaveByCtrlTab(*ValueListEditor1, [this] { ValueListEditor1->setFocus(); });

  auto* controls = new QHBoxLayout;
  controls->addWidget(ComboBoxIdiomas);
  controls->addWidget(ComboBoxSecciones, 1);
  controls->addWidget(BRecuperar);
  controls->addWidget(BSalir);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(banner);
  layout->addLayout(controls);
  layout->addWidget(ValueListEditor1, 1);

  connect(ComboBoxSecciones, &QComboBox::currentTextChanged, this,
          [this] { ComboBoxSeccionesChange(); });
  connect(ComboBoxIdiomas, &QComboBox::currentIndexChanged, this,
          [this] { ComboBoxIdiomasChange(); });
  connect(BRecuperar, &QPushButton::clicked, this, [this] { BRecuperarClick(); });
  connect(BSalir, &QPushButton::clicked, this, [this] { BSalirClick(); });
}

void TFormCambioIdioma2::ApplyLanguage() {
  TranslateForm(*this, CurrentLanguageFilePath(owner_));
  ShowLanguageTexts();
}

void TFormCambioIdioma2::ShowLanguageTexts() {
  labIdioma->setText(QString::fromStdString(owner_.LanguageSettings().CurrentLanguage));
  const Messages& messages = owner_.LanguageTexts();
  ValueListEditor1->setHorizontalHeaderLabels(
      {QString::fromStdString(messages.LoadMessage("SElemento", "Elemento")),
       QString::fromStdString(messages.LoadMessage("STexto", "Texto"))});
}

void TFormCambioIdioma2::ShowSections() {
  const QSignalBlocker blocker(ComboBoxSecciones);
  ComboBoxSecciones->clear();
  for (const std::string& section : IniFile::Load(CurrentLanguageFilePath(owner_)).Sections())
    ComboBoxSecciones->addItem(QString::fromStdString(Cp1252ToUtf8(section)));
  // No section is current and the edit text is empty, so the user's first pick always changes the
  // text and loads that section.
  ComboBoxSecciones->setCurrentIndex(-1);
  ComboBoxSecciones->setEditText(QString());
}

void TFormCambioIdioma2::ClearEditor() { ValueListEditor1->setRowCount(0); }

// One line is built from each table row, in row order. After ClearEditor there are no rows and the
// list is empty.
bool TFormCambioIdioma2::SaveAndApply() {
  const std::filesystem::path path = CurrentLanguageFilePath(owner_);
  std::vector<SectionLine> lines;
  for (int row = 0; row < ValueListEditor1->rowCount(); ++row) {
    // Both cells of each row exist, because ComboBoxSeccionesChange fills both when it sizes the
    // table.
    lines.push_back({ValueListEditor1->item(row, kKeyColumn)->text().toStdString(),
                     ValueListEditor1->item(row, kValueColumn)->text().toStdString()});
  }
  const FileResult written = WriteSectionLines(path, currentSection_.toStdString(), lines);
  if (!written) ShowLanguageFileError(owner_, written.Failure());

  // The file is reopened and everything is translated again even when the write failed; the result
  // only reports that failure. Reopening comes before ApplyLanguage so that the translation reads
  // what was just written.
  owner_.ReopenLanguageFile();
  ApplyLanguage();
  owner_.TranslateOpenScreens();
  // The day names and timetable headings in the settings are read again from the reopened
  // messages.
  LoadDayNames(owner_.LanguageTexts(), owner_.LanguageSettings());
  LoadTimetableHeadings(owner_.LanguageTexts(), owner_.LanguageSettings());
  return static_cast<bool>(written);
}

// The save must run before currentSection_ changes, because SaveAndApply writes into
// currentSection_. Going from section A to B writes the table into A, then loads B. Since the
// combo is editable, each change of the typed text fires this too.
void TFormCambioIdioma2::ComboBoxSeccionesChange() {
  // Edits that could not be written keep their section shown.
  if (!SaveAndApply()) {
    const QSignalBlocker blocker(ComboBoxSecciones);
    ComboBoxSecciones->setCurrentIndex(ComboBoxSecciones->findText(currentSection_));
    return;
  }
  ClearEditor();
  currentSection_ = ComboBoxSecciones->currentText();
  const std::vector<SectionLine> lines =
      ReadSectionLines(CurrentLanguageFilePath(owner_), currentSection_.toStdString());
  ValueListEditor1->setRowCount(static_cast<int>(lines.size()));
  for (int row = 0; row < ValueListEditor1->rowCount(); ++row) {
    auto* key = new QTableWidgetItem(QString::fromStdString(lines[row].Key));
    // The key cell is read-only, so the keys written back are those read from the file.
    key->setFlags(key->flags() & ~Qt::ItemIsEditable);
    ValueListEditor1->setItem(row, kKeyColumn, key);
    ValueListEditor1->setItem(row, kValueColumn,
                              new QTableWidgetItem(QString::fromStdString(lines[row].Value)));
  }
}

// The save runs before CurrentLanguage changes, because CurrentLanguageFilePath reads that setting
// and must still point at the old language's file.
void TFormCambioIdioma2::ComboBoxIdiomasChange() {
  // The edits belong to the language shown so far: when they could not be written, it stays.
  if (!SaveAndApply()) {
    const QSignalBlocker blocker(ComboBoxIdiomas);
    ComboBoxIdiomas->setCurrentIndex(ComboBoxIdiomas->findText(
        QString::fromStdString(owner_.LanguageSettings().CurrentLanguage), Qt::MatchFixedString));
    return;
  }
  ClearEditor();
  // Clearing both keeps the old section's lines from reaching the new language's file on the next
  // save.
  currentSection_.clear();
  owner_.LanguageSettings().CurrentLanguage = ComboBoxIdiomas->currentText().toStdString();
  ShowSections();
  // Writes nothing, as the editor is empty: it shows every open screen in the new language.
  NothingToStop(SaveAndApply());
}

void TFormCambioIdioma2::BRecuperarClick() {
  const int row = ValueListEditor1->currentRow();
  // With no current row there is nothing to restore.
  if (row < 0) return;
  // Only the shown value is restored, from the shipped copy of the file; it reaches the language
  // file at the next SaveAndApply.
  const std::filesystem::path copy = ShippedCopyPath(CurrentLanguageFilePath(owner_));
  const std::string key = ValueListEditor1->item(row, kKeyColumn)->text().toStdString();
  ValueListEditor1->item(row, kValueColumn)
      ->setText(QString::fromStdString(ReadLineValue(copy, currentSection_.toStdString(), key)));
}

void TFormCambioIdioma2::BSalirClick() {
  const HourglassScope hourglass(owner_.LanguageHost());
  // The edits that could not be written stay in the dialog.
  if (!SaveAndApply()) return;
  owner_.SaveLanguageSettings();
  // Closes the dialog; ShowLanguageDialog does not look at its result.
  reject();
}

void ShowLanguageDialog(LanguageDialogOwner& owner, QWidget* mainWindow) {
  TFormCambioIdioma2 dialog(owner, mainWindow);
  // The constructor does not translate, so this runs before exec, and the dialog opens already in
  // the current language.
  dialog.ApplyLanguage();
  dialog.exec();
}

}  // namespace zuriplan
