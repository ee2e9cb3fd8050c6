# Batched units: most of a unit's time goes to the headers it shares with the other units of its
# target, so each of our targets compiles its sources a batch at a time, one unit including
# several sources. CMake's own unity builds name the sources by absolute path, which a compiler
# cache hashes: a clone in another folder would miss every batch. These batches name them
# relative to the batch, so the same sources in another clone hash the same.
#
# The sources of one target therefore share one namespace: a name of internal linkage (in an
# anonymous namespace, or static) is defined by one source of a target only. A source with
# properties of its own (options, definitions, generated, or SKIP_UNITY_BUILD_INCLUSION for one
# that cannot share a unit) stays a unit of its own.
option(VT_BATCH_UNITS "Compile each target's sources in batches" ON)
set(VT_BATCH_SIZE 16 CACHE STRING "Sources in one batched unit")

function(vt_batch_register target)
  set_property(GLOBAL APPEND PROPERTY VT_BATCH_TARGETS ${target})
endfunction()

# True when a source must stay a unit of its own.
function(vt_batch_keep_apart source directory out)
  set(apart FALSE)
  if(NOT source MATCHES "\\.(cpp|cc|cxx)$" OR source MATCHES "\\$<")
    set(apart TRUE)
  else()
    foreach(property SKIP_UNITY_BUILD_INCLUSION GENERATED COMPILE_OPTIONS COMPILE_DEFINITIONS
        COMPILE_FLAGS INCLUDE_DIRECTORIES SKIP_PRECOMPILE_HEADERS)
      get_source_file_property(value ${source} DIRECTORY ${directory} ${property})
      if(value)
        set(apart TRUE)
      endif()
    endforeach()
  endif()
  set(${out} ${apart} PARENT_SCOPE)
endfunction()

# Writes a batch unless it holds that text already, so that a new configure rebuilds nothing.
function(vt_batch_write file sources)
  set(text "/* Sources of one batched unit (cmake/VtBatches.cmake). */\n")
  get_filename_component(directory ${file} DIRECTORY)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${directory} ${source})
    string(APPEND text "#include \"${relative}\"\n")
  endforeach()
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${file} "${text}")
  endif()
endfunction()

function(vt_batch_target target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(kept "")
  set(batched "")
  foreach(source IN LISTS sources)
    vt_batch_keep_apart(${source} ${source_dir} apart)
    if(apart)
      list(APPEND kept ${source})
    elseif(IS_ABSOLUTE ${source})
      list(APPEND batched ${source})
    else()
      list(APPEND batched ${source_dir}/${source})
    endif()
  endforeach()
  list(LENGTH batched total)
  if(total LESS 2)
    return()
  endif()
  # As few batches as the size allows, and of even sizes.
  math(EXPR count "(${total} + ${VT_BATCH_SIZE} - 1) / ${VT_BATCH_SIZE}")
  math(EXPR size "(${total} + ${count} - 1) / ${count}")
  set(batches "")
  set(index 0)
  while(batched)
    list(SUBLIST batched 0 ${size} part)
    list(LENGTH batched left)
    if(left GREATER size)
      list(SUBLIST batched ${size} -1 batched)
    else()
      set(batched "")
    endif()
    set(file ${binary_dir}/CMakeFiles/${target}.batches/batch_${index}.cpp)
    vt_batch_write(${file} "${part}")
    list(APPEND batches ${file})
    math(EXPR index "${index} + 1")
  endwhile()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept} ${batches})
  # A batch includes its sources as the compiler includes headers, and the compiler warns of a
  # header's type that derives from one in an anonymous namespace: a source's own fixtures do.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# Called once, after every folder has added its targets and sources.
function(vt_batch_all)
  if(NOT VT_BATCH_UNITS)
    return()
  endif()
  get_property(targets GLOBAL PROPERTY VT_BATCH_TARGETS)
  foreach(target IN LISTS targets)
    vt_batch_target(${target})
  endforeach()
endfunction()
