# The forms' library parses Qt's widget headers in each of its hundred sources: precompiled
# once, they take a third off its compile time. Every tree uses them, so that the program a user
# builds compiles exactly as the tree the tests run in. The test programs gain nothing measurable
# (their time goes into code generation), so they parse as usual.
function(zuriplan_precompile_qt_headers target)
  target_precompile_headers(${target} PRIVATE
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QHBoxLayout>
    <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QMouseEvent>
    <QPainter> <QPlainTextEdit> <QPushButton> <QSpinBox> <QString> <QTabWidget> <QTableWidget>
    <QTimer> <QToolButton> <QVBoxLayout> <QWidget>
    <algorithm> <functional> <map> <memory> <optional> <string> <vector>)
endfunction()
