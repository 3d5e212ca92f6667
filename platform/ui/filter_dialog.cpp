/*
 * Builds the filter dialog and keeps one FilterCriterion per field in criteria_, keyed by the
 * field's name as the table spells it. The field list, the two search-type pages and their edits
 * are views of the selected field's criterion: ShowCriterion copies it into the widgets, and
 * StoreCriterion copies every widget back on each change. loading_ is raised while code fills
 * widgets, so the signals this fires neither store a half-shown criterion nor select another
 * field. Criteria hands back only those criteria that select something, in the table's field
 * order.
 */
#include "platform/ui/filter_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/text/ascii_case.h"
#include "platform/text/cp1252.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/text_limit.h"

namespace zuriplan {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Typed text goes into the criterion as Windows-1252 bytes, like the field it is compared with.
std::string Bytes(const QLineEdit* edit) { return Utf8ToCp1252(edit->text().toStdString()); }
// Criterion bytes back into widget text; Text above takes UTF-8 captions and names unchanged.
QString Shown(const std::string& bytes) { return QString::fromStdString(Cp1252ToUtf8(bytes)); }

// A value criterion may join several values of its field with "or" and "and": it takes as much
// as the widest character field holds.
constexpr int kValueCriterionWidth = 254;

}  // namespace

FilterDialog::FilterDialog(const dbf::Table& table, std::vector<dbf::FilterCriterion> criteria,
                           FilterDialogSettings settings, const DialogTexts& texts, QWidget* parent)
    : QDialog(parent), settings_(std::move(settings)) {
  setWindowTitle(Text(settings_.Caption));
  // fieldOrder_ keeps the table's order for the list and for Criteria; widths_ limits the range
  // edits.
  for (const dbf::FieldDef& field : table.FieldDefs()) {
    fieldOrder_.push_back(field.Name);
    widths_[field.Name] = field.Width;
  }
  for (dbf::FilterCriterion& criterion : criteria) {
    // A criterion's field name matches regardless of case and is stored under the table's
    // spelling, so "nombre" becomes "NOMBRE"; criteria for unknown fields are dropped.
    const auto known =
        std::find_if(fieldOrder_.begin(), fieldOrder_.end(),
                     [&](const std::string& name) { return EqualsNoCase(name, criterion.Field); });
    if (known == fieldOrder_.end()) continue;
    criterion.Field = *known;
    // A later criterion for the same field replaces an earlier one.
    criteria_[*known] = std::move(criterion);
  }
  // The widgets must exist before the settings can check their buttons.
  BuildLayout(texts);
  alphabetic_->setChecked(settings_.Alphabetic);
  logical_->setChecked(!settings_.Alphabetic);
  allFields_->setChecked(true);
  // Filled explicitly, since the toggles above fire only when a button actually changes state.
  FillFieldList();
  // The first field with a criterion, else the default field.
  const std::vector<dbf::FilterCriterion> set = Criteria();
  // A default field that names no table field leaves selected_ empty.
  SelectField(set.empty() ? settings_.DefaultField : set.front().Field);
  // All fields are listed at this point, so the list is non-empty whenever the table has fields.
  if (selected_.empty() && !fieldOrder_.empty()) SelectField(ListedFields().front());
}

