# Builds each probe (a window library's file that includes an engine header) and passes only
# when every one is refused by the engine's own guard, not by some other error.
# -DBUILD=<build folder> -DPROBES=<target>,<target>...
string(REPLACE "," ";" probes "${PROBES}")
foreach(probe IN LISTS probes)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${probe}
                  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${probe} built: a window library reaches the data engine\n${out}")
  endif()
  if(NOT out MATCHES "the data engine is not for this target")
    message(FATAL_ERROR "${probe} failed for another reason than the engine's guard\n${out}")
  endif()
  message(STATUS "${probe}: refused by the engine's guard")
endforeach()
