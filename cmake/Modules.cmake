# Each folder of engine/ and game/ is one static library, so a module builds and tests on its own.
#   pp_module(<prefix> <name> [DEPS lib...] [LIBS external...] [TEST_DEPS lib...])
# makes library <prefix>_<name> from the folder's .cpp files, and when tests/<prefix>/<path> holds
# .cpp files, a GoogleTest executable test_<prefix>_<name> registered with CTest (TEST_DEPS: what the
# tests use beyond the module, such as a module built on this one).
# Test executables link their module whole, so that types registered by static registrars
# (PP_REGISTER_TYPE) in files nothing else refers to are kept. The module's object files go into the
# executable directly (--whole-archive in effect); the library itself is still linked for its
# dependencies, and none of its members are pulled from it again.
function(pp_module prefix name)
  cmake_parse_arguments(M "" "" "DEPS;LIBS;TEST_DEPS" ${ARGN})
  set(target ${prefix}_${name})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    set_property(GLOBAL APPEND PROPERTY PP_${prefix}_MODULES ${target})
    set_property(GLOBAL APPEND PROPERTY PP_STATIC_MODULES ${target})
    set_property(GLOBAL PROPERTY PP_DEPS_${target} ${M_DEPS})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${M_DEPS} ${M_LIBS})
  else()
    add_library(${target} INTERFACE)
    set_property(GLOBAL APPEND PROPERTY PP_${prefix}_MODULES ${target})
    set_property(GLOBAL PROPERTY PP_DEPS_${target} ${M_DEPS})
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${M_DEPS} ${M_LIBS})
  endif()
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${rel}/*.cpp)
  if(tests)
    add_executable(test_${target} ${tests})
    if(sources)
      target_sources(test_${target} PRIVATE $<TARGET_OBJECTS:${target}>)
    endif()
    target_link_libraries(test_${target} PRIVATE ${target} ${M_TEST_DEPS} pp_testsupport GTest::gtest GTest::gmock)
    # Tests find files of the source tree (golden images) through this, not __FILE__, which ccache's
    # base_dir makes relative to the build folder.
    target_compile_definitions(test_${target} PRIVATE PP_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(test_${target} DISCOVERY_TIMEOUT 120
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "PP_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data")
  endif()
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

# Links every static module of the project whole into an executable (the app), the same way, so that
# every registered type is present. Call after all modules are defined.
function(pp_link_all_modules_whole target)
  get_property(_static GLOBAL PROPERTY PP_STATIC_MODULES)
  foreach(_lib ${_static})
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${_lib}>)
    target_link_libraries(${target} PRIVATE ${_lib})
  endforeach()
endfunction()

# The module dependencies of `target` as declared: other modules, with aggregate interface targets of
# our own (`engine`, `game`) replaced by what they link. External libraries are left out.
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
      if(NOT _imported AND _type STREQUAL "INTERFACE_LIBRARY")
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
