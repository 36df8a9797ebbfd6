# Compiler settings, and the functions with which every folder declares its library and its tests.

# Fused multiply-adds would make the geometry differ between machines.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)

if(WIN32)
    enable_language(RC)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)
    add_link_options(-static)
endif()

if(KELO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

# kelo_library(<name> [PORTABLE <sources>] [WINDOWS <sources>] [USES <names>] [SYSTEM <Windows libraries>])
# Makes the static library kelo_<name>. PORTABLE sources need no window and no host, and build for Linux too.
function(kelo_library name)
    cmake_parse_arguments(ARG "" "" "PORTABLE;WINDOWS;USES;SYSTEM" ${ARGN})
    list(TRANSFORM ARG_USES PREPEND kelo_)
    if(WIN32)
        add_library(kelo_${name} STATIC ${ARG_PORTABLE} ${ARG_WINDOWS})
        target_link_libraries(kelo_${name} PUBLIC ${ARG_USES} ${ARG_SYSTEM})
    elseif(ARG_PORTABLE)
        add_library(kelo_${name} STATIC ${ARG_PORTABLE})
        target_link_libraries(kelo_${name} PUBLIC ${ARG_USES})
    else()
        add_library(kelo_${name} INTERFACE)
        target_link_libraries(kelo_${name} INTERFACE ${ARG_USES})
        return()
    endif()
    target_include_directories(kelo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    # The benchmarks and the fuzz targets link all of these.
    set_property(GLOBAL APPEND PROPERTY KELO_LIBRARIES kelo_${name})
endfunction()

# kelo_tests(<name> [PORTABLE <sources>] [WINDOWS <sources>] [USES <names>])
# PORTABLE sources become <name>_test in both builds. WINDOWS sources become <name>_gui_test, which has the
# stand-in host, the desktop and c:\Kelo to itself.
function(kelo_tests name)
    cmake_parse_arguments(ARG "" "" "PORTABLE;WINDOWS;USES" ${ARGN})
    list(TRANSFORM ARG_USES PREPEND kelo_)
    if(ARG_PORTABLE)
        kelo_test_program(${name}_test "${ARG_PORTABLE}" "${ARG_USES};GTest::gtest_main")
    endif()
    if(ARG_WINDOWS AND WIN32)
        kelo_test_program(${name}_gui_test "${ARG_WINDOWS}" "${ARG_USES};kelo_gui_support")
        set_tests_properties(${name}_gui_test PROPERTIES RESOURCE_LOCK desktop)
        # The stand-in's program depends on the DLL in turn.
        add_dependencies(${name}_gui_test kelo-host)
    endif()
endfunction()

function(kelo_test_program name sources libraries)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${libraries})
    # Test bodies are large and run once: optimizing them costs more time than it saves.
    target_compile_options(${name} PRIVATE -O0)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
