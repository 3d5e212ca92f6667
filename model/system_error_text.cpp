#include "model/system_error_text.h"

#include <cerrno>
#include <cstring>

#include "model/messages.h"

namespace zuriplan {

std::string SystemErrorText(const Messages& texts, int errorNumber) {
  switch (errorNumber) {
    case EACCES:
    case EPERM:
      return texts.LoadMessage("SSisPermiso", "permiso denegado");
    case ENOSPC:
      return texts.LoadMessage("SSisEspacio", "no queda espacio en el disco");
    case EDQUOT:
      return texts.LoadMessage("SSisCuota", "se ha agotado la cuota de disco del usuario");
    case EROFS:
      return texts.LoadMessage("SSisSoloLectura", "el disco es de solo lectura");
    case ENOENT:
      return texts.LoadMessage("SSisNoExiste", "no existe");
    case ENOTDIR:
      return texts.LoadMessage("SSisNoEsCarpeta", "una parte de la ruta no es una carpeta");
    case EISDIR:
      return texts.LoadMessage("SSisCarpeta", "es una carpeta");
    case EIO:
      return texts.LoadMessage("SSisES", "error de lectura o escritura en el disco");
    case ENAMETOOLONG:
      return texts.LoadMessage("SSisNombreLargo", "el nombre es demasiado largo");
    case EFBIG:
      return texts.LoadMessage("SSisGrande", "el archivo es demasiado grande");
    case ELOOP:
      return texts.LoadMessage("SSisEnlaces", "demasiados enlaces simbólicos en la ruta");
    case EBUSY:
    case ETXTBSY:
      return texts.LoadMessage("SSisOcupado", "está en uso");
    default:
      return texts.FormatMessage("SSisOtro", "error del sistema nº %d (%s)", errorNumber,
                                 std::string(std::strerror(errorNumber)));
  }
}

std::string CannotSaveText(const Messages& texts, const std::string& file, int errorNumber) {
  return texts.FormatMessage("SNoGrabaArchivo", "No se ha podido guardar el archivo %s: %s.",
                             file, SystemErrorText(texts, errorNumber));
}

}  // namespace zuriplan
