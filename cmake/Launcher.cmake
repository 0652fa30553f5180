# launcher_library(<target> CORE|WIDGETS SOURCES <files...> [DEPENDS <targets...>])
# A static library of the listed files. CORE links Qt Core alone: a rule that reaches for a widget
# then fails to compile, or to link in its own test. WIDGETS adds Qt Gui and Widgets.
function(launcher_library target kind)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  if(kind STREQUAL "CORE")
    set_target_properties(${target} PROPERTIES AUTOUIC OFF)
    target_link_libraries(${target} PUBLIC launcher_options Qt6::Core ${ARG_DEPENDS})
  elseif(kind STREQUAL "WIDGETS")
    target_link_libraries(${target} PUBLIC launcher_options Qt6::Core Qt6::Gui Qt6::Widgets ${ARG_DEPENDS})
  else()
    message(FATAL_ERROR "launcher_library(${target}): CORE or WIDGETS, not '${kind}'")
  endif()
endfunction()

# A Qt Test executable under CTest; widget tests run offscreen.
function(launcher_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE launcher_options Qt6::Test ${ARG_DEPENDS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;${ARG_ENV}" TIMEOUT 300)
endfunction()
