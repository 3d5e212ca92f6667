#include "platform/ui/typed_text_limit.h"

#include <QLineEdit>

#include "platform/text/cp1252.h"
#include "platform/ui/pasted_text.h"
#include "platform/ui/text_input_guard.h"

namespace zuriplan {
namespace {

int StoredSize(const QString& text) { return static_cast<int>(Cp1252Length(text.toStdString())); }

std::size_t Unstorable(const QString& text) { return UnstorableCount(text.toStdString(), false); }

}  // namespace

TypedTextLimit::TypedTextLimit(QLineEdit& edit, TextLimit limit, QValidator* inner)
    : QValidator(&edit),
      edit_(edit),
      limit_(std::move(limit)),
      inner_(inner),
      shownText_(edit.text()),
      shownSize_(StoredSize(edit.text())),
      shownBad_(Unstorable(edit.text())) {
  if (inner_ != nullptr) inner_->setParent(this);
  // Follows every text the box comes to show, the program's own included.
  connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) {
    shownText_ = text;
    shownSize_ = StoredSize(text);
    shownBad_ = Unstorable(text);
    // The box takes a mended text as the program's own, which it is not.
    if (mended_) edit_.setModified(true);
    mended_ = false;
  });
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
  edit.setValidator(new TypedTextLimit(edit, std::move(limit), inner));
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
    if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && input.left(i).trimmed().isEmpty())
      continue;
    if (limit_.Decimals && !point && (c == QLatin1Char('.') || c == QLatin1Char(','))) {
      point = true;
      continue;
    }
    return false;
  }
  return true;
}

void TypedTextLimit::Refuse(const QString& message) const { RefuseInput(edit_, message); }

EditedText TypedTextLimit::Mended(const EditedText& edited) const {
  EditedText mended = ComposeLetters(edited);
  return WithoutTrailingBreak(mended, ChangeStart(shownText_, mended)).value_or(mended);
}

QValidator::State TypedTextLimit::validate(QString& input, int& position) const {
  // A text the program set starts the box's history afresh: it stands as given.
  if (!edit_.isUndoAvailable())
    return inner_ == nullptr ? Acceptable : inner_->validate(input, position);
  // A key brings one character; more came in at once, and are told.
  const bool typed = !CameInAtOnce(shownText_, input, TextInputGuard::IsTyping());
  const EditedText edited = Mended({input, position});
  if (Unstorable(edited.Text) > shownBad_) {
    const int from = ChangeStart(shownText_, edited);
    Refuse(typed ? QString()
                 : UnstorableMessage(limit_,
                                     FirstUnstorable(edited.Text, from, false).value_or(U'?')));
    return Invalid;
  }
  if (limit_.Number && !IsNumberText(edited.Text)) {
    Refuse({});
    return Invalid;
  }
  if (!Fits(edited.Text)) {
    Refuse(typed ? QString() : TooLongMessage(limit_));
    return Invalid;
  }
  State state = Acceptable;
  QString text = edited.Text;
  int cursor = edited.Cursor;
  if (inner_ != nullptr) state = inner_->validate(text, cursor);
  if (state == Invalid) {
    Refuse({});
    return Invalid;
  }
  mended_ = text != input;
  input = text;
  position = cursor;
  return state;
}

void TypedTextLimit::fixup(QString& input) const {
  if (inner_ != nullptr) inner_->fixup(input);
}

}  // namespace zuriplan
