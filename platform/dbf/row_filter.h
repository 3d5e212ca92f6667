// Filters as typed criteria on field values, combined with "and" and "or". A filter names
// fields; the table checks the names when the filter is set and reads the values row by row.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/value.h"

namespace zuriplan::dbf {

enum class TextMatch {
  Whole,     // the value's whole text
  Start,     // the beginning of the value's text
  Anywhere,  // any part of the value's text
};

class RowFilter {
 public:
  // Gives a field's value in the row being tested.
  using FieldReader = std::function<Value(std::string_view field)>;

  // Matches every row.
  RowFilter() = default;

  // The field holds value: texts compare without their trailing blanks and with their letter
  // case; numbers compare by value, a numeric text against a number field included. A null
  // value matches a blank field.
  static RowFilter Equals(std::string field, Value value);
  // The field's text (a number in its shortest decimal form) matches pattern, where "%" stands
  // for any run of characters, over the part that match says. Without caseSensitive letters
  // compare without regard to ASCII case.
  static RowFilter Like(std::string field, std::string pattern, TextMatch match,
                        bool caseSensitive);
  // The field is blank.
  static RowFilter IsBlank(std::string field);
  // The field lies between from and to, both included; a null bound leaves that side open. A
  // number field, or a number against number bounds, compares by value; texts compare by their
  // bytes without trailing blanks, without regard to ASCII case unless caseSensitive. A blank
  // field lies in no range with a bound.
  static RowFilter Between(std::string field, Value from, Value to, bool caseSensitive);

  friend RowFilter operator&&(const RowFilter& a, const RowFilter& b);
  friend RowFilter operator||(const RowFilter& a, const RowFilter& b);

  bool MatchesAll() const { return node_ == nullptr; }
  bool Matches(const FieldReader& row) const;
  // The field names the filter reads, each once per mention.
  std::vector<std::string> FieldNames() const;

  struct Node;

 private:
  explicit RowFilter(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
  std::shared_ptr<const Node> node_;
};

// One field's criterion as the filter dialog of a grid keeps it. By value, the text typed for
// the field may join several values with "or" and "and" ("and" binding first), a value "null"
// matches a blank field, and "%" in a value stands for any run of characters. By range, the
// field lies between the two bounds, each a plain value, an empty one leaving its side open.
struct FilterCriterion {
  std::string Field{};
  std::string Text{};
  TextMatch Match = TextMatch::Start;
  bool CaseSensitive = false;
  bool ByRange = false;
  std::string RangeFrom{};
  std::string RangeTo{};

  bool operator==(const FilterCriterion&) const = default;
};

RowFilter CriterionFilter(const FilterCriterion& criterion);
// Every criterion must hold; no criterion matches every row.
RowFilter CriteriaFilter(const std::vector<FilterCriterion>& criteria);

}  // namespace zuriplan::dbf
