# The faults that tests/checks/build-options.cmake must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.
# The tree, as plain builders have it, with one fault in its CMakeLists.txt:
# a link to each of its entries, but for that file and the build trees in
# it (a recipe's, or build/), which a configure of the copy need not read.

function(quolm_tree_fault name pattern replacement)
    quolm_fault(build_options ${name} ${ARGN}
        MAKE SOURCE=source ${QUOLM_CHECKS}/fixtures/tree-with @IN@ @OUT@ CMakeLists.txt "s/${pattern}/${replacement}/")
endfunction()
quolm_tree_fault(debug_by_default "set(CMAKE_BUILD_TYPE Release CACHE" "set(CMAKE_BUILD_TYPE Debug CACHE"
    SAYS "a plain configure's build type is not Release")
quolm_tree_fault(werror_off ":-Werror>" ":>"
    SAYS "a source that warns under -Wall builds.*under -Wextra builds.*under -Wconversion builds.*under -Wpedantic builds")
quolm_tree_fault(fewer_warnings "-Wall -Wextra -Wpedantic -Wconversion" "-Wall"
    SAYS "under -Wextra builds.*under -Wconversion builds.*under -Wpedantic builds")
quolm_tree_fault(strict_warns "    set(QUOLM_WERROR ON)" "    set(QUOLM_WERROR OFF)"
    SAYS "with QUOLM_STRICT, a source that warns under -Wall builds")
quolm_tree_fault(dynamic_by_default "option(QUOLM_STATIC$" "option(QUOLM_LINK_STATIC"
    SAYS "a plain configure does not link Quolm statically")
# Release by its name, not by a word that begins it.
quolm_tree_fault(release_with_debug_info "set(CMAKE_BUILD_TYPE Release CACHE" "set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE"
    SAYS "a plain configure's build type is not Release: CMAKE_BUILD_TYPE:STRING=RelWithDebInfo")
# A configure that fails, plainly and with QUOLM_STRICT alone.
quolm_fault(build_options plain_configure_fails
    SET "OPTIONS=-DQUOLM_SANITIZE=ON"
    SAYS "A plain configure fails:.*The sanitizers need a dynamic build")
quolm_tree_fault(strict_configure_fails "    set(QUOLM_WERROR ON)" "    message(FATAL_ERROR \"strict\")"
    SAYS "A configure with QUOLM_STRICT fails:.*strict")
