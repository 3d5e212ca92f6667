// The rows of a table cursor as a Qt table model: rows are read by position when they are
// painted, never copied. The table is the one truth: the model follows its data changes (held
// back while its controls are disabled) and shows the row being edited or inserted with its
// pending values, a row being inserted at its position.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/table.h"

namespace zuriplan {

class DataGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit DataGridModel(dbf::Table& table, QObject* parent = nullptr);
  ~DataGridModel() override;

  dbf::Table& Table() const { return table_; }

  // Reads the visible display fields again (after the form changed titles or visibility).
  void ReadColumns();
  const dbf::FieldDisplay& ColumnField(int column) const {
    return columns_[static_cast<std::size_t>(column)];
  }
  // The column of a field (any letter case), or -1.
  int ColumnOf(std::string_view field) const;
  // The row the table stands on, or -1.
  int CurrentRow() const;
  // The record of the current row; 0 for a row being inserted or none.
  std::uint32_t CurrentRecord() const;
  // The title holds two lines somewhere: the title row is two lines high.
  bool HasTwoLineTitles() const;

  // The colour of a field's title (the red title of the sorted column); nothing for the grid's own.
  std::function<std::optional<QColor>(const std::string& field)> TitleAttributes;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // A field's text in the row at a grid row: pending values for the row in edit or insert.
  QString CellText(int row, int column) const;

 signals:
  // The table changed rows or moved; the view puts its current row on CurrentRow().
  void TableChanged();

 private:
  void OnTableChange(const dbf::FieldDef* field);
  int CountRows() const;

  dbf::Table& table_;
  int handler_ = 0;
  std::vector<dbf::FieldDisplay> columns_;
  int rows_ = 0;
};

}  // namespace zuriplan
