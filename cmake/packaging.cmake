# Packages: a .tar.gz and a .deb for Linux, a .zip for Windows, each the same
# bit for bit wherever and whenever it is built from the same commit.

set(QUOLM_MAINTAINER "The Quolm project <quolm@example.org>" CACHE STRING
    "Maintainer of the .deb, a name and an address")

set(CPACK_PACKAGE_NAME quolm)
set(CPACK_PACKAGE_VENDOR "The Quolm project")
set(CPACK_PACKAGE_CONTACT "${QUOLM_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pause for a number of milliseconds")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quolm pauses for the number of milliseconds given as its one argument,\n"
    "then exits with status 0, or at once with status 1 if it is not given\n"
    "exactly one. It writes nothing, reads no input, opens no file and looks\n"
    "at no environment variable, and behaves the same on Windows and Linux.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)

# Reproducible: the builder's umask, time zone and clock must not show.
# Folders get fixed modes, every entry the source date, and the zips' local
# times are UTC.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack-project.cmake.in
    ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        set(CPACK_SYSTEM_NAME win64)
    else()
        set(CPACK_SYSTEM_NAME win32)
    endif()
else()
    set(CPACK_GENERATOR TGZ DEB)
    set(CPACK_SYSTEM_NAME Linux-${CMAKE_SYSTEM_PROCESSOR})
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUOLM_MAINTAINER}")
    if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
        set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
    endif()
    # Linked statically, it depends on nothing.
    if(NOT QUOLM_STATIC)
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    endif()
endif()

# CPack's archives show the builder (umask, names, file system): each is
# packed again by tools that can leave it out.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/repack.cmake)

include(CPack)
