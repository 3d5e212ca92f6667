/*
 * TFormPref is the preferences window: a text box (EditPref) and a week grid (gridPref) over one
 * editor, with cut, copy and paste buttons and two label lines. Edits are not written on every
 * change. pendingText_ and pendingGrid_ mark what still has to go back, and it goes when the focus
 * leaves the box, the grid or the form, when a popup takes the focus, on hide and close, and
 * through typedWork_ when the pending work list asks. A refused write leaves its flag set, so a
 * later pass tries it again. LoadGrid rebuilds the editor's grids and refreshes the text, the
 * title, the counts and the grid.
 */
#include "dataentry/pref_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/dbf_reason.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/pref_week_grid.h"
#include "frames/memo_lines.h"
#include "model/restriction_code.h"
#include "platform/text/cp1252.h"
#include "platform/ui/named_component.h"
#include "platform/ui/table_grid.h"
#include "platform/ui/text_limit.h"
#include "platform/ui/typed_characters.h"
#include "platform/ui/windows_colour.h"

namespace zuriplan {
namespace {

// Heading texts of row 0, index 0 being the corner; the grid reads them only for columns up to
// kPrefGridDataColumns.
constexpr const char* kColumnHeadings[] = {"",  "L", "u", "M", "a", "M", "i", "J",
                                           "u", "V", "i", "S", "a", "D", "o"};
constexpr int kHeadingWidth = 24;
constexpr int kCellWidth = 20;
constexpr int kRowHeight = 20;
constexpr int kGridMargin = 5;

// True for the widget itself or any descendant of it; a null focus is inside nothing.
bool Inside(const QWidget* widget, const QWidget* focus) {
  return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

QFrame* NewBand(const char* name, QWidget* parent) {
  auto* band = new QFrame(parent);
  band->setObjectName(name);
  band->setStyleSheet(QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                     "stop:0 #f4f0e0, stop:1 #c8c0a0); }")
                          .arg(QLatin1String(name)));
  new QVBoxLayout(band);
  return band;
}

// Half of CellsPerDay: 24 cells a day give 12 grid rows.
int Hours(const TimetableModel& model) { return ShapeOf(model).CellsPerDay / 2; }

bool HalfHours(const TimetableModel& model) { return model.Parameters.HalfHourMode != 0; }

}  // namespace

TFormPref::TFormPref(const PrefFormContext& context, QWidget* parent)
    : QWidget(parent),
      model_(context.Model),
      host_(context.UserHost),
      messages_(context.Texts),
      editor_(context.Model, context.DataMod),
      typedWork_(context.Pending, PendingWorkStage::Editor, [this] { return WriteTypedWork(); }) {
  setObjectName("FormPref");
  setWindowTitle(QStringLiteral("Preferencias"));
  BuildWidgets();
  SizePrefGrid();
  // Paste stays off until a copy or cut has filled the editor's clipboard.
  BPegar->setEnabled(false);
  if (context.Translate) context.Translate(*this);
  // Read after Translate, so the title prefix is the translated one.
  prefCaption_ = windowTitle();
  // Focus tracking across the whole application drives the write-backs in FocusMoved.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* old, QWidget* now) { FocusMoved(old, now); });
}

// The children going away move the focus; the form no longer follows it.
TFormPref::~TFormPref() { disconnect(qApp, nullptr, this, nullptr); }

void TFormPref::BuildWidgets() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Panel1 = NamedComponent<QWidget>(this, "Panel1");
  layout->addWidget(Panel1);
  auto* client = new QVBoxLayout(Panel1);

