# Install rules in two layouts, each its own install component:
#  - portable: one folder holding the programs, LANGUAGE and the sample project; the workspace is that
#    folder (as in the build folder) while the user may write it;
#  - system: <prefix>/bin, the read-only data in <prefix>/share/zadezorere, the menu entry, icon,
#    AppStream metadata and manual pages; the workspace is each user's data folder.
# ZZ_PORTABLE picks the layout a plain `cmake --install` and the package take; the other one stays
# reachable with `cmake --install <build> --component <portable|system>`.
option(ZZ_PORTABLE "Install as one portable folder (OFF: system layout, as the Debian package)" ON)
include(GNUInstallDirs)

set(ZZ_APP_ID example.zdz.zadezorere)
set(ZZ_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
file(GLOB_RECURSE ZZ_SAMPLE_FILES RELATIVE ${PROJECT_SOURCE_DIR}/examples CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/examples/Plant1/*.xml)

if(ZZ_PORTABLE)
  set(ZZ_PORTABLE_ALL "")
  set(ZZ_SYSTEM_ALL EXCLUDE_FROM_ALL)
else()
  set(ZZ_PORTABLE_ALL EXCLUDE_FROM_ALL)
  set(ZZ_SYSTEM_ALL "")
endif()

# The programs, the shipped languages with their flags, and the sample project, placed per layout.
function(zz_install_layout component all bindir datadir)
  install(TARGETS zadezorere zadezorere-cli RUNTIME DESTINATION ${bindir} COMPONENT ${component} ${all})
  install(FILES ${SHIPPED_LANGUAGE_FILES} ${LANGUAGE_FLAGS}
    DESTINATION ${datadir}/LANGUAGE COMPONENT ${component} ${all})
  foreach(f ${ZZ_SAMPLE_FILES})
    get_filename_component(dir ${f} DIRECTORY)
    install(FILES ${PROJECT_SOURCE_DIR}/examples/${f}
      DESTINATION ${datadir}/examples/${dir} COMPONENT ${component} ${all})
  endforeach()
endfunction()

zz_install_layout(portable "${ZZ_PORTABLE_ALL}" . .)
zz_install_layout(system "${ZZ_SYSTEM_ALL}" ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}/zadezorere)

# Desktop integration of the system layout.
install(FILES ${ZZ_PACKAGING}/${ZZ_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT system ${ZZ_SYSTEM_ALL})
install(FILES ${ZZ_PACKAGING}/${ZZ_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT system ${ZZ_SYSTEM_ALL})
install(FILES ${ZZ_PACKAGING}/zadezorere.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT system ${ZZ_SYSTEM_ALL})
foreach(size ${ICON_SIZES})
  install(FILES ${PROJECT_BINARY_DIR}/icons/${size}x${size}/zadezorere.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT system ${ZZ_SYSTEM_ALL})
endforeach()
install(FILES ${MAN_PAGES_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT system ${ZZ_SYSTEM_ALL})
install(FILES ${ZZ_PACKAGING}/copyright ${CHANGELOG_GZ}
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT system ${ZZ_SYSTEM_ALL})

# The Debian package (scripts/package): the system layout under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zadezorere)
set(CPACK_PACKAGE_VENDOR "Zadezorere Automation")
set(CPACK_PACKAGE_CONTACT "Zadezorere Automation <support@zdz.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configurator of the EtherCAT slave / CAN converter")
# Debian shows the description as it stands: lines short enough for a terminal.
set(CPACK_PACKAGE_DESCRIPTION "The configurator of an industrial protocol converter that is an EtherCAT
slave on one side and a CAN node on the other: projects with the converter's
communication parameters, EtherCAT process data and CAN frame rules, the
EtherCAT slave description file, the compile into the device's memory banks
and the start of the external updater. The command-line tool zadezorere-cli
compiles, checks and inspects projects without a window.")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.zdz.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
