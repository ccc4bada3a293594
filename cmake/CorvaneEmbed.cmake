# corvane_embed_texts(<target> NAMESPACE <namespace> HEADER <header> TEXTS <name>=<file>...)
#
# Embeds text files in <target> at build time: a generated C++ source, compiled with the target's
# own sources, defines one constant `char const <name>[]` in <namespace> for each pair, holding the
# file's bytes exactly as they are (no line break added). <header>, included first, declares the
# constants. A <file> relative path is taken from the calling CMakeLists.txt's folder. Changing a
# file regenerates the source on the next build.
set(corvane_embed_texts_script "${CMAKE_CURRENT_LIST_DIR}/embed_texts.cmake")

function(corvane_embed_texts target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "NAMESPACE;HEADER" "TEXTS")
  if(NOT ARG_NAMESPACE OR NOT ARG_HEADER OR NOT ARG_TEXTS)
    message(FATAL_ERROR "corvane_embed_texts(${target}) needs NAMESPACE, HEADER and TEXTS")
  endif()
  set(entries "")
  set(files "")
  foreach(entry IN LISTS ARG_TEXTS)
    string(FIND "${entry}" "=" equals)
    if(equals LESS 1)
      message(FATAL_ERROR "corvane_embed_texts(${target}): '${entry}' is not NAME=FILE")
    endif()
    string(SUBSTRING "${entry}" 0 ${equals} name)
    math(EXPR start "${equals} + 1")
    string(SUBSTRING "${entry}" ${start} -1 file)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND entries "${name}=${file}")
    list(APPEND files "${file}")
  endforeach()
  list(JOIN entries "|" texts_arg)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/generated/${target}_texts.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DOUTPUT=${output}" "-DNAMESPACE=${ARG_NAMESPACE}"
            "-DHEADER=${ARG_HEADER}" "-DTEXTS=${texts_arg}" -P "${corvane_embed_texts_script}"
    DEPENDS ${files} "${corvane_embed_texts_script}"
    COMMENT "Embedding the texts of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()
