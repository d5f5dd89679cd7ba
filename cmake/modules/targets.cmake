# quolm_read_targets([TABLE file]): the table of targets that ship
# (packaging/targets unless another is named), each column by the name in
# its header row.  Sets QUOLM_TARGETS to the presets in the table's order,
# QUOLM_TARGET_COLUMNS to the header's names, and for each row and column
# QUOLM_TARGET_<preset>_<column>, a '-' left as it stands.  Columns are two
# or more spaces apart; a single space belongs to the name (`file`).
# A macro, so that every name lands in the caller's scope.
get_filename_component(QUOLM_TARGETS_DEFAULT ${CMAKE_CURRENT_LIST_DIR}/../../packaging/targets ABSOLUTE)
macro(quolm_read_targets)
    cmake_parse_arguments(_qt "" TABLE "" ${ARGN})
    if(NOT _qt_TABLE)
        set(_qt_TABLE ${QUOLM_TARGETS_DEFAULT})
    endif()
    file(STRINGS ${_qt_TABLE} _qt_lines REGEX "^[^#]")
    list(POP_FRONT _qt_lines _qt_header)
    string(REGEX REPLACE "  +" ";" QUOLM_TARGET_COLUMNS "${_qt_header}")
    list(LENGTH QUOLM_TARGET_COLUMNS _qt_count)
    list(FIND QUOLM_TARGET_COLUMNS preset _qt_preset_at)
    if(_qt_preset_at EQUAL -1)
        message(FATAL_ERROR "${_qt_TABLE}: no column named preset in its header row")
    endif()
    set(QUOLM_TARGETS "")
    foreach(_qt_line IN LISTS _qt_lines)
        string(REGEX REPLACE "  +" ";" _qt_fields "${_qt_line}")
        list(LENGTH _qt_fields _qt_n)
        if(NOT _qt_n EQUAL _qt_count)
            message(FATAL_ERROR "${_qt_TABLE}: ${_qt_n} columns where the header has ${_qt_count}: ${_qt_line}")
        endif()
        list(GET _qt_fields ${_qt_preset_at} _qt_preset)
        list(APPEND QUOLM_TARGETS ${_qt_preset})
        foreach(_qt_column IN LISTS QUOLM_TARGET_COLUMNS)
            list(POP_FRONT _qt_fields _qt_value)
            set(QUOLM_TARGET_${_qt_preset}_${_qt_column} "${_qt_value}")
        endforeach()
    endforeach()
endmacro()
