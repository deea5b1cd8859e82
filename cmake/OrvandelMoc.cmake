# Meta-object code only where a target needs it. AUTOMOC adds a step to every target, which scans
# its sources and compiles a translation unit of its own, and most of the build's targets have no
# class that needs moc: for those the step is time spent for nothing, on the build's critical path.
# A target keeps AUTOMOC when a source it lists, or the header beside a listed source (where AUTOMOC
# also looks), names a Qt meta-object macro or includes generated meta-object code.

function(orvandel_needs_moc out file)
  set(found FALSE)
  if(EXISTS ${file})
    file(STRINGS ${file} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include \"(moc_[^\"]*\\.cpp|[^\"]*\\.moc)\"" LIMIT_COUNT 1)
    if(hits)
      set(found TRUE)
    endif()
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(orvandel_moc_if_needed target)
  get_target_property(automoc ${target} AUTOMOC)
  get_target_property(type ${target} TYPE)
  if(NOT automoc OR NOT type MATCHES "EXECUTABLE|_LIBRARY$" OR type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  get_target_property(folder ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${folder})
    string(REGEX REPLACE "\\.(cpp|cc|cxx)$" "" base ${path})
    foreach(file IN ITEMS ${path} ${base}.h ${base}.hpp)
      orvandel_needs_moc(needed ${file})
      if(needed)
        return()
      endif()
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# Every target of the folder and the folders below it; called once all are defined.
function(orvandel_moc_where_needed folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    orvandel_moc_if_needed(${target})
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    orvandel_moc_where_needed(${subfolder})
  endforeach()
endfunction()
