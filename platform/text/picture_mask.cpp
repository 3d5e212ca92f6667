/*
 * Parses a picture mask into a tree of Nodes and matches texts against it without backtracking.
 * Parse first turns the UTF-8 mask into Windows-1252 bytes, and Parser builds the tree by
 * recursive descent. Matcher then carries the set of text positions reachable so far through each
 * node. Accepts asks whether the position after the last character is reachable. AcceptsPrefix
 * asks whether any character match consumed the last character.
 */
#include "platform/text/picture_mask.h"

#include <charconv>
#include <vector>

#include "platform/text/cp1252.h"

namespace zuriplan {

// A parsed mask: a sequence, a choice (optional or not), a repetition or one character class.
struct PictureMask::Node {
  enum class Kind { Sequence, Choice, Repeat, Digit, Letter, Any, Literal };
  Kind kind = Kind::Sequence;
  std::vector<Node> children{};  // Sequence: in order; Choice: alternatives; Repeat: one
  bool optional = false;         // Choice in "[...]"
  // With an optional item, each round may also skip it, which is what turns a fixed count into "up
  // to n".
  int count = -1;                // Repeat: -1 any number
  char literal = 0;
};

namespace {

using Node = PictureMask::Node;

bool IsAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }

class Parser {
 public:
  explicit Parser(std::string_view mask) : mask_(mask) {}

  std::optional<Node> ParseWhole() {
    // A closing sign of "\0" means the top level stops only at the end, so a stray "]", "}" or ","
    // reaches ParseItem and fails.
    std::optional<Node> sequence = ParseSequence('\0');
    if (!sequence || pos_ != mask_.size()) return std::nullopt;
    return sequence;
  }

 private:
  bool AtEnd() const { return pos_ >= mask_.size(); }
  char Peek() const { return mask_[pos_]; }

  // Items up to the end, or up to a "," or the closing sign of the enclosing group.
  std::optional<Node> ParseSequence(char closing) {
    Node sequence;
    while (!AtEnd() && !(closing != '\0' && (Peek() == ',' || Peek() == closing))) {
      std::optional<Node> item = ParseItem();
      if (!item) return std::nullopt;
      sequence.children.push_back(std::move(*item));
    }
    return sequence;
  }

  std::optional<Node> ParseChoice(char closing, bool optional) {
    Node choice{.kind = Node::Kind::Choice, .optional = optional};
    while (true) {
      std::optional<Node> alternative = ParseSequence(closing);
      // Reaching the end inside a group means it was never closed.
      if (!alternative || AtEnd()) return std::nullopt;
      choice.children.push_back(std::move(*alternative));
      // Consumes the "," or the closing sign; only the closing sign ends the choice.
      if (mask_[pos_++] == closing) return choice;
    }
  }

  std::optional<Node> ParseItem() {
    const char c = mask_[pos_++];
    switch (c) {
      case '#':
        return Node{.kind = Node::Kind::Digit};
      case '?':
        return Node{.kind = Node::Kind::Letter};
      case '@':
        return Node{.kind = Node::Kind::Any};
      case '[':
        return ParseChoice(']', true);
      case '{':
        return ParseChoice('}', false);
      case '*':
        return ParseRepeat();
      case ';':
        // A ";" at the very end has no character to quote.
        if (AtEnd()) return std::nullopt;
        return Node{.kind = Node::Kind::Literal, .literal = mask_[pos_++]};
      case ']':
      case '}':
      case ',':
        return std::nullopt;
      default:
        return Node{.kind = Node::Kind::Literal, .literal = c};
    }
  }

  std::optional<Node> ParseRepeat() {
    int count = -1;
    const std::size_t digits = pos_;
    while (!AtEnd() && IsAsciiDigit(static_cast<unsigned char>(Peek()))) ++pos_;
    if (pos_ > digits) {
      const auto [end, error] = std::from_chars(mask_.data() + digits, mask_.data() + pos_, count);
      // from_chars reports an error when the count overflows int, and the mask then fails to
      // parse.
      if (error != std::errc{} || end != mask_.data() + pos_) return std::nullopt;
    }
    // A count with nothing after it, such as "*3" at the end, does not parse.
    if (AtEnd()) return std::nullopt;
    std::optional<Node> item = ParseItem();
    if (!item) return std::nullopt;
    Node repeat{.kind = Node::Kind::Repeat, .count = count};
    repeat.children.push_back(std::move(*item));
    return repeat;
  }

