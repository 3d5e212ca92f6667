// The weight sets of advanced generation, the rows of "confgen.DBF": a description and the five
// weights 0..100 of a combination's score. The program opens the table that ships with it
// (TDataMod::TablaConfGen) and never creates it; the weights in use follow its current row.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "database/work_table_schema.h"
#include "model/settings.h"

namespace zuriplan {

namespace dbf {
class Table;
}

inline constexpr const char* kWeightSetTable = "confgen.DBF";
inline constexpr int kWeightSetDescriptionWidth = 40;
inline constexpr int kMaxWeight = 100;

inline constexpr const char* kDescriptionField = "DESCRIP";

// A weight's column and the member of ScoreWeights it holds.
struct WeightColumn {
  const char* Field;
  std::int32_t ScoreWeights::*Weight;
};

// In the order of the table's columns.
inline constexpr std::array<WeightColumn, 5> kWeightColumns{{
    {"HUECOS", &ScoreWeights::Gaps},
    {"PROHIB", &ScoreWeights::Prohibited},
    {"PREFER", &ScoreWeights::NotDesired},
    {"ALTER", &ScoreWeights::Alternation},
    {"PONDER", &ScoreWeights::Weighting},
}};

struct WeightSet {
  std::string Description;  // "DESCRIP", in UTF-8 here and in Windows-1252 in the table
  ScoreWeights Weights;

  bool operator==(const WeightSet&) const = default;
};

// The layout of "confgen.DBF": "DESCRIP" then "HUECOS", "PROHIB", "PREFER", "ALTER", "PONDER".
WorkTableDef WeightSetTableDef();

// The sets the program ships with.
std::vector<WeightSet> DefaultWeightSets();

// weight brought into 0..100.
std::int32_t ClampWeight(std::int64_t weight);
ScoreWeights ClampWeights(const ScoreWeights& weights);

// The description a "DESCRIP" field's bytes hold. The table is Windows-1252, as its header says,
// but builds before this one wrote UTF-8 into it: bytes that are valid UTF-8 and hold at least
// one sequence beyond ASCII are taken as UTF-8 (a Windows-1252 description that happens to read
// as such, like "Ã±", is not one anybody writes); every other text as Windows-1252.
std::string WeightSetDescription(std::string_view bytes);

// The set of the table's current row, weights clamped; the table must be on a row.
WeightSet CurrentWeightSet(dbf::Table& table);

// weightsInUse := the current row's weights, clamped; with no current row (table closed,
// empty, or past its ends) they stay as they were. False when they stayed.
bool TakeWeightsInUse(dbf::Table& table, ScoreWeights& weightsInUse);

// Writes set into the row being edited or inserted, weights clamped.
void SetWeightSetFields(dbf::Table& table, const WeightSet& set);

// Clamps the weights of the row being edited or inserted and posts it; nothing to do in browse
// state. False when the table refused the row.
[[nodiscard]] bool PostWeightSet(dbf::Table& table);

// The current row may be deleted: a row being inserted (only dropped), or a set that is not the
// last one. False with no row.
bool CanDeleteWeightSet(dbf::Table& table);

// Creates the table file in folder with sets as its rows, replacing a file of that name.
void WriteWeightSetFile(const std::filesystem::path& folder, const std::vector<WeightSet>& sets);

}  // namespace zuriplan
