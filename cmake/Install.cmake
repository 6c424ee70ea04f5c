# Installing: `cmake --install build` puts everything a user runs into one program folder
# (/opt/ochronix), launchers into /usr/bin, the menu entry and its icons into /usr/share.
# The same rules make the Debian package (cmake/Package.cmake, scripts/package.sh).

# Paths are relative to the prefix "/": the program folder is /opt/ochronix wherever the
# launchers and the menu entry go.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX "/" CACHE PATH "Install prefix" FORCE)
endif()
set(OCHRONIX_INSTALL_DIR "opt/ochronix")
set(OCHRONIX_INSTALL_FOLDER "/${OCHRONIX_INSTALL_DIR}")

install(TARGETS Ochronix OchronixImport druk-run ochronix-initdb
        RUNTIME DESTINATION ${OCHRONIX_INSTALL_DIR})
install(TARGETS druk ochronix_core
        LIBRARY DESTINATION ${OCHRONIX_INSTALL_DIR})
install(FILES ${OCHRONIX_TEMPLATES}
              ${OCHRONIX_BIN_DIR}/instrukcja.pdf
              ${OCHRONIX_BIN_DIR}/fsb.htm
        DESTINATION ${OCHRONIX_INSTALL_DIR})
install(DIRECTORY ${OCHRONIX_BIN_DIR}/pdfy DESTINATION ${OCHRONIX_INSTALL_DIR}
        FILES_MATCHING PATTERN "*.pdf")

foreach(program Ochronix OchronixImport druk-run ochronix-initdb)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/install/launcher.in ${CMAKE_BINARY_DIR}/launchers/${program} @ONLY)
  install(PROGRAMS ${CMAKE_BINARY_DIR}/launchers/${program} DESTINATION usr/bin)
endforeach()

install(FILES ${CMAKE_CURRENT_LIST_DIR}/install/ochronix.desktop DESTINATION usr/share/applications)
foreach(size ${OCHRONIX_ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}/ochronix.png
          DESTINATION usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()
