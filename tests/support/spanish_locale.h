// The process locale as Qt sets it from a Spanish environment (a decimal comma), restored at the
// end of the scope.
#pragma once

#include <clocale>
#include <string>

namespace zuriplan::testing {

class SpanishLocale {
 public:
  SpanishLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
    set_ = std::setlocale(LC_ALL, "es_ES.UTF-8") != nullptr;
  }
  ~SpanishLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  SpanishLocale(const SpanishLocale&) = delete;
  SpanishLocale& operator=(const SpanishLocale&) = delete;
  bool Set() const { return set_; }

 private:
  std::string previous_;
  bool set_ = false;
};

}  // namespace zuriplan::testing