void FilterDialog::BuildLayout(const DialogTexts& texts) {
  auto* layout = new QGridLayout(this);

  auto* fieldsBox = new QGroupBox(Text(texts.FieldsLabel), this);
  auto* fieldsLayout = new QVBoxLayout(fieldsBox);
  allFields_ = new QRadioButton(Text(texts.AllFieldsLabel), fieldsBox);
  searchedFields_ = new QRadioButton(Text(texts.SearchedFieldsLabel), fieldsBox);
  auto* which = new QHBoxLayout;
  which->addWidget(allFields_);
  which->addWidget(searchedFields_);
  fieldsLayout->addLayout(which);
  fields_ = new QListWidget(fieldsBox);
  fieldsLayout->addWidget(fields_, 1);
  auto* orderBox = new QGroupBox(Text(texts.FieldOrderLabel), fieldsBox);
  auto* orderLayout = new QHBoxLayout(orderBox);
  alphabetic_ = new QRadioButton(Text(texts.AlphabeticLabel), orderBox);
  logical_ = new QRadioButton(Text(texts.LogicalLabel), orderBox);
  orderLayout->addWidget(alphabetic_);
  orderLayout->addWidget(logical_);
  fieldsLayout->addWidget(orderBox);
  layout->addWidget(fieldsBox, 0, 0, 2, 1);

  auto* typeBox = new QGroupBox(Text(texts.SearchTypeLabel), this);
  auto* typeLayout = new QHBoxLayout(typeBox);
  byValue_ = new QRadioButton(Text(texts.ByValueLabel), typeBox);
  byRange_ = new QRadioButton(Text(texts.ByRangeLabel), typeBox);
  typeLayout->addWidget(byValue_);
  typeLayout->addWidget(byRange_);
  layout->addWidget(typeBox, 0, 1);

  pages_ = new QStackedWidget(this);
  auto* valuePage = new QWidget(pages_);
  auto* valueLayout = new QVBoxLayout(valuePage);
  auto* valueLabel = new QLabel(Text(texts.FieldValueLabel), valuePage);
  value_ = new QLineEdit(valuePage);
  valueLabel->setBuddy(value_);
  valueLayout->addWidget(valueLabel);
  valueLayout->addWidget(value_);
  auto* matchBox = new QGroupBox(Text(texts.SummarySearchLabel), valuePage);
  auto* matchLayout = new QVBoxLayout(matchBox);
  matchExact_ = new QRadioButton(Text(texts.MatchExactLabel), matchBox);
  matchStart_ = new QRadioButton(Text(texts.MatchStartLabel), matchBox);
  matchAny_ = new QRadioButton(Text(texts.MatchAnyLabel), matchBox);
  caseSensitive_ = new QCheckBox(Text(texts.CaseSensitiveLabel), matchBox);
  for (QWidget* widget : {static_cast<QWidget*>(matchExact_), static_cast<QWidget*>(matchStart_),
                          static_cast<QWidget*>(matchAny_), static_cast<QWidget*>(caseSensitive_)})
    matchLayout->addWidget(widget);
  valueLayout->addWidget(matchBox);
  valueLayout->addStretch();
  pages_->addWidget(valuePage);

  auto* rangePage = new QWidget(pages_);
  auto* rangeLayout = new QGridLayout(rangePage);
  auto* fromLabel = new QLabel(Text(texts.StartingRangeLabel), rangePage);
  from_ = new QLineEdit(rangePage);
  fromLabel->setBuddy(from_);
  clearFrom_ = new QPushButton(Text(texts.BtnClearMin), rangePage);
  auto* toLabel = new QLabel(Text(texts.EndingRangeLabel), rangePage);
  to_ = new QLineEdit(rangePage);
  toLabel->setBuddy(to_);
  clearTo_ = new QPushButton(Text(texts.BtnClearMax), rangePage);
  rangeLayout->addWidget(fromLabel, 0, 0, 1, 2);
  rangeLayout->addWidget(from_, 1, 0);
  rangeLayout->addWidget(clearFrom_, 1, 1);
  rangeLayout->addWidget(toLabel, 2, 0, 1, 2);
  rangeLayout->addWidget(to_, 3, 0);
  rangeLayout->addWidget(clearTo_, 3, 1);
  rangeLayout->setRowStretch(4, 1);
  pages_->addWidget(rangePage);
  layout->addWidget(pages_, 1, 1);

  // Until a field is chosen, each takes what a criterion of any field can hold.
  for (QLineEdit* edit : {value_, from_, to_})
    DeclareTextLimit(*edit, {.Capacity = kValueCriterionWidth, .Field = "Valor"});
  summary_ = new QPlainTextEdit(this);
  summary_->setReadOnly(true);
  summary_->hide();
  layout->addWidget(summary_, 2, 0, 1, 2);

  auto* actions = new QHBoxLayout;
  auto* viewSummary = new QPushButton(Text(texts.BtnViewSummary), this);
  SetHint(viewSummary, Text(texts.BtnViewSummaryHint));
  auto* newSearch = new QPushButton(Text(texts.BtnNewSearch), this);
  SetHint(newSearch, Text(texts.BtnNewSearchHint));
  auto* clearValue = new QPushButton(Text(texts.BtnClearFilterValue), this);
  SetHint(clearValue, Text(texts.BtnClearFilterValueHint));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  actions->addWidget(viewSummary);
  actions->addWidget(newSearch);
  actions->addWidget(clearValue);
  actions->addStretch();
  actions->addWidget(buttons);
  layout->addLayout(actions, 3, 0, 1, 2);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(viewSummary, &QPushButton::clicked, this, [this] {
    summary_->setPlainText(SummaryText());
    // The text is refreshed before each show; StoreCriterion keeps it current while it is visible.
    summary_->setVisible(!summary_->isVisible());
  });
  connect(newSearch, &QPushButton::clicked, this, [this] { NewSearch(); });
  connect(clearValue, &QPushButton::clicked, this, [this] { ClearValue(); });
  // Clearing fires textChanged, so the emptied end reaches the criterion as well.
  connect(clearFrom_, &QPushButton::clicked, from_, &QLineEdit::clear);
  connect(clearTo_, &QPushButton::clicked, to_, &QLineEdit::clear);
  connect(fields_, &QListWidget::currentTextChanged, this, [this](const QString& field) {
    // While the list is refilled or repositioned by code, its changing current row selects no
    // field.
    if (!loading_ && !field.isEmpty()) SelectField(field.toStdString());
  });
  // toggled fires on both checking and unchecking, so this one connection also covers a switch to
  // the searched fields; the same holds for the field order below.
  connect(allFields_, &QRadioButton::toggled, this, [this] { FillFieldList(); });
  connect(alphabetic_, &QRadioButton::toggled, this, [this] { FillFieldList(); });
  connect(byRange_, &QRadioButton::toggled, this, [this](bool on) {
    // Index 1 is the range page, added second in BuildLayout.
    pages_->setCurrentIndex(on ? 1 : 0);
    StoreCriterion();
  });
  for (QLineEdit* edit : {value_, from_, to_})
    connect(edit, &QLineEdit::textChanged, this, [this] { StoreCriterion(); });
  for (QAbstractButton* button :
       {static_cast<QAbstractButton*>(matchExact_), static_cast<QAbstractButton*>(matchStart_),
        static_cast<QAbstractButton*>(matchAny_), static_cast<QAbstractButton*>(caseSensitive_)})
    connect(button, &QAbstractButton::toggled, this, [this] { StoreCriterion(); });
}

