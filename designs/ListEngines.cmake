# SPDX-License-Identifier: GPL-2.0-or-later
# Writes the index of the designs by engine, embedded as :/designs/engines: one line "<Window> <Engine>" for each
# design <Window>/<Window>.form with an Engine block, in name order. The program reads it at start instead of every
# design. Run when the designs are packed:
#   cmake -DDESIGNS=<designs folder> -DOUTPUT=<index file> -P ListEngines.cmake
file(GLOB forms RELATIVE ${DESIGNS} ${DESIGNS}/*/*.form)
list(SORT forms)
set(index "")
foreach(form IN LISTS forms)
  get_filename_component(folder ${form} DIRECTORY)
  if(NOT form STREQUAL "${folder}/${folder}.form")
    continue()
  endif()
  file(STRINGS ${DESIGNS}/${form} engine REGEX "^Engine " LIMIT_COUNT 1)
  if(engine)
    string(REGEX REPLACE "^Engine ([^ \r]*).*" "\\1" engine "${engine}")
    string(APPEND index "${folder} ${engine}\n")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${index}")
