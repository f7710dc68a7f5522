# cmake -DLUPDATE=<lupdate> -DSOURCES=<list file> -DINCLUDE=<folder> -DTS_FILES=<a;b>
#       -DWORK=<folder>
#       -P CheckTranslations.cmake
# Brings copies of the .ts files up to date with the sources and fails, naming the texts,
# where one has no finished translation: a text added to a window or to the engine without
# its translations, or translations that lupdate was not run for.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  configure_file(${ts} ${WORK}/${name} COPYONLY)
  list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete -I ${INCLUDE}
                        @${SOURCES} -ts ${copies}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${result}")
endif()
set(faults)
foreach(copy IN LISTS copies)
  file(READ ${copy} text)
  string(REGEX MATCHALL "<source>[^<]*</source>(\n[^\n]*<comment>[^<]*</comment>)?\n[^\n]*<translation type=\"unfinished\"" unfinished "${text}")
  foreach(message IN LISTS unfinished)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${message}")
    get_filename_component(name ${copy} NAME)
    list(APPEND faults "${name}: ${source}")
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " lines)
  message(FATAL_ERROR "texts without a finished translation (run the orbapp_lupdate target and "
                      "translate them):\n  ${lines}")
endif()
