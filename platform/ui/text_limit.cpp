/*
 * Keeps a box's text limit as dynamic Qt properties on the widget, so code holding only the
 * QWidget can recover it. DeclareTextLimit writes them and applies the limit at once: a
 * TypedTextLimit validator on a line edit or an editable combo box's line edit, LimitMemo on a
 * memo. DeclaredTextLimit falls back from a line edit to the combo box it belongs to.
 */
#include "platform/ui/text_limit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVariant>

#include "platform/ui/memo_capacity.h"
#include "platform/ui/typed_text_limit.h"

namespace zuriplan {
namespace {

// The declaration travels with the box as properties, so that the guard finds it on any box.
constexpr const char* kCapacity = "zuriplanTextCapacity";
constexpr const char* kNumber = "zuriplanTextNumber";
constexpr const char* kDecimals = "zuriplanTextDecimals";
constexpr const char* kField = "zuriplanTextField";

std::optional<TextLimit> OwnLimit(const QWidget& box) {
  const QVariant capacity = box.property(kCapacity);
  // The capacity alone marks a declaration; StoredSize is never stored, so a recovered limit
  // always has it empty.
  if (!capacity.isValid()) return std::nullopt;
  return TextLimit{capacity.toInt(),
                   box.property(kNumber).toBool(),
                   box.property(kDecimals).toBool(),
                   box.property(kField).toString().toStdString(),
                   {}};
}

}  // namespace

void DeclareTextLimit(QWidget& box, const TextLimit& limit) {
  box.setProperty(kCapacity, limit.Capacity);
  box.setProperty(kNumber, limit.Number);
  box.setProperty(kDecimals, limit.Decimals);
  box.setProperty(kField, QString::fromStdString(limit.Field));
  QLineEdit* edit = qobject_cast<QLineEdit*>(&box);
  // The combo box keeps the properties, while the validator goes on its line edit, which Qt gives
  // as null for a combo box that is not editable.
  if (auto* combo = qobject_cast<QComboBox*>(&box)) edit = combo->lineEdit();
  if (edit != nullptr) TypedTextLimit::Apply(*edit, limit);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(&box)) LimitMemo(*memo, limit);
}

std::optional<TextLimit> DeclaredTextLimit(const QWidget& box) {
  if (std::optional<TextLimit> own = OwnLimit(box)) return own;
  if (const auto* combo = qobject_cast<const QComboBox*>(box.parentWidget());
      combo != nullptr && combo->lineEdit() == &box)
    return OwnLimit(*combo);
  return std::nullopt;
}

}  // namespace zuriplan
