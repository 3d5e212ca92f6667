/*
 * Filters table rows with a tree of shared nodes: each RowFilter holds a pointer to a Node, and an
 * empty pointer matches every row. Leaves test one field read through a FieldReader, by equality,
 * by a "%" pattern or by a range, while And and Or nodes combine two filters. The operators fold
 * match-all filters away so they never enter the tree. CriterionFilter turns one criterion as
 * typed into such a tree, splitting its text on "or" and then on "and", and CriteriaFilter joins
 * all criteria with and.
 */
#include "platform/dbf/row_filter.h"

#include <optional>

#include "platform/text/ascii_case.h"

namespace zuriplan::dbf {

struct RowFilter::Node {
  enum class Kind { Equals, Like, Between, And, Or };
  Kind Type = Kind::Equals;
  std::string Field;
  Value Wanted;  // Between: the lower bound
  // Used only by Between; a null bound on either side leaves that side open.
  Value Upper;
  std::string Pattern;
  TextMatch Match = TextMatch::Whole;
  // Pattern and Match apply to Like; CaseSensitive applies to Like and Between.
  bool CaseSensitive = true;
  // Left and Right are set only for And and Or.
  RowFilter Left;
  RowFilter Right;
};

namespace {

using Kind = RowFilter::Node::Kind;

std::string_view TrimBlanks(std::string_view text) {
  // Only spaces count as blanks; an all-blank text gives an empty view.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view TrimTrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

bool EqualsValue(const Value& stored, const Value& wanted) {
  // A null wanted value is the blank test: it matches a null field or one holding only spaces.
  if (IsNull(wanted)) return IsNull(stored) || TrimBlanks(ValueToText(stored)).empty();
  // When either side is a number both must convert to numbers, so a text that is no number never
  // equals a number.
  if (std::holds_alternative<double>(stored) || std::holds_alternative<double>(wanted)) {
    std::optional<double> a;
    std::optional<double> b;
    return ValueToNumber(stored, a) && ValueToNumber(wanted, b) && a && b && *a == *b;
  }
  // Text equality ignores trailing blanks only: "AB  " equals "AB", while " AB" does not.
  return TrimTrailingBlanks(ValueToText(stored)) == TrimTrailingBlanks(ValueToText(wanted));
}

// Empty parts are kept: "A%%B" gives "A", "", "B", and "%" gives two empty parts.
std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Matches text against pattern, "%" standing for any run of characters; anchored at the start
// and at the end as asked.
bool WildcardMatch(std::string_view text, std::string_view pattern, bool anchorStart,
                   bool anchorEnd) {
  const std::vector<std::string_view> parts = SplitOn(pattern, '%');
  if (parts.size() == 1) {
    if (anchorStart && anchorEnd) return text == pattern;
    if (anchorStart) return text.starts_with(pattern);
    if (anchorEnd) return text.ends_with(pattern);
    return text.find(pattern) != std::string_view::npos;
  }
  // Two parts or more: a "%" stands between the first and the last, so they cannot overlap.
  std::size_t begin = 0;
  std::size_t end = text.size();
  std::size_t first = 0;
  std::size_t last = parts.size();
  if (anchorStart) {
    if (!text.starts_with(parts.front())) return false;
    begin = parts.front().size();
    first = 1;
  }
  if (anchorEnd) {
    // The size test stops the last part from reusing text the first part took: "A" does not match
    // "A%A".
    if (text.size() < begin + parts.back().size() || !text.ends_with(parts.back())) return false;
    end = text.size() - parts.back().size();
    last = parts.size() - 1;
  }
  // Middle parts must appear in order between begin and end: for "A%B%C" against "AXBYC", begin is
  // 1 and end is 4, and B is found at 2.
  for (std::size_t i = first; i < last; ++i) {
    const std::size_t found = text.substr(0, end).find(parts[i], begin);
    if (found == std::string_view::npos) return false;
    begin = found + parts[i].size();
  }
  return true;
}

bool LikeValue(const Value& stored, const RowFilter::Node& node) {
  std::string text = ValueToText(stored);
  std::string pattern = node.Pattern;
  if (!node.CaseSensitive) {
    text = AsciiUpper(text);
    pattern = AsciiUpper(pattern);
  }
  // Anywhere anchors neither end, Whole anchors both, and any other match anchors only the start;
  // the text is not trimmed before matching.
  return WildcardMatch(text, pattern, node.Match != TextMatch::Anywhere,
                       node.Match == TextMatch::Whole);
}

// Where stored stands against a bound: below (< 0), equal or above; nothing when they cannot
// be compared (a text that is no number against a number).
std::optional<int> CompareToBound(const Value& stored, const Value& bound, bool caseSensitive) {
  // Either side being numeric makes the comparison numeric; a failed conversion gives nothing,
  // which Between reads as out of range.
  if (std::holds_alternative<double>(stored) || std::holds_alternative<double>(bound)) {
    std::optional<double> a;
    std::optional<double> b;
    if (!ValueToNumber(stored, a) || !ValueToNumber(bound, b) || !a || !b) return std::nullopt;
    return *a < *b ? -1 : (*a > *b ? 1 : 0);
  }
  // Texts compare bytewise after trimming trailing blanks, upper-cased first when case does not
  // count.
  std::string text(TrimTrailingBlanks(ValueToText(stored)));
  std::string limit(TrimTrailingBlanks(ValueToText(bound)));
  if (!caseSensitive) {
    text = AsciiUpper(text);
    limit = AsciiUpper(limit);
  }
  const int order = text.compare(limit);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

bool BetweenValue(const Value& stored, const RowFilter::Node& node) {
  // A blank field is never in a range, even one with an open bound.
  if (IsNull(stored) || TrimBlanks(ValueToText(stored)).empty()) return false;
  if (!IsNull(node.Wanted)) {
    const std::optional<int> order = CompareToBound(stored, node.Wanted, node.CaseSensitive);
    if (!order || *order < 0) return false;
  }
  if (!IsNull(node.Upper)) {
    const std::optional<int> order = CompareToBound(stored, node.Upper, node.CaseSensitive);
    if (!order || *order > 0) return false;
  }
  return true;
}

// Splits text at every blank-surrounded keyword, whatever its letter case.
std::vector<std::string_view> SplitOnKeyword(std::string_view text, std::string_view keyword) {
  // Positions found in the upper-cased copy index text directly, so both must have the same
  // length, as ASCII upper-casing keeps it.
  const std::string upper = AsciiUpper(text);
  const std::string separator = " " + AsciiUpper(keyword) + " ";
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t found = upper.find(separator, start);
    if (found == std::string::npos) {
      // Example: "a or b" gives "a" and " b", leaving the leading blank to the caller; a keyword
      // at the very start or end has no blank beside it and does not split.
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, found - start));
    start = found + separator.size() - 1;  // the closing blank may open the next keyword
  }
}

}  // namespace

RowFilter RowFilter::Equals(std::string field, Value value) {
  auto node = std::make_shared<Node>();
  node->Type = Kind::Equals;
  node->Field = std::move(field);
  node->Wanted = std::move(value);
  return RowFilter(std::move(node));
}

RowFilter RowFilter::Like(std::string field, std::string pattern, TextMatch match,
                          bool caseSensitive) {
  auto node = std::make_shared<Node>();
  node->Type = Kind::Like;
  node->Field = std::move(field);
  node->Pattern = std::move(pattern);
  node->Match = match;
  node->CaseSensitive = caseSensitive;
  return RowFilter(std::move(node));
}

// A null Value turns Equals into the blank test.
RowFilter RowFilter::IsBlank(std::string field) { return Equals(std::move(field), Value{}); }

RowFilter RowFilter::Between(std::string field, Value from, Value to, bool caseSensitive) {
  auto node = std::make_shared<Node>();
  node->Type = Kind::Between;
  node->Field = std::move(field);
  node->Wanted = std::move(from);
  node->Upper = std::move(to);
  node->CaseSensitive = caseSensitive;
  return RowFilter(std::move(node));
}

RowFilter operator&&(const RowFilter& a, const RowFilter& b) {
  // A match-all side is the identity of and, so the other side is returned as it is.
  if (a.MatchesAll()) return b;
  if (b.MatchesAll()) return a;
  auto node = std::make_shared<RowFilter::Node>();
  node->Type = Kind::And;
  node->Left = a;
  node->Right = b;
  return RowFilter(std::move(node));
}

RowFilter operator||(const RowFilter& a, const RowFilter& b) {
  // A match-all side makes the whole or match everything.
  if (a.MatchesAll() || b.MatchesAll()) return RowFilter();
  auto node = std::make_shared<RowFilter::Node>();
  node->Type = Kind::Or;
  node->Left = a;
  node->Right = b;
  return RowFilter(std::move(node));
}

bool RowFilter::Matches(const FieldReader& row) const {
  if (!node_) return true;
  switch (node_->Type) {
    case Kind::Equals:
      return EqualsValue(row(node_->Field), node_->Wanted);
    case Kind::Like:
      return LikeValue(row(node_->Field), *node_);
    case Kind::Between:
      return BetweenValue(row(node_->Field), *node_);
    case Kind::And:
      return node_->Left.Matches(row) && node_->Right.Matches(row);
    case Kind::Or:
      return node_->Left.Matches(row) || node_->Right.Matches(row);
  }
  // Reached only for a Kind outside the cases above.
  return false;
}

std::vector<std::string> RowFilter::FieldNames() const {
  if (!node_) return {};
  // Leaves give their single field; And and Or give left then right, repeats kept.
  if (node_->Type != Kind::And && node_->Type != Kind::Or) return {node_->Field};
  std::vector<std::string> names = node_->Left.FieldNames();
  for (std::string& name : node_->Right.FieldNames()) names.push_back(std::move(name));
  return names;
}

namespace {

// A range bound as typed: a plain value, none when empty.
Value RangeBound(std::string_view text) {
  // Only trailing blanks are trimmed, and a bound is always text; CompareToBound converts it when
  // the field is numeric.
  text = TrimTrailingBlanks(text);
  return text.empty() ? Value{} : Value{std::string(text)};
}

}  // namespace

RowFilter CriterionFilter(const FilterCriterion& criterion) {
  if (criterion.ByRange) {
    const Value from = RangeBound(criterion.RangeFrom);
    const Value to = RangeBound(criterion.RangeTo);
    // A range with both bounds empty filters nothing.
    if (IsNull(from) && IsNull(to)) return RowFilter();
    return RowFilter::Between(criterion.Field, from, to, criterion.CaseSensitive);
  }
  // Blank text filters nothing.
  if (TrimBlanks(criterion.Text).empty()) return RowFilter();
  std::vector<RowFilter> alternatives;
  // Example: "A% and %Z or null" gives (Like "A%" and Like "%Z") or IsBlank; "null" is recognised
  // in any letter case.
  for (std::string_view alternative : SplitOnKeyword(criterion.Text, "or")) {
    // Starts as match-all, which the first && replaces with the first term.
    RowFilter all;
    for (std::string_view term : SplitOnKeyword(alternative, "and")) {
      term = TrimBlanks(term);
      all = all && (EqualsNoCase(term, "null")
                        ? RowFilter::IsBlank(criterion.Field)
                        : RowFilter::Like(criterion.Field, std::string(term), criterion.Match,
                                          criterion.CaseSensitive));
    }
    alternatives.push_back(all);
  }
  // SplitOnKeyword always gives at least one part, so alternatives is never empty here.
  RowFilter any = alternatives.front();
  for (std::size_t i = 1; i < alternatives.size(); ++i) any = any || alternatives[i];
  return any;
}

RowFilter CriteriaFilter(const std::vector<FilterCriterion>& criteria) {
  // An empty list of criteria gives the match-all filter.
  RowFilter all;
  for (const FilterCriterion& criterion : criteria) all = all && CriterionFilter(criterion);
  return all;
}

}  // namespace zuriplan::dbf