  Draw3D1 = NewBand("Draw3D1", Panel1);
  Draw3D1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  client->addWidget(Draw3D1);
  Panel2 = NamedComponent<QWidget>(Draw3D1, "Panel2");
  Draw3D1->layout()->addWidget(Panel2);
  auto* panel2 = new QHBoxLayout(Panel2);
  panel2->setContentsMargins(0, 0, 0, 0);
  fcButtonGroup1 = NamedComponent<QWidget>(Panel2, "fcButtonGroup1");
  panel2->addWidget(fcButtonGroup1);
  panel2->addStretch();
  auto* buttons = new QHBoxLayout(fcButtonGroup1);
  buttons->setContentsMargins(0, 0, 0, 0);
  auto button = [&](QPushButton*& member, const char* name, const char* caption,
                    void (TFormPref::*click)()) {
    member = new QPushButton(QString::fromUtf8(caption), fcButtonGroup1);
    member->setObjectName(name);
    buttons->addWidget(member);
    connect(member, &QPushButton::clicked, this, click);
  };
  button(BCortar, "BCortar", "Cortar", &TFormPref::BCortarClick);
  button(BCopiar, "BCopiar", "Copiar", &TFormPref::BCopiarClick);
  button(BPegar, "BPegar", "Pegar", &TFormPref::BPegarClick);

  QFont bold(QStringLiteral("Arial"));
  bold.setBold(true);
  auto line = [&](const char* name, const char* colour) {
    auto* label = new QLabel(Draw3D1);
    label->setObjectName(name);
    label->setFont(bold);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    Draw3D1->layout()->addWidget(label);
    return label;
  };
  stNombre = line("stNombre", "#800000");      // maroon
  stRecuento = line("stRecuento", "#000080");  // navy

  Draw3DMacroPref = NewBand("Draw3DMacroPref", Panel1);
  Draw3DMacroPref->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  client->addWidget(Draw3DMacroPref);
  EditPref = NamedComponent<QPlainTextEdit>(Draw3DMacroPref, "EditPref");
  QFont courier(QStringLiteral("Courier New"));
  courier.setStyleHint(QFont::Monospace);
  courier.setBold(true);
  EditPref->setFont(courier);
  EditPref->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Entries go on lines of their own; Tab and Shift+Tab leave the box, which applies it.
  EditPref->setTabChangesFocus(true);
  // Four text lines plus 12 pixels for the frame.
  EditPref->setFixedHeight(4 * EditPref->fontMetrics().lineSpacing() + 12);
  // The filter sits on both the box and its viewport; eventFilter treats a context menu on either
  // the same way.
  EditPref->installEventFilter(this);
  EditPref->viewport()->installEventFilter(this);
  FilterTypedCharacters(*EditPref, &TMarcoDatos::wwDBEditSesionesKeyPress);
  // The line holds 80 characters of the record.
  constexpr int kPrefLimit = 80;
  DeclareTextLimit(
      *EditPref,
      {.Capacity = kPrefLimit, .Field = "Preferencias", .StoredSize = [](const QString& text) {
         return StoredBytes(text.toStdString());
       }});
  connect(EditPref, &QPlainTextEdit::textChanged, this, [this] { EditPrefChanged(); });
  Draw3DMacroPref->layout()->addWidget(EditPref);

  gridPref = new TableGrid(host_, Panel1);
  gridPref->setObjectName("gridPref");
  gridPref->SetResizable(false);
  gridPref->SetScrollBars(false);
  gridPref->installEventFilter(this);
  client->addWidget(gridPref);
  client->addStretch();
  ConnectGrid();
}

