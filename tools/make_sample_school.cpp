// Writes the sample school shipped in data/: a Spanish secondary school of 25 groups (ESO 1-4 A-E,
// Bachillerato 1 A-C and 2 A-B) with their home rooms, teachers by department, optional subjects
// and split English classes as connections, a few teacher restrictions and preferences, and a few
// fixed sessions from a first timetable. Everything follows from a fixed seed.
//   make_sample_school OUT.DAT
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "generation/headless_school.h"
#include "model/colours.h"
#include "model/placement.h"
#include "model/ring_walk.h"
#include "platform/text/fixed_field.h"
#include "tools/school_lines.h"
#include "tools/school_tool_run.h"
#include "tools/teacher_pools.h"

namespace fs = std::filesystem;
using namespace zuriplan;

namespace {

constexpr uint32_t kSeed = 20260912;
constexpr int kWeeklyTeacherHours = 19;

struct Subject {
  const char* Abbrev;
  const char* Name;
  int8_t Weight;  // 1 light .. 5 heavy
};

const Subject kSubjects[] = {
    {"LEN", "Lengua Castellana y Literatura", 4},
    {"MAT", "Matemáticas", 5},
    {"ING", "Inglés", 3},
    {"GEH", "Geografía e Historia", 3},
    {"BIO", "Biología y Geología", 3},
    {"FYQ", "Física y Química", 4},
    {"EF", "Educación Física", 1},
    {"MUS", "Música", 1},
    {"TEC", "Tecnología", 2},
    {"TUT", "Tutoría", 1},
    {"REL", "Religión", 1},
    {"VAL", "Valores Éticos", 1},
    {"FRA", "Francés", 2},
    {"INF", "Informática", 2},
    {"FIL", "Filosofía", 3},
    {"ECO", "Economía", 3},
    {"LAT", "Latín", 3},
    {"DIB", "Dibujo Técnico", 3},
};

// Teachers' names: a first name and two surnames, drawn in turn so that no two teachers share
// one (the 30 first names and 40 first surnames repeat together only after 120 teachers).
const char* const kFirstNames[] = {
    "María",  "José",   "Carmen",   "Antonio", "Lucía",  "Manuel",   "Isabel",   "Francisco",
    "Pilar",  "Javier", "Elena",    "Miguel",  "Rosa",   "Pedro",    "Teresa",   "Alberto",
    "Marta",  "Luis",   "Beatriz",  "Jorge",   "Raquel", "Fernando", "Cristina", "Andrés",
    "Silvia", "Ramón",  "Patricia", "Sergio",  "Nuria",  "Ignacio",
};
const char* const kSurnames[] = {
    "García", "Fernández", "González", "Rodríguez", "López",    "Martínez",  "Sánchez",
    "Pérez",  "Gómez",     "Martín",   "Jiménez",   "Ruiz",     "Hernández", "Díaz",
    "Moreno", "Álvarez",   "Muñoz",    "Romero",    "Alonso",   "Gutiérrez", "Navarro",
    "Torres", "Domínguez", "Vázquez",  "Ramos",     "Gil",      "Ramírez",   "Serrano",
    "Blanco", "Molina",    "Morales",  "Suárez",    "Ortega",   "Delgado",   "Castro",
    "Ortiz",  "Rubio",     "Marín",    "Sanz",      "Iglesias",
};

std::string TeacherName(int teacher) {
  constexpr int firsts = std::size(kFirstNames), surnames = std::size(kSurnames);
  // The second surname never equals the first: 7t + 13 and t differ by an odd number mod 40.
  return std::string(kFirstNames[teacher % firsts]) + ' ' + kSurnames[teacher % surnames] + ' ' +
         kSurnames[(7 * teacher + 13) % surnames];
}

// One line of the plan of a group: a subject and its hours, alone or in a connection whose
// members share the group's hours side by side.
struct PlannedLine {
  std::string Subject;
  int Hours;
  int Connection = 0;  // 0: none; otherwise the members of one connection share it
};

struct Group {
  std::string Abbrev;
  std::string Level;
  std::string Course;
  std::string Letter;
  std::vector<PlannedLine> Plan;
};

std::vector<Group> PlanGroups() {
  std::vector<Group> groups;
  int connection = 0;
  for (int course = 1; course <= 4; ++course)
    for (char letter : std::string("ABCDE")) {
      Group g{std::to_string(course) + "E" + letter,
              "ESO",
              std::to_string(course),
              std::string(1, letter),
              {}};
      for (auto [subject, hours] : {std::pair{"LEN", 4},
                                    {"MAT", 4},
                                    {"GEH", 3},
                                    {"BIO", 2},
                                    {"FYQ", 2},
                                    {"EF", 2},
                                    {"MUS", 2},
                                    {"TEC", 2},
                                    {"TUT", 1}})
        g.Plan.push_back({subject, hours});
      ++connection;  // English in two halves
      g.Plan.push_back({"ING", 3, connection});
      g.Plan.push_back({"ING", 3, connection});
      ++connection;
      g.Plan.push_back({"REL", 1, connection});
      g.Plan.push_back({"VAL", 1, connection});
      ++connection;
      g.Plan.push_back({"FRA", 2, connection});
      g.Plan.push_back({"INF", 2, connection});
      groups.push_back(g);
    }
  for (auto [course, letters] : {std::pair{1, "ABC"}, {2, "AB"}})
    for (char letter : std::string(letters)) {
      Group g{std::to_string(course) + "B" + letter,
              "BACH",
              std::to_string(course),
              std::string(1, letter),
              {}};
      for (auto [subject, hours] :
           {std::pair{"LEN", 3}, {"MAT", 4}, {"FIL", 3}, {"GEH", 3}, {"EF", 2}, {"TUT", 1}})
        g.Plan.push_back({subject, hours});
      ++connection;
      g.Plan.push_back({"ING", 3, connection});
      g.Plan.push_back({"ING", 3, connection});
      ++connection;
      for (const char* subject : {"FYQ", "ECO", "LAT"}) g.Plan.push_back({subject, 4, connection});
      ++connection;
      for (const char* subject : {"BIO", "DIB", "INF"}) g.Plan.push_back({subject, 4, connection});
      ++connection;
      g.Plan.push_back({"REL", 1, connection});
      g.Plan.push_back({"VAL", 1, connection});
      groups.push_back(g);
    }
  return groups;
}

// Half-hour cells of an hour of a day in the 5 x 6 week.
void MarkHour(Resource& resource, int day, int hour, char mark) {
  resource.Availability[day * 12 + 2 * hour] = mark;
  resource.Availability[day * 12 + 2 * hour + 1] = mark;
}

class SampleSchool {
 public:
  explicit SampleSchool(TimetableModel& model) : model_(model), random_(kSeed) {}

