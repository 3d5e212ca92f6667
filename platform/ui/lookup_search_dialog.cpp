/*
 * Shows every row of a list table in the settings' columns, lets the user pick the column to order
 * and search by, and reports the key of the row left current. The constructor lays out the
 * widgets, then SetColumns sizes the grid and FillRows reads the rows with the table switched to
 * the chosen column's index, putting the table's index and position back afterwards. Changing the
 * search-by item refills the rows and keeps the previously current key selected. Typing moves the
 * current cell to the first row whose cell in that column starts with the text, ignoring case.
 * ChosenKey and SelectKey both find the key through the column whose field matches KeyField.
 */
#include "platform/ui/lookup_search_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/field_display.h"
#include "platform/text/ascii_case.h"
#include "platform/ui/field_text.h"
#include "platform/ui/leave_by_ctrl_tab.h"
#include "platform/ui/text_limit.h"

namespace zuriplan {

namespace {

// The column that shows the key; -1 when the settings show no key.
int KeyColumn(const LookupSettings& settings) {
  // Field names are compared without letter case, so a column "abrev" still counts as the key
  // column "ABREV"; the first match wins.
  for (std::size_t c = 0; c < settings.Columns.size(); ++c)
    if (EqualsNoCase(settings.Columns[c].Field, settings.KeyField)) return static_cast<int>(c);
  return -1;
}

// A column's heading: the label its field has in the list, else the field's name; its lines
// are those of a grid's title.
QString Heading(dbf::Table& list, const std::string& field) {
  const dbf::FieldDisplay* display = list.FindDisplayField(field);
  if (display == nullptr) return QString::fromStdString(field);
  QStringList lines;
  // Each title line becomes one line of the heading; the search-by list joins them with spaces
  // instead.
  for (const std::string& line : dbf::TitleLines(*display)) lines << QString::fromStdString(line);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

LookupSettings GroupLookupSettings() {
  LookupSettings settings;
  // Only ABREV gets a fixed width of 4; a width of 0 makes ColumnCharacters use the field's own
  // width in the list. KeyField and KeyLength keep their defaults, ABREV and 4.
  settings.Columns = {{"ABREV", 4}, {"TURNO", 0}, {"NIVEL", 0}, {"CURSO", 0}, {"GRUPO", 0}};
  return settings;
}

LookupSearchDialog::LookupSearchDialog(dbf::Table& list, const LookupSettings& settings,
                                       const DialogTexts& texts, QWidget* parent)
    : QDialog(parent), list_(list), settings_(settings) {
  setWindowTitle(QString::fromStdString(settings_.Caption));
  setObjectName(QString::fromStdString(settings_.Name));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  searchByLabel_ = new QLabel(QString::fromStdString(texts.SearchByLabel), this);
  searchBy_ = new QComboBox(this);
  // The list names each column as its heading does; the item's value is the field.
  for (const LookupColumn& column : settings_.Columns)
    searchBy_->addItem(Heading(list_, column.Field).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                       QString::fromStdString(column.Field));
  searchByLabel_->setBuddy(searchBy_);
  searchTextLabel_ = new QLabel(QString::fromStdString(texts.SearchCharLabel), this);
  searchText_ = new QLineEdit(this);
  searchTextLabel_->setBuddy(searchText_);
  top->addWidget(searchByLabel_);
  top->addWidget(searchBy_);
  top->addWidget(searchTextLabel_);
  top->addWidget(searchText_, 1);
  layout->addLayout(top);
  // The search is opened to type what is sought.
  searchText_->setFocus();

  rows_ = new QTableWidget(this);
  rows_->setObjectName("SearchGrid");
  rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rows_->setSelectionBehavior(QAbstractItemView::SelectRows);
  rows_->setSelectionMode(QAbstractItemView::SingleSelection);
  rows_->verticalHeader()->hide();
  // Tab stays with the grid's cells, while Ctrl+Tab and Ctrl+Shift+Tab move the focus on to the
  // neighbouring controls.
  LeaveByCtrlTab(*rows_);
  layout->addWidget(rows_, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A double-click makes the clicked row current before accepting, so ChosenKey reads that row.
  connect(rows_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
  // Choosing another search column rebuilds the rows in that column's index order and resets the
  // search text's limit.
  connect(searchBy_, &QComboBox::currentIndexChanged, this, [this] { FillRows(); });
  // textEdited fires only on the user's edits, which is why SetSearchText calls Search itself.
  connect(searchText_, &QLineEdit::textEdited, this, [this] { Search(); });

  // SetColumns must run first: FillRows writes items into the column count it sets.
  SetColumns();
  FillRows();
  int width = 0;
  for (int column = 0; column < rows_->columnCount(); ++column) width += rows_->columnWidth(column);
  // With the default settings and a 7-pixel digit, and headings no wider than their text, the
  // columns are (4+1)*7=35 and (40+1)*7=287 pixels; 322 plus 4*7=28 gives 350, below the floor, so
  // the dialog opens at 360 by 360.
  resize(std::max(width + 4 * fontMetrics().horizontalAdvance(QLatin1Char('0')), 360), 360);
}

// Each column as wide as its field's text and its heading, so that neither is cut.
void LookupSearchDialog::SetColumns() {
  const int columns = static_cast<int>(settings_.Columns.size());
  rows_->setColumnCount(columns);
  QStringList headings;
  for (const LookupColumn& column : settings_.Columns) headings << Heading(list_, column.Field);
  rows_->setHorizontalHeaderLabels(headings);
  const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  for (int c = 0; c < columns; ++c) {
    // One extra digit's width is margin, so a column of width 0 still gets one digit; the header's
    // size hint wins when it is wider.
    const int text = (ColumnCharacters(settings_.Columns[static_cast<std::size_t>(c)]) + 1) * digit;
    rows_->setColumnWidth(c, std::max(text, rows_->horizontalHeader()->sectionSizeHint(c)));
  }
}

std::string LookupSearchDialog::SearchField() const {
  return searchBy_->currentData().toString().toStdString();
}

void LookupSearchDialog::FillRows() {
  // The current key is taken before clearing, because clearing the grid loses the current row.
  const QString keptKey = ChosenKey();
  rows_->clearContents();
  rows_->setRowCount(0);
  const std::string order = SearchField();
  // The search text's limit follows the search column on every refill, even when the list is
  // inactive.
  DeclareSearchWidth();
  try {
    // An inactive list leaves the grid empty and returns before SelectKey and Search run.
    if (!list_.Active()) return;
    // The list cursor is ordered by the chosen column for the reading, and put back after.
    const std::string keptIndex = list_.IndexName();
    const dbf::Bookmark keptRow = list_.GetBookmark();
    list_.SetIndexName(order);
    std::vector<int> fields;
    for (const LookupColumn& column : settings_.Columns)
      fields.push_back(list_.FieldIndex(column.Field));
    const int count = list_.RecordCount();
    rows_->setRowCount(count);
    for (int row = 0; row < count; ++row) {
      for (std::size_t c = 0; c < fields.size(); ++c) {
        // A field the list lacks has index -1 and leaves its cells empty.
        const QString text = fields[c] < 0 ? QString() : ValueText(list_.ValueAt(row, fields[c]));
        rows_->setItem(row, static_cast<int>(c), new QTableWidgetItem(text));
      }
    }
    list_.SetIndexName(keptIndex);
    list_.GotoBookmark(keptRow);
  } catch (const dbf::DbfError&) {
    // A list that cannot be read offers what was read.
  }
  // The old key is selected first; a non-empty search text then moves the current cell to its
  // first match instead.
  SelectKey(keptKey);
  Search();
}

// The searched text is compared with the chosen column: it takes that field's width.
// A column's own width when the settings give one, else its field's in the list.
int LookupSearchDialog::ColumnCharacters(const LookupColumn& column) const {
  // Example: {"ABREV", 4} gives 4 without reading the list; a column of width 0 gives its field's
  // defined width, or 0 when the list is inactive or lacks the field.
  if (column.Width > 0) return column.Width;
  try {
    if (list_.Active()) return list_.FieldByName(column.Field).Def().Width;
  } catch (const dbf::DbfError&) {
    // A column the list lacks holds nothing.
  }
  return 0;
}

void LookupSearchDialog::DeclareSearchWidth() {
  const std::string field = SearchField();
  // If no column matches the search field, the search text keeps the limit it had.
  for (const LookupColumn& column : settings_.Columns)
    if (EqualsNoCase(column.Field, field))
      return DeclareTextLimit(*searchText_, {.Capacity = ColumnCharacters(column), .Field = field});
}

void LookupSearchDialog::SetSearchField(const std::string& field) {
  const int item =
      searchBy_->findData(QString::fromStdString(field), Qt::UserRole, Qt::MatchFixedString);
  if (item >= 0) searchBy_->setCurrentIndex(item);
}

void LookupSearchDialog::SetSearchText(const QString& text) {
  searchText_->setText(text);
  Search();
}

void LookupSearchDialog::Search() {
  const QString wanted = searchText_->text();
  // An empty search text leaves the current row where it is.
  if (wanted.isEmpty()) return;
  const int column = searchBy_->currentIndex();
  for (int row = 0; row < rows_->rowCount(); ++row) {
    const QTableWidgetItem* item = rows_->item(row, column);
    // Rows are scanned from the top, so the first match in the current order wins: "ma" stops at
    // the first row whose cell starts with "MA", "Ma" or "ma".
    if (item != nullptr && item->text().startsWith(wanted, Qt::CaseInsensitive)) {
      rows_->setCurrentCell(row, column);
      rows_->scrollToItem(item);
      return;
    }
  }
}

void LookupSearchDialog::SelectKey(const QString& key) {
  const int column = KeyColumn(settings_);
  // The key must match the cell exactly, including letter case.
  if (key.isEmpty() || column < 0) return;
  for (int row = 0; row < rows_->rowCount(); ++row) {
    if (rows_->item(row, column) != nullptr && rows_->item(row, column)->text() == key) {
      // The current cell goes to the search column, so a later search works from the same column;
      // max with 0 covers a search-by list with no item, whose index is -1.
      rows_->setCurrentCell(row, std::max(searchBy_->currentIndex(), 0));
      return;
    }
  }
}

QString LookupSearchDialog::ChosenKey() const {
  const int column = KeyColumn(settings_);
  const int row = rows_->currentRow();
  if (column < 0 || row < 0 || rows_->item(row, column) == nullptr) return {};
  return rows_->item(row, column)->text();
}

}  // namespace zuriplan
