// A form's component: a widget made inside its parent and named like the component, so that
// translation and tests find it by name.
#pragma once

#include <QWidget>
#include <utility>

namespace zuriplan {

// Widget(args..., parent) with objectName name.
template <class Widget, class... Args>
Widget* NamedComponent(QWidget* parent, const char* name, Args&&... args) {
  auto* component = new Widget(std::forward<Args>(args)..., parent);
  component->setObjectName(name);
  return component;
}

// A component the form makes as it runs, named for the code that finds it: it has no caption of
// the form's own, so translation leaves it alone and the language file does not list it.
inline void MarkMadeAtRunTime(QObject& component) { component.setProperty("MadeAtRunTime", true); }
inline bool MadeAtRunTime(const QObject& component) {
  return component.property("MadeAtRunTime").toBool();
}

}  // namespace zuriplan
