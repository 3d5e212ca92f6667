// The small school of the timetable prints with its assignment lines, subject names and
// connections in the work tables too; the list reports are run into page models with the fixed
// measure and read back band by band.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "printing/list_report_frame.h"
#include "tests/printing/timetable_print_fixture.h"

namespace zuriplan::testing {

class ListReportsFixture : public TimetablePrintFixture {
 protected:
  void SetUp() override {
    TimetablePrintFixture::SetUp();
    for (dbf::Table* table : {&dataMod.TablaAsig, &dataMod.TablaNomAsg, &dataMod.TablaConex})
      table->Open();
  }

  void AddLine(int n, const std::string& subject, const std::string& group,
               const std::string& teacher,
               std::vector<std::pair<std::string, std::string>> more = {}) {
    more.insert(more.begin(), {{"N", std::to_string(n)},
                               {"ASIG", subject},
                               {"GRUP", group},
                               {"PROF", teacher},
                               {"AULA", "R0"},
                               {"SESI", "1.1"},
                               {"EDIFICIO", "B"}});
    AddRow(dataMod.TablaAsig, more);
  }

  ListReportContext Context() {
    return {messages, measure, FontSpec{"Arial", 8, {}, 0}, "IES Prueba"};
  }

  // The texts of each printed band of the kind, in print order, each band's texts left to right.
  static std::vector<std::vector<std::string>> BandTexts(const PageModel& pages, BandKind kind) {
    std::vector<std::vector<std::string>> rows;
    for (int b = 0; b < static_cast<int>(pages.Bands.size()); ++b) {
      if (pages.Bands[b].Kind != kind) continue;
      std::vector<const PageText*> texts;
      for (const PageItem& item : pages.Pages[pages.Bands[b].Page].Items)
        if (const auto* text = std::get_if<PageText>(&item); text && text->Band == b)
          texts.push_back(text);
      std::stable_sort(texts.begin(), texts.end(), [](const PageText* a, const PageText* c) {
        return a->Bounds.Left < c->Bounds.Left;
      });
      rows.emplace_back();
      for (const PageText* text : texts) rows.back().push_back(text->Text);
    }
    return rows;
  }
  // Every band's kind and texts, in print order, "|" between texts.
  static std::vector<std::string> Printed(const PageModel& pages) {
    std::vector<std::string> all;
    for (int b = 0; b < static_cast<int>(pages.Bands.size()); ++b) {
      if (pages.Bands[b].Kind == BandKind::PageHeader) continue;
      std::vector<const PageText*> texts;
      for (const PageItem& item : pages.Pages[pages.Bands[b].Page].Items)
        if (const auto* text = std::get_if<PageText>(&item);
            text && text->Band == b && !text->Text.empty())
          texts.push_back(text);
      std::stable_sort(texts.begin(), texts.end(), [](const PageText* a, const PageText* c) {
        return a->Bounds.Left < c->Bounds.Left;
      });
      std::string line = pages.Bands[b].Kind == BandKind::SubDetail ? "  " : "";
      for (const PageText* text : texts)
        line += (line.empty() || line == "  " ? "" : "|") + text->Text;
      all.push_back(line);
    }
    return all;
  }
  // The column titles of a run-time laid-out list: the header texts on the title row, each with
  // the line printed above it, if any, before a line break.
  static std::vector<PageText> ColumnTitles(const PageModel& pages, double top) {
    std::vector<PageText> titles;
    const PageText* above = nullptr;
    for (const PageText& text : TextsOf(pages, 0)) {
      if (pages.Bands[text.Band].Kind == BandKind::PageHeader &&
          text.Bounds.Top - pages.Bands[text.Band].Bounds.Top == top) {
        titles.push_back(text);
        if (text.Continues && above && !above->Text.empty())
          titles.back().Text.insert(0, above->Text + "\n");
      }
      above = &text;
    }
    return titles;
  }
};

}  // namespace zuriplan::testing
