# Shared build helpers.

# The folders of src/ and what each may use (divoziz_subsystem, divoziz_allow_for_now).
include(${CMAKE_CURRENT_LIST_DIR}/Dependencies.cmake)

# The subsystem a folder of src/ or tests/ belongs to (its folder name under src/ or tests/), or
# "" for any other folder.
function(divoziz_subsystem_of dir out)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${dir})
    if(relative MATCHES "^(src|tests)/([^/]+)")
        set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

# Our own code builds strictly; third-party headers come in as system includes. Code of a
# subsystem looks its texts up in that subsystem's catalogue context (foundation/L10n.h).
function(divoziz_strict target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
    divoziz_subsystem_of(${CMAKE_CURRENT_SOURCE_DIR} subsystem)
    if(subsystem)
        target_compile_definitions(${target} PRIVATE DIVOZIZ_L10N_CONTEXT="${subsystem}")
    endif()
    divoziz_record_folder(${target})
endfunction()

# A rules library: plain C++20, no Qt.
function(divoziz_rules_library target)
    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    divoziz_strict(${target})
endfunction()

# A static QML module whose plugin the application and the view tests import.
# Usage: divoziz_qml_module(target URI Divoziz.X [QT_IMPORTS QtQuick ...] [SOURCES ...]
#            [QML_FILES ...] [SINGLETONS ...] [RESOURCES ...])
# QT_IMPORTS names every Qt module its views import (the dependency check holds it to that). The
# module depends on the QML modules of every folder its divoziz_subsystem line lets it use, so that
# qmllint and the other tools resolve the types its views and its C++ types take from them. The Qt
# modules stay out of that list: with them, Qt 6.4 builds a Connect board whose resting tiles never
# go to the batched layers (the board view test shows it).
function(divoziz_qml_module target)
    cmake_parse_arguments(ARG "" "URI" "SOURCES;QML_FILES;RESOURCES;SINGLETONS;QT_IMPORTS" ${ARGN})
    foreach(file IN LISTS ARG_SINGLETONS)
        set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endforeach()
    string(REPLACE "." "" class "${ARG_URI}")
    string(REPLACE "." "/" uri_path "${ARG_URI}")
    divoziz_current_folder(folder)
    divoziz_usable_qml_modules("${folder}" usable)
    qt_add_library(${target} STATIC)
    qt_add_qml_module(${target}
        URI ${ARG_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${uri_path}
        PLUGIN_TARGET ${target}_qmlplugin
        CLASS_NAME ${class}Plugin
        DEPENDENCIES ${usable}
        SOURCES ${ARG_SOURCES}
        QML_FILES ${ARG_QML_FILES} ${ARG_SINGLETONS}
        RESOURCES ${ARG_RESOURCES})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    divoziz_strict(${target})
    set_property(GLOBAL APPEND PROPERTY DIVOZIZ_QML_PLUGINS ${target}_qmlplugin)
    set_property(GLOBAL APPEND PROPERTY DIVOZIZ_QML_PLUGIN_CLASSES ${class}Plugin)
    divoziz_record_qml_module(${ARG_URI} "${ARG_QT_IMPORTS}")
endfunction()

# Writes a header that imports every static QML plugin registered so far.
function(divoziz_write_plugin_imports out)
    get_property(classes GLOBAL PROPERTY DIVOZIZ_QML_PLUGIN_CLASSES)
    set(body "#pragma once\n#include <QtQml/qqmlextensionplugin.h>\n")
    foreach(class IN LISTS classes)
        string(APPEND body "Q_IMPORT_QML_PLUGIN(${class})\n")
    endforeach()
    file(CONFIGURE OUTPUT ${out} CONTENT "${body}")
endfunction()

# Escapes one field of a translation table for the catalogue's XML (after the fields are split,
# since an escape such as "&amp;" holds a list separator).
function(divoziz_xml_text out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(REPLACE "@SEMICOLON@" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Translations of a subsystem. Each translations/*.tsv file holds one text a line:
#   English key <TAB> Traditional Chinese <TAB> Simplified Chinese <TAB> Japanese
# ("#" starts a comment line, "\n" stands for a line break). The catalogues
# "<target>_zh_Hant.qm", "<target>_zh_Hans.qm" and "<target>_ja.qm" land under :/i18n, with every
# text in the subsystem's own context (its folder name). A key listed twice in one subsystem is
# refused here: the catalogue compiler would keep only one of them.
function(divoziz_translations target)
    file(GLOB tables CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/translations/*.tsv)
    list(SORT tables)
    if(NOT tables)
        return()
    endif()
    # The tables are read at configure time: an edited table must configure again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tables})
    set(content "")
    foreach(tsv IN LISTS tables)
        file(READ ${tsv} part ENCODING UTF-8)
        string(APPEND content "${part}\n")
    endforeach()
    set(tsv "${CMAKE_CURRENT_SOURCE_DIR}/translations")
    string(REPLACE ";" "@SEMICOLON@" content "${content}")
    string(REPLACE "\r" "" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(languages zh_Hant zh_Hans ja)
    set(body_zh_Hant "")
    set(body_zh_Hans "")
    set(body_ja "")
    set(number 0)
    set(keys "")
    divoziz_subsystem_of(${CMAKE_CURRENT_SOURCE_DIR} context)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line STREQUAL "" OR line MATCHES "^#")
            continue()
        endif()
        string(REPLACE "\\n" "\n" line "${line}")
        string(REPLACE "\t" ";" fields "${line}")
        list(LENGTH fields count)
        if(NOT count EQUAL 4)
            message(FATAL_ERROR "${tsv}:${number}: expected 4 tab-separated fields, found ${count}: ${line}")
        endif()
        list(GET fields 0 source)
        list(FIND keys "${source}" known)
        if(NOT known EQUAL -1)
            message(FATAL_ERROR "${tsv}: \"${source}\" is listed twice in this subsystem's tables")
        endif()
        list(APPEND keys "${source}")
        divoziz_xml_text(source "${source}")
        set(index 1)
        foreach(language IN LISTS languages)
            list(GET fields ${index} translation)
            divoziz_xml_text(translation "${translation}")
            string(APPEND body_${language}
                "<message><source>${source}</source><translation>${translation}</translation></message>\n")
            math(EXPR index "${index} + 1")
        endforeach()
    endforeach()
    set(ts_files "")
    foreach(language IN LISTS languages)
        set(ts ${CMAKE_CURRENT_BINARY_DIR}/i18n/${target}_${language}.ts)
        file(WRITE ${ts}.in
"<?xml version=\"1.0\" encoding=\"utf-8\"?>
<!DOCTYPE TS>
<TS version=\"2.1\" language=\"${language}\" sourcelanguage=\"en\">
<context><name>${context}</name>
${body_${language}}</context>
</TS>
")
        configure_file(${ts}.in ${ts} COPYONLY)
        list(APPEND ts_files ${ts})
    endforeach()
    qt_add_translations(${target} TS_FILES ${ts_files} RESOURCE_PREFIX /i18n)
    set_property(GLOBAL APPEND PROPERTY DIVOZIZ_TRANSLATION_TABLES ${tables})
endfunction()
