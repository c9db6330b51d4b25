# bench_bigdata lays out a whole program folder: it must refuse one that holds any of a
# program folder's data, and leave that file as it was.
# -DBENCH=<bench_bigdata> -DWORK=<a folder of the test's own>
foreach(held data/data.mdb data/Secured.mdw tavrino.ini)
  file(REMOVE_RECURSE "${WORK}")
  file(WRITE "${WORK}/${held}" "a user's ${held}")
  execute_process(COMMAND "${BENCH}" "${WORK}" 100 RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  file(READ "${WORK}/${held}" after)
  file(GLOB_RECURSE made RELATIVE "${WORK}" "${WORK}/*")
  if(rc EQUAL 0 OR NOT after STREQUAL "a user's ${held}" OR NOT made STREQUAL "${held}")
    message(FATAL_ERROR "a folder holding ${held}: status ${rc}, files ${made}: ${err}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
