// Widgets that hold the keyboard only when the user put it there: the focus Qt moves into them by
// itself goes on to the home widget once the command is done; a click, Tab, Backtab, and their
// window activated again after the user's choice keep it there.
#include "platform/ui/user_placed_focus.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace zuriplan::testing {
namespace {

// A size box first in the window's tab chain, as the tool bar's font boxes are, the list the keys
// belong to, an edit a command frees, and a button whose command disables it for a moment (as
// the information panel's "Editar" does).
struct Window {
  Window() {
    auto* layout = new QVBoxLayout(&Top);
    Box = new QComboBox(&Top);
    Box->setEditable(true);
    Box->addItems({"8", "9", "10"});
    Box->setCurrentIndex(1);
    Home = new QListWidget(&Top);
    Home->addItems({"a", "b", "c"});
    Home->setCurrentRow(0);
    Freed = new QLineEdit(&Top);
    Button = new QPushButton("Editar", &Top);
    for (QWidget* widget : {static_cast<QWidget*>(Box), static_cast<QWidget*>(Home),
                            static_cast<QWidget*>(Freed), static_cast<QWidget*>(Button)})
      layout->addWidget(widget);
    QObject::connect(Button, &QPushButton::clicked, [this] {
      Button->setEnabled(false);
      Button->setEnabled(true);
    });
    TakeFocusOnlyFromTheUser({Box}, [this] { return Home; });
    Home->setFocus();
    Top.show();
    Activate(Top);
  }
  static void Activate(QWidget& window) {
    window.activateWindow();
    for (int wait = 0; wait < 100 && QApplication::activeWindow() != &window; ++wait)
      QTest::qWait(10);
    ASSERT_EQ(QApplication::activeWindow(), &window);
  }
  // A dialog of the window, active while during does its part, then closed.
  void WhileADialogIsActive(const std::function<void()>& during) {
    QDialog dialog(&Top);
    dialog.show();
    Activate(dialog);
    during();
    dialog.close();
    Activate(Top);
  }

  QWidget Top;
  QComboBox* Box;
  QListWidget* Home;
  QLineEdit* Freed;
  QPushButton* Button;
};

struct Arrival {
  const char* Name;
  std::function<void(Window&)> Move;
  bool ByTheUser;
};

const Arrival kArrivals[] = {
    {"a click on a button that disables itself for its command",
     [](Window& w) {
       w.Home->setFocus();
       QTest::mouseClick(w.Button, Qt::LeftButton);
     },
     false},
    {"the focused edit freed while a dialog is active",
     [](Window& w) {
       w.Freed->setFocus();
       w.WhileADialogIsActive([&w] { delete w.Freed; });
     },
     false},
    {"a click on the box", [](Window& w) { QTest::mouseClick(w.Box, Qt::LeftButton); }, true},
    {"Backtab from the list", [](Window& w) { QTest::keyClick(w.Home, Qt::Key_Backtab); }, true},
    {"a dialog closed after a click on the box",
     [](Window& w) {
       QTest::mouseClick(w.Box, Qt::LeftButton);
       w.WhileADialogIsActive([] {});
     },
     true},
};

TEST(UserPlacedFocusTest, OnlyTheUserPutsTheKeysIntoTheBox) {
  for (const Arrival& arrival : kArrivals) {
    SCOPED_TRACE(arrival.Name);
    Window window;
    arrival.Move(window);
    QWidget* expected = arrival.ByTheUser ? static_cast<QWidget*>(window.Box) : window.Home;
    for (int wait = 0; wait < 100 && QApplication::focusWidget() != expected; ++wait)
      QTest::qWait(10);
    EXPECT_EQ(QApplication::focusWidget(), expected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(window.Box->currentText(), arrival.ByTheUser ? "10" : "9");
  }
}

}  // namespace
}  // namespace zuriplan::testing
