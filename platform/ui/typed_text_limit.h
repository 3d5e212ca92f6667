// The validator that holds a line edit to its limit (text_limit.h): only characters that a
// stored line keeps as they are (no letter Windows-1252 lacks, no zero or other control
// character), no more than its field holds (counted in Windows-1252 bytes), only what makes a
// number in a number field, and what a picture mask lets through. A key or a paste it refuses
// changes nothing and is refused through the text-input guard, with the beep, and with a
// message naming the field when a paste or a drop does not fit or brings such a character;
// nothing is ever cut. What came in is mended first (pasted_text.h): its letters composed, the
// one line break that ends a paste dropped; the box's undo starts afresh after a mended change.
// A text the program sets is kept even when longer or holding such a character, and may be
// shortened by hand.
#pragma once

#include <QValidator>

#include "platform/ui/pasted_text.h"
#include "platform/ui/text_limit.h"

class QLineEdit;

namespace zuriplan {

class TypedTextLimit : public QValidator {
  Q_OBJECT

 public:
  // Refines inner (which it takes, or null); lives as long as edit.
  TypedTextLimit(QLineEdit& edit, TextLimit limit, QValidator* inner = nullptr);

  // Holds a box to a limit, keeping the validator it has as the inner one; the text-input guard
  // calls it again when code replaced the validator.
  static void Apply(QLineEdit& edit, TextLimit limit);

  State validate(QString& input, int& position) const override;
  void fixup(QString& input) const override;

 private:
  bool Fits(const QString& input) const;
  bool IsNumberText(const QString& input) const;
  void Refuse(const QString& message) const;
  EditedText Mended(const EditedText& edited) const;

  QLineEdit& edit_;
  TextLimit limit_;
  QValidator* inner_;
  // The text the box shows (while a change is validated, the box already holds the new one):
  QString shownText_;
  int shownSize_ = 0;         // its stored size
  std::size_t shownBad_ = 0;  // its characters a stored line cannot keep
  // The change being validated was mended: the box sets the mended text in its place.
  mutable bool mended_ = false;
};

}  // namespace zuriplan
