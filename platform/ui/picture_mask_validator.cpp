/*
 * Turns a UTF-8 picture mask into a Qt validator that judges the box's text as Windows-1252 bytes:
 * a whole match is acceptable, a text that could still grow into one is intermediate, and any
 * other text is refused.
 */
#include "platform/ui/picture_mask_validator.h"

#include "platform/text/cp1252.h"

namespace zuriplan {

PictureMaskValidator* PictureMaskValidator::ForMask(const std::string& utf8Mask, QObject* parent) {
  if (utf8Mask.empty()) return nullptr;
  std::optional<PictureMask> mask = PictureMask::Parse(utf8Mask);
  return mask ? new PictureMaskValidator(std::move(*mask), parent) : nullptr;
}

QValidator::State PictureMaskValidator::validate(QString& input, int&) const {
  if (input.isEmpty()) return Acceptable;
  const std::string bytes = Utf8ToCp1252(input.toStdString());
  if (mask_.Accepts(bytes)) return Acceptable;
  return mask_.AcceptsPrefix(bytes) ? Intermediate : Invalid;
}

}  // namespace zuriplan
