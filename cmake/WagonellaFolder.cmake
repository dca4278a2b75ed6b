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
# lower LAYER. wagonella_link_checks() then links each library whole into a program of its
# own, so a call into a folder it does not use fails to link.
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
  endforeach()
  set_property(GLOBAL PROPERTY WAGONELLA_LAYER_${folder} ${F_LAYER})
  set_property(GLOBAL APPEND PROPERTY WAGONELLA_FOLDER_TARGETS ${logic})
  if(F_WINDOWS)
    add_library(${logic}_ui STATIC ${F_WINDOWS})
    target_link_libraries(${logic}_ui PUBLIC ${logic} ${windows_of_used} ${WAGONELLA_UI_LINK}
                                             ${F_WINDOWS_LINK})
    set_property(GLOBAL APPEND PROPERTY WAGONELLA_FOLDER_TARGETS ${logic}_ui)
  endif()
endfunction()

# A program per folder library with the whole library in it: the linker then fails on any
# call to code of a folder the library does not use.
function(wagonella_link_checks main_source)
  get_property(targets GLOBAL PROPERTY WAGONELLA_FOLDER_TARGETS)
  foreach(target ${targets})
    add_executable(links_${target} ${main_source})
    target_link_libraries(links_${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
    set_target_properties(links_${target} PROPERTIES AUTOMOC OFF)
  endforeach()
endfunction()
