# Each folder of engine/ and game/ is one static library, so a module builds and tests on its own.
#   pp_module(<prefix> <name> [DEPS lib...] [LIBS external...])
# makes library <prefix>_<name> from the folder's .cpp files, and when tests/<prefix>/<path> holds
# .cpp files, a GoogleTest executable test_<prefix>_<name> registered with CTest.
# Test executables link their module whole, so that types registered by static registrars
# (PP_REGISTER_TYPE) in files nothing else refers to are kept. The module's object files go into the
# executable directly: this is --whole-archive in effect, and unlike $<LINK_LIBRARY:WHOLE_ARCHIVE,...>
# it stays correct when CMake repeats a library of a dependency cycle (engine_scene <-> engine_task) on
# the link line. The library itself is still linked for its dependencies; none of its members are
# pulled from it again.
function(pp_module prefix name)
  cmake_parse_arguments(M "" "" "DEPS;LIBS" ${ARGN})
  set(target ${prefix}_${name})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    set_property(GLOBAL APPEND PROPERTY PP_${prefix}_MODULES ${target})
    set_property(GLOBAL APPEND PROPERTY PP_STATIC_MODULES ${target})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${M_DEPS} ${M_LIBS})
  else()
    add_library(${target} INTERFACE)
    set_property(GLOBAL APPEND PROPERTY PP_${prefix}_MODULES ${target})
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
    target_link_libraries(test_${target} PRIVATE ${target} pp_testsupport GTest::gtest GTest::gmock)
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
