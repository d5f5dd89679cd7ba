# CPack post-build script: each .deb that CPack made, unpacked and built again
# by dpkg-deb, whose ar members have fixed modes and SOURCE_DATE_EPOCH's time.
find_program(dpkg_deb dpkg-deb REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(tree ${package}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND ${dpkg_deb} --raw-extract ${package} ${tree}
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${dpkg_deb} --root-owner-group -Zgzip --build ${tree} ${package}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
