// The cells of a data grid: their editors (a masked text box, a fixed list, a spin box or the
// form's own widget) and their colours from the form's callback. An editor writes only what the
// user changed: left as it opened, it writes nothing, so that neither a stored value it cannot
// take (a list's or spin box's value outside its choices, which it shows as it is) nor the blank
// item over an empty field reaches the row or marks it changed.
#pragma once

#include <QStyledItemDelegate>

namespace zuriplan {

class DataGrid;

class DataGridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit DataGridDelegate(DataGrid& grid);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  // Nothing when the editor still holds the value it showed.
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
  // A composite editor (a look-up box with its buttons) is never narrower than it needs to show
  // its text.
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  void ShowCellValue(QWidget* editor, const QModelIndex& index) const;

  DataGrid& grid_;
};

}  // namespace zuriplan
