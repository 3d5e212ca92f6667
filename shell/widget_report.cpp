#include "shell/widget_report.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/text/atomic_file.h"
#include "platform/text/done.h"
#include "platform/ui/draw_grid.h"
#include "platform/ui/field_widgets.h"
#include "platform/ui/lookup_combo.h"

namespace zuriplan {
namespace {

constexpr int kPollMilliseconds = 40;

QJsonArray Rect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

QJsonArray ScreenRect(const QWidget& widget, const QRect& local) {
  return Rect(QRect(widget.mapToGlobal(local.topLeft()), local.size()));
}

QString PathOf(const QWidget& widget) {
  QString path;
  for (const QObject* part = &widget; part != nullptr; part = part->parent())
    if (!part->objectName().isEmpty())
      path = path.isEmpty() ? part->objectName() : part->objectName() + "/" + path;
  return path;
}

// The visible lines of one direction of a grid: [index, screen start, size].
template <typename Position>
QJsonArray Lines(int count, int visibleSize, int origin, Position position) {
  QJsonArray lines;
  for (int i = 0; i < count; ++i) {
    const auto [start, size] = position(i);
    if (size <= 0 || start + size <= 0 || start >= visibleSize) continue;
    lines.append(QJsonArray{i, origin + start, size});
  }
  return lines;
}

void AddDrawGrid(const DrawGrid& grid, QJsonObject& entry) {
  const QPoint origin = grid.viewport()->mapToGlobal(QPoint(0, 0));
  entry["cols"] = Lines(grid.ColumnCount(), grid.viewport()->width(), origin.x(), [&](int c) {
    const QRect rect = grid.CellRect({c, 1});
    return std::pair{rect.x(), rect.width()};
  });
  entry["rows"] = Lines(grid.RowCount(), grid.viewport()->height(), origin.y(), [&](int r) {
    const QRect rect = grid.CellRect({1, r});
    return std::pair{rect.y(), rect.height()};
  });
  entry["current"] = QJsonArray{grid.Current().Column, grid.Current().Row};
  // Rows and columns scrolled out of view count too: the hours a view has at all.
  entry["rowCount"] = grid.RowCount();
  entry["columnCount"] = grid.ColumnCount();
}

void AddTableView(const QTableView& view, QJsonObject& entry) {
  const QAbstractItemModel* model = view.model();
  if (model == nullptr) return;
  const QPoint origin = view.viewport()->mapToGlobal(QPoint(0, 0));
  const QJsonArray cols =
      Lines(model->columnCount(), view.viewport()->width(), origin.x(), [&](int c) {
        return std::pair{view.columnViewportPosition(c),
                         view.isColumnHidden(c) ? 0 : view.columnWidth(c)};
      });
  const QJsonArray rows =
      Lines(model->rowCount(), view.viewport()->height(), origin.y(), [&](int r) {
        return std::pair{view.rowViewportPosition(r), view.isRowHidden(r) ? 0 : view.rowHeight(r)};
      });
  QJsonArray headings;
  for (const QJsonValue col : cols)
    headings.append(model->headerData(col.toArray()[0].toInt(), Qt::Horizontal).toString());
  QJsonArray texts;
  for (const QJsonValue row : rows) {
    QJsonArray line;
    for (const QJsonValue col : cols)
      line.append(
          model->index(row.toArray()[0].toInt(), col.toArray()[0].toInt()).data().toString());
    texts.append(line);
  }
  entry["cols"] = cols;
  entry["rows"] = rows;
  entry["headings"] = headings;
  entry["texts"] = texts;
  entry["current"] = QJsonArray{view.currentIndex().row(), view.currentIndex().column()};
  QJsonArray rowHeadings;
  for (const QJsonValue row : rows)
    rowHeadings.append(model->headerData(row.toArray()[0].toInt(), Qt::Vertical).toString());
  entry["rowHeadings"] = rowHeadings;
}

// The texts of visible cells that their column is too narrow to show whole.
QJsonArray CutTexts(const QAbstractItemView& view) {
  constexpr int kTextMargins = 6;
  QJsonArray cut;
  const QAbstractItemModel* model = view.model();
  if (model == nullptr) return cut;
  const QModelIndex root = view.rootIndex();
  const QRect visible = view.viewport()->rect();
  for (int row = 0; row < model->rowCount(root); ++row)
    for (int column = 0; column < model->columnCount(root); ++column) {
      const QModelIndex index = model->index(row, column, root);
      const QRect rect = view.visualRect(index);
      if (!rect.intersects(visible)) continue;
      const QString text = index.data().toString();
      const int icon = index.data(Qt::DecorationRole).isValid() ? view.iconSize().width() + 4 : 0;
      if (view.fontMetrics().horizontalAdvance(text) + kTextMargins + icon > rect.width())
        cut.append(text);
    }
  return cut;
}

void AddListItems(const QListWidget& list, QJsonObject& entry) {
  QJsonArray items;
  for (int i = 0; i < list.count(); ++i) items.append(list.item(i)->text());
  entry["items"] = items;
}

void AddTabs(const QTabBar& bar, QJsonObject& entry) {
  QJsonArray tabs;
  for (int i = 0; i < bar.count(); ++i)
    if (bar.isTabVisible(i))
      tabs.append(QJsonObject{{"text", bar.tabText(i)},
                              {"rect", ScreenRect(bar, bar.tabRect(i))},
                              {"enabled", bar.isTabEnabled(i)}});
  entry["tabs"] = tabs;
  entry["currentIndex"] = bar.currentIndex();
}

// What a widget of its kind shows: its text, check state, icon, cells or tabs.
void AddContents(QWidget& widget, QJsonObject& entry) {
  if (auto* field = qobject_cast<FieldEdit*>(&widget))
    entry["field"] = QString::fromStdString(field->Binding().Field());
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    entry["text"] = button->text();
    entry["checked"] = button->isChecked();
    entry["iconNull"] = button->icon().isNull();
    // A theme's icon has a name; letters drawn as a glyph are one fixed-size pixmap; the
    // program's own pictures are drawings with neither.
    entry["iconTheme"] = button->icon().name();
    entry["iconSizes"] = static_cast<int>(button->icon().availableSizes().size());
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
    entry["text"] = edit->text();
  } else if (const auto* lookup = qobject_cast<const LookupCombo*>(&widget)) {
    entry["text"] = lookup->Text();
  } else if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    entry["text"] = label->text();
  } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
    entry["text"] = combo->currentText();
  } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget)) {
    entry["text"] = memo->toPlainText();
  } else if (const auto* bar = qobject_cast<const QTabBar*>(&widget)) {
    AddTabs(*bar, entry);
  } else if (const auto* grid = qobject_cast<const DrawGrid*>(&widget)) {
    AddDrawGrid(*grid, entry);
  } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
    if (const auto* table = qobject_cast<const QTableView*>(view)) AddTableView(*table, entry);
    if (const auto* list = qobject_cast<const QListWidget*>(view)) AddListItems(*list, entry);
    entry["cut"] = CutTexts(*view);
    if (view->model() != nullptr) entry["rowCount"] = view->model()->rowCount(view->rootIndex());
  }
}

