# Checks that keep the layers apart beyond what each library's include root
# does on its own.

# Every header below the front end, included together in one translation unit
# that the default build compiles: two types of one name in namespace
# ledgerdesk, or any other clash between headers, stops the build even when no
# source includes both. The headers are globbed from the layers' folders, so
# one that moves between layers stays checked.
function(ledgerdesk_headers_together target)
  cmake_parse_arguments(PARSE_ARGV 1 TOGETHER "" "" "LINKS;FOLDERS")
  set(headers)
  foreach(folder IN LISTS TOGETHER_FOLDERS)
    file(GLOB_RECURSE folder_headers CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/src/${folder}"
      "${CMAKE_SOURCE_DIR}/src/${folder}/*.h")
    list(APPEND headers ${folder_headers})
  endforeach()
  list(SORT headers)
  set(includes "")
  foreach(header IN LISTS headers)
    string(APPEND includes "#include \"${header}\"\n")
  endforeach()
  set(unit "${CMAKE_BINARY_DIR}/headers_together/${target}.cpp")
  file(CONFIGURE OUTPUT "${unit}" CONTENT "${includes}" @ONLY)
  add_library(${target} OBJECT "${unit}")
  target_link_libraries(${target} PRIVATE ${TOGETHER_LINKS})
endfunction()

# A test that an include pointing up out of `layer` (a library made by
# ledgerdesk_layer) stops the build: it compiles a source that includes
# `header` with exactly the include directories the layer's own sources get,
# and passes only on the compiler's "not found" for that header. It runs the
# compiler itself, not the build tool, so it needs nothing built and cannot
# race the build or the tests beside it.
function(ledgerdesk_layer_probe layer header)
  string(MAKE_C_IDENTIFIER "${layer}_${header}" name)
  set(probe "${CMAKE_BINARY_DIR}/layer_probes/${name}.cpp")
  file(CONFIGURE OUTPUT "${probe}" CONTENT "#include \"${header}\"\n" @ONLY)
  string(REPLACE "." "\\." pattern "${header}")
  add_test(NAME "LayerWall.${layer}.${header}"
    COMMAND "${CMAKE_CXX_COMPILER}" -std=c++20 -fsyntax-only
      "-I$<JOIN:$<TARGET_PROPERTY:${layer},INCLUDE_DIRECTORIES>,;-I>" "${probe}"
    COMMAND_EXPAND_LISTS)
  # GCC: "h: No such file or directory"; clang: "'h' file not found".
  set_tests_properties("LayerWall.${layer}.${header}" PROPERTIES
    PASS_REGULAR_EXPRESSION "${pattern}(: No such file or directory|' file not found)")
endfunction()
