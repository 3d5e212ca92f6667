/*
 * Converts between FontSpec and QFont in both directions, keeping the face, the point size and the
 * four style flags. Colour has no place in a QFont, so it is passed in on the way back.
 */
#include "platform/report/qt_font.h"

namespace zuriplan {

QFont ToQFont(const FontSpec& spec) {
  QFont font(QString::fromStdString(spec.Name));
  if (spec.Size > 0) font.setPointSize(spec.Size);
  font.setBold(spec.Style.Bold);
  font.setItalic(spec.Style.Italic);
  font.setUnderline(spec.Style.Underline);
  font.setStrikeOut(spec.Style.StrikeOut);
  return font;
}

}  // namespace zuriplan

namespace zuriplan {

FontSpec ToFontSpec(const QFont& font, int32_t colour) {
  FontSpec spec;
  spec.Name = font.family().toStdString();
  // A QFont sized in pixels reports -1 here, so the spec keeps its default size.
  if (font.pointSize() > 0) spec.Size = font.pointSize();
  spec.Style = {font.bold(), font.italic(), font.underline(), font.strikeOut()};
  spec.Colour = colour;
  return spec;
}

}  // namespace zuriplan
