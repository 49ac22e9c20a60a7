# Turns a file into a C++ source that defines an array of its bytes.
#   cmake -DINPUT=file -DOUTPUT=out.cpp -DSYMBOL=name [-DTEXT=1] -P embed.cmake
# TEXT adds a terminating zero (not counted in the size) so the bytes can be used as a string.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
if(TEXT)
  set(bytes "${bytes}0x00")
endif()
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.\n#include <cstddef>\nnamespace vemo { namespace embedded {\nextern const unsigned char ${SYMBOL}[] = {\n${bytes}\n};\nextern const size_t ${SYMBOL}_size = ${size};\n} }\n")
