/*
 * Both administration imports describe themselves to RunImport as an ImportSteps and leave the
 * confirmation, the data-set replacement and the hand-over to it. Each ImportSteps holds the
 * confirmation text with its built-in fallback, the partner folder, the partner tables paired with
 * their work tables, and a FillTables closure. RunImport calls that closure after the preamble,
 * and it copies each partner table through a column mapping. The older format reads the folder
 * ImportFolder derives from the program folder. The newer one reads the exchange folder, also asks
 * the general parameters, leaves connections pending and reads the day and hour texts.
 */
#include "exchange/imports.h"

#include "database/data_module.h"
#include "database/program_folders.h"
#include "exchange/base_tables.h"
#include "exchange/day_hour_texts.h"
#include "exchange/exchange_context.h"
#include "exchange/import_run.h"
#include "exchange/partner_cursor.h"
#include "model/messages.h"
#include "model/timetable_model.h"

namespace zuriplan {

void ImportOlderAdministration(ExchangeContext& context) {
  const std::filesystem::path folder = ImportFolder(context.DataMod.ProgramFolder());
  ImportSteps steps;
  steps.Confirmation =
      context.Texts.LoadMessage("SImportarM10",
                                "Se cargarán los datos existentes en los archivos DBase\\ndel "
                                "directorio IMPORT (hijo del directorio del "
                                "programa)\\nSe usarán los siguientes archivos:\\nNomAsg - Nombres "
                                "de asignaturas\\nProf   - Profesores\\nGrup"
                                "   - Grupos\\nAula   - Aulas\\nAsig   - Asignaturas\\nLa "
                                "integridad de los datos es responsabilidad del "
                                "usuario.");
  steps.Folder = folder.string();
  // These pairs must match the copies made in FillTables. The report names a source that had rows
  // while its work table stayed empty, and it can do that only for the pairs listed here.
  steps.Sources = {{"ASIG.DBF", "asig"},
                   {"NOMASG.DBF", "Nomasg"},
                   {"GRUP.DBF", "grup"},
                   {"PROF.DBF", "prof"},
                   {"AULA.DBF", "aula"}};
  // The closure runs inside RunImport. A table that cannot be read throws, so the copies after it
  // in this sequence are skipped.
  steps.FillTables = [&context, folder] {
    CopyPartnerRows(context, folder, "ASIG.DBF", "asig",
                    AssignmentMapping({"ASIG", "PROF", "GRUP", "AULA", "NHORAS", "SESI"}));
    CopyPartnerRows(context, folder, "NOMASG.DBF", "Nomasg",
                    SubjectNameMapping(context.Model, "ABREV", "ABREV8"));
    CopyPartnerRows(context, folder, "GRUP.DBF", "grup", GroupMapping());
    CopyPartnerRows(context, folder, "PROF.DBF", "prof", TeacherMapping());
    CopyPartnerRows(context, folder, "AULA.DBF", "aula", RoomMapping());
  };
  RunImport(context, steps);
}

void ImportNewerAdministration(ExchangeContext& context) {
  const std::filesystem::path folder = ExchangeFolder(context.DataMod.ProgramFolder());
  ImportSteps steps;
  steps.Confirmation = context.Texts.LoadMessage(
      "SImportar",
      "Se cargarán los datos existentes en los archivos DBase\\ndel directorio C:VTEMP\\nSe usarán "
      "los siguientes "
      "archivos:\\nAsignomt - Nombres de asignaturas\\nProft   - Profesores\\nGrupost   - "
      "Grupos\\nAulat   - "
      "Aulas\\nAsigt   - Asignaturas\\nLa integridad de los datos es responsabilidad del usuario.");
  steps.Folder = folder.string();
  steps.AsksGeneralParameters = true;
  steps.ConnectionsPending = true;
  steps.Sources = ExchangeBaseSources();
  steps.Sources.push_back({"ASIGT.DBF", "asig"});
  steps.FillTables = [&context, folder] {
    ImportBaseTablesFromExchange(context);
    // The newer format names the same six assignment columns differently, in the same positions as
    // the older format's ASIG to SESI.
    CopyPartnerRows(context, folder, "ASIGT.DBF", "asig",
                    AssignmentMapping({"CASIG", "CPROF", "CGRUP", "CAULA", "HORAS", "SESIONES"}));
    // The day-and-hour table is optional: when the folder has no regular file of that name in any
    // letter case, the filling ends here without an error.
    const std::optional<std::filesystem::path> days = FindPartnerFile(folder, "DIASHORAST.DBF");
    if (!days) return;
    ReadingTable(days->filename().string(), [&] {
      // The cursor uses the name as it was found on disk, so a file in a different letter case
      // still opens.
      auto table = PartnerCursor(context.DataMod, folder, days->filename().string());
      table->Open();
      // These texts go straight into the model's parameters and the program settings, not into a
      // work table, which is why this file is not listed in Sources.
      ReadDayHourTexts(*table, context.Model.Parameters, context.ProgramSettings);
    });
  };
  RunImport(context, steps);
}

}  // namespace zuriplan
