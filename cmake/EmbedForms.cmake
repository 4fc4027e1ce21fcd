# cmake -DOUTPUT=file.cpp -DFUNCTION=Name -DROOT=dir -DFILES="a.dfm;b.dfm" -P EmbedForms.cmake
# Writes the form resources of one library as constant data and the function that registers them.
set(body "")
set(table "")
set(i 0)
foreach(file IN LISTS FILES)
  file(READ "${ROOT}/${file}" hex HEX)
  # \xNN escapes in literals of 32 bytes each, so no byte is taken for text.
  string(REGEX REPLACE "(................................................................)" "\\1\"\n    \"" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" bytes "${hex}")
  string(APPEND body "constexpr char kText${i}[] =\n    \"${bytes}\";\n")
  string(APPEND table "    {\"${file}\", kText${i}},\n")
  math(EXPR i "${i} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp"
"// Generated from the form resources; do not edit.
#include \"platform/vcl/FormReader.h\"

namespace {
${body}
constexpr vcl::TFormResourceText kResources[] = {
${table}};
} // namespace

void ${FUNCTION}() {
    vcl::RegisterFormResources(kResources);
}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
