/*
 * Turns errno values into message texts through the caller's lookup, passing each key with a
 * Spanish built-in text. Related errno values share one key. Any other value is formatted with its
 * number and the C library's text.
 */
#include "platform/text/system_reason.h"

#include <cerrno>
#include <cstring>

#include "platform/text/message_format.h"

namespace zuriplan {

namespace {

// Serves both as the built-in text and as the pattern a translation's conversions must match: one
// integer, then one string.
constexpr std::string_view kOther = "error del sistema nº %d (%s)";

}  // namespace

std::string SystemReasonText(int errorNumber, const MessageLookup& lookup) {
  switch (errorNumber) {
    case EACCES:
    case EPERM:
      return lookup("SSisPermiso", "permiso denegado");
    case ENOSPC:
      return lookup("SSisEspacio", "no queda espacio en el disco");
    case EDQUOT:
      return lookup("SSisCuota", "se ha agotado la cuota de disco del usuario");
    case EROFS:
      return lookup("SSisSoloLectura", "el disco es de solo lectura");
    case ENOENT:
      return lookup("SSisNoExiste", "no existe");
    case ENOTDIR:
      return lookup("SSisNoEsCarpeta", "una parte de la ruta no es una carpeta");
    case EISDIR:
      return lookup("SSisCarpeta", "es una carpeta");
    case EIO:
      return lookup("SSisES", "error de lectura o escritura en el disco");
    case ENAMETOOLONG:
      return lookup("SSisNombreLargo", "el nombre es demasiado largo");
    case EFBIG:
      return lookup("SSisGrande", "el archivo es demasiado grande");
    case EILSEQ:
      return lookup("SSisCaracter", "el texto tiene un carácter que el archivo no puede guardar");
    case EOVERFLOW:
      return lookup("SSisDesborde", "un valor no cabe en el formato del archivo");
    case ELOOP:
      return lookup("SSisEnlaces", "demasiados enlaces simbólicos en la ruta");
    case ENOLCK:
    case EOPNOTSUPP:
      return lookup("SSisSinBloqueos", "el sistema de archivos no admite bloqueos");
    case EBUSY:
    case ETXTBSY:
      return lookup("SSisOcupado", "está en uso");
    default:
      // The translated text is used only when its conversions match kOther's "%d" and "%s";
      // otherwise kOther itself formats the number and the strerror text.
      return FormatChecked(lookup("SSisOtro", kOther), kOther, errorNumber,
                           std::string(std::strerror(errorNumber)));
  }
}

}  // namespace zuriplan
