#include "platform/ui/lookup_combo.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>

#include "platform/dbf/dbf_error.h"
#include "platform/ui/field_text.h"
#include "platform/ui/stored_choice.h"
#include "platform/ui/text_limit.h"

namespace zuriplan {

namespace {

// A box that fills its list from the table each time it drops down.
class DropDownBox : public QComboBox {
 public:
  DropDownBox(std::function<void()> beforePopup, QWidget* parent)
      : QComboBox(parent), beforePopup_(std::move(beforePopup)) {}
  void showPopup() override {
    beforePopup_();
    QComboBox::showPopup();
  }

 private:
  std::function<void()> beforePopup_;
};

}  // namespace

LookupCombo::LookupCombo(dbf::Table& list, LookupSettings settings, const DialogTexts& texts,
                         ExecDialogFunction exec, QWidget* parent)
    : QWidget(parent),
      list_(list),
      settings_(std::move(settings)),
      texts_(texts),
      exec_(std::move(exec)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  box_ = new DropDownBox(
      [this] {
        FillList();
        emit DroppedDown();
      },
      this);
  box_->setEditable(true);
  box_->setInsertPolicy(QComboBox::NoInsert);
  // What is typed stays as typed: no completion from the list ("A1" is no "AU1").
  box_->setCompleter(nullptr);
  TakeOnlyHighlightedItem(*box_);
  DeclareTextLimit(*box_, {.Capacity = settings_.KeyLength, .Field = settings_.KeyField});
  // Room for a whole key beside the arrow, however narrow the cell it edits.
  box_->setMinimumContentsLength(settings_.KeyLength);
  box_->installEventFilter(this);
  box_->lineEdit()->installEventFilter(this);
  searchButton_ = new QToolButton(this);
  searchButton_->setText(QStringLiteral("..."));
  searchButton_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(box_, 1);
  layout->addWidget(searchButton_);
  setFocusProxy(box_);
  connect(box_->lineEdit(), &QLineEdit::textEdited, this,
          [this](const QString& text) { UserChanged(text); });
  connect(box_, &QComboBox::activated, this, [this](int item) {
    // A row picked from the list gives its key, not the row's whole text, and is a choice made.
    UserChanged(box_->itemData(item).toString());
    Leave();
  });
  connect(searchButton_, &QToolButton::clicked, this, [this] { OpenSearchDialog(); });
  FillList();
  box_->setEditText({});
}

LookupCombo::~LookupCombo() = default;

dbf::Table* LookupCombo::BoundTable() const { return binding_ ? binding_->Table() : nullptr; }

void LookupCombo::Bind(dbf::Table& table, const std::string& field) {
  binding_ = std::make_unique<FieldBinding>(table, field, [this](const QString& text) {
    if (writing_) return;
    box_->setEditText(text);
    modified_ = false;
  });
  binding_->SetLink({.StateChanged = {}, .UpdateRecord = [this] { Leave(); }});
}

QString LookupCombo::Text() const { return box_->currentText(); }

void LookupCombo::SetText(const QString& text) {
  box_->setEditText(text);
  modified_ = false;
}

void LookupCombo::UserChanged(const QString& text) {
  if (box_->currentText() != text) box_->setEditText(text);
  modified_ = true;
  if (binding_) binding_->BeginEdit();
  emit Changed();
}

// The rows of the list: the key as the item's value, the other columns beside it.
void LookupCombo::FillList() {
  const QString kept = box_->currentText();
  const QSignalBlocker quiet(box_);
  box_->clear();
  try {
    if (list_.Active()) {
      const int key = list_.FieldIndex(settings_.KeyField);
      std::vector<int> fields;
      for (const LookupColumn& column : settings_.Columns)
        fields.push_back(list_.FieldIndex(column.Field));
      const int count = key < 0 ? 0 : list_.RecordCount();
      for (int row = 0; row < count; ++row) {
        QStringList texts;
        for (int field : fields)
          if (field >= 0) texts << ValueText(list_.ValueAt(row, field));
        box_->addItem(texts.join(QStringLiteral("  ")), ValueText(list_.ValueAt(row, key)));
      }
    }
  } catch (const dbf::DbfError&) {
  }
  // The list opens on the row of the key held, or on none for any other text, so that Return
  // at once picks nothing the box did not already hold; the text itself stays as it was.
  box_->setCurrentIndex(box_->findData(kept));
  box_->setEditText(kept);
}

std::unique_ptr<LookupSearchDialog> LookupCombo::SearchDialog() {
  auto dialog = std::make_unique<LookupSearchDialog>(list_, settings_, texts_, this);
  dialog->SelectKey(Text());
  return dialog;
}

void LookupCombo::OpenSearchDialog() {
  const std::unique_ptr<LookupSearchDialog> dialog = SearchDialog();
  if (exec_(*dialog) != QDialog::Accepted) return;
  const QString key = dialog->ChosenKey();
  if (key.isEmpty()) return;
  UserChanged(key);
  Leave();
}

// Leaving the box or Enter: a bound box writes the user's change.
void LookupCombo::Leave() {
  if (!binding_ || !modified_) return;
  modified_ = false;
  bool written = false;
  {
    const QScopedValueRollback guard(writing_, true);
    written = binding_->Write(Text());
  }
  if (!written) binding_->Show();
}

bool LookupCombo::eventFilter(QObject* watched, QEvent* event) {
  const QWidget* next = QApplication::focusWidget();
  if (event->type() == QEvent::FocusOut && watched == box_ &&
      (next == nullptr || !isAncestorOf(next))) {
    Leave();
    emit Exited();
  } else if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) Leave();
    if (key == Qt::Key_Escape && binding_ && modified_) {
      binding_->Show();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zuriplan
