// Another program holding a text on the X clipboard, as a spreadsheet does after its cell is
// copied: the scenarios paste from it. It says "ready" once it holds the text (its one
// argument, UTF-8), and holds it until it is ended.
#include <QClipboard>
#include <QGuiApplication>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: clipboard_owner TEXT\n";
    return 2;
  }
  QGuiApplication application(argc, argv);
  QGuiApplication::clipboard()->setText(QString::fromUtf8(argv[1]));
  std::cout << "ready" << std::endl;
  return QGuiApplication::exec();
}
