# Runs the generate program on the sample school: standard output holds the result line alone,
# so that scripts can read it, and standard error shows each question with the answer given.
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_program.cmake)
run_program(generate output errors ${GENERATE} ${SAMPLE})
string(REGEX MATCHALL "\n" newlines "${output}")
list(LENGTH newlines lines)
if(NOT lines EQUAL 1 OR NOT output MATCHES "^mode=PonerTodas .*placed=")
  message(FATAL_ERROR "standard output is not one result line:\n${output}")
endif()
if(NOT errors MATCHES "HACER COMPROBACIONES \\? +-> No\n")
  message(FATAL_ERROR "standard error does not show the answered question:\n${errors}")
endif()