bool FilterDialog::Selects(const dbf::FilterCriterion& criterion) {
  // A criterion that matches every row, such as an empty one, counts as no criterion.
  return !dbf::CriterionFilter(criterion).MatchesAll();
}

std::vector<dbf::FilterCriterion> FilterDialog::Criteria() const {
  std::vector<dbf::FilterCriterion> criteria;
  for (const std::string& field : fieldOrder_) {
    const auto found = criteria_.find(field);
    // Walking fieldOrder_ rather than the map returns the table's field order, not the
    // alphabetical order of the keys.
    if (found != criteria_.end() && Selects(found->second)) criteria.push_back(found->second);
  }
  return criteria;
}

std::vector<std::string> FilterDialog::ListedFields() const {
  std::vector<std::string> listed;
  for (int row = 0; row < fields_->count(); ++row)
    listed.push_back(fields_->item(row)->text().toStdString());
  return listed;
}

void FilterDialog::FillFieldList() {
  std::vector<std::string> listed;
  for (const std::string& field : fieldOrder_) {
    const auto found = criteria_.find(field);
    // In searched-fields mode, a field is listed only if its criterion selects something.
    if (searchedFields_->isChecked() && (found == criteria_.end() || !Selects(found->second)))
      continue;
    listed.push_back(field);
  }
  // std::sort compares bytes, so upper-case names come before lower-case ones.
  if (alphabetic_->isChecked()) std::sort(listed.begin(), listed.end());
  loading_ = true;
  fields_->clear();
  for (const std::string& field : listed) fields_->addItem(Text(field));
  const auto at = std::find(listed.begin(), listed.end(), selected_);
  // A selected field that is no longer listed leaves no current row, but selected_ keeps it.
  if (at != listed.end()) fields_->setCurrentRow(static_cast<int>(at - listed.begin()));
  loading_ = false;
}

void FilterDialog::SelectField(const std::string& field) {
  const auto known =
      std::find_if(fieldOrder_.begin(), fieldOrder_.end(),
                   [&](const std::string& name) { return EqualsNoCase(name, field); });
  if (known == fieldOrder_.end()) return;
  selected_ = *known;
  // Moving the current row here would otherwise re-enter SelectField through currentTextChanged.
  loading_ = true;
  const std::vector<std::string> listed = ListedFields();
  const auto at = std::find(listed.begin(), listed.end(), selected_);
  if (at != listed.end()) fields_->setCurrentRow(static_cast<int>(at - listed.begin()));
  loading_ = false;
  ShowCriterion();
}

