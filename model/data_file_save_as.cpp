#include "model/data_file_save_as.h"

#include "model/comment_file.h"
#include "model/data_file_paths.h"
#include "model/data_file_writer.h"

namespace zuriplan {

int SaveDataFileAs(DataFileContext& context, const std::string& chosenPath) {
  std::string& currentPath = context.Where.CurrentDataPath;
  const std::string oldPath = currentPath;
  currentPath = DataFilePathForSaveAs(chosenPath);
  if (WriteDataFile(context) == 0) {
    currentPath = oldPath;
    return 0;
  }
  // The data file holds the comments too: a comment file that cannot be moved stays where it is.
  MoveCommentFile(oldPath, currentPath);
  return 1;
}

}  // namespace zuriplan
