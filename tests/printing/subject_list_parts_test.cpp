// A subject list too long to fit under its timetable goes on in a part of its own, headed as a
// timetable's further part is: read back from every page of the PDF, every subject line of every
// timetable prints once and whole, every page holds a timetable or part of one, and the table
// exports list each line once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/report/export_filters.h"
#include "platform/report/pdf_export.h"
#include "tests/printing/pdf_lines.h"
#include "tests/printing/timetable_print_fixture.h"

namespace zuriplan::testing {
namespace {

// How often each subject line was read, by the abbreviation of the timetable it stands under.
using LinesRead = std::map<std::string, std::map<std::string, int>>;

class SubjectListPartsTest : public TimetablePrintFixture {
 protected:
  // Groups 0.. each taking subjects 0.. (subject k taught by teacher k mod 8), one unplaced
  // session a line.
  void School(int groups, int subjects) {
    for (int k = kUsedResources; k < subjects; ++k) {
      SubjectName& subject = model.SubjectNames[k];
      subject.Id = k;
      SetFieldText(subject.Abbrev, "S" + std::to_string(k));
      SetFieldText(subject.Name, "Subject " + std::to_string(k));
    }
    model.SubjectNameCount = std::max(subjects, kUsedResources);
    model.LastSession = -1;
    model.AssignmentCount = groups * subjects;
    for (int g = 0; g < groups; ++g) {
      for (int k = 0; k < subjects; ++k) {
        const int index = g * subjects + k;
        Assignment& line = model.Assignments[index];
        line = {};
        line.Id = index;
        line.Subject = k;
        line.Group = line.Room = g;
        line.Teacher = k % kUsedResources;
        line.ConnectionNumber = line.FlexConnectionNumber = line.ConnectionLevel = kNone;
        SetFieldText(line.GroupAbbrev, "G" + std::to_string(g));
        model.Sessions[AddSession(index, g, line.Teacher, g)].Subject = k;
      }
    }
  }

  // The line a group's list shows for subject k.
  static std::string ListLine(int k) {
    return "S" + std::to_string(k) + " Subject " + std::to_string(k) + " Teacher " +
           std::to_string(k % kUsedResources);
  }

  // Every line of every group's list read once.
  static void ExpectEachOnce(const LinesRead& read, int groups, int subjects) {
    for (int g = 0; g < groups; ++g)
      for (int k = 0; k < subjects; ++k) {
        const std::string group = "G" + std::to_string(g);
        const auto entity = read.find(group);
        const int times = entity == read.end() || !entity->second.contains(ListLine(k))
                              ? 0
                              : entity->second.at(ListLine(k));
        EXPECT_EQ(times, 1) << group << ": " << ListLine(k);
      }
  }

  // A table export's rows: a timetable's record row ("Nº n", its abbreviation), the list's rows
  // by their texts.
  static LinesRead TableLines(const std::vector<std::vector<std::string>>& rows) {
    LinesRead read;
    std::string entity;
    for (const std::vector<std::string>& row : rows) {
      std::vector<std::string> texts;
      for (const std::string& cell : row)
        if (!cell.empty()) texts.push_back(cell);
      if (texts.size() > 1 && texts[0].starts_with("Nº "))
        entity = texts[1];
      else if (texts.size() > 1 && texts[1].starts_with("Subject "))
        ++read[entity][Joined(texts)];
    }
    return read;
  }
};

TEST_F(SubjectListPartsTest, EverySubjectLineOfEveryTimetablePrintsOnceAndWhole) {
  const struct {
    const char* What;
    int Groups, Subjects, Days, Hours, HalfHours, Orientation;
  } schools[] = {
      {"4 groups of 8 subjects, 6 days of 8 hours in half-hours, A4 portrait", 4, 8, 6, 8, 1, 0},
      {"6 groups of 11 subjects, 5 days of 8 hours, A4 landscape", 6, 11, 5, 8, 0, 1},
  };
  for (const auto& school : schools) {
    SCOPED_TRACE(school.What);
    School(school.Groups, school.Subjects);
    model.Parameters.DaysPerWeek = school.Days;
    model.Parameters.HoursPerDay = school.Hours;
    model.Parameters.HalfHourMode = school.HalfHours;
    DefaultViewCellLayout(layout, CellLayoutView::OneGroup, school.Hours);
    layout.Comments = layout.SubjectList = 1;
    PrintSelection groups;
    groups.From = 1;
    groups.To = school.Groups;
    groups.OrientationItem = school.Orientation;
    const PageModel pages = Single(ResourceKind::Group, groups);

    const std::filesystem::path pdf = dir / "groups.pdf";
    ASSERT_TRUE(ExportPdf(pages, pdf));
    Report sheet;
    SetPageCodes(sheet.Page, school.Orientation, 0);
    const double printableBottom = sheet.PrintableArea().Bottom() * 72 / 96;  // in points
    LinesRead read;
    std::map<int, bool> headed;  // by page: it names a timetable
    std::string entity;
    for (const PdfLine& line : PdfLines(pdf)) {
      headed[line.Page] = headed[line.Page] || line.Words[0] == "Nº";
      if (line.Words[0] == "Nº" && line.Words.size() > 2) entity = line.Words[2];
      if (line.Words.size() < 2 || line.Words[1] != "Subject") continue;
      ++read[entity][Joined(line.Words)];
      EXPECT_LE(line.Bottom, printableBottom + 0.5)
          << Joined(line.Words) << " on page " << line.Page + 1;
    }
    ExpectEachOnce(read, school.Groups, school.Subjects);
    EXPECT_EQ(static_cast<int>(headed.size()), static_cast<int>(pages.Pages.size()));
    for (const auto& [page, names] : headed)
      EXPECT_TRUE(names) << "page " << page + 1 << " names no timetable";

    ASSERT_TRUE(ExportCsv(pages, dir / "groups.csv"));
    ASSERT_TRUE(ExportHtml(pages, dir / "groups.html"));
    ExpectEachOnce(TableLines(ReadBack("csv", dir / "groups.csv")), school.Groups, school.Subjects);
    ExpectEachOnce(TableLines(ReadBack("html", dir / "groups.html")), school.Groups,
                   school.Subjects);
    if (CommandSucceeds("/usr/bin/python3 -c 'import openpyxl'")) {
      ASSERT_TRUE(ExportXlsx(pages, dir / "groups.xlsx"));
      ExpectEachOnce(TableLines(ReadBack("xlsx", dir / "groups.xlsx")), school.Groups,
                     school.Subjects);
    }
  }
}

}  // namespace
}  // namespace zuriplan::testing
