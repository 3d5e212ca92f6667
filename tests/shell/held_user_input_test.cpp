// What the user types and clicks while long work pumps the window's events: queued as the window
// system queues it, it waits for the work to end and is then delivered, neither run inside the
// work nor dropped. The work is the main window's own: a reorganisation, and a print after its
// dialog's OK.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <memory>
#include <utility>

#include "platform/report/qt_text_measure.h"
#include "platform/ui/qt_host.h"
#include "printing/selec_imprimir_form.h"
#include "printing/timetable_print_commands.h"
#include "tests/solution/solution_frame_fixture.h"

namespace zuriplan::testing {
namespace {

// A scripted host whose pumping is the window's own Qt pump, with the test's look before and
// after each pump.
class QtPumpingHost : public ScriptedHost {
 public:
  void PumpEvents() override {
    ScriptedHost::PumpEvents();
    if (BeforePump) BeforePump();
    pump_.PumpEvents();
    if (AfterPump) AfterPump();
  }
  std::function<void()> BeforePump;
  std::function<void()> AfterPump;

 private:
  QtHost pump_{nullptr, nullptr};
};

// A window beside the work with a box and a button, which takes a key and a click queued through
// the window system: QTest would deliver them at once, never meeting the pump.
class UserWindow {
 public:
  UserWindow() {
    auto* layout = new QVBoxLayout(&window_);
    layout->addWidget(Box);
    layout->addWidget(Button);
    QObject::connect(Button, &QPushButton::clicked, [this] { ++Clicks; });
    window_.show();
    window_.activateWindow();
    Box->setFocus();
    QApplication::processEvents();
  }

  void QueueKeyAndClick() {
    QWindow* window = window_.windowHandle();
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, Qt::Key_X, Qt::NoModifier,
                                           "x");
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier,
                                           "x");
    const QPointF at = Button->mapTo(&window_, Button->rect().center());
    const QPointF global = window->mapToGlobal(at.toPoint());
    QWindowSystemInterface::handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton,
                                             QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton,
                                             QEvent::MouseButtonRelease);
  }

  bool Reached() const { return !Box->text().isEmpty() || Clicks > 0; }

  QLineEdit* Box = new QLineEdit;
  QPushButton* Button = new QPushButton("Pulsar");
  int Clicks = 0;

 private:
  QWidget window_;
};

// The print commands over the window's own data, with the dialogs answered by the test and the
// preview only noted: a real preview would take the user's input in its own loop.
class PrintingServices : public ProgramServices {
 public:
  using ProgramServices::ProgramServices;
  PrintCommands* Printing() override { return Commands.get(); }
  std::unique_ptr<PrintCommands> Commands;
};

class NotingPreview : public ReportPreview {
 public:
  bool Preview(Report&) override {
    ++Previews;
    if (Previewed) Previewed();
    return true;
  }
  std::function<void()> Previewed;
  int Previews = 0;
};

class HeldUserInputTest : public SolutionFrameTest {
 protected:
  ScriptedHost& UserHost() override { return pumpingHost; }
  std::unique_ptr<ProgramServices> MakeServices(TDataMod& data) override {
    auto made = std::make_unique<PrintingServices>(data);
    printingServices = made.get();
    return made;
  }

  // Counts the pumps from now on and notes whether the user's input ran at any of them.
  void NoteInputAtEachPump() {
    pumpingHost.Pumps = 0;
    pumpingHost.AfterPump = [this] { ranInsideWork = ranInsideWork || user.Reached(); };
  }

  void ExpectDeliveredOnlyAfterTheWork() {
    EXPECT_GT(pumpingHost.Pumps, 0) << "the work pumped";
    EXPECT_FALSE(ranInsideWork) << "the key or the click ran inside the work";
    // The window system wakes Qt's loop with each event it queues, and the pump that held them
    // used up that wake: the test wakes the loop as the user's next event would.
    QAbstractEventDispatcher::instance()->wakeUp();
    QApplication::processEvents();
    EXPECT_EQ(user.Box->text(), "x") << "the key was dropped";
    EXPECT_EQ(user.Clicks, 1) << "the click was dropped";
  }

  QtPumpingHost pumpingHost;
  PrintingServices* printingServices = nullptr;
  UserWindow user;
  bool ranInsideWork = false;
};

TEST_F(HeldUserInputTest, AKeyAndAClickDuringAReorganisationWaitForItsEnd) {
  bool queued = false;
  pumpingHost.BeforePump = [&] {
    if (!std::exchange(queued, true)) user.QueueKeyAndClick();
  };
  NoteInputAtEachPump();

  form->findChild<QAction*>("MReorganizarSistema")->trigger();
  ranInsideWork = ranInsideWork || user.Reached();

  ExpectDeliveredOnlyAfterTheWork();
}

TEST_F(HeldUserInputTest, AKeyAndAClickJustAfterThePrintDialogsOkWaitForThePrintsEnd) {
  NotingPreview preview;
  preview.Previewed = [this] { ranInsideWork = ranInsideWork || user.Reached(); };
  QtTextMeasure measure;
  printingServices->Commands = std::make_unique<TimetablePrintCommands>(PrintCommandsContext{
      form.get(), form->Model(), form->ProgramSettings(), form->Texts(), *dataMod, pumpingHost,
      [this](QDialog& dialog) {
        static_cast<TFormSelecImprimir&>(dialog).BOK->click();
        user.QueueKeyAndClick();
        return dialog.result();
      },
      [](QDialog&) {}, preview, measure});
  NoteInputAtEachPump();
  form->SolutionFrameActivated(0);
  Show(Frame(0), Frame(0).findChild<QWidget*>("TabGrupos"));

  form->FilePrint();

  EXPECT_EQ(preview.Previews, 1);
  ExpectDeliveredOnlyAfterTheWork();
}

}  // namespace
}  // namespace zuriplan::testing
