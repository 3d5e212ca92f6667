// The command table's rows are what the menus, the tool bar and their states are built from: each
// must run something and be found by each of its names.
#include "shell/window_commands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <variant>

namespace zuriplan::testing {
namespace {

// A null member pointer runs nothing either.
bool RunsSomething(const WindowCommand& command) {
  return std::visit(
      [](const auto& run) {
        using Run = std::decay_t<decltype(run)>;
        if constexpr (std::is_same_v<Run, std::monostate>)
          return false;
        else if constexpr (std::is_member_function_pointer_v<Run>)
          return run != nullptr;
        else
          return true;
      },
      command.Runs);
}

TEST(WindowCommandsTest, EveryRowRunsSomethingAndIsFoundByEachOfItsNames) {
  std::set<std::string> names;
  for (const WindowCommand& command : WindowCommands()) {
    const char* own[] = {command.Item.Name, command.StartItem.Name, command.Button.Name};
    SCOPED_TRACE(command.Item.Name ? command.Item.Name : command.Button.Name);
    EXPECT_TRUE(RunsSomething(command));
    EXPECT_TRUE(command.Item.Name != nullptr || command.Button.Name != nullptr);
    EXPECT_TRUE(command.StartItem.Name == nullptr || command.Item.Name != nullptr);
    // A page or a frame can enable only what the window shows.
    if (!command.ShownOn.Empty()) {
      EXPECT_NE(command.Button.Name, nullptr);
    }
    if (command.Edit) {
      EXPECT_TRUE(std::holds_alternative<DataFrameRun>(command.Runs));
    }
    for (const char* name : own) {
      if (name == nullptr) continue;
      EXPECT_TRUE(names.insert(name).second) << name << " names two rows";
      EXPECT_EQ(&WindowCommandNamed(name), &command) << name;
    }
  }
  EXPECT_THROW(WindowCommandNamed("MNoSuchItem"), std::logic_error);
}

}  // namespace
}  // namespace zuriplan::testing
