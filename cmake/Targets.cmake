# The few kinds of target that the project is made of.

set(QM_BAKED_DIR ${CMAKE_BINARY_DIR}/baked)

# Adds every folder below `parent` that has a CMakeLists.txt.
function(qm_add_subfolders parent)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# qm_add_library(<name> AS <include prefix> [USES <library>...] [PUBLIC <target>...] [PRIVATE <target>...])
#
# Makes qm::<name> of every source in and below the current folder but main.cpp.
# Its include root holds nothing but a link to that folder, so a header of a library that is not among USES cannot be
# found. It is linked whole, because components and loaders register themselves and nothing else refers to them.
function(qm_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "AS" "USES;PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM arg_USES PREPEND qm::)

    set(root ${CMAKE_BINARY_DIR}/include/${name})
    cmake_path(GET arg_AS PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${arg_AS} SYMBOLIC)

    add_library(qm_${name} STATIC ${sources})
    target_include_directories(qm_${name} PUBLIC ${root})
    target_link_libraries(qm_${name} PUBLIC ${arg_USES} ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})

    add_library(qm_${name}_whole INTERFACE)
    target_link_libraries(qm_${name}_whole INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,qm_${name}>)
    add_library(qm::${name} ALIAS qm_${name}_whole)
endfunction()

# qm_add_tests(<name> [USES <library>...] [PRIVATE <target>...] [NEEDS <target>...])
#
# Makes the program test-<name> of every source in and below the current folder. NEEDS are built before it.
function(qm_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE;NEEDS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(TRANSFORM arg_USES PREPEND qm::)
    add_executable(test-${name} ${sources})
    target_compile_options(test-${name} PRIVATE -O0)  # test bodies are long to optimise and short to run
    target_link_libraries(test-${name} PRIVATE ${arg_USES} ${arg_PRIVATE} qm::support GTest::gtest_main)
    if(arg_NEEDS)
        add_dependencies(test-${name} ${arg_NEEDS})
    endif()
    gtest_discover_tests(test-${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
