// The file chooser as the user sees it, for the tests that show one.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QTreeView>

namespace zuriplan::testing {

// Waits until the chooser lists at least rows files and folders (five seconds at most), then
// paints every row with its columns; gives how many it lists.
inline int ListAndPaintChooser(QFileDialog& chooser, int rows) {
  auto* files = chooser.findChild<QTreeView*>("treeView");
  EXPECT_NE(files, nullptr);
  if (files == nullptr) return 0;
  const QDeadlineTimer deadline(5000);
  while (files->model()->rowCount(files->rootIndex()) < rows && !deadline.hasExpired())
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  for (int i = 0; i < 20; ++i) QApplication::processEvents();  // sizes follow the rows
  chooser.grab();
  return files->model()->rowCount(files->rootIndex());
}

}  // namespace zuriplan::testing
