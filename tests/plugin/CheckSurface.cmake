# The DLL exports one function, needs nothing that Windows does not have and tells its version.
execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)

if(NOT headers MATCHES "Name Pointer\\] Table\n\t\\[ +0\\] Kelo_CNC\n\n")
    message(FATAL_ERROR "Kelo_CNC is not the only export")
endif()

string(TOLOWER "${headers}" headers)
string(REGEX MATCHALL "dll name: [^\n]+" imports "${headers}")
list(FILTER imports EXCLUDE REGEX
    ": (advapi32|comctl32|gdi32|gdiplus|kernel32|msvcrt|ole32|oleaut32|shell32|shlwapi|user32|uxtheme|ws2_32)\\.dll$")
if(imports)
    message(FATAL_ERROR "Not one of Windows' own libraries: ${imports}")
endif()

# The version resource: its fixed part, whose numbers Windows shows in the file's properties, and its text.
string(REPLACE "." ";" numbers "${VERSION}")
set(bytes "")
foreach(number IN LISTS numbers)
    foreach(byte "${number} % 256" "${number} / 256")
        math(EXPR byte "${byte} + 256" OUTPUT_FORMAT HEXADECIMAL)
        string(SUBSTRING "${byte}" 3 2 byte)
        list(APPEND bytes ${byte})
    endforeach()
endforeach()
# Each 32-bit field holds two numbers, the first in its upper half.
list(GET bytes 2 3 0 1 6 7 4 5 fixed)
string(REPLACE ";" "" fixed "${fixed}")
string(HEX "${VERSION}" text)
string(REGEX REPLACE "(..)" "\\100" text "${text}")
file(READ ${LIBRARY} binary HEX)
if(NOT binary MATCHES "bd04effe00000100${fixed}${fixed}" OR NOT binary MATCHES "${text}")
    message(FATAL_ERROR "The version resource does not say ${VERSION}")
endif()
