#include "tools/large_school.h"

#include <algorithm>
#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "generation/headless_school.h"
#include "model/availability_grid.h"
#include "model/colours.h"
#include "model/placement.h"
#include "model/restriction_code.h"
#include "model/ring_walk.h"
#include "platform/text/fixed_field.h"
#include "tools/school_lines.h"
#include "tools/teacher_pools.h"

namespace zuriplan {
namespace {

constexpr int kCourses = 6;
constexpr int kGroupsPerConnection = 5;
constexpr int kGyms = 6;
constexpr int kFridayLastHour = 4 * 14 + 2 * 6;  // its first half-hour cell in a week of 5 x 7

// One subject of every group: its session pattern in each week and the room it is taught in
// ("" the group's home room, otherwise an open list).
struct PlannedSubject {
  const char* Abbrev;
  int Hours;
  const char* WholePattern;
  const char* HalfPattern;  // "\xBD" is the half sign
  const char* Room;
  const char* Restrictions;  // the line's own preference text
};

const PlannedSubject kCommonSubjects[] = {
    {"LEN", 4, "1111",
     "1\xBD"
     "1\xBD"
     "1",
     "", ""},
    {"MAT", 4, "1111",
     "1\xBD"
     "1\xBD"
     "1",
     "", ""},
    {"ING", 3, "111",
     "1\xBD"
     "1\xBD",
     "", ""},
    {"GEH", 3, "111", "111", "", ""},
    {"BIO", 3, "111",
     "1\xBD"
     "1\xBD",
     "", ""},
    {"FYQ", 3, "21", "21", "", ""},
    {"EF", 2, "11", "11", "GI*", "x(0,1)"},
    {"TEC", 2, "2", "2", "", ""},
    {"MUS", 1, "1", "1", "", ""},
    {"TUT", 1, "1", "1", "", "Vx(5,7)"},
};

// Two options per group, joined with the options of the other groups of its connection: one
// ring of ten lines for each of their three hours.
const char* const kOptions[] = {"FRA", "INF", "LAT", "ECO", "DIB",
                                "PSI", "ALE", "TIC", "MUA", "ART"};
constexpr int kOptionHours = 3;

// Rules of teachers: counting, exclusion, bands and plain rules, alone and together.
const char* const kTeacherRules[] = {
    "2x(0,2)",       "Li(0,2)V(5,7)",         "b(1)", "Vx(5,7)", "p(0,1)", "3p(6,7)", "o(2,4)",
    "Mb(2) 2p(5,7)", "Xi(0,1)J(6,7) Lx(0,1)", "",     "",        "",
};

class LargeSchool {
 public:
  LargeSchool(TimetableModel& model, const LargeSchoolShape& shape)
      : model_(model), shape_(shape), random_(shape.Seed) {}

  void Build() {
    SetWeek();
    for (const PlannedSubject& subject : kCommonSubjects) AddSubject(subject.Abbrev);
    for (const char* option : kOptions) AddSubject(option);
    AddSubject("REL");
    AddSubject("VAL");
    for (int g = 0; g < kCourses * shape_.GroupsPerCourse; ++g) AddGroup(g);
    for (int gym = 0; gym < kGyms; ++gym)
      AddResource(model_.Rooms, "GI" + std::to_string(gym + 1)).MaxHours = 60;
    HireTeachers();
    for (int g = 0; g < model_.Groups.Count; ++g) AddCommonLines(g);
    AddConnections();
    RestrictTeachers();
  }

 private:
  bool HalfHours() const { return shape_.Week == LargeSchoolWeek::HalfHours; }

  void SetWeek() {
    GeneralParameters& week = model_.Parameters;
    week.DaysPerWeek = 5;
    week.HoursPerDay = 7;
    week.HalfHourMode = HalfHours() ? 1 : 0;
    week.TeacherMaxHours = 5;
    week.TeacherMinHours = 1;
    week.Cuts = {3, 5, 0, 0, 0, 0};
  }

