# Writes a C++ file holding the page's files as byte arrays.
#   cmake -DOUT=file.cpp -DASSETS="name@path|name@path|..." -P EmbedAssets.cmake
# The Content-Type comes from the name's extension.
string(REPLACE "|" ";" entries "${ASSETS}")
set(arrays "")
set(table "")
set(i 0)
foreach(entry ${entries})
  string(FIND "${entry}" "@" at)
  string(SUBSTRING "${entry}" 0 ${at} name)
  math(EXPR from "${at} + 1")
  string(SUBSTRING "${entry}" ${from} -1 path)
  if(name MATCHES "\\.html$")
    set(type "text/html; charset=utf-8")
  elseif(name MATCHES "\\.js$")
    set(type "text/javascript; charset=utf-8")
  elseif(name MATCHES "\\.css$")
    set(type "text/css; charset=utf-8")
  else()
    set(type "text/plain; charset=utf-8")
  endif()
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char a${i}[] = {${bytes}0};\n")
  string(APPEND table
    "    {\"${name}\", \"${type}\", {reinterpret_cast<const char*>(a${i}), ${size}}},\n")
  math(EXPR i "${i} + 1")
endforeach()
file(WRITE "${OUT}.tmp"
  "// Made by web/EmbedAssets.cmake from the page and the vendored xterm.js.\n"
  "#include \"web/Assets.h\"\n\nnamespace ombi::web {\nnamespace {\n${arrays}}  // namespace\n\n"
  "const Asset kAssets[] = {\n${table}};\nconst size_t kAssetCount = ${i};\n\n}  // namespace ombi::web\n")
file(RENAME "${OUT}.tmp" "${OUT}")
