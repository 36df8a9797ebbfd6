# Builds the zip and runs the cassette tool from it, as somebody who has nothing else would.
set(unpacked ${BUILD}/unpacked)
file(REMOVE_RECURSE ${unpacked})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} WORKING_DIRECTORY ${BUILD} COMMAND_ERROR_IS_FATAL ANY)
file(ARCHIVE_EXTRACT INPUT ${BUILD}/${PACKAGE}.zip DESTINATION ${unpacked})

set(folder ${unpacked}/${PACKAGE})
if(NOT EXISTS ${folder}/docs/tools/cassette.md OR NOT EXISTS ${folder}/docs/pictures/cassette.png)
    message(FATAL_ERROR "The guide is not in the zip")
endif()

execute_process(COMMAND ${EMULATOR} kelo-host.exe samples/cassette-face.svg --tool 24 --press OK --save blank.svg
    WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
file(READ ${folder}/blank.svg drawing)
string(TOLOWER "${drawing}" drawing)
if(NOT drawing MATCHES "stroke=\"#ff0000\"")
    message(FATAL_ERROR "No bend lines were placed")
endif()