void TFormPref::ConnectGrid() {
  gridPref->CellData = [this](int row, int column) -> QString {
    // Row 0 holds the headings and column 0 the row number; a '\0' code shows an empty cell.
    if (row == 0) return column < kPrefGridDataColumns + 1 ? kColumnHeadings[column] : "";
    if (column == 0) return QString::number(row);
    const char code = editor_.ShownCode(row, column);
    return code != '\0' ? QString(QChar::fromLatin1(code)) : QString();
  };
  gridPref->CellAttributes = [this](int row, int column) {
    const PrefCodeColours colours = PrefColoursOf(editor_.ShownCode(row, column));
    TableCellAttributes attributes;
    attributes.Background = WindowsColour(colours.Background);
    attributes.Text = WindowsColour(colours.Text);
    attributes.Alignment = Qt::AlignCenter;
    return attributes;
  };
  gridPref->OnEditorKey = [this](int row, int column, QChar& key) {
    return gridPrefKeyPress(row, column, key);
  };
  // Accepts only empty text or text whose first character is a preference code.
  gridPref->ValidateEdit = [](int, int, const QString& text) {
    return text.isEmpty() || IsPrefCode(text[0].toLatin1());
  };
  gridPref->OnEditorTextChanged = [this](const QString&) { gridPrefTextChanged(); };
  // An emptied cell is written as kFreeCode; the grid stays pending only while the editor is
  // editable.
  gridPref->OnEditDone = [this](int row, int column, const QString& text) {
    editor_.EndCellEdit(row, column, text.isEmpty() ? kFreeCode : text[0].toLatin1(),
                        halfHourColumns_);
    pendingGrid_ = editor_.Editable();
    gridPref->Refresh();
  };
  gridPref->OnActiveCellChanged = [this](int, int) { gridPref->Refresh(); };
}

void TFormPref::SizePrefGrid() {
  const WeekShape shape = ShapeOf(model_);
  const int hours = Hours(model_);
  halfHourColumns_ = HalfHours(model_);
  gridPref->SetCounts(hours + 1, kPrefGridDataColumns + 1);
  gridPref->horizontalHeader()->setMinimumSectionSize(kCellWidth);
  gridPref->verticalHeader()->setMinimumSectionSize(kRowHeight);
  gridPref->SetColumnWidthAt(0, kHeadingWidth);
  int width = kHeadingWidth;
  for (int column = 1; column <= kPrefGridDataColumns; ++column) {
    // Columns beyond two per day are hidden, and without half hours the even columns too. E.g. 5
    // days without half hours show columns 1, 3, 5, 7 and 9, for a width of 24 + 5 × 20 = 124.
    const bool hidden = column > 2 * shape.Days || (!halfHourColumns_ && column % 2 == 0);
    gridPref->SetFieldColumn(column, 1);
    gridPref->SetColumnWidthAt(column, kCellWidth);
    gridPref->SetColumnHiddenAt(column, hidden);
    if (!hidden) width += kCellWidth;
  }
  gridPref->verticalHeader()->setDefaultSectionSize(kRowHeight);
  gridPref->horizontalHeader()->setFixedHeight(kRowHeight);
  // With scroll bars off, the fixed size must fit the visible columns, both frame edges and the
  // margin.
  const int frame = 2 * gridPref->frameWidth();
  gridPref->setFixedSize(width + frame + kGridMargin,
                         (hours + 1) * kRowHeight + frame + kGridMargin);
}

void TFormPref::FollowWeek() {
  // Only a change of half-hour mode resizes the grid.
  if (halfHourColumns_ == HalfHours(model_)) return;
  // The open cell and the pending edits are written while the old layout still holds.
  gridPref->CommitEdit();
  WritePendingEdits();
  SizePrefGrid();
  // The text box keeps what it shows: a text refused as too long stays there to be shortened.
  editor_.BuildGrids();
  UpdateHourCounts();
  gridPref->Refresh();
}

void TFormPref::ShowPrefText() {
  // showingText_ keeps EditPrefChanged from marking this setPlainText as typed text.
  showingText_ = true;
  EditPref->setPlainText(QString::fromStdString(MemoLines(Cp1252ToUtf8(editor_.Text()))));
  showingText_ = false;
  pendingText_ = false;
}

void TFormPref::LoadGrid() {
  editor_.BuildGrids();
  QString title = prefCaption_ + QStringLiteral(": ");
  // With no source (Kind None), the text box keeps what it showed and the title ends after the
  // colon.
  if (editor_.Kind() != PrefKind::None) {
    ShowPrefText();
    title += QString::fromStdString(Cp1252ToUtf8(editor_.Abbrev()));
  }
  setWindowTitle(title);
  UpdateHourCounts();
  gridPref->Refresh();
}

