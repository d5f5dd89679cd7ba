# Packages, each the same bit for bit wherever and whenever it is built from
# the same commit: what every package says of Quolm, here, and which
# packages the platform ships in, in its packaging.cmake (a .deb, an RPM and
# a generic .tar.gz for Linux, a .zip for Windows).

set(CPACK_PACKAGE_NAME quolm)
set(CPACK_PACKAGE_VENDOR "The Quolm project")
set(CPACK_PACKAGE_CONTACT "${QUOLM_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUOLM_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pause for a number of milliseconds")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quolm pauses for the number of milliseconds given as its one argument,\n"
    "then exits with status 0, or at once with status 1 if it is not given\n"
    "exactly one. It writes nothing, reads no input, opens no file and looks\n"
    "at no environment variable, and behaves the same on Windows and Linux.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)
# The system's name in the archives' names, from this target's row.
if(QUOLM_TARGET_ARCHIVE)
    set(CPACK_SYSTEM_NAME ${QUOLM_TARGET_ARCHIVE})
endif()

# Reproducible: the builder's umask, time zone and clock must not show.
# Folders get fixed modes, every entry the source date, and the zips' local
# times are UTC (the project config file); every archive is packed again by
# tools that leave out the builder's names, ids and file system order
# (repack.cmake).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack-project.cmake.in
    ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${QUOLM_SCRIPTS}/repack.cmake)

include(${QUOLM_PLATFORM}/packaging.cmake)
include(CPack)
