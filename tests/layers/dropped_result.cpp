// Callers that drop the result of a save or a post: the build must refuse each. DROP picks the
// call dropped (a seam's save, the data file written, a file written in place, a table's row
// posted); without it, every result is acted on and the file must compile.
#include "generation/run_seams.h"
#include "model/data_file_writer.h"
#include "platform/dbf/table.h"
#include "platform/text/atomic_file.h"

namespace zuriplan {

bool SaveFirst(RunShell& shell, DataFileContext& context, dbf::Table& table) {
#if DROP == 1
  shell.SaveDataFile();
#elif DROP == 2
  WriteDataFile(context);
#elif DROP == 3
  WriteFileAtomically("datos.dat", "");
#elif DROP == 4
  table.Post();
#endif
  return shell.SaveDataFile() && WriteDataFile(context) == 1 &&
         WriteFileAtomically("datos.dat", "") && table.Post();
}

}  // namespace zuriplan