// Named widgets, and the unnamed buttons (a navigator's) and field edits under the path of
// their parent.
void AddWidgets(QWidget& widget, QJsonArray& widgets) {
  if (!widget.isVisible()) return;
  if (!widget.objectName().isEmpty() || qobject_cast<QAbstractButton*>(&widget) ||
      qobject_cast<FieldEdit*>(&widget)) {
    QJsonObject entry{{"path", PathOf(widget)},
                      {"name", widget.objectName()},
                      {"class", widget.metaObject()->className()},
                      {"rect", ScreenRect(widget, widget.rect())},
                      {"enabled", widget.isEnabled()},
                      {"focus", widget.hasFocus()},
                      // What a line of its text needs: a box lower than that cuts it.
                      {"fontHeight", widget.fontMetrics().height()}};
    AddContents(widget, entry);
    widgets.append(entry);
  }
  for (QObject* child : widget.children())
    if (auto* childWidget = qobject_cast<QWidget*>(child))
      if (!childWidget->isWindow()) AddWidgets(*childWidget, widgets);
}

// A window or the focus widget, named or not (a grid's cell editor has no name).
QJsonValue Described(QWidget* widget) {
  if (widget == nullptr) return QJsonValue::Null;
  QJsonObject entry{{"path", PathOf(*widget)},
                    {"name", widget->objectName()},
                    {"class", widget->metaObject()->className()},
                    {"rect", ScreenRect(*widget, widget->rect())}};
  AddContents(*widget, entry);
  return entry;
}

