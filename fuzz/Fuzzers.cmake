# Included by the tests: builds the fuzzers (fuzz/CMakeLists.txt, a clang project of its own)
# and has CTest run each one for a bounded time, starting from the seed corpus in the tree.
# New inputs found along the way stay in the build tree.
set(DIVOZIZ_FUZZ_SECONDS 30 CACHE STRING "How long CTest runs each fuzzer, in seconds")
find_program(DIVOZIZ_FUZZ_CXX NAMES clang++ clang++-14)
if(NOT DIVOZIZ_FUZZ_CXX)
    message(WARNING "clang++ not found: the fuzzers are not built (install packages.txt)")
    return()
endif()

set(fuzzers envelope payloads frames beacon consumers)
set(fuzz_binary_dir ${CMAKE_BINARY_DIR}/fuzz)
set(fuzz_byproducts "")
foreach(name IN LISTS fuzzers)
    list(APPEND fuzz_byproducts ${fuzz_binary_dir}/fuzz_${name})
endforeach()

include(ExternalProject)
ExternalProject_Add(fuzzers
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/fuzz
    BINARY_DIR ${fuzz_binary_dir}
    CMAKE_GENERATOR ${CMAKE_GENERATOR}
    CMAKE_ARGS
        -DCMAKE_CXX_COMPILER=${DIVOZIZ_FUZZ_CXX}
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
        -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
        -DDIVOZIZ_SOURCE_DIR=${CMAKE_SOURCE_DIR}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${fuzz_byproducts})

foreach(name IN LISTS fuzzers)
    add_test(NAME fuzz_${name}
        COMMAND ${CMAKE_SOURCE_DIR}/fuzz/run_fuzzer.sh ${fuzz_binary_dir}/fuzz_${name}
            ${DIVOZIZ_FUZZ_SECONDS} ${fuzz_binary_dir}/work/${name}
            ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name} ${CMAKE_SOURCE_DIR}/fuzz/wire.dict)
    math(EXPR limit "${DIVOZIZ_FUZZ_SECONDS} + 120")
    set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz TIMEOUT ${limit})
endforeach()
