// Writes the small half-hour school of the desktop suite's prints
// (tests/desktop/fixtures/MEDIAHORA.DAT): four groups of eight subjects each, a teacher a subject
// and a home room a group, on a week of six days of eight hours in half hours, generated from a
// fixed seed. Its groups' subject lists are longer than what fits under a timetable on A4.
//   make_half_hour_school OUT.DAT
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>

#include "generation/headless_school.h"
#include "model/colours.h"
#include "tools/school_lines.h"
#include "tools/school_tool_run.h"

namespace fs = std::filesystem;
using namespace zuriplan;

namespace {

constexpr uint32_t kSeed = 20261214;

struct Subject {
  const char* Abbrev;
  const char* Name;
  const char* Teacher;
};

const Subject kSubjects[] = {
    {"LEN", "Lengua Castellana", "Ana Ruiz Gil"},
    {"MAT", "Matemáticas", "Luis Sanz Mora"},
    {"ING", "Inglés", "Eva Díaz Cano"},
    {"GEH", "Geografía e Historia", "Juan Gómez Peña"},
    {"BIO", "Biología", "Rosa Vidal Soto"},
    {"FYQ", "Física y Química", "Pablo Ortiz Leal"},
    {"EF", "Educación Física", "Marta Ríos Vega"},
    {"MUS", "Música", "Jorge Lara Pardo"},
};

void Build(TimetableModel& model) {
  model.Parameters.DaysPerWeek = 6;
  model.Parameters.HoursPerDay = 8;
  model.Parameters.HalfHourMode = 1;
  for (const Subject& subject : kSubjects) {
    const int slot = model.SubjectNameCount++;
    SubjectName& name = model.SubjectNames[slot];
    name.Id = slot;
    SetFieldText(name.Abbrev, subject.Abbrev);
    SetFieldText(name.Name, Utf8ToCp1252(subject.Name));
    name.Weight = 1;
    GiveNewSubjectColours(model, slot + 1, name);
    Resource& teacher =
        AddResource(model.Teachers, std::string(subject.Abbrev) + "1", subject.Teacher);
    teacher.MaxHours = 8;
    teacher.MinHours = 0;
  }
  for (int g = 0; g < 4; ++g) {
    const std::string letter(1, static_cast<char>('A' + g));
    Resource& group = AddResource(model.Groups, "1E" + letter, "");
    SetFieldText(group.Level(), Resource::kLevelSize, "ESO");
    SetFieldText(group.Course(), Resource::kCourseSize, "1");
    SetFieldText(group.GroupLetter(), Resource::kGroupLetterSize, letter);
    group.MaxHours = 25;  // pupils
    AddResource(model.Rooms, "A0" + std::to_string(g + 1), "Aula " + std::to_string(g + 1))
        .MaxHours = 30;
    for (int s = 0; s < static_cast<int>(std::size(kSubjects)); ++s)
      AppendLine(model, g, kSubjects[s].Abbrev, 3, "111", s, FieldText(model.Rooms[g].Abbrev));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_half_hour_school OUT.DAT\n";
    return 2;
  }
  return WriteMadeSchool(
      "make_half_hour_school", fs::absolute(argv[1]).string(), Build, [](HeadlessSchool& school) {
        const RunSummary run =
            school.Generate(GenerationMode::PonerTodas, GenerationParameters{}, kSeed);
        std::cerr << "timetable: " << run.RingsFailed << " rings failed\n";
      });
}
