// The small solved school of the timetable views with its teacher, group and room work tables
// filled, the printed words set and a cell layout with a "Pref" slot; the reports are run into
// a page model with the fixed measure.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "database/data_module.h"
#include "database/recreate_work_tables.h"
#include "model/messages.h"
#include "platform/host/scripted_host.h"
#include "platform/report/page_model.h"
#include "platform/report/report_run.h"
#include "printing/all_timetables_report.h"
#include "printing/single_timetable_report.h"
#include "tests/solution/timetable_fixture.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {

// Sets up the small solved school for printing tests. SetUp fills the teacher, group and room work
// tables and the printed headings. Single and All run a report form into a PageModel, and before
// doing so they copy the form's layout measures into `single` or `all`. A test must call Single
// before it reads `single`, and All before it reads `all`, because both structs stay zeroed until
// then.
class TimetablePrintFixture : public TimetableFixture {
 protected:
  void SetUp() override {
    TimetableFixture::SetUp();
    // The work tables must be recreated before they are opened and before AddRows appends to them.
    ASSERT_TRUE(RecreateWorkTables(dataMod, host, Messages{}));
    for (dbf::Table* table : {&dataMod.TablaProf, &dataMod.TablaGrup, &dataMod.TablaAula})
      table->Open();
    // Adds one row per used resource to each of the three tables, so that entity i gets the
    // abbreviations "T i", "G i" and "R i" (0 gives T0, G0, R0).
    for (int i = 0; i < kUsedResources; ++i) AddRows(i);
    SetFieldText(options.TimetableHeadings[0], "Horario");
    SetFieldText(options.TimetableHeadings[1], "Profesor");
    SetFieldText(options.TimetableHeadings[2], "Grupo");
    SetFieldText(options.TimetableHeadings[3], "Aula");
    // The default layout is the one-teacher view over 6 hours, with slot 3 recoded as "Pref" at
    // {70, 4, 86, 20}; tests that print another view set the layout again before calling Single or
    // All.
    DefaultViewCellLayout(layout, CellLayoutView::OneTeacher, 6);
    SetCode(layout, 3, "Pref");
    layout.ItemRects[3] = {70, 4, 86, 20};
    // Sets every availability slot of the first kUsedResources teachers, rooms and groups to '.'.
    for (int i = 0; i < kUsedResources; ++i) {
      std::fill(std::begin(model.Teachers[i].Availability),
                std::end(model.Teachers[i].Availability), '.');
      std::fill(std::begin(model.Rooms[i].Availability), std::end(model.Rooms[i].Availability),
                '.');
      std::fill(std::begin(model.Groups[i].Availability), std::end(model.Groups[i].Availability),
                '.');
    }
  }

  void AddRows(int i) {
    const std::string n = std::to_string(i);
    AddRow(dataMod.TablaProf,
           {{"ABREV", "T" + n}, {"NOMBRE", "Teacher " + n}, {"DEPART", "Dept " + n}});
    // GRUPO takes one letter counted from 'A', so group 0 is "A" and group 7 is "H".
    AddRow(dataMod.TablaGrup, {{"ABREV", "G" + n},
                               {"TURNO", "M"},
                               {"NIVEL", "ESO"},
                               {"CURSO", "1"},
                               {"GRUPO", std::string(1, char('A' + i))}});
    AddRow(dataMod.TablaAula, {{"ABREV", "R" + n}, {"NOMBRE", "Room " + n}});
  }

  // Appends a record, sets each named field as a string, then posts it; any field name the table
  // lacks is left to FieldByName.
  static void AddRow(dbf::Table& table,
                     const std::vector<std::pair<std::string, std::string>>& fields) {
    ASSERT_TRUE(table.Append());
    for (const auto& [name, text] : fields) table.FieldByName(name).SetString(text);
    ASSERT_TRUE(table.Post());
  }

  // Opens the entity table of `kind` with the current layout and an optional selection and current
  // record, and lays out the page. It copies the part measures before the report runs. Comment is
  // copied after RunReport, because the memo holds whatever the last printed record left in it.
  PageModel Single(ResourceKind kind, const PrintSelection& selection = {},
                   const std::string& current = "") {
    TFormHorario form({model, options, messages, measure}, dataMod.Session(), selection);
    form.OpenTable(kind, dataMod.EntityTable(kind), layout, current);
    form.LayoutTimetablePage();
    single = {form.CellWidth,
              form.CellHeight,
              form.QR.PageColumns,
              form.DaysPerPart,
              form.RowsPerPart,
              form.PartCount,
              {}};
    PageModel pages = RunReport(form.QR);
    single.Comment = form.MemoComent.Lines;
    return pages;
  }

