# Runs the generate program on a school whose data checks refuse the run, in a temporary folder
# of its own that holds the scratch folder a killed run left and one of a live process: the run
# names the findings that stopped it and removes the ended run's folder, and only that one.
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_program.cmake)
file(REMOVE_RECURSE ${FOLDER})
set(temporary ${FOLDER}/tmp)
# 4194303 is no process (Linux numbers none that high while fewer run); 1 always runs.
set(ended ${temporary}/zuriplan-generate-4194303)
set(live ${temporary}/zuriplan-generate-1)
file(MAKE_DIRECTORY ${ended} ${live})
file(WRITE ${ended}/GRANDE.DAT "left by a killed run")

run_program(make_large_school output errors
  ${TOOL} ${FOLDER}/REFUSED.DAT --groups-per-course 5 --unknown-teacher)

run_program(generate output errors
  ${CMAKE_COMMAND} -E env TMPDIR=${temporary} ${GENERATE} ${FOLDER}/REFUSED.DAT)
# A refused run ends unfinished, having searched nothing, with the school's solution as it was.
if(NOT output MATCHES "finished=0 .* evaluations=0 ")
  message(FATAL_ERROR "the refused run is not reported as such:\n${output}")
endif()
if(NOT errors MATCHES "generate: Profesor desconocido en l.+nea n.+ 1\n")
  message(FATAL_ERROR "standard error does not name the finding that stopped the run:\n${errors}")
endif()
if(EXISTS ${ended})
  message(FATAL_ERROR "the folder of the ended run is still there")
endif()
if(NOT EXISTS ${live})
  message(FATAL_ERROR "the folder of a live process was removed")
endif()
file(GLOB left ${temporary}/zuriplan-generate-*)
list(LENGTH left count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the run left its own folder behind: ${left}")
endif()
file(REMOVE_RECURSE ${FOLDER})