  uint32_t Draw(uint32_t below) { return random_() % below; }

  void AddSubject(const std::string& abbrev) {
    const int slot = model_.SubjectNameCount++;
    SubjectName& name = model_.SubjectNames[slot];
    name.Id = slot;
    SetFieldText(name.Abbrev, abbrev);
    SetFieldText(name.Name, abbrev);
    name.Weight = static_cast<int8_t>(1 + Draw(5));
    // As typed in on an empty subject names' tab: the subject of slot k is line k + 1.
    GiveNewSubjectColours(model_, slot + 1, name);
  }

  Resource& AddResource(ResourceTable& table, const std::string& abbrev) {
    const int slot = table.Count++;
    Resource& resource = table[slot];
    resource.Id = slot;
    SetFieldText(resource.Abbrev, abbrev);
    // A group's name bytes hold its shift, level, course and letter instead.
    if (&table != &model_.Groups) SetFieldText(resource.Name, abbrev);
    return resource;
  }

  static std::string Numbered(char letter, int number) {
    std::string text = std::to_string(number);
    return letter + std::string(3 - text.size(), '0') + text;
  }

  void AddGroup(int g) {
    Resource& group = AddResource(model_.Groups, Numbered('G', g));
    SetFieldText(group.Level(), Resource::kLevelSize,
                 g < 4 * shape_.GroupsPerCourse ? "ESO" : "BACH");
    SetFieldText(group.Course(), Resource::kCourseSize,
                 std::to_string(1 + g / shape_.GroupsPerCourse));
    SetFieldText(group.GroupLetter(), Resource::kGroupLetterSize,
                 std::string(1, static_cast<char>('A' + g % shape_.GroupsPerCourse % 26)));
    group.MaxHours = 20 + static_cast<int>(Draw(12));
    // Friday's last hour closed in the group's own grid: closed by a rule, it would shut every
    // line of the group at an hour its grid keeps open, which the checks before a run refuse.
    if (g % 7 == 3) std::fill_n(group.Availability + kFridayLastHour, 2, kProhibitedCode);
    AddResource(model_.Rooms, Numbered('A', g)).MaxHours = 32;
  }

  void SetRestrictions(Resource& resource, const std::string& text) {
    Compile(resource.Restrictions, text);
  }

  // The text compiled for this week; a zero byte ends it.
  void Compile(char (&code)[41], std::string text) {
    text.push_back('\0');
    TextToRestrictionCode(model_, code, std::span<char>(text));
  }

  // Enough teachers for every subject at about the shape's hours a week each.
  void HireTeachers() {
    std::map<std::string, int> hours;
    const int groups = model_.Groups.Count;
    for (const PlannedSubject& subject : kCommonSubjects)
      hours[subject.Abbrev] = subject.Hours * groups;
    for (const char* option : kOptions)
      hours[option] = kOptionHours * groups * 2 / static_cast<int>(std::size(kOptions));
    hours["REL"] = groups;
    hours["VAL"] = groups;
    for (const auto& [subject, total] : hours) {
      const int hoursEach = shape_.WeeklyTeacherHours;
      const int count = std::max(2, (total + hoursEach - 1) / hoursEach);
      for (int i = 0; i < count; ++i) {
        AddResource(model_.Teachers, Numbered('P', model_.Teachers.Count));
        pools_.Add(subject, model_.Teachers.Count - 1);
      }
    }
  }

  void AddCommonLines(int g) {
    const std::string home(FieldText(model_.Rooms[g].Abbrev));
    for (const PlannedSubject& subject : kCommonSubjects) {
      const int teacher = pools_.Take(subject.Abbrev, subject.Hours, {});
      Assignment& line = AppendLine(model_, g, subject.Abbrev, subject.Hours,
                                    HalfHours() ? subject.HalfPattern : subject.WholePattern,
                                    teacher, *subject.Room != '\0' ? subject.Room : home);
      Compile(line.Restrictions, subject.Restrictions);
    }
  }

