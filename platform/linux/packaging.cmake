# Linux: a .deb, a generic tarball and, where rpmbuild is installed (Debian:
# rpm), an RPM, with Debian's and rpm's names for the architecture from this
# target's row.
set(CPACK_GENERATOR TGZ DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUOLM_MAINTAINER}")
if(QUOLM_TARGET_DEB)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${QUOLM_TARGET_DEB})
endif()
# Linked statically, it depends on nothing.
if(NOT QUOLM_STATIC)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

# rpmbuild cannot work under a path with a space: cpack here makes the rest
# (packaging/release packs in a folder of its own, and asks for the RPM).
find_program(QUOLM_RPMBUILD rpmbuild DOC "rpmbuild, for the RPM (Debian: rpm)")
if(QUOLM_RPMBUILD)
    if(PROJECT_BINARY_DIR MATCHES " ")
        message(STATUS "cpack here makes no RPM: rpmbuild cannot work under a path with a space (${PROJECT_BINARY_DIR})")
    else()
        list(APPEND CPACK_GENERATOR RPM)
    endif()
    set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
    if(QUOLM_TARGET_RPM)
        set(CPACK_RPM_PACKAGE_ARCHITECTURE ${QUOLM_TARGET_RPM})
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