// The hourglass: a long piece of work is still running. (A held session shows a cursor of its own.)
bool HourglassShown() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

// A long piece of work that pumps the events is running and asks the user nothing: a report
// now would show its halfway state, on which the reader would act while the work's clicks and
// keys are held back. The report waits for the work to end or to ask.
bool WorkingUnasked() {
  return HourglassShown() && QApplication::activeModalWidget() == nullptr &&
         QApplication::activePopupWidget() == nullptr;
}

}  // namespace

QByteArray WidgetReport() {
  QJsonArray windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    QJsonArray widgets;
    AddWidgets(*window, widgets);
    windows.append(QJsonObject{{"name", window->objectName()},
                               {"class", window->metaObject()->className()},
                               {"title", window->windowTitle()},
                               {"frame", Rect(window->frameGeometry())},
                               {"rect", Rect(window->geometry())},
                               {"maximized", window->isMaximized()},
                               {"modal", window->isModal()},
                               {"widgets", widgets}});
  }
  const QRect available = QApplication::primaryScreen()->availableGeometry();
  return QJsonDocument(QJsonObject{{"application", QApplication::applicationName()},
                                   {"active", Described(QApplication::activeWindow())},
                                   {"modal", Described(QApplication::activeModalWidget())},
                                   {"popup", Described(QApplication::activePopupWidget())},
                                   {"focus", Described(QApplication::focusWidget())},
                                   {"screen", Rect(available)},
                                   {"busy", HourglassShown()},
                                   {"windows", windows}})
      .toJson(QJsonDocument::Compact);
}

void StartWidgetReportWhenAsked(QObject& owner) {
  const QByteArray path = qgetenv("ZURIPLAN_WIDGET_REPORT");
  if (path.isEmpty()) return;
  auto* timer = new QTimer(&owner);
  enum class Catching { No, Soon, Now };
  auto catching = std::make_shared<Catching>(Catching::No);
  const auto asked = [file = QString::fromLocal8Bit(path)] { return !QFileInfo::exists(file); };
  const auto write = [asked, file = std::string(path.constData())] {
    if (!asked() || WorkingUnasked()) return;
    // The report is asked for again on the next tick while the file is missing.
    NothingToStop(WriteFileAtomically(file, WidgetReport().toStdString()));
  };
  // A report shows the windows after every key and click the display has sent so far: a loaded
  // machine may hand them over after the report was asked for. The catching up runs apart from
  // the poll, so that when one of those events opens a modal dialog, the poll, still running in
  // the dialog's loop, writes the report from there.
  QObject::connect(timer, &QTimer::timeout, timer, [timer, catching, asked, write] {
    if (!asked() || *catching == Catching::Soon) return;
    if (*catching == Catching::Now) return write();
    *catching = Catching::Soon;
    QTimer::singleShot(0, timer, [catching, write] {
      *catching = Catching::Now;
      QGuiApplication::sync();
      *catching = Catching::No;
      write();
    });
  });
  timer->start(kPollMilliseconds);
}

}  // namespace zuriplan
