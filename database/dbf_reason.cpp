/*
 * Turns a dBase failure reason into a message for the user. The fault kind picks the message, the
 * file is cut to its last name, and any system error code is put into words by SystemErrorText.
 * Faults that have no message of their own share the generic refusal text.
 */
#include "database/dbf_reason.h"

#include <filesystem>

#include "model/messages.h"
#include "model/system_error_text.h"
#include "platform/dbf/dbf_error.h"
#include "platform/text/cp1252.h"

namespace zuriplan {

namespace {

// A file by its own name: the message that carries the reason names its folder.
std::string ShortName(const std::string& file) {
  const std::filesystem::path path(file);
  // A path with no filename part, such as one ending in a separator, is returned whole;
  // "data/asig.dbf" gives "asig.dbf".
  return path.has_filename() ? path.filename().string() : file;
}

}  // namespace

std::string DbfReasonText(const Messages& texts, const dbf::DbfError& error,
                          const std::string& fallbackFile) {
  const dbf::DbfReason& reason = error.Reason();
  // The reason's own file wins, and fallbackFile is used only when the reason names none; either
  // one is shortened.
  const std::string file = ShortName(reason.File.empty() ? fallbackFile : reason.File);
  switch (reason.Fault) {
    case dbf::DbfFault::Damaged:
      return texts.FormatMessage("SDbfDanado", "el archivo %s está dañado o no es un archivo dBase",
                                 file);
    case dbf::DbfFault::CannotRead:
      return texts.FormatMessage("SDbfNoLeer", "no se puede leer el archivo %s (%s)", file,
                                 SystemErrorText(texts, reason.SystemError));
    case dbf::DbfFault::CannotWrite:
      return texts.FormatMessage("SDbfNoEscribir", "no se puede escribir el archivo %s (%s)", file,
                                 SystemErrorText(texts, reason.SystemError));
    case dbf::DbfFault::NotWritable:
      return texts.FormatMessage("SDbfSinPermiso", "no tiene permiso para modificar %s", file);
    case dbf::DbfFault::SymbolicLink:
      return texts.FormatMessage("SDbfEnlace",
                                 "%s es un enlace simbólico y no se modifica a través de él", file);
    case dbf::DbfFault::NoIndexFile:
      return texts.FormatMessage("SDbfSinIndice", "a la tabla %s le falta su archivo de índice",
                                 file);
    case dbf::DbfFault::UnsupportedTag:
      return texts.FormatMessage(
          "SDbfEtiqueta",
          "la etiqueta %s del índice de la tabla %s tiene una clave (%s) que el programa no sabe "
          "mantener",
          reason.Field, file, reason.Value);
    case dbf::DbfFault::MissingField:
      return texts.FormatMessage("SDbfSinCampo", "la tabla %s no tiene el campo %s", file,
                                 reason.Field);
    case dbf::DbfFault::ValueDoesNotFit:
      // Only this value is converted from Windows-1252; the index key above is formatted as the
      // reason holds it.
      return texts.FormatMessage("SDbfNoCabe",
                                 "el valor «%s» no cabe en el campo %s de la tabla %s",
                                 Cp1252ToUtf8(reason.Value), reason.Field, file);
    case dbf::DbfFault::Open:
      return texts.FormatMessage("SDbfAbierta", "la tabla %s está abierta", file);
    // Other, and any fault value the switch does not list, leave the switch and get the generic
    // refusal.
    case dbf::DbfFault::Other:
      break;
  }
  return RefusedChangeText(texts, file);
}

std::string RefusedChangeText(const Messages& texts, const std::string& file) {
  // The name is shortened here as well, so callers may pass a full path; a bare name stays as it
  // is.
  return texts.FormatMessage("SDbfOtro", "la tabla %s no admitió el cambio", ShortName(file));
}

}  // namespace zuriplan
