// Writes the generation dialog's files that ship with the program into a data folder: the
// conditions trees "nodos1.tvw" and "nodos2.tvw" and the weight sets "confgen.DBF".
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "generation/condition_tree.h"
#include "generation/weight_sets.h"
#include "platform/text/system_reason.h"

// Writes the shipped generation files into the folder given as the only argument: the same default
// condition tree under both tree file names, then the default weight sets. Exits with 2 on a wrong
// argument count, and with 1 on a failed tree write or a thrown exception.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_generation_files <data folder>\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    const zuriplan::ConditionTree tree = zuriplan::DefaultConditionTree();
    // The loop returns at the first tree that fails, so a later tree and the weight sets are then
    // left unwritten.
    for (const char* name :
         {zuriplan::kStandardConditionTreeFile, zuriplan::kAdvancedConditionTreeFile}) {
      if (const zuriplan::FileResult written = zuriplan::WriteConditionTree(folder / name, tree);
          !written) {
        // The lambda hands back the given text as it is.
        const auto builtin = [](std::string_view, std::string_view text) {
          return std::string(text);
        };
        std::cerr << "make_generation_files: " << name << ": "
                  << zuriplan::SystemReasonText(written.Failure().ErrorNumber, builtin) << "\n";
        return 1;
      }
    }
    // Reached only once both trees are written.
    zuriplan::WriteWeightSetFile(folder, zuriplan::DefaultWeightSets());
  } catch (const std::exception& error) {
    std::cerr << "make_generation_files: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