  void Build() {
    for (const Subject& subject : kSubjects) AddSubject(subject);
    const std::vector<Group> groups = PlanGroups();
    for (std::size_t g = 0; g < groups.size(); ++g) AddGroupAndRoom(static_cast<int>(g), groups[g]);
    HireTeachers(groups);
    for (std::size_t g = 0; g < groups.size(); ++g) AddLines(static_cast<int>(g), groups[g]);
    RestrictSomeTeachers();
  }

 private:
  void AddSubject(const Subject& subject) {
    const int slot = model_.SubjectNameCount++;
    SubjectName& name = model_.SubjectNames[slot];
    name.Id = slot;
    SetFieldText(name.Abbrev, subject.Abbrev);
    SetFieldText(name.Name, Utf8ToCp1252(subject.Name));
    name.Weight = subject.Weight;
    // As typed in on an empty subject names' tab: the subject of slot k is line k + 1.
    GiveNewSubjectColours(model_, slot + 1, name);
  }

  void AddGroupAndRoom(int g, const Group& group) {
    Resource& resource = AddResource(model_.Groups, group.Abbrev, "");
    SetFieldText(resource.Level(), Resource::kLevelSize, group.Level);
    SetFieldText(resource.Course(), Resource::kCourseSize, group.Course);
    SetFieldText(resource.GroupLetter(), Resource::kGroupLetterSize, group.Letter);
    resource.MaxHours = 24 + static_cast<int>(random_() % 8);  // pupils
    const std::string room = (g < 9 ? "A0" : "A") + std::to_string(g + 1);
    Resource& home = AddResource(model_.Rooms, room, "Aula " + std::to_string(g + 1));
    home.MaxHours = 32;
    SetFieldText(home.Department, g < 20 ? "Norte" : "Sur");
  }

