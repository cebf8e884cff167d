# The allowed dependencies between the folders of src/, declared once (the divoziz_subsystem lines
# of the top-level CMakeLists.txt) and enforced: the configure step fails on an include, a QML
# import or a link between our targets outside the list, and the build runs the include and import
# scan again whenever a source changes (DependencyScan.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/DependencyScan.cmake)

# Checks that every folder named is declared already, so that the list stays in dependency order.
function(divoziz_check_declared caller)
    get_property(known GLOBAL PROPERTY DIVOZIZ_SUBSYSTEMS)
    foreach(used IN LISTS ARGN)
        if(NOT used STREQUAL "ALL" AND NOT used IN_LIST known)
            message(FATAL_ERROR "${caller}: ${used} is not a folder declared before it")
        endif()
    endforeach()
endfunction()

# divoziz_subsystem(folder [USES folder... | USES ALL]): src/<folder> (and tests/<folder>) are
# built, after every folder it uses; its sources may include and import, and its targets link,
# only the folders named, which come before it.
function(divoziz_subsystem name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    divoziz_check_declared("divoziz_subsystem(${name})" ${ARG_USES})
    set_property(GLOBAL APPEND PROPERTY DIVOZIZ_SUBSYSTEMS ${name})
    set_property(GLOBAL PROPERTY DIVOZIZ_USES_${name} ${ARG_USES})
endfunction()

# divoziz_allow_for_now(folder [USES folder...] [IMPORTS folder...]): edges outside the
# architecture that the build accepts until they are gone, of any kind (USES) or QML imports only
# (IMPORTS). Configuring warns about one that nothing uses any more.
function(divoziz_allow_for_now name)
    cmake_parse_arguments(ARG "" "" "USES;IMPORTS" ${ARGN})
    divoziz_check_declared("divoziz_allow_for_now(${name})" ${name} ${ARG_USES} ${ARG_IMPORTS})
    set_property(GLOBAL APPEND PROPERTY DIVOZIZ_FOR_NOW_${name} ${ARG_USES})
    set_property(GLOBAL APPEND PROPERTY DIVOZIZ_FOR_NOW_IMPORTS_${name} ${ARG_IMPORTS})
endfunction()

# The folder of src/ the current CMakeLists.txt belongs to, or "" outside src/.
function(divoziz_current_folder out)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(relative MATCHES "^src/([^/]+)")
        set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

# Our targets of src/ remember their folder, for the link check (divoziz_strict calls this).
function(divoziz_record_folder target)
    divoziz_current_folder(folder)
    if(folder)
        set_target_properties(${target} PROPERTIES DIVOZIZ_FOLDER ${folder})
        set_property(GLOBAL APPEND PROPERTY DIVOZIZ_FOLDER_TARGETS ${target})
    endif()
endfunction()

# The folder of src/ a QML module is built in, for the import check, and the Qt modules its views
# may import (divoziz_qml_module calls this).
function(divoziz_record_qml_module uri qt_imports)
    divoziz_current_folder(folder)
    if(folder)
        set_property(GLOBAL APPEND PROPERTY DIVOZIZ_QML_MODULES "${uri}=${folder}")
        set_property(GLOBAL PROPERTY DIVOZIZ_QT_IMPORTS_${folder} ${qt_imports})
    endif()
endfunction()

# The URIs of the QML modules (made so far) of the folders `folder` may use, the temporary edges
# included: what its QML module depends on.
function(divoziz_usable_qml_modules folder out)
    get_property(modules GLOBAL PROPERTY DIVOZIZ_QML_MODULES)
    set(usable "")
    if(folder)
        get_property(uses GLOBAL PROPERTY DIVOZIZ_USES_${folder})
        get_property(for_now GLOBAL PROPERTY DIVOZIZ_FOR_NOW_${folder})
        get_property(for_now_imports GLOBAL PROPERTY DIVOZIZ_FOR_NOW_IMPORTS_${folder})
        foreach(module IN LISTS modules)
            string(REGEX REPLACE "^([^=]+)=(.+)$" "\\1;\\2" pair "${module}")
            list(GET pair 0 uri)
            list(GET pair 1 to)
            if("ALL" IN_LIST uses OR to IN_LIST uses OR to IN_LIST for_now
                    OR to IN_LIST for_now_imports)
                list(APPEND usable ${uri})
            endif()
        endforeach()
    endif()
    set(${out} "${usable}" PARENT_SCOPE)
endfunction()

# Run once every folder is added: writes the table the build-time scan reads, scans the sources,
# checks every link between our targets, and fails with the list of what is outside the table.
function(divoziz_check_dependencies)
    get_property(DIVOZIZ_SUBSYSTEMS GLOBAL PROPERTY DIVOZIZ_SUBSYSTEMS)
    get_property(DIVOZIZ_QML_MODULES GLOBAL PROPERTY DIVOZIZ_QML_MODULES)
    set(DIVOZIZ_SOURCE_ROOT ${CMAKE_SOURCE_DIR})
    set(table "set(DIVOZIZ_SOURCE_ROOT \"${DIVOZIZ_SOURCE_ROOT}\")\n")
    string(APPEND table "set(DIVOZIZ_SUBSYSTEMS \"${DIVOZIZ_SUBSYSTEMS}\")\n")
    string(APPEND table "set(DIVOZIZ_QML_MODULES \"${DIVOZIZ_QML_MODULES}\")\n")
    set(scanned "")
    foreach(folder IN LISTS DIVOZIZ_SUBSYSTEMS)
        get_property(DIVOZIZ_USES_${folder} GLOBAL PROPERTY DIVOZIZ_USES_${folder})
        get_property(DIVOZIZ_FOR_NOW_${folder} GLOBAL PROPERTY DIVOZIZ_FOR_NOW_${folder})
        get_property(DIVOZIZ_FOR_NOW_IMPORTS_${folder}
            GLOBAL PROPERTY DIVOZIZ_FOR_NOW_IMPORTS_${folder})
        get_property(DIVOZIZ_QT_IMPORTS_${folder} GLOBAL PROPERTY DIVOZIZ_QT_IMPORTS_${folder})
        foreach(list USES FOR_NOW FOR_NOW_IMPORTS QT_IMPORTS)
            string(APPEND table
                "set(DIVOZIZ_${list}_${folder} \"${DIVOZIZ_${list}_${folder}}\")\n")
        endforeach()
        divoziz_scanned_files(${folder} files)
        list(APPEND scanned ${files})
    endforeach()
    set(table_file ${CMAKE_BINARY_DIR}/dependencies/table.cmake)
    file(CONFIGURE OUTPUT ${table_file} CONTENT "${table}" @ONLY)

    divoziz_scan_dependencies(failures met)

    get_property(targets GLOBAL PROPERTY DIVOZIZ_FOLDER_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(from ${target} DIVOZIZ_FOLDER)
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(items ${target} ${property})
            if(NOT items)
                continue()
            endif()
            foreach(item IN LISTS items)
                # A private link of a static library reaches its interface as $<LINK_ONLY:...>.
                if(item MATCHES "^\\$<LINK_ONLY:([^>]+)>$")
                    set(item ${CMAKE_MATCH_1})
                endif()
                if(NOT TARGET "${item}")
                    continue()
                endif()
                get_target_property(to ${item} DIVOZIZ_FOLDER)
                if(NOT to)
                    continue()
                endif()
                divoziz_dependency_verdict(${from} ${to} link verdict)
                if(verdict STREQUAL "no")
                    list(APPEND failures "target ${target} links ${item}: ${from} may not use ${to}")
                elseif(verdict STREQUAL "for now")
                    list(APPEND met "${from}>${to}")
                endif()
            endforeach()
        endforeach()
    endforeach()

    if(failures)
        list(REMOVE_DUPLICATES failures)
        divoziz_dependency_report("${failures}" report)
        message(FATAL_ERROR "${report}")
    endif()
    foreach(folder IN LISTS DIVOZIZ_SUBSYSTEMS)
        foreach(to IN LISTS DIVOZIZ_FOR_NOW_${folder} DIVOZIZ_FOR_NOW_IMPORTS_${folder})
            if(NOT "${folder}>${to}" IN_LIST met)
                message(WARNING "${folder} no longer uses ${to}: take it out of its "
                    "divoziz_allow_for_now line in CMakeLists.txt")
            endif()
        endforeach()
    endforeach()

    # The same scan at build time, whenever a source or the table changes.
    set(stamp ${CMAKE_BINARY_DIR}/dependencies/checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -D DIVOZIZ_DEPENDENCY_TABLE=${table_file}
            -P ${CMAKE_SOURCE_DIR}/cmake/DependencyScan.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${scanned} ${table_file} ${CMAKE_SOURCE_DIR}/cmake/DependencyScan.cmake
        COMMENT "Checking the dependencies between the folders of src/"
        VERBATIM)
    add_custom_target(dependency_check ALL DEPENDS ${stamp})
endfunction()
