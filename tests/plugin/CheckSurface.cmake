# The DLL exports one function and needs nothing that Windows does not have.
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
