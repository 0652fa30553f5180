# cmake --install: the program folder under <prefix>/lib/kestrune (the program finds its plugin and
# its batch interpreter beside itself), a link to it in <prefix>/bin, the menu entry, the icon and
# the AppStream metainfo. Paths are relative to the prefix given at install time.
set(LAUNCHER_PROGRAM_DIR lib/kestrune)

install(TARGETS launcher batch_interpreter RUNTIME DESTINATION ${LAUNCHER_PROGRAM_DIR})
if(TARGET launcher_browser_plugin)
  install(TARGETS launcher_browser_plugin LIBRARY DESTINATION ${LAUNCHER_PROGRAM_DIR}/plugins)
endif()

# A relative link, so that the installed tree can move with DESTDIR or a staging folder.
install(CODE "
  set(_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${_bin}\")
  file(CREATE_LINK \"../${LAUNCHER_PROGRAM_DIR}/$<TARGET_FILE_NAME:launcher>\" \"\${_bin}/${LAUNCHER_COMMAND}\" SYMBOLIC)
  message(STATUS \"Installing: \${_bin}/${LAUNCHER_COMMAND}\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${_bin}/${LAUNCHER_COMMAND}\")
")

# The menu entry and the metainfo carry the name and version of the top CMakeLists.txt.
configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/launcher.desktop.in ${CMAKE_BINARY_DIR}/desktop/${LAUNCHER_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/launcher.metainfo.xml.in ${CMAKE_BINARY_DIR}/desktop/${LAUNCHER_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${LAUNCHER_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${LAUNCHER_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/kestrune.png
  DESTINATION share/icons/hicolor/32x32/apps RENAME ${LAUNCHER_APP_ID}.png)
