// One of a planted pair: a class whose name the other file gives to a different class.
#include <string>
#include <vector>

namespace zuriplan {
struct PlantedCell {
  int Fill = 0;
  std::string Text;
};
}  // namespace zuriplan

std::vector<zuriplan::PlantedCell> SubjectCells() { return {{1, "Ma"}}; }
