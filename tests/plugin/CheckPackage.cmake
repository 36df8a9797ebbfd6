# Builds the zip and runs the cassette tool from it, as somebody who has nothing else would.
set(unpacked ${BUILD}/unpacked)
file(REMOVE_RECURSE ${unpacked})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} WORKING_DIRECTORY ${BUILD} COMMAND_ERROR_IS_FATAL ANY)
file(ARCHIVE_EXTRACT INPUT ${BUILD}/${PACKAGE}.zip DESTINATION ${unpacked})

set(folder ${unpacked}/${PACKAGE})
if(NOT EXISTS ${folder}/docs/tools/cassette.md OR NOT EXISTS ${folder}/docs/pictures/cassette.png)
    message(FATAL_ERROR "The guide is not in the zip")
endif()
if(NOT EXISTS ${folder}/samples/scripts/plate.kps)
    message(FATAL_ERROR "The sample scripts are not in the zip")
endif()
# Its README is for somebody on Windows, who has the zip and nothing else.
file(READ ${folder}/README.md guide)
if(NOT guide MATCHES "TScripts" OR guide MATCHES "scripts/(run|test)")
    message(FATAL_ERROR "The zip's README is not the guide for Windows")
endif()

execute_process(COMMAND ${EMULATOR} kelo-host.exe samples/cassette-face.svg --tool 24 --press OK --save blank.svg
    WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
file(READ ${folder}/blank.svg drawing)
string(TOLOWER "${drawing}" drawing)
if(NOT drawing MATCHES "stroke=\"#ff0000\"")
    message(FATAL_ERROR "No bend lines were placed")
endif()
