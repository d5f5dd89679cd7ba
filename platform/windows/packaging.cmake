# Windows: a zip, with Quolm.exe in bin\ and the text files beside it.
set(CPACK_GENERATOR ZIP)
