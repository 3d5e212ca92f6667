/*
 * Lets the user pick a legacy solution file for the current data file and refuses a wrong pick
 * before anything is read. The dialog filters on the data file's base name, but the chosen name
 * can still differ, so the base name and the extension's first letter are checked again, ignoring
 * case.
 */
#include "model/legacy_solution_command.h"

#include "model/legacy_solution_file.h"
#include "platform/text/ascii_case.h"
#include "platform/text/windows_path.h"

namespace zuriplan {
namespace {

void ShowRefusal(DataFileContext& context, const std::string& text) {
  context.Ui.ShowMessage(MessageCaption::Attention, text, MessageIcon::Stop, MessageButtons::Ok);
}

}  // namespace

int OpenLegacySolution(DataFileContext& context) {
  const std::string dataName = BaseName(context.Where.CurrentDataPath);
  const FileFilter filter{
      context.Texts.LoadMessage("SArchiSoluc", "Archivos de soluciones de Vemora"),
      dataName + ".R??"};
  const std::optional<std::string> chosen =
      context.Ui.ChooseOpenFile("", context.Options.LastDataFolder, filter);
  if (!chosen) return 0;

  if (!EqualsNoCase(BaseName(*chosen), dataName)) {
    ShowRefusal(context, context.Texts.LoadMessage(
                             "SIgualNombre",
                             "El nombre del fichero 'solución', debe ser el mismo que el del "
                             "fichero 'datos'."));
    return 0;
  }
  const std::string extension = ExtractExtension(*chosen);
  // Index 1 is tested, so an extension shorter than two characters is refused before it is
  // indexed.
  if (extension.size() < 2 || AsciiUpper(extension[1]) != 'R') {
    ShowRefusal(context, context.Texts.LoadMessage(
                             "SPriLetraR", "La primera letra de la extensión debe ser 'R'"));
    return 0;
  }
  return ReadLegacySolutionFile(context, *chosen);
}

}  // namespace zuriplan
