#include "shell/language_file_messages.h"

namespace zuriplan {
namespace {

// Looked up with literal keys; grouped by the folder that looks them up.
constexpr MessageText kLiteralMessages[] = {
    // model
    {"SMemoriaInsuf", "MEMORIA INSUFICIENTE "},
    {"STrabajando", " - Trabajando . . ."},
    {"SOrganizando", "-Un momento... organizando"},
    {"SDemasAsigConect", "Demasiadas asignaturas conectadas (mas de 100) en conexión %d"},
    {"SNombreRespaldoNoValido",
     "El nombre del archivo no es válido: debe ser un nombre sin carpeta, de 255 caracteres como "
     "mucho."},
    {"SIntervaloNoValido", "El intervalo debe estar entre 1 y 100 minutos."},
    {"SLimiteEstados",
     "Se ha alcanzado el limite de estados\\nDeben ser borrados algunos de los existentes"},
    {"SQuitarSesiones", "Se han quitarán algunas sesiones."},
    // shell
    {"SArchivActModif", "Archivo actual (%s) ha sido modificado. ¿Salvar?"},
    {"SImposibleAbrir", "Imposible abrir archivo."},
    {"SElemento", "Elemento"},
    {"STexto", "Texto"},
    {"SNoGrabaIdioma", "No se pudo guardar el archivo de idioma: %s"},
};

}  // namespace

std::vector<MessageText> BuiltinMessages() {
  std::vector<MessageText> messages(std::begin(kLiteralMessages), std::end(kLiteralMessages));
  messages.insert(messages.end(), kMessageBoxCaptionTexts.begin(), kMessageBoxCaptionTexts.end());
  messages.insert(messages.end(), kDayNameTexts.begin(), kDayNameTexts.end());
  messages.insert(messages.end(), kHeadingTexts.begin(), kHeadingTexts.end());
  return messages;
}

}  // namespace zuriplan
