/*
 * Builds the table listing on the list frame. ListingOf gives each case its title and a data
 * module table, or no table for the incidents; in that case the constructor opens Inciden.dbf on
 * the form's own cursor, indexed by NASIG. BuildColumns walks the chosen table's display fields in
 * order, drops those Skipped names for the case, sizes each with WidthInCharacters and titles it
 * with ListedFieldTitle. The report is pointed at the chosen table and walks it quietly.
 */
#include "printing/table_listing_report.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "platform/text/ascii_case.h"
#include "printing/designed_report.h"

namespace zuriplan {
namespace {

// A message key and the built-in text used when the message is absent.
struct ListedTitle {
  std::string_view Key;
  std::string_view Builtin;
};

// The title and table of each case.
struct Listing {
  ListedTitle Title;
  dbf::Table TDataMod::*Table;
};

Listing ListingOf(ListedTable listed) {
  switch (listed) {
    case ListedTable::Errors:
      return {{"SListaErrores", "Errores"}, &TDataMod::TablaErrores};
    case ListedTable::NomAsg:
      return {{"SListaNomAsig", "Lista de nombres de asignaturas"}, &TDataMod::TablaNomAsg};
    case ListedTable::Asig:
      return {{"SListaAsig", "Lista de asignaturas"}, &TDataMod::TablaAsig};
    case ListedTable::Prof:
      return {{"SListaProf", "Lista de profesores"}, &TDataMod::TablaProf};
    case ListedTable::Grup:
      return {{"SListaGrup", "Lista de grupos"}, &TDataMod::TablaGrup};
    case ListedTable::Aula:
      return {{"SListaAulas", "Lista de aulas"}, &TDataMod::TablaAula};
    case ListedTable::AsigProf:
      return {{"SListaAsigProf", "Lista de asignaturas de profesores"}, &TDataMod::TablaAsigProf};
    // Every case not listed above falls here, with no table, so the constructor opens the
    // incidents.
    default:
      return {{"SListaInciden", "Lista de incidencias"}, nullptr};
  }
}

bool IsResourceTable(ListedTable listed) {
  return listed == ListedTable::Prof || listed == ListedTable::Grup || listed == ListedTable::Aula;
}

// Case-insensitive membership test; false for an empty list.
bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::any_of(names.begin(), names.end(),
                     [&](std::string_view n) { return EqualsNoCase(n, name); });
}

bool Skipped(ListedTable listed, const dbf::FieldDisplay& field) {
  switch (listed) {
    case ListedTable::Incidents:
      return OneOf(field.Name, {"NASIG"});
    case ListedTable::NomAsg:
      return OneOf(field.Name, {"COLORFUENT", "COLORFONDO", "ESTILOFOND", "ID"});
    case ListedTable::Asig:
      return OneOf(field.Name, {"PREF", "ID"});
    case ListedTable::Prof:
    case ListedTable::Grup:
    case ListedTable::Aula:
      // Resource tables drop ID by field name and the CUAD1 and CUAD2 columns by display name,
      // both ignoring case.
      return OneOf(field.Name, {"ID"}) || OneOf(DisplayName(field), {"CUAD1", "CUAD2"});
    default:
      return false;
  }
}

// Width in characters: the grid's display width, else the field's own; at least 3.
int WidthInCharacters(ListedTable listed, dbf::Table& table, const dbf::FieldDisplay& field) {
  // Only the exact, case-sensitive display name "Preferencias" gets a fixed 30 characters, and
  // only in resource tables.
  if (IsResourceTable(listed) && DisplayName(field) == "Preferencias") return 30;
  // Example: a field one character wide still prints three wide.
  return std::max(DisplayWidthOf(table, field), 3);
}

}  // namespace

std::string ListedFieldTitle(const Messages& texts, const dbf::FieldDisplay& field) {
  // Names are compared upper-cased, so a field matches whatever its case.
  const std::string name = AsciiUpper(field.Name);
  if (name == "N") return texts.LoadMessage("SNum", "Nº");
  if (name == "ABREV") return texts.LoadMessage("SAbrev", "Abrev");
  if (name == "ABREV8") return texts.LoadMessage("SAbrevLarga", "Abrev.larga");
  if (name == "NOMBRE") return texts.LoadMessage("SNombre", "Nombre");
  if (name == "POND") return texts.LoadMessage("SPond", "Pond.");
  if (name == "ASIG") return texts.LoadMessage("SAsig", "Asig.");
  if (name == "GRUP") return texts.LoadMessage("SGrupo", "Grupo");
  if (name == "PROF") return texts.LoadMessage("SProf", "Prof.");
  if (name == "AULA") return texts.LoadMessage("SAula", "Aula");
  if (name == "NALUM") return texts.LoadMessage("SAlum", "Alum");
  if (name == "NHORAS") return texts.LoadMessage("SHoras", "Horas");
  if (name == "SESI") return texts.LoadMessage("SSesiones", "Sesiones");
  if (name == "TIPO") return texts.LoadMessage("STipo", "Tipo");
  if (name == "NCON") return texts.LoadMessage("SConex", "Conex");
  // Joined titles are concatenated messages with no space between.
  if (name == "SESICON")
    return texts.LoadMessage("SSesiones", "Sesiones") + texts.LoadMessage("SCon", "Con");
  if (name == "NCONFLEX")
    return texts.LoadMessage("SConex", "Conex") + texts.LoadMessage("SFlex", "Flex");
  if (name == "NIVEL") return texts.LoadMessage("SNivel", "Nivel");
  if (name == "NIVELCON")
    return texts.LoadMessage("SNivel", "Nivel") + texts.LoadMessage("SCon", "Con") +
           texts.LoadMessage("SFlex", "Flex");
  if (name == "EDIFICIO") return texts.LoadMessage("SEdif", "Edif");
  if (name == "CURSO") return texts.LoadMessage("SCurso", "Cur");
  // Any other field falls back to its display name.
  return WithoutFirstTilde(DisplayName(field));
}

TFormListas::TFormListas(const ListReportContext& context, const PageSetup& page, int tag,
                         TDataMod& dataMod, ListedTable listed)
    : Frame(context, page, ListFrameKind::TitleAtTop),
      QR(Frame.QR),
      Tag(tag),
      incidents_(dataMod.Session()) {
  const Listing listing = ListingOf(listed);
  Frame.SetTitle(context.Texts.LoadMessage(listing.Title.Key, listing.Title.Builtin));
  if (listing.Table != nullptr) {
    // Data module tables are listed in place, with whatever order, filter and range they have now.
    table_ = &(dataMod.*listing.Table);
  } else {
    // The incidents cursor belongs to this form; if it cannot be opened the constructor throws and
    // no columns are built.
    OpenWorkTable(incidents_, dataMod.Database.DatabaseName(), "Inciden.dbf", "NASIG");
    table_ = &incidents_;
  }
  QR.DataSet = table_;
  QR.WalkQuietly = true;
  BuildColumns(listed);
}

void TFormListas::BuildColumns(ListedTable listed) {
  for (const dbf::FieldDisplay& field : table_->DisplayFields()) {
    if (Skipped(listed, field)) continue;
    // Widths are in characters, converted with the frame's character width.
    const double width = WidthInCharacters(listed, *table_, field) * Frame.ListCharWidth;
    Frame.AddFieldColumn(ListedFieldTitle(Frame.Texts(), field), width, *table_, field.Name);
  }
}

}  // namespace zuriplan
