# Runs one fuzz target: cmake -DFUZZER=... -DSECONDS=... -DCORPUS=... -DCRASHES=... -DSEEDS=a|b
# [-DKEEP_CORPUS=ON] -P RunTarget.cmake. New inputs go to CORPUS; unless it is kept (the long runs
# of `make fuzz`), it is emptied first, so that a brief run costs its seeds and its seconds only.
if(NOT KEEP_CORPUS)
  file(REMOVE_RECURSE ${CORPUS})
endif()
file(MAKE_DIRECTORY ${CORPUS} ${CRASHES})
string(REPLACE "|" ";" seeds "${SEEDS}")
get_filename_component(name ${FUZZER} NAME)
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=4096 -print_final_stats=1
          -artifact_prefix=${CRASHES}/${name}- ${CORPUS} ${seeds}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${name} found an input that fails (${result}): see ${CRASHES}/")
endif()
