// The filters of the all-lines assignment grid: the filter dialog's criteria and the five boxes
// above the grid, both in force together.
#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "database/assignment_box_filter.h"
#include "database/view_numbering.h"
#include "database/work_table_schema.h"
#include "dataentry/data_entry_frame.h"
#include "model/messages.h"
#include "platform/host/host.h"
#include "platform/ui/filter_dialog.h"
#include "platform/ui/text_limit.h"

namespace zuriplan {

void TMarcoDatos::BuildFilterControls(QWidget* page) {
  auto* row = new QHBoxLayout;
  const char* boxNames[] = {"CBAsigFiltro", "CBProfFiltro", "CBGrupFiltro", "CBAulaFiltro",
                            "CBConexFiltro"};
  const char* fields[] = {"ASIG", "PROF", "GRUP", "AULA", "NCON"};
  for (std::size_t i = 0; i < filterBoxes_.size(); ++i) {
    QComboBox* box = new QComboBox(page);
    box->setObjectName(boxNames[i]);
    box->setEditable(true);
    // Each box is compared with a field of the assignment lines, and takes its width.
    DeclareTextLimit(*box, {.Capacity = FieldWidth("Asig", fields[i]), .Field = fields[i]});
    box->setInsertPolicy(QComboBox::NoInsert);
    connect(box, &QComboBox::currentTextChanged, this, [this] { CBFiltroChange(); });
    row->addWidget(box);
    filterBoxes_[i] = box;
  }
  DBGridAsigIButton = new QToolButton(page);
  DBGridAsigIButton->setObjectName("DBGridAsigIButton");
  DBGridAsigIButton->setText(QStringLiteral("..."));
  DBGridAsigIButton->setToolTip(QStringLiteral("Filtro desactivado"));
  DBGridAsigIButton->setEnabled(false);
  connect(DBGridAsigIButton, &QToolButton::clicked, this, [this] { ShowAssignmentFilterDialog(); });
  row->addWidget(DBGridAsigIButton);
  static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
}

void TMarcoDatos::SetAssignmentTableFilter() {
  dbf::Table& lines = dataMod_.TablaAsig;
  const dbf::RowFilter filter = dbf::CriteriaFilter(assignmentCriteria_) && boxFilter_;
  lines.SetFiltered(false);
  lines.SetFilter(filter);
  lines.SetFiltered(!filter.MatchesAll());
}

std::vector<dbf::FilterCriterion> TMarcoDatos::AssignmentFilterCriteria() {
  return assignmentCriteria_;
}

// The transfer hands no criteria to read every line, the boxes' filter lifted too, and then
// hands the criteria back, which brings both filters back.
void TMarcoDatos::ApplyAssignmentFilter(std::vector<dbf::FilterCriterion> criteria) {
  dbf::Table& lines = dataMod_.TablaAsig;
  if (criteria.empty() && !assignmentFilterLifted_ && lines.Filtered()) {
    lines.SetFiltered(false);
    assignmentFilterLifted_ = true;
    return;
  }
  assignmentFilterLifted_ = false;
  assignmentCriteria_ = std::move(criteria);
  SetAssignmentTableFilter();
}

void TMarcoDatos::ShowAssignmentFilterDialog() {
  if (currentGrid_ != DataEntryGrid::DBGridAsig) return;
  FilterDialogSettings settings;
  settings.Caption = messages_.LoadMessage("SFiltrarAsig", "Filtrar asignaturas");
  settings.DefaultField = "ASIG";
  settings.DefaultMatch = dbf::TextMatch::Start;
  FilterDialog dialog(dataMod_.TablaAsig, assignmentCriteria_, settings, widgetTexts_, this);
  dialog.setObjectName("wwFilterDialogAsig");
  if (exec_(dialog) != QDialog::Accepted) return;
  assignmentCriteria_ = dialog.Criteria();
  dbf::Table& lines = dataMod_.TablaAsig;
  const bool filtering = !assignmentCriteria_.empty();
  const std::string notice = filtering ? messages_.LoadMessage("SFiltAct", "Filtro activado")
                                       : messages_.LoadMessage("SFiltDesAct", "Filtro desactivado");
  {
    const dbf::Bookmark current = lines.GetBookmark();
    SetAssignmentTableFilter();
    lines.GotoBookmark(current);
  }
  DBGridAsigIButton->setToolTip(QString::fromStdString(notice));
  DBGridAsigIButton->setEnabled(filtering);
  host_.ShowMessage(MessageCaption::Attention, notice, MessageIcon::Exclamation,
                    MessageButtons::Ok);
  if (filtering) return;
  // The lines shown are numbered afresh, from 1, on the row that was current.
  HourglassScope hourglass(host_);
  lines.DisableControls();
  NumberViewRows(lines);
  lines.SetIndexName("N");
  lines.EnableControls();
}

void TMarcoDatos::CBFiltroChange() {
  const AssignmentFilterTexts texts = FilterTexts();
  std::optional<dbf::RowFilter> filter = AssignmentBoxFilter(texts, model_);
  if (!filter) {
    // The filter in force stays.
    host_.ShowMessage(MessageCaption::Attention,
                      messages_.FormatMessage("SNoEsEntero", "'%s' no es un número entero válido",
                                              texts.Connection),
                      MessageIcon::Stop, MessageButtons::Ok);
    return;
  }
  dbf::Table& lines = dataMod_.TablaAsig;
  // The lines are numbered again over posted rows: a line its hook refused keeps the filter in
  // force until it is posted.
  if (lines.Active() && !lines.CheckBrowseMode()) return;
  boxFilter_ = std::move(*filter);
  if (!lines.Active()) return;
  lines.DisableControls();
  SetAssignmentTableFilter();
  lines_.NumberAssignmentLines(lines);
  lines.EnableControls();
}

}  // namespace zuriplan