void TFormPref::UpdateHourCounts() {
  stNombre->setText(QString::fromStdString(editor_.NameLine()));
  stRecuento->setText(QString::fromStdString(editor_.CountsLine(messages_)));
}

QString TFormPref::NameLine() const { return stNombre->text(); }
QString TFormPref::CountsLine() const { return stRecuento->text(); }

void TFormPref::EditPrefExit() {
  if (const std::optional<std::string> refusal = WritePrefText())
    host_.ShowMessage(MessageCaption::Attention, *refusal, MessageIcon::Exclamation,
                      MessageButtons::Ok);
}

std::optional<std::string> TFormPref::WritePrefText() {
  // Cleared first, and set again only for a refused source row; TooLong leaves it cleared with the
  // text still in the box.
  pendingText_ = false;
  if (editor_.Kind() == PrefKind::None) return std::nullopt;
  switch (editor_.WriteText(Utf8ToCp1252(StoredLines(EditPref->toPlainText().toStdString())))) {
    case PrefTextWrite::Written:
      break;
    case PrefTextWrite::TooLong:
      // Stored cut, the text would compile to other rules: it stays as typed, to be shortened.
      return messages_.LoadMessage("SPrefNoCabe",
                                   "Las preferencias escritas no caben en el campo "
                                   "(80 caracteres en forma normalizada). Acorte el texto.");
    case PrefTextWrite::SourceRowRefused:
      pendingText_ = true;
      return SourceRowRefusal();
  }
  // Only a written text reloads the grid and the box, which then shows the text as stored.
  LoadGrid();
  return std::nullopt;
}

std::string TFormPref::SourceRowRefusal() const {
  return RefusedChangeText(messages_, editor_.Source().Table->TableName());
}

void TFormPref::gridPrefExit() {
  // A source row its hook refused keeps the grid pending, to be written with the row.
  pendingGrid_ = !editor_.WriteGrid();
}

void TFormPref::FormDeactivate() {
  EditPrefExit();
  gridPrefExit();
}

void TFormPref::WritePendingEdits() {
  if (pendingText_) EditPrefExit();
  if (pendingGrid_) gridPrefExit();
}

std::optional<std::string> TFormPref::WriteTypedWork() {
  // Commits an open cell editor first, so its value reaches the editor and pendingGrid_.
  gridPref->CommitEdit();
  const std::optional<std::string> refusal = pendingText_ ? WritePrefText() : std::nullopt;
  if (pendingGrid_) gridPrefExit();
  // A text refusal is the one message returned; with no text refusal, a grid still pending reports
  // the source row's refusal.
  if (pendingGrid_ && !refusal) return SourceRowRefusal();
  return refusal;
}

void TFormPref::FormActivate() {
  // The macro band shows only while the model's PreferenceMacros parameter is set.
  Draw3DMacroPref->setVisible(model_.Parameters.PreferenceMacros != 0);
}

void TFormPref::BCopiarClick() {
  editor_.Copy();
  BPegar->setEnabled(true);
}

void TFormPref::BCortarClick() {
  editor_.Cut();
  BPegar->setEnabled(true);
  // Cut changes the source at once, so the grid and text are reloaded; copy changes nothing shown.
  AfterClipboard();
}

void TFormPref::BPegarClick() {
  editor_.Paste();
  AfterClipboard();
}

// A line keeps only its text, written at once; a teacher, group or room takes grid and text
// when the editor is left.
void TFormPref::AfterClipboard() {
  // The text pasted was copied from a row, where it was made canonical: it fits; a line's row
  // its hook refused keeps it pending, to be written with the row.
  const bool linePending = editor_.Kind() == PrefKind::Line &&
                           editor_.WriteText(editor_.Text()) != PrefTextWrite::Written;
  if (editor_.IsEntity()) pendingGrid_ = true;
  LoadGrid();
  // Set after LoadGrid, because LoadGrid reaches ShowPrefText, which clears pendingText_.
  pendingText_ = editor_.IsEntity() || linePending;
}

