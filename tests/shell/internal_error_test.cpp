// An exception that escapes a command: the user reads Spanish, the exception's own English words
// wait behind the details button for a bug report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "shell/zuriplan_application.h"

namespace zuriplan::testing {
namespace {

TEST(InternalErrorTest, TheUserIsToldInSpanishAndTheExceptionsWordsAreOnlyTheDetails) {
  QString text;
  QString details;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    details = box->detailedText();
    box->accept();
  });
  ShowInternalError(R"(dBase table "asig.dbf" has no field "COLORFONDO")");
  EXPECT_EQ(text, QString::fromUtf8("Error interno: la orden no se ha completado."));
  EXPECT_EQ(details, QStringLiteral(R"(dBase table "asig.dbf" has no field "COLORFONDO")"));
}

}  // namespace
}  // namespace zuriplan::testing
