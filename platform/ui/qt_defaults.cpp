#include "platform/ui/qt_defaults.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

namespace zuriplan {

// Qt 6.4 finds nothing through a fallback theme name alone while the theme name is empty, so the
// theme itself is named.
void UseIconThemeWhenNoneNamed() {
  if (!QIcon::themeName().isEmpty()) return;
  QStringList searchPaths = QIcon::themeSearchPaths();
  for (const QString& folder :
       QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    const QString icons = folder + "/icons";
    if (!searchPaths.contains(icons)) searchPaths.append(icons);
  }
  QIcon::setThemeSearchPaths(searchPaths);
  QIcon::setThemeName("Adwaita");
}

bool InstallQtSpanish(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  if (!translator->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

void PrepareQtDefaults(QCoreApplication& application) {
  UseIconThemeWhenNoneNamed();
  InstallQtSpanish(application);
}

}  // namespace zuriplan
