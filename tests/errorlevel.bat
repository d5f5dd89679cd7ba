@echo off
rem What a batch file sees of Quolm: ERRORLEVEL 1 after a wrong count of
rem arguments, 0 after a pause, nothing written, the same with the standard
rem streams redirected to NUL, and wildcards left as they stand.  Called
rem with the path of Quolm.exe; what Quolm writes goes to a file in the
rem current folder.
setlocal
set quolm=%~f1
set out=errorlevel-out.txt

"%quolm%" > "%out%" 2>&1
if not "%ERRORLEVEL%"=="1" (echo no argument: ERRORLEVEL %ERRORLEVEL% & exit /b 1)
for %%f in ("%out%") do set size=%%~zf
if not "%size%"=="0" (echo no argument: Quolm wrote %size% bytes & exit /b 1)

"%quolm%" 100 200 > "%out%" 2>&1
if not "%ERRORLEVEL%"=="1" (echo two arguments: ERRORLEVEL %ERRORLEVEL% & exit /b 1)
for %%f in ("%out%") do set size=%%~zf
if not "%size%"=="0" (echo two arguments: Quolm wrote %size% bytes & exit /b 1)

"%quolm%" 50 > "%out%" 2>&1
if not "%ERRORLEVEL%"=="0" (echo a pause: ERRORLEVEL %ERRORLEVEL% & exit /b 1)
for %%f in ("%out%") do set size=%%~zf
if not "%size%"=="0" (echo a pause: Quolm wrote %size% bytes & exit /b 1)

"%quolm%" 50 < NUL > NUL 2> NUL
if not "%ERRORLEVEL%"=="0" (echo a pause with NUL: ERRORLEVEL %ERRORLEVEL% & exit /b 1)

"%quolm%" 1 2 3 < NUL > NUL 2> NUL
if not "%ERRORLEVEL%"=="1" (echo three arguments with NUL: ERRORLEVEL %ERRORLEVEL% & exit /b 1)

rem Wildcards reach Quolm as they stand.  Expanded in a folder that holds
rem the files 1 and 2, each would become two arguments, and ERRORLEVEL 1.
if not exist wild mkdir wild
echo x> wild\1
echo x> wild\2
pushd wild
"%quolm%" *
if not "%ERRORLEVEL%"=="0" (echo a bare *: ERRORLEVEL %ERRORLEVEL% & popd & exit /b 1)
"%quolm%" ?
if not "%ERRORLEVEL%"=="0" (echo a bare ?: ERRORLEVEL %ERRORLEVEL% & popd & exit /b 1)
popd

echo ERRORLEVEL as expected
exit /b 0