  // Prints the timetables of the eight entity ids in `entities` together. The strip measures and
  // band width are read from the laid-out form before the report runs.
  PageModel All(ResourceKind kind, const PrintSelection& selection = {}) {
    TFormHorarios form({model, options, messages, measure}, selection, kind, layout,
                       {entities.data(), static_cast<int>(entities.size())});
    form.LayoutAllTimetables();
    all = {form.StripColumns, form.StripCount, form.NameColumnWidth, form.CellWidth,
           form.QR.BandWidth()};
    return RunReport(form.QR);
  }

  // Every text of a page (all pages for -1), in paint order.
  static std::vector<PageText> TextsOf(const PageModel& pages, int page = -1) {
    // A page of -1 or any negative value takes every page; a page past the end yields no texts
    // rather than failing.
    std::vector<PageText> texts;
    for (int p = 0; p < static_cast<int>(pages.Pages.size()); ++p) {
      if (page >= 0 && p != page) continue;
      for (const PageItem& item : pages.Pages[p].Items)
        if (const auto* text = std::get_if<PageText>(&item)) texts.push_back(*text);
    }
    return texts;
  }
  // Counts texts equal to `text` as a whole string; a text that only contains it does not count.
  static int CountText(const PageModel& pages, const std::string& text, int page = -1) {
    const auto texts = TextsOf(pages, page);
    return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                          [&](const PageText& t) { return t.Text == text; }));
  }
  // A copy: each look-up gathers the texts anew.
  static std::optional<PageText> FindText(const PageModel& pages, const std::string& text,
                                          int page = -1) {
    // Returns the first match in paint order, so the earliest painted of several equal texts wins.
    const std::vector<PageText> texts = TextsOf(pages, page);
    auto found =
        std::find_if(texts.begin(), texts.end(), [&](const PageText& t) { return t.Text == text; });
    if (found == texts.end()) return std::nullopt;
    return *found;
  }
  // The framed rectangles (a pen that draws) of a page.
  static std::vector<PageRectangle> FramesOf(const PageModel& pages, int page = 0) {
    // Uses Pages.at, so a page past the end throws std::out_of_range; rectangles whose pen style
    // is None are left out.
    std::vector<PageRectangle> frames;
    for (const PageItem& item : pages.Pages.at(page).Items)
      if (const auto* rect = std::get_if<PageRectangle>(&item);
          rect && rect->Pen.Style != PenStyle::None)
        frames.push_back(*rect);
    return frames;
  }
  // Keeps the detail bands of every page, in the order pages.Bands lists them.
  static std::vector<PageBand> DetailBands(const PageModel& pages) {
    std::vector<PageBand> bands;
    for (const PageBand& band : pages.Bands)
      if (band.Kind == BandKind::Detail) bands.push_back(band);
    return bands;
  }
  // Counts only PageLine items on one page; rectangles and texts are not counted.
  static int CountLines(const PageModel& pages, int page = 0) {
    const auto& items = pages.Pages.at(page).Items;
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](const PageItem& item) {
      return std::holds_alternative<PageLine>(item);
    }));
  }

  // dir is declared before dataMod because members are built in declaration order, and dataMod
  // opens its tables under dir.Path().
  TempDir dir;
  TDataMod dataMod{dir.Path()};
  ScriptedHost host;
  Messages messages;
  FixedTextMeasure measure;
  CellLayout layout;
  // The eight entity ids passed to All.
  std::vector<int32_t> entities{0, 1, 2, 3, 4, 5, 6, 7};
  // Filled by Single from the form's layout, so tests can compare the printed pages against the
  // part sizes the form chose.
  struct {
    double CellWidth = 0, CellHeight = 0;
    int PageColumns = 0;
    int DaysPerPart = 0, RowsPerPart = 0, PartCount = 0;
    std::vector<std::string> Comment;  // as the last record left it
  } single;
  // Filled by All: how many columns each strip holds, how many strips there are, and the widths
  // used to place them.
  struct {
    int StripColumns = 0, StripCount = 0;
    double NameColumnWidth = 0, CellWidth = 0, BandWidth = 0;
  } all;
};

}  // namespace zuriplan::testing
