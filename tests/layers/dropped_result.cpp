// Callers that drop the result of a save: the build must refuse each. DROP picks the call
// dropped (a seam's save, the data file written, a file written in place); without it, every
// result is acted on and the file must compile.
#include "generation/run_seams.h"
#include "model/data_file_writer.h"
#include "platform/text/atomic_file.h"

namespace zuriplan {

bool SaveFirst(RunShell& shell, DataFileContext& context) {
  std::string error;
#if DROP == 1
  shell.SaveDataFile();
#elif DROP == 2
  WriteDataFile(context);
#elif DROP == 3
  WriteFileAtomically("datos.dat", "", error);
#endif
  return shell.SaveDataFile() && WriteDataFile(context) == 1 &&
         WriteFileAtomically("datos.dat", "", error);
}

}  // namespace zuriplan
