# Writes OUTPUT, a C++ source defining one string constant in corvane::jv::schema::resources for each
# NAME=PATH pair in SCHEMAS (a list separated by "|"). Run with cmake -P at build time, so the published
# schema documents stay data taken from their packages and never become part of our sources.
if(NOT DEFINED OUTPUT OR NOT DEFINED SCHEMAS)
  message(FATAL_ERROR "embed_schemas.cmake needs -DOUTPUT=... and -DSCHEMAS=...")
endif()

set(delimiter "corvane_schema")
string(REPLACE "|" ";" entries "${SCHEMAS}")
set(body "// Generated from the pinned npm packages by embed_schemas.cmake; do not edit.\n")
string(APPEND body "#include \"resources.h\"\n\nnamespace corvane::jv::schema::resources {\n\n")
foreach(entry IN LISTS entries)
  string(FIND "${entry}" "=" equals)
  string(SUBSTRING "${entry}" 0 ${equals} name)
  math(EXPR start "${equals} + 1")
  string(SUBSTRING "${entry}" ${start} -1 path)
  file(READ "${path}" text)
  string(FIND "${text}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${path} contains the raw-string delimiter ${delimiter}")
  endif()
  string(APPEND body "extern char const ${name}[] = R\"${delimiter}(${text})${delimiter}\";\n\n")
endforeach()
string(APPEND body "}  // namespace corvane::jv::schema::resources\n")

# Rewrite only on change, so an unchanged lock file does not recompile the texts.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
  if(previous STREQUAL body)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${body}")