  // The connections: per five groups of a course, their two options each as one connection of
  // ten lines, and per group religion against ethics.
  void AddConnections() {
    int connection = 0;
    const int groups = model_.Groups.Count;
    for (int first = 0; first < groups; first += kGroupsPerConnection) {
      ++connection;
      std::vector<int> taken;
      for (int g = first; g < first + kGroupsPerConnection; ++g)
        for (int k = 0; k < 2; ++k) {
          const std::string option = kOptions[(2 * (g - first) + k + first) % std::size(kOptions)];
          const int teacher = pools_.Take(option, kOptionHours, taken);
          taken.push_back(teacher);
          Join(AppendLine(model_, g, option, kOptionHours, "111", teacher, ""), connection, "111");
        }
    }
    for (int g = 0; g < groups; ++g) {
      ++connection;
      const std::string home(FieldText(model_.Rooms[g].Abbrev));
      const int religion = pools_.Take("REL", 1, {});
      Join(AppendLine(model_, g, "REL", 1, "1", religion, home), connection, "1");
      Join(AppendLine(model_, g, "VAL", 1, "1", pools_.Take("VAL", 1, {religion}), ""), connection,
           "1");
    }
  }

  static void Join(Assignment& line, int connection, const std::string& pattern) {
    line.ConnectionNumber = static_cast<int16_t>(connection);
    SetFieldText(line.ConnectedPattern, pattern);
  }

  void RestrictTeachers() {
    for (int t = 0; t < model_.Teachers.Count; ++t) {
      Resource& teacher = model_.Teachers[t];
      teacher.MaxHours = 5;
      teacher.MinHours = 1;
      SetRestrictions(teacher, kTeacherRules[Draw(std::size(kTeacherRules))]);
      if (Draw(5) == 0)
        for (int cell = 0; cell < 2 * 7; ++cell)
          teacher.Availability[4 * 14 + cell] = cell < 4 ? 'p' : '.';
    }
  }

  TimetableModel& model_;
  const LargeSchoolShape& shape_;
  std::mt19937 random_;
  TeacherPools pools_;
};

// Places every twentieth ring at the first cell, from one drawn on, where it fits without a clash,
// and fixes it.
void FixSomeRings(TimetableModel& model, std::mt19937& random) {
  const int sessions = SessionsInUse(model);
  const int week = model.Parameters.CellsInUse();
  const int perDay = model.Parameters.CellsPerDay();
  int rings = 0;
  for (int s = 0; s < sessions; ++s) {
    if (RingFirstMember(model, s) != s || ++rings % 20 != 0) continue;
    const int from = static_cast<int>(random() % static_cast<uint32_t>(week / 2)) * 2;
    for (int k = 0; k < week; k += 2) {
      const int cell = (from + k) % week;
      if (cell % perDay + 4 > perDay) continue;
      if (PlaceRing(model, s, cell) == 0 && model.Sessions[s].StartCell >= 0) break;
      RemoveRing(model, s);
    }
    if (model.Sessions[s].StartCell < 0) continue;
    ForEachRingMember(model, s, [&](int member) {
      model.Sessions[member].Flags |= kFixedFlag;
      return true;
    });
  }
}

}  // namespace

bool BuildLargeSchool(HeadlessSchool& school, const LargeSchoolShape& shape) {
  LargeSchool(school.Model, shape).Build();
  school.Model.Flags.ConnectionsPending = 1;
  if (!school.OrganisesSessions()) return false;
  std::mt19937 random(shape.Seed + 1);
  FixSomeRings(school.Model, random);
  if (shape.UnknownTeacher) SetFieldText(school.Model.Assignments[0].TeacherAbbrev, "ZZZZ");
  return true;
}

}  // namespace zuriplan
