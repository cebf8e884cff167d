# The includes and QML imports between the folders of src/, checked against the folders each may
# use. The configure step includes this file and calls divoziz_scan_dependencies; the build runs it
# again as a script (cmake -D DIVOZIZ_DEPENDENCY_TABLE=<table> -P DependencyScan.cmake) whenever a
# source changes, so that an include added since the last configure fails the build too.
#
# The table (written by divoziz_check_dependencies, cmake/Dependencies.cmake) sets
#   DIVOZIZ_SOURCE_ROOT           the source tree
#   DIVOZIZ_SUBSYSTEMS            the folders of src/, in dependency order
#   DIVOZIZ_USES_<folder>         the folders it may use ("ALL": every folder)
#   DIVOZIZ_FOR_NOW_<folder>      the folders it uses for now, until their edges are gone
#   DIVOZIZ_FOR_NOW_IMPORTS_<folder>  the folders whose QML modules it imports for now
#   DIVOZIZ_QML_MODULES           "<URI>=<folder>" for every QML module of src/
#   DIVOZIZ_QT_IMPORTS_<folder>   the Qt modules its QML module declares its views import

if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.24)
endif()

# Whether folder `from` may use folder `to` by an include, a QML import or a link (`kind`): sets
# `out` to "yes", "for now" or "no".
function(divoziz_dependency_verdict from to kind out)
    if(from STREQUAL to OR "ALL" IN_LIST DIVOZIZ_USES_${from} OR to IN_LIST DIVOZIZ_USES_${from})
        set(${out} "yes" PARENT_SCOPE)
    elseif(to IN_LIST DIVOZIZ_FOR_NOW_${from}
            OR (kind STREQUAL "import" AND to IN_LIST DIVOZIZ_FOR_NOW_IMPORTS_${from}))
        set(${out} "for now" PARENT_SCOPE)
    else()
        set(${out} "no" PARENT_SCOPE)
    endif()
endfunction()

# The files of a folder of src/ that the scan reads.
function(divoziz_scanned_files folder out)
    set(dir ${DIVOZIZ_SOURCE_ROOT}/src/${folder})
    file(GLOB_RECURSE files ${dir}/*.h ${dir}/*.cpp ${dir}/*.qml ${dir}/*.js)
    set(${out} "${files}" PARENT_SCOPE)
endfunction()

# Scans every header, source, QML and JavaScript file of src/. Sets `failures` to one line per
# include or import outside the table, and `met` to the "<from>><to>" edges of the for-now lists
# that are still in use.
function(divoziz_scan_dependencies failures met)
    set(found "")
    set(used "")
    foreach(from IN LISTS DIVOZIZ_SUBSYSTEMS)
        divoziz_scanned_files(${from} files)
        foreach(file IN LISTS files)
            file(STRINGS ${file} lines
                REGEX "^[ \t]*(#[ \t]*include[ \t]*[\"<][a-z-]+/|\\.?import[ \t]+(Divoziz|Qt))")
            foreach(line IN LISTS lines)
                if(line MATCHES "#[ \t]*include[ \t]*[\"<](([a-z-]+)/[^\">]*)")
                    set(kind include)
                    set(what "includes ${CMAKE_MATCH_1}")
                    set(to ${CMAKE_MATCH_2})
                    # Headers of other libraries (<nlohmann/json.hpp>) name no folder of src/.
                    if(NOT to IN_LIST DIVOZIZ_SUBSYSTEMS)
                        continue()
                    endif()
                elseif(line MATCHES "import[ \t]+(Divoziz\\.[A-Za-z]+)")
                    set(uri ${CMAKE_MATCH_1})
                    set(kind import)
                    set(what "imports ${uri}")
                    set(to "")
                    foreach(module IN LISTS DIVOZIZ_QML_MODULES)
                        if(module MATCHES "^${uri}=(.+)$")
                            set(to ${CMAKE_MATCH_1})
                        endif()
                    endforeach()
                    if(NOT to)
                        file(RELATIVE_PATH shown ${DIVOZIZ_SOURCE_ROOT} ${file})
                        list(APPEND found "${shown} imports ${uri}, which no folder of src/ builds")
                        continue()
                    endif()
                elseif(line MATCHES "import[ \t]+(Qt[A-Za-z0-9]*(\\.[A-Za-z0-9]+)*)")
                    # A Qt module is declared by the importing folder's QML module.
                    if(NOT CMAKE_MATCH_1 IN_LIST DIVOZIZ_QT_IMPORTS_${from})
                        file(RELATIVE_PATH shown ${DIVOZIZ_SOURCE_ROOT} ${file})
                        list(APPEND found "${shown} imports ${CMAKE_MATCH_1}, which the QT_IMPORTS \
of the divoziz_qml_module in src/${from} do not name")
                    endif()
                    continue()
                else()
                    continue()
                endif()
                divoziz_dependency_verdict(${from} ${to} ${kind} verdict)
                if(verdict STREQUAL "no")
                    file(RELATIVE_PATH shown ${DIVOZIZ_SOURCE_ROOT} ${file})
                    list(APPEND found "${shown} ${what}: ${from} may not use ${to}")
                elseif(verdict STREQUAL "for now")
                    list(APPEND used "${from}>${to}")
                endif()
            endforeach()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES used)
    set(${failures} "${found}" PARENT_SCOPE)
    set(${met} "${used}" PARENT_SCOPE)
endfunction()

# The message that ends a run with failures.
function(divoziz_dependency_report failures out)
    list(JOIN failures "\n  " lines)
    set(${out} "Uses between the folders of src/ that the divoziz_subsystem lines of the \
top-level CMakeLists.txt (the allowed dependencies of the architecture) do not allow:\n  ${lines}"
        PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DIVOZIZ_DEPENDENCY_TABLE)
    include(${DIVOZIZ_DEPENDENCY_TABLE})
    divoziz_scan_dependencies(failures met)
    if(failures)
        divoziz_dependency_report("${failures}" report)
        message(FATAL_ERROR "${report}")
    endif()
endif()
