/*
 * Installs Spanish translators into the application. Qt's own catalogue is installed only when it
 * loads from Qt's translations folder. The program's supplement is installed after it, so Qt asks
 * the supplement first.
 */
#include "platform/ui/qt_defaults.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/ui/qt_spanish_supplement.h"

namespace zuriplan {

bool InstallQtSpanish(QCoreApplication& application) {
  auto* catalogue = new QTranslator(&application);
  const bool loaded =
      catalogue->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (loaded)
    QCoreApplication::installTranslator(catalogue);
  else
    delete catalogue;
  // Installed last, so asked first.
  QCoreApplication::installTranslator(new QtSpanishSupplement(&application));
  return loaded;
}

void PrepareQtDefaults(QCoreApplication& application) { InstallQtSpanish(application); }

}  // namespace zuriplan
