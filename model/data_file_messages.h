// The messages of reading and writing a DataFile, by key with their built-in texts.
#pragma once

#include <string>
#include <string_view>

#include "model/data_file_format.h"
#include "model/messages.h"
#include "platform/host/host.h"

namespace zuriplan {

// Key is the name under which LoadMessage looks the text up, and Builtin is the text passed along
// with it.
struct DataFileMessage {
  std::string_view Key;
  std::string_view Builtin;
};

// Each message pairs two string literals, so its views stay valid for the whole run and can be
// returned by reference.
inline constexpr DataFileMessage kCannotOpenFile{"SImposibleAbrir", "Imposible abrir archivo."};
inline constexpr DataFileMessage kIncompatibleFile{"SArchivNoComp", "Archivo incompatible."};
inline constexpr DataFileMessage kFileTooLarge{"SArchivNoCabe",
                                               "Este archivo no cabe en la memoria."};
inline constexpr DataFileMessage kSaveAnonymous{
    "SGuardaAnonimo",
    "Es recomendable guardar el archivo con un nombre distinto de ANONIMO. ¿Salvar?"};

// An error box: caption "Atención", stop icon, OK.
inline void ShowDataFileError(Host& host, const Messages& messages,
                              const DataFileMessage& message) {
  host.ShowMessage(MessageCaption::Attention, messages.LoadMessage(message.Key, message.Builtin),
                   MessageIcon::Stop, MessageButtons::Ok);
}

// Every refusal other than TooLarge, None included, maps to the incompatible-file message.
// CheckDataFileImage only calls this with a real refusal.
inline const DataFileMessage& RefusalMessage(DataFileRefusal refusal) {
  return refusal == DataFileRefusal::TooLarge ? kFileTooLarge : kIncompatibleFile;
}

}  // namespace zuriplan
