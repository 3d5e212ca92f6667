# Runs make_sample_school into a folder of its own and compares what it writes with the sample
# school shipped in data/, byte for byte: the shipped file is what the tool makes today.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
execute_process(
  COMMAND ${TOOL} ${FOLDER}/EJEMPLO.DAT
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_sample_school failed (${result}): ${errors}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files ${FOLDER}/EJEMPLO.DAT ${SAMPLE}
  RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "${SAMPLE} differs from what make_sample_school writes now "
                      "(${FOLDER}/EJEMPLO.DAT); regenerate it with the tool")
endif()
file(REMOVE_RECURSE ${FOLDER})
