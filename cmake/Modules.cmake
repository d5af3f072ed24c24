# Each folder of engine/ and game/ is one static library, so a module builds on its own.
#   pp_module(<prefix> <name> [DEPS lib...] [LIBS external...] [TEST_DEPS lib...])
# makes library <prefix>_<name> from the folder's .cpp files. The tests of tests/<prefix>/<path> go into
# the test executable of the module's layer folder (one GoogleTest executable registered with CTest per
# folder of the layer order, which links fewer and smaller programs than one per module): test_engine for
# every module of engine/, test_game_<top> for the modules of a top folder of game/ and its sub-folders
# (game/grid, game/grid/paths and game/grid/roadmesh all go into test_game_grid). TEST_DEPS: what the
# module's tests use beyond the module, such as a module built on this one. pp_module_tests() adds a
# module's tests from its sub-folders; pp_module_test_executable() names the executable of a module.
# With PP_TESTS_PER_MODULE=ON each module's tests build into test_<prefix>_<name> of their own instead
# (a small build of a few modules' tests, as the ThreadSanitizer step of scripts/test.sh makes).
# A module with types that content finds by name declares its registration function in the folder's
# register_types.h (engine) or Register<Name>Types.h (game): `void register<Name>Types();` in namespace
# <prefix>. Before its tests run, a test executable calls the registration of every module it tests and
# their TEST_DEPS, or of the nearest modules with types they depend on (tests/support/test_main.cpp).
function(pp_module prefix name)
  cmake_parse_arguments(M "" "" "DEPS;LIBS;TEST_DEPS" ${ARGN})
  set(target ${prefix}_${name})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    # Under the sanitizers the engine's own code at -O1: without inlining, its small vector and matrix
    # operators take a quarter of a sanitized game run, while the engine is a small part of the build.
    if(PP_SANITIZE AND prefix STREQUAL "engine")
      target_compile_options(${target} PRIVATE -O1)
    endif()
    set_property(GLOBAL APPEND PROPERTY PP_${prefix}_MODULES ${target})
    set_property(GLOBAL APPEND PROPERTY PP_STATIC_MODULES ${target})
    set_property(GLOBAL PROPERTY PP_DEPS_${target} ${M_DEPS})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${M_DEPS} ${M_LIBS})
    _pp_find_type_registration(${target} ${prefix})
  else()
    add_library(${target} INTERFACE)
    set_property(GLOBAL APPEND PROPERTY PP_${prefix}_MODULES ${target})
    set_property(GLOBAL PROPERTY PP_DEPS_${target} ${M_DEPS})
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${M_DEPS} ${M_LIBS})
  endif()
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(PP_TESTS_PER_MODULE)
    set(executable test_${target})
    set(output ${CMAKE_CURRENT_BINARY_DIR})
  else()
    if(rel MATCHES "^engine(/|$)")
      set(folder engine)
    elseif(rel MATCHES "^([^/]+/[^/]+)")
      set(folder ${CMAKE_MATCH_1})
    else()
      message(FATAL_ERROR "${target}: a module outside a layer folder: ${rel}")
    endif()
    string(REPLACE "/" "_" executable "test_${folder}")
    set(output ${CMAKE_BINARY_DIR}/${folder})
  endif()
  set_property(TARGET ${target} PROPERTY PP_TEST_EXECUTABLE ${executable})
  set_property(TARGET ${target} PROPERTY PP_TEST_DEPS ${M_TEST_DEPS})
  set_property(TARGET ${target} PROPERTY PP_TEST_OUTPUT_DIRECTORY ${output})
  file(GLOB tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${rel}/*.cpp)
  if(tests)
    pp_module_tests(${target} ${tests})
  endif()
endfunction()

# Adds <source>... to the tests of <module> (made by pp_module), in the test executable of its layer
# folder, which is made with the first module's tests: it then links the module and its TEST_DEPS and
# registers their types.
#   pp_module_tests(<module> <source>...)
function(pp_module_tests module)
  get_property(executable TARGET ${module} PROPERTY PP_TEST_EXECUTABLE)
  if(NOT TARGET ${executable})
    pp_test_executable(${executable} REGISTERS "")
    get_property(output TARGET ${module} PROPERTY PP_TEST_OUTPUT_DIRECTORY)
    set_property(TARGET ${executable} PROPERTY RUNTIME_OUTPUT_DIRECTORY ${output})
  endif()
  target_sources(${executable} PRIVATE ${ARGN})
  get_property(registers TARGET ${executable} PROPERTY PP_REGISTERS)
  if(NOT module IN_LIST registers)
    get_property(test_deps TARGET ${module} PROPERTY PP_TEST_DEPS)
    target_link_libraries(${executable} PRIVATE ${module} ${test_deps})
    set_property(TARGET ${executable} APPEND PROPERTY PP_REGISTERS ${module} ${test_deps})
  endif()
endfunction()

# Sets <out> to the name of the test executable that holds the tests of <module>.
function(pp_module_test_executable module out)
  get_property(executable TARGET ${module} PROPERTY PP_TEST_EXECUTABLE)
  set(${out} ${executable} PARENT_SCOPE)
endfunction()

# Adds every sub-folder that has a CMakeLists.txt, in name order.
macro(pp_add_subfolders)
  file(GLOB _children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_child ${_children})
    if(IS_DIRECTORY ${_child} AND EXISTS ${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()

# A GoogleTest executable registered with CTest, linked with <lib>...; before its tests run it calls the
# type registration of those libraries (or of the nearest ones with types they depend on).
#   pp_test_executable(<target> <source>... REGISTERS <lib>...)
function(pp_test_executable target)
  cmake_parse_arguments(T "" "" "REGISTERS" ${ARGN})
  add_executable(${target} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE ${T_REGISTERS} pp_testsupport GTest::gtest GTest::gmock)
  set_property(GLOBAL APPEND PROPERTY PP_TEST_EXECUTABLES ${target})
  set_property(TARGET ${target} PROPERTY PP_REGISTERS ${T_REGISTERS})
  # Tests find files of the source tree (golden images) through this, not __FILE__, which ccache's
  # base_dir makes relative to the build folder.
  target_compile_definitions(${target} PRIVATE PP_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # The test sources themselves at -O1 in optimised builds: they are over half of what a clean build
  # compiles and about a sixth cheaper so, while the code they test keeps the build type's own level.
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
  # Each test process makes its own temporary data folder (tests/support/test_main.cpp). Parameterised
  # tests are named by their INSTANTIATE_TEST_SUITE_P name generators alone: the printed parameter (raw
  # bytes for a struct without a printer) stays out of the names.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "PP_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content")
endfunction()

# Declares that <target> registers its types with <function> (qualified), declared in <header>.
function(pp_set_type_registration target function header)
  set_property(TARGET ${target} PROPERTY PP_TYPES_FUNCTION ${function})
  set_property(TARGET ${target} PROPERTY PP_TYPES_HEADER ${header})
endfunction()

# Finds the module's registration header and reads the function it declares.
function(_pp_find_type_registration target prefix)
  file(GLOB headers CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/register_types.h ${CMAKE_CURRENT_SOURCE_DIR}/Register*Types.h)
  if(NOT headers)
    return()
  endif()
  list(LENGTH headers count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${target}: more than one type registration header: ${headers}")
  endif()
  file(STRINGS ${headers} declaration REGEX "^void register[A-Za-z0-9]*Types\\(\\)")
  if(NOT declaration MATCHES "^void (register[A-Za-z0-9]*Types)\\(\\)")
    message(FATAL_ERROR "${headers} declares no `void register<Name>Types();`")
  endif()
  file(RELATIVE_PATH header ${PROJECT_SOURCE_DIR} ${headers})
  pp_set_type_registration(${target} ${prefix}::${CMAKE_MATCH_1} ${header})
endfunction()

# The libraries whose registration covers <lib>: itself when it registers types, otherwise the nearest
# ones with types among its dependencies.
function(_pp_registering_libs lib out)
  set(found "")
  set(pending ${lib})
  set(seen "")
  while(pending)
    list(POP_FRONT pending next)
    if(next IN_LIST seen OR NOT TARGET ${next})
      continue()
    endif()
    list(APPEND seen ${next})
    get_property(function TARGET ${next} PROPERTY PP_TYPES_FUNCTION)
    if(function)
      list(APPEND found ${next})
    else()
      get_property(deps GLOBAL PROPERTY PP_DEPS_${next})
      list(APPEND pending ${deps})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Runs once every module is known (deferred to the end of the top-level CMakeLists): writes each test
# executable's registerTypesUnderTest().
function(_pp_write_test_type_registrations)
  get_property(tests GLOBAL PROPERTY PP_TEST_EXECUTABLES)
  foreach(test ${tests})
    get_property(libs TARGET ${test} PROPERTY PP_REGISTERS)
    set(registering "")
    foreach(lib ${libs})
      _pp_registering_libs(${lib} found)
      list(APPEND registering ${found})
    endforeach()
    list(REMOVE_DUPLICATES registering)
    set(includes "")
    set(calls "")
    foreach(lib ${registering})
      get_property(function TARGET ${lib} PROPERTY PP_TYPES_FUNCTION)
      get_property(header TARGET ${lib} PROPERTY PP_TYPES_HEADER)
      string(APPEND includes "#include \"${header}\"\n")
      string(APPEND calls "    ${function}();\n")
    endforeach()
    set(text "// Generated by cmake/Modules.cmake: the types ${test} finds by name.\n")
    string(APPEND text "${includes}#include \"tests/support/types_under_test.h\"\n\n")
    string(APPEND text "void registerTypesUnderTest() {\n${calls}}\n")
    set(file ${CMAKE_BINARY_DIR}/test_types/${test}.cpp)
    set(old "")
    if(EXISTS ${file})
      file(READ ${file} old)
    endif()
    if(NOT old STREQUAL text)
      file(WRITE ${file} "${text}")
    endif()
    target_sources(${test} PRIVATE ${file})
  endforeach()
endfunction()
# The module dependencies of `target` as declared: other modules, with aggregate interface targets of
# our own (`engine`, `game`, which also hold their layer's registerAllTypes) replaced by what they link. External libraries are left out.
function(_pp_module_deps target out)
  get_property(_deps GLOBAL PROPERTY PP_DEPS_${target})
  set(_result "")
  foreach(_d ${_deps})
    get_property(_known GLOBAL PROPERTY PP_DEPS_${_d} SET)
    if(_known)
      list(APPEND _result ${_d})
    elseif(TARGET ${_d})
      get_target_property(_imported ${_d} IMPORTED)
      get_target_property(_type ${_d} TYPE)
      if(NOT _imported AND (_type STREQUAL "INTERFACE_LIBRARY" OR _type STREQUAL "STATIC_LIBRARY"))
        get_target_property(_links ${_d} INTERFACE_LINK_LIBRARIES)
        foreach(_l ${_links})
          get_property(_lknown GLOBAL PROPERTY PP_DEPS_${_l} SET)
          if(_lknown)
            list(APPEND _result ${_l})
          endif()
        endforeach()
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _result)
  set(${out} ${_result} PARENT_SCOPE)
endfunction()

# Depth-first walk; PP_VISIT_<t> is 1 while t is on the path, 2 when done. A dependency met while
# on the path closes a cycle, which is appended (as "a -> b -> a") to PP_CYCLES.
function(_pp_visit target path)
  set_property(GLOBAL PROPERTY PP_VISIT_${target} 1)
  list(APPEND path ${target})
  _pp_module_deps(${target} _deps)
  foreach(_d ${_deps})
    get_property(_state GLOBAL PROPERTY PP_VISIT_${_d})
    if(_state STREQUAL "1")
      list(FIND path ${_d} _at)
      list(SUBLIST path ${_at} -1 _loop)
      list(APPEND _loop ${_d})
      string(REPLACE ";" " -> " _text "${_loop}")
      set_property(GLOBAL APPEND PROPERTY PP_CYCLES "${_text}")
    elseif(NOT _state)
      _pp_visit(${_d} "${path}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY PP_VISIT_${target} 2)
endfunction()

# Fails the configure (mode FATAL_ERROR) or warns (WARNING) when the modules of `prefix` depend on each
# other in a cycle: no library may depend on one that depends back on it. Call after the modules of
# `prefix` and everything they use are defined.
function(pp_check_no_cycles prefix mode)
  get_property(_modules GLOBAL PROPERTY PP_${prefix}_MODULES)
  set_property(GLOBAL PROPERTY PP_CYCLES "")
  foreach(_m ${_modules})
    get_property(_state GLOBAL PROPERTY PP_VISIT_${_m})
    if(NOT _state)
      _pp_visit(${_m} "")
    endif()
  endforeach()
  foreach(_m ${_modules})
    set_property(GLOBAL PROPERTY PP_VISIT_${_m} "")
  endforeach()
  get_property(_cycles GLOBAL PROPERTY PP_CYCLES)
  if(_cycles)
    list(JOIN _cycles "\n  " _text)
    message(${mode} "Library dependency cycles among the ${prefix} modules:\n  ${_text}")
  endif()
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _pp_write_test_type_registrations)
