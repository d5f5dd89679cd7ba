# FILE=file PROGRAM=Quolm SAYS=text [STATIC=ON] cmake -P file.cmake
#
# What file(1) says of the program is what its row of project/targets says
# (SAYS, the row's file column), and, with STATIC, that it is linked
# statically: the compilers that the presets name build what the row is for.
cmake_minimum_required(VERSION 3.25)
set(ENV{LC_ALL} C)
execute_process(COMMAND $ENV{FILE} -b $ENV{PROGRAM} OUTPUT_VARIABLE said OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
set(faults "")
string(FIND "${said}" "$ENV{SAYS}" at)
if(NOT at EQUAL 0)
    string(APPEND faults "\n  file says \"${said}\", not what its row says: $ENV{SAYS}")
endif()
if("$ENV{STATIC}" AND NOT said MATCHES "statically linked")
    string(APPEND faults "\n  not statically linked: ${said}")
endif()
if(faults)
    message(FATAL_ERROR "$ENV{PROGRAM}:${faults}")
endif()
