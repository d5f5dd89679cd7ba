# Windows: KERNEL32's Sleep, and how Quolm.exe starts: start.c in place of
# mingw-w64's start-up objects, which Debian builds for the Pentium Pro
# (their CMOV faults on anything older) and which look at the environment,
# the console and the exception handlers before main.  msvcrt.dll still
# splits the command line.

enable_language(RC)  # the version resource

target_sources(quolm_runtime INTERFACE ${CMAKE_CURRENT_LIST_DIR}/start.c)
# Run once, for microseconds: small beats fast, and keeps the code of
# Quolm.exe in one 512-byte file block (bench/run shows the size).
target_compile_options(quolm_runtime INTERFACE $<$<COMPILE_LANGUAGE:C>:-Os>)
# No PE time stamp: two builds of one commit give the same file.
target_link_options(quolm_runtime INTERFACE -nostartfiles -static -Wl,--no-insert-timestamp)

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # The oldest Windows that 32-bit Quolm runs on, NT 4.0 and 98, as its
    # toolchain file makes the i486 its oldest processor.
    target_link_options(quolm_runtime INTERFACE
        -Wl,--major-os-version,4,--minor-os-version,0
        -Wl,--major-subsystem-version,4,--minor-subsystem-version,0)
    # No .eh_frame: nothing in Quolm.exe unwinds, and the tables would take
    # a file block of their own.  (x64's .pdata and .xdata stay: its ABI
    # expects them of every function that is not a leaf.)
    target_compile_options(quolm_runtime INTERFACE -fno-asynchronous-unwind-tables -fno-exceptions)
endif()

# Nothing may come from mingw-w64's prebuilt libraries: only the import
# stubs for KERNEL32.dll and msvcrt.dll.  start.c runs no constructors and
# no pseudo-relocations (data imported without dllimport): none may exist.
set_target_properties(quolm_runtime PROPERTIES
    QUOLM_ARCHIVES "/lib(kernel32|msvcrt)\\.a$"
    QUOLM_FORBIDDEN_SECTIONS "\\.ctors?(\\.[0-9]+)?|\\.rdata_runtime_pseudo_reloc")

# The version resource.
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.rc.in ${PROJECT_BINARY_DIR}/version.rc @ONLY)
target_sources(quolm_identity INTERFACE ${PROJECT_BINARY_DIR}/version.rc)

# mingw-w64's link leaves nothing in Quolm.exe to take out afterwards.
function(quolm_platform_program target)
endfunction()
