// A PDF read back as a reader of its pages sees it: the lines of words on each page, as pdftotext
// places them, with the lowest edge of each line, in points.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "tests/report/report_test_support.h"

namespace zuriplan::testing {

struct PdfLine {
  int Page = 0;  // from 0
  double Bottom = 0;
  std::vector<std::string> Words;  // left to right
};

// The words that share a top edge make a line; the lines in reading order, page by page.
inline std::vector<PdfLine> PdfLines(const std::filesystem::path& pdf) {
  struct Word {
    int Page;
    double Top, Left, Bottom;
    std::string Text;
  };
  // Whatever the locale, the reader's numbers have a decimal point.
  const auto number = [](const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  };
  std::vector<Word> words;
  for (const std::vector<std::string>& word : ReadBack("pdf-word-boxes", pdf))
    if (word.size() == 6)
      words.push_back({static_cast<int>(number(word[0])), number(word[2]), number(word[1]),
                       number(word[4]), word[5]});
  std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
    return std::tie(a.Page, a.Top, a.Left) < std::tie(b.Page, b.Top, b.Left);
  });
  std::vector<PdfLine> lines;
  double top = -1;
  for (const Word& word : words) {
    if (lines.empty() || lines.back().Page != word.Page || word.Top - top > 1) {
      lines.push_back({word.Page, word.Bottom, {}});
      top = word.Top;
    }
    lines.back().Bottom = std::max(lines.back().Bottom, word.Bottom);
    lines.back().Words.push_back(word.Text);
  }
  return lines;
}

inline std::string Joined(const std::vector<std::string>& words, std::size_t count = SIZE_MAX) {
  std::string text;
  for (std::size_t i = 0; i < std::min(count, words.size()); ++i)
    text += (i > 0 ? " " : "") + words[i];
  return text;
}

}  // namespace zuriplan::testing
