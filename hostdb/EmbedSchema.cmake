# Writes a C++ source holding SQL files (the schema, the demo's reference rows),
# so the host database can be created from any working folder. Arguments: OUT
# (the .cpp), FILES (in order), FUNCTION (the accessor's name), FROM (the folder,
# for the header comment).
string(REPLACE "|" ";" FILES "${FILES}")
set(body "")
set(entries "")
set(index 0)
foreach(file IN LISTS FILES)
  get_filename_component(name ${file} NAME)
  file(READ ${file} hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "const unsigned char ${FUNCTION}${index}[] = {${bytes} 0};\n")
  string(APPEND entries "        {\"${name}\", std::string_view(reinterpret_cast<const char*>(${FUNCTION}${index}), ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUT}.tmp
"// Generated from hostdb/${FROM}; do not edit.
#include \"hostdb/SchemaFiles.h\"

namespace hostdb {
namespace {
${body}} // namespace

const std::vector<SchemaFile>& ${FUNCTION}() {
    static const std::vector<SchemaFile> files = {
${entries}    };
    return files;
}

} // namespace hostdb
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