  std::string_view mask_;
  std::size_t pos_ = 0;
};

bool IsLetter(unsigned char c) {
  // ASCII letters and the letters of Windows-1252's upper half (accents, "ñ").
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0x8A || c == 0x8C || c == 0x8E ||
         c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// The positions in text where matching a node may end, given where it may start. Sets the
// reachedEnd flag whenever a character match takes the text's last character: the text is then
// the start of some fitting text, as every item can take some character.
class Matcher {
 public:
  explicit Matcher(std::string_view text) : text_(text) {}

  using Positions = std::vector<bool>;  // indexed 0..size

  Positions Start() const {
    Positions start(text_.size() + 1, false);
    start[0] = true;
    // Empty text counts as reaching its end, so AcceptsPrefix holds for "".
    if (text_.empty()) reachedEnd_ = true;
    return start;
  }

  Positions Advance(const Node& node, const Positions& from) {
    switch (node.kind) {
      case Node::Kind::Sequence: {
        Positions at = from;
        for (const Node& child : node.children) at = Advance(child, at);
        return at;
      }
      case Node::Kind::Choice: {
        // An optional choice keeps the incoming positions, which is what lets it be skipped.
        Positions out = node.optional ? from : Positions(from.size(), false);
        for (const Node& alternative : node.children) Unite(out, Advance(alternative, from));
        return out;
      }
      case Node::Kind::Repeat:
        return AdvanceRepeat(node, from);
      default:
        return AdvanceCharacter(node, from);
    }
  }

  bool ReachedEnd() const { return reachedEnd_; }

 private:
  static bool Any(const Positions& positions) {
    for (bool p : positions)
      if (p) return true;
    return false;
  }
  static void Unite(Positions& into, const Positions& more) {
    for (std::size_t i = 0; i < into.size(); ++i) into[i] = into[i] || more[i];
  }

  Positions AdvanceRepeat(const Node& node, const Positions& from) {
    const Node& item = node.children.front();
    if (node.count >= 0) {
      Positions at = from;
      // Stops early once no position is left, since further rounds could reach nothing.
      for (int i = 0; i < node.count && Any(at); ++i) at = Advance(item, at);
      return at;
    }
    // Any number of times: every position reachable by repeating, until nothing new comes.
    Positions reached = from;
    Positions frontier = from;
    // Ends because each round keeps only positions not reached before, so there are at most size+1
    // rounds. For example, "*#" on "12" reaches 0, then 1, then 2.
    while (Any(frontier)) {
      const Positions next = Advance(item, frontier);
      frontier.assign(from.size(), false);
      for (std::size_t i = 0; i < next.size(); ++i)
        if (next[i] && !reached[i]) reached[i] = frontier[i] = true;
    }
    return reached;
  }

  Positions AdvanceCharacter(const Node& node, const Positions& from) {
    Positions out(from.size(), false);
    // The loop stops before the last position, because no character lies past the end.
    for (std::size_t i = 0; i < text_.size(); ++i) {
      if (!from[i] || !Fits(node, static_cast<unsigned char>(text_[i]))) continue;
      out[i + 1] = true;
      if (i + 1 == text_.size()) reachedEnd_ = true;
    }
    return out;
  }

  static bool Fits(const Node& node, unsigned char c) {
    switch (node.kind) {
      case Node::Kind::Digit:
        return IsAsciiDigit(c);
      case Node::Kind::Letter:
        return IsLetter(c);
      case Node::Kind::Any:
        return true;
      default:
        return c == static_cast<unsigned char>(node.literal);
    }
  }

  std::string_view text_;
  // Mutable so that the const Start can set it for empty text.
  mutable bool reachedEnd_ = false;
};

}  // namespace

std::optional<PictureMask> PictureMask::Parse(std::string_view utf8Mask) {
  const std::string mask = Utf8ToCp1252(utf8Mask);
  std::optional<Node> root = Parser(mask).ParseWhole();
  if (!root) return std::nullopt;
  return PictureMask(std::make_shared<const Node>(std::move(*root)));
}

bool PictureMask::Accepts(std::string_view text) const {
  Matcher matcher(text);
  // back() is the position just after the last character, so the whole text must be consumed.
  return matcher.Advance(*root_, matcher.Start()).back();
}

bool PictureMask::AcceptsPrefix(std::string_view text) const {
  Matcher matcher(text);
  // Only the flag matters here; the returned positions are discarded.
  matcher.Advance(*root_, matcher.Start());
  return matcher.ReachedEnd();
}

}  // namespace zuriplan
