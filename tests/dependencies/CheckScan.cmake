# The dependency scan on a small tree: it must name each include and import outside the table, and
# nothing else. Run by CTest as cmake -D SCAN=<DependencyScan.cmake> -P CheckScan.cmake.
cmake_minimum_required(VERSION 3.24)
execute_process(
    COMMAND ${CMAKE_COMMAND} -D DIVOZIZ_DEPENDENCY_TABLE=${CMAKE_CURRENT_LIST_DIR}/fixture/table.cmake
        -P ${SCAN}
    RESULT_VARIABLE result
    ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "the scan passed a tree with uses outside its table")
endif()
set(expected
    "src/low/Low.h includes high/High.h: low may not use high"
    "src/high/High.h includes side/Side.h: high may not use side"
    "src/side/qml/SideView.qml imports Divoziz.High: side may not use high"
    "src/side/qml/SideView.qml imports Divoziz.Gone, which no folder of src/ builds"
    "src/side/qml/SideView.qml imports QtQuick.Shapes, which the QT_IMPORTS of the \
divoziz_qml_module in src/side do not name")
foreach(line IN LISTS expected)
    string(FIND "${output}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "missing from the scan's report: ${line}\nreport:\n${output}")
    endif()
endforeach()
string(REGEX MATCHALL "\n +src/" named "${output}")
list(LENGTH named count)
list(LENGTH expected wanted)
if(NOT count EQUAL wanted)
    message(FATAL_ERROR "the scan named ${count} uses, not ${wanted}:\n${output}")
endif()
