// The cells of a data grid: their editors (a masked text box, a fixed list, a spin box or the
// form's own widget) and their colours from the form's callback. A list or spin box shows a
// stored value that is none of its choices as it is, and leaves it so unless a choice is made.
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
  // A list or spin box still on a stored value outside its choices writes nothing.
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
  // A composite editor (a look-up box with its buttons) is never narrower than it needs to show
  // its text.
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  DataGrid& grid_;
};

}  // namespace zuriplan
