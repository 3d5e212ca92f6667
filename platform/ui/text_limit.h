// What a text box may hold, declared once by whoever makes the box: the width of the field it
// stores into (a box that stores nothing takes the width of what it is compared with), and
// whether that field holds a number. The application's text-input guard (text_input_guard.h)
// holds every box to it; a box without a declaration still refuses what no stored text keeps,
// but has no width, which the census of the program's forms reports.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

class QString;
class QWidget;

namespace zuriplan {

struct TextLimit {
  int Capacity = 0;  // bytes; 0: no limit
  bool Number = false;
  bool Decimals = false;  // a number may hold a decimal point
  std::string Field{};    // UTF-8, named in a refusal's message
  // A memo's text as its field keeps it, in bytes (line breaks as stored); by default its
  // Windows-1252 length.
  std::function<std::size_t(const QString& text)> StoredSize{};
};

// Declares the limit of a line edit, an editable combo box or a memo, and holds the box to it
// at once. A combo box made editable later keeps its declaration.
void DeclareTextLimit(QWidget& box, const TextLimit& limit);

// The limit declared for box, or for the combo box a line edit belongs to; nothing when none
// was.
std::optional<TextLimit> DeclaredTextLimit(const QWidget& box);

}  // namespace zuriplan
