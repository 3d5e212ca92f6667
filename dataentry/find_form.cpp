/*
 * Builds and runs the modeless find-and-replace window. Each command asks the FindFormContext anew
 * for the table and field, so the window follows whichever grid column is current. FieldLimit
 * turns that field's width into the limit of both boxes, ReplacementFits checks the replacement
 * against it before any write, and WriteReplacement stores it. Searches go through FindNext and
 * MatchingRowsAhead with the options the window shows.
 */
#include "dataentry/find_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/messages.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table.h"
#include "platform/host/host.h"
#include "platform/text/cp1252.h"
#include "platform/text/done.h"
#include "platform/ui/dialog_focus_return.h"
#include "platform/ui/field_text.h"
#include "platform/ui/named_component.h"
#include "platform/ui/text_input_guard.h"

namespace zuriplan {
namespace {

// Until a field is known, the boxes take what the widest character field holds.
TextLimit AnyField() { return {.Capacity = 254, .Field = "Buscar"}; }

}  // namespace

TFormBuscar::TFormBuscar(FindFormContext context, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      context_(std::move(context)) {
  setObjectName("FormBuscar");
  setWindowTitle(QStringLiteral("Buscar"));
  setModal(false);
  BuildComponents();
  ReturnFocusOnClose(*this);
}

void TFormBuscar::BuildComponents() {
  auto* layout = new QVBoxLayout(this);
  auto* texts = new QGridLayout;
  LBuscar = NamedComponent<QLabel>(this, "LBuscar", QStringLiteral("Buscar:"));
  TextoBuscar = NamedComponent<QLineEdit>(this, "TextoBuscar");
  LBuscar->setBuddy(TextoBuscar);
  LReemplazar = NamedComponent<QLabel>(this, "LReemplazar", QStringLiteral("Reemplazar:"));
  TextoReemplazar = NamedComponent<QLineEdit>(this, "TextoReemplazar");
  LReemplazar->setBuddy(TextoReemplazar);
  // Both boxes start at AnyField's 254 and keep it until FollowField learns a real field's width;
  // a field that cannot be read later leaves the last limit in place.
  for (QLineEdit* box : {TextoBuscar, TextoReemplazar}) DeclareTextLimit(*box, AnyField());
  texts->addWidget(LBuscar, 0, 0);
  texts->addWidget(TextoBuscar, 0, 1);
  texts->addWidget(LReemplazar, 1, 0);
  texts->addWidget(TextoReemplazar, 1, 1);
  layout->addLayout(texts);

  auto* options = new QHBoxLayout;
  auto* direction = new QGroupBox(QStringLiteral("Dirección"), this);
  direction->setObjectName("RBDireccion");
  auto* items = new QButtonGroup(direction);
  auto* itemsLayout = new QGridLayout(direction);
  forward_ = new QRadioButton(QStringLiteral("Adelante"), direction);
  backward_ = new QRadioButton(QStringLiteral("Atrás"), direction);
  forward_->setObjectName("RBAdelante");
  backward_->setObjectName("RBAtras");
  items->addButton(forward_, 0);
  items->addButton(backward_, 1);
  forward_->setChecked(true);
  // The two pictures of the directions; they do nothing.
  const Qt::ArrowType arrows[] = {Qt::DownArrow, Qt::UpArrow};
  QRadioButton* itemButtons[] = {forward_, backward_};
  for (int row = 0; row < 2; ++row) {
    auto* picture = new QToolButton(direction);
    picture->setArrowType(arrows[row]);
    picture->setAutoRaise(true);
    picture->setFocusPolicy(Qt::NoFocus);
    itemsLayout->addWidget(picture, row, 0);
    itemsLayout->addWidget(itemButtons[row], row, 1);
  }
  options->addWidget(direction);
  auto* checks = new QVBoxLayout;
  CBPalabraCompleta =
      NamedComponent<QCheckBox>(this, "CBPalabraCompleta", QStringLiteral("Palabra completa"));
  CBMayoMin =
      NamedComponent<QCheckBox>(this, "CBMayoMin", QStringLiteral("Mayúsculas o minúsculas"));
  // These defaults are set once; closing only hides the window, so the user's changes last until
  // the next search.
  CBMayoMin->setChecked(true);
  checks->addWidget(CBPalabraCompleta);
  checks->addWidget(CBMayoMin);
  checks->addStretch();
  options->addLayout(checks);
  layout->addLayout(options);

  auto* buttons = new QHBoxLayout;
  BBusca = NamedComponent<QPushButton>(this, "BBusca", QStringLiteral("&Buscar"));
  BBusca->setDefault(true);
  BReemplazar = NamedComponent<QPushButton>(this, "BReemplazar", QStringLiteral("&Reemplazar"));
  BReemplazaTodo =
      NamedComponent<QPushButton>(this, "BReemplazaTodo", QStringLiteral("Reemplazar &todo"));
  for (QPushButton* button : {BBusca, BReemplazar, BReemplazaTodo}) buttons->addWidget(button);
  layout->addLayout(buttons);
  connect(BBusca, &QPushButton::clicked, this, [this] { BBuscaClick(); });
  connect(BReemplazar, &QPushButton::clicked, this, [this] { BReemplazarClick(); });
  connect(BReemplazaTodo, &QPushButton::clicked, this, [this] { ReemplazaTodo0Click(); });
}

void TFormBuscar::ShowToType() {
  show();
  raise();
  TextoBuscar->selectAll();
  TextoBuscar->setFocus(Qt::ActiveWindowFocusReason);
  // A tool window is not activated by showing it, and without a window manager nothing else
  // would: the keys would stay in the grid below.
  activateWindow();
}

SearchOptions TFormBuscar::Options() const {
  // SearchOptions is filled by position: CBMayoMin, then CBPalabraCompleta, then whether Atrás is
  // checked; swapping two entries here swaps their meaning in the search.
  return {CBMayoMin->isChecked(), CBPalabraCompleta->isChecked(), backward_->isChecked()};
}

std::optional<TextLimit> TFormBuscar::FieldLimit() const {
  dbf::Table* table = context_.Table();
  const std::string field = context_.Field();
  // No limit when there is no table or field, when the table is closed, or when FieldByName throws
  // because the column is not a field of the table.
  if (table == nullptr || field.empty()) return std::nullopt;
  try {
    if (!table->Active()) return std::nullopt;
    return TextLimit{.Capacity = table->FieldByName(field).Def().Width, .Field = field};
  } catch (const dbf::DbfError&) {
    return std::nullopt;
  }
}

void TFormBuscar::FollowField() {
  if (const std::optional<TextLimit> limit = FieldLimit())
    for (QLineEdit* box : {TextoBuscar, TextoReemplazar}) DeclareTextLimit(*box, *limit);
}

bool TFormBuscar::ReplacementFits() {
  const std::optional<TextLimit> limit = FieldLimit();
  // Without a known field nothing is written, and no message is shown.
  if (!limit) return false;
  const QString replacement = TextoReemplazar->text();
  const std::string text = replacement.toStdString();
  std::string refusal;
  // Unstorable characters are checked before length. Example: in a field of width 10,
  // "Matemáticas" has 11 characters, one byte each in Cp1252, and 11 > 10 brings TooLongMessage;
  // in a width of 12 it passes.
  if (UnstorableCount(text, false) > 0)
    refusal = context_.Texts.FormatMessage("SValorNoValido", "'%s' no es un valor válido para %s",
                                           text, limit->Field);
  else if (Cp1252Length(text) > static_cast<std::size_t>(limit->Capacity))
    refusal = TooLongMessage(*limit).toStdString();
  if (refusal.empty()) return true;
  context_.UserHost.Beep();
  context_.UserHost.ShowMessage(MessageCaption::Attention, refusal, MessageIcon::Exclamation,
                                MessageButtons::Ok);
  return false;
}

void TFormBuscar::BBuscaClick() {
  dbf::Table* table = context_.Table();
  const std::string field = context_.Field();
  if (table == nullptr || field.empty()) return;
  // Runs before the search so the boxes' limits match the current column, which may have changed
  // since the last command.
  FollowField();
  // The box's UTF-8 text is converted to Cp1252 before it is compared with the table's text; no
  // match up to the end (or start) of the list brings SFinalLista.
  if (!FindNext(*table, field, Utf8ToCp1252(TextoBuscar->text().toStdString()), Options()))
    context_.UserHost.ShowMessage(
        MessageCaption::Attention,
        context_.Texts.LoadMessage("SFinalLista", "Se ha llegado al final de la lista"),
        MessageIcon::None, MessageButtons::Ok);
}

bool TFormBuscar::WriteReplacement(dbf::Table& table, const std::string& field) {
  if (WriteFieldText(table, field, TextoReemplazar->text())) return true;
  context_.UserHost.ShowMessage(
      MessageCaption::Attention,
      context_.Texts.FormatMessage("SValorNoValido", "'%s' no es un valor válido para %s",
                                   TextoReemplazar->text().toStdString(), field),
      MessageIcon::Exclamation, MessageButtons::Ok);
  return false;
}

void TFormBuscar::BReemplazarClick() {
  dbf::Table* table = context_.Table();
  const std::string field = context_.Field();
  // An empty table has no current row to write into; ReplacementFits comes last, so its beep and
  // message appear only when there is a row to write.
  if (table == nullptr || field.empty() || table->IsEmpty() || !ReplacementFits()) return;
  // The row is written when it is left, as a typed cell is; a value the field cannot hold was
  // told and left the row as it was, with nothing more to do.
  NothingToStop(WriteReplacement(*table, field));
}

void TFormBuscar::ReemplazaTodo0Click() {
  dbf::Table* table = context_.Table();
  const std::string field = context_.Field();
  if (table == nullptr || field.empty() || !ReplacementFits()) return;
  // All matches are gathered before any is written, so a replacement that itself matches is not
  // found again and each row is written once.
  const std::vector<dbf::Bookmark> rows =
      MatchingRowsAhead(*table, field, Utf8ToCp1252(TextoBuscar->text().toStdString()), Options());
  // Each row is written and posted before the next bookmark is visited, unlike BReemplazarClick,
  // which leaves its row to be written when it is left.
  for (const dbf::Bookmark& row : rows) {
    // A bookmark that can no longer be reached is skipped, and the remaining rows are still
    // replaced.
    if (!table->GotoBookmark(row)) continue;
    // A row its hook refused ends the replacing there, as the hook left it.
    if (!WriteReplacement(*table, field) || !table->Post()) return;
  }
}

void TFormBuscar::FormClose() { hide(); }

void TFormBuscar::closeEvent(QCloseEvent* event) {
  // Ignoring the event stops Qt from closing the window; FormClose hides it instead, so the same
  // object serves the next ShowToType.
  event->ignore();
  FormClose();
}

}  // namespace zuriplan
