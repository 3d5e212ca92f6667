// The Spanish texts of Qt's own windows that Debian's Spanish catalogue of Qt ("qtbase_es")
// lacks or has cut, mostly in the file choosers: the type column's "Folder" and "Drive" (Qt 6
// asks them under a context the catalogue predates) and a cut tool tip. Installed after the
// catalogue, so that these entries win and every other text comes from the catalogue.
#pragma once

#include <QTranslator>

namespace zuriplan {

class QtSpanishSupplement : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
  bool isEmpty() const override { return false; }
};

}  // namespace zuriplan
