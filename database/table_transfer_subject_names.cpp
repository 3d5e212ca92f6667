// Subject names: "Nomasg.dbf" through TablaNomAsg.
#include <algorithm>
#include <span>

#include "database/colour_normalisation.h"
#include "database/table_rewrite.h"
#include "database/table_transfer.h"
#include "database/transfer_fields.h"
#include "database/transfer_rows.h"
#include "model/colours.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {

// Rewrites the subject-name table from the used slots that ForEachUsedSlot hands to write. Here
// "N" is the running line itself, and the same line is stored in TableLineNumbers. Colours are
// normalised with the slot's default colour before they are written.
void TableTransfer::StoreSubjectNames() {
  dbf::Table* const listCursor[] = {&dataMod_.TablaNomAsgList};
  RewriteTable(dataMod_, dataMod_.TablaNomAsg, listCursor, {}, [&](dbf::Table& table) {
    const auto write = [&](int slot, int line) {
      SubjectName& name = model_.SubjectNames[slot];
      NormaliseColours(name, DefaultColour(model_, slot));
      model_.TableLineNumbers.SubjectNames[slot] = line;
      AppendRow(table, [&] {
        WriteSmallInt(table.FieldByName("N"), line);
        WriteSmallInt(table.FieldByName("ID"), slot);
        table.FieldByName("ABREV").SetString(FieldText(name.Abbrev));
        table.FieldByName("NOMBRE").SetString(FieldText(name.Name));
        table.FieldByName("ABREV8").SetString(FieldText(name.Abbrev8));
        WriteSmallInt(table.FieldByName("POND"), name.Weight);
        table.FieldByName("COLORFONDO").SetString(ColourText(name.BackgroundColour));
        WriteSmallInt(table.FieldByName("ESTILOFOND"), name.BackgroundStyle);
        table.FieldByName("COLORFUENT").SetString(ColourText(name.FontColour));
      });
    };
    ForEachUsedSlot(model_.SubjectNames, model_.SubjectNameCount, kSubjectNameCapacity, write);
  });
}

// The clear lambda empties every name and resets the count. LoadRowSlots receives it together with
// the per-row loader. When LoadRowSlots returns false, neither the checks nor the panel adjustment
// run.
void TableTransfer::LoadSubjectNames() {
  if (dataMod_.TablaNomAsgList.Active()) dataMod_.TablaNomAsgList.Refresh();
  const auto clear = [&] {
    for (SubjectName& name : model_.SubjectNames) ClearSubjectName(name);
    model_.SubjectNameCount = 0;
  };
  if (!LoadRowSlots(dataMod_.TablaNomAsg, kSubjectNameCapacity, clear,
                    [&](int slot) { LoadSubjectNameRow(slot); }))
    return;  // the row refused stays in edit; the records stay as they are
  checks_.CheckSubjectNames();
  frame_.AdjustPanels();
}

// Unlike the resource loader, this clears the slot first. A row without an abbreviation therefore
// leaves the slot empty instead of keeping older data.
void TableTransfer::LoadSubjectNameRow(int i) {
  if (!IsReal(i, kSubjectNameCapacity)) return;
  dbf::Table& table = dataMod_.TablaNomAsg;
  SubjectName& name = model_.SubjectNames[i];
  ClearSubjectName(name);
  ReadText(table.FieldByName("ABREV"), name.Abbrev);
  if (FieldText(name.Abbrev).empty()) return;  // the slot stays free
  name.Id = i;
  model_.TableLineNumbers.SubjectNames[i] = Saturated<int32_t>(ReadWhole(table.FieldByName("N")));
  ReadText(table.FieldByName("NOMBRE"), name.Name);
  ReadText(table.FieldByName("ABREV8"), name.Abbrev8);
  // Weight is held to the int8 range, so a POND of 300 reads as 127.
  name.Weight = Saturated<int8_t>(ReadWhole(table.FieldByName("POND")));
  name.BackgroundColour = ReadColour(table.FieldByName("COLORFONDO"));
  name.BackgroundStyle = Saturated<int32_t>(ReadWhole(table.FieldByName("ESTILOFOND")));
  name.FontColour = ReadColour(table.FieldByName("COLORFUENT"));
  // Colours read from the file are normalised against the slot's default, just as they are on
  // store.
  NormaliseColours(name, DefaultColour(model_, i));
  model_.SubjectNameCount = std::max(model_.SubjectNameCount, i + 1);
}

}  // namespace zuriplan
