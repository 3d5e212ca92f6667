/*
 * Answers Qt's translation requests from a fixed table of Spanish texts, matched by exact context
 * and source string; the plural count and the disambiguation are ignored. A null QString means no
 * text, and Qt then asks the next translator installed.
 */
#include "platform/ui/qt_spanish_supplement.h"

#include <cstring>

namespace zuriplan {
namespace {

struct Entry {
  const char* Context;
  const char* Source;
  // Kept as UTF-8 bytes and decoded with fromUtf8 each time an entry matches.
  const char* Spanish;  // UTF-8
};

// Matched on context and source text; Qt's disambiguations ("All other platforms") are not
// needed to tell these apart.
constexpr Entry kEntries[] = {
    {"QAbstractFileIconProvider", "Drive", "Unidad"},
    {"QAbstractFileIconProvider", "File", "Archivo"},
    {"QAbstractFileIconProvider", "%1 File", "Archivo %1"},
    {"QAbstractFileIconProvider", "Folder", "Carpeta"},
    {"QAbstractFileIconProvider", "Directory", "Carpeta"},
    {"QAbstractFileIconProvider", "File Folder", "Carpeta"},
    {"QAbstractFileIconProvider", "Shortcut", "Acceso directo"},
    {"QAbstractFileIconProvider", "Alias", "Alias"},
    {"QAbstractFileIconProvider", "Unknown", "Desconocido"},
    {"QFileDialog", "Go to the parent directory", "Ir al directorio superior"},
};

}  // namespace

QString QtSpanishSupplement::translate(const char* context, const char* sourceText,
                                       const char* /*disambiguation*/, int /*n*/) const {
  // A null context or source text cannot be given to strcmp, so it is answered with no text.
  if (context == nullptr || sourceText == nullptr) return {};
  // Linear search in table order: the first entry that matches wins, so if two entries share the
  // same pair, only the earlier one counts.
  for (const Entry& entry : kEntries)
    if (std::strcmp(entry.Context, context) == 0 && std::strcmp(entry.Source, sourceText) == 0)
      return QString::fromUtf8(entry.Spanish);
  return {};
}

}  // namespace zuriplan
