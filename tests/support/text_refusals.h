// The refusals of the application's text-input guard while it lives: the box refused and the
// message told (empty for the beep alone).
#pragma once

#include <QApplication>
#include <QString>
#include <vector>

#include "platform/ui/text_input_guard.h"

namespace zuriplan::testing {

class TextRefusals {
 public:
  struct Refusal {
    QWidget* Box;
    QString Message;
  };

  TextRefusals() {
    connection_ =
        QObject::connect(TextInputGuard::Of(*QApplication::instance()), &TextInputGuard::Refused,
                         [this](QWidget* box, const QString& message) {
                           Seen.push_back({box, message});
                         });
  }
  ~TextRefusals() { QObject::disconnect(connection_); }
  TextRefusals(const TextRefusals&) = delete;
  TextRefusals& operator=(const TextRefusals&) = delete;

  std::vector<Refusal> Seen;

 private:
  QMetaObject::Connection connection_;
};

}  // namespace zuriplan::testing
