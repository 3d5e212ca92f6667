// The comments page of the solution frame: the solution's private comment and the comment of
// the timetables that "Aplicar a:" names, kept when the page is left.
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frames/memo_lines.h"
#include "frames/side_panels.h"
#include "platform/text/cp1252.h"
#include "platform/ui/leave_by_ctrl_tab.h"
#include "platform/ui/text_limit.h"
#include "solution/comment_page.h"
#include "solution/page_show_watcher.h"
#include "solution/solution_frame.h"

namespace zuriplan {
namespace {

// The caption is UTF-8 source text. The label is owned by the page and appended to the given
// layout.
QLabel* AddLabel(QBoxLayout* layout, QWidget* page, const char* name, const char* caption) {
  auto* label = new QLabel(QString::fromUtf8(caption), page);
  label->setObjectName(name);
  layout->addWidget(label);
  return label;
}

// The stretch sets the memo's share of the page's height: the solution memo gets 2 and the
// timetable memo 1, so the first takes two thirds of the space the labels and the "Aplicar a:" row
// leave.
QPlainTextEdit* AddMemo(QBoxLayout* layout, QWidget* page, const char* name, int stretch) {
  auto* memo = new QPlainTextEdit(page);
  memo->setObjectName(name);
  // Tab types into the comment; Ctrl+Tab goes on.
  LeaveByCtrlTab(*memo);
  layout->addWidget(memo, stretch);
  return memo;
}

// Stored comments are in CP1252 and in the stored line form. MemoLines first turns that form into
// memo lines, then the text is decoded to UTF-8 for Qt. StoredText does the same steps in reverse
// order.
QString MemoText(const std::string& stored) {
  return QString::fromStdString(Cp1252ToUtf8(MemoLines(stored)));
}

std::string StoredText(const QString& memo) {
  return StoredLines(Utf8ToCp1252(memo.toStdString()));
}

// True for the page itself or any widget inside it. A null widget counts as outside, as when the
// focus leaves the application.
bool Inside(const QWidget* page, const QWidget* widget) {
  return widget != nullptr && (widget == page || page->isAncestorOf(widget));
}

}  // namespace

void TMarcoSoluc::BuildCommentPage() {
  auto* layout = new QVBoxLayout(TabComent);
  LComentSoluc =
      AddLabel(layout, TabComent, "LComentSoluc", "Comentarios privados a toda la solución");
  MemoComent = AddMemo(layout, TabComent, "MemoComent", 2);
  LComentHor = AddLabel(layout, TabComent, "LComentHor",
                        "Comentarios individuales a un horario (pueden aparecer al imprimir)");
  MemoComentIndiv = AddMemo(layout, TabComent, "MemoComentIndiv", 1);
  // Each holds what its stored comment can; a change that would not fit is refused.
  const auto storedSize = [](const QString& text) { return StoredBytes(text.toStdString()); };
  DeclareTextLimit(
      *MemoComent,
      {.Capacity = kMaxSolutionComment, .Field = "Comentarios", .StoredSize = storedSize});
  DeclareTextLimit(*MemoComentIndiv, {.Capacity = kMaxTimetableComment,
                                      .Field = "Comentarios del horario",
                                      .StoredSize = storedSize});
  auto* apply = new QHBoxLayout;
  LAplicar = AddLabel(apply, TabComent, "LAplicar", "Aplicar a:");
  EdAplicar = new QLineEdit(TabComent);
  EdAplicar->setObjectName("EdAplicar");
  // An abbreviation or a pattern, of which the first four characters are matched.
  DeclareTextLimit(*EdAplicar, {.Capacity = 4, .Field = "Aplicar a"});
  // The box is as wide as twelve zeros in its own font, room for four characters with margin.
  EdAplicar->setMaximumWidth(EdAplicar->fontMetrics().horizontalAdvance(QString(12, '0')));
  apply->addWidget(EdAplicar);
  apply->addStretch(1);
  layout->addLayout(apply);
  // Each time the comments page is shown, the texts are loaded again from the model.
  new PageShowWatcher(TabComent, [this] { TabComentShow(); });
  // Left by the focus, or by a change of page while the focus stayed outside it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    // Only a move of the focus from inside the page to outside it saves; moves within the page do
    // not.
    if (Inside(TabComent, old) && !Inside(TabComent, now)) TabComentExit();
  });
  connect(PageControl, &QTabWidget::currentChanged, this, [this] {
    // commentPageShown_ makes a page change save only when the page was shown and has not been
    // saved and left already.
    if (PageControl->currentWidget() != TabComent && commentPageShown_) TabComentExit();
  });
}

// Loads the solution comment, the shown timetable's comment and the "Aplicar a:" text. The
// timetable memo is marked unmodified so that TabComentExit can tell CommentPageExit whether the
// user changed it. The flag set here is what the exit handlers check before saving.
void TMarcoSoluc::TabComentShow() {
  const CommentPageTexts texts = CommentPageShow(context_.Model, ViewTable(), shownEntity_);
  MemoComent->setPlainText(MemoText(texts.Solution));
  MemoComentIndiv->setPlainText(MemoText(texts.Timetable));
  MemoComentIndiv->document()->setModified(false);
  EdAplicar->setText(QString::fromStdString(Cp1252ToUtf8(texts.ApplyTo)));
  commentPageShown_ = true;
  HideSidePanels(context_.Window);
}

// Saves the three texts in the order solution, timetable, apply-to. The flag is cleared only when
// another page is current. So a focus move out of a page still shown saves now, and a later page
// change saves again.
void TMarcoSoluc::TabComentExit() {
  if (!commentPageShown_) return;
  const CommentPageTexts texts{StoredText(MemoComent->toPlainText()),
                               StoredText(MemoComentIndiv->toPlainText()),
                               Utf8ToCp1252(EdAplicar->text().toStdString())};
  if (PageControl->currentWidget() != TabComent) commentPageShown_ = false;
  // A false result from CommentPageExit means some timetables had to lose their comment, and the
  // user is warned with the localized "SComentIndivLleno" message.
  if (!CommentPageExit(context_.Model, ViewTable(), texts,
                       MemoComentIndiv->document()->isModified()))
    context_.UserHost.ShowMessage(
        MessageCaption::Attention,
        context_.Texts.LoadMessage("SComentIndivLleno",
                                   "No caben más comentarios individuales: algunos horarios se "
                                   "han quedado sin el suyo."),
        MessageIcon::Exclamation, MessageButtons::Ok);
}

}  // namespace zuriplan