  // As many teachers per subject as its hours need at about 19 hours a week each.
  void HireTeachers(const std::vector<Group>& groups) {
    std::map<std::string, int> hours;
    for (const Group& g : groups)
      for (const PlannedLine& line : g.Plan) hours[line.Subject] += line.Hours;
    for (const Subject& subject : kSubjects) {
      const int count = std::max(
          1, static_cast<int>(std::ceil(hours[subject.Abbrev] / double(kWeeklyTeacherHours))));
      for (int i = 0; i < count; ++i) {
        const std::string abbrev = std::string(subject.Abbrev).substr(0, 3) + std::to_string(i + 1);
        Resource& teacher =
            AddResource(model_.Teachers, abbrev, TeacherName(model_.Teachers.Count));
        teacher.MaxHours = 5;
        teacher.MinHours = 0;
        SetFieldText(teacher.Department, Utf8ToCp1252(subject.Name));
        pools_.Add(subject.Abbrev, model_.Teachers.Count - 1);
      }
    }
  }

  void AddLines(int g, const Group& group) {
    std::map<int, std::vector<int>> connectionTeachers;
    for (const PlannedLine& planned : group.Plan) {
      std::vector<int>& taken = connectionTeachers[planned.Connection];
      const int teacher = pools_.Take(planned.Subject, planned.Hours,
                                      planned.Connection != 0 ? taken : std::vector<int>{});
      taken.push_back(teacher);
      // The first member of a connection keeps the home room; the others go where they can.
      const bool firstMember = planned.Connection == 0 || taken.size() == 1;
      const std::string units(static_cast<std::size_t>(planned.Hours), '1');
      Assignment& line =
          AppendLine(model_, g, planned.Subject, planned.Hours, units, teacher,
                     firstMember ? FieldText(model_.Rooms[g].Abbrev) : std::string_view(""));
      if (planned.Connection != 0) {
        line.ConnectionNumber = static_cast<int16_t>(planned.Connection);
        SetFieldText(line.ConnectedPattern, units);
      }
    }
  }

  // Some teachers cannot come early on one day, some would rather not teach last on Friday, and
  // a few like the middle of the morning.
  void RestrictSomeTeachers() {
    for (int t = 0; t < model_.Teachers.Count; ++t) {
      Resource& teacher = model_.Teachers[t];
      switch (random_() % 6) {
        case 0:
          MarkHour(teacher, static_cast<int>(random_() % 5), 0, 'x');
          break;
        case 1:
          MarkHour(teacher, 4, 5, 'p');
          MarkHour(teacher, 4, 4, 'p');
          break;
        case 2:
          for (int day = 0; day < 5; ++day) MarkHour(teacher, day, 2, 'o');
          break;
        default:
          break;
      }
    }
  }

  TimetableModel& model_;
  std::mt19937 random_;
  TeacherPools pools_;
};

// Keeps the rings of a few sessions of the first timetable, fixed, and takes out every other.
void KeepFixedSessions(TimetableModel& model) {
  const int sessions = SessionsInUse(model);
  std::vector<int> keep;
  for (int s = 0; s < sessions && keep.size() < 6; s += sessions / 6)
    if (model.Sessions[s].StartCell != -1 && model.Sessions[s].ConnectionNumber == kNone)
      keep.push_back(s);
  for (int s = 0; s < sessions; ++s) {
    if (model.Sessions[s].StartCell == -1) continue;
    bool kept = false;
    for (int k : keep) kept = kept || RingFirstMember(model, k) == RingFirstMember(model, s);
    if (kept)
      model.Sessions[s].Flags |= kFixedFlag;
    else
      RemoveRing(model, s);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sample_school OUT.DAT\n";
    return 2;
  }
  return WriteMadeSchool(
      "make_sample_school", fs::absolute(argv[1]).string(),
      [](TimetableModel& model) { SampleSchool(model).Build(); },
      [](HeadlessSchool& school) {
        GenerationParameters parameters;
        const RunSummary first = school.Generate(GenerationMode::PonerTodas, parameters, kSeed);
        std::cerr << "first timetable: " << (first.Finished ? "finished" : "not finished") << ", "
                  << first.RingsFailed << " rings failed\n";
        KeepFixedSessions(school.Model);
      });
}
