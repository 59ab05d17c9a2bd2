# The fuzz targets: tests/fuzz/targets/<name>.cpp -> fuzz_<name>, each linking only
# the libraries of the reader it drives. `cmake --build <dir> --target fuzzers` builds
# them and what they need; ctest runs each for a few seconds on its seed corpus
# (tests/fuzz/corpus/<name>), scripts/fuzz.sh for as long as asked.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "ZOO_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
endif()

# The script readers of the game, alone (they need only the files layer).
file(GLOB _skripty CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/skripty/*.cpp)
add_library(fuzz_skripty STATIC ${_skripty})
target_include_directories(fuzz_skripty PUBLIC ${CMAKE_BINARY_DIR}/include/app)
target_compile_options(fuzz_skripty PRIVATE ${ZOO_WARNINGS})
target_link_libraries(fuzz_skripty PUBLIC platform_files)

set(ZOO_FUZZ_LIBS_profile platform_files)
set(ZOO_FUZZ_LIBS_seqfile platform_files)
set(ZOO_FUZZ_LIBS_picture platform_gfx)
set(ZOO_FUZZ_LIBS_wav platform_media)
set(ZOO_FUZZ_LIBS_avi platform_media)
set(ZOO_FUZZ_LIBS_pavilon fuzz_skripty)
set(ZOO_FUZZ_LIBS_scena fuzz_skripty)
# The pavilion script interpreter runs inside the pavilion screen, beside the
# start-up screen (only these two libraries of the game are built).
set(ZOO_FUZZ_LIBS_pavilon_hra game_guide game_app)

# Seconds each target runs in the test suite.
set(ZOO_FUZZ_TEST_SECONDS 4 CACHE STRING "Seconds each fuzz target runs in ctest")

add_custom_target(fuzzers)
file(GLOB _fuzz_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/targets/*.cpp)
enable_testing()
foreach(_src ${_fuzz_srcs})
  get_filename_component(_name ${_src} NAME_WE)
  if(NOT DEFINED ZOO_FUZZ_LIBS_${_name})
    message(FATAL_ERROR "tests/fuzz/targets/${_name}.cpp: no libraries named for it in cmake/fuzz.cmake")
  endif()
  add_executable(fuzz_${_name} ${_src})
  target_compile_options(fuzz_${_name} PRIVATE ${ZOO_WARNINGS})
  target_link_options(fuzz_${_name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_${_name} PRIVATE ${ZOO_FUZZ_LIBS_${_name}})
  add_dependencies(fuzzers fuzz_${_name})
  add_test(NAME fuzz.${_name}
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/fuzz.sh --build ${CMAKE_BINARY_DIR}
            --seconds ${ZOO_FUZZ_TEST_SECONDS} --scratch ${_name})
endforeach()
