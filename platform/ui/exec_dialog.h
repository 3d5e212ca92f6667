// Modal dialogs that widgets open are shown through a function they are given (the shell's
// ExecDialog in the program, a scripted answer in tests), so that no test waits on one.
#pragma once

#include <functional>

class QDialog;

namespace zuriplan {

using ExecDialogFunction = std::function<int(QDialog& dialog)>;

}  // namespace zuriplan
