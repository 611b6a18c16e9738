# cmake -DFILES=a;b -DSTAMP=file -P refuse_qt_includes.cmake: fails, naming
# the file and the line, if any of FILES includes a Qt header; else touches STAMP.
set(found "")
foreach(file IN LISTS FILES)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt|xcb/)")
    foreach(line IN LISTS lines)
        string(APPEND found "\n  ${file}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "A Qt-free file includes Qt:${found}")
endif()
file(TOUCH ${STAMP})
