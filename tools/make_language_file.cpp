// Writes the default language file "Castellano.IDI" and its untouched copy "Castellano.INI" into
// the folder given, from the forms' own captions and the built-in message texts:
//   make_language_file <folder>
#include <QApplication>
#include <cstdio>
#include <string>

#include "tools/language_catalog.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_language_file <folder>\n");
    return 2;
  }
  // The forms are built and read, never shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);

  std::string error;
  if (!zuriplan::WriteDefaultLanguageFiles(argv[1], error)) {
    std::fprintf(stderr, "make_language_file: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
