// What a text box takes from the user: only characters that Windows-1252 stores as they are, no
// more than its field holds (counted in Windows-1252 bytes), only what makes a number in a
// number field, and what a picture mask lets through. A
// key or a paste it refuses changes nothing and beeps, the text and the cursor staying as they
// were; nothing is ever cut. A text the program sets is kept even when longer, and may be
// shortened by hand.
#pragma once

#include <QValidator>

class QLineEdit;

namespace zuriplan {

struct TextLimit {
  int Capacity = 0;    // bytes; 0: no limit
  bool Number = false;
  bool Decimals = false;  // a number may hold a decimal point
};

class TypedTextLimit : public QValidator {
  Q_OBJECT

 public:
  // Refines inner (which it takes, or null); lives as long as edit.
  TypedTextLimit(QLineEdit& edit, TextLimit limit, QValidator* inner = nullptr);

  // Sets a limit on a box, keeping the validator it has as the inner one.
  static void Apply(QLineEdit& edit, TextLimit limit);

  State validate(QString& input, int& position) const override;
  void fixup(QString& input) const override;

 private:
  bool Fits(const QString& input) const;
  bool IsNumberText(const QString& input) const;

  TextLimit limit_;
  QValidator* inner_;
  int shownSize_ = 0;  // the size of the text the box shows
};

}  // namespace zuriplan
