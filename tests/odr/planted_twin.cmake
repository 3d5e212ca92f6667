# Compiles the planted pair as the libraries are compiled and links it as the ODR check links:
# the link must fail and name the class. Passes COMPILER, COMPILE_OPTIONS, LINK_OPTIONS, SOURCES
# and FOLDER.
file(MAKE_DIRECTORY ${FOLDER})
set(objects)
foreach(name twin_subject twin_session)
  execute_process(
    COMMAND ${COMPILER} -std=c++20 ${COMPILE_OPTIONS} -c ${SOURCES}/${name}.cpp -o ${FOLDER}/${name}.o
    RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "compiling ${name}.cpp failed:\n${errors}")
  endif()
  list(APPEND objects ${FOLDER}/${name}.o)
endforeach()
string(REPLACE "LINKER:" "-Wl," link_options "${LINK_OPTIONS}")
execute_process(COMMAND ${COMPILER} ${link_options} ${objects} -o ${FOLDER}/twin
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "the link of two classes named PlantedCell succeeded")
endif()
if(NOT errors MATCHES "PlantedCell.* violates the C\\+\\+ One Definition Rule")
  message(FATAL_ERROR "the link failed for another reason:\n${errors}")
endif()
