#include "platform/ui/typed_text_limit.h"

#include <QApplication>
#include <QLineEdit>

#include "platform/text/cp1252.h"

namespace zuriplan {
namespace {

int StoredSize(const QString& text) { return static_cast<int>(Cp1252Length(text.toStdString())); }

}  // namespace

TypedTextLimit::TypedTextLimit(QLineEdit& edit, TextLimit limit, QValidator* inner)
    : QValidator(&edit), limit_(limit), inner_(inner), shownSize_(StoredSize(edit.text())) {
  if (inner_ != nullptr) inner_->setParent(this);
  // Follows every text the box comes to show, the program's own included.
  connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) { shownSize_ = StoredSize(text); });
}

void TypedTextLimit::Apply(QLineEdit& edit, TextLimit limit) {
  QValidator* inner = const_cast<QValidator*>(edit.validator());
  if (auto* own = qobject_cast<TypedTextLimit*>(inner)) {
    inner = own->inner_;
    if (inner != nullptr) inner->setParent(&edit);
    delete own;
  }
  // The box's own cut at its length would shorten a paste before anyone could refuse it.
  edit.setMaxLength(32767);
  edit.setValidator(new TypedTextLimit(edit, limit, inner));
}

bool TypedTextLimit::Fits(const QString& input) const {
  if (limit_.Capacity <= 0) return true;
  const int size = StoredSize(input);
  return size <= limit_.Capacity || size <= shownSize_;
}

bool TypedTextLimit::IsNumberText(const QString& input) const {
  bool point = false;
  for (int i = 0; i < input.size(); ++i) {
    const QChar c = input[i];
    if (c.isDigit() || c == QLatin1Char(' ')) continue;
    if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && input.left(i).trimmed().isEmpty()) continue;
    if (limit_.Decimals && !point && (c == QLatin1Char('.') || c == QLatin1Char(','))) {
      point = true;
      continue;
    }
    return false;
  }
  return true;
}

QValidator::State TypedTextLimit::validate(QString& input, int& position) const {
  if (!HasCp1252Form(input.toStdString()) || !Fits(input) || (limit_.Number && !IsNumberText(input))) {
    QApplication::beep();
    return Invalid;
  }
  if (inner_ == nullptr) return Acceptable;
  const State state = inner_->validate(input, position);
  if (state == Invalid) QApplication::beep();
  return state;
}

void TypedTextLimit::fixup(QString& input) const {
  if (inner_ != nullptr) inner_->fixup(input);
}

}  // namespace zuriplan
