# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One library per source folder, linking only folders of a lower layer.
#
# wagonella_folder(<folder> LAYER <n> [USES <folder>...] [SOURCES <file>...] [LINK <lib>...]
#                  [WINDOWS <file>...] [WINDOWS_LINK <lib>...])
#
# Makes wagonella_<folder> from SOURCES (widget-free: it links ${WAGONELLA_LOGIC_LINK}) and,
# with WINDOWS, wagonella_<folder>_ui (links ${WAGONELLA_UI_LINK}, its own logic and the
# windows of the folders it uses). A folder may use only folders defined before it with a
# lower LAYER. These declarations are the only record of the layers: wagonella_write_folders()
# writes them out for the checks of includes and calls (tests/arch/check_layers.py).
function(wagonella_folder folder)
  cmake_parse_arguments(F "" "LAYER" "USES;SOURCES;LINK;WINDOWS;WINDOWS_LINK" ${ARGN})
  if("${F_LAYER}" STREQUAL "")
    message(FATAL_ERROR "folder ${folder} has no LAYER")
  endif()
  set(logic wagonella_${folder})
  add_library(${logic} STATIC ${F_SOURCES})
  target_include_directories(${logic} PUBLIC ${WAGONELLA_SOURCE_ROOT})
  target_link_libraries(${logic} PUBLIC ${WAGONELLA_LOGIC_LINK} ${F_LINK})
  set(windows_of_used)
  set(reach)
  foreach(used ${F_USES})
    get_property(used_layer GLOBAL PROPERTY WAGONELLA_LAYER_${used})
    if("${used_layer}" STREQUAL "")
      message(FATAL_ERROR "folder ${folder} uses ${used}, which is not a folder defined before it")
    endif()
    if(NOT used_layer LESS F_LAYER)
      message(FATAL_ERROR "folder ${folder} (layer ${F_LAYER}) may not use ${used} (layer ${used_layer})")
    endif()
    target_link_libraries(${logic} PUBLIC wagonella_${used})
    if(TARGET wagonella_${used}_ui)
      list(APPEND windows_of_used wagonella_${used}_ui)
    endif()
    get_property(used_reach GLOBAL PROPERTY WAGONELLA_REACH_${used})
    list(APPEND reach ${used} ${used_reach})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set_property(GLOBAL PROPERTY WAGONELLA_LAYER_${folder} ${F_LAYER})
  set_property(GLOBAL PROPERTY WAGONELLA_REACH_${folder} ${reach})
  set_property(GLOBAL APPEND PROPERTY WAGONELLA_FOLDERS ${folder})
  wagonella_compile_fast(${logic} logic)
  set(ui "")
  if(F_WINDOWS)
    set(ui ${logic}_ui)
    add_library(${ui} STATIC ${F_WINDOWS})
    target_link_libraries(${ui} PUBLIC ${logic} ${windows_of_used} ${WAGONELLA_UI_LINK}
                                       ${F_WINDOWS_LINK})
    wagonella_compile_fast(${ui} ui)
  endif()
  set_property(GLOBAL PROPERTY WAGONELLA_UI_${folder} ${ui})
endfunction()

# With WAGONELLA_UNITY: the target compiles as one unit, and shares the precompiled Qt headers
# of its kind (logic or ui) with the first target of that kind.
function(wagonella_compile_fast target kind)
  if(NOT WAGONELLA_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  get_property(first GLOBAL PROPERTY WAGONELLA_PCH_${kind})
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
    return()
  endif()
  set(headers <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QImage> <QObject>
              <QPainter> <QString> <QStringList> <QTimer> <QVector>)
  if(kind STREQUAL ui)
    list(APPEND headers <QLabel> <QPushButton> <QWidget>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  set_property(GLOBAL PROPERTY WAGONELLA_PCH_${kind} ${target})
endfunction()

# Writes each folder as a line "folder layer logic-library ui-library-or-- reach...", where
# reach lists every folder it may include and call (those it uses, and theirs).
function(wagonella_write_folders file)
  get_property(folders GLOBAL PROPERTY WAGONELLA_FOLDERS)
  set(lines "")
  foreach(folder ${folders})
    get_property(layer GLOBAL PROPERTY WAGONELLA_LAYER_${folder})
    get_property(reach GLOBAL PROPERTY WAGONELLA_REACH_${folder})
    get_property(ui GLOBAL PROPERTY WAGONELLA_UI_${folder})
    set(ui_file "-")
    if(ui)
      set(ui_file "$<TARGET_FILE:${ui}>")
    endif()
    string(REPLACE ";" " " reach "${reach}")
    string(APPEND lines "${folder} ${layer} $<TARGET_FILE:wagonella_${folder}> ${ui_file} ${reach}\n")
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "${lines}")
endfunction()
