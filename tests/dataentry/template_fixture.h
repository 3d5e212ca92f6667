// A course template the tests build in the program folder's "Plantillas": the level and course
// ESO 1 with two common subjects (MAT, LEN) and two optional ones (FRA, MUS), whose names the
// template gives; MUS is unknown to the small school.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "database/template_files.h"
#include "platform/text/cp1252.h"
#include "tests/dataentry/data_entry_frame_fixture.h"

namespace zuriplan::testing {

class TemplateTest : public DataEntryFrameTest {
 protected:
  void SetUp() override {
    DataEntryFrameTest::SetUp();
    WriteTemplateFiles(dir.Path());
    FillTemplate("general");
  }

  using Fields = std::vector<std::pair<std::string, std::string>>;

  // The template's tables with the rows of ESO 1; "extra" subjects join the subject names.
  void FillTemplate(const std::string& name, const std::vector<Fields>& extraNames = {}) {
    dataMod.DatabasePlanti.Open(dir.Path() / "Plantillas" / name);
    for (dbf::Table* table :
         {&dataMod.TablaNomAsgPl, &dataMod.TablaNivCurPl, &dataMod.TablaAsigCurPl})
      table->Open();
    std::vector<Fields> names{
        {{"N", "1"}, {"ABREV", "MAT"}, {"NOMBRE", "Matemáticas"}},
        {{"N", "2"}, {"ABREV", "LEN"}, {"NOMBRE", "Lengua"}},
        {{"N", "3"}, {"ABREV", "FRA"}, {"NOMBRE", "Francés"}},
        {{"N", "4"}, {"ABREV", "MUS"}, {"ABREV8", "MUSICA"}, {"NOMBRE", "Música"}, {"POND", "2"}}};
    names.insert(names.end(), extraNames.begin(), extraNames.end());
    for (const Fields& row : names) AddRow(dataMod.TablaNomAsgPl, Cp1252(row));
    AddRow(dataMod.TablaNivCurPl, {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
    AddRow(dataMod.TablaNivCurPl, {{"NIVCUR", "BAC2"}, {"NIVEL", "BAC"}, {"CURSO", "2"}});
    const char* subjects[][4] = {{"MAT", "C", "4", "22"},
                                 {"LEN", "C", "3", "111"},
                                 {"FRA", "O", "2", "11"},
                                 {"MUS", "O", "2", "2"}};
    int n = 0;
    for (const auto& subject : subjects)
      AddRow(dataMod.TablaAsigCurPl, {{"N", std::to_string(++n)},
                                      {"NIVCUR", "ESO1"},
                                      {"ABREV", subject[0]},
                                      {"BLOQUE", subject[1]},
                                      {"NHORAS", subject[2]},
                                      {"SESIONES", subject[3]}});
    AddRow(dataMod.TablaAsigCurPl, {{"N", "1"},
                                    {"NIVCUR", "BAC2"},
                                    {"ABREV", "FIS"},
                                    {"BLOQUE", "C"},
                                    {"NHORAS", "4"},
                                    {"SESIONES", "22"}});
    dataMod.DatabasePlanti.CloseTables();
  }

  static Fields Cp1252(const Fields& fields) {
    Fields converted;
    for (const auto& [name, text] : fields) converted.emplace_back(name, Utf8ToCp1252(text));
    return converted;
  }
};

}  // namespace zuriplan::testing