std::string FilterDialog::SelectedField() const { return selected_; }

dbf::FilterCriterion& FilterDialog::Current() {
  // The first touch of a field creates its criterion with the default match; an existing criterion
  // is kept. An unused entry does no harm, since Selects drops it from Criteria and from the
  // searched-fields list.
  const auto [entry, added] = criteria_.try_emplace(selected_);
  if (added) {
    entry->second.Field = selected_;
    entry->second.Match = settings_.DefaultMatch;
  }
  return entry->second;
}

void FilterDialog::ShowCriterion() {
  if (selected_.empty()) return;
  // The range's ends are compared with the field itself.
  DeclareTextLimit(*value_, {.Capacity = kValueCriterionWidth, .Field = selected_});
  // Each range end holds one value of the field, so it is limited to the field's width; the value
  // edit keeps the wider limit.
  for (QLineEdit* end : {from_, to_})
    DeclareTextLimit(*end, {.Capacity = widths_[selected_], .Field = selected_});
  const dbf::FilterCriterion criterion = Current();
  // Without loading_, each setText and setChecked below would store the partly updated widgets:
  // setting value_ would save the previous field's range ends over this criterion.
  loading_ = true;
  byRange_->setChecked(criterion.ByRange);
  byValue_->setChecked(!criterion.ByRange);
  pages_->setCurrentIndex(criterion.ByRange ? 1 : 0);
  value_->setText(Shown(criterion.Text));
  from_->setText(Shown(criterion.RangeFrom));
  to_->setText(Shown(criterion.RangeTo));
  matchExact_->setChecked(criterion.Match == dbf::TextMatch::Whole);
  matchStart_->setChecked(criterion.Match == dbf::TextMatch::Start);
  matchAny_->setChecked(criterion.Match == dbf::TextMatch::Anywhere);
  caseSensitive_->setChecked(criterion.CaseSensitive);
  loading_ = false;
}

void FilterDialog::StoreCriterion() {
  if (loading_ || selected_.empty()) return;
  dbf::FilterCriterion& criterion = Current();
  criterion.ByRange = byRange_->isChecked();
  criterion.Text = Bytes(value_);
  criterion.RangeFrom = Bytes(from_);
  criterion.RangeTo = Bytes(to_);
  // Start is chosen when neither whole nor anywhere is checked.
  criterion.Match = matchExact_->isChecked() ? dbf::TextMatch::Whole
                    : matchAny_->isChecked() ? dbf::TextMatch::Anywhere
                                             : dbf::TextMatch::Start;
  criterion.CaseSensitive = caseSensitive_->isChecked();
  if (summary_->isVisible()) summary_->setPlainText(SummaryText());
}

void FilterDialog::ShowSearchedFieldsOnly(bool searched) {
  (searched ? searchedFields_ : allFields_)->setChecked(true);
}

void FilterDialog::SetAlphabetic(bool alphabetic) {
  (alphabetic ? alphabetic_ : logical_)->setChecked(true);
}

// Checking a button runs the byRange_ toggled handler, which turns the page and stores the
// criterion.
void FilterDialog::SetByRange(bool byRange) { (byRange ? byRange_ : byValue_)->setChecked(true); }

void FilterDialog::SetMatch(dbf::TextMatch match) {
  (match == dbf::TextMatch::Whole      ? matchExact_
   : match == dbf::TextMatch::Anywhere ? matchAny_
                                       : matchStart_)
      ->setChecked(true);
}

void FilterDialog::ClearValue() {
  if (selected_.empty()) return;
  // ShowCriterion then creates a fresh criterion through Current, so the widgets show it empty
  // with the default match.
  criteria_.erase(selected_);
  ShowCriterion();
}

void FilterDialog::NewSearch() {
  criteria_.clear();
  // The list is refilled first so that, when only searched fields are shown, it empties before the
  // selected field's fresh criterion is shown.
  FillFieldList();
  ShowCriterion();
}

QString FilterDialog::SummaryText() const {
  QStringList lines;
  for (const dbf::FilterCriterion& criterion : Criteria()) {
    // A range reads as "FIELD: from .. to", a value as "FIELD: text".
    lines << (criterion.ByRange ? Text(criterion.Field) + ": " + Shown(criterion.RangeFrom) +
                                      " .. " + Shown(criterion.RangeTo)
                                : Text(criterion.Field) + ": " + Shown(criterion.Text));
  }
  return lines.join('\n');
}

}  // namespace zuriplan
