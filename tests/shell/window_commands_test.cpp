// The command table's rows are what the menus, the tool bar and their states are built from: each
// must run one thing and be found by each of its names.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "shell/window_commands.h"

namespace zuriplan::testing {
namespace {

int Targets(const WindowCommand& command) {
  const bool onWindow = std::visit([](auto run) { return run != nullptr; }, command.OnWindow);
  return (command.OnDataFrame != nullptr) + command.OnSolutionFrame.has_value() +
         (command.OnExchange != nullptr) + (command.OnServices != nullptr) +
         command.OnPanels.has_value() + command.OnGeneration.has_value() + onWindow;
}

TEST(WindowCommandsTest, EveryRowRunsOneThingAndIsFoundByEachOfItsNames) {
  std::set<std::string> names;
  for (const WindowCommand& command : WindowCommands()) {
    const char* own[] = {command.Item.Name, command.StartItem.Name, command.Button.Name};
    SCOPED_TRACE(command.Item.Name ? command.Item.Name : command.Button.Name);
    EXPECT_EQ(Targets(command), 1);
    EXPECT_TRUE(command.Item.Name != nullptr || command.Button.Name != nullptr);
    EXPECT_TRUE(command.StartItem.Name == nullptr || command.Item.Name != nullptr);
    // A page or a frame can enable only what the window shows.
    if (!command.ShownOn.Empty()) EXPECT_NE(command.Button.Name, nullptr);
    if (command.Edit) EXPECT_NE(command.OnDataFrame, nullptr);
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
