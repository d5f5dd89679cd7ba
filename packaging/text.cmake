# cmake -DIN=text -DOUT=text.txt [-DCRLF=ON] [-DPAGE=ON -DMANDOC=mandoc] -P text.cmake
# Writes IN as plain text, with CRLF line ends where asked, as Windows'
# Notepad needs them.  With PAGE, IN is a manual page, rendered as plain
# ASCII text first.
cmake_minimum_required(VERSION 3.25)
if(PAGE)
    execute_process(COMMAND ${MANDOC} -Tascii ${IN}
        OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
    # mandoc shows bold and underline by overstriking: a character, a
    # backspace, and the character again (or an underscore first).
    string(ASCII 8 backspace)
    string(REGEX REPLACE ".${backspace}" "" text "${text}")
else()
    file(READ ${IN} text)
endif()
string(REPLACE "\r\n" "\n" text "${text}")
if(CRLF)
    string(REPLACE "\n" "\r\n" text "${text}")
endif()
file(WRITE ${OUT} "${text}")
