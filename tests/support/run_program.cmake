# For the test scripts run with cmake -P: run_program(NAME OUTPUT ERRORS COMMAND...) runs a
# program and fails the test, naming the program and showing its standard error, when it exits
# other than 0; its standard output and error are left in the variables OUTPUT and ERRORS.
function(run_program name output_variable errors_variable)
  execute_process(COMMAND ${ARGN}
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name} failed (${result}): ${errors}")
  endif()
  set(${output_variable} "${output}" PARENT_SCOPE)
  set(${errors_variable} "${errors}" PARENT_SCOPE)
endfunction()
