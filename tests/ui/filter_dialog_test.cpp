// The filter dialog: criteria typed per field by value or by range, handed back and applied by
// the caller; the field list and the clearing buttons.
#include "platform/ui/filter_dialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "tests/ui/ui_tables.h"

namespace zuriplan::dbf::testing {
namespace {

// Fixture over the shared test tables, with dialog settings whose default field is ASIG.
class FilterDialogTest : public UiTableTest {
 protected:
  FilterDialogSettings settings{.Caption = "Filtrar asignaturas", .DefaultField = "ASIG"};

  // The subjects of the rows the criteria let through, in the order of N.
  std::vector<std::string> Apply(const std::vector<FilterCriterion>& criteria) {
    // The criteria are turned into the table's filter only while the rows are read; filtering is
    // switched off again so the next case starts from every row.
    asig->SetFilter(CriteriaFilter(criteria));
    asig->SetFiltered(true);
    std::vector<std::string> subjects = Texts("ASIG");
    asig->SetFiltered(false);
    return subjects;
  }
};

TEST_F(FilterDialogTest, TypedCriteriaAreHandedBackAndSelectTheRows) {
  const struct {
    const char* What;
    std::function<void(FilterDialog&)> Type;
    std::vector<std::string> Expected;
  } cases[] = {
      {"or", [](FilterDialog& d) { d.ValueEdit()->setText("mat or his"); }, {"MAT", "HIS"}},
      {"and",
       [](FilterDialog& d) {
         d.SelectField("PROF");
         // Patterns joined by and must all hold, matched against the whole PROF value.
         d.ValueEdit()->setText("p% and %1");
         d.SetMatch(TextMatch::Whole);
       },
       {"MAT", "HIS"}},
      {"null",
       [](FilterDialog& d) {
         d.SelectField("TIPO");
         d.ValueEdit()->setText("null");
       },
       {"MAT", "HIS"}},
      {"anywhere",
       [](FilterDialog& d) {
         d.ValueEdit()->setText("n");
         d.SetMatch(TextMatch::Anywhere);
       },
       {"LEN", "ING"}},
      {"case",
       [](FilterDialog& d) {
         d.ValueEdit()->setText("m");
         // With case counted, a lower-case m matches none of the upper-case subjects.
         d.CaseSensitiveBox()->setChecked(true);
       },
       {}},
      {"range",
       [](FilterDialog& d) {
         d.SelectField("N");
         d.SetByRange(true);
         // A range on N from 2 to 3 keeps the rows at both bounds.
         d.FromEdit()->setText("2");
         d.ToEdit()->setText("3");
       },
       {"LEN", "HIS"}},
      {"range emptied",
       [](FilterDialog& d) {
         d.SelectField("NALUM");
         d.SetByRange(true);
         d.FromEdit()->setText("21");
         d.ToEdit()->setText("20");
         // From 21 to 20 would let nothing through; clearing the To bound leaves only a lower
         // bound of 21.
         d.ClearToButton()->click();
       },
       {"MAT", "LEN"}},
      {"two fields",
       [](FilterDialog& d) {
         d.ValueEdit()->setText("%");
         // Selecting another field keeps ASIG's criterion, and both fields' criteria apply
         // together.
         d.SelectField("GRUP");
         d.ValueEdit()->setText("1b");
       },
       {"HIS", "ING"}},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh dialog with no kept criteria.
    FilterDialog dialog(*asig, {}, settings, texts);
    EXPECT_EQ(dialog.SelectedField(), "ASIG");  // the default field
    c.Type(dialog);
    EXPECT_EQ(Apply(dialog.Criteria()), c.Expected) << c.What;
  }
}

TEST_F(FilterDialogTest, CriteriaComeBackToBeEditedAndNoneLeftGivesAnEmptyList) {
  // The field is named in lower case here and is still found as GRUP below.
  std::vector<FilterCriterion> kept = {{.Field = "grup", .Text = "1A", .Match = TextMatch::Whole},
                                       {.Field = "N", .ByRange = true, .RangeFrom = "2"}};
  FilterDialog dialog(*asig, kept, settings, texts);
  EXPECT_EQ(dialog.SelectedField(), "N");  // the first field, in field order, with a criterion
  EXPECT_EQ(dialog.FromEdit()->text(), "2");
  dialog.SelectField("GRUP");
  EXPECT_EQ(dialog.ValueEdit()->text(), "1A");
  // Both kept criteria hold together, which leaves only LEN.
  EXPECT_EQ(Apply(dialog.Criteria()), (std::vector<std::string>{"LEN"}));
  // One line per criterion in field order; a range with no upper bound shows nothing after the two
  // dots.
  EXPECT_EQ(dialog.SummaryText(), "N: 2 .. \nGRUP: 1A");

  dialog.ShowSearchedFieldsOnly(true);
  // Only the fields holding a criterion are listed, in field order or, once alphabetic, by name.
  EXPECT_EQ(dialog.ListedFields(), (std::vector<std::string>{"N", "GRUP"}));
  dialog.SetAlphabetic(true);
  EXPECT_EQ(dialog.ListedFields(), (std::vector<std::string>{"GRUP", "N"}));
  dialog.ShowSearchedFieldsOnly(false);
  EXPECT_EQ(dialog.ListedFields().front(), "ASIG");

  dialog.ClearValue();  // GRUP's criterion
  EXPECT_EQ(dialog.Criteria().size(), 1u);
  // NewSearch drops every remaining criterion, and an empty list filters out no row.
  dialog.NewSearch();
  EXPECT_TRUE(dialog.Criteria().empty());
  EXPECT_EQ(Apply(dialog.Criteria()), (std::vector<std::string>{"MAT", "LEN", "HIS", "ING"}));
}

TEST_F(FilterDialogTest, TheDialogSavedAsAnImage) {
  FilterDialog dialog(*asig, {{.Field = "ASIG", .Text = "MAT or LEN"}}, settings, texts);
  // The dialog is compared whole with a stored image, once by value and once by range.
  ExpectShownWhole(dialog, "filter_dialog");
  dialog.SetByRange(true);
  ExpectShownWhole(dialog, "filter_dialog_range");
}

}  // namespace
}  // namespace zuriplan::dbf::testing
