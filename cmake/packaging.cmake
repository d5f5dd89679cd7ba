# Packages: a .tar.gz and a .deb for the host, a .zip for Windows.

set(CPACK_PACKAGE_NAME quolm)
set(CPACK_PACKAGE_VENDOR "The Quolm project")
set(CPACK_PACKAGE_CONTACT "The Quolm project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pause for a number of milliseconds")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quolm pauses for the number of milliseconds given as its one argument,\n"
    "then exits with status 0, or at once with status 1 if it is not given\n"
    "exactly one. It writes nothing, reads no input, opens no file and looks\n"
    "at no environment variable, and behaves the same on Windows and Linux.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        set(CPACK_SYSTEM_NAME win64)
    else()
        set(CPACK_SYSTEM_NAME win32)
    endif()
else()
    set(CPACK_GENERATOR TGZ DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quolm project")
    # Linked statically, it depends on nothing.
    if(NOT QUOLM_STATIC)
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    endif()
endif()

include(CPack)
