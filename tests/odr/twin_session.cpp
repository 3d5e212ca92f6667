// The other of the planted pair: same name, other members.
#include <string>
#include <vector>

namespace zuriplan {
struct PlantedCell {
  std::string Subject;
  bool Widened = false;
};
}  // namespace zuriplan

std::vector<zuriplan::PlantedCell> SessionCells() { return {{"Ma", true}}; }

int main() { return static_cast<int>(SessionCells().size()); }
