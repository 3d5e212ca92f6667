// A picture mask as a Qt validator: a character that would make the text unable to fit is
// refused while typing; the empty text is accepted, so that a field can be blanked.
#pragma once

#include <QValidator>
#include <optional>

#include "platform/text/picture_mask.h"

namespace zuriplan {

class PictureMaskValidator : public QValidator {
 public:
  PictureMaskValidator(PictureMask mask, QObject* parent)
      : QValidator(parent), mask_(std::move(mask)) {}

  // A validator for a mask in UTF-8, or null for no mask or one that does not parse.
  static PictureMaskValidator* ForMask(const std::string& utf8Mask, QObject* parent);

  State validate(QString& input, int& position) const override;

 private:
  PictureMask mask_;
};

}  // namespace zuriplan
