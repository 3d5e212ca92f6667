/*
 * Reads, writes and posts rows of the weight-set table. Each row holds a description and one
 * small-integer column for each kWeightColumns entry, and member pointers tie each column to its
 * ScoreWeights member, so one loop handles every weight. Descriptions are Windows-1252 in the
 * table and UTF-8 in WeightSet. Weights are clamped to 0..kMaxWeight whenever they are read,
 * written or posted. OnRow decides whether there is a current row, and TakeWeightsInUse and
 * CanDeleteWeightSet depend on that answer.
 */
#include "generation/weight_sets.h"

#include <algorithm>
#include <utility>

#include "platform/dbf/session.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_operations.h"
#include "platform/text/cp1252.h"
#include "platform/text/utf8.h"

namespace zuriplan {

namespace {

// A row being edited or inserted counts as the current row.
bool OnRow(dbf::Table& table) {
  // A closed table has no row. In browse state RecNo 0 counts as no row, but a row in edit or
  // insert state counts whatever its RecNo.
  if (!table.Active()) return false;
  return table.State() != dbf::TableState::Browse || table.RecNo() != 0;
}

}  // namespace

WorkTableDef WeightSetTableDef() {
  // The description comes first and the weights follow in kWeightColumns order, which has to be
  // the table's column order.
  std::vector<dbf::FieldDef> fields{
      dbf::FieldDef::Character(kDescriptionField, kWeightSetDescriptionWidth)};
  for (const WeightColumn& column : kWeightColumns)
    fields.push_back(dbf::FieldDef::SmallInt(column.Field));
  return {kWeightSetTable, std::move(fields), {}};
}

std::vector<WeightSet> DefaultWeightSets() {
  return {{"Configuración por defecto", ScoreWeights{}}};
}

std::int32_t ClampWeight(std::int64_t weight) {
  // The clamp is done in 64 bits before narrowing, so 5000000000 becomes 100 instead of wrapping,
  // and -3 becomes 0.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(weight, 0, kMaxWeight));
}

ScoreWeights ClampWeights(const ScoreWeights& weights) {
  ScoreWeights clamped = weights;
  for (const WeightColumn& column : kWeightColumns)
    clamped.*column.Weight = ClampWeight(weights.*column.Weight);
  return clamped;
}

std::string WeightSetDescription(std::string_view bytes) {
  bool beyondAscii = false;
  // Each ASCII byte is skipped. At a non-ASCII byte, NextCodePoint decodes a sequence and must
  // move pos past it, or the loop would never end.
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    // One malformed sequence sends the whole text to Windows-1252. For example, a lone 0xF3
    // followed by "n" is not valid UTF-8.
    if (NextCodePoint(bytes, pos) == kMalformedUtf8) return Cp1252ToUtf8(bytes);
    beyondAscii = true;
  }
  // Text that is only ASCII also goes through the Windows-1252 conversion.
  return beyondAscii ? std::string(bytes) : Cp1252ToUtf8(bytes);
}

WeightSet CurrentWeightSet(dbf::Table& table) {
  WeightSet set;
  set.Description = WeightSetDescription(table.FieldByName(kDescriptionField).AsString());
  for (const WeightColumn& column : kWeightColumns)
    set.Weights.*column.Weight = ClampWeight(table.FieldByName(column.Field).AsInteger());
  return set;
}

bool TakeWeightsInUse(dbf::Table& table, ScoreWeights& weightsInUse) {
  // With no current row, weightsInUse keeps its old values.
  if (!OnRow(table)) return false;
  weightsInUse = CurrentWeightSet(table).Weights;
  return true;
}

void SetWeightSetFields(dbf::Table& table, const WeightSet& set) {
  table.FieldByName(kDescriptionField).SetString(Utf8ToCp1252(set.Description));
  for (const WeightColumn& column : kWeightColumns)
    table.FieldByName(column.Field).SetInteger(ClampWeight(set.Weights.*column.Weight));
}

bool PostWeightSet(dbf::Table& table) {
  const dbf::TableState state = table.State();
  // In browse state nothing is pending, so this counts as success.
  if (state != dbf::TableState::Edit && state != dbf::TableState::Insert) return true;
  for (const WeightColumn& column : kWeightColumns) {
    const dbf::Field field = table.FieldByName(column.Field);
    const std::int64_t weight = field.AsInteger();
    // Only out-of-range fields are rewritten. A field holding 150 becomes 100.
    if (weight != ClampWeight(weight)) field.SetInteger(ClampWeight(weight));
  }
  return table.Post();
}

bool CanDeleteWeightSet(dbf::Table& table) {
  // Deleting a row that is being inserted only drops it, so no stored set is lost.
  if (table.State() == dbf::TableState::Insert) return true;
  // The weights in use are taken from a row, so one must always remain.
  return OnRow(table) && table.RecordCount() > 1;
}

void WriteWeightSetFile(const std::filesystem::path& folder, const std::vector<WeightSet>& sets) {
  const WorkTableDef def = WeightSetTableDef();
  const std::string database = std::filesystem::absolute(folder).string();
  dbf::Session session;
  dbf::CreateTable(session, database, def.Name, def.Fields, def.Indexes);
  dbf::Table table(session);
  table.SetDatabaseName(database);
  table.SetTableName(def.Name);
  table.Open();
  for (const WeightSet& set : sets) {
    // Each row is appended, filled and then posted, and RequireAccepted checks each step.
    dbf::RequireAccepted(table.Append(), table);
    SetWeightSetFields(table, set);
    dbf::RequireAccepted(table.Post(), table);
  }
  table.Close();
}

}  // namespace zuriplan
