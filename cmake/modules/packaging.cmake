# Packages: a .deb, an RPM and a generic .tar.gz for Linux, a .zip for
# Windows, each the same bit for bit wherever and whenever it is built from
# the same commit.

set(QUOLM_MAINTAINER "The Quolm project <quolm@example.org>" CACHE STRING
    "Maintainer of the .deb and packager of the RPM, a name and an address")
set(QUOLM_URL "https://quolm.example.org/" CACHE STRING "The project's home page, for the packages")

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

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        set(CPACK_SYSTEM_NAME win64)
    else()
        set(CPACK_SYSTEM_NAME win32)
    endif()
    include(CPack)
    return()
endif()

set(CPACK_GENERATOR TGZ DEB)
set(CPACK_SYSTEM_NAME Linux-${CMAKE_SYSTEM_PROCESSOR})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUOLM_MAINTAINER}")
# Debian's and rpm's names for each processor that Quolm is built for.
set(deb_arch_x86_64 amd64)
set(deb_arch_aarch64 arm64)
set(deb_arch_i686 i386)
set(deb_arch_armv7l armhf)
set(deb_arch_ppc64le ppc64el)
set(deb_arch_s390x s390x)
set(rpm_arch_armv7l armv7hl)
if(DEFINED deb_arch_${CMAKE_SYSTEM_PROCESSOR})
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${deb_arch_${CMAKE_SYSTEM_PROCESSOR}})
endif()
# Linked statically, it depends on nothing.
if(NOT QUOLM_STATIC)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

# The RPM, where rpmbuild is installed (Debian: rpm).  rpmbuild cannot work
# under a path with a space: packaging/release packs in a folder of its own.
find_program(QUOLM_RPMBUILD rpmbuild)
if(QUOLM_RPMBUILD)
    list(APPEND CPACK_GENERATOR RPM)
    set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
    set(CPACK_RPM_PACKAGE_ARCHITECTURE ${CMAKE_SYSTEM_PROCESSOR})
    if(DEFINED rpm_arch_${CMAKE_SYSTEM_PROCESSOR})
        set(CPACK_RPM_PACKAGE_ARCHITECTURE ${rpm_arch_${CMAKE_SYSTEM_PROCESSOR}})
    endif()
    set(CPACK_RPM_PACKAGE_LICENSE MIT)
    set(CPACK_RPM_PACKAGE_GROUP "Applications/System")
    set(CPACK_RPM_PACKAGE_URL "${QUOLM_URL}")
    set(CPACK_RPM_PACKAGE_SUMMARY "Pause for a number of milliseconds")
    set(CPACK_PACKAGE_RELOCATABLE OFF)
    set(CPACK_RPM_PACKAGE_AUTOREQPROV OFF)
    # Only its own files: the folders it installs into belong to the system.
    set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
        /usr/share/man /usr/share/man/man1 /usr/share/doc)
    set(CPACK_RPM_DEFAULT_USER root)
    set(CPACK_RPM_DEFAULT_GROUP root)
    # rpmbuild takes the folders' modes from the disk, where the umask made them.
    set(CPACK_RPM_DEFAULT_DIR_PERMISSIONS ${CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
    # rpm's own settings for the same bytes from any builder: no build host
    # or build time of its own, every time clamped to SOURCE_DATE_EPOCH.  A
    # file older than that keeps its own time, which is the checkout's: the
    # step after the install, which would otherwise strip and compress what
    # CPack already has, sets every time to the source date.
    string(CONCAT CPACK_RPM_SPEC_MORE_DEFINE
        "%define _buildhost reproducible\n"
        "%define use_source_date_epoch_as_buildtime 1\n"
        "%define clamp_mtime_to_source_date_epoch 1\n"
        "%define _binary_payload w9.gzdio\n"
        "%define __os_install_post find %{buildroot} -exec touch -h -d @$SOURCE_DATE_EPOCH {} +\n"
        "%define packager ${QUOLM_MAINTAINER}")
    set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
endif()

include(CPack)
