/*
 * Keeps a Qt table model in step with a table cursor. The constructor registers a data-change
 * handler and the destructor removes it. Each change recounts the rows, then resets the model,
 * repaints every row, or repaints only the current row, and always emits TableChanged so the view
 * can put its current cell back. Cells are not cached: CellText reads each one when asked, mapping
 * a grid row to a record position, while the row in edit or insert shows its pending values. Table
 * errors turn into empty text, zero rows or -1.
 */
#include "platform/ui/data_grid_model.h"

#include "platform/dbf/dbf_error.h"
#include "platform/text/ascii_case.h"
#include "platform/ui/field_text.h"

namespace zuriplan {

DataGridModel::DataGridModel(dbf::Table& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
  // The handler's id is kept so the destructor can unregister the callback, which captures this
  // model.
  handler_ = table_.AddDataChangeHandler(
      [this](dbf::Table&, const dbf::FieldDef* field) { OnTableChange(field); });
  ReadColumns();
}

DataGridModel::~DataGridModel() { table_.RemoveDataChangeHandler(handler_); }

void DataGridModel::ReadColumns() {
  beginResetModel();
  columns_.clear();
  for (const dbf::FieldDisplay& field : table_.DisplayFields())
    if (field.Visible) columns_.push_back(field);
  // The rows are counted inside the reset, so views see the new columns and the new row count
  // together.
  rows_ = CountRows();
  endResetModel();
  emit TableChanged();
}

int DataGridModel::ColumnOf(std::string_view field) const {
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (EqualsNoCase(columns_[i].Name, field)) return static_cast<int>(i);
  return -1;
}

int DataGridModel::CountRows() const {
  try {
    if (!table_.Active()) return 0;
    // A row being inserted is not yet among the records, so it adds one: five records with an
    // insert open give six rows.
    return table_.RecordCount() + (table_.State() == dbf::TableState::Insert ? 1 : 0);
  } catch (const dbf::DbfError&) {
    return 0;
  }
}

int DataGridModel::CurrentRow() const {
  try {
    return table_.Active() ? table_.Position() : -1;
  } catch (const dbf::DbfError&) {
    return -1;
  }
}

std::uint32_t DataGridModel::CurrentRecord() const {
  try {
    return table_.Active() ? table_.GetBookmark().RecordNumber : 0;
  } catch (const dbf::DbfError&) {
    return 0;
  }
}

bool DataGridModel::HasTwoLineTitles() const {
  for (const dbf::FieldDisplay& field : columns_)
    if (dbf::TitleLines(field).size() > 1) return true;
  return false;
}

void DataGridModel::OnTableChange(const dbf::FieldDef* field) {
  const int rows = CountRows();
  // A change in the row count shifts rows under the view, so only a full reset keeps its indexes
  // valid.
  if (rows != rows_) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
  } else if (field == nullptr) {
    // A move, a re-order or a filter: any row may show another record now.
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    // The indicator follows the current row, so the vertical titles are asked for again after a
    // move.
    emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
  } else {
    // A change to one field can only touch the row being edited, which is the current row.
    const int row = CurrentRow();
    if (row >= 0) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
  }
  emit TableChanged();
}

int DataGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int DataGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QString DataGridModel::CellText(int row, int column) const {
  // Indexes outside the model, for example from a view that has not yet caught up with a reset,
  // give empty text.
  if (column < 0 || column >= columnCount() || row < 0 || row >= rows_) return {};
  const std::string& name = columns_[static_cast<std::size_t>(column)].Name;
  try {
    if (!table_.Active()) return {};
    const dbf::TableState state = table_.State();
    const int current = table_.Position();
    // The current row in edit or insert shows what has been typed, not what is stored.
    if (state != dbf::TableState::Browse && row == current) return FieldText(table_, name);
    // Rows after a row being inserted stand one further down.
    const int position = state == dbf::TableState::Insert && row > current ? row - 1 : row;
    // With a row inserted at position 2, grid row 3 reads record position 2 and grid row 2 is the
    // new row itself.
    const int field = table_.FieldIndex(name);
    // An unknown field, or a position past the records, gives empty text rather than an error.
    if (field < 0 || position >= table_.RecordCount()) return {};
    return ValueText(table_.ValueAt(position, field));
  } catch (const dbf::DbfError&) {
    return {};
  }
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return CellText(index.row(), index.column());
  return {};
}

bool DataGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Only the current row can be written, because WriteFieldText writes to the table's current
  // record; any other row returns false.
  if (role != Qt::EditRole || !index.isValid() || index.row() != CurrentRow()) return false;
  return WriteFieldText(table_, ColumnField(index.column()).Name, value.toString());
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    // Only the current row carries an indicator; every other row has an empty title.
    if (role != Qt::DisplayRole || section != CurrentRow()) return {};
    // The indicator: the row being inserted, being edited, or current.
    switch (table_.State()) {
      case dbf::TableState::Insert:
        return QStringLiteral("*");
      case dbf::TableState::Edit:
        return QStringLiteral("I");
      default:
        return QStringLiteral("\u25B6");
    }
  }
  if (section < 0 || section >= columnCount()) return {};
  const dbf::FieldDisplay& field = columns_[static_cast<std::size_t>(section)];
  if (role == Qt::DisplayRole) {
    QStringList lines;
    for (const std::string& line : dbf::TitleLines(field)) lines << QString::fromStdString(line);
    // Title lines are joined with newlines, which is why HasTwoLineTitles makes the title row
    // taller.
    return lines.join('\n');
  }
  if (role == Qt::ForegroundRole && TitleAttributes) {
    if (const std::optional<QColor> colour = TitleAttributes(field.Name)) return *colour;
  }
  return {};
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  try {
    const std::string& name = ColumnField(index.column()).Name;
    // A cell is editable only when the table is open and writable and the field is not a look-up;
    // after a table error it stays enabled and selectable only.
    if (table_.Active() && !table_.ReadOnly() && !table_.FieldByName(name).IsLookup())
      flags |= Qt::ItemIsEditable;
  } catch (const dbf::DbfError&) {
  }
  return flags;
}

}  // namespace zuriplan
