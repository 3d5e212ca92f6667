# Runs make_sample_school into a folder of its own and compares what it writes with the sample
# school shipped in data/, byte for byte: the shipped file is what the tool makes today.
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_program.cmake)
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
run_program(make_sample_school output errors ${TOOL} ${FOLDER}/EJEMPLO.DAT)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files ${FOLDER}/EJEMPLO.DAT ${SAMPLE}
  RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "${SAMPLE} differs from what make_sample_school writes now "
                      "(${FOLDER}/EJEMPLO.DAT); regenerate it with the tool")
endif()
file(REMOVE_RECURSE ${FOLDER})
