/*
 * Translates a form's captions from a language file, and lists the texts a language file would
 * hold for the form. Both functions walk the same tree with ForEachCaption. It skips docked forms,
 * unnamed objects and objects made at run time. For each remaining object it asks CaptionOf for a
 * getter and setter pair. Keys and section names are converted to Windows-1252 to match the file.
 * Values are converted back to UTF-8, with "\n" escapes turned into line breaks and back again.
 */
#include "shell/translation.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/text/cp1252.h"
#include "platform/text/ini_file.h"
#include "platform/ui/named_component.h"
#include "shell/translation_section.h"

namespace zuriplan {
namespace {

// Where a component of a translated kind keeps its caption.
struct CaptionSlot {
  // The getter and setter pair lets reading (TranslatableTexts) and writing (TranslateForm) share
  // one walk.
  std::function<QString()> Get;
  std::function<void(const QString&)> Set;
};

template <class Widget>
CaptionSlot TextSlot(Widget* widget) {
  return {[widget] { return widget->text(); },
          [widget](const QString& text) { widget->setText(text); }};
}

template <class Widget>
CaptionSlot TitleSlot(Widget* widget) {
  return {[widget] { return widget->title(); },
          [widget](const QString& text) { widget->setTitle(text); }};
}

std::optional<CaptionSlot> TabSlot(QWidget* page) {
  // A tab page's parent is the QTabWidget's inner stacked widget, whose parent is the QTabWidget.
  // Any other parentage means the widget is not a tab page.
  QWidget* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
  auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
  if (tabs == nullptr || tabs->indexOf(page) < 0) return std::nullopt;
  return CaptionSlot{
      [tabs, page] { return tabs->tabText(tabs->indexOf(page)); },
      [tabs, page](const QString& text) { tabs->setTabText(tabs->indexOf(page), text); }};
}

std::optional<CaptionSlot> CaptionOf(QObject& component) {
  if (auto* label = qobject_cast<QLabel*>(&component)) {
    // A label showing a picture or a movie has no caption to replace.
    if (!label->pixmap().isNull() || label->movie() != nullptr) return std::nullopt;  // an image
    return TextSlot(label);
  }
  if (auto* button = qobject_cast<QPushButton*>(&component)) return TextSlot(button);
  if (auto* check = qobject_cast<QCheckBox*>(&component)) return TextSlot(check);
  if (auto* group = qobject_cast<QGroupBox*>(&component)) {
    // Only a group box that directly owns a QButtonGroup, that is a radio group, has its title
    // translated.
    if (group->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
      return std::nullopt;
    return TitleSlot(group);
  }
  if (auto* menu = qobject_cast<QMenu*>(&component)) return TitleSlot(menu);
  if (auto* action = qobject_cast<QAction*>(&component)) return TextSlot(action);
  // This test comes last because labels, buttons, check boxes and group boxes are all QWidgets
  // too.
  if (auto* page = qobject_cast<QWidget*>(&component)) return TabSlot(page);
  return std::nullopt;
}

// Qt names the parts it builds inside its own widgets so; they are nobody's components.
bool IsQtInternalName(const QString& name) {
  return name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1String("_q_"));
}

// Calls visit for every named component of a translated kind inside parent, in creation order,
// without entering a form docked inside.
void ForEachCaption(QObject& parent,
                    const std::function<void(QObject&, const CaptionSlot&)>& visit) {
  for (QObject* child : parent.children()) {
    const QString name = child->objectName();
    // A docked form is skipped together with its whole subtree, because continue also skips the
    // recursion below.
    if (child->isWidgetType() && IsFormInstanceName(name.toStdString())) continue;
    // Unnamed, Qt-internal and run-time objects are not translated, but their children are still
    // visited.
    if (!name.isEmpty() && !IsQtInternalName(name) && !MadeAtRunTime(*child)) {
      if (const std::optional<CaptionSlot> slot = CaptionOf(*child)) visit(*child, *slot);
    }
    ForEachCaption(*child, visit);
  }
}

// The language file's keys are Windows-1252, so object names are converted before lookup.
std::string FileKey(const QString& name) { return Utf8ToCp1252(name.toStdString()); }

// A caption of several lines is one line of the file, its breaks written as backslash-n, as in
// the message texts.
const QString kFileBreak = QStringLiteral("\\n");
// For example, the file text "Línea 1\nLínea 2", with a literal backslash and n, becomes two lines
// in the caption.
QString FromFileLine(QString text) { return text.replace(kFileBreak, QStringLiteral("\n")); }
QString ToFileLine(QString text) { return text.replace(QStringLiteral("\n"), kFileBreak); }

}  // namespace

void TranslateForm(QWidget& form, const std::filesystem::path& languageFilePath) {
  const IniFile file = IniFile::Load(languageFilePath);
  // The section is found from the form's instance name and is also converted to Windows-1252.
  const std::string section = Utf8ToCp1252(TranslationSection(form.objectName().toStdString()));
  const auto translated = [&](const QString& name) -> std::optional<QString> {
    const std::optional<std::string> value = file.Read(section, FileKey(name));
    if (!value) return std::nullopt;
    return FromFileLine(QString::fromStdString(Cp1252ToUtf8(*value)));
  };

  // The form's own title sits in the same section, under the form's objectName.
  if (const std::optional<QString> caption = translated(form.objectName()))
    form.setWindowTitle(*caption);
  ForEachCaption(form, [&](QObject& component, const CaptionSlot& slot) {
    if (const std::optional<QString> text = translated(component.objectName())) slot.Set(*text);
  });
}

std::vector<SectionLine> TranslatableTexts(QWidget& form) {
  std::vector<SectionLine> texts{
      {form.objectName().toStdString(), form.windowTitle().toStdString()}};
  ForEachCaption(form, [&](QObject& component, const CaptionSlot& slot) {
    texts.push_back({component.objectName().toStdString(), ToFileLine(slot.Get()).toStdString()});
  });
  return texts;
}

}  // namespace zuriplan