void TFormPref::EditPrefChanged() {
  if (showingText_) return;
  pendingText_ = true;
}

bool TFormPref::gridPrefKeyPress(int row, int column, QChar& key) {
  // A line's grid is its merged availability: nothing to type there.
  if (!editor_.Editable()) return false;
  // Any key on an editable grid marks the data modified and asks for a move to the next cell once
  // the cell's text changes.
  model_.Flags.DataModified = 1;
  prefAdvance_ = true;
  // Space cycles the cell's code in place and cancels that move.
  if (key == QLatin1Char(' ')) {
    key = QChar::fromLatin1(editor_.CycleShownCode(row, column));
    prefAdvance_ = false;
    gridPref->Refresh();
    return true;
  }
  // Other keys are turned into a code by TypedPrefCode before the cell editor sees them.
  key = QChar::fromLatin1(TypedPrefCode(key.toLatin1()));
  return true;
}

void TFormPref::gridPrefTextChanged() {
  // Moves only after a key accepted by gridPrefKeyPress, and only once.
  if (!prefAdvance_) return;
  prefAdvance_ = false;
  MoveToNextCell();
}

void TFormPref::MoveToNextCell() {
  const TableCell at = gridPref->ActiveCell();
  // The next cell follows the week's day count, the hour rows and the half-hour mode.
  const PrefGridCell next =
      NextPrefCell({at.Row, at.Column}, ShapeOf(model_).Days, Hours(model_), halfHourColumns_);
  gridPref->SetActiveCell(next.Row, next.Column);
}

void TFormPref::FocusMoved(QWidget* old, QWidget* now) {
  const bool leftText = Inside(EditPref, old) && !Inside(EditPref, now);
  const bool leftGrid = Inside(gridPref, old) && !Inside(gridPref, now);
  // Leaving the form writes both parts; otherwise only the part left is written, and a move inside
  // the box or the grid writes nothing.
  if (Inside(this, old) && !Inside(this, now)) {
    FormDeactivate();
  } else if (leftText) {
    EditPrefExit();
  } else if (leftGrid) {
    gridPrefExit();
  }
}

bool TFormPref::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == EditPref || watched == EditPref->viewport()) &&
      event->type() == QEvent::ContextMenu) {
    // The box's own menu keeps the focus in the box: no write-back.
    inContextMenu_ = true;
    QMenu* menu = EditPref->createStandardContextMenu();
    menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    // The menu is deleted once exec returns, and the flag is cleared after it.
    delete menu;
    inContextMenu_ = false;
    return true;
  }
  // A menu of the window takes the keyboard without moving the focus: the edit goes back first.
  if (event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason && !inContextMenu_) {
    // Each part writes back only for its own widget's focus loss.
    if (watched == EditPref) EditPrefExit();
    if (watched == gridPref) gridPrefExit();
  }
  // Enter moves on, after an open cell editor has taken its text (which it does queued).
  if (watched == gridPref && event->type() == QEvent::KeyPress) {
    const int pressed = static_cast<QKeyEvent*>(event)->key();
    if (pressed == Qt::Key_Return || pressed == Qt::Key_Enter) {
      // Queued so that the cell editor's queued text commit runs first; returning true keeps the
      // grid from handling Enter itself.
      QMetaObject::invokeMethod(
          this, [this] { MoveToNextCell(); }, Qt::QueuedConnection);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TFormPref::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormActivate();
}

void TFormPref::hideEvent(QHideEvent* event) {
  // Written before the base class hides the form.
  WritePendingEdits();
  QWidget::hideEvent(event);
}

void TFormPref::closeEvent(QCloseEvent* event) {
  // Written before the base class handles the close.
  WritePendingEdits();
  QWidget::closeEvent(event);
}

}  // namespace zuriplan
