// Data texts and expressions: the fields they read, checked by name.
#include <string>

#include "platform/dbf/table.h"
#include "platform/report/report.h"
#include "platform/report/report_elements.h"
#include "platform/text/cp1252.h"

namespace zuriplan {
namespace {

// A closed table is not checked here, because its fields cannot be looked up. The check is
// repeated each time the field's text is read.
void CheckField(dbf::Table& table, const std::string& field) {
  if (table.Active() && !table.FindField(field))
    throw ReportError("La tabla " + table.TableName() + " no tiene el campo " + field);
}

// As the data grids show it: the record's Windows-1252 text in UTF-8, numbers in their shortest
// decimal form.
std::string FieldText(dbf::Table& table, const std::string& field) {
  CheckField(table, field);
  // A closed table, or one with no current record (Position below 0), prints an empty text.
  if (!table.Active() || table.Position() < 0) return {};
  return Cp1252ToUtf8(table.FieldByName(field).AsString());
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Only blanks are trimmed: "  TURNO " gives "TURNO". Tabs stay.
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

void ReportDataText::SetField(dbf::Table& table, std::string_view field) {
  CheckField(table, std::string(field));
  table_ = &table;
  field_ = field;
}

std::string ReportDataText::Text(const ReportCanvas&) const {
  return table_ ? FieldText(*table_, field_) : std::string();
}

void ReportExpression::SetExpression(dbf::Table& table, std::string_view expression) {
  std::vector<Term> terms;
  // Each pass reads one term, either a quoted literal or a field name. It then stops at the end or
  // steps over one "+". "TURNO+' - '+NIVEL" gives the field TURNO, the literal " - " and the field
  // NIVEL.
  std::size_t i = 0;
  const auto refuse = [&](const std::string& why) {
    throw ReportError("Expresión no válida (" + why + "): " + std::string(expression));
  };
  while (true) {
    while (i < expression.size() && expression[i] == ' ') ++i;
    // Either quote opens a literal, and only the same quote closes it. A literal can hold the
    // other kind of quote but has no escape for its own.
    if (i < expression.size() && (expression[i] == '\'' || expression[i] == '"')) {
      const char quote = expression[i];
      const std::size_t end = expression.find(quote, i + 1);
      if (end == std::string_view::npos) refuse("comilla sin cerrar");
      terms.push_back({false, std::string(expression.substr(i + 1, end - i - 1))});
      i = end + 1;
      while (i < expression.size() && expression[i] == ' ') ++i;
      // After a literal, only blanks may come before a "+" or the end.
      if (i < expression.size() && expression[i] != '+') refuse("falta '+'");
    } else {
      // A field name runs to the next "+" or to the end of the expression.
      const std::size_t end = std::min(expression.find('+', i), expression.size());
      const std::string name = Trimmed(expression.substr(i, end - i));
      // Refuses an empty expression and a leading, doubled or trailing "+". "A+" steps past the
      // "+", finds nothing to its end and refuses.
      if (name.empty()) refuse("término vacío");
      CheckField(table, name);
      terms.push_back({true, name});
      i = end;
    }
    if (i >= expression.size()) break;
    ++i;  // the "+"
  }
  // The element changes only once the whole expression has parsed. A refused expression leaves the
  // previous one in place.
  table_ = &table;
  terms_ = std::move(terms);
}

std::string ReportExpression::Text(const ReportCanvas&) const {
  std::string text;
  for (const Term& term : terms_)
    text += term.IsField ? FieldText(*table_, term.Value) : term.Value;
  return text;
}

}  // namespace zuriplan
