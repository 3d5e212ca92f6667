// Writes the generation dialog's files that ship with the program into a data folder: the
// conditions trees "nodos1.tvw" and "nodos2.tvw" and the weight sets "confgen.DBF".
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "generation/condition_tree.h"
#include "generation/weight_sets.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_generation_files <data folder>\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    const zuriplan::ConditionTree tree = zuriplan::DefaultConditionTree();
    std::string error;
    for (const char* name :
         {zuriplan::kStandardConditionTreeFile, zuriplan::kAdvancedConditionTreeFile}) {
      if (!zuriplan::WriteConditionTree(folder / name, tree, error)) {
        std::cerr << "make_generation_files: " << name << ": " << error << "\n";
        return 1;
      }
    }
    zuriplan::WriteWeightSetFile(folder, zuriplan::DefaultWeightSets());
  } catch (const std::exception& error) {
    std::cerr << "make_generation_files: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
