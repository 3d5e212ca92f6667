// Why the dBase layer or the file system refused, told to the user in the language file's words:
// each kind of reason is a message of its own, naming the file, and the system's errors too.
#pragma once

#include <string>

namespace zuriplan {

class Messages;

namespace dbf {
class DbfError;
}

// The reason's text; a reason that names no file names fallbackFile.
std::string DbfReasonText(const Messages& texts, const dbf::DbfError& error,
                          const std::string& fallbackFile);

// A table that did not take a change and gave no reason of the kinds above, naming file.
std::string RefusedChangeText(const Messages& texts, const std::string& file);

}  // namespace zuriplan
