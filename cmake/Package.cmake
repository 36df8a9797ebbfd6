# The zip for Windows: `cpack` in the build folder.
install(TARGETS KeloVOZU2026_CNC kelo-host DESTINATION .)
install(DIRECTORY docs samples DESTINATION .)
# The developers' README speaks of scripts that the zip does not hold: the zip carries the guide for Windows instead.
install(FILES README-Windows.md DESTINATION . RENAME README.md)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME KeloCNC-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
