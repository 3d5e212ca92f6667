// The teachers of each subject with the hours each has been given, for the programs that make
// schools: each line goes to the least loaded teacher of its subject.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zuriplan {

class TeacherPools {
 public:
  void Add(const std::string& subject, int teacher) { pools_[subject].push_back({teacher, 0}); }

  // The least loaded teacher of the subject that is not in taken (the first of the subject when
  // every one is), given the hours.
  int Take(const std::string& subject, int hours, const std::vector<int>& taken) {
    auto& pool = pools_[subject];
    std::stable_sort(pool.begin(), pool.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    for (auto& [teacher, load] : pool)
      if (std::find(taken.begin(), taken.end(), teacher) == taken.end()) {
        load += hours;
        return teacher;
      }
    return pool.front().first;
  }

 private:
  std::map<std::string, std::vector<std::pair<int, int>>> pools_;  // teacher, hours taken
};

}  // namespace zuriplan
