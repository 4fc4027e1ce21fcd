# The standard headers nearly every unit includes; each precompiled header starts with them.
set(NOTAS_PCH_STD <algorithm> <cstdint> <functional> <map> <memory> <set> <string> <string_view> <vector>)

# notas_pch(TARGET HEADER...): precompiles the standard headers and the given repository headers
# ("platform/vcl/Controls.h") for every source of the target.
function(notas_pch name)
  if(NOT NOTAS_PCH)
    return()
  endif()
  set(headers ${NOTAS_PCH_STD})
  foreach(h IN LISTS ARGN)
    if(h MATCHES "^<")
      list(APPEND headers ${h})
    else()
      list(APPEND headers ${CMAKE_SOURCE_DIR}/${h})
    endif()
  endforeach()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# notas_library(NAME SOURCES ... PUBLIC ... PRIVATE ... PCH ...)
# One static library per layer or subsystem; the link lists show the layer rule. PCH names the
# headers of the layers below that most of its units include.
function(notas_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE;PCH" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  notas_set_options(${name})
  if(ARG_PCH)
    notas_pch(${name} ${ARG_PCH})
  endif()
endfunction()

# notas_test(NAME [PLATFORM] SOURCES ... LIBS ...)
# PLATFORM: a test of the platform or the host's kit, started by the platform's start and linking no
# module library; otherwise the main runs the module's start-up.
function(notas_test name)
  cmake_parse_arguments(ARG "PLATFORM" "" "SOURCES;LIBS" ${ARGN})
  if(ARG_PLATFORM)
    set(start test_support_platform_start)
  else()
    set(start test_support_module_start)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support_main ${start} GTest::gmock GTest::gtest)
  notas_set_options(${name})
  # Every test binary shares the test main's precompiled header (GoogleTest and the platform). The
  # header is built for a library (-fPIC), and Qt asks -fPIC of its users too, so the tests use it.
  if(NOTAS_PCH)
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${name} PRIVATE -fPIC)
    target_precompile_headers(${name} REUSE_FROM test_support_main)
  endif()
  target_compile_definitions(${name} PRIVATE NOTAS_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             NOTAS_BINARY_DIR="${CMAKE_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${name})
endfunction()

function(notas_set_options name)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  # In a unity build GCC reads each unit after the first as a header, and so warns of a unit's own classes
  # that use its anonymous namespace.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE "$<$<BOOL:$<TARGET_PROPERTY:UNITY_BUILD>>:-Wno-subobject-linkage>")
  endif()
  # GCC 12, optimising, reports libstdc++'s own string copies (char_traits' memcpy, inlined from
  # operator+ of a literal and a temporary string, or from an erase at the front) as out of bounds,
  # overlapping or overflowing; fixed in GCC 13. Those three checks are off for its optimised builds (the
  # unoptimised ones never run them, and the asan preset checks every access as it runs).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${name} PRIVATE
                           "$<$<NOT:$<CONFIG:Debug>>:-Wno-array-bounds;-Wno-restrict;-Wno-stringop-overflow>")
  endif()
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                           VISIBILITY_INLINES_HIDDEN ON)
  if(NOTAS_SANITIZE)
    target_compile_options(${name} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                           -fno-sanitize-recover=undefined)
    target_link_options(${name} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# notas_form_resources(TARGET FUNCTION FILES ...)
# Compiles the target's form resources (.dfm, paths from the repository root) into it as constant data;
# FUNCTION() registers them with the form reader. Each resource also gives the struct of the components it
# adds (tools/FormComponents.cmake), included as "forms/<folder>/<unit>.dfm.h".
function(notas_form_resources target function)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
  set(generated ${CMAKE_BINARY_DIR}/generated)
  target_include_directories(${target} PUBLIC ${generated})
  set(deps "")
  foreach(file IN LISTS ARG_FILES)
    list(APPEND deps ${CMAKE_SOURCE_DIR}/${file})
    set(components ${generated}/forms/${file})
    add_custom_command(
      OUTPUT ${components}.h ${components}.cpp
      COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DFORM=${file} -DOUTPUT=${components}
              -P ${CMAKE_SOURCE_DIR}/tools/FormComponents.cmake
      DEPENDS ${CMAKE_SOURCE_DIR}/${file} ${CMAKE_SOURCE_DIR}/tools/FormComponents.cmake
              ${CMAKE_SOURCE_DIR}/tools/form_classes.txt
      COMMENT "Components of ${file}")
    target_sources(${target} PRIVATE ${components}.h ${components}.cpp)
  endforeach()
  string(REPLACE ";" "\\;" files "${ARG_FILES}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DFUNCTION=${function} -DROOT=${CMAKE_SOURCE_DIR}
            "-DFILES=${files}" -P ${CMAKE_SOURCE_DIR}/cmake/EmbedForms.cmake
    DEPENDS ${deps} ${CMAKE_SOURCE_DIR}/cmake/EmbedForms.cmake
    COMMENT "Form resources of ${target}")
  target_sources(${target} PRIVATE ${output})
endfunction()
