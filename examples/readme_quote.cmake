# Fails unless README holds, as one ```cpp block, the lines of SOURCE from
# its first #include up to its closing #endif.
# cmake -DREADME=<file> -DSOURCE=<file> -P readme_quote.cmake
file(READ ${SOURCE} source)
string(FIND "${source}" "\n#include" first)
string(FIND "${source}" "\n#endif" last REVERSE)
if(first EQUAL -1 OR last EQUAL -1)
  message(FATAL_ERROR "${SOURCE}: no #include ... #endif region")
endif()
math(EXPR first "${first} + 1")
math(EXPR length "${last} - ${first}")
string(SUBSTRING "${source}" ${first} ${length} region)
string(STRIP "${region}" region)

file(READ ${README} readme)
string(FIND "${readme}" "```cpp\n${region}\n```" at)
if(at EQUAL -1)
  message(FATAL_ERROR
    "${README} does not quote ${SOURCE} as it stands: copy the file's lines "
    "from its first #include up to its closing #endif into the README's "
    "block")
endif()
