# Joins files into one: cmake -DINPUTS="a|b" -DOUTPUT=out -P concat.cmake
string(REPLACE "|" ";" INPUTS "${INPUTS}")
file(WRITE "${OUTPUT}" "")
foreach(input ${INPUTS})
  file(READ "${input}" text)
  file(APPEND "${OUTPUT}" "${text}")
endforeach()
